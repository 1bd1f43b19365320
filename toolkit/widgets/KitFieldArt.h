// This project's own artwork of the scroll bars, sliders, line edits and
// combo boxes, and the sunken field their text controls share. 16-bit
// pictures leave 0x0410 undrawn.
#pragma once

#include "toolkit/kit/KitScreen.h"

// 24 x 24: the face behind a scroll bar's arrow, plain and pressed.
extern KitBitmap gbScrollBk, gbScrollBk_select;
// 28 rows: the toolbar scroller's track, its two 10-pixel ends and the
// one-pixel column repeated between them.
extern KitBitmap gbToolbarSliderBk_left, gbToolbarSliderBk, gbToolbarSliderBk_right;
// 97 x 16: the groove shown behind a product slider's knob.
extern KitBitmap gbSliderKnobBk;
// 32 x 21: the Copy and Paste buttons of a line edit.
extern KitBitmap gbCopyBtn, gbCopyBtn_select, gbPasteBtn, gbPasteBtn_select;
// 25 x 26: the face of a combo box's open button.
extern KitBitmap gbComboBoxOpenBtn, gbComboBoxOpenBtn_select;

// The sunken white field: r framed in 0x8410 and filled white, three shaded
// rows along the top inside the frame (up to innerRight) and a shaded column
// down its left side. Between the caller's BeginDraw and EndDraw.
void DrawSunkenField(KitThing* thing, const KitRect& r, short innerRight);
