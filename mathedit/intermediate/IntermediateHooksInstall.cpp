// Fills the intermediate code's entries of the lower layers' hooks when the
// program loads: the name checks of main memory and the line conversion of
// the number formatting.
#include "core/CoreHooks.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/format/FormatHooks.h"

namespace {

[[maybe_unused]] const bool intermediateHooksInstalled = [] {
    CoreHooks& core = coreHooks();
    core.VariableAndReservedCheck = &InterMediate_VariableAndReservedCheck;
    core.OneCharVarNameCheck = &InterMediate_OneCharVarNameCheck;
    core.OneCharVarConvert = &InterMediate_OneCharVarConvert;
    core.SysVarCheck = &InterMediate_SysVarCheck;
    core.QdCodeCheck = &InterMediate_QdCodeCheck;
    numberFormatHooks().ConvertLine = [](const char* text, char* out, int* length, int* errorPosition, int outSize) {
        return InterMediate_ConvertLine(text, out, length, errorPosition, outSize);
    };
    return true;
}();

} // namespace
