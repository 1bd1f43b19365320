// The fast BCD evaluator: walks a caller-owned (or CAS-heap) tree with the
// number kernel's arithmetic, looking symbols up in a table of three named
// values. It allocates nothing, raises nothing and makes no CAS call, so
// plotting can run it at every pixel column. Whatever it does not handle
// (a node kind, an unknown variable, a missing tree) is error value 4, the
// sign for the caller to fall back to the full CAS; a pending break is
// error value 1; the kernel's own errors pass up unchanged.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct alg_expr_node;
struct ip_integer;

constexpr uint16_t FAST_BCD_BREAK = 1;
constexpr uint16_t FAST_BCD_UNHANDLED = 4;

using obcd_unary_op = uint16_t (*)(obcd*);
using obcd_binary_op = uint16_t (*)(obcd*, obcd*);
using obcd_trig_op = uint16_t (*)(obcd*, int);

// The variable table. A slot whose first name byte is '0' ends the table;
// a slot whose first byte is 0 is empty and skipped.
void init_var_table();
// n outside 0..2 is ignored.
void clear_OBCD_var(int n);
// Slot n gets the first 8 bytes of name and the value; an empty or null
// name empties the slot.
void set_OBCD_var(int n, const char* name, const obcd* value);
// 1 and the value when a slot holds exactly this name (at most 8 bytes
// compared; a name that is only a prefix of the slot's does not match).
int find_OBCD_var(const char* name, obcd* value);

// A big integer as an obcd. code: 0, or 15 when the value left the BCD
// range. A pending break gives error value 1.
obcd ip_integer_to_OBCD(const ip_integer* bi, int* code);
// The value of an integer leaf; beyond the BCD range error value 4.
obcd OBCD_ex_integer(const alg_expr_node* leaf);

obcd OBCD_ex_evaluate(const alg_expr_node* tree);
// Sums and products: the operands folded left to right with op; no
// operands give 0.
obcd OBCD_ex_map2(const alg_expr_node* node, obcd_binary_op op);
obcd OBCD_ex_apply_unary(const alg_expr_node* node, obcd_unary_op op);
// With the angle unit of the set-up.
obcd OBCD_ex_apply_trig(const alg_expr_node* node, obcd_trig_op op);
obcd OBCD_ex_apply_binary(const alg_expr_node* node, obcd_binary_op op);
