/*
 * Sets the break-check flag through systemHooks() on construction and restores the saved value on
 * destruction, so nested guards must end in reverse order.
 */
#include "core/QDBreakCheckDisable.h"

#include "core/SystemHooks.h"

QDBreakCheckDisable::QDBreakCheckDisable() : lastState(systemHooks().BreakCheckDisableSetAndState(1)) {}

QDBreakCheckDisable::QDBreakCheckDisable(int state) : lastState(systemHooks().BreakCheckDisableSetAndState(state)) {}

QDBreakCheckDisable::~QDBreakCheckDisable() { systemHooks().BreakCheckDisableSet(lastState); }

int QDBreakCheckDisable::GetCurrentState() const { return systemHooks().BreakCheckDisableGet(); }
