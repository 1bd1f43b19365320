// The worksheet window's message table: every command, key, pen and
// notification message of the window goes to one operation here. Main's
// command menu sees a message first (the Action menu types its command
// into the row), then the strip menus, then this table.
#include "apps/ezettel/EZettelModuleWindow.h"

#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelSelect.h"
#include "apps/main/RUNCASMenus.h"
#include "apps/shared/ClearAllVariables.h"
#include "cas/kernel/Modes.h"
#include "mathedit/windows/MathWindowCommon.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDDropDownButton.h"


void EZettelModuleWindow::redrawWindow() {
    if (IsVisible()) Draw();
}

// The status bar's mode commands: the CAS mode and its set-up flag change
// together, so that the row windows and the next start see the same.
void EZettelModuleWindow::setCASModeCommand(unsigned short type) {
    // Each case passes the same value to the CAS call and to the flag: 38616 sets calc mode 1 and
    // GSETUP_DECIMAL 1, 38632 sets both to 0. A new command needs both calls here and its number
    // in the case list of Message, otherwise it falls through to the base class.
    switch (type) {
    case 38616: alg_set_calc_mode(1); SetGSETUP_FLAG(GSETUP_DECIMAL, 1); break;
    case 38632: alg_set_calc_mode(0); SetGSETUP_FLAG(GSETUP_DECIMAL, 0); break;
    // The result mode takes 2 and 1, where the other three modes take 1 and 0.
    case 38648: alg_set_result_mode(2); SetGSETUP_FLAG(GSETUP_COMPLEX, 2); break;
    case 38664: alg_set_result_mode(1); SetGSETUP_FLAG(GSETUP_COMPLEX, 1); break;
    case 38680: alg_set_angle_mode(1); SetGSETUP_FLAG(GSETUP_ANGLE, 1); break;
    case 38696: alg_set_angle_mode(0); SetGSETUP_FLAG(GSETUP_ANGLE, 0); break;
    case 38712: alg_set_evaluate_mode(1); SetGSETUP_FLAG(GSETUP_ASSISTANT, 1); break;
    case 38728: alg_set_evaluate_mode(0); SetGSETUP_FLAG(GSETUP_ASSISTANT, 0); break;
    // An unknown number leaves before the indicators are refreshed, as no mode has changed.
    default: return;
    }
    UpdateModeIndicators();
}

// A return of 0 ends the handling here, while a case that breaks still passes the message on to
// QDModuleWindow at the end. Choosing between the two decides whether the base class sees the
// message at all.
unsigned short EZettelModuleWindow::Message(const KitMessage& m) {
    // Runs ahead of the menus, so it is reached for every message, including those a menu then
    // consumes.
    AskOldFormat();
    // With rows selected across rows no single row takes a typed command.
    if (RUNCASCommand(IsMultiSelect() ? nullptr : GetCurrentFocus(), m.type)) return 0;
    if (InsertMenuClick(m.type)) return 0;

    switch (m.type) {
    // ---- pen and focus -----------------------------------------------------------
    case MsgPointerDown:
    case MsgPointerUp:
        return PenMessage(m);
    case MsgGainFocus: {
        // Must be read before the base class handles the message, because the test below asks for
        // the state before this focus arrived.
        const bool wasCurrent = (status & StatusCurrent) != 0;
        FlagsFromSystem();
        const unsigned short answer = QDModuleWindow::Message(m);
        UpdateModeIndicators();
        // lastStripType is 0 until a strip has been inserted successfully, and then there is a
        // button picture to restore.
        if (stripButton && lastStripType) stripButton->ButtonId(lastStripType, false);
        // Only a window that was not current yet gets this treatment. An empty worksheet receives
        // a text row so that there is somewhere to type; if the memory check fails, the undo step
        // is given up instead and the worksheet stays without rows.
        if (!wasCurrent) {
            CheckOpenContainer();
            if (RowCount() == 0) {
                if (!MemoryCheck(kRowMemory, false, false))
                    NullUndo();
                else
                    InsertNewObject(EZettelDocument::KindText, false, nullptr);
            }
        }
        // Keys belong in a row: the focus goes on to the row that had it.
        if (Presentation() && Presentation()->inputThing == this) {
            // defaultFocus counts only while a row in the list still has it as its math window.
            // Otherwise the focus goes to the first row, and with no rows it stays on the window.
            KitThing* target = FindDocumentObject(defaultFocus) ? defaultFocus : nullptr;
            if (!target)
                if (KitThing* row = GetFirst()) target = GetMathWindow(row);
            if (target) MoveFocusTree(target);
        }
        return answer;
    }
    case MsgLoseFocus:
        // Counterpart of FlagsFromSystem under MsgGainFocus: settings are written out when the
        // window loses the focus and read back when it regains it.
        FlagsToSystem();
        break;
    case MsgParentResized:
        PositionChildren(true, false, 0);
        break;
    case MsgVScroll: {
        // A selection is kept in screen points: it moves with the rows.
        KitThing* head = GetFirst();
        // The first row serves as the yardstick for the scroll distance, so its top is taken
        // before the base class moves the rows. If it goes from 5 to -35, the selection shifts by
        // -40.
        const short before = head ? head->fullRect.top : 0;
        const unsigned short answer = QDModuleWindow::Message(m);
        if (head && selection) selection->Shift(0, static_cast<short>(head->fullRect.top - before));
        return answer;
    }

    // ---- keys and the clipboard ------------------------------------------------------
    case MsgKeyDown:
        if (IsMultiSelect()) return selection->Message(m);
        return KeyMessage(m);
    case MsgCut:
    case MsgCopy:
    case MsgCutCommand:
    case MsgCopyCommand:
        if (IsMultiSelect()) return selection->Message(m);
        return EditMessage(m);
    case MsgPaste:
    case MsgPasteCommand:
        // Unlike cut and copy, a paste is not diverted to the selection when several rows are
        // selected; PasteMessage receives it in both cases.
        return PasteMessage(m);

    // ---- the application's life --------------------------------------------------------
    case MsgStart:
        OnStart();
        return 0;
    case MsgQuit:
        // Quitting and storing share OnQuit, told apart by the argument, and both go on to the
        // base class. MsgStart above ends here.
        OnQuit(true);
        break;
    case MsgStore:
        OnQuit(false);
        break;

    // ---- rows ------------------------------------------------------------------------
    case MsgTextMathButton:
    case MsgTextMathButton2:
        undoable([&] { ChangeObject(m.data); });
        // The selected row is looked up again after the change rather than kept from before, since
        // ChangeObject may have put another row in its place.
        ChangeObjectIndicator(GetMathWindow(GetSelected()));
        UpdateModeIndicators();
        redrawWindow();
        return 0;
    case MathMsgResized: {
        KitDrawBracket bracket(this);
        // The second argument purges the resize requests that this layout causes itself. Left in
        // the queue, they would come back to this case and start another layout.
        PositionChildren(true, true, 0);
        return 0;
    }
    case MathMsgContentsChanged:
        SetDirtyDocument();
        ChangeObjectIndicator(m.source);
        return 0;
    case MathMsgFocusGained:
        // A row read or pasted with its result: that input goes with it.
        if (KitThing* row = FindDocumentObject(m.source); row && !evaluatedInputOf(row) && IsOutputMathWindow(GetNext(row)))
            KeepEvaluatedInput(row);
        ChangeObjectIndicator(m.source);
        break;
    case MathMsgCursorMoved:
    case MathMsgSelectionMoved:
        ChangeObjectIndicator(m.source);
        break;
    case MathMsgPenLeftSelecting:
        StartSelection();
        return 0;
    case MsgDocumentRequest:
        // The sender supplies the PQDDocument to be filled in; a null pointer is passed over and
        // still answered with 0.
        if (m.pointer) static_cast<PQDDocument*>(m.pointer)->SetObject(GetDocument());
        return 0;
    case MsgDeleteLine:
        if (IsMultiSelect()) return selection->Message(m);
        undoable([this] { DeleteMathWindow(); });
        redrawWindow();
        return 0;
    case MsgSelectAll:
        SelectAll();
        return 0;
    case MsgClearAll:
        // The question is asked only if there is something to lose: for an empty worksheet
        // OverwriteIsOK is not called and nothing is cleared.
        if (!IsEmptyDocument() && OverwriteIsOK()) OnClearAll();
        return 0;
    case MsgBoldBasic:
    case MsgBoldOn:
    case MsgBoldDisabled: {
        if (IsMultiSelect()) return selection->Message(m);
        KitThing* row = GetSelected();
        // Math rows, input and output alike, keep their font. For them the command only refreshes
        // the format indicator below.
        if (GetMathWindow(row) && !IsMathControlWindow(row)) {
            KitDrawBracket bracket(this);
            undoable([&] { ToggleFont(row); });
        }
        ChangeFormatIndicator(GetMathWindow(row));
        return 0;
    }

    // ---- files -----------------------------------------------------------------------
    case MsgSaveButton:
        ExecuteFileDialog(2);
        UpdateModeIndicators();
        return 0;
    case MsgFileNew:
    case MsgFileNewAlias:
        OnFileNew();
        return 0;
    case MsgFileOpen:
        ExecuteFileDialog(0);
        UpdateModeIndicators();
        return 0;
    case MsgFileSave:
        ExecuteFileDialog(1);
        return 0;
    case MsgReload:
        OnReload();
        return 0;

    // ---- evaluation --------------------------------------------------------------------
    case MsgEvaluate:
    case MsgEvaluateAll:
        OnEvaluate(m.source);
        return 0;
    case MsgTextRowEnter:
        undoable([this] { EnterKey(); });
        return 0;
    case MsgEvaluateRow:
        OnEvaluateRow();
        return 0;
    case MsgDecimalOn:
    case MsgDecimalOff:
        if (IsMultiSelect()) return selection->Message(m);
        OnDecimalButton();
        return 0;
    case MsgSettingChanged:
        OnSettingsChanged(m.data);
        break;
    case MsgClearAllVariables:
        ClearAllVariablesPopup();
        return 0;
    case 38616:
    case 38632:
    case 38648:
    case 38664:
    case 38680:
    case 38696:
    case 38712:
    case 38728:
        // Commands reach this point only if neither menu above has consumed them.
        setCASModeCommand(m.type);
        return 0;

    // ---- inserting rows ------------------------------------------------------------------
    case MsgInsertStripOfType:
        // The type is remembered only after a successful insert, because MsgGainFocus uses it to
        // set the strip button.
        if (UndoableInsertNewObject(m.data, true)) lastStripType = m.data;
        return 0;
    case MsgInsertMathRow:
        UndoableInsertNewObject(EZettelDocument::KindMath, false);
        redrawWindow();
        return 0;
    case MsgInsertTextRow:
        // Inside a text row the row is split at the cursor instead.
        if (!IsMultiSelect() && IsTextMathWindow(GetSelected())) {
            // The split is done by a key message for Enter (13) put in the queue, not by a direct
            // call. It is therefore handled after this message has returned, and the redraw below
            // still shows the unsplit row.
            KitMessage enter(MsgKeyDown, this, this);
            enter.SetKeyMessage(13);
            if (KitMessageQueue* q = MessageQueue()) q->Push(&enter);
        } else {
            UndoableInsertNewObject(EZettelDocument::KindText, false);
        }
        redrawWindow();
        return 0;
    case MsgInsertGeometryLink:
        UndoableInsertNewObject(EZettelDocument::KindHotLink, false);
        redrawWindow();
        return 0;

    // ---- strips --------------------------------------------------------------------------
    case MsgOpenStrip:
        // The type test has to precede the cast, since the source is a plain KitThing. A message
        // from another source is dropped and still answered with 0.
        if (IsContainerWindow(m.source)) OpenContainer(static_cast<EZettelContainer*>(m.source));
        return 0;
    case MsgOpenStripWithHelp:
        if (IsContainerWindow(m.source)) OpenContainerWithHelp(static_cast<EZettelContainer*>(m.source));
        return 0;
    case MsgStripHelp:
        OnAddStripHelp();
        return 0;
    case MsgCheckOpenStrip:
        CheckOpenContainer();
        break;
    case MsgStripDocumentReplaced:
        OnStripDocumentReplaced(m);
        return 0;
    case MsgFullScreen:
        FullScreen();
        return 0;
    case MsgPatchFileFormat:
        PatchFileFormat();
        return 0;
    default:
        break;
    }
    // Reached by unlisted messages and by the cases that break, such as the focus, cursor and
    // settings messages, which the base class handles as well.
    return QDModuleWindow::Message(m);
}
