// What the frame asks of the graph window (module type 204) before that
// window exists: whether it uses the whole screen, and the code of the
// window that opened it (3001 or a module type), which decides whether the
// display may turn sideways. Without a graph window the answers are 0.
#pragma once

class KitThing;

int IsGraphFullScreen();
int GraphWindowOpenerCode(const KitThing* graphWindow);
