// Variables kept symbolic: the protection table (a name is protected while
// its entry exists; counts nest) and the protect and unprotect nodes that the
// parser puts around operators with bound variables. Also the letter cache
// of one-letter names known to be undefined, and fresh helper variables.
#pragma once

#include "cas/kernel/CasState.h"

struct alg_expr_node;

// Clears the table and the letter cache (start of each calculation).
void init_variable_protection();
// Raises the count of name (adding it with 1); error 4 when the table is
// full, the count would pass 255 or the key does not fit an entry.
void alg_increment_protection(const char* name);
// 1 when the entry went away.
int alg_decrement_protection(const char* name);
int alg_is_unprotected(const alg_expr_node* node);
int alg_is_variable_unprotected(const char* name);
int alg_check_string_protection(const char* name);
// Protection key of a symbol or derivative mark (its printed name) into buf
// of CAS_PROTECT_NAME_SIZE bytes; 0 for other nodes.
int alg_protection_key(const alg_expr_node* node, char* buf);
// null, or error node 35 for a system-variable name (nothing raised then).
alg_expr_node* alg_protect(const alg_expr_node* node);
void alg_unprotect(const alg_expr_node* node);
alg_expr_node* check_protect_var(const char* name);

// Handlers of tags 116 and 117 (consume the node).
alg_expr_node* alg_protect_main(alg_expr_node* node);
alg_expr_node* alg_unprotect_main(alg_expr_node* node);
// Releases variable; when that removed its entry, its stored value is
// substituted into expression (consumed, returned).
alg_expr_node* alg_unprotect_single(alg_expr_node* expression, const alg_expr_node* variable);

// A fresh protected one-letter symbol not present in expression (A..Z,
// then a..z without e and i); error node 35 for a system-variable letter;
// null when none is free.
alg_expr_node* alg_tentative_var(const alg_expr_node* expression);
void alg_del_tentative_var(alg_expr_node* symbol);

// The letter cache: index of a one-letter name (A..Z 0-25, a..z 26-51) or -1.
// (Inline: a running program's whole-number lines ask it for every name.)
inline int alg_letter_cache_index(const char* name) {
    if (!name || !name[0] || name[1]) return -1;
    const char c = name[0];
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    return -1;
}

// The whole table and cache, saved (and cleared) and restored around a
// program call.
struct CasProtectionSnapshot {
    CasProtectEntry protect[CAS_PROTECT_ENTRIES];
    uint8_t undefinedLetter[CAS_PROTECT_ENTRIES];
};
CasProtectionSnapshot alg_save_protection();
void alg_restore_protection(const CasProtectionSnapshot& saved);
