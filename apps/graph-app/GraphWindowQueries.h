// What the frame asks of the graph window (module type 204): whether the
// one active or beside the active window uses the whole screen height (the
// View Window dialog's y dots follow it), and the code of the window that
// opened it (3001 or a module type), which decides whether the display may
// turn sideways. Without a graph window the answers are 0.
#pragma once

class KitThing;

int IsGraphFullScreen();
int GraphWindowOpenerCode(const KitThing* graphWindow);
