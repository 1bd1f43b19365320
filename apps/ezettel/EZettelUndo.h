// The undo records of the interactive-document window. A command's records
// form one undo group; each record's Undo swaps the recorded state with the
// current one, so that undoing the group again redoes the command. None has
// an owner: the group deletes them.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/MathStateQD.h"
#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThingRef.h"
#include "toolkit/widgets/QDList.h"
#include "toolkit/widgets/QDUndo.h"

class EZettelHotlinkWindowQD;
class EZettelMathWindowQD;
class EZettelModuleWindow;
class KitThing;
class MathWindowQD;

// The window's view around a step: the modified flag, the strip open beside
// the worksheet, the focused thing with its input state (a selection across
// rows, a row's cursor) and the scroll position. The begin marker restores
// on its next Undo, the end marker captures, and the two alternate.
class EZettelUndoState : public QDUndoThing {
public:
    enum : unsigned char { MarkerNew = 4, MarkerRestores = 2, MarkerCaptures = 3 };

    explicit EZettelUndoState(EZettelModuleWindow* window);
    ~EZettelUndoState() override;
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override { Clear(); }
    void Clear();
    // Captures the view.
    void EndUndo();
    // Restores it.
    void BeginUndo();

    unsigned char marker = MarkerNew;

private:
    EZettelModuleWindow* Window() const;

    // Reopens the recorded strip, closing another one first.
    void restoreOpenStrip(EZettelModuleWindow* w);

    KitThingRef window;
    // The strip, not its document alone: the window saves the application's
    // data into the open strip's document when it closes, so the two are
    // restored together by reopening the strip.
    KitThingRef openStrip;
    KitThingRef focus;
    // What the focused thing answered when asked for its input state; owned.
    KitInputState* focusState = nullptr;
    KitRect client;
    KitScrollInfo scroll;
    bool modified = false;
    bool hadScrollBar = false;
};

class EZettelUndoBegin : public EZettelUndoState {
public:
    explicit EZettelUndoBegin(EZettelModuleWindow* window) : EZettelUndoState(window) { marker = MarkerRestores; }
};

class EZettelUndoEnd : public EZettelUndoState {
public:
    explicit EZettelUndoEnd(EZettelModuleWindow* window) : EZettelUndoState(window) { marker = MarkerCaptures; }
};

// Rows put into or taken out of the worksheet. While the rows are out the
// record owns them.
class EZettelUndoDoc : public QDUndoThing {
public:
    enum : unsigned char { RowsOut = 0, RowsIn = 1 };

    EZettelUndoDoc(EZettelModuleWindow* window, KitThing* reference, unsigned char where);
    ~EZettelUndoDoc() override;
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override;
    void Append(KitThing* row);
    void UndoAdd();
    void UndoRemove();
    void Clear();

    unsigned char where;
    bool hasRows = false;
    KitThing* reference;
    QDList rows;

private:
    void deleteRows();
    EZettelModuleWindow* Window() const;
    KitThingRef window;
};

class EZettelUndoAdd : public EZettelUndoDoc {
public:
    EZettelUndoAdd(EZettelModuleWindow* window, KitThing* reference) : EZettelUndoDoc(window, reference, RowsIn) {}
};

class EZettelUndoRemove : public EZettelUndoDoc {
public:
    EZettelUndoRemove(EZettelModuleWindow* window, KitThing* reference)
        : EZettelUndoDoc(window, reference, RowsOut) {}
};

// One row's math window: content, cursor and selection.
class EZettelUndoMathState : public QDUndoThing {
public:
    explicit EZettelUndoMathState(MathWindowQD* mathWindow);
    // The window's state as it was at some earlier time.
    EZettelUndoMathState(MathWindowQD* mathWindow, const MathStateQD& before);
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override { snapshot = MathStateQD(); }

private:
    KitThingRef mathWindow;
    MathStateQD snapshot;
};

// A math row's input as its result was worked out, kept by an evaluation
// of the changed input: Undo brings it back beside the result it gave, and
// the worksheet takes whichever input the row then shows as the one its
// result comes from.
class EZettelUndoInput : public EZettelUndoMathState {
public:
    EZettelUndoInput(EZettelModuleWindow* window, KitThing* row, const MathStateQD& input);
    void Undo() override;

private:
    KitThingRef window;
    KitThingRef row;
};

// A math row's evaluation mode before a step changed it (EXE resets it, the
// decimal button turns it), so that Undo gives a result back together with
// the mode it was worked out in.
class EZettelUndoEvalMode : public QDUndoThing {
public:
    explicit EZettelUndoEvalMode(EZettelMathWindowQD* row);
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override { row = nullptr; }

private:
    KitThingRef row;
    unsigned char mode = 0;
};

// The text a hot-link row's link held before a change.
class EZettelUndoHotlink : public QDUndoThing {
public:
    EZettelUndoHotlink(EZettelModuleWindow* window, EZettelHotlinkWindowQD* row);
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override { Clear(); }
    void Clear();

    QDString text;

private:
    KitThingRef window;
    KitThingRef row;
};
