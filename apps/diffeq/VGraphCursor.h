// The two small cursors of the differential-equation graph's modes: the
// blinking cross-hair (a toolkit thing added to the graph window, blinking
// on timer 2500 every 9 ticks while the window has the focus) and the
// ring-shaped cursor that follows a start point being placed or moved. Each
// keeps the screen under it and puts it back when it is erased.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

class VGraphCursor : public KitThing {
public:
    static constexpr unsigned short kTimer = 2500;
    static constexpr int kBlinkTicks = 9;

    explicit VGraphCursor(const KitPoint& centre, short halfSide = 9);
    ~VGraphCursor() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    virtual void DrawCursor();

    void DrawOn();
    void DrawOff();
    void Toggle();
    void CenterCursor(const KitPoint& p);
    KitPoint Centre() const;
    bool Drawn() const { return drawn != 0; }
    // Takes the cursor off the window it was added to and destroys it.
    static void Dispose(VGraphCursor* cursor);

    unsigned char drawn = 0;
    KitCapture under;
    short halfSide;

private:
    bool ParentHasFocus() const;
    // Keeps the screen under the cursor and draws it.
    void Show();
};

class VPointCursor : public VGraphCursor {
public:
    explicit VPointCursor(const KitPoint& centre);
    void DrawCursor() override;
};
