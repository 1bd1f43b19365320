/*
 * Holds the single hook table, built with its defaults on first use.
 */
#include "runtime/CalculatorHooks.h"

CalculatorHooks& calculatorHooks() {
    static CalculatorHooks hooks;
    return hooks;
}
