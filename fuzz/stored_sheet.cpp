// Sheets and values the spreadsheet takes from main memory: arbitrary bytes
// stored as the sheet kept between runs ("SSSave", read when the window
// opens), as a named sheet opened through the window, or as a list or
// matrix variable imported into the sheet. Byte 0 picks the way in. A kept
// sheet that does not read must stay as stored, and no loading copy may be
// left; a sheet that reads must keep to 999 x 64 and be written back whole
// when the window closes.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/spreadsheet/MCSImportExport.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

std::vector<unsigned char> Stored(const char* folder, const char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0) return {};
    return std::vector<unsigned char>(data, data + size);
}

void Check(const QDSpreadSheetDocument* doc) {
    if (!doc) std::abort();
    if (doc->rows > 999 || doc->columns > 64 || doc->ColumnArrayCount() > 64) std::abort();
    for (int i = 0; i < doc->ColumnArrayCount(); ++i)
        if (const QDSpreadCellArray* c = doc->GetColumn(i); c && c->GetSize() > 999) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 64 * 1024) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        fuzz::startToolkit();
        // A read that fails reports in an error window; answered at once,
        // as its modal run would wait for input that never comes.
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        return true;
    }();
    (void)started;
    do_free_all();
    // Main memory afresh for every input.
    BMCSFreeBlock();
    if (BMCSInitial() != 0) std::abort();
    breakTestsLeft = 4000;
    const int way = data[0] % 4;
    std::vector<unsigned char> bytes(data + 1, data + size);
    bytes.resize(bytes.empty() ? 4 : (bytes.size() + 3) / 4 * 4, 0);
    const auto n = static_cast<uint32_t>(bytes.size());
    switch (way) {
    case 0: BMCSCreateVariable("system", "SSSave", MCS_TYPE_MEM, n, bytes.data()); break;
    case 1: BMCSCreateVariable("main", "sheet", MCS_TYPE_MEM, n, bytes.data()); break;
    case 2: BMCSCreateVariable("main", "v", MCS_TYPE_LIST, n, bytes.data()); break;
    default: BMCSCreateVariable("main", "v", MCS_TYPE_MATRIX, n, bytes.data()); break;
    }
    const std::vector<unsigned char> kept = Stored("system", "SSSave");
    {
        auto* window = new SpreadSheetModuleWindow(KitRect(0, 0, 319, 400), nullptr, nullptr, way == 0);
        QDSpreadSheetDocument* doc = window->Document();
        Check(doc);
        if (way == 0) {
            if (!Stored("system", "SSLoad").empty()) std::abort();
            const bool read = Stored("system", "SSSave").empty();
            // Not read: the stored sheet is there as it was.
            if (!read && Stored("system", "SSSave") != kept) std::abort();
        } else if (way == 1) {
            QDReadMCSFile file("sheet", "main", SpreadSheetModuleWindow::kStoredSheetType);
            window->Open(file);
            Check(window->Document());
        } else {
            MCSImport import(QDString("v"), 1, 1, window->Document());
            import.ImportFromMCS();
            Check(window->Document());
        }
        delete window;
    }
    if (way == 0 && Stored("system", "SSSave").empty()) std::abort();
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    return 0;
}
