// The text of what is being dropped on a widget by the pen: the object
// dragged on the calculator, or text dragged in from the desktop (whose drop
// handler holds the focus while the drag lasts). The source is asked with
// message 3854 for a transfer record, as a math window asks it.
#pragma once

#include "core/QDString.h"

class KitThing;

// Empty when nothing is dragged, the source gives nothing or its content
// has no text.
QDString DroppedText(KitThing* target);
