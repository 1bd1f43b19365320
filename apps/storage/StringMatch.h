// Byte-wise name matching of the file tree and its search: two-byte
// characters compare as their two bytes, and ignoring case folds only the
// ASCII letters.
#pragma once

// True when b is a prefix of a (so equality once the lengths agree).
bool StringMatch(const char* a, const char* b, bool ignoreCase);
bool StringMatchCase(const char* a, const char* b);
bool StringMatchNoCase(const char* a, const char* b);
// Byte offset of the first t in s; -1 when none or s is empty, 0 for an
// empty t in a non-empty s.
int StringPosition(const char* s, const char* t, bool ignoreCase);
int StringPositionCase(const char* s, const char* t);
int StringPositionNoCase(const char* s, const char* t);
