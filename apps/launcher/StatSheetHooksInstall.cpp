// Lends the statistics wizard the spreadsheet's toolbar and windows when the
// program loads: the launcher sees both applications.
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatSheetHooks.h"

namespace {

QDWindow* MakeToolbar(const KitRect& r) { return new QDAlphaToolbar(r); }

void ActivateAlpha(KitThing* toolbar) {
    if (auto* bar = dynamic_cast<QDAlphaToolbar*>(toolbar)) bar->ActivateAlpha();
}

void DisableAlpha(KitThing* toolbar) {
    if (auto* bar = dynamic_cast<QDAlphaToolbar*>(toolbar)) bar->DisableAlpha();
}

void SheetFile(QDModuleWindow* window, QDString* folder, QDString* name) {
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(window);
    if (!sheet) return;
    if (folder) *folder = sheet->saveFolder;
    if (name) *name = sheet->saveName;
}

QDModuleWindow* OpenSheet(const KitRect& r, QDMainFrame* frame, const char* folder, const char* name) {
    return new SpreadSheetModuleWindow(r, frame, folder, name, true);
}

[[maybe_unused]] const bool statSheetHooksInstalled = [] {
    StatSheetHooks& h = statSheetHooks();
    h.makeToolbar = &MakeToolbar;
    h.activateAlpha = &ActivateAlpha;
    h.disableAlpha = &DisableAlpha;
    h.sheetFile = &SheetFile;
    h.openSheet = &OpenSheet;
    return true;
}();

} // namespace
