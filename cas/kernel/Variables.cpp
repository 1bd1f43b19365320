// Recall of stored values, ans, and storing results.
#include "cas/kernel/Variables.h"

#include <cstring>

#include "cas/algebra/UninertifyFixed.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/AsymCheck.h"
#include "cas/commands/OutputForm.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/RemoveInert.h"
#include "mathedit/intermediate/InterMediateConvert.h"

namespace {

// A symbol's name as a zero-ended text.
void var_symbol_name(const alg_expr_node* symbol, char* out) {
    const size_t len = strnlen(alg_symbol_name(symbol), ALG_SYMBOL_NAME_SIZE);
    std::memcpy(out, alg_symbol_name(symbol), len);
    out[len] = 0;
}

// Keeps a name protected for a scope (also when an error unwinds).
class VarProtectScope {
public:
    explicit VarProtectScope(const char* key) {
        if (!key[0]) return;
        if (alg_expr_node* refused = check_protect_var(key)) {
            alg_delete(refused);  // system variables are not protected
            return;
        }
        std::strcpy(name, key);
        alg_increment_protection(name);
    }
    ~VarProtectScope() {
        if (name[0]) alg_decrement_protection(name);
    }
    VarProtectScope(const VarProtectScope&) = delete;
    VarProtectScope& operator=(const VarProtectScope&) = delete;

private:
    char name[CAS_PROTECT_NAME_SIZE] = {};
};

alg_expr_node* var_evaluate_by_mode(alg_expr_node* t) {
    return alg_get_evaluate_mode() == 1 ? assist_evaluate(t) : alg_evaluate(t);
}

// The imaginary unit typed as a name, and -1 times infinity, become their
// constants.
alg_expr_node* var_fix_constants(alg_expr_node* t) {
    if (!t) return t;
    alg_check_stack();
    if (t->tag == TAG_SYMBOL) {
        const char* name = alg_symbol_name(t);
        if (static_cast<unsigned char>(name[0]) == 0xEE && name[1] == 0x01 && name[2] == 0) {
            alg_delete(t);
            return alg_i();
        }
        return t;
    }
    if (alg_is_leaf(t)) return t;
    if (t->tag == TAG_TIMES && t->count == 2 && alg_is_numeric_minus_one(t->first) && alg_is_infinity(t->rest->operand)) {
        alg_delete(t);
        return alg_minus_infinity();
    }
    t->first = var_fix_constants(t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = var_fix_constants(c->operand);
    return t;
}

// A decimal of at most twelve significant digits, as typed or computed so,
// and not a fraction rounded: a fraction whose decimals do not end within
// twelve digits fills all fifteen, but for a run of three zeros at the end,
// which needs a denominator above 1000 and even then comes about once in a
// thousand. Its fraction would only carry the decimal's own value (or one
// within the fifteen digits) into a longer calculation.
bool var_short_decimal(const alg_expr_node* e) {
    if (e->tag == TAG_INTEGER) return true;
    if (e->tag != TAG_REAL) return false;
    const obcd v = alg_real_of(e);
    // Mantissa digits 13 to 15 (nibbles 13 to 15 after the kind) are zero.
    for (int nib = 13; nib <= 15; ++nib) {
        const unsigned char byte = v.b[nib / 2];
        if (((nib & 1) ? (byte & 0x0F) : (byte >> 4)) != 0) return real_is_zero(v);
    }
    return true;
}

// A matrix whose entries are all whole numbers or short decimals, as
// typed by hand.
bool var_short_decimal_matrix(const alg_expr_node* m) {
    if (m->tag != TAG_MATRIX) return false;
    return !alg_any_operand(m, [](const alg_expr_node* row) {
        return !row || alg_is_leaf(row) ||
               alg_any_operand(row, [](const alg_expr_node* x) { return !x || !var_short_decimal(x); });
    });
}

// A decimal that its fraction does not give back: the fraction of a
// fifteen-digit decimal need only come within about ten units of its last
// digit (4.56789012345678 becomes 3699991/810000, which reads
// 4.56789012345679), so such a decimal cannot be a fraction rounded. A
// decimal stored from a fraction (1/3, 2/3) reads back as its fraction.
bool var_unfaithful_decimal(const alg_expr_node* e) {
    if (e->tag != TAG_REAL) return false;
    alg_expr_node* exact = alg_exact(alg_copy(e));
    alg_expr_node* back = alg_approximate(exact);
    const bool same = back && back->tag == TAG_REAL && real_is_equal(alg_real_of(back), alg_real_of(e));
    alg_delete(back);
    return !same;
}

// A matrix of whole numbers and decimals, one of them a decimal that its
// fraction does not give back: typed or computed in decimals, not stored
// from fractions, so a decimal calculation takes it as stored.
bool var_unfaithful_decimal_matrix(const alg_expr_node* m) {
    if (m->tag != TAG_MATRIX) return false;
    bool unfaithful = false;
    const bool numbers = !alg_any_operand(m, [&](const alg_expr_node* row) {
        return !row || alg_is_leaf(row) || alg_any_operand(row, [&](const alg_expr_node* x) {
                   if (!x || (x->tag != TAG_INTEGER && x->tag != TAG_REAL)) return true;
                   if (!unfaithful) unfaithful = var_unfaithful_decimal(x);
                   return false;
               });
    });
    return numbers && unfaithful;
}

// e with each decimal made exact but for one that its fraction does not
// give back, which stays as stored.
alg_expr_node* var_exact_faithful(alg_expr_node* e) {
    if (!e || e->tag == TAG_PI || e->tag == TAG_E || e->tag == TAG_FINCALC) return e;
    if (e->tag == TAG_REAL) return var_unfaithful_decimal(e) ? e : alg_exact(e);
    alg_map1(&e, var_exact_faithful);
    return e;
}

} // namespace

alg_expr_node* alg_after_unserialize_node(alg_expr_node* tree) {
    if (!tree) return tree;
    if (alg_get_angle_mode() != 1) tree = preprocess_degree(tree);
    // Stored decimals come back exact, in a decimal calculation too: a
    // decimal stored from a fraction (1/3 in decimal mode) has the
    // fraction's value again, as a typed fraction has, and a matrix of them
    // that is singular keeps its zero determinant. A decimal calculation
    // takes a matrix of short decimals as typed: made exact, it would be
    // eliminated on growing fractions of the same values only to be rounded
    // back. It keeps a decimal that its fraction would not give back, and a
    // matrix of numbers that holds one.
    if (alg_type_is_present(tree, TAG_REAL) &&
        !(get_decimal_calc_ok() && (var_short_decimal_matrix(tree) || var_unfaithful_decimal_matrix(tree))))
        tree = get_decimal_calc_ok() ? var_exact_faithful(tree) : alg_exact(tree);
    tree = alg_remove_inert_no_reeval(tree);
    tree = alg_uninertify_FIXED_noeval(tree);
    tree = var_fix_constants(tree);
    return alg_asym_check(tree);
}

alg_expr_node* alg_after_unserialize(alg_expr_node* tree) {
    tree = alg_after_unserialize_node(tree);
    if (!tree) return tree;
    if (alg_check_piecewise(tree)) set_not_eval_piecewise(1);
    if (alg_type_is_present(tree, TAG_USERFUNC)) return tree;
    return var_evaluate_by_mode(tree);
}

alg_expr_node* alg_after_unserialize_with_check(alg_expr_node* tree, const alg_expr_node* variable, int local) {
    tree = alg_after_unserialize_node(tree);
    if (!tree) return tree;
    if ((variable && alg_is_present(variable, tree)) || alg_type_is_present(tree, TAG_USERFUNC)) return tree;
    char key[CAS_PROTECT_NAME_SIZE];
    alg_protection_key(variable, key);
    alg_expr_node* kept = local ? alg_copy(tree) : nullptr;
    alg_expr_node* value;
    {
        VarProtectScope scope(key);
        value = var_evaluate_by_mode(tree);
    }
    if (kept && variable && alg_is_present(variable, value)) {
        alg_delete(value);
        return kept;
    }
    alg_delete(kept);
    return value;
}

alg_expr_node* alg_recall_parse_buffer() {
    char* text = g_cas.text.outputBuffer;
    if (!text) return nullptr;
    int position = 0;
    int16_t code = 0;
    alg_expr_node* t = alg_get_evaluate_mode() == 1 ? alg_assistant_parse(text, &position, &code)
                                                    : alg_evaluate_parse(text, &position, &code);
    if (code) {
        alg_delete(t);
        return alg_create_error_node(code);
    }
    if (!t) return nullptr;
    if (alg_type_is_present(t, TAG_ANS)) {
        alg_delete(t);
        return alg_create_error_node(33);
    }
    return alg_after_unserialize(t);
}

alg_expr_node* alg_ans_top() {
    char* text = g_cas.text.outputBuffer;
    if (!text) return alg_zero();
    const int status = ReqAnsData(text);
    if (status == 4) return alg_create_error_node(4);
    if (status) return alg_zero();
    if (std::strncmp(text, "ERROR:", 6) == 0) return alg_create_error_node(2);
    str_subst_for_e(text);
    char* code = static_cast<char*>(do_malloc(CAS_CHAR_BUFFER_SIZE));
    int length = 0;
    int position = 0;
    const int rc = InterMediate_ConvertLine(text, code, &length, &position, CAS_CHAR_BUFFER_SIZE);
    if (rc) {
        do_free(code);
        return alg_create_error_node(rc);
    }
    std::memcpy(text, code, static_cast<size_t>(length) + 1);
    do_free(code);
    alg_expr_node* value = alg_recall_parse_buffer();
    return value ? value : alg_create_error_node(16);
}

alg_expr_node* alg_ans_main(alg_expr_node* node) {
    alg_delete(node);
    return alg_ans_top();
}

int alg_recall_variable(alg_expr_node** ref) {
    alg_expr_node* n = *ref;
    if (!n || n->tag != TAG_SYMBOL) return 0;
    if (get_output_as_is_flag() || !alg_is_unprotected(n)) return 0;
    char name[ALG_SYMBOL_NAME_SIZE + 1];
    var_symbol_name(n, name);
    if (std::strcmp(name, "ans") == 0) {
        alg_expr_node* value = alg_ans_top();
        alg_delete(n);
        *ref = value;
        return 1;
    }
    const int letter = alg_letter_cache_index(name);
    uint8_t* cache = g_cas.variables.undefinedLetter;
    if (letter >= 0 && cache[letter]) return 0;
    int status = 0;
    int isLocal = 0;
    alg_expr_node* kept = nullptr;
    unsigned char* flat = ReqVarTree(name, nullptr, &status, &isLocal, &kept);
    if (status > 1) {
        alg_delete(kept);
        if (flat) do_free(flat);
        alg_delete(n);
        *ref = alg_create_error_node(status);
        return 1;
    }
    if (status == 1 || (!flat && !kept)) {
        alg_delete(kept);
        if (flat) do_free(flat);
        if (letter >= 0) cache[letter] = 1;
        return 0;
    }
    // A list or matrix of numbers is taken as it was built, not read back.
    alg_expr_node* value = kept ? kept : alg_unserialize(flat);
    if (flat) do_free(flat);
    if (!value) return 0;
    value = alg_after_unserialize_with_check(value, n, isLocal);
    alg_delete(n);
    *ref = value;
    return 1;
}

int alg_recall_known_empty(const alg_expr_node* n) {
    if (!n || n->tag != TAG_SYMBOL || get_output_as_is_flag()) return 1;
    char name[ALG_SYMBOL_NAME_SIZE + 1];
    var_symbol_name(n, name);
    const int letter = alg_letter_cache_index(name);
    return letter >= 0 && g_cas.variables.undefinedLetter[letter] ? 1 : 0;
}

alg_expr_node* alg_evaluate_variable(alg_expr_node* node) {
    if (alg_recall_variable(&node) && node && node->tag == TAG_SYMBOL) node->flags |= ALG_FINAL;
    return node;
}

namespace {
// The flat form of a tree in a new CAS-heap block, or its refusal.
unsigned char* var_flatten(alg_expr_node* tree, uint16_t* size, int* status) {
    *size = alg_sizeofW(tree);
    if ((*status = alg_sizeof_check(*size)) != 0) return nullptr;
    auto* buffer = static_cast<unsigned char*>(do_malloc(*size));
    alg_serialize(&tree, buffer, *size);
    return buffer;
}
} // namespace

int store_as_variable(alg_expr_node* tree, const alg_expr_node* name_node) {
    if (!name_node || name_node->tag != TAG_SYMBOL) {
        alg_delete(tree);
        return 43;
    }
    char name[ALG_SYMBOL_NAME_SIZE + 1];
    var_symbol_name(name_node, name);
    if (get_complex_r_theta_mode()) tree = alg_convert_r_theta_format(tree);
    uint16_t size = 0;
    int status = 0;
    unsigned char* flat = var_flatten(tree, &size, &status);
    alg_delete(tree);
    if (!flat) return status;
    status = SetVarData(flat, name, size);
    do_free(flat);
    return status;
}

int store_as_variable_pair(alg_expr_node* a, const alg_expr_node* nameA, alg_expr_node* b,
                           const alg_expr_node* nameB) {
    if (!nameA || nameA->tag != TAG_SYMBOL || !nameB || nameB->tag != TAG_SYMBOL) {
        alg_delete(a);
        alg_delete(b);
        return 43;
    }
    char na[ALG_SYMBOL_NAME_SIZE + 1], nb[ALG_SYMBOL_NAME_SIZE + 1];
    var_symbol_name(nameA, na);
    var_symbol_name(nameB, nb);
    if (get_complex_r_theta_mode()) {
        a = alg_convert_r_theta_format(a);
        b = alg_convert_r_theta_format(b);
    }
    uint16_t sizeA = 0, sizeB = 0;
    int status = 0;
    unsigned char* flatA = var_flatten(a, &sizeA, &status);
    alg_delete(a);
    if (!flatA) {
        alg_delete(b);
        return status;
    }
    unsigned char* flatB = var_flatten(b, &sizeB, &status);
    alg_delete(b);
    if (flatB) status = SetVarDataPair(flatA, na, sizeA, flatB, nb, sizeB);
    do_free(flatA);
    if (flatB) do_free(flatB);
    return status;
}

int store_as_variable_local(const alg_expr_node* tree, const alg_expr_node* name_node, const char* folder) {
    if (!name_node || name_node->tag != TAG_SYMBOL) return 43;
    char name[ALG_SYMBOL_NAME_SIZE + 1];
    var_symbol_name(name_node, name);
    uint16_t size = 0;
    int status = 0;
    unsigned char* flat = var_flatten(const_cast<alg_expr_node*>(tree), &size, &status);
    if (!flat) return status;
    status = SetVarDataLocal(flat, folder, name, size);
    do_free(flat);
    return status;
}
