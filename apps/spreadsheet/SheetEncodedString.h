// Texts kept verbatim in a cell's formula slot: an entry that failed to
// parse (with the parser's error number) or a string entry (number 0). The
// slot holds a CAS string node whose text is four code characters, the
// 16-bit number most significant nibble first, each 0xF0 plus the nibble,
// followed by the typed text.
#pragma once

#include <cstdint>

class QDSimpleString;
struct alg_expr_node;

// Writes the four characters of code at out; answers the position after.
char* encode_short(char* out, uint16_t code);
// One byte as two such characters.
char* encoded_byte(char* out, uint8_t value);
// The low nibbles of four (two) characters.
uint16_t decode_short(const char* in);
uint8_t decode_byte(const char* in);
// A caller-owned (malloc) string node of code and text; null on failure.
alg_expr_node* encoded_string(const char* text, uint16_t code);
// The code of an encoded string node; 0 for any other tree.
int string_errcode(const alg_expr_node* tree);
// Splits an encoded string node into code and typed text; false (code 0,
// empty text) for any other tree.
bool dencoded_string(const alg_expr_node* tree, int* code, QDSimpleString& text);
