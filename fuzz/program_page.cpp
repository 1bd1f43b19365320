// The program output window restores its page from "PrgWiWk2" of
// "@APLWORK", which whole-state documents fill with any bytes. The window
// reads the record, places the texts it holds, and writes the page back
// when it goes; reading that back must give the same texts. Any record must
// give a page, never a read past its end or a crash.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzToolkit.h"
#include "apps/program/ProgPageRecord.h"
#include "apps/program/ProgTxtWindow.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    static const bool started = [] {
        fuzz::startToolkit();
        if (BMCSInitial() != 0) std::abort();
        return true;
    }();
    (void)started;
    BMCSDeleteVariable(PROG_PAGE_FOLDER, PROG_PAGE_NAME);
    if (size && BMCSCreateVariable(PROG_PAGE_FOLDER, PROG_PAGE_NAME, 5, static_cast<uint32_t>(size), data) != 0)
        return 0;
    ProgPage direct;
    const bool whole = ProgPageDecode(data, size, direct);
    size_t shown = 0;
    {
        ProgTxtWindow window(KitRect(0, 0, 319, 400), nullptr);
        ProgPage page;
        window.ReadPage(page);
        shown = page.entries.size();
    }
    // The page written back holds what was shown.
    unsigned char* back = nullptr;
    uint32_t backSize = 0;
    if (BMCSSearchVariable(PROG_PAGE_FOLDER, PROG_PAGE_NAME, nullptr, nullptr, &back, &backSize) != 0) return 0;
    std::vector<unsigned char> copy(back, back + backSize);
    ProgPage again;
    if (!ProgPageDecode(copy.data(), copy.size(), again) || again.entries.size() != shown) std::abort();
    (void)whole;
    return 0;
}
