/*
 * Decides how a number must be displayed to fit a given number of characters, then writes it. An
 * analysis object is built once from the number's decimal digits and afterwards only read; its
 * fitting step edits a separate format, cutting decimals first and turning to scientific form when
 * that is not enough. Rounding can lengthen a number (9.96 becomes 10.0), so the constructor works
 * out in advance at which precision this happens, and the width calculations take it into account.
 * The writing function at the end joins the two: it fits the format on a rounded copy and prints
 * the original value.
 */
#include "apps/shared/SheetNumberFormat.h"

#include "numbers/CalDigitRounding.h"

namespace {

constexpr int kFix = QD_FORMAT_FIX;
constexpr int kSci = QD_FORMAT_SCI;
constexpr int kNorm1 = QD_FORMAT_NORM1;
constexpr int kNorm2 = QD_FORMAT_NORM2;
// Far below any real digit count, so comparisons such as "available <= carryDecimals" fail by
// themselves when there is no carry.
constexpr int kNoCarry = -1000;
constexpr int kLookedAtDigits = 10;  // the display shows ten digits

bool sheetIsFixOrNorm(int mode) { return mode == kFix || mode == kNorm1 || mode == kNorm2; }

// Exponents below this are shown in scientific form by the mode.
int sheetLowestPositionalExponent(int mode) {
    // Norm 1 still writes 0.01 (exponent -2) in positional form but not 0.001; Norm 2 goes down to
    // exponent -9. Fix has no lower limit, hence the -1000.
    if (mode == kNorm1) return -2;
    if (mode == kNorm2) return -9;
    return -1000;
}

} // namespace

// A value that cannot be analysed leaves valid at 0 and the other fields at their defaults;
// AdjustFormatForWidth then does nothing.
OBCDWidthAnalysis::OBCDWidthAnalysis(const obcd& x) {
    DisplayDigits d;
    if (QD_analyze_OBC(&x, &d) != 0) return;
    valid = 1;
    negative = d.negative ? 1 : 0;
    exponent = d.exponent;
    leadingDigit = d.digits[0];
    const int magnitude = exponent < 0 ? -exponent : exponent;
    exponentDigits = magnitude <= 9 ? 1 : magnitude <= 99 ? 2 : 3;
    significantDigits = 1;
    for (int i = 0; i < kLookedAtDigits; ++i)
        if (d.digits[i] != 0) significantDigits = i + 1;

    // h counts the leading nines, and the digit after them decides. 9.96 has two nines and then a
    // 6, so it carries when rounded to 2 digits; 9.93 has a 3 there, so only rounding to 1 digit
    // carries.
    int h = 0;
    while (h < kLookedAtDigits && d.digits[h] == 9) ++h;
    if (h == kLookedAtDigits) {
        carryDigits = kLookedAtDigits;
    } else if (d.digits[h] >= 5) {
        carryDigits = h;
        if (h == 0) return;
    } else {
        if (h < 2) return;
        carryDigits = h - 1;
    }
    // Digits to decimals: 9.96 has exponent 0, so 2 digits are 2 - 1 - 0 = 1 decimal.
    carryDecimals = carryDigits - 1 - exponent;
    // Only at these exponents does a step of one change the digit count: 9 to 10 lengthens it, -10
    // to -9 shortens it.
    if (exponent == 9 || exponent == 99) carryExponentDelta = 1;
    else if (exponent == -10 || exponent == -100) carryExponentDelta = -1;
}

bool OBCDWidthAnalysis::IsFixOrNormShownInSciMode(const NumberFormat& format) const {
    return exponent > 9 || exponent < sheetLowestPositionalExponent(format.mode);
}

// Norm has no count of its own, so it is taken from the number: 12.34 has 4 significant digits and
// exponent 1, giving 4 - 1 - 1 = 2 decimals. For 1200 the result is negative and becomes 0.
int OBCDWidthAnalysis::FixOrNormDigitsRequested(const NumberFormat& format) const {
    if (format.mode == kFix) return format.digits;
    const int decimals = significantDigits - 1 - exponent;
    return decimals > 0 ? decimals : 0;
}

// Converts the digit count so that the same precision remains: 4 Sci digits at exponent 1 become 2
// decimals. Towards Sci, ten digits are stored as 0, which SciDigitsRequested reads as 10. The
// mode is assigned last because both tests need the old one.
void OBCDWidthAnalysis::SwitchMode(NumberFormat& format, int newMode) const {
    if (format.mode == kSci && newMode != kSci) {
        const int decimals = (format.digits < 1 ? 9 : format.digits - 1) - exponent;
        format.digits = decimals > 0 ? decimals : 0;
    } else if (format.mode != kSci && newMode == kSci) {
        format.digits = significantDigits == kLookedAtDigits ? 0 : significantDigits;
    }
    format.mode = newMode;
}

void OBCDWidthAnalysis::AdjustFormatForWidth(NumberFormat& format, int width, bool keepMode) const {
    if (!valid) return;
    if (format.mode == kSci) {
        FitSci(format, width);
        return;
    }
    if (!sheetIsFixOrNorm(format.mode)) return;

    if (IsFixOrNormShownInSciMode(format)) {
        if (keepMode) return;
        SwitchMode(format, kSci);
        FitSci(format, width);
        return;
    }
    int available = MaxFixOrNormDigits(format, width);
    if (FixOrNormDigitsRequested(format) <= available) return;

    if (available < 0) {
        // Numbers with a short integer part (below 1000 in Fix, from 0.01 to below 10000 in Norm)
        // stay positional with no decimals, even where the integer part alone is wider than the
        // width.
        const bool small = format.mode == kFix ? exponent < 3 : (exponent < 4 && exponent > -3);
        if (!small) {
            if (keepMode) return;
            format.mode = kSci;
            format.digits = 10;
            FitSci(format, width);
            return;
        }
        available = 0;
    }
    // Norm cannot carry a number of decimals, so a fraction that must be cut changes to Fix:
    // 3.14159 in 6 characters becomes Fix 4. An integer stays in Norm.
    const int mode = format.mode != kFix && !IsInteger() ? kFix : format.mode;
    // So few decimals that the number would read as 0 (a negative one
    // without its sign): it is shown in Sci instead.
    if (mode == kFix && ShowsAsZero(available)) {
        if (keepMode) return;
        SwitchMode(format, kSci);
        FitSci(format, width);
        return;
    }
    format.mode = mode;
    format.digits = available;
}

// 0.04 at 1 decimal has exponent -2 and leading digit 4, so it rounds to 0.0; 0.06 rounds up to
// 0.1 and passes. Zero itself is never reported.
bool OBCDWidthAnalysis::ShowsAsZero(int decimals) const {
    if (leadingDigit == 0) return false;
    return exponent < -decimals - 1 || (exponent == -decimals - 1 && leadingDigit < 5);
}

// 9.96 in 3 characters leaves 3 - 1 - 1 = 1 decimal, but 10.0 needs four, so the answer is 0.
// Below 1 a carry such as 0.96 to 1.0 adds no integer digit, hence the exponent test.
int OBCDWidthAnalysis::MaxFixOrNormDigits(const NumberFormat& format, int width) const {
    const int integerDigits = exponent + 1 > 1 ? exponent + 1 : 1;
    const int point = (format.mode == kFix || !IsInteger()) ? 1 : 0;
    int available = width - integerDigits - negative - point;
    // Rounding to that many decimals carries into one more integer digit.
    if (available <= carryDecimals && exponent >= 0) --available;
    return available;
}

// 9.96E9 in 6 characters: the fixed part takes 4 and leaves 2 digits, but at 2 digits the exponent
// becomes 10, so only 1 remains. The result can be 0 or less for a narrow width; FitSci raises it
// to 1.
int OBCDWidthAnalysis::MaxSciDigits(int width) const {
    const int fixed = negative + exponentDigits + 3;  // point, exponent mark and sign
    int n = width == fixed ? 1 : width - fixed;
    // A carry that lengthens the exponent takes a mantissa digit; one that
    // shortens it gives one, unless the extra digit ends the carry.
    if (width != fixed && n <= carryDigits && !(carryExponentDelta < 0 && n == carryDigits))
        n -= carryExponentDelta;
    return n;
}

int OBCDWidthAnalysis::RoundedExp(const NumberFormat& format, int n) const {
    const int threshold = format.mode == kSci ? carryDigits : carryDecimals;
    return threshold >= n ? exponent + 1 : exponent;
}

// Only ever lowers the digit count; spare width does not add digits.
void OBCDWidthAnalysis::FitSci(NumberFormat& format, int width) const {
    const int n = MaxSciDigits(width);
    if (SciDigitsRequested(format) > n) format.digits = n > 1 ? n : 1;
}

int QD_digit_OBC_with_standard_fix(obcd* x, unsigned char* text, unsigned width, short mode, short digits,
                                   int size) {
    if (!text || size <= 0) return 0;
    char* out = reinterpret_cast<char*>(text);
    out[0] = '\0';
    if (!x) return 0;
    if (mode == kFix) {
        QD_Fix_OBC(x, out, digits, size);
        return 0;
    }
    NumberFormat format;
    format.mode = mode;
    format.digits = digits;
    if (obcd_kind(x) == 0) {
        // Fitted on the digits the display shows.
        obcd shown = *x;
        Cal_cintx_OBC(&shown, kLookedAtDigits + 1);
        // If rounding pushed the copy out of the finite range, the unrounded value is analysed
        // instead.
        if (obcd_kind(&shown) != 0) shown = *x;
        // Clamped before the cast, so that a huge unsigned width cannot turn into a negative int.
        const int w = width > 0xFFFF ? 0xFFFF : static_cast<int>(width);
        OBCDWidthAnalysis(shown).AdjustFormatForWidth(format, w, false);
    }
    switch (format.mode) {
    case kNorm1:
    case kNorm2:
        QD_Norm_OBC(x, out, format.mode, size);
        break;
    case kSci:
        QD_Sci_OBC(x, out, format.digits, size);
        break;
    case kFix:
        QD_Fix_OBC(x, out, format.digits, size);
        break;
    default:
        break;
    }
    return 0;
}
