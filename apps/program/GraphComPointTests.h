// The pixel and point tests of the graph window as the CAS functions and
// the program's pixel and point commands ask them.
#pragma once

#include "numbers/obcd.h"

// The colour number at a pixel (program columns and rows) or at a world
// point of the graph window: 0 unset, 1 black, 2 to 7 the other colours;
// -1 without a graph window, -2 outside the graph.
int PixelTest(int column, int row);
int PlotTest(const obcd& x, const obcd& y);
// 1 when the pixel or point is set, else 0 (no window, outside included).
int IsPixel(int column, int row);
int IsPlot(const obcd& x, const obcd& y);
