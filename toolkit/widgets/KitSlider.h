// The slider: a track with a knob that the pen drags between a minimum and
// a maximum, over whole numbers or decimal reals (obcd, for the variable
// sliders of graphs and geometry). The knob tells the slider of each change
// (36 while dragging, 69 when a value is set), and the slider passes both up
// the widget tree after signalling its parent (signal 9). Both ends of the
// track give exactly both ends of the range.
#pragma once

#include "numbers/obcd.h"
#include "toolkit/kit/KitThing.h"

class KitSlideButton;

// Notifications that climb the widget tree from a slider.
enum : unsigned short { MsgSliderMoved = 36, MsgSliderSet = 69 };
// The data word of a 69 that ends a drag.
enum : unsigned short { SliderDragEnd = 649 };

class KitSlider : public KitThing {
public:
    enum : unsigned char { TypeSlider = 23 };
    enum : unsigned short { StyleSnap = 0x0100, StyleRedrawParent = 0x4000 };

    KitSlider(const KitRect& rect, short min, short max, unsigned short id, unsigned short style, short scale);
    KitSlider(const KitRect& rect, obcd min, obcd max, unsigned short id, unsigned short style, obcd step);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;

    void SetMinValue(short v);
    void SetMaxValue(short v);
    void SetMinValue(obcd v);
    void SetMaxValue(obcd v);
    void Reset(short min, short max, short current);
    void Reset(obcd min, obcd max, obcd current);

    bool IsHorizontal() const { return clientRect.Width() >= clientRect.Height(); }

    unsigned short notifyTag = 1;
    KitSlideButton* knob = nullptr;
    short minValue = 0;
    short maxValue = 0;
    short scale = -1;
    obcd minObcd{};
    obcd maxObcd{};
    obcd stepObcd{};

protected:
    void DrawScale();
    // Re-places the knob after a range change and draws when shown.
    void RangeChanged();

private:
    void InitSlider(unsigned short style);
};

class KitSlideButton : public KitThing {
public:
    explicit KitSlideButton(unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void ParentShift(short dx, short dy) override;

    void SetCurrentValue(short v, int redraw);
    void SetCurrentValue_Obcd(obcd v, int redraw);
    // Keeps a value for the owner without moving the knob.
    void SetCurrentValue_Obcd2(obcd v) { pendingObcd = v; }
    void RecalcCurrentPos(int redraw);
    void RecalcCurrentPos_Obcd(int redraw);
    void UpdatePosition(KitPoint p);
    void UpdatePosition_Obcd(KitPoint p);
    void CheckSnap(KitPoint p, int vertical);
    void CheckSnap_Obcd(KitPoint p, int vertical);
    void UpdateHorzPos(short dx, int redraw);
    void UpdateVertPos(short dy, int redraw);
    void SetSize();
    void SetDragLimits();
    void KeyMove(short direction);

    // Knob length along the track, and the pixels its edge can travel
    // (never below 0: a track too short for the knob has no travel).
    short Length() const;
    int Travel() const;
    // The knob's leading edge along the track.
    short Edge() const;

    int dragging = 0;
    short minValue = 0;
    short maxValue = 0;
    short scale = -1;
    short current = 0;
    short dragLow = 0;
    short dragHigh = 0;
    KitPoint lastPen;
    obcd minObcd{};
    obcd maxObcd{};
    obcd stepObcd{};
    obcd currentObcd{};
    obcd pendingObcd{};
    int obcdMode = 0;

protected:
    KitSlider* Slider() const;
    bool Vertical() const;

private:
    void Shift(short d, int redraw);
    void MoveAlong(int d, bool vertical, int redraw);
    // A relative drag step along the track; false when the pen did not
    // move along it.
    bool FollowPen(KitPoint p);
    void EndDrag();
    // The whole-number value of an edge position.
    short ValueAt(short edge) const;
    obcd ObcdValueAt(short edge) const;
    void TellSlider(unsigned short type, unsigned short data, int value);
};

// The product's knob: only its look differs.
class QDSlideButton : public KitSlideButton {
public:
    using KitSlideButton::KitSlideButton;
    void Draw() override;
    void DrawBk(const KitRect& r, int pressed);
};

// The raised face of the product's knobs and small buttons (slider knob,
// slider arrows, OK button, toolbar scroller thumb); pressed shows the
// screen's inverted background. Between the caller's BeginDraw and EndDraw.
void DrawRaisedFace(KitThing* thing, const KitRect& r, int pressed);
