// The tutor's checker against the real CAS: solving lines, comparing them
// and refusing what it cannot judge or must not run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/addins/vexo/CSolver.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"

namespace {

// There is no glyph conversion here, so two-byte characters are written out as raw bytes in the
// lines below.
QDString Q(const char* s) { return QDString(s); }

class VexoSolver : public castest::NumericTest {
protected:
    // A null condition means none: the solver then gets an empty text and a false flag. The result
    // object belongs to the caller, so its status and text are copied into the returned pair
    // before the pointer frees it.
    static std::pair<int, std::string> Compare(const char* a, const char* b, calcMode mode = equationMode,
                                               const char* condition = nullptr) {
        QDString c(condition ? condition : "");
        std::unique_ptr<CompareResult> r(CSolver::CompareEquations(Q(a), Q(b), mode, condition != nullptr, c));
        return {r->status, r->reason.Text()};
    }
};

// An equation true for all x comes back as {x=x}, and one that can never hold as the words No
// Solution without brackets. Other solutions keep the curly brackets of the CAS list.
TEST_F(VexoSolver, SolvesOneRelation) {
    EXPECT_STREQ(CSolver::SolveEquation(Q("2x=2x"), 'x', false, Q("")).Text(), "{x=x}");
    EXPECT_STREQ(CSolver::SolveEquation(Q("x=0"), 'x', false, Q("")).Text(), "{x=0}");
    EXPECT_STREQ(CSolver::SolveEquation(Q("2x+3=7"), 'x', false, Q("")).Text(), "{x=2}");
    EXPECT_STREQ(CSolver::SolveEquation(Q("x=x+1"), 'x', false, Q("")).Text(), "No Solution");
    // Lists and chains come back as written; the condition counts only when asked for.
    EXPECT_STREQ(CSolver::SolveEquation(Q("x=1,x=2"), 'x', false, Q("")).Text(), "x=1,x=2");
    EXPECT_STREQ(CSolver::SolveEquation(Q("1<x<3"), 'x', false, Q("")).Text(), "1<x<3");
    // The same condition is passed twice and only the flag differs: with false both roots stay,
    // with true x>0 drops -2.
    EXPECT_STREQ(CSolver::SolveEquation(Q("x^2=4"), 'x', false, Q("x>0")).Text(), "{x=-2,x=2}");
    EXPECT_STREQ(CSolver::SolveEquation(Q("x^2=4"), 'x', true, Q("x>0")).Text(), "{x=2}");
    // A line without a relation has no left side to collect on, and the text "error" reports this.
    EXPECT_STREQ(CParser::PutAllTermsOnLeftOfSeparator(Q("x+1")).Text(), "error");
}

// Two bounds on the same variable are joined into one chain. A part such as x=x is true for every
// x and drops out. For 1<2x+1<5 the steps are minus 1, then half, giving 0<x<2. With "or" in the
// line, each side is handled by itself, so x<0 is not drawn into the chain.
TEST_F(VexoSolver, ChainsInequalities) {
    EXPECT_STREQ(CParser::Transform(Q("x>1 and x<3"), 'x').Text(), "1<x<3");
    EXPECT_STREQ(CParser::Transform(Q("x>1 and x=x"), 'x').Text(), "x>1");
    EXPECT_STREQ(CParser::ParseInequationWithoutAnd(Q("3>x>1"), 'x').Text(), "3>x>1");
    EXPECT_STREQ(CParser::ParseInequationWithoutAnd(Q("1<2x+1<5"), 'x').Text(), "0<x<2");
    EXPECT_STREQ(CParser::ParseInequationWithAnd(Q("x<0 or x>1 and x<5"), 'x').Text(), "x<0 or 1<x<5");
}

TEST_F(VexoSolver, ComparesLines) {
    // The text is compared character by character, so the space that ends the first literal
    // matters.
    const char* eqMsg = "The first line of the current zone is an equation. Therefore you are in equation mode. "
                        "Enter an equation, like 2x+3=17, in each box. Ensure there is an equals sign in each box.";
    // Status 0 means the lines agree and 1 that they differ or do not fit together. Status 2 means
    // no judgement, with the cause as reason, and 3, with an empty reason, that there was nothing
    // to compare. A typed No Solution agrees with x=x+1, but two equations that merely both
    // evaluate to it get status 2.
    struct Case {
        const char *a, *b;
        calcMode mode;
        int status;
        const char* reason;
    } cases[] = {
        {"2x+3=7", "2x=4", equationMode, 0, "2x+3=7 == 2x=4"},
        {"2x+3=7", "x=3", equationMode, 1, "2x+3=7 != x=3"},
        {"x^2=4", "x=2 or x=-2", equationMode, 0, "x^2=4 == x=2,x=-2"},
        {"x^2=4", "x=2", equationMode, 1, "x^2=4 != x=2"},
        {"x^2=4", "x=1,x=2", equationMode, 2, "Please use 'or' instead of the character ,"},
        {"2x=4", "2x<4", equationMode, 1, eqMsg},
        {"x=1", "y=1", equationMode, 1, "Equations do not share a common variable"},
        {"x=x+1", "No Solution", equationMode, 0, "x=x+1 == No Solution"},
        {"x=x+1", "2=3+x-x", equationMode, 2, "Both equations evaluated to: 'No Solution'"},
        {"2x=2x", "x+1=x+1", equationMode, 2, "Both equations evaluated to: x in R"},
        {"2x=2x", "x=x", equationMode, 0, "2x=2x == x=x"},
        {"2x=2x", "0=0", equationMode, 1, "Equations do not share a common variable"},
        {"x+y=3", "x=4-y", equationMode, 1, "x+y=3 != x=4-y"},
        {"x+y=3", "x=3-y", equationMode, 0, "x+y=3 == x=3-y"},
        {"2x<4", "x<2", inequationMode, 0, "2x<4 == x<2"},
        {"1<2x+1<5", "x>0 and x<2", inequationMode, 0, "0<x<2 == 0<x<2"},
        {"sin(x)=0", "x=0", equationMode, 2, "sin is not supported"},
        {"", "x=1", equationMode, 3, ""},
        {"x+1", "x+2", expressionMode, 3, ""},
    };
    // The reason shows the lines after rewriting, not as typed: "x=2 or x=-2" appears with a
    // comma, and both inequalities of the chained case appear as 0<x<2.
    for (const Case& c : cases)
        EXPECT_EQ(Compare(c.a, c.b, c.mode), std::make_pair(c.status, std::string(c.reason))) << c.a << " / "
                                                                                                << c.b;
}

TEST_F(VexoSolver, ConditionsAreAppliedAsConditions) {
    // Without the condition this pair has status 1, because x=2 misses the root -2; x>0 removes
    // that root.
    EXPECT_EQ(Compare("x^2=4", "x=2", equationMode, "x>0").first, 0);
    // The second try puts the student's condition and the fixed values each
    // behind a bar of their own.
    QDString condition("x>0");
    EXPECT_TRUE(CSolver::AreSimilar(Q("x+y=3"), Q("x=3-y"), 'x', true, condition));
    // The call takes the condition by reference and changes it, so it is set anew before each use.
    condition = Q("y>0");
    // The second try fixes y at 5, which makes the lines x=-2 and x=-1, and they still differ. The
    // value stays behind in the condition, where the next check reads it.
    EXPECT_FALSE(CSolver::AreSimilar(Q("x+y=3"), Q("x=4-y"), 'x', true, condition));
    EXPECT_STREQ(condition.Text(), "y>0|y=5");
}

// The reasons are compared in full, so a line must be refused by the intended rule and not by
// another that also fits. A call such as f(x) is refused under the same message as stores and open
// brackets.
TEST_F(VexoSolver, RefusesWhatItCannotJudgeOrMustNotRun) {
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"x!=2", "The ! character is not supported"},
        {"{x}=2", "Entries with curly brackets are not supported"},
        {"x=1|x>0", "The | character is not supported"},
        {"cos(x)=1", "cos is not supported"},
        {"ln(x)=1", "Non constant argument are not supported for ln"},
        {"x=1:y=2", "Commands, stores and unbalanced brackets are not supported"},
        {"x=(1", "Commands, stores and unbalanced brackets are not supported"},
        {"2\xEE\x0Fy=2", "Commands, stores and unbalanced brackets are not supported"},
        {"f(x)=2", "Commands, stores and unbalanced brackets are not supported"},
        {"x=expand((y+1)^2)", "Commands, stores and unbalanced brackets are not supported"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CompareResult> r(CSolver::IsValid(Q(c.line)));
        EXPECT_EQ(r->status, 2) << c.line;
        EXPECT_STREQ(r->reason.Text(), c.reason) << c.line;
    }
    // These lie close to the refused lines: ln is accepted with a constant argument, and a line
    // with no relation passes at this stage.
    for (const char* fine : {"ln(2)=x", "tan(x)=1", "x=2", "No Solution", "2x+3"}) {
        std::unique_ptr<CompareResult> r(CSolver::IsValid(Q(fine)));
        EXPECT_EQ(r->status, 0) << fine << " " << r->reason.Text();
    }
}

TEST_F(VexoSolver, CraftedLinesRunNothing) {
    // A line that would store into a variable if it ran as a command.
    ASSERT_EQ(Compare("x=1", "x=1\xEE\x0Fz").first, 2);
    // This line has as many opening as closing brackets, yet it closes one too many before it
    // opens the last. Counting totals would therefore not notice it; the order matters.
    ASSERT_EQ(Compare("x=1", "x=(1)):x\xEE\x0Fz:(1").first, 2);
    EXPECT_FALSE(CSolver::JudgeEqual(Q("1"), Q("1)\xEE\x0Fz:(1"), false, Q("")));
    // The condition is checked like the two expressions, as it becomes part of what is evaluated.
    EXPECT_FALSE(CSolver::JudgeEqual(Q("1"), Q("1"), true, Q("x=1:5\xEE\x0Fz")));
    // This check must come last. The name z evaluates to itself only while nothing is stored in
    // it, so it covers all four calls above.
    QDExpression z("z", 1);
    EXPECT_STREQ(z.AsString().Text(), "z");
}

TEST_F(VexoSolver, JudgesExpressions) {
    EXPECT_TRUE(CSolver::JudgeEqual(Q("2x+4"), Q("2(x+2)"), false, Q("")));
    EXPECT_FALSE(CSolver::JudgeEqual(Q("2x+4"), Q("2x+5"), false, Q("")));
    // These differ in general but agree at x=1, where both are 1, so the next call accepts them
    // under that condition.
    EXPECT_FALSE(CSolver::JudgeEqual(Q("x^2"), Q("x"), false, Q("")));
    EXPECT_TRUE(CSolver::JudgeEqual(Q("x^2"), Q("x"), true, Q("x=1")));
}

} // namespace
