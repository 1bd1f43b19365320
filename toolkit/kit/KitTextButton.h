// Text buttons with the calculator's gradient look (or the plain look of
// style 0x0001), and the fixed-width standard buttons whose texts and ids
// come from the message table.
#pragma once

#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitTextThing.h"

class KitTextButton : public KitButton, public KitTextThing {
public:
    enum : unsigned char { TypeTextButton = 11 };

    // Client inset 5, 5, 7, 8 in the first three forms.
    KitTextButton(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
                  unsigned short face);
    KitTextButton(short x, short y, short width, const char* text, unsigned short id, unsigned short style,
                  unsigned short face);
    KitTextButton(short x, short y, const char* text, unsigned short id, unsigned short style, unsigned short face);
    KitTextButton(KitPoint p, short height, const char* text, unsigned short id, unsigned short style,
                  unsigned short face);

    void Draw() override;
    void DataSet(const char* text) override;
    virtual void SetButtonShadow(int on);
    virtual int GetButtonShadow() { return buttonShadow; }
    void DrawBk(const KitRect& r, int pressed);

    int buttonShadow = 1;

private:
    void InitTextButton(unsigned short face);
    void SizeFromText(short x, short y, short width);
};

class KitFixedWidthButton : public KitTextButton {
public:
    KitFixedWidthButton(short x, short y, unsigned short message);
    KitFixedWidthButton(short x, short y, unsigned short message, unsigned short id);
};

// The id of the standard button of a message number (1003 for others).
unsigned short GetFixedWidthButtonID(unsigned short message);
