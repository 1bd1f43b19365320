// A small movable window with a title strip and a grid of bitmap buttons
// from a tool list. A tap on a button signals the owner (128 + 16·id + 8,
// the id being the list's group id from its end entry, or the button's own
// when that is 0, with the button's id as data); a latching toolbar keeps
// its chosen button drawn pressed, like a tool palette. PQDFloatToolbar
// owns one, shows and hides it.
#pragma once

#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"

class KitTitle;
struct KitBitmap;

class QDFloatToolbar : public KitWindow {
public:
    enum : unsigned short { StyleLatching = 0x0100, StyleCloseBox = 0x0800 };
    enum : unsigned char { LayoutByRows = 0x01, PenCaptured = 0x02 };
    // The message that tells the owner the toolbar was closed.
    enum : unsigned short { MsgToolbarClosed = 54 };

    // rect: the first button's rectangle; it comes back as the toolbar's.
    // perLine buttons make a row with layout bit 0, a column without it.
    QDFloatToolbar(KitRect& rect, KitThing* owner, const QDMultiButtonDescription* description,
                   unsigned char perLine, unsigned char unused, int layout, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawChildren() override;
    void SendSignal(unsigned char n) override;
    void DrawFrame(int fill) override;

    // The cell under a screen point (it may be past the last button), or -1.
    int PointToIndex(KitPoint p);
    KitPoint IndexToPoint(int index);
    // 1-based.
    void IndexToRowCol(int index, int& row, int& column);
    int RowColToIndex(int row, int column);
    bool GetButtonRect(int index, KitRect& out);
    KitBitmap* GetBitmap(int index);
    int ComputeMaxIndex();
    // Chooses a button (not while hidden, nor past the last one).
    void SetIndex(int index, bool redraw);
    // Chooses the first button with the command id, if any.
    void ButtonId(unsigned short commandId);
    bool IsButtonSelectable();
    void DrawButton(int index, bool pressed);
    void DrawButton(KitRect& r, KitBitmap* bitmap, bool pressed);
    // Shifts r into the parent's client area, keeping 32 pixels free at
    // the bottom.
    void ForceOnParentRect(KitRect& r);

    const QDMultiButtonDescription* description = nullptr;
    KitThing* owner = nullptr;
    KitRect cell;
    short titleHeight = 0;
    short selected = 0;
    unsigned short maxIndex = 0;
    unsigned char rows = 1;
    unsigned char columns = 1;
    unsigned char flags = 0;
    KitTitle* title = nullptr;

private:
    short CellWidth() const { return (short)(cell.right - cell.left); }
    short CellHeight() const { return (short)(cell.bottom - cell.top); }
};

// Owns a toolbar: shows it over everything and destroys it at the end.
class PQDFloatToolbar {
public:
    PQDFloatToolbar() = default;
    virtual ~PQDFloatToolbar();
    PQDFloatToolbar(const PQDFloatToolbar&) = delete;

    // Adds the toolbar to the presentation (the focus stays where it was)
    // or removes it.
    void Show(bool show);
    // Holds t; a toolbar held before is not destroyed.
    PQDFloatToolbar& operator=(QDFloatToolbar* t);
    // Takes the other's toolbar and leaves it empty.
    PQDFloatToolbar& operator=(PQDFloatToolbar& other);

    QDFloatToolbar* toolbar = nullptr;
    unsigned char shown = 0;
};
