/*
 * Maps a set-up command number to its dialog, runs it and answers with the result. Commands 1905
 * and 1907 call functions of their own; the others with a dialog go through RunModal.
 */
#include "apps/system/setup/SetupDialogRunner.h"

#include <memory>

#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/system/setup/SETup3DMain.h"
#include "apps/system/setup/SETupAdv.h"
#include "apps/system/setup/SETupBFMain.h"
#include "apps/system/setup/SETupCMMain.h"
#include "apps/system/setup/SETupFNMain.h"
#include "apps/system/setup/SETupGFMain.h"
#include "apps/system/setup/SETupGeometry.h"
#include "apps/system/setup/SETupPRMain.h"

namespace {

template <class Dialog, class... Args>
int RunModal(Args... args) {
    // The pointer deletes the dialog after ExecuteFlush has given its answer, also when an
    // exception passes through.
    std::unique_ptr<Dialog> dialog(new Dialog(args...));
    return dialog->ExecuteFlush(true, false);
}

} // namespace

int RunSetupDialogCommand(unsigned short command) {
    switch (command) {
    // The View Window button of every window and the set-up menu's item:
    // the 2D form, its y dots by the graph window's height.
    case 1905: return RunViewWindowDialog(IsGraphFullScreen(), 0);
    case 1907: return SETupDFwindow();
    case 1908: return RunModal<SETupPRMain>();
    case 1909: return RunModal<SETup3DMain>();
    case 1910: return RunModal<SETupGFMain>();
    case 1911: return RunModal<SETupBFMain>();
    case 1912: return RunModal<SETupCMMain>(0);
    case 1950: return RunModal<SETupFNMain>();
    case 1952: return RunModal<SETupAdv>();
    case 1953: return RunModal<SETupGeometry>();
    // A negative answer makes the installed hook hand the command to the runner that was there
    // before.
    default: return -1;
    }
}
