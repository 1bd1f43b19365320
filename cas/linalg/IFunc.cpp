/*
 * Evaluates a node made of an integer selector and an argument or argument list. alg_ifunc_main
 * checks the selector, the argument count and the list lengths, then calls if_run once, or once
 * per position when some arguments are lists. if_run gives alg_ifunc_top its own copies, which
 * that function may convert in place before it dispatches to the gcd, lcm, mod, prime, random,
 * numeric kernel or polar work. The vectors in alg_ifunc_main only borrow from the node, so it is
 * deleted last.
 */
#include "cas/linalg/IFunc.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/ModCommand.h"
#include "cas/linalg/NumericMod.h"
#include "cas/linalg/RandomDraws.h"
#include "cas/solve/GcdCommands.h"

using namespace alg_err;

namespace {

using Args = std::vector<alg_expr_node*>;

// The values are the integers found in the node, from 0 for kRemainder to 7 for kPolar, so the
// order is fixed. kPolar must stay last because alg_ifunc_main uses it as the upper bound.
enum Selector { kRemainder, kGcd, kLcm, kIsPrime, kRandNorm, kRandBin, kBinomialLn, kPolar };

bool if_count_ok(int selector, size_t n) {
    switch (selector) {
    case kRemainder:
    case kBinomialLn: return n == 2;
    case kGcd:
    case kLcm: return n >= 2 && n <= 10;
    case kIsPrime:
    case kPolar: return n == 1;
    // The two random draws, whose third argument is optional.
    default: return n == 2 || n == 3;
    }
}

bool if_symbolic(const alg_expr_node* x) { return alg_type_is_present2(x, TAG_SYMBOL, TAG_STRING) || x->tag == TAG_SYMBOL; }

// Rebuilds the shape alg_ifunc_main accepts, selector first and list second. The arguments are
// copied, so the caller still frees its own.
alg_expr_node* if_node(int selector, const Args& args) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* a : args) alg_append(list, alg_copy(a));
    alg_expr_node* n = alg_create_binary(TAG_IFUNC, alg_from_long(selector), list);
    n->flags = static_cast<uint8_t>(n->flags | ALG_FINAL);
    return n;
}

// Arguments that are not integers: the node unevaluated while piecewise
// evaluation is held or when the rest are integers or symbolic, else 43.
alg_expr_node* if_not_integers(int selector, const Args& args, size_t from) {
    if (get_not_eval_piecewise()) return if_node(selector, args);
    // Arguments before from have already passed the caller's test.
    for (size_t i = from; i < args.size(); ++i)
        if (args[i]->tag != TAG_INTEGER && !if_symbolic(args[i])) return alg_create_error_node(kWrongType);
    return if_node(selector, args);
}

bool if_is_integer_or_power(const alg_expr_node* x) { return x->tag == TAG_INTEGER || alg_is_integer_power(x); }

// Takes over a and b; the handler chosen by tag takes over the new node.
alg_expr_node* if_binary(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* n = alg_create_binary(tag, a, b);
    switch (tag) {
    case TAG_GCD: return alg_gcd_main(n);
    case TAG_LCM: return alg_lcm_main(n);
    default: return alg_mod_main(n);
    }
}

alg_expr_node* if_is_prime(const alg_expr_node* arg) {
    alg_expr_node* n = alg_exact(alg_copy(arg));
    auto answer = [&](uint8_t tag) {
        alg_delete(n);
        return alg_create_tagged(tag, 0);
    };
    if (if_symbolic(n)) return answer(TAG_UNDEFINED);
    // 0 and 1 are no primes; 0 must not reach the factoriser, which
    // divides by every candidate.
    if (n->tag != TAG_INTEGER || alg_numeric_sign(n) <= 0 || alg_is_numeric_one(n)) return answer(TAG_FALSE);
    // Only numbers below 10^10 go on to be factored; 10^10 itself already gives the domain error.
    alg_expr_node* limit = alg_numeric_integer_power_byte(alg_ten(), 10);
    const bool tooLarge = alg_numeric_compare(n, limit) != 2;
    alg_delete(limit);
    if (tooLarge) {
        alg_delete(n);
        return alg_create_error_node(kDomain);
    }
    alg_expr_node* factors = alg_factor_integer_complete(ip_copy(alg_integer_of(n)));
    // Prime means a single factor with exponent 1: 7 passes, while 9 (3 with exponent 2) and 15
    // (two factors) do not.
    const bool prime = factors->count == 1 && alg_is_numeric_one(alg_operand(factors->first, 2));
    alg_delete(factors);
    return answer(prime ? TAG_TRUE : TAG_FALSE);
}

alg_expr_node* if_binomial_ln(const Args& args) {
    for (const alg_expr_node* a : args)
        if (a->tag != TAG_INTEGER || alg_numeric_sign(a) < 0) return alg_create_error_node(kWrongType);
    obcd n, k, out;
    for (auto [a, v] : {std::pair{args[0], &n}, std::pair{args[1], &k}}) {
        alg_expr_node* d = alg_approximate(alg_copy(a));
        const bool real = d->tag == TAG_REAL;
        // The number has to be read out before d is deleted.
        if (real) *v = alg_real_of(d);
        alg_delete(d);
        if (!real) return alg_create_error_node(kWrongType);
    }
    const int e = numericKernelHooks().BinomialLn(&n, &k, &out);
    alg_expr_node* r = exCreateReal(out);
    return e ? alg_make_error_expression(r, e) : r;
}

// The checks make arguments exact in place: args stays the caller's to free.
alg_expr_node* alg_ifunc_top(int selector, Args& args) {
    if (selector == kGcd || selector == kLcm || selector == kBinomialLn || selector == kRemainder) {
        for (size_t i = 0; i < args.size(); ++i) {
            // The converted node goes back into its slot, so if_run later frees that one and not
            // the node alg_exact consumed.
            args[i] = alg_exact(args[i]);
            // A remainder also lets an integer power through as it stands, so alg_mod_main
            // receives the power itself.
            const bool ok = selector == kRemainder ? if_is_integer_or_power(args[i]) : args[i]->tag == TAG_INTEGER;
            if (!ok) return if_not_integers(selector, args, i);
        }
    }
    if (selector == kRandNorm || selector == kRandBin) {
        for (size_t i = 0; i < args.size(); ++i) {
            // The approximation is only a test and is thrown away; the draw gets the argument as
            // given.
            alg_expr_node* v = alg_approximate(alg_copy(args[i]));
            const bool real = v->tag == TAG_REAL;
            alg_delete(v);
            if (real) continue;
            // Arguments before i were real, so a symbolic one can only be found from i on. One is
            // enough to keep the call unevaluated.
            for (size_t j = i; j < args.size(); ++j)
                if (if_symbolic(args[j])) return if_node(selector, args);
            return alg_create_error_node(kWrongType);
        }
    }
    switch (selector) {
    case kRemainder: return if_binary(TAG_MOD, alg_copy(args[0]), alg_copy(args[1]));
    case kGcd:
    case kLcm: {
        const uint8_t tag = selector == kGcd ? TAG_GCD : TAG_LCM;
        alg_expr_node* r = if_binary(tag, alg_copy(args[0]), alg_copy(args[1]));
        // Folds from the left, each step consuming the last result: for 12, 18 and 8 the gcd goes
        // 6, then 2.
        for (size_t i = 2; i < args.size(); ++i) r = if_binary(tag, r, alg_copy(args[i]));
        return r;
    }
    case kIsPrime: return if_is_prime(args[0]);
    case kRandNorm:
    case kRandBin: {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (alg_expr_node* a : args) alg_append(list, alg_copy(a));
        return selector == kRandNorm ? alg_rand_norm_main(list) : alg_rand_bin_main(list);
    }
    case kBinomialLn: return if_binomial_ln(args);
    default:
        // Must precede the evaluation, which is to run under this mode.
        set_complex_r_theta_mode(2);
        return alg_evaluate(alg_copy(args[0]));
    }
}

// Runs the work on copies the vector owns.
alg_expr_node* if_run(int selector, const Args& borrowed) {
    Args owned;
    for (const alg_expr_node* a : borrowed) owned.push_back(alg_copy(a));
    alg_expr_node* r = alg_ifunc_top(selector, owned);
    // Walks owned and not borrowed, since slots may have been replaced during the work.
    for (alg_expr_node* a : owned) alg_delete(a);
    return r;
}

} // namespace

alg_expr_node* alg_ifunc_main(alg_expr_node* node) {
    if (node->count != 2) return alg_make_error_expression(node, kArgumentCount);
    if (alg_type_is_present2(node, TAG_MATRIX, TAG_STRING)) return alg_delete_and_error(node, kWrongType);
    const alg_expr_node* sel = node->first;
    // The comparison ignores the sign, so negative selectors have to be ruled out before it;
    // otherwise -3 would pass as 3.
    if (sel->tag != TAG_INTEGER || alg_numeric_sign(sel) < 0 || ip_unsigned_compare_short(alg_integer_of(sel), kPolar) == 1)
        return alg_delete_and_error(node, kDomain);
    const int selector = static_cast<int>(ip_integer_to_long(alg_integer_of(sel)));
    const alg_expr_node* argList = node->rest->operand;
    Args args;
    if (argList->tag == TAG_LIST) args = alg_list_items(argList);
    else args.push_back(node->rest->operand);
    if (!if_count_ok(selector, args.size())) return alg_delete_and_error(node, kArgumentCount);
    // Stays 0 while no list argument has been met; this is unambiguous because empty lists are
    // refused below.
    size_t length = 0;
    for (const alg_expr_node* a : args) {
        if (a->tag != TAG_LIST) continue;
        if (a->count == 0 || (length && a->count != length)) return alg_delete_and_error(node, kDimension);
        length = a->count;
    }
    // Remembered so that the flag is set again afterwards only if it was set on entry.
    const bool graph = alg_get_graph_calc_ok();
    if (graph) alg_clear_graph_calc_ok();
    alg_expr_node* out;
    if (!length) {
        out = if_run(selector, args);
    } else {
        out = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(out);
        std::vector<std::vector<alg_expr_node*>> columns;
        // Arguments that are not lists get an empty column, which keeps columns and args on the
        // same index k.
        for (const alg_expr_node* a : args) columns.push_back(a->tag == TAG_LIST ? alg_list_items(a) : Args{});
        for (size_t i = 0; i < length; ++i) {
            Args row;
            // Such an argument is repeated in each row: the gcd of {12, 18} and 8 runs as (12, 8)
            // and (18, 8) and gives {4, 2}.
            for (size_t k = 0; k < args.size(); ++k) row.push_back(args[k]->tag == TAG_LIST ? columns[k][i] : args[k]);
            add.add(if_run(selector, row));
        }
    }
    if (graph) alg_set_graph_calc_ok();
    alg_delete(node);
    return out;
}
