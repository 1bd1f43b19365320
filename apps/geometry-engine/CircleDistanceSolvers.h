// Circles (centre and radius) from three conditions, each tying the circle
// to a given point or line: the general form of the problem of a circle
// tangent to three given circles or lines.
//
// A point condition (P, r, s): the centre lies at |s·R + r| from P (s = ±1
// tangency to the circle (P, r) outside or inside; s = 0 the centre at |r|
// from P). A line condition (L, d, s, k): the signed distance of the centre
// from L is k·(R + d), or k·d when s = 0. sel picks one of two circles by
// the side that the disc_c_* tests give. Status 1 and the circle at (0, 0)
// of radius 1 when no circle of positive radius fits.
#pragma once

#include "apps/graphics/SCircle.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"

s_circle circle_dp_dp_dp(s_point p1, SCReal r1, int s1, s_point p2, SCReal r2, int s2, s_point p3, SCReal r3,
                         int s3, int sel, int unused, int& status);
s_circle circle_dp_dp_dl(s_point p1, SCReal r1, int s1, s_point p2, SCReal r2, int s2, s_line l, SCReal d, int s3,
                         int k, int sel, int& status);
s_circle circle_dp_dl_dl(s_point p, SCReal r, int s1, s_line l1, SCReal d1, int s2, int k1, s_line l2, SCReal d2,
                         int s3, int k2, int sel, int& status);
// Three linear conditions: at most one circle. Status 1 for a singular
// system (the circle (0, 0) of radius 0) and for a negative radius.
s_circle circle_dl_dl_dl(s_line l1, SCReal d1, int s1, int k1, s_line l2, SCReal d2, int s2, int k2, s_line l3,
                         SCReal d3, int s3, int k3, int& status);

// The side of a circle (centre q) among the solutions, +1 or −1: outside or
// inside the circle of equal power of three circles (the left of p1 → p2
// when their centres are in line).
int disc_c_dp_dp_dp(s_point p1, SCReal r1, s_point p2, SCReal r2, s_point p3, SCReal r3, s_point q, SCReal rq);
// Left (+1) or right of p1 → p2.
int disc_c_dp_dp_dl(s_point p1, s_point p2, s_point q);
// Towards the lines' crossing from p (+1) or away; for parallel lines the
// side of the first normal.
int disc_c_dp_dl_dl(s_point p, s_line l1, s_line l2, s_point q);
