// The crossing test of two segments behind the region tests.
#pragma once

#include "apps/graphics/SVector.h"

// 0 when p1-p2 and p3-p4 do not meet, 2 when they meet at p3 or p4 (for
// parallel segments: p3 or p4 lies on p1-p2), 1 for any other meeting.
int line_intersects_line(const s_point& p1, const s_point& p2, const s_point& p3, const s_point& p4);
