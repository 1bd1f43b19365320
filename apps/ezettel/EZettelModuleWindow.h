// The interactive-document window (module type 201): one worksheet shown as
// a vertical stack of rows (math input and result rows, text rows, hot-link
// rows and strips), each a child window that the document's row list
// orders. The window lays the rows out and scrolls them, keeps the focus in
// a row, groups every change of the rows into one undo step of the main
// frame, and keeps the worksheet in files and in the automatic save.
//
// Its operations are split by theme: layout, lookup and focus
// (EZettelModuleWindow.cpp), inserting and removing rows with undo grouping
// (EZettelRows.cpp), files and the automatic save (EZettelFiles.cpp), the
// message table (EZettelMessages.cpp), menus, toolbar and indicators
// (EZettelMenus.cpp), multi-row selection (EZettelSelect.cpp), hot links
// and rich-text output (EZettelHotLinks.cpp), strips opened beside the
// worksheet (EZettelStripsWindow.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/eZetSetupFlags.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "core/QDString.h"
#include "mathedit/windows/MathStateQD.h"
#include "toolkit/kit/KitThingRef.h"
#include "toolkit/kit/QDGeometry.h"
#include "toolkit/widgets/QDModuleWindow.h"

class CLinearMathObject;
class EZettelContainer;
class EZettelHotlinkWindowQD;
class EZettelMathWindowQD;
class EZettelSelect;
class EZettelTextWindowQD;
class KitThingVisitor;
class MathWindowQD;
class QDDropDownButton;
class QDMultiButton;
class RTFHandler;
class QDReadFile;
class QDUndoGroup;
class QDUndoThing;
class QDWriteFile;
struct KitScrollInfo;

class EZettelModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 201;
    // Free memory a new row needs, and main memory an insertion keeps free.
    static constexpr unsigned kRowMemory = 22528;
    static constexpr int kMainMemoryReserve = 10239;
    static constexpr int kMaxRows = EZettelDocument::kMaxRows;
    static constexpr short kStripHeight = 34;
    // Objects and characters a math row's window holds at most.
    static constexpr short kRowMathLimit = 30720;
    // Past this running height rows are parked outside the window, so that
    // every coordinate stays a 16-bit one.
    static constexpr int kLayoutLimit = 32268;

    enum : unsigned char {
        FlagModified = 0x01,
        FlagAutoSaveNotNeeded = 0x02,
        FlagStarted = 0x04,
        FlagLocked = 0x08,
        FlagInFullScreen = 0x10,
    };
    // Commands: a menu item with id k sends 128 + 16 k + 8.
    enum : unsigned short {
        MsgStore = 45,
        MsgTextMathButton = 1448,  // 'R'
        MsgTextMathButton2 = 1592, // '['
        MsgCutCommand = 16552,
        MsgCopyCommand = 16568,
        MsgPasteCommand = 16584,
        MsgDeleteLine = 16600,
        MsgSelectAll = 16616,
        MsgClearAll = 16632,
        MsgBoldBasic = 16696,
        MsgBoldOn = 16712,
        MsgBoldDisabled = 16728,
        MsgSaveButton = 16744,
        MsgFileNew = 16760,
        MsgFileOpen = 16776,
        MsgFileSave = 16792,
        MsgFileNewAlias = 30760,
        MsgEvaluate = 35352,
        MsgTextRowEnter = 35368,
        MsgInsertStripOfType = 36952,
        MsgEvaluateAll = 36984,
        MsgInsertMathRow = 37000,
        MsgInsertTextRow = 37064,
        MsgInsertGeometryLink = 37080,
        MsgFullScreen = 37096,
        MsgClearAllVariables = 38552,
        MsgEvaluateRow = 38776,
        MsgOpenStrip = 40136,
        MsgReload = 40296,
        MsgStripHelp = 40312,
        MsgOpenStripWithHelp = 40328,
        MsgPatchFileFormat = 41736,
        MsgDecimalOn = 41960,
        MsgDecimalOff = 41976,
    };
    // Notifications.
    enum : unsigned short {
        MsgSettingChanged = 3841,
        MsgCheckOpenStrip = 3882,
        MsgOutOfMemory = 3886,
        MsgDocumentRequest = 3861,
        MsgStripDocumentReplaced = 3914,
    };
    // Menu and toolbar ids the indicators change.
    enum : unsigned short {
        IdStripHelpItem = 2511,
        IdTextMathButton = 2302,
        IdStripButton = 2301,
        IdDecimalOn = 2614,
        IdDecimalOff = 2615,
        IdBasicFont = 1035,
        IdBoldFont = 1036,
    };
    // OnFile's actions and answers.
    enum : int { ActionOpen = 1002, ActionSaveAs = 1006 };
    enum : int { FileNotFound = 21, FileDeclined = 89 };

    // The automatic save.
    static constexpr const char* kAutoSaveFile = "eZettel Save.EZE";
    static constexpr const char* kAutoSaveFolder = "main.ZET";
    static constexpr const char* kSavedStateName = "eZetSave";
    static constexpr const char* kSavedStateFolder = "@REV1";
    static constexpr const char* kLoadStateName = "eZetLoad";
    static constexpr const char* kLoadStateFolder = "main";
    static constexpr unsigned char kStateType = 78;
    // What a saved file is reported to the host as: "SLF_", low byte first.
    static constexpr int kExportedKind = 1598442579;

    // A null document gets a new empty worksheet.
    EZettelModuleWindow(KitRect rect, QDModuleWindow* parent, QDMainFrame* frame, EZettelDocument* document);
    ~EZettelModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void GetVScrollInfo(KitScrollInfo* info) override;
    void OnAddToFrame() override;
    void OnRemoveFromFrame() override;
    void AddStatusBarFields(KitStatusBar*) override {}
    KitStatusBar* CreateStatusBar() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void AddUI() override;
    void OnDataChanged() override;
    int OutputToRTF(RTFHandler& handler) override;

    EZettelDocument* Document() const { return static_cast<EZettelDocument*>(GetDocument()); }

    // ---- rows and lookup ----------------------------------------------------
    KitThing* GetFirst() const;
    KitThing* GetLast() const;
    // Neighbours in the row list; null at the ends or for a row not in it.
    KitThing* GetNext(KitThing* row) const;
    KitThing* GetPrevious(KitThing* row) const;
    QDList* GetExpressionList() const;
    static MathWindowQD* GetMathWindow(KitThing* row) { return EZettelDocument::GetMathWindow(row); }
    // The row whose math window is the thing; null for anything else.
    KitThing* FindDocumentObject(KitThing* thing) const;
    // The last row whose top lies at or above p; the first row when p lies
    // above all rows.
    KitThing* FindDocumentObject(const KitPoint& p) const;
    // An input row's result row directly after it, or a result row's input
    // row directly before it; null otherwise.
    KitThing* GetMatchingMathWindow(KitThing* row) const;
    // 1 when the visitor answered non-zero for a row (the walk stops there).
    int ApplyToDocument(KitThingVisitor& visitor) const;
    KitThing* GetCurrentFocus() const;
    KitThing* GetSingleSelected() const;
    KitThing* GetSelected() const { return GetSingleSelected(); }
    // True while rows are selected across rows.
    bool IsMultiSelect() const;
    EZettelSelect* Selection() const { return selection; }
    KitThing* GetSelectedInput() const;
    bool IsEmptyDocument() const;
    int RowCount() const;

    static bool IsMathWindowType(KitThing* t);
    static bool IsAbstractMathWindowType(KitThing* t);
    static bool IsInputMathWindow(KitThing* t);
    static bool IsOutputMathWindow(KitThing* t);
    static bool IsEditMathWindowType(KitThing* t);
    static bool IsContainerWindow(KitThing* t);
    static bool IsTextMathWindow(KitThing* t);
    static bool IsMathControlWindow(KitThing* t);
    static bool IsMathWindow(KitThing* t);

    // ---- layout, scrolling and focus -------------------------------------------
    void PositionChildren(bool cursorOnScreen, bool purgeResize, int depth);
    KitRect ChildrenBoundBox() const;
    KitRect DefaultObjectBox() const;
    static int QDKitThingListHeight(QDList* list);
    void ResetVScroll(const KitScrollInfo& info);
    int VerticalScroll(int delta);
    // Adds the document's rows as children and lays them out; the window
    // takes the rows from the document.
    void InitWindowFromDoc();
    // The row's math window gets the focus (when the window is shown).
    void SetFocus(KitThing* row, bool cursorOnScreen);
    // True when the scroll bar appeared or vanished (the window was resized).
    bool CheckScrollBar();
    int RowsHeight() const { return rowsHeight; }

    // ---- flags ------------------------------------------------------------------
    void SetDirtyDocument() { windowFlags = static_cast<unsigned char>((windowFlags | FlagModified) & ~FlagAutoSaveNotNeeded); }
    bool IsModified() const { return (windowFlags & FlagModified) != 0; }
    void UpdateLockedFlag();
    // The status bar's lock mark and CAS modes, and the toolbar's row
    // indicators for the focused row.
    void UpdateModeIndicators();
    int FlagsFromSystem();
    int FlagsToSystem();

    // ---- progress ------------------------------------------------------------------
    void CreateProgressWindow(int titleMessage, int textMessage);
    void UpdateProgressBar(int percent);
    void RemoveProgressWindow();
    bool HasProgressWindow() const { return progress.window != nullptr; }

    // ---- creating, inserting and removing rows -----------------------------------------
    KitThing* NewTextWindow(const QDString& text);
    KitThing* NewTextWindow(const CLinearMathObject& object);
    KitThing* NewMathWindow(const QDString& text, int output);
    KitThing* NewHotLinkWindow();
    KitThing* TextFromMathWindow(KitThing* row);
    KitThing* MathFromTextWindow(KitThing* row);

    KitThing* InsertNewObject(int kind, bool open, KitThing* after);
    KitThing* UndoableInsertNewObject(int kind, bool open);
    void InsertAfter(KitThing* after, KitThing* row, bool relayout, bool cursorOnScreen);
    void InsertBefore(KitThing* before, KitThing* row);
    void AddTextWindow(const QDString& text);
    void Replace(KitThing* old, KitThing* row, bool undo);
    KitThing* GetInsertAfterThing(KitThing* row) const;
    KitThing* CheckObject(KitThing* row);
    bool InsertMemoryCheck(bool checkMain);

    void DeleteObject(KitThing* row, int relayout, int focusNext, int undo);
    void Delete(KitThing* row, int relayout, int undo);
    void DeleteMathWindow();
    void SafeDestroy(KitThing* row, bool remove);
    void SafeRemove(KitThing* row);
    void UpdateMemberPointers(KitThing* row);
    bool PositionAfterDelete();
    void EnsureTextAtBottom();
    void DeleteAllMathWindow(bool destroy);
    void OnClearAll();

    // ---- undo grouping ------------------------------------------------------------------
    void BeginUndo();
    void EndUndo();
    void AddUndo(QDUndoThing* record);
    void AddMainFrameUndo();
    void NullUndo();
    QDUndoGroup* UndoGroup() const { return undoGroup; }
    // Keeps a math row's evaluation mode for the open undo step before the
    // step changes it; nothing outside a step.
    void RecordEvalMode(KitThing* row);
    // Takes the math input row's present input as the one its result was
    // worked out from: an evaluation after the input changed keeps that one
    // for its Undo, which brings input and result back together.
    void KeepEvaluatedInput(KitThing* row);

    // ---- menus, toolbar and indicators (EZettelMenus.cpp) ---------------------------
    // A strip-menu signal inserts that strip, opened, as one undo step;
    // false for any other message.
    bool InsertMenuClick(unsigned short type);
    // The strip type a strip-menu signal inserts; 0 for any other message.
    static unsigned short StripTypeOfSignal(unsigned short type);
    void ChangeObjectIndicator(KitThing* mathWindow);
    void ChangeFormatIndicator(KitThing* mathWindow);

    // ---- multi-row selection (EZettelSelect.cpp) -----------------------------------
    void SelectAll();
    void StartSelection();
    void EndSelection() {}

    // ---- hot links and rich-text output (EZettelHotLinks.cpp) ---------------------------
    void UpdateHotlink(KitThing* row, bool undo);
    void AddTextMathWindowLines(RTFHandler& handler, EZettelTextWindowQD* row);

    // ---- evaluation (EZettelEvaluate.cpp) --------------------------------------------------
    // Evaluates the input rows from the one whose math window is start (the
    // whole worksheet when start is no row's) with the previous result as
    // "ans", stopping after one row with single and at the first failure;
    // the cursor then goes to the next input row, made when needed. 0 when
    // a row failed.
    int EvaluateSheet(KitThing* start, bool single, bool resetModes);
    // One input row: its result shown in the result row below it, made or
    // replaced; an empty row loses its result. Non-zero on success.
    int EvaluateMathWindow(EZettelMathWindowQD* row);
    // The current result row's numbers shown again after a setting changed.
    void UpdateDecimalDisplay();
    // EXE in a row (the source is its math window), the evaluate-row and
    // the decimal buttons, and a changed system setting.
    void OnEvaluate(KitThing* source);
    void OnEvaluateRow();
    void OnDecimalButton();
    void OnSettingsChanged(int setting);
    // The selected rows as a new worksheet on the frame's clipboard; false
    // when no copy could be made.
    bool CopyRowsToClipboard(KitThing* first, KitThing* last);

    // ---- row editing (EZettelEditing.cpp) --------------------------------------------------
    // Keys that reach the window: Backspace, Enter and Delete (one undo step
    // each), the page and arrow keys. Always consumed.
    unsigned short KeyMessage(const KitMessage& m);
    // The pen outside the rows' own windows: focus to the row under it, and
    // a drag from another row dropped into it.
    unsigned short PenMessage(const KitMessage& m);
    void BackspaceKey();
    void DeleteKey();
    void EnterKey();
    void UpKey() { MoveVertical(true); }
    void DownKey() { MoveVertical(false); }
    void LeftKey() { MoveHorizontal(true); }
    void RightKey() { MoveHorizontal(false); }
    void PageUpKey() { Page(-1, 1); }
    void PageDownKey() { Page(1, 1); }
    // Joins two text or input rows into one (a math row joined with text
    // becomes text); false when they cannot be joined.
    bool MergeAdjacent(KitThing* first, KitThing* second, bool needCursor, bool undo);
    // Enter in a text row: what follows the cursor goes to a new text row.
    void SplitText(KitThing* row);
    // Splits a text row at the cursor for an insertion; the row to insert
    // after.
    KitThing* SplitTextMathWindowTwoLines(KitThing* row, bool focus);
    // The cursor's line (or the selection) of a text row becomes a math row
    // between the text before and after it; the math row, or null.
    KitThing* SplitTextMathWindow(KitThing* row, bool bySelection, bool focus);
    // Edit > Delete Line in a text row; whether it acted.
    bool DeleteTextMathWindow(KitThing* row);
    // The text/math button: kind '[' makes the current math row text, 'R'
    // the cursor's line of a text row math.
    int ChangeObject(int kind);
    void ToggleFont(KitThing* row);
    void MoveVertical(bool up);
    void MoveHorizontal(bool left);
    void Page(int direction, int divisor);
    unsigned short PasteMessage(const KitMessage& m);
    // The row to paste after (a text row is split at its cursor).
    KitThing* PrepareForPaste();
    // Cut, copy and a paste of anything but rows, text or math: to the
    // current row's math window as one undo step.
    unsigned short EditMessage(const KitMessage& m);
    bool DoDrop();
    // The row's new content; on failure the text of CAS error 4 is shown
    // instead and the answer is false.
    bool SetMathWindow(MathWindowQD* window, CLinearMathObject math);
    // A text row takes the text; a math row the text parsed as a result.
    int ChangeMathWindow(KitThing* row, const QDString& text);

    // ---- strips ------------------------------------------------------------------------------

    // ---- files and the automatic save -------------------------------------------------------
    bool LoadLast(bool flash);
    int SaveLast(bool flash);
    void Load(QDReadFile& file);
    void Save(QDWriteFile& file, bool flash);
    int OnFile(const char* folder, const char* name, int action, bool silent);
    int ExecuteFileDialog(int mode);
    int SaveAsName(const QDString& name, const QDString& folder);
    void OnFileNew();
    bool OverwriteIsOK();
    void OnStart();
    void OnQuit(bool closeStrip);
    void OnReload();

    // ---- strips opened beside the worksheet (EZettelStripsWindow.cpp) -----------------------
    int OpenContainer(EZettelContainer* strip);
    int CloseContainer();
    int FullCloseContainer();
    void CheckOpenContainer();
    void FullScreen();
    virtual int SaveOpenDocument(bool closing);
    int OpenContainerWithHelp(EZettelContainer* strip);
    int CloseHelpWindow();
    EZettelContainer* OpenStrip() const { return openStrip; }
    // Insert > Add Strip Help on the current strip.
    void OnAddStripHelp();
    // The open strip's document was replaced by its application's.
    void OnStripDocumentReplaced(const KitMessage& m);
    // The old-format question, asked once after such a worksheet was read.
    void AskOldFormat();
    // Opens and closes every strip once, so that each application rewrites
    // its data in the current form.
    void PatchFileFormat();

    eZetSetupFlags setupFlags;
    EZettelContainer* openStrip = nullptr;
    PQDDocument openStripData;
    unsigned char windowFlags = FlagAutoSaveNotNeeded;
    int rowsHeight = 0;
    QDUndoGroup* undoGroup = nullptr;
    uint16_t undoNesting = 0;
    uint16_t lastStripType = 0;
    UniversalProgressWindow progress;
    EZettelSelect* selection = nullptr;
    // Toolbar buttons the indicators change; null until the toolbar is built.
    QDMultiButton* decimalButton = nullptr;
    QDMultiButton* boldButton = nullptr;
    QDMultiButton* textMathButton = nullptr;
    QDDropDownButton* stripButton = nullptr;

private:
    // Loads a stream that exists and reads cleanly into the window; the
    // worksheet is unchanged otherwise. The stream's error code.
    int readInto(QDReadFile& file);
    // One undo step around a command.
    template <class F> void undoable(F&& f) {
        BeginUndo();
        f();
        EndUndo();
    }
    void redrawWindow();
    void setCASModeCommand(unsigned short type);
    void showNotFound();
    KitThing* fitNewRow(KitThing* row);
    KitThing* newOutputRow();
    // Lays the rows out when the walk changed them, and draws after a walk.
    void finishWalk(bool walked);
    // Set while a walk through the worksheet evaluates a row.
    bool walking = false;
    bool walkNeedsLayout = false;
    // Each math input row with a result: the input the result came from.
    struct EvaluatedInput {
        KitThingRef row;
        MathStateQD state;
        QDString text;
    };
    std::vector<EvaluatedInput> evaluatedInputs;
    EvaluatedInput* evaluatedInputOf(KitThing* row);
    // Before the row is evaluated inside a step: the input its shown result
    // came from, when that differs from the input now.
    void recordEvaluatedInput(KitThing* row, const QDString& text);
    KitThing* textRowOf(const CLinearMathObject& object, const KitRect& rect);
    KitThing* mathRowOf(const CLinearMathObject& object, const KitRect& rect);
    // A one pixel high row's rectangle directly below the row.
    KitRect rowRectBelow(KitThing* row) const;
    // After a row was rebuilt: laid out, the scroll position back and the
    // cursor at the screen point in the row.
    void restoreView(const KitScrollInfo& scroll, const QDPoint& cursorAt, KitThing* row);
    // The open strip's data stored back before another strip opens; when
    // that fails, the open strip stays open and the user is told.
    int storeOpenStripBeforeSwitch();
    // Forgets the open strip once its data is stored (or could not be).
    void releaseOpenStrip();
};
