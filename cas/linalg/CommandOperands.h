// The operands of a command node taken out one by one, for handlers that
// check several operands before they use any.
#pragma once

#include <optional>
#include <vector>

struct alg_expr_node;

using Operands = std::vector<alg_expr_node*>;

// The operands of node, which is consumed.
Operands cmd_take_operands(alg_expr_node* node);
// Frees every operand still held.
void cmd_free_operands(Operands& ops);
// Frees every operand still held and returns an error node with the code.
alg_expr_node* cmd_error(Operands& ops, int code);

// The two names of the variables that LU and QR write. The entry line
// protected them for the command; they are unprotected on every way out.
class OutputNames {
public:
    OutputNames(const alg_expr_node* a, const alg_expr_node* b);
    ~OutputNames();
    OutputNames(const OutputNames&) = delete;
    OutputNames& operator=(const OutputNames&) = delete;

private:
    alg_expr_node* a_;
    alg_expr_node* b_;
};

// Checks the operands of LU and QR: a matrix and the two names its factors
// are stored to. 0 or the error code; names is set as soon as both are
// known to be names, so that they are unprotected on every later way out.
int cmd_check_factor_operands(const Operands& ops, std::optional<OutputNames>& names);
