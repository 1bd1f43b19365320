// Turning the StatGraph settings of "STATSYS" into the descriptions the
// graph engine draws: the points of scatter and xyLine graphs (a point
// whose frequency is 0 is left out), normal probability plots, the bars of
// histograms and broken lines, box plots with and without outliers, the
// normal distribution and regression curves and the previous regression
// (entry 0, drawn from the stored coefficients), with the automatic view
// window when set-up flag 24 is 0. The values of StatGraph n are also left
// in "system" as its hidden lists (E4 64 + 2(n - 1) and the one after).
#pragma once

#include "numbers/obcd.h"

class StatGraphData;
class StatMCSSystemData;

// The histogram interval dialog (SetInterval): it shows the start and step
// stored as HStart and HStep and writes them back on OK (1002); 1167 when
// it was closed from outside. Tests answer it here.
unsigned short RunSetInterval(bool closeOn6);
struct StatPreparationHooks {
    unsigned short (*runInterval)(bool closeOn6) = &RunSetInterval;
};
StatPreparationHooks& statPreparationHooks();

// A set of 10 descriptions (index = "STATSYS" entry) in *out; true when
// something is to be drawn, or when nothing is but the regression graph
// function is selected. On failure the set is freed and *out is null; the
// error is shown (and the graph cleared) unless quiet, when it goes to
// errOut instead (if given). closeOn6 goes to the interval dialog. A
// cancelled interval dialog fails with no error.
bool MakeDrawStatGraphData(StatGraphData*** out, bool quiet, int* errOut, bool closeOn6);
// Settings a caller makes itself (count of them, at most 9) prepared into
// items[1] to items[count] with the hidden lists of StatGraph 1 to count;
// a histogram takes the stored HStart and HStep. The view window always
// fits them. 0, or the error, which is shown (the graph cleared, no hidden
// list left, every item not drawn).
int PrepareStatGraphs(StatMCSSystemData* entries, StatGraphData** items, int count);
// Frees the 10 descriptions and the array; *items becomes null.
void DeleteDrawStatGraphData(StatGraphData*** items);
// Switches the previous-regression entry off and deletes the hidden lists.
void ClearStatGraphData();
// The automatic histogram step: (max - floor(min)) / 9 rounded up to four
// digits, 1 when that is 0.
obcd AutoHistPitch(const obcd& min, const obcd& max);
// Stores an x (isX) or y view-window range with its dot: 0, 84 for a bound
// out of range (nothing stored) or 4.
int SetMinMax(const obcd& min, const obcd& max, bool isX);
// The automatic window fitted last, still the window stored, fitted again
// to the present screen: its bounds stay and its dots follow the screen's
// size. A stored window keeps its dots on a screen of another size and
// shows more or less of the plane; the graphs the automatic window framed
// would lie partly outside a smaller screen. Anything else stored (zoomed,
// set by hand, another setting) is left as it is.
void RefitAutomaticStatWindow();
