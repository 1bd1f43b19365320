/*
 * Turns BCD values, single or in complex pairs, into expression trees and back. On the way to BCD
 * a number node is read directly, next the special kinds are tried through one shared rule, and
 * what is left becomes a status that says why there is no number. The plain conversions borrow
 * their tree; expression_convert_OBCD3 may swap the caller's tree for a simpler one, and the
 * helpers that build or flatten trees consume theirs. convert_flat_cbcd joins both directions
 * under an error guard, because evaluation and heap calls inside it can unwind, and it sets the
 * evaluation modes again afterwards.
 */
#include "cas/kernel/BcdTrees.h"

#include <initializer_list>

#include "cas/commands/ErrorForcing.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"

namespace {

constexpr uint8_t kBcdTagHeaviside = 226;

obcd bcdtree_special(void (*set)(obcd*)) {
    obcd v{};
    set(&v);
    return v;
}

bool bcdtree_has_symbol(const alg_expr_node* t) { return alg_type_is_present(t, TAG_SYMBOL); }

// The value of a number node (integer, rational or real).
bool expression_to_real(const alg_expr_node* n, obcd* out) {
    if (!n) return false;
    if (n->tag == TAG_REAL) {
        *out = alg_real_of(n);
        return true;
    }
    if (n->tag != TAG_INTEGER && n->tag != TAG_RATIONAL) return false;
    // The conversion gets a copy so that the caller's tree stays untouched, and the result is
    // deleted here on success and failure alike.
    alg_expr_node* r = alg_numeric_to_real(alg_copy(n));
    const bool ok = r && r->tag == TAG_REAL;
    if (ok) *out = alg_real_of(r);
    alg_delete(r);
    return ok;
}

bool bcdtree_is_complex_infinity(const alg_expr_node* t) {
    return t && t->tag == TAG_INFINITY && t->count >= 1 && t->first && t->first->tag == TAG_COMPLEX;
}

// Zero means a finite number whose digit bytes are all zero; exponent and sign are not looked at,
// and the special kinds never count as zero.
bool bcdtree_is_zero(obcd v) {
    if (Cal_jdata_OBC(&v) != CNUM) return false;
    for (int i = 0; i < CDIGIT; ++i)
        if (v.b[i]) return false;
    return true;
}

bool bcdtree_rounds_to_zero(obcd v) {
    Cal_round_OBC(&v);
    return bcdtree_is_zero(v);
}

obcd bcdtree_rounded(obcd v) {
    Cal_round_OBC(&v);
    return v;
}

int bcdtree_special_common(const alg_expr_node* t, obcd* value) {
    if (!t) return 0;
    obcd v{};
    // The order matters: codes 296, 297 and 18 are tested before the general error branch, which
    // would otherwise turn such a node without a fatal code into undefined.
    if (alg_is_infinity(t)) {
        v = bcdtree_special(Cal_setinfp_OBC);
    } else if (alg_is_minus_infinity(t)) {
        v = bcdtree_special(Cal_setinfm_OBC);
    } else if (t->tag == TAG_TRUE || alg_contains_error_number(t, 296)) {
        v = bcdtree_special(Cal_settrue_OBC);
    } else if (t->tag == TAG_FALSE || t->tag == TAG_NO_SOLUTION || alg_contains_error_number(t, 297) ||
               alg_contains_error_number(t, 18)) {
        v = bcdtree_special(Cal_setfalse_OBC);
    } else if (alg_is_null_infinity(t) || t->tag == TAG_UNDEFINED ||
               (t->tag == TAG_ERROR && !alg_get_first_fatal_error(t))) {
        v = bcdtree_special(Cal_setundef_OBC);
    } else if (alg_is_eqn_type(t) && !bcdtree_has_symbol(t)) {
        v = bcdtree_special(Cal_settrue_OBC);
    } else {
        return 0;
    }
    // A null value asks only whether the tree is special, as the check_ functions do.
    if (value) *value = v;
    return 1;
}

// 65 when a symbol remains, else 27; an error node gives its fatal code
// first, and a relation 43 when relations are refused.
int bcdtree_no_number_status(const alg_expr_node* t, bool refuseRelations) {
    if (t && t->tag == TAG_ERROR) {
        if (const int code = alg_get_first_fatal_error(t)) return code;
    }
    if (refuseRelations && alg_is_eqn_type(t)) return 43;
    return bcdtree_has_symbol(t) ? 65 : 27;
}

// The real and imaginary part of a complex node that are numbers.
bool bcdtree_complex_parts(const alg_expr_node* t, obcd* re, obcd* im) {
    // Both parts have to be numbers. On a false answer re may already be filled, so neither output
    // may be used then.
    if (!t || t->tag != TAG_COMPLEX || t->count < 2) return false;
    return expression_to_real(t->first, re) && expression_to_real(t->rest->operand, im);
}

// 1 or -1 when the signum rule decides the sign, else 0.
int bcdtree_known_sign(const alg_expr_node* t) {
    // Evaluates the signum of a copy. A result that stays symbolic, is zero or is any number other
    // than 1 and -1 counts as undecided.
    alg_expr_node* s = alg_evaluate_node(alg_create_unary(TAG_SIGNUM, alg_copy(t)));
    int sign = 0;
    if (s && (s->tag == TAG_INTEGER || s->tag == TAG_REAL)) {
        if (alg_is_numeric_one(s)) sign = 1;
        else if (alg_is_numeric_minus_one(s)) sign = -1;
    }
    alg_delete(s);
    return sign;
}

// Searches the whole tree for an error node with the code. An error node answers for itself
// without a look at its operands, and the stack is checked before each descent because the depth
// follows the tree.
bool bcdtree_holds_error(const alg_expr_node* t, int code) {
    if (!t) return false;
    if (t->tag == TAG_ERROR) return alg_contains_error_number(t, code);
    if (alg_is_leaf(t) || t->tag == TAG_PI || t->tag == TAG_E) return false;
    alg_check_stack();
    if (bcdtree_holds_error(t->first, code)) return true;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (bcdtree_holds_error(c->operand, code)) return true;
    return false;
}

// A new CAS-heap block with the flat form of tree (consumed).
unsigned char* bcdtree_serialize(alg_expr_node* tree) {
    const uint16_t size = alg_sizeofW(tree);
    // Size 0 means there is no flat form. The tree is released before do_error, which does not
    // return here.
    if (size == 0) {
        alg_delete(tree);
        do_error(4);
    }
    unsigned char* block = static_cast<unsigned char*>(do_malloc(size));
    alg_serialize(&tree, block, size);
    alg_delete(tree);
    return block;
}

int bcdtree_flat_from_cbcd(unsigned char** flat, const cbcd* value, int mode) {
    int status = 0;
    alg_expr_node* re = convert_OBCD_to_expression(value->re, &status);
    // The status is read before the node is used, since an error value gives a null node. On each
    // failing path *flat keeps its old value.
    if (status) return status;
    alg_expr_node* node = re;
    if (mode == 1) {
        alg_expr_node* im = convert_OBCD_to_expression(value->im, &status);
        if (status) {
            // The real part is not yet owned by a complex node, so it has to be released by hand.
            alg_delete(re);
            return status;
        }
        node = alg_create_binary(TAG_COMPLEX, re, im);
        alg_compute_numeric_flag(node);
    }
    *flat = bcdtree_serialize(node);
    return 0;
}

int bcdtree_cbcd_from_flat(unsigned char* const* flat, cbcd* value) {
    if (!flat || !*flat) return 2;
    alg_expr_node* t = alg_unserialize(*flat);
    if (!t) return 2;
    if (alg_get_angle_mode() != 1) t = preprocess_degree(t);
    // The sign is taken from the tree before approximation, because an approximation that ends in
    // error 15 no longer shows it. With sign -1 and error 15 the result becomes minus infinity
    // instead of an error.
    const int sign = bcdtree_known_sign(t);
    t = alg_approximate(alg_evaluate(t));
    if (bcd_matrix_holds_containers(t)) {
        alg_delete(t);
        return 43;
    }
    if (sign != 0 && bcdtree_holds_error(t, 15)) {
        alg_delete(t);
        t = sign > 0 ? alg_infinity() : alg_minus_infinity();
    }
    int code = 0;
    // A code found here wins; the conversion runs only when there is none.
    t = alg_force_errors_fatal(t, &code);
    int status = code;
    if (!status) status = expression_convert_CBCD(t, value);
    alg_delete(t);
    return status;
}

} // namespace

alg_expr_node* convert_OBCD_to_expression(obcd value, int* status) {
    int local = 0;
    int& st = status ? *status : local;
    st = 0;
    switch (Cal_jdata_OBC(&value)) {
    case CTRUE:
        return alg_create_tagged(TAG_TRUE, 0);
    case CFALSE:
        return alg_create_tagged(TAG_FALSE, 0);
    case CINFP:
        return alg_infinity();
    case CINFM:
        return alg_minus_infinity();
    case CNUM:
        return exCreateReal(value);
    case CERR: {
        const int n = Cal_werror_OBC(&value);
        // An error value must never report 0, which callers read as success while the node is
        // null; so 0 becomes 33, as does 31.
        st = (n == 0 || n == 31) ? 33 : n;
        return nullptr;
    }
    default:
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
}

int special_convert_OBCD(const alg_expr_node* tree, obcd* value) { return bcdtree_special_common(tree, value); }

int special_convert_OBCD2(const alg_expr_node* tree, obcd* value) {
    if (bcdtree_special_common(tree, value)) return 1;
    if (!tree || bcdtree_has_symbol(tree)) return 0;
    if (!alg_type_is_present3(tree, TAG_FACTORIAL, TAG_DELTA, kBcdTagHeaviside)) return 0;
    if (value) *value = bcdtree_special(Cal_setundef_OBC);
    return 1;
}

int check_special_convert_OBCD(const alg_expr_node* tree) {
    if (!tree) return 0;
    return tree->tag == TAG_REAL || special_convert_OBCD(tree, nullptr);
}

// For a complex node only the first part is checked to be a real node; the second is left to the
// conversion itself.
int check_special_convert_CBCD(const alg_expr_node* tree) {
    if (!tree) return 0;
    if (tree->tag == TAG_REAL) return 1;
    if (tree->tag == TAG_COMPLEX && tree->count >= 1 && tree->first && tree->first->tag == TAG_REAL) return 1;
    return special_convert_OBCD(tree, nullptr);
}

// Only a real node counts as a number here: an integer node 5 gives 27, so the tree has to be
// approximated first. A complex node gives 17 even when its imaginary part is zero.
int expression_convert_OBCD(const alg_expr_node* tree, obcd* value) {
    if (!tree) return 2;
    if (tree->tag == TAG_COMPLEX || bcdtree_is_complex_infinity(tree)) return 17;
    if (tree->tag == TAG_REAL) {
        *value = alg_real_of(tree);
        return 0;
    }
    if (special_convert_OBCD(tree, value)) return 0;
    return bcdtree_no_number_status(tree, false);
}

int expression_convert_OBCD2(alg_expr_node** tree, obcd* value) {
    return expression_convert_OBCD3(tree, value, "x", "y");
}

int expression_convert_OBCD3(alg_expr_node** tree, obcd* value, const char* name1, const char* name2) {
    if (!tree || !*tree) return 2;
    alg_expr_node* t = *tree;
    if (bcdtree_is_complex_infinity(t)) {
        obcd re{};
        obcd im{};
        // An infinity around a complex number is real when the imaginary part rounds to zero; the
        // sign of the rounded real part then picks the infinity, and a real part of zero gives
        // undefined.
        if (!bcdtree_complex_parts(t->first, &re, &im)) return 17;
        if (!bcdtree_rounds_to_zero(im)) return 17;
        re = bcdtree_rounded(re);
        alg_expr_node* real_form;
        if (bcdtree_rounds_to_zero(re)) real_form = alg_create_tagged(TAG_UNDEFINED, 0);
        else if (Cal_cmpsgn_OBC(obcd_expword(&re))) real_form = alg_minus_infinity();
        else real_form = alg_infinity();
        // The parts were copied out before the old tree goes. The new node then runs through the
        // tests below like one passed in.
        alg_delete(t);
        *tree = t = real_form;
    }
    if (t->tag == TAG_COMPLEX) {
        obcd re{};
        obcd im{};
        if (!bcdtree_complex_parts(t, &re, &im) || !bcdtree_rounds_to_zero(im)) return 17;
        *value = bcdtree_rounded(re);
        return 0;
    }
    if (t->tag == TAG_REAL) {
        *value = bcdtree_rounded(alg_real_of(t));
        return 0;
    }
    if (special_convert_OBCD2(t, value)) return 0;
    // A fatal code is reported ahead of a relation, and a relation ahead of remaining symbols.
    if (t->tag == TAG_ERROR) {
        if (const int code = alg_get_first_fatal_error(t)) return code;
    }
    if (alg_is_eqn_type(t)) return 43;
    if (!bcdtree_has_symbol(t)) return 27;
    // The allowed names are replaced by zero in a copy, and any symbol still there is a foreign
    // one. With "x" and "y", x+1 gives 27 and x+a gives 65.
    alg_expr_node* rest = alg_copy(t);
    alg_expr_node* zero = alg_zero();
    for (const char* name : {name1, name2}) {
        if (!name) continue;
        alg_expr_node* symbol = exCreateSymbol(name);
        alg_simple_subst(&rest, symbol, zero);
        alg_delete(symbol);
    }
    const int status = bcdtree_has_symbol(rest) ? 65 : 27;
    alg_delete(zero);
    alg_delete(rest);
    return status;
}

int expression_convert_CBCD(const alg_expr_node* tree, cbcd* value) {
    if (!tree) return 2;
    if (tree->tag == TAG_REAL) {
        value->re = alg_real_of(tree);
        Cal_setn_OBC(0, &value->im);
        return 0;
    }
    if (tree->tag == TAG_COMPLEX && tree->count >= 2 && tree->first->tag == TAG_REAL &&
        tree->rest->operand->tag == TAG_REAL) {
        value->re = alg_real_of(tree->first);
        value->im = alg_real_of(tree->rest->operand);
        return 0;
    }
    obcd special{};
    // A special kind travels in the real part, with the imaginary part set to zero.
    if (special_convert_OBCD(tree, &special) || special_convert_OBCD2(tree, &special)) {
        value->re = special;
        Cal_setn_OBC(0, &value->im);
        return 0;
    }
    // Relations are refused here: x=1 gives 43, where expression_convert_OBCD gives 65.
    return bcdtree_no_number_status(tree, true);
}

int convert_flat_cbcd(unsigned char** flat, cbcd* value, int mode) {
    if (!flat || !value) return 2;
    int status = 0;
    // The status is set inside the guarded call; a code from an unwound error replaces it, since
    // the call may have stopped before or after setting it.
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        status = mode == 0 ? bcdtree_cbcd_from_flat(flat, value) : bcdtree_flat_from_cbcd(flat, value, mode);
        CASBreakCheck0();
    });
    // The outermost frame has reset the heap after an error; inside another
    // calculation its trees stay.
    if (code) status = code;
    // Runs after the guard, so the modes are set again on failure too.
    init_eval_modes();
    return status;
}

bool bcd_matrix_holds_containers(const alg_expr_node* t) {
    if (!t || t->tag != TAG_MATRIX) return false;
    // Operands count from 1. Rows that are missing or leaves have no elements to test.
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* row = alg_operand(t, i);
        if (!row || alg_is_leaf(row)) continue;
        for (int j = 1; j <= row->count; ++j) {
            const alg_expr_node* e = alg_operand(row, j);
            if (e && (e->tag == TAG_LIST || e->tag == TAG_MATRIX)) return true;
        }
    }
    return false;
}
