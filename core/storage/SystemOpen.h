// Opening and closing the calculator system: the CAS heap, main memory,
// the message language, the system data and the CAS system itself.
#pragma once

// Returns the CAS system's start count (0 when the CAS heap could not be had).
int QDOpen(int language);
void QDClose();

// The CAS heap alone: bound (1) or not (0); a heap already bound is kept.
int QDOpen2();
void QDClose2();
