// The scroll bars of windows: a 25-pixel strip along the right or bottom
// edge of the window's client area with two arrow buttons and a thumb. A
// bar reads the window's scroll information and tells the window to move
// its client objects (messages 24 and 25: data the old position, number the
// new one).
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
    KitScrollArrowButton(KitRect& rect, KitBitmap* bitmap, unsigned short id, unsigned short style);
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

    KitScrollArrowButton* firstArrow = nullptr;
    KitScrollArrowButton* secondArrow = nullptr;
    KitScrollButton* thumb = nullptr;
    KitScrollInfo info{0, 1, 0, 1, 1};

protected:
    explicit KitScrollBar(bool vertical);
    // The track: the bar without its arrow ends.
    KitRect Track() const;
    void Notify(short previous);
    void PlaceInParent();

    bool vertical;
};

class KitVScroll : public KitScrollBar {
public:
    enum : unsigned char { TypeVScroll = 7 };
    KitVScroll() : KitScrollBar(true) {}
};

class KitHScroll : public KitScrollBar {
public:
    enum : unsigned char { TypeHScroll = 6 };
    KitHScroll() : KitScrollBar(false) {}
};

// 8 x 8 arrows.
extern KitBitmap gbArrowUp, gbArrowDown, gbArrowLeft, gbArrowRight;
