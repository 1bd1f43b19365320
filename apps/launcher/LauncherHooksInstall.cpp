// Fills the launcher's entries of the lower layers' hooks when the program
// loads.
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/LinkOSUpdatePopup.h"
#include "apps/launcher/OffFlag.h"
#include "apps/launcher/RegistInitializeNewDefaults.h"
#include "apps/shared/LinkPort.h"
#include "apps/shared/registry/SystemDataRegistry.h"
#include "apps/system/LauncherHooks.h"
#include "core/SystemHooks.h"
#include "system/GeometrySetupFlags.h"

namespace {

// The initialiser runs for its side effects while static objects are set up; the bool only gives
// it something to initialise. The order between source files is not fixed, so static initialisers
// elsewhere must not count on these hooks.
[[maybe_unused]] const bool launcherHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.getoff_flag = &getoff_flag;
    h.LinkOpen38kPort = &LinkOpen38kPort;
    h.LinkClose38kPort = &LinkClose38kPort;
    h.GetGeometrySETUP_FLAG = &GetGeometrySETUP_FLAG;
    h.SetGeometrySETUP_FLAG = &SetGeometrySETUP_FLAG;
    h.RegistInitializeNewDefaults = &RegistInitializeNewDefaults;
    h.GetRegVersion = &GetRegVersion;
    h.RegistryDataInitialize = &RegistryDataInitialize;
    h.Resist_CheckMakeFile = &Resist_CheckMakeFile;
    // A second table, separate from SystemHooks; both of its entries here are functions of the
    // launcher itself.
    LauncherHooks& l = launcherHooks();
    l.InitIconPage = &InitIconPage;
    l.LinkOSUpdatePopup = &LinkOSUpdatePopup;
    return true;
}();

} // namespace
