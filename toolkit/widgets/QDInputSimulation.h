// Taps made by code as if the user had made them: pen down and pen up at a
// point or at a widget's centre, and the walk through a menu bar down to an
// item, tapping each menu button on the way.
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;
class KitMenuBar;

// With queue the two messages are pushed (flushed after each with flush);
// otherwise dispatched at once.
void SimulateClick(KitPoint p, int queue, int flush);
void SimulateClick(KitThing* thing, int queue);
void SimulateClick(KitThing* thing, int queue, int flush);
// The point is clamped into the widget and the screen; never flushed.
void SimulateClick(KitThing* thing, KitPoint p, int queue);

// The next widget to tap on the way to the item of that id, or null.
KitThing* FindNextButtonForMenuItem(KitThing* from, unsigned short id);
// True when the item was tapped.
bool ActivateMenuItem(KitMenuBar* bar, unsigned short id);
bool ActivateMenuItem(KitMenuBar* bar, unsigned short id, int queueAndFlush);
