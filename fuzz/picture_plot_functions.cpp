// The picture plot's graph functions, variable sliders and an imported
// sheet as main memory may hold them. Byte 0 picks, for each of py1..py5,
// whether it is stored as a user function as it stands or converted from
// its bytes as text (bits 0-4), whether the text ones are checked (bit 5),
// whether the sheet comes as a matrix or a list (bit 6) and whether the
// slider runs its animation (bit 7); the rest is cut into seven pieces: the
// five functions, the slider records ("SLD_GRA1".."SLD_GRA3", 64 bytes
// each, then "SLD_INFO") and the variable imported into the sheet. The
// sheet imports it at A1 and the graph follows; the Graph Editor reads the
// functions into its lines and the checked ones are drawn as curves; the
// variable slider opens over the graph on the records, steps and closes;
// G-Solve searches the first function for its roots and extrema over a
// small view window. Nothing may read past a variable, the import keeps to
// x and y of the rows in use, and every answer of a search is 0, 21 or an
// evaluation error.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzPicturePlot.h"
#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/spreadsheet/MCSImportExport.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

void CheckAnswer(int e) {
    if (e < 0) std::abort();
}

constexpr size_t kPieces = 7;
constexpr size_t kSliderRecord = sizeof(SLIDER_DATA), kSliderInfo = sizeof(SLIDER_INFO);

// Items are kept in multiples of 4 bytes.
void Store(const char* folder, const char* name, unsigned char type, std::vector<unsigned char> bytes) {
    bytes.resize((bytes.size() + 3) / 4 * 4, 0);
    BMCSDeleteVariable(folder, name);
    BMCSCreateVariable(folder, name, type, static_cast<uint32_t>(bytes.size()), bytes.data());
}

// What the last input left: its functions, records, variable, curves and
// points, and the sheet's undo step.
void ForgetLastInput(PicturePlotModuleWindow* sheet, PicturePlotGraphModuleWindow* graph) {
    graph->SliderClose(false);
    delete graph->graphObjects;
    graph->graphObjects = nullptr;
    graph->OnClear();
    graph->ClearPlotData(0);
    if (QDMainFrame* frame = QDWindow::GetMainFrame()) frame->SetUndoThing(nullptr);
    for (int n = 1; n <= 5; ++n) {
        unsigned char name[16] = {};
        SetFunctionString(name, ppgraph::kGraphCode, n);
        BMCSDeleteVariable("system", reinterpret_cast<char*>(name));
    }
    for (int k = 1; k <= 3; ++k) {
        char name[9] = {};
        SliderGraphRecordName(k, name);
        BMCSDeleteVariable("system", name);
    }
    BMCSDeleteVariable("system", kSliderScratchRecord);
    BMCSDeleteVariable("system", kSliderInfoRecord);
    BMCSDeleteVariable("main", "fzsheet");
    (void)sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8 * 1024) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        fuzz::startToolkit();
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        // The variable slider reads the graph functions only beside a
        // picture-plot graph in the main frame: the application runs.
        KitAppInitialize_PICTPLOT(KitThing::Presentation());
        KitThing::MessageQueue()->Flush();
        return true;
    }();
    (void)started;
    PicturePlotModuleWindow* sheet = fuzz::picturePlotSheet();
    PicturePlotGraphModuleWindow* graph = sheet ? sheet->graphWindow : nullptr;
    if (!graph) std::abort();
    ForgetLastInput(sheet, graph);
    fuzz::drainQueue();
    breakTestsLeft = 4000;

    const uint8_t how = data[0];
    const size_t piece = (size - 1) / kPieces;
    auto Piece = [&](size_t i) {
        const uint8_t* p = data + 1 + piece * i;
        return std::vector<unsigned char>(p, p + piece);
    };
    for (int n = 1; n <= 5; ++n) {
        std::vector<unsigned char> bytes = Piece(static_cast<size_t>(n - 1));
        unsigned char name[16] = {};
        SetFunctionString(name, ppgraph::kGraphCode, n);
        if (how & (1 << (n - 1))) {
            // Raw: the variable as main memory would hold it.
            bytes.resize((bytes.size() + 3) / 4 * 4 + 4, 0);
            BMCSCreateVariable("system", name, MCS_TYPE_FUNCTION, static_cast<uint32_t>(bytes.size()), bytes.data());
        } else {
            std::string text(bytes.begin(), bytes.end());
            text = text.substr(0, text.find('\0'));
            _GRAPHTYPE type{};
            type.type = ppgraph::kGraphCode;
            type.checked = static_cast<uint8_t>(how >> 5 & 1);
            type.color = static_cast<uint16_t>(n * 0x1111);
            PPStoreMCSGraph(n, text.c_str(), type);
        }
    }
    const std::vector<unsigned char> sliders = Piece(5);
    for (int k = 1; k <= 3; ++k) {
        const size_t at = kSliderRecord * static_cast<size_t>(k - 1);
        if (at >= sliders.size()) break;
        std::vector<unsigned char> record(sliders.begin() + static_cast<long>(at),
                                          sliders.begin() + static_cast<long>(std::min(sliders.size(), at + kSliderRecord)));
        record.resize(kSliderRecord, 0);
        char name[9] = {};
        SliderGraphRecordName(k, name);
        Store("system", name, kSliderRecordType, record);
    }
    if (sliders.size() > 3 * kSliderRecord) {
        std::vector<unsigned char> info(sliders.begin() + 3 * kSliderRecord, sliders.end());
        info.resize(kSliderInfo, 0);
        Store("system", kSliderInfoRecord, kSliderRecordType, info);
    }
    Store("main", "fzsheet", (how & 0x40) ? MCS_TYPE_MATRIX : MCS_TYPE_LIST, Piece(6));

    // The sheet imports the variable (with the keys, as from its menu) and
    // the graph follows.
    if (QDMainFrame* frame = QDWindow::GetMainFrame(); frame && frame->ActiveWindow() != sheet)
        frame->ShowWindow(sheet, true);
    fuzz::drainQueue();
    if (QDWindow::GetMainFrame()->ActiveWindow() != sheet) std::abort();
    if (QDSpreadSheetDocument* d = sheet->Document()) {
        MCSImport import(QDString("fzsheet"), 1, 1, d);
        import.ImportFromMCS();
        sheet->OnDataChanged();
        for (int r = sheet->rowLimit + 1; r <= sheet->rowLimit + 3; ++r)
            if (d->GetDataCell(r, 1) || d->GetDataCell(r, 2)) std::abort();
        for (int r = 1; r <= 3; ++r)
            if (d->GetDataCell(r, 4)) std::abort();
    }
    fuzz::drainQueue();
    graph = sheet->graphWindow;
    if (!graph) std::abort();

    // The editor over the functions; its checked lines drawn as curves.
    auto* dialog = new PPGraphDialog(17);
    dialog->UpdateGObject();
    QDString first;
    for (gobject* o : dialog->functions)
        if (auto* f = dynamic_cast<gfunction*>(o); f && first.IsEmpty()) first = f->AsString();
    auto* drawn = new PPGraphObjects;
    for (int i = 0; i < 5; ++i) {
        drawn->functions[i] = dialog->functions[i];
        dialog->functions[i] = nullptr;
    }
    delete dialog;
    graph->graphObjects = drawn;
    for (int n = 1; n <= 5; ++n) {
        unsigned char* text = nullptr;
        unsigned char* second = nullptr;
        _GRAPHTYPE type{};
        PPGetMCSGraph(n, text, second, type);
        if (type.checked) graph->MakeRegression(13, drawn->functions[n - 1], n);
    }
    graph->FullRedraw();
    fuzz::drainQueue();

    // The variable slider over the records: a few steps, or its own
    // animation, then closed.
    if (graph->OpenVariableSlider() == 0) {
        if (how & 0x80) {
            graph->StartSliderModifyAnimation();
            for (int i = 0; i < 64 && graph->animating; ++i) graph->OnSliderAnimationTimer();
            graph->StopSliderModifyAnimation();
        } else {
            for (int i = 0; i < 4; ++i) graph->ModifySlider(true);
        }
        graph->SliderClose(false);
    }
    fuzz::drainQueue();

    // G-Solve of the first function with text.
    unsigned char* code = nullptr;
    unsigned char* second = nullptr;
    _GRAPHTYPE type{};
    std::string stored;
    for (int n = 1; n <= 5 && stored.empty(); ++n)
        if (PPGetMCSGraph(n, code, second, type) && code) stored = reinterpret_cast<const char*>(code);
    if (!stored.empty()) {
        using namespace graphbcd;
        auto* window = new PicturePlotGraphModuleWindow(KitRect(0, 0, 319, 527), nullptr, nullptr, nullptr, true);
        window->viewWindow.xmin = Num(-2);
        window->viewWindow.xmax = Num(2);
        window->viewWindow.xdot = Text("0.25");
        window->viewWindow.ymin = Num(-2);
        window->viewWindow.ymax = Num(2);
        window->viewWindow.ydot = Text("0.25");
        window->solveFunctions[0] = new GraphFunction(GK_X | GK_OWNS_TEXT, stored.c_str(), 4, 0, 0xBDE0);
        window->solveCount = 1;
        window->solvePoint = new _COORD_();
        obcd target = Num(0), start = window->viewWindow.xmin, result = ErrorValue(3);
        for (int i = 0; i < 3; ++i) {
            const int e = window->GraphSolveX(609, target, start, result, 3060);
            CheckAnswer(e);
            if (e != 0) break;
        }
        for (int kind : {3061, 3062}) {
            obcd from = window->viewWindow.xmin, found = ErrorValue(3);
            CheckAnswer(window->GraphSolveM(kind, 609, from, found));
        }
        delete window;
    }
    fuzz::drainQueue();
    do_free_all();
    return 0;
}
