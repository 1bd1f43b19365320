#include "core/StringToInt.h"

#include <climits>

int QD_StringToInt_Error(const char* text, int* error) {
    int e = 0;
    long long value = 0;
    bool negative = false;
    const char* p = text ? text : "";
    while (*p == ' ' || *p == '\t')
        ++p;
    for (; *p == '+' || *p == '-'; ++p)
        if (*p == '-')
            negative = !negative;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value <= INT_MAX)
            value = value * 10 + (*p - '0');
    if (*p != '\0' || p == digits)
        e = 43;
    if (error)
        *error = e;
    if (e)
        return 0;
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
