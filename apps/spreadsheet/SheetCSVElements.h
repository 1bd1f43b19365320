// Tab-separated text read into cells: elements end at a tab, a carriage
// return or the end of the text, and numbers written with an "E" (or "e")
// exponent take the calculator's two-byte exponent sign. Each converted
// number grows its text by one byte, so a buffer for a text of n bytes
// holding k such numbers needs n + k + 1 bytes.
#pragma once

#include <cstddef>

class QDString;

// Cursor tests of the scanner: each advances p past what it matched and
// answers false (p unchanged) at a two-byte character.
bool is_number(const char*& p);        // one digit or point
bool skipped_number(const char*& p);   // a run of them
bool is_sign(const char*& p);          // + or -
bool is_ascii_exponent(const char*& p); // E or e

// The numbers the conversion below would convert (two-byte characters are
// stepped over whole, as it steps over them).
int count_exponential_numbers(const char* s);
// In place; s must have room for one more byte per number converted
// (count_exponential_numbers). Never writes past capacity bytes (the
// terminator included); a number that would is left as it is.
void convert_to_QD_exponential_numbers(char* s, size_t capacity);
// Bytes up to the first tab, carriage return or the end.
int CSVElementLen(const char* text);
// The first element of data as a new converted copy (new[]; the caller
// deletes it), or null for an empty element; len gets its byte length.
char* PopCSVElement(const char* data, int& len);
// A pasted text without separators that is a number in "E" notation (at
// most 100 bytes) becomes the calculator's form; false leaves it alone.
bool ConvertSingleCSVElement(QDString& text);
