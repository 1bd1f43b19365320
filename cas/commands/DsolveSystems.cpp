#include "cas/commands/DsolveSystems.h"

#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

alg_expr_node* alg_dsolve_list(alg_expr_node* node) { return alg_extract_first(node); }
