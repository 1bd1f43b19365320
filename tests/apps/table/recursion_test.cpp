// The recursion engine: the table's rows, sums and mode columns for each
// kind, its range errors, sequences computed but not shown, breaks, and
// sums over a range for the calculation window.
#include <gtest/gtest.h>

#include <string>

#include "SequenceFixture.h"

namespace seqtest {
namespace {

class RecursionEngine : public SequenceTest {
protected:
    // a(n+1) = 2 a(n), a(0) = 1.
    void Doubling() {
        Formula(1, 3136, "2*" + Term('a', kN));
        Initial(1, 1, 1);
    }
    int Build() { return Recursion().recursion(); }
};

TEST_F(RecursionEngine, DoublingWithAndWithoutSums) {
    Doubling();
    const struct {
        int start, end, sums;
        Strings n, terms, running;
    } cases[] = {
        {0, 3, 0, {"0", "1", "2", "3"}, {"1", "2", "4", "8"}, {}},
        {0, 3, 1, {"0", "1", "2", "3"}, {"1", "2", "4", "8"}, {"1", "3", "7", "15"}},
        // The sums count from the first initial term.
        {2, 3, 1, {"2", "3"}, {"4", "8"}, {"7", "15"}},
        {3, 3, 0, {"3"}, {"8"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        Range(c.start, c.end);
        SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, c.sums);
        ASSERT_EQ(Build(), 0);
        EXPECT_EQ(TableSize(), std::make_pair(static_cast<int>(c.n.size()), c.sums ? 3 : 2));
        EXPECT_EQ(Column(0), c.n);
        EXPECT_EQ(Column(1), c.terms);
        if (c.sums) {
            EXPECT_EQ(Column(2), c.running);
        }
    }
    // The working values are left in main memory: the index computed next
    // and the running sum.
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1);
    Range(0, 3);
    ASSERT_EQ(Build(), 0);
    obcd v{};
    ASSERT_EQ(Recursion().GetRec_Var(Recursion::RecN, v), 0);
    EXPECT_EQ(Digits(v), "4");
    ASSERT_EQ(Recursion().GetRec_Var(Recursion::SumA, v), 0);
    EXPECT_EQ(Digits(v), "15");
    ASSERT_EQ(Recursion().GetRec_Var(0xE4D1, v), 0);
    EXPECT_EQ(Digits(v), "8");
}

TEST_F(RecursionEngine, EachKindStartsFromItsInitialTerms) {
    // a: n + a(n); b: a(n+1) + a(n) (Fibonacci) for the two-term kinds.
    const struct {
        int kind, start, end;
        Strings n, terms;
    } cases[] = {
        {3136, 0, 2, {"0", "1", "2"}, {"5", "5", "6"}},
        {3137, 1, 3, {"1", "2", "3"}, {"6", "7", "9"}},
        {3138, 0, 4, {"0", "1", "2", "3", "4"}, {"5", "6", "11", "17", "28"}},
        {3138, 0, 0, {"0"}, {"5"}},
        {3138, 1, 2, {"1", "2"}, {"6", "11"}},
        {3139, 1, 3, {"1", "2", "3"}, {"6", "7", "13"}},
        {3139, 3, 4, {"3", "4"}, {"13", "20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.start) + ".." + std::to_string(c.end));
        SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, c.kind - 3136);
        Initial(1, 1, 5);
        Initial(1, 2, 6);
        Initial(1, 3, 7);
        if (c.kind <= 3137)
            Formula(1, c.kind, "n+" + Term('a', kN));
        else
            Formula(1, c.kind, Term('a', kN1) + "+" + Term('a', kN));
        Range(c.start, c.end);
        ASSERT_EQ(Build(), 0);
        EXPECT_EQ(Column(0), c.n);
        EXPECT_EQ(Column(1), c.terms);
    }
}

TEST_F(RecursionEngine, ExplicitSheet) {
    SheetR(1);
    Formula(1, 3140, "n^2");
    Formula(2, 3140, Term('a', kE) + "+1");
    Range(1, 3);
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(Column(0), (Strings{"1", "2", "3"}));
    EXPECT_EQ(Column(1), (Strings{"1", "4", "9"}));
    EXPECT_EQ(Column(2), (Strings{"2", "5", "10"}));
}

TEST_F(RecursionEngine, RangeAndSelectionErrorsLeaveNoTable) {
    Doubling();
    const struct {
        int kind, start, end, error;
    } cases[] = {
        {3137, 0, 3, 118}, {3139, 1, 0, 118}, {3136, 4, 3, 118}, {3136, 0, 9999, 118},
        {3136, 0, 40000, 118}, {3136, 0, 9998, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.start) + ".." + std::to_string(c.end));
        SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, c.kind - 3136);
        Formula(1, c.kind, "1+" + Term('a', kN));
        Range(c.start, c.end);
        EXPECT_EQ(Build(), c.error);
        EXPECT_EQ(HasTable(), c.error == 0);
    }
    // A negative start is refused too.
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 0);
    Range(-1, 3);
    EXPECT_EQ(Build(), 118);
    // Nothing ticked: no column to show.
    Range(0, 3);
    ASSERT_EQ(SequenceSetSelected(1, 3136, 0), 0);
    EXPECT_EQ(Build(), 4);
    EXPECT_FALSE(HasTable());
    // Missing range variables are made with 0 and 5.
    BMCSDeleteVariable("system", "\xE4\x45");
    BMCSDeleteVariable("system", "\xE4\x46");
    ASSERT_EQ(SequenceSetSelected(1, 3136, 1), 0);
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(Column(0), (Strings{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(RecursionEngine, AReferredSequenceIsComputedButNotShown) {
    // a(n+1) = b(n), b(n+1) = b(n) + 1 with b not ticked.
    Formula(1, 3136, Term('b', kN));
    Formula(2, 3136, Term('b', kN) + "+1", false);
    Initial(1, 1, 0);
    Initial(2, 1, 10);
    Range(0, 3);
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(TableSize(), std::make_pair(4, 2));
    EXPECT_EQ(Column(1), (Strings{"0", "10", "11", "12"}));
}

TEST_F(RecursionEngine, ModeColumnsWithSums) {
    Doubling();
    Formula(2, 3136, Term('b', kN) + "+3");
    Initial(2, 1, 1);
    Range(0, 3);
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1);
    Table(3);
    ASSERT_EQ(Build(), 0);
    ASSERT_EQ(TableSize(), std::make_pair(4, 9));
    EXPECT_EQ(Column(1), (Strings{"1", "2", "4", "8"}));
    EXPECT_EQ(Column(2), (Strings{"1", "3", "7", "15"}));
    EXPECT_EQ(Column(3), (Strings{"undefined", "1", "2", "4"}));
    EXPECT_EQ(Column(4), (Strings{"undefined", "undefined", "2", "2"}));
    EXPECT_EQ(Column(5), (Strings{"1", "4", "7", "10"}));
    EXPECT_EQ(Column(7), (Strings{"undefined", "3", "3", "3"}));
    EXPECT_EQ(Column(8), (Strings{"undefined", "undefined", "1", "1"}));
    // The other modes, without sums.
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 0);
    const struct {
        int mode;
        Strings extra;
    } modes[] = {{1, {"undefined", "1", "2", "4"}}, {2, {"undefined", "2", "2", "2"}}, {4, {"undefined", "3", "6", "12"}}};
    for (const auto& m : modes) {
        Table(m.mode);
        ASSERT_EQ(Build(), 0);
        ASSERT_EQ(TableSize(), std::make_pair(4, 5));
        EXPECT_EQ(Column(2), m.extra) << "mode " << m.mode;
    }
}

TEST_F(RecursionEngine, FailingFormulasAndBreaks) {
    Range(0, 3);
    Initial(1, 1, 1);
    // A term with no real value is undefined; the table goes on.
    Formula(1, 3136, "1/(" + Term('a', kN) + "-2)");
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(Column(1)[1], "-1");
    // A record that does not evaluate fails the build.
    ASSERT_EQ(SequenceStoreFormula(1, 3136, "2+"), 0);
    EXPECT_NE(Build(), 0);
    EXPECT_FALSE(HasTable());
    // A break deletes the table.
    Doubling();
    SetQuandrelRunning(1);
    shellHooks().breakRequested = [] { return true; };
    EXPECT_EQ(Build(), 1);
    EXPECT_FALSE(HasTable());
}

TEST_F(RecursionEngine, SumsOverARange) {
    Doubling();
    Range(0, 3);
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1);
    ASSERT_EQ(Build(), 0);
    const struct {
        int start, end, step;
        const char* sum;
    } cases[] = {
        {0, 3, 1, "15"}, {-1, -1, 1, "15"}, {2, 3, 1, "12"}, {1, 1, 1, "2"},
        // Every second term from a(0): a(0) + a(2); from a(1): a(1) + a(3).
        {0, 3, 2, "5"},  {1, 3, 2, "10"}, {0, 6, 3, "73"},
    };
    Recursion engine;
    for (const auto& c : cases) {
        obcd out{};
        ASSERT_EQ(engine.sigma(1, out, c.start, c.end, 3136, c.step), 0);
        EXPECT_EQ(Digits(out), c.sum) << c.start << ".." << c.end << " step " << c.step;
    }
    // The table and its range are left as they were.
    EXPECT_EQ(Column(1), (Strings{"1", "2", "4", "8"}));
    EXPECT_EQ(Digits(Real("\xE4\x45")), "0");
    EXPECT_EQ(Digits(Real("\xE4\x46")), "3");
    // An explicit formula, not ticked, summed by its own range.
    Formula(1, 3140, "n", false);
    obcd out{};
    ASSERT_EQ(engine.sigma(4, out, 1, 4, 3140, 1), 0);
    EXPECT_EQ(Digits(out), "10");
}

TEST_F(RecursionEngine, SumsOfTwoTermKinds) {
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 2);
    Formula(1, 3138, Term('a', kN1) + "+" + Term('a', kN));
    Initial(1, 1, 3);
    Initial(1, 2, 4);
    Recursion engine;
    const struct {
        int start, end, step;
        const char* sum;
    } cases[] = {
        {0, 0, 1, "3"},  // the single first term, not a(0) + a(1)
        {0, 1, 1, "7"},  {1, 1, 1, "4"},  {0, 3, 1, "25"}, {0, 3, 2, "10"}, {1, 3, 2, "15"},
    };
    for (const auto& c : cases) {
        obcd out{};
        ASSERT_EQ(engine.sigma(1, out, c.start, c.end, 3138, c.step), 0);
        EXPECT_EQ(Digits(out), c.sum) << c.start << ".." << c.end << " step " << c.step;
    }
}

TEST_F(RecursionEngine, AFailedSumKeepsTheTable) {
    Doubling();
    Range(0, 3);
    ASSERT_EQ(Build(), 0);
    ASSERT_EQ(SequenceStoreFormula(1, 3136, "2+"), 0);
    obcd out{};
    EXPECT_NE(Recursion().sigma(1, out, 0, 3, 3136, 1), 0);
    EXPECT_TRUE(HasTable());
    // A range the kind refuses.
    EXPECT_EQ(Recursion().sigma(1, out, 0, 3, 3137, 1), 118);
    EXPECT_TRUE(HasTable());
}

TEST_F(RecursionEngine, WorkingVariablesAreCheckedByKind) {
    Recursion engine;
    obcd v{};
    const struct {
        int type, code, result;
    } cases[] = {
        {3136, Recursion::RecN, 0}, {3136, 0xE4D1, 0}, {3136, 0xE439, 2}, {3138, 0xE439, 0},
        {3136, 0xE447, 2},          {3136, 0xE445, 0}, {3140, 0xE4D1, 2}, {3140, 0xE448, 0},
    };
    for (const auto& c : cases) {
        SheetR(c.type == 3140 ? 1 : 0);
        SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, c.type == 3140 ? 0 : c.type - 3136);
        EXPECT_EQ(engine.GetRec_Var(c.code, v), c.result) << c.type << " " << std::hex << c.code;
    }
    // A missing n end is made with 5.
    BMCSDeleteVariable("system", "\xE4\x46");
    ASSERT_EQ(engine.GetRec_Var(0xE446, v), 0);
    EXPECT_EQ(Digits(v), "5");
}

} // namespace
} // namespace seqtest
