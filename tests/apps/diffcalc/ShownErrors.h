// The error windows a test made the application show, by their text.
#pragma once

#include <string>
#include <vector>

#include "toolkit/widgets/ErrorWindow.h"

namespace diffcalctest {

inline std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

inline int RecordError(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

} // namespace diffcalctest
