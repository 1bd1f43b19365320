/*
 * Lets a folder, a program and a parameter text be picked, then runs the program through
 * SentenceProgram. Toolbar buttons and menu entries share command ids, which Message turns into
 * calls such as Run, EditorCommand or FileCommand. Run checks the input, keeps folder, name and
 * arguments in members for a later resume, and hands the result code to HandleResult. The pause
 * flag behind CommandPauseSymbolGet decides whether a new run or an editor may start. The lists
 * are refilled late: refreshPending becomes a queued kRefresh at a focus message.
 */
#include "apps/program/ProgLoader.h"

#include <cstring>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/shared/LinkToolbarArt.h"
#include "apps/program/ProgComGlue.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgEditor.h"
#include "apps/program/ProgInputDialog.h"
#include "apps/program/ProgLists.h"
#include "apps/program/ProgStatusBar.h"
#include "apps/program/ProgTextOut.h"
#include "apps/shared/ProgToolbarArt.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/GraphComFuncChange.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The second argument is added to 128 + 16 x id, so id 3019 with 13 gives 48304 + 141 = 48445.
// Plain command ids come out as 136 + 16 x id.
constexpr unsigned short kPlFolderChosen = SignalType(ProgLoader::kFolderCombo, 13); // 48445
constexpr unsigned short kPlFileChosen = SignalType(ProgLoader::kFileCombo, 13);     // 48461
// 30600 is 136 + 16 x 1904, the type that goes with the id 1904 used in the kVariableManager case.
constexpr unsigned short kPlVariableManager = 30600;
constexpr unsigned short kPlContinue = 48;
constexpr unsigned short kPlFocus = 16;

// The tables are static because the returned pointer, and the pointers to run and edit inside bar,
// must stay valid after the call. A row of zeros ends each table.
KitMenuDescriptionML* plMenu() {
    static KitMenuDescriptionML edit[] = {
        {nullptr, 48, KitMenuIdStyle(ProgLoader::kClearAll, 0x8000), nullptr},
        {nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, 0x0100), nullptr},
        {nullptr, 1073, KitMenuIdStyle(ProgLoader::kOpenFile, 0x8000), nullptr},
        {nullptr, 1072, KitMenuIdStyle(ProgLoader::kNewFile, 0x8000), nullptr},
        {nullptr, 1098, KitMenuIdStyle(ProgLoader::kOpenEditor, 0x8000), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML run[] = {
        {nullptr, 1097, KitMenuIdStyle(ProgLoader::kRun, 0x8000), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML bar[] = {
        {nullptr, 1096, KitMenuIdStyle(0, 0x8000), run},
        {nullptr, 41, KitMenuIdStyle(0, 0x8000), edit},
        {nullptr, 0, 0, nullptr},
    };
    return bar;
}

KitPrompt* plLabel(const KitRect& c, short top, int message) {
    return new KitPrompt(static_cast<short>(c.left + 10), top, GetLangText(message), 0, 0x0041, nullptr);
}

// Fills just the outputs whose pointers are given, and returns false for a null or empty name
// without searching. A variable shorter than the header leaves word as it was, so the caller must
// preset it.
bool plExists(const char* folder, const char* name, unsigned char* type = nullptr, uint32_t* word = nullptr,
              bool* locked = nullptr, bool* compressed = nullptr) {
    unsigned char t = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    MCSDirEntry* entry = nullptr;
    if (!name || !*name || BMCSSearchVariable(folder, name, &t, &entry, &data, &size) != 0) return false;
    if (type) *type = t;
    if (word && size >= PROG_HEADER_SIZE) std::memcpy(word, data + 8, 4);
    if (locked) *locked = entry && (entry->attr & MCS_ATTR_LOCKED);
    if (compressed) {
        // Starting at 1 makes a variable too short for a header count as not compressed. Type 71
        // with four leading zero bytes counts as compressed; type 72 with the same bytes does not.
        uint32_t textLength = 1;
        if (size >= PROG_HEADER_SIZE) std::memcpy(&textLength, data, 4);
        *compressed = t == 71 && textLength == 0;
    }
    return true;
}

} // namespace

// Places three rows from top to bottom, the later ones following from the height of the label
// above, and then fills the lists. An import path counts only when both folder and file are set.
ProgLoader::ProgLoader(const KitRect& rect, QDMainFrame* frame)
    : QDModuleWindow(rect, nullptr, nullptr, frame), arguments(SENTENCE_RUN_RESULT_SIZE, 0) {
    type = kModuleType;
    ProgInitCurrentFolder();
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    if (importFolder && importFile) {
        // Nine zeroed bytes with at most eight copied keep the folder name terminated even when
        // the source is longer.
        char f[9] = {};
        std::strncpy(f, importFolder, 8);
        ProgSetCurrentFolder(f);
    }
    const KitRect c = clientRect;
    const short right = static_cast<short>(c.right - 10);
    KitPrompt* fl = plLabel(c, static_cast<short>(c.top + 16), 129);
    Add(fl, 0);
    const short y1 = static_cast<short>(c.top + 11 + fl->fullRect.Height());
    KitPrompt* nl = plLabel(c, static_cast<short>(y1 + 26), 1065);
    Add(nl, 0);
    const short y2 = static_cast<short>(y1 + 21 + nl->fullRect.Height());
    KitPrompt* pl = plLabel(c, static_cast<short>(y2 + 26), 906);
    Add(pl, 0);
    // A window whose bottom is at KIT_VIRTUAL_YSIZE - 34 has room for the longer drop-down lists;
    // Resize makes a similar choice.
    const bool full = fullRect.bottom == KIT_VIRTUAL_YSIZE - 1 - 33;
    const short folderTop = static_cast<short>(c.top + 10), fileTop = static_cast<short>(y1 + 20);
    folderCombo = new ProgFolderComboBox(
        KitRect(fl->fullRect.right, folderTop, right, full ? short{364} : static_cast<short>(folderTop + 166)),
        kFolderCombo, 8);
    fileCombo = new ProgFileComboBox(
        KitRect(nl->fullRect.right, fileTop, right, full ? short{328} : static_cast<short>(fileTop + 130)), kFileCombo,
        8, PROG_LIST_PROGRAMS);
    folderCombo->SetScrollMode(2);
    fileCombo->SetScrollMode(2);
    parameterField = new KitString(KitRect(pl->fullRect.right, static_cast<short>(y2 + 20), right,
                                           static_cast<short>(y2 + 45)),
                                   "", 0, 0x0108, 1365, 1);
    Add(parameterField, 0);
    // The file list opens over the parameter row, the folder list over both.
    Add(fileCombo, 0);
    Add(folderCombo, 0);
    folderCombo->ReSetFolderDataComboBox();
    fileCombo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, nullptr);
    // The list is filled again with the imported name as the wanted entry. Clearing the init path
    // afterwards keeps a loader created later from importing the same file again.
    if (importFolder && importFile) {
        fileCombo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, importFile);
        KitAppSetInitPath(nullptr, nullptr);
    }
    SetDefaultFocus(parameterField);
    currentName.clear();
}

// Null becomes the empty name. Longer names are cut to eight characters, which with the NUL fit
// the nine-byte name buffers used here.
void ProgLoader::SetFileName(const char* name) { currentName.assign(name ? name : "", 0, 8); }

void ProgLoader::FocusParameter() {
    if (parameterField && parameterField->parent) MoveFocusTree(parameterField);
}

// Both buffers must hold nine bytes. With no programs in the list the name stays empty, which
// plExists then reports as not found.
void ProgLoader::Chosen(char* folder, char* name) {
    std::memset(folder, 0, 9);
    std::memset(name, 0, 9);
    ProgGetCurrentFolder(folder);
    if (GetProgDataNumber(PROG_LIST_PROGRAMS) != 0) std::strncpy(name, fileCombo->GetFileComboData().c_str(), 8);
}

void ProgLoader::CloseSecondWindow() {
    if (!mainFrame) return;
    if (QDModuleWindow* other = mainFrame->OtherWindow(this)) mainFrame->CloseWindow(other);
}

// Refills both lists and asks for currentName to be selected again. The first call leaves the
// lists alone because skipRefresh starts true; that keeps the constructor's selection, including
// an imported file, at a time when currentName may still be empty.
void ProgLoader::Refresh() {
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    if (!skipRefresh) {
        folderCombo->Close();
        fileCombo->Close();
        folderCombo->ReSetFolderDataComboBox();
        fileCombo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, currentName.c_str());
    }
    skipRefresh = false;
    FocusParameter();
    SetDefaultFocus(parameterField);
    Redraw();
    if (scr) scr->EndDraw();
}

// A fresh run converts the parameters, checks the program and records both. A resumed run skips
// all that and relies on lastFolder, lastName and arguments as the paused run left them.
void ProgLoader::Run(bool resume) {
    FocusParameter();
    if (!resume) {
        // This test must come before the arguments are cleared, since a paused run still needs
        // them when it continues.
        if (CommandPauseSymbolGet() == 1) {
            ErrWin(47, 0);
            return;
        }
        std::fill(arguments.begin(), arguments.end(), 0);
        const char* text = parameterField->GetText();
        std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
        int length = 0, position = 0;
        // An empty parameter field skips the conversion and leaves length at 0, so a run without
        // parameters follows the same path as the others.
        if (text && *text) {
            if (const int e = InterMediate_ConvertLine(text, code.data(), &length, &position)) {
                ErrWin(e, 0);
                return;
            }
        }
        if (const int e = SentenceProgArgToFlat(code.data(), length, arguments.data())) {
            ErrWin(e, 0);
            return;
        }
        char folder[9], name[9];
        Chosen(folder, name);
        if (mainFrame) {
            QDModuleWindow* other = mainFrame->OtherWindow(this);
            // An open editor blocks the run, while another kind of second window is closed. The
            // chosen name is kept even on refusal, so that the next refill can select it.
            if (other && other->ModuleType() == ProgEditor::kModuleType) {
                ErrWin(47, 0);
                SetFileName(name);
                return;
            }
            if (other) {
                mainFrame->CloseWindow(other);
                Redraw();
            }
        }
        // The preset 1 keeps a variable too short for a header from being taken for a text, whose
        // header word is 0.
        uint32_t word = 1;
        unsigned char t = 0;
        if (!plExists(folder, name, &t, &word)) {
            ErrWin(89, 0);
            SetFileName(name);
            return;
        }
        // Header word 0 is what FileCommand passes for PROG_KIND_TEXT, so such a variable is
        // displayed instead of run.
        if (t == 71 && word == 0) {
            ProgCom_DispTextOut(folder, name);
            SetFileName(name);
            return;
        }
        // Recorded once the checks have passed, so a refused run leaves the names of the previous
        // one in place.
        std::memcpy(lastFolder, folder, 9);
        std::memcpy(lastName, name, 9);
        SetFileName(name);
    } else {
        FocusParameter();
        // The flag is cleared before the program is entered again; if it pauses once more, result
        // 105 sets it anew.
        CommandPauseSymbolSet(0);
    }
    // Cleared first so that HandleResult can ask for a refresh according to how this run ends.
    refreshPending = false;
    int position = 0;
    errorLine = 0;
    const int result = SentenceProgram(lastFolder, lastName, arguments.data(), &position, &errorLine, resume ? 1 : 0);
    // Changed graph functions are dealt with before HandleResult can open a message box.
    if (get_graph_function_changed()) GraphCom_FuncChange();
    HandleResult(result);
    Redraw();
}

// Results 0 and 106 show a box and ask for a refresh, 134 asks for the refresh alone, 105 marks
// the run as paused, and 50 needs nothing more. The remaining codes are treated as errors, after
// the interpreter state has been reset.
void ProgLoader::HandleResult(int result) {
    lastResult = result;
    switch (result) {
    case 0:
    case 106:
        ProgMessageBox(GetLangText(907), GetLangText(908), 0x22);
        refreshPending = true;
        return;
    case 50: return;
    case 105: CommandPauseSymbolSet(1); return;
    case 134: refreshPending = true; return;
    default: break;
    }
    SentenceProgInitial();
    ErrWin(result, 0);
    KitMessageQueue* q = MessageQueue();
    // A stopped queue ends the handling here, before a refresh or an editor is asked for.
    if (q && q->IsStopped()) return;
    refreshPending = true;
    if (errorLine != 0 && q) {
        KitMessage m(SignalType(kErrorEditor), this, this, kErrorEditor);
        q->Push(&m);
    }
}

void ProgLoader::OpenEditor(const char* folder, const char* name, int line, int create, int headerWord) {
    if (!mainFrame) return;
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(mainFrame);
    // The old second window is closed before the editor is built, inside the same drawing bracket.
    CloseSecondWindow();
    auto* editor = new ProgEditor(QDMainFrame::TopAppRectangle(), this, mainFrame, folder, name, fileCombo, line, create,
                                  headerWord);
    mainFrame->SetTopWindow(editor, true);
    mainFrame->MoveFocusTree(editor);
    mainFrame->ShowKeypad();
    // The whole presentation: the keypad shown shortens the editor, which
    // drew over the keypad's place as it was built.
    if (KitPresentationManager* pm = Presentation()) pm->Redraw();
    if (scr) scr->EndDraw();
    // The stored programs may change in the editor, so the lists are refilled when the focus comes
    // back.
    refreshPending = true;
}

// Opens the program chosen in the list. A stored variable must be of type 71 or 72 and not
// compressed, and a locked one needs the answer 1002. A name that is not found skips these tests
// and goes to the editor as it stands.
void ProgLoader::EditorCommand() {
    FocusParameter();
    if (CommandPauseSymbolGet() == 1) {
        ErrWin(63, 0);
        return;
    }
    char folder[9], name[9];
    Chosen(folder, name);
    unsigned char t = 0;
    bool locked = false, compressed = false;
    if (plExists(folder, name, &t, nullptr, &locked, &compressed)) {
        if (t != 71 && t != 72) {
            ErrWin(63, 0);
            return;
        }
        if (compressed) {
            ErrWin(108, 0);
            return;
        }
        if (locked) {
            if (ProgMessageBox(GetLangText(450), GetLangText(1063), 0x422) != 1002) return;
            // Messages still waiting after the box are dropped, so they cannot act on the editor
            // about to open.
            if (KitMessageQueue* q = MessageQueue()) q->Flush();
        }
    }
    OpenEditor(folder, name, 1, 0, 1);
    SetFileName(name);
}

// Open and New differ in the title, the dialog mode and the create flag. currentName is put into
// the name buffer before the dialog runs.
void ProgLoader::FileCommand(bool open) {
    FocusParameter();
    if (CommandPauseSymbolGet() == 1) {
        ErrWin(63, 0);
        return;
    }
    char folder[9] = {}, name[9] = {};
    std::strncpy(name, currentName.c_str(), 8);
    unsigned char kind = 0;
    const int answer = ProgRunInputDialog(GetLangText(open ? 1073 : 1072), folder, name, &kind,
                                          open ? PROG_DIALOG_OPEN : PROG_DIALOG_NEW);
    if (answer != PROG_DIALOG_OK_ID) {
        // A cancelled dialog changed nothing, so the next focus message need not refill the lists.
        refreshPending = false;
        return;
    }
    // The header word follows the kind: 2 for a function, 0 for a text and 1 otherwise. A new text
    // thus opens the editor with create 1 and word 0.
    const int word = kind == PROG_KIND_FUNCTION ? 2 : kind == PROG_KIND_TEXT ? 0 : 1;
    OpenEditor(folder, name, 1, open ? 0 : 1, word);
    SetFileName(name);
}

// Answer 1002 resets the current folder, the program list and the parameter field; no stored
// program is deleted here. Other answers just redraw.
void ProgLoader::ClearAll() {
    if (ProgMessageBox(GetLangText(450), GetLangText(161), 0x422) == 1002) {
        ProgInitCurrentFolder();
        fileCombo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, nullptr);
        parameterField->DataSet("");
    }
    Redraw();
}

unsigned short ProgLoader::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(kRefresh): Refresh(); return 0;
    case SignalType(kRun): Run(false); return 0;
    case kPlContinue:
        // Without a paused run there is nothing to continue, and the message is swallowed.
        if (CommandPauseSymbolGet() == 1) Run(true);
        return 0;
    case 44:
    case 45:
    case 47:
    case 3881:
        // These messages abandon a paused run: the interpreter is reset before the flag is
        // cleared. Types 47 and 3881 also report error 1, and the base class gets the message in
        // either case.
        if (CommandPauseSymbolGet() == 1) {
            SentenceProgInitial();
            CommandPauseSymbolSet(0);
            refreshPending = true;
            if (m.type == 3881 || m.type == 47) {
                FocusParameter();
                ErrWin(1, 0);
            }
        }
        return QDModuleWindow::Message(m);
    case SignalType(kOpenEditor): EditorCommand(); return 0;
    case SignalType(kNewFile): FileCommand(false); return 0;
    case SignalType(kOpenFile): FileCommand(true); return 0;
    case SignalType(kErrorEditor):
        OpenEditor(lastFolder, lastName, errorLine, 0, 1);
        refreshPending = true;
        return 0;
    case SignalType(kClearAll): ClearAll(); return 0;
    case kPlFolderChosen: {
        char f[9] = {};
        // The new folder is made current before the file list is refilled, and no name is asked
        // for because the old choice belonged to another folder.
        std::strncpy(f, folderCombo->GetFolderComboData().c_str(), 8);
        ProgSetCurrentFolder(f);
        fileCombo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, nullptr);
        Redraw();
        return 0;
    }
    case kPlFileChosen: SetFileName(fileCombo->GetFileComboData().c_str()); return 0;
    case SignalType(kTextOutput): ProgCom_DispText(); return 0;
    case SignalType(kMain): ReplaceModuleWindow(203, nullptr, 1, false); return 0;
    case SignalType(kVariableManager): {
        // Sending the new message through this method again, instead of to the base class, lets
        // the kPlVariableManager case set refreshPending and the focus first.
        KitMessage vm(kPlVariableManager, this, this, 1904);
        return Message(vm);
    }
    case kPlVariableManager:
        refreshPending = true;
        FocusParameter();
        return QDModuleWindow::Message(m);
    case kPlFocus: {
        const unsigned short answer = QDModuleWindow::Message(m);
        SetDefaultFocus(parameterField);
        // While a run is paused the flag stays set, so the refresh waits until the run is over.
        // Clearing it after the push makes one request give one refresh.
        if (CommandPauseSymbolGet() != 1 && refreshPending) {
            if (KitMessageQueue* q = MessageQueue()) {
                KitMessage r(SignalType(kRefresh), this, this, kRefresh);
                q->Push(&r);
            }
            refreshPending = false;
        }
        return answer;
    }
    case 49: {
        const unsigned short answer = QDModuleWindow::Message(m);
        SetDefaultFocus(parameterField);
        return answer;
    }
    // By the 136 + 16 x id rule these are ids such as 1905 (30616) and 1950 (31336). The focus
    // goes to the parameter field before the base class handles them.
    case 30616:
    case 30632:
    case 30664:
    case 30680:
    case 30696:
    case 30712:
    case 30728:
    case 31336: FocusParameter(); return QDModuleWindow::Message(m);
    default: return QDModuleWindow::Message(m);
    }
}

void ProgLoader::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    scr->Invalidate(fullRect);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

void ProgLoader::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    // Guards against a resize that arrives before the controls exist.
    if (!folderCombo) return;
    const short right = static_cast<short>(clientRect.right - 10);
    const bool full = r.top == 69 && r.bottom == KIT_VIRTUAL_YSIZE - 1 - 33;
    for (KitComboBox* c : {static_cast<KitComboBox*>(folderCombo), static_cast<KitComboBox*>(fileCombo)}) {
        c->Close();
        // The new extent is the open list's; the box itself stays one line
        // high. Stretched to the open extent while closed, it covered the
        // parameter row and took its taps.
        const short drop = c == folderCombo ? (full ? 364 : 166) : (full ? 328 : 130);
        // A drop of 166 gives an open height of 167, because both the top and the bottom row
        // belong to the rectangle.
        c->openHeight = static_cast<short>(drop + 1);
        const KitRect cr(c->fullRect.left, c->fullRect.top, right,
                         static_cast<short>(c->fullRect.top + c->closedHeight - 1));
        c->Resize(cr);
        c->CalcCloseHeight();
    }
    // Just the right edge follows the window; the row keeps its position and height.
    KitRect pr = parameterField->fullRect;
    pr.right = right;
    parameterField->Resize(pr);
    Redraw();
}

KitStatusBar* ProgLoader::CreateStatusBar() { return new ProgStatusBar(GetLangText(27)); }

void ProgLoader::AddUI() {
    // Without a toolbar window there is nowhere to put the buttons. Their ids are the command ids,
    // so kRun, 3006, reaches Message as 48096 + 136 = 48232.
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    const struct {
        KitBitmap* picture;
        unsigned short id;
        const char* label;
    } buttons[] = {
        {&gbProgEditor, kOpenEditor, "OpenEditor"}, {&gbProgNewFile, kNewFile, "NewFile"},
        {&gbb_0162Bitmap, kOpenFile, "PrwdOpenFile"}, {&gbProgRun, kRun, "Run"},
        {&gbProgTextOutput, kTextOutput, "TextOutput"}, {&gbProgMain, kMain, "ModRunCas"},
        {&gbLinkVariableManager, kVariableManager, "SetupValMan"},
    };
    for (const auto& b : buttons) {
        KitRect r(0, 0, 42, 30);
        auto* button = new KitBitmapButton(r, b.picture, b.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
        button->SetAnalyticsMessage(b.label);
        toolbar->AddToolbarButton(button, 0);
    }
}

KitMenuDescriptionML* ProgLoader::GetMenuDescriptionML() { return plMenu(); }
