/*
 * Answers questions about CAS trees, maps functions over their operands and takes nodes apart. The
 * tests read the tree and leave it with the caller; the recursive ones generally judge a node
 * first, stop at atoms and then ask the operands. They differ mainly in which nodes they are
 * willing to enter, so two similar tests can disagree on the same tree. The maps and the surgery
 * work on the nodes in place and move ownership, so the caller must continue with the returned
 * pointer or the updated slot. The constant-expansion setting at the end is shared state kept in
 * g_cas.
 */
#include "cas/kernel/TreeQueries.h"

#include <climits>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/solve/VarList.h"

namespace {

// Leaves, nodes without operands, pi and e are not entered.
bool tq_is_atom(const alg_expr_node* n) { return alg_is_leaf(n) || n->tag == TAG_PI || n->tag == TAG_E; }

// Tests that stay within polynomial structure enter just these three kinds of node.
bool tq_is_polynomial_node(const alg_expr_node* n) {
    return n->tag == TAG_TIMES || n->tag == TAG_PLUS || n->tag == TAG_POWER;
}

// alg_test_map and tq_logic_or_truth treat what lies below these nodes differently from the rest
// of the tree, although the nodes themselves are still tested.
bool tq_is_closed(uint8_t t) {
    return t == TAG_PIECEWISE || t == TAG_IFUNC || t == TAG_FINCALC || t == TAG_USERFUNC;
}

} // namespace

// The one tag fills all three places of the general test, so there is a single walk to maintain.
int alg_type_is_present(const alg_expr_node* e, uint8_t t) { return alg_type_is_present3(e, t, t, t); }
int alg_type_is_present2(const alg_expr_node* e, uint8_t t1, uint8_t t2) { return alg_type_is_present3(e, t1, t2, t2); }

namespace {

// The operands of a node already known to be no atom. Most operands are
// leaves: they are judged here, without a call of their own.
bool tq_operands_have(const alg_expr_node* e, uint8_t t1, uint8_t t2, uint8_t t3) {
    alg_check_stack();
    auto has = [&](const alg_expr_node* c) {
        if (!c) return false;
        if (c->tag == t1 || c->tag == t2 || c->tag == t3) return true;
        // Atoms are filtered out before the recursion, which keeps the precondition that e is no
        // atom.
        return !tq_is_atom(c) && tq_operands_have(c, t1, t2, t3);
    };
    if (has(e->first)) return true;
    for (const alg_link_node* c = e->rest; c; c = c->next)
        if (has(c->operand)) return true;
    return false;
}

} // namespace

// Settles null, the root's own tag and atoms, the cases that tq_operands_have takes as already
// handled.
int alg_type_is_present3(const alg_expr_node* e, uint8_t t1, uint8_t t2, uint8_t t3) {
    if (!e) return 0;
    if (e->tag == t1 || e->tag == t2 || e->tag == t3) return 1;
    if (tq_is_atom(e)) return 0;
    return tq_operands_have(e, t1, t2, t3) ? 1 : 0;
}

void alg_gather_tags(const alg_expr_node* e, alg_tag_set& into) {
    if (!e) return;
    // The tag is recorded before the atom test, so leaves are in the set too. The set is not
    // cleared, so several trees can be gathered into one.
    into.add(e->tag);
    if (tq_is_atom(e)) return;
    alg_check_stack();
    alg_gather_tags(e->first, into);
    for (const alg_link_node* c = e->rest; c; c = c->next) alg_gather_tags(c->operand, into);
}

// Searches sums, products and the bases of powers. In x^n the exponent is not looked at, and the
// operands of a node of another kind are not either, though that node's own tag counts.
int alg_poly_type_is_present(const alg_expr_node* e, uint8_t t) {
    if (!e) return 0;
    if (e->tag == t) return 1;
    if (tq_is_atom(e) || !tq_is_polynomial_node(e)) return 0;
    alg_check_stack();
    if (e->tag == TAG_POWER) return alg_poly_type_is_present(e->first, t);
    return alg_any_operand(e, [t](const alg_expr_node* op) { return alg_poly_type_is_present(op, t) != 0; });
}

// Tells whether anything besides plain numbers, symbols, sums, products and powers occurs: x^2 + 1
// gives 0. Exponents are searched here, and pi or e gives 1 through the default case.
int alg_type_is_present_special(const alg_expr_node* e) {
    if (!e) return 0;
    switch (e->tag) {
    case TAG_NONE:
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_SYMBOL:
    case TAG_RATIONAL:
        return 0;
    case TAG_TIMES:
    case TAG_PLUS:
    case TAG_POWER:
        alg_check_stack();
        return alg_any_operand(e, [](const alg_expr_node* op) { return alg_type_is_present_special(op) != 0; });
    default:
        return 1;
    }
}

namespace {
// alg_is_present with alg_are_same's mode read once for the whole walk: a
// node of another tag or operand count is the same only in verification.
int tq_is_present(const alg_expr_node* sub, const alg_expr_node* e, bool sameShape) {
    if (!e) return 0;
    // Tag and operand count are cheap to compare and rule out most nodes before alg_compare has to
    // walk two subtrees. With sameShape false this shortcut would miss matches, so every node
    // reached is compared.
    if ((!sameShape || (e->tag == sub->tag && e->count == sub->count)) && alg_compare(sub, e) == 0) return 1;
    if (tq_is_atom(e)) return 0;
    alg_check_stack();
    // Operands walked along their cells: a long list or matrix row costs
    // its length, not its square.
    return alg_any_operand(e, [sub, sameShape](const alg_expr_node* op) {
        return tq_is_present(sub, op, sameShape) != 0;
    });
}
} // namespace

int alg_is_present(const alg_expr_node* sub, const alg_expr_node* e) {
    if (!e || !sub) return 0;
    // Verify flag 2 is the mode in which nodes of different shape may be equal. A tree also counts
    // as present in itself.
    return tq_is_present(sub, e, alg_is_verify_flag() != 2);
}

// Finds sub only where sums, products and powers lead to it, exponents included. An x that occurs
// solely inside the argument of a function gives 0, where alg_is_present gives 1.
int alg_is_rationaly_present(const alg_expr_node* sub, const alg_expr_node* e) {
    if (!e || !sub) return 0;
    if (alg_are_same(sub, e)) return 1;
    if (tq_is_atom(e) || !tq_is_polynomial_node(e)) return 0;
    alg_check_stack();
    return alg_any_operand(e, [sub](const alg_expr_node* op) { return alg_is_rationaly_present(sub, op) != 0; });
}

// Looks at the direct operands alone: x is a member of the list {x, y} but not of {x + 1, y}.
int alg_is_member(const alg_expr_node* x, const alg_expr_node* n) {
    if (!n || !x || alg_is_leaf(n)) return 0;
    return alg_any_operand(n, [x](const alg_expr_node* op) { return alg_are_same(x, op) != 0; });
}

// Despite its likeness to alg_is_member, this searches at every depth that alg_is_present reaches.
int alg_has_member(const alg_expr_node* x, const alg_expr_node* n) { return alg_is_present(x, n); }

// Both walk the operand chain once: the sums of a large expansion ask for
// every term's tag many times over.
int alg_member_has_type(const alg_expr_node* n, uint8_t t) {
    if (!n || alg_is_leaf(n) || n->count < 1) return 0;
    if (n->first && n->first->tag == t) return 1;
    const alg_link_node* cell = n->rest;
    for (int i = 2; i <= n->count && cell; ++i, cell = cell->next)
        if (cell->operand && cell->operand->tag == t) return 1;
    return 0;
}

int alg_all_members_have_type(const alg_expr_node* n, uint8_t t) {
    // With no operands there is none of the wrong type, so the answer is 1, as it is for null;
    // alg_member_has_type gives 0 in the same cases.
    if (!n || alg_is_leaf(n) || n->count < 1) return 1;
    if (!n->first || n->first->tag != t) return 0;
    const alg_link_node* cell = n->rest;
    // A chain shorter than count yields 0, because a missing operand cannot have the type.
    for (int i = 2; i <= n->count; ++i, cell = cell ? cell->next : nullptr)
        if (!cell || !cell->operand || cell->operand->tag != t) return 0;
    return 1;
}

int alg_some_are_present(const alg_expr_node* list, const alg_expr_node* e) {
    if (!list || !e || alg_is_leaf(list)) return 0;
    for (int i = 1; i <= list->count; ++i)
        if (alg_is_present(alg_operand(list, i), e)) return 1;
    return 0;
}

// A leaf in place of the list gives 0 here as in alg_some_are_present, not the 1 one might expect
// from a test for all.
int alg_all_are_present(const alg_expr_node* list, const alg_expr_node* e) {
    if (!list || !e || alg_is_leaf(list)) return 0;
    for (int i = 1; i <= list->count; ++i)
        if (!alg_is_present(alg_operand(list, i), e)) return 0;
    return 1;
}

// Tells whether one of the listed operators occurs outside any piecewise node. A piecewise node
// answers 0 at once, so a sum within one of its branches does not count, while a sum beside it
// does.
int alg_check_piecewise(const alg_expr_node* e) {
    if (!e) return 0;
    switch (e->tag) {
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
    case TAG_SOLVE:
    case TAG_FMIN:
    case TAG_FMAX:
    case TAG_SEQ:
        return 1;
    case TAG_PIECEWISE:
        return 0;
    default:
        break;
    }
    if (tq_is_atom(e)) return 0;
    alg_check_stack();
    // Numbers, symbols and texts answer 0 without a call.
    const auto holds = [](const alg_expr_node* x) { return x && x->tag > TAG_STRING && alg_check_piecewise(x) != 0; };
    return alg_any_operand(e, holds) ? 1 : 0;
}

int alg_nodecount(const alg_expr_node* e) {
    if (!e) return 0;
    if (e->tag == TAG_ERROR) return INT_MAX;
    if (alg_is_leaf(e)) return 1;
    alg_check_stack();
    long total = 1;
    // The total starts at 1 for e itself, so a + b gives 1 + 1 + 1 = 3. The lambda turns true once
    // the total reaches INT_MAX, and that answer selects the capped result.
    if (alg_any_operand(e, [&total](const alg_expr_node* op) {
            total += alg_nodecount(op);
            return total >= INT_MAX;
        }))
        return INT_MAX;
    return static_cast<int>(total);
}

alg_expr_node* alg_poly_symbol_list(const alg_expr_node* e) {
    alg_expr_node* vars = alg_var_list(e);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= vars->count; ++i) {
        const alg_expr_node* v = alg_operand(vars, i);
        // Keeps the entries that contain a symbol. They are copied since vars is freed below; the
        // new list belongs to the caller.
        if (alg_type_is_present(v, TAG_SYMBOL)) alg_append(out, alg_copy(v));
    }
    alg_delete(vars);
    return out;
}

int ex_is_expanded_factor(const alg_expr_node* f) {
    if (!f) return 1;
    if (f->tag == TAG_RATIONAL || f->tag == TAG_PLUS) return 0;
    if (f->tag == TAG_POWER && f->count == 2) {
        const alg_expr_node* e = f->rest->operand;
        const alg_expr_node* b = f->first;
        // A whole power is unexpanded if it is a reciprocal or could still be multiplied out:
        // x^-1, (x*y)^2 and (x + 1)^2 fail, while x^2 and x^n pass.
        if (e->tag == TAG_INTEGER &&
            (ip_is_negative(alg_integer_of(e)) || b->tag == TAG_TIMES || b->tag == TAG_PLUS))
            return 0;
    }
    return 1;
}

int ex_is_expanded_term(const alg_expr_node* t) {
    if (!t) return 1;
    // A term that is no product is judged as a single factor. For a product, one unexpanded factor
    // is enough to fail.
    if (t->tag != TAG_TIMES) return ex_is_expanded_factor(t);
    return alg_any_operand(t, [](const alg_expr_node* op) { return !ex_is_expanded_factor(op); }) ? 0 : 1;
}

namespace {

constexpr int kPlainPolynomialTerms = 32;

bool tq_plain_flags(const alg_expr_node* n) { return !(n->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM)); }

bool tq_plain_number(const alg_expr_node* n) {
    if (!tq_plain_flags(n)) return false;
    if (n->tag == TAG_INTEGER) return true;
    return n->tag == TAG_RATIONAL && n->count == 2 && n->first->tag == TAG_INTEGER && n->rest->operand->tag == TAG_INTEGER;
}

// The degree of a plain term in *x (set by the first term with a symbol):
// a number, the symbol or a whole power (2 and up) of it, or a number times
// one of those; -1 for any other term.
long tq_plain_degree(const alg_expr_node* t, const alg_expr_node** x) {
    // Examples: 3 gives 0, x gives 1, 5*x^2 gives 2. x^2*5 gives -1, because the number has to be
    // the first factor.
    if (tq_plain_number(t)) return 0;
    if (!tq_plain_flags(t)) return -1;
    const alg_expr_node* f = t;
    if (t->tag == TAG_TIMES) {
        if (t->count != 2 || !tq_plain_number(t->first)) return -1;
        f = t->rest->operand;
        if (!tq_plain_flags(f)) return -1;
    }
    const bool power = f->tag == TAG_POWER && f->count == 2;
    const alg_expr_node* v = power ? f->first : f;
    if (v->tag != TAG_SYMBOL || !tq_plain_flags(v)) return -1;
    // The caller passes the same x for all terms of a sum, so in x + y^2 the first term fixes x
    // and the second gives -1.
    if (!*x) *x = v;
    if (alg_compare(v, *x) != 0) return -1;
    if (!power) return 1;
    const alg_expr_node* e = f->rest->operand;
    // The tag is tested before the integer is read, and the length is limited before the
    // conversion to long below.
    if (e->tag != TAG_INTEGER || !tq_plain_flags(e) || ip_is_negative(alg_integer_of(e)) || alg_integer_of(e)->length > 3)
        return -1;
    const long d = ip_integer_to_long(alg_integer_of(e));
    // x^1 and x^0 are refused, since in plain form they would be written x and 1.
    return d >= 2 ? d : -1;
}

} // namespace

bool alg_is_plain_polynomial(const alg_expr_node* e) {
    if (!e) return false;
    const alg_expr_node* x = nullptr;
    if (e->tag != TAG_PLUS) return tq_plain_degree(e, &x) >= 0;
    if (!tq_plain_flags(e) || e->count < 2 || e->count > kPlainPolynomialTerms) return false;
    // The order the sum rules give: the degrees rising.
    long last = -1;
    for (int i = 1; i <= e->count; ++i) {
        const long d = tq_plain_degree(alg_operand(e, i), &x);
        // Starting from -1, this one test refuses both a term that is not plain, whose degree is
        // -1, and a degree that does not rise. 1 + 2*x + x^3 passes with 0, 1, 3; x^2 + x fails at
        // 1 after 2.
        if (d <= last) return false;
        last = d;
    }
    return true;
}

int alg_is_expanded_polynomial(const alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return 1;
    if (e->tag == TAG_PLUS) {
        return alg_any_operand(e, [](const alg_expr_node* op) { return !ex_is_expanded_term(op); }) ? 0 : 1;
    }
    return ex_is_expanded_term(e);
}

namespace {
bool tq_equals_a_variable(const alg_expr_node* e, const alg_expr_node* v) {
    if (v->tag == TAG_LIST) return alg_is_member(e, v);
    return alg_are_same(e, v);
}

// For a list, each variable in it must be absent from e; an empty list leaves e free.
bool tq_free_of_variables(const alg_expr_node* e, const alg_expr_node* v) {
    if (v->tag != TAG_LIST) return !alg_is_present(v, e);
    for (int i = 1; i <= v->count; ++i)
        if (alg_is_present(alg_operand(v, i), e)) return false;
    return true;
}
} // namespace

int alg_is_rational_function(const alg_expr_node* e, const alg_expr_node* v) {
    if (!e || !v) return 0;
    alg_check_stack();
    if (e->tag == TAG_TIMES || e->tag == TAG_PLUS) {
        return alg_any_operand(e, [v](const alg_expr_node* op) { return !alg_is_rational_function(op, v); }) ? 0 : 1;
    }
    if (e->tag == TAG_POWER) {
        if (e->count < 2) return 0;
        // With a whole exponent, negative ones included, only the base matters, so x^-2 is
        // rational in x. Any other power must be free of the variables in base and exponent alike:
        // 2^x is refused.
        if (e->rest->operand->tag == TAG_INTEGER) return alg_is_rational_function(e->first, v);
        return tq_free_of_variables(e, v) ? 1 : 0;
    }
    // Any other node passes as a variable itself or as a constant with respect to all of them; a
    // function of x is neither.
    if (tq_equals_a_variable(e, v)) return 1;
    return tq_free_of_variables(e, v) ? 1 : 0;
}

void alg_map1(alg_expr_node** slot, alg_map_fn f) {
    CASBreakCheck0();
    alg_expr_node* n = *slot;
    if (!n || alg_is_leaf(n)) return;
    alg_expr_node** at = &n->first;
    alg_link_node* cell = n->rest;
    for (;;) {
        *at = f(*at);
        if (alg_get_first_fatal_error(*at)) {
            // The failed operand belongs to n and is freed with it, so the copy must be made
            // before the deletion.
            alg_expr_node* copy = alg_copy(*at);
            alg_delete(n);
            *slot = copy;
            return;
        }
        if (!cell) return;
        at = &cell->operand;
        cell = cell->next;
    }
}

// Inert operands are skipped. Errors are not lifted to the node as in alg_map1; they stay in the
// operand where they arose.
alg_expr_node* alg_map1_non_inert(alg_expr_node* n, alg_map_fn f) {
    if (!n || alg_is_leaf(n)) return n;
    if (n->first && n->first->tag != TAG_INERT) n->first = f(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next)
        if (c->operand && c->operand->tag != TAG_INERT) c->operand = f(c->operand);
    return n;
}

alg_expr_node* alg_map2(alg_expr_node* n, alg_expr_node* x, alg_map2_fn f) {
    CASBreakCheck0();
    if (n && !alg_is_leaf(n)) {
        // f receives a fresh copy each time and has to dispose of it, since nothing here frees the
        // copies.
        n->first = f(n->first, alg_copy(x));
        for (alg_link_node* c = n->rest; c; c = c->next) c->operand = f(c->operand, alg_copy(x));
    }
    // Runs for a null or leaf n as well, so x is consumed in every case.
    alg_delete(x);
    return n;
}

alg_expr_node* alg_map2_nd(alg_expr_node* n, alg_expr_node* x, alg_map2_fn f) {
    if (!n || alg_is_leaf(n)) return n;
    // The same x goes to each call, so f must neither free nor change it.
    n->first = f(n->first, x);
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = f(c->operand, x);
    return n;
}

void alg_matrix_map1(alg_expr_node** slot, alg_map_fn f) {
    alg_expr_node* m = *slot;
    if (!m || alg_is_leaf(m)) return;
    alg_expr_node** at = &m->first;
    alg_link_node* cell = m->rest;
    for (;;) {
        // Maps the entries of one row. If an entry fails, alg_map1 has already put the error in
        // place of the row, and the test below lifts it to replace the whole matrix, leaving later
        // rows unmapped.
        alg_map1(at, f);
        if (alg_get_first_fatal_error(*at)) {
            alg_expr_node* copy = alg_copy(*at);
            alg_delete(m);
            *slot = copy;
            return;
        }
        if (!cell) return;
        at = &cell->operand;
        cell = cell->next;
    }
}

int alg_test_map(const alg_expr_node* e, alg_pred_fn p) {
    if (!e) return 0;
    // p is asked before the closed test, so a piecewise node can satisfy it although its operands
    // are not searched.
    if (p(e)) return 1;
    if (alg_is_leaf(e) || tq_is_closed(e->tag)) return 0;
    alg_check_stack();
    return alg_any_operand(e, [p](const alg_expr_node* op) { return alg_test_map(op, p) != 0; }) ? 1 : 0;
}

namespace {

// reach: a logical operator here counts (no closed node above it).
// Every sum and product asks this of its whole tree, so the node tests are
// plain tag comparisons and the error codes are read only on error nodes.
bool tq_logic_or_truth(const alg_expr_node* e, bool reach) {
    if (!e) return false;
    const uint8_t tag = e->tag;
    // Counts logical operators by the unbroken tag range from TAG_AND to TAG_XOR, and only while
    // reach holds. The truth tests that follow apply regardless of reach.
    if (reach && tag >= TAG_AND && tag <= TAG_XOR) return true;
    if (tag == TAG_TRUE || tag == TAG_FALSE) return true;
    if (tag == TAG_ERROR && (alg_contains_error_number(e, 296) || alg_contains_error_number(e, 297))) return true;
    if (alg_is_leaf(e)) return false;
    alg_check_stack();
    // Once a closed node has been passed, reach stays false all the way down: an AND within a
    // piecewise node is ignored, but a TRUE there is still found.
    const bool below = reach && !tq_is_closed(e->tag);
    // Numbers, symbols and strings are neither: the commonest operands are
    // passed over without a call.
    return alg_any_operand(
        e, [below](const alg_expr_node* op) { return op && op->tag > TAG_STRING && tq_logic_or_truth(op, below); });
}

} // namespace

int alg_has_logic_or_truth(const alg_expr_node* e) { return tq_logic_or_truth(e, true) ? 1 : 0; }

// A leaf is tested itself, any other node through its direct operands only.
int alg_test_map_top(const alg_expr_node* n, alg_pred_fn p) {
    if (!n) return 0;
    if (alg_is_leaf(n)) return p(n);
    return alg_any_operand(n, [p](const alg_expr_node* op) { return p(op) != 0; }) ? 1 : 0;
}

// The counterpart of alg_test_map_top for "all": null gives 1, and one operand that fails p gives
// 0.
int alg_bool_map_top(const alg_expr_node* n, alg_pred_fn p) {
    if (!n) return 1;
    if (n->tag <= TAG_STRING) return p(n);
    return alg_any_operand(n, [p](const alg_expr_node* op) { return !p(op); }) ? 0 : 1;
}

alg_expr_node* alg_extract_first(alg_expr_node* n) {
    alg_expr_node* first = n->first;
    // The first operand moves to the caller, so the node is released with do_free and not
    // alg_delete, which would take that operand along. n must not be null.
    alg_delete_rest(n->rest);
    do_free(n);
    return first;
}

// Needs at least two operands. With exactly two the node dissolves into the second: (a, b) gives b
// itself, while (a, b, c) gives (b, c) with count 2.
alg_expr_node* alg_remove_first(alg_expr_node* n) {
    alg_delete(n->first);
    alg_link_node* cell = n->rest;
    if (n->count == 2) {
        alg_expr_node* second = cell->operand;
        do_free(cell);
        do_free(n);
        return second;
    }
    n->first = cell->operand;
    n->rest = cell->next;
    do_free(cell);
    --n->count;
    return n;
}

void alg_split_first_second(alg_expr_node* n, alg_expr_node** first_out, alg_expr_node** second_out) {
    *first_out = n->first;
    *second_out = n->rest ? n->rest->operand : nullptr;
    // Only one cell is released, so n may have at most two operands. Both now belong to the
    // caller, the second being null if there was none.
    if (n->rest) do_free(n->rest);
    do_free(n);
}

alg_expr_node* alg_list_remove_element(alg_expr_node* list, alg_link_node* cell) {
    // A null cell stands for operand 1, which has no cell of its own. The second operand moves up
    // into its place and its cell is freed; a list that runs empty keeps its node, with first
    // null.
    if (!cell) {
        alg_expr_node* first = list->first;
        if (list->rest) {
            alg_link_node* next = list->rest;
            list->first = next->operand;
            list->rest = next->next;
            do_free(next);
        } else {
            list->first = nullptr;
        }
        if (list->count) --list->count;
        return first;
    }
    alg_link_node* prev = nullptr;
    for (alg_link_node* c = list->rest; c; prev = c, c = c->next) {
        if (c != cell) continue;
        if (prev) prev->next = c->next;
        else list->rest = c->next;
        // The operand is taken out before its cell is freed, and the caller owns it from then on.
        alg_expr_node* op = c->operand;
        do_free(c);
        --list->count;
        return op;
    }
    // The cell is not in this list, which is left unchanged.
    return nullptr;
}

// Resets the setting to 0. It holds for all later readers until it is set again, so code that
// changes it for a while should save get_const_expand first.
void set_const_expand() { g_cas.query.constExpand = 0; }
void set_const_expandN(int v) { g_cas.query.constExpand = v; }
int get_const_expand() { return g_cas.query.constExpand; }
