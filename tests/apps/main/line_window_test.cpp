#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MainTestSupport.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/shared/TextToMath.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathTestSupport.h"
#include "mathedit/PieceWiseMathObject.h"
#include "cas/kernel/Modes.h"
#include "core/streams/QDMCSFiles.h"
#include "toolkit/widgets/SystemFlags.h"

namespace line_window_test {

using maintest::MainTest;
using maintest::shownWindows;

class LineTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        line = std::make_unique<EZettelMathWindowQD>(KitRect(10, 100, 300, 120), 0, 0, 1, false, 0x7800, 0x7800);
    }
    void TearDown() override {
        line.reset();
        MainTest::TearDown();
    }
    std::pair<bool, std::string> Evaluate(const char* text) {
        line->GetMathWindow()->SetMathObject(QDString(text), true);
        QDString result;
        const bool shown = line->Evaluate_AssistantOK(result, false, true);
        return {shown, result.Text()};
    }
    std::unique_ptr<EZettelMathWindowQD> line;
};

// The one door to the CAS: result text, errors shown as text or not.
TEST_F(LineTest, EvaluatesThroughTheCas) {
    EXPECT_EQ(Evaluate("1/3+1/6"), std::make_pair(true, std::string("1/2")));
    EXPECT_EQ(maintest::MainTest::Answer(), "1/2");
    // An empty line: nothing, no answer stored.
    EXPECT_EQ(Evaluate(""), std::make_pair(false, std::string("")));
    EXPECT_EQ(maintest::MainTest::Answer(), "1/2");
    // A syntax error is shown in a window and gives no result line.
    shownWindows().clear();
    EXPECT_FALSE(Evaluate("1+").first);
    EXPECT_EQ(shownWindows().size(), 1u);
    // A result line never evaluates.
    line->GetMathWindow()->SetReadOnly(true);
    EXPECT_FALSE(Evaluate("2").first);
}

// The line's mode overrides the set-up for the one evaluation only.
TEST_F(LineTest, ModesForceExactOrDecimalForTheLine) {
    line->evalMode = EvalDecimal;
    EXPECT_EQ(Evaluate("1/2"), std::make_pair(true, std::string("0.5")));
    EXPECT_EQ(alg_get_calc_mode(), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_DECIMAL), 0);
    alg_set_calc_mode(1);
    SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
    line->evalMode = EvalExact;
    EXPECT_EQ(Evaluate("1/2"), std::make_pair(true, std::string("1/2")));
    EXPECT_EQ(alg_get_calc_mode(), 1);
    alg_set_calc_mode(0);
    SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
}

// Exact <-> decimal toggling by the set-up's calculation mode.
TEST_F(LineTest, ToggleAndResetEvalMode) {
    struct Case {
        int calc;
        int from;
        int to;
    };
    const Case cases[] = {{0, 0, 2}, {0, 1, 2}, {0, 2, 0}, {1, 0, 1}, {1, 1, 0}, {1, 2, 1}, {0, 3, 3}, {1, 7, 7}};
    for (const Case& c : cases) {
        alg_set_calc_mode(c.calc);
        line->evalMode = static_cast<uint8_t>(c.from);
        line->ToggleEvalMode();
        EXPECT_EQ(line->evalMode, c.to) << c.calc << " " << c.from;
    }
    alg_set_calc_mode(0);
    line->evalMode = EvalDecimal;
    line->ResetEvalMode();
    EXPECT_EQ(line->evalMode, EvalFollowSetup);
    line->evalMode = EvalBaseHex;
    line->ResetEvalMode();
    EXPECT_EQ(line->evalMode, EvalBaseHex);
    line->evalMode = 0;
    line->ToggleEvalMode(EvalDecimal);
    EXPECT_EQ(line->evalMode, EvalDecimal);
}

// Selection marks go, unmatched marks lose only their opening.
TEST(RemoveSelect, StripsMarks) {
    EXPECT_EQ(RemoveSelect(QDString("select(x+1)*2")), QDString("x+1*2"));
    EXPECT_EQ(RemoveSelect(QDString("select((a)")), QDString("(a)"));
    EXPECT_EQ(RemoveSelect(QDString("f(select(x))+select(y)")), QDString("f(x)+y"));
    EXPECT_EQ(RemoveSelect(QDString("x")), QDString("x"));
}

// The document record of a line, with and without its mode byte.
TEST_F(LineTest, RecordRoundTrip) {
    line->GetMathWindow()->SetMathObject(QDString("1/2"), true);
    line->GetMathWindow()->SetReadOnly(true);
    line->SetMathStyle(EZettelMathWindowQD::StyleResult);
    line->evalMode = EvalDecimal;
    {
        QDWriteMCSFile out("rec", "@APLWORK", MCS_TYPE_EXPRESSION);
        line->WriteData(out);
        out.Realize();
        line->WriteData(out);
        ASSERT_TRUE(out.IsNotError());
    }
    EZettelMathWindowQD copy(KitRect(10, 100, 300, 120), 0, 0, 1, false, 0x7800, 0x7800);
    QDReadMCSFile in("rec", "@APLWORK", MCS_TYPE_EXPRESSION);
    copy.ReadData(in, true);
    EXPECT_EQ(copy.MathStyleOf(), EZettelMathWindowQD::StyleResult);
    EXPECT_TRUE(copy.IsReadOnlyLine());
    EXPECT_EQ(copy.evalMode, EvalDecimal);
    EXPECT_EQ(copy.GetMathWindow()->GetRawText(false), QDString("1/2"));
    // Older documents have no mode byte: the mode stays 0.
    QDReadMCSFile old("rec", "@APLWORK", MCS_TYPE_EXPRESSION);
    old.ReadWord();
    EXPECT_EQ(old.ReadByte(), 1);
    EXPECT_EQ(old.ReadByte(), EvalDecimal);
    std::unique_ptr<EZettelMathWindowQD> clone(line->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->evalMode, EvalDecimal);
    EXPECT_EQ(clone->GetMathWindow()->GetRawText(false), QDString("1/2"));
}

// Guards against results shown at the left like the entries: a result line
// keeps its content at its right edge, an entry line at its left, and a
// result line read back from a document is a result line again.
TEST_F(LineTest, ResultLinesKeepTheirContentAtTheRight) {
    const KitRect lineRect(10, 100, 300, 120);
    auto show = [](EZettelMathWindowQD& l, const char* text) {
        l.GetMathWindow()->SetMathObject(QDString(text), true);
        l.ResizeToFitMath();
        return l.GetMathWindow()->fullRect;
    };
    EZettelMathWindowQD result(lineRect, EZettelMathWindowQD::StyleResult, 0, 1, false, 0x7800, 0x7800);
    result.GetMathWindow()->SetReadOnly(true);
    const KitRect entry = show(*line, "1/2"), shown = show(result, "1/2");
    ASSERT_LT(shown.Width(), 100) << "the content is narrower than the line";
    EXPECT_EQ(entry.left, line->clientRect.left);
    EXPECT_GT(shown.left, lineRect.left + 150);
    EXPECT_GE(shown.right, lineRect.right - 2);
    // Longer content grows to the left.
    const KitRect longer = show(result, "123456789/2");
    EXPECT_EQ(longer.right, shown.right);
    EXPECT_LT(longer.left, shown.left);

    {
        QDWriteMCSFile out("rec", "@APLWORK", MCS_TYPE_EXPRESSION);
        result.WriteData(out);
        out.Realize();
        result.WriteData(out);
        ASSERT_TRUE(out.IsNotError());
    }
    EZettelMathWindowQD copy(lineRect, EZettelMathWindowQD::StyleEntry, 0, 1, false, 0x7800, 0x7800);
    QDReadMCSFile in("rec", "@APLWORK", MCS_TYPE_EXPRESSION);
    copy.ReadData(in, true);
    EXPECT_EQ(copy.GetMathWindow()->fullRect.right, longer.right);
}

} // namespace line_window_test

namespace line_window_test {

// A 2D piecewise row is stored as its linear text and read back to the
// same linear text; other rows are written unchanged.
TEST_F(LineTest, TextRowsStorePiecewiseAsText) {
    EZettelTextWindowQD row(KitRect(10, 100, 300, 120), 5, 1);
    EXPECT_EQ(row.type, KindTextLine);
    auto* cells = new SMathInputArray(2, 2);
    const char* texts[] = {"x+1", "x<0", "x", ""};
    for (short i = 0; i < 4; ++i) cells->SetElement(static_cast<short>(i / 2), static_cast<short>(i % 2), mathtest::Leaf(texts[i]));
    row.GetMathWindow()->SetMathObject(CLinearMathObject(new PieceWiseMathObject(CLinearMathObject(cells))), true);
    ASSERT_EQ(row.GetMathWindow()->GetRawText(false), QDString("piecewise(x<0,x+1,x)"));
    auto store = [](EZettelTextWindowQD& w) {
        QDWriteMCSFile out("row", "@APLWORK", MCS_TYPE_EXPRESSION);
        w.WriteData(out);
        out.Realize();
        w.WriteData(out);
    };
    store(row);
    QDReadMCSFile stored("row", "@APLWORK", MCS_TYPE_EXPRESSION);
    CLinearMathObject asText(LinearMathObject::Read(stored));
    ASSERT_TRUE(asText.IsValidObject());
    EXPECT_EQ(asText->Type(), LinearMathObject::KindText);
    QDReadMCSFile in("row", "@APLWORK", MCS_TYPE_EXPRESSION);
    EZettelTextWindowQD back(KitRect(10, 100, 300, 120), 5, 1);
    back.ReadData(in);
    EXPECT_EQ(back.GetMathWindow()->GetRawText(false), QDString("piecewise(x<0,x+1,x)"));
    // A fraction is not rewritten.
    row.GetMathWindow()->SetMathObject(QDString_to_LinearMathObject(QDString("1/2"), false, false, true), true);
    const int kind = row.GetMathWindow()->content->Type();
    store(row);
    QDReadMCSFile plain("row", "@APLWORK", MCS_TYPE_EXPRESSION);
    CLinearMathObject same(LinearMathObject::Read(plain));
    ASSERT_TRUE(same.IsValidObject());
    EXPECT_EQ(same->Type(), kind);
    // The framed windows' interface object makes calculation lines.
    ActiveMathWindowUI ui;
    std::unique_ptr<TabArrowMathWindowQD> made(
        ui.CreateMathWindow(KitRect(10, 130, 300, 150), 0, 3, 1, false, MathWindowSingleLine));
    EXPECT_EQ(made->type, KindCalculationLine);
    EXPECT_EQ(ui.window, made.get());
    EXPECT_EQ(ui.Version(), 3);
}

} // namespace line_window_test
