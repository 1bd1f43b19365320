#include "cas/commands/AssistEvaluate.h"

#include "cas/kernel/Evaluator.h"

alg_expr_node* assist_evaluate(alg_expr_node* t) { return alg_evaluate(t); }

alg_expr_node* assistant_diff_integrate(alg_expr_node* /*t*/) { return nullptr; }
