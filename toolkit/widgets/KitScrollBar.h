// Scroll bars: two arrow buttons and a thumb over a track. A window's own
// bar (made by the window, non-client) is a 25-pixel strip along the right
// or bottom edge of its client area; it reads the window's scroll
// information and tells the window to move its client objects (messages 24
// and 25: data the old position, number the new one). A control bar has an
// id and a rectangle of its own and reports a new position to its parent as
// signal 8 (never with id 0). The product bars never take the focus.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"

class KitScrollBar;

// The thumb; dragging it scrolls the window, live when the window has
// continuous scrolling, else when the pen is lifted.
class KitScrollButton : public KitThing {
public:
    explicit KitScrollButton(int vertical);
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // Moves the thumb for a drag to pos; 1 when it moved.
    virtual int MoveDraw(short pos);
    virtual void DrawBk(const KitRect& r);

    int vertical = 1;
    int dragging = 0;
    short lastPos = 0;
    short startPos = 0;
    KitRect startRect;

private:
    void TellBar();
};

class KitScrollArrowButton : public KitBitmapButton {
public:
    KitScrollArrowButton(KitRect& rect, KitBitmap* bitmap, unsigned short id, unsigned short style,
                         unsigned char type = TypeBitmapButton, int invert = 0);
    KitScrollArrowButton(short x, short y, KitBitmap* bitmap, unsigned short id, unsigned short style, int invert);
    void Draw() override;

private:
    void NarrowClient();
};

class KitScrollBar : public KitThing {
public:
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;

    // Asks the window for fresh information and places the thumb.
    void Reset();
    void Reset(KitScrollInfo* info);
    void SetScrollButtonPos();
    void CheckScrollLimits();
    void UpdateFromLimits();

    // Scroll arrows; the toolbar scroller's are the product's slider arrows.
    KitBitmapButton* firstArrow = nullptr;
    KitBitmapButton* secondArrow = nullptr;
    KitScrollButton* thumb = nullptr;
    KitScrollInfo info{0, 1, 0, 1, 1};

    // A window's own bar; the others are control bars.
    bool IsWindowBar() const { return (status & StatusNonClient) != 0; }
    bool IsVertical() const { return vertical; }

protected:
    // A window bar.
    explicit KitScrollBar(bool vertical);
    // A control bar over r with its own id and a copy of the information.
    KitScrollBar(bool vertical, const KitRect& r, const KitScrollInfo* info, unsigned short id);
    // The track: the bar without its arrow ends.
    KitRect Track() const;
    void Notify(short previous);
    void PlaceInParent();
    // The length of each arrow end (the toolbar scroller's arrows are
    // narrower).
    virtual short EndLength() const { return 25; }

    bool vertical;

private:
    void MakeArrows(const KitRect& first, const KitRect& second);
};

class KitVScroll : public KitScrollBar {
public:
    enum : unsigned char { TypeVScroll = 7 };
    KitVScroll() : KitScrollBar(true) {}
    KitVScroll(const KitRect& r, const KitScrollInfo* info, unsigned short id) : KitScrollBar(true, r, info, id) {}
};

class KitHScroll : public KitScrollBar {
public:
    enum : unsigned char { TypeHScroll = 6 };
    KitHScroll() : KitScrollBar(false) {}
    KitHScroll(const KitRect& r, const KitScrollInfo* info, unsigned short id) : KitScrollBar(false, r, info, id) {}
};

// The product's bars: a pen press on them never moves the focus.
class QDVScroll : public KitVScroll {
public:
    QDVScroll();
    QDVScroll(const KitRect& r, const KitScrollInfo* info, unsigned short id);
    void AddNoClickFocus();
};

class QDHScroll : public KitHScroll {
public:
    QDHScroll();
    QDHScroll(const KitRect& r, const KitScrollInfo* info, unsigned short id);
    void AddNoClickFocus();
};

// 8 x 8 arrows.
extern KitBitmap gbArrowUp, gbArrowDown, gbArrowLeft, gbArrowRight;
