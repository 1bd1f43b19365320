// The slider window: a strip the width of the screen with the value as
// "n %", a whole-number slider bar and an OK button. The graph windows put
// it in their toolbar strip for a 0-100 % setting and close it when OK
// (signal 8 of id 777) reaches them; value changes climb to them as 69.
#pragma once

#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextThing.h"

class QDSliderScroll;

// A value text in a sunken white field.
class QDSliderPrompt : public KitPrompt {
public:
    QDSliderPrompt(const KitRect& rect, const char* text, unsigned short id, unsigned short style);
    void Draw() override;
    void DrawBk(const KitRect& r);
};

// A button labelled with message 93 ("OK") on the product's raised face.
class QDOkButton : public KitButton, public KitTextThing {
public:
    QDOkButton(KitRect& rect, unsigned short id, unsigned short style);
    void Draw() override;
    void DrawBk(const KitRect& r, int pressed);
};

class QDSliderWindow : public KitThing {
public:
    enum : unsigned short { IdOk = 777 };

    QDSliderWindow(short x, short y, unsigned short id, short value, short min, short max, short scale);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawBk(const KitRect& r);

    // Sets the knob (kept within the range) and shows the value.
    void SetCurrentValue(short v, int redraw);
    // Shows a value without moving the knob.
    void UpdateSliderValue(int v);

    QDSliderPrompt* valuePrompt = nullptr;
    QDSliderScroll* scrollBar = nullptr;
    QDOkButton* okButton = nullptr;

private:
    void ShowValue(int v);
};
