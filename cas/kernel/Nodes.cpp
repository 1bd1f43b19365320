/*
 * Builds, copies, edits and frees the expression trees. The tag decides how a node's two pointer
 * fields are read: as an inline payload, as an owned integer or text block, or as operand 1 and a
 * chain of cells for the others. Creators and append functions take over the operands passed in,
 * and deletion follows the same ownership downwards. The operand count steers where a new operand
 * is stored, so it has to agree with the chain.
 */
#include "cas/kernel/Nodes.h"

#include <cstring>
#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"

// The digits lie over the first and rest fields, so they are moved as bytes and those fields must
// not be followed as pointers on a real leaf.
obcd alg_real_of(const alg_expr_node* n) {
    obcd x;
    std::memcpy(x.b, alg_payload(n), sizeof x.b);
    return x;
}

void alg_set_real(alg_expr_node* n, const obcd& x) { std::memcpy(alg_payload(n), x.b, sizeof x.b); }

// Out-of-range indexes and chains shorter than count give null. Not for integer leaves, whose
// count is a number of digits and whose first field is no operand.
alg_expr_node* alg_operand(const alg_expr_node* n, int i) {
    if (!n || i < 1 || i > n->count) return nullptr;
    if (i == 1) return n->first;
    const alg_link_node* cell = n->rest;
    // The chain starts at operand 2, so i = 2 takes no step and i = 4 takes two.
    for (int k = 2; k < i && cell; ++k) cell = cell->next;
    return cell ? cell->operand : nullptr;
}

alg_link_node* alg_new_link(alg_expr_node* operand, alg_link_node* next) {
    auto* cell = static_cast<alg_link_node*>(do_malloc(sizeof(alg_link_node)));
    cell->operand = operand;
    cell->next = next;
    return cell;
}

namespace {
alg_expr_node* node_new(uint8_t tag, uint8_t flags, uint16_t count) {
    auto* n = static_cast<alg_expr_node*>(do_malloc(sizeof(alg_expr_node)));
    // Later code relies on the zeros: unused pointers are null, short symbol names are padded and
    // a new symbol carries no assumptions.
    std::memset(n, 0, sizeof *n);
    n->tag = tag;
    n->flags = flags;
    n->count = count;
    return n;
}

bool node_numeric(const alg_expr_node* a) { return a && (a->flags & ALG_NUMERIC); }

alg_expr_node* node_unary(uint8_t tag, alg_expr_node* a, bool numeric) {
    alg_expr_node* n = node_new(tag, numeric ? ALG_NUMERIC : 0, 1);
    n->first = a;
    return n;
}

alg_expr_node* node_binary(uint8_t tag, alg_expr_node* a, alg_expr_node* b, bool numeric) {
    alg_expr_node* n = node_new(tag, numeric ? ALG_NUMERIC : 0, 2);
    n->first = a;
    n->rest = alg_new_link(b, nullptr);
    return n;
}

// The leaf takes over bi without copying it; alg_delete later releases it through ip_delete.
alg_expr_node* node_integer_leaf(ip_integer* bi) {
    alg_expr_node* n = node_new(TAG_INTEGER, ALG_FINAL | ALG_NUMERIC, bi->length);
    n->first = reinterpret_cast<alg_expr_node*>(bi);
    return n;
}

// Empty text is stored as a null first pointer with no block allocated, so readers of a string
// leaf must expect null.
alg_expr_node* node_string_leaf(const char* text, size_t len) {
    alg_expr_node* n = node_new(TAG_STRING, ALG_FINAL, 0);
    if (len > 0) {
        char* copy = static_cast<char*>(do_malloc(len + 1));
        std::memcpy(copy, text, len);
        copy[len] = 0;
        n->first = reinterpret_cast<alg_expr_node*>(copy);
    }
    return n;
}

// Replaces the operand chain of n by the operands in ops.
void node_set_operands(alg_expr_node* n, const std::vector<alg_expr_node*>& ops) {
    alg_link_node* cell = n->rest;
    while (cell) {
        alg_link_node* next = cell->next;
        do_free(cell);
        cell = next;
    }
    n->rest = nullptr;
    n->first = ops.empty() ? nullptr : ops[0];
    alg_link_node** tail = &n->rest;
    for (size_t i = 1; i < ops.size(); ++i) {
        *tail = alg_new_link(ops[i], nullptr);
        tail = &(*tail)->next;
    }
    n->count = static_cast<uint16_t>(ops.size());
}

// Adds to ops without clearing it, which lets alg_flatten gather the operands of several nodes
// into one list.
void node_collect_operands(const alg_expr_node* n, std::vector<alg_expr_node*>& ops) {
    if (n->count == 0) return;
    ops.push_back(n->first);
    for (const alg_link_node* c = n->rest; c; c = c->next) ops.push_back(c->operand);
}
} // namespace

// Stores the count without attaching operands. Start from 0 when filling the node with alg_append
// or alg_appender, since they pick the slot by count.
alg_expr_node* alg_create_tagged(uint8_t tag, uint16_t count) { return node_new(tag, 0, count); }

alg_expr_node* alg_create_unary(uint8_t tag, alg_expr_node* a) { return node_unary(tag, a, node_numeric(a)); }

// The result is marked numeric only when both operands are; a null operand counts as non-numeric.
alg_expr_node* alg_create_binary(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    return node_binary(tag, a, b, node_numeric(a) && node_numeric(b));
}

// Marks the node numeric whatever the operand's own flag says; the nonnumber creators below do the
// opposite.
alg_expr_node* alg_create_unary_number(uint8_t tag, alg_expr_node* a) { return node_unary(tag, a, true); }

alg_expr_node* alg_create_binary_number(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    return node_binary(tag, a, b, true);
}

alg_expr_node* alg_create_unary_nonnumber(uint8_t tag, alg_expr_node* a) { return node_unary(tag, a, false); }

alg_expr_node* alg_create_binary_nonnumber(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    return node_binary(tag, a, b, false);
}

// Consumes bi in all cases. Overflow is returned as an error node here, whereas exCreateInteger
// raises it through do_error.
alg_expr_node* exCreatePureInteger(ip_integer* bi) {
    const int status = ip_status(bi);
    if (status == IP_STATUS_OVERFLOW) {
        ip_delete(bi);
        return alg_create_error_node(15);
    }
    if (status != 0) {
        ip_delete(bi);
        return alg_create_error_node(251);
    }
    return node_integer_leaf(bi);
}

alg_expr_node* exCreateInteger(ip_integer* bi) {
    const int status = ip_status(bi);
    if (status == IP_STATUS_OVERFLOW) {
        // Freed first because do_error is relied on not to return; coming back would run into the
        // second ip_delete below.
        ip_delete(bi);
        do_error(15);
    }
    if (status != 0) {
        ip_delete(bi);
        return alg_create_error_node(251);
    }
    return node_integer_leaf(bi);
}

// The caller keeps bi; the leaf owns the copy.
alg_expr_node* exCreateIntegerCopy(const ip_integer* bi) { return exCreateInteger(ip_copy(bi)); }
alg_expr_node* alg_from_byte(uint8_t v) { return exCreateInteger(ip_integer_from_byte(v)); }
alg_expr_node* alg_from_short(int16_t v) { return exCreateInteger(ip_integer_from_short(v)); }
alg_expr_node* alg_from_long(int32_t v) { return exCreateInteger(ip_integer_from_long(v)); }

// Keeps at most 8 characters: "abcdefghij" is stored as "abcdefgh". A null name gives the same
// node as an empty one.
alg_expr_node* exCreateSymbol(const char* name) {
    alg_expr_node* n = node_new(TAG_SYMBOL, 0, 0);
    unsigned char* p = alg_payload(n);
    for (int i = 0; i < ALG_SYMBOL_NAME_SIZE && name && name[i]; ++i) p[i] = static_cast<unsigned char>(name[i]);
    return n;
}

alg_expr_node* alg_single_letter_variable(char c) {
    const char name[2] = {c, 0};
    return exCreateSymbol(name);
}

alg_expr_node* alg_default_var() { return exCreateSymbol("x"); }
alg_expr_node* alg_default_2nd_var() { return exCreateSymbol("y"); }
alg_expr_node* alg_create_blank() { return exCreateSymbol(""); }

// Quoted text is stored without its quotes: for "abc" with both quotes the length goes from 5 to 3
// and the start moves on by one. exCreateString2 keeps the text unchanged.
alg_expr_node* exCreateString(const char* text) {
    if (!text) return nullptr;
    size_t len = std::strlen(text);
    if (text[0] == '"') {
        // The opening quote and the last character go; a lone quote is both.
        len = len >= 2 ? len - 2 : 0;
        ++text;
    }
    return node_string_leaf(text, len);
}

alg_expr_node* exCreateString2(const char* text) {
    if (!text) return nullptr;
    return node_string_leaf(text, std::strlen(text));
}

// With null text the node still has count 1, but its operand is null.
alg_expr_node* exCreateDirect(const char* text) {
    alg_expr_node* n = node_new(TAG_DIRECT, ALG_FINAL, 1);
    n->first = exCreateString(text);
    return n;
}

// Deep copy: integer and string blocks are duplicated as well, so either tree can be deleted
// without touching the other. Flags, including the sign mark, are carried over.
alg_expr_node* alg_copy(const alg_expr_node* n) {
    if (!n) return nullptr;
    alg_expr_node* c = node_new(n->tag, n->flags, n->count);
    switch (n->tag) {
    case TAG_INTEGER:
        c->first = reinterpret_cast<alg_expr_node*>(ip_copy(alg_integer_of(n)));
        break;
    case TAG_REAL:
    case TAG_SYMBOL:
        // Covers both overlaid fields: a real's digits, or a symbol's name together with its
        // assumption byte.
        std::memcpy(alg_payload(c), alg_payload(n), 16);
        break;
    case TAG_STRING:
        if (n->first) c->first = reinterpret_cast<alg_expr_node*>(alg_copy_string(alg_string_of(n)));
        break;
    default:
        c->first = alg_copy(n->first);
        c->rest = alg_copy_rest(n->rest);
        break;
    }
    return c;
}

// Copies the header alone. The count is already set while both pointers are null, so the caller
// must attach that many operands itself and not append them.
alg_expr_node* alg_copy_node(const alg_expr_node* n) { return node_new(n->tag, n->flags, n->count); }

alg_link_node* alg_copy_rest(const alg_link_node* cell) {
    alg_link_node* head = nullptr;
    // Points at the link to be filled next, so the first cell needs no special case and order is
    // kept without walking the chain again.
    alg_link_node** tail = &head;
    for (; cell; cell = cell->next) {
        *tail = alg_new_link(alg_copy(cell->operand), nullptr);
        tail = &(*tail)->next;
    }
    return head;
}

char* alg_copy_string(const char* text) {
    // Null for empty text matches the way string leaves store it.
    if (!text || !*text) return nullptr;
    const size_t len = std::strlen(text);
    char* copy = static_cast<char*>(do_malloc(len + 1));
    std::memcpy(copy, text, len + 1);
    return copy;
}

// Moves all 8 bytes whatever the name's length and adds no terminator, so both buffers need 8
// bytes.
void alg_copy_token(const char* src, char* dst) { std::memcpy(dst, src, ALG_SYMBOL_NAME_SIZE); }

void alg_delete(alg_expr_node* n) {
    if (!n) return;
    switch (n->tag) {
    case TAG_INTEGER:
        ip_delete(alg_integer_of(n));
        break;
    case TAG_STRING:
        if (n->first) do_free(n->first);
        break;
    // These own no further blocks. For reals and symbols, following first or rest would treat
    // digits or characters as pointers.
    case TAG_REAL:
    case TAG_SYMBOL:
    case TAG_EMPTY_MARK:
    case TAG_FALSE:
    case TAG_TRUE:
        break;
    default:
        alg_delete(n->first);
        alg_delete_rest(n->rest);
        break;
    }
    do_free(n);
}

void alg_delete_rest(alg_link_node* cell) {
    while (cell) {
        // The link must be read before its cell is freed.
        alg_link_node* next = cell->next;
        alg_delete(cell->operand);
        do_free(cell);
        cell = next;
    }
}

void alg_free_node_shell(alg_expr_node* n) {
    if (!n) return;
    // Leaf tags are skipped because their rest field is payload or unused, not a chain. An integer
    // or string block is not freed here; its new owner must hold it.
    if (n->tag > TAG_STRING) {
        alg_link_node* cell = n->rest;
        while (cell) {
            alg_link_node* next = cell->next;
            do_free(cell);
            cell = next;
        }
    }
    do_free(n);
}

namespace {
// A 16-bit count would wrap past its last value and lose the operands it no
// longer counts: a node that is full refuses more.
void node_check_room(const alg_expr_node* n, alg_expr_node* a) {
    if (n->count < 0xFFFF) return;
    // The caller has already given a away, so it is released before the error leaves this
    // function.
    alg_delete(a);
    do_error(4);
}
} // namespace

// The first operand goes into the node, the second starts the chain and later ones go behind a
// walk to its end. The numeric flag is not updated; alg_compute_numeric_flag does that.
alg_expr_node* alg_append(alg_expr_node* n, alg_expr_node* a) {
    node_check_room(n, a);
    if (n->count == 0) n->first = a;
    else if (n->count == 1) n->rest = alg_new_link(a, nullptr);
    else alg_last_node(n->rest)->next = alg_new_link(a, nullptr);
    ++n->count;
    return n;
}

alg_link_node* alg_append_after(alg_expr_node* n, alg_link_node* last, alg_expr_node* a) {
    node_check_room(n, a);
    if (n->count == 0) {
        n->first = a;
        ++n->count;
        return nullptr;
    }
    alg_link_node* cell = alg_new_link(a, nullptr);
    if (n->count == 1) n->rest = cell;
    else (last ? last : alg_last_node(n->rest))->next = cell;
    ++n->count;
    return cell;
}

// With fewer than two operands there is no cell to remember; add sets last_ when it creates the
// first one.
alg_appender::alg_appender(alg_expr_node* n) : n_(n), last_(n->count >= 2 ? alg_last_node(n->rest) : nullptr) {}

void alg_appender::add(alg_expr_node* a) {
    node_check_room(n_, a);
    if (n_->count == 0) {
        n_->first = a;
    } else {
        alg_link_node* cell = alg_new_link(a, nullptr);
        if (n_->count == 1) n_->rest = cell;
        else last_->next = cell;
        last_ = cell;
    }
    ++n_->count;
}

alg_expr_node* alg_prepend(alg_expr_node* n, alg_expr_node* a) {
    // An empty node has no first operand to push down; the general path would put a null operand
    // into the chain.
    if (n->count == 0) return alg_append(n, a);
    node_check_room(n, a);
    // The old first operand moves into a new cell ahead of the chain: (b, c) with a prepended
    // becomes a in the node and b, c in cells.
    n->rest = alg_new_link(n->first, n->rest);
    n->first = a;
    ++n->count;
    return n;
}

// Neither frees an existing chain nor changes the count. Use it on a node without a chain whose
// count is already 2, or recount with alg_compute_length.
void alg_set_second(alg_expr_node* n, alg_expr_node* a) { n->rest = alg_new_link(a, nullptr); }

// Turns the operands of n into a chain: operand 1 gets a new cell and the existing cells follow
// it. Operands and cells live on in the result, so just the node is freed.
alg_link_node* alg_link_from_expression(alg_expr_node* n) {
    alg_link_node* cell = alg_new_link(n->first, n->rest);
    do_free(n);
    return cell;
}

alg_expr_node* alg_last(const alg_expr_node* n) {
    if (!n || n->count == 0) return nullptr;
    if (!n->rest) return n->first;
    return alg_last_node(n->rest)->operand;
}

alg_link_node* alg_last_node(alg_link_node* cell) {
    if (!cell) return nullptr;
    while (cell->next) cell = cell->next;
    return cell;
}

alg_expr_node* alg_sixth(const alg_expr_node* n) { return alg_operand(n, 6); }

void alg_compute_length(alg_expr_node* n) {
    // Operand 1 is taken as present, so a node without operands would be counted as 1; alg_flatten
    // returns early for such nodes.
    int count = 1;
    for (const alg_link_node* c = n->rest; c; c = c->next) ++count;
    n->count = static_cast<uint16_t>(count);
}

// Reads the flags of the direct operands without descending, so after a change deep in a tree the
// nodes must be updated from the bottom up. Leaf tags keep the flag from their creation.
alg_expr_node* alg_compute_numeric_flag(alg_expr_node* n) {
    if (!n || n->tag <= TAG_STRING) return n;
    bool numeric;
    // A TAG_CONST node is never numeric, even over numeric operands.
    if (n->tag == TAG_CONST || n->count == 0) {
        numeric = false;
    } else {
        numeric = node_numeric(n->first);
        for (const alg_link_node* c = n->rest; c && numeric; c = c->next) numeric = node_numeric(c->operand);
    }
    n->flags = static_cast<uint8_t>(numeric ? (n->flags | ALG_NUMERIC) : (n->flags & ~ALG_NUMERIC));
    return n;
}

// Merges operands with the parent's own tag into the parent, in order: T(a, T(b, c), d) becomes
// T(a, b, c, d) and the count goes from 3 to 4. The same node is returned, and its numeric flag is
// not recomputed.
alg_expr_node* alg_flatten(alg_expr_node* n) {
    if (!n || n->tag <= TAG_STRING || n->count == 0) return n;
    std::vector<alg_expr_node*> ops;
    node_collect_operands(n, ops);
    std::vector<alg_expr_node*> merged;
    merged.reserve(ops.size());
    bool changed = false;
    for (alg_expr_node* op : ops) {
        if (!op || op->tag != n->tag) {
            merged.push_back(op);
            continue;
        }
        changed = true;
        // Flattened first, so that deeper nodes of the same tag are already merged when its
        // operands are collected.
        alg_flatten(op);
        node_collect_operands(op, merged);
        // The operands now belong to merged; alg_delete here would destroy them.
        alg_free_node_shell(op);
    }
    if (changed) node_set_operands(n, merged);
    else alg_compute_length(n);
    return n;
}

// Hands the integer block to the caller and frees the leaf around it. n must be an integer leaf,
// as the tag is not checked.
ip_integer* ip_integer_from_expression(alg_expr_node* n) {
    ip_integer* x = alg_integer_of(n);
    do_free(n);
    return x;
}

int string_len(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

namespace {
void node_mark_symbols(alg_expr_node* e, const alg_expr_node* sym, uint8_t set, uint8_t clear) {
    if (!e) return;
    if (e->tag == TAG_SYMBOL) {
        if (sycmp(alg_symbol_name(e), alg_symbol_name(sym)) == 0) {
            uint8_t& a = alg_symbol_assumptions(e);
            // Bits are cleared before others are set. Marking a real negative symbol as positive
            // gives (5 & ~4) | 3 = 3.
            a = static_cast<uint8_t>((a & ~clear) | set);
        }
        return;
    }
    if (alg_is_leaf(e)) return;
    // Recursion goes down by nesting, while the chain is walked in a loop, so a long sum adds no
    // depth.
    node_mark_symbols(e->first, sym, set, clear);
    for (alg_link_node* c = e->rest; c; c = c->next) node_mark_symbols(c->operand, sym, set, clear);
}

bool node_is_symbol_arg(const alg_expr_node* e, const alg_expr_node* sym) {
    return e && sym && sym->tag == TAG_SYMBOL;
}
} // namespace

// Changes the matching symbols inside e; sym just supplies the name. Nothing happens if e or sym
// is null or sym is not a symbol.
void alg_set_symb_real(alg_expr_node* e, const alg_expr_node* sym, int on) {
    if (!node_is_symbol_arg(e, sym)) return;
    if (on) node_mark_symbols(e, sym, ALG_ASSUME_REAL, 0);
    else node_mark_symbols(e, sym, 0, ALG_ASSUME_REAL);
}

// Switching on implies real and drops the negative mark, so the two signs are not left set
// together. Switching off removes real as well as positive.
void alg_set_symb_positive(alg_expr_node* e, const alg_expr_node* sym, int on) {
    if (!node_is_symbol_arg(e, sym)) return;
    if (on) node_mark_symbols(e, sym, ALG_ASSUME_REAL | ALG_ASSUME_POSITIVE, ALG_ASSUME_NEGATIVE);
    else node_mark_symbols(e, sym, 0, ALG_ASSUME_REAL | ALG_ASSUME_POSITIVE);
}

// Mirror of alg_set_symb_positive: a symbol marked 3, real and positive, becomes (3 & ~2) | 5 = 5.
void alg_set_symb_negative(alg_expr_node* e, const alg_expr_node* sym, int on) {
    if (!node_is_symbol_arg(e, sym)) return;
    if (on) node_mark_symbols(e, sym, ALG_ASSUME_REAL | ALG_ASSUME_NEGATIVE, ALG_ASSUME_POSITIVE);
    else node_mark_symbols(e, sym, 0, ALG_ASSUME_REAL | ALG_ASSUME_NEGATIVE);
}
