// Puts the set-up dialogs behind the frames' set-up commands when the
// program loads.
#include "apps/system/setup/SetupDialogRunner.h"
#include "toolkit/widgets/QDSetupDialogs.h"

namespace {

// What ran the set-up commands before: it keeps the commands that have no
// dialog here.
SetupDialogRunner gEarlierRunner = nullptr;

[[maybe_unused]] const bool setupDialogsInstalled = [] {
    gEarlierRunner = SetSetupDialogRunner([](unsigned short command) {
        const int answer = RunSetupDialogCommand(command);
        return answer >= 0 || !gEarlierRunner ? answer : gEarlierRunner(command);
    });
    return true;
}();

} // namespace
