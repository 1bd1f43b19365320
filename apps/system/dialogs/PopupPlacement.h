// Shared placement of the system popups: a popup designed at left 10,
// top 0, right 308 on the 320 x 528 screen sits centred on a larger one
// (only across when the display is sideways); their buttons are 98 x 35.
#pragma once

#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/KitSignal.h"

class KitThing;

namespace popupplace {

KitRect FixedRect(short bottom);
// Left button at (l + 5, b - 40), right at (r - 100, b - 40), in the client
// rectangle c.
KitRect LeftButton(const KitRect& c);
KitRect RightButton(const KitRect& c);
// The click signal of a button id.
// A self-addressed start-sequence notice (type 32136, data 2000).
void SendStartSequenceNotice(KitThing* popup);

} // namespace popupplace
