#include "apps/system/setup/SetupDialogRunner.h"

#include <memory>

#include "apps/system/setup/SETupBFMain.h"

namespace {

template <class Dialog, class... Args>
int RunModal(Args... args) {
    std::unique_ptr<Dialog> dialog(new Dialog(args...));
    return dialog->ExecuteFlush(true, false);
}

} // namespace

int RunSetupDialogCommand(unsigned short command) {
    switch (command) {
    case 1911: return RunModal<SETupBFMain>();
    default: return 1003;
    }
}
