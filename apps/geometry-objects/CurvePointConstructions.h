// Steps that put a point on a curve: projected onto it from where it is,
// where a line meets a conic or a function graph (on the side of the chord,
// or the root nearest the parameter it had), and the tangent line of a
// curve at a point.
#pragma once

#include "apps/geometry-engine/Construction.h"
#include "apps/graphics/SCFunction.h"
#include "apps/graphics/SLine.h"

class edge;
class gbasic_geomobj;
class Graph;

// The signed distance a·X(t) + b·Y(t) + c of a graph's point from a line;
// the first coordinate that is not a number is answered as it is. The
// graph is referred to; a clone owns the copy of the graph it makes.
class SCDistanceFromLinearFunction : public SCFunction {
public:
    SCDistanceFromLinearFunction(Graph* graph, s_line line) : m_graph(graph), m_line(line) {}
    SCDistanceFromLinearFunction(const SCDistanceFromLinearFunction&) = delete;
    SCDistanceFromLinearFunction& operator=(const SCDistanceFromLinearFunction&) = delete;
    ~SCDistanceFromLinearFunction() override;

    SCReal operator()(SCReal t) override;
    using SCFunction::operator();
    SCFunction* clone() override;

private:
    Graph* m_graph;
    s_line m_line;
    Graph* m_owned = nullptr;
};

class construct_p_on_curve : public construction {
public:
    construct_p_on_curve(gbasic_geomobj* point, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_e;
    SCGObject m_curve;
    SCGObject m_point;
};

class construct_p_on_line_on_conic : public construction {
public:
    construct_p_on_line_on_conic(gbasic_geomobj* point, edge* e1, edge* e2);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    int solve(s_vector& p1, s_vector& p2, int& fail);

    SCGObject m_e1;
    SCGObject m_e2;
    SCGObject m_line;
    SCGObject m_conic;
    SCGObject m_point;
    int m_side = 1;
};

class construct_p_on_line_on_function : public construction {
public:
    construct_p_on_line_on_function(gbasic_geomobj* point, edge* e1, edge* e2);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_e1;
    SCGObject m_e2;
    SCGObject m_line;
    SCGObject m_function;
    SCGObject m_point;
};

// The line is the curve's tangent at the point.
class construct_curve_tangent : public construction {
public:
    construct_curve_tangent(gobject* curve, gobject* point, gobject* line);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_curve;
    SCGObject m_point;
    SCGObject m_line;
};
