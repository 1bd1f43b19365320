/*
 * Turns a CAS expression into a geometry record that holds either numbers (point, line, conic) or
 * trees (function, polar, curve, polygon, data plot). alg2geom opens the CAS frame, prepares
 * variables and angles and passes the tree to alg_alg2geom, which sends matrices to matrix2geom
 * and other readable input to expression2geom. A function that takes a non-const tree takes it
 * over, while const trees stay with the caller. Trees lie on the CAS heap until a2g_finish_tree
 * copies them out with malloc; Alg2GeomRelease is meant for those copies only.
 */
#include "apps/geometry-objects/Alg2Geom.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "apps/shared/TextToMath.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"
#include "system/GeometrySetupFlags.h"

namespace {

constexpr int kSlotOffset = 0; // data[] starts at byte 8 of the record
// Slot i starts at byte 12·i of data, while the trees start at bytes 0 and 8. They overlap, so a
// record holds numbers or trees, never both, and kind tells which.
constexpr int kSlotSize = 12;

Alg2GeomRecord a2g_none() { return Alg2GeomRecord{}; }

Alg2GeomRecord a2g_numbers(int kind, std::initializer_list<obcd> values) {
    Alg2GeomRecord r;
    r.kind = kind;
    int i = 0;
    for (const obcd& v : values) Alg2GeomSetSlot(r, i++, v);
    return r;
}

obcd a2g_int(int v) {
    obcd x;
    Cal_setn_OBC(v < 0 ? -v : v, &x);
    if (v < 0) Cal_minus_OBC(&x);
    return x;
}

// The symbols of e: whether X and Y occur and whether any other does.
struct A2gSymbols {
    bool x = false, y = false, other = false;
};

// Walks the whole tree and adds to s, which the caller starts empty. With Y null a second variable
// counts as other, which is how alg2function refuses anything but X.
void a2g_scan(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y, A2gSymbols& s) {
    if (!e) return;
    if (e->tag == TAG_SYMBOL) {
        if (alg_are_same(e, X)) s.x = true;
        else if (Y && alg_are_same(e, Y)) s.y = true;
        else s.other = true;
        return;
    }
    if (alg_is_leaf(e)) return;
    for (int i = 1; i <= e->count; ++i) a2g_scan(alg_operand(e, i), X, Y, s);
}

A2gSymbols a2g_symbols(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y) {
    A2gSymbols s;
    a2g_scan(e, X, Y, s);
    return s;
}

bool a2g_complex(const alg_expr_node* e) {
    return e->tag == TAG_COMPLEX || e->tag == TAG_IMAGINARY || alg_type_is_present2(e, TAG_COMPLEX, TAG_IMAGINARY);
}

bool a2g_infinite(const alg_expr_node* e) { return e->tag == TAG_INFINITY || alg_type_is_present(e, TAG_INFINITY); }

// The coefficients of e as a polynomial in v: c[0..2] (copies, null where
// the power is absent); the degree, or -1 when e is no polynomial of degree
// at most 2 in v (a coefficient still holding v, a fractional or larger
// power).
int a2g_coefficients(const alg_expr_node* e, const alg_expr_node* v, alg_expr_node* c[3]) {
    c[0] = c[1] = c[2] = nullptr;
    // The list is built from a copy, so e is still whole for the caller's next attempt.
    alg_expr_node* list = alg_coefficient_list(alg_copy(e), v);
    int degree = 0;
    bool ok = list && list->tag == TAG_LIST;
    for (int i = 1; ok && i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        const alg_expr_node* power = pair->first;
        const alg_expr_node* coefficient = alg_operand(pair, 2);
        int p = -1;
        for (int k = 0; k <= 2; ++k)
            if (alg_compare_to_byte(power, k) == 0 && power->tag == TAG_INTEGER) p = k;
        // A coefficient that still holds v means e is no polynomial, as with x·sin(x), where
        // sin(x) would be left as the coefficient of x.
        if (p < 0 || alg_is_present(v, coefficient) || alg_are_same(v, coefficient)) {
            ok = false;
            break;
        }
        // Copied because the list that owns the coefficient is deleted below.
        c[p] = alg_copy(coefficient);
        if (p > degree) degree = p;
    }
    alg_delete(list);
    // On failure the copies made so far are freed and the array is nulled, so callers may pass it
    // to a2g_free whatever the result.
    if (!ok) {
        for (int k = 0; k < 3; ++k) {
            alg_delete(c[k]);
            c[k] = nullptr;
        }
        return -1;
    }
    return degree;
}

void a2g_free(alg_expr_node* c[3]) {
    for (int k = 0; k < 3; ++k) alg_delete(c[k]);
}

// A coefficient (null for 0) as a real.
bool a2g_coeff_as_real(const alg_expr_node* c, obcd* out) {
    if (!c) {
        *out = a2g_int(0);
        return true;
    }
    return a2g_expression_as_real(c, out) == 1;
}

int a2g_degree(const alg_expr_node* e, const alg_expr_node* v) {
    alg_expr_node* c[3];
    const int d = a2g_coefficients(e, v, c);
    a2g_free(c);
    return d;
}

// The graph evaluation of a record's tree on its way out.
alg_expr_node* a2g_finish_tree(alg_expr_node* t, bool degrees) {
    alg_set_graph_calc_ok();
    t = alg_evaluate(t);
    alg_clear_graph_calc_ok();
    if (degrees) t = postprocess_degree(t);
    t = swap_in_realvars(t);
    alg_expr_node* out = extern_copy(t, std::malloc);
    alg_delete(t);
    return out;
}

// Row and column count from 1. A matrix is a node whose operands are row nodes with the matrix tag
// too; a wrong shape or an index out of range gives null.
const alg_expr_node* a2g_matrix_entry(const alg_expr_node* m, int row, int column) {
    if (!m || m->tag != TAG_MATRIX || row < 1 || row > m->count) return nullptr;
    const alg_expr_node* r = alg_operand(m, row);
    if (!r || r->tag != TAG_MATRIX || column < 1 || column > r->count) return nullptr;
    return alg_operand(r, column);
}

// Only the first row is measured; a2g_matrix_entry checks the length of the row it reads.
int a2g_columns(const alg_expr_node* m) {
    if (!m || m->tag != TAG_MATRIX || m->count == 0 || m->first->tag != TAG_MATRIX) return 0;
    return m->first->count;
}

// A point from two entries of a caller-owned matrix, read inside a CAS
// frame of its own.
Alg2GeomRecord a2g_point_of(const alg_expr_node* a, const alg_expr_node* b) {
    Alg2GeomRecord r;
    if (!a || !b) return r;
    // An error inside the frame ends the lambda before r is assigned, so the caller gets the empty
    // record.
    alg_run_guarded([&] { r = matrix2point(a, b); });
    return r;
}

} // namespace

// An index outside 0 to 7 reads as a zeroed value, and the setter ignores it. memcpy is used
// because a slot's place in the bytes need not suit the type's alignment.
obcd Alg2GeomSlot(const Alg2GeomRecord& record, int i) {
    obcd v{};
    if (i >= 0 && i < 8) std::memcpy(&v, record.data + kSlotOffset + i * kSlotSize, sizeof v);
    return v;
}

void Alg2GeomSetSlot(Alg2GeomRecord& record, int i, const obcd& value) {
    if (i >= 0 && i < 8) std::memcpy(record.data + kSlotOffset + i * kSlotSize, &value, sizeof value);
}

alg_expr_node* Alg2GeomTree(const Alg2GeomRecord& record, int which) {
    alg_expr_node* t = nullptr;
    if (which == 0 || which == 1) std::memcpy(&t, record.data + which * 8, sizeof t);
    return t;
}

// Only stores the pointer: a tree already there is not freed, so the caller must have dealt with
// it first.
void Alg2GeomSetTree(Alg2GeomRecord& record, int which, alg_expr_node* tree) {
    if (which == 0 || which == 1) std::memcpy(record.data + which * 8, &tree, sizeof tree);
}

// The trees are found through kind, so they are freed before the record is reset. After the reset
// the record is empty and a second call frees nothing.
void Alg2GeomRelease(Alg2GeomRecord& record) {
    if (HasExp0(record.kind)) extern_delete(Alg2GeomTree(record, 0), std::free);
    if (HasExp1(record.kind)) extern_delete(Alg2GeomTree(record, 1), std::free);
    record = Alg2GeomRecord{};
}

// The one list of kinds whose data holds a tree; freeing, finishing and dropping records go by it.
// A new kind with a tree must be added here, or its tree would be neither copied out nor freed.
int HasExp0(int kind) {
    return kind == a2g::kFunction || kind == a2g::kPolar || kind == a2g::kCurve || kind == a2g::kPolygon ||
           kind == a2g::kDataPlot;
}

int HasExp1(int kind) { return kind == a2g::kCurve; }

int a2g_expression_as_real(const alg_expr_node* e, obcd* out) {
    // A free symbol has no value, and complex or infinite results cannot be coordinates. On any
    // refusal *out is left untouched.
    if (!e || a2g_complex(e) || a2g_infinite(e) || alg_type_is_present(e, TAG_SYMBOL) || e->tag == TAG_SYMBOL)
        return 0;
    int failed = 0;
    const obcd v = alg_approx_value(e, &failed);
    if (failed) return 0;
    *out = v;
    return 1;
}

// Reads e as a·v + k, with index 0 when v is the x variable and 1 when it is y. The record {a, b,
// c} stands for a·x + b·y + c = 0.
Alg2GeomRecord alg2linear_single_unknown(const alg_expr_node* e, const alg_expr_node* v, int index, bool isEquation) {
    alg_expr_node* c[3];
    const int degree = a2g_coefficients(e, v, c);
    obcd a, k;
    Alg2GeomRecord r;
    if (degree == 1 && a2g_coeff_as_real(c[1], &a) && a2g_coeff_as_real(c[0], &k)) {
        r.kind = a2g::kLine;
        Alg2GeomSetSlot(r, index, a);
        // A bare expression in x is a graph, so y gets -1: 2x + 3 becomes {2, -1, 3}. As an
        // equation, 2x + 3 = 0 becomes the vertical line {2, 0, 3}. In y the other slot is 0
        // either way.
        Alg2GeomSetSlot(r, 1 - index, a2g_int(index == 0 && !isEquation ? -1 : 0));
        Alg2GeomSetSlot(r, 2, k);
    }
    a2g_free(c);
    return r;
}

Alg2GeomRecord alg2linear_two_unknowns(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y) {
    alg_expr_node* cx[3];
    if (a2g_coefficients(e, X, cx) != 1) {
        a2g_free(cx);
        return a2g_none();
    }
    alg_expr_node* cy[3];
    // Splits by x first and then splits the part without x by y: 2x + 3y - 6 gives 2, then 3 and
    // -6, stored as {2, 3, -6}.
    const int dy = cx[0] ? a2g_coefficients(cx[0], Y, cy) : -1;
    obcd a, b, c;
    Alg2GeomRecord r;
    // The coefficient of x must be a plain number, so a product such as x·y fails here and is left
    // for the conic reading.
    if (dy == 1 && a2g_coeff_as_real(cx[1], &a) && a2g_coeff_as_real(cy[1], &b) && a2g_coeff_as_real(cy[0], &c))
        r = a2g_numbers(a2g::kLine, {a, b, c});
    // cy is filled only when cx[0] exists, and holds nothing after a failure, so it is freed only
    // for a valid degree.
    if (dy >= 0) a2g_free(cy);
    a2g_free(cx);
    return r;
}

Alg2GeomRecord alg2linear_no_unknown(const alg_expr_node* e) {
    obcd c;
    if (a2g_expression_as_real(e, &c) != 1) return a2g_none();
    // A constant c is drawn as the horizontal line y = c, that is 0·x - y + c = 0.
    return a2g_numbers(a2g::kLine, {a2g_int(0), a2g_int(-1), c});
}

Alg2GeomRecord expression2geom_two_unknowns(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y) {
    if (a2g_complex(e) || (a2g_infinite(e) && !alg_type_is_present(e, TAG_FINCALC))) return a2g_none();
    const int dx = a2g_degree(e, X), dy = a2g_degree(e, Y);
    if (dx < 0 || dy < 0) return a2g_none();
    // The linear reading comes first, since a line would also pass the conic test below with zero
    // square terms.
    if (dx <= 1 && dy == 1) {
        Alg2GeomRecord line = alg2linear_two_unknowns(e, X, Y);
        if (line.kind) return line;
    }
    alg_expr_node* cx[3];
    a2g_coefficients(e, X, cx);
    // Nulled up front because the chain below may stop early, and the three arrays are freed in
    // either case.
    alg_expr_node* c2[3] = {nullptr, nullptr, nullptr};
    alg_expr_node* c1[3] = {nullptr, nullptr, nullptr};
    alg_expr_node* c0[3] = {nullptr, nullptr, nullptr};
    // Keeps the total degree at 2: the factor of x² must be free of y, and the factor of x may
    // hold y but not y². So x²y and x·y² are refused.
    const bool shaped = (!cx[2] || a2g_coefficients(cx[2], Y, c2) == 0) &&
                        (!cx[1] || a2g_coefficients(cx[1], Y, c1) >= 0) &&
                        (!cx[0] || a2g_coefficients(cx[0], Y, c0) >= 0) && !c1[2];
    obcd v[6];
    Alg2GeomRecord r;
    if (shaped && a2g_coeff_as_real(c2[0], &v[0]) && a2g_coeff_as_real(c0[2], &v[1]) &&
        a2g_coeff_as_real(c1[1], &v[2]) && a2g_coeff_as_real(c1[0], &v[3]) && a2g_coeff_as_real(c0[1], &v[4]) &&
        a2g_coeff_as_real(c0[0], &v[5]))
        r = a2g_numbers(a2g::kConic, {v[0], v[1], v[2], v[3], v[4], v[5]});
    a2g_free(c0);
    a2g_free(c1);
    a2g_free(c2);
    a2g_free(cx);
    return r;
}

// Takes over e: it either ends up in the record or is deleted. Infinity is tolerated only beside a
// TAG_FINCALC or TAG_PIECEWISE node.
Alg2GeomRecord alg2function(alg_expr_node* e, const alg_expr_node* X) {
    const A2gSymbols s = a2g_symbols(e, X, nullptr);
    const bool infinityAllowed = alg_type_is_present(e, TAG_FINCALC) || alg_type_is_present(e, TAG_PIECEWISE);
    if (s.other || s.y || a2g_complex(e) || (a2g_infinite(e) && !infinityAllowed)) {
        alg_delete(e);
        return a2g_none();
    }
    Alg2GeomRecord r;
    r.kind = a2g::kFunction;
    Alg2GeomSetTree(r, 0, e);
    return r;
}

Alg2GeomRecord alg2function_two_unknowns(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y) {
    alg_expr_node* c[3];
    if (a2g_coefficients(e, Y, c) != 1 || !c[1]) {
        a2g_free(c);
        return a2g_none();
    }
    // y = -c0 / c1.
    alg_expr_node* c0 = c[0] ? c[0] : alg_zero();
    // The factor of y may itself hold x: x·y - 1 has c1 = x and c0 = -1, which gives y = 1/x.
    alg_expr_node* f = alg_create_binary(TAG_TIMES, alg_create_binary(TAG_TIMES, alg_minus_one(), c0),
                                         alg_create_binary(TAG_POWER, c[1], alg_minus_one()));
    // Both coefficients now belong to f, and clearing them keeps a2g_free from deleting them a
    // second time.
    c[0] = c[1] = nullptr;
    a2g_free(c);
    alg_set_graph_calc_ok();
    f = alg_evaluate(f);
    alg_clear_graph_calc_ok();
    return alg2function(f, X);
}

// Takes over e. Unless graphs are asked for, it tries a line or a conic first; what is left over
// becomes a function of x, directly or by solving for y.
Alg2GeomRecord expression2geom(alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y, bool isEquation,
                               bool asGraphs) {
    const A2gSymbols s = a2g_symbols(e, X, Y);
    if (s.other) {
        alg_delete(e);
        return a2g_none();
    }
    if (!asGraphs) {
        Alg2GeomRecord r;
        if (s.x && s.y) r = expression2geom_two_unknowns(e, X, Y);
        else if (s.x) r = alg2linear_single_unknown(e, X, 0, isEquation);
        else if (s.y) r = alg2linear_single_unknown(e, Y, 1, isEquation);
        else if (!isEquation) r = alg2linear_no_unknown(e);
        // A failed reading goes on to the function forms only if x occurs; with y alone or no
        // variable the first answer is final.
        if (r.kind || (s.y && !s.x) || (!s.x && !s.y)) {
            alg_delete(e);
            return r;
        }
    }
    // A bare expression without y is the function itself, including a constant when graphs are
    // asked for. An equation in x alone, such as x² = 4, reaches the empty result at the end.
    if (!isEquation && !s.y) return alg2function(e, X);
    if (s.y) {
        Alg2GeomRecord r = alg2function_two_unknowns(e, X, Y);
        alg_delete(e);
        return r;
    }
    alg_delete(e);
    return a2g_none();
}

Alg2GeomRecord matrix2point(const alg_expr_node* a, const alg_expr_node* b) {
    obcd x, y;
    if (a2g_expression_as_real(a, &x) != 1 || a2g_expression_as_real(b, &y) != 1) return a2g_none();
    return a2g_numbers(a2g::kPoint, {x, y});
}

Alg2GeomRecord matrix2curve(alg_expr_node* x, alg_expr_node* y) {
    Alg2GeomRecord r;
    r.kind = a2g::kCurve;
    Alg2GeomSetTree(r, 0, x);
    Alg2GeomSetTree(r, 1, y);
    return r;
}

// The shape decides: 2×1 or 1×2 numbers are a point, 2×1 with the parameter a curve, 2×n with n of
// 3 or more a polygon with corners in columns, and n×2 with n of 3 or more a data plot with points
// in rows. A 2×2 matrix gives nothing.
Alg2GeomRecord matrix2geom(alg_expr_node* m) {
    Alg2GeomRecord r;
    const int rows = m && m->tag == TAG_MATRIX ? m->count : 0;
    const int columns = a2g_columns(m);
    const bool symbolic = alg_type_is_present(m, TAG_SYMBOL);
    if (rows == 2 && columns == 1 && !symbolic) {
        r = matrix2point(a2g_matrix_entry(m, 1, 1), a2g_matrix_entry(m, 2, 1));
    } else if (rows == 2 && columns == 1) {
        alg_expr_node* dummyT = exCreateSymbol("\xED\xEBt");
        A2gSymbols s = a2g_symbols(m, dummyT, nullptr);
        alg_delete(dummyT);
        if (!s.other) {
            // The entries are copied because m is deleted at the end.
            r = matrix2curve(alg_copy(a2g_matrix_entry(m, 1, 1)), alg_copy(a2g_matrix_entry(m, 2, 1)));
        }
    } else if (rows == 2 && columns >= 3 && !symbolic) {
        r.kind = a2g::kPolygon;
        Alg2GeomSetTree(r, 0, m);
        // The record now owns m, so this branch and the data plot return before the delete below.
        return r;
    } else if (rows == 1 && columns == 2 && !symbolic) {
        r = matrix2point(a2g_matrix_entry(m, 1, 1), a2g_matrix_entry(m, 1, 2));
    } else if (rows >= 3 && columns == 2 && !symbolic) {
        r.kind = a2g::kDataPlot;
        Alg2GeomSetTree(r, 0, m);
        return r;
    }
    alg_delete(m);
    return r;
}

// One reading of e, exact or approximated. It takes over e, so a caller that wants a second
// reading must copy the tree beforehand.
Alg2GeomRecord alg_alg2geom_wapprox(alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y, bool asGraphs,
                                    bool equationAsConic, bool approximate) {
    alg_set_graph_calc_ok();
    e = alg_evaluate(e);
    alg_clear_graph_calc_ok();
    if (approximate) e = alg_approximate(e);
    switch (e->tag) {
    case TAG_STRING:
    case TAG_LIST:
    case TAG_LESS:
    case TAG_GREATER:
    case TAG_LESS_EQUAL:
    case TAG_GREATER_EQUAL:
    case TAG_AND:
    case 76: // or
    case 77: // not
    case 86:
    case TAG_ERROR:
    case 88:
    case 213: // literal text
        alg_delete(e);
        return a2g_none();
    case TAG_MATRIX: return matrix2geom(e);
    case TAG_EQUAL: {
        if (e->count != 2) break;
        const alg_expr_node* left = e->first;
        const alg_expr_node* right = alg_operand(e, 2);
        // A right side that is not constant or linear in x is kept as a function, so y = x²
        // becomes a function and not a conic, while y = 2x + 1 goes on and can become a line.
        if (!equationAsConic && alg_are_same(left, Y) && a2g_degree(right, X) != 0 && a2g_degree(right, X) != 1 &&
            !alg_is_present(Y, right)) {
            alg_expr_node* f = alg_copy(right);
            alg_delete(e);
            return alg2function(f, X);
        }
        // An equation is read as left minus right equal to zero: x = 3 becomes x - 3 and then the
        // line {1, 0, -3}.
        alg_expr_node* difference = alg_create_binary(TAG_PLUS, alg_copy(left),
                                                      alg_create_binary(TAG_TIMES, alg_minus_one(), alg_copy(right)));
        alg_delete(e);
        return expression2geom(alg_evaluate(difference), X, Y, true, asGraphs);
    }
    default: break;
    }
    return expression2geom(e, X, Y, false, asGraphs);
}

Alg2GeomRecord alg_alg2geom(alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y, bool asGraphs,
                            bool equationAsConic) {
    // Copied first because the approximated reading uses up e. That reading settles the kind;
    // numeric records need nothing more.
    alg_expr_node* exact = alg_copy(e);
    Alg2GeomRecord r = alg_alg2geom_wapprox(e, X, Y, asGraphs, equationAsConic, true);
    if (r.kind != a2g::kFunction && r.kind != a2g::kCurve) {
        alg_delete(exact);
        return r;
    }
    // Graphs keep their exact form when it reads as the same kind.
    Alg2GeomRecord again = alg_alg2geom_wapprox(exact, X, Y, asGraphs, equationAsConic, false);
    // Uses alg_delete and not Alg2GeomRelease, because these trees are still on the CAS heap and
    // were not made with malloc.
    auto drop = [](Alg2GeomRecord& d) {
        if (HasExp0(d.kind)) alg_delete(Alg2GeomTree(d, 0));
        if (HasExp1(d.kind)) alg_delete(Alg2GeomTree(d, 1));
    };
    if (again.kind == r.kind) {
        drop(r);
        return again;
    }
    drop(again);
    return r;
}

Alg2GeomRecord alg2geom(alg_expr_node* expression, bool asGraphs, bool equationAsConic) {
    Alg2GeomRecord result;
    if (!expression) return result;
    // Inside an open CAS calculation the caller's trees live on the CAS
    // heap: the set-up and clean-up that would free them are left out.
    const bool outermost = has_error_set() == 0;
    // Both modes are saved before anything changes them and put back on success and on error
    // alike.
    const int savedAngle = alg_get_angle_mode();
    const int savedVerify = alg_is_verify_flag();
    alg_set_verify_flag(1);
    if (outermost) init_algebra_system();
    const int code = alg_run_guarded([&] {
        // Works on a copy; the caller's expression is freed at the end with std::free, even when
        // the reading fails.
        alg_expr_node* e = swap_in_dummyvars(alg_copy(expression));
        const int angle = GetGeometryGraphFormat();
        alg_set_angle_mode(angle);
        const bool degrees = angle != 1;
        if (degrees) e = preprocess_degree(e);
        alg_expr_node* theta = exCreateSymbol("\xED\xEBth");
        Alg2GeomRecord r;
        // An expression in the angle variable is read as a polar graph whatever the caller's two
        // flags say. Lines and conics are then not tried, and a function result is renamed to
        // polar.
        if (alg_is_present(theta, e) || alg_are_same(theta, e)) {
            alg_expr_node* radius = exCreateSymbol("\xED\xEBr");
            r = alg_alg2geom(e, theta, radius, true, false);
            alg_delete(radius);
            if (r.kind == a2g::kFunction) r.kind = a2g::kPolar;
        } else {
            alg_expr_node* X = exCreateSymbol("\xED\xEBx");
            alg_expr_node* Y = exCreateSymbol("\xED\xEBy");
            r = alg_alg2geom(e, X, Y, asGraphs, equationAsConic);
            alg_delete(X);
            alg_delete(Y);
        }
        alg_delete(theta);
        // The trees must be copied out inside the frame, before the clean-up below empties the CAS
        // heap.
        if (HasExp0(r.kind)) Alg2GeomSetTree(r, 0, a2g_finish_tree(Alg2GeomTree(r, 0), degrees));
        if (HasExp1(r.kind)) Alg2GeomSetTree(r, 1, a2g_finish_tree(Alg2GeomTree(r, 1), degrees));
        // If either copy is missing the whole record is dropped, so a curve never leaves with one
        // tree.
        if ((HasExp0(r.kind) && !Alg2GeomTree(r, 0)) || (HasExp1(r.kind) && !Alg2GeomTree(r, 1))) Alg2GeomRelease(r);
        // Assigned last, so an error earlier in the frame leaves result empty.
        result = r;
    });
    // An error may leave the frame between setting and clearing this flag, so it is cleared here
    // too.
    alg_clear_graph_calc_ok();
    alg_set_angle_mode(savedAngle);
    if (outermost) cleanup_algebra_system();
    alg_set_verify_flag(savedVerify);
    extern_delete(expression, std::free);
    if (code) {
        Alg2GeomRelease(result);
        // Modes and memory are already restored at this point, as the error now passes on to the
        // caller's frame. An outermost call has no such frame and returns the empty record
        // instead.
        if (!outermost) do_error(code);
    }
    return result;
}

int get_polygon_size(const Alg2GeomRecord* record) {
    if (!record || record->kind != a2g::kPolygon) return 0;
    // Corners are columns, so their number is the column count; for a data plot it is the row
    // count.
    return a2g_columns(Alg2GeomTree(*record, 0));
}

Alg2GeomRecord get_polygon_point(const Alg2GeomRecord* record, int k) {
    if (!record || record->kind != a2g::kPolygon || k < 0) return a2g_none();
    const alg_expr_node* m = Alg2GeomTree(*record, 0);
    // k counts from 0 and matrix columns from 1: in a 2×3 polygon k = 2 reads column 3, and k = 3
    // finds no entry and gives the empty record.
    return a2g_point_of(a2g_matrix_entry(m, 1, k + 1), a2g_matrix_entry(m, 2, k + 1));
}

int get_dataplot_size(const Alg2GeomRecord* record) {
    if (!record || record->kind != a2g::kDataPlot) return 0;
    const alg_expr_node* m = Alg2GeomTree(*record, 0);
    return m && m->tag == TAG_MATRIX ? m->count : 0;
}

Alg2GeomRecord get_dataplot_point(const Alg2GeomRecord* record, int k) {
    if (!record || record->kind != a2g::kDataPlot || k < 0) return a2g_none();
    const alg_expr_node* m = Alg2GeomTree(*record, 0);
    // The points lie in rows here, so k picks the row, and columns 1 and 2 are x and y.
    return a2g_point_of(a2g_matrix_entry(m, k + 1, 1), a2g_matrix_entry(m, k + 1, 2));
}
