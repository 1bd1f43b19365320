// Plane constructions on lines: the crossing of two lines
// and the foot of a point on a line.
#pragma once

#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"

// The crossing point of two lines; fail becomes 0 first. Lines whose
// normals are parallel within 1e-6 cross nowhere (fail 1) unless they are
// the same line within 1e-10, where the foot of ref on it is the answer.
s_point point_tl_tl(s_line l1, s_line l2, int& fail, s_point ref);

// The foot of the perpendicular from p, p - (a, b)·(a·x + b·y + c): exact
// for a line with a unit normal.
s_point projectpointonline(s_point p, s_line l);

// The line through p and q with the unit normal a quarter turn
// counter-clockwise from q - p; points closer than 1e-10 in both
// coordinates take the fallback's normal.
s_line line_tp_tp(s_point p, s_point q, s_line fallback);
