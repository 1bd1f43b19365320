#include "system/NumberFormatIndex.h"

int NumberFormatFromIndex(int index, int* format, int* digits) {
    if (index <= 0) {
        *format = 3;
        *digits = 1;
        return 1;
    }
    if (index <= 2) {
        *format = 0;
        *digits = index;
    } else if (index <= 12) {
        *format = 1;
        *digits = index - 3;
    } else {
        *format = 2;
        *digits = index - 13;
    }
    return index >= 23 ? 1 : 0;
}

int IndexFromNumberFormat(int format, int digits) {
    switch (format) {
    case 0: return digits == 1 ? 1 : 2;
    case 1: return digits + 3;
    case 2: return digits + 13;
    default: return 0;
    }
}
