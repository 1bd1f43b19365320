#include "apps/pictureplot/PicturePlotTXTYWindow.h"

#include <cctype>
#include <string>
#include <utility>

#include "apps/charts/SpreadGraphData.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPRegressionStatistics.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotSheetArt.h"
#include "apps/pictureplot/PPViewWindowDialog.h"
#include "toolkit/kit/KitGlobals.h"
#include "apps/spreadsheet/EllipsisPrompt.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "numbers/obcd.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "core/QDClipboard.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {


constexpr unsigned char kTxApplicationModule = 244;
constexpr unsigned short kTxOk = 1002;
constexpr unsigned short kTxMsgHide = 6, kTxMsgQuit = 44, kTxMsgStore = 45, kTxMsgLoseFocusSoon = 7;
constexpr unsigned short kTxMsgResize = 4;
constexpr unsigned short kTxMsgFocusGained = 16, kTxMsgFocusLost = 17, kTxMsgFocusBack = 50, kTxMsgKey = 31;
constexpr unsigned short kTxMsgPointerEnter = 18, kTxMsgPointerExit = 19, kTxMsgViewChanged = 3849;
constexpr unsigned short kTxMsgActivateUndo = 3885;
constexpr unsigned short kTxMsgCut = 33, kTxMsgCopy = 34, kTxMsgPaste = 35, kTxMsgDelete = 47, kTxKeyDelete = 8;
constexpr unsigned short kTxMsgQuitSave = 3881, kTxSettingsChanged = 3841;
constexpr int kTxSettingsDefault = 1907;
constexpr unsigned short kTxDispStatOn = 36969, kTxDispStatOff = 36970;
constexpr unsigned short kTxRegressionColour = 25407;

// The regression commands and the kinds they fit (36696, degree five, has
// no menu entry).
struct TxRegressionCommand {
    unsigned short message;
    int kind;
};
constexpr TxRegressionCommand kTxRegressions[] = {
    {36632, 1}, {36648, 2}, {36664, 3}, {36680, 4}, {36696, 5}, {36712, 6},
    {36728, 8}, {36744, 7}, {36984, 9}, {37000, 10}, {37016, 11}, {37032, 12},
};

constexpr unsigned short kTxMenuItem = 0x8000, kTxMenuSeparator = 0x0100, kTxMenuCheck = 0x0200;
constexpr uint32_t kTxTextOnly = 0xFFFFFFFF;
constexpr KitMenuDescriptionML TxItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kTxMenuItem), nullptr};
}
constexpr KitMenuDescriptionML TxCheckItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kTxMenuItem | kTxMenuCheck), nullptr};
}
constexpr KitMenuDescriptionML TxSub(uint32_t message, unsigned short id, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(id, kTxMenuItem), sub};
}
constexpr KitMenuDescriptionML TxSeparator() { return {nullptr, kTxTextOnly, KitMenuIdStyle(0, kTxMenuSeparator), nullptr}; }
constexpr KitMenuDescriptionML TxEnd() { return {nullptr, 0, 0, nullptr}; }

// Each table lists its entries bottom first, the bar its menus right first.
KitMenuDescriptionML TxGEdit[] = {
    TxSeparator(), TxItem(123, 1029), TxItem(46, 1028), TxItem(45, 1027), TxSeparator(), TxItem(2645, 2653), TxSeparator(),
    TxItem(52, 3846), TxEnd(),
};
KitMenuDescriptionML TxGView[] = {
    TxItem(1379, 3014), TxSeparator(), TxItem(1206, 2134), TxItem(684, 3013), TxItem(683, 3012), TxSeparator(),
    TxItem(1180, 3011), TxItem(1204, 3010), TxItem(1493, 3009), TxEnd(),
};
KitMenuDescriptionML TxGRegression[] = {
    TxItem(555, 2306), TxItem(554, 2305), TxItem(553, 2287), TxItem(552, 2304), TxItem(551, 2286), TxItem(550, 2288),
    TxItem(549, 2284), TxItem(548, 2283), TxItem(547, 2282), TxItem(546, 2303), TxItem(545, 2281), TxEnd(),
};
KitMenuDescriptionML TxGTransform[] = {TxItem(2779, 3017), TxItem(2780, 3016), TxEnd()};
KitMenuDescriptionML TxGGraph[] = {
    TxItem(2783, 3018), TxSub(2786, 0, TxGTransform), TxSeparator(), TxCheckItem(569, 2302), TxSub(2240, 1, TxGRegression),
    TxItem(674, 3019), TxEnd(),
};
KitMenuDescriptionML TxGMenus[] = {TxSub(1490, 0, TxGGraph), TxSub(1022, 0, TxGView), TxSub(41, 0, TxGEdit), TxEnd()};

const QDMultiButtonDescription kTxViewItems[] = {
    {&gbGraphWindowTrace, 3009, "SelectDrag"},  {&gbGraphViewWindow, 1905, "VWindow"},
    {&gbGraphWindowZoomBox, 3010, "ZoomBox"},   {&gbGraphWindowEditor, 3011, "Pan"},
    {&gbGraphWindowZoomIn, 3012, "ZoomIn"},     {&gbGraphWindowZoomOut, 3013, "ZoomOut"},
    {&gbGraphWindowZoomFit, 2134, "ZoomFit"},   {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kTxRegressionItems[] = {
    {&gbGraphWindowTrace, 2281, "RegLinear"},        {&gbGraphWindowTrace, 2303, "RegMedMed"},
    {&gbGraphWindowTrace, 2282, "RegQuad"},          {&gbGraphWindowTrace, 2283, "RegCubic"},
    {&gbGraphWindowTrace, 2284, "RegQuartic"},       {&gbGraphWindowTrace, 2288, "RegLogarithmic"},
    {&gbGraphWindowTrace, 2286, "RegExponential"},   {&gbGraphWindowTrace, 2304, "RegAbExponential"},
    {&gbGraphWindowTrace, 2287, "RegPow"},           {&gbGraphWindowTrace, 2305, "RegSinusoidal"},
    {&gbGraphWindowTrace, 2306, "RegLogistic"},      {nullptr, 0, nullptr},
};

bool TxWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The t-x view's series hold t, y and x with only t and x marked: the
// points are x against t, the y between them is not drawn.
class PPTimeScatterCalcGraph : public PPScatterCalcGraph {
public:
    using PPScatterCalcGraph::PPScatterCalcGraph;
    Graph* clone() override {
        auto* copy = new PPTimeScatterCalcGraph(data, curveList);
        copy->AfterClone(this);
        return copy;
    }
    int FirstSeries() override { return data && SplitAcrossSeries() ? data->NCols() - 1 : 1; }
};

} // namespace

QDString CaptionWithT(const char* text) {
    std::string out = text ? text : "";
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != 'x') continue;
        // Digits in front are a coefficient (2x), unless they end a name.
        size_t j = i;
        while (j > 0 && std::isdigit(static_cast<unsigned char>(out[j - 1]))) --j;
        const bool before = j > 0 && TxWordCharacter(out[j - 1]);
        const bool after = i + 1 < out.size() && TxWordCharacter(out[i + 1]);
        if (!before && !after) out[i] = 't';
    }
    return QDString(out.c_str());
}

// ---- construction ------------------------------------------------------------------------

PicturePlotTXTYWindow::PicturePlotTXTYWindow(KitRect rect, QDMainFrame* frame, QDDocument* document,
                                             QDModuleWindow* app, int kind)
    : PicturePlotGraphBase(rect, frame, document), viewKind(kind) {
    type = kModuleType;
    KitRect area = clientRect;
    area -= 1;
    geomWindow = new PicturePlotGeomWindow(area, 1, kind);
    Add(geomWindow, 0);
    geomWindow->SetMode(new PicturePlotTXTYWaitForDropMode(this));
    SetDefaultFocus(geomWindow);
    if (app && app->ModuleType() == kTxApplicationModule) {
        application = static_cast<PicturePlotModuleWindow*>(app);
        showStats = application->showStats;
        application->mode = 2;
        fileName = application->fileName;
        folderName = application->folderName;
        application->SetTColumnData();
    }
    KeepFitRegion();
}

PicturePlotTXTYWindow::~PicturePlotTXTYWindow() {
    LeaveTrace(false);
    if (PPCalcGraph* g = CalcGraph()) {
        PCalcGraphData basic = g->data ? g->data->BasicData() : PCalcGraphData();
        if (auto* cached = dynamic_cast<CachedSpreadGraphData*>(basic.Get()))
            cached->CreatePrescaledUnMatchData(g->ButtonType());
    }
    if (description) description->location.liveData = nullptr;
    if (application) {
        if (application->txtyWindow == this) application->txtyWindow = nullptr;
        application->graphWindow = nullptr;
        if (application->mode == 2) application->mode = 0;
    }
}

KitStatusBar* PicturePlotTXTYWindow::CreateStatusBar() { return new EllipsisKitStatusBar(); }

KitMenuDescriptionML* PicturePlotTXTYWindow::GetMenuDescriptionML() { return TxGMenus; }

void PicturePlotTXTYWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    auto dropDown = [&](const QDMultiButtonDescription* items) {
        KitRect r(0, 0, 28, 14);
        auto* b = new QDDropDownButton(r, items, 2, 1, 1, 0x8000);
        toolbar->AddToolbarButton(b, 0);
        return b;
    };
    viewButton = dropDown(kTxViewItems);
    pictureButton = ::AddToolbarButton(toolbar, {2655, &gbPicturePlotLaunch, "DispPictPlot"}, 0);
    tyButton = ::AddToolbarButton(toolbar, {3016, &gbPicturePlotTY, "=>t-y"}, 0);
    txButton = ::AddToolbarButton(toolbar, {3017, &gbPicturePlotTX, "=>t-x"}, 0);
    sheetButton = ::AddToolbarButton(toolbar, {2656, &gbPicturePlotSheet, "ModSpread"}, 0);
    regressionButton = dropDown(kTxRegressionItems);
    traceButton = ::AddToolbarButton(toolbar, {3019, &gbGraphWindowTrace, "VFieldPoint"}, 0);
    axesButton = ::AddToolbarButton(toolbar, {3014, &gbGraphWindowZoomFit, "GraphStyle"}, 0);
    SetLockedButton(lockedTool);
}

void PicturePlotTXTYWindow::OnRemoveFromFrame() {
    // The toolbar goes with its buttons.
    viewButton = regressionButton = nullptr;
    pictureButton = sheetButton = axesButton = tyButton = txButton = traceButton = nullptr;
    QDModuleWindow::OnRemoveFromFrame();
}

void PicturePlotTXTYWindow::KeepFitRegion() {
    if (!geomWindow || !geomWindow->worldWindow) return;
    const s_region& v = geomWindow->worldWindow->world;
    fitXmin = v.xmin;
    fitXmax = v.xmax;
    fitYmin = v.ymin;
    fitYmax = v.ymax;
}

// ---- the calculated graph ----------------------------------------------------------------

PPCalcGraph* PicturePlotTXTYWindow::CalcGraph() const {
    if (traceOn) return dynamic_cast<PPCalcGraph*>(traceSavedGraph);
    return geomWindow ? dynamic_cast<PPCalcGraph*>(geomWindow->graph) : nullptr;
}

PPCalcGraph* PicturePlotTXTYWindow::GetCalcGraph() {
    if (traceOn) {
        LeaveTrace(true);
        SetSelectMode(false);
    }
    return CalcGraph();
}

PPCalcGraph* PicturePlotTXTYWindow::CreateCalcGraph(const PCalcGraphData& series) {
    if (!series) return nullptr;
    if (series->NCols() < 2) {
        series->PrepareData();
        return new PPSingleColumnScatterCalcGraph(series, &objects);
    }
    series->FirstColumnSeparate(true);
    series->PrepareData();
    return new PPTimeScatterCalcGraph(series, &objects);
}

void PicturePlotTXTYWindow::LoadGraph(SpreadsheetGraphDescription& d, bool keepStyle, bool forceMarkers,
                                      bool restoreColours) {
    if (!application) return;
    // The view's graph is replaced: trace mode must not keep the old one.
    if (traceOn) GetCalcGraph();
    objects.clear();
    description = PSpreadsheetGraphDescription(&d);
    // The series reads the copy with t and the data column swapped (the
    // sheet itself while the copy is missing) through a copy of the
    // location; the description holds no sheet.
    SpreadsheetGraphLocation location(d.location);
    location.selection.SetDocument(application->txtyDocument ? application->txtyDocument : application->Document());
    auto* sheetSeries = new PrescaledSpreadGraphData(location);
    PCalcGraphData series(sheetSeries);
    PPCalcGraph* g = CreateCalcGraph(series);
    if (!g) return;
    application->UpdateMenu();
    if (!keepStyle || forceMarkers) {
        g->SetMarkers((d.flags & SpreadsheetGraphDescription::FlagMarkers) != 0);
        g->SetLines((d.flags & SpreadsheetGraphDescription::FlagLines) != 0);
    } else if (d.graphType == CalcGraph::TypeScatter) {
        g->SetLines(false);
    }
    d.location.liveData = d.graphType == CalcGraph::TypeScatter ? sheetSeries : nullptr;
    if (d.location.liveData && restoreColours) sheetSeries->RestoreCachedUnMatchData(false);
    selection = PGeometrySelection();
    geomWindow->SetGraph(g);
    g->SetShowOutliers((d.flags & SpreadsheetGraphDescription::FlagOutliers) != 0);
    if (keepStyle) {
        geomWindow->graphStyle = 2;
        geomWindow->UpdateStyle();
        fitPending = true;
    } else {
        if (!(d.flags & SpreadsheetGraphDescription::FlagAutoBins)) {
            g->data->OnChangedElement();
            g->OnDataChanged(true);
        }
        geomWindow->graphStyle = d.graphStyle >= 0 && d.graphStyle < GeomWindow::kStyles ? d.graphStyle : 2;
        geomWindow->UpdateStyle();
        geomWindow->Zoom(s_region(d.xMin, d.yMin, d.xMax, d.yMax));
    }
    UpdateMenu();
}

void PicturePlotTXTYWindow::UpdateMenu() { CheckMenu(static_cast<short>(2302), showStats != 0); }

bool PicturePlotTXTYWindow::LookupButtonIndex(QDDropDownButton* button, unsigned short id) {
    const int index = button ? button->GetIndex(static_cast<short>(id)) : -1;
    if (index < 0) return false;
    LockButton(button, static_cast<unsigned short>(index));
    return true;
}

void PicturePlotTXTYWindow::LockButton(unsigned short id) {
    if (id == 0) return;
    if (!LookupButtonIndex(viewButton, id)) LookupButtonIndex(regressionButton, id);
}

void PicturePlotTXTYWindow::LockButton(QDDropDownButton* button, unsigned short index) {
    if (button != viewButton && button != regressionButton) return;
    // The picture first: showing another item lets go of the lock.
    button->SetIndex(index);
    for (QDDropDownButton* b : {viewButton, regressionButton})
        if (b && b->iconButton) b->iconButton->SetLocked(b == button ? 1 : 0);
}

void PicturePlotTXTYWindow::SetLockedButton(int which) {
    if (viewButton && viewButton->iconButton) viewButton->iconButton->SetLocked(which == 0 ? 1 : 0);
    if (pictureButton) pictureButton->SetLocked(0);
    if (traceButton) traceButton->SetLocked(which == 0 ? 0 : 1);
    lockedTool = which == 0 ? 0 : 2;
}

void PicturePlotTXTYWindow::OnAxes() {
    if (!geomWindow) return;
    // Only no axes, axes and axes with labels take part.
    geomWindow->graphStyle = (geomWindow->graphStyle + 1) % 3;
    geomWindow->UpdateStyle();
    UpdateDocumentFromWindow();
    FullRedraw();
}

void PicturePlotTXTYWindow::UpdateDocumentFromWindow() {
    PPCalcGraph* g = CalcGraph();
    if (!description || !g) return;
    SpreadsheetGraphDescription& d = *description.Get();
    g->GetDescription(d);
    d.location.selection.SetDocument(nullptr);
    if (geomWindow && geomWindow->worldWindow) {
        const s_region& v = geomWindow->worldWindow->world;
        d.xMin = v.xmin;
        d.xMax = v.xmax;
        d.yMin = v.ymin;
        d.yMax = v.ymax;
        d.graphStyle = geomWindow->graphStyle;
    }
}

// ---- following the sheet -----------------------------------------------------------------

void PicturePlotTXTYWindow::OnDataChanged() {
    if (!application) return;
    PPCalcGraph* g = GetCalcGraph();
    QDSpreadSheetDocument* sheet = application->Document();
    if (g && g->data && sheet) {
        PCalcGraphData underlying = g->data->UnderlyingData();
        CalcGraphData* series = underlying ? underlying.Get() : g->data.Get();
        // Only the data column follows; t in the copy stays as it was made.
        const int column = viewKind == 1 ? 2 : 1;
        for (int r = 1; r <= application->rowLimit; ++r) {
            SheetDataCell* cell = sheet->GetDataCell(r, viewKind);
            if (!cell) continue;
            obcd value{};
            if (cell->HasValue() && cell->HasRealValue()) value = cell->GetRealValue();
            else Cal_setundef_OBC(&value);
            if (series->CanSetElement(r - 1, column)) series->SetElement(r - 1, column, SCReal(value));
        }
        if (series->PrepareData()) fitPending = true;
        series->OnChangedElement();
        g->OnDataChanged(true);
    }
    if (!parent) {
        if (geomWindow) geomWindow->SetDirtyFlag();
        if (KitScreen* s = Screen()) s->Invalidate(fullRect);
        return;
    }
    SetStatus(QDString(""));
    FullRedraw();
    if (g) application->plotColour = g->GetCachedColor(0, 0);
}

// ---- drawing -----------------------------------------------------------------------------

void PicturePlotTXTYWindow::OnZoomToFit() {
    if (!geomWindow || !GetCalcGraph()) return;
    geomWindow->OnZoomRestore();
    UpdateDocumentFromWindow();
}

void PicturePlotTXTYWindow::Draw() {
    if (fitPending) {
        OnZoomToFit();
        fitPending = false;
        KeepFitRegion();
    }
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    PicturePlotTraceCursorOff(TraceFields());
    QDModuleWindow::Draw();
    // In trace mode the status bar shows the cursor's place.
    if (!traceOn) UpdateStatusFromSelection(false);
    if (s) s->EndDraw();
}

void PicturePlotTXTYWindow::FullRedraw() {
    CalcBusyDispON();
    PicturePlotTraceCursorOff(TraceFields());
    if (!geomWindow) return;
    geomWindow->SetDirtyFlag();
    if (KitScreen* s = Screen()) s->Invalidate(fullRect);
    if (parent) Draw();
}

void PicturePlotTXTYWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (geomWindow) {
        KitRect area = clientRect;
        area -= 1;
        geomWindow->Resize(area);
    }
    if (IsVisible() && geomWindow && geomWindow->graph) geomWindow->Zoom(s_region(fitXmin, fitYmin, fitXmax, fitYmax));
}

// ---- status, view window, regressions ----------------------------------------------------

void PicturePlotTXTYWindow::SetStatus(const QDString& text) {
    statusText = text;
    if (statusBar) statusBar->SetTextField(1, statusText.Text());
}

void PicturePlotTXTYWindow::UpdateStatusFromSelection(bool enable) {
    if (enable) statusOn = true;
    warningShown = false;
    PPCalcGraph* g = CalcGraph();
    const QDString caption = g ? g->SelectionDescription(viewKind, 0) : QDString(viewKind == 1 ? "t-x" : "t-y");
    if (statusOn) SetStatus(caption);
}

void PicturePlotTXTYWindow::SetSelectMode(bool lockSelect) {
    if (pictureButton) pictureButton->SetLocked(0);
    if (traceButton) traceButton->SetLocked(0);
    if (lockSelect || (viewButton && viewButton->ButtonId() == 3009)) {
        LookupButtonIndex(viewButton, 3009);
        LookupButtonIndex(regressionButton, 3009);
    }
    if (geomWindow) geomWindow->SetMode(new PicturePlotTXTYSelectMode(this));
}

// ---- the pen, undo and colour ------------------------------------------------------------

const char* PicturePlotTXTYWindow::PickCaption() const { return viewKind == 1 ? "t,x:(%f,%f)" : "t,y:(%f,%f)"; }

void PicturePlotTXTYWindow::MovePoint(PPCalcGraph* g, const SCReal& dx, const SCReal& dy) {
    auto* scatter = dynamic_cast<PPScatterCalcGraph*>(g);
    if (!scatter) {
        g->MoveSelection(dx, dy, PixelWidth());
        return;
    }
    // Only the copy's data value moves, never t; the sheet's own cell takes
    // the new value's text, unrounded.
    SCReal moved;
    bool known = false;
    {
        SCReal value(obcd{});
        Cal_setundef_OBC(&value.Value());
        scatter->MoveSelection(dx, dy, PixelWidth(), &value);
        moved = value;
        known = value.IsFinite();
    }
    int row = 0, series = 0;
    if (!application || !known || !g->GetSelectionIndexes(row, series)) return;
    QDSpreadSheetDocument* sheet = application->Document();
    SheetDataCell* cell = sheet ? sheet->GetDataCell(row + 1, viewKind) : nullptr;
    if (!cell) return;
    // A private copy: the sheet's undo keeps the cell as it was.
    auto* written = static_cast<SheetDataCell*>(cell->Clone());
    written->SetData(moved.AsString().Text());
    sheet->SetCell(QDCellReference(row + 1, viewKind), written);
    if (SpreadSheetWindow* grid = application->Grid()) grid->EvaluateSheet();
}

void PicturePlotTXTYWindow::Undo() {
    UndoGraphState();
    ActivateUndo();
}

void PicturePlotTXTYWindow::TapGraphColorSetting() {
    if (!GetCalcGraph() || !bTupCheck()) return;
    ChooseGraphColour(false);
}

bool PicturePlotTXTYWindow::ApplyViewWindow(SCReal xmin, SCReal xmax, SCReal ymin, SCReal ymax) {
    if (!geomWindow || !geomWindow->worldWindow || !GetCalcGraph()) return false;
    CalcBusyDispON();
    if (xmax < xmin) std::swap(xmin, xmax);
    if (ymax < ymin) std::swap(ymin, ymax);
    const s_region before = geomWindow->worldWindow->world;
    if (xmin == before.xmin && xmax == before.xmax && ymin == before.ymin && ymax == before.ymax) return false;
    // A view without width or height cannot be shown.
    if (!(xmin < xmax) || !(ymin < ymax)) {
        ErrorWindow(GetLangText(340), GetLangText(kMsgInvalidViewWindow), true);
        return false;
    }
    {
        SheetDrawingPair pair(this);
        geomWindow->Zoom(s_region(xmin, ymin, xmax, ymax));
    }
    KeepFitRegion();
    UpdateDocumentFromWindow();
    return true;
}

void PicturePlotTXTYWindow::OnViewWindow() {
    if (!geomWindow || !geomWindow->worldWindow) return;
    const s_region& v = geomWindow->worldWindow->world;
    SCReal xmin = v.xmin, xmax = v.xmax, ymin = v.ymin, ymax = v.ymax;
    CalcBusyDispON();
    // t and the data column, the dialog's form of this view.
    const int H = KIT_VIRTUAL_YSIZE;
    const int fullHeight = fullRect.bottom + 1 - fullRect.top >= (H - 107) / 2 + 69 ? 1 : 0;
    if (OnPPViewWindowDialog(viewKind, kViewWindowHeading, &xmin, &xmax, &ymin, &ymax, fullHeight) != kTxOk) return;
    ApplyViewWindow(xmin, xmax, ymin, ymax);
}

void PicturePlotTXTYWindow::MakeRegression(int kind) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return;
    CalcBusyDispON();
    SaveStateForUndo(kUndoCurves);
    g->SelectSeries(g->FirstSeries());
    {
        RegressionStatisticsShown shown(*g, viewKind);
        g->AddRegression(kind, showStats != 0, kTxRegressionColour);
    }
    g->ClearCurrentSelection();
    UpdateDocumentFromWindow();
    ActivateUndo();
    FullRedraw();
}

// ---- commands ----------------------------------------------------------------------------

bool PicturePlotTXTYWindow::NeedsSheet() {
    if (application) return true;
    ErrorWindow(GetLangText(340), GetLangText(kMsgNoSheet), true);
    return false;
}

void PicturePlotTXTYWindow::PostToApplication(unsigned short type, unsigned short data) {
    KitMessage m(type, application, nullptr, data);
    if (KitMessageQueue* q = MessageQueue()) q->Push(&m);
}

unsigned short PicturePlotTXTYWindow::Message(const KitMessage& m) {
    // A drop-down follows the command just given.
    if (IsVisible() && m.type >= 136) {
        const auto id = static_cast<unsigned short>((m.type - 136) / 16);
        if (id != 0 && !LookupButtonIndex(viewButton, id)) LookupButtonIndex(regressionButton, id);
    }
    // Any other command ends trace mode first: the view moves again, and
    // the command works on the calculated graph.
    const int signal = (m.type - 128) % 16;
    if (traceOn && m.type >= 136 && m.type != SignalType(3019) && m.type != 34264 && signal >= 8 && signal <= 10)
        GetCalcGraph();
    for (const TxRegressionCommand& r : kTxRegressions)
        if (m.type == r.message) {
            MakeRegression(r.kind);
            // Select comes back: the view drop-down takes the lock, the
            // regression one keeps showing the regression chosen.
            SetSelectMode(true);
            return 0;
        }
    switch (m.type) {
    case SignalType(1026):
    case kTxMsgCut:
    case SignalType(1027):
    case kTxMsgCopy:
        if (RouteEditMessage(m)) return 0;
        OnCopy();
        if (m.type == SignalType(1026) || m.type == kTxMsgCut) OnDelete();
        return 0;
    case SignalType(1028):
    case kTxMsgPaste:
        if (RouteEditMessage(m)) return 0;
        if (PPCalcGraph* g = GetCalcGraph(); g && g->AcceptsPaste() && mainFrame && mainFrame->GetClipboard())
            PasteClipboard(mainFrame->GetClipboard());
        return 0;
    case SignalType(1029):
    case kTxMsgDelete:
        OnDelete();
        return 0;
    case SignalType(2653):
        TapGraphColorSetting();
        return 0;
    case kTxMsgPointerEnter:
    case kTxMsgPointerExit:
        if (geomWindow) geomWindow->Message(m);
        return 0;
    case kTxMsgKey:
        if (m.data == kTxKeyDelete) {
            OnDelete();
            return 0;
        }
        // The arrows move the trace cursor; the view stays still.
        if (traceOn && m.data >= 606 && m.data <= 609) {
            PicturePlotTraceKey(geomWindow, TraceFields(), static_cast<short>(m.data));
            return 1;
        }
        break;
    case kTxMsgViewChanged:
        return 0;
    case kTxMsgActivateUndo:
        ActivateUndo();
        return 0;
    case SignalType(1905):
        if (NeedsSheet()) {
            SetStatus(QDString(""));
            OnViewWindow();
        }
        return 0;
    case SignalType(2134):
        OnZoomToFit();
        FullRedraw();
        SetSelectMode(true);
        return 0;
    case SignalType(3009):
        UpdateStatusFromSelection(false);
        if (geomWindow) geomWindow->SetMode(new PicturePlotTXTYSelectMode(this));
        SetLockedButton(0);
        LookupButtonIndex(viewButton, 3009);
        return 0;
    case SignalType(3010):
    case SignalType(3011):
        if (geomWindow) {
            if (m.type == SignalType(3010)) geomWindow->OnZoomBox();
            else geomWindow->OnPan();
        }
        SetLockedButton(0);
        return 0;
    case SignalType(3012):
    case SignalType(3013):
        if (geomWindow) {
            // Within the view's limits; a resize still brings back the
            // fitted view.
            if (m.type == SignalType(3012)) geomWindow->OnZoomIn();
            else geomWindow->OnZoomOut();
            UpdateDocumentFromWindow();
        }
        SetSelectMode(true);
        return 0;
    case SignalType(3014):
        OnAxes();
        return 0;
    case SignalType(3019):
        OnTrace();
        return 0;
    case kTxMsgResize:
        if (traceOn) {
            PicturePlotTraceCursorOff(TraceFields());
            const unsigned short answer = QDModuleWindow::Message(m);
            FullRedraw();
            return answer;
        }
        break;
    case kTxDispStatOn:
    case kTxDispStatOff:
        showStats = m.type == kTxDispStatOn ? 1 : 0;
        if (application) application->showStats = showStats;
        return 0;
    case PicturePlotModuleWindow::kShowGraph:
    case 4024:
        if (NeedsSheet()) PostToApplication(PicturePlotModuleWindow::kShowGraph);
        return 0;
    case SignalType(2656):
        if (NeedsSheet() && mainFrame) {
            SheetDrawingPair pair(mainFrame);
            mainFrame->ShowTopAndBottomWindows();
            if (application->Grid()) MoveFocusTree(application->Grid());
            mainFrame->Draw();
        }
        return 0;
    case SignalType(3016):
    case SignalType(3017):
    case SignalType(3018):
        if (NeedsSheet()) PostToApplication(m.type);
        return 0;
    case kTxMsgHide:
    case kTxMsgQuit:
    case kTxMsgStore:
        closing = true;
        UpdateDocumentFromWindow();
        break;
    case kTxMsgLoseFocusSoon:
        UpdateDocumentFromWindow();
        ClearSelection();
        break;
    case kTxMsgFocusLost:
        UpdateDocumentFromWindow();
        ClearSelection();
        if (IsVisible()) Draw();
        // Without the keys the view only takes drops.
        if (geomWindow) geomWindow->SetMode(new PicturePlotTXTYWaitForDropMode(this));
        break;
    case kTxMsgFocusGained:
    case kTxMsgFocusBack:
        if (!closing) {
            UpdateMenu();
            SetSelectMode(true);
        }
        break;
    case kTxSettingsChanged:
        if (m.data == kTxSettingsDefault && geomWindow) {
            geomWindow->graphStyle = 2;
            geomWindow->UpdateStyle();
            OnZoomToFit();
        }
        return 0;
    case kTxMsgQuitSave:
        if (application) application->secondWindow = 0;
        break;
    default:
        break;
    }
    return QDModuleWindow::Message(m);
}

// ---- the sheet window's side -------------------------------------------------------------

QDModuleWindow* PicturePlotModuleWindow::PartnerWindow(PicturePlotTXTYWindow* w) { return w; }

bool PicturePlotModuleWindow::OpenTxtyWindow(bool keepStyle, bool restoreColours, bool swap) {
    SpreadsheetGraphDescription* chart = txtyDescription.Get();
    if (!chart || !txtyDocument || !mainFrame) return false;
    KitScreen* screen = Screen();
    if (screen) screen->BeginDraw(this);
    if (mainFrame->KeypadOn()) mainFrame->HideKeypad();
    QDModuleWindow* active = mainFrame->ActiveWindow();
    const KitRect rect = mainFrame->AccompanyWindowRectangle(active ? active : this);
    const bool activeFilled = active && active->fullRect == QDMainFrame::FullAppRectangle();
    const bool atBottom = fullRect == mainFrame->ActualBottomWindowRect();
    status |= StatusVisible;
    CloseOtherWindow();
    txtyWindow = new PicturePlotTXTYWindow(rect, mainFrame, Document(), this, secondWindow == 1 ? 1 : 2);
    txtyWindow->LoadGraph(*chart, keepStyle, false, restoreColours);
    mainFrame->AccompanyWindow(this, txtyWindow, 1);
    if (activeFilled || swap) {
        mainFrame->SwapWindows();
        mainFrame->ToggleSecondWindow();
    } else if (atBottom) {
        mainFrame->SwapWindows();
    }
    txtyWindow->fitPending = true;
    if (screen) screen->Invalidate(mainFrame->fullRect);
    mainFrame->Draw();
    graphWindow = nullptr;
    if (screen) screen->EndDraw();
    return true;
}
