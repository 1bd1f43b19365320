// The two-dimensional math input window: one math-object tree within its
// size and pixel limits, wrapped into lines in a multi-line window, sized
// to its content, with the shared caret or a highlighted selection, and
// its calculator text for the CAS (GetRawText).
#pragma once

#include <memory>

#include "toolkit/widgets/QDUndo.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/MathStateQD.h"
#include "mathedit/windows/MathWindowCommon.h"
#include "mathedit/windows/MathWindowModes.h"
#include "mathedit/windows/SCWindowWithPMode.h"

class ChangeMathFunctionQD;
class MathInputArray;
class MathObjectTemplate;
class QDClipboard;
class QDMainFrame;
class QDDragAndDropObject;

enum MathWindowType : int32_t { MathWindowSingleLine = 0, MathWindowMultiLine = 1 };

class MathWindowQD : public SCWindowWithPMode, public QDUndoThing {
public:
    enum : unsigned short {
        FlagAutoSize = 0x0001,
        FlagReadOnly = 0x0002,
        FlagBoxDisplay = 0x0004,
        FlagScrollLeft = 0x0008,
        FlagScrollRight = 0x0010,
        FlagScrollExtends = 0x0020,
        FlagNoContent = 0x0040,
        FlagSelectAll = 0x0080,
        FlagMultiLine = 0x0100,
        FlagKeepTopFonts = 0x0200,
        FlagAnswerEcho = 0x0400,
        FlagFormatPlain = 0x0800,
        FlagFormatBold = 0x1000,
        FlagFormatMask = 0x1800,
    };
    enum : unsigned short { ScrollTimer = 2, ScrollTicks = 9 };
    enum : int { KeyLeft = 608, KeyRight = 609 };
    static constexpr unsigned short HighlightColour = 0x45BC;

    MathWindowQD(KitRect& rect, bool autoSize, unsigned short id, bool readOnly, MathWindowType type,
                 short maxObjects, short maxCharacters, int noLeftEscape, int graphNumber,
                 unsigned short colourSource);
    ~MathWindowQD() override;

    // ---- content, limits, wrapping -----------------------------------
    void CreateInitialMathObject();
    bool SetMathObject(const QDString& text, bool grow);
    bool SetMathObject(CLinearMathObject object, bool grow);
    bool IsValid() const;
    CLinearMathObject ValidateMathObject();
    // The calculator text the CAS reads; with selectionOnly, the selection's.
    QDString GetRawText(bool selectionOnly);
    QDString GetRawText_Nonselect();
    // The same text normalised by the CAS's parse-and-print round; a text
    // the CAS cannot read is kept as it was.
    QDString GetExpressionText(bool selectionOnly);
    bool CheckSizeLimits(const CLinearMathObject& object, bool grow);
    // Takes the last edit back when the content is over the window's limits
    // or nests deeper than a stored tree may (the refusal is told through
    // the hooks); true when it did.
    bool RevertIfSizeLimitReached();
    bool RevertIfBoundLimitReached(bool relayout);
    void SaveState(MathStateQD& state);
    void RestoreState(MathStateQD& state, bool withMode) { RestoreMathState(state, withMode, true); }
    void RestoreMathState(MathStateQD& state, bool withMode, bool notify);
    int GetBoxMode() const;
    void ApplyBoxMode(CLinearMathObject& object, bool allLevels);
    void SetReadOnly(bool on);
    void SetDisplayBox(bool on);
    void SetLineWrapWidth(int width);
    // The width wrapped lines may take in t's client area; 0 without t.
    static int GetLineWrapWidthForWindow(KitThing* t);
    void CopyLineWrapWidthNoRewrap(MathWindowQD* other);
    void ReWrap();
    void RecomputeObjectLocation();
    void Wrap();
    void UnWrap();
    void UpdateReferencesAfterWrap(const CLinearMathObject& newRoot);
    void OnSizeChanged(bool clearAbandoned);
    void ClearAreaToBeAbandoned(KitRect newRect);
    void ClearArea(KitRect r);
    void InvalidateObjectRectangle();
    void OnChanged();
    void OnFullChanged();
    virtual void OnContentsChanged();
    void Release() override;

    // ---- cursor, selection, scrolling, drawing -------------------------
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void ReDraw();
    void LosingFocus() override;
    void GainingFocus() override;
    void ShowCursor();
    void HideCursor();
    KitRect GetCursorRect();
    KitRect GetSelectionEdgeRect();
    void SetCursorLocation(const CursorLocation& location);
    // Keeps the cursor where input can go (without a selection): on an
    // object of the content's tree (else at the content's end), never on a
    // grid's own level (a cell stands for it).
    void SettleCursor();
    void MoveCursorLocation(const CursorLocation& location);
    void MoveCursorLocation(const QDPoint& screenPoint);
    void MoveCursorLocationR(const QDPoint& windowPoint);
    void MoveCursorLocationRMinScroll(const QDPoint& windowPoint);
    void SetCursorLocationToTextIndex(short index, bool bytes);
    void OnCursorMoved(bool flag);
    void OnSelectionMoved(bool flag);
    void FoldSimpleMessageToParent(unsigned short type);
    void ComputeSelection(CursorLocation other, CursorSelection& out);
    void AfterMovedSelection();
    void SetSelection(const CursorLocation& location);
    void SetSelection(const QDPoint& windowPoint);
    void SelectAll();
    bool IsSelectAll() const;
    void UnSelect();
    void UnSelectAll();
    bool ExtendSelection(CursorDirection direction);
    void RecoverCursorFromActiveEdge();
    void RecoverActiveEdgeFromCursor();
    void HideSelectionOrCursor(bool inDraw);
    void ShowSelectionOrCursor(bool inDraw);
    void DrawXORSelection(bool inDraw, bool show);
    void DrawSelection();
    void CheckForScroll(SCEvent& event, bool extend);
    void StartScrolling(int key, bool extend);
    void Scroll();
    void StopScrolling();
    bool IsScrolling() const { return flags & (FlagScrollLeft | FlagScrollRight); }
    bool IsCapturing() const { return status & StatusOwnsPointer; }
    void CancelCapture(const QDPoint& p);
    // The container's client rectangle.
    KitRect GetScrollLimitRect();
    // Shows where a drop at the window point would go.
    virtual void Drag(const QDPoint& windowPoint);

    // ---- messages, keys, characters and deletion -------------------------
    void OnChar(const KitMessage& m) override;
    void AddCharacter(unsigned short code);
    void AddText(QDString text);
    void AddExtendedCharacter(int code);
    void OnLeftArrow();
    void OnRightArrow();
    void OnUpArrow();
    void OnDownArrow();
    // A key the window does not use, to the parent with the cursor line.
    void SendDirectionKey(short key);
    void OnDelete();
    void OnBackSpace();
    // One cursor step a..b: deletes within a text run, selects a
    // two-dimensional object first, or only moves in or out of an object.
    void DeleteOrHighlight(CursorLocation a, CursorLocation b, CursorDirection d);
    enum DeleteAction : int { DeleteSelectionOnly = 0, DeleteSelectionOrLine = 1 };
    bool DeleteSelectionOrClearLines(int action);
    void DeleteSelection() { DeleteSelectionOrClearLines(DeleteSelectionOnly); }
    bool IsReadOnly() const { return flags & FlagReadOnly; }
    bool IsMultiLine() const { return flags & FlagMultiLine; }

    // ---- insertion functions and templates ---------------------------------
    void InsertFunction(ChangeMathFunctionQD& f);
    void InsertMathObject(CLinearMathObject object);
    void InsertMathObjectMantainCursorLoc(CLinearMathObject object);
    void InsertTextAroundSelection(const QDString& before, const QDString& after);
    void AppendMathObject(CLinearMathObject object, bool atStart);
    void AppendText(QDString text, bool atStart);
    void MoveAnySubmatrixSelectionOutside(CursorSelection& sel);
    void InsertTemplate(MathObjectTemplate* t);
    int OnCommandEvent(SCEvent& e) override;
    // The insertion of paste and drop; the caller saved the undo state.
    void Insert(CLinearMathObject& object);
    CLinearMathObject PopCursorToEnd();
    bool SplitSelectionIntoLines(CLinearMathObject& before, CLinearMathObject& selected, CLinearMathObject& after,
                                 bool paragraph);

    // ---- clipboard, drag and drop, undo ------------------------------------
    void SaveUndoState();
    void SaveUndoState(MathStateQD& state) { SaveState(state); }
    void Undo() override { OnUndo(); }
    virtual void OnUndo();
    void OnCopy();
    void OnCut();
    int OnPaste();
    int OnPaste(CLinearMathObject object);
    virtual bool GetClipboardContents(QDClipboard* c, CLinearMathObject& out);
    void PasteArray(MathInputArray* target, MathInputArray* pasted, short row, short column);
    // Null when d got a copy of the selection, else the window itself.
    KitThing* GetSelection(QDDragAndDropObject* d);
    void DragOutOfWindow(const QDPoint& p);
    bool GetDropObject(CLinearMathObject& out);
    // 0 no, 1 or 2 yes.
    int CanDrop(CLinearMathObject object);
    virtual void DragAndDrop(const QDPoint& windowPoint);
    // Ends the selection at its start (608) or end.
    void CancelSelection(int key);

    // ---- fonts, formats, number display --------------------------------
    bool UpdateOBCDDisplay(bool relayout);
    CLinearMathObject CleanupOBCDMathObject(CLinearMathObject object);
    void CleanupOBCDMathObject();
    void CleanupFonts(CLinearMathObject& object);
    LinearMathObject::Format GetCurrentFormat();
    bool HasBoldFont();
    bool CanFormatSelection();
    void SetFont(KitFont* font);
    void ToggleFont();
    void FormatSelection(const LinearMathObject::Format& format);
    int PendingFormat() const { return (flags & FlagFormatMask) >> 11; }
    void ClearPendingFormat() { flags = static_cast<unsigned short>(flags & ~FlagFormatMask); }

    // The liveness token saved cursor records hold weakly.
    std::weak_ptr<MathWindowQD*> LifeToken() const { return m_life; }

    MathStateQD undoState;
    unsigned short flags = 0;
    unsigned char cursorShown = 0;
    unsigned char hasSelection = 0;
    short maxObjects = -1;
    short maxCharacters = -1;
    short wrapWidth = 0;
    CLinearMathObject content;
    CursorLocation cursor;
    CursorLocation activeEdge;
    CursorSelection selection;
    QDLine cursorLine;
    SingleKitTextInputCursor caretUser;
    int32_t tapState = 0;
    int32_t tempFrame = 0;
    int32_t noLeftEscape = 0;
    int32_t skipPointerMove = 0;

    // For the modes: the current or next mode becomes m.
    void SetNextMode(SCWMode* m) { nextMode = m; }
    void ReleasePen();

protected:
    using DrawScope = MathDrawScope;

    // Deletes next to the cursor (CursorLeft or CursorRight), or gives the
    // key to the parent at the content's edge.
    void deleteStep(CursorDirection direction, unsigned short edgeKey);
    void insertObject(CLinearMathObject object, bool keepCursor);
    // The cursor after a template went in: its slot when it is in the tree.
    void adoptTemplateCursor(const CursorLocation& next);
    // After a paste or drop: box mode, wrapping, notifications, drawing.
    void refreshAfterDrop();
    void layoutContent();
    // The content laid out again after an edit, the caret line followed.
    void relayoutAfterEdit();
    void postKeyToParent(unsigned short key, bool withLine);
    QDClipboard* clipboard() const;
    void setClipboard(QDClipboard* c);
    // Settles the cursor (SettleCursor), then follows it with the caret line.
    void updateCursorLine();
    void switchCaretOff();
    // Back to the state saved before the last edit, redrawn.
    void revertToUndoState();
    // The caret's screen rectangle at a location.
    KitRect caretRect(const CursorLocation& at);
    void postToParent(unsigned short type, QDPoint screenPoint, unsigned short data, bool fold);
    QDPoint toScreen(const QDPoint& p) const;

private:
    std::shared_ptr<MathWindowQD*> m_life;
};

// At least 3 pixels wide and 3 high.
KitRect GetMinimumMathWindowRect(KitRect r);
