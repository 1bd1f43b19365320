/*
 * Hands out the one hook table, built on the first call.
 */
#include "cas/kernel/NumericKernelHooks.h"

NumericKernelHooks& numericKernelHooks() {
    static NumericKernelHooks hooks;
    return hooks;
}
