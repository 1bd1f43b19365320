// CAS trees turned into 2D math objects for display: results, document
// rows, cell values. The tree is read only (never changed or freed); the
// returned handle owns every object built.
#pragma once

#include "mathedit/CLinearMathObject.h"

struct alg_expr_node;
struct alg_link_node;

CLinearMathObject expression_to_math_object(alg_expr_node* node);

// The forms shared by many node kinds.
// The printed text of the node as one text object.
CLinearMathObject generic_to_math_object(alg_expr_node* node);
// name(operand,operand,...), or name() without operands.
CLinearMathObject function_to_math_object(alg_expr_node* node);
// operand 1, then text then operand for every further operand.
CLinearMathObject infix_to_math_object(alg_expr_node* node, const char* text);
// operand 1 then text.
CLinearMathObject postfix_to_math_object(alg_expr_node* node, const char* text);
CLinearMathObject string_to_math_object(const char* text);
// The operands as one row joined by the separator of the node's tag, nested
// as a balanced tree of rows.
CLinearMathObject composite_to_math_object(alg_expr_node* node);
CLinearMathObject plus_to_math_object(alg_expr_node* node);
CLinearMathObject times_to_math_object(alg_expr_node* node);
CLinearMathObject MakeBalancedCompound(alg_expr_node* node);
CLinearMathObject MakeBalancedCompound(alg_expr_node*& current, unsigned char tag, alg_link_node*& next, int depth);
CLinearMathObject inert_times_to_math_object(alg_expr_node* node);
CLinearMathObject list_to_math_object(alg_expr_node* node);
CLinearMathObject userfunc_to_math_object(alg_expr_node* node);
CLinearMathObject dsolve_to_math_object(alg_expr_node* node, int primes);
CLinearMathObject ifunc_function_to_math_object(alg_expr_node* node, const char* name);
CLinearMathObject distribution_function_to_math_object(alg_expr_node* node, const char* name);
CLinearMathObject finansial_function_to_math_object(alg_expr_node* node, const char* name);

// The kinds drawn in two dimensions; a node whose operands do not fit the
// drawn form shows its printed text (or its function form).
CLinearMathObject power_to_math_object(alg_expr_node* node);
CLinearMathObject integral_to_math_object(alg_expr_node* node);
CLinearMathObject sum_to_math_object(alg_expr_node* node);
CLinearMathObject prod_to_math_object(alg_expr_node* node);
CLinearMathObject limit_to_math_object(alg_expr_node* node);
CLinearMathObject diff_to_math_object(alg_expr_node* node);
CLinearMathObject fourier_to_math_object(alg_expr_node* node);
CLinearMathObject inverse_fourier_to_math_object(alg_expr_node* node);
CLinearMathObject laplace_to_math_object(alg_expr_node* node);
CLinearMathObject inverse_laplace_to_math_object(alg_expr_node* node);
CLinearMathObject matrix_to_math_object(alg_expr_node* node);
CLinearMathObject solve_to_math_object(alg_expr_node* node);
CLinearMathObject piecewise_to_math_object(alg_expr_node* node);
CLinearMathObject dms_to_math_object(alg_expr_node* node);

// Nonzero when node is the rational 1/0, the CAS's undefined placeholder.
int is_undef_for_piecewise(alg_expr_node* node);
