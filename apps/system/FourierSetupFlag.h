// The Fourier-transform setting of the set-up.
#pragma once

// The low seven bits of set-up flag 35; the argument is unused (0).
int GetFourierSETUP_FLAG(int which);
