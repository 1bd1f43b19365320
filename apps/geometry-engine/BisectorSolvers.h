// Lines, points and conics derived from points and lines already placed:
// perpendicular and angle bisectors, mirror images, and the central conics
// and parabola given by their foci. None reports failure: square roots of
// negative values are undefined values.
#pragma once

#include "apps/graphics/SEllipse.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"

// Its normal is the unit direction from a to b (b on its positive side);
// for a = b the fallback's normal through a.
s_line perpendicular_bisector(s_point a, s_point b, s_line fallback);
s_point reflect_point_in_line(s_point p, s_line l);
// The normalised sum; for opposite directions u turned a quarter
// counter-clockwise, and opposite becomes true.
s_vector bisector_vector(s_vector u, s_vector v, bool& opposite);
// Through the lines' crossing (midway between parallels) with the
// normalised sum of their normals as normal; an orientation of −1 reverses
// that line's normal and gives the other bisector.
s_line angle_bisector(s_line l1, int o1, s_line l2, int o2, bool& opposite);
// Centre, end of the focal semi-axis and end of the other semi-axis.
s_ellipse ellipse_foci_semi_minor_axis(s_point f1, s_point f2, SCReal b, conic_type type);
s_ellipse ellipse_foci_point(s_point f1, s_point f2, s_point p, conic_type type);
s_ellipse parabola_focus_directrix(const s_point& f, const s_line& l);
