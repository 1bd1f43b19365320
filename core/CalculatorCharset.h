// The calculator's character set in Unicode terms: printable ASCII is
// itself, and the two-byte characters (lead bytes 0xEC, 0xED, 0xEE) have
// the Unicode characters they stand for. Used to render the fonts and to
// write the message texts of the languages in readable source. Below are
// the byte-level facts of its texts: lead bytes, character counts, lines.
#pragma once

// The Unicode character of a calculator code; 0 when it has none.
unsigned CalculatorCharToUnicode(unsigned code);
// The lowest calculator code that stands for a Unicode character (a small
// letter's when both cases' lead bytes carry it); 0 when none does.
unsigned UnicodeToCalculatorChar(unsigned ucs);

// Lead bytes of two-byte characters, and the codes of two-byte characters.
inline bool IsLeadByte(unsigned char c) { return c >= 0xEC && c <= 0xEE; }
inline bool IsTwoByteCode(unsigned short code) { return code >= 0xEC00 && code <= 0xEEFF; }
// Characters of a text as the counters take them: every byte from 0xEC up
// leads a two-byte character, unlike IsLeadByte, and a lead byte directly
// before the terminator counts as one character of its own; 0 for null.
short CountCalculatorChars(const char* s);

// Byte length of the first line: the offset of the first CR or LF that is
// not the second byte of a two-byte character; strlen when there is none.
int strlen_CRLF(const char* s);
// Copies the first line and a terminator; dst holds strlen_CRLF(s) + 1.
char* strcpy_CRLF(char* dst, const char* s);
// A new array (array delete) with the first line and a terminator.
char* strdup_CRLF(const char* s);

// Turns every tab that is not the second byte of a two-byte character into a
// blank, in place. Null does nothing.
void ReplaceTabsWithSpace(char* s);
