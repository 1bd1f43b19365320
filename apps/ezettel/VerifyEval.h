// The verify application's CAS door: calculator text evaluated exactly under
// a number domain (0 complex, 1 real, 2 positive real), with the 26
// one-letter variables protected so that stored values never take part in
// a comparison, and the printed results judged as the window needs them.
#pragma once

#include <cstdint>

#include "cas/kernel/ExternCopy.h"

struct alg_expr_node;

// Kinds of verify_eval: the validity test of one expression, a difference
// test and a ratio test.
enum : int { VerifyKindValid = 0, VerifyKindDifference = 1, VerifyKindRatio = 2 };

// Set when the reference is a list, a matrix or holds "|": judge cannot
// compare those, so the check goes straight to the difference.
extern uint8_t verify_skip_judge;

// A text from malloc (the caller frees it) or null; *e the CAS error (0
// when none). Kind 0 answers null always and tells its verdict in *e; kinds
// 1 and 2 answer "0" for TRUE and for lists or matrices of zeros (kind 1),
// else the result printed.
char* verify_eval(const char* text, int* e, int kind, int domain, int pass);

// The text evaluated exactly: a tree from alloc, or null and *e. A CAS error
// ends this call only; a calculation around it never sees it.
alg_expr_node* extern_evaluate_from_string_w_exact(const char* text, extern_alloc_fn alloc, int* e, int domain,
                                                   int pass);

// Protects x and y, then a to z in pairs; the last call's result.
int extern_protect_a_to_z();

// CAS heap, in place: every symbol marked positive (attribute 3), or made
// abs(symbol) with the protected wrappers conditioned on a positive value.
alg_expr_node* alg_make_val_pos(alg_expr_node* tree);
alg_expr_node* alg_make_val_abs(alg_expr_node* tree);

// 0 when the text is one whole expression on its own (so that it can be
// placed inside a command without changing the command's shape), else the
// parser's error.
int verify_row_error(const char* text);

// Every text given to the CAS, as it is sent (tests watch them); null
// watches nothing. Answers the previous watcher.
using VerifyTextWatcher = void (*)(const char* text, int kind, int domain, int pass);
VerifyTextWatcher SetVerifyTextWatcher(VerifyTextWatcher watcher);
