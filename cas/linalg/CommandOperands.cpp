#include "cas/linalg/CommandOperands.h"

#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"

Operands cmd_take_operands(alg_expr_node* node) {
    Operands ops;
    if (!node) return ops;
    for (int i = 1; i <= node->count; ++i) ops.push_back(alg_operand(node, i));
    if (node->tag > TAG_STRING) alg_free_node_shell(node);
    return ops;
}

void cmd_free_operands(Operands& ops) {
    for (alg_expr_node*& x : ops) {
        alg_delete(x);
        x = nullptr;
    }
}

alg_expr_node* cmd_error(Operands& ops, int code) {
    cmd_free_operands(ops);
    return alg_create_error_node(code);
}

OutputNames::OutputNames(const alg_expr_node* a, const alg_expr_node* b) : a_(alg_copy(a)), b_(alg_copy(b)) {}

OutputNames::~OutputNames() {
    alg_unprotect(a_);
    alg_unprotect(b_);
    alg_delete(a_);
    alg_delete(b_);
}

int cmd_check_factor_operands(const Operands& ops, std::optional<OutputNames>& names) {
    if (ops.size() != 3) return 45;
    if (ops[1]->tag != TAG_SYMBOL || ops[2]->tag != TAG_SYMBOL) return 43;
    names.emplace(ops[1], ops[2]);
    const alg_expr_node* m = ops[0];
    if (alg_mlv_syntax(m) || m->tag != TAG_MATRIX || m->count == 0 || m->first->tag != TAG_MATRIX) return 43;
    if (alg_is_present(ops[1], m) || alg_is_present(ops[2], m)) return 46;
    return 0;
}
