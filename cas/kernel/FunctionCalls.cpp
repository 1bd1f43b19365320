/*
 * Builds the node for a command or user-function call from a name or a 2-byte code plus a list of
 * arguments. The lookup yields a tag, the argument list itself is retagged as the call, and a
 * check of the operand count runs before a per-tag check of operand kinds. Between the two, absent
 * operands may be appended as defaults, so the count tables describe calls as typed while the
 * later code sees completed ones. Wrong counts give error 45 and wrong kinds error 43. Several
 * steps replace or free the node, so callers go on with the returned pointer.
 */
#include "cas/kernel/FunctionCalls.h"

#include <bitset>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParseTree.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Vocabulary.h"
#include "system/FourierSetupFlag.h"

namespace {

// Tags named by their commands.
enum : uint8_t {
    FC_ARCLEN = 38,
    FC_SEQUENCE = 41,
    FC_SUMSEQ = 42,
    FC_AND_CONNECT = 50,
    FC_ELIMINATE = 54,
    FC_CONDITIONS = 55,
    FC_MEAN = 100,
    FC_MEDIAN = 101,
    FC_NCR = 104,
    FC_NPR = 105,
    FC_SUM = 108,
    FC_PROD = 109,
    FC_DSOLVE = 96,
    FC_AUGMENT = 133,
    FC_FILL = 135,
    FC_MAT_TO_LIST = 136,
    FC_LIST_TO_MAT = 137,
    FC_CROSSP = 139,
    FC_DOTP = 140,
    FC_SWAP = 143,
    FC_ROTATE = 144,
    FC_SHIFT = 145,
    FC_POLYEVAL = 146,
    FC_MROW = 148,
    FC_MROWADD = 149,
    FC_ROWADD = 150,
    FC_STDDEV = 153,
    FC_VARIANCE = 154,
    FC_SUBMAT = 155,
    FC_SUBLIST = 164,
    FC_ANGLE = 165,
    FC_CONICS = 168,
    FC_Q1 = 175,
    FC_Q3 = 176,
    FC_MODE = 178,
    FC_TO_CYL = 192,
    FC_TO_POL = 193,
    FC_TO_RECT = 194,
    FC_TO_SPH = 195,
    FC_RSOLVE = 197,
    FC_FACTOR_OUT = 201,
    FC_PLOTTEST = 207,
    FC_PXLTEST = 208,
    FC_RANGE_APPOINT = 214,
    FC_LAPLACE = 219,
    FC_RANDLIST = 221,
    FC_INV_LAPLACE = 222,
    FC_PERCENTILE = 223,
    FC_FFT = 224,
    FC_IFFT = 225,
    FC_FOURIER = 228,
    FC_INV_FOURIER = 229,
    FC_GETFINVAL = 240,
    FC_IMPDIFF = 244,
};

// The three predicates accept null and answer false, so an operand that fc_op could not find fails
// a symbol or equation test like one of the wrong kind.
bool fc_is_container(const alg_expr_node* n) { return n && (n->tag == TAG_LIST || n->tag == TAG_MATRIX); }
bool fc_is_symbol(const alg_expr_node* n) { return n && n->tag == TAG_SYMBOL; }
bool fc_is_equation(const alg_expr_node* n) { return n && n->tag == TAG_EQUAL; }

alg_expr_node* fc_error(alg_expr_node* node, int code) { return alg_make_error_expression(node, code); }

// Operands are numbered from 1. An index past the count gives null instead of reaching
// alg_operand: index 3 on a node with two operands is null.
const alg_expr_node* fc_op(const alg_expr_node* n, int i) { return i <= n->count ? alg_operand(n, i) : nullptr; }

bool fc_count_in(int count, int low, int high) { return count >= low && count <= high; }

bool fc_count_one_of(int count, std::initializer_list<int> counts) {
    for (int c : counts)
        if (count == c) return true;
    return false;
}

// Operands from..to (1-based, to inclusive) are no containers.
bool fc_no_containers(const alg_expr_node* n, int from, int to) {
    // The loop also stops at the node's count, so a range may name optional operands. For a call
    // with four operands the range 3 to 5 examines just 3 and 4.
    for (int i = from; i <= to && i <= n->count; ++i)
        if (fc_is_container(alg_operand(n, i))) return false;
    return true;
}

// The variable is usually an operand of node itself, so the wrapper is handed a copy and the call
// keeps its own operand.
alg_expr_node* fc_wrap(alg_expr_node* node, const alg_expr_node* variable) {
    return alg_protect_wrapper(node, alg_copy(variable));
}

// Protects each symbol in the table; a refusal replaces the call.
alg_expr_node* fc_protect_table(alg_expr_node* node, std::initializer_list<const alg_expr_node*> vars) {
    // Entries are borrowed and often point into node, so they must not be read once node has been
    // deleted. A null entry is skipped, which lets a caller pass a variable that may be absent; a
    // list entry stands for its operands.
    for (const alg_expr_node* v : vars) {
        if (!v) continue;
        if (v->tag == TAG_LIST) {
            for (int i = 1; i <= v->count; ++i) {
                if (alg_expr_node* refused = alg_protect(alg_operand(v, i))) {
                    alg_delete(node);
                    return refused;
                }
            }
        } else if (alg_expr_node* refused = alg_protect(v)) {
            alg_delete(node);
            return refused;
        }
    }
    return node;
}

// An empty list is refused too, so a true answer means at least one symbol is there to protect.
bool fc_all_symbols(const alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || list->count == 0) return false;
    for (int i = 1; i <= list->count; ++i)
        if (!fc_is_symbol(alg_operand(list, i))) return false;
    return true;
}

// The checks shared by the operators with a bound variable in operand 2 and
// numbers in operands 3 and 4.
alg_expr_node* fc_bound(alg_expr_node* node) {
    if (!fc_is_symbol(fc_op(node, 2))) return fc_error(node, 43);
    if (!fc_no_containers(node, 3, 4)) return fc_error(node, 43);
    return fc_wrap(node, fc_op(node, 2));
}

// Operand 2 is the independent variable, operand 3 the unknown or list of unknowns, and operands
// from 4 on are conditions. A list in operand 1 makes it a system, which needs a list of as many
// unknowns. The count table has already ensured three operands.
alg_expr_node* fc_dsolve(alg_expr_node* node) {
    if (!fc_is_symbol(fc_op(node, 2))) return fc_error(node, 43);
    const alg_expr_node* first = node->first;
    const bool system = first->tag == TAG_LIST;
    if (system) {
        if (first->count < 1 || first->count > 3) return fc_error(node, 45);
        // An expression stands for expression = 0 (the command reads it so);
        // other relations, lists and strings are no equations.
        for (int i = 1; i <= first->count; ++i) {
            const alg_expr_node* e = alg_operand(first, i);
            if (!fc_is_equation(e) && (alg_is_eqn_type(e) || e->tag == TAG_LIST || e->tag == TAG_MATRIX ||
                                       e->tag == TAG_STRING || alg_is_logical_operator(e)))
                return fc_error(node, 43);
        }
        const alg_expr_node* third = fc_op(node, 3);
        if (third->tag != TAG_LIST) return fc_error(node, 43);
        // Two equations with three unknowns are a count error, 45, whereas a third operand that is
        // no list at all is a kind error, 43.
        if (third->count != first->count) return fc_error(node, 45);
    }
    // Stays true only if there is a fourth operand and everything from there on is an equation;
    // one other operand turns it off for the whole call.
    bool conditions = node->count >= 4;
    for (int i = 4; i <= node->count && conditions; ++i) conditions = fc_is_equation(alg_operand(node, i));
    // Only a system of exactly two equations has its conditions passed through this step. It may
    // hand back another node, null or an error, so the result is tested before its operands are
    // read.
    if (conditions && system && first->count == 2) {
        node = alg_check_dsolve_initial_list(node);
        if (!node || node->tag == TAG_ERROR) return node;
    }
    // Read again from node, because the step above may have replaced the tree that the earlier
    // pointer led into.
    const alg_expr_node* third = fc_op(node, 3);
    if (system ? !fc_all_symbols(third) : !fc_is_symbol(third)) return fc_error(node, 43);
    return fc_protect_table(node, {fc_op(node, 2), third});
}

// Accepts three shapes: three equations, two equations, or two lists of exactly two equations
// each. Mixing a plain equation with a list is error 43.
alg_expr_node* fc_rsolve(alg_expr_node* node) {
    if (node->count == 3) {
        for (int i = 1; i <= 3; ++i)
            if (!fc_is_equation(alg_operand(node, i))) return fc_error(node, 43);
    } else {
        const alg_expr_node* a = node->first;
        const alg_expr_node* b = node->rest->operand;
        auto pairOfEquations = [](const alg_expr_node* l) {
            return l->tag == TAG_LIST && l->count == 2 && fc_is_equation(l->first) && fc_is_equation(l->rest->operand);
        };
        const bool single = fc_is_equation(a) && fc_is_equation(b);
        const bool systems = pairOfEquations(a) && pairOfEquations(b);
        if (!single && !systems) return fc_error(node, 43);
    }
    // Reached for all accepted shapes, but not when the operands were refused.
    set_rsolve_system_ok(1);
    // The symbol exists only to name what is to be protected. fc_protect_table does not free its
    // entries, so it is deleted here whether or not protection was refused.
    alg_expr_node* n = exCreateSymbol("n");
    node = fc_protect_table(node, {n});
    alg_delete(n);
    return node;
}

alg_expr_node* fc_fourier(alg_expr_node* node, uint8_t tag) {
    // Remembered before the append below, which raises the count to 4 and would make both cases
    // look alike.
    const bool given = node->count == 4;
    if (!given) alg_append(node, alg_from_short(static_cast<int16_t>(GetFourierSETUP_FLAG(0))));
    if (tag == FC_INV_FOURIER) {
        // With three typed operands the setting is a copy of the one just appended; with four
        // typed operands it is 1 and the typed one stays in the node. Either way it is a separate
        // tree, freed after the call.
        alg_expr_node* setting = given ? alg_one() : alg_copy(fc_op(node, 4));
        node = alg_invforier_fourier(node, fc_op(node, 2), fc_op(node, 3), setting);
        alg_delete(setting);
    }
    // The transform step may have replaced node, so the variable is taken from the current one.
    return fc_wrap(node, fc_op(node, 2));
}

// The store arrow: the target must be a symbol or an element.
alg_expr_node* fc_store(alg_expr_node* node) {
    alg_expr_node* target = node->rest->operand;
    if (!target || (target->tag != TAG_SYMBOL && target->tag != TAG_ELEMENT)) return fc_error(node, 43);
    // Marks the target itself, not the store node; the stored expression keeps its flags.
    target->flags |= ALG_FINAL;
    return node;
}

// This table and the two after it are asked before the switch in fc_count_ok, so a tag listed here
// never reaches a case there. Changing the counts of such a command means moving its tag out of
// the table.
bool fc_one_or_two(uint8_t tag) {
    switch (tag) {
    case TAG_LOG:
    case TAG_MAX:
    case FC_MEAN:
    case FC_MEDIAN:
    case TAG_MIN:
    case FC_SUM:
    case FC_PROD:
    case FC_ROTATE:
    case FC_SHIFT:
    case FC_POLYEVAL:
    case FC_STDDEV:
    case FC_VARIANCE:
    case FC_Q1:
    case FC_Q3:
    case FC_MODE:
    case TAG_POLAR_ANGLE:
    case FC_TO_CYL:
    case FC_TO_POL:
    case FC_TO_RECT:
    case FC_TO_SPH:
    case FC_FFT:
    case FC_IFFT:
    case TAG_DELTA:
    case FC_GETFINVAL:
        return true;
    default:
        return false;
    }
}

bool fc_exactly_two(uint8_t tag) {
    switch (tag) {
    case FC_AND_CONNECT:
    case TAG_GCD:
    case FC_NCR:
    case FC_NPR:
    case FC_AUGMENT:
    case FC_MAT_TO_LIST:
    case FC_CROSSP:
    case FC_DOTP:
    case FC_ANGLE:
    case TAG_LCM:
    case FC_FACTOR_OUT:
    case TAG_FROUND:
    case TAG_SROUND:
    case FC_PLOTTEST:
    case FC_PXLTEST:
    case TAG_MOVE:
    case TAG_IFUNC:
        return true;
    default:
        return false;
    }
}

bool fc_exactly_three(uint8_t tag) {
    switch (tag) {
    case FC_SWAP:
    case FC_MROW:
    case FC_ROWADD:
    case FC_RANGE_APPOINT:
    case TAG_INSERT:
        return true;
    default:
        return false;
    }
}

// The argument counts a call accepts as typed, before any default argument
// is added; with flag 0 a tag not listed takes any count.
bool fc_count_ok(uint8_t tag, int count, int flag) {
    if (fc_one_or_two(tag)) return fc_count_in(count, 1, 2);
    if (fc_exactly_two(tag)) return count == 2;
    if (fc_exactly_three(tag)) return count == 3;
    switch (tag) {
    case TAG_SELECT:
    case TAG_FACTOR:
        return count == 1;
    case TAG_PIECEWISE:
    case TAG_FINCALC:
    case TAG_LIM:
    case TAG_TAYLOR:
    case FC_LAPLACE:
    case FC_FOURIER:
    case FC_INV_FOURIER:
        return fc_count_in(count, 3, 4);
    case TAG_RAND:
        // A set rather than a range: none or two are accepted, one is not.
        return fc_count_one_of(count, {0, 2});
    case FC_RANDLIST:
        return fc_count_one_of(count, {1, 3});
    case FC_FILL:
    case FC_PERCENTILE:
    case TAG_ELEMENT:
        return fc_count_in(count, 2, 3);
    case FC_LIST_TO_MAT:
    case TAG_APPLY:
        return count >= 1;
    case TAG_NLIST:
        return count == 0;
    case FC_MROWADD:
    case FC_ARCLEN:
    case TAG_PRODUCT_RANGE:
        return count == 4;
    case FC_SUBMAT:
        return fc_count_in(count, 1, 5);
    case FC_SUBLIST:
    case TAG_DMS:
    case FC_SEQUENCE:
    case FC_SUMSEQ:
    case FC_IMPDIFF:
        return fc_count_in(count, 1, 3);
    case TAG_CURSOR:
        return true;
    case TAG_DIFF:
        return fc_count_in(count, 1, 4);
    case TAG_INTEGRAL:
    case TAG_FMIN:
    case TAG_FMAX:
        // Three is left out, so operands 3 and 4 are either both present or both absent when
        // fc_check looks at them.
        return fc_count_one_of(count, {1, 2, 4, 5});
    case TAG_SUM_RANGE:
    case TAG_SEQ:
        return fc_count_in(count, 4, 5);
    case FC_ELIMINATE:
    case TAG_TANLINE:
    case TAG_NORMAL:
    case TAG_LU:
    case TAG_QR:
    case FC_INV_LAPLACE:
        return count == 3;
    case FC_CONDITIONS:
    case TAG_WITH:
        return count >= 2;
    case TAG_COLLECT:
    case TAG_EXPAND:
    case TAG_COMPLETE_SQR:
        return fc_count_in(count, 1, 2);
    case TAG_SOLVE:
        return fc_count_one_of(count, {1, 2, 3, 5});
    case FC_DSOLVE:
        // Three to seven and nine are accepted; eight is not.
        return fc_count_one_of(count, {3, 4, 5, 6, 7, 9});
    case TAG_INVERT:
        return fc_count_one_of(count, {1, 3});
    case TAG_MOD:
    case FC_CONICS:
    case TAG_STORE:
    case TAG_USERFUNC:
        return count == 2;
    case FC_RSOLVE:
        return fc_count_in(count, 2, 3);
    default:
        // A tag found in no table with three operands passes for flag 0 and fails for any other
        // flag.
        return !flag || count == 1;
    }
}

// Takes over node and returns the call to use, which may be the same node, a wrapper around it, a
// replacement or an error. Because the count is settled first, the cases below read the operands
// it guarantees without testing for them.
alg_expr_node* fc_check(uint8_t tag, alg_expr_node* node, int flag) {
    if (tag == TAG_ARG || tag == TAG_RE || tag == TAG_IM) set_complex_r_theta_mode(2);
    if (!fc_count_ok(tag, node->count, flag)) return fc_error(node, 45);
    switch (tag) {
    case TAG_DIFF: {
        // The two tests run in sequence: a call with one operand gets the default variable, now
        // counts two, and so gets the order 1 as well. A call with two operands gets only the
        // order.
        if (node->count == 1) alg_append(node, alg_default_var());
        if (node->count == 2) alg_append(node, alg_one());
        if (!fc_is_symbol(fc_op(node, 2)) || !fc_no_containers(node, 3, 4)) return fc_error(node, 43);
        alg_diff_integrate(&node);
        // alg_diff_integrate may turn the call into something else, or null. Only a node that is
        // still a derivative has a variable in operand 2 to wrap.
        if (!node || node->tag != TAG_DIFF) return node;
        return fc_wrap(node, fc_op(node, 2));
    }
    case TAG_INTEGRAL:
        if (node->count == 1) alg_append(node, alg_default_var());
        if (!fc_is_symbol(fc_op(node, 2))) return fc_error(node, 43);
        if (node->count >= 4 && !fc_no_containers(node, 3, 4)) return fc_error(node, 43);
        return fc_wrap(node, fc_op(node, 2));
    case TAG_LIM:
        return fc_bound(node);
    case TAG_TAYLOR:
        // The fourth operand is filled with zero when it was not typed, so fc_bound sees a
        // completed call.
        if (node->count == 3) alg_append(node, alg_zero());
        return fc_bound(node);
    case FC_ARCLEN:
    case TAG_PRODUCT_RANGE:
        return fc_bound(node);
    case TAG_SUM_RANGE:
        return fc_bound(node);
    case FC_SEQUENCE:
    case FC_SUMSEQ: {
        // The variable is the last operand. One operand gets the default variable as its second;
        // two operands whose second is no symbol get it as a third; two operands ending in a
        // symbol stay as they are. Three typed operands must end in a symbol.
        if (node->count == 1 || (node->count == 2 && !fc_is_symbol(fc_op(node, 2)))) alg_append(node, alg_default_var());
        const alg_expr_node* used = fc_op(node, node->count);
        if (node->count == 3 && !fc_is_symbol(used)) return fc_error(node, 43);
        return fc_is_symbol(used) ? fc_wrap(node, used) : node;
    }
    case FC_ELIMINATE:
        if (!fc_is_symbol(fc_op(node, 2))) return fc_error(node, 43);
        return fc_wrap(node, fc_op(node, 2));
    case TAG_TANLINE:
    case TAG_NORMAL:
        if (!fc_is_symbol(fc_op(node, 2)) || fc_is_container(fc_op(node, 3))) return fc_error(node, 43);
        return fc_wrap(node, fc_op(node, 2));
    case TAG_SEQ:
        if (!fc_is_symbol(fc_op(node, 2))) return fc_error(node, 43);
        return fc_wrap(node, fc_op(node, 2));
    case FC_CONDITIONS: {
        // The conditions are copied into a temporary list because the node keeps its own. The
        // variables found must not depend on that list, which is freed before they are handed to
        // the wrapper.
        alg_expr_node* conditions = alg_create_tagged(TAG_LIST, 0);
        for (int i = 2; i <= node->count; ++i) alg_append(conditions, alg_copy(alg_operand(node, i)));
        alg_expr_node* vars = alg_condition_vars(conditions);
        alg_delete(conditions);
        return alg_protect_wrapper(node, vars);
    }
    case TAG_COLLECT:
        if (node->count == 1) alg_append(node, alg_default_var());
        // The second operand may be any expression but a list or matrix, and nothing is protected,
        // unlike in the neighbouring cases.
        if (fc_is_container(fc_op(node, 2))) return fc_error(node, 43);
        return node;
    case TAG_EXPAND:
        // No default variable is added here: a call with one operand stays that way.
        if (node->count == 1) return node;
        if (!fc_is_symbol(fc_op(node, 2))) return fc_error(node, 43);
        return fc_wrap(node, fc_op(node, 2));
    case TAG_FACTOR:
        // A one-operand expand directly under factor is replaced by what is extracted from it,
        // while expand with a variable is left in place.
        if (node->first && node->first->tag == TAG_EXPAND && node->first->count == 1)
            node->first = alg_extract_first(node->first);
        return node;
    case TAG_SOLVE: {
        if (node->count == 1) alg_append(node, alg_default_var());
        const alg_expr_node* v = fc_op(node, 2);
        // A list of unknowns is allowed only when the call has exactly two operands. With three or
        // five, operand 2 must be a single symbol, and an empty list fails in either case.
        const bool ok = node->count == 2 ? (fc_is_symbol(v) || fc_all_symbols(v)) : fc_is_symbol(v);
        if (!ok) return fc_error(node, 43);
        return fc_protect_table(node, {v});
    }
    case TAG_WITH: {
        alg_expr_node* expression = node->first;
        alg_expr_node* condition;
        // One condition is used bare; several are moved into a new list, so an expression with
        // conditions c1 and c2 ends up paired with the list of c1 and c2. Each moved slot is set
        // to null so that deleting the old node does not free trees now owned elsewhere.
        if (node->count == 2) {
            condition = node->rest->operand;
            node->rest->operand = nullptr;
        } else {
            condition = alg_create_tagged(TAG_LIST, 0);
            for (alg_link_node* c = node->rest; c; c = c->next) {
                alg_append(condition, c->operand);
                c->operand = nullptr;
            }
            alg_compute_numeric_flag(condition);
        }
        node->first = nullptr;
        alg_delete(node);
        return alg_create_evalat(expression, condition);
    }
    case FC_DSOLVE:
        return fc_dsolve(node);
    case TAG_INVERT:
        // The count table allows one or three operands, so the variables are either both typed or
        // both supplied.
        if (node->count == 1) {
            alg_append(node, alg_default_var());
            alg_append(node, alg_default_2nd_var());
        }
        if (!fc_is_symbol(fc_op(node, 2)) || !fc_is_symbol(fc_op(node, 3))) return fc_error(node, 43);
        return alg_protect_wrapper(
            node, alg_create_binary(TAG_LIST, alg_copy(fc_op(node, 2)), alg_copy(fc_op(node, 3))));
    case TAG_MOD:
        // The number is made inert only outside lite parsing and only if the first operand holds
        // no symbol.
        if (!get_lite_parse_flag() && !alg_type_is_present(node->first, TAG_SYMBOL))
            node->first = alg_make_inert_number(node->first);
        return node;
    case TAG_LU:
    case TAG_QR:
        if (!fc_is_symbol(fc_op(node, 2)) || !fc_is_symbol(fc_op(node, 3))) return fc_error(node, 43);
        return fc_protect_table(node, {fc_op(node, 2), fc_op(node, 3)});
    case FC_IMPDIFF:
        // As for the derivative, the tests cascade: one operand gains both default variables, two
        // gain just the second.
        if (node->count == 1) alg_append(node, alg_default_var());
        if (node->count == 2) alg_append(node, alg_default_2nd_var());
        if (!fc_is_symbol(fc_op(node, 2)) || !fc_is_symbol(fc_op(node, 3))) return fc_error(node, 43);
        return fc_protect_table(node, {fc_op(node, 2), fc_op(node, 3)});
    case TAG_ELEMENT: {
        if (fc_is_symbol(node->first)) {
            // A refused (system-variable) base is simply not protected.
            alg_expr_node* refused = alg_protect(node->first);
            alg_delete(refused);
        }
        return node;
    }
    case FC_CONICS:
        // The table demands two typed operands, so the added variables land at 3 and 4 and the
        // finished call has four.
        alg_append(node, alg_default_var());
        alg_append(node, alg_default_2nd_var());
        return fc_protect_table(node, {fc_op(node, 3), fc_op(node, 4)});
    case FC_RSOLVE:
        return fc_rsolve(node);
    case TAG_FMIN:
    case TAG_FMAX:
        if (node->count == 1) alg_append(node, alg_default_var());
        if (!fc_is_symbol(fc_op(node, 2)) || !fc_no_containers(node, 3, 5)) return fc_error(node, 43);
        return fc_protect_table(node, {fc_op(node, 2)});
    case TAG_COMPLETE_SQR:
        if (node->count == 1) alg_append(node, alg_default_var());
        // A second operand that is no symbol is accepted and simply not protected, by way of the
        // null entry.
        return fc_protect_table(node, {fc_is_symbol(fc_op(node, 2)) ? fc_op(node, 2) : nullptr});
    case FC_LAPLACE:
        return fc_wrap(node, fc_op(node, 2));
    case FC_INV_LAPLACE:
        // The step returns the node to continue with, and operand 2 is read from that one on the
        // next line.
        node = alg_invlaplace_laplace(node, fc_op(node, 2));
        return fc_wrap(node, fc_op(node, 2));
    case FC_FOURIER:
    case FC_INV_FOURIER:
        return fc_fourier(node, tag);
    case TAG_STORE:
        return fc_store(node);
    case TAG_USERFUNC:
        node->first->flags |= ALG_FINAL;
        return node;
    default:
        return node;
    }
}

// Commands that may stand without arguments, by name and by code.
bool fc_bare_by_name(uint8_t tag) {
    switch (tag) {
    case TAG_NLIST:
    case TAG_RAND:
    case TAG_USERFUNC:
    case TAG_APPLY:
    case TAG_SELECT:
    case TAG_MOVE:
    case TAG_CURSOR:
    case TAG_INSERT:
    case TAG_COMPLETE_SQR:
        return true;
    default:
        return false;
    }
}

// By code, two tags fewer may stand bare than by name; the other entries are shared, so a tag
// added to the list above applies to both.
bool fc_bare_by_code(uint8_t tag) { return tag != TAG_NLIST && tag != TAG_USERFUNC && fc_bare_by_name(tag); }

// The tags of function_name_map, gathered once: every command node read
// back from a flat tree asks, and the map is long.
bool fc_is_command(uint8_t tag) {
    static const std::bitset<256> named = [] {
        std::bitset<256> b;
        for (int i = 0; i < function_name_map_size; ++i) b.set(function_name_map[i].tag);
        return b;
    }();
    return named.test(tag);
}

alg_expr_node* fc_ans_arguments() { return alg_create_unary(TAG_LIST, alg_create_tagged(TAG_ANS, 0)); }

} // namespace

// The argument list is turned into the call in place: its tag is overwritten and its operands stay
// where they are. Null is passed back.
alg_expr_node* alg_function_from_tag_and_args_with_default(uint8_t tag, alg_expr_node* node, int flag) {
    if (!node) return node;
    node->tag = tag;
    alg_compute_numeric_flag(node);
    return fc_check(tag, node, flag);
}

bool alg_function_count_is_stored_form(uint8_t tag, int count) {
    // Stored calls may be bare, as typed, or completed with defaults. The completed forms mostly
    // fall within the typed counts: a derivative typed with one operand is stored with three,
    // inside its range of 1 to 4.
    if (count == 0 && fc_bare_by_name(tag)) return true;
    if (tag == FC_CONICS && count == 4) return true;  // the two variables the parser adds
    return fc_count_ok(tag, count, fc_is_command(tag) ? 1 : 0);
}

alg_expr_node* alg_function_from_name(const char* name, alg_expr_node* args) {
    // Noted before the lookup, which receives the address of args and may fill it in.
    const bool noArgs = args == nullptr;
    const uint8_t tag = alg_find_ApstatFuncTagName(name, &args);
    if (args && args->tag == TAG_ERROR) return args;
    // No command has this name. The arguments become a list and the call gets two operands, name
    // and list: f(1,2) holds the symbol f and the list of 1 and 2, and f() holds an empty list.
    if (tag == 0) {
        alg_expr_node* list = args ? args : alg_create_tagged(TAG_LIST, 0);
        list->tag = TAG_LIST;
        alg_compute_numeric_flag(list);
        alg_expr_node* call = alg_create_binary(TAG_USERFUNC, exCreateSymbol(name), list);
        return alg_function_from_tag_and_args_with_default(TAG_USERFUNC, call, 1);
    }
    if (noArgs && !args) {
        // Bare commands are returned at once without passing the checker. Others are applied to
        // the last answer, so a name typed alone gets one operand.
        if (fc_bare_by_name(tag)) return alg_create_tagged(tag, 0);
        args = fc_ans_arguments();
    }
    return alg_function_from_tag_and_args_with_default(tag, args, 1);
}

alg_expr_node* alg_function_from_internal(unsigned code, alg_expr_node* args) {
    const bool noArgs = args == nullptr;
    const uint8_t tag = alg_find_ApstatFuncTag(code, &args);
    if (args && args->tag == TAG_ERROR) return args;
    if (noArgs && !args) {
        if (fc_bare_by_code(tag)) return alg_create_tagged(tag, 0);
        // Here the last answer is used only if automatic insertion is on. Otherwise the sole
        // argument is an error node with code 45, and the call still goes through the checker with
        // one operand.
        args = get_auto_insert_ans() ? fc_ans_arguments() : alg_create_unary(TAG_LIST, alg_create_error_node(45));
    }
    return alg_function_from_tag_and_args_with_default(tag, args, 1);
}
