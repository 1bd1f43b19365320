/*
 * Forwards pixel and point questions to the graph layer; the Is forms reduce its answer to 0 or 1.
 */
#include "apps/program/GraphComPointTests.h"

#include "apps/graph/GraphFunction.h"

int PixelTest(int column, int row) { return PixelTest_(column, row); }

int PlotTest(const obcd& x, const obcd& y) { return PlotTest_(x, y); }

int IsPixel(int column, int row) { return PixelTest(column, row) > 0 ? 1 : 0; }

int IsPlot(const obcd& x, const obcd& y) { return PlotTest(x, y) > 0 ? 1 : 0; }
