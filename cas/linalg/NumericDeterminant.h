// Determinants of matrices whose entries are all numbers, worked on the
// number nodes themselves instead of through the simplifier of sums and
// products (which sorts, flattens and checks every intermediate sum).
// Exact matrices (integers and fractions) are eliminated exactly: on machine
// words modulo primes (ModularDeterminant) while the value fits an exact
// integer, otherwise on the number nodes. Decimal matrices take the very
// steps of the general determinant (closed forms, cofactors, fraction-free
// elimination) with the same operands in the same order, so every digit of
// the result is the same.
#pragma once

struct alg_expr_node;

// The determinant of the n x n matrix m (borrowed), or null when its
// entries are not all exact or all decimal numbers, in the assistant's
// evaluation mode, or when a step gives something other than a number
// (an overflow): the caller then takes the general way.
alg_expr_node* alg_numeric_determinant(const alg_expr_node* m, int n);
