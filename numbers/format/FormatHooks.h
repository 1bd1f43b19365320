// What the number formatting asks of the layers above it: a set-up flag
// (the number format and its digits) and the math editor's conversion of a
// typed line into intermediate code. The owners fill the entries when the
// program loads (system/SetupFlags.cpp and
// mathedit/intermediate/IntermediateHooksInstall.cpp). An empty entry reads
// every flag as 0 and converts nothing (answers 1, an error).
#pragma once

// The set-up flags that the formatting reads: GSETUP_NUMBER_FORMAT (0
// Normal, 1 Fix, 2 Sci) and GSETUP_NUMBER_DIGITS of core/SystemHooks.h.
constexpr int kNumberFormatFlag = 0;
constexpr int kNumberDigitsFlag = 1;

struct NumberFormatHooks {
    int (*GetGSETUP_FLAG)(int n) = [](int) { return 0; };
    // InterMediate_ConvertLine: 0 when text converted into out (outSize
    // bytes), with its length.
    int (*ConvertLine)(const char* text, char* out, int* length, int* errorPosition, int outSize) =
        [](const char*, char*, int*, int*, int) { return 1; };
};
NumberFormatHooks& numberFormatHooks();
