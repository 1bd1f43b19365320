// Opening a module window by its module type or command code in the running
// frame (203 Main, 204 graph, 207 3D graph, 3000 sequence graph, 3001 conics
// graph, 3003 recursion table, ...).
#pragma once

class KitThing;

// Puts the window of that code in the place of the frame's active window
// and answers it; null when no frame runs. Until the module windows exist,
// the window is the application's stand-in showing the code.
KitThing* ReplaceModuleWindow(short code, void* document, int mode, bool keep);
