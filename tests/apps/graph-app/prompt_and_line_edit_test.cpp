// The number prompt's texts and the number field's backup.
#include <gtest/gtest.h>

#include <string>

#include "apps/graph/OBCDPrompt.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "cas/support/NumericFixture.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"
#include "toolkit/kit/KitEditTestSupport.h"

namespace {

using kitedit::Key;
using kitedit::Type;

// Members are built in declaration order and destroyed in reverse, so the cursor reset exists
// before the toolkit and outlives it. The window must be added to the manager before a test adds a
// widget to it.
struct Form {
    kitedit::CursorReset reset;
    kittest::Toolkit kit;
    kittest::RecorderWindow* win = nullptr;
    Form() {
        win = new kittest::RecorderWindow(KitRect(0, 0, 319, 527));
        kit.pm->Add(win, 0);
        kit.queue->Flush();
    }
    template <class T>
    T* Add(T* t) {
        // Flushing after the add and after a focus change handles the queued messages before the
        // test looks at the widget.
        win->Add(t, 1);
        kit.queue->Flush();
        return t;
    }
    void Focus(KitThing* t) {
        kit.pm->MoveFocusTree(t);
        kit.queue->Flush();
    }
};

// A null text counts as empty, because building a std::string from a null pointer is undefined.
std::string TextOf(const KitString* f) { return f->GetText() ? f->GetText() : ""; }

constexpr unsigned short kEditable = KitString::StyleEditable | KitThing::BorderThin;

TEST(LineEdit, EscBringsBackTheTextTheProgramSet) {
    Form form;
    auto* field = form.Add(new LineEdit(KitRect(10, 10, 109, 35), "5", 5, kEditable, 20, 0));
    auto* other = form.Add(new LineEdit(KitRect(10, 40, 109, 65), nullptr, 6, kEditable, 20, 0));
    form.Focus(field);
    // The first key after gaining focus replaces the whole text: "5" becomes "7", not "57".
    Type(form.kit, "7");
    EXPECT_EQ(TextOf(field), "7");
    // Leaving the field with "7" in it must not make "7" the backup, so Esc after coming back
    // still gives "5".
    form.Focus(other);
    form.Focus(field);
    Key(form.kit, 27);
    EXPECT_EQ(TextOf(field), "5");

    // DataSetBackup replaces the text Esc returns to. The "1" typed and left behind afterwards
    // does not.
    field->DataSetBackup("9");
    form.Focus(other);
    form.Focus(field);
    Type(form.kit, "1");
    form.Focus(other);
    form.Focus(field);
    Key(form.kit, 27);
    EXPECT_EQ(TextOf(field), "9");

    // A field created empty has no backup: Esc empties it.
    form.Focus(other);
    Type(form.kit, "3");
    EXPECT_EQ(TextOf(other), "3");
    Key(form.kit, 27);
    EXPECT_EQ(TextOf(other), "");
    EXPECT_EQ(other->Backup(), nullptr);
}

class NumberPrompt : public castest::NumericTest {};

TEST_F(NumberPrompt, TextsOfLabelAndValue) {
    Form form;
    auto* prompt = form.Add(new OBCDPrompt(KitRect(10, 10, 209, 30), "plain", 7, 0, nullptr));
    EXPECT_STREQ(prompt->DataGet15(), "plain");

    const obcd third = bcdtest::X("3.33333333333333333333333E-1");
    prompt->DataSet("x=", third, 0);
    EXPECT_TRUE(prompt->HasValue());
    EXPECT_STREQ(prompt->DataGet15(), "x=0.333333333333333");
    // A narrow label leaves room for 9 digits, a middle one for 6, a wide
    // one for 4.
    auto fitted = [&](int width) {
        // The expected text comes from the formatter itself, so the checks below concern the digit
        // count chosen for a label, not rounding.
        char text[QD_TEXT_SIZE] = {};
        QD_digit_OBC(&third, text, width, 2, 0);
        return std::string(text);
    };
    // If 9 and 4 digits gave the same text, the label checks could not tell the widths apart.
    ASSERT_NE(fitted(9), fitted(4));
    EXPECT_EQ(std::string(prompt->DrawnValueText().Text()), fitted(6));
    prompt->DataSet("x", third, 0);
    EXPECT_EQ(std::string(prompt->DrawnValueText().Text()), fitted(9));
    prompt->DataSet("Integral value is=", third, 0);
    EXPECT_EQ(std::string(prompt->DrawnValueText().Text()), fitted(4));
    // A nonzero digit count overrides the fitting: "x=" got 6 digits with 0 and now gets 15.
    prompt->DataSet("x=", third, 15);
    EXPECT_EQ(std::string(prompt->DrawnValueText().Text()), fitted(15));

    prompt->DataSet("y=", bcdtest::X("undef"), 0);
    EXPECT_STREQ(prompt->DataGet15(), (std::string("y=") + QDString(bcdtest::X("undef"), 0).Text()).c_str());

    // Plain text hides the number again.
    prompt->DataSet("done");
    EXPECT_FALSE(prompt->HasValue());
    EXPECT_STREQ(prompt->DataGet15(), "done");
    form.win->Redraw();
}

} // namespace
