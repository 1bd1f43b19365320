// Text search and replacement over calculator text (a byte above 0xE0
// starts a two-byte character; every scan steps by whole characters), and
// inside the string leaves of a CAS tree.
#pragma once

#include <cstddef>

struct alg_expr_node;

// The first occurrence of part in text, or null.
const char* QD_StringPosition(const char* text, const char* part);
// Non-overlapping occurrences of part in text.
int CountMatches(const char* text, const char* part);
// source into destination with every old replaced by new_text; 0. The
// destination must hold the grown text.
int QD_StringReplace(char* destination, const char* source, const char* old_text, const char* new_text);
// Replaces in place when new_text is not longer than old_text; otherwise the
// result is built in a new block from allocate and text goes to release.
// Returns the text to use.
char* replace_string(char* text, const char* old_text, const char* new_text, void* (*allocate)(size_t),
                     void (*release)(void*));
char* QD_replace_string(char* text, const char* old_text, const char* new_text);
// Every backslash doubled and every double quote escaped, for CAS string
// input. The caller frees the result with free().
char* QD_input_escape_string(const char* text);

// Every occurrence of old_text in the string leaves of *t replaced by
// new_text (texts re-made in the CAS heap).
void alg_replace_string(alg_expr_node** t, const char* old_text, const char* new_text);
