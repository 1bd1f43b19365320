// The Fourier-transform settings packed into set-up flag 35: the transform
// definition in bits 0-6 and "Assume positive real" in bit 7.
#pragma once

// which 0: the definition (bits 0-6); 1: bit 7; any other: -1.
int GetFourierSETUP_FLAG(int which);
// which 0 stores v & 0x0F as the definition, 1 stores v as bit 7, keeping
// the other part; answers what SetGSETUP_FLAG answers, or 0 for another
// which (nothing stored).
int SetFourierSETUP_FLAG(int which, int v);
