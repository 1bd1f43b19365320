// What the frame asks of the graph window (module type 204): whether the
// one active or beside the active window uses the whole screen height (the
// View Window dialog's y dots follow it), and the code of the window that
// opened it (3001 or a module type), which decides whether the display may
// turn sideways. Without a graph window the answers are 0.
// And what the graph window asks of the frame: whether the table shown
// beside it has its derivative columns, so that its plot reads them.
#pragma once

class KitThing;

int IsGraphFullScreen();
int GraphWindowOpenerCode(const KitThing* graphWindow);
// The derivative switch of the number table shown (the active window
// first, then the other), else of the summary table shown; false without
// either or without a frame.
bool CheckTableDerivativeDraw();
