// Display-text rows of bcd-probe: the number formats print the text's bytes
// in hex (a "-" for an empty text), a space and the return value.
//
//   QD_Norm_OBC <obcd> <variant>       QD_digit_OBC <obcd> <w> <format> <n>
//   QD_Fix_OBC <obcd> <n>              QD_Sci_OBC <obcd> <n>
//   QD_15digit_OBC <obcd>              QD_Display_OBC <obcd>, QD_dms_OBC <obcd>
//   QD_Norm_CMP <cbcd> <variant>       QD_Fix_CMP / QD_Sci_CMP <cbcd> <n>
//   QD_15digit_CMP <cbcd>              QD_digit_CMP <cbcd> <w> <format> <n>
//   QD_Norm_ARG <cbcd> <variant> <unit>, QD_Fix_ARG / QD_Sci_ARG <cbcd> <n> <unit>
//   QD_digit_ARG <cbcd> <w> <format> <n> <unit>, QD_dms_CBC <cbcd>
//   QD_codech_OBC <text hex>           prints the obcd read and the return value
//
// The number may also come last ("QD_Norm_OBC 1 <obcd>").
#pragma once

#include <string_view>

#include "ProbeRegistry.h"

namespace probe {

const ProbeEntry* findDisplayProbe(std::string_view name);

} // namespace probe
