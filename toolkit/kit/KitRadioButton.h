// Radio buttons (one selected per parent: selecting one unselects its
// siblings) and check boxes: a 24 x 24 picture of the state and a text,
// toggled by a pen release over the button or by Enter. They signal their
// changes: radio buttons 11 and 12, check boxes 9 and 10.
#pragma once

#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitTextThing.h"

struct KitBitmap;

class KitChoiceButton : public KitButton, public KitTextThing {
public:
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void SetShadow(int on) override { shadowFlag = on; }
    virtual void SetSelected(int on) = 0;
    virtual int IsSelected() { return (style & StylePressed) ? 1 : 0; }

    int shadowFlag = 0;

protected:
    // role, type and mask of the kind.
    struct Kind {
        unsigned char role, type;
        unsigned short mask;
    };
    KitChoiceButton(const KitRect& rect, const char* text, unsigned short id, unsigned short style, KitFont* font,
                    int shadow, Kind kind);
    KitChoiceButton(const char* text, unsigned short id, unsigned short style, KitFont* font, int shadow, Kind kind);
    // Changes the state; when visible, redraws and sends the signal.
    void ChangeState(bool on, unsigned char signalOn, unsigned char signalOff);
    virtual void Toggle() = 0;
    virtual const KitBitmap* Picture(bool on, bool enabled) = 0;
};

class KitRadioButton : public KitChoiceButton {
public:
    enum : unsigned char { TypeRadioButton = 14 };
    KitRadioButton(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
                   KitFont* font = nullptr, int shadow = 0);
    KitRadioButton(short x, short y, const char* text, unsigned short id, unsigned short style,
                   KitFont* font = nullptr, int shadow = 0);

    void SetSelected(int on) override;
    void UnselectSiblings();

protected:
    void Toggle() override;
    const KitBitmap* Picture(bool on, bool enabled) override;
};

class KitCheckBox : public KitChoiceButton {
public:
    enum : unsigned char { TypeCheckBox = 15 };
    KitCheckBox(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
                KitFont* font = nullptr, int shadow = 0);
    KitCheckBox(short x, short y, const char* text, unsigned short id, unsigned short style,
                KitFont* font = nullptr, int shadow = 0);

    void SetSelected(int on) override;

protected:
    void Toggle() override;
    const KitBitmap* Picture(bool on, bool enabled) override;
};
