// Parameter lists of programs and user functions.
#pragma once

// Checks the parameter list (at most 99 names, else 45) text[0..length) ("a, b, x" style) and writes
// the names, comma-separated and zero-ended, into out (room for length + 1
// bytes); one-character variables are written in their name form. 0, or
// 35, 38 or 39 for a reserved word, an invalid (or repeated) name or a name
// over 8 bytes.
int SentenceArgNameCheck(const char* text, int length, char* out);
