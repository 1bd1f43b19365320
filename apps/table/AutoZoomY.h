// Fitting the y range of a view window to one function over its x range,
// and the pixel mappings the fit uses.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct _ViewWindow;

// Side flags of Yotoi.
constexpr unsigned kYotoiAbove = 256;
constexpr unsigned kYotoiBelow = 512;
constexpr unsigned kYotoiNotANumber = 4096;

// Samples the tokenised function in x at every pixel column and sets ymin,
// ymax (an eighth of the height as margin), ydot and yscale. 0, 84 when the
// fitted range is too large (the range is kept), or the evaluation error
// that is not merely an undefined point (the window is left alone).
int AutoZoomY(const char* function, _ViewWindow& w);
// One sample of the fit: min and max (error values until a sample counts)
// take y unless flags holds kYotoiNotANumber or y is too large.
void AutoZoomCalc(const obcd& x, const obcd& y, unsigned flags, obcd& min, obcd& max);
// The flat function at x: 0 with y, or the error number with y an error
// value carrying it.
int XY(obcd& y, const obcd& x, const unsigned char* flat);
// The x of a pixel column.
void Xitoo(obcd& x, int column, const _ViewWindow& w);
// The pixel row of y in the full-screen or the shared-screen graph, with
// the side flags when it is outside the area.
unsigned Yotoi(int& row, const obcd& y, const _ViewWindow& w, int full);
