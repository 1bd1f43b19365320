// Sketch figures over the graphs of the graph window: the equation displays
// (shown in the entry line) and the drawing primitives of plot marks,
// pixels, vertical, horizontal and general lines, distance marks and
// circles. With strict a figure off the plot area answers 16, else 0;
// nothing is drawn then. Set-up flag 26 decides whether a figure's equation
// shows at once (1), waits for EXE (2) or does not show (0).
#pragma once

#include "numbers/obcd.h"

class GraphWindow;

void DispCircle(obcd& x, obcd& y, obcd& r, GraphWindow* window);
void DispLine(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window);
void DispDistance(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window);
void DispVertical(obcd& x, GraphWindow* window);
void DispHorizontal(obcd& y, GraphWindow* window);

int CommadPlot(int px, int py, GraphWindow* window, unsigned short colour, int strict, int erase);
int CommadPlot(obcd& x, obcd& y, GraphWindow* window, unsigned short colour, int strict, int erase);
int CommadPlot1Px(int px, int py, GraphWindow* window, unsigned short colour, int strict, int erase);
int CommadVertical(obcd& x, GraphWindow* window, unsigned short colour, int strict);
int CommadHorizontal(obcd& y, GraphWindow* window, unsigned short colour, int strict);
int CommadLine(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window, unsigned short colour, int strict,
               bool noShiftX, bool noShiftY);
int CommadDistance(obcd& x1, obcd& y1, obcd& x2, obcd& y2, GraphWindow* window);
int CommadCircle(obcd& x, obcd& y, obcd& r, GraphWindow* window, unsigned short colour, int strict);

// The pen modes that wait for EXE to show a figure's equation.
constexpr int kSketchLineStep = 13;
constexpr int kSketchCircleStep = 22;
constexpr int kSketchVerticalStep = 25;
constexpr int kSketchHorizontalStep = 28;
