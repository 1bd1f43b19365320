/*
 * Builds Cartesian and polar curves from text or CAS trees and reads the formula back out of the
 * installed graph. A formula and its variable are first put in dummy form, then wrapped in a
 * CASExpressionFunction held by a SimpleGraph or PolarGraph, which set_graph installs. The objects
 * keep no second copy of the formula: expression() finds it through the graph, so writing,
 * comparing, copying and moving all depend on the graph being of the expected class.
 */
#include "apps/geometry-objects/GFunction.h"

#include <cstdlib>

#include "apps/graphics/CASExpressionFunction.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/StringMathObject.h"

namespace {

// The theta character of the calculator's character set.
constexpr const char* kTheta = "\xED\x6E";

// The CAS function of a graph's curve, when it has one.
CASExpressionFunction* CasFunction(SCFunction* f) { return dynamic_cast<CASExpressionFunction*>(f); }

// Verify mode for the scope of a symbolic move.
class VerifyScope {
public:
    // The destructor clears the flag instead of restoring an earlier value, so these scopes must
    // not be nested.
    VerifyScope() { alg_set_verify_flag(1); }
    ~VerifyScope() { alg_set_verify_flag(0); }
    VerifyScope(const VerifyScope&) = delete;
    VerifyScope& operator=(const VerifyScope&) = delete;
};

} // namespace

bool IsAcceptableFunction(const QDExpression& e) {
    const alg_expr_node* tree = e.GetInternalExpression();
    // An empty expression is acceptable, so a graph without a CAS formula still counts as valid.
    if (!tree) return true;
    // An infinity rejects the formula only when no TAG_FINCALC node occurs anywhere in the same
    // tree.
    if (extern_type_is_present(tree, TAG_INFINITY, 0, 0) && !extern_type_is_present(tree, TAG_FINCALC, 0, 0))
        return false;
    return !extern_type_is_present(tree, TAG_COMPLEX, TAG_IMAGINARY, 0);
}

CASExpressionFunction* MakeGraphFunction(const QDExpression& e, const QDExpression& var) {
    return new CASExpressionFunction(e, var, true, false);
}

void SwapInDummyVars(QDExpression& e) {
    if (e.IsEmpty()) return;
    // The swap edits the tree in place, so e must own it first or other holders of the tree would
    // be renamed too.
    e.OwnContents();
    swap_in_dummyvars(e.GetInternalExpression());
}

QDExpression DummyFormOf(const QDString& text) {
    QDExpression e(text, 0);
    SwapInDummyVars(e);
    return e;
}

// Any answer but True, including an undecided one, counts as different.
bool SameExpression(const QDExpression& a, const QDExpression& b) { return (a == b).Value() == CASBOOL::True; }

QDString RealVariableText(const QDExpression& e) {
    if (e.IsEmpty()) return QDString();
    // The names are put back in a private copy; without OwnContents the swap could reach the
    // stored formula and undo its dummy form.
    QDExpression copy(e);
    copy.OwnContents();
    swap_in_realvars(copy.GetInternalExpression());
    return copy.AsString();
}

// ---- gfunction

gfunction::gfunction(Graph* g) { set_graph(g); }

gfunction::gfunction(const QDString& text) { set_function(text); }

gfunction::gfunction(alg_expr_node* tree) {
    QDExpression e;
    // A null tree leaves e empty, and a graph over that empty expression is still installed.
    if (tree) e = QDExpression(swap_in_dummyvars(tree));
    set_function_from_expression(e);
}

QDExpression gfunction::independent_variable() { return QDExpression("x", 0); }

void gfunction::set_function(const QDString& text) {
    QDExpression e(text, 0);
    set_function_from_expression(e);
}

void gfunction::set_function_from_expression(QDExpression& e) {
    QDExpression x = independent_variable();
    SwapInDummyVars(e);
    SwapInDummyVars(x);
    // The formula and the variable must have gone through the same renaming, or the function would
    // not find its variable in the formula.
    set_graph(new SimpleGraph(MakeGraphFunction(e, x)));
}

QDExpression gfunction::expression() const {
    auto* g = dynamic_cast<SimpleGraph*>(graph());
    CASExpressionFunction* f = g ? CasFunction(g->f) : nullptr;
    return f ? f->source : QDExpression();
}

CLinearMathObject gfunction::AsMathInput() const { return CLinearMathObject(new StringMathObject(AsString())); }

bool gfunction::is_valid() { return IsAcceptableFunction(expression()); }

void gfunction::Write(QDWriteFile& file) {
    gobject::Write(file);
    expression().AsString().Write(file);
}

void gfunction::Read(QDReadFile& file) {
    gobject::Read(file);
    QDString text;
    text.Read(file);
    // The check comes before set_function, so a failed read leaves the current curve in place.
    if (file.ErrorFlag()) return;
    set_function(text);
}

bool gfunction::same_data(gobject* other) {
    auto* f = dynamic_cast<gfunction*>(other);
    // The type test is needed because a polar curve derives from gfunction and passes the cast as
    // well.
    return f && f->type() == type() && SameExpression(expression(), f->expression());
}

void gfunction::copy_data(gobject* other) {
    auto* f = dynamic_cast<gfunction*>(other);
    // Derived kinds such as polar are refused here: their formula is not a function of x.
    if (!f || f->type() != gtype::kFunction) return;
    QDExpression e = f->expression();
    e.OwnContents();
    set_function_from_expression(e);
}

void gfunction::move(s_point v) {
    Graph* old = graph();
    const QDExpression f = expression();
    if (!old || f.IsEmpty()) return;
    {
        VerifyScope verify;
        QDExpression x = independent_variable();
        SwapInDummyVars(x);
        // Moving x^2 by (2, 3) gives raised = x^2 + 3 and shift = x - 2; substituting shift for x
        // then yields (x - 2)^2 + 3.
        QDExpression raised = f.ApplyBinary(TAG_PLUS, QDExpression(v.y));
        raised.Evaluate();
        QDExpression shift = x.ApplyBinary(TAG_MINUS, QDExpression(v.x));
        shift.Evaluate();
        alg_expr_node* moved = nullptr;
        if (raised.GetInternalExpression() && shift.GetInternalExpression())
            moved = extern_subst_and_eval(raised.GetInternalExpression(), x.GetInternalExpression(),
                                          shift.GetInternalExpression());
        // A null or error result skips the installation, and the object keeps its old curve.
        if (moved && moved->tag != TAG_ERROR) {
            QDExpression e(moved);
            auto* g = new SimpleGraph(MakeGraphFunction(e, x));
            // The domain must be taken from old before set_graph, which may delete that graph.
            g->SetParameterDomain(old->ParameterDomain());
            set_graph(g);
            SetChangedByUser(true);
        }
        if (moved) extern_delete(moved, std::free);
    }
    reset_cache();
}

// ---- gpolar_function

gpolar_function::gpolar_function() { set_function(QDString(), SWInterval()); }

gpolar_function::gpolar_function(const QDString& r, const SWInterval& theta) { set_function(r, theta); }

gpolar_function::gpolar_function(alg_expr_node* r, const SWInterval& theta) {
    QDExpression e;
    if (r) e = QDExpression(swap_in_dummyvars(r));
    set_function(e, theta);
}

QDExpression gpolar_function::angle_variable() { return QDExpression(kTheta, 0); }

SWInterval gpolar_function::interval() const { return graph() ? graph()->ParameterDomain() : SWInterval(); }

// interval() is evaluated before the new graph replaces the one it reads from, so the angle range
// survives a change of formula.
void gpolar_function::set_function(const QDString& r) { set_function(r, interval()); }

void gpolar_function::set_function(const QDString& r, const SWInterval& theta) {
    QDExpression e(r, 0);
    set_function(e, theta);
}

void gpolar_function::set_function(QDExpression& r, const SWInterval& theta) {
    QDExpression variable = angle_variable();
    SwapInDummyVars(r);
    SwapInDummyVars(variable);
    set_graph(new PolarGraph(MakeGraphFunction(r, variable), theta));
}

QDExpression gpolar_function::expression() const {
    // The base version looks for a SimpleGraph and would answer empty here. AsString, is_valid and
    // same_data reach this override through the virtual call.
    auto* g = dynamic_cast<PolarGraph*>(graph());
    CASExpressionFunction* f = g ? CasFunction(g->rFunction) : nullptr;
    return f ? f->source : QDExpression();
}

void gpolar_function::Write(QDWriteFile& file) {
    gobject::Write(file);
    expression().AsString().Write(file);
    interval().Write(file);
}

void gpolar_function::Read(QDReadFile& file) {
    gobject::Read(file);
    QDString text;
    text.Read(file);
    SWInterval theta;
    // The order matches Write: common record, text, interval. Errors are tested once, after all
    // three.
    theta.Read(file);
    if (file.ErrorFlag()) return;
    set_function(text, theta);
}

void gpolar_function::copy_data(gobject* other) {
    auto* f = dynamic_cast<gpolar_function*>(other);
    if (!f) return;
    QDExpression e = f->expression();
    e.OwnContents();
    set_function(e, interval());
}
