// Name checks of the storage manager's dialogs.
#pragma once

// True when the name is acceptable: it neither begins nor ends with ".";
// with flag bit 0 it does not begin with a space, with bit 1 it does not
// end with one.
bool CheckInvalidName(const char* name, unsigned flags);
// True when the name holds two-byte characters, fails CheckInvalidName or
// holds a character no file name can (the backslash included).
bool IsErrorName(const char* name, unsigned flags);

// 0 when the name holds a character a storage file name cannot: a
// quotation mark, asterisk, slash, colon, less-than or greater-than sign,
// question mark, vertical bar, or a backslash unless allowBackslash.
// Characters are whole: the second byte of a two-byte character is never
// read as one of these. Otherwise 1.
int CheckNotAvailableString(const char* name, int allowBackslash);
// 1 when the text holds a byte of 0x80 or more (a two-byte character).
int isCheck2ByteCodeInStrings(const char* text);
// True when a name cannot be a storage path: a two-byte character, a name
// CheckInvalidName refuses with flags, or a character no file name can
// hold (the backslash between folders is allowed).
bool IsErrorPathName(const char* name, unsigned flags);
