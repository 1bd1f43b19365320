// The text mix-in of the toolkit's widgets and the tests of the calculator's
// character set. A character is one byte, or a lead byte 0xEC-0xEE followed
// by one more byte; as a 16-bit code a two-byte character is
// lead * 256 + second byte.
#pragma once

class KitTextThing {
public:
    // Lead bytes of two-byte characters.
    static bool IsMBCSChar(unsigned char c) { return c >= 0xEC && c <= 0xEE; }
    static bool IsMBCSChar(const char* p) { return IsMBCSChar(static_cast<unsigned char>(*p)); }
    // Codes of two-byte characters.
    static bool IsMBCSChar(unsigned short code) { return code >= 0xEC00 && code <= 0xEEFF; }

    static bool IsANSIDrawable(unsigned char c) { return c >= 32 && c <= 126; }
    static bool IsANSIDrawable(unsigned short c) { return c >= 32 && c <= 126; }
    static bool IsDrawableChar(unsigned short code) { return IsANSIDrawable(code) || IsMBCSChar(code); }

    // The counters take every byte from 0xEC up as a lead byte, unlike the
    // tests above; a lead byte directly before the terminator counts as one
    // character of its own.
    static short MBCSStrLength(const char* s);
    // Byte length of the first n characters (of all of them when the text
    // ends first); 0 for null or n <= 0.
    static int GetMBCSCharOffset(const char* s, int n);
};

// Byte length of the first line: the offset of the first CR or LF that is
// not the second byte of a two-byte character; strlen when there is none.
int strlen_CRLF(const char* s);

// Turns every tab that is not the second byte of a two-byte character into a
// blank, in place. Null does nothing.
void ReplaceTabsWithSpace(char* s);
