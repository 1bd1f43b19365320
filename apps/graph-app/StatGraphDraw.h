// Drawing statistical graphs from outside the statistics graph window: the
// program's and the regression menu's draw, and a histogram of two lists
// for the distribution graphs; copying a set of descriptions.
#pragma once

class StatGraphData;

// Draws the StatGraphs of the "STATSYS" settings in the statistics graph
// window: 0, 134 when there is nothing to draw, 135 when a redraw is due
// or the window asked for one, or the error of preparing the graphs.
int DrawStat();
// A histogram of list (bars) against frequencies (their heights), both in
// "system", drawn by the statistics graph window and kept there for its
// redraws; StatGraph1's settings are left as they were. 0.
int GraphHistogramFromList(const char* list, const char* frequencies);
// A deep copy of the 10 descriptions of from into a new array in *to;
// nothing when to is null. A missing entry of from gives a default one.
void CopyStatData(StatGraphData** from, StatGraphData*** to);
// A new[] copy of a calculator string with its terminator, or null for a
// null or empty text.
char* QD_StringDup(const char* text);
