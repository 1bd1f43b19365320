/*
 * Maps single host names to drive names and drive paths back to host paths. Both directions share
 * escaped() and nameCode(), so they agree on which bytes are written as "%" escapes and which
 * characters take a two-byte code. A change to either rule therefore affects listing and opening
 * together. Text is handled byte by byte, with UTF-8 sequences and two-byte codes taken as units
 * where they are valid.
 */
#include "core/storage/StorageHostNames.h"

#include "core/CalculatorCharset.h"

namespace storage_names {

namespace {

// Lower-case digits are not accepted, because putEscape writes upper case; "%5c" is therefore
// plain text.
bool isUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Needs a character that passed isUpperHex.
int hexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// The bytes a drive name never holds as themselves.
bool escaped(unsigned char b) { return b == '%' || b == '\\' || (b > 0 && b < 0x20) || b >= 0x7F; }

// "%" and the hex of an escaped byte at i.
bool escapeAt(const std::string& s, size_t i) {
    // The length test comes before the digits are read, so a "%" among the last two bytes is
    // literal.
    if (s[i] != '%' || i + 2 >= s.size() || !isUpperHex(s[i + 1]) || !isUpperHex(s[i + 2]))
        return false;
    // "%41" stays text because "A" needs no escape. The same holds for "%00", "%2E" and "%2F", so
    // an escape cannot yield a terminator, a dot or a slash.
    return escaped(static_cast<unsigned char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
}

void putEscape(std::string& out, unsigned char b) {
    static const char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[b >> 4];
    out += digits[b & 15];
}

bool isSeparator(unsigned char b) { return b == '\\' || b == '/'; }

// One character of strict UTF-8 at i (no overlong forms, no surrogates),
// so that writing it back gives the same bytes.
bool readUtf8(const std::string& s, size_t i, unsigned& ucs, size_t& length) {
    // The lead byte fixes the length and the smallest value allowed for it. E2 82 AC starts with 2
    // and becomes 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
    const auto b = static_cast<unsigned char>(s[i]);
    unsigned minimum;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, ucs = b & 0x1F, minimum = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, ucs = b & 0x0F, minimum = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, ucs = b & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    if (i + length > s.size())
        return false;
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return false;
        ucs = (ucs << 6) | (c & 0x3F);
    }
    // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. The values in ucs
    // and length count only when this returns true.
    return ucs >= minimum && ucs <= 0x10FFFF && (ucs < 0xD800 || ucs > 0xDFFF);
}

// Needs a value of at least 0x80, since the shortest form written has two bytes.
void putUtf8(std::string& out, unsigned u) {
    if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
    } else {
        if (u < 0x10000) {
            out += static_cast<char>(0xE0 | (u >> 12));
        } else {
            out += static_cast<char>(0xF0 | (u >> 18));
            out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        }
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (u & 0x3F));
}

// The calculator's two-byte code of a non-ASCII character, when it has one
// whose bytes can stand in a name (the second byte no separator).
unsigned nameCode(unsigned ucs) {
    const unsigned code = UnicodeToCalculatorChar(ucs);
    // A result of 0 means no usable code, and callers test for it.
    return code > 0xFF && !isSeparator(static_cast<unsigned char>(code & 0xFF)) ? code : 0;
}

} // namespace

std::string DriveNameOfHost(const std::string& host) {
    std::string out;
    out.reserve(host.size());
    for (size_t i = 0; i < host.size();) {
        const auto b = static_cast<unsigned char>(host[i]);
        if (b == '%') {
            // Decided before the general escape test, which is also true for "%". The name "%5C"
            // becomes "%255C", while "%41" is left alone.
            out += escapeAt(host, i) ? "%25" : "%";
            ++i;
            continue;
        }
        if (!escaped(b)) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        unsigned ucs = 0;
        size_t length = 0;
        if (b >= 0x80 && readUtf8(host, i, ucs, length))
            if (const unsigned code = nameCode(ucs)) {
                out += static_cast<char>(code >> 8);
                out += static_cast<char>(code & 0xFF);
                i += length;
                continue;
            }
        // One byte is escaped at a time. The continuation bytes that follow cannot start a
        // character, so they are escaped in turn: E2 82 AC without a code becomes "%E2%82%AC".
        putEscape(out, b);
        ++i;
    }
    return out;
}

std::string HostPathOfDrive(const std::string& rest) {
    std::string out;
    out.reserve(rest.size());
    for (size_t i = 0; i < rest.size();) {
        const auto b = static_cast<unsigned char>(rest[i]);
        if (b >= 0xEC && b <= 0xEE && i + 1 < rest.size()) {
            const unsigned code = (b << 8) | static_cast<unsigned char>(rest[i + 1]);
            const unsigned ucs = CalculatorCharToUnicode(code);
            // Accepted only when the character maps back to the same code, so the name lists as it
            // was written. A separator as second byte fails here, and the lead byte is then copied
            // alone.
            if (ucs >= 0x80 && nameCode(ucs) == code) {
                putUtf8(out, ucs);
                i += 2;
                continue;
            }
        }
        if (isSeparator(b)) {
            out += '/';
            ++i;
        } else if (escapeAt(rest, i)) {
            out += static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            i += 3;
        } else {
            out += static_cast<char>(b);
            ++i;
        }
    }
    return out;
}

} // namespace storage_names
