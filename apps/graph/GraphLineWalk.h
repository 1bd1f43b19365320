// The pixels of a straight line between two points, as the graph passes
// join samples: one pixel per step along the longer axis, the shorter axis
// following by the error term.
#pragma once

#include <cstdlib>

// Visits every pixel after (x1, y1) up to and including (x2, y2); visit(x, y)
// returns false to stop the walk early.
template <class Visit> void GraphWalkLine(int x1, int y1, int x2, int y2, Visit&& visit) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int major = xMajor ? std::abs(dx) : std::abs(dy);
    const int minor = xMajor ? std::abs(dy) : std::abs(dx);
    int x = x1 + (xMajor ? sx : 0);
    int y = y1 + (xMajor ? 0 : sy);
    int e = major;
    for (int i = 0; i < major; ++i) {
        e -= 2 * minor;
        if (e < 0) {
            if (xMajor)
                y += sy;
            else
                x += sx;
            e += 2 * major;
        }
        if (!visit(x, y))
            return;
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
}
