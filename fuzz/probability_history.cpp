// A stored probability history as File ▸ Open reads it: arbitrary bytes
// as the history variable, recalled into a window holding a history of its
// own. Each input ends with a code (366, and the window's history as it
// was) or a recalled history, which must store and recall again to the
// same lines.
//
// Input: the variable's bytes (header, start byte, lines), padded with
// zeros to whole words.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/statwizard/probability/ProbabilityWindow.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "mathedit/CLinearMathObject.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// An empty history stored under name, so a window opens on it without
// asking for a run.
void storeEmpty(const char* name) {
    QDWriteMCSFile file(name, "main", ProbabilityWindow::kHistoryType);
    for (int pass = 0; pass < 2; ++pass) {
        QDMEMFileHeader("Probability", "Prob", 1, 0).Write(file);
        file.WriteByte(3);
        file.WriteByte(0);
        if (pass == 0) file.Realize();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    fuzz::startToolkit();
    fuzz::startCasHeap();
    SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
    if (!CLinearMathObject::NullObject()) CLinearMathObject::CreateNullObject();
    if (BMCSInitial() != 0) std::abort();
    storeEmpty("empty");
    std::vector<unsigned char> bytes(data, data + size);
    bytes.resize((bytes.size() + 3) / 4 * 4, 0);
    if (!bytes.empty())
        BMCSCreateVariable("main", "fuzz", ProbabilityWindow::kHistoryType, static_cast<uint32_t>(bytes.size()),
                           bytes.data());
    {
        const KitRect r(0, 0, 319, 400);
        auto* window = new ProbabilityWindow(r, nullptr, QDString("main"), QDString("empty"));
        if (window->Runs() != 0 || !window->HistoryLines().empty()) std::abort();
        const int code = window->RecallHistory(QDString("main"), QDString("fuzz"));
        if (code != 0 && code != 366 && code != 370) std::abort();
        if (code != 0 && (window->Runs() != 0 || !window->HistoryLines().empty())) std::abort();
        if (code == 0) {
            if (window->Runs() < 0) std::abort();
            if (!window->StoreHistory(QDString("main"), QDString("again"))) std::abort();
            auto* again = new ProbabilityWindow(r, nullptr, QDString("main"), QDString("again"));
            if (again->HistoryLines().size() != window->HistoryLines().size() || again->Runs() != window->Runs())
                std::abort();
            delete again;
        }
        delete window;
    }
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    BMCSFreeBlock();
    return 0;
}
