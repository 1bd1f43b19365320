#include "cas/commands/OutputForm.h"

#include <cstring>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/kernel/Approximation.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergePowers.h"
#include "cas/algebra/Relations.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// Replaces every operand of n by f(operand); leaves are left alone.
template <class F>
void of_each_operand(alg_expr_node* n, F f) {
    if (!n || alg_is_leaf(n)) return;
    n->first = f(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = f(c->operand);
}

alg_expr_node* of_flatten_sums_products(alg_expr_node* n) {
    if (n && (n->tag == TAG_PLUS || n->tag == TAG_TIMES) && n->count > 0) n = alg_flatten_top(n);
    return n;
}

// A product or sum left with one operand is that operand.
alg_expr_node* of_single(alg_expr_node* n) {
    if (n && (n->tag == TAG_PLUS || n->tag == TAG_TIMES) && n->count == 1) return alg_extract_first(n);
    return n;
}

alg_expr_node* of_sum_of(alg_expr_node* a, alg_expr_node* b) {
    return alg_flatten_top(alg_create_binary(TAG_PLUS, a, b));
}

alg_expr_node* of_times_of(alg_expr_node* a, alg_expr_node* b) {
    return alg_flatten_top(alg_create_binary(TAG_TIMES, a, b));
}

bool of_is_integer_zero(const alg_expr_node* n) { return n && alg_is_number(n) && alg_is_numeric_zero(n); }

// -x as a unary minus node; a unary minus over x gives x back.
alg_expr_node* of_unary_minus(alg_expr_node* x) {
    if (x->tag == TAG_UNARY_MINUS && x->count == 1) return alg_extract_first(x);
    return alg_create_unary(TAG_UNARY_MINUS, x);
}

// -b for the written difference a-b: a leading number of a product takes
// the sign, anything else is wrapped.
alg_expr_node* of_negated_subtrahend(alg_expr_node* b) {
    if (b->tag == TAG_TIMES && b->count >= 2 && alg_is_number(b->first)) {
        b->first = alg_numeric_neg(b->first);
        return b;
    }
    return of_unary_minus(b);
}

alg_expr_node* of_minus_to_sum(alg_expr_node* n) {
    if (n->tag != TAG_MINUS || n->count < 2) return n;
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = of_negated_subtrahend(c->operand);
    n->tag = TAG_PLUS;
    return alg_flatten_top(n);
}

// The real/imaginary pair of a complex expansion as a sum.
alg_expr_node* of_pair_to_sum(alg_expr_node* pair) {
    if (pair->count != 2) return pair;
    alg_expr_node* re = pair->first;
    alg_expr_node* im = pair->rest->operand;
    alg_free_node_shell(pair);
    if (of_is_integer_zero(im)) {
        alg_delete(im);
        return re;
    }
    alg_expr_node* imTerm = of_times_of(im, alg_create_binary(TAG_COMPLEX, alg_zero(), alg_one()));
    if (of_is_integer_zero(re)) {
        alg_delete(re);
        return imTerm;
    }
    return of_sum_of(re, imTerm);
}

// The imaginary unit as the printer shows it: the symbol i.
alg_expr_node* of_i_symbol() { return exCreateSymbol("\xEE\x01"); }

alg_expr_node* of_complex_to_sum(alg_expr_node* z) {
    if (z->count != 2) return z;
    alg_expr_node* re = z->first;
    alg_expr_node* im = z->rest->operand;
    alg_free_node_shell(z);
    const bool lite = get_lite_deparse_flag() != 0;
    if (of_is_integer_zero(im)) {
        alg_delete(im);
        return re;
    }
    if (of_is_integer_zero(re)) {
        alg_delete(re);
        if (alg_is_numeric_one(im)) {
            alg_delete(im);
            return of_i_symbol();
        }
        if (lite && alg_is_numeric_minus_one(im)) {
            alg_delete(im);
            return alg_create_unary(TAG_UNARY_MINUS, of_i_symbol());
        }
        return alg_create_binary(TAG_TIMES, im, of_i_symbol());
    }
    if (lite && alg_is_numeric_minus_one(im)) {
        alg_delete(im);
        return alg_create_binary(TAG_MINUS, re, of_i_symbol());
    }
    alg_expr_node* imTerm;
    if (alg_is_numeric_one(im)) {
        alg_delete(im);
        imTerm = of_i_symbol();
    } else {
        imTerm = alg_create_binary(TAG_TIMES, im, of_i_symbol());
    }
    if (alg_get_output_sort_variable()) return alg_create_binary(TAG_PLUS, imTerm, re);
    return alg_create_binary(TAG_PLUS, re, imTerm);
}

alg_expr_node* of_infinity(alg_expr_node* n) {
    if (alg_is_null_infinity(n)) {
        alg_delete(n);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    if (n->count < 1 || !n->first || n->first->tag != TAG_COMPLEX) return n;
    // A complex direction: +infinity times the unit direction, in a+b*i form
    // where the direction is a number.
    alg_expr_node* direction = alg_extract_first(n);
    alg_expr_node* d = alg_apply_unary_tag(TAG_SIGNUM, direction);
    if (d->tag == TAG_COMPLEX_POWER) d = of_pair_to_sum(d);
    d = alg_remove_complex(d);
    return alg_create_binary(TAG_TIMES, alg_infinity(), d);
}

// An integer 1 in the form alg_one() makes (one digit, no sign or status,
// a payload of the same size), which can serve as a fresh one.
bool of_is_plain_integer_one(const alg_expr_node* n) {
    if (n->tag != TAG_INTEGER || n->count != 1 || n->rest) return false;
    const ip_integer* v = alg_integer_of(n);
    return v && v->flags == 0 && v->length == 1 && v->digit[0] == 1;
}

// One division for a power with a unary-minus exponent: 1/x or 1/x^n.
alg_expr_node* of_power_to_division(alg_expr_node* p) {
    alg_expr_node* base = p->first;
    alg_expr_node* exponent = p->rest->operand;
    alg_expr_node* magnitude = exponent->first;
    alg_expr_node* denominator;
    alg_expr_node* one = nullptr;
    if (alg_is_numeric_one(magnitude)) {
        alg_free_node_shell(p);
        // The exponent's own 1 becomes the dividend where it is one as
        // alg_one() makes it, with that one's flags.
        if (of_is_plain_integer_one(magnitude)) {
            one = alg_extract_first(exponent);
            one->flags = ALG_FINAL | ALG_NUMERIC;
        } else {
            alg_delete(exponent);
        }
        denominator = base;
    } else {
        p->rest->operand = alg_extract_first(exponent);
        denominator = p;
    }
    if (!one) one = alg_one();
    if (denominator->tag == TAG_INTEGER) return alg_create_binary(TAG_RATIONAL, one, denominator);
    return alg_create_binary(TAG_DIVIDE, one, denominator);
}

bool of_is_e_power(const alg_expr_node* n) {
    return n->tag == TAG_POWER && n->count == 2 && n->first && n->first->tag == TAG_E;
}

alg_expr_node* of_divide(alg_expr_node* numerator, alg_expr_node* denominator) {
    if (alg_is_numeric_one(denominator) && denominator->tag == TAG_INTEGER) {
        alg_delete(denominator);
        return numerator;
    }
    if (numerator->tag == TAG_INTEGER && denominator->tag == TAG_INTEGER)
        return alg_create_binary(TAG_RATIONAL, numerator, denominator);
    return alg_create_binary(TAG_DIVIDE, numerator, denominator);
}

bool of_is_minus_power(const alg_expr_node* f) {
    return f->tag == TAG_POWER && f->count == 2 && !(f->flags & ALG_KEEP_FORM) && f->rest->operand &&
           f->rest->operand->tag == TAG_UNARY_MINUS && f->rest->operand->count == 1;
}

// A factor list as one tree: 1 when empty, the element when alone.
alg_expr_node* of_side(alg_expr_node* list) {
    if (list->count == 0) {
        alg_delete(list);
        return alg_one();
    }
    if (list->count == 1) return alg_extract_first(list);
    return list;
}

alg_expr_node* of_assistant_product(alg_expr_node* p) {
    if (p->tag != TAG_TIMES || p->count < 2 || get_output_as_is_flag()) return p;
    bool any = false;
    for (int i = 1; i <= p->count && !any; ++i) any = of_is_minus_power(alg_operand(p, i));
    if (!any) return p;
    alg_expr_node* num = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* den = alg_create_tagged(TAG_TIMES, 0);
    bool first = true;
    while (p->count > 0) {
        alg_expr_node* f = alg_list_pop(p);
        if (first && f->tag == TAG_RATIONAL && f->count == 2) {
            alg_expr_node* a = f->first;
            alg_expr_node* b = f->rest->operand;
            alg_free_node_shell(f);
            if (alg_is_numeric_one(a)) alg_delete(a);
            else alg_append(num, a);
            alg_append(den, b);
        } else if (of_is_minus_power(f)) {
            alg_expr_node* exponent = f->rest->operand;
            alg_expr_node* inner = alg_extract_first(exponent);
            if (inner->tag == TAG_TIMES && inner->count >= 2 && alg_is_numeric_one(inner->first)) {
                alg_delete(alg_list_pop(inner));
                inner = of_single(inner);
            }
            if (alg_is_numeric_one(inner) && inner->tag == TAG_INTEGER) {
                alg_delete(inner);
                alg_expr_node* base = f->first;
                alg_free_node_shell(f);
                alg_append(den, base);
            } else {
                f->rest->operand = inner;
                alg_append(den, f);
            }
        } else {
            alg_append(num, f);
        }
        first = false;
    }
    alg_delete(p);
    alg_expr_node* numerator = of_side(num);
    if (den->count == 0) {
        alg_delete(den);
        return numerator;
    }
    return alg_create_binary(TAG_DIVIDE, numerator, of_side(den));
}

// A product of two or more factors, none of them a division, a fraction
// the split takes apart or a product: the numerator and denominator split
// puts every factor back in order over 1.
bool of_split_keeps_product(const alg_expr_node* t) {
    if (t->count < 2 || t->count >= 0xFFFF) return false;
    const bool fractions = !get_lite_deparse_flag();
    auto kept = [fractions](const alg_expr_node* f) {
        return f && f->tag != TAG_DIVIDE && f->tag != TAG_TIMES && !(fractions && f->tag == TAG_RATIONAL);
    };
    if (!kept(t->first)) return false;
    int seen = 1;
    for (const alg_link_node* c = t->rest; c; c = c->next, ++seen)
        if (!kept(c->operand)) return false;
    return seen == t->count;
}

// The split of a product whose factors are all kept (as above) but one
// division of two operands, done in place: the division's dividend takes
// its place among the factors (a dividend 1 goes), the product is the
// numerator and the divisor the denominator, as the split of two fresh lists
// would give them, without building those lists. False, with t untouched,
// for a product of any other shape.
bool of_split_lone_division(alg_expr_node* t, alg_expr_node** numerator, alg_expr_node** denominator) {
    if (t->count < 2 || t->count >= 0xFFFF) return false;
    const bool fractions = !get_lite_deparse_flag();
    // The slot of the division: first, or the link before whose operand it
    // is (the link pointer is where a removed link is unhooked).
    alg_expr_node** slot = nullptr;
    alg_link_node** link = nullptr;
    auto look = [&](alg_expr_node** at, alg_link_node** from) {
        const alg_expr_node* f = *at;
        if (!f || f->tag == TAG_TIMES || (fractions && f->tag == TAG_RATIONAL)) return false;
        if (f->tag != TAG_DIVIDE) return true;
        if (slot || f->count != 2 || !f->first || !f->rest || !f->rest->operand) return false;
        slot = at;
        link = from;
        return true;
    };
    if (!look(&t->first, nullptr)) return false;
    int seen = 1;
    for (alg_link_node** c = &t->rest; *c; c = &(*c)->next, ++seen)
        if (!look(&(*c)->operand, c)) return false;
    if (seen != t->count || !slot) return false;
    alg_expr_node* f = *slot;
    alg_expr_node* dividend = f->first;
    *denominator = f->rest->operand;
    alg_free_node_shell(f);
    if (!alg_sameas_byte(dividend, 1)) {
        *slot = dividend;
    } else {
        alg_delete(dividend);
        alg_link_node** unhook = link ? link : &t->rest;
        alg_link_node* cell = *unhook;
        if (!link) t->first = cell->operand;
        *unhook = cell->next;
        do_free(cell);
        --t->count;
    }
    if (t->count == 1) {
        *numerator = alg_extract_first(t);
    } else {
        t->flags = 0;
        *numerator = alg_compute_numeric_flag(t);
    }
    return true;
}

bool of_is_wrapper(uint8_t tag) {
    return tag == TAG_INERT || tag == TAG_HELD || tag == TAG_PROTECT || tag == TAG_UNPROTECT ||
           tag == TAG_RESULT_WRAPPER;
}

// True when r rounded to 12 significant digits is 1 or -1 (the rounded
// value in *rounded).
bool of_rounds_to_unit(const obcd& r, obcd* rounded = nullptr) {
    obcd x = r;
    casbcd_cintx(&x, 12);
    if (rounded) *rounded = x;
    return real_is_one(x) || real_is_minus_one(x);
}

// What the clean-up passes look for, found in one walk: the tags present
// (leaves included, every operand walked as the passes walk them) and
// whether a sum holds a sum or a product a product, which flattening would
// merge. A pass whose only rewrites are of nodes the tree lacks leaves it
// as it is, and is not run.
struct OfSurvey {
    alg_tag_set tags;
    bool nested = false;
    // A null operand or an operand count that is not the chain's length:
    // every pass runs, as the passes treat such nodes in their own ways.
    bool irregular = false;
    // A negative number (an integer with its sign set, a real below 0, or a
    // fraction the survey cannot read as one over integers).
    bool negative = false;
    // No node fails the structural not-complex test on its own (taken with
    // the signs; an error leaf is in the tags).
    bool realShape = true;
    bool has(uint8_t t) const { return irregular || tags.has(t); }
    // The tree holds a node the sign pass rewrites: without one it leaves
    // every node as it is and brings in no unary minus, so no power with a
    // negated exponent can arise for the division pass either.
    bool signs() const {
        return negative || has(TAG_UNARY_MINUS) || has(TAG_COMPLEX) || has(TAG_INFINITY);
    }
    bool hasWrapper() const {
        return has(TAG_INERT) || has(TAG_HELD) || has(TAG_PROTECT) || has(TAG_UNPROTECT) ||
               has(TAG_RESULT_WRAPPER) || has(TAG_FIXED_PRODUCT);
    }
};

// The structural not-complex test of one node, with the common passes
// (sums, products, integer powers) decided here. The node test reads a
// power's two operands, which a tree the walk finds irregular may lack.
bool of_node_surely_not_complex(const alg_expr_node* t) {
    if (t->tag == TAG_PLUS || t->tag == TAG_TIMES) return true;
    if (t->tag != TAG_POWER) return alg_node_surely_not_complex(t);
    if (t->count != 2) return false;
    if (!t->first || !t->rest || !t->rest->operand) return true;
    return t->rest->operand->tag == TAG_INTEGER || alg_node_surely_not_complex(t);
}

// Signs: also look for negative numbers (for the passes after the sort; the
// survey before it leaves the flag unset).
template <bool Signs>
void of_survey_leaf(const alg_expr_node* t, OfSurvey& s) {
    s.tags.add(t->tag);
    if (!Signs) return;
    if (t->tag == TAG_INTEGER) {
        const ip_integer* x = alg_integer_of(t);
        if (!x) s.irregular = true;
        else if (ip_is_negative(x)) s.negative = true;
    } else if (t->tag == TAG_REAL && real_is_less(alg_real_of(t), real_zero)) {
        s.negative = true;
    }
}

template <bool Signs>
void of_survey_walk(const alg_expr_node* t, OfSurvey& s) {
    if (alg_is_leaf(t)) {
        of_survey_leaf<Signs>(t, s);
        return;
    }
    s.tags.add(t->tag);
    if (Signs) {
        // The sign of a fraction is read from its numerator as an integer.
        if (t->tag == TAG_RATIONAL && (!t->first || t->first->tag != TAG_INTEGER)) s.negative = true;
        if (s.realShape && !of_node_surely_not_complex(t)) s.realShape = false;
    }
    alg_check_stack();
    const bool flattens = t->tag == TAG_PLUS || t->tag == TAG_TIMES;
    const bool constant = t->tag == TAG_E || t->tag == TAG_PI;
    int seen = 0;
    auto visit = [&](const alg_expr_node* op) {
        ++seen;
        if (!op) {
            s.irregular = true;
            return;
        }
        if (flattens && op->tag == t->tag) s.nested = true;
        // The value e and pi carry is a real the rounding leaves alone
        // unless it is near 1 or -1.
        if (constant && op->tag == TAG_REAL) {
            const obcd r = alg_real_of(op);
            const bool named = std::memcmp(&r, &real_E, sizeof r) == 0 || std::memcmp(&r, &real_Pi, sizeof r) == 0;
            if (!named && of_rounds_to_unit(r)) s.tags.add(TAG_REAL);
            if (Signs && !named && real_is_less(r, real_zero)) s.negative = true;
            return;
        }
        // A leaf is read here: no call for it.
        if (alg_is_leaf(op)) of_survey_leaf<Signs>(op, s);
        else of_survey_walk<Signs>(op, s);
    };
    visit(t->first);
    for (const alg_link_node* c = t->rest; c; c = c->next) visit(c->operand);
    if (seen != t->count) s.irregular = true;
}

template <bool Signs = true>
OfSurvey of_survey(const alg_expr_node* t) {
    OfSurvey s;
    of_survey_walk<Signs>(t, s);
    return s;
}

// What the complex check already knows of a tree before it looks.
enum class OfComplexKnown {
    Nothing,
    // An enclosing tree was found not complex by structure, which holds for
    // every subtree of it, so the check would answer no again.
    Settled,
    // The tree is not settled by structure (that test said no).
    Unsettled,
    // The tree's parent was found not explicitly complex through every
    // operand: the explicit test would answer no for this tree again, as no
    // subtree has changed since.
    NotExplicit,
};

alg_expr_node* of_remove_complex(alg_expr_node* t, OfComplexKnown known);

// The complex clean-up finds nothing to do: no complex number, no infinity,
// no sum in a sum or product in a product, and no subtree it would check
// for a complex value (complex results allowed, or the whole tree settled
// as real by its structure, which holds for every subtree).
// *unsettled is set when the structure test was asked of t and said no.
bool of_remove_complex_idle(const alg_expr_node* t, const OfSurvey& s, bool* unsettled) {
    *unsettled = false;
    if (s.has(TAG_COMPLEX) || s.has(TAG_INFINITY) || s.nested || s.irregular) return false;
    if (get_complex_result_ok() || t->tag == TAG_ERROR) return get_complex_result_ok();
    // The survey took the structural test node by node (the tree is regular
    // here, so it met every node the test walks).
    const bool surely = alg_get_angle_mode() == 1 && s.realShape && !s.tags.has(TAG_ERROR);
    *unsettled = !surely;
    return surely;
}

} // namespace

int alg_output_guard(const alg_expr_node* n) {
    return !get_lite_deparse_flag() && !get_output_as_is_flag() && !(n && (n->flags & ALG_KEEP_FORM));
}

alg_expr_node* alg_clean_for_output(alg_expr_node* t, int sort) {
    bool forced = true;
    return alg_clean_for_output_noting(t, sort, &forced);
}

alg_expr_node* alg_clean_for_output_noting(alg_expr_node* t, int sort, bool* may_hold_forced) {
    *may_hold_forced = true;
    if (!t) return t;
    // Each pass guarded below rewrites only nodes of the tags it is guarded
    // by (rounded reals, products of rational powers, ands, products led by
    // an imaginary number, powers, e, the evaluator's wrappers). The survey
    // is taken again after a pass that may bring in new kinds of node; the
    // sign, division and fraction passes bring in only unary minuses,
    // products, divisions, fractions, integers and infinities from
    // infinities.
    OfSurvey s = of_survey<false>(t);
    if (s.has(TAG_REAL)) t = alg_clean_fuzzy_one(t);
    if (s.has(TAG_RATIONAL) && alg_output_guard(t)) t = alg_merge_rational_power(t);
    if (t->tag >= TAG_RATIONAL && s.has(TAG_AND)) t = alg_make_pretty_AND(t);
    if (sort) {
        if (get_lite_parse_flag() == 2 && alg_type_is_present(t, TAG_MINUS)) t = alg_clean_minus_basic(t);
        {
            // The survey still describes the tree (the passes above that may
            // bring in new kinds of node ran only on a tree with a fraction),
            // and the sort brings in none but where it distributes a minus.
            OrdRareAbsentScope rare(!s.has(TAG_COMPLEX) && !s.has(TAG_IMAGINARY) && !s.has(TAG_USERFUNC) &&
                                    !s.has(TAG_RATIONAL) && !s.has(TAG_MINUS));
            // The sort reorders sums and products and turns differences into
            // sums; a tree without one is left as it is (a fraction counts,
            // as the merge of rational powers may have brought one in).
            if (s.has(TAG_TIMES) || s.has(TAG_PLUS) || s.has(TAG_MINUS) || s.has(TAG_RATIONAL))
                t = alg_sort_for_output(t);
        }
        if (!get_lite_deparse_flag()) {
            if (alg_output_guard(t)) t = alg_leading_terms_positive_for_ouput(t);
            s = of_survey(t);
            if (s.has(TAG_COMPLEX) && alg_output_guard(t)) t = alg_clean_i_nodes(t);
        } else {
            s = of_survey(t);
        }
    } else {
        s = of_survey(t);
        if (s.has(TAG_COMPLEX) && alg_output_guard(t)) t = alg_clean_i_nodes(t);
    }
    bool unsettled = false;
    if (!of_remove_complex_idle(t, s, &unsettled)) {
        t = of_remove_complex(t, unsettled ? OfComplexKnown::Unsettled : OfComplexKnown::Nothing);
        s = of_survey(t);
    }
    // The survey still describes the tree here: every pass since the last
    // one ran only on trees with a complex number, which counts as signed.
    const bool signs = s.signs();
    if (signs) t = insert_unary_minuses(t);
    // Powers change only for a negated exponent or a base e.
    const bool powers = s.has(TAG_POWER) && (signs || s.has(TAG_E));
    if (get_lite_deparse_flag()) {
        t = alg_assistant_insert_divides(t);
        if (powers) t = alg_insert_divides(t);
    } else {
        if (powers) t = alg_insert_divides(t);
        // Only products are split; the sign pass brings one in only for an
        // infinity, the division pass none.
        if (s.has(TAG_TIMES) || s.has(TAG_INFINITY)) t = alg_clean_divides(t);
    }
    if (s.has(TAG_E)) t = alg_clean_E_non_power(t);
    if (t->tag >= TAG_RATIONAL && s.hasWrapper()) t = alg_clean_inert_nodes(t);
    // The passes since the survey bring in an infinity only from one.
    *may_hold_forced = s.has(TAG_ERROR) || s.has(TAG_UNDEFINED) || s.has(TAG_INFINITY);
    return t;
}

alg_expr_node* alg_clean_for_output_light(alg_expr_node* t) {
    if (!t) return t;
    if (t->tag >= TAG_RATIONAL) t = alg_make_pretty_AND(t);
    if (alg_output_guard(t)) t = alg_clean_i_nodes(t);
    t = insert_unary_minuses(t);
    if (get_lite_deparse_flag()) {
        t = alg_assistant_insert_divides(t);
    } else {
        t = alg_insert_divides(t);
        t = alg_clean_divides(t);
    }
    t = alg_clean_E_non_power(t);
    if (t->tag >= TAG_RATIONAL) t = alg_clean_inert_nodes(t);
    return t;
}

alg_expr_node* alg_clean_fuzzy_one(alg_expr_node* t) {
    if (!t) return t;
    alg_check_stack();
    if (t->tag == TAG_REAL) {
        obcd rounded;
        if (of_rounds_to_unit(alg_real_of(t), &rounded)) alg_set_real(t, rounded);
        return t;
    }
    of_each_operand(t, alg_clean_fuzzy_one);
    return t;
}

alg_expr_node* alg_make_pretty_AND(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    alg_check_stack();
    of_each_operand(t, alg_make_pretty_AND);
    if (t->tag == TAG_AND) t = alg_make_pretty_AND_node(t);
    return t;
}

alg_expr_node* alg_make_pretty_AND_node(alg_expr_node* n) {
    if (!n || n->tag != TAG_AND || n->count != 2) return n;
    alg_expr_node* a = n->first;
    alg_expr_node* b = n->rest->operand;
    const int da = alg_inequality_direction(a);
    const int db = alg_inequality_direction(b);
    if (!da || !db || !tag_is_inequality(a->tag) || !tag_is_inequality(b->tag)) return n;
    if (a->count != 2 || b->count != 2) return n;
    for (const alg_expr_node* side : {a->first, a->rest->operand, b->first, b->rest->operand})
        if (tag_is_inequality(side->tag)) return n;
    // outer(left := inner): the old left side of outer goes.
    auto chain = [n](alg_expr_node* outer, alg_expr_node* inner) {
        alg_delete(outer->first);
        outer->first = inner;
        alg_free_node_shell(n);
        return outer;
    };
    auto same = [](const alg_expr_node* x, const alg_expr_node* y) { return alg_compare(x, y) == 0; };
    if (da == db) {
        if (same(a->rest->operand, b->first)) {
            if (da < 0) return chain(b, a);
            return chain(alg_exchange(a), alg_exchange(b));
        }
        if (same(a->first, b->rest->operand)) {
            if (da < 0) return chain(a, b);
            return chain(alg_exchange(b), alg_exchange(a));
        }
        return n;
    }
    alg_expr_node* l = da < 0 ? a : b;
    alg_expr_node* g = da < 0 ? b : a;
    if (same(l->first, g->first)) return chain(l, alg_exchange(g));
    if (same(l->rest->operand, g->rest->operand)) return chain(alg_exchange(g), l);
    return n;
}

alg_expr_node* alg_clean_minus_basic(alg_expr_node* t) {
    if (!t || t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    alg_check_stack();
    of_each_operand(t, alg_clean_minus_basic);
    t = of_flatten_sums_products(t);
    return of_minus_to_sum(t);
}

namespace {

alg_expr_node* of_remove_complex(alg_expr_node* t, OfComplexKnown known) {
    if (!t) return t;
    alg_check_stack();
    bool settled = known == OfComplexKnown::Settled;
    bool operandsReal = false;
    if (!get_complex_result_ok() && t->tag != TAG_ERROR && !settled) {
        if (known != OfComplexKnown::Unsettled) settled = alg_output_surely_not_complex(t);
        if (!settled && known != OfComplexKnown::NotExplicit &&
            alg_is_explicitly_complex_output_unsettled(t, &operandsReal))
            return alg_make_error_expression(t, 17);
    }
    if (t->tag == TAG_COMPLEX) return of_complex_to_sum(t);
    if (t->tag == TAG_INFINITY) return of_infinity(t);
    if (t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    const OfComplexKnown below = settled        ? OfComplexKnown::Settled
                                 : operandsReal ? OfComplexKnown::NotExplicit
                                                : OfComplexKnown::Nothing;
    of_each_operand(t, [below](alg_expr_node* operand) { return of_remove_complex(operand, below); });
    return of_flatten_sums_products(t);
}

} // namespace

alg_expr_node* alg_remove_complex(alg_expr_node* t) { return of_remove_complex(t, OfComplexKnown::Nothing); }

alg_expr_node* alg_insert_divides(alg_expr_node* t) {
    if (!t) return t;
    alg_check_stack();
    if (t->tag == TAG_POWER && t->count == 2) {
        if (t->first->tag == TAG_E) {
            if (alg_is_numeric_one(t->rest->operand) && t->rest->operand->tag == TAG_INTEGER) {
                alg_expr_node* e = alg_extract_first(t);
                return e;
            }
            return t;
        }
        if (t->rest->operand->tag == TAG_UNARY_MINUS && t->rest->operand->count == 1) t = of_power_to_division(t);
    }
    if (t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    // A node without operands is left as it is: no call for it.
    of_each_operand(t, [](alg_expr_node* op) { return op && alg_is_leaf(op) ? op : alg_insert_divides(op); });
    return t;
}

alg_expr_node* alg_assistant_insert_divides(alg_expr_node* t) {
    if (!t || t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    alg_check_stack();
    of_each_operand(t, alg_assistant_insert_divides);
    return of_assistant_product(t);
}

alg_expr_node* alg_clean_divides(alg_expr_node* t) {
    if (!t) return t;
    alg_check_stack();
    if (t->tag == TAG_TIMES && of_split_keeps_product(t)) {
        // The split would rebuild the product as it stands, in a fresh node
        // whose only flag is the numeric one.
        t->flags = 0;
        alg_compute_numeric_flag(t);
    } else if (t->tag == TAG_TIMES) {
        alg_expr_node* numerator = nullptr;
        alg_expr_node* denominator = nullptr;
        if (!of_split_lone_division(t, &numerator, &denominator))
            alg_expression_numerator_denominator(t, &numerator, &denominator);
        t = of_divide(numerator, denominator);
    }
    if (t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    // Names and numbers are left as they are: no call for them (an empty
    // product is not one of them, as it becomes 1).
    of_each_operand(t, [](alg_expr_node* op) { return op && op->tag <= TAG_STRING ? op : alg_clean_divides(op); });
    return t;
}

alg_expr_node* alg_clean_E_non_power(alg_expr_node* t) {
    if (!t) return t;
    alg_check_stack();
    if (t->tag == TAG_E) return alg_create_binary(TAG_POWER, t, alg_one());
    if (of_is_e_power(t)) {
        t->rest->operand = alg_clean_E_non_power(t->rest->operand);
        return t;
    }
    if (t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    of_each_operand(t, alg_clean_E_non_power);
    return t;
}

alg_expr_node* alg_clean_inert_nodes(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    alg_check_stack();
    of_each_operand(t, alg_clean_inert_nodes);
    if (of_is_wrapper(t->tag)) return alg_extract_first(t);
    if (t->tag == TAG_FIXED_PRODUCT) t->tag = TAG_TIMES;
    return t;
}

alg_expr_node* alg_clean_protected_nodes(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    alg_check_stack();
    of_each_operand(t, alg_clean_protected_nodes);
    if (t->tag == TAG_PROTECT || t->tag == TAG_UNPROTECT) return alg_extract_first(t);
    return t;
}

namespace {

// num/den of pi.
alg_expr_node* of_pi_part(int num, int den) {
    return alg_expression_times_expression(alg_rational_from_shorts(static_cast<int16_t>(num), static_cast<int16_t>(den)),
                                           alg_pi());
}

// -1, 0 or 1 when the sign of v is known, 2 when it is not.
int of_known_sign(const alg_expr_node* v) {
    if (alg_is_zero_in_this_mode(v)) return 0;
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(v));
    const int sign = alg_is_numeric_one(s) || alg_is_real_one(s) ? 1 : alg_is_minus_one_in_this_mode(s) ? -1 : 2;
    alg_delete(s);
    return sign;
}

alg_expr_node* of_polar(alg_expr_node* t) {
    if (!t || t->tag == TAG_ERROR) return t;
    alg_check_stack();
    if (t->tag == TAG_LIST) {
        of_each_operand(t, of_polar);
        return t;
    }
    if (alg_type_is_present(t, TAG_SYMBOL)) return alg_make_error_expression(t, 2);
    if (alg_type_is_present(t, TAG_INFINITY) || alg_type_is_present(t, TAG_MATRIX)) return t;
    t = alg_clean_inert_nodes(t);
    if (get_decimal_calc_ok()) t = alg_clean_floats_solve(alg_approximate(t));
    alg_expr_node* z = alg_complex_expand(t);
    alg_expr_node* a = alg_rpart(alg_copy(z));
    alg_expr_node* b = alg_ipart(z);
    const int bSign = of_known_sign(b);
    if (!get_complex_result_ok() && bSign != 0) {
        alg_delete(a);
        return alg_make_error_expression(b, 17);
    }
    alg_expr_node* r = alg_expression_to_power(
        alg_expression_plus_expression(alg_expression_to_power(alg_copy(a), alg_two()),
                                       alg_expression_to_power(alg_copy(b), alg_two())),
        alg_half());
    if (alg_nodecount(r) <= 99) r = alg_simplify(r);
    if (alg_is_zero_in_this_mode(r)) {
        alg_delete(a);
        alg_delete(b);
        return r;
    }
    const int aSign = of_known_sign(a);
    alg_expr_node* theta;
    if (aSign == 0) {
        alg_delete(a);
        alg_delete(b);
        theta = of_pi_part(bSign == -1 ? -1 : 1, 2);
    } else {
        alg_expr_node* q = alg_expression_divided_by_expression(b, alg_copy(a));
        if (alg_nodecount(r) <= 99) q = alg_simplify(q);
        theta = alg_apply_unary_tag(TAG_ARCTAN, q);
        if (aSign == -1) theta = alg_expression_plus_expression(theta, alg_pi());
        alg_delete(a);
    }
    // Computed in radians; the result printer shows arc functions in the
    // angle unit.
    if (alg_get_angle_mode() != 1) theta = alg_rad_to_deg(theta);
    if (get_decimal_calc_ok()) theta = alg_approximate(theta);
    return alg_create_binary(TAG_POLAR_ANGLE, r, theta);
}

} // namespace

alg_expr_node* alg_convert_r_theta_format(alg_expr_node* t) {
    const int mode = get_complex_r_theta_mode();
    set_complex_r_theta_mode(0);
    if (mode != 1) return t;
    return of_polar(t);
}

int alg_remove_inert_on_func(alg_expr_node** slot, uint8_t tag) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t)) return 0;
    alg_check_stack();
    int changed = 0;
    if (t->tag == TAG_INERT && t->count == 1 && t->first && t->first->tag == tag) {
        *slot = alg_extract_first(t);
        t = *slot;
        changed = 1;
        if (alg_is_leaf(t)) return changed;
    }
    changed |= alg_remove_inert_on_func(&t->first, tag);
    for (alg_link_node* c = t->rest; c; c = c->next) changed |= alg_remove_inert_on_func(&c->operand, tag);
    return changed;
}
