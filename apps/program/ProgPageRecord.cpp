/*
 * Turns a ProgPage into a flat byte record and back. Encoding writes two leading words, then a
 * 16-byte head and padded text for each entry, then a zero word. Decoding walks the same layout
 * and checks the bounds before each read, so a record cut short still yields the entries that are
 * whole.
 */
#include "apps/program/ProgPageRecord.h"

#include <algorithm>
#include <cstring>

const char PROG_PAGE_FOLDER[] = "@APLWORK";
const char PROG_PAGE_NAME[] = "PrgWiWk2";

namespace {

void ppPut32(std::vector<unsigned char>& out, uint32_t v) {
    const size_t at = out.size();
    out.resize(at + 4);
    std::memcpy(out.data() + at, &v, 4);
}

bool ppGet32(const unsigned char* data, size_t size, size_t at, uint32_t& v) {
    // Testing at against size first keeps the subtraction from wrapping below zero. With size 10
    // and at 8, two bytes remain and the read is refused.
    if (at > size || size - at < 4) return false;
    std::memcpy(&v, data + at, 4);
    return true;
}

} // namespace

std::vector<unsigned char> ProgPageEncode(const ProgPage& page) {
    std::vector<unsigned char> out;
    ppPut32(out, static_cast<uint32_t>(page.linePosition));
    ppPut32(out, static_cast<uint32_t>(page.height));
    for (const ProgPageEntry& e : page.entries) {
        // The text field holds the text, its NUL and padding: n is the byte
        // length + 4 rounded down to a multiple of 4, at most 16 bits.
        std::string text = e.text.substr(0, std::min<size_t>(e.text.size(), 0xFFF8));
        // Room for a NUL is always left: 3 characters give 4 bytes, 4 give 8. Even an empty text
        // gives 4, so the kind word cannot be mistaken for the zero end word. The cut at 0xFFF8
        // gives at most 0xFFFC, which fits in 16 bits.
        const size_t n = (text.size() + 4) & ~static_cast<size_t>(3);
        const uint32_t kind = static_cast<uint32_t>(e.kind & 0xFF) << 24 |
                              static_cast<uint32_t>(e.justification & 0xFF) << 16 | static_cast<uint32_t>(n);
        ppPut32(out, kind);
        ppPut32(out, static_cast<uint32_t>(e.y));
        ppPut32(out, static_cast<uint32_t>(e.x));
        ppPut32(out, e.colour);
        text.resize(n, '\0');
        out.insert(out.end(), text.begin(), text.end());
    }
    ppPut32(out, 0);
    return out;
}

bool ProgPageDecode(const unsigned char* data, size_t size, ProgPage& page) {
    page = ProgPage{};
    uint32_t v = 0;
    if (!data || !ppGet32(data, size, 0, v)) return false;
    page.linePosition = static_cast<int32_t>(v);
    // A record of 4 to 7 bytes keeps height 0, has no entries and still counts as read.
    if (ppGet32(data, size, 4, v)) page.height = static_cast<int32_t>(v);
    size_t at = 8;
    for (;;) {
        uint32_t kind = 0, y = 0, x = 0, colour = 0;
        if (!ppGet32(data, size, at, kind) || kind == 0) break;
        if (!ppGet32(data, size, at + 4, y) || !ppGet32(data, size, at + 8, x) || !ppGet32(data, size, at + 12, colour))
            break;
        const size_t n = kind & 0xFFFF;
        // A text length beyond the record ends the page here.
        if (size - (at + 16) < n) break;
        ProgPageEntry e;
        // Unknown kinds are read as Locate, and unknown justifications as right.
        e.kind = (kind >> 24) == PROG_PAGE_PRINT ? PROG_PAGE_PRINT : PROG_PAGE_LOCATE;
        const int j = static_cast<int>((kind >> 16) & 0xFF);
        e.justification = j == PROG_PAGE_CENTRE || j == PROG_PAGE_LEFT ? j : PROG_PAGE_RIGHT;
        e.y = static_cast<int32_t>(y);
        e.x = static_cast<int32_t>(x);
        e.colour = static_cast<uint16_t>(colour & 0xFFFF);
        const char* text = reinterpret_cast<const char*>(data + at + 16);
        e.text.assign(text, strnlen(text, n));
        page.entries.push_back(std::move(e));
        at += 16 + n;
    }
    return true;
}
