/*
 * Keeps the table of plotted x values, with the derivative at each, in step with the graph module.
 * AddFormula loads f and makes f' the only function; SetTable then needs that function and the
 * stored x list, and fills one matrix row per x. Message sorts what arrives: graph commands go to
 * the graph directly or through the menu, a delete goes to the table first and then to DelTable,
 * and the rest falls to the base classes. The constructor clears the derivative set-up flag and
 * the destructor puts the saved value back.
 */
#include "apps/diffcalc/IADiffCalcDerivativeModule.h"

#include <cstring>
#include <string>

#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/ClibList.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace derivative_module {

using DerivMenu = IADiffCalcDerivativeMenu;

constexpr unsigned short kDmTabNames[] = {2808, 2809, 2810, 2811};
constexpr unsigned short kDmPageStatusRemoved = 64;
constexpr unsigned short kDmSettingsChanged = 3841;
constexpr int kDmNoList = 33;
constexpr int kDmMemory = 4;
constexpr uint16_t kDmFormulaColour = 0x633F;

// A command signal has 8 in its low four bits, and its id sits above them, offset by 128. Type
// 16552 gives (16552 - 128) >> 4 = 1026. Anything else gives 0, which Message hands to
// TableWindow.
unsigned short DmCommand(unsigned short type) {
    return type >= 128 && (type & 15) == 8 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

// The bottom edge belongs to the strip, hence the - 1: a top of 0 and a height of 27 give rows 0
// to 26.
KitRect DmStrip(const KitRect& r) {
    return KitRect(r.left, r.top, r.right, static_cast<short>(r.top + IADiffCalcDerivativeModule::kNoteBookHeight - 1));
}

} // namespace derivative_module
using namespace derivative_module;

IADiffCalcDerivativeModule::IADiffCalcDerivativeModule(const KitRect& rect, QDModuleWindow* owner,
                                                       IADiffCalcDocument* doc, QDMainFrame* frame)
    : TableWindow(rect, owner, doc, frame, KindDerivative), document(doc) {
    type = IADiffCalc::kDerivativeModule;
    menu = new IADiffCalcDerivativeMenu();
    notebook = new IADiffCalcNoteBook(DmStrip(fullRect), this, doc, frame, IADiffCalcNoteBook::kId);
    for (unsigned char i = 0; i < IADiffCalcNoteBook::kTabs; ++i)
        notebook->SetTabName(i, GetLangText(kDmTabNames[i]));
    auto* page = new IADiffCalcDerivativeWindow(DmStrip(fullRect), 1);
    page->status &= static_cast<unsigned short>(~kDmPageStatusRemoved);
    page->SetScrollMode(2);
    page->colors[0] = 0xFFFF;
    // Tabs count from 0, so this page belongs to the third one, named by text 2810.
    notebook->SetTabWindow(2, page);
    Add(notebook, 0);
    SetScrollWindowTopMargin(kNoteBookHeight);
    // Read before the next line clears it, since the destructor writes this value back.
    savedDerivativeFlag = GetGSETUP_FLAG(GSETUP_DERIVATIVE);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 0);
    DeleteAllGraph();
}

IADiffCalcDerivativeModule::~IADiffCalcDerivativeModule() {
    delete menu;
    menu = nullptr;
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, savedDerivativeFlag);
}

void IADiffCalcDerivativeModule::Resize(KitRect r) {
    TableWindow::Resize(r);
    if (notebook)
        notebook->Resize(DmStrip(fullRect));
}

void IADiffCalcDerivativeModule::AddUI() { menu->AddToolMenu(dynamic_cast<QDWindow*>(uiWindow)); }

KitMenuDescriptionML* IADiffCalcDerivativeModule::GetMenuDescriptionML() {
    return IADiffCalcDerivativeMenu::GetMainMenu();
}

void IADiffCalcDerivativeModule::AddFormula() {
    // The old functions go first, so that f' ends up as Function(0), from which SetTable takes its
    // column width.
    DeleteAllGraph();
    std::string f;
    IADiffCalcMcs::LoadString("system", gStrFunctionKey, f);
    std::string code;
    IADiffCalcMisc::DispCodeToInCode(code, IADiffCalcMisc::DerivativeText(f, 1));
    AddGraph(new GraphFunction(264, code.c_str(), 1, 0, 0));
}

int IADiffCalcDerivativeModule::CheckTableData(int* count) {
    uint32_t n = 0, size = 0;
    unsigned char* data = nullptr;
    const int e = ClibGetListInfo("system", gStrTableXKey, &size, &data, nullptr, &n);
    // A list that cannot be read counts as 0 points, whatever n holds.
    if (count)
        *count = e ? 0 : static_cast<int>(n);
    return e;
}

int IADiffCalcDerivativeModule::RowCount() {
    int rows = 0, columns = 0;
    if (!HasMatrix() || GetMatSize(rows, columns) != 0)
        return 0;
    return rows;
}

int IADiffCalcDerivativeModule::SetTable() {
    CalcBusyDispON();
    int count = 0;
    if (CheckTableData(&count) != 0)
        return kDmNoList;
    // Columns per function. The matrix gets width * FunctionCount() + 1 of them, the extra one for
    // x: a width of 1 with one function makes 2. Without a function only the x column remains.
    const int width = FunctionCount() ? TableWidth(Function(0)->kindFlags, false) : 1;
    DeleteMatrix();
    char folderName[9] = "system";
    char name[9] = {};
    // At most 8 characters go into 9 zeroed bytes, so the name stays terminated.
    std::memcpy(name, gStrTableKey, strnlen(gStrTableKey, 8));
    if (count <= 0 ||
        ClibCreateMatrix(folderName, name, sizeof(obcd), static_cast<uint32_t>(count),
                         static_cast<uint32_t>(width * FunctionCount() + 1), 1) != 0)
        return kDmMemory;
    // The list counts from 0 and the table rows from 1, so item 0 fills row 1. A failure on the
    // way deletes the matrix, so that no half-filled table is left.
    for (int i = 0; i < count; ++i) {
        obcd x{};
        int t = 0;
        if (ClibGetListData("system", gStrTableXKey, sizeof x, static_cast<uint32_t>(i), &t, &x) != 0) {
            DeleteMatrix();
            return kDmMemory;
        }
        if (int e = TableDataCalc(reinterpret_cast<const unsigned char*>(gStrTableKey), x, i + 1)) {
            DeleteMatrix();
            return e;
        }
    }
    return 0;
}

int IADiffCalcDerivativeModule::DelTable(int index) {
    CalcBusyDispON();
    // x and y are paired by position, so both lists lose the same zero-based index; the graph then
    // drops its plot of that index before it redraws.
    ClibDelListData("system", gStrTableXKey, static_cast<uint32_t>(index));
    ClibDelListData("system", gStrTableYKey, static_cast<uint32_t>(index));
    if (QDMainFrame* frame = GetMainFrame())
        if (auto* graph = dynamic_cast<IADiffCalcGraphModule*>(frame->GetModuleOfType(IADiffCalc::kGraphModule))) {
            graph->Tool()->DelPlot(index);
            graph->ExecuteDerivativeRedrawGraph();
        }
    return 0;
}

int IADiffCalcDerivativeModule::DelAllTable() {
    for (const char* key : {gStrTableXKey, gStrTableYKey, gStrTableKey})
        IADiffCalcMcs::RemoveKey(key);
    ClearTable();
    return 0;
}

void IADiffCalcDerivativeModule::MoveTableScroll() {
    const int rows = RowCount();
    if (rows <= visibleRows)
        return;
    // Puts the cursor on the last row, at the foot of the view: with 10 rows and 6 visible,
    // firstRow is 5 and cursorRow 6, and 5 + 6 - 1 = 10.
    firstRow = rows - visibleRows + 1;
    cursorColumn = 1;
    cursorRow = visibleRows;
}

void IADiffCalcDerivativeModule::ShikiDispT(int, unsigned short) {
    KitPrompt* line = ScrollArea() ? ScrollArea()->Formula(0) : nullptr;
    if (!line)
        return;
    std::string f;
    IADiffCalcMcs::LoadString("system", gStrFunctionKey, f);
    line->colors[2] = kDmFormulaColour;
    line->DataSet(("y=" + f).c_str());
    if (line->IsVisible())
        line->Redraw();
}

unsigned short IADiffCalcDerivativeModule::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    switch (t) {
    case MsgClose:
    case MsgHide:
    case MsgQuit:
        // The graph may have changed the predicted and regression functions.
        if (document)
            document->SetIsLoadMcs(1);
        return 0;
    case MsgGainFocus: {
        ShikiDispT(0, kDmFormulaColour);
        focusLost = 0;
        const unsigned short answer = QDModuleWindow::Message(m);
        UpdateMenu();
        return answer;
    }
    case kDmSettingsChanged:
    case IADiffCalc::kGraphFirstFocus:
        SendDrawMessageToGraph(this);
        return 0;
    case IADiffCalc::kCloseRequest:
        if (document)
            document->SetNoteBookSelectTabNum(0);
        CloseGraphModule();
        return 0;
    default: break;
    }
    // Tested ahead of the command switch, so that the notebook's signals are not decoded as
    // commands.
    if (t == SignalType(IADiffCalcNoteBook::kId) && notebook)
        return notebook->Message(m);
    switch (DmCommand(t)) {
    case DerivMenu::ClearAll:
    case DerivMenu::Determ:
    case DerivMenu::ClearRegression:
    case DerivMenu::ClearDetermined: {
        KitMessage copy = m;
        SendMessageToGraph(copy, this, 0xFFFF, true);
        return 0;
    }
    case DerivMenu::Trace:
    case DerivMenu::Pinch:
    case DerivMenu::ZoomIn:
    case DerivMenu::ZoomOut:
    case DerivMenu::ZoomBox:
        menu->UpdateGraphMenu(m, this);
        return 0;
    case DerivMenu::RegLinear:
    case DerivMenu::RegQuad:
    case DerivMenu::RegCubic:
    case DerivMenu::RegSinusoidal:
        menu->UpdateRegressionMenu(m, this);
        return 0;
    case DerivMenu::Delete: {
        // Worked out before TableWindow handles the message, since that may move the cursor. Rows
        // count from 1 and DelTable from 0, hence row - 1 below.
        const int row = firstRow + cursorRow - 1;
        const unsigned short answer = TableWindow::Message(m);
        DelTable(row - 1);
        return answer;
    }
    case 1026:
    case 1027:
    case 1028:
    case 1030: return TableWindow::Message(m);
    case 0: break;
    default: return QDModuleWindow::Message(m);
    }
    return TableWindow::Message(m);
}
