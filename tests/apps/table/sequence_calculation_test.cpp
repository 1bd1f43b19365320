// The sequence calculation window: StringConvert's rSolve and sum
// rewrites, entries that stay as typed, and a sum evaluated in the window
// with its history of its own.
#include <gtest/gtest.h>

#include <string>

#include "SequenceFixture.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/table/SequenceRUNCASWindow.h"
#include "apps/table/SequenceStringConvert.h"
#include "cas/kernel/Modes.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace seqtest {
namespace {

const std::string kCalcSum = "\xEE\x51(";
const std::string kCalcAn = "a\xEC\xFE", kCalcAn1 = "a\xEC\xFE\xEC\xFA\xEC\xF1", kCalcAn2 = "a\xEC\xFE\xEC\xFA\xEC\xF2";
const std::string kCalcBn1 = "b\xEC\xFE\xEC\xFA\xEC\xF1";
const std::string kCalcA0 = "a\xEC\xF0", kCalcA1 = "a\xEC\xF1", kCalcB0 = "b\xEC\xF0";
const std::string kCalcTimes = "\xEE\x92";

class SequenceCalculation : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        Formula(1, 3136, "2*" + kCalcAn);
        Initial(1, 1, 1);
        Range(0, 3);
    }
    // The rewritten text, or "(as typed)" when nothing was rewritten.
    static std::string Converted(const std::string& entry) {
        QDString text(entry.c_str());
        const int result = StringConvert(text);
        if (result == 1) {
            EXPECT_EQ(std::string(text.Text()), entry) << "a failed rewrite keeps the text";
            return "(as typed)";
        }
        return text.Text();
    }
};

TEST_F(SequenceCalculation, SumsOverAStoredSequence) {
    // a(n)E = n^2+1 on the explicit sheet.
    Formula(1, 3140, "n^2+1");
    const std::string explicitTerm = kCalcAn + "E";
    const struct {
        std::string entry, converted;
    } cases[] = {
        {kCalcSum + kCalcAn + ",n,0,3)", "15"},
        {kCalcSum + kCalcAn + ",0,3)", "15"},
        {kCalcSum + kCalcAn + ")", "15"},
        {kCalcSum + kCalcAn + ",n,1,3)", "14"},
        {kCalcSum + kCalcAn + ",n,0,3,2)", "5"},
        {"1+" + kCalcSum + kCalcAn + ",n,0,1)*2", "1+3\xEE\x92" "2"},
        // The explicit formula, over the given range or the table's.
        {kCalcSum + explicitTerm + ",n,1,3)", "17"},
        {kCalcSum + explicitTerm + ")", "18"},
        // Left for the CAS: start above end, step 0, no such formula, not a
        // sequence term, an argument missing.
        {kCalcSum + kCalcAn + ",n,5,1)", "(as typed)"},
        {kCalcSum + kCalcAn + ",n,1,10,0)", "(as typed)"},
        {kCalcSum + "b\xEC\xFE,n,0,3)", "(as typed)"},
        {kCalcSum + "x,x,1,3)", "(as typed)"},
        {kCalcSum + kCalcAn + ",n,1)", "(as typed)"},
        {"2+3", "(as typed)"},
    };
    for (const auto& c : cases) {
        std::string got = Converted(c.entry);
        // The value comes back as its 15-digit form.
        EXPECT_EQ(got, c.converted) << c.entry;
    }
    // The table's own range is left as it was.
    EXPECT_EQ(Digits(Real("\xE4\x45")), "0");
    EXPECT_EQ(Digits(Real("\xE4\x46")), "3");
}

TEST_F(SequenceCalculation, RSolveReceivesTheStoredRecurrence) {
    Formula(2, 3136, "3+" + std::string("b\xEC\xFE"));
    Initial(2, 1, 4);
    EXPECT_EQ(Converted("rSolve(" + kCalcAn1 + "," + kCalcA0 + ")"),
              "rSolve(" + kCalcAn1 + "=2" + kCalcTimes + kCalcAn + "," + kCalcA0 + "=1)");
    // a(n) stands for the first-order formula with kinds 0 and 1.
    EXPECT_EQ(Converted("rSolve(" + kCalcAn + "," + kCalcA0 + ")"),
              "rSolve(" + kCalcAn1 + "=2" + kCalcTimes + kCalcAn + "," + kCalcA0 + "=1)");
    EXPECT_EQ(Converted("rSolve({" + kCalcAn1 + "," + kCalcBn1 + "},{" + kCalcA0 + "," + kCalcB0 + "})"),
              "rSolve({" + kCalcAn1 + "=2" + kCalcTimes + kCalcAn + "," + kCalcBn1 + "=3+b\xEC\xFE},{" + kCalcA0 + "=1," + kCalcB0 + "=4})");
    // Missing pieces leave the entry to the CAS as typed.
    EXPECT_EQ(Converted("rSolve(" + kCalcBn1.substr(0, 1) + "\xEC\xFE\xEC\xFA\xEC\xF2," + kCalcB0 + ")"), "(as typed)");
    EXPECT_EQ(Converted("rSolve(" + kCalcAn1 + ",c\xEC\xF0)"), "(as typed)");
    EXPECT_EQ(Converted("rSolve(x," + kCalcA0 + ")"), "(as typed)");
}

TEST_F(SequenceCalculation, RSolveOfTwoTermKinds) {
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 2);
    Formula(1, 3138, "a\xEC\xFE\xEC\xFA\xEC\xF1+" + kCalcAn);
    Initial(1, 2, 1);
    // a(n) with kind 2 is the second-order formula, with two initial terms.
    EXPECT_EQ(Converted("rSolve(" + kCalcAn + "," + kCalcA0 + "," + kCalcA1 + ")"),
              "rSolve(" + kCalcAn2 + "=" + kCalcAn1 + "+" + kCalcAn + "," + kCalcA0 + "=1," + kCalcA1 + "=1)");
    // With kind 1, a(n+1) reads the record it shares with kind 0.
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 1);
    Initial(1, 2, 7);
    EXPECT_EQ(Converted("rSolve(" + kCalcAn1 + "," + kCalcA1 + ")"),
              "rSolve(" + kCalcAn1 + "=2" + kCalcTimes + kCalcAn + "," + kCalcA1 + "=7)");
}

TEST_F(SequenceCalculation, AFormulaWhoseBracketsDoNotBalanceIsNotPasted) {
    // A record from a document can hold any text.
    ASSERT_EQ(SequenceStoreFormula(1, 3136, "2),x:=(1"), 0);
    EXPECT_EQ(Converted("rSolve(" + kCalcAn1 + "," + kCalcA0 + ")"), "(as typed)");
    // A bracket left open is closed by the conversion, inside the formula.
    ASSERT_EQ(SequenceStoreFormula(1, 3136, "2*(a"), 0);
    EXPECT_EQ(Converted("rSolve(" + kCalcAn1 + "," + kCalcA0 + ")"),
              "rSolve(" + kCalcAn1 + "=2" + kCalcTimes + "(a)," + kCalcA0 + "=1)");
}

// The window's answers, evaluated by the CAS after the rewrite.
class SequenceCalculationWindow : public SequenceAppTest {
protected:
    SequenceRUNCASWindow* Open() {
        auto* w = dynamic_cast<SequenceRUNCASWindow*>(ReplaceModuleWindow(216, nullptr, 1, false));
        Deliver();
        return w;
    }
    // EXE on text in the last entry: the result line's text, or the error
    // shown.
    std::string Run(SequenceRUNCASWindow* w, const std::string& text) {
        if (w->lines.empty())
            return "(no line)";
        MathWindowQD* entry = w->lines.back()->GetMathWindow();
        entry->SetMathObject(QDString(text.c_str()), true);
        kit->pm->MoveFocusTree(entry);
        Shown().clear();
        w->Message(KitMessage(MsgRunCasExe, w, entry));
        Deliver();
        if (!Shown().empty())
            return "error: " + Shown().back();
        if (w->lines.size() < 3)
            return "(no result)";
        return w->lines[w->lines.size() - 2]->GetMathWindow()->GetRawText(false).Text();
    }
};

TEST_F(SequenceCalculationWindow, ASumEvaluatesToItsValue) {
    Formula(1, 3136, "2*" + kCalcAn);
    Initial(1, 1, 1);
    Range(0, 3);
    SequenceRUNCASWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ModuleType(), 216);
    EXPECT_STREQ(w->HistoryName(), "seq_hist");
    EXPECT_STREQ(w->HistoryFolder(), "system");
    ASSERT_EQ(Run(w, kCalcSum + kCalcAn + ",n,0,3)"), "15");
    // The entry itself stays as typed.
    EXPECT_EQ(std::string(w->lines[w->lines.size() - 3]->GetMathWindow()->GetRawText(false).Text()),
              kCalcSum + kCalcAn + ",n,0,3)");
    EXPECT_EQ(BMCSSearchVariable("system", "seq_hist", nullptr, nullptr, nullptr, nullptr), 0);
    // The text field is under the history.
    ASSERT_NE(w->TextField(), nullptr);
    EXPECT_EQ(w->TextField()->fullRect.bottom, w->fullRect.bottom);
    EXPECT_LE(w->clientRect.bottom, w->TextField()->fullRect.top);
}

TEST_F(SequenceCalculationWindow, SumsAndRSolveOfStoredSequencesGiveTheirValues) {
    // a(n+1) = 2a(n), a(0) = 1; b(n+1) = b(n) + 3, b(0) = 4.
    Formula(1, 3136, "2*" + kCalcAn);
    Initial(1, 1, 1);
    Formula(2, 3136, "b\xEC\xFE+3");
    Initial(2, 1, 4);
    // Later tests expect no b.
    struct ForgetB {
        ~ForgetB() { SequenceDeleteMCSGraph(2, 3136, 1); }
    } forgetB;
    Range(0, 3);
    SequenceRUNCASWindow* w = Open();
    ASSERT_NE(w, nullptr);
    struct Case {
        std::string entry, result;
    };
    const Case cases[] = {
        {kCalcSum + kCalcAn + ",n,0,3)", "15"},
        {kCalcSum + kCalcAn + ",n,2,3)", "12"},
        {kCalcSum + "b\xEC\xFE,n,0,2)", "21"},
        {"rSolve(" + kCalcAn1 + "," + kCalcA0 + ")", "{" + kCalcAn + "=2^(n)}"},
        {"rSolve(" + kCalcBn1 + "," + kCalcB0 + ")", "{b\xEC\xFE=3" + kCalcTimes + "n+4}"},
        // A sum after an rSolve still reads the terms.
        {kCalcSum + kCalcAn + ",n,0,3)", "15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(w, c.entry), c.result) << c.entry;
}

// An entry's own mode switches the calculation mode for its evaluation
// only.
TEST_F(SequenceCalculationWindow, EntryModesHoldForOneEvaluation) {
    SequenceRUNCASWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->lines.empty());
    EZettelMathWindowQD* line = w->lines.back();
    line->GetMathWindow()->SetMathObject(QDString("1/4"), true);
    const int saved = alg_get_calc_mode();
    struct Case {
        int calc;
        EvalMode mode;
        const char* result;
    };
    const Case cases[] = {
        {0, EvalFollowSetup, "1/4"}, {0, EvalDecimal, "0.25"}, {0, EvalExact, "1/4"},
        {1, EvalFollowSetup, "0.25"}, {1, EvalExact, "1/4"},   {1, EvalDecimal, "0.25"},
    };
    for (const Case& c : cases) {
        alg_set_calc_mode(c.calc);
        line->evalMode = c.mode;
        QDString result;
        EXPECT_TRUE(w->Evaluate(line, result, false));
        EXPECT_EQ(std::string(result.Text()), c.result) << c.calc << " " << int(c.mode);
        EXPECT_EQ(alg_get_calc_mode(), c.calc) << c.calc << " " << int(c.mode);
    }
    alg_set_calc_mode(saved);
}

// EXE on an empty last entry after an evaluation only moves on; otherwise
// the entry takes the one above it again.
TEST_F(SequenceCalculationWindow, AnEmptyEntryMovesOnOrRepeatsTheOneAbove) {
    SequenceRUNCASWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Run(w, "1+2"), "3");
    const size_t count = w->lines.size();
    EZettelMathWindowQD* last = w->lines.back();
    ASSERT_TRUE(last->GetMathWindow()->GetRawText(false).IsEmpty());
    w->evaluated = 1;
    EXPECT_EQ(w->EvaluateMathWindow(last), 1);
    EXPECT_EQ(w->lines.size(), count);
    EXPECT_TRUE(last->GetMathWindow()->GetRawText(false).IsEmpty());
    w->evaluated = 0;
    EXPECT_EQ(w->EvaluateMathWindow(last), 1);
    Deliver();
    ASSERT_GT(w->lines.size(), count);
    EXPECT_EQ(std::string(last->GetMathWindow()->GetRawText(false).Text()), "1+2");
    EXPECT_EQ(std::string(w->lines[count]->GetMathWindow()->GetRawText(false).Text()), "3");
}

// rSolve keeps the sequence names symbolic while it runs, and only then:
// the recursion table built after it reads the terms' values.
TEST_F(SequenceCalculationWindow, AnRSolveLeavesTheSequenceVariablesReadable) {
    Formula(1, 3136, "2*" + kCalcAn);
    Initial(1, 1, 1);
    Range(0, 3);
    SequenceRUNCASWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Run(w, "rSolve(" + kCalcAn1 + "," + kCalcA0 + ")"), "{" + kCalcAn + "=2^(n)}");
    ASSERT_EQ(Recursion().recursion(), 0);
    EXPECT_EQ(Column(1), (Strings{"1", "2", "4", "8"}));
    // A two-term kind reads a(n+1) from its own system variable.
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, 2);
    Formula(1, 3138, kCalcAn1 + "+" + kCalcAn);
    Initial(1, 2, 1);
    ASSERT_EQ(Run(w, "rSolve(" + kCalcAn1 + "," + kCalcA0 + ")"), "{" + kCalcAn + "=2^(n)}");
    ASSERT_EQ(Recursion().recursion(), 0);
    EXPECT_EQ(Column(1), (Strings{"1", "1", "2", "3"}));
    // And a plain entry after it still reads a stored term.
    EXPECT_EQ(Run(w, "2+" + kCalcA0), "3");
}

} // namespace
} // namespace seqtest
