// Rows x columns of equal soft keys in one widget. The grid draws and
// presses one cell at a time by narrowing its own client rectangle to the
// cell and borrowing the cell's caption, font and picture from its active
// contents, chosen by the keyboard's shift, caps-lock and Line latches.
// A press, slide and lift sends the value of the cell pressed last, once.
#pragma once

#include <memory>

#include "mathedit/keyboard/QDKey.h"
#include "mathedit/keyboard/QDKeyGridContents.h"

class ShiftKeyboard;

// What a cell operation changes on the grid and puts back.
struct QDKeyGridState {
    KitRect client;
    unsigned short keyFlags = 0;
    unsigned short style = 0;
    KitFont* font = nullptr;
    KitBitmap* bitmap = nullptr;
};

class QDKeyGrid : public QDKey, public QDKeyGridContentsSender {
public:
    enum : int { ContentsNormal = 0, ContentsShift = 1, ContentsCapsLock = 2, ContentsCapsLockShift = 3 };

    QDKeyGrid(ShiftKeyboard* keyboard, KitPoint origin, KitPoint size, KitPoint keySize, unsigned short style);
    ~QDKeyGrid() override;

    static KitRect GetSize(KitPoint origin, KitPoint size, KitPoint keySize);

    // Slot `type` 0-3 (larger does nothing); null clears it.
    void SetContents(QDKeyGridContents* contents, int type);
    void SetContents(const char* characters, int type);
    void SetContents(const char* characters, KitFont* font, int type);
    void SetContents(const char* captions, const char* values, int type);
    void SetContents(const char* const* captions, const char* const* values, int count, int type);
    void SetContents(const BUTTON_KEY* keys, int count, int type);
    void SetContents(const BITMAP_KEY* keys, int count, int type);
    void SetContents(const SOFTKEY_INFO* keys, int count, int type);

    void SetRowsAndCols(int rows, int columns);
    KitPoint GetKeyPt(KitPoint cell) const;
    KitRect GetKeyRect(KitPoint cell) const;
    // The cell (column, row) under a screen point, clamped to the grid; both
    // halves of a double key answer as its right cell.
    KitPoint GetKeyRowCol(KitPoint p);
    bool IsFirstOfDoubleKey(short index);
    const char* GetCaption() override;
    QDKeyGridContents* GetContents(bool* toggled);

    bool SelectKey(KitPoint cell, QDKeyGridState& saved);
    void SelectAll(const QDKeyGridState& saved);
    void InvertKey(KitPoint cell, int down);
    void ShowKeyDown(KitPoint cell);
    void ShowKeyUp();
    void RedrawKey(KitPoint cell);
    void DrawKey(KitPoint cell);
    void Draw() override;
    void SendContentsValue(KitPoint cell);
    unsigned short Message(const KitMessage& m) override;

    void SendContentsButtonClicked(const SOFTKEY_INFO* info) override;
    void SendContentsIdClicked(unsigned short id) override;
    void SendContentsCharacter(unsigned short code) override;
    void SendContentsString(const char* text) override;

    short selected = -1;
    unsigned short columns;
    unsigned short rows;
    unsigned short keyWidth;
    unsigned short keyHeight;
    unsigned char pressedShown = 0;
    KitPoint lastCell;
    std::unique_ptr<QDKeyGridContents> contents[4];
    ShiftKeyboard* keyboard;

private:
    int CellIndex(KitPoint cell) const { return cell.y * columns + cell.x; }
    // Paints the selected cell pressed or released.
    void PaintCell(KitPoint cell, int down);
    // A lift sends only after a press on this grid.
    bool pressed = false;
};

// Whether a widget type is one of the math input windows, which insert
// templates for a template key's click.
bool IsMathInputWindowType(unsigned char type);
