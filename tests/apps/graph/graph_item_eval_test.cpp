/*
 * Evaluates graph items at single points and checks the returned status, the value as text and the
 * system variables that the evaluation publishes. Formula text passes through Code, then a
 * GraphFunction writes its results by reference from XY, XtYtr or PlotData. A point without a
 * value is success with undef, while a failure has a nonzero status, so both parts of an answer
 * matter. Data and sequence plots take their numbers from matrices that must be made before the
 * call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "GraphItemFixture.h"
#include "apps/graph/GraphFunction.h"
#include "cas/kernel/EntryLine.h"
#include "numbers/Cal.h"
#include "system/SetupFlags.h"

namespace {

using bcdtest::T;
using bcdtest::X;

class GraphItemEval : public graphtest::GraphItemTest {
protected:
    // y of a y=f(x) item at x: "status value".
    std::string Y(const std::string& text, const std::string& at, int listIndex = 0) {
        const std::string code = Code(text);
        GraphFunction item(0x108, code.c_str(), 1, 0, 0);
        obcd x = X(at), y = X("0");
        const int e = item.XY(y, x, listIndex, 0, 0);
        return std::to_string(e) + " " + T(y);
    }
};

TEST_F(GraphItemEval, FunctionsOfXGiveValuesGapsOrErrors) {
    EXPECT_EQ(Y("x^2", "3"), "0 9");
    // List elements count from 1: index 3 picks 3x, which is 6 at x = 2.
    EXPECT_EQ(Y("{x,2x,3x}", "2", 3), "0 6");
    // An element the list does not have is a failure, not a gap.
    EXPECT_EQ(Y("{x,2x,3x}", "2", 4), "9 err9");
    // No real value there: an undefined point and success.
    EXPECT_EQ(Y("x^(1/2)", "-1"), "0 undef");
    EXPECT_EQ(Y("ln(x)", "0"), "0 undef");
    // Comparisons are numbers.
    EXPECT_EQ(Y("x>2", "3"), "0 1");
    EXPECT_EQ(Y("x>2", "1"), "0 0");
    // Another variable is a failure.
    EXPECT_EQ(Y("x+qq", "1").substr(0, 3), "65 ");
}

// Sums and products at each point: summed term by term, by a closed form
// (also where the range is too long to add up), with bounds from x.
TEST_F(GraphItemEval, SumsAndProductsGiveTheirValueAtEachPoint) {
    EXPECT_EQ(Y("\xEE\x51(sin(k*x)/k^2,k,1,20)", "1"), "0 1.01393927411006");
    // The endless sum is pi^2/6, about 1.644934, and x = 1 is added to it.
    EXPECT_EQ(Y("\xEE\x51(1/k^2,k,1,\xEE\x05)+x", "1"), "0 2.64493406684823");
    // The powers of 0.5 from k = 0 approach 1/(1 - 0.5) = 2, and what is left after 40000 terms is
    // far below the last digit shown.
    EXPECT_EQ(Y("\xEE\x51(x^k,k,0,40000)", "0.5"), "0 2");
    EXPECT_EQ(Y("\xEE\x51(k,k,1,abs(x))", "-3"), "0 6");
    EXPECT_EQ(Y("\xEE\x52(1+x/k,k,1,5)", "1"), "0 6");
}

TEST_F(GraphItemEval, TheCurrentPointIsPublishedInTheItemsOrientation) {
    const std::string code = Code("x^(1/2)");
    GraphFunction ofX(0x108, code.c_str(), 1, 0, 0);
    obcd at = X("-1"), result = X("0");
    ASSERT_EQ(ofX.XY(result, at, 0, 0, 0), 0);
    // For kind 0x108 the input goes to the first variable and the result to the second. An
    // undefined result is published as well, so no value from an earlier point stays behind.
    EXPECT_EQ(Published("\xE4\x30"), "-1");
    EXPECT_EQ(Published("\xE4\x31"), "undef");

    const std::string ofYText = Code("2y");
    GraphFunction ofY(0x208, ofYText.c_str(), 1, 0, 0);
    at = X("4");
    // The result may be the input's own storage.
    ASSERT_EQ(ofY.XY(at, at, 0, 0, 0), 0);
    EXPECT_EQ(T(at), "8");
    EXPECT_EQ(Published("\xE4\x30"), "8");
    // Here the input is y, so the roles swap. The 4 must still be published although at now holds
    // 8, so the input has to be saved before the result is written.
    EXPECT_EQ(Published("\xE4\x31"), "4");
}

TEST_F(GraphItemEval, ConvertedExpressionsAndPairs) {
    GraphFunction item(0x108, "", 1, 0, 0);
    int code = 0;
    const std::string text = Code("{x+1,x*2}");
    unsigned char* flat = extern_str_to_flat(text.c_str(), std::malloc, &code);
    ASSERT_NE(flat, nullptr);
    obcd at = X("3"), y = X("0");
    // The item's own text is empty, so the 6 can only come from the second element of the
    // converted list, 3 * 2.
    EXPECT_EQ(item.XY(y, at, 2, flat), 0);
    EXPECT_EQ(T(y), "6");
    obcd lower, upper;
    EXPECT_EQ(item.XY(at, lower, upper, flat), 0);
    EXPECT_EQ(T(lower) + " " + T(upper), "4 6");
    std::free(flat);
    // Nothing published by these forms.
    EXPECT_EQ(Published("\xE4\x30"), "missing");

    const std::string roots = Code("{x^(1/2),1}");
    flat = extern_str_to_flat(roots.c_str(), std::malloc, &code);
    ASSERT_NE(flat, nullptr);
    at = X("-4");
    EXPECT_EQ(item.XY(at, lower, upper, flat), 0);
    std::free(flat);
    EXPECT_EQ(T(lower), "undef");
}

TEST_F(GraphItemEval, PolarPointsUseTheAngleUnitAndRoundTheirCosine) {
    SetGSETUP_FLAG(GSETUP_ANGLE, 0); // degrees
    const std::string code = Code("2");
    GraphFunction polar(0x40A, code.c_str(), 1, 0, 0);
    obcd x, y, r, t = X("90");
    ASSERT_EQ(polar.XtYtr(x, y, r, t, 0, 0), 0);
    // The cosine of 90 degrees has to come out as exactly 0, since a tiny remainder would show in
    // the text.
    EXPECT_EQ(T(x), "0");
    EXPECT_EQ(T(y), "2");
    EXPECT_EQ(T(r), "2");
    EXPECT_EQ(Published("\xE4\x33"), "2");
    EXPECT_EQ(Published("\xE4\x34"), T(X("90")));
    EXPECT_EQ(Published("\xE4\x30"), "0");
    EXPECT_EQ(Published("\xE4\x31"), "2");

    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    const std::string byTheta = Code(std::string(graphtest::kTheta) + "^(1/2)");
    GraphFunction root(0x40A, byTheta.c_str(), 1, 0, 0);
    t = X("-1");
    ASSERT_EQ(root.XtYtr(x, y, r, t, 0, 0), 0);
    EXPECT_EQ(T(r), "undef");
    EXPECT_EQ(T(x), "undef");
    EXPECT_EQ(T(y), "undef");
}

TEST_F(GraphItemEval, ParametricPointsAndTheirFailures) {
    const std::string xt = Code("t+1");
    const std::string yt = Code("2t");
    GraphFunction item(0x409, xt.c_str(), yt.c_str(), 1, 0, 0);
    obcd x, y, r, t = X("3");
    ASSERT_EQ(item.XtYtr(x, y, r, t, 0, 0), 0);
    EXPECT_EQ(T(x) + " " + T(y), "4 6");
    EXPECT_EQ(Published("\xE4\x35"), "3");
    EXPECT_EQ(Published("\xE4\x30"), "4");
    EXPECT_EQ(Published("\xE4\x31"), "6");

    const std::string bad = Code("t+qq");
    GraphFunction failing(0x409, xt.c_str(), bad.c_str(), 1, 0, 0);
    x = X("0");
    y = X("0");
    const int e = failing.XtYtr(x, y, r, t, 0, 0);
    // The y formula uses a variable other than t: its status 65 is returned and also stored in y
    // as an error value.
    EXPECT_EQ(e, 65);
    EXPECT_EQ(T(y), "err65");
    GraphFunction empty(0x409, "", yt.c_str(), 1, 0, 0);
    EXPECT_NE(empty.XtYtr(x, y, r, t, 0, 0), 0);
    EXPECT_EQ(T(x).substr(0, 3), "err");
}

TEST_F(GraphItemEval, BooleanAndErrorConversions) {
    obcd v = X("true");
    EXPECT_EQ(Graph_convert_OBC(v), 0);
    EXPECT_EQ(T(v), "1");
    v = X("false");
    EXPECT_EQ(Graph_convert_OBC(v), 0);
    EXPECT_EQ(T(v), "0");
    v = X("2.5");
    EXPECT_NE(Graph_convert_OBC(v), 0);
    EXPECT_EQ(T(v), "2.5");
    // These codes mean no value at this point, so they turn into undef and success. Code 9 below
    // is a true failure: it returns 1 and keeps the value.
    for (int e : {3, 14, 15, 16, 17, 18, 27, 53}) {
        v = X("1");
        EXPECT_EQ(Graph_convert_error(e, v), 0) << e;
        EXPECT_EQ(T(v), "undef") << e;
    }
    v = X("1");
    EXPECT_EQ(Graph_convert_error(0, v), 0);
    EXPECT_EQ(T(v), "1");
    EXPECT_EQ(Graph_convert_error(9, v), 1);
    EXPECT_EQ(T(v), "1");
}

TEST_F(GraphItemEval, DataPlotsReadTheTableMatrix) {
    // Row 2 holds 2 and then 20 to 25, so an expected number names the cell that was read. For
    // kind 0x400908 at column 1, y moves from 21 to 22 when wide is set.
    MakeMatrix("\xE4\x2F", {{"1", "10", "11", "12", "13", "14", "15"}, {"2", "20", "21", "22", "23", "24", "25"}});
    struct Case {
        unsigned kind;
        bool wide;
        int column;
        std::string x, y;
    };
    const Case cases[] = {
        {0x400908, false, 1, "2", "21"},  {0x400908, true, 1, "2", "22"},  {0x400A08, false, 0, "20", "2"},
        {0x400C09, false, 1, "22", "23"}, {0x400C09, true, 1, "25", "err"},
    };
    for (const Case& c : cases) {
        GraphFunction item(1, c.kind, "", 1, 0, 0, c.wide);
        obcd x, y;
        EXPECT_EQ(item.PlotData(2, x, y, c.column), 0);
        EXPECT_EQ(T(x), T(X(c.x))) << std::hex << c.kind << " " << c.wide;
        // The word err in the table only marks a case whose y must be undef: the wide one where x
        // is already the row's last cell.
        if (c.y == "err") EXPECT_EQ(T(y), "undef");
        else EXPECT_EQ(T(y), T(X(c.y))) << std::hex << c.kind << " " << c.wide;
    }
    // A row past the table is an undefined point.
    GraphFunction item(1, 0x400908, "", 1, 0, 0, false);
    obcd x, y;
    EXPECT_EQ(item.PlotData(3, x, y, 0), 0);
    EXPECT_EQ(T(x), "undef");
    EXPECT_EQ(Published("\xE4\x30"), "undef");
}

TEST_F(GraphItemEval, SequencePlotsReadTheTermOrItsSum) {
    // At column 1 a term is the fourth cell of its row and the sum the fifth: 11 in row 2 and 8 in
    // row 1.
    MakeMatrix("\xE4\x47", {{"1", "5", "6", "7", "8"}, {"2", "9", "10", "11", "12"}});
    GraphFunction terms("", 1, 3136, 0, 2, 0, 0, 5, 0);
    GraphFunction sums("", 2, 3136, 1, 2, 0, 0, 5, 0);
    obcd x, y;
    terms.PlotData(2, x, y, 1);
    EXPECT_EQ(T(x) + " " + T(y), "2 " + T(X("11")));
    sums.PlotData(1, x, y, 1);
    EXPECT_EQ(T(x) + " " + T(y), "1 8");
}

} // namespace

#include "core/storage/MCSVariables.h"

namespace {

using bcdtest::T;
using bcdtest::X;

// Sequence sheet 0 with the formulas of the recursive kind; selected[n-1]
// ticks function n.
void makeSequences(const bool (&exists)[3], const bool (&selected)[3]) {
    char folder[9] = "system";
    char list[9] = "Sequence";
    ASSERT_EQ(ClibCreateList(folder, list, 12, 5, MCS_TYPE_REAL), 0);
    for (int n = 1; n <= 3; ++n) {
        obcd flag{};
        flag.b[1] = selected[n - 1] ? 1 : 0; // the first-order formula's byte
        // The tick is stored before the existence check, so a function can be ticked without
        // having a formula variable.
        ASSERT_EQ(ClibSetListData(folder, list, 12, static_cast<uint32_t>(n), MCS_TYPE_REAL, &flag), 0);
        if (!exists[n - 1]) continue;
        const char name[3] = {'\xE4', static_cast<char>(0x37 + 5 * (n - 1)), 0};
        ASSERT_EQ(BMCSCreateVariable("system", name, MCS_TYPE_STRING, 4, "x\0\0\0"), 0);
    }
}

TEST_F(GraphItemEval, SequenceTermsBecomeTheVariableOfTheSelectedFunction) {
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
    makeSequences({true, true, true}, {false, false, true});
    // The argument counts ticked functions from 0 and the answer is a function index, also from 0:
    // only the third is ticked, so 0 gives 2 and 1 gives -1.
    EXPECT_EQ(Sequencefindselectnumber(0), 2);
    EXPECT_EQ(Sequencefindselectnumber(1), -1);

    std::string text = Code("2*x");
    text.replace(text.find('x'), 1, "c\xEC\xFE");
    GraphFunction item(0x108, text.c_str(), 1, 0, 0);
    obcd x = X("5"), y;
    // With the last argument 1 the sequence term stands for x, giving 2 * 5.
    EXPECT_EQ(item.XY(y, x, 0, 0, 1), 0);
    EXPECT_EQ(T(y), T(X("10")));
    // The item keeps its own text.
    EXPECT_EQ(std::string(item.text), text);
}

TEST_F(GraphItemEval, OnlyExistingSelectedFunctionsAreCounted) {
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
    // Function 2 is ticked but has no variable, so it is skipped: the second hit is index 2 and
    // there is no third.
    makeSequences({true, false, true}, {true, true, true});
    EXPECT_EQ(Sequencefindselectnumber(0), 0);
    EXPECT_EQ(Sequencefindselectnumber(1), 2);
    EXPECT_EQ(Sequencefindselectnumber(2), -1);
}

} // namespace
