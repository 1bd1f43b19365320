/*
 * Builds a table of f and its first two derivatives over evenly spaced x values inside the view
 * window, and keeps its current row and the graph's trace together. A rebuild needs the functions
 * from AddFormula and the stored start, end and pitch before SetTable can fill the rows. A mask,
 * kept in formulaFlags, says which functions take part. Keys and cell signals move the cursor here
 * and are then reported to the graph; a change of the graph comes back through Message and
 * rebuilds the rows around the saved cursor x.
 */
#include "apps/diffcalc/IADiffCalcDerivativeTraceModule.h"

#include <cstring>
#include <string>

#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/graph-app/InputRangeDialog.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindow.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/McsFolderNames.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitDrawBracket.h"

using namespace graphbcd;

namespace {

using DtmTraceMenu = IADiffCalcDerivativeTraceMenu;

constexpr unsigned short kDtmMsgHide = 7;
constexpr unsigned short kDtmMsgShow = 8;
constexpr unsigned short kDtmMsgFocus = 16;
constexpr unsigned short kDtmMsgKey = 31;
constexpr unsigned short kDtmSettingsChanged = 3841;
constexpr unsigned short kDtmKeyUp = 606;
constexpr unsigned short kDtmKeyDown = 607;
constexpr unsigned short kDtmKeyLeft = 608;
constexpr unsigned short kDtmKeyRight = 609;
constexpr unsigned short kDtmTabNames[] = {2808, 2809, 2810, 2811};
constexpr unsigned short kDtmPageStatusRemoved = 64;
constexpr unsigned short kDtmOk = 1002;
constexpr int kDtmErrMemory = 4;
constexpr int kDtmStepOnly = 2;
constexpr int kDtmDialogSize = 2;
constexpr const char* kDtmWork = CONST_MCS_APLWORK_FOLDER_NAME;

// Takes the id from a signal, so 16552 gives 1026. The low four bits are not tested here; Message
// does that before it calls.
unsigned short DtmCommandId(unsigned short type) {
    return type >= 128 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

// Bit 1 stands for f, 2 for f' and 4 for f''. Change1 therefore shows f and f' (3), Change2 f' and
// f'' (6), and Change3 all three (7). The 0 for other commands tells ChangeTable to keep the
// present mask.
int DtmMaskOf(unsigned short command) {
    switch (command) {
    case IADiffCalcDerivativeTraceModule::Change1: return 3;
    case IADiffCalcDerivativeTraceModule::Change2: return 6;
    case IADiffCalcDerivativeTraceModule::Change3: return 7;
    default: return 0;
    }
}

using DtmDrawing = KitDrawBracket;

int32_t DtmTruncated(const obcd& v) {
    obcd t = v;
    Cal_int_OBC(&t);
    int32_t n = 0;
    Cal_tolong_OBC(&t, &n);
    return n;
}

// The engine's typed-x service of the D Trace tab.
int DtmMovePosOf(QDModuleWindow* module, short* position, obcd* x) {
    // A module of another type or a null x gets -2, the answer GetMovePos also gives for an x that
    // is not in the table.
    auto* trace = dynamic_cast<IADiffCalcDerivativeTraceModule*>(module);
    return trace && x ? trace->GetMovePos(position, *x) : -2;
}

KitRect DtmStripOf(const KitRect& r) {
    return KitRect(r.left, r.top, r.right,
                   static_cast<short>(r.top + IADiffCalcDerivativeTraceModule::kNoteBookHeight - 1));
}

} // namespace

IADiffCalcDerivativeTraceModule::IADiffCalcDerivativeTraceModule(const KitRect& rect, QDModuleWindow* owner,
                                                                 IADiffCalcDocument* doc, QDMainFrame* frame,
                                                                 int* error)
    : TableWindow(rect, owner, doc, frame, KindDerivativeTrace), document(doc) {
    type = IADiffCalc::kDerivativeTraceModule;
    gGraphEngine.getMovePos = &DtmMovePosOf;
    menu = new IADiffCalcDerivativeTraceMenu();
    notebook = new IADiffCalcNoteBook(DtmStripOf(fullRect), this, doc, frame, IADiffCalcNoteBook::kId);
    for (unsigned char i = 0; i < IADiffCalcNoteBook::kTabs; ++i)
        notebook->SetTabName(i, GetLangText(kDtmTabNames[i]));
    auto* page = new IADiffCalcDerivativeTraceWindow(DtmStripOf(fullRect), 1);
    page->status &= static_cast<unsigned short>(~kDtmPageStatusRemoved);
    page->SetScrollMode(2);
    page->colors[0] = 0xFFFF;
    notebook->SetTabWindow(3, page);
    Add(notebook, 0);
    SetScrollWindowTopMargin(kNoteBookHeight);
    // Must run before SetTableRangeVariable: for a new f it removes the stored start, end and
    // pitch, and would otherwise remove the ones just saved.
    LoadMcsData();
    savedDerivativeFlag = GetGSETUP_FLAG(GSETUP_DERIVATIVE);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 0);
    // With no flags set, ChangeTable only picks the functions from the stored index and builds
    // nothing. The range follows, and then SetTable, which needs both.
    formulaFlags = 0;
    ChangeTable(0);
    SetTableRangeVariable();
    const int e = SetTable();
    if (error)
        *error = e;
    // The save made while the range was set ran before the rows were built, so the cursor's x is
    // stored again from the finished table.
    if (e != kDtmErrMemory)
        SaveCursorX();
}

IADiffCalcDerivativeTraceModule::~IADiffCalcDerivativeTraceModule() {
    delete menu;
    menu = nullptr;
    // The next LoadMcsData compares this text with the stored f and keeps the range only if they
    // are equal.
    IADiffCalcMcs::SaveString(kDtmWork, gStrOldFunctionKey, function.Text() ? function.Text() : "");
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, savedDerivativeFlag);
    ClearTable();
}

void IADiffCalcDerivativeTraceModule::Resize(KitRect r) {
    TableWindow::Resize(r);
    if (notebook)
        notebook->Resize(DtmStripOf(fullRect));
}

void IADiffCalcDerivativeTraceModule::AddUI() { menu->AddToolMenu(dynamic_cast<QDWindow*>(uiWindow)); }

KitMenuDescriptionML* IADiffCalcDerivativeTraceModule::GetMenuDescriptionML() {
    return IADiffCalcDerivativeTraceMenu::GetMainMenu();
}

// ---- state ---------------------------------------------------------------------

void IADiffCalcDerivativeTraceModule::LoadMcsData() {
    std::string f, old;
    IADiffCalcMcs::LoadString("system", gStrFunctionKey, f);
    IADiffCalcMcs::LoadString(kDtmWork, gStrOldFunctionKey, old);
    function = QDString(f.c_str());
    oldFunction = QDString(old.c_str());
    // A new f: the range it was traced over goes with it.
    if (f != old)
        for (const char* key : {gStrTableInputStartKey, gStrTableInputEndKey, gStrTableInputPitchKey})
            IADiffCalcMcs::RemoveKey(key);
}

int IADiffCalcDerivativeTraceModule::SaveMcsData() { return menu ? menu->SaveTableChangeIndex() : 0; }

// A missing or unreadable matrix counts as 0 rows, which makes GetMovePos answer -2 and stops the
// steps downward.
int IADiffCalcDerivativeTraceModule::RowCount() {
    int rows = 0, columns = 0;
    if (!HasMatrix() || GetMatSize(rows, columns) != 0)
        return 0;
    return rows;
}

obcd IADiffCalcDerivativeTraceModule::RowX(int row) {
    // Starts undefined and not 0, because 0 is a real x.
    obcd x = Undefined();
    GetTableData(reinterpret_cast<const unsigned char*>(gStrTableTraceKey), row, 1, x);
    return x;
}

int IADiffCalcDerivativeTraceModule::SaveCursorX() {
    return IADiffCalcMisc::CheckMemoryError(IADiffCalcMcs::SaveObcd(kDtmWork, gStrCusrorValueKey, RowX(currentRow)));
}

// Tells the graph the current row: at once, the row in the first word of
// the message's union and in the second whether the trace moves there now.
void IADiffCalcDerivativeTraceModule::SendRow(unsigned short second) {
    QDMainFrame* frame = GetMainFrame();
    QDModuleWindow* graph = frame ? frame->GetModuleOfType(IADiffCalc::kGraphModule) : nullptr;
    if (!graph)
        return;
    KitMessage m(IADiffCalc::kTraceRowChanged, graph, this);
    // The row is cut to 16 bits, so it arrives whole only up to 65535.
    const unsigned short words[2] = {static_cast<unsigned short>(currentRow), second};
    std::memcpy(&m.raw, words, sizeof words);
    graph->Message(m);
}

void IADiffCalcDerivativeTraceModule::AddFormula(int mask) {
    DeleteAllGraph();
    std::string f;
    IADiffCalcMcs::LoadString("system", gStrFunctionKey, f);
    // Each layer has its mask bit, its order of derivative and its colour. A mask of 6 skips f and
    // adds f' and then f'', with 2 and 3 as the third argument of GraphFunction.
    const struct {
        int bit;
        int order;
        uint16_t colour;
    } layers[] = {{1, 0, 0x633F}, {2, 1, 0xF986}, {4, 2, 0xF99B}};
    for (const auto& l : layers) {
        if (!(mask & l.bit))
            continue;
        const std::string text = l.order ? IADiffCalcMisc::DerivativeText(f, l.order) : f;
        std::string code;
        IADiffCalcMisc::DispCodeToInCode(code, text);
        AddGraph(new GraphFunction(264, code.c_str(), l.order + 1, 0, l.colour));
    }
    // Remembered for later rebuilds; once it is not 0, ChangeTable builds the table instead of
    // only preparing it.
    formulaFlags = static_cast<unsigned char>(mask);
}

// ---- the range -----------------------------------------------------------------

int IADiffCalcDerivativeTraceModule::UpdateTableInput(obcd* startOut, obcd* endOut, obcd* stepOut) {
    // Fits the range to whole multiples of the pitch inside the window saved in the work folder,
    // not the live one. If the pitch or that window cannot be loaded the answer is -1 and the
    // outputs stay untouched. Each output may be null.
    obcd pitch{};
    if (IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, pitch, Text("0.5"), true) != 0)
        return -1;
    _ViewWindow w{};
    if (IADiffCalcMcs::LoadViewWin(kDtmWork, gStrViewWindowKey, w) != 0)
        return -1;
    // Cutting the quotient can land outside the window, and then one pitch leads back in. With
    // pitch 0.5, an xmin of 1.2 gives 2.4, cut to 2, so 1.0, which is too small and becomes 1.5;
    // an xmax of 6.3 gives 12.6, cut to 12, so 6.0, which stays.
    obcd s = graphbcd::Round(Mul(Num(DtmTruncated(Div(w.xmin, pitch))), pitch));
    if (Less(s, w.xmin))
        s = graphbcd::Round(graphbcd::Add(s, pitch));
    obcd e = graphbcd::Round(Mul(Num(DtmTruncated(Div(w.xmax, pitch))), pitch));
    if (Less(w.xmax, e))
        e = graphbcd::Round(graphbcd::Sub(e, pitch));
    if (startOut)
        *startOut = s;
    if (endOut)
        *endOut = e;
    if (stepOut)
        *stepOut = pitch;
    int r = IADiffCalcMcs::SaveObcd("system", gStrTableInputStartKey, s);
    if (!r)
        r = IADiffCalcMcs::SaveObcd("system", gStrTableInputEndKey, e);
    return IADiffCalcMisc::CheckMemoryError(r);
}

// The middle row (the upper of two) becomes the current row.
void IADiffCalcDerivativeTraceModule::Centre(int rows) {
    // 25 rows give 13.0 and so row 13; 28 give 14.5 and so row 14. No rows give 0, raised to 1.
    // From 3 rows up the view starts at the current row.
    currentRow = static_cast<int>(rows * 0.5 + 0.5);
    if (currentRow < 1)
        currentRow = 1;
    firstRow = rows < 3 ? 1 : currentRow;
    firstColumn = 1;
    cursorColumn = 1;
    cursorRow = currentRow - firstRow + 1;
}

int IADiffCalcDerivativeTraceModule::SetTableRangeVariable() {
    _ViewWindow w{};
    LoadVWin(w);
    // The window and the pitch are saved first because UpdateTableInput reads both back from
    // storage. The pitch is ten dots wide: an xdot of 0.1 makes it 1, and a window from -6.3 to
    // 6.3 then gives a table from -6 to 6.
    int e = IADiffCalcMcs::SaveViewWin(kDtmWork, gStrViewWindowKey, w);
    if (!e)
        e = IADiffCalcMcs::SaveObcd("system", gStrTableInputPitchKey, graphbcd::Round(Mul(Num(10), w.xdot)));
    obcd s{}, en{}, st{};
    if (const int u = UpdateTableInput(&s, &en, &st))
        return u;
    SetTableScrollPostion(s, en, st, true);
    SendRow(0);
    return IADiffCalcMisc::CheckMemoryError(e);
}

void IADiffCalcDerivativeTraceModule::SetTableScrollPostion() {
    obcd s{}, e{}, st{};
    IADiffCalcMcs::LoadObcd("system", gStrTableInputStartKey, s);
    IADiffCalcMcs::LoadObcd("system", gStrTableInputEndKey, e);
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, st);
    SetTableScrollPostion(s, e, st, true);
}

void IADiffCalcDerivativeTraceModule::SetTableScrollPostion(const obcd& s, const obcd& e, const obcd& st,
                                                            bool recount) {
    if (recount) {
        // The table may not exist yet, so the rows are counted from the range: -6 to 6 by 0.5 is
        // 24 steps and 25 rows, with row 13 (x = 0) in the middle. A zero pitch would divide by
        // zero and counts as one row.
        const int rows = IsZero(st) ? 1 : DtmTruncated(Div(graphbcd::Sub(e, s), st)) + 1;
        Centre(rows);
        SaveCursorX();
        return;
    }
    const int rows = RowCount();
    obcd x{};
    short distance = 0;
    // Here the rows are already built, and the cursor goes back to the x it was on if the new
    // table still has that x.
    if (IADiffCalcMcs::LoadObcd(kDtmWork, gStrCusrorValueKey, x) == 0 && GetMovePos(&distance, x) == 0) {
        MoveTableCursor(distance);
    } else {
        // Otherwise the cursor goes near the middle: 25 rows give h = 12 and row 13, 8 rows give
        // row 4, and a single row gives row 1.
        const int h = rows / 2;
        currentRow = h > 4 ? h + 1 : h >= 1 ? h : 1;
        firstRow = currentRow;
        firstColumn = 1;
        cursorColumn = 1;
        cursorRow = 1;
    }
    if (ScrollArea())
        ScrollArea()->CheckAutoScroll(this);
}

// ---- the table -----------------------------------------------------------------

int IADiffCalcDerivativeTraceModule::ChangeTable(unsigned short command) {
    // First call, from the constructor: the command is ignored and the stored index decides, with
    // 0 for one outside 0 to 2. No table is built or drawn.
    if (formulaFlags == 0) {
        int32_t index = 0;
        IADiffCalcMcs::LoadInteger("system", gStrTableChangeKey, index, 0, true);
        if (index < 0 || index > 2)
            index = 0;
        ClearTable();
        // Relies on Change1 to Change3 having consecutive values.
        AddFormula(DtmMaskOf(static_cast<unsigned short>(Change1 + index)));
        if (menu)
            menu->SetTableChangeIndex(index);
        return 0;
    }
    const int mask = DtmMaskOf(command) ? DtmMaskOf(command) : formulaFlags;
    int e = 0;
    {
        // The inner block ends the drawing before ErrWin opens its window.
        DtmDrawing drawing(this);
        ClearTable();
        AddFormula(mask);
        SetTableScrollPostion();
        e = SetTable();
        if (!e) {
            CreateTable();
            DispTable();
            SendRow(1);
            return 0;
        }
        ClearTable();
        DispTable();
    }
    ErrWin(e, 0);
    // Second try, with the pitch set to ten dots of the live window. A table that then fails for a
    // reason other than memory is still shown, and its error returned; a memory error ends in
    // ErrorClose.
    _ViewWindow w{};
    LoadVWin(w);
    const int saved = IADiffCalcMisc::CheckMemoryError(
        IADiffCalcMcs::SaveObcd("system", gStrTableInputPitchKey, graphbcd::Round(Mul(Num(10), w.xdot))));
    if (saved != kDtmErrMemory) {
        AddFormula(mask);
        UpdateTableInput(nullptr, nullptr, nullptr);
        SetTableScrollPostion();
        const int again = SetTable();
        if (again != kDtmErrMemory) {
            CreateTable();
            DispTable();
            return again;
        }
    }
    ErrorClose(-1);
    return e;
}

void IADiffCalcDerivativeTraceModule::ShowTableInput() {
    obcd kept[3];
    // Kept before the dialog opens, since the dialog is given the same three keys; a failed build
    // below writes these values back.
    IADiffCalcMcs::LoadObcd("system", gStrTableInputStartKey, kept[0], Num(-7), true);
    IADiffCalcMcs::LoadObcd("system", gStrTableInputEndKey, kept[1], Num(7), true);
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, kept[2], Text("0.5"), true);
    {
        InputRangeDialog dialog(gStrTableInputStartKey, gStrTableInputEndKey, gStrTableInputPitchKey, false, kDtmStepOnly,
                                kDtmDialogSize);
        if (dialog.Execute() != kDtmOk)
            return;
    }
    _ViewWindow w{};
    LoadVWin(w);
    if (IADiffCalcMisc::CheckMemoryError(IADiffCalcMcs::SaveViewWin(kDtmWork, gStrViewWindowKey, w)) == kDtmErrMemory) {
        ErrorClose(kDtmErrMemory);
        return;
    }
    obcd s{}, e{}, st{};
    // Start and end are worked out anew from the window and the pitch, so they replace what the
    // keys held.
    if (UpdateTableInput(&s, &e, &st) == kDtmErrMemory) {
        ErrorClose(kDtmErrMemory);
        return;
    }
    SetTableScrollPostion(s, e, st, true);
    // Without earlier flags the mask is 3, that is f and f'.
    if (FunctionCount() == 0)
        AddFormula(formulaFlags ? formulaFlags : 3);
    const int r = SetTable();
    if (r) {
        // The range that could not be built gives way to the one before.
        IADiffCalcMcs::SaveObcd("system", gStrTableInputStartKey, kept[0]);
        IADiffCalcMcs::SaveObcd("system", gStrTableInputEndKey, kept[1]);
        IADiffCalcMcs::SaveObcd("system", gStrTableInputPitchKey, kept[2]);
        SetTableScrollPostion(kept[0], kept[1], kept[2], true);
        SetTable();
        ErrorClose(r);
        return;
    }
    Resize(fullRect);
    CreateTable();
    DispTable();
    SendRow(1);
}

// ---- the cursor ----------------------------------------------------------------

int IADiffCalcDerivativeTraceModule::GetMovePos(short* distance, const obcd& x) {
    // Answers 0 for an x that has a row, -1 for one that is not a number and -2 for one without a
    // row. The distance counts from the cursor's row: with firstRow 5 and cursorRow 3 the cursor
    // is on row 7, and a match in row 10 gives 3.
    if (!IsNumber(x))
        return -1;
    const int rows = RowCount();
    if (rows <= 0 || Less(x, RowX(1)) || Less(RowX(rows), x))
        return -2;
    int found = 0;
    // Only an exact match counts: in steps of 0.5, 1.25 lies within the range but has no row.
    for (int i = 1; i <= rows && !found; ++i)
        if (Equal(RowX(i), x))
            found = i;
    if (!found)
        return -2;
    // This lookup can move the view: with 10 rows, 6 visible and firstRow 7, the view would end at
    // row 12, so it returns to row 1. The distance is measured after that.
    if (firstRow + visibleRows - 1 > rows)
        firstRow = 1;
    if (distance)
        *distance = static_cast<short>(found - (firstRow + cursorRow - 1));
    return 0;
}

int IADiffCalcDerivativeTraceModule::MoveTableCursor(int d) {
    // Returns the rows really moved: from row 1 of 25, a d of 40 stops at 25 and gives 24. A
    // target in view moves only the cursor. With 6 rows visible, a jump from row 1 to 13 puts 13
    // at the top, while one to 23 sets firstRow to 20 and cursorRow to 4.
    if (d == 0)
        return 0;
    const int rows = RowCount();
    const int from = firstRow + cursorRow - 1;
    int t = from + d;
    if (t > rows)
        t = rows;
    // Last of the two limits, so that an empty table still gives row 1.
    if (t < 1)
        t = 1;
    const int n = visibleRows > 0 ? visibleRows : 1;
    if (t >= firstRow && t < firstRow + n) {
        cursorRow = t - firstRow + 1;
    } else if (t <= n) {
        // Tested before the end of the table, so that a table shorter than the view does not get a
        // firstRow below 1.
        firstRow = 1;
        cursorRow = t;
    } else if (t > rows - n) {
        firstRow = rows - n + 1;
        cursorRow = t - firstRow + 1;
    } else {
        firstRow = t;
        cursorRow = 1;
    }
    currentRow = t;
    return t - from;
}

int IADiffCalcDerivativeTraceModule::CheckTableIndex(short key) {
    if (key == kDtmKeyDown && currentRow < RowCount()) {
        ++currentRow;
        return 1;
    }
    if (key == kDtmKeyUp && currentRow > 1) {
        --currentRow;
        return 1;
    }
    return 0;
}

int IADiffCalcDerivativeTraceModule::TableShiftKey(const KitMessage& m) {
    const int answer = TableKey(m);
    DispTable();
    return answer;
}

void IADiffCalcDerivativeTraceModule::OnKey(const KitMessage& m) {
    // The view and the cursor decide the row; currentRow is brought into line before it is
    // stepped.
    currentRow = firstRow + cursorRow - 1;
    unsigned short key = m.data;
    // At the outer columns, left and right act as up and down. Only the step of currentRow and the
    // graph's copy use the changed key; TableKey gets the message as it came.
    if (key == kDtmKeyLeft && cursorColumn == 1)
        key = kDtmKeyUp;
    else if (key == kDtmKeyRight && cursorColumn >= visibleColumns)
        key = kDtmKeyDown;
    // Relies on the four arrow codes being consecutive, 606 to 609. Other keys go to the graph
    // unchanged.
    if (key < kDtmKeyUp || key > kDtmKeyRight) {
        KitMessage copy = m;
        SendMessageToGraph(copy, this, 0xFFFF, false);
        return;
    }
    if (key == kDtmKeyUp && currentRow > 1)
        --currentRow;
    else if (key == kDtmKeyDown && currentRow < RowCount())
        ++currentRow;
    // TableKey has not run yet, so this is the x of the row the cursor is leaving.
    const obcd x = RowX(firstRow + cursorRow - 1);
    _ViewWindow w{};
    LoadVWin(w);
    if (!IsNumber(x) || !IADiffCalcMisc::IsRange(true, w.xmin, x, w.xmax))
        return;
    TableKey(m);
    DispTable();
    KitMessage copy = m;
    copy.data = key;
    SendPushMessageToGraph(copy, this, 0xFFFF, false);
}

unsigned short IADiffCalcDerivativeTraceModule::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    switch (t) {
    case kDtmMsgHide:
        SaveMcsData();
        return QDModuleWindow::Message(m);
    case kDtmMsgShow:
        // Only the first show reads the stored index; later ones leave the menu's choice alone.
        if (!shownOnce && menu) {
            shownOnce = true;
            const int index = menu->LoadTableChangeIndex();
            if (index >= 0)
                menu->SetTableChangeIndex(index);
        }
        return QDModuleWindow::Message(m);
    case kDtmMsgFocus:
        focusLost = 0;
        return QDModuleWindow::Message(m);
    case kDtmMsgKey:
        OnKey(m);
        return 0;
    case kDtmSettingsChanged:
    case IADiffCalc::kGraphFirstFocus:
        SendDrawMessageToGraph(this);
        return 0;
    case IADiffCalc::kCloseRequest:
        if (document)
            document->SetNoteBookSelectTabNum(0);
        CloseGraphModule();
        return 0;
    case IADiffCalc::kGraphChanged: {
        obcd s{}, e{}, st{};
        const int r = UpdateTableInput(&s, &e, &st);
        if (r == kDtmErrMemory) {
            ErrorClose(kDtmErrMemory);
            return 0;
        }
        if (r)
            return 0;
        int built = 0;
        {
            DtmDrawing drawing(this);
            built = SetTable();
            if (built != kDtmErrMemory) {
                // The rows must be built before this call: without a recount it searches them for
                // the saved cursor x.
                SetTableScrollPostion(s, e, st, false);
                CreateTable();
                DispTable();
            }
        }
        // Left until the drawing has ended with the block above.
        if (built == kDtmErrMemory)
            ErrorClose(kDtmErrMemory);
        return 0;
    }
    case IADiffCalc::kTraceRowChanged:
        if (m.target == this && menu)
            menu->UpdateGraphMenu(m, this);
        return 0;
    default: break;
    }
    if (t == SignalType(IADiffCalcNoteBook::kId) && notebook)
        return notebook->Message(m);
    if (t >= SignalType(kFirstCellId) && t <= SignalType(kFirstCellId + 4) && (t & 15) == 8) {
        const unsigned short answer = TableWindow::Message(m);
        // Read only after TableWindow has handled the signal and placed the cursor, so that the
        // graph is told the new row.
        currentRow = firstRow + cursorRow - 1;
        SendRow(1);
        return answer;
    }
    if (t >= 128 && (t & 15) == 8) {
        const unsigned short id = DtmCommandId(t);
        switch (id) {
        case DtmTraceMenu::TableRange: ShowTableInput(); return 0;
        case DtmTraceMenu::Trace:
        case DtmTraceMenu::Pinch:
        case DtmTraceMenu::ZoomBox:
        case DtmTraceMenu::ZoomIn:
        case DtmTraceMenu::ZoomOut:
            if (menu)
                menu->UpdateGraphMenu(m, this);
            return 0;
        case Change1:
        case Change2:
        case Change3:
            if (menu)
                menu->UpdateTableChangeMenu(m, this);
            // A message addressed to this module may carry the command in its data; otherwise the
            // id from the type counts.
            ChangeTable(m.target == this && m.data ? m.data : id);
            return 0;
        case DtmTraceMenu::ViewWindow:
        case 1026:
        case 1027:
        case 1028:
            // These commands are the graph's work, so it gets a copy addressed to itself; without
            // a graph module the base class answers.
            if (QDMainFrame* frame = GetMainFrame())
                if (QDModuleWindow* graph = frame->GetModuleOfType(IADiffCalc::kGraphModule)) {
                    KitMessage copy = m;
                    copy.target = graph;
                    return graph->Message(copy);
                }
            return QDModuleWindow::Message(m);
        default: return QDModuleWindow::Message(m);
        }
    }
    return TableWindow::Message(m);
}
