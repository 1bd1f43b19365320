// Conversion of Unicode text into the calculator's character set. Only the
// part the desktop shell needs so far: printable ASCII maps to itself, and
// characters without a known calculator code are left out.
#pragma once

#include <string>

#include "core/QDString.h"

class UnicodeConverter {
public:
    UnicodeConverter();
    virtual ~UnicodeConverter();

    static QDString UnicodeToQDString(const std::wstring& text);
};
