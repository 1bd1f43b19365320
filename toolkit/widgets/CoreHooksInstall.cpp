// Fills the toolkit's entries of the core's hooks when the program loads:
// the error windows of a file and the main frame's notices of changed data.
#include "core/CoreHooks.h"
#include "toolkit/kit/KitDrawingPause.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

void fileErrorPopup(const char* title, const char* text) {
    // The box must reach the display, also from inside the caller's
    // drawing brackets.
    KitDrawingPause pause;
    ErrorWindow(title, text, true);
}

[[maybe_unused]] const bool coreHooksInstalled = [] {
    CoreHooks& hooks = coreHooks();
    hooks.fileErrorWindow = [](const char* title, const char* text) { ErrorWindow(title, text, true); };
    hooks.fileErrorPopup = &fileErrorPopup;
    hooks.documentChanged = [](QDDocument* document) {
        if (QDMainFrame* frame = QDWindow::GetMainFrame())
            frame->OnChangedData(document);
    };
    hooks.moduleWindowChanged = [](QDModuleWindow* window) {
        if (QDMainFrame* frame = QDWindow::GetMainFrame())
            frame->OnChangedData(window);
    };
    return true;
}();

} // namespace
