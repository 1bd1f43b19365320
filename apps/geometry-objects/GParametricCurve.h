// Parametric curves of a drawing, (x(t), y(t)) over a parameter interval:
// a plotted graph over two CAS functions of the stored expressions, kept
// in their dummy form like those of function graphs (GFunction.h).
#pragma once

#include "apps/geometry-objects/GGraph.h"
#include "apps/graphics/SWInterval.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"

struct alg_expr_node;

class gparametric_curve : public ggraph {
public:
    gparametric_curve();
    gparametric_curve(const QDString& x, const QDString& y, const SWInterval& t);
    // From CAS trees, whose variables are renamed in place.
    gparametric_curve(alg_expr_node* x, alg_expr_node* y, const SWInterval& t);

    geometry_type type() const override { return gtype::kParametric; }
    // The common record, the x(t) and y(t) texts, then the interval.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    bool same_data(gobject* other) override;
    // The other curve's functions over this curve's own interval.
    void copy_data(gobject* other) override;
    QDString StringInfo() override { return AsString(); }
    QDLinkableObject* get_linkable_object() override { return this; }
    // Adds v to both coordinate functions.
    void move(s_point v) override;
    ggraph* new_empty() override { return new gparametric_curve; }
    bool is_valid() override;

    // Parses both (without evaluating) and installs the curve.
    void set_curve(const QDString& x, const QDString& y, const SWInterval& t);
    // x and y are renamed to the dummy symbols in place.
    void set_curve(QDExpression& x, QDExpression& y, const SWInterval& t);
    // "t" parsed.
    static QDExpression parameter_variable();

    // The stored expressions in their dummy form.
    QDExpression x_expression() const;
    QDExpression y_expression() const;
    SWInterval interval() const;
    // "[x(t),y(t)]" with the user's variable names.
    QDString AsString() const;
    QDString XAsString() const;
    QDString YAsString() const;
    CLinearMathObject AsMathInput() const;
    CLinearMathObject XAsMathInput() const;
    CLinearMathObject YAsMathInput() const;
};
