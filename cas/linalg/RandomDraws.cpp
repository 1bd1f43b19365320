/*
 * Checks the operands of the random commands, makes the draws and builds the result nodes, and
 * keeps a small integer generator apart from them. The list and the normal and binomial commands
 * follow one path: turn the operands into plain numbers or an error code, delete the operand tree,
 * then draw, so nothing may point into that tree once drawing starts. Normal and binomial draws
 * take uniform numbers from the numeric kernel's hooks, while the integer generator has its own
 * state here and shares nothing with them.
 */
#include "cas/linalg/RandomDraws.h"

#include <vector>

#include "cas/commands/RandomDraw.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/MatrixArguments.h"
#include "numbers/Cal.h"

using namespace alg_err;

namespace {

constexpr long kMostDraws = 999;
// Does not fit in 16 bits, so the trials are checked with the long comparison where the other two
// limits use the short one.
constexpr long kMostTrials = 100000;
constexpr long kMostListDraws = 32767;

// Changed only by alg_rand and alg_rand_seed; alg_rand_step itself leaves it alone.
uint16_t g_randState = 0x1234;

// The optional count of randNorm and randBin: 0 and the count, or the
// error code.
int rn_count(const std::vector<alg_expr_node*>& args, long* n) {
    *n = 1;
    if (args.size() < 3) return 0;
    alg_expr_node* e = alg_exact(alg_copy(args[2]));
    const bool integer = e->tag == TAG_INTEGER;
    // The comparison is unsigned, so the sign has to be tested as well. A count of 999 passes;
    // 1000, 0 and -5 give kDomain.
    const bool inRange = integer && alg_numeric_sign(e) > 0 && ip_unsigned_compare_short(alg_integer_of(e), kMostDraws) != 1;
    if (inRange) *n = ip_integer_to_long(alg_integer_of(e));
    alg_delete(e);
    if (!integer) return kWrongType;
    return inRange ? 0 : kDomain;
}

// An argument's decimal value: 0, or 43 when it has none.
int rn_decimal(const alg_expr_node* x, obcd* out) {
    alg_expr_node* v = alg_approximate(alg_exact(alg_copy(x)));
    const bool real = v->tag == TAG_REAL;
    if (real) *out = alg_real_of(v);
    alg_delete(v);
    return real ? 0 : kWrongType;
}

// Takes over the nodes in values. A single value comes back bare even when the count 1 was written
// out; the callers pass at least one.
alg_expr_node* rn_one_or_list(std::vector<alg_expr_node*>& values) {
    if (values.size() == 1) return values[0];
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    for (alg_expr_node* v : values) add.add(v);
    return out;
}

alg_expr_node* rn_real(const obcd& x) { return exCreateReal(x); }

// One normally distributed value; a failed draw gives an error node so
// that a list keeps its other values.
alg_expr_node* alg_rand_norm(obcd sigma, obcd mu) {
    obcd u, x;
    int e = numericKernelHooks().RandomMain(&u);
    if (!e) e = numericKernelHooks().InverseNormal(&u, &sigma, &mu, &x);
    // x is set only when both hooks succeed, so a failed draw wraps a zero node in the error
    // instead of reading it.
    alg_expr_node* v = e ? alg_zero() : rn_real(x);
    return e ? alg_make_error_expression(v, e) : v;
}

} // namespace

int16_t alg_rand_step(uint16_t state) {
    // From 4660 the product is 74499420, whose low 15 bits give 17756. The mask keeps the result
    // within int16_t without a sign; a state of 0 stays 0.
    return static_cast<int16_t>((static_cast<uint32_t>(state) * 15987u) & 0x7FFFu);
}

void alg_rand_seed(uint16_t state) { g_randState = state; }

int16_t alg_rand() {
    g_randState = static_cast<uint16_t>(alg_rand_step(g_randState));
    return static_cast<int16_t>(g_randState);
}

alg_expr_node* alg_randlist_main(alg_expr_node* node) {
    if (node->count != 1 && node->count != 3) return alg_make_error_expression(node, kArgumentCount);
    alg_make_integer_value(node, 0);
    const alg_expr_node* n = node->first;
    if (mat_arg_is_container(n)) return alg_delete_and_error(node, kWrongType);
    if (n->tag != TAG_INTEGER || alg_numeric_sign(n) <= 0) return alg_delete_and_error(node, kDomain);
    // A positive length above 32767 is reported as kMemory, unlike a zero or negative one, which
    // is kDomain.
    if (ip_unsigned_compare_short(alg_integer_of(n), kMostListDraws) == 1) return alg_delete_and_error(node, kMemory);
    const long count = ip_integer_to_long(alg_integer_of(n));
    // One unevaluated rand node, with copies of the bounds if given, serves as the pattern for the
    // whole list. Each draw evaluates a fresh copy, since the evaluation consumes its node.
    alg_expr_node* draw = alg_create_tagged(TAG_RAND, 0);
    if (node->count == 3) {
        alg_append(draw, alg_copy(alg_operand(node, 2)));
        alg_append(draw, alg_copy(alg_operand(node, 3)));
    }
    alg_delete(node);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    for (long i = 0; i < count; ++i) add.add(alg_randomprod_main(alg_copy(draw)));
    alg_delete(draw);
    return out;
}

alg_expr_node* alg_rand_norm_main(alg_expr_node* args) {
    const std::vector<alg_expr_node*> a = alg_list_items(args);
    long n = 1;
    obcd sigma, mu;
    int code = a.size() < 2 ? kArgumentCount : rn_count(a, &n);
    if (!code) code = rn_decimal(a[0], &sigma);
    if (!code) code = rn_decimal(a[1], &mu);
    // Only a negative sigma is refused here; 0 goes on to the draw.
    if (!code && Cal_relat0(&sigma) == RLT) code = kDomain;
    if (code) return alg_delete_and_error(args, code);
    alg_delete(args);
    std::vector<alg_expr_node*> values;
    for (long i = 0; i < n; ++i) values.push_back(alg_rand_norm(sigma, mu));
    return rn_one_or_list(values);
}

alg_expr_node* alg_rand_bin_main(alg_expr_node* args) {
    const std::vector<alg_expr_node*> a = alg_list_items(args);
    long n = 1;
    int code = a.size() < 2 ? kArgumentCount : rn_count(a, &n);
    long trials = 0;
    if (!code) {
        alg_expr_node* t = alg_exact(alg_copy(a[0]));
        // The error code for trials that are not an integer depends on the piecewise mode; a bad
        // integer is kDomain in either mode.
        if (t->tag != TAG_INTEGER) code = get_not_eval_piecewise() ? kDomain : kWrongType;
        else if (alg_numeric_sign(t) <= 0 || ip_unsigned_compare_long(alg_integer_of(t), kMostTrials) == 1) code = kDomain;
        else trials = ip_integer_to_long(alg_integer_of(t));
        alg_delete(t);
    }
    obcd p;
    if (!code) code = rn_decimal(a[1], &p);
    if (!code) {
        obcd q = p, one;
        Cal_setn_OBC(1, &one);
        if (Cal_relat0(&q) == RLT || Cal_relat(&q, &one) == RGT) code = kDomain;
    }
    if (code) return alg_delete_and_error(args, code);
    alg_delete(args);
    std::vector<alg_expr_node*> values;
    for (long i = 0; i < n; ++i) {
        long successes = 0;
        int e = 0;
        // A failed uniform draw ends the trials of this value only; the value becomes an error
        // node and the next one starts afresh. The break check sits in the inner loop because a
        // call may need up to 999 * 100000 draws.
        for (long k = 0; k < trials && !e; ++k) {
            CASBreakCheck0();
            obcd u;
            e = numericKernelHooks().RandomMain(&u);
            obcd q = u;
            // Strictly below p counts as a success: with p = 0.3, a draw of 0.25 counts and 0.3
            // does not.
            if (!e && Cal_relat(&q, &p) == RLT) ++successes;
        }
        alg_expr_node* v = alg_from_long(static_cast<int32_t>(successes));
        values.push_back(e ? alg_make_error_expression(v, e) : v);
    }
    return rn_one_or_list(values);
}
