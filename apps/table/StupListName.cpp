/*
 * Reads a name from the system list "StupList" and hands it out only after a check of its bytes,
 * because it will become part of a CAS command.
 */
#include "apps/table/StupListName.h"

#include <cctype>

#include "core/storage/ClibList.h"

namespace {

bool ValidName(const unsigned char* element, uint32_t size, std::string& out) {
    const uint32_t limit = size < 12 ? size : 12;
    uint32_t n = 0;
    while (n < limit && element[n])
        ++n;
    // n equal to limit means no NUL was found; this also covers an element of size 0, where both
    // are 0.
    if (n == limit || n == 0 || n > 8)
        return false;
    for (uint32_t i = 0; i < n; ++i) {
        const unsigned char c = element[i];
        if (c >= 0x80) {
            if (i + 1 >= n)
                return false;
            ++i;
            continue;
        }
        if (!(std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '_'))))
            return false;
    }
    out.assign(reinterpret_cast<const char*>(element), n);
    return true;
}

} // namespace

int ReadStupListName(uint32_t index, std::string& out) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int t = 0;
    if (ClibGetListElementInfo("system", "StupList", index, &size, &data, &t) != 0 || !data)
        return 4;
    return ValidName(data, size, out) ? 0 : 4;
}
