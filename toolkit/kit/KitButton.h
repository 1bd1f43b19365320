// The base of every button: the pressed look, pointer capture, auto-repeat
// on timer 1 and the click signal (8) to the parent. The pressed state is
// style bit 0x0004 (0x0100 draws as pressed too); 0x8000 enables.
#pragma once

#include "toolkit/kit/KitThing.h"

class KitButton : public KitThing {
public:
    enum : unsigned char { TypeButton = 5 };
    enum : unsigned short {
        StylePlain = 0x0001,
        StyleRepeat = 0x0002,
        StylePressed = 0x0004,
        StyleOnPress = 0x0008,
        StyleInnerEdge = 0x0010,
        StyleRightText = 0x0020,
        StyleLeftText = 0x0040,
        StyleShownPressed = 0x0100,
        StyleCopyText = 0x2000,
        StyleInvisible = 0x4000,
        StyleEnabled = 0x8000,
    };

    KitButton(const KitRect& rect, unsigned short id, unsigned short style);
    KitButton(unsigned short id, unsigned short style);
    ~KitButton() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    using KitThing::Style;
    void Style(unsigned short bits) override;

    void Enable();
    void Disable();
    // Keeps a private copy; null clears it.
    void SetAnalyticsMessage(const char* text);

    bool IsShownPressed() const { return (style & (StylePressed | StyleShownPressed)) != 0; }
    bool IsEnabled() const { return (style & StyleEnabled) != 0; }
    // Sends signal n when the button has a parent that is visible, an id and
    // the signal's bit in its mask.
    void SignalIfAllowed(unsigned char n);
    // Invalidates the clip rectangle and draws at once.
    void DrawNow();

    char* analyticsMessage = nullptr;

private:
    void InitButton();
};
