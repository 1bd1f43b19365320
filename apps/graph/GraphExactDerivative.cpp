/*
 * Builds derivative formulas for one graph item by sending "diff(...)" requests to the CAS, then
 * evaluates them at given points. The constructor does all the symbolic work once, choosing the
 * variable and the formulas from the item's kind flags. Whatever cannot be derived stays an empty
 * expression, which At reports as false. During each request a KeptSymbol guards the variable, so
 * that its stored value does not enter the formula.
 */
#include "apps/graph/GraphExactDerivative.h"

#include <string>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSystemNames.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/WorkingValue.h"
#include "core/QDString.h"

KeptSymbol::KeptSymbol(const char* name) : name_(name ? name : "") {
    if (name_.empty())
        return;
    alg_expr_node* s = exCreateSymbol(name_.c_str());
    if (!s)
        return;
    // A non-null result means the protection was refused, and it has to be freed here. kept_ then
    // stays false, so the destructor does not lift a protection this object never obtained.
    if (alg_expr_node* refused = alg_protect(s))
        alg_delete(refused);
    else
        kept_ = true;
    alg_delete(s);
}

// Makes a fresh symbol from the name, since the constructor freed its own.
KeptSymbol::~KeptSymbol() {
    if (!kept_)
        return;
    if (alg_expr_node* s = exCreateSymbol(name_.c_str())) {
        alg_unprotect(s);
        alg_delete(s);
    }
}

namespace {

std::string Ascii(const char* text) {
    const QDString a = ConvertToAscii(reinterpret_cast<const unsigned char*>(text ? text : ""));
    return a.Text() ? a.Text() : "";
}

// The CAS's derivative, or an empty expression where it found none (an
// error, or a derivative it left as a diff).
QDExpression Derivative(const std::string& formula, const std::string& var, const char* symbol) {
    // Lives until the function returns, so it covers the evaluation done by the QDExpression
    // constructor below.
    const KeptSymbol kept(symbol);
    const std::string request = "diff(" + formula + "," + var + ")";
    int code = 0, position = 0;
    QDExpression e(QDString(request.c_str()), &code, 1, &position, 1);
    const alg_expr_node* t = e.GetInternalExpression();
    // A diff left anywhere in the tree counts as failure, since it could not be valued as a plain
    // formula.
    if (code || !t || t->tag == TAG_ERROR || alg_type_is_present(t, TAG_DIFF))
        return QDExpression();
    return e;
}

} // namespace

GraphExactDerivative::GraphExactDerivative(const GraphFunction& f) {
    using namespace graphbcd;
    // Returning early leaves every expression empty, and At then answers false for each kind.
    if ((f.kindFlags & (GK_LIST | GK_CONDITION | GK_SHADE)) || !f.text || !*f.text)
        return;
    const std::string first = Ascii(f.text);
    if (f.kindFlags & (GK_X | GK_Y)) {
        const char* name = (f.kindFlags & GK_X) ? "x" : "y";
        var_.SetSymbol(name);
        first_ = Derivative(first, name, name);
        return;
    }
    if (!(f.kindFlags & GK_T))
        return;
    if (f.kindFlags & GK_PARAMETRIC) {
        // Without the y formula there is no slope, and not even dx/dt is taken.
        if (!f.text2 || !*f.text2)
            return;
        var_.SetSymbol("t");
        first_ = Derivative(first, "t", "t");
        second_ = Derivative(Ascii(f.text2), "t", "t");
    } else {
        var_.SetSymbol(graphnames::kTheta);
        const std::string theta = Ascii(graphnames::kTheta);
        // The brackets keep a sum together: 1+t must become (1+t)*sin(t), not 1+t*sin(t).
        const std::string r = "(" + first + ")";
        first_ = Derivative(first, theta, graphnames::kTheta);
        // y = r sin(theta) and x = r cos(theta) as one quotient, so that the
        // bound sees the sums that cancel near a vertical tangent.
        QDExpression dy = Derivative(r + "*sin(" + theta + ")", theta, graphnames::kTheta);
        QDExpression dx = Derivative(r + "*cos(" + theta + ")", theta, graphnames::kTheta);
        if (!dy.IsEmpty() && !dx.IsEmpty())
            slope_ = dy.ApplyBinary(TAG_DIVIDE, dx);
        return;
    }
    // dy/dt over dx/dt; if either is missing the slope stays empty, while the one that was found
    // can still be asked for.
    if (!first_.IsEmpty() && !second_.IsEmpty())
        slope_ = second_.ApplyBinary(TAG_DIVIDE, first_);
}

bool GraphExactDerivative::At(Kind kind, const obcd& v, obcd& out) const {
    // Each kind stands alone, so a missing slope does not block the first derivative.
    const QDExpression& d = kind == kFirst ? first_ : kind == kSecond ? second_ : slope_;
    if (d.IsEmpty() || var_.IsEmpty() || !graphbcd::IsNumber(v))
        return false;
    return alg_working_value_at(d.GetInternalExpression(), var_.GetInternalExpression(), v, &out);
}
