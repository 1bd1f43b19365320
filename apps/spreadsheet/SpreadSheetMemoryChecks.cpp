/*
 * Asks whether 56320 bytes can be had before a sheet change starts: true lets the caller go on,
 * while false comes after that check's own failure work is done.
 */
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"

#include "core/storage/SystemHeap.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {
constexpr unsigned kSheetChangeMemory = 56320;
}

bool SpreadSheetMemoryCheckAndError() {
    if (CheckMalloc(kSheetChangeMemory)) return true;
    QDWindow::DisplayMemoryError(true);
    return false;
}

bool SpreadSheetMemoryCheckAndFree() {
    if (SpreadSheetMemoryCheckAndError()) return true;
    FreeUndoAndClip();
    return false;
}

bool SpreadSheetMemoryCheck() {
    if (QDWindow::MemoryCheck(kSheetChangeMemory, false, false)) return true;
    FreeAllCaptures();
    return false;
}
