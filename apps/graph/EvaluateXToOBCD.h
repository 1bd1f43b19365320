// A function text of x evaluated at one value, for the searches and the
// sequence window that need a single number rather than a graph.
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"

// text is calculator text in x. x is made exact by the calculation mode
// before it is substituted. Every failure comes back in band, as an error
// value carrying its error number; *status (when given) receives that
// number, 0 on success.
obcd EvaluateXToOBCD(const QDString& text, const obcd& x, int* status = nullptr);
// The text at x = 0.
obcd EvaluateToOBCD(const QDString& text, int* status = nullptr);
