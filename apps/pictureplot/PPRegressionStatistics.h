// The statistics of a fitted regression, shown after its curve is drawn:
// shown from inside the fit, the break that closing them with Esc leaves
// armed would cut the curve's own calculation short.
#pragma once

class gobject;

// When the fit of curve stored results that no window showed, the result
// display for them (its formula in the variables of mode: 0 y and x, 1 x
// and t, 2 y and t) as a modal window. False when there was none to show.
bool ShowRegressionStatistics(gobject* curve, int mode);
