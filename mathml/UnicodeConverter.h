// Conversion between Unicode text and the calculator's character set, over
// the character table of core/CalculatorCharset: printable ASCII and the
// control characters tab, CR and LF map to themselves, every other
// character to the calculator code that stands for it. Characters without a
// counterpart are left out.
#pragma once

#include <string>

#include "core/QDString.h"

class UnicodeConverter {
public:
    UnicodeConverter();
    virtual ~UnicodeConverter();

    static QDString UnicodeToQDString(const std::wstring& text);
};

class OutputUnicodeConverter {
public:
    OutputUnicodeConverter();
    virtual ~OutputUnicodeConverter();

    // A lead byte without the byte after it ends the text.
    static std::wstring QDStringToUnicode(const QDString& text);
};
