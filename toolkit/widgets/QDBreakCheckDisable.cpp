/*
 * Holds a break-check state for an object's lifetime and then restores the previous one, so nested
 * objects must end in reverse order.
 */
#include "toolkit/widgets/QDBreakCheckDisable.h"

#include "apps/system/SystemState.h"

QDBreakCheckDisable::QDBreakCheckDisable() : lastState(BreakCheckDisableSetAndState(1)) {}

QDBreakCheckDisable::QDBreakCheckDisable(int state) : lastState(BreakCheckDisableSetAndState(state)) {}

QDBreakCheckDisable::~QDBreakCheckDisable() { BreakCheckDisableSet(lastState); }

int QDBreakCheckDisable::GetCurrentState() const { return BreakCheckDisableGet(); }
