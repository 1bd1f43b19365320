// The error windows a test made the application show, by their text, and
// whether a variable of the application's state exists.
#pragma once

#include <string>
#include <vector>

#include "core/storage/MCSVariables.h"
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

// Whether a variable of "system" exists.
inline bool Exists(const char* key) {
    return BMCSSearchVariable("system", key, nullptr, nullptr, nullptr, nullptr) == 0;
}

} // namespace diffcalctest
