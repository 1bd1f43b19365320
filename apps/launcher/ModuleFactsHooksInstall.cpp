// Tells the shell what the running application's active module window is
// busy with, for its busy test before a command that would replace what the
// calculator shows or close its window (runtime/AppTable.h,
// Qt_GetAppExecuteType). Asked from the desktop thread while the calculator
// thread is parked.
#include "apps/program/ProgEditor.h"
#include "runtime/CalculatorHooks.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

bool activeModuleFacts(ModuleExecuteFacts* facts) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return false;
    ModuleExecuteFacts f;
    if (QDModuleWindow* active = frame->ActiveWindow()) {
        f.moduleType = active->ModuleType();
        f.hasModuleWindow = frame->GetModuleOfType(static_cast<unsigned char>(f.moduleType)) != nullptr;
        if (auto* editor = dynamic_cast<ProgEditor*>(active))
            f.programModified = editor->Modified();
        // A blinking graph selection, a slider's Auto Play and a geometry
        // animation stay unreported: those windows end on Esc as a key,
        // which the shell would hold back as a break mark while the
        // application counts as busy.
    }
    *facts = f;
    return true;
}

[[maybe_unused]] const bool moduleFactsInstalled = [] {
    calculatorHooks().activeModuleFacts = &activeModuleFacts;
    return true;
}();

} // namespace
