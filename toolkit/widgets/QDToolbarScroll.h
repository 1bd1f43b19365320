// The toolbar strip's horizontal scroller: a raised frame around a control
// bar whose arrows are the product's slider arrows (24 x 28), whose thumb is
// a raised 24 x 28 knob and whose track is painted with the toolbar's track
// tiles. It reports positions to its parent as any control bar does.
#pragma once

#include "toolkit/widgets/KitScrollBar.h"

class QDToolbarScrollButton : public KitScrollButton {
public:
    QDToolbarScrollButton();
    void Draw() override;
    // Repaints only the part of the track the thumb uncovered.
    int MoveDraw(short pos) override;
    void DrawBk(const KitRect& r) override;
};

class QDToolbarHScroll : public KitHScroll {
public:
    QDToolbarHScroll(const KitRect& r, const KitScrollInfo* info, unsigned short id);

    void Draw() override;

protected:
    short EndLength() const override { return 24; }
};

class QDToolbarScroll : public KitThing {
public:
    QDToolbarScroll(const KitRect& r, const KitScrollInfo* info, unsigned short id);

    void Draw() override;
    void DrawBk(const KitRect& r);

    QDToolbarHScroll* scroll = nullptr;
};

// Tiles the toolbar track over a track rectangle (28 rows), clipped to the
// thing's clip; between the caller's BeginDraw and EndDraw.
void DrawToolbarTrack(KitThing* thing, const KitRect& track);
