// Programs and functions in main memory come from whole-state documents and
// imported files with any bytes. The editor and the text-file window read
// them back as text (parameter list, text, kind; single-expression
// functions turned back from intermediate code), and the editor keeps work
// left unsaved in the temporary record of "@REV3", which it writes back
// when it opens. Any bytes must give a window, never a read past the
// variable or a crash.
//
// Byte 0: bit 0 a function (type 72) instead of a program (type 71),
// bit 1 the bytes also form the temporary record, bit 2 the text window's
// editable form. The rest is the data.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/program/ProgEditor.h"
#include "apps/program/ProgStoredText.h"
#include "apps/program/ProgTextOut.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        return true;
    }();
    (void)started;
    const int type = data[0] & 1 ? 72 : 71;
    const uint8_t* bytes = data + 1;
    const uint32_t n = static_cast<uint32_t>(size - 1);
    BMCSDeleteVariable("main", "f");
    if (n && BMCSCreateVariable("main", "f", type, n, bytes) != 0) return 0;
    if (data[0] & 2) {
        unsigned char head[20] = {2, 'm', 'a', 'i', 'n', 0, 0, 0, 0, 0, 'g'};
        BMCSCreateVariable("@REV3", "PrgTmpHd", 78, sizeof head, head);
        if (n) BMCSCreateVariable("@REV3", "PrgTmpPg", 78, n, bytes);
    }
    ProgStoredText text;
    ProgReadStoredText(bytes, n, type, text);
    {
        ProgTextOut window(KitRect(0, 0, 319, 300), nullptr, "main", "f", (data[0] & 4) == 0);
        (void)window.Text();
    }
    {
        ProgEditor editor(KitRect(0, 0, 319, 300), nullptr, nullptr, "main", "f", nullptr, 1, 0, 1);
        (void)editor.Text();
    }
    ProgTempFileDelete();
    BMCSDeleteVariable("main", "g");
    do_free_all();
    return 0;
}
