// Drawing on the graph window for other applications: the program
// language's graph commands, the distribution graphs and the graph
// equation of the main application. Each opens the graph window for output
// and brings it up to the present settings first (135 when that redraw
// failed); results are error numbers, 0 for done (also for a figure off
// the plot area, and a line or circle on a logarithmic axis).
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

class GraphWindow;

// The graph window, put into the main frame; null only where no window can
// be shown (a program run without the main frame).
GraphWindow* CreateGraphWindow();
// 1 when the window had to be redrawn for changed settings and that failed.
int RedrawCheck(GraphWindow* window, int unused = 0);

int CommandPlot(obcd& x, obcd& y, unsigned short colour);
int CommandPlotOn(obcd& x, obcd& y, unsigned short colour);
int CommandPlotOff(obcd& x, obcd& y);
int CommandPlotChg(obcd& x, obcd& y, unsigned short colour, bool keepColour);
int CommandPxlOn(int column, int row, unsigned short colour);
int CommandPxlOff(int column, int row);
int CommandPxlChg(int column, int row, unsigned short colour, bool keepColour);
int CommandLine(obcd& x1, obcd& y1, obcd& x2, obcd& y2, unsigned short colour, bool noShiftX, bool noShiftY);
int CommandCircle(obcd& x, obcd& y, obcd& r, unsigned short colour);
int CommandVertical(obcd& x, unsigned short colour);
int CommandHorizontal(obcd& y, unsigned short colour);
int CommandDistance(obcd& x1, obcd& y1, obcd& x2, obcd& y2);

// One formula (intermediate code) drawn as a new item over what shows.
// A full draw list refuses the item with 4 and draws nothing.
int DrawSingleGraph(const char* text, const char* text2, unsigned short kind, int n, GraphWindow* window,
                    unsigned short colour, bool formulaLabel, int keepLimit);
// All graph functions of the sheet (optionally in one colour, the stored
// colours kept), or one formula text.
int DrawGraph(unsigned short colour, bool overrideColour, bool listFormula, const char* text, bool formulaLabel,
              bool graphFlag);
int DrawShade(const char* text, obcd* lower, obcd* upper, int lineStyle, unsigned short colour, bool flag, int value);
int DrawShadeGraph(const char* text, obcd* lower, obcd* upper, int lineStyle, GraphWindow* window,
                   unsigned short colour, bool flag, int value, bool shadeStyle);
// Function n drawn and then mirrored in y = x: 16 no function n, 32 not a
// y=f(x) or x=f(y) function.
int Inverse(int n, unsigned short colour);
int TangentLine(int n, obcd& x, unsigned short colour);
int NormalLine(int n, obcd& x, unsigned short colour);
int TangentLine_(int n, obcd& x, unsigned short colour, int tangent);
// Text at a pixel of the plot area: 8 outside it.
int Text(int column, int row, const char* text, unsigned short colour);
void GraphClearScreen();
void GraphClearBackground();
// The item kind of graph-type codes 3123-3134, 0 for any other.
unsigned short GraphTypeConvert(unsigned short code);

// How TangentLine and NormalLine work out their line once the function is
// drawn as item itemIndex: the application fills it with the trace's route
// (the point traced, its exact slopes); null: the CAS works the line out.
struct ProgramDrawHooks {
    int (*tangentLine)(GraphWindow* window, int n, int itemIndex, obcd& x, unsigned short colour,
                       int tangent) = nullptr;
};
ProgramDrawHooks& programDrawHooks();
