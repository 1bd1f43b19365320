// Test helpers: build obcd/obcd2 values from readable text and print them
// back, without going through the kernel under test.
//   "1.5E-3", "-25", "0", "9.9999999999999999999999E5"  -> numbers
//   "+inf", "-inf", "undef", "true", "false", "err16"    -> special kinds
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "numbers/obcd.h"

namespace bcdtest {

inline void setDigitsAndWord(unsigned char* b, int len, int maxDigits, int wordPos, const std::string& text) {
    std::memset(b, 0, len);
    if (text == "+inf" || text == "-inf") {
        b[0] = KIND_INF;
        bcd_setword(b + wordPos, text[0] == '-' ? EXPW_INFM : EXPW_INFP);
        return;
    }
    if (text == "undef") { b[0] = KIND_UNDEF; return; }
    if (text == "true") { b[0] = KIND_TRUE; return; }
    if (text == "false") { b[0] = KIND_FALSE; return; }
    if (text.rfind("err", 0) == 0) {
        b[0] = KIND_ERROR;
        bcd_setword(b + wordPos, static_cast<uint16_t>(std::stoi(text.substr(3))));
        return;
    }
    size_t i = 0;
    bool neg = false;
    if (text[i] == '-' || text[i] == '+') neg = text[i++] == '-';
    std::string digits;
    int pointPos = -1;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == '.') pointPos = static_cast<int>(digits.size());
        else digits += text[i];
    }
    int exp10 = 0;
    if (i < text.size()) exp10 = std::stoi(text.substr(i + 1));
    if (pointPos < 0) pointPos = static_cast<int>(digits.size());
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return; // zero: all bytes 0
    // value = 0.digits x 10^pointPos; normal form d1.d2... x 10^e
    int e = pointPos - static_cast<int>(lead) - 1 + exp10;
    digits = digits.substr(lead);
    for (int k = 0; k < maxDigits && k < static_cast<int>(digits.size()); ++k) {
        const int nib = k + 1;
        const unsigned char d = static_cast<unsigned char>(digits[k] - '0');
        b[nib / 2] |= (nib & 1) ? d : static_cast<unsigned char>(d << 4);
    }
    int word = e + 1000;
    uint16_t bcd = static_cast<uint16_t>(((word / 1000) % 10) << 12 | ((word / 100) % 10) << 8 |
                                         ((word / 10) % 10) << 4 | (word % 10));
    if (neg) bcd = static_cast<uint16_t>(bcd + 0x5000);
    bcd_setword(b + wordPos, bcd);
}

inline obcd X(const std::string& text) {
    obcd x;
    setDigitsAndWord(x.b, 12, 15, CINDIG, text);
    return x;
}

inline obcd2 W(const std::string& text) {
    obcd2 w;
    setDigitsAndWord(w.b, 16, 23, CALDIG, text);
    return w;
}

inline std::string textOf(const unsigned char* b, int nDigits, uint16_t word) {
    const unsigned kind = b[0] >> 4;
    if (b[0] >= 0xF0) return "err" + std::to_string(word);
    if (kind == 4) return word >= 0x5000 ? "-inf" : "+inf";
    if (kind == 8) return "undef";
    if (kind == 9) return "true";
    if (kind == 0xA) return "false";
    if (kind != 0) return "kind" + std::to_string(kind);
    std::string digits;
    for (int k = 0; k < nDigits; ++k) {
        const int nib = k + 1;
        digits += static_cast<char>('0' + ((nib & 1) ? (b[nib / 2] & 0xF) : (b[nib / 2] >> 4)));
    }
    if (word == 0 && digits.find_first_not_of('0') == std::string::npos) return "0";
    const bool neg = word >= 0x5000;
    const unsigned w = neg ? word - 0x5000u : word;
    const int e = static_cast<int>(((w >> 12) & 0xF) * 1000 + ((w >> 8) & 0xF) * 100 + ((w >> 4) & 0xF) * 10 + (w & 0xF)) - 1000;
    size_t last = digits.find_last_not_of('0');
    digits = digits.substr(0, last == std::string::npos ? 1 : last + 1);
    std::string s = neg ? "-" : "";
    s += digits.substr(0, 1);
    if (digits.size() > 1) s += "." + digits.substr(1);
    if (e != 0) s += "E" + std::to_string(e);
    return s;
}

// Canonical text: "-1.5E-3", "10" prints as "1E1", zero as "0".
inline std::string T(const obcd& x) { return textOf(x.b, 15, obcd_expword(&x)); }
inline std::string T(const obcd2& w) { return textOf(w.b, 23, obcd2_expword(&w)); }

inline std::string hex(const void* p, size_t n) {
    std::string s;
    char buf[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", static_cast<const unsigned char*>(p)[i]);
        s += buf;
    }
    return s;
}
inline std::string hex(const obcd& x) { return hex(x.b, 12); }

} // namespace bcdtest
