// The automatic view window: while the view window is marked undefined, a
// graph or a summary table derives it from the function itself, the x range
// from the critical-point search and the y range from sampling the function
// over it.
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"

class KitThing;

// The graph engine's and the differential-calculus windows' request: 0 when
// the view window was derived and stored, 1 when it was left alone (after
// the error was shown, or silently when there is no function to derive it
// from). Windows of module type 199 and 255 give the function as text;
// the others take the first ticked graph function of the current sheet,
// which must be of a y type. The draw engine passes a null text.
int AutoZoom(KitThing* window, const char* text);

// The view-window step over the x range lo..hi: x range, xdot and xscale
// from it, the y range fitted to the tokenised function (in the full-screen
// form while the graph is full screen), the window stored and only then
// the undefined mark cleared. 0; 84 with *rangeFailed set when lo or hi is
// too large (nothing stored); or the fitting's error (nothing stored).
int AutoViewWindow(const QDString& tokenised, const obcd& lo, const obcd& hi, bool* rangeFailed = nullptr);
