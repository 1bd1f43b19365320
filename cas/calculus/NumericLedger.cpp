#include "cas/calculus/NumericLedger.h"

#include <cstring>
#include <utility>
#include <vector>

#include "cas/calculus/NumericIntegration.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"

namespace {

// An integral command of the line and its result: a numeric value with the
// bound on its error, or any other result as its flat tree (an exact value
// is answered again as it was); a result made of the integrals recorded
// while it was computed (a period's numeric value times the periods plus
// the rest) is computed again from them.
struct LedgerItem {
    std::vector<unsigned char> key;
    bool numeric = false;
    bool again = false;
    cbcd value{};
    obcd error{};
    std::vector<unsigned char> result;
};

// More integrals than this in a line are not followed: each costs an
// evaluation of the line or two.
constexpr size_t kLedgerMostItems = 8;

struct Ledger {
    int depth = 0;
    bool open = false;
    // More integrals than are followed, or a result holding decimals the
    // ledger has no error for (periods of a numeric value added up): the
    // answer is left as it is.
    bool overflow = false;
    std::vector<LedgerItem> items;
    bool noted = false;
    cbcd notedValue{};
    obcd notedError{};
    // The evaluation again: which item is moved, and in which part (0 the
    // real, 1 the imaginary); a command the ledger does not know.
    bool replaying = false;
    bool missed = false;
    size_t moved = 0;
    int part = 0;

    void clear() {
        items.clear();
        overflow = false;
        noted = false;
        replaying = false;
        missed = false;
    }
};

Ledger& ledger() {
    static Ledger l;
    return l;
}

// The flat tree of node; empty when it is too large.
std::vector<unsigned char> ledger_flat(const alg_expr_node* node) {
    std::vector<unsigned char> flat;
    alg_expr_node* t = const_cast<alg_expr_node*>(node);
    const uint16_t size = alg_sizeofW(t);
    if (size < 4) return flat;
    flat.resize(size);
    if (alg_run_guarded([&] { alg_serialize(&t, flat.data(), size); })) flat.clear();
    return flat;
}

// The value of a real or complex number node.
bool ledger_number(const alg_expr_node* t, cbcd* out) {
    if (!t) return false;
    if (t->tag == TAG_REAL) {
        out->re = alg_real_of(t);
        Cal_setn_OBC(0, &out->im);
        return Cal_jdata_OBC(&out->re) == CNUM;
    }
    if (t->tag == TAG_COMPLEX && t->count == 2 && t->first->tag == TAG_REAL && alg_operand(t, 2)->tag == TAG_REAL) {
        out->re = alg_real_of(t->first);
        out->im = alg_real_of(alg_operand(t, 2));
        return Cal_jdata_OBC(&out->re) == CNUM && Cal_jdata_OBC(&out->im) == CNUM;
    }
    return false;
}

bool ledger_same(obcd a, obcd b) { return Cal_relateq(&a, &b) == REQ; }

alg_expr_node* ledger_node(const cbcd& v) {
    int status = 0;
    obcd im = v.im;
    if (Cal_relateq0(&im) == REQ) return convert_OBCD_to_expression(v.re, &status);
    return exCreateRealComplex(v.re, v.im);
}

// Whether evaluating the line again can change nothing but its answer:
// numbers, variables, arithmetic and the elementary functions around the
// integrals (whose own operands are the line's as well).
bool ledger_pure(const alg_expr_node* t) {
    if (!t) return false;
    switch (t->tag) {
    case TAG_INTEGRAL:
        return true;
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_SYMBOL:
    case TAG_IMAGINARY:
    case TAG_ANS:
        return alg_is_leaf(t) || t->tag == TAG_RATIONAL;
    // pi and e hold their decimal value as an operand.
    case TAG_PI:
    case TAG_E:
        return true;
    case TAG_COMPLEX:
    case TAG_TIMES:
    case TAG_PLUS:
    case TAG_POWER:
    case TAG_ABS:
    case TAG_EXP:
    case TAG_LN:
    case TAG_LOG:
    case TAG_UNARY_MINUS:
    case TAG_MINUS:
    case TAG_DIVIDE:
    case TAG_ROOT:
    case TAG_SQRT:
    case TAG_PARENTHESES:
    case TAG_APPROX:
    // The integration variable's protection around an integral.
    case TAG_PROTECT:
    case TAG_UNPROTECT:
        break;
    default:
        if (t->tag < TAG_SIN || t->tag > TAG_ARCTANH) return false;
    }
    for (int i = 1; i <= t->count; ++i)
        if (!ledger_pure(alg_operand(t, i))) return false;
    return true;
}

obcd ledger_modulus(cbcd z) {
    Cal_abs_CMP(&z);
    return z.re;
}

// What rounding a value of this size to 15 digits may take from it.
obcd ledger_rounding(obcd size) {
    obcd unit;
    Cal_setn_OBC(2, &unit);
    Cal_shift_OBC(&unit, -14);
    Cal_mul_OBC(&size, &unit);
    return size;
}

} // namespace

NumericLedgerScope::NumericLedgerScope(bool integrals) {
    Ledger& l = ledger();
    if (l.depth++ == 0 && integrals) {
        l.clear();
        l.open = true;
        opened_ = true;
    }
}

NumericLedgerScope::~NumericLedgerScope() {
    Ledger& l = ledger();
    --l.depth;
    if (opened_) {
        l.clear();
        l.open = false;
    }
}

void alg_numeric_ledger_note(const cbcd& value, const obcd& error) {
    Ledger& l = ledger();
    if (!l.open || l.replaying) return;
    l.noted = true;
    l.notedValue = value;
    l.notedError = error;
}

bool alg_numeric_ledger_replaying() { return ledger().replaying; }

alg_expr_node* alg_numeric_ledger_replayed(const alg_expr_node* node, bool* again) {
    Ledger& l = ledger();
    *again = false;
    const std::vector<unsigned char> key = ledger_flat(node);
    for (size_t i = 0; !key.empty() && i < l.items.size(); ++i) {
        const LedgerItem& item = l.items[i];
        if (item.key != key) continue;
        if (item.again) {
            *again = true;
            return nullptr;
        }
        if (!item.numeric) return alg_unserialize(item.result.data());
        cbcd v = item.value;
        if (i == l.moved) {
            // Moved by its error and by its rounding to 15 digits as well:
            // where the line cancels the value against another term (an
            // integral less a multiple of pi) that rounding is what the
            // answer's last digits are made of.
            obcd error = item.error;
            obcd rounding = ledger_rounding(ledger_modulus(v));
            Cal_add_OBC(&error, &rounding);
            Cal_add_OBC(l.part ? &v.im : &v.re, &error);
        }
        return ledger_node(v);
    }
    l.missed = true;
    return nullptr;
}

NumericLedgerEntry::NumericLedgerEntry(const alg_expr_node* node) {
    Ledger& l = ledger();
    if (!l.open || l.replaying || l.depth != 1 || node->count < 4) return;
    armed_ = true;
    key_ = ledger_flat(node);
    recorded_ = l.items.size();
    l.noted = false;
}

void NumericLedgerEntry::record(const alg_expr_node* result) const {
    Ledger& l = ledger();
    if (!armed_ || !l.open || l.replaying || !result) return;
    if (key_.empty()) {
        l.overflow = true;
        return;
    }
    for (const LedgerItem& item : l.items)
        if (item.key == key_) return;
    if (l.items.size() == kLedgerMostItems) {
        l.overflow = true;
        return;
    }
    LedgerItem item;
    item.key = key_;
    cbcd v;
    if (l.noted && ledger_number(result, &v) && ledger_same(v.re, l.notedValue.re) &&
        ledger_same(v.im, l.notedValue.im)) {
        item.numeric = true;
        item.value = l.notedValue;
        item.error = l.notedError;
    } else if (alg_type_is_present(result, TAG_REAL)) {
        if (l.items.size() == recorded_) {
            l.overflow = true;
            return;
        }
        item.again = true;
    } else {
        item.result = ledger_flat(result);
        if (item.result.empty()) {
            l.overflow = true;
            return;
        }
    }
    l.items.push_back(std::move(item));
}

alg_expr_node* alg_numeric_ledger_bound(const alg_expr_node* before, alg_expr_node* result) {
    Ledger& l = ledger();
    cbcd v0;
    if (!l.open || l.replaying || l.depth != 1 || l.items.empty() || l.overflow || !ledger_number(result, &v0) ||
        !ledger_pure(before))
        return result;
    bool numeric = false;
    for (const LedgerItem& item : l.items) numeric = numeric || item.numeric;
    if (!numeric) return result;
    obcd bound, magnitude;
    Cal_setn_OBC(0, &bound);
    Cal_setn_OBC(0, &magnitude);
    for (size_t i = 0; i < l.items.size(); ++i) {
        if (!l.items[i].numeric) continue;
        obcd size = ledger_modulus(l.items[i].value);
        Cal_add_OBC(&magnitude, &size);
        obcd im = l.items[i].value.im;
        for (int part = 0; part < (Cal_relateq0(&im) == REQ ? 1 : 2); ++part) {
            l.replaying = true;
            l.missed = false;
            l.moved = i;
            l.part = part;
            alg_expr_node* r = nullptr;
            const int code = alg_run_guarded([&] { r = alg_evaluate(alg_copy(before)); });
            l.replaying = false;
            cbcd v;
            const bool ok = !code && !l.missed && ledger_number(r, &v);
            if (!code) alg_delete(r);
            if (!ok) return result;
            Cal_sub_CMP(&v, &v0);
            obcd moved = ledger_modulus(v);
            Cal_add_OBC(&bound, &moved);
        }
    }
    // The rounding of the line's own arithmetic to 15 digits.
    obcd noise = ledger_rounding(ledger_modulus(v0));
    Cal_add_OBC(&bound, &noise);
    cbcd shown = v0;
    if (Cal_jdata_OBC(&bound) != CNUM || !alg_numeric_shown_digits(&shown, bound, magnitude)) {
        Cal_setn_OBC(0, &shown.re);
        Cal_setn_OBC(0, &shown.im);
    }
    if (ledger_same(shown.re, v0.re) && ledger_same(shown.im, v0.im)) return result;
    alg_delete(result);
    return ledger_node(shown);
}
