// Fatal CAS errors unwind to the innermost of at most ten error frames;
// non-fatal outcomes travel in the tree as error nodes (tag 87).
//
// do_error throws CasError, so every object on the way runs its destructor.
// Open a frame with alg_run_guarded (or catch CasError yourself right after
// error_set_start); the catching frame gets the code as the result of the
// calculation. With no frame open there is nothing to go back to: do_error
// still throws, and whoever started the calculation must catch it.
#pragma once

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"

struct alg_expr_node;

struct CasError {
    int code;
};

// 0 and a new frame, or 4 (and nothing opened) when ten frames are open.
// The outermost frame records the number mode.
int error_set_start();
// Closes the innermost frame; returns the number still open.
int error_set_end();
int has_error_set();
void error_set_clear();
// Restores the number mode, closes the innermost frame, resets the parser's
// parenthesis count and unwinds with code (taken as 16 bits).
[[noreturn]] void do_error(int code);
// Keeps at most 20 characters of text and unwinds with code 250.
[[noreturn]] void do_error_msg(const char* text);

// Runs body inside a new frame. Returns 0 when it completes, else the error
// code. The outermost frame resets the CAS heap after an error.
template <class Body>
int alg_run_guarded(Body&& body) {
    const int refused = error_set_start();
    if (refused) return refused;
    const int depth = has_error_set();
    try {
        body();
    } catch (const CasError& e) {
        g_cas.errors.jumpIndex = depth - 1;
        if (depth == 1) do_free_all();
        return e.code;
    } catch (...) {
        g_cas.errors.jumpIndex = depth - 1;
        throw;
    }
    error_set_end();
    return 0;
}

// A code is fatal unless it is 18, 106, or 250 and above.
int alg_is_fatal_error_code(int code);

// Writes the message of code into buf (with "ERROR:" first when the code
// calls for it); the output character count restarts at 0. Returns buf.
char* recall_error_msg(char* buf, int code);

alg_expr_node* alg_create_error_node(int code);
alg_expr_node* alg_delete_and_error(alg_expr_node* a, int code);
alg_expr_node* alg_delete2_and_error(alg_expr_node* a, alg_expr_node* b, int code);
alg_expr_node* alg_delete3_and_error(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c, int code);
alg_expr_node* alg_accumulate_error_nodes(alg_expr_node* x, alg_expr_node* acc);
alg_expr_node* alg_make_error_expression(alg_expr_node* x, int code);
int alg_propagate_error_expression(alg_expr_node** slot);
int alg_get_first_fatal_error(const alg_expr_node* n);
int alg_get_first_error(const alg_expr_node* n);
int alg_contains_error_number(const alg_expr_node* n, int code);
// The code held by an integer operand of an error node.
int alg_error_code_of(const alg_expr_node* codeNode);

// Parser hooks.
void yyerror();
int yywrap();
