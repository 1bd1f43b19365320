// Fills the toolkit's entries of the core's hooks when the program loads:
// the error windows of a file and the main frame's notices of changed data.
#include "core/CoreHooks.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

void fileErrorPopup(const char* title, const char* text) {
    // The box must reach the display: inside an open bracket its drawing
    // would stay in the frame buffer until the caller's outermost EndDraw.
    // Every open bracket is closed and the same number reopened, so the
    // caller's own EndDraw calls still balance.
    KitScreen* screen = KitThing::Screen();
    const int open = screen && screen->drawNesting > 0 ? screen->drawNesting : 0;
    for (int i = 0; i < open; ++i) screen->EndDraw();
    ErrorWindow(title, text, true);
    for (int i = 0; i < open; ++i) screen->BeginDraw(KitThing::Presentation());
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
