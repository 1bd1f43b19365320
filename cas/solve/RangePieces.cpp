/*
 * Reads each answer into a piece with two optional ends, sorts the pieces by lower end, then
 * sweeps once from left to right, merging each piece into the last joined one where they meet. The
 * pieces only borrow their ends from the answer list, so that list must outlive them and is
 * deleted only after the result has been built from copies. Until then nothing in it is changed,
 * so any unreadable answer or undecided comparison can simply hand the list back as it came.
 */
#include "cas/solve/RangePieces.h"

#include <algorithm>
#include <vector>

#include "cas/algebra/ExpressionCompare.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"

namespace {

// One piece: ends borrowed from the answer (null for no bound on that side).
struct Piece {
    const alg_expr_node* lo = nullptr;
    bool loIn = false;
    const alg_expr_node* hi = nullptr;
    bool hiIn = false;
};

// An end must be a number that can be ordered: ends holding x, a TAG_CONSTN node or an infinity
// are refused, and one refused end leaves the whole list unjoined.
bool rp_plain(const alg_expr_node* e, const alg_expr_node* x) {
    return alg_is_numeric_flag(e) && !alg_is_present(x, e) && !alg_type_is_present(e, TAG_CONSTN) &&
           !alg_type_is_present(e, TAG_INFINITY) && e->tag != TAG_INFINITY;
}

// x REL v or v REL x into the piece's lower or upper end.
bool rp_bound(const alg_expr_node* r, const alg_expr_node* x, Piece& p) {
    if (!tag_is_inequality(r->tag) || r->count != 2) return false;
    const alg_expr_node* l = r->first;
    const alg_expr_node* v = alg_operand(r, 2);
    bool upper = r->tag == TAG_LESS || r->tag == TAG_LESS_EQUAL;
    // With x on the right the direction flips: 3 < x starts as an upper bound, and after the swap
    // 3 is the lower end.
    if (alg_are_same(v, x)) {
        std::swap(l, v);
        upper = !upper;
    }
    if (!alg_are_same(l, x) || !rp_plain(v, x)) return false;
    const bool in = r->tag == TAG_LESS_EQUAL || r->tag == TAG_GREATER_EQUAL;
    if (upper ? p.hi != nullptr : p.lo != nullptr) return false;
    (upper ? p.hi : p.lo) = v;
    (upper ? p.hiIn : p.loIn) = in;
    return true;
}

bool rp_piece(const alg_expr_node* a, const alg_expr_node* x, Piece& p) {
    if (a->count != 2) return false;
    if (a->tag == TAG_EQUAL) {
        if (!alg_are_same(a->first, x) || !rp_plain(alg_operand(a, 2), x)) return false;
        // A point is a closed range of zero length, so it sorts and joins like any other piece.
        p.lo = p.hi = alg_operand(a, 2);
        p.loIn = p.hiIn = true;
        return true;
    }
    if (!tag_is_inequality(a->tag)) return false;
    if (tag_is_inequality(a->first->tag)) {
        // A chain (v REL x) REL w: the outer relation reads x REL w.
        const alg_expr_node* inner = a->first;
        const alg_expr_node* w = alg_operand(a, 2);
        if (inner->count != 2 || !alg_are_same(alg_operand(inner, 2), x) || !rp_bound(inner, x, p) || !rp_plain(w, x))
            return false;
        const bool upper = a->tag == TAG_LESS || a->tag == TAG_LESS_EQUAL;
        // The two relations must bound opposite sides. (5 > x) > 2 sets hi to 5, then lo to 2; (2
        // < x) > 3 would set lo twice and is refused.
        if (upper ? p.hi != nullptr : p.lo != nullptr) return false;
        (upper ? p.hi : p.lo) = w;
        (upper ? p.hiIn : p.loIn) = a->tag == TAG_LESS_EQUAL || a->tag == TAG_GREATER_EQUAL;
        return true;
    }
    return rp_bound(a, x, p);
}

// a against b: 0 equal, 1 greater, 2 smaller, 3 unknown.
int rp_compare(const alg_expr_node* a, const alg_expr_node* b) {
    // The exact comparison goes first; approximate values decide only what it leaves unknown, and
    // a failed approximation stays unknown.
    const int c = alg_expression_compare(a, b);
    if (c != 3) return c;
    int fa = 0, fb = 0;
    obcd u = alg_approx_value(a, &fa);
    obcd v = alg_approx_value(b, &fb);
    if (fa || fb) return 3;
    const uint16_t r = Cal_relat(&u, &v);
    return r == REQ ? 0 : r == RGT ? 1 : r == RLT ? 2 : 3;
}

alg_expr_node* rp_node(const Piece& p, const alg_expr_node* x) {
    if (p.lo && p.hi && p.loIn && p.hiIn && rp_compare(p.lo, p.hi) == 0)
        return alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(p.lo));
    if (!p.lo) return alg_create_binary(p.hiIn ? TAG_LESS_EQUAL : TAG_LESS, alg_copy(x), alg_copy(p.hi));
    // The chain is nested as (lo < x) < hi, the shape rp_piece reads, so descending input comes
    // out ascending.
    alg_expr_node* lower = alg_create_binary(p.loIn ? TAG_LESS_EQUAL : TAG_LESS, alg_copy(p.lo), alg_copy(x));
    if (!p.hi) return lower;
    return alg_create_binary(p.hiIn ? TAG_LESS_EQUAL : TAG_LESS, lower, alg_copy(p.hi));
}

} // namespace

alg_expr_node* alg_join_range_pieces(alg_expr_node* answers, const alg_expr_node* x) {
    if (!answers || answers->tag != TAG_LIST || answers->count < 2) return answers;
    std::vector<Piece> pieces;
    for (int i = 1; i <= answers->count; ++i) {
        Piece p;
        if (!rp_piece(alg_operand(answers, i), x, p)) return answers;
        pieces.push_back(p);
    }
    // Lower ends: none first, then ascending, an included end before an
    // excluded equal one.
    bool unknown = false;
    auto before = [&](const Piece& a, const Piece& b) {
        if (!a.lo || !b.lo) return a.lo == nullptr && b.lo != nullptr;
        const int c = rp_compare(a.lo, b.lo);
        if (c == 3) unknown = true;
        // Joining never alters the lower end of the earlier piece, so on a tie the included end
        // must come first: 1 <= x < 2 and 1 < x < 3 give 1 <= x < 3.
        return c == 2 || (c == 0 && a.loIn && !b.loIn);
    };
    // Every pair of lower ends is tried before sorting, because an unknown result inside the
    // comparator would not give the sort a consistent order.
    for (size_t i = 0; i + 1 < pieces.size() && !unknown; ++i)
        for (size_t j = i + 1; j < pieces.size() && !unknown; ++j) {
            const int c = pieces[i].lo && pieces[j].lo ? rp_compare(pieces[i].lo, pieces[j].lo) : 0;
            if (c == 3) unknown = true;
        }
    if (unknown) return answers;
    std::stable_sort(pieces.begin(), pieces.end(), before);
    std::vector<Piece> joined{pieces[0]};
    for (size_t i = 1; i < pieces.size(); ++i) {
        Piece& last = joined.back();
        const Piece& p = pieces[i];
        // last reaches p when its upper end lies beyond p's lower end, or
        // meets it with one of the two included.
        int c = !last.hi || !p.lo ? 1 : rp_compare(last.hi, p.lo);
        if (c == 3) return answers;
        // 1 < x < 2 and 2 < x < 3 stay apart, since neither contains 2.
        if (c == 1 || (c == 0 && (last.hiIn || p.loIn))) {
            // Later pieces start no lower, so a piece without an upper bound already covers them.
            if (!last.hi) continue;
            const int d = !p.hi ? 2 : rp_compare(last.hi, p.hi);
            if (d == 3) return answers;
            // When last ends beyond p, p lies inside it and nothing changes: 1 < x < 5 absorbs 2 <
            // x < 3.
            if (d == 2) {
                last.hi = p.hi;
                last.hiIn = p.hiIn;
            } else if (d == 0) {
                // Equal upper ends are included if either piece includes them: 1 < x < 2 with x =
                // 2 becomes 1 < x <= 2.
                last.hiIn = last.hiIn || p.hiIn;
            }
            continue;
        }
        joined.push_back(p);
    }
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (const Piece& p : joined) alg_append(out, rp_node(p, x));
    alg_delete(answers);
    return out;
}
