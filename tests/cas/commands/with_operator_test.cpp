#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

namespace {

class WithOperator : public EntryTest {};

// Equation conditions substitute; a number on the left of a lone equation
// is refused, while list elements have their sides put right first.
TEST_F(WithOperator, EquationConditions) {
    ExpectRows({
        {"x^2+1|x=2", "5", "5"},
        {"x+y|{x=1,y=2}", "3", "3"},
        {"x+y|x=1 and y=2", "3", "3"},
        {"1|x=2", "1", "1"},
        {"x+1|5=x", "error 43", "error 43"},
        {"x+1|{5=x}", "6", "6"},
        {"x|{}", "error 43", "error 43"},
    });
}

// Relation conditions filter relation results: kept, narrowed, or No
// Solution when nothing is left; truth values decide at once.
TEST_F(WithOperator, RelationConditions) {
    ExpectRows({
        {"{x=2,x=-2}|x>0", "(list (#70 x 2))", "(list (#70 x 2))"},
        {"x>3|x<1", "(#83)", "(#83)"},
        {"x>1|x>3", "(#72 x 3)", "(#72 x 3)"},
        {"{x=2,x=-2}|x>5", "(#83)", "(#83)"},
        {"x+1|true", "(+ 1 x)", "(+ 1 x)"},
        {"x+1|false", "(#83)", "(#83)"},
        {"x=2|y>0", "(#70 x 2)", "(#70 x 2)"},
    });
}

} // namespace
