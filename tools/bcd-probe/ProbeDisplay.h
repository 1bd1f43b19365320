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
// The forms with a plus flag take it last, without a digit record:
//   QD_Norm_Main <obcd> <variant> <plus>, QD_Fix_Main / QD_Sci_Main <obcd> <n> <plus>,
//   QD_15digit_Main / QD_dms_Main / QD_mark_OBC <obcd> <plus>,
//   QD_digit_Main <obcd> <w> <format> <n> <plus>; the 0 forms of the complex,
//   polar and DMS texts take the operands of their short names.
// The shared steps:
//   QD_analyze_OBC <obcd>          return value, exponent, sign flag, 15 digits
//   QD_makedat_OBC <obcd> <point> <count> <mode> <plus>   text of the value's record
//   QD_makexp_OBC <exponent>       Cal_dms_Main <obcd>: degrees, minutes, seconds, return
// Decimal text of the double-precision mode:
//   Cal_toascii_OBC <obcd>, Cal_toascii_OBC2 <obcd2>      text bytes in hex, 0
//   Cal_asciito_OBC <digits> <decpt> <neg>, Cal_asciito_OBC2 ...   value bytes, 0
//
// The number may also come last ("QD_Norm_OBC 1 <obcd>").
#pragma once

#include <string_view>

#include "ProbeRegistry.h"

namespace probe {

const ProbeEntry* findDisplayProbe(std::string_view name);

} // namespace probe
