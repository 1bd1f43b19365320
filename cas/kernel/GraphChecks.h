// What the graph engine asks the CAS before it draws a function: where the
// function jumps (zeros of its denominator and of the tangent, piecewise and
// financial factors), where its int and intg parts jump, and whether a graph
// equation can be written as y = f(x) (z = f(x, y) for 3D graphs). Every
// CAS error ends in null or 0; inside another calculation's frame it is
// raised again there. The discontinuity and integer-part entry points keep
// their CAS-heap work after success: the graph engine resets the heap when
// it has finished with a curve.
#pragma once

#include <cstdint>
#include <vector>

#include "numbers/obcd.h"

struct alg_expr_node;

// Caller-owned (malloc) list of equations var = value where the graph
// function (flat) jumps; element index of a list-valued function when index
// is not 0. Null when there is none or on failure.
alg_expr_node* extern_evaluate_find_discontinue_point(const unsigned char* flat, const char* var, int index);
// The same, answered from the last few searches when the function reads
// nothing but var and numbers and the set-up is unchanged: a curve is drawn
// again and again (zoom, pan, trace) with the same discontinuities.
alg_expr_node* extern_find_discontinue_point_kept(const unsigned char* flat, const char* var, int index);
// The same for a CAS-heap tree (consumed); a solve error node comes back as
// it is.
alg_expr_node* alg_check_discontinuous_graph(alg_expr_node* f, const alg_expr_node* var);
// 1 when an element of the caller-owned discontinuity list has a value
// between the bounds.
int is_discon_bound(const alg_expr_node* list, obcd low, obcd high);
// The same questions for one curve's draw, asked many times of one list
// (borrowed, it outlives this): the values of each equation are
// approximated once, and a periodic family whose members lie evenly spaced
// is answered from its members near the bounds, found by arithmetic rather
// than by solving for the family's parameter at every question. The answers
// are is_discon_bound's; where that could differ (a family not evenly
// spaced, bounds half a period apart or more, a value the CAS cannot
// approximate) Between gives -1 and the caller asks is_discon_bound.
class GraphDiscontinuities {
public:
    explicit GraphDiscontinuities(const alg_expr_node* list);
    ~GraphDiscontinuities();
    GraphDiscontinuities(const GraphDiscontinuities&) = delete;
    GraphDiscontinuities& operator=(const GraphDiscontinuities&) = delete;

    // 1 or 0 as is_discon_bound(list, low, high) answers, or -1.
    int Between(const obcd& low, const obcd& high);

    struct Family;

private:
    bool Prepare();
    bool Reach(Family& f, double low, double high, int32_t* first, int32_t* last);

    const alg_expr_node* list;
    bool prepared = false;
    bool usable = false;
    std::vector<Family>* families = nullptr;
};

// {first exact solution of list between the real leaves a and b} or null;
// all three consumed. A break error comes back as it is.
alg_expr_node* alg_check_ans_between_bound_graph(alg_expr_node* list, alg_expr_node* a, alg_expr_node* b);

// Caller-owned list of the int and intg subtrees that depend on var, or
// null when the function has none.
alg_expr_node* extern_evaluate_find_int_intg(const unsigned char* flat, const char* var, int index);
// Appends to *list a copy of every outermost int or intg node of tree whose
// operand holds var.
void alg_check_int_intg_graph(const alg_expr_node* tree, const alg_expr_node* var, alg_expr_node** list);
// 1 when some element of the caller-owned integer-part list has different
// values at var = low and var = high.
int is_discon_bound_int_intg(const alg_expr_node* list, const char* var, obcd low, obcd high);

// The explicit right-hand side of a graph equation as text in the kernel
// text buffer (valid until the next CAS call that uses it), or null; space
// asks for z = f(x, y). The caller's text is not changed.
char* extern_graph_check_from_string(const char* text, int space);
