// Spin buttons: a pair of arrow buttons that step a slave text widget's
// whole number between limits, or only signal their parent (8 up or right,
// 9 down or left). The tab scroller variant has small one-bit arrows and
// splits its rectangle in two halves.
#pragma once

#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitSignal.h"

class KitTextThing;

// What the spin buttons share: the slave, its limits, the step and the
// padding of the text written back.
class KitSpinBase : public KitThing {
public:
    enum : unsigned char { TypeSpinButton = 24 };
    enum : unsigned short { StyleVertical = 0x1000 };
    enum : unsigned short { IdUp = 1010, IdDown = 1011, IdLeft = 1012, IdRight = 1013 };
    // The click signals of the four arrows as they reach the spin button.
    enum : unsigned short {
        MsgUpClicked = SignalType(IdUp),
        MsgDownClicked = SignalType(IdDown),
        MsgLeftClicked = SignalType(IdLeft),
        MsgRightClicked = SignalType(IdRight),
    };

    void SetLimits(int minimum, int maximum, short step);
    // Steps the slave's number up (8) or down (9, any other value counts
    // as 8), keeps it within the limits and writes it back.
    void UpdateSlave(unsigned short signal);

    KitTextThing* slave = nullptr;
    int minimum = 0;
    int maximum = 0;
    short step = 0;
    // Positive: the text is padded on the left with "0" to this many
    // characters (at most 15).
    short padWidth = 0;

protected:
    KitSpinBase(const KitRect& rect, KitTextThing* slave, int minimum, int maximum, short step, unsigned short id,
                unsigned short style);
    // The arrows' rectangles are set by the caller; this fixes the type and
    // client rectangle.
    void BeginArrows();
    // Signal n to a visible parent, when the id is not 0 and n is in the mask.
    void SignalIfAllowed(unsigned char n);
    bool IsVertical() const { return (style & StyleVertical) != 0; }
    // The selectable bit and the repeat style of the arrows.
    unsigned short ArrowStyle() const;
    // The plain spin buttons' clicks: up and right count up; false for
    // other messages.
    bool CountClick(const KitMessage& m);
    // Parsing of the slave's text: the C library's or the calculator's.
    bool productParse = false;
};

class KitSpinButton : public KitSpinBase {
public:
    // 25 x 50 when vertical, else 50 x 25.
    KitSpinButton(short x, short y, unsigned short id, unsigned short style);
    KitSpinButton(short x, short y, KitTextThing* slave, int minimum, int maximum, short step, unsigned short id,
                  unsigned short style);
    KitSpinButton(const KitRect& rect, unsigned short id, unsigned short style);
    KitSpinButton(const KitRect& rect, KitTextThing* slave, int minimum, int maximum, short step, unsigned short id,
                  unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void AddSpinButtons();
};

class KitTabSpinButton : public KitSpinBase {
public:
    KitTabSpinButton(const KitRect& rect, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void AddSpinButtons();
};
