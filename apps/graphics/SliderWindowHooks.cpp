/*
 * Hands out one shared hook table, created with its defaults on first use.
 */
#include "apps/graphics/SliderWindowHooks.h"

SliderWindowHooks& sliderWindowHooks() {
    static SliderWindowHooks hooks;
    return hooks;
}
