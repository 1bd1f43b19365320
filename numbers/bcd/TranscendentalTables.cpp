/*
 * Turns decimal digit strings into the constants of the logarithm and trigonometric routines while
 * compiling. Table entries become bare accumulators for the digit loops, while single factors
 * become working-form values with mantissa bytes and an exponent word. Because the objects are
 * constinit, they hold their values before any dynamic initialiser runs, and a string that cannot
 * be evaluated at compile time stops the build. The header's extern declarations give these const
 * objects external linkage, so its include has to come before the definitions.
 */
#include "numbers/bcd/TranscendentalTables.h"

#include <bit>

namespace bcd {

namespace {

// Packs 23 decimal digits into nibbles 1..23.
constexpr Acc tableDigits(const char (&s)[24]) {
    // The array reference of 24 chars accepts only literals of 23 digits plus the terminator, so a
    // dropped digit fails to compile. The first digit ends in nibble 1, leaving the carry nibble
    // 0.
    Acc a = 0;
    for (int i = 0; i < 23; ++i)
        a = a << 4 | static_cast<Acc>(s[i] - '0');
    return a;
}

// A working-form value from its 23 digits and exponent word.
constexpr obcd2 tableValue(const char (&s)[24], uint16_t word) {
    obcd2 w{};
    for (int k = 1; k <= 23; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[k - 1] - '0');
        // Odd digits go to the low half of a byte and even ones to the high half: d1 is the low
        // nibble of b[0], d2 and d3 share b[1], and d23 ends in b[11]. The high nibble of b[0] is
        // the carry and stays 0.
        w.b[k / 2] = static_cast<unsigned char>(w.b[k / 2] | (k & 1 ? d : d << 4));
    }
    const bool little = std::endian::native == std::endian::little; // host order, as bcd_setword
    w.b[CALDIG] = static_cast<unsigned char>(little ? word & 0xFF : word >> 8);
    w.b[CALDIG + 1] = static_cast<unsigned char>(little ? word >> 8 : word & 0xFF);
    return w;
}

} // namespace

// Rounded half up to 23 digits.
constinit const Acc log00[24] = {
    tableDigits("30102999566398119521374"), tableDigits("41392685158225040750200"),
    tableDigits("43213737826425742751882"), tableDigits("43407747931864066892139"),
    tableDigits("43427276862669637313528"), tableDigits("43429231044531868554935"),
    tableDigits("43429426475615564074394"), tableDigits("43429446018852918013670"),
    tableDigits("43429447973177943261135"), tableDigits("43429448168610458684427"),
    tableDigits("43429448188153710355741"), tableDigits("43429448190108035524163"),
    tableDigits("43429448190303468041018"), tableDigits("43429448190323011292703"),
    tableDigits("43429448190324965617872"), tableDigits("43429448190325161050389"),
    tableDigits("43429448190325180593640"), tableDigits("43429448190325182547966"),
    tableDigits("43429448190325182743398"), tableDigits("43429448190325182762941"),
    tableDigits("43429448190325182764896"), tableDigits("43429448190325182765091"),
    tableDigits("43429448190325182765111"), tableDigits("43429448190325182765113"),
};

// The scaling keeps a leading digit in d1 at every k: entry 0 is 10 * 0.5 = 5, entry 1 is 100 *
// 0.0634510 = 6.34510. From entry 13 on the digits no longer change and equal those of rtog23.
constinit const Acc tan00[24] = {
    tableDigits("50000000000000000000000"), tableDigits("63451034861107139029954"),
    tableDigits("63659855298165102982380"), tableDigits("63661956016111787774528"),
    tableDigits("63661977024551544791599"), tableDigits("63661977234636068399789"),
    tableDigits("63661977236736913648475"), tableDigits("63661977236757922100963"),
    tableDigits("63661977236758132185488"), tableDigits("63661977236758134286333"),
    tableDigits("63661977236758134307341"), tableDigits("63661977236758134307551"),
    tableDigits("63661977236758134307553"), tableDigits("63661977236758134307554"),
    tableDigits("63661977236758134307554"), tableDigits("63661977236758134307554"),
    tableDigits("63661977236758134307554"), tableDigits("63661977236758134307554"),
    tableDigits("63661977236758134307554"), tableDigits("63661977236758134307554"),
    tableDigits("63661977236758134307554"), tableDigits("63661977236758134307554"),
    tableDigits("63661977236758134307554"), tableDigits("63661977236758134307554"),
};

// In the exponent word 0x1000 stands for exponent 0, so 0x0999 is -1 and this value reads 0.43429.
// Its digits are also the last entry of log00, the limit of that table.
constinit const obcd2 loge = tableValue("43429448190325182765113", 0x0999);
constinit const obcd2 dtog = tableValue("11111111111111111111111", 0x1000);
// Agrees with rtog23 for 13 digits only, so exchanging the two changes results from the 14th digit
// on.
constinit const obcd2 rtog15 = tableValue("63661977236757997290160", 0x1001);
constinit const obcd2 gtog = tableValue("10000000000000000000000", 0x1000);
constinit const obcd2 gtod = tableValue("90000000000000000000000", 0x0999);
constinit const obcd2 gtor15 = tableValue("15707963267949000000000", 0x0998);
constinit const obcd2 dtor15 = tableValue("17453292519943300000000", 0x0998);
constinit const obcd2 rtog23 = tableValue("63661977236758134307554", 0x1001);

} // namespace bcd
