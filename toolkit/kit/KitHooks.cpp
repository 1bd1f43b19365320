/*
 * Hands out the single hook table, built on first use.
 */
#include "toolkit/kit/KitHooks.h"

KitHooks& kitHooks() {
    static KitHooks hooks;
    return hooks;
}
