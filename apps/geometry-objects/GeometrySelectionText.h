// Pairs typed into the measurement box of a selection: "(x,y)" or "[x,y]"
// split into its parts or evaluated. (Angles typed there convert with
// apps/graphics/GraphAngles.h.)
#pragma once

#include "core/QDString.h"

class s_vector;

// The two parts of a pair in round or square brackets, split at the first
// comma outside brackets of the parts; false when the closing bracket or
// either part is missing.
bool StringAsPoint(QDString* text, QDString& x, QDString& y);
// Both parts evaluated in the graph angle unit; v is set only when both are
// ordinary numbers.
bool StringAsPoint(QDString* text, s_vector& v);
