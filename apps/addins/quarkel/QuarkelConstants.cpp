/*
 * Holds the table of physical constants and the index ranges that divide it into pages, with
 * lookups that tolerate numbers out of range. A constant is known everywhere by its position in
 * the table, so moving an entry also means adjusting the page ranges. String literals are split
 * where a digit follows a hex escape, since the escape would otherwise swallow the digit.
 * QuarkelNumberText turns a shown value into the form for reading numbers.
 */
#include "apps/addins/quarkel/QuarkelData.h"

namespace quarkel_constants {

// The fundamental constants (CODATA 2014), symbol and unit in calculator
// characters, the value with the calculator's exponent and sign characters.
const QuarkelConstant kConstants[kQuarkelConstantCount] = {
    {"c", "299792458", 3093, "m s\xED\xFB\xED\xF1"},  // 0
    {"\xEDr\xEC\xF0", "1.2566370614\xEE\x03\xEC\xEB" "6", 3094, "N A\xED\xFB\xED\xF2"},  // 1
    {"\xEDk\xEC\xF0", "8.854187817\xEE\x03\xEC\xEB" "12", 3095, "F m\xED\xFB\xED\xF1"},  // 2
    {"Z\xEC\xF0", "376.730313461", 3096, "\xEC~"},  // 3
    {"G", "6.67408\xEE\x03\xEC\xEB" "11", 3097, "m\xED\xF3 kg\xED\xFB\xED\xF1 s\xED\xFB\xED\xF2"},  // 4
    {"h", "6.626070040\xEE\x03\xEC\xEB" "34", 3098, "J s"},  // 5
    {"\xED" "4", "1.054571800\xEE\x03\xEC\xEB" "34", 3099, "J s"},  // 6
    {"mP", "2.176470\xEE\x03\xEC\xEB" "8", 3100, "kg"},  // 7
    {"lP", "1.616229\xEE\x03\xEC\xEB" "35", 3101, "m"},  // 8
    {"tP", "5.39116\xEE\x03\xEC\xEB" "44", 3102, "s"},  // 9
    {"e", "1.6021766208\xEE\x03\xEC\xEB" "19", 3103, "C"},  // 10
    {"\xEC{\xEC\xF0", "2.067833831\xEE\x03\xEC\xEB" "15", 3104, "Wb"},  // 11
    {"G\xEC\xF0", "7.7480917310\xEE\x03\xEC\xEB" "5", 3105, "S"},  // 12
    {"KJ", "483597.8525\xEE\x03\xEC\xEA" "9", 3106, "Hz V\xED\xFB\xED\xF1"},  // 13
    {"RK", "25812.8074555", 3107, "\xEC~"},  // 14
    {"\xEDrB", "927.4009994\xEE\x03\xEC\xEB" "26", 3108, "J T\xED\xFB\xED\xF1"},  // 15
    {"\xEDrN", "5.050783699\xEE\x03\xEC\xEB" "27", 3109, "J T\xED\xFB\xED\xF1"},  // 16
    {"\xEDg", "7.2973525664\xEE\x03\xEC\xEB" "3", 3110, ""},  // 17
    {"R\xEE\x05", "10973731.568508", 3111, "m\xED\xFB\xED\xF1"},  // 18
    {"a\xEC\xF0", "0.52917721067\xEE\x03\xEC\xEB" "10", 3112, "m"},  // 19
    {"me", "9.10938356\xEE\x03\xEC\xEB" "31", 3113, "kg"},  // 20
    {"\xEDre", "\xEC\xEB" "928.4764620\xEE\x03\xEC\xEB" "26", 3114, "J T\xED\xFB\xED\xF1"},  // 21
    {"m\xEDr", "1.883531594\xEE\x03\xEC\xEB" "28", 3115, "kg"},  // 22
    {"\xEDr\xEDr", "\xEC\xEB" "4.49044826\xEE\x03\xEC\xEB" "26", 3116, "J T\xED\xFB\xED\xF1"},  // 23
    {"m\xEDy", "3.16747\xEE\x03\xEC\xEB" "27", 3117, "kg"},  // 24
    {"mp", "1.672621898\xEE\x03\xEC\xEB" "27", 3118, "kg"},  // 25
    {"\xEDrp", "1.4106067873\xEE\x03\xEC\xEB" "26", 3119, "J T\xED\xFB\xED\xF1"},  // 26
    {"mn", "1.674927471\xEE\x03\xEC\xEB" "27", 3120, "kg"},  // 27
    {"\xEDrn", "\xEC\xEB" "0.96623650\xEE\x03\xEC\xEB" "26", 3121, "J T\xED\xFB\xED\xF1"},  // 28
    {"NA", "6.022140857\xEE\x03\xEC\xEA" "23", 3122, "mol\xED\xFB\xED\xF1"},  // 29
    {"mu", "1.660539040\xEE\x03\xEC\xEB" "27", 3123, "kg"},  // 30
    {"F", "96485.33289", 3124, "C mol\xED\xFB\xED\xF1"},  // 31
    {"R", "8.3144598", 3125, "J mol\xED\xFB\xED\xF1 K\xED\xFB\xED\xF1"},  // 32
    {"k", "1.38064852\xEE\x03\xEC\xEB" "23", 3126, "J K\xED\xFB\xED\xF1"},  // 33
    {"Vm", "22.710947\xEE\x03\xEC\xEB" "3", 3127, "m\xED\xF3 mol\xED\xFB\xED\xF1"},  // 34
    {"\xEDx", "5.670367\xEE\x03\xEC\xEB" "8", 3128, "W m\xED\xFB\xED\xF2 K\xED\xFB\xED\xF4"},  // 35
    {"KJ-90", "483597.9", 3129, "GHz V\xED\xFB\xED\xF1"},  // 36
    {"RK-90", "25812.807", 3130, "\xEC~"},  // 37
    {"gn", "9.80665", 3131, "m s\xED\xFB\xED\xF2"},  // 38
};

// Both ends are inclusive indices into kConstants; message is the page's title.
struct Page {
    int first;
    int last;
    int message;
};
// The ranges follow one another without gap or overlap and hold 10, 7, 12, 7 and 3 entries, 39
// together. Entry 0 is page 1; the contents page 0 has no entry.
constexpr Page kPages[kQuarkelConstantPages] = {
    {0, 9, 3162}, {10, 16, 3163}, {17, 28, 3164}, {29, 35, 3165}, {36, 38, 3166},
};

// Clamps instead of failing: page 0 answers as page 1, page 9 as page 5.
const Page& pageOf(int page) {
    const int p = page < 1 ? 1 : page > kQuarkelConstantPages ? kQuarkelConstantPages : page;
    return kPages[p - 1];
}

} // namespace quarkel_constants

using namespace quarkel_constants;

const QuarkelConstant& QuarkelConstantOf(int index) {
    // Index -1 gives the first constant and 39 the last, so a caller that uses -1 for none must
    // test for it beforehand.
    const int i = index < 0 ? 0 : index >= kQuarkelConstantCount ? kQuarkelConstantCount - 1 : index;
    return kConstants[i];
}

int QuarkelPageFirst(int page) { return pageOf(page).first; }
int QuarkelPageLast(int page) { return pageOf(page).last; }
int QuarkelPageMessage(int page) { return pageOf(page).message; }

// Unlike the lookups above this does not clamp: 28 gives page 3, but 39 or -1 gives 0, which is no
// constants page.
int QuarkelPageOfConstant(int index) {
    for (int p = 1; p <= kQuarkelConstantPages; ++p)
        if (index >= kPages[p - 1].first && index <= kPages[p - 1].last)
            return p;
    return 0;
}

std::string QuarkelNumberText(const char* shown) {
    std::string text;
    for (const char* p = shown ? shown : ""; *p; ++p) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
        // comparison below.
        const auto c = static_cast<unsigned char>(*p);
        // A byte from 0xEC up starts a two-byte character. If the text ends right after it, it is
        // copied as a single byte, so the loop never steps past the terminator.
        if (c >= 0xEC && p[1]) {
            // Just the pair EE 03 is replaced, by E4 04; other pairs, such as the EC EB in front
            // of a negative exponent, are copied unchanged.
            if (c == 0xEE && static_cast<unsigned char>(p[1]) == 0x03)
                text += "\xE4\x04";
            else
                text.append(p, 2);
            // Skips the second byte, which may itself be 0xEC or more, as in ED F1, and would
            // otherwise be taken for the start of another character.
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}
