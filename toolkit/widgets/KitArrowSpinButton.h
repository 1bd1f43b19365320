// The arrow button of the tab scrollers: a bitmap button with a one-bit
// arrow that is drawn greyed, and never pressed, while its direction has
// reached a limit.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"

class KitArrowSpinButton : public KitBitmapButton {
public:
    KitArrowSpinButton(KitRect& rect, KitBitmap* bitmap, unsigned short id, unsigned short style, unsigned char type,
                       int flag, int atLimit);
    KitArrowSpinButton(short x, short y, KitBitmap* bitmap, unsigned short id, unsigned short style, int flag,
                       int atLimit);

    void Draw() override;
    // The raised face (the inverted background when pressed).
    void DrawBk(const KitRect& rect, bool pressed);

    int atLimit = 0;
};
