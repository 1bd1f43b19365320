/*
 * Keeps one hooks object for the whole program, built at the first call.
 */
#include "host/CalculatorHooks.h"

CalculatorHooks& calculatorHooks() {
    static CalculatorHooks hooks;
    return hooks;
}
