// Full simplification as the kernel's numeric entry points and the function
// rules ask for it. The simplification rules are not built yet: each entry
// gives its tree back as it is.
#pragma once

struct alg_expr_node;

// t simplified (consumed).
alg_expr_node* alg_simplify(alg_expr_node* t);
// The light simplifications of factored and trigonometric forms (consumed).
alg_expr_node* alg_simplify_factor(alg_expr_node* t);
alg_expr_node* alg_simplify_trig_lite(alg_expr_node* t);
