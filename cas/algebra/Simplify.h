// Full simplification as the kernel's numeric entry points ask for it.
#pragma once

struct alg_expr_node;

// t simplified (consumed). Until the simplification rules are built the
// tree comes back as it is.
alg_expr_node* alg_simplify(alg_expr_node* t);
