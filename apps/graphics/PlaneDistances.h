// Distances, betweenness and angles of plane points, lines, segments and
// circles. Angles are in radians whatever the angle unit. Distances that
// involve a line are signed and assume a line with a unit normal.
#pragma once

#include "apps/graphics/SCircle.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"

SCReal distance(const s_point& p, const s_point& q);
// The value a·x + b·y + c of the point in the line's equation.
SCReal distance(const s_point& p, const s_line& l);
SCReal distance(const s_point& p, const s_circle& c);
// From p to the segment a-b; a segment shorter than 1e-10 is the point a.
SCReal distance(const s_point& p, const s_point& a, const s_point& b);
// Negative when the line cuts the circle.
SCReal distance(const s_line& l, const s_circle& c);
// 0 unless the lines are parallel and distinct.
SCReal distance(const s_line& l1, const s_line& l2);
// The gap between the circles; 0 or negative when they cross or touch.
SCReal distance(const s_circle& c1, const s_circle& c2);

// p lies on the segment a-b, within 1e-10 in the sum of distances.
bool between(const s_point& p, const s_point& a, const s_point& b);

// Counter-clockwise from a to b, in [0, 2π).
SCReal angle(const s_vector& a, const s_vector& b);
// Direction of the line's normal, in [0, 2π).
SCReal angle(const s_line& l);
// The unsigned angle at v between the rays to a and b, in [0, π].
SCReal angle(const s_point& a, const s_point& v, const s_point& b);
