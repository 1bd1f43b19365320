// The summary table's commands, keys, cursor messages to the graph window,
// menus and toolbar, and the number table that G-Plot builds at its points.
#include <cstring>
#include <string>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "apps/table/SummaryTableWindow.h"
#include "apps/table/TableDialogHooks.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/DroppedText.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

using namespace graphbcd;

namespace {

// TableKey tests for an arrow as the range kSMKeyUp to kSMKeyRight, so the four codes 606 to 609
// must stay consecutive and in this order.
constexpr unsigned short kSMKeyUp = 606, kSMKeyDown = 607, kSMKeyLeft = 608, kSMKeyRight = 609, kSMKeyHome = 602;
// Name, in folder "system", of the matrix that SetTable fills. SetTable also deletes it by this
// name when a row fails, and command 3110 deletes it when there is no summary. SetTable repeats
// the same bytes in a writable array, so both must change together.
const char* const kSMNumberTable = "\xE4\x2F";

constexpr uint32_t kSMTextOnly = 0xFFFFFFFF;
constexpr unsigned short kSMItem = 0x8000;
constexpr unsigned short kSMSeparator = 0x0100;
// The id becomes the command that Message switches on, while message is the number of the entry's
// text. For example, smItem(794, 3103) shows text 794 and leads to the rebuild under case 3103.
constexpr KitMenuDescriptionML smItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kSMItem), nullptr};
}
constexpr KitMenuDescriptionML smSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kSMItem), sub};
}
constexpr KitMenuDescriptionML smSeparator() { return {nullptr, kSMTextOnly, KitMenuIdStyle(0, kSMSeparator), nullptr}; }
constexpr KitMenuDescriptionML smEnd() { return {nullptr, 0, 0, nullptr}; }

// Entries last first, as the menu bar reads them.
KitMenuDescriptionML gSummaryIcon[] = {smItem(794, 3103), smItem(797, 3113), smSeparator(), smItem(760, 3011), smEnd()};
KitMenuDescriptionML gSummaryGraph[] = {smItem(792, 3097), smItem(793, 3110), smEnd()};
KitMenuDescriptionML gSummaryEdit[] = {smItem(44, 1026), smItem(45, 1027), smItem(46, 1028), smItem(47, 1030), smSeparator(),
                                       smItem(48, 1914), smEnd()};
KitMenuDescriptionML gSummaryMain[] = {
    {"\xEE\x83", kSMTextOnly, KitMenuIdStyle(0, kSMItem), gSummaryIcon},
    smSub(19, gSummaryGraph),
    smSub(41, gSummaryEdit),
    smEnd(),
};

// Runs modally and returns the box's result. Callers go on only for 1002, so any other way of
// ending the box leaves the table as it was.
unsigned short smAskYesNo(int title, int text) {
    KitMessageWindow box(GetLang(title), nullptr, GetLang(text), 0x424, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}

// Ties EndDraw to the end of the scope, so an early return cannot leave drawing open. The screen
// is looked up once, which makes both calls reach the same one, and without a screen both are
// skipped.
struct smDrawBracket {
    KitScreen* scr;
    explicit smDrawBracket(KitThing* t) : scr(KitThing::Screen()) {
        if (scr)
            scr->BeginDraw(t);
    }
    ~smDrawBracket() {
        if (scr)
            scr->EndDraw();
    }
};

} // namespace

KitMenuDescriptionML* SummaryTableWindow::GetMenuDescriptionML() { return gSummaryMain; }

void SummaryTableWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    AddToolbarButtons(toolbar, {
        {3097, &gbGraphDraw, "DrawGraph"},        {3110, &gbGraphDynamic, "G_Plot"},
        {208, &gbGraphWindowEditor, "ModYEditor"}, {1905, &gbGraphViewWindow, "VWindow"},
        {3005, &gbGraphTableRange, "TableRange"},
    }, 1);
}

// The "y=" that DropFunction puts before its text is the only mark of a dropped function, so
// changing that prefix means changing this test. An empty formula line fails on its first
// character, before the second is read.
bool SummaryTableWindow::DroppedFunction() const {
    KitPrompt* formula = scrollArea ? scrollArea->Formula(0) : nullptr;
    const char* text = formula ? formula->GetText() : nullptr;
    return text && text[0] == 'y' && text[1] == '=';
}

// Does nothing unless a graph window is open. The message carries only the flag; x is left in
// summaryValue, which must be set before the push so that it is current when the message is
// handled.
void SummaryTableWindow::SendMessage(obcd& x, int flag) {
    QDModuleWindow* graph = GetWindow(GraphWindow::kModuleType);
    KitMessageQueue* queue = MessageQueue();
    if (!graph || !queue)
        return;
    summaryValue = x;
    KitMessage m(kCursorMessage, graph, this, 3120);
    const int32_t word = flag;
    // The flag fills only the first four bytes of raw, so the rest is zeroed first and holds no
    // leftovers.
    std::memset(&m.raw, 0, sizeof m.raw);
    std::memcpy(&m.raw, &word, sizeof word);
    queue->Push(&m);
}

// Sends the x of the cursor's column, whichever row the cursor is on. The title column has no x,
// so nothing goes out while onVariable is set.
void SummaryTableWindow::SendCursorValue() {
    if (onVariable)
        return;
    obcd x{};
    // cursorColumn counts view columns from 1 with the title first, and GetTableData counts
    // logical columns the same way. With firstColumn 3 and cursorColumn 2 this reads column 4, the
    // same one DispTable shows there.
    GetTableData(1, firstColumn + cursorColumn - 2 + 1, x);
    SendMessage(x, 0);
}

// Step 1 reads the function from the sheet again, while step 3 keeps functionText as it is, which
// a dropped expression needs because Set_Function would overwrite it. On failure the table is
// cleared before the error is shown and 1 is returned; the function text is then gone too.
int SummaryTableWindow::Rebuild(int fromStep) {
    if (fromStep <= 1) {
        if (auto* graph = dynamic_cast<GraphWindow*>(GetWindow(GraphWindow::kModuleType)))
            graph->SliderClose(true);
        if (const int e = Set_Function()) {
            ClearTable();
            ErrWin(e, 0);
            return 1;
        }
    }
    // Read again at each rebuild, since the set-up may have changed after the constructor set this
    // bit. It has to be right before CalcTable runs.
    flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_SUMMARY_DERIVATIVE) == 1 ? flagWord | 2 : flagWord & ~2);
    const QDString keep = functionText;
    if (const int e = CalcTable()) {
        ClearTable();
        ErrWin(e, 0);
        return 1;
    }
    // The new matrix may have fewer columns than the old one, so scroll position and cursor go
    // back to the start before CreateTable lays out cells from them.
    firstRow = firstColumn = cursorRow = cursorColumn = 1;
    onVariable = 1;
    smDrawBracket bracket(this);
    CreateTable();
    DispTable();
    return 0;
}

// Starts Rebuild at step 3, past Set_Function, so the ticked function of the sheet does not
// replace the text stored here. The formula line is written first because DroppedFunction later
// reads its prefix.
int SummaryTableWindow::DropFunction(const QDString& text) {
    ClibReDrawCheck(kSummaryModuleType);
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(this);
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(this);
    functionText = text;
    if (KitPrompt* formula = scrollArea ? scrollArea->Formula(0) : nullptr) {
        formula->DataSet((std::string("y=") + text.Text()).c_str());
        formula->SetShadow(0);
    }
    return Rebuild(3);
}

// CreateTable numbers titles by table row, not by view row, so the scroll offset is taken off
// here. Id 1202 is table row 3: with firstRow 1 it gives cursorRow 3, with firstRow 2 it gives 2.
// No x is sent, as the cursor is on a title.
void SummaryTableWindow::TouchTitle(unsigned short id) {
    cursorColumn = 1;
    cursorRow = id - kFirstTitleId + 1 - firstRow + 1;
    onVariable = 1;
    DispTable();
}

// The cells of a column share one id, so the type yields only the column, and the row is found by
// comparing the sender with the stored cell pointers. A sender that is not in the list counts as
// row 1. Column 0 arrives here for the x title, which has a cell id rather than a title id.
void SummaryTableWindow::TouchSummaryCell(const KitMessage& m) {
    const int t = (m.type - 136) / 16 - kFirstCellId;
    int row = 1;
    if (t >= 0 && t < static_cast<int>(summaryCells.size()))
        for (int r = 0; r < static_cast<int>(summaryCells[t].size()); ++r)
            if (summaryCells[t][r] == m.source)
                row = r + 1;
    cursorColumn = t + 1;
    cursorRow = row;
    onVariable = t == 0 ? 1 : 0;
    SendCursorValue();
    DispTable();
}

// Signals are tried first, then plain message types, and what neither switch handles goes to
// TableWindow. Some cases call QDModuleWindow directly and so bypass TableWindow's handling.
unsigned short SummaryTableWindow::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    // A signal's type is its id times 16 plus 136, so the low four bits are 8. Type 50056 less 128
    // is 49928, and shifted right by 4 that gives id 3120.
    if (t >= 128 && (t & 15) == 8) {
        const unsigned short id = static_cast<unsigned short>((t - 128) >> 4);
        switch (id) {
        // Both start at step 1, so a dropped expression is given up for the function ticked in the
        // sheet.
        case 3102:
        case 3103:
            return static_cast<unsigned short>(Rebuild(1));
        case kRebuild:
            GraphWindowCloseEvent();
            if (functionText.IsEmpty())
                return 0;
            // This rebuild follows a changed setting and not a new choice of function, so a
            // dropped expression is kept by starting at step 3.
            return static_cast<unsigned short>(Rebuild(DroppedFunction() ? 3 : 1));
        case 3011:
            if (!HasSummary())
                ErrWin(16, 0);
            else if (!DroppedFunction())
                ReplaceModuleWindow(3011, nullptr, 0, false);
            return 0;
        case 3113: {
            // A hook that is set replaces the dialog; either way 1002 means yes.
            const unsigned short answer =
                tableDialogHooks().confirmDelete ? tableDialogHooks().confirmDelete() : smAskYesNo(123, 161);
            if (answer == 1002)
                ClearTable();
            return 0;
        }
        case 1914: {
            const unsigned short answer =
                tableDialogHooks().confirmClearAll ? tableDialogHooks().confirmClearAll() : ClearAll();
            if (answer == 1002)
                ClearTable();
            return 0;
        }
        case 3110:
            // G-Plot needs the number table at the summary's points before the graph window opens.
            // Without a summary the number table is deleted instead, so no earlier one remains for
            // the graph.
            if (HasSummary()) {
                SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
                KitMessage build(SignalType(3102), this, m.source, 3102);
                // Called on the base class by name, because this class's own case 3102 would
                // rebuild the summary. A nonzero result stops here and the graph window is not
                // opened.
                if (TableWindow::Message(build))
                    return 0;
            } else {
                BMCSDeleteVariable("system", kSMNumberTable);
            }
            ReplaceModuleWindow(3097, nullptr, 1, false);
            return 0;
        case 3097:
            ReplaceModuleWindow(3097, nullptr, 1, false);
            return 0;
        default:
            // Title ids start at 1201 because the first row's title carries a cell id. The third,
            // 1203, occurs only when there is a fourth row.
            if (id >= kFirstTitleId + 1 && id <= kFirstTitleId + 3) {
                TouchTitle(id);
                return 0;
            }
            if (id >= kFirstCellId && id <= kFirstCellId + 22) {
                TouchSummaryCell(m);
                return 0;
            }
            break;
        }
    }
    switch (t) {
    case MsgPointerUp:
        // An expression dragged from another window becomes the function.
        if (focusLost) {
            const QDString text = DroppedText(this);
            if (!text.IsEmpty()) {
                DropFunction(text);
                return 0;
            }
        }
        return QDModuleWindow::Message(m);
    case 4:
        if (sidewayTurn)
            if (KitMessageQueue* queue = MessageQueue()) {
                KitMessage redraw(14, this, this);
                queue->Push(&redraw);
            }
        return QDModuleWindow::Message(m);
    case 14:
        // Ends the drawing that case 66 began, several messages earlier. The flag is cleared
        // first, so a further message 14 cannot end drawing a second time.
        if (sidewayTurn) {
            sidewayTurn = 0;
            UpdateMenu();
            if (KitScreen* scr = Screen())
                scr->EndDraw();
        }
        return QDModuleWindow::Message(m);
    case 16:
        if (focusLost) {
            // A function without a matrix means the stored summary went away while the window was
            // out of focus, so the leftover text is cleared rather than shown. focusLost is reset
            // only after this test, which depends on it.
            if (HasSummary() || functionText.IsEmpty())
                DispTable();
            else
                ClearTable();
        }
        focusLost = 0;
        return QDModuleWindow::Message(m);
    case 17:
        focusLost = 1;
        return QDModuleWindow::Message(m);
    case 31:
        return static_cast<unsigned short>(TableKey(m));
    case 66:
        // Drawing begun here stays open across the turn: sidewayTurn records that, message 4 then
        // queues message 14, and message 14 ends the drawing. Setting the flag without BeginDraw,
        // or the reverse, would unbalance the pair.
        if (mainFrame && mainFrame->CheckModuleTypeForSideway()) {
            if (KitScreen* scr = Screen())
                scr->BeginDraw(this);
            mainFrame->HideKeypad();
            if (KitMessageQueue* queue = MessageQueue()) {
                KitMessage turn(67, this, this);
                queue->Push(&turn);
            }
            sidewayTurn = 1;
        } else {
            SidewayErrWin(1);
        }
        return 0;
    case 3841: {
        const unsigned short setting = m.data;
        if (setting == 1911)
            if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
                bar->UpdateStatus();
        if (setting == 1904 || setting == 1905 || setting == 1907 || setting == 1911) {
            // Only the active window with a summary reacts. The rebuild is queued as a kRebuild
            // signal, so it runs after this message has been handled.
            if (mainFrame && mainFrame->ActiveWindow() == this && HasSummary()) {
                if (KitMessageQueue* queue = MessageQueue()) {
                    KitMessage rebuild(SignalType(kRebuild), nullptr, nullptr, kRebuild);
                    queue->Push(&rebuild);
                }
                GraphWindowCloseEvent();
            }
        }
        return 0;
    }
    default:
        break;
    }
    return TableWindow::Message(m);
}

// Arrows move the cursor and then report its x, Home only reports it, and Escape sends error value
// 3 with flag 1 instead. Other keys go to the base class and send nothing from here.
int SummaryTableWindow::TableKey(const KitMessage& m) {
    unsigned short key = m.data;
    if (functionText.IsEmpty() && key == kSMKeyLeft)
        key = kSMKeyUp;
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    if (key >= kSMKeyUp && key <= kSMKeyRight) {
        {
            // The inner scope ends the drawing before SendCursorValue queues its message to the
            // graph.
            smDrawBracket bracket(this);
            TableCursor(static_cast<short>(key), rows, columns);
            DispTable();
        }
    } else if (key == 27) {
        obcd x = ErrorValue(3);
        SendMessage(x, 1);
        return 0;
    } else if (key != kSMKeyHome) {
        return TableWindow::TableKey(m);
    }
    SendCursorValue();
    return 0;
}

// Returns 0 or an error number: 43 for a function of a refused kind, 49 without a summary, 4 when
// there are no points or the matrix cannot be created, else RowCalc's error.
int SummaryTableWindow::SetTable() {
    CalcBusyDispON();
    for (int i = 0; i < FunctionCount(); ++i)
        if (Function(i)->kindFlags & (0x2000 | 0x8000))
            return 43;
    if (!HasSummary())
        return 49;
    const uint16_t savedFlags = flagWord;
    // The number table follows its own derivative setting, not the summary's. Restore puts the old
    // word back on each return below, so the summary keeps its row count.
    flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1 ? flagWord | 2 : flagWord & ~2);
    struct Restore {
        uint16_t& word;
        uint16_t value;
        ~Restore() { word = value; }
    } restore{flagWord, savedFlags};
    // The base version is named because this class's override answers 2 until buildingNumberTable
    // is set.
    const int w = FunctionCount() ? TableWindow::TableWidth(Function(0)->kindFlags, Derivative()) : 1;
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    // Point and interval columns alternate after the title. Without undefinedWindow, six columns
    // are the title, three points and two intervals, and 6 / 2 is 3. With it, intervals also stand
    // at both ends, so three points take eight columns and (8 - 2) / 2 is 3.
    const int n = (columns - 2 * undefinedWindow) / 2;
    char folderName[9] = "system", name[9] = "\xE4\x2F";
    if (n < 1 || ClibCreateMatrix(folderName, name, sizeof(obcd), static_cast<uint32_t>(n),
                                  static_cast<uint32_t>(w * FunctionCount() + 1), 1))
        return 4;
    // From here TableWidth answers with the number table's width, which the row calculation needs.
    // EndBuild lowers the flag on success and on error alike; left set, it would give the summary
    // the wrong width.
    buildingNumberTable = true;
    struct EndBuild {
        bool& flag;
        ~EndBuild() { flag = false; }
    } endBuild{buildingNumberTable};
    for (int i = 1; i <= n; ++i) {
        obcd x{};
        // Row 1 holds x. The points are at columns 2, 4, 6, or at 3, 5, 7 when undefinedWindow
        // puts an interval first.
        GetTableData(1, undefinedWindow ? 2 * i + 1 : 2 * i, x);
        if (const int e = RowCalc(kSMNumberTable, x, i)) {
            // One failing row discards the whole matrix, so a partly filled table is not left
            // behind.
            BMCSDeleteVariable("system", kSMNumberTable);
            return e;
        }
    }
    return 0;
}
