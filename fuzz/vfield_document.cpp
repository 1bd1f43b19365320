// The differential-equation application's last state "VFSave" is a
// main-memory variable that a loaded state file may have filled: any bytes,
// read as the stored item (with or without its item header), must give a
// document only when they read whole, and a document read must save and
// read back the same, never a crash or a hang.
//
// Byte 0 bit 0: the item header is expected. The rest is the item.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/diffeq/VFieldDocument.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "runtime/HandOver.h"

namespace {

std::vector<uint8_t> saved(VFieldDocument& d, bool header) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("VFSave", "fuzz");
    d.Save(file, header);
    return out->Bytes();
}

VFieldDocument* opened(const std::vector<uint8_t>& bytes, bool header) {
    QDReadFile file(new fuzz::InputBackEnd(bytes.data(), bytes.size(), false));
    file.Set("VFSave", "fuzz");
    return VFieldDocument::Open(file, header);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        return true;
    }();
    (void)started;
    const bool header = data[0] & 1;
    const std::vector<uint8_t> input(data + 1, data + size);
    VFieldDocument* read = opened(input, header);
    if (read) {
        PQDDocument held(read);
        VFieldGraph* g = read->GetGraph();
        if (!g || g->xSteps < 1 || g->xSteps > 40 || g->ySteps < 1 || g->ySteps > 40) std::abort();
        // Saved, read back and saved again: the last two the same.
        const std::vector<uint8_t> first = saved(*read, header);
        VFieldDocument* again = opened(first, header);
        if (!again) std::abort();
        PQDDocument heldAgain(again);
        const std::vector<uint8_t> second = saved(*again, header);
        VFieldDocument* third = opened(second, header);
        if (!third) std::abort();
        PQDDocument heldThird(third);
        if (saved(*third, header) != second) std::abort();
    }
    do_free_all();
    return 0;
}
