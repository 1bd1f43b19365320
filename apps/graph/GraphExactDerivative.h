// The derivatives of one graph item as formulas from the CAS, taken once
// and then valued at each point on the working form with the digits their
// error bound proves: a difference quotient of 15-digit values keeps only
// some seven right digits.
#pragma once

#include <string>

#include "cas/kernel/QDExpression.h"
#include "numbers/obcd.h"

class GraphFunction;

// While it lives, the CAS keeps the named variable a symbol: a value the
// user stored in it (3 in x, say) must not stand in for the variable of a
// derivative taken of a graph's formula.
class KeptSymbol {
public:
    explicit KeptSymbol(const char* name);
    ~KeptSymbol();
    KeptSymbol(const KeptSymbol&) = delete;
    KeptSymbol& operator=(const KeptSymbol&) = delete;

private:
    std::string name_;
    bool kept_ = false;
};

class GraphExactDerivative {
public:
    // What At gives: the slope of a y=f(x) item, dx/dy of an x=f(y) item,
    // dx/dt and dy/dt of a parametric item, dr/dtheta of a polar item, and
    // dy/dx of either of the last two.
    enum Kind { kFirst, kSecond, kSlope };

    // Asks the CAS for the item's derivatives (nothing for a list item, a
    // condition, a shade or an empty formula).
    explicit GraphExactDerivative(const GraphFunction& f);

    // The derivative at v; false where there is no formula for it or its
    // value is not proven to 3 digits (the caller then takes the quotient).
    bool At(Kind kind, const obcd& v, obcd& out) const;

private:
    QDExpression var_;
    QDExpression first_, second_, slope_;
};
