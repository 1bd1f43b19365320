/*
 * Splits an expression into {exponent, coefficient} pairs in one variable, merges like powers, and
 * turns such a list back into a sum; the collect command is built on these two halves. A builder
 * expands where asked, makes one pair per term and merges it into a list kept with the highest
 * exponent first. A rebuilder consumes the list and the variable, and either has the sum evaluated
 * or leaves it raw, so that the grouping stays visible. When collect gets a compound expression
 * instead of a symbol, it first tries polynomial division by it. Nodes are owned by hand: nearly
 * every call consumes its non-const arguments, so the order of copies and frees matters.
 */
#include "cas/algebra/Collect.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/SumRules.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/PseudoDivision.h"
#include "cas/solve/VarList.h"
#include "cas/algebra/NumeratorDenominator.h"

namespace {

bool cl_is_pair(const alg_expr_node* p) { return p && p->tag == TAG_LIST && p->count == 2; }
alg_expr_node* cl_pair(alg_expr_node* e, alg_expr_node* c) { return alg_create_binary(TAG_LIST, e, c); }
alg_expr_node* cl_one_pair_list(alg_expr_node* pair) { return alg_append(alg_create_tagged(TAG_LIST, 0), pair); }

// The exponent (new) when f is x, or x^e with a numeric e (any e with
// symbolic exponents); null when f is no power of x.
alg_expr_node* cl_power_of(const alg_expr_node* f, const alg_expr_node* x, bool sp) {
    // The whole match comes before the power shape, so a variable that is itself a power works:
    // with x standing for y^2, the term y^2 gives exponent 1.
    if (alg_are_same(f, x)) return alg_one();
    if (f->tag != TAG_POWER || f->count != 2 || !alg_are_same(f->first, x)) return nullptr;
    const alg_expr_node* e = f->rest->operand;
    // Without symbolic exponents x^n is no power of x here, and the caller then files the whole
    // term under exponent 0.
    if (!sp && !alg_is_numeric_flag(e)) return nullptr;
    // The exponent is a copy, so callers may free f and still use the result.
    return alg_exact(alg_copy(e));
}

// The pairs of a list taken out in order; the list node freed.
std::vector<alg_expr_node*> cl_take_pairs(alg_expr_node* list) {
    std::vector<alg_expr_node*> pairs;
    while (list->count > 0) pairs.push_back(alg_list_pop(list));
    alg_delete(list);
    return pairs;
}

alg_expr_node* cl_list_of(const std::vector<alg_expr_node*>& pairs) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    // The list takes over the nodes, so the vector's pointers must not be freed or put into
    // another list afterwards.
    for (alg_expr_node* p : pairs) alg_append(list, p);
    return list;
}

// A null answer means that there is no error to hand back, which includes a null expr.
alg_expr_node* cl_error_or_null(alg_expr_node* expr) { return expr && expr->tag == TAG_ERROR ? expr : nullptr; }

// The terms of the list as c*x^e; null for a non-list (handed back in *out).
bool cl_terms(alg_expr_node* list, alg_expr_node* x, std::vector<alg_expr_node*>* terms, alg_expr_node** out) {
    if (!list || list->tag != TAG_LIST) {
        // The caller has given x away in either case, so it is freed here too when there is no
        // list to rebuild.
        alg_delete(x);
        *out = list;
        return false;
    }
    for (alg_expr_node* p : cl_take_pairs(list)) {
        // An element that is no pair is kept as a term of its own instead of being dropped.
        if (!cl_is_pair(p)) {
            terms->push_back(p);
            continue;
        }
        alg_expr_node *e, *c;
        alg_split_first_second(p, &e, &c);
        // The power builder copies x, so one x serves all pairs and is freed after the loop. The
        // pair {2, 3} becomes 3*x^2, {1, 1} becomes x and {0, 5} becomes 5.
        terms->push_back(alg_quick_times(c, alg_quick_power(x, e)));
    }
    alg_delete(x);
    return true;
}

// Terms of a rebuilt polynomial the sum rules would only put in order:
// each a number (integer, or rational of integers), one symbol or a whole
// power (2 and up) of it, or a number times one of those, all in the same
// symbol, their degrees falling strictly, at most 32 of them, and no node
// marked for re-evaluation or kept in its form. The sum rules give them back
// lowest degree first, node for node (checked over every rebuilt polynomial
// of the answer corpus).
constexpr size_t kPlainRebuildTerms = 32;

bool cl_plain_node(const alg_expr_node* n) { return !(n->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM)); }

bool cl_plain_number(const alg_expr_node* n) {
    if (!cl_plain_node(n)) return false;
    if (n->tag == TAG_INTEGER) return true;
    return n->tag == TAG_RATIONAL && n->count == 2 && n->first->tag == TAG_INTEGER && n->rest->operand->tag == TAG_INTEGER;
}

// The degree of such a term in *x (set by the first term with a symbol);
// -1 for any other term.
long cl_plain_degree(const alg_expr_node* t, const alg_expr_node** x) {
    // A bare number has degree 0 and leaves *x unset, so a constant looked at first does not fix
    // the symbol.
    if (cl_plain_number(t)) return 0;
    if (!cl_plain_node(t)) return -1;
    const alg_expr_node* f = t;
    if (t->tag == TAG_TIMES) {
        // The number must be the first of exactly two factors: 3*x^2 passes, while x*3 and 3*a*x
        // are turned down.
        if (t->count != 2 || !cl_plain_number(t->first)) return -1;
        f = t->rest->operand;
        if (!cl_plain_node(f)) return -1;
    }
    const bool power = f->tag == TAG_POWER && f->count == 2;
    const alg_expr_node* v = power ? f->first : f;
    if (v->tag != TAG_SYMBOL || !cl_plain_node(v)) return -1;
    if (!*x) *x = v;
    if (alg_compare(v, *x) != 0) return -1;
    if (!power) return 1;
    const alg_expr_node* e = f->rest->operand;
    // The length is tested before the conversion to long, so a huge exponent is refused rather
    // than cut down to a small wrong degree.
    if (e->tag != TAG_INTEGER || !cl_plain_node(e) || ip_is_negative(alg_integer_of(e)) ||
        alg_integer_of(e)->length > 3)
        return -1;
    const long d = ip_integer_to_long(alg_integer_of(e));
    // An exponent of 0 or 1 written out as a power is refused, because the sum rules would rewrite
    // such a node; degree 1 comes only from the bare symbol.
    return d >= 2 ? d : -1;
}

bool cl_plain_falling(const std::vector<alg_expr_node*>& terms) {
    if (terms.size() > kPlainRebuildTerms) return false;
    const alg_expr_node* x = nullptr;
    long last = -1;
    // The walk runs from the last term to the first, so falling degrees show up as rising ones.
    // For 3*x^2, x, 5 it sees 0, 1, 2 and accepts; two terms of equal degree fail, as they would
    // still have to be added.
    for (auto t = terms.rbegin(); t != terms.rend(); ++t) {
        const long d = cl_plain_degree(*t, &x);
        if (d < 0 || d <= last) return false;
        last = d;
    }
    return true;
}

// Both rebuilders end here, and evaluated picks between a sum worked out by the sum rules and a
// raw one. With no terms the answer is 0, and a single term is returned without a sum node around
// it.
alg_expr_node* cl_rebuild(alg_expr_node* list, alg_expr_node* x, bool evaluated) {
    std::vector<alg_expr_node*> terms;
    alg_expr_node* out = nullptr;
    if (!cl_terms(list, x, &terms, &out)) return out;
    if (terms.empty()) return alg_zero();
    if (terms.size() == 1) return terms.front();
    // The shortcut gives the order the sum rules would give, lowest degree first, without running
    // them. It is skipped while evaluation hooks are set, since those would otherwise miss this
    // sum.
    if (evaluated && !alg_eval_hooks_set() && cl_plain_falling(terms)) {
        alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
        for (auto t = terms.rbegin(); t != terms.rend(); ++t) alg_append(sum, *t);
        return alg_compute_numeric_flag(sum);
    }
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    for (alg_expr_node* t : terms) alg_append(sum, t);
    alg_compute_numeric_flag(sum);
    return evaluated ? alg_plus_top(sum) : sum;
}

// A real number below zero.
bool cl_is_negative_number(const alg_expr_node* c) { return alg_is_non_complex_number(c) && alg_numeric_is_minus(c); }

// Output weight of a number, as a one-element list.
int cl_compare_weights(const alg_expr_node* a, const alg_expr_node* b) {
    // The lists own what is appended, so copies go in and the borrowed a and b outlive the two
    // deletes.
    alg_expr_node* la = alg_append(alg_create_tagged(TAG_LIST, 0), alg_copy(a));
    alg_expr_node* lb = alg_append(alg_create_tagged(TAG_LIST, 0), alg_copy(b));
    const int w = alg_times_weight(la, lb);
    alg_delete(la);
    alg_delete(lb);
    return w;
}

bool cl_is_relation(const alg_expr_node* e) {
    return e && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}

// Whether c goes before w among the division variables: symbols first,
// a later one in front of an earlier one.
bool alg_compare_for_collect_qr(const alg_expr_node* c, const alg_expr_node* w) {
    return c->tag == TAG_SYMBOL || w->tag != TAG_SYMBOL;
}

// The symbol (else the variable) of v that comes last in canonical order;
// null when v has no variables.
alg_expr_node* cl_division_variable(const alg_expr_node* v) {
    alg_expr_node* vars = alg_var_list(v);
    const alg_expr_node* w = nullptr;
    for (int i = 1; i <= vars->count; ++i) {
        const alg_expr_node* c = alg_operand(vars, i);
        // A symbol replaces whatever was held, and another kind of variable replaces only its own
        // kind. From a, f(t), b the choice moves from a straight to b; without symbols the last
        // entry wins.
        if (!w || alg_compare_for_collect_qr(c, w)) w = c;
    }
    // The choice still points into vars, so it has to be copied before the list is freed.
    alg_expr_node* r = w ? alg_copy(w) : nullptr;
    alg_delete(vars);
    return r;
}

// q*v + r for the division of expr by v in w (all consumed but w), the
// product q*v kept unevaluated and parenthesised as a whole for output; null when expr
// or v is no polynomial in w.
alg_expr_node* alg_collect_qr(alg_expr_node* expr, alg_expr_node* v, const alg_expr_node* w, bool forOutput) {
    alg_expr_node *q, *r, *m;
    // The division consumes its divisor, but v is needed again as a factor of the answer.
    alg_expr_node* divisor = alg_copy(v);
    if (!alg_extended_pseudo_qr(expr, divisor, w, &q, &r, &m)) {
        alg_delete(v);
        return nullptr;
    }
    // Pseudo-division scales expr by m to avoid fractions, so m*expr = q*v + r and both parts are
    // divided by m. If x^2 by 2*x + 1 comes back with m = 4, q = 2*x - 1 and r = 1, the answer
    // uses (2*x - 1)/4 and 1/4.
    if (!(m->tag == TAG_INTEGER && alg_is_numeric_one(m))) {
        q = alg_expression_divided_by_expression(q, alg_copy(m));
        r = alg_expression_divided_by_expression(r, alg_copy(m));
    }
    alg_delete(m);
    // With a zero quotient there is nothing to group, so the remainder alone is the answer and v
    // is dropped.
    if (q->tag == TAG_INTEGER && alg_is_numeric_zero(q)) {
        alg_delete(q);
        alg_delete(v);
        return r;
    }
    alg_expr_node* t;
    if (q->tag == TAG_INTEGER && alg_is_numeric_one(q)) {
        alg_delete(q);
        t = v;
    } else if (q->tag == TAG_TIMES && q->count > 0 && alg_is_numeric_minus_one(q->first)) {
        // The leading -1 is moved outside the product: q = -1*a gives -1*(a*v). If one factor is
        // left after the pop, it is taken out of its product node.
        alg_delete(alg_list_pop(q));
        alg_expr_node* rest = q->count == 1 ? alg_extract_first(q) : q;
        t = alg_create_binary(TAG_TIMES, alg_minus_one(), alg_create_binary(TAG_TIMES, rest, v));
    } else {
        t = alg_create_binary(TAG_TIMES, q, v);
    }
    // The whole collected term is one group for output, so that sorting
    // and the printer keep q times v together.
    if (forOutput) t = alg_create_unary(TAG_PARENTHESES, t);
    // An exact division returns the product alone, without a trailing + 0.
    if (r->tag == TAG_INTEGER && alg_is_numeric_zero(r)) {
        alg_delete(r);
        return t;
    }
    return alg_create_binary(TAG_PLUS, t, r);
}


} // namespace

alg_expr_node* alg_coefflist_factor(alg_expr_node* term, const alg_expr_node* x) {
    if (alg_expr_node* e = cl_power_of(term, x, false)) {
        alg_delete(term);
        return cl_pair(e, alg_one());
    }
    return cl_pair(alg_zero(), term);
}

alg_expr_node* alg_coefflist_term(alg_expr_node* term, const alg_expr_node* x, bool sp) {
    if (term->tag == TAG_TIMES && term->count > 0) {
        // Only the first power of x among the factors counts.
        alg_link_node* cell = nullptr;
        // The first operand sits in the node itself and the others in a chain of links, so cell
        // stays null for operand 1 and that null is what the removal gets for it. The term 3*x^2*a
        // gives {2, 3*a}; in x*x^2 the first factor wins and the pair is {1, x^2}.
        for (int i = 1; i <= term->count; ++i) {
            if (i == 2) cell = term->rest;
            else if (i > 2) cell = cell->next;
            alg_expr_node* e = cl_power_of(i == 1 ? term->first : cell->operand, x, sp);
            if (!e) continue;
            alg_delete(alg_list_remove_element(term, cell));
            // A product left with one factor is replaced by that factor; a longer one has its
            // numeric flag worked out again, since x may have been what made it non-numeric.
            alg_expr_node* rest = term->count == 1 ? alg_extract_first(term) : alg_compute_numeric_flag(term);
            return cl_pair(e, rest);
        }
        return cl_pair(alg_zero(), term);
    }
    if (alg_expr_node* e = cl_power_of(term, x, sp)) {
        alg_delete(term);
        return cl_pair(e, alg_one());
    }
    return cl_pair(alg_zero(), term);
}

// Relies on the list already being in falling order and keeps it so, with no exponent twice.
// Merging {1, b} into {2, a}, {0, 1} puts it between them, while merging {2, -a} cancels the first
// pair and leaves {0, 1}.
alg_expr_node* alg_coefflist_merge(alg_expr_node* pair, alg_expr_node* list) {
    std::vector<alg_expr_node*> pairs = cl_take_pairs(list);
    size_t at = 0;
    for (; at < pairs.size(); ++at) {
        const int c = alg_expression_compare(pair->first, pairs[at]->first);
        // The new exponent is the larger one, so the pair belongs in front of this entry; if no
        // entry is smaller it goes to the end.
        if (c == 1) break;
        if (c != 0) continue;
        alg_expr_node *e, *coefficient;
        alg_split_first_second(pair, &e, &coefficient);
        alg_delete(e);
        alg_expr_node* old = pairs[at];
        alg_expr_node* sum = alg_expression_plus_expression(old->rest->operand, coefficient);
        // The addition has consumed the old coefficient. The slot is emptied so that deleting the
        // pair cannot free that node a second time.
        old->rest->operand = nullptr;
        // Only a sum that comes out as the integer 0 removes the pair.
        if (sum->tag == TAG_INTEGER && alg_is_numeric_zero(sum)) {
            alg_delete(sum);
            alg_delete(old);
            pairs.erase(pairs.begin() + static_cast<long>(at));
        } else {
            old->rest->operand = sum;
            alg_compute_numeric_flag(old);
        }
        return cl_list_of(pairs);
    }
    pairs.insert(pairs.begin() + static_cast<long>(at), pair);
    return cl_list_of(pairs);
}

alg_expr_node* alg_coefflist_noexpand_core(alg_expr_node* expr, const alg_expr_node* x, bool sp) {
    // A null expression counts as the zero polynomial and gives the empty list.
    if (!expr) return alg_create_tagged(TAG_LIST, 0);
    // Tags up to this one are handled as leaves: the node is either x itself or a constant term,
    // and its operands are not looked at.
    if (expr->tag <= TAG_STRING) {
        if (alg_are_same(expr, x)) {
            alg_delete(expr);
            return cl_one_pair_list(cl_pair(alg_one(), alg_one()));
        }
        return cl_one_pair_list(cl_pair(alg_zero(), expr));
    }
    if (expr->tag != TAG_PLUS || expr->count == 0) return cl_one_pair_list(alg_coefflist_term(expr, x, sp));
    // The first term starts the list and the others are merged one by one. For a*x + b*x + c the
    // list goes from {1, a} to {1, a+b} and then gains {0, c}.
    alg_expr_node* list = cl_one_pair_list(alg_coefflist_term(alg_list_pop(expr), x, sp));
    while (expr->count > 0) list = alg_coefflist_merge(alg_coefflist_term(alg_list_pop(expr), x, sp), list);
    alg_delete(expr);
    return list;
}

alg_expr_node* alg_coefficient_list(alg_expr_node* expr, const alg_expr_node* x) {
    if (alg_expr_node* e = cl_error_or_null(expr)) return e;
    // The factoriser asks for the lists of polynomials it has just built:
    // their expansion is a whole evaluation that changes nothing.
    if (!alg_eval_hooks_set() && alg_is_plain_polynomial(expr)) return alg_coefflist_noexpand_core(expr, x, false);
    return alg_coefflist_noexpand_core(alg_expand(expr), x, false);
}

alg_expr_node* alg_coefflist_noexpand(alg_expr_node* expr, const alg_expr_node* x) {
    return alg_coefflist_noexpand_core(expr, x, false);
}

alg_expr_node* alg_coefficient_list_sp(alg_expr_node* expr, const alg_expr_node* x) {
    if (alg_expr_node* e = cl_error_or_null(expr)) return e;
    return alg_coefflist_noexpand_core(alg_expand(expr), x, true);
}

alg_expr_node* alg_leading_coefficient_sp(const alg_expr_node* expr, const alg_expr_node* x) {
    if (!expr || expr->tag == TAG_ERROR) return alg_zero();
    // expr is only borrowed while the list builder consumes its input, hence the copy.
    alg_expr_node* list = alg_coefficient_list_sp(alg_copy(expr), x);
    alg_expr_node* lc = list->tag == TAG_LIST && list->count > 0 && cl_is_pair(list->first)
                            ? alg_copy(list->first->rest->operand)
                            : alg_zero();
    alg_delete(list);
    return lc;
}

alg_expr_node* alg_polynomial_from_coefficient_list(alg_expr_node* list, alg_expr_node* x) {
    return cl_rebuild(list, x, true);
}

alg_expr_node* alg_collected_polynomial_from_coefficient_list(alg_expr_node* list, alg_expr_node* x) {
    if (!list) {
        alg_delete(x);
        return nullptr;
    }
    return cl_rebuild(list, x, false);
}

int ex_cl_lc_is_negative(const alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || list->count == 0 || !cl_is_pair(list->first)) return 0;
    const alg_expr_node* c = list->first->rest->operand;
    if (cl_is_negative_number(c)) return 1;
    // Only the leading factor of a product is looked at: -2*a counts as negative, but a sum such
    // as -a + b does not.
    return c->tag == TAG_TIMES && c->count > 0 && cl_is_negative_number(c->first);
}

alg_expr_node* alg_cl_ex_neg(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST) return list;
    for (int i = 1; i <= list->count; ++i) {
        alg_expr_node* p = alg_operand(list, i);
        // The pairs are changed in place and their exponents stay as they are. The sign is
        // distributed, so a - b becomes -a + b rather than -1*(a - b).
        if (cl_is_pair(p)) p->rest->operand = alg_distribute(alg_minus_one(), p->rest->operand);
    }
    return list;
}

alg_expr_node* alg_quick_power(const alg_expr_node* x, alg_expr_node* e) {
    // Only the integers 0 and 1 take the short way; an exponent of another kind, such as a decimal
    // 1.0, stays a written power.
    if (e->tag == TAG_INTEGER && alg_is_numeric_zero(e)) {
        alg_delete(e);
        return alg_one();
    }
    if (e->tag == TAG_INTEGER && alg_is_numeric_one(e)) {
        alg_delete(e);
        return alg_copy(x);
    }
    return alg_make_power(alg_copy(x), e);
}

alg_expr_node* alg_quick_times(alg_expr_node* c, alg_expr_node* t) {
    auto isZero = [](const alg_expr_node* n) { return n->tag == TAG_INTEGER && alg_is_numeric_zero(n); };
    auto isOne = [](const alg_expr_node* n) { return n->tag == TAG_INTEGER && alg_is_numeric_one(n); };
    if (isZero(c) || isZero(t)) {
        // This has to be read before the two operands are freed.
        const bool infinite = c->tag == TAG_INFINITY || t->tag == TAG_INFINITY;
        alg_delete(c);
        alg_delete(t);
        return infinite ? alg_make_error_expression(alg_zero(), 251) : alg_zero();
    }
    if (isOne(c)) {
        alg_delete(c);
        return t;
    }
    if (isOne(t)) {
        alg_delete(t);
        return c;
    }
    return alg_expression_times_expression(c, t);
}

alg_expr_node* alg_collect(alg_expr_node* expr, const alg_expr_node* var) {
    if (!expr || expr->tag == TAG_ERROR || !var) return expr;
    // The rebuild consumes its variable, so the borrowed var is copied for it.
    return alg_polynomial_from_coefficient_list(alg_coefficient_list(expr, var), alg_copy(var));
}

int sort_list_coeff_node(const alg_expr_node* a, const alg_expr_node* b) {
    // Two real numbers are ordered by output weight first, and on a tie the larger goes in front.
    // Equal exponents give 0, so neither goes before the other.
    if (alg_is_non_complex_number(a) && alg_is_non_complex_number(b)) {
        const int w = cl_compare_weights(a, b);
        if (w != 0) return w > 0;
        return alg_numeric_compare(a, b) == 1;
    }
    const int saved = alg_set_sort_numbers(3);
    // Puts the sort mode back on every way out, including an exception thrown by the comparison.
    ScopedRestore restore([saved] { alg_set_sort_numbers(saved); });
    return alg_compare_algebraic2_node(a, b) > 0;
}

alg_expr_node* alg_sort_coeff_list(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || list->count < 2) return list;
    std::vector<alg_expr_node*> sorted;
    for (alg_expr_node* p : cl_take_pairs(list)) {
        // Insertion sort: p goes in front of the first entry it precedes, otherwise to the end.
        // Ties keep their order, and an element that is no pair is appended.
        size_t at = 0;
        while (at < sorted.size() && !(cl_is_pair(p) && cl_is_pair(sorted[at]) && sort_list_coeff_node(p->first, sorted[at]->first))) ++at;
        sorted.insert(sorted.begin() + static_cast<long>(at), p);
    }
    return cl_list_of(sorted);
}

alg_expr_node* alg_reduce_term_count(alg_expr_node* node) {
    if (!node || node->count == 0) return node;
    if (node->count == 2) {
        // The last operand goes; the one left stands alone.
        alg_delete(alg_list_pop_last(node));
        return alg_extract_first(node);
    }
    alg_delete(alg_list_pop_last(node));
    return alg_compute_numeric_flag(node);
}

void alg_reset_nodelete_mlong(alg_expr_node* node, ip_integer* n) {
    if (!node || !n || node->tag != TAG_INTEGER) return;
    // An integer node keeps its digits behind the first-operand pointer, so this is no child
    // expression. The node now refers to n itself, not to a copy.
    node->first = reinterpret_cast<alg_expr_node*>(n);
    node->count = n->length;
}

alg_expr_node* alg_collect_main(alg_expr_node* node) {
    if (!node || node->count != 2) return node;
    const bool forOutput = node->tag == TAG_COLLECT2;
    const alg_expr_node* v = node->rest->operand;
    // A relation cannot serve as the variable to collect in, whereas as the expression it has
    // collect applied to its sides.
    if (cl_is_relation(v) || alg_is_general_eqn_type(v)) return alg_make_error_expression(node, 2);
    if (cl_is_relation(node->first)) return alg_binary_apply_to_list(node, node->tag);
    if (alg_binary_simplify_with_eqns(&node)) return node;
    alg_expr_node *expr, *var;
    // The split takes the node apart, so the tag is saved for rebuilding the command further down.
    const uint8_t tag = node->tag;
    alg_split_first_second(node, &expr, &var);
    // There is nothing to collect in a plain number, so the expression comes back as it is. The
    // imaginary unit is the exception and goes on as a variable.
    if (var->tag == TAG_INFINITY || (alg_is_number(var) && !alg_is_i(var))) {
        alg_delete(var);
        return expr;
    }
    if (var->tag != TAG_SYMBOL) {
        // A quotient: its numerator divided by the expression.
        alg_expr_node *num, *den;
        alg_extract_numerator_denominator(alg_comden(expr), &num, &den);
        expr = alg_expression_times_expression(num, alg_expression_to_power(den, alg_minus_one()));
        alg_expr_node* w = cl_division_variable(var);
        // Without a division variable the code falls through to the coefficient list, where var is
        // matched as a whole.
        if (w) {
            // Copies go in because a failed division must still leave expr and var for the
            // unevaluated collect returned next. When it succeeds, x^3 collected in x^2 + 1 gives
            // x*(x^2 + 1) - x.
            alg_expr_node* r = alg_collect_qr(alg_copy(expr), alg_copy(var), w, forOutput);
            alg_delete(w);
            if (!r) return alg_create_binary(tag, expr, var);
            alg_delete(expr);
            alg_delete(var);
            if (!forOutput) return r;
            r = alg_clean_for_output_light(alg_sort_for_output(r));
            r->flags |= ALG_KEEP_FORM;
            return r;
        }
    }
    // Leaving here keeps an error node out of the output sorting and from being marked as kept in
    // its form.
    if (expr->tag == TAG_ERROR) {
        alg_delete(var);
        return expr;
    }
    alg_expr_node* list = alg_coefficient_list(expr, var);
    if (!forOutput) return alg_collected_polynomial_from_coefficient_list(list, var);
    {
        // The changed number order covers only the sorting of the pairs; the block ends before the
        // output sort so that it runs in the caller's mode.
        const int saved = alg_set_sort_numbers(3);
        ScopedRestore restore([saved] { alg_set_sort_numbers(saved); });
        list = alg_sort_coeff_list(list);
    }
    list = alg_sort_for_output(list);
    alg_expr_node* r = alg_clean_for_output_light(alg_collected_polynomial_from_coefficient_list(list, var));
    r->flags |= ALG_KEEP_FORM;
    return r;
}
