/*
 * Counts, per name, how many bindings currently protect a variable, in a table kept in
 * g_cas.variables. alg_protect_main raises the counts for a node's variables and
 * alg_unprotect_main lowers them again, so the two calls must pair. When a count reaches zero, the
 * name's stored value is recalled and substituted into the expression. The table is packed from
 * the front, and each search relies on that to stop at the first empty name. A snapshot can set
 * the whole state aside and put it back later.
 */
#include "cas/kernel/Protection.h"

#include <cstring>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"

namespace {

CasVariableState& prot_st() { return g_cas.variables; }

// Whether two names are equal. The names are a letter or a few: a byte
// loop answers them in fewer steps than the library's string compare,
// whose set-up also varies with where the strings lie.
bool prot_same_name(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    // Equal only if both strings ended together: "x" against "xy" leaves 0 against 'y' here.
    return *a == *b;
}

// (Out of line: an empty table is answered before its set-up.)
[[gnu::noinline]] int prot_find(const char* name) {
    for (int i = 0; i < CAS_PROTECT_ENTRIES; ++i) {
        const CasProtectEntry& e = prot_st().protect[i];
        if (e.name[0] == 0) return -1;  // filled from the front without gaps
        if (prot_same_name(e.name, name)) return i;
    }
    return -1;
}

bool prot_is_system_variable(const char* name) {
    char stored[CAS_PROTECT_NAME_SIZE + 1];
    return InterMediate_SysVarCheck(name, stored) == 1;
}

// The variables of a protect or unprotect node: a symbol or a list of them.
template <class Fn>
void prot_each_variable(const alg_expr_node* var, Fn&& fn) {
    if (!var) return;
    if (var->tag == TAG_LIST) {
        for (int i = 1; i <= var->count; ++i) fn(alg_operand(var, i));
    } else {
        fn(var);
    }
}

} // namespace

// All zero bytes is the empty state, since an empty first name ends every search at once.
void init_variable_protection() {
    CasVariableState& s = prot_st();
    std::memset(s.protect, 0, sizeof s.protect);
    std::memset(s.undefinedLetter, 0, sizeof s.undefinedLetter);
}

// Adds one protection, either on the name's existing entry or in the first free slot, which is
// also the end of the used part. A null or empty name is ignored, as an empty one would read as a
// free slot. A full table raises error 4.
void alg_increment_protection(const char* name) {
    if (!name || !name[0]) return;
    // The name and its ending zero must fit the entry, so this check has to come before the
    // strcpy.
    if (std::strlen(name) >= static_cast<size_t>(CAS_PROTECT_NAME_SIZE)) do_error(4);
    CasVariableState& s = prot_st();
    for (int i = 0; i < CAS_PROTECT_ENTRIES; ++i) {
        CasProtectEntry& e = s.protect[i];
        if (e.name[0] == 0) {
            std::strcpy(e.name, name);
            e.count = 1;
            return;
        }
        if (prot_same_name(e.name, name)) {
            if (e.count == 255) do_error(4);
            ++e.count;
            return;
        }
    }
    do_error(4);
}

// Answers 1 only when the last protection of the name goes; an unknown name or one still held
// elsewhere gives 0. alg_unprotect_single relies on this to substitute a value just once, at the
// outermost binding.
int alg_decrement_protection(const char* name) {
    if (!name) return 0;
    const int i = prot_find(name);
    if (i < 0) return 0;
    CasProtectEntry* table = prot_st().protect;
    if (--table[i].count > 0) return 0;
    int last = i;
    while (last + 1 < CAS_PROTECT_ENTRIES && table[last + 1].name[0]) ++last;
    // Closes the gap to keep the table packed: with a, b, c and b removed, c moves to slot 1 and
    // slot 2 is cleared, or c would be listed twice.
    for (int k = i; k < last; ++k) table[k] = table[k + 1];
    std::memset(&table[last], 0, sizeof table[last]);
    return 1;
}

// Writes the table key of a symbol, or of a derivative mark over one, with a prime per order: the
// second mark over y gives y''. That key differs from y, so protecting y does not cover its
// derivatives. Other nodes give 0 and an empty buf.
int alg_protection_key(const alg_expr_node* node, char* buf) {
    buf[0] = 0;
    if (!node) return 0;
    int primes = 0;
    if (node->tag >= TAG_DERIV1_MARK && node->tag <= TAG_DERIV3_MARK && node->count >= 1) {
        primes = node->tag - TAG_DERIV1_MARK + 1;
        node = node->first;
    }
    if (!node || node->tag != TAG_SYMBOL) return 0;
    const size_t len = strnlen(alg_symbol_name(node), ALG_SYMBOL_NAME_SIZE);
    std::memcpy(buf, alg_symbol_name(node), len);
    for (int k = 0; k < primes; ++k) buf[len + k] = '\'';
    buf[len + primes] = 0;
    return 1;
}

int alg_is_variable_unprotected(const char* name) {
    // Most calculations protect nothing: an empty table answers without
    // setting up the search.
    if (prot_st().protect[0].name[0] == 0) return 1;
    return prot_find(name) < 0 ? 1 : 0;
}
int alg_check_string_protection(const char* name) { return prot_find(name) >= 0 ? 1 : 0; }

// A node that has no key, such as a number or a sum, counts as unprotected.
int alg_is_unprotected(const alg_expr_node* node) {
    char key[CAS_PROTECT_NAME_SIZE];
    if (!alg_protection_key(node, key)) return 1;
    return alg_is_variable_unprotected(key);
}

alg_expr_node* check_protect_var(const char* name) {
    if (name && prot_is_system_variable(name)) return alg_create_error_node(35);
    return nullptr;
}

// Null means no refusal, which includes nodes that are not symbols and were therefore not counted;
// otherwise the caller owns the error node returned.
alg_expr_node* alg_protect(const alg_expr_node* node) {
    if (!node || node->tag != TAG_SYMBOL) return nullptr;
    char key[CAS_PROTECT_NAME_SIZE];
    alg_protection_key(node, key);
    if (alg_expr_node* refused = check_protect_var(key)) return refused;
    alg_increment_protection(key);
    return nullptr;
}

void alg_unprotect(const alg_expr_node* node) {
    if (!node || node->tag != TAG_SYMBOL) return;
    char key[CAS_PROTECT_NAME_SIZE];
    alg_protection_key(node, key);
    alg_decrement_protection(key);
}

alg_expr_node* alg_protect_main(alg_expr_node* node) {
    if (!node || node->count < 2) return node ? alg_extract_first(node) : node;
    alg_expr_node *expression, *variable;
    alg_split_first_second(node, &expression, &variable);
    // Protect every symbol; on a refusal take back what was raised so far.
    alg_expr_node* refused = nullptr;
    int raised = 0;
    prot_each_variable(variable, [&](const alg_expr_node* v) {
        if (refused) return;
        refused = alg_protect(v);
        if (!refused && v->tag == TAG_SYMBOL) ++raised;
    });
    if (refused) {
        // The list is walked in the same order as before, so the first raised symbols are exactly
        // those protected. If the second of three is refused, raised is 1 and only the first is
        // taken back.
        prot_each_variable(variable, [&](const alg_expr_node* v) {
            if (raised > 0 && v->tag == TAG_SYMBOL) {
                alg_unprotect(v);
                --raised;
            }
        });
        alg_delete(expression);
        alg_delete(variable);
        return refused;
    }
    alg_delete(variable);
    return expression;
}

alg_expr_node* alg_unprotect_single(alg_expr_node* expression, const alg_expr_node* variable) {
    if (!variable || variable->tag != TAG_SYMBOL) return expression;
    char key[CAS_PROTECT_NAME_SIZE];
    alg_protection_key(variable, key);
    // While an outer binding still holds the name, the expression must keep the bare symbol.
    if (!alg_decrement_protection(key)) return expression;
    // The cheap questions first: a variable known to have no value has
    // nothing to put into the expression, whatever its walk would find.
    if (alg_get_graph_calc_ok() || alg_recall_known_empty(variable) || !alg_is_present(variable, expression))
        return expression;
    alg_expr_node* value = alg_copy(variable);
    value->flags = static_cast<uint8_t>(value->flags & ~ALG_FINAL);
    // A recall that finds nothing leaves the copy as it was: no comparison.
    const bool recalled = alg_recall_variable(&value) != 0;
    // A variable whose value is itself needs no substitution, and an error expression is passed on
    // untouched.
    if (recalled && value && !alg_are_same(value, variable) && expression && expression->tag != TAG_ERROR) {
        if (alg_safe_subst(&expression, variable, value, 0)) expression = alg_reevaluate(expression);
    }
    alg_delete(value);
    return expression;
}

alg_expr_node* alg_unprotect_main(alg_expr_node* node) {
    if (!node || node->count < 2) return node ? alg_extract_first(node) : node;
    alg_expr_node *result, *variable;
    alg_split_first_second(node, &result, &variable);
    // An error found here stops the substitutions, but alg_unprotect_single still lowers each
    // count first, so the table stays balanced.
    alg_propagate_error_expression(&result);
    if (variable && variable->tag == TAG_LIST) {
        // Last protected, first released.
        for (int i = variable->count; i >= 1; --i) result = alg_unprotect_single(result, alg_operand(variable, i));
    } else {
        result = alg_unprotect_single(result, variable);
    }
    alg_delete(variable);
    return result;
}

// Finds a letter that is neither protected nor present in the expression, and returns it already
// protected. With A protected and B in the expression, the answer is C. The lowercase e and i are
// not tried. The result is null when no letter is left, or an error node if protection is refused.
// The caller gives the symbol back through alg_del_tentative_var.
alg_expr_node* alg_tentative_var(const alg_expr_node* expression) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdfghjklmnopqrstuvwxyz";
    for (const char* p = kLetters; *p; ++p) {
        const char name[2] = {*p, 0};
        if (!alg_is_variable_unprotected(name)) continue;
        alg_expr_node* symbol = exCreateSymbol(name);
        if (alg_is_present(symbol, expression)) {
            alg_delete(symbol);
            continue;
        }
        if (alg_expr_node* refused = alg_protect(symbol)) {
            alg_delete(symbol);
            return refused;
        }
        return symbol;
    }
    return nullptr;
}

void alg_del_tentative_var(alg_expr_node* symbol) {
    // Must precede the delete, since the key is read from the node.
    alg_unprotect(symbol);
    alg_delete(symbol);
}

CasProtectionSnapshot alg_save_protection() {
    CasProtectionSnapshot saved;
    std::memcpy(saved.protect, prot_st().protect, sizeof saved.protect);
    std::memcpy(saved.undefinedLetter, prot_st().undefinedLetter, sizeof saved.undefinedLetter);
    // Work after the save starts with nothing protected; the restore then overwrites whatever
    // counts were raised in between.
    init_variable_protection();
    return saved;
}

void alg_restore_protection(const CasProtectionSnapshot& saved) {
    std::memcpy(prot_st().protect, saved.protect, sizeof saved.protect);
    std::memcpy(prot_st().undefinedLetter, saved.undefinedLetter, sizeof saved.undefinedLetter);
}
