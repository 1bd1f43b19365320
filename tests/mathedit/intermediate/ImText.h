// Byte helpers of the intermediate-code tests.
#pragma once

#include <cstdio>
#include <string>

#include "mathedit/intermediate/InterMediateConvert.h"

namespace imtest {

// The store arrow.
inline const std::string kArrow = "\xEE\x0F";

// Bytes as "E0 4C 28" for readable failures.
inline std::string hex(const std::string& s) {
    std::string out;
    // Two hex digits, the blank and the ending zero byte fill these four chars exactly.
    char b[4];
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02X ", c);
        out += b;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

// "32 2A E0 4C" as bytes.
inline std::string bytes(const char* spaced) {
    std::string out;
    unsigned v = 0;
    int digits = 0;
    for (const char* p = spaced;; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            v = v * 16 + static_cast<unsigned>(c - '0');
            ++digits;
        } else if (c >= 'A' && c <= 'F') {
            v = v * 16 + static_cast<unsigned>(c - 'A' + 10);
            ++digits;
        } else {
            // Only a run with digits stores a byte, so repeated blanks add nothing. In "32 2A", v
            // goes 3, then 50 (0x32), is stored at the blank and restarts at 0.
            if (digits)
                out += static_cast<char>(v);
            v = 0;
            digits = 0;
            // Tested after the store above, so the last byte needs no blank behind it.
            if (!c)
                return out;
        }
    }
}

struct Converted {
    int error;
    std::string code; // without the final zero byte
    int length;
    int position;
};

inline Converted convert(const std::string& text) {
    static char out[INTERMEDIATE_LINE_SIZE];
    Converted c{};
    c.error = InterMediate_ConvertLine(text.c_str(), out, &c.length, &c.position);
    // After an error the code is read up to its zero byte; after success the reported length
    // decides, even if a zero byte lies inside.
    c.code = c.error ? std::string(out) : std::string(out, static_cast<size_t>(c.length));
    return c;
}

} // namespace imtest
