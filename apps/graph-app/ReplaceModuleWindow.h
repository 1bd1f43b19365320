// Opening a module window by its module type or command code in the running
// frame (203 Main, 204 graph, 207 3D graph, 208 graph editor, 3000 sequence
// graph, 3001 conics graph, 3003 recursion table, 3097 draw graph, ...).
// A window of the wanted kind already shown is reused; otherwise one is
// built in the half of the frame beside the active window. Command codes
// are then relayed to the window as command messages.
#pragma once

class KitThing;

// The window that now serves the code; null without a frame and for the
// dialog codes, which run their dialog modally: 3004 the 3D view window,
// 3005 the table range, 3006 the sequence table's range. data travels as the command message's parameter;
// activate moves the input focus to the window.
KitThing* ReplaceModuleWindow(short code, void* data, int activate, bool graphFlag);

// The module type and kind a code wants (0 type: a code that is only
// relayed). Kinds are compared for graph windows (204) and tables (205).
void ReplaceModuleWindowWants(short code, int* type, int* kind);
