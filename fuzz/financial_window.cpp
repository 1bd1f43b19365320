// The financial window over what main memory may hold for it: its stored
// history "finance" (from a whole-state file or an interactive document),
// read when the window opens, whose current page must then show and solve
// without failing; and a list variable of any element types and data that
// the cash-flow page imports, after which the page holds at most 80 real
// cash flows (or still the ones it had).
//
// Input: [byte 0: the way in, by its value modulo 2: 0 the stored history,
// 1 a cash list][the rest: for the history, its bytes padded with zeros to
// whole words; for a list, elements of [type byte][size byte][size data
// bytes] until the input ends].
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/financial/FinancialArithmetic.h"
#include "apps/financial/FinancialCashFlowTabPage.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/FinancialFormat.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr int kCashField = 10;

void checkCash(FinancialPage* page) {
    const int count = page->GetValueCount(kCashField);
    if (count < 0 || count > FinancialCashFlowTabPage::kMaxFlows)
        std::abort();
    const obcd* values = page->GetUncheckedValue(kCashField);
    for (int k = 0; k < count; ++k) {
        obcd v = values[k];
        if (Cal_comp0_OBCD(&v) == 240)
            std::abort();
    }
}

void loadList(const uint8_t* data, size_t size) {
    char folder[9] = "main", name[9] = "flows";
    std::vector<std::pair<int, std::vector<unsigned char>>> elements;
    for (size_t at = 0; at + 2 <= size && elements.size() < 100;) {
        const int type = data[at];
        const size_t n = data[at + 1];
        at += 2;
        const size_t take = n < size - at ? n : size - at;
        elements.push_back({type, std::vector<unsigned char>(data + at, data + at + take)});
        at += take;
    }
    if (elements.empty() ||
        ClibCreateList(folder, name, 12, static_cast<uint32_t>(elements.size()), MCS_TYPE_REAL) != 0)
        return;
    for (size_t k = 0; k < elements.size(); ++k) {
        std::vector<unsigned char>& bytes = elements[k].second;
        if (bytes.empty())
            continue;
        const uint32_t length = static_cast<uint32_t>(bytes.size());
        if (ClibReSizeListElement(folder, name, length, static_cast<uint32_t>(k), elements[k].first) == 0)
            ClibSetListData(folder, name, length, static_cast<uint32_t>(k), elements[k].first, bytes.data());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096)
        return 0;
    fuzz::startToolkit();
    fuzz::startCasHeap();
    // A field that does not read reports in an error window; answered at
    // once, as its modal run would wait for input that never comes.
    SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
    if (BMCSInitial() != 0)
        std::abort();
    SetFinSETUP_FLAGDEFAULTS();
    const bool list = data[0] % 2 == 1;
    if (!list) {
        std::vector<unsigned char> bytes(data + 1, data + size);
        bytes.resize((bytes.size() + 3) / 4 * 4, 0);
        BMCSCreateVariable("system", "finance", MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data());
    } else {
        loadList(data + 1, size - 1);
    }
    {
        auto* window = new FinancialModuleWindow(KitRect(0, 0, 319, 400), nullptr, nullptr, nullptr);
        window->LoadLast();
        FinancialPage* page = window->GetActivePage();
        if (!page || page->PageType() != window->GetDocument()->GetCurrentPage())
            std::abort();
        if (list) {
            window->OpenPage(2);
            auto* cash = dynamic_cast<FinancialCashFlowTabPage*>(window->GetActivePage());
            if (!cash)
                std::abort();
            cash->ImportList("main", "flows");
            checkCash(cash);
        } else {
            // Every field the stored page holds shows; validation of what
            // it shows must agree with what is stored.
            page->UpdateFields();
            page->ValidateFields();
            if (page->PageType() == 2)
                checkCash(page);
        }
        delete window;
    }
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    BMCSFreeBlock();
    return 0;
}
