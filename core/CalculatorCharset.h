// The calculator's character set in Unicode terms: printable ASCII is
// itself, and the two-byte characters (lead bytes 0xEC, 0xED, 0xEE) have
// the Unicode characters they stand for. Used to render the fonts and to
// write the message texts of the languages in readable source.
#pragma once

// The Unicode character of a calculator code; 0 when it has none.
unsigned CalculatorCharToUnicode(unsigned code);
// The lowest calculator code that stands for a Unicode character (a small
// letter's when both cases' lead bytes carry it); 0 when none does.
unsigned UnicodeToCalculatorChar(unsigned ucs);
