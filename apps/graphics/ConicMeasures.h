// Measuring conics against points, lines and regions: the free helpers of
// the parabola and edge tests. The members of s_ellipse that measure (foci,
// parameter, projection, tangency) and the region tests of s_region are
// defined with them in ConicMeasures.cpp.
#pragma once

#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/SEllipse.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"

// p lies strictly on the focus side of the parabola of focus f and
// normalised directrix l.
bool closer_to_point(const s_point& p, const s_point& f, const s_line& l);
// The points (0-2) of the segment a-b on the conic q, in r1 (and r2).
int intersects(s_point a, s_point b, quadratic_form& q, s_point& r1, s_point& r2);
