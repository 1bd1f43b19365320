// The older two-dimensional math input window: one line of math within
// object and character limits, sized to its content, with the shared caret
// or a selection shown as one inverted box, automatic scrolling while the
// pen holds it, a whole-content font switch and a one-step undo that
// swaps with the present state. Its modes are plainly owned.
#pragma once

#include <memory>

#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/BoxMode.h"
#include "mathedit/windows/MathState.h"
#include "mathedit/windows/MathWindowCommon.h"
#include "mathedit/windows/SCWindowWithMode.h"
#include "toolkit/widgets/QDUndo.h"

// Declares a math window whose content, cursor, selection and undo record are tied together by
// object references into one tree. Input reaches it through messages, keys and its current mode;
// edits save the undo state, change the content, test the limits and then notify the parent.
// Cursor and selection have to be replaced or translated whenever the tree is, and their cached
// shapes renewed after each layout. The base class for undo gives the frame one entry point into
// the swap.
class ChangeMathFunction;
class MathInputArray;
class MathObjectTemplate;
class QDClipboard;
class QDDragAndDropObject;
struct KitFont;

class MathWindow : public SCWindowWithMode, public QDUndoThing {
public:
    enum : unsigned char {
        // One byte holds all eight flags, so it is full. At most one of the two scroll directions
        // is set at a time, and either one means that the scroll timer is wanted.
        FlagAutoSize = 0x01,
        FlagReadOnly = 0x02,
        FlagBoxDisplay = 0x04,
        FlagScrollLeft = 0x08,
        FlagScrollRight = 0x10,
        FlagScrollExtends = 0x20,
        FlagNoContent = 0x40,
        FlagSelectAll = 0x80,
    };
    // ScrollTicks serves both as the first delay and as the repeat interval of the timer.
    enum : unsigned short { ScrollTimer = 2, ScrollTicks = 9, ThingType = 80 };
    // These codes also stand for directions: StartScrolling ignores anything else, while
    // CancelSelection treats all but KeyLeft as a move to the end.
    enum : int { KeyLeft = 608, KeyRight = 609 };

    MathWindow(const KitRect& rect, bool autoSize, unsigned short id, bool readOnly, short maxObjects,
               short maxCharacters);
    ~MathWindow() override;

    // ---- content, limits, box mode -------------------------------------
    void CreateInitialMathObject();
    bool SetMathObject(const QDString& text, bool grow);
    bool SetMathObject(CLinearMathObject object, bool grow);
    // Needs a mode as well as content, so a window between modes does not count as valid.
    bool IsValid() const;
    CLinearMathObject ValidateMathObject();
    QDString GetRawText(bool selectionOnly);
    QDString GetExpressionText(bool selectionOnly);
    bool CheckSizeLimits(const CLinearMathObject& object, bool grow);
    // Depends on SaveUndoState having run before the edit; otherwise an older state comes back.
    bool RevertIfSizeLimitReached();
    void SaveState(MathState& state);
    // Restores with the size and content notices turned on.
    void RestoreState(MathState& state, bool withMode) { RestoreMathState(state, withMode, true); }
    void RestoreMathState(MathState& state, bool withMode, bool notify);
    int GetBoxMode() const;
    void ApplyBoxMode(CLinearMathObject& object, bool allLevels);
    void SetReadOnly(bool on);
    void SetDisplayBox(bool on);
    void RecomputeObjectLocation();
    void OnSizeChanged(bool clearAbandoned);
    void ClearAreaToBeAbandoned(KitRect next);
    void ClearArea(KitRect r);
    // Marks the content's present box, so it is needed before a change for the old extent and
    // after layout for the new one.
    void InvalidateObjectRectangle();
    // The content's rectangle from the cursor step left of loc onwards.
    void GetInvalidRectangle(const CursorLocation& loc, QDRect& rect);
    void OnChanged();
    void OnFullChanged();
    virtual void OnContentsChanged();
    void Release() override;
    bool IsReadOnly() const { return flags & FlagReadOnly; }

    // ---- cursor, selection, drawing, scrolling -----------------------------
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void ReDraw();
    void LosingFocus() override;
    void GainingFocus() override;
    void ShowCursor();
    void HideCursor();
    KitRect GetCursorRect();
    void SetCursorLocation(const CursorLocation& location);
    void MoveCursorLocation(const CursorLocation& location);
    // Takes screen coordinates, while the variant ending in R takes a point relative to the
    // window.
    void MoveCursorLocation(const QDPoint& screenPoint);
    void MoveCursorLocationR(const QDPoint& windowPoint);
    void SetCursorLocationToTextIndex(short index, bool bytes);
    void OnCursorMoved(bool flag);
    void OnSelectionMoved(bool flag);
    // Orders the two ends by x alone.
    void ComputeSelection(const CursorLocation& other, CursorSelection& out);
    void AfterMovedSelection();
    void SetSelection(const CursorLocation& location);
    void SetSelection(const QDPoint& windowPoint);
    void SelectAll();
    void UnSelect();
    void UnSelectAll();
    bool ExtendSelection(CursorDirection direction);
    void RecoverCursorFromActiveEdge();
    void RecoverActiveEdgeFromCursor();
    void HideSelectionOrCursor(bool inDraw);
    void ShowSelectionOrCursor(bool inDraw);
    // Inverts the selection's box: showing and hiding are the same.
    void DrawXORSelection(bool inDraw);
    void DrawSelection();
    void CancelSelection(int key);
    void CheckForScroll(SCEvent& event, bool extendSelection);
    void StartScrolling(int key, bool extendSelection);
    void Scroll();
    void StopScrolling();
    bool IsScrolling() const { return flags & (FlagScrollLeft | FlagScrollRight); }
    // Reads the pointer ownership bit of status, so there is no second record of the capture to
    // keep in step.
    bool IsCapturing() const { return status & StatusOwnsPointer; }
    void CancelCapture(const QDPoint& p);
    KitRect GetScrollLimitRect();

    // ---- fonts ------------------------------------------------------------
    void SetFont(KitFont* font);
    bool HasBoldFont();
    void ToggleFont();

    // ---- keys, characters, deletion ------------------------------------------
    void OnChar(const KitMessage& m) override;
    void AddCharacter(unsigned short code);
    void AddText(const QDString& text);
    void AddExtendedCharacter(unsigned key);
    void OnLeftArrow();
    void OnRightArrow();
    void OnUpArrow();
    void OnDownArrow();
    void SendDirectionKey(short key);
    void OnDelete();
    void OnBackSpace();
    void DeleteOrHighlight(CursorLocation& from, CursorLocation& to, CursorDirection d);
    // Deletion takes away objects the cursor and selection may name, so both need valid places
    // again afterwards.
    void DeleteSelection();

    // ---- insertion ---------------------------------------------------------------
    void InsertFunction(ChangeMathFunction& f);
    void InsertMathObject(CLinearMathObject& object);
    void InsertTextAroundSelection(const QDString& before, const QDString& after);
    void Insert(CLinearMathObject& object);
    void PasteArray(MathInputArray* target, MathInputArray* pasted, short row, short column);
    void InsertTemplate(MathObjectTemplate* t);
    CLinearMathObject PopCursorToEnd();
    int OnCommandEvent(SCEvent& e) override;

    // ---- clipboard, drag and drop, undo ---------------------------------------
    void SaveUndoState();
    // Fills the caller's record and leaves undoState untouched, unlike the overload without
    // arguments.
    void SaveUndoState(MathState& state) { SaveState(state); }
    void Undo() override { OnUndo(); }
    void OnUndo();
    void OnCopy();
    void OnCut();
    bool OnPaste();
    virtual bool GetClipboardContents(QDClipboard* c, CLinearMathObject& out);
    void Drag(const QDPoint& windowPoint);
    void DragOutOfWindow(const QDPoint& p);
    // Null when d got a copy of the selection, else the window itself.
    KitThing* GetSelection(QDDragAndDropObject* d);
    bool GetDropObject(CLinearMathObject& out);
    int CanDrop(const CLinearMathObject& object);
    virtual void DragAndDrop(const QDPoint& windowPoint);

    // The liveness token saved records hold weakly.
    std::weak_ptr<MathWindow*> LifeToken() const { return m_life; }
    void switchCaretOff();
    void ReleasePenOnce();

    // The single undo step. Each SaveUndoState overwrites it, so it must be taken just before an
    // edit and not in the middle of one.
    MathState undoState;
    unsigned char flags = 0;
    // Set while the cursor holds a position in use. It can be 1 with no caret visible, under a
    // selection or in a read-only window.
    unsigned char cursorShown = 0;
    // Takes precedence over cursorShown when something is drawn or hidden.
    unsigned char hasSelection = 0;
    CLinearMathObject content;
    // The insertion point, and during a selection its anchor. It refers to an object inside
    // content.
    CursorLocation cursor;
    // The moving end of the selection; it has meaning only while hasSelection is set.
    CursorLocation activeEdge;
    CursorSelection selection;
    // Caret line relative to the window, copied from the cursor. ShowCursor uses this copy and
    // does not compute it again.
    QDLine cursorLine;
    // The box inverted on the screen. It has to stay the same between showing and hiding, or parts
    // of the inversion remain visible.
    QDRect selectionBox;
    // Both limits are set by the constructor and handed to the shared limit checks, which cover a
    // new object as well as the content after an edit.
    short maxObjects = -1;
    short maxCharacters = -1;
    SingleKitTextInputCursor caretUser;

protected:
    using DrawScope = MathDrawScope;

    void layoutContent();
    void updateCursorLine();
    void postToParent(unsigned short type, QDPoint screenPoint, unsigned short data);
    void postKeyToParent(unsigned short key, bool withLine);
    QDPoint toScreen(const QDPoint& p) const;
    void deleteStep(CursorDirection direction, unsigned short edgeKey);
    // Pasted and dropped objects: arrays by kind, the rest inserted.
    void insertByKind(CLinearMathObject& object, MathInputArray* target);
    void refreshAfterDrop();
    // Works from the given position and the present client area, not from the cached cursorLine.
    KitRect caretRect(const CursorLocation& at) { return MathCaretRect(at, clientRect); }

private:
    // Holds the window's own address. The window is the token's owner and resets it in its
    // destructor; records take weak references, so they do not keep it alive.
    std::shared_ptr<MathWindow*> m_life;
};
