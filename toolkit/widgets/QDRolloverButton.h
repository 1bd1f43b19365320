// The two parts of a drop-down tool button: bitmap buttons that look pressed
// while the pen is over them, can be locked in that look, and signal 8 to
// their parent on a release. The icon part shows the current tool, the
// arrow part opens the palette.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"

class QDRolloverButton : public KitBitmapButton {
public:
    enum : unsigned char { TypeRolloverButton = 84 };
    enum : unsigned char { RolloverLocked = 0x01, RolloverSeparator = 0x02 };

    QDRolloverButton(KitRect& rect, KitBitmap* bitmap, unsigned short id);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    // The pressed look follows the lock.
    void SetLocked(int lock);
    // Pressed when selected or locked.
    void SetSelected(int selected);
    bool IsRolloverLocked() const { return (rolloverFlags & RolloverLocked) != 0; }
    bool IsPressed() const { return (style & StylePressed) != 0; }

    unsigned char rolloverFlags = RolloverSeparator;

protected:
    // Sets the pressed bit and redraws when it changed.
    void SetPressed(bool on);
    // The face, then the item bitmap centred: a shadow pass and the icon,
    // or one black pass while pressed.
    void DrawPart(const KitBitmap& face, const KitBitmap& faceSelect, short shadowDy, short mainDy);
};

class QDRolloverIconButton : public QDRolloverButton {
public:
    using QDRolloverButton::QDRolloverButton;
    void Draw() override;
};

class QDRolloverArrowButton : public QDRolloverButton {
public:
    using QDRolloverButton::QDRolloverButton;
    void Draw() override;
};

// Draws a bitmap in a colour: the ink of a one-bit picture, the undrawn
// colour of a 16-bit one. The shared record stays as it is.
void QDDrawTinted(KitThing* thing, int x, int y, const KitBitmap* bitmap, unsigned short colour);
