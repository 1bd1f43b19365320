// The small marker that runs ahead of the pen while a curve is drawn with
// the leading-cursor setting on: a 19 by 19 widget in the curve's colour,
// a child of the graph bitmap window, moved sample by sample.
#pragma once

#include "toolkit/kit/KitThing.h"

class KitScreen;

// The cursor's 19 by 19 cross with the point ringed in white at its centre,
// its top-left corner at (left, top) of thing: the cells of the picture in
// colour, the ring in white, the rest untouched.
void DrawLeadingCursorPicture(KitScreen* screen, KitThing* thing, int left, int top, unsigned short colour);

class LeadingCursor : public KitThing {
public:
    LeadingCursor(const KitRect& r, unsigned short colour);
    void Draw() override;

    unsigned short colour;
};
