// The system unknowns of solutions: the periodic parameters constn(k).
#pragma once

struct alg_expr_node;

// A copy of the constn node of e that comes first in the canonical order;
// null when e holds none. e borrowed.
alg_expr_node* alg_find_system_unknown(const alg_expr_node* e);
