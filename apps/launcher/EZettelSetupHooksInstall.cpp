// Worksheets of older systems carry set-up flags without the later flags'
// defaults; the registry's upgrade, which sits here, puts them in.
#include "apps/ezettel/eZetSetupFlags.h"
#include "apps/launcher/RegistInitializeNewDefaults.h"

namespace {

[[maybe_unused]] const bool ezettelSetupHooksInstalled = [] {
    ezettelSetupHooks().VerifySetupFlagDefaults = &RegistVerifySetupFlagDefaults;
    return true;
}();

} // namespace
