/*
 * Answers questions about the windows in the frame by comparing module types; the spreadsheet
 * helpers all go through the one search in GetAppIfExists.
 */
#include "apps/statwizard/SWWindowLookup.h"

#include <initializer_list>

#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

QDModuleWindow* GetAppIfExists(int type, bool withBase) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return nullptr;
    QDModuleWindow* active = frame->ActiveWindow();
    QDModuleWindow* other = active ? frame->OtherWindow(active) : nullptr;
    // Order decides between two windows of the same type: the companion wins over the active
    // window, and the base window comes last. Absent candidates are null and are skipped.
    for (QDModuleWindow* w : {other, active, withBase ? frame->BaseWindow() : nullptr})
        if (w && w->ModuleType() == type) return w;
    return nullptr;
}

QDModuleWindow* GetSpreadsheetIfExists(bool withBase) { return GetAppIfExists(kSWSpreadsheetType, withBase); }

bool IsInSpreadsheet(bool withBase) { return GetSpreadsheetIfExists(withBase) != nullptr; }

bool CalledFromStat() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    return active && active->ModuleType() == kSWListEditorType;
}
