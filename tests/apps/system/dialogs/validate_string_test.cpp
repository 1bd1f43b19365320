// The checking fields: numbers are evaluated and shown back in 15 digits,
// ranges are named and act sorted, integers refuse fractions, expressions
// must parse, and the number-format lists map to format and digits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogRun.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/shared/dialogs/QDValidatingThing.h"
#include "cas/support/NumericFixture.h"
#include "system/NumberFormatIndex.h"

namespace {

using dialogtest::Shown;

// Each test gets a fresh numeric environment, toolkit and error recorder, so fields can evaluate
// text and the messages they show can be read back through Shown().
class ValidateFields : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        recorder = std::make_unique<dialogtest::ErrorRecorder>();
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, so the recorder never outlives the toolkit it
        // was created under.
        recorder.reset();
        kit.reset();
        NumericTest::TearDown();
    }
    static std::string Text(const QDKitString& f) {
        QDString s;
        f.SafeDataGet(s);
        return s.Text();
    }
    // Through the validate message, as the dialog asks.
    static unsigned short Ask(KitThing& f) { return ValidateKitControl(static_cast<short>(f.id), &f); }

    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogtest::ErrorRecorder> recorder;
};

TEST_F(ValidateFields, NumberFieldEvaluatesChecksRangeAndShowsValue) {
    struct Case {
        const char* typed;
        int a, b;  // range as given (0, 0: none)
        const char* shownAfterRange;
        unsigned short result;
        const char* shownAfter;
        const char* message;
    };
    // Setting a range already corrects a value outside it: "11" with bounds 10 and 1 becomes "10"
    // before validation. A value inside keeps its typed form until Ask, so "2*3" turns into "6"
    // only then.
    const Case cases[] = {
        {"1/4", 0, 0, "1/4", 0, "0.25", ""},
        {"11", 10, 1, "10", 0, "10", ""},  // reversed bounds act sorted
        {"-3", 10, 1, "1", 0, "1", ""},
        {"2*3", 1, 10, "2*3", 0, "6", ""},
        {"", 0, 0, "", 134, "", "Please enter a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Messages accumulate in one shared list, so it is emptied before each case; otherwise
        // Shown()[0] could come from an earlier row.
        Shown().clear();
        QDOBCDEdit f(200, c.typed, 7);
        // A row with 0, 0 never calls SetValidRange, so the field stays unbounded instead of being
        // limited to zero.
        if (c.a || c.b)
            f.SetValidRange(c.a, c.b);
        EXPECT_EQ(Text(f), c.shownAfterRange);
        EXPECT_EQ(Ask(f), c.result);
        EXPECT_EQ(Text(f), c.shownAfter);
        EXPECT_EQ(Shown().empty() ? std::string() : Shown()[0], c.message);
    }

    // Typed after the range was set: the range message names the bounds.
    Shown().clear();
    QDOBCDEdit f(200, "5", 7);
    f.SetValidRange(10, 1);
    // DataSet does not apply the range, so 12 survives until Ask, which refuses it instead of
    // pulling it to 10.
    f.DataSet("12");
    EXPECT_EQ(Ask(f), 134);
    EXPECT_EQ(Shown(), std::vector<std::string>({"Value must be between 1 and 10"}));
    EXPECT_EQ(Text(f), "12");  // left as typed
}

TEST_F(ValidateFields, ValuesThatAreNoRealGiveTheEvaluatorsError) {
    // A list, an incomplete expression and a string: none yields a real number, and setting the
    // range must leave such text unchanged.
    for (const char* typed : {"{1,2}", "1+", "\"text\""}) {
        SCOPED_TRACE(typed);
        Shown().clear();
        QDOBCDEdit f(200, "", 3);
        f.DataSet(typed);
        f.SetValidRange(0, 1);
        const unsigned short r = Ask(f);
        EXPECT_NE(r, 0);
        // 134 is what a field returns after showing its own message, so these failures need a
        // different nonzero code.
        EXPECT_NE(r, 134);
        EXPECT_TRUE(Shown().empty());  // the container reports it, not the field
        EXPECT_EQ(Text(f), typed);
    }
}

TEST_F(ValidateFields, IntegerFieldRefusesFractions) {
    QDIntEdit f(100, "2.5", 4);
    EXPECT_EQ(Ask(f), 134);
    EXPECT_EQ(Shown(), std::vector<std::string>({"Value must be an integer"}));
    // The evaluated value decides, not the typed form: -12/4 is accepted because it gives -3.
    f.DataSet("-12/4");
    EXPECT_EQ(Ask(f), 0);
    EXPECT_EQ(f.GetInt(), -3);
    QDIntEdit g(100, 42, 5);
    EXPECT_EQ(Text(g), "42");
    EXPECT_EQ(g.GetInt(), 42);
}

TEST_F(ValidateFields, TextAndExpressionFields) {
    QDValidateString text(100, "", 2, 0x8108, 20);
    EXPECT_EQ(Ask(text), 134);
    text.emptyAllowed = true;
    EXPECT_EQ(Ask(text), 0);

    QDExpressionEdit e(100, QDExpression(), 6);
    e.DataSet("x^2+1");
    EXPECT_EQ(Ask(e), 0);
    EXPECT_TRUE(e.expression.HasUsableExpression());
    e.DataSet("x^2+");
    EXPECT_NE(Ask(e), 0);
    QDExpressionEdit shown(100, QDExpression("a+b", 0), 8);
    EXPECT_FALSE(Text(shown).empty());
}

TEST(NumberFormatIndexes, BothWaysAsTabled) {
    struct Case {
        int index, kind, digits, answer;
    };
    // Indexes 1 to 2 are kind 0, 3 to 12 kind 1 with index - 3 digits, and 13 to 22 kind 2 with
    // index - 13 digits. Outside 1 to 22 the answer is 1, yet both outputs are still written.
    const Case cases[] = {{-1, 3, 1, 1}, {0, 3, 1, 1}, {1, 0, 1, 0},  {2, 0, 2, 0},   {3, 1, 0, 0},
                          {12, 1, 9, 0}, {13, 2, 0, 0}, {22, 2, 9, 0}, {23, 2, 10, 1}};
    for (const Case& c : cases) {
        int kind = -1, digits = -1;
        EXPECT_EQ(NumberFormatFromIndex(c.index, &kind, &digits), c.answer) << c.index;
        EXPECT_EQ(kind, c.kind) << c.index;
        EXPECT_EQ(digits, c.digits) << c.index;
        if (c.index >= 1 && c.index <= 22) {
            EXPECT_EQ(IndexFromNumberFormat(kind, digits), c.index);
        }
    }
    // Kind 0 with 5 digits lands on index 2, the same as with 2 digits.
    EXPECT_EQ(IndexFromNumberFormat(0, 5), 2);
    EXPECT_EQ(IndexFromNumberFormat(3, 1), 0);
}

} // namespace
