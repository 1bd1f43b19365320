// Placing the wizard's widgets inside a rectangle, and its text buttons.
#pragma once

#include "toolkit/kit/KitThing.h"

class KitTextButton;

// Alignment bits: x in bits 0-1 (1 left, 3 right, else centred), y in bits
// 2-3 (4 top, 12 bottom, else centred).
enum : int { kSWAlignLeft = 1, kSWAlignRight = 3, kSWAlignTop = 4, kSWAlignBottom = 12 };

// The left x for r inside outer; a centred r ignores the margin.
int XAlign(const KitRect& r, const KitRect& outer, int align, int margin);
// The top y for r inside outer.
int YAlign(const KitRect& r, const KitRect& outer, int align, int margin);
// Moves thing within outer, keeping its size.
void AlignTo(KitThing* thing, const KitRect& outer, int align, int xMargin, int yMargin);
// A 98 x 35 button showing caption (id 500 + caption); "Next >>" is the
// default button.
KitTextButton* MakeTextButton(int caption);
// A mark that draws nothing at the page's left edge at y: the page's
// scroll range reaches down (or up) to it, so an open list near the last
// row can be scrolled into view.
KitThing* MakeScrollSpacer(const KitRect& page, int y);
