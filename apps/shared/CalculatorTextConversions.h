// Moving between the calculator's text and its numbers: typed values read
// as one real, list texts taken apart, formulas converted to and from the
// tokenised form, and BCD reals to and from plain digit text and doubles.
// None of these shows a message; callers report the error numbers.
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"

// Evaluates text in decimal mode into one real. 0 with value set; else the
// error number (2 the text does not tokenise, 17 a non-real result, 32 not a
// number, or with finiteOnly not a finite one) and value an error value
// carrying 3.
int ExecuteToOBCD(const char* text, obcd& value, int finiteOnly);

// Element n (from 0) of a list written as text, the element count as text
// when n is negative, empty when the list has no element n or does not
// evaluate. Elements are split at the list's own commas only, so an element
// may hold commas inside brackets or nested lists.
QDString GetListData(const QDString& listText, int n);

// Calculator text into the tokenised form, empty on failure; *status (when
// given) receives the converter's result, 0 for success.
QDString ConvertToInterMediate(const QDString& text, int* status);
// Tokenised form back into calculator text; empty for a null or empty input
// or when it does not convert.
QDString ConvertToAscii(const unsigned char* intermediate);
// A copy of text with the calculator's multiplication sign written as "*".
QDString ConvertAsterisk(const QDString& text);

// Packs at most 15 ASCII digits into out, the value being 0.d1d2... times
// 10^pointPosition (the ecvt form). digits is used as scratch. Returns 0.
int Cal_asciito_OBC_(char* digits, int pointPosition, int negative, obcd* out);
// x to 13 significant digits; zero gives the all-zero value. Returns 0.
int DoubleToNormalOBCD_(double x, obcd* out);
// A finite value as d.dddddddddddddd with "E" and the exponent unless it is
// 0; zero as "0". buffer holds at least 24 bytes. Returns 0.
int Cal_toascii_OBC_(const obcd* value, char* buffer);
double NormalOBCDToDouble_(const obcd* value);
