#include "apps/system/HeapErrorPopup.h"

namespace {

int standIn(HeapErrorPopup*) { return 1002; }

HeapErrorPopupRun current = standIn;

} // namespace

HeapErrorPopup::HeapErrorPopup(bool vm) : KitWindow(KitRect(0, 0, 313, 120), BorderThin), withVariableManager(vm) {}

unsigned short HeapErrorPopup::ExecuteFlush(bool, bool) { return static_cast<unsigned short>(current(this)); }

HeapErrorPopupRun SetHeapErrorPopupRun(HeapErrorPopupRun run) {
    HeapErrorPopupRun previous = current;
    current = run ? run : standIn;
    return previous;
}
