// The call nodes that the parser makes for name(args): commands looked up
// by name or by 2-byte code, application functions rewritten into finCalc
// (tag 239) and iFunc (tag 235) nodes, user-function calls (tag 255) for
// names that are no command, and the checker that every call passes:
// argument counts and kinds, default arguments, and bound variables kept
// symbolic. Argument errors (43, 45) are attached to the node.
#pragma once

#include <cstdint>

struct alg_expr_node;

// args: a node whose operands are the arguments (the parser's argument
// list), or null for none; consumed.
alg_expr_node* alg_function_from_name(const char* name, alg_expr_node* args);
alg_expr_node* alg_function_from_internal(unsigned code, alg_expr_node* args);
// The tag of a name or code; an application function rewrites *args_ref
// into its finCalc or iFunc operands (or an error node for a wrong count by
// name).
uint8_t alg_find_ApstatFuncTagName(const char* name, alg_expr_node** args_ref);
uint8_t alg_find_ApstatFuncTag(unsigned code, alg_expr_node** args_ref);
// node's operands are the arguments; flag 0 skips the rule that unlisted
// commands take exactly one argument.
alg_expr_node* alg_function_from_tag_and_args_with_default(uint8_t tag, alg_expr_node* node, int flag);
// Whether a node read back from stored data may hold count operands: a
// command as the parser accepts it (bare, typed, or with the defaults the
// parser adds), any other node as the parser's per-node check accepts it.
bool alg_function_count_is_stored_form(uint8_t tag, int count);
