// Calls of user-defined functions, texts and programs from expressions
// (tag 255): the stored definition is looked up, its parameters bound to
// the arguments, and the body evaluated; a function already being evaluated
// (its key protected) stays symbolic.
#pragma once

struct alg_expr_node;

constexpr int CAS_USERFUNC_NAME_BYTES = 8;

// Handler of tag 255 (consumes the node).
alg_expr_node* alg_evaluate_userfunc(alg_expr_node* node);
// folder may be empty; node and args consumed; keep asks for the parsed body
// unevaluated.
alg_expr_node* alg_evaluate_userfunc_with_dir(const char* folder, const char* name, alg_expr_node* node,
                                              alg_expr_node* args, const char* key, int keep);
// The folder, name and protection key of a call's function operand (a
// direct node folder\name, or a symbol or derivative mark). Folder and name
// are cut to 8 bytes each, so the key folder$name always fits its buffer of
// CAS_PROTECT_NAME_SIZE bytes; folder and name take 9 bytes. 0 for an
// operand that cannot name a function.
int change_direct_to_string(const alg_expr_node* function, char* key, char* folder, char* name);
