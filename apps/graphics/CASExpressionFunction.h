// A function of one variable given by a CAS expression, evaluated by the
// kernel's fast numeric route in real-result mode and in the angle unit of
// the geometry and graph set-up. The symbolic work happens once, when the
// function is made.
#pragma once

#include "apps/graphics/SCFunction.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/QDFuzzyExpression.h"

class CASExpressionFunction : public SCFunction {
public:
    // With simplify the expression is evaluated symbolically first (not
    // when it holds angles or trigonometric functions).
    CASExpressionFunction(const QDExpression& expression, const QDExpression& var, bool simplify, bool invalid);
    CASExpressionFunction(const QDExpression& sourceExpression, const QDExpression& workingExpression,
                          const QDExpression& var, bool invalid);

    // No usable tree, or an integral inside.
    static bool InvalidExpression(QDFuzzyExpression& e);

    using SCFunction::operator();
    // Undefined for an invalid function; otherwise the kernel's value, a
    // non-real result or failure as an undefined or error value.
    SCReal operator()(SCReal x) override;
    SCFunction* clone() override;

    QDFuzzyExpression working;
    QDExpression variable;
    QDExpression source;
    bool invalid = false;
};
