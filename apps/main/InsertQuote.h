// The operator-priority parenthesiser of base-N lines. The base-N
// evaluator reads strictly from left to right, so this pass rewrites a line
// until its priorities are explicit: every tighter group in parentheses,
// unary minus and not as parenthesised prefixes, implicit products as "*",
// unclosed parentheses closed.
#pragma once

#include <cstddef>

// Longest text the pass ever builds, with room for its terminator.
constexpr size_t kInsertQuoteLimit = 30720;

// Rewrites text in place: 0, 2 (syntax) or 4 (a stack, an allocation or a
// length limit). text and scratch hold size bytes each; nothing longer than
// size (terminator included) is written to either, so a rewritten line that
// does not fit is 4. After an error text holds the line with its missing
// ")" appended (when that fitted).
int InsertQuote(char* text, char* scratch, size_t size = kInsertQuoteLimit);

// The class of the token at position (table of the parenthesiser).
int GetPrio(const unsigned char* text, int position);
