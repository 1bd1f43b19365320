// The sequence application reads what main memory holds: formula and
// initial-term records and the list "Sequence", which whole-state files and
// documents fill with any bytes. Building the recursion table and summing
// over them must end with a result code, never a crash or a hang. A budget
// of break tests bounds every build.
//
// The editor builds its lines over the records and the recursion table
// window builds and shows the table; what remains of the input after the
// formulas is an entry of the calculation window for StringConvert.
//
// Byte 0: bits 0-1 the recursive kind, bit 2 the sum display, bits 3-5 the
// table mode (taken modulo 5 when the list is not given), bit 6 whether
// the list "Sequence" is taken from the input. Byte 1: n start (bits 0-3)
// and the count of rows less one (bits 4-7). Then, when bit 6 is set, the
// list's 20 bytes; then the nine initial terms' 12 bytes each; then up to
// six zero-separated texts: the formulas of a, b, c of the recursive kind
// and of the explicit sheet, stored as they come (the last may lack its
// end), then the entry text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/table/Recursion.h"
#include "apps/table/RecursionTableWindow.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceStringConvert.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalIntegerConversions.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

long breakTestsLeft = 0;

int noWindow(const char*, const char*, bool) { return 1002; }

void takeBytes(unsigned char* out, size_t n, const uint8_t*& p, const uint8_t* end) {
    for (size_t i = 0; i < n; ++i)
        out[i] = p < end ? *p++ : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 2048) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        SetErrorWindowPresenter(noWindow);
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        return true;
    }();
    (void)started;
    const unsigned mode = data[0], range = data[1];
    const uint8_t* p = data + 2;
    const uint8_t* end = data + size;
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, static_cast<int>(mode & 3));
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, static_cast<int>((mode >> 2) & 1));

    BMCSDeleteVariable("system", "Sequence");
    if (mode & 0x40) {
        char folder[9] = "system";
        char list[9] = "Sequence";
        if (ClibCreateList(folder, list, 4, 5, 5) == 0)
            for (uint32_t k = 0; k < 5; ++k) {
                unsigned char element[4];
                takeBytes(element, 4, p, end);
                ClibSetListData(folder, list, 4, k, 5, element);
            }
    } else {
        SequenceEnsureList();
        Table(static_cast<int>((mode >> 3) & 7) % 5);
    }
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= 3; ++k) {
            obcd v{};
            takeBytes(v.b, sizeof v.b, p, end);
            SequenceWriteInitial(n, k, v);
        }
    const obcd start = [&] {
        obcd v{};
        Cal_longto_OBC(static_cast<int32_t>(range & 15), &v);
        return v;
    }();
    const obcd last = [&] {
        obcd v{};
        Cal_longto_OBC(static_cast<int32_t>((range & 15) + (range >> 4)), &v);
        return v;
    }();
    BMCSDeleteVariable("system", "\xE4\x45");
    BMCSDeleteVariable("system", "\xE4\x46");
    CreateSystemReal("\xE4\x45", &start);
    CreateSystemReal("\xE4\x46", &last);

    const int kinds[2] = {3136 + static_cast<int>(mode & 3), 3140};
    for (int i = 0; i < 6; ++i) {
        unsigned char name[3];
        if (!SequenceFormulaName(i % 3 + 1, kinds[i / 3], name)) continue;
        BMCSDeleteVariable("system", name);
        if (p >= end) continue;
        const uint8_t* stop = static_cast<const uint8_t*>(std::memchr(p, 0, static_cast<size_t>(end - p)));
        std::string bytes(reinterpret_cast<const char*>(p), static_cast<size_t>((stop ? stop : end) - p));
        p = stop ? stop + 1 : end;
        // Records take whole words; a text that fills them has no end.
        bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
        if (!bytes.empty())
            BMCSCreateVariable("system", name, MCS_TYPE_STRING, static_cast<uint32_t>(bytes.size()), bytes.data());
    }

    std::string entry;
    if (p < end)
        entry.assign(reinterpret_cast<const char*>(p), static_cast<size_t>(end - p));

    // The editor's lines and the table window over the records.
    static SequenceEditorWindow* editor = [] {
        auto* w = new SequenceEditorWindow(KitRect(0, 28, 319, 250), nullptr, nullptr, nullptr);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    static RecursionTableWindow* table = [] {
        auto* w = new RecursionTableWindow(KitRect(0, 251, 319, 500), nullptr, nullptr, nullptr);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    breakTestsLeft = 2000;
    editor->Message(KitMessage(SignalType(3121), editor, nullptr, 3121));
    table->Message(KitMessage(SignalType(3115), table, nullptr, 3115));
    KitThing::MessageQueue()->Flush();

    Recursion engine;
    for (int sheet = 0; sheet < 2; ++sheet) {
        SheetR(sheet);
        breakTestsLeft = 2000;
        const int e = engine.recursion();
        if (e < 0) std::abort();
    }
    for (int k = 1; k <= 6; ++k) {
        breakTestsLeft = 2000;
        obcd out{};
        const int type = k > 3 ? 3140 : 3136 + static_cast<int>(mode & 3);
        if (engine.sigma(k, out, -1, -1, type, 1 + static_cast<int>(range & 1)) < 0) std::abort();
    }
    breakTestsLeft = 2000;
    QDString text(entry.c_str());
    const int converted = StringConvert(text);
    if (converted != 0 && converted != 1) std::abort();
    do_free_all();
    return 0;
}
