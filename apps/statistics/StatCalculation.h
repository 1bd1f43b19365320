// The results of the last statistics calculation as a whole: the 89 result
// variables of "system" (reals named by 2-byte codes with lead byte 0xE4,
// and the residual list, one list and the χ² matrix among them), "STATANS"
// and the calculation type in "STATCALC".
#pragma once

class StatCalculation {
public:
    // Deletes every result variable and "STATANS" and records no
    // calculation.
    static void ResetCalc();
    // The 89 result codes in the order they are deleted.
    static const unsigned short* ResultCodes(int* count);
};
