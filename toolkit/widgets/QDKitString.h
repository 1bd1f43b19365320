// The product's one-line edit field: the toolkit's string field with one
// undo level that the main frame's Undo command reaches, dragging of the
// selected text with the pen (within the field, or into it from the field
// that has the input), and scrolling while a drag holds the pen at either
// edge. The typed edit fields of the applications derive from it.
#pragma once

#include "core/QDString.h"
#include "toolkit/widgets/QDUndo.h"
#include "toolkit/kit/KitString.h"

class QDKitString : public KitString, public QDUndoThing {
public:
    enum : int { DragIdle = 0, DragPressed = 1, DragMoving = 2 };
    enum : int { ScrollNone = 0, ScrollToStart = 1, ScrollToEnd = 2 };
    // The scroll timer of a drag at an edge: first after 18 ticks, then
    // every 9.
    enum : unsigned short { ScrollTimer = 1 };
    static constexpr int ScrollFirstDelay = 18, ScrollRepeat = 9;

    struct DragCursorState {
        unsigned char shown = 0;
        KitPoint point;
    };

    QDKitString(const KitRect& rect, const char* text, unsigned short id, unsigned short style, short maxLength);
    QDKitString(short x, short y, const char* text, unsigned short id, unsigned short style, short maxLength);
    QDKitString(short x, short y, short width, const char* text, unsigned short id, unsigned short style,
                short maxLength);
    ~QDKitString() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    // Exchanges the text with the saved one, so a second Undo redoes.
    void Undo() override;
    void Release() override;
    // The text that the field with the input drags; false without one.
    virtual bool GetDragTextFromActiveWindow(QDString& s);

    void SafeDataGet(QDString& s) const;
    void GetSelectedText(QDString& s) const;
    // Inserts the first line of text at a byte index (editable fields
    // only); no undo record.
    void InsertTextAt(const QDString& t, short index, bool replaceSelection);
    // The undoable form at the character boundary nearest the point.
    void InsertTextAt(const QDString& t, KitPoint point, bool replaceSelection);
    void MoveSelectedTextTo(KitPoint point);
    void Redraw();
    KitPoint SetCursorToIndex(unsigned short i);
    void MakeIndexVisible(unsigned short i);
    unsigned short GetIndexForCursorPoint(KitPoint p);
    KitPoint GetCursorPointForIndex(unsigned short i);
    static void AdjustKitStrIndex(const char* text, short* index, short delta);
    static void AdjustIndexAfterDelete(short* index, short start, short end);
    bool IsInsideSelectionWidth(KitPoint p);
    void SimulateClickAt(KitPoint p);
    int GetScrollDirection(KitPoint p) const;
    void UpdateScrolling(KitPoint p);
    void Scroll();
    void KillScrolling();
    void DisplayDragCursor(KitPoint p);
    void HideDragCursor();
    DragCursorState PauseDragCursor();
    void ResumeDragCursor(DragCursorState state);

    bool HasSelection() const { return text && (editFlags & EditMarked) && markStart >= 0 && markStart < markEnd; }

    int dragState = DragIdle;
    int scrollDirection = ScrollNone;
    // The text before the last undoable change (the string field's own
    // undoText is the text that Esc gives back).
    QDString undoText;
    unsigned char dragCursorShown = 0;
    KitPoint dragCursorPoint;

private:
    void SwitchCursorOff();
    void PenUpHere(const KitMessage& m);
};
