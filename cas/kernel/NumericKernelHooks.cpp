#include "cas/kernel/NumericKernelHooks.h"

NumericKernelHooks& numericKernelHooks() {
    static NumericKernelHooks hooks{
        [](int, const unsigned char*, const unsigned char*, const unsigned char*, const obcd*, const obcd*, int, int,
           const obcd*, obcd*, obcd*, obcd*, const obcd*) { return 27; },
        [](const unsigned char*, const unsigned char*, const unsigned char*, const obcd*, const obcd*, int, int,
           obcd*, obcd*, int32_t*, const obcd*, int) { return 27; },
        [](const unsigned char*, const unsigned char*, const obcd*, const obcd*, const obcd*, int, int, cbcd*) {
            return 27;
        },
        [](int, const unsigned char*, const unsigned char*, const obcd*, const obcd*, const obcd*, int, int, obcd*,
           obcd*) { return 27; },
        [](obcd*) { return 27; },
        [](const obcd*, const obcd*, const obcd*, obcd*) { return 27; },
        [](const obcd*, const obcd*, obcd*) { return 27; },
        [](int, int, int, const obcd*, int, obcd*, int*) { return 27; },
    };
    return hooks;
}
