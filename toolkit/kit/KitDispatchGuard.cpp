#include "toolkit/kit/KitDispatchGuard.h"

#include "core/SystemHooks.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {

constexpr int kErrorTitle = 340;         // "ERROR!"
constexpr int kInsufficientMemory = 353;  // "Insufficient Memory"

} // namespace

void KitReportEscapedException(bool outOfMemory) {
    try {
        FreeAllCaptures();
        ErrorWindow(systemHooks().GetLang(kErrorTitle), outOfMemory ? systemHooks().GetLang(kInsufficientMemory) : nullptr,
                    true);
    } catch (...) {
        // Not even room for the box: the message is dropped all the same.
    }
}
