#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "apps/addins/quarkel/QuarkelData.h"
#include "core/CalculatorCharset.h"
#include "system/Messages.h"

namespace quarkel_sortorders {

using Order = std::array<short, kQuarkelElementCount>;

Order numbers() {
    Order o{};
    for (int i = 0; i < kQuarkelElementCount; ++i)
        o[i] = static_cast<short>(i + 1);
    return o;
}

template <class Less> Order sorted(Less less) {
    Order o = numbers();
    std::stable_sort(o.begin(), o.end(), less);
    return o;
}

// The value of a mass text ("39.0983", "97"), read without the process's
// locale, whose decimal mark may not be a point.
double massValue(const char* text) {
    double v = 0, scale = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '.') {
            scale = 1;
        } else if (*p >= '0' && *p <= '9') {
            v = v * 10 + (*p - '0');
            scale *= 10;
        }
    }
    return scale > 1 ? v / scale : v;
}

// A letter with its accent taken off, in small case, so that names sort as
// a reader expects ("Étain" among the e's).
unsigned folded(unsigned u) {
    static const char* const kBases = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    if (u >= 'A' && u <= 'Z')
        return u + 32;
    if (u >= 0xC0 && u <= 0xDE)
        u += 0x20;
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<unsigned char>(kBases[u - 0xE0]);
    return u;
}

// The name's characters as folded Unicode.
std::u32string sortKey(const char* text) {
    std::u32string key;
    const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*p) {
        unsigned code = *p++;
        if (code >= 0xEC && *p)
            code = code << 8 | *p++;
        const unsigned u = CalculatorCharToUnicode(code);
        key.push_back(folded(u ? u : code));
    }
    return key;
}

// The table of a language number: 0 German, 1 English, 2 Spanish, 3
// French, 4 Finnish; a text the language lacks reads in English.
const char* nameIn(int language, int message) {
    const MessageTable* tables[5] = {&GermanMessageData, &EnglishMessageData, &SpanishMessageData,
                                     &FranceMessageData, &FinnishMessageData};
    const char* text = (*tables[language])[message];
    return text ? text : EnglishMessageData[message];
}

Order byName(int language) {
    std::array<std::u32string, kQuarkelElementCount + 1> keys;
    for (int n = 1; n <= kQuarkelElementCount; ++n)
        keys[n] = sortKey(nameIn(language, QuarkelElementOf(n).name));
    return sorted([&](short a, short b) { return keys[a] < keys[b]; });
}

} // namespace quarkel_sortorders

using namespace quarkel_sortorders;

const short* QuarkelSortOrder(QuarkelSortKey key, int language) {
    static const Order byNumber = numbers();
    static const Order bySymbol =
        sorted([](short a, short b) { return std::strcmp(QuarkelElementOf(a).symbol, QuarkelElementOf(b).symbol) < 0; });
    // Ties keep the atomic order (the sort is stable).
    static const Order byWeight = sorted([](short a, short b) {
        return massValue(QuarkelElementOf(a).mass) < massValue(QuarkelElementOf(b).mass);
    });
    static const std::array<Order, 5> byNames = {byName(0), byName(1), byName(2), byName(3), byName(4)};
    switch (key) {
    case QuarkelBySymbol: return bySymbol.data();
    case QuarkelByWeight: return byWeight.data();
    case QuarkelByName: return byNames[language >= 0 && language <= 4 ? language : 1].data();
    default: return byNumber.data();
    }
}
