// Storage names: paths and names of the storage drive as 16-bit units, one
// unit per byte of a text in the calculator's character set (a two-byte
// character is two units), so that a name converts to bytes and back
// without loss. A name ends at 0 or at 0xFFFF; length, copy and comparison
// stop at either, concatenation and wildcard matching at 0 only.
#pragma once

#include <cstdint>

using StorageChar = unsigned short;

class StorageString {
public:
    static int flib_wcslen(const StorageChar* s);
    // Copies up to and including the terminator (0 or 0xFFFF).
    static StorageChar* flib_wcscpy(StorageChar* dst, const StorageChar* src);
    // At most n units; a terminator met within n is copied and fills the
    // rest of the n units, otherwise none is written.
    static StorageChar* flib_wcsncpy(StorageChar* dst, const StorageChar* src, int n);
    // Appends src at the first 0 of dst. A null src empties dst.
    static StorageChar* flib_wcscat(StorageChar* dst, const StorageChar* src);
    // 1 when equal (either terminator), else 0.
    static int flib_wcscmp(const StorageChar* a, const StorageChar* b);
    // First c in positions 0..length (terminator included); when none, the
    // position after the terminator (never null).
    static const StorageChar* flib_wcschr(const StorageChar* s, StorageChar c);
    // Last c in positions length..0, or null.
    static const StorageChar* flib_wcsrchr(const StorageChar* s, StorageChar c);
    // Rewrites the first terminator within n units and everything after it
    // up to n with term; the length found (n when none).
    static int flib_wcsterm(StorageChar* s, StorageChar term, int n);
    // Mode 1 upper-cases, mode 2 lower-cases ASCII letters, up to the first 0.
    static void flib_wcsconv(StorageChar* s, int mode);
    // Whole-name wildcard match ("*", "?"), ASCII letters in either case.
    static int flib_strmatch(const StorageChar* pattern, const StorageChar* s);
    // At most n units to bytes (low 8 bits); the rest of the n bytes is
    // filled with 0 after a 0 terminator, 0xFF after 0xFFFF.
    static char* flib_wcstoscs(char* bytes, const StorageChar* s, int n);
    // At most n bytes to units; the rest filled with 0 after the byte 0,
    // 0xFFFF after 0xFF.
    static StorageChar* flib_scstowcs(StorageChar* s, const char* bytes, int n);
    static void flib_memcpy(void* dst, const void* src, int n);
    static int flib_memcmp(const void* a, const void* b, int n);
    // Three unsigned keys compared in order: -1, 0 or 1.
    static int flib_strvcmp(const uint32_t* a, const uint32_t* b);
    // Names compared by their packed keys: -1, 0 or 1.
    static int flib_cdcmp(const char* a, const char* b);
    // File-list order: punctuation, digits, capitals, small letters;
    // negative, 0 or positive.
    static int flib_cdcmp_sort(const char* a, const char* b);
};

StorageChar flib_tolower(StorageChar c);
StorageChar wtolower(StorageChar c);
StorageChar flib_upper(StorageChar c);

// Wildcard match of byte texts with the storage names' rules; shared by
// the name matchers and the host folder listing.
bool StorageWildcardMatch(const char* pattern, const char* s, bool ignoreCase, bool dotStarMatchesAll);
bool StorageWildcardMatch(const StorageChar* pattern, const StorageChar* s, bool ignoreCase, bool dotStarMatchesAll);

// The last byte equal to code, or null (always null for codes above 255).
const char* CcodeRChr(const char* bytes, int code);
int CcodeType(const char* bytes, int length);
void SetAllKeyOUT_forTEST(unsigned char);
