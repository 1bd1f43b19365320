// The presentation records as a whole-state file brings them: "PreFilNo",
// "PreFiles" (raw, or naming the folder "talk"), and that folder's page list
// "FilKanri" (raw or well-formed) and counter "FilNumbr" (raw). Adding a
// page reads them only within their variables and never lists more than 60
// pages.
//
// Byte 0: bit 0 "PreFiles" raw, bit 1 "Half Screen Capturing", bit 2
// "FilKanri" raw; bytes 1-4: the lengths of the four variables (rounded up
// to whole words; a list that is not raw has byte 3 % 70 elements); then
// their bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzToolkit.h"
#include "apps/launcher/PresentationCapture.h"
#include "apps/system/PresentationRecords.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

int noWait(int) { return 1; }
int noWindow(const char*, const char*, bool) { return 1002; }

// A variable of whole words holding the next n bytes (zero-padded).
void makeVariable(const char* folder, const char* name, int type, const uint8_t*& at, const uint8_t* end, size_t n) {
    n = std::min<size_t>(n, static_cast<size_t>(end - at));
    if (n == 0)
        return;
    std::vector<uint8_t> bytes((n + 3) / 4 * 4, 0);
    std::memcpy(bytes.data(), at, n);
    at += n;
    BMCSCreateVariable(folder, name, type, static_cast<uint32_t>(bytes.size()), bytes.data());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5 || size > 8192) return 0;
    static const bool started = [] {
        fuzz::startToolkit();
        SetErrorWindowPresenter(noWindow);
        SetPageCaptureWait(noWait);
        return true;
    }();
    (void)started;
    if (BMCSInitial() != 0) std::abort();
    const uint8_t* at = data + 5;
    const uint8_t* end = data + size;
    unsigned char number = 0;
    BMCSCreateFolder("Presystm", &number);
    BMCSCreateFolder("talk", &number);
    makeVariable("Presystm", "PreFilNo", 5, at, end, data[1] % 16);
    if (data[0] & 1) {
        makeVariable("Presystm", "PreFiles", 10, at, end, data[2]);
    } else {
        char folder[9] = "Presystm", list[9] = "PreFiles";
        ClibCreateList(folder, list, 8, 4, 5);
        for (int n = 0; n < 4; ++n) SetPresentationName(n, "talk");
    }
    if (data[0] & 4) {
        makeVariable("talk", "FilKanri", 10, at, end, static_cast<size_t>(data[3]) * 4);
    } else {
        char folder[9] = "talk", list[9] = "FilKanri";
        ClibCreateList(folder, list, 8, data[3] % 70u, 5);
    }
    makeVariable("talk", "FilNumbr", 5, at, end, data[4] % 16);
    SetGSETUP_FLAG(GSETUP_HALF_CAPTURE, data[0] >> 1 & 1);
    SetGSETUP_FLAG(GSETUP_SCREEN_COPY_TO, 1);
    PreCaptFlagInfo(0);

    int before = -1;
    const bool listed = GetPresentationPageCount("talk", &before) == 1;
    if (LinkHardIcon() == 0) {
        int after = -1;
        if (!listed || GetPresentationPageCount("talk", &after) != 1 || after != before + 1 || after > 60)
            __builtin_trap();
    }
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Flush();

    BMCSFreeBlock();
    return 0;
}
