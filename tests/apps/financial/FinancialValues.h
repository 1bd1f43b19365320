// Engine values in tests: numbers from text, results as the calculator
// shows them to ten significant digits ("err27" for an error value).
#pragma once

#include <string>

#include "numbers/Cal.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"

namespace fintest {

inline obcd N(const std::string& text) { return bcdtest::X(text); }

inline std::string Ten(obcd x) {
    if (Cal_jdata_OBC(&x) == CERR) return "err" + std::to_string(Cal_werror_OBC(&x));
    Cal_cintx_OBC(&x, 11);
    char t[QD_TEXT_SIZE];
    QD_15digit_OBC(&x, t, sizeof t);
    return t;
}

} // namespace fintest
