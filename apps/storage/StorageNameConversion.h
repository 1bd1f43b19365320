// Calculator names turned into storage file names: the escaped form of
// export file names and the readable transliteration of documents.
#pragma once

#include <cstddef>

// Bytes of the work buffers of both conversions (264 bytes and a NUL).
constexpr size_t kStorageNameBuffer = 265;

// Escapes name into out (kStorageNameBuffer bytes, cleared first): control
// bytes, 0x7F and bytes of 0x80 or more are written with the byte after
// them as four hexadecimal digits; the characters a file name cannot hold
// and a leading blank as two. A result that would not fit is cut before
// the character that does not fit. Answers out.
char* Convert2ByteCode(const char* name, char* out);

// Transliterates name in place (see TransliterateStorageName); room is the
// size of name's buffer, and a longer result is cut to it. Answers name.
char* Convert2Char(char* name, size_t room = kStorageNameBuffer);
