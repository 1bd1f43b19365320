/*
 * Rewrites sequence formulas as text, with one scanner behind both entry points. RecScan cuts a
 * string into separators and names and hands each piece to a callback, which appends it to the
 * output unchanged or replaced. RecursionConvert first takes the formula through the intermediate
 * code, so that RecReplaced compares names in normal form, while RecursionConvertN scans the
 * entered text as it is.
 */
#include "apps/table/RecursionConvert.h"

#include <cstring>
#include <string>

#include "apps/shared/CalculatorTextConversions.h"
#include "mathedit/intermediate/InterMediateSyntax.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

// Bytes of the character at p (two for a lead byte with a second byte).
size_t RecCharLength(const char* p) { return KitTextThing::IsMBCSChar(p) && p[1] ? 2 : 1; }

// Walks text: separators are passed to copy, names (runs of characters up
// to the next separator) to name with the character that follows them.
template <class Copy, class Name>
void RecScan(const std::string& text, Copy copy, Name name) {
    size_t i = 0;
    while (i < text.size()) {
        const char* p = text.c_str() + i;
        const size_t len = RecCharLength(p);
        if (InterMediate_TermCheck(p)) {
            copy(std::string(p, len));
            i += len;
            continue;
        }
        // At least one character is taken here, since the one at i has just failed the separator
        // test, so the outer loop advances on each pass.
        size_t j = i;
        while (j < text.size() && !InterMediate_TermCheck(text.c_str() + j))
            j += RecCharLength(text.c_str() + j);
        name(text.substr(i, j - i), j < text.size() ? text[j] : '\0');
        i = j;
    }
}

std::string RecReplaced(const std::string& name, char next) {
    // The whole name must match, so a longer name that merely contains n is kept. "n(" becomes
    // "nSeq*(": the bracket ended the name and is copied as a separator on the next pass.
    if (name == "n")
        return next == '(' ? "nSeq*" : "nSeq";
    if (name.size() >= 3 && name[0] >= 'a' && name[0] <= 'c' && name.compare(1, 2, "\xEC\xFE") == 0) {
        const std::string rest = name.substr(3);
        const std::string head = name.substr(0, 3);
        if (rest.empty())
            return head + "\xEC\xF0";
        if (rest == "\xEC\xFA\xEC\xF1")
            return head + "\xEC\xF1";
        if (rest == "\xEC\xFA\xEC\xF2")
            return head + "\xEC\xF2";
        if (rest == "E")
            return head + "E\xEC\xF0(nSeq)";
    }
    return name;
}

} // namespace

QDString RecursionConvert(const QDString& text) {
    int status = 0;
    const QDString code = ConvertToInterMediate(text, &status);
    const QDString normal =
        status || code.IsEmpty() ? QDString() : ConvertToAscii(reinterpret_cast<const unsigned char*>(code.Text()));
    if (normal.IsEmpty())
        return text;
    std::string out;
    RecScan(normal.Text(), [&](const std::string& c) { out += c; },
         [&](const std::string& name, char next) { out += RecReplaced(name, next); });
    return QDString(out.c_str());
}

QDString RecursionConvertN(const QDString& text) {
    if (text.IsEmpty())
        return text;
    std::string out;
    RecScan(text.Text(), [&](const std::string& c) { out += c; },
         [&](const std::string& name, char next) {
             out += name;
             // A second run adds nothing, because the inserted sign and no longer the bracket then
             // follows n.
             if (name == "n" && next == '(')
                 out += "\xEE\x92";
         });
    return QDString(out.c_str());
}
