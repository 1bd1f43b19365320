// Puts the set-up dialogs behind the frames' set-up commands when the
// program loads.
#include "apps/system/setup/SetupDialogRunner.h"
#include "toolkit/widgets/QDSetupDialogs.h"

namespace {

[[maybe_unused]] const bool setupDialogsInstalled = [] {
    SetSetupDialogRunner([](unsigned short command) { return RunSetupDialogCommand(command); });
    return true;
}();

} // namespace
