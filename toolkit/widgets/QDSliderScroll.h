// The product's slider bar: a left arrow, a slider and a right arrow in a
// row. The arrows and the arrow keys step the knob's value by the slider's
// step, in either number form, and never past the ends of the range. The
// value lives in the knob only; steps reach the widget tree as message 69
// through the slider. Also the slider with the product's track and the
// product's arrow buttons, which the toolbar scroller shares.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitSlider.h"

class QDSlider : public KitSlider, public KitTextThing {
public:
    // The toolbar's slider shows the toolbar track instead.
    enum : unsigned short { IdToolbarSlider = 1001 };

    QDSlider(const KitRect& rect, short min, short max, unsigned short id, unsigned short style, short scale,
             bool ramp);
    QDSlider(const KitRect& rect, obcd min, obcd max, unsigned short id, unsigned short style, obcd step, bool ramp);

    void Draw() override;
    void DrawBk(const KitRect& r);

    bool rampBackground = false;
    bool trackBitmap = true;
};

class QDSliderArrowButton : public KitBitmapButton {
public:
    QDSliderArrowButton(KitRect& rect, KitBitmap* bitmap, unsigned short id, unsigned short style,
                        unsigned char type, int flag);
    void Draw() override;
};

class QDSliderScroll : public KitThing {
public:
    enum : unsigned short { IdLeftArrow = 2, IdRightArrow = 1 };
    // The arrows' click signals (ids 2 and 1, and the low byte of the
    // signals of the decimal form's ids id * 256 + 2 and id * 256 + 1).
    enum : unsigned short { MsgLeftClicked = 168, MsgRightClicked = 152 };
    // The variable-slider window takes the arrow keys itself.
    enum : unsigned char { TypeVariableSliderWindow = 166 };

    QDSliderScroll(KitRect rect, short min, short max, unsigned short id, unsigned short style, short scale, bool ramp);
    QDSliderScroll(KitRect rect, short min, short max, short margin, short arrowWidth, short arrowHeight,
                   unsigned short id, unsigned short style, short scale, bool ramp);
    QDSliderScroll(KitRect rect, obcd min, obcd max, short margin, short arrowWidth, short arrowHeight,
                   unsigned short id, unsigned short style, obcd step, bool ramp);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawBk(const KitRect& r);

    // One whole-number step up (non-zero) or down, reported by 69.
    void SetCurrentValue(int up);
    // Sets the value without telling anyone.
    void SetCurrentValue(short v, int redraw);
    void SetCurrentValue_Obcd(obcd v, int redraw);
    // One decimal step for a key or arrow code (606-609); deferred keeps it
    // in the knob's pending value for the owner to apply.
    void SetCurrentValue_Obcd(short code, int deferred);

    unsigned short sliderId = 0;
    QDSlider* slider = nullptr;
    QDSliderArrowButton* leftArrow = nullptr;
    QDSliderArrowButton* rightArrow = nullptr;
    int obcdMode = 0;

private:
    void Build(QDSlider* made, KitRect left, KitRect right, unsigned short leftId, unsigned short rightId);
    void Notify(unsigned short data, int value);
};
