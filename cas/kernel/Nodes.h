// CAS expression trees: 24-byte nodes whose operands 2..n hang on chains of
// 16-byte link cells, both from the CAS heap's pools. A node owns its
// operands, its cells and its payload; trees never share subtrees.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cas/kernel/Tags.h"
#include "numbers/obcd.h"

// A big integer: flags (bit 0 sign, bits 1-3 status), digit count 1..254 and
// that many base-256 digits, least significant first. Blocks hold exactly
// count + 2 bytes.
struct ip_integer {
    uint8_t flags;
    uint8_t length;
    uint8_t digit[255];  // room for the one extra digit of intermediate results
};

struct alg_expr_node;

struct alg_link_node {
    alg_expr_node* operand;
    alg_link_node* next;
};

struct alg_expr_node {
    uint8_t tag;
    uint8_t flags;
    uint16_t count;        // operands; an integer leaf's digit count
    alg_expr_node* first;  // operand 1, or the start of a leaf payload
    alg_link_node* rest;   // operands 2..count, or the rest of a leaf payload
};

static_assert(sizeof(alg_expr_node) == 24 && sizeof(alg_link_node) == 16);
static_assert(offsetof(alg_expr_node, first) == 8);

constexpr uint8_t ALG_FINAL = 1;
constexpr uint8_t ALG_SUBSTITUTED = 2;
constexpr uint8_t ALG_NUMERIC = 4;
constexpr uint8_t ALG_KEEP_FORM = 8;
constexpr uint8_t ALG_SIGN_POSITIVE = 1;  // values of the sign mark (bits 4-7)
constexpr uint8_t ALG_SIGN_NEGATIVE = 2;

constexpr uint8_t ALG_ASSUME_REAL = 1;
constexpr uint8_t ALG_ASSUME_POSITIVE = 2;
constexpr uint8_t ALG_ASSUME_NEGATIVE = 4;
constexpr int ALG_SYMBOL_NAME_SIZE = 8;

// Leaf payloads, held inline from offset 8.
inline unsigned char* alg_payload(alg_expr_node* n) { return reinterpret_cast<unsigned char*>(n) + 8; }
inline const unsigned char* alg_payload(const alg_expr_node* n) {
    return reinterpret_cast<const unsigned char*>(n) + 8;
}
inline ip_integer* alg_integer_of(const alg_expr_node* n) { return reinterpret_cast<ip_integer*>(n->first); }
inline char* alg_string_of(const alg_expr_node* n) { return reinterpret_cast<char*>(n->first); }
obcd alg_real_of(const alg_expr_node* n);
void alg_set_real(alg_expr_node* n, const obcd& x);
// The 8 name bytes (not terminated when the name has 8 characters).
inline const char* alg_symbol_name(const alg_expr_node* n) { return reinterpret_cast<const char*>(alg_payload(n)); }
inline uint8_t& alg_symbol_assumptions(alg_expr_node* n) { return alg_payload(n)[ALG_SYMBOL_NAME_SIZE]; }
inline uint8_t alg_symbol_assumptions(const alg_expr_node* n) { return alg_payload(n)[ALG_SYMBOL_NAME_SIZE]; }

inline bool alg_is_final(const alg_expr_node* n) { return n->flags & ALG_FINAL; }
inline bool alg_is_numeric_flag(const alg_expr_node* n) { return n->flags & ALG_NUMERIC; }
inline uint8_t alg_sign_mark(const alg_expr_node* n) { return static_cast<uint8_t>(n->flags >> 4); }
inline void alg_set_sign_mark(alg_expr_node* n, uint8_t mark) {
    n->flags = static_cast<uint8_t>((n->flags & 0x0F) | (mark << 4));
}
// Tags 1 to 4 and nodes without operands are leaves.
inline bool alg_is_leaf(const alg_expr_node* n) { return n->tag <= TAG_STRING || n->count == 0; }

// Operand i (1-based) and the chain walk.
alg_expr_node* alg_operand(const alg_expr_node* n, int i);
// Whether f holds for some operand of n, taken 1..count in order as
// alg_operand gives them (null past the end of a chain shorter than count),
// each reached from the one before: a scan by alg_operand walks the chain
// again for every operand, quadratic in long sums.
template <typename F>
bool alg_any_operand(const alg_expr_node* n, F&& f) {
    const alg_link_node* cell = n->rest;
    for (int i = 1; i <= n->count; ++i) {
        alg_expr_node* op = nullptr;
        if (i == 1) {
            op = n->first;
        } else if (cell) {
            op = cell->operand;
            cell = cell->next;
        }
        if (f(op)) return true;
    }
    return false;
}
alg_link_node* alg_new_link(alg_expr_node* operand, alg_link_node* next);

// Creators: operands taken by ownership; none returns null.
alg_expr_node* alg_create_tagged(uint8_t tag, uint16_t count);
alg_expr_node* alg_create_unary(uint8_t tag, alg_expr_node* a);
alg_expr_node* alg_create_binary(uint8_t tag, alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_create_unary_number(uint8_t tag, alg_expr_node* a);
alg_expr_node* alg_create_binary_number(uint8_t tag, alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_create_unary_nonnumber(uint8_t tag, alg_expr_node* a);
alg_expr_node* alg_create_binary_nonnumber(uint8_t tag, alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_apply_unary_tag(uint8_t tag, alg_expr_node* a);

alg_expr_node* exCreatePureInteger(ip_integer* bi);
alg_expr_node* exCreateInteger(ip_integer* bi);
alg_expr_node* exCreateIntegerCopy(const ip_integer* bi);
alg_expr_node* alg_from_byte(uint8_t v);
alg_expr_node* alg_from_short(int16_t v);
alg_expr_node* alg_from_long(int32_t v);
alg_expr_node* alg_from_real(obcd x);
alg_expr_node* exCreateReal(obcd x);
alg_expr_node* exCreateRealComplex(obcd re, obcd im);
alg_expr_node* exCreateSymbol(const char* name);
alg_expr_node* alg_single_letter_variable(char c);
alg_expr_node* alg_default_var();
alg_expr_node* alg_default_2nd_var();
alg_expr_node* alg_create_blank();
alg_expr_node* exCreateString(const char* text);
alg_expr_node* exCreateString2(const char* text);
alg_expr_node* exCreateDirect(const char* text);

// Tree operations.
alg_expr_node* alg_copy(const alg_expr_node* n);
alg_expr_node* alg_copy_node(const alg_expr_node* n);
alg_link_node* alg_copy_rest(const alg_link_node* cell);
char* alg_copy_string(const char* text);
void alg_copy_token(const char* src, char* dst);
void alg_delete(alg_expr_node* n);
void alg_delete_rest(alg_link_node* cell);
// Frees a node and its link cells but none of its operands.
void alg_free_node_shell(alg_expr_node* n);
alg_expr_node* alg_append(alg_expr_node* n, alg_expr_node* a);
alg_expr_node* alg_prepend(alg_expr_node* n, alg_expr_node* a);
// Appends to n at its remembered last cell: building a list of k operands
// costs k steps instead of the k*k/2 of repeated alg_append. n must not be
// changed by other means while the appender is in use.
class alg_appender {
public:
    explicit alg_appender(alg_expr_node* n);
    void add(alg_expr_node* a);

private:
    alg_expr_node* n_;
    alg_link_node* last_;
};
// The same for a caller that keeps the last cell itself (null: found by a
// walk): appends a to n and returns n's new last cell, null while n has one
// operand.
alg_link_node* alg_append_after(alg_expr_node* n, alg_link_node* last, alg_expr_node* a);
void alg_set_second(alg_expr_node* n, alg_expr_node* a);
alg_link_node* alg_link_from_expression(alg_expr_node* n);
alg_expr_node* alg_last(const alg_expr_node* n);
alg_link_node* alg_last_node(alg_link_node* cell);
alg_expr_node* alg_sixth(const alg_expr_node* n);
void alg_compute_length(alg_expr_node* n);
alg_expr_node* alg_compute_numeric_flag(alg_expr_node* n);
alg_expr_node* alg_flatten(alg_expr_node* n);
ip_integer* ip_integer_from_expression(alg_expr_node* n);
int string_len(const char* text);
void alg_set_symb_real(alg_expr_node* e, const alg_expr_node* sym, int on);
void alg_set_symb_positive(alg_expr_node* e, const alg_expr_node* sym, int on);
void alg_set_symb_negative(alg_expr_node* e, const alg_expr_node* sym, int on);
