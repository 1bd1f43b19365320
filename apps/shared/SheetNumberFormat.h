// Number text fitted to a count of character positions: the requested
// display format (Fix, Sci, Norm 1, Norm 2) is first changed so that the
// number's text fits, then the number is written in the changed format.
// Cells, chart tick labels and SCReal's short texts use it.
#pragma once

#include "numbers/format/DisplayFormat.h"
#include "numbers/obcd.h"

// A display format: mode 0 Fix, 1 Sci, 2 Norm 1, 3 Norm 2; digits are the
// decimals of Fix and the significant digits of Sci (0 or less: 10).
struct NumberFormat {
    int mode = 0;
    int digits = 0;
};

// The facts about one number that decide how long its text is.
class OBCDWidthAnalysis {
public:
    explicit OBCDWidthAnalysis(const obcd& x);

    // Changes the format so that the number fits width characters. With
    // keepMode a Fix or Norm format that would have to become Sci is left
    // unchanged. Decimals are never cut so far that a number that is not 0
    // reads as 0: it becomes Sci instead.
    void AdjustFormatForWidth(NumberFormat& format, int width, bool keepMode) const;

    bool IsInteger() const { return exponent + 1 >= significantDigits; }
    bool IsFixOrNormShownInSciMode(const NumberFormat& format) const;
    static int SciDigitsRequested(const NumberFormat& format) { return format.digits > 0 ? format.digits : 10; }
    int FixOrNormDigitsRequested(const NumberFormat& format) const;
    void SwitchMode(NumberFormat& format, int newMode) const;
    // Rounded to that many decimals, the number is 0 though it is not.
    bool ShowsAsZero(int decimals) const;
    // Mantissa digits that fit width in Sci.
    int MaxSciDigits(int width) const;
    // Decimals that fit width in Fix or Norm (negative: the integer part
    // alone is too wide).
    int MaxFixOrNormDigits(const NumberFormat& format, int width) const;
    static int MinFixOrNormDigits(const NumberFormat&, int) { return 0; }
    // The exponent once rounded to n digits (Sci) or n decimals (Fix, Norm).
    int RoundedExp(const NumberFormat& format, int n) const;

    // Every other field means something only for a finite number.
    unsigned char valid = 0;
    unsigned char negative = 0;
    int exponent = 0;           // of the leading digit
    int exponentDigits = 0;     // 1, 2 or 3
    int significantDigits = 0;  // 1-10, among the first ten digits
    int leadingDigit = 0;       // 0 only for zero
    // The most significant digits at which rounding carries into a new
    // leading digit (9.96 at 2 digits is 10.0), as digits and as decimals;
    // -1000 when there is none.
    int carryDigits = -1000;
    int carryDecimals = -1000;
    // Change of the exponent's digit count through such a carry.
    int carryExponentDelta = 0;

private:
    void FitSci(NumberFormat& format, int width) const;
};

// Writes x in the format {mode, digits} fitted to width characters. Fix
// (mode 0) is written as asked; for the other modes a finite number's
// format is fitted first. A mode outside 0-3 gives an empty text. The text
// never exceeds size bytes. Returns 0.
int QD_digit_OBC_with_standard_fix(obcd* x, unsigned char* text, unsigned width, short mode, short digits,
                                   int size = QD_TEXT_SIZE);
