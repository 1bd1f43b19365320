// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/shared/SheetNumberFormat.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool spreadsheetHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.QD_digit_OBC_with_standard_fix = &QD_digit_OBC_with_standard_fix;
    return true;
}();

} // namespace
