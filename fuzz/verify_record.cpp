// A stored verify record as a window opened on it, or File ▸ Open, reads
// it: arbitrary bytes as the record variable, recalled into a window that
// holds rows of its own. Each input ends with a code (366, and the rows as
// they were) or recalled rows, which must store and recall again to the
// same rows and domain. The recalled rows are then checked as EXE checks
// them, the messages answered as a user would.
//
// Input: the variable's bytes (header, version, domain, rows), padded with
// zeros to whole words. A budget of break tests bounds each input's CAS
// work, as the user's Break would (a row may factor a polynomial of a high
// degree).
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/ezettel/VerifyEval.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

std::vector<std::string> rowTexts(VERIFYModuleWindow* w) {
    std::vector<std::string> out;
    for (KitThing* row : w->Rows()) out.push_back(VERIFYModuleWindow::MathOf(row)->GetRawText(false).Text());
    return out;
}

// The not-equivalent box answered with a tap on its button; any other
// modal run would wait for ever.
void answerBox() {
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
        if (t->type != KitThing::TypeMessageWindow) continue;
        for (KitThing* b = t->first; b; b = b->next) {
            if (!b->id) continue;
            const KitPoint p(static_cast<short>((b->fullRect.left + b->fullRect.right) / 2),
                             static_cast<short>((b->fullRect.top + b->fullRect.bottom) / 2));
            KitMessage down(MsgPointerDown), up(MsgPointerUp);
            down.point = up.point = p;
            KitThing::MessageQueue()->Push(&down);
            KitThing::MessageQueue()->Push(&up);
            return;
        }
    }
    std::abort();
}

int64_t fastClock() {
    static int64_t now = 0;
    return now += 250;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    static const bool started = [] {
        fuzz::startToolkit();
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        SetConfirmationWindowPresenter([](const char*, const char*) { return 1002; });
        SetVerifyTickSource(fastClock);
        if (!CLinearMathObject::NullObject()) CLinearMathObject::CreateNullObject();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        return true;
    }();
    (void)started;
    breakTestsLeft = 2000;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    SetKitIdleHandler(answerBox);
    BMCSDeleteVariable("main", "fuzz");
    BMCSDeleteVariable("main", "again");
    std::vector<unsigned char> bytes(data, data + size);
    bytes.resize((bytes.size() + 3) / 4 * 4, 0);
    if (!bytes.empty())
        BMCSCreateVariable("main", "fuzz", VERIFYModuleWindow::kRecordType, static_cast<uint32_t>(bytes.size()),
                           bytes.data());
    {
        const KitRect r(0, 0, 319, 400);
        auto* window = new VERIFYModuleWindow(r, nullptr, QDString(""), QDString(""));
        VERIFYModuleWindow::MathOf(window->Rows()[0])->SetMathObject(QDString("x"), true);
        const std::vector<std::string> before = rowTexts(window);
        const int code = window->RecallHistory(QDString("main"), QDString("fuzz"));
        if (code != 0 && code != 366 && code != 370) std::abort();
        if (code != 0 && (rowTexts(window) != before || window->RowCount() != 2)) std::abort();
        if (code == 0) {
            if (window->RowCount() != static_cast<int>(window->Rows().size()) || window->Domain() > 2) std::abort();
            if (!window->StoreHistory(QDString("main"), QDString("again"))) std::abort();
            auto* again = new VERIFYModuleWindow(r, nullptr, QDString("main"), QDString("again"));
            if (rowTexts(again) != rowTexts(window) || again->Domain() != window->Domain()) std::abort();
            delete again;
            KitThing::Presentation()->Add(window, 0);
            window->Message(KitMessage(MsgShow, window));
            if (MathWindowQD* first = VERIFYModuleWindow::MathOf(window->Rows()[0])) {
                window->MoveFocusTree(first);
                window->EvaluateSheet(first);
            }
            if (alg_is_verify_flag() != 0) std::abort();
            KitThing::Presentation()->Remove(window, 0);
        }
        delete window;
    }
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    return 0;
}
