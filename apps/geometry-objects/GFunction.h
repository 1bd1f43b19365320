// Function graphs of a drawing, y = f(x) (gfunction) and r = f(θ)
// (gpolar_function): the curve is a plotted graph over a CAS function of the
// stored expression. Expressions are kept with the graph variables renamed
// to their internal dummy symbols, so that a variable of the user's with
// the same name never enters them; texts for the user put the names back.
#pragma once

#include "apps/geometry-objects/GGraph.h"
#include "apps/graphics/SWInterval.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"

class CASExpressionFunction;
struct alg_expr_node;

// A formula can be shown as a graph: no complex or imaginary values, and no
// infinity outside a financial calculation.
bool IsAcceptableFunction(const QDExpression& e);

// The text parsed without evaluation, with the graph variables renamed to
// their dummy symbols.
QDExpression DummyFormOf(const QDString& text);
// Renames e's graph variables to their dummy symbols (a tree e shares
// with other expressions is copied first).
void SwapInDummyVars(QDExpression& e);
// The CAS function of a graph's expression e of var (both in dummy form).
CASExpressionFunction* MakeGraphFunction(const QDExpression& e, const QDExpression& var);
// The CAS answers that a and b are equal.
bool SameExpression(const QDExpression& a, const QDExpression& b);
// e printed with the user's variable names (e itself keeps its dummy form).
QDString RealVariableText(const QDExpression& e);

class gfunction : public ggraph {
public:
    // Without a curve (read from a record, or an empty copy).
    gfunction() = default;
    // Over a plotted graph of the caller's (taken).
    explicit gfunction(Graph* g);
    // The text parsed (not evaluated) as f(x).
    explicit gfunction(const QDString& text);
    // From a CAS tree, whose variables are renamed in place.
    explicit gfunction(alg_expr_node* tree);

    geometry_type type() const override { return gtype::kFunction; }
    // The common record, then the expression's text in its dummy form.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    bool same_data(gobject* other) override;
    // The other function's expression on a new curve.
    void copy_data(gobject* other) override;
    QDString StringInfo() override { return AsString(); }
    QDLinkableObject* get_linkable_object() override { return this; }
    // By v: f(x - v.x) + v.y.
    void move(s_point v) override;
    ggraph* new_empty() override { return new gfunction; }
    bool is_valid() override;

    // Parses (without evaluating) and installs the curve.
    virtual void set_function(const QDString& text);
    // e's tree is renamed to the dummy symbols in place.
    void set_function_from_expression(QDExpression& e);
    // "x" parsed.
    static QDExpression independent_variable();
    // The stored expression in its dummy form (empty without a CAS curve).
    virtual QDExpression expression() const;
    QDString AsString() const { return RealVariableText(expression()); }
    CLinearMathObject AsMathInput() const;
    // The fitted formula of a chart's regression curve, kept apart from the
    // curve it draws; empty for every other graph.
    virtual QDString RegressionText() { return QDString(); }
};

class gpolar_function : public gfunction {
public:
    gpolar_function();
    gpolar_function(const QDString& r, const SWInterval& theta);
    gpolar_function(alg_expr_node* r, const SWInterval& theta);

    geometry_type type() const override { return gtype::kPolar; }
    // The common record, the r expression's text, then the angle interval.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    // The other curve's r over this curve's own interval.
    void copy_data(gobject* other) override;
    // Polar curves are not moved.
    void move(s_point) override {}
    ggraph* new_empty() override { return new gpolar_function; }

    // r over the current angle interval.
    void set_function(const QDString& r) override;
    void set_function(const QDString& r, const SWInterval& theta);
    void set_function(QDExpression& r, const SWInterval& theta);
    // The theta character parsed.
    static QDExpression angle_variable();
    QDExpression expression() const override;
    SWInterval interval() const;
};
