// Limits at +infinity of products and powers of sums by a dominant term of
// each sum: a term t of S with S/t tending to a positive number r, so that
// S^v = t^v (S/t)^v, where t^v is simpler (10^n for 10^n + 9^n, n^n for
// n^n + (n-1)^n) and (S/t)^v has a finite positive limit. Terms that cancel
// (S/t tending to 0 for every t) give no dominant term, and the rule
// refuses.
#pragma once

struct alg_expr_node;

// The limit of f at +infinity (f and x borrowed), or null when no factor of
// f is a sum, or a power of one, with a dominant term, or a limit of the
// parts is not found.
alg_expr_node* alg_limit_by_dominant_terms(const alg_expr_node* f, const alg_expr_node* x);
