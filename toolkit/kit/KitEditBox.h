// The multi-line editor: a text box with the shared text cursor, marking
// by pen drag or shifted cursor keys, insertion and deletion of one- and
// two-byte characters, cut, copy and paste through the scratch pad, and
// scrolling that keeps the cursor in view. The text is addressed by line
// (row) and byte offset in the line (column); the text box lays the lines
// out.
#pragma once

#include <string>

#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitTextBox.h"

// A place in the text: byte offset in the line and line number.
struct KitEditPos {
    unsigned short col = 0;
    short row = 0;
    bool operator==(const KitEditPos& o) const { return col == o.col && row == o.row; }
    bool operator!=(const KitEditPos& o) const { return !(*this == o); }
    // Text order: by row, then by column.
    bool operator<(const KitEditPos& o) const { return row != o.row ? row < o.row : col < o.col; }
};

class KitEditBox : public KitTextBox {
public:
    enum : unsigned char { TypeEditBox = 165 };
    enum : unsigned char {
        EditMode = 0x01,
        EditMarked = 0x02,
        EditMarking = 0x04,
        EditPointerOver = 0x08,
    };
    static constexpr KitEditPos NoMark{0xFFFF, -1};

    KitEditBox(const KitRect& rect, unsigned short id, unsigned short style, char* text, unsigned short maxLen);
    ~KitEditBox() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect rect) override;
    void DataSet(const char* text) override;
    void Append(const char* text, int redraw) override;
    void DrawTextLine(short row, KitPoint at, int fill) override;

    void SetEditModeState(int mode);
    void ExitEditMode();
    void RemoveCursor();
    void HomeCursor() { cursorCol = 0; }
    // The text at the cursor; null when its row has no line.
    const char* GetCharAtCursor();
    // The selection in text order, each as (column, row).
    void GetMarkStartAndEnd(KitPoint* start, KitPoint* end);
    void SetCursorRowColFromIndex(unsigned short index);
    void GetCursorRowColFromClick(KitPoint p, int allowAbove);
    void GetCursorPointFromRowCol();
    // One character back (-1) or forward (1) in the line; no redraw.
    void MoveCursor(int dir);
    void SelectAll();

    void CopyToScratchPad();
    void PasteFromScratchPad();
    void DeleteMarkedText();
    // Shifted cursor keys; answers 1 when the key was used.
    int CheckControlKey(unsigned short key, short shift);
    // Answers 1 when the text changed.
    int InsertKey(unsigned short key);
    void InsertCharAtCursor(unsigned short ch);
    void RemoveCharAtCursor(int backspace);
    void ReplaceMarkedText(unsigned short ch);

    void DrawCursor();
    void DrawCharAtCursor(unsigned short ch);
    void DrawOneLine(short row);
    void DrawMarkedText(short row, KitPoint at);
    void DrawSelectText(short row, short from, short to, int selected);
    void CheckMarkMove();

    // Each answers 1 when it scrolled.
    int AutoScrollUp();
    int CheckAutoScrollDown();
    int CheckAutoScrollLeft();
    int CheckAutoScrollRight();

    bool IsEditable() const { return (style & StyleEditable) != 0; }
    KitEditPos Cursor() const { return KitEditPos{cursorCol, cursorRow}; }
    void SetCursor(KitEditPos p) {
        cursorCol = p.col;
        cursorRow = p.row;
    }
    // Byte index of a place in the text, within 0 and the text length.
    unsigned short IndexOf(KitEditPos p);
    short Length() const { return TextLength(); }

    unsigned short cursorCol = 0;
    short cursorRow = 0;
    KitEditPos markStart = NoMark;
    KitEditPos markEnd = NoMark;
    KitPoint cursorPoint;
    KitEditPos prevCursor;
    KitPoint prevCursorPoint;
    unsigned char editFlags = 0;

private:
    // The owned cursor's enabled flag follows on when this box owns it.
    void SetOwnedEnabled(int v);
    // Switches the shared cursor off.
    void CursorOff();
    void Signal(unsigned char n);
    void DrawNow();
    void FocusGained();
    void KeyDown(const KitMessage& m, unsigned short& answer);
    void PenDown(const KitMessage& m);
    void PenUp(const KitMessage& m);
    void InitSharedCursor();
    // The text box's storing on a joined text that the box must own (a
    // borrowed text would keep pointing at the temporary).
    void StoreInBox(const std::string& s);
    // The same through the edit box's own DataSet.
    void StoreEdited(const std::string& s);
    // The text part alone: no cut, no relayout.
    void StoreRaw(const std::string& s);
    // The text length less a lead byte left at the end.
    unsigned short EffectiveEnd() const;
    unsigned short LineLength(short row);
    short LineTop(short row) const;
    void ScrollTo(bool vertical, short position);
    // Leaves a selection for plain cursor movement or typing.
    void DropSelection();
    // The cursor at the end of the previous line (for Left at column 0).
    void ToEndOfPreviousLine();
};

// The edit box's editing state across a modal run.
class KitEditBoxInputState : public KitInputState {
public:
    void SaveState(KitEditBox* box);
    void Restore() override;
    virtual KitEditBoxInputState* Clone() { return new KitEditBoxInputState(*this); }

    KitEditBox* box = nullptr;
    KitEditPos cursor;
    KitEditPos markStart;
    KitEditPos markEnd;
    KitPoint cursorPoint;
    KitEditPos prevCursor;
    KitPoint prevCursorPoint;
    short topLine = 0;
    short highlightedLine = -1;
    short hOffset = 0;
    short windowFirst = 0;
    short windowLast = 0;
    short hShift = 0;
    unsigned short textLength = 0;
    unsigned char flags = 0;
};
