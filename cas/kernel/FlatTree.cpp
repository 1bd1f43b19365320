#include "cas/kernel/FlatTree.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParseTree.h"
#include "numbers/obcd.h"

namespace {

constexpr int kFlatRecordHead = 3;     // tag and count
constexpr int kFlatIntegerTail = 4;    // zero bytes after the digits
constexpr int kFlatRealBytes = 12;
constexpr int kFlatTokenBytes = 8;
constexpr int kFlatTooDeep = 7;
constexpr unsigned kFlatSmallest = 4;  // a size word and padding: no tree

bool flat_swapping() { return g_cas.flat.byteSwapping != 0; }

// Nesting of the record being read or written; undone on every way out.
struct FlatDepth {
    FlatDepth() {
        if (++g_cas.flat.depth > CAS_MAX_TREE_DEPTH) {
            g_cas.flat.depth = 0;
            do_error(kFlatTooDeep);
        }
    }
    ~FlatDepth() {
        if (g_cas.flat.depth > 0) --g_cas.flat.depth;
    }
    FlatDepth(const FlatDepth&) = delete;
    FlatDepth& operator=(const FlatDepth&) = delete;
};

void flat_put_word(unsigned char* p, uint16_t v) {
    std::memcpy(p, &v, 2);
    if (flat_swapping()) __SwapWord(p);
}

uint16_t flat_get_word(const unsigned char* p) {
    unsigned char b[2] = {p[0], p[1]};
    if (flat_swapping()) __SwapWord(b);
    uint16_t v;
    std::memcpy(&v, b, 2);
    return v;
}

void flat_room(const unsigned char* out, const unsigned char* end, size_t n) {
    if (!out || !end || out > end || static_cast<size_t>(end - out) < n) do_error(4);
}

void flat_need(const unsigned char* at, const unsigned char* end, size_t n) {
    if (!at || !end || at > end || static_cast<size_t>(end - at) < n) do_error(CAS_FLAT_BAD_DATA);
}

// The text a string or direct record carries.
const char* flat_text_of(const alg_expr_node* n) {
    if (n->tag == TAG_STRING) return alg_string_of(n);
    if (n->count >= 1 && n->first && n->first->tag == TAG_STRING) return alg_string_of(n->first);
    if (n->count == 0) return alg_string_of(n);
    return nullptr;
}

// Sum of the records of n; stops adding once past limit.
size_t flat_records(alg_expr_node* n, size_t limit) {
    if (!n) return 0;
    FlatDepth depth;
    alg_reset_length(n);
    switch (n->tag) {
    case TAG_INTEGER:
        return kFlatRecordHead + 2 + alg_integer_of(n)->length + kFlatIntegerTail;
    case TAG_REAL:
        return kFlatRecordHead + kFlatRealBytes;
    case TAG_SYMBOL:
        return kFlatRecordHead + kFlatTokenBytes;
    case TAG_STRING:
    case TAG_DIRECT: {
        const char* text = flat_text_of(n);
        return kFlatRecordHead + (text ? std::strlen(text) : 0) + 1;
    }
    default:
        break;
    }
    size_t total = kFlatRecordHead;
    if (n->count == 0) return total;
    total += flat_records(n->first, limit);
    if (n->count >= 2)
        for (alg_link_node* c = n->rest; c && total <= limit; c = c->next) total += flat_records(c->operand, limit);
    return total;
}

bool flat_is(const alg_expr_node* n, uint8_t tag) { return n && n->tag == tag; }

// A real the number code can work on: a special value (its digits are never
// computed with), or a number of decimal digits whose exponent word is the
// decimal exponent plus 1000 (plus 0x5000 for a negative value). Other bytes
// would send the digit arithmetic outside its tables.
// A nibble is past 9 when its top bit and one of the two below it are set:
// eight bytes are tested at once.
constexpr uint64_t kFlatNibbleTops = 0x8888888888888888ull;
bool flat_digits_past_nine(uint64_t w) { return (w & ((w << 1) | (w << 2)) & kFlatNibbleTops) != 0; }

bool flat_real_is_sound(const obcd& x) {
    static_assert(CINDIG == 10, "the digit bytes are 1 to 9");
    if ((x.b[0] >> 4) != 0) return true;
    if ((x.b[0] & 0x0F) > 9) return false;
    uint64_t digits;
    std::memcpy(&digits, x.b + 1, sizeof digits);
    if (flat_digits_past_nine(digits) || flat_digits_past_nine(x.b[9])) return false;
    return obcd_word_is_coded(obcd_expword(&x));
}

// alg_function_count_is_stored_form, whose answer depends on the tag and
// count alone, remembered for the small counts: every operation a flat tree
// is read into or adopted as asks it.
bool flat_count_is_stored_form(uint8_t tag, uint16_t count) {
    constexpr unsigned kCounts = 8;
    // 0 not asked yet, 1 no, 2 yes.
    static std::atomic<uint8_t> known[256][kCounts];
    if (count >= kCounts) return alg_function_count_is_stored_form(tag, count);
    std::atomic<uint8_t>& k = known[tag][count];
    const uint8_t seen = k.load(std::memory_order_relaxed);
    if (seen) return seen == 2;
    const bool ok = alg_function_count_is_stored_form(tag, count);
    k.store(ok ? 2 : 1, std::memory_order_relaxed);
    return ok;
}

// Numbers and constants have fixed shapes that the number code relies on
// without looking (a rational is two integers, pi carries its real), and so
// have a power, a negation and a relation's two sides, whose operands the
// printing and the algebra take without counting; markers and truth values are leaves, whose
// operands no deletion would reach. A record that gives any of them another
// shape is damaged data.
bool flat_shape_ok(const alg_expr_node* n) {
    bool ok = true;
    switch (n->tag) {
    case TAG_RATIONAL:
        ok = n->count == 2 && flat_is(n->first, TAG_INTEGER) && flat_is(n->rest->operand, TAG_INTEGER);
        break;
    case TAG_COMPLEX:
        ok = n->count == 2;
        break;
    case TAG_PI:
    case TAG_E:
        ok = n->count == 1 && flat_is(n->first, TAG_REAL);
        break;
    case TAG_INFINITY:
    case TAG_UNARY_MINUS:
        ok = n->count == 1;
        break;
    case TAG_POWER:
        ok = n->count == 2;
        break;
    case TAG_EQUAL:
    case TAG_LESS:
    case TAG_GREATER:
    case TAG_LESS_EQUAL:
    case TAG_GREATER_EQUAL:
    case TAG_NOT_EQUAL:
        ok = n->count >= 2;
        break;
    case TAG_EMPTY_MARK:
    case TAG_FALSE:
    case TAG_TRUE:
        ok = n->count == 0;
        break;
    case TAG_ERROR:
        for (int i = 1; i <= n->count && ok; ++i) ok = flat_is(alg_operand(n, i), TAG_INTEGER);
        break;
    default:
        // Commands take their operands as the parser counted them; printing
        // and evaluation reach for an argument that is not there otherwise.
        ok = flat_count_is_stored_form(n->tag, n->count);
        break;
    }
    return ok;
}

void flat_check_shape(const alg_expr_node* n) {
    if (!flat_shape_ok(n)) do_error(CAS_FLAT_BAD_DATA);
}

// Operators with a bound variable come back protected, as the parser
// builds them.
alg_expr_node* flat_read_bound(alg_expr_node* n) {
    switch (n->tag) {
    case TAG_DIFF:
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
        break;
    default:
        return n;
    }
    if (n->count < 2) do_error(CAS_FLAT_BAD_DATA);
    if (get_lite_parse_flag() || g_cas.flat.noBoundWrap) return n;
    // Records written from a tree that was read here already hold the
    // protection: wrapped again, they would gain a layer at every save.
    const alg_expr_node* body = n->first;
    if (body && body->tag == TAG_PROTECT && body->count == 2 && alg_are_same(alg_operand(body, 2), alg_operand(n, 2)))
        return n;
    return alg_protect_wrapper(n, alg_copy(alg_operand(n, 2)));
}

// One record and its operands (alg_serialize_expression).
unsigned char* flat_write(alg_expr_node* node, unsigned char* out, unsigned char* end) {
    if (!node) return out;
    // A record is quick to write: the break is polled at the first and then
    // at every 64th, the stack at each.
    if ((g_cas.flat.writePolls++ & 63) == 0)
        CASBreakCheck0();
    else
        alg_check_stack();
    FlatDepth depth;
    alg_reset_length(node);
    out = alg_serialize_node(node, out, end);
    switch (node->tag) {
    case TAG_INTEGER: return alg_serialize_ip_integer(alg_integer_of(node), out, end);
    case TAG_REAL: return alg_serialize_real(node, out, end);
    case TAG_SYMBOL: return alg_serialize_token(node, out, end);
    case TAG_STRING:
    case TAG_DIRECT: return alg_serialize_string(flat_text_of(node), out, end);
    default: break;
    }
    if (node->count == 0) return out;
    out = flat_write(node->first, out, end);
    if (node->count >= 2) out = alg_serialize_rest(node, out, end);
    return out;
}

// A tree written and adopted in one walk: its records go to a buffer of the
// writer's own (out to end), and each node, once its record is written,
// becomes the node the reading gives back from it (as flat_adopt_node makes
// it). Adopting changes only what no record holds (flags, payload bytes past
// a record's): a leaf whose count or digits the reading would change is left
// as it is and the adoption given up. The walk also looks for the nodes the
// error forcing acts on, as that forcing looks for them.
struct FlatKeptWrite {
    unsigned char* end;
    bool full = false;     // the records did not fit: nothing is known
    bool adopted = true;   // every node so far adopted
    bool forced = false;   // an error, undefined or infinity node, or a chain not walked
};

bool flat_integer_as_read(const alg_expr_node* n) {
    const ip_integer* x = alg_integer_of(n);
    if (!x || n->rest || x->length < 1 || x->length > IP_MAX_DIGITS || n->count != x->length) return false;
    if (x->length > 1 && x->digit[x->length - 1] == 0) return false;
    return !(ip_is_zero(x) && (x->flags & IP_SIGN));
}

unsigned char* flat_write_kept(alg_expr_node* node, unsigned char* out, FlatKeptWrite& w) {
    if (!node) {
        w.adopted = false;
        return out;
    }
    if ((g_cas.flat.writePolls++ & 63) == 0)
        CASBreakCheck0();
    else
        alg_check_stack();
    FlatDepth depth;
    alg_reset_length(node);
    const auto room = [&](size_t n) {
        if (static_cast<size_t>(w.end - out) >= n) return true;
        w.full = true;
        return false;
    };
    if (!room(kFlatRecordHead)) return out;
    out[0] = node->tag;
    std::memcpy(out + 1, &node->count, 2);
    out += kFlatRecordHead;
    switch (node->tag) {
    case TAG_INTEGER: {
        const ip_integer* x = alg_integer_of(node);
        if (!room(2 + static_cast<size_t>(x->length) + kFlatIntegerTail)) return out;
        out = alg_serialize_ip_integer(x, out, w.end);
        if (w.adopted && flat_integer_as_read(node))
            node->flags = ALG_NUMERIC;
        else
            w.adopted = false;
        return out;
    }
    case TAG_REAL:
        if (!room(kFlatRealBytes)) return out;
        out = alg_serialize_real(node, out, w.end);
        if (w.adopted && node->count == 0) {
            obcd x;
            std::memcpy(x.b, alg_payload(node), kFlatRealBytes);
            if (flat_real_is_sound(x)) {
                std::memset(alg_payload(node) + kFlatRealBytes, 0,
                            sizeof node->first + sizeof node->rest - kFlatRealBytes);
                node->flags = ALG_NUMERIC;
                return out;
            }
        }
        w.adopted = false;
        return out;
    case TAG_SYMBOL:
        if (!room(kFlatTokenBytes)) return out;
        out = alg_serialize_token(node, out, w.end);
        if (w.adopted && node->count == 0) {
            std::memset(alg_payload(node) + kFlatTokenBytes, 0, sizeof node->first + sizeof node->rest - kFlatTokenBytes);
            node->flags = 0;
        } else {
            w.adopted = false;
        }
        return out;
    case TAG_STRING:
    case TAG_DIRECT: {
        const char* text = flat_text_of(node);
        if (!room((text ? std::strlen(text) : 0) + 1)) return out;
        w.adopted = false;
        return alg_serialize_string(text, out, w.end);
    }
    default:
        break;
    }
    // As flat_adopt_node takes an operation.
    bool adopting = w.adopted;
    switch (node->tag) {
    case TAG_DIFF:
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
        adopting = false;
        break;
    default:
        if (node->tag < TAG_RATIONAL || node->tag == TAG_DIRECT) adopting = false;
        break;
    }
    if (node->tag == TAG_ERROR || node->tag == TAG_UNDEFINED || node->tag == TAG_INFINITY) w.forced = true;
    if (adopting) node->flags = 0;
    if (node->count == 0) {
        if (!(adopting && !node->first && !node->rest && flat_shape_ok(node))) w.adopted = false;
        return out;
    }
    // A count of 1 writes the first operand only: a chain after it is more
    // than the record holds, and the forcing would look at it.
    if (node->count == 1 && node->rest) w.adopted = false, w.forced = true;
    if (!adopting) w.adopted = false;
    out = flat_write_kept(node->first, out, w);
    if (node->count >= 2)
        for (alg_link_node* c = node->rest; c && !w.full; c = c->next) out = flat_write_kept(c->operand, out, w);
    if (w.full || !w.adopted) return out;
    if (!flat_shape_ok(node)) {
        w.adopted = false;
        return out;
    }
    // The numeric flag as alg_compute_numeric_flag sets it.
    bool numeric = (node->first->flags & ALG_NUMERIC) != 0;
    for (const alg_link_node* c = node->rest; c && numeric; c = c->next) numeric = (c->operand->flags & ALG_NUMERIC) != 0;
    if (numeric && node->tag != TAG_CONST) node->flags = ALG_NUMERIC;
    return out;
}

} // namespace

// ---------------------------------------------------------------- switches

int CASByteSwapping(int on) {
    const int was = g_cas.flat.byteSwapping;
    g_cas.flat.byteSwapping = on;
    return was;
}

int CASIsByteSwapping() { return g_cas.flat.byteSwapping; }

int SetCASisIncoming(int v) {
    const int was = g_cas.flat.isIncoming;
    g_cas.flat.isIncoming = v;
    return was;
}

int GetCASisIncoming() { return g_cas.flat.isIncoming; }

// ------------------------------------------------------------------- swaps

void __SwapWord(void* p) {
    auto* b = static_cast<unsigned char*>(p);
    const unsigned char t = b[0];
    b[0] = b[1];
    b[1] = t;
}

void __SwapDword(void* p) {
    auto* b = static_cast<unsigned char*>(p);
    unsigned char t = b[0];
    b[0] = b[3];
    b[3] = t;
    t = b[1];
    b[1] = b[2];
    b[2] = t;
}

void SwapReal(void* p) { __SwapWord(static_cast<unsigned char*>(p) + CINDIG); }

void SwapObject(void* p, int width) {
    switch (width) {
    case 12: SwapReal(p); break;
    case 4: __SwapDword(p); break;
    case 2: __SwapWord(p); break;
    default: break;
    }
}

void SwapTag(void*) {}
void SwapLen(void* p) { __SwapWord(p); }
void SwapIpLen(void* p) { __SwapWord(p); }

void SwapIpFlags(void* p) {
    auto* f = static_cast<unsigned char*>(p);
    if (g_cas.flat.isIncoming)
        *f = static_cast<unsigned char>(((*f >> 7) & 1) | (((*f >> 4) & 7) << 1));
    else
        *f = static_cast<unsigned char>(((*f & 1) << 7) | (((*f >> 1) & 7) << 4));
}

// ------------------------------------------------------------------- sizes

alg_expr_node* alg_reset_length(alg_expr_node* node) {
    if (node && node->tag >= TAG_RATIONAL && node->tag != TAG_DIRECT && node->count >= 2) alg_compute_length(node);
    return node;
}

int ex_sizeof(alg_expr_node* tree) {
    if (!tree) return 0;
    g_cas.flat.depth = 0;
    return static_cast<int>(flat_records(tree, static_cast<size_t>(-1) / 2));
}

uint16_t alg_sizeofW(alg_expr_node* tree) {
    g_cas.flat.depth = 0;
    const size_t records = flat_records(tree, 65536);
    const size_t size = (records + 2 + 3) & ~static_cast<size_t>(3);
    return size > static_cast<size_t>(CAS_FLAT_MAX_SIZE) ? 0 : static_cast<uint16_t>(size);
}

uint16_t alg_sizeof(alg_expr_node* tree) { return alg_sizeofW(tree); }

int alg_sizeof_check(unsigned size) {
    if (size == 0) return 4;
    if (size == 2) return CAS_FLAT_BAD_DATA;
    return 0;
}

uint16_t alg_get_size_flat(const void* buffer) {
    return buffer ? flat_get_word(static_cast<const unsigned char*>(buffer)) : 0;
}

int alg_estream_tag(const unsigned char** cursor) {
    if (!cursor || !*cursor) return 0;
    uint16_t size;
    std::memcpy(&size, *cursor, 2);
    if (size <= kFlatSmallest) return 0;
    return (*cursor)[2];
}

// ----------------------------------------------------------------- writing

unsigned char* alg_serialize_node(const alg_expr_node* node, unsigned char* out, unsigned char* end) {
    flat_room(out, end, kFlatRecordHead);
    out[0] = node->tag;
    flat_put_word(out + 1, node->count);
    return out + kFlatRecordHead;
}

unsigned char* alg_serialize_ip_integer(const ip_integer* x, unsigned char* out, unsigned char* end) {
    const size_t n = x->length;
    flat_room(out, end, 2 + n + kFlatIntegerTail);
    out[0] = x->flags;
    if (flat_swapping()) SwapIpFlags(out);
    out[1] = x->length;
    std::memcpy(out + 2, x->digit, n);
    std::memset(out + 2 + n, 0, kFlatIntegerTail);
    return out + 2 + n + kFlatIntegerTail;
}

unsigned char* alg_serialize_real(const alg_expr_node* node, unsigned char* out, unsigned char* end) {
    flat_room(out, end, kFlatRealBytes);
    std::memcpy(out, alg_payload(node), kFlatRealBytes);
    if (flat_swapping()) SwapReal(out);
    return out + kFlatRealBytes;
}

unsigned char* alg_serialize_string(const char* text, unsigned char* out, unsigned char* end) {
    const size_t n = text ? std::strlen(text) : 0;
    flat_room(out, end, n + 1);
    if (n) std::memcpy(out, text, n);
    out[n] = 0;
    return out + n + 1;
}

unsigned char* alg_serialize_token(const alg_expr_node* node, unsigned char* out, unsigned char* end) {
    flat_room(out, end, kFlatTokenBytes);
    std::memcpy(out, alg_payload(node), kFlatTokenBytes);
    return out + kFlatTokenBytes;
}

unsigned char* alg_serialize_rest(const alg_expr_node* node, unsigned char* out, unsigned char* end) {
    for (alg_link_node* c = node->rest; c; c = c->next) out = alg_serialize_expression(c->operand, out, end);
    return out;
}

unsigned char* alg_serialize_expression(alg_expr_node* node, unsigned char* out, unsigned char* end) {
    return flat_write(node, out, end);
}

bool alg_serialize_real_value(const obcd& x, void* buffer, unsigned size) {
    constexpr unsigned records = kFlatRecordHead + kFlatRealBytes;
    constexpr unsigned total = (2 + records + 3) & ~3u;
    obcd copy = x;
    if (!buffer || size < total || flat_swapping() || Cal_jdata_OBC(&copy) != CNUM) return false;
    auto* out = static_cast<unsigned char*>(buffer);
    std::memset(out, 0, total);
    flat_put_word(out, static_cast<uint16_t>(total));
    out[2] = TAG_REAL; // a real node's operand count is 0
    std::memcpy(out + 2 + kFlatRecordHead, x.b, kFlatRealBytes);
    return true;
}

unsigned char* alg_serialize(alg_expr_node** tree_ref, void* buffer, unsigned size) {
    int refused = alg_sizeof_check(size);
    if (!refused && size < kFlatSmallest) refused = CAS_FLAT_BAD_DATA;
    if (refused) do_error(refused);
    auto* out = static_cast<unsigned char*>(buffer);
    unsigned char* end = out + size;
    g_cas.flat.depth = 0;
    g_cas.flat.writePolls = 0;
    flat_put_word(out, static_cast<uint16_t>(size));
    unsigned char* at = out + 2;
    if (tree_ref) at = flat_write(*tree_ref, at, end);
    std::memset(at, 0, static_cast<size_t>(end - at));
    return out;
}

unsigned alg_serialize_adopting(alg_expr_node* tree, unsigned char* buffer, unsigned room, bool* adopted,
                                bool* forced) {
    *adopted = false;
    *forced = true;
    if (!tree || flat_swapping()) return 0;
    const unsigned usable = (room < static_cast<unsigned>(CAS_FLAT_MAX_SIZE) ? room : CAS_FLAT_MAX_SIZE) & ~3u;
    if (usable < kFlatSmallest) return 0;
    FlatKeptWrite w{buffer + usable};
    g_cas.flat.depth = 0;
    g_cas.flat.writePolls = 0;
    unsigned char* at = flat_write_kept(tree, buffer + 2, w);
    if (w.full) return 0;
    const size_t size = (static_cast<size_t>(at - buffer) + 3) & ~static_cast<size_t>(3);
    flat_put_word(buffer, static_cast<uint16_t>(size));
    std::memset(at, 0, static_cast<size_t>(buffer + size - at));
    *adopted = w.adopted;
    *forced = w.forced;
    return static_cast<unsigned>(size);
}

// ----------------------------------------------------------------- reading

namespace {

// One node and its operands as alg_unserialize_expression builds them from
// the node's record; false for a node it would build otherwise (a text, a
// bound operator it wraps, bytes it refuses) or that the record does not
// hold as it is (operands past the count). marks turns true at an error,
// undefined or infinity node.
bool flat_adopt_node(alg_expr_node* n, bool& marks) {
    switch (n->tag) {
    case TAG_INTEGER: {
        ip_integer* x = alg_integer_of(n);
        if (!x || n->rest || x->length < 1 || x->length > IP_MAX_DIGITS) return false;
        ip_reduce_length_for_initial_zeros(x);
        n->count = x->length;
        n->flags = ALG_NUMERIC;
        return true;
    }
    case TAG_REAL: {
        obcd x;
        std::memcpy(x.b, alg_payload(n), kFlatRealBytes);
        if (!flat_real_is_sound(x)) return false;
        std::memset(alg_payload(n) + kFlatRealBytes, 0, sizeof n->first + sizeof n->rest - kFlatRealBytes);
        n->count = 0;
        n->flags = ALG_NUMERIC;
        return true;
    }
    case TAG_SYMBOL:
        std::memset(alg_payload(n) + kFlatTokenBytes, 0, sizeof n->first + sizeof n->rest - kFlatTokenBytes);
        n->count = 0;
        n->flags = 0;
        return true;
    case TAG_DIFF:
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
        return false;
    default:
        break;
    }
    if (n->tag < TAG_RATIONAL || n->tag == TAG_DIRECT) return false;
    if (n->tag == TAG_ERROR || n->tag == TAG_UNDEFINED || n->tag == TAG_INFINITY) marks = true;
    n->flags = 0;
    if (n->count == 0) return !n->first && !n->rest && flat_shape_ok(n);
    if (!n->first || !flat_adopt_node(n->first, marks)) return false;
    // The numeric flag as alg_compute_numeric_flag sets it, gathered on the
    // way through the operands.
    bool numeric = (n->first->flags & ALG_NUMERIC) != 0;
    int operands = 1;
    for (alg_link_node* c = n->rest; c; c = c->next, ++operands) {
        if (!c->operand || !flat_adopt_node(c->operand, marks)) return false;
        numeric = numeric && (c->operand->flags & ALG_NUMERIC);
    }
    if (operands != n->count || !flat_shape_ok(n)) return false;
    if (numeric && n->tag != TAG_CONST) n->flags = ALG_NUMERIC;
    return true;
}

} // namespace

bool alg_flat_adopt(alg_expr_node* tree) {
    bool marks = false;
    return alg_flat_adopt(tree, &marks);
}

bool alg_flat_adopt(alg_expr_node* tree, bool* marks) {
    *marks = false;
    return tree && !flat_swapping() && flat_adopt_node(tree, *marks);
}

alg_expr_node* alg_unserialize_node(const unsigned char** cursor, const unsigned char* end) {
    flat_need(*cursor, end, kFlatRecordHead);
    alg_expr_node* n = alg_create_tagged((*cursor)[0], flat_get_word(*cursor + 1));
    n->flags = 0;
    *cursor += kFlatRecordHead;
    return n;
}

ip_integer* alg_unserialize_ip_integer(const unsigned char** cursor, const unsigned char* end) {
    const unsigned char* at = *cursor;
    flat_need(at, end, 2);
    const int n = at[1];
    if (n < 1 || n > IP_MAX_DIGITS) do_error(CAS_FLAT_BAD_DATA);
    flat_need(at, end, 2 + static_cast<size_t>(n) + kFlatIntegerTail);
    ip_integer* x = ip_new(n);
    x->flags = at[0];
    if (flat_swapping()) SwapIpFlags(&x->flags);
    x->length = static_cast<uint8_t>(n);
    std::memcpy(x->digit, at + 2, static_cast<size_t>(n));
    // Stored digits may carry zeros at the top (or a negative zero); every
    // integer operation expects the normal form, and some would not end
    // without it.
    ip_reduce_length_for_initial_zeros(x);
    *cursor = at + 2 + n + kFlatIntegerTail;
    return x;
}

void alg_unserialize_real(alg_expr_node* node, const unsigned char** cursor, const unsigned char* end) {
    flat_need(*cursor, end, kFlatRealBytes);
    obcd x;
    std::memcpy(x.b, *cursor, kFlatRealBytes);
    if (flat_swapping()) SwapReal(x.b);
    if (!flat_real_is_sound(x)) do_error(CAS_FLAT_BAD_DATA);
    alg_set_real(node, x);
    *cursor += kFlatRealBytes;
}

char* alg_unserialize_string(const unsigned char** cursor, const unsigned char* end) {
    const unsigned char* at = *cursor;
    flat_need(at, end, 1);
    const void* zero = std::memchr(at, 0, static_cast<size_t>(end - at));
    if (!zero) do_error(CAS_FLAT_BAD_DATA);
    const size_t n = static_cast<size_t>(static_cast<const unsigned char*>(zero) - at);
    *cursor = at + n + 1;
    if (n == 0) return nullptr;
    char* text = static_cast<char*>(do_malloc(n + 1));
    std::memcpy(text, at, n + 1);
    return text;
}

void alg_unserialize_rest(alg_expr_node* node, int count, const unsigned char** cursor, const unsigned char* end) {
    alg_link_node** tail = &node->rest;
    while (*tail) tail = &(*tail)->next;
    for (int i = 0; i < count; ++i) {
        *tail = alg_new_link(nullptr, nullptr);
        (*tail)->operand = alg_unserialize_expression(cursor, end);
        tail = &(*tail)->next;
    }
}

alg_expr_node* alg_unserialize_expression(const unsigned char** cursor, const unsigned char* end) {
    CASBreakCheck0();
    FlatDepth depth;
    alg_expr_node* n = alg_unserialize_node(cursor, end);
    // Leaf counts follow from their payload; counts that say otherwise are
    // not kept, so no leaf ever claims operands.
    switch (n->tag) {
    case TAG_INTEGER: {
        ip_integer* x = alg_unserialize_ip_integer(cursor, end);
        n->first = reinterpret_cast<alg_expr_node*>(x);
        n->count = x->length;
        n->flags = ALG_NUMERIC;
        return n;
    }
    case TAG_REAL:
        n->count = 0;
        alg_unserialize_real(n, cursor, end);
        n->flags = ALG_NUMERIC;
        return n;
    case TAG_SYMBOL:
        n->count = 0;
        flat_need(*cursor, end, kFlatTokenBytes);
        std::memcpy(alg_payload(n), *cursor, kFlatTokenBytes);
        alg_symbol_assumptions(n) = 0;
        *cursor += kFlatTokenBytes;
        return n;
    case TAG_STRING:
        n->count = 0;
        n->first = reinterpret_cast<alg_expr_node*>(alg_unserialize_string(cursor, end));
        return n;
    case TAG_DIRECT: {
        alg_expr_node* text = alg_create_tagged(TAG_STRING, 0);
        text->first = reinterpret_cast<alg_expr_node*>(alg_unserialize_string(cursor, end));
        n->count = 1;
        n->first = text;
        return n;
    }
    default:
        break;
    }
    if (n->count == 0) {
        flat_check_shape(n);
        return n;
    }
    // Every operand needs a record head, so a count the bytes cannot hold is
    // refused before anything is allocated for it.
    if (static_cast<size_t>(end - *cursor) / kFlatRecordHead < n->count) do_error(CAS_FLAT_BAD_DATA);
    n->first = alg_unserialize_expression(cursor, end);
    if (n->count >= 2) alg_unserialize_rest(n, n->count - 1, cursor, end);
    flat_check_shape(n);
    alg_compute_numeric_flag(n);
    return flat_read_bound(n);
}

alg_expr_node* alg_unserialize_bounded(const void* buffer, size_t available) {
    if (!buffer || available < 2) do_error(CAS_FLAT_BAD_DATA);
    const auto* start = static_cast<const unsigned char*>(buffer);
    const uint16_t size = flat_get_word(start);
    if (size > available) do_error(CAS_FLAT_BAD_DATA);
    if (size <= kFlatSmallest) return nullptr;
    g_cas.flat.depth = 0;
    const unsigned char* cursor = start + 2;
    return alg_unserialize_expression(&cursor, start + size);
}

alg_expr_node* alg_unserialize(const void* buffer) {
    const uint16_t size = alg_get_size_flat(buffer);
    if (size <= kFlatSmallest) return nullptr;
    return alg_unserialize_bounded(buffer, size);
}
