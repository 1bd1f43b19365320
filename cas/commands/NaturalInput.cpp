#include "cas/commands/NaturalInput.h"

alg_expr_node* alg_clean_for_natural_input(alg_expr_node* t) { return t; }
