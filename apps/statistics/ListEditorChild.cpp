/*
 * Joins a list grid to the prompt and input line below it, and turns what is typed there into a
 * list element, a column formula or a column's list. Keys and editor signals arrive in Message;
 * Commit has LineEditDone choose by the grid's row between evaluating the text and resolving it as
 * a list name, then either moves the grid on or gives the entry back with its error.
 * TargetStringIndicate reloads the prompt and line from the cell at the grid's position, so it has
 * to follow each move. The flags edited and undoSaved on the editor, and errorPending and
 * messagesAllowed on the grid, carry the state of an entry between messages.
 */
#include "apps/statistics/ListEditorChild.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecordNames.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/HexEditor.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/OverWriteListWindow.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/CalComplex.h"
#include "numbers/obcd.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Has to be constexpr because Message uses the results as case labels.
constexpr unsigned short EditorSignal(int n) { return SignalType(ListEditorChild::kEditorId, n); }
constexpr unsigned short kKeyExe = 13;
constexpr unsigned short kKeyEscape = 27;
constexpr int kTypeError = 240;
constexpr int kTreeList = 10;
constexpr int kTreeMatrix = 12;
// Kinds of a store target (the program language's numbering).
constexpr int kStoreTargetPlain = 0;
constexpr int kStoreTargetSystem = 1;

// Whether a key starts an entry: backspace, printable ASCII, or a two-byte character led by EC, ED
// or EE. Its second byte may not be 00, FF or EC-EF, so 0xEC41 passes and 0xEDEC does not.
bool IsCharacterKey(unsigned short key) {
    if (key == 8 || (key >= 32 && key <= 126)) return true;
    const unsigned hi = key >> 8;
    const unsigned lo = key & 0xFF;
    return (hi == 0xEC || hi == 0xED || hi == 0xEE) && lo >= 0x01 && lo <= 0xFE && !(lo >= 0xEC && lo <= 0xEF);
}

// The text as internal code; 0 or the syntax error with its position.
int ToCode(const char* text, std::string& code, int* errorPosition) {
    // The converter writes into a raw buffer, so the string is given the full line size first and
    // cut to the real length after success. On an error it keeps the full size and must not be
    // used as code.
    code.assign(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0;
    int position = -1;
    const int error = InterMediate_ConvertLine(text, code.data(), &length, &position, INTERMEDIATE_LINE_SIZE);
    if (error) {
        *errorPosition = position;
        return error;
    }
    code.resize(static_cast<size_t>(length));
    return 0;
}

using CasTree = ListEntryTree;

}  // namespace

// Frees the tree on each way out of the caller's scope, including the early error returns of
// LineEditDone.
ListEntryTree::~ListEntryTree() {
    if (flat) do_free(flat);
}

// Returns 0 or an error number. With 0, *result tells where the answer is: callers take 0 as a
// number in *value and 1 as a tree in tree->flat. A syntax error returns before *result is
// written, so callers initialise it.
int EvaluateEntry(const std::string& text, int decimal, cbcd* value, ListEntryTree* tree, int* errorPosition,
                  int* result) {
    std::string code;
    if (const int error = ToCode(text.c_str(), code, errorPosition)) return error;
    int status = 0;
    *result = InputDataConvert(code.c_str(), value, &tree->flat, &status, decimal);
    // Result 3 is a failed evaluation; when it brings no status of its own, error 32 stands in, so
    // a failure can't be returned as 0.
    if (*result == 3) return status ? status : 32;
    return 0;
}

ListLineEditor::ListLineEditor(const KitRect& r, unsigned short editorId)
    : KitExpString(r, "", editorId, 0x8108, 1365, 0) {
    SetFont(KitTextThing::GetBasicFont());
    // Focus (1), text changed (9), up (11), down (12) and EXE (13) reach
    // the input line; so does signal 2.
    signalMask = static_cast<unsigned short>(signalMask | 0x3E06);
}

unsigned short ListLineEditor::Message(const KitMessage& m) {
    // Cleared before the base class handles the key: the parent ignores signal 2 while edited is
    // set, and would otherwise keep the abandoned text instead of reloading the cell.
    if (m.type == MsgKeyDown && m.data == kKeyEscape) edited = false;
    return KitExpString::Message(m);
}

// A negative index means that no position is known, which is what Commit passes for errors other
// than syntax errors; the whole text is then selected.
void ListLineEditor::SetCursor(int byteIndex) {
    if (byteIndex < 0) {
        SelectAll();
        return;
    }
    SetCursorPosByIndex(byteIndex);
}

ListEditorChild::ListEditorChild(KitRect r, QDMainFrame*, short width, short column, short line)
    : KitWindow(r, 0) {
    RemoveStatus(StatusAcceptsFocus);
    // Width 0 asks for the setup's cell width: flag 0 gives 2, flag 2 gives 4, and other values
    // give 3.
    if (width == 0) {
        const int flag = GetGSETUP_FLAG(GSETUP_CELL_WIDTH);
        width = static_cast<short>(flag == 0 ? 2 : flag == 2 ? 4 : 3);
    }
    grid = new ListEditorWindow(KitRect(r.left, r.top, r.right, static_cast<short>(r.bottom - 28)), width, column,
                                line);
    Add(grid, 0);
    prompt = new KitPrompt(KitRect(r.left, static_cast<short>(r.bottom - 25), static_cast<short>(r.left + 89), r.bottom),
                           "", kPromptId, 0x8040);
    prompt->SetFont(KitTextThing::GetBoldFont());
    prompt->DataSet(promptText);
    Add(prompt, 0);
    editor = new ListLineEditor(KitRect(static_cast<short>(r.left + 89), static_cast<short>(r.bottom - 26), r.right,
                                        static_cast<short>(r.bottom - 2)),
                                kEditorId);
    Add(editor, 0);
    // Comes last because it reads the grid and writes to both the prompt and the editor, which
    // must exist by then.
    TargetStringIndicate();
}

void ListEditorChild::Resize(KitRect r) {
    KitWindow::Resize(r);
    grid->Resize(KitRect(r.left, r.top, r.right, static_cast<short>(r.bottom - 30)));
    prompt->Resize(KitRect(static_cast<short>(r.left + 2), static_cast<short>(r.bottom - 28),
                           static_cast<short>(r.left + 89), static_cast<short>(r.bottom - 2)));
    editor->Resize(KitRect(static_cast<short>(r.left + 91), static_cast<short>(r.bottom - 28),
                           static_cast<short>(r.right - 2), static_cast<short>(r.bottom - 2)));
    // With an entry in progress the resized grid is filled again, and the cell being typed into is
    // shown unless the position highlight is on.
    if (EditorHasFocus()) {
        grid->SetDatas();
        if (!grid->IsRevercePositionIndicate()) grid->InputtingElementDisplay();
    }
}

bool ListEditorChild::EditorHasFocus() const { return (editor->status & StatusCurrent) != 0; }

// Keeps the first undo state of an entry. Typing a character saves here and then moves the focus,
// whose signal calls this again; without the flag the second call would replace that state.
void ListEditorChild::SaveUndoOnce() {
    if (editor->undoSaved) return;
    editor->SaveUndo();
    editor->undoSaved = true;
}

// Ends an entry: with undoSaved cleared, the next one can save its own undo state.
void ListEditorChild::ResetEntry() {
    editor->ClearUndo();
    editor->undoSaved = false;
    editor->edited = false;
}

void ListEditorChild::DrawGrid() {
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(grid->fullRect);
        scr->BeginDraw(grid);
        grid->Draw();
        scr->EndDraw();
    }
}

// Replaces the input line by the stored content of the current cell and clears edited, so text not
// yet committed is lost. Callers that need the typed text must copy it first.
void ListEditorChild::TargetStringIndicate() {
    editor->edited = false;
    const short c = grid->Column();
    const short l = grid->Line();
    char folder[9] = {};
    char name[9] = {};
    std::string line;
    if (DispListData::GetListName(c, folder, name)) {
        if (l == ListEditorWindow::kNameRow) {
            std::snprintf(promptText, sizeof promptText, "list=");
            char shown[64] = {};
            int length = 0;
            // Names are stored in internal code and converted for display; if that fails, the raw
            // bytes are shown instead.
            if (InterMediate_ConvertReverse(name, shown, &length, sizeof shown) != 0) std::snprintf(shown, sizeof shown, "%s", name);
            // The folder is shown except for "system": a list abc in folder main reads "main\abc".
            if (std::strcmp(folder, statrec::kSystem) != 0) line = std::string(folder) + "\\";
            line += shown;
        } else if (l == ListEditorWindow::kFormulaRow) {
            std::snprintf(promptText, sizeof promptText, "Cal=");
            if (const char* formula = grid->CellFormula(c)) line = formula;
        } else {
            std::snprintf(promptText, sizeof promptText, "[%4d]=", l);
            ListData cell;
            if (DispListData::GetListData(c, l, &cell)) {
                const char* full = cell.ToChar();
                if (full) line = full;
            }
        }
    } else {
        // A column without a list offers a prompt on the name row alone, where a list can be
        // assigned to it.
        std::snprintf(promptText, sizeof promptText, "%s", l == ListEditorWindow::kNameRow ? "list=" : "");
    }
    prompt->DataSet(promptText);
    editor->DataSet(line.c_str());
    // The texts are set even without a screen; just the drawing is skipped.
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(prompt->fullRect);
        scr->BeginDraw(prompt);
        // The prompt has no border style, so it draws its text without
        // filling: the number of the row before would stay under it.
        scr->Rectangle(prompt, prompt->fullRect, KitColor(prompt->colors[0], prompt->colors[0], KitColor::Fill), 0, 0, 0);
        prompt->Draw();
        scr->EndDraw();
        scr->Invalidate(editor->fullRect);
        scr->BeginDraw(editor);
        editor->Draw();
        scr->EndDraw();
    }
}

// Resolves a typed name to folder and name. Returns 0 for an existing list, 1 for a list still to
// be made, 2 for an error, 3 for a system variable of another type and 4 when the user declines to
// overwrite. *error may still be 0 with result 2, so the caller needs a fallback.
int ListEditorChild::SearchFullPathName(const char* text, char* folder, char* name, int* error) {
    *error = 0;
    folder[0] = name[0] = 0;
    std::string internal;
    int position = -1;
    *error = ToCode(text, internal, &position);
    if (*error) return 2;
    // The program language reads the name (it owns the store targets).
    char targetFolder[9] = {};
    char targetName[9] = {};
    int kind = 0;
    *error = systemHooks().SentenceStoreTarget(internal.c_str(), static_cast<int>(internal.size()), targetFolder,
                                               targetName, &kind);
    // Checked before the hook's own error, so a folder that does not exist is reported as 111
    // whatever else the hook found.
    if (targetFolder[0] && BMCSSearchFolder(targetFolder, nullptr, nullptr) != 0) {
        *error = 111;
        return 2;
    }
    if (*error) return 2;
    // A system target must already exist (else 33) and be a list (else 47), since none can be
    // created under such a name.
    if (kind == kStoreTargetSystem) {
        unsigned char type = 0;
        if (BMCSSearchVariable(statrec::kSystem, targetName, &type, nullptr, nullptr, nullptr) != 0) {
            *error = 33;
            return 2;
        }
        if (type != MCS_TYPE_LIST) {
            *error = 47;
            return 2;
        }
    } else if (kind != kStoreTargetPlain) {
        *error = 47;
        return 2;
    }
    statrec::CopyText(folder, targetFolder);
    statrec::CopyText(name, targetName);
    // Without a typed folder the current one is used. "library" is chosen just when the name is
    // missing from the current folder and present there, so a local variable hides a library one.
    if (!folder[0]) {
        char current[9] = {};
        BMCSGetCurrentFolder(current, nullptr, nullptr);
        statrec::CopyText(folder, current);
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) != 0 &&
            BMCSSearchVariable("library", name, nullptr, nullptr, nullptr, nullptr) == 0)
            std::strcpy(folder, "library");
    }
    // A code above 0xFF is a reserved two-byte name: 0xE45D becomes the bytes E4 5D, the name of
    // list1. The folder is then forced to "system", even if another was typed.
    const int code = InterMediate_ReservedVarCheck(name);
    if (code > 0xFF) {
        name[0] = static_cast<char>(code >> 8);
        name[1] = static_cast<char>(code & 0xFF);
        name[2] = 0;
        std::strcpy(folder, statrec::kSystem);
        int type = 0;
        if (!SystemVars::GetDataType(static_cast<unsigned short>(code), &type)) return 2;
        return type == MCS_TYPE_LIST ? 0 : 3;
    }
    unsigned char type = 0;
    if (BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) != 0) return 1;
    if (type == MCS_TYPE_LIST) return 0;
    // Attribute bit 0 marks a locked variable; it is refused before the question, so the user is
    // not asked about something that can't be replaced.
    unsigned char attr = 0;
    if (BMCSGetVariableAttribute(folder, name, &attr) == 0 && (attr & 1)) {
        *error = 47;
        return 2;
    }
    // Another kind of variable: replaced only when the user says so.
    noOverwriteQuestion = false;
    unsigned short answer = 0;
    {
        // The window lives in its own block, so it is destroyed before noOverwriteQuestion is set
        // again.
        OverWriteListWindow question;
        answer = question.ExecuteFlush(true, false);
    }
    noOverwriteQuestion = true;
    if (answer != OverWriteListWindow::kOk) return 4;
    // The old variable goes first; returning 1 then makes the caller create the list in its place.
    BMCSDeleteVariable(folder, name);
    return 1;
}

// Stores the input line according to the grid's row and returns 0 or an error number.
// *errorPosition stays -1 unless the text has a syntax error.
int ListEditorChild::LineEditDone(int* errorPosition) {
    *errorPosition = -1;
    const short c = grid->Column();
    const short l = grid->Line();
    const std::string text = editor->GetText() ? editor->GetText() : "";
    // Empty text clears the column's list on the name row and drops the formula on the formula
    // row; on an element line it stores nothing and the element keeps its value.
    if (text.empty()) {
        if (l == ListEditorWindow::kNameRow) {
            DispListData::DelListMCS(c);
            grid->CellInpData(c, nullptr);
            grid->AutoMoveFocus(false);
            TargetStringIndicate();
            grid->SetDatas();
        } else if (l == ListEditorWindow::kFormulaRow) {
            grid->CellInpData(c, nullptr);
        }
        return 0;
    }
    CalcBusyDispON();
    const int decimal = GetGSETUP_FLAG(GSETUP_DECIMAL) ? 1 : 0;
    if (l >= 1 && l <= ListEditorWindow::kLastElement) {
        if (DispListData::LockCheck(c)) return 47;
        cbcd value{};
        CasTree tree;
        int result = 0;
        if (const int error = EvaluateEntry(text, decimal, &value, &tree, errorPosition, &result)) return error;
        ListData cell;
        // A result left as a tree is stored as an expression, but an element holds a single value,
        // so a list or matrix is refused with 32.
        if (result == 1) {
            if (!tree.flat) return 32;
            const int kind = LookFlatTreeData(tree.flat);
            if (kind == kTreeList || kind == kTreeMatrix) return 32;
            cell.ResetListData(tree.flat, true);
        } else if (result == 0) {
            // An evaluation can succeed and still yield an error value. Its number is taken from
            // the real part if that holds the error, otherwise from the imaginary part, with 32
            // when it carries none.
            const int dataType = Cal_dtype(&value);
            if (dataType == kTypeError) {
                const int carried = Cal_werror_OBC(Cal_jdata_OBC(&value.re) == CERR ? &value.re : &value.im);
                return carried ? carried : 32;
            }
            if (dataType == CCOMP)
                cell.ResetListData(&value);
            else
                cell.ResetListData(&value.re);
        } else {
            return 32;
        }
        // A store that fails is reported with the entry kept, whatever the
        // element's kind.
        return DispListData::SetListData(c, l, &cell) ? 0 : 4;
    }
    if (l == ListEditorWindow::kFormulaRow) {
        // The access code of the hidden converter.
        if (text == "TOVRE2") {
            // Handled ahead of the lock and list checks, so it also opens on a locked column or
            // one without a list. Returning 0 makes Commit treat the entry as done.
            HexEditor converter;
            converter.ExecuteFlush(true, false);
            return 0;
        }
        if (DispListData::LockCheck(c)) return 47;
        char folder[9] = {};
        char name[9] = {};
        if (!DispListData::GetListName(c, folder, name)) return 0;
        cbcd value{};
        CasTree tree;
        int result = 0;
        if (const int error = EvaluateEntry(text, decimal, &value, &tree, errorPosition, &result)) return error;
        // A formula has to yield a list; a plain number or another kind of tree is refused before
        // the column's list is touched.
        if (result != 1 || !tree.flat || LookFlatTreeData(tree.flat) != kTreeList) return 32;
        if (const int error = FlatTreeToList(folder, name, tree.flat, decimal)) return error;
        // The formula text is recorded after the list was written, so a failed store leaves the
        // column's previous formula in place.
        grid->CellInpData(c, text.c_str());
        grid->Resize(grid->fullRect);
        grid->DispPositionMove(true);
        return 0;
    }
    // The remaining case is the name row: the text names the list that the column is to show.
    char folder[9] = {};
    char name[9] = {};
    int error = 0;
    switch (SearchFullPathName(text.c_str(), folder, name, &error)) {
    case 1:
        // A new list; "system" holds only its own lists, so a name there is
        // refused as protected.
        if (!DispListData::MakeMCSList(folder, name)) return std::strcmp(folder, statrec::kSystem) == 0 ? 47 : 4;
        [[fallthrough]];
    case 0:
        // Reached for existing and newly made lists alike. The formula is dropped because it
        // belonged to the list shown before.
        DispListData::SetListName(c, folder, name);
        grid->CellInpData(c, nullptr);
        return 0;
    case 3: return 32;
    // Declining to overwrite is no error: the column keeps its list and Commit carries on as after
    // a store.
    case 4: return 0;
    default: return error ? error : 33;
    }
}

// Stores the entry, then moves by key: kKeyUp goes up, 0 stays in place, and another key goes
// down.
void ListEditorChild::Commit(int key) {
    int position = -1;
    const int e = LineEditDone(&position);
    if (e) {
        grid->errorPending = true;
        editor->edited = false;
        if (grid->messagesAllowed) {
            // Copied before the window opens, because messages handled meanwhile can reload the
            // input line.
            const std::string typed = editor->GetText() ? editor->GetText() : "";
            // While the error window is up, a kMsgCommitEntry must not commit the same text again;
            // Message checks this flag and drops it.
            grid->messagesAllowed = false;
            ErrWin(e, 0);
            grid->messagesAllowed = true;
            // Error 47 means a protected target, where correcting the text can't help, so the
            // entry is given up and the cell shown again. Other errors bring the text back with
            // the cursor at the fault and edited set, so that it can be corrected and committed.
            if (e == 47) {
                grid->SetInputData(-1, -1, true);
                grid->errorPending = false;
                editor->edited = false;
                KillFocus(editor);
                grid->AutoMoveFocus(true);
                TargetStringIndicate();
                DrawGrid();
            } else {
                editor->DataSet(typed.c_str());
                MoveFocusTree(editor);
                editor->SetCursor(position);
                editor->edited = true;
            }
        }
        return;
    }
    grid->SetInputData(-1, -1, false);
    editor->edited = false;
    if (key == 0) {
        ResetEntry();
        return;
    }
    const short before = grid->Line();
    // Read before the line is reloaded. After an empty name the position does not move down,
    // though kKeyUp still moves it.
    const bool emptyName = before == ListEditorWindow::kNameRow && !(editor->GetText() && *editor->GetText());
    if (key == ListEditorWindow::kKeyUp)
        grid->MovePosition(ListEditorWindow::kKeyUp, false);
    else if (!emptyName)
        grid->MovePosition(ListEditorWindow::kKeyDown, false);
    grid->AutoMoveFocus(true);
    if (grid->Line() != before) {
        grid->ReDrawLineNo(true);
        grid->SetDatas();
    }
    // Precedes the reload, so the undo state of the finished entry is gone before the next cell's
    // text is loaded.
    ResetEntry();
    TargetStringIndicate();
}

// Abandons the entry and returns to the grid. Returns false, changing nothing, when the editor
// lacks the focus, unless force is set.
bool ListEditorChild::EditKaizyo(bool force) {
    if (!force && !EditorHasFocus()) return false;
    editor->DataSet("");
    ResetEntry();
    KillFocus(editor);
    grid->SetDatas();
    grid->AutoMoveFocus(true);
    TargetStringIndicate();
    return true;
}

unsigned short ListEditorChild::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgKeyDown: {
        const unsigned short key = m.data;
        if (key >= ListEditorWindow::kKeyUp && key <= ListEditorWindow::kKeyRight) {
            TargetStringIndicate();
            return 0;
        }
        // EXE is swallowed here because committing is driven by the editor's signal 13; handling
        // both would act twice.
        if (key == kKeyExe) return 0;
        if (EditorHasFocus()) return 0;
        if (IsCharacterKey(key)) {
            // The order matters: the undo state is saved while the cell's text is still there, the
            // focus moves, the line is emptied, and then the key goes to the editor as the first
            // one of a new entry.
            SaveUndoOnce();
            MoveFocusTree(editor);
            editor->DataSet("");
            return editor->Message(m);
        }
        return KitWindow::Message(m);
    }
    case EditorSignal(1):
        SaveUndoOnce();
        // Typing replaces the grid's position highlight by a display of the cell being entered, so
        // the highlight is switched off first.
        if (grid->IsRevercePositionIndicate()) {
            grid->DispPositionMove(false);
            grid->ReDrawLineNo(true);
            grid->SetDatas();
        }
        grid->InputtingElementDisplay();
        return 0;
    case EditorSignal(2):
        // Edited text is left alone; an untouched line is reloaded from its cell.
        if (editor->edited) return 0;
        ResetEntry();
        grid->SetDatas();
        TargetStringIndicate();
        return 0;
    case EditorSignal(9):
        editor->edited = true;
        return 0;
    case EditorSignal(11): Commit(ListEditorWindow::kKeyUp); return 0;
    case EditorSignal(12): Commit(ListEditorWindow::kKeyDown); return 0;
    case EditorSignal(13): Commit(kKeyExe); return 0;
    case EditorSignal(8):
    case EditorSignal(24): return 0;
    case ListEditorWindow::kMsgCommitEntry:
        grid->errorPending = false;
        // Uses up the message that arrived during an error window and sets the flag again, so the
        // next one commits as usual.
        if (!grid->messagesAllowed) {
            grid->messagesAllowed = true;
            return 0;
        }
        // Commits in place, since key 0 does not move the position; without edits the line and
        // grid are just shown afresh.
        if (editor->edited) {
            Commit(0);
        } else {
            TargetStringIndicate();
            DrawGrid();
        }
        return 0;
    case ListEditorWindow::kMsgRefocus:
        grid->AutoMoveFocus(true);
        TargetStringIndicate();
        return 0;
    case ListEditorWindow::kMsgShowInputCell:
        // During an entry the input cell is shown again. Otherwise the message toggles the
        // highlight: off when it is on, and back with the focus when it is not.
        if (EditorHasFocus()) {
            grid->SetDatas();
            if (!grid->IsRevercePositionIndicate()) grid->InputtingElementDisplay();
        } else if (grid->IsRevercePositionIndicate()) {
            grid->ForcusOff();
        } else {
            grid->AutoMoveFocus(true);
        }
        return 0;
    default: return KitWindow::Message(m);
    }
}
