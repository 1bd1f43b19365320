#include "cas/commands/AsymCheck.h"

// The marker's placement rules come with the polar-form commands; until
// then trees pass as they are.
alg_expr_node* alg_asym_check(alg_expr_node* tree) { return tree; }
