#include "mathedit/intermediate/InterMediateConvert.h"

namespace {

constexpr int kErrSyntax = 2;
constexpr int kErrExponent = 34;
constexpr int kErrTooLong = 110;

bool imDigit(char c) { return c >= '0' && c <= '9'; }

// The one-byte signs and the two-byte exponent plus and minus.
int imSignWidth(const unsigned char* p) {
    if (p[0] == '+' || p[0] == '-')
        return 1;
    if (p[0] == 0xEC && (p[1] == 0xEA || p[1] == 0xEB))
        return 2;
    return 0;
}

struct ImWriter {
    char* out;
    int size;
    int length = 0;
    bool put(const char* bytes, int n) {
        if (length + n + 1 > size)
            return false;
        for (int i = 0; i < n; ++i)
            out[length++] = bytes[i];
        out[length] = 0;
        return true;
    }
};

} // namespace

int InterMediate_ConvertLine(char* text, char* out, int* length, int* errorPosition, int outSize) {
    if (length)
        *length = 0;
    if (errorPosition)
        *errorPosition = 0;
    if (!out || outSize < 1)
        return kErrTooLong;
    out[0] = 0;
    if (!text)
        return 0;
    ImWriter w{out, outSize};
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    int pos = 0;
    int error = 0;
    while (s[pos] && !error) {
        const int start = pos;
        const char* block = text + pos;
        int written = 0;
        if (imDigit(text[pos]) || text[pos] == '.') {
            while (imDigit(text[pos]) || text[pos] == '.')
                ++pos;
            written = w.put(block, pos - start);
        } else if (s[pos] == 0xEE && s[pos + 1] == 0x03) {
            pos += 2;
            const int signs = pos;
            for (int n; (n = imSignWidth(s + pos)) != 0;)
                pos += n;
            const int digits = pos;
            while (imDigit(text[pos]))
                ++pos;
            if (pos == digits) {
                error = kErrExponent;
            } else {
                written = w.put("\xE4\x04", 2) && w.put(text + signs, pos - signs);
            }
        } else if (text[pos] == ' ') {
            while (text[pos] == ' ')
                ++pos;
            written = w.put(block, pos - start);
        } else if (const int n = imSignWidth(s + pos)) {
            pos += n;
            written = w.put(block, n);
        } else {
            error = kErrSyntax;
        }
        if (!error && !written)
            error = kErrTooLong;
        if (error && errorPosition)
            *errorPosition = start;
    }
    if (!error && length)
        *length = w.length;
    return error;
}
