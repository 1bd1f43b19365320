/*
 * Holds the character tables of the alphabet keyboards. The letter tables are plain string
 * literals picked by AbcLetters; the paged tables are assembled by row() from code numbers while
 * static objects are being set up, and are reached through the three pointers at the end. A static
 * object elsewhere must therefore not read the paged rows during its own setup, whereas the letter
 * tables are ready from the start.
 */
#include "mathedit/keyboard/AbcLayouts.h"

#include <deque>
#include <initializer_list>
#include <string>

namespace {

// In the four letter tables each filled slot has rows of 11, 11, 11 and 9 keys, a two-byte code
// counting as one. Keep these counts when editing, so that a key has the same position in each
// slot.
const AbcLetterLayout kQwerty = {{
    {"1234567890-", "qwertyuiop@", "asdfghjkl;:", "zxcvbnm,."},
    {"!\"#$%&'()^=", "QWERTYUIOP/", "ASDFGHJKL+*", "ZXCVBNM<>"},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
}};

// Caps lock changes the top row too: slot 2 has digits where slot 0 has mostly signs, which
// toggling case could not give. Keep the literals split, since a hex escape swallows any hex
// digits that follow it.
const AbcLetterLayout kAzerty = {{
    {"&" "\xED\x0A" "\"'(" "\xED\x09" "_" "\xED\x08" "\xED\x01" ")=", "azertyuiop\\", "qsdfghjklm" "\xED\x19",
     "wxcvbn,;:"},
    {"1234567890" "\xEE\x06", "AZERTYUIOP|", "QSDFGHJKLM%", "WXCVBN?./"},
    {"1234567890)", "AZERTYUIOP\\", "QSDFGHJKLM" "\xED\x19", "WXCVBN,;:"},
    {"&" "\xED\x0A" "\"'(" "\xED\x09" "_" "\xED\x08" "\xED\x01" ")" "\xEE\x06", "azertyuiop|", "qsdfghjklm%",
     "wxcvbn?./"},
}};

const AbcLetterLayout kQwertz = {{
    {"1234567890" "\xEC\x1F", "qwertzuiop" "\xED\x1C", "asdfghjkl" "\xED\x17" "\xED\x05", "yxcvbnm,."},
    {"!\"" "\xEE\x70" "$%&/()=?", "QWERTZUIOP" "\xEC\x1C", "ASDFGHJKL" "\xEC\x17" "\xEC\x05", "YXCVBNM;:"},
    {"1234567890" "\xEC\x1F", "QWERTZUIOP" "\xEC\x1C", "ASDFGHJKL" "\xEC\x17" "\xEC\x05", "YXCVBNM,."},
    {"!\"" "\xEE\x70" "$%&/()=?", "qwertzuiop" "\xED\x1C", "asdfghjkl" "\xED\x17" "\xED\x05", "yxcvbnm;:"},
}};

// Caps lock affects letters only: slot 2 joins capitals to the digits and signs of slot 0, slot 3
// joins small letters to the signs of slot 1.
const AbcLetterLayout kAbc = {{
    {"1234567890-", "abcdefghij@", "klmnopqrs;:", "tuvwxyz,."},
    {"!\"#$%&'()^=", "ABCDEFGHIJ/", "KLMNOPQRS+*", "TUVWXYZ<>"},
    {"1234567890-", "ABCDEFGHIJ@", "KLMNOPQRS;:", "TUVWXYZ,."},
    {"!\"#$%&'()^=", "abcdefghij/", "klmnopqrs+*", "tuvwxyz<>"},
}};

// A run of consecutive codes, or one code.
struct Span {
    unsigned short from, to;
    Span(unsigned short c) : from(c), to(c) {}
    Span(unsigned short a, unsigned short b) : from(a), to(b) {}
};

constexpr unsigned short kTab = 9;

// The rows live as long as the program, as tables do.
std::deque<std::string>& rowStore() {
    // A deque leaves its elements in place when it grows at the end. A vector would move the
    // strings and leave the c_str() pointers already in the tables dangling.
    static std::deque<std::string> store;
    return store;
}

const char* row(std::initializer_list<Span> spans) {
    std::string text;
    for (const Span& s : spans)
        for (unsigned c = s.from; c <= s.to; ++c) {
            // Codes above 0xFF become two bytes, high byte first: {0xEE12, 0xEE14}, 0xEE40 is
            // written as EE 12 EE 13 EE 14 EE 40.
            if (c > 0xFF)
                text.push_back(static_cast<char>(c >> 8));
            text.push_back(static_cast<char>(c & 0xFF));
        }
    rowStore().push_back(text);
    return rowStore().back().c_str();
}

// Braces matter: row({{0xEDF0, 0xEDF9}}) is one run of ten characters, while row({0xEDF0, 0xEDF9})
// would be just two. An unused row is an empty string, not null.
const AbcCharPage kMath[4] = {
    {{row({'+', '-', 0xEE10, '/', '^', 0xEE15, '=', 0xEE11, '<', '>'}),
      row({{0xEE12, 0xEE14}, 0xEE40, 0xEE16, 0xEE41, 0xEE17, 0xEE18, 0xEE01, 0xEE02}),
      row({{0xEE03, 0xEE05}, 0xEC69, {0xEE50, 0xEE55}}),
      row({0xEE56, 0xEDE4, 0xEDE5, {0xEDFC, 0xEDFE}, 0xEDFA, 0xEDFB, 0xECEA, 0xECEB})}},
    {{row({{0xEDF0, 0xEDF9}}), row({{0xECE0, 0xECE9}}), row({{0xECF0, 0xECF9}}),
      row({{0xECFA, 0xECFC}, {0xEDE8, 0xEDEA}, 0xECFD, 0xECFE, 0xEDE6, 0xEDE7})}},
    {{row({{0xEEA9, 0xEEAC}, 0xEE0C, 0xEE0D, 0xEEA8, 0xEE0E, 0xEE5F, 0xEE91}),
      row({0xEE0B, {0xEE06, 0xEE08}, 0xEE0A, {0xEE19, 0xEE1D}}),
      row({{0xEE1E, 0xEE20}, 0xEE44, 0xEE47, 0xEE46, 0xEE49, 0xEE45, 0xEE48, 0xEC18}),
      row({0xEE42, 0xEE43, {0xEE21, 0xEE24}, {0xEEA2, 0xEEA5}})}},
    {{row({0xEE25, 0xEE26, 0xEE4E, 0xEE4D, '~', 0xEE4C, 0xEE4B, 0xEE4F, 0xEE74, 0xEEA6}),
      row({0xEEA7, {0xEE27, 0xEE29}, 0xEE7D, 0xEE84, 0xEE89, 0xEE2A, 0xEE2B, 0xEDE1}), row({0xEDE2, 0xEDE3}), ""}},
};

const AbcCharPage kAbr[5] = {
    {{row({{0xED67, 0xED70}}), row({{0xED71, 0xED7A}}), row({{0xED7B, 0xED7E}}), row({{0xED01, 0xED0A}})}},
    {{row({{0xED0B, 0xED14}}), row({{0xED15, 0xED1E}}), row({0xED1F, 0xED20}), row({{0xED21, 0xED2A}})}},
    {{row({{0xED2B, 0xED34}}), row({{0xED35, 0xED3E}}), row({{0xED3F, 0xED48}}), row({{0xED49, 0xED52}})}},
    {{row({{0xED53, 0xED5C}}), row({{0xED5D, 0xED66}}), row({{0xED7F, 0xED88}}), row({{0xED89, 0xED92}})}},
    {{row({{0xED93, 0xED9C}}), row({{0xED9D, 0xEDA0}}), "", ""}},
};

const AbcCharPage kSymbol[3] = {
    {{"!\"#$%&'()*", ",.;:?@[\\]_", row({'`', '{', '|', '}', '~', 0xEE0F, {0xEE2A, 0xEE2D}}),
      row({0xEE2E, 0xEE2F, {0xEE57, 0xEE5E}})}},
    {{row({{0xEE5F, 0xEE68}}), row({{0xEE69, 0xEE72}}), row({{0xEE73, 0xEE7C}}), row({{0xEE7D, 0xEE86}})}},
    {{row({{0xEE87, 0xEE90}}), row({{0xEE91, 0xEE97}, 0xEE9C, 0xEE9D, 0xEEA1}),
      row({kTab, 0xEE9E, kTab, 0xEE9F, kTab, 0xEEA0, 0xEEAD}), ""}},
};

} // namespace

const AbcLetterLayout& AbcLetters(int softkeyType) {
    switch (softkeyType) {
    case 2: return kAzerty;
    case 3: return kQwertz;
    case 4: return kAbc;
    default: return kQwerty;
    }
}

// The pointers drop the array sizes, so whoever passes a page count along with them must keep it
// equal to the size declared above.
const AbcCharPage* const kAbcMathPages = kMath;
const AbcCharPage* const kAbcAbrPages = kAbr;
const AbcCharPage* const kAbcSymbolPages = kSymbol;
