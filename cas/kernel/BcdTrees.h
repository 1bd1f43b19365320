// Between BCD values and CAS nodes, both ways, special kinds included (true,
// false, the infinities, undefined, error values). Conversions to BCD answer
// a status: 0 done, 17 a non-real value, 65 a symbol remains, 27 no number
// for another reason, 43 a relation (or a list or matrix) where a value is
// wanted, or the first fatal code of an error node.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// TRUE, FALSE, the infinities, a real node or the Undefined marker; null
// with the status for an error value (its number, 0 and 31 reported as 33).
alg_expr_node* convert_OBCD_to_expression(obcd value, int* status);

// 1 and the value when the tree is special: the infinities, TRUE and FALSE
// (also as error nodes 296, 297, 18 and the No Solution marker), the
// unsigned infinity, the Undefined marker and error nodes without a fatal
// code (undefined), a relation without symbols (true). An error node that
// holds a fatal code is not special: its code is the answer.
int special_convert_OBCD(const alg_expr_node* tree, obcd* value);
// The same, and undefined for a tree without symbols that holds a
// factorial, delta or heaviside.
int special_convert_OBCD2(const alg_expr_node* tree, obcd* value);
int check_special_convert_OBCD(const alg_expr_node* tree);
int check_special_convert_CBCD(const alg_expr_node* tree);

int expression_convert_OBCD(const alg_expr_node* tree, obcd* value);
// A matrix with a list or matrix among its elements, which no conversion
// takes.
bool bcd_matrix_holds_containers(const alg_expr_node* t);
// With the names "x" and "y".
int expression_convert_OBCD2(alg_expr_node** tree, obcd* value);
// Rounded to display precision. An infinity around a complex number may
// replace *tree by its real form. name1 and name2 (either may be null) do
// not count as remaining symbols: only they left gives 27, others 65.
int expression_convert_OBCD3(alg_expr_node** tree, obcd* value, const char* name1, const char* name2);
int expression_convert_CBCD(const alg_expr_node* tree, cbcd* value);

// Guarded. Mode 1: *flat becomes a new CAS-heap flat tree of the complex
// value; any other non-zero mode: of its real part; mode 0: value becomes
// the flat tree *flat evaluated and approximated. A status is returned;
// after an error the CAS heap is reset, after success the new flat tree
// stays until the next reset.
int convert_flat_cbcd(unsigned char** flat, cbcd* value, int mode);
