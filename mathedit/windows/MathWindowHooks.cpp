/*
 * Hands every caller the same table, built on the first call.
 */
#include "mathedit/windows/MathWindowHooks.h"

MathWindowHooks& mathWindowHooks() {
    static MathWindowHooks hooks;
    return hooks;
}
