// Closed-form placing of one point or one line from the distances, angles
// and incidences gathered for it. Each takes solved values and returns the
// new one; none keeps state. Names read: what is returned, then each
// condition: tp through a point, tl on a line, dp at a distance from a point,
// dl at a signed distance from a line, al at an angle to a line.
//
// Signed distances from a line are a·x + b·y + c (the solvers build unit
// normals). A side selector (+1 or −1) picks one of two solutions. A status
// is 0 on success; a value is always returned, also when there is none.
#pragma once

#include "apps/graphics/LineMeets.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"

// The signed distance a·x + b·y + c of p from l.
SCReal signed_distance(const s_point& p, const s_line& l);

// The line through p1 and p2 with its normal to the left of p1 → p2 when
// orientation > 0, else the opposite normal.
s_line line_tp_tp(s_point p1, s_point p2, int orientation, s_line fallback);
// Through p at angle theta (radians, counter-clockwise) to l.
s_line line_al_tp(s_line l, SCReal theta, s_point p);
// At angle theta to l with p at signed distance d.
s_line line_al_dp(s_line l, SCReal theta, s_point p, SCReal d);
// The parallel at signed distance d.
s_line line_offset(s_line l, SCReal d);
// Along v with p at signed distance d.
s_line line_direction_dp(s_vector v, s_point p, SCReal d);
// At distance d from p towards a point ((1, 0) when they coincide).
s_point point_dp(s_point p, SCReal d, s_point toward);
// At signed distance d from l, nearest to a point.
s_point point_dl(s_line l, SCReal d, s_point near);
// Parallel to l with p at signed distance d.
s_line line_dp(s_point p, SCReal d, s_line l);
// Where two circles meet; side +1 is left of p1 → p2. Status −1 when they
// do not (the point (0, 0), or for concentric circles the point of the
// first towards the hint).
s_point point_dp_dp(s_point p1, SCReal r1, s_point p2, SCReal r2, int side, int& status, s_point hint);
// Where a circle meets a line; side +1 is along (−b, a). Status −1 when it
// does not (the foot of the perpendicular).
s_point point_dp_tl(s_point p, SCReal r, s_line l, int side, int& status);
// At signed distances from two lines.
s_point point_dl_dl(s_line l1, SCReal d1, s_line l2, SCReal d2, int& status, s_point hint);
// Where a circle meets a parallel of a line.
s_point point_dp_dl(s_point p, SCReal r, s_line l, SCReal d, int side, int& status);
// The line at signed distances r1 from p1 and r2 from p2 (a common tangent
// of the two circles); branch 1 or any other value picks one of two.
// Status 1 and the fallback when there is none.
s_line line_dp_dp(s_point p1, SCReal r1, s_point p2, SCReal r2, int branch, int& status, s_line fallback);
