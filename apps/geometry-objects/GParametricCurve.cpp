/*
 * Holds a plane curve given by two expressions in t over an interval, with the ParametricGraph as
 * the one place where they are kept. The constructors, Read, copy_data and move all end in
 * set_curve, which builds a new graph. The accessors go the other way and recover the source
 * expressions from the graph's two functions. Comparison, text output and filing are built on
 * those accessors.
 */
#include "apps/geometry-objects/GParametricCurve.h"

#include "apps/geometry-objects/GFunction.h"
#include "apps/graphics/CASExpressionFunction.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Tags.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/StringMathObject.h"

namespace {

QDExpression SourceOf(SCFunction* f) {
    // A function that is null or not a CASExpressionFunction gives an empty expression, which
    // callers must be ready for.
    auto* cas = dynamic_cast<CASExpressionFunction*>(f);
    return cas ? cas->source : QDExpression();
}

// e + d, evaluated.
QDExpression Raised(const QDExpression& e, const SCReal& d) {
    QDExpression r = e.ApplyBinary(TAG_PLUS, QDExpression(d));
    r.Evaluate();
    return r;
}

} // namespace

gparametric_curve::gparametric_curve() { set_curve(QDString(), QDString(), SWInterval()); }

gparametric_curve::gparametric_curve(const QDString& x, const QDString& y, const SWInterval& t) { set_curve(x, y, t); }

gparametric_curve::gparametric_curve(alg_expr_node* x, alg_expr_node* y, const SWInterval& t) {
    QDExpression ex;
    QDExpression ey;
    // A null node leaves its expression empty, and the curve is still set.
    if (x) ex = QDExpression(swap_in_dummyvars(x));
    if (y) ey = QDExpression(swap_in_dummyvars(y));
    set_curve(ex, ey, t);
}

QDExpression gparametric_curve::parameter_variable() { return QDExpression("t", 0); }

void gparametric_curve::set_curve(const QDString& x, const QDString& y, const SWInterval& t) {
    QDExpression ex(x, 0);
    QDExpression ey(y, 0);
    set_curve(ex, ey, t);
}

void gparametric_curve::set_curve(QDExpression& x, QDExpression& y, const SWInterval& t) {
    QDExpression variable = parameter_variable();
    // Both expressions and the variable go through the same replacement, so that the t inside them
    // still matches the variable handed to MakeGraphFunction. Leaving one out would break that
    // match. The arguments are changed in place, which is why they are not const.
    SwapInDummyVars(x);
    SwapInDummyVars(y);
    SwapInDummyVars(variable);
    set_graph(new ParametricGraph(MakeGraphFunction(x, variable), MakeGraphFunction(y, variable), t));
}

QDExpression gparametric_curve::x_expression() const {
    auto* g = dynamic_cast<ParametricGraph*>(graph());
    return g ? SourceOf(g->xFunction) : QDExpression();
}

QDExpression gparametric_curve::y_expression() const {
    auto* g = dynamic_cast<ParametricGraph*>(graph());
    return g ? SourceOf(g->yFunction) : QDExpression();
}

SWInterval gparametric_curve::interval() const { return graph() ? graph()->ParameterDomain() : SWInterval(); }

QDString gparametric_curve::XAsString() const { return RealVariableText(x_expression()); }

QDString gparametric_curve::YAsString() const { return RealVariableText(y_expression()); }

QDString gparametric_curve::AsString() const {
    // Coordinates with the texts t and 2 give [t,2].
    QDString out("[");
    out += XAsString();
    out += ",";
    out += YAsString();
    out += "]";
    return out;
}

CLinearMathObject gparametric_curve::AsMathInput() const {
    return CLinearMathObject(new StringMathObject(AsString()));
}

CLinearMathObject gparametric_curve::XAsMathInput() const {
    return CLinearMathObject(new StringMathObject(XAsString()));
}

CLinearMathObject gparametric_curve::YAsMathInput() const {
    return CLinearMathObject(new StringMathObject(YAsString()));
}

bool gparametric_curve::is_valid() {
    return IsAcceptableFunction(x_expression()) && IsAcceptableFunction(y_expression());
}

void gparametric_curve::Write(QDWriteFile& file) {
    gobject::Write(file);
    // Read takes the fields in this order: x text, y text, interval.
    x_expression().AsString().Write(file);
    y_expression().AsString().Write(file);
    interval().Write(file);
}

void gparametric_curve::Read(QDReadFile& file) {
    gobject::Read(file);
    QDString x;
    QDString y;
    x.Read(file);
    y.Read(file);
    SWInterval t;
    t.Read(file);
    // On a stream error the curve from before the call stays, as set_curve has not run yet.
    if (file.ErrorFlag()) return;
    set_curve(x, y, t);
}

bool gparametric_curve::same_data(gobject* other) {
    auto* c = dynamic_cast<gparametric_curve*>(other);
    // An object of another type gives a null pointer here and compares as different.
    return c && SameExpression(x_expression(), c->x_expression()) && SameExpression(y_expression(), c->y_expression());
}

void gparametric_curve::copy_data(gobject* other) {
    auto* c = dynamic_cast<gparametric_curve*>(other);
    if (!c) return;
    QDExpression x = c->x_expression();
    QDExpression y = c->y_expression();
    // Must come before set_curve, which alters the expressions it is given; the other curve's
    // expressions are not to change with them.
    x.OwnContents();
    y.OwnContents();
    set_curve(x, y, interval());
}

void gparametric_curve::move(s_point v) {
    const QDExpression x = x_expression();
    const QDExpression y = y_expression();
    // Moving by v = (2, -1) turns x = t, y = t^2 into t + 2 and t^2 - 1. An empty coordinate
    // cannot be raised, so such a curve is left as it is.
    if (!x.IsEmpty() && !y.IsEmpty()) {
        alg_set_verify_flag(1);
        QDExpression mx = Raised(x, v.x);
        QDExpression my = Raised(y, v.y);
        // Both coordinates must evaluate without error before either is stored; otherwise the
        // curve would move along one axis only.
        if (!mx.IsEmpty() && !my.IsEmpty() && mx.Tag() != TAG_ERROR && my.Tag() != TAG_ERROR) {
            set_curve(mx, my, interval());
            SetChangedByUser(true);
        }
        // Reached whether or not the new curve was accepted, so the flag set above does not stay
        // on for later evaluations.
        alg_set_verify_flag(0);
    }
    reset_cache();
}
