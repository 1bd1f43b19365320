// Buttons that show a picture: icons and toolbar buttons (type 30 draws a
// one-bit icon in the colour of its state over a frame picture), the title
// bar's system-menu button, which acts at once on pen down, its close
// button, and the tab buttons of tabbed windows.
#pragma once

#include "toolkit/kit/KitButton.h"

struct KitBitmap;

class KitBitmapButton : public KitButton {
public:
    enum : unsigned char { TypeBitmapButton = 12, TypeToolbarButton = 30 };
    enum : int { FlagInvert = 0x1, FlagLocked = 0x2 };

    KitBitmapButton(KitRect& rect, KitBitmap* bitmap, unsigned short id, unsigned short style, unsigned char type,
                    int invert);
    KitBitmapButton(KitRect& rect, KitBitmap* bitmap, unsigned short id, char* analyticsText, unsigned short style,
                    unsigned char type, int invert);
    // Sized to the bitmap plus 3 pixels; type 12.
    KitBitmapButton(short x, short y, KitBitmap* bitmap, unsigned short id, unsigned short style, int invert);

    void Draw() override;
    void RecordMouseMessage(const KitMessage&) override {}
    virtual void SetBitmap(KitBitmap* b) { bitmap = b; }

    void SetInvertOnSelection(int on);
    // Shown pressed while on or locked.
    void SetSelected(int on);
    // A locked button stays pressed; unlocking also unselects it.
    void SetLocked(int lock);
    bool IsLocked() const { return (bitmapFlags & FlagLocked) != 0; }

    KitBitmap* bitmap = nullptr;
    int bitmapFlags = 0;

protected:
    // Draws the icon centred in the client rectangle (one-bit icons of
    // toolbar buttons in the colour of their state).
    void DrawIcon(bool pressed, bool greyed, short shadowOffset, short iconOffset);
};

class KitSystemButton : public KitBitmapButton {
public:
    KitSystemButton(KitRect& rect, KitBitmap* bitmap, unsigned short id);
    unsigned short Message(const KitMessage& m) override;
};

class KitDialogCloseButton : public KitButton {
public:
    KitDialogCloseButton(KitRect& rect, unsigned short id, unsigned short style);
    void Draw() override;
};

// Its owner builds it like a bitmap button and then sets type 30, the
// status bits and the greyed flag.
class KitToolbarTabButton : public KitBitmapButton {
public:
    using KitBitmapButton::KitBitmapButton;
    void Draw() override;

    int greyed = 0;
};
