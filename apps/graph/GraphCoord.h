// The current point record of every interactive operation on a drawn graph
// (trace, G-Solve, derivatives, sketch lines, modify, auto zoom, picking
// graphs). A new record is all zero; the engine holds at most one. The
// first four values double as the extents an auto-range pass collects.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct _COORD_ {
    // dy/dx; the smallest x of an auto range.
    union { obcd slope; obcd xmin; };
    // dr/dtheta or dx/dt; the x of the first picked point; the largest x.
    union { obcd deriv2; obcd xmax; };
    // dy/dt; the y of the first picked point; the smallest y.
    union { obcd deriv3; obcd ymin; };
    // The radius of a polar point; the largest y.
    union { obcd r; obcd ymax; };
    obcd x;
    obcd y;
    // t of a parametric point, theta of a polar one.
    obcd t;
    // dx/dy.
    obcd reciprocalSlope;
    uint32_t itemFlags;
    uint16_t displayType;
    int32_t derivative;
    int32_t item;
    int32_t element;
    int32_t column;
    int32_t row;
    // Or of the mapping side codes; 0 on the plot area, -1 at a trace start.
    int32_t position;
    // First picked point's column, or the step number of a t/theta trace.
    int32_t column2;
    int32_t row2;
    // First picked point's side codes, or a pending equation step.
    int32_t stepFlag;
    int32_t command;
    int32_t firstItem;
    int32_t firstElement;
    int32_t secondItem;
    int32_t secondElement;
};

static_assert(sizeof(_COORD_) == 160);

// Writes the given coordinates into the system reals x, y, r, theta and t
// that point operations leave behind (null ones are left as they are).
void WriteCoordinateReals(const obcd* x, const obcd* y, const obcd* r, const obcd* theta, const obcd* t);
