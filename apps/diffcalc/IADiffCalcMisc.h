// What the modules of the differential-calculus application share: user
// texts evaluated through the CAS and turned into text or BCD reals, the
// checks of an entered function, and the texts of derived functions (the
// derivatives of f and the secant line through D and E).
#pragma once

#include <string>

#include "numbers/obcd.h"

struct KitFont;

// The text of the undefined value.
extern const char gStrUndefined[];

class IADiffCalcMisc {
public:
    // "Undefined" is the undefined value; any other text is read as a real
    // (a text that is none gives the undefined value too).
    static obcd StringToObcd(const std::string& text);
    // As the display set-up shows it.
    static std::string ObcdToString(const obcd& value);
    // The intermediate code of an input text into out; the conversion's
    // error, 0 when it converted.
    static int DispCodeToInCode(std::string& out, const std::string& text);
    // An input text as a 2D entry line holds it (its raw text); empty when
    // the text gives no math.
    static std::string AsciiToDispCode(const std::string& text);
    // A syntax check of the text as 2D math: the parser's error position
    // (0 for none); false for an empty text or without 51200 free bytes.
    static bool SetMath2(const std::string& text, bool flag, bool option, int* errorPosition, int* errorLength);
    static int GetTextAreaWidthSize(const char* text, KitFont* font);
    static int GetTextAreaHeightSize(const char* text, KitFont* font);
    // 0 unless the kernel's equality test answers false (-1).
    static int Compare(const obcd& a, const obcd& b);
    // 1 when x lies strictly (inclusive: or on an end) between low and high;
    // an undefined answer is outside.
    static int IsRange(bool inclusive, const obcd& low, const obcd& x, const obcd& high);
    // Evaluates the text twice and gives its text and, when asked, its
    // approximate value; an empty text changes nothing. Answers 0.
    static int ExpressionCalc(std::string& result, const std::string& text, obcd* value);
    // 0 when the result is a text other than "Undefined", else -1.
    static int ExpressionCalcEx(std::string& result, const std::string& text, obcd* value);
    // ExpressionCalcEx of a text built on f(x): f's x is its variable, never
    // the value main memory's x holds.
    static int FunctionCalcEx(std::string& result, const std::string& text, obcd* value);
    // The value of a text as a narrow table cell shows it (at most 22
    // bytes): 0, or the conversion's or evaluation's error, 32 for a list,
    // matrix, text or other kind of result. An empty text changes nothing.
    static int Make6Digit(std::string& result, const std::string& text);
    // The derivative of order 1 or 2 of f's text: "diff(" f ")", with a
    // condition after f's own top-level "|" kept outside and after it.
    static std::string DerivativeText(const std::string& f, int order);
    // 16 ("Domain") for an evaluation error, a truth value or an equation;
    // 32 ("Invalid Data Type") for a list, matrix, infinity or undefined
    // value; 0 otherwise, a real's display text in valueText.
    static int CheckList(const std::string& text, std::string* valueText);
    // The error of evaluating the text as a graph with x kept symbolic.
    static int CheckWrongArgumentType(const std::string& text);
    // 0 when f can be evaluated in variable at 1, or, when it fails there
    // (1/(x-1)), at some other point; else the error at 1.
    static int CheckUndefine(const std::string& text, const char* variable);
    // The errors of a full main memory become 4 ("Insufficient Memory").
    static int CheckMemoryError(int error);
    // The line through D and E as a text ("Undefined" when either y is).
    static std::string SecantCalc(const std::string& xD, const std::string& yD, const std::string& xE,
                                  const std::string& yE);
    static std::string SecantCalc(const obcd& xD, const obcd& yD, const obcd& xE, const obcd& yE);
};
