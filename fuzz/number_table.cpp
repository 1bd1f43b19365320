// The number table over outside data: a stored table matrix of any size
// and element types (as an opened document or a link may leave it), the
// range reals and the names of "StupList", read as the table reads them:
// the stored size, every cell's kind, value and display text, the cells
// laid out, then a build from the range or the list read again, and an
// expression dropped on it. The table is never shown: no pixels are drawn
// (the tests walk its keys and draws). Every path must end with a result
// code, never a crash or a hang; a budget of break tests bounds the
// evaluations.
//
// Byte 0: bit 0 derivative columns, bits 1-2 the cell width setting, bit 3
// a list named by "StupList" instead of the range, bits 4-7 the break-test
// budget (in thousands, plus one). Bytes 1-36: start, end and step as raw
// 12-byte reals. Bytes 37-60: the two 12-byte elements of "StupList".
// Bytes 61-62: rows and columns of the stored matrix, then per element a
// type byte and 12 data bytes, as far as the input goes; the rest after a
// NUL byte is the dropped text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/table/TableWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/QDString.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

long breakTestsLeft = 0;

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

void storeFunction(const char* name, const char* text) {
    _GRAPHTYPE flags;
    flags.type = 3123;
    flags.checked = 1;
    flags.color = 0x633F;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    int position = 0;
    InterMediate_ConvertMacro2("system", name, text, InterMediate_GraphArg(name), bytes, &position);
}

// The table with its cell formatting at hand.
class Table : public TableWindow {
public:
    using TableWindow::TableWindow;
    using TableWindow::FormatCell;
};

// Every stored cell's kind, value and display text, as the cells show them.
void readCells(Table* t) {
    int rows = 0, columns = 0;
    t->GetMatSize(rows, columns);
    for (int r = 1; r <= rows && r <= 64; ++r)
        for (int c = 1; c <= columns; ++c) {
            (void)t->GetMatType(r, c);
            obcd v{};
            t->GetMatBCD(r, c, v);
            char text[64];
            t->FormatCell(v, text, sizeof text);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 63 || size > 4000)
        return 0;
    static Table* table = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0)
            std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        for (const char* word : {"Sheet", "Graph2D", "f1-f100"})
            Regist_GraphInitTokubetuCode(U("system"), U(word));
        storeFunction("y1", "x^2");
        storeFunction("y2", "1/x");
        const obcd zero{};
        for (const char* name : {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"})
            CreateSystemReal(name, &zero);
        return new Table(KitRect(0, 28, 319, 460), nullptr, nullptr, nullptr, TableWindow::KindNumber);
    }();
    const unsigned setup = data[0];
    breakTestsLeft = (static_cast<long>(setup >> 4) + 1) * 1000;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, setup & 1);
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, (setup >> 1) & 3);
    SetGSETUP_FLAG(GSETUP_TABLE_VARIABLE, (setup & 8) ? 7 : 0);
    SetGSETUP_FLAG(GSETUP_TABLE_LIST_SET, 1);

    const char* names[3] = {"\xE4\x2C", "\xE4\x2D", "\xE4\x2E"};
    for (int i = 0; i < 3; ++i) {
        obcd v;
        std::memcpy(&v, data + 1 + 12 * i, 12);
        WriteSystemRealData(names[i], &v);
    }
    char sys[9] = "system", stup[9] = "StupList";
    BMCSDeleteVariable("system", "StupList");
    if (ClibCreateList(sys, stup, 12, 2, 5) == 0) {
        ClibSetListData("system", "StupList", 12, 0, 5, data + 37);
        ClibSetListData("system", "StupList", 12, 1, 5, data + 49);
    }

    // The stored matrix, as found.
    const uint32_t rows = data[61] % 64 + 1, columns = data[62] % 12 + 1;
    char folder[9] = "system", matrix[9] = "\xE4\x2F";
    BMCSDeleteVariable("system", "\xE4\x2F");
    size_t at = 63;
    if (ClibCreateMatrix(folder, matrix, 12, rows, columns, 1) == 0)
        for (uint32_t e = 0; e < rows * columns && at + 13 <= size && data[at] != 0; ++e, at += 13) {
            const int type = data[at] % 20;
            ClibSetMatData("system", "\xE4\x2F", 12, e / columns, e % columns, type, data + at + 1);
        }
    table->SetFunction();
    readCells(table);
    table->CreateTable();
    table->DispTable();

    // A build from the range or the list, read again.
    if (table->SetTable() == 0) {
        readCells(table);
        table->CreateTable();
        table->DispTable();
    }

    // The dropped text.
    if (at < size) {
        std::string text(reinterpret_cast<const char*>(data + at + 1), size - at - 1);
        if (text.find('\0') == std::string::npos && !text.empty())
            table->DropText(QDString(text.c_str()));
    }
    table->ClearTable();
    KitThing::MessageQueue()->Flush();
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    do_free_all();
    return 0;
}
