// The picture plot's graph functions, variable sliders and an imported
// sheet as main memory may hold them, read as the application reads them
// but without drawing. Byte 0 picks, for each of py1..py5, whether it is
// stored as a user function as it stands or converted from its bytes as
// text (bits 0-4), whether the text ones are checked (bit 5), whether the
// sheet comes as a matrix or a list (bit 6) and whether the sliders take
// their variables from the functions (bit 7); the rest is cut into seven
// pieces: the five functions, the slider records ("SLD_GRA1".."SLD_GRA3",
// 64 bytes each, then "SLD_INFO") and the variable imported into the
// sheet. The running application's sheet imports the variable at A1 (its
// graph is not redrawn); the Graph Editor's reading of the functions makes
// each one's curve, and the checked ones are evaluated where a small view
// window would draw them; the variable slider's records are read with the
// variables the functions offer; G-Solve searches the first function for
// its roots and extrema over a small view window, in a graph window that
// is never shown. Nothing may read past a variable, the import keeps to x
// and y of the rows in use, and every answer of a search is 0, 21 or an
// evaluation error. (The tests draw the curves and run the slider.)
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzPicturePlot.h"
#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graphics/Graph.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/spreadsheet/MCSImportExport.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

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

// What the last input left: its functions, records and variable.
void ForgetLastInput() {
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
}

// The records of the variable slider, and those it would make for the
// variables the function offers.
void ReadSliders(const unsigned char* code, bool variables) {
    for (int k = 1; k <= 3; ++k) {
        char name[9] = {};
        SliderGraphRecordName(k, name);
        SLIDER_DATA record;
        MCSGetVarData(name, &record);
    }
    SLIDER_INFO info;
    MCSGetSliderInfo(kSliderInfoRecord, &info);
    if (!variables || !code) return;
    QDString list;
    if (GetVariablesFromExpression(code, list, ppgraph::kGraphCode) != 0) return;
    QDString other;
    for (int i = 0; i < 3 && GetOneVariable(list, other, true); ++i) {
        SLIDER_DATA record;
        GetVarSliderData(&record, other.Text(), "main");
        obcd value{};
        ReadSliderVariable("main", other.Text(), &value);
    }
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
        // The import keeps to the picture plot's rows only while its sheet
        // is the active window: the application runs.
        KitAppInitialize_PICTPLOT(KitThing::Presentation());
        KitThing::MessageQueue()->Flush();
        return true;
    }();
    (void)started;
    static auto* solver = new PicturePlotGraphModuleWindow(KitRect(0, 0, 319, 527), nullptr, nullptr, nullptr, true);
    PicturePlotModuleWindow* sheet = fuzz::picturePlotSheet();
    if (!sheet || QDWindow::GetMainFrame()->ActiveWindow() != sheet) std::abort();
    ForgetLastInput();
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

    // The sheet imports the variable as from its menu.
    if (QDSpreadSheetDocument* d = sheet->Document()) {
        MCSImport import(QDString("fzsheet"), 1, 1, d);
        import.ImportFromMCS();
        for (int r = sheet->rowLimit + 1; r <= sheet->rowLimit + 3; ++r)
            if (d->GetDataCell(r, 1) || d->GetDataCell(r, 2)) std::abort();
        for (int r = 1; r <= 3; ++r)
            if (d->GetDataCell(r, 4)) std::abort();
    }

    // The editor's lines over the functions, each one's curve, the checked
    // ones evaluated; the sliders over each function's variables.
    std::string stored;
    for (int n = 1; n <= 5; ++n) {
        unsigned char* code = nullptr;
        unsigned char* second = nullptr;
        _GRAPHTYPE type{};
        if (!PPGetMCSGraph(n, code, second, type) || !code) continue;
        const std::string own = reinterpret_cast<const char*>(code);
        if (stored.empty()) stored = own;
        QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(own.c_str()));
        std::unique_ptr<gfunction> curve(PPCreateGFunction(17, &text));
        if (curve && type.checked)
            if (Graph* g = curve->graph())
                for (int x = -2; x <= 2; ++x) (void)g->Y(SCReal(x));
        ReadSliders(reinterpret_cast<const unsigned char*>(own.c_str()), how & 0x80);
    }

    // G-Solve of the first function with text.
    if (!stored.empty()) {
        using namespace graphbcd;
        solver->FreeSolveFunctions();
        delete solver->solvePoint;
        solver->viewWindow.xmin = Num(-2);
        solver->viewWindow.xmax = Num(2);
        solver->viewWindow.xdot = Text("0.25");
        solver->viewWindow.ymin = Num(-2);
        solver->viewWindow.ymax = Num(2);
        solver->viewWindow.ydot = Text("0.25");
        solver->solveFunctions[0] = new GraphFunction(GK_X | GK_OWNS_TEXT, stored.c_str(), 4, 0, 0xBDE0);
        solver->solveCount = 1;
        solver->solvePoint = new _COORD_();
        obcd target = Num(0), start = solver->viewWindow.xmin, result = ErrorValue(3);
        for (int i = 0; i < 3; ++i) {
            const int e = solver->GraphSolveX(609, target, start, result, 3060);
            CheckAnswer(e);
            if (e != 0) break;
        }
        for (int kind : {3061, 3062}) {
            obcd from = solver->viewWindow.xmin, found = ErrorValue(3);
            CheckAnswer(solver->GraphSolveM(kind, 609, from, found));
        }
    }
    fuzz::drainQueue();
    do_free_all();
    return 0;
}
