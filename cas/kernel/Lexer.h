// The character reader and the scanner of CAS input text. The reader hands
// out the text byte by byte, tracks strings, 2-byte codes and open brackets,
// and at the end closes the brackets left open (one byte 0x03 each) and adds
// the final ";". The scanner groups the bytes into the grammar's tokens.
#pragma once

constexpr int CAS_TOKEN_BUFFER_SIZE = 30721;

// Next byte, or -1 after the end.
int parser_getc();
// Starts reading text from its first byte.
void parser_set_text(const char* text);
// Next token (0 at the end); its value goes to yylval.
int yylex();
// Forgets the bytes the scanner holds back and its token.
void yy_reset();
// Sets up the two scanner buffers for a parse, and lets them go.
void alg_lexer_begin();
void alg_lexer_end();
