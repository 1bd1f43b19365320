#include "mathml/UnicodeConverter.h"

UnicodeConverter::UnicodeConverter() = default;

UnicodeConverter::~UnicodeConverter() = default;

QDString UnicodeConverter::UnicodeToQDString(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        if (c >= 0x01 && c <= 0x7E) bytes.push_back(static_cast<char>(c));
    }
    return QDString(bytes.c_str());
}
