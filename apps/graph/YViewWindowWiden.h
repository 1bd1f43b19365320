// Conversion of a view window between the stored form, whose y range
// always fills the graph in one half of the frame, and the full-screen form
// of a graph window that fills the frame. Centre and ydot are kept, so a
// graph keeps its scale when it grows to full screen and back.
#pragma once

struct _ViewWindow;

// toHalf 1: full-screen form to stored form (bounds beyond the magnitude
// limit are clamped to it); 0: stored form to full-screen form. With logY
// the conversion works on the decimal logarithms of ymin and ymax and
// leaves a window with a bound not positive unchanged. recompute makes
// ydot from the range first (every caller sets it).
void YViewWindowWiden(_ViewWindow& w, int logY, int toHalf, int recompute);
