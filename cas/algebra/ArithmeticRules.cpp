/*
 * Evaluates sums, products and powers in place. Sums and products share arith_fold, which empties
 * the node, sorts its operands into errors, one running number and the rest, then refills the node
 * or returns the single thing left. Products also merge powers of equal bases, using builders that
 * lead back to the sum and power rules here, so these functions are mutually recursive. The node
 * handed in is consumed, and callers must go on with the returned one.
 */
#include "cas/algebra/ArithmeticRules.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/ListOps.h"

namespace {

bool arith_is_error(const alg_expr_node* n) { return n && n->tag == TAG_ERROR; }

bool arith_merge_factors(std::vector<alg_expr_node*>& factors);

// Folds the numeric operands of a flattened sum or product into one number,
// placed first; the others keep their order. identity: drop a number equal
// to it when other operands remain.
alg_expr_node* arith_fold(alg_expr_node* n, bool product) {
    alg_flatten(n);
    alg_expr_node* number = nullptr;
    std::vector<alg_expr_node*> rest;
    alg_expr_node* errors = nullptr;
    while (n->count > 0) {
        alg_expr_node* op = alg_list_pop(n);
        if (arith_is_error(op)) {
            errors = errors ? alg_unsorted_list_union(errors, op) : op;
        } else if (alg_is_number_tag(op)) {
            number = number ? (product ? alg_numeric_multiply(number, op) : alg_numeric_add(number, op)) : op;
        } else {
            rest.push_back(op);
        }
    }
    // The number tower may itself answer with an error node, which joins the errors found among
    // the operands.
    if (arith_is_error(number)) {
        errors = errors ? alg_unsorted_list_union(errors, number) : number;
        number = nullptr;
    }
    if (errors) {
        for (alg_expr_node* op : rest) alg_delete(op);
        alg_delete(number);
        alg_delete(n);
        // One fatal code replaces the whole collection of errors.
        if (const int fatal = alg_get_first_fatal_error(errors)) {
            alg_delete(errors);
            return alg_create_error_node(fatal);
        }
        return errors;
    }
    // Only an integer zero cancels the other factors: 0*x*y gives 0, while a real zero stays as
    // the coefficient.
    if (number && product && alg_is_numeric_zero(number) && number->tag == TAG_INTEGER) {
        for (alg_expr_node* op : rest) alg_delete(op);
        alg_delete(n);
        return number;
    }
    if (product && arith_merge_factors(rest)) {
        // Merged powers may have become numbers: fold again.
        for (alg_expr_node* op : rest) alg_append(n, op);
        if (number) alg_prepend(n, number);
        // For 5*x^2*x^-2 the merged power is 1, so this second pass folds 5*1 and returns 5.
        return arith_fold(n, product);
    }
    // Again integers only: 0+x gives x, but a real zero stays in front of x. With no other
    // operand, as in 2+(-2), the 0 itself is the result.
    const bool identity = number && number->tag == TAG_INTEGER &&
                          (product ? alg_is_numeric_one(number) : alg_is_numeric_zero(number));
    if (identity && !rest.empty()) {
        alg_delete(number);
        number = nullptr;
    }
    if (number) rest.insert(rest.begin(), number);
    // All operands were popped from n, so deleting it leaves the survivor alone.
    if (rest.size() == 1) {
        alg_delete(n);
        return rest[0];
    }
    for (alg_expr_node* op : rest) alg_append(n, op);
    alg_compute_numeric_flag(n);
    return n;
}

// A factor as base and exponent: a power gives its two operands (its shell
// freed), anything else itself with exponent 1.
void arith_detach(alg_expr_node* f, alg_expr_node** base, alg_expr_node** exponent) {
    if (f->tag == TAG_POWER && f->count == 2) {
        *base = f->first;
        *exponent = f->rest->operand;
        alg_free_node_shell(f);
    } else {
        *base = f;
        *exponent = alg_one();
    }
}

// Merges like factors of a product: b^x b^y becomes b^(x+y). True when
// anything merged.
bool arith_merge_factors(std::vector<alg_expr_node*>& factors) {
    // Either original is set and the other two are null, or original is null and the group owns
    // both base and exponent.
    struct Group {
        alg_expr_node* original;  // the factor itself while nothing merged into it
        alg_expr_node* base;
        alg_expr_node* exponent;
    };
    std::vector<Group> groups;
    bool merged = false;
    for (alg_expr_node* f : factors) {
        const alg_expr_node* view = (f->tag == TAG_POWER && f->count == 2) ? f->first : f;
        Group* same = nullptr;
        for (Group& g : groups) {
            const alg_expr_node* gview =
                g.original ? ((g.original->tag == TAG_POWER && g.original->count == 2) ? g.original->first : g.original)
                           : g.base;
            if (alg_are_same(gview, view)) same = &g;
        }
        if (!same) {
            groups.push_back({f, nullptr, nullptr});
            continue;
        }
        merged = true;
        if (same->original) {
            // A group's first factor is taken apart only when a second one matches, so factors
            // without a partner go back untouched.
            arith_detach(same->original, &same->base, &same->exponent);
            same->original = nullptr;
        }
        alg_expr_node *base, *exponent;
        arith_detach(f, &base, &exponent);
        // The group already owns an equal base, so this one is surplus.
        alg_delete(base);
        // For x*x^3 the exponents are 1 and 3, and the group becomes x^4.
        same->exponent = alg_expression_plus_expression(same->exponent, exponent);
    }
    // Nothing was taken apart in this case, so the vector still holds the caller's nodes.
    if (!merged) return false;
    factors.clear();
    for (Group& g : groups)
        factors.push_back(g.original ? g.original : alg_expression_to_power(g.base, g.exponent));
    return true;
}

} // namespace

// Sums do not merge like operands: x+x stays a sum of two, whereas x*x becomes x^2.
alg_expr_node* alg_plus_top(alg_expr_node* n) { return arith_fold(n, false); }
alg_expr_node* alg_times_top(alg_expr_node* n) { return arith_fold(n, true); }

alg_expr_node* alg_power_top(alg_expr_node* n) {
    if (n->count != 2) return n;
    alg_expr_node* base = n->first;
    alg_expr_node* exponent = n->rest->operand;
    if (arith_is_error(base) || arith_is_error(exponent) || (alg_is_number_tag(base) && alg_is_number_tag(exponent))) {
        // The tower receives both operands, so both slots are cleared before the node is deleted.
        n->first = nullptr;
        n->rest->operand = nullptr;
        alg_delete(n);
        return alg_numeric_power(base, exponent);
    }
    // The base is no number here, since a pair of numbers has left above: x^1 gives x and x^0
    // gives 1. A real exponent of 1 does not match and keeps the power.
    if (exponent->tag == TAG_INTEGER && (alg_is_numeric_one(exponent) || alg_is_numeric_zero(exponent))) {
        // Read before the delete below, which frees the exponent along with the node.
        const bool one = alg_is_numeric_one(exponent);
        n->first = nullptr;
        alg_delete(n);
        if (one) return base;
        alg_delete(base);
        return alg_one();
    }
    alg_compute_numeric_flag(n);
    return n;
}
