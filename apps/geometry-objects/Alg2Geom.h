// An expression dropped or pasted into a geometric drawing, read as the
// geometric object it describes: a line, a conic, a function or polar
// graph, a parametric curve, a point, a polygon or a data plot. The result
// is a fixed 104-byte record that the geometry objects are built from.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct alg_expr_node;

// Bytes 0-3 the kind; bytes 8-103 (data) eight 12-byte number slots, or for the
// expression kinds caller-owned trees (from malloc) at bytes 8 and 16.
struct Alg2GeomRecord {
    int32_t kind = 0;
    int32_t unused = 0;
    unsigned char data[96] = {};
};
static_assert(sizeof(Alg2GeomRecord) == 104, "the record is 104 bytes");

namespace a2g {
constexpr int kNone = 0;
constexpr int kLine = 1;      // slots 0-2: a, b, c of a x + b y + c = 0
constexpr int kConic = 3;     // slots 0-5: coefficients of x^2, y^2, x y, x, y, 1
constexpr int kFunction = 4;  // tree 0: f(x)
constexpr int kPolar = 5;     // tree 0: f(theta)
constexpr int kCurve = 6;     // trees 0 and 1: x(t), y(t)
constexpr int kPoint = 7;     // slots 0, 1: x, y
constexpr int kPolygon = 9;   // tree 0: 2 x n matrix, vertex k in column k
constexpr int kDataPlot = 10; // tree 0: k x 2 matrix, point j in row j
} // namespace a2g

// Number slot i (0-7) and tree 0 (byte 8) or 1 (byte 16) of a record.
obcd Alg2GeomSlot(const Alg2GeomRecord& record, int i);
void Alg2GeomSetSlot(Alg2GeomRecord& record, int i, const obcd& value);
alg_expr_node* Alg2GeomTree(const Alg2GeomRecord& record, int which);
void Alg2GeomSetTree(Alg2GeomRecord& record, int which, alg_expr_node* tree);
// Frees the trees the record holds (with extern_delete) and makes it kind 0.
void Alg2GeomRelease(Alg2GeomRecord& record);

// 1 for the kinds with a tree at byte 8 (4, 5, 6, 9, 10), else 0; HasExp1
// 1 for kind 6 alone, which has a second tree at byte 16.
int HasExp0(int kind);
int HasExp1(int kind);

// The object of expression (a caller-owned tree, consumed). asGraphs skips
// lines and conics (graphs only); equationAsConic reads y = f(x) of degree 2
// or more as a conic. Every failure is kind 0. The CAS is started and
// cleaned up only when no CAS calculation is open around the call; inside
// one, the caller's trees stay and a CAS error goes on to the caller.
Alg2GeomRecord alg2geom(alg_expr_node* expression, bool asGraphs, bool equationAsConic);

// The analysis steps on CAS-heap trees (e consumed; X and Y borrowed): the
// records hold CAS-heap trees.
Alg2GeomRecord alg_alg2geom(alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y, bool asGraphs,
                            bool equationAsConic);
Alg2GeomRecord alg_alg2geom_wapprox(alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y, bool asGraphs,
                                    bool equationAsConic, bool approximate);
Alg2GeomRecord expression2geom(alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y, bool isEquation,
                               bool asGraphs);
Alg2GeomRecord expression2geom_two_unknowns(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y);
Alg2GeomRecord alg2linear_single_unknown(const alg_expr_node* e, const alg_expr_node* v, int index, bool isEquation);
Alg2GeomRecord alg2linear_two_unknowns(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y);
Alg2GeomRecord alg2linear_no_unknown(const alg_expr_node* e);
Alg2GeomRecord alg2function(alg_expr_node* e, const alg_expr_node* X);
Alg2GeomRecord alg2function_two_unknowns(const alg_expr_node* e, const alg_expr_node* X, const alg_expr_node* Y);
Alg2GeomRecord matrix2geom(alg_expr_node* m);
Alg2GeomRecord matrix2point(const alg_expr_node* a, const alg_expr_node* b);
Alg2GeomRecord matrix2curve(alg_expr_node* x, alg_expr_node* y);
// 1 with the value when e is a real number (after approximation).
int a2g_expression_as_real(const alg_expr_node* e, obcd* out);

// The readers of a polygon (kind 9: its columns) and a data plot (kind 10:
// its rows): the number of points, and point k (from 0) as a point record,
// kind 0 when the entry is not a real number or k is out of range.
int get_polygon_size(const Alg2GeomRecord* record);
Alg2GeomRecord get_polygon_point(const Alg2GeomRecord* record, int k);
int get_dataplot_size(const Alg2GeomRecord* record);
Alg2GeomRecord get_dataplot_point(const Alg2GeomRecord* record, int k);
