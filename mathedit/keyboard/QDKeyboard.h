// The windows that hold soft keys. Neither they nor their keys take the
// input focus. ShiftKeyboard adds the shift (one text), caps-lock and Line
// latches that its keys read; the Line latch is one for all keyboards.
#pragma once

#include "toolkit/kit/KitWindow.h"

class QDKeyboard : public KitWindow {
public:
    QDKeyboard(const KitRect& rect, unsigned short style);

    void Draw() override;
    void Add(KitThing* thing, int draw) override;
    void AddToEnd(KitThing* thing, int draw) override;

    KitRect GetKeysRect() const { return clientRect; }
    void Redraw();
    // White margins of width m around every visible child.
    void ClearChildMargins(short m);
    // Keys placed one after another share their border line.
    void NextPositionRight();
    void NextPositionUnder();
    void SetToNextPosition(KitThing* t);

    KitRect nextPosition;
    unsigned short unused = 0;
};

class ShiftKeyboard : public QDKeyboard {
public:
    explicit ShiftKeyboard(const KitRect& rect);

    unsigned short Message(const KitMessage& m) override;
    virtual void ReleaseShift();

    // The Line latch, when this keyboard follows it.
    int GetLine() const;
    void ToggleLine();

    unsigned char shift = 0;
    unsigned char capsLock = 0;
    unsigned char lineEnabled = 0;
};
