// Direction of an inequality node, for chains such as a<b<=c.
#pragma once

struct alg_expr_node;

// -1 for < and less-or-equal, 1 for > and greater-or-equal, 0 otherwise.
int alg_inequality_direction(const alg_expr_node* n);
