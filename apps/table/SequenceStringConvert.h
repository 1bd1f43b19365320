// The sequence calculation window's rewrite of an entry before the CAS sees
// it: rSolve over sequence terms receives the stored recurrences and
// initial values, and a sum over a stored sequence is replaced by its value
// from the recursion engine. Anything it cannot rewrite stays as typed.
#pragma once

#include "core/QDString.h"

// Rewrites text (calculator text) in place: 0 when at least one construct
// was rewritten, 1 otherwise (also when the text does not convert).
int StringConvert(QDString& text);
