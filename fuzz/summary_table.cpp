// The summary table over outside data: a stored "summary" matrix of any
// size and element kinds (as an opened document may leave it) and the names
// of "StupList", then drawing, scrolling and cursor moves; and arbitrary
// function texts through the critical-point search and the table build,
// with a CAS that answers every command from the input. Every path must end
// with a result code, never a crash or a hang.
//
// Byte 0: bit 0 the f'' row, bit 1 the undefined-window layout, bits 2-4
// the source of the values (0 solve, 1-7 lists), bit 5 the view window
// undefined. Bytes 1-24: elements 2 and 3 of "StupList" (12 bytes each).
// Bytes 25-26: rows and logical columns of the stored matrix, then per
// matrix element a kind byte (0 ends the matrix), a length byte and that
// many data bytes. After a 0 byte: lines separated by "\n": the function,
// then the answers the CAS gives in turn (a line "!n" answers error n).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/table/CasCommandEvaluator.h"
#include "apps/table/SolveDerivative.h"
#include "apps/table/SummaryTableWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/QDString.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// Answers each command with the next line of the input, in turn.
class ScriptedCas : public CasCommandEvaluator {
public:
    std::vector<std::string> answers;
    size_t next = 0;
    long budget = 0;

    int Evaluate(const std::string&, int, std::string& result) override {
        result.clear();
        if (--budget < 0)
            return 1; // the break key, once the budget is spent
        if (answers.empty())
            return 2;
        const std::string& a = answers[next++ % answers.size()];
        if (!a.empty() && a[0] == '!')
            return std::atoi(a.c_str() + 1);
        result = a;
        return 0;
    }
    int Solve(const std::string& text, std::string& result, bool& numeric) override {
        numeric = false;
        return Evaluate(text, 1, result);
    }
};

void key(SummaryTableWindow* t, unsigned short code) {
    KitMessage m(31, t, nullptr, code);
    t->Message(m);
}

// The keys in turn, the table's cells filled for each; the table is drawn
// only at the key "drawn" (a redraw at every key cost more than all the
// reading of the cells).
void keys(SummaryTableWindow* t, std::initializer_list<unsigned short> codes, size_t drawn) {
    size_t i = 0;
    for (unsigned short k : codes) {
        if (i++ == drawn)
            t->AddStatus(KitThing::StatusVisible);
        else
            t->RemoveStatus(KitThing::StatusVisible);
        key(t, k);
    }
    t->AddStatus(KitThing::StatusVisible);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 27 || size > 4000)
        return 0;
    static ScriptedCas cas;
    static SummaryTableWindow* table = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0)
            std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        for (const char* word : {"Sheet", "Graph2D", "ViewWindow", "f1-f100"})
            Regist_GraphInitTokubetuCode(U("system"), U(word));
        const obcd zero{};
        for (int i = 0; i < 11; ++i)
            CreateSystemReal(ViewWindowRealName(i), &zero);
        InitialViewWin();
        SetCasCommandEvaluator(&cas);
        auto* t = new SummaryTableWindow(KitRect(0, 28, 319, 180), nullptr, nullptr, nullptr);
        KitThing::Presentation()->Add(t, 0);
        return t;
    }();
    const unsigned setup = data[0];
    SetGSETUP_FLAG(GSETUP_SUMMARY_DERIVATIVE, setup & 1);
    SetGSETUP_FLAG(GSETUP_SUMMARY_TABLE, (setup >> 2) & 7);
    SetGSETUP_FLAG(GSETUP_SUMMARY_LIST_SET, 1);
    SetUndefined((setup >> 5) & 1);
    table->flagWord = static_cast<uint16_t>((setup & 1) ? table->flagWord | 2 : table->flagWord & ~2);

    char sys[9] = "system", stup[9] = "StupList";
    BMCSDeleteVariable("system", "StupList");
    if (ClibCreateList(sys, stup, 12, 4, 5) == 0) {
        ClibSetListData("system", "StupList", 12, 2, 5, data + 1);
        ClibSetListData("system", "StupList", 12, 3, 5, data + 13);
    }

    // The stored matrix, as found.
    const uint32_t rows = data[25] % 5 + 1, columns = 2 * (data[26] % 64 + 1);
    char folder[9] = "system", matrix[9] = "summary";
    BMCSDeleteVariable("system", "summary");
    size_t at = 27;
    if (ClibCreateMatrix(folder, matrix, 4, rows, columns, 18) == 0)
        for (uint32_t e = 0; e < rows * columns && at + 2 <= size && data[at] != 0; ++e) {
            const int type = data[at] % 20;
            const size_t length = std::min<size_t>(data[at + 1] % 32, size - at - 2);
            std::vector<unsigned char> bytes((length + 3) / 4 * 4 + 4, 0);
            std::memcpy(bytes.data(), data + at + 2, length);
            ClibSetMatData("system", "summary", static_cast<uint32_t>(bytes.size()), e / columns, e % columns, type,
                           bytes.data());
            at += 2 + length;
        }
    table->undefinedWindow = (setup >> 1) & 1;
    table->functionText = QDString("x^2");
    table->CreateTable();
    table->DispTable();
    keys(table, {607, 607, 609, 609, 609, 609, 609, 608, 606, 607, 602, 609, 609, 27}, 12);

    // A function and the CAS's answers from the rest.
    if (at < size && data[at] == 0)
        ++at;
    std::vector<std::string> lines(1);
    for (; at < size; ++at) {
        if (data[at] == '\n')
            lines.emplace_back();
        else if (data[at] != 0)
            lines.back() += static_cast<char>(data[at]);
    }
    cas.answers.assign(lines.begin() + 1, lines.end());
    cas.next = 0;
    cas.budget = 400;
    QDString f(lines[0].c_str()), d1, d2, list;
    int count = 0, undefinedWindow = 0;
    obcd lo{}, hi{};
    SolveDerivative(f, d1, d2, list, count, lo, hi, undefinedWindow, setup & 1);
    cas.next = 0;
    cas.budget = 400;
    table->functionText = QDString(lines[0].c_str());
    if (table->CalcTable() == 0) {
        table->CreateTable();
        table->DispTable();
        keys(table, {609, 609, 609, 609, 607, 608, 606}, 6);
    }
    table->ClearTable();
    KitThing::MessageQueue()->Flush();
    do_free_all();
    return 0;
}
