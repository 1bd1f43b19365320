/*
 * Keeps the full text apart from its shortened form, so every fitting starts from the whole text
 * and a wider width can bring back what a narrower one cut.
 */
#include "mathedit/windows/QDStrings.h"

#include "mathedit/intermediate/InterMediateChars.h"

namespace qd_strings {
const char kEllipsis[] = "\xEE\x8F";
} // namespace qd_strings

using qd_strings::kEllipsis;

QDStrings::QDStrings(const unsigned char* text, KitFont* f)
    : KitThing(0, 1), KitTextThing(1, 0), full(text ? reinterpret_cast<const char*>(text) : "") {
    KitTextThing::SetFont(f ? f : GetBasicFont());
}

void QDStrings::SetData(const unsigned char* text) {
    full = text ? reinterpret_cast<const char*>(text) : "";
    shortened.clear();
    DataSet(full.c_str());
}

// Tries ever longer leading parts, each with the ellipsis, and keeps the last that fits. If even
// the ellipsis alone is too wide, the answer is an empty text.
const char* QDStrings::StringLengthConv(short width, KitFont* f) {
    if (f) KitTextThing::SetFont(f);
    KitFont* font = GetFont();
    if (TextWidth(full.c_str(), font) <= width) return full.c_str();
    shortened.clear();
    const size_t n = full.size();
    for (size_t k = 0; k <= n;) {
        const std::string candidate = full.substr(0, k) + kEllipsis;
        if (TextWidth(candidate.c_str(), font) > width) break;
        shortened = candidate;
        if (k == n) break;
        // A lead byte with its second byte present steps over both.
        k += k + 1 < n && InterMediate_2Byte(full.c_str() + k) ? 2 : 1;
    }
    return shortened.c_str();
}
