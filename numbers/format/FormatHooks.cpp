/*
 * Hands out one shared NumberFormatHooks object, created on the first call.
 */
#include "numbers/format/FormatHooks.h"

NumberFormatHooks& numberFormatHooks() {
    static NumberFormatHooks hooks;
    return hooks;
}
