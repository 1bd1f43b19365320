/*
 * Turns a CAS expression into a callable real function, with the symbolic preparation done in the
 * constructor and only numeric evaluation on each call. The prepared tree, the variable and the
 * source expression are kept side by side, with a flag that makes calls return an undefined value
 * once the expression is found unusable. Both the symbolic step and the numeric calls run in the
 * graph angle unit, set through a scope guard because the angle mode is shared kernel state.
 */
#include "apps/graphics/CASExpressionFunction.h"

#include <cstdlib>

#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Tags.h"
#include "system/GeometrySetupFlags.h"

namespace {

constexpr uint8_t kTagIntegral = 35;
constexpr uint8_t kTagSin = 21, kTagCos = 22, kTagTan = 23;
constexpr uint8_t kTagArcSin = 24, kTagArcCos = 25, kTagArcTan = 26;
constexpr uint8_t kTagDegreeMark = 184, kTagRadianMark = 185;
constexpr const char* kPlaceholder = "A_B_C";

// Puts the kernel into the geometry and graph angle unit for a scope.
class GraphAngleMode {
public:
    GraphAngleMode() : m_saved(alg_get_angle_mode()) {
        // A unit outside 0 to 2 leaves the current mode in force; the destructor then just sets
        // the saved mode again.
        const int unit = GetGeometryGraphFormat();
        if (unit >= 0 && unit <= 2) alg_set_angle_mode(unit);
    }
    ~GraphAngleMode() { alg_set_angle_mode(m_saved); }
    GraphAngleMode(const GraphAngleMode&) = delete;
    GraphAngleMode& operator=(const GraphAngleMode&) = delete;

private:
    int m_saved;
};

bool holdsAngles(const alg_expr_node* tree) {
    // Each query takes three tags, so the eight are spread over three calls, with 0 in the spare
    // place.
    return extern_type_is_present(tree, kTagDegreeMark, kTagRadianMark, kTagSin) ||
           extern_type_is_present(tree, kTagCos, kTagTan, kTagArcSin) ||
           extern_type_is_present(tree, kTagArcCos, kTagArcTan, 0);
}

// The tree with every occurrence of from replaced by to; null on failure.
alg_expr_node* substituted(const QDExpression& e, const alg_expr_node* from, const alg_expr_node* to) {
    const alg_expr_node* tree = e.GetInternalExpression();
    return tree ? extern_subst(tree, from, to) : nullptr;
}

} // namespace

CASExpressionFunction::CASExpressionFunction(const QDExpression& expression, const QDExpression& var, bool simplify,
                                             bool isInvalid)
    : working(expression), variable(var), source(expression), invalid(isInvalid) {
    if (simplify) {
        alg_expr_node* placeholder = extern_create_symbol(kPlaceholder);
        const alg_expr_node* v = variable.GetInternalExpression();
        if (placeholder && placeholder->tag == TAG_SYMBOL && v) {
            // The variable is exchanged for the placeholder during evaluation and put back
            // afterwards. If either substitution yields null, working keeps the expression it was
            // given.
            if (alg_expr_node* renamed = substituted(working, v, placeholder)) {
                QDExpression w(renamed);
                extern_delete(renamed, std::free);
                alg_protect(placeholder);
                alg_set_graph_calc_ok();
                {
                    // The inner block restores the angle mode as soon as the evaluation ends. An
                    // expression with angle marks or trigonometric functions skips Evaluate but
                    // still makes the trip through the placeholder.
                    GraphAngleMode angle;
                    if (!holdsAngles(w.GetInternalExpression())) w.Evaluate();
                }
                alg_unprotect(placeholder);
                alg_clear_graph_calc_ok();
                if (alg_expr_node* back = substituted(w, placeholder, v)) {
                    working = QDExpression(back);
                    extern_delete(back, std::free);
                }
            }
        }
        extern_delete(placeholder, std::free);
    }
    // Checked with or without simplify. This can only set the flag, so a true isInvalid from the
    // caller stays.
    if (InvalidExpression(working)) invalid = true;
}

// Takes the working form as given, with no evaluation and no validity check; clone relies on this
// to hand on finished work.
CASExpressionFunction::CASExpressionFunction(const QDExpression& sourceExpression,
                                             const QDExpression& workingExpression, const QDExpression& var,
                                             bool isInvalid)
    : working(workingExpression), variable(var), source(sourceExpression), invalid(isInvalid) {}

bool CASExpressionFunction::InvalidExpression(QDFuzzyExpression& e) {
    if (!e.HasUsableExpression()) return true;
    return extern_type_is_present(e.GetInternalExpression(), kTagIntegral, 0, 0) != 0;
}

SCReal CASExpressionFunction::operator()(SCReal x) {
    if (invalid) return SCReal(SC_INDETERMINATE);
    // The return value is computed before the guard is destroyed, so the whole evaluation sees the
    // graph unit.
    GraphAngleMode angle;
    return SCReal(working.GeomGraphAtOBCD(variable, x.Value(), 1));
}

SCFunction* CASExpressionFunction::clone() { return new CASExpressionFunction(source, working, variable, invalid); }
