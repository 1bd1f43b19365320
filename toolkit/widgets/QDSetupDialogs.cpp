/*
 * Sends set-up dialog requests through one replaceable function pointer.
 */
#include "toolkit/widgets/QDSetupDialogs.h"

namespace {

int gSetupStandInResult = 1003;

int setupStandIn(unsigned short) { return gSetupStandInResult; }

SetupDialogRunner gSetupRunner = setupStandIn;

} // namespace

int RunSetupDialog(unsigned short command) { return gSetupRunner(command); }

SetupDialogRunner SetSetupDialogRunner(SetupDialogRunner r) {
    SetupDialogRunner previous = gSetupRunner;
    gSetupRunner = r ? r : setupStandIn;
    return previous;
}

void SetSetupDialogStandInResult(int id) { gSetupStandInResult = id; }
