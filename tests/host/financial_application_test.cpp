// The financial application end to end: the whole program offscreen, the
// Financial icon opened from the launcher onto the menu page, Compound
// Interest chosen with a tap, the worked example typed at the desktop's
// keyboard into its fields, "=" pressed in FV and the answer read on the
// LCD, in the fixed and the resizable window mode (on the resizable one
// the fields follow a larger window); after the program is shut down and
// started again the page and its answer are back.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "apps/financial/FinancialPage.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace financial_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr int kN = 5, kRate = 1, kPV = 2, kPMT = 6, kFV = 7;

// What the test reads of the calculator while it is parked.
struct View {
    int page = -1;
    std::string fv;
    KitRect fvRect;
    KitFont* fvFont = nullptr;
    bool fvFocused = false;
};

View Read() {
    View v;
    Parked([&] {
        auto* w = FindThing<FinancialModuleWindow>();
        if (!w || !w->IsVisible() || !w->GetActivePage()) return;
        FinancialPage* page = w->GetActivePage();
        v.page = page->PageType();
        if (auto* fv = dynamic_cast<QDOBCDEdit*>(page->FieldEdit(kFV))) {
            v.fv = fv->GetText() ? fv->GetText() : "";
            v.fvRect = fv->clientRect;
            v.fvFont = fv->GetFont();
            v.fvFocused = KitThing::Presentation() && KitThing::Presentation()->inputThing == fv;
        }
    });
    return v;
}

// The centre of a field's edit on the active page.
bool FieldCentre(int field, KitPoint* centre) {
    return VisibleCentre([&](KitThing* t) { return t->id == FinancialPage::kEditBase + field; }, centre);
}

// A field's text on the active page, where it shows and its font.
struct Field {
    std::string text;
    KitRect rect;
    KitFont* font = nullptr;
};

Field ReadField(int field) {
    Field f;
    Parked([&] {
        auto* w = FindThing<FinancialModuleWindow>();
        FinancialPage* page = w && w->IsVisible() ? w->GetActivePage() : nullptr;
        if (auto* e = page ? dynamic_cast<QDOBCDEdit*>(page->FieldEdit(field)) : nullptr) {
            f.text = e->GetText() ? e->GetText() : "";
            f.rect = e->clientRect;
            f.font = e->GetFont();
        }
    });
    return f;
}

// A dialog or message window in front of the application.
bool AnyDialog() {
    bool found = false;
    Parked([&] {
        for (KitThing* t = KitThing::Presentation() ? KitThing::Presentation()->first : nullptr; t; t = t->next)
            found = found || (t->IsVisible() && (t->type == KitThing::TypeDialog || t->type == KitThing::TypeMessageWindow));
    });
    return found;
}

// In the fixed and the resizable window mode (0, 1); the financial
// application does not run on the sideways display.
class FinancialApplication : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetMode() {
        // Written when it goes.
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = GetParam();
    }
    // Taps the field and types the text, one desktop key a character.
    void Enter(int field, const char* text) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && FieldCentre(field, &at); })) << field;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        for (const char* k = text; *k; ++k) {
            const int key = *k == '-' ? Qt::Key_Minus : *k == '*' ? Qt::Key_Asterisk : Qt::Key_0 + (*k - '0');
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, *k).c_str()));
        }
    }
};

TEST_P(FinancialApplication, CompoundInterestTypedAndSolvedWithEquals) {
    SetMode();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("FINANCE", 14, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().page == FinancialModuleWindow::kMenuPage; }));

    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return TextCentre<KitTextButton>("Compound Interest", &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().page == 1; })) << Read().page;

    ASSERT_NO_FATAL_FAILURE(Enter(kN, "10"));
    ASSERT_NO_FATAL_FAILURE(Enter(kRate, "5"));
    ASSERT_NO_FATAL_FAILURE(Enter(kPV, "-1000"));
    ASSERT_NO_FATAL_FAILURE(Enter(kPMT, "0"));
    KitPoint fv;
    ASSERT_TRUE(FieldCentre(kFV, &fv));
    tap(fv);
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Equal, "="));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.fv == "1628.894627";
    })) << v.fv;
    EXPECT_TRUE(v.fvFocused);
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.fvRect, "1628.894627", v.fvFont); }))
        << "the answer is not drawn in the field";
    if (GetParam() == 1) {
        // A larger window: the fields stretch with the page.
        window->resize(window->width() + 120, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled() && v.fvRect.right > 320;
        })) << v.fvRect.right;
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.fvRect, "1628.894627", v.fvFont); }));
    }

    // Shut down and started again, the program comes back to the page.
    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.page == 1 && v.fv == "1628.894627";
    })) << v.page << " " << v.fv;
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.fvRect, "1628.894627", v.fvFont); }));
}

// Text that does not read as a number, typed over an entered value and
// left in its field when the program is closed: the close is not held up
// by an error, and after the next start the field shows the value entered
// before.
TEST_P(FinancialApplication, TextThatDoesNotReadIsDroppedAtQuit) {
    SetMode();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("FINANCE", 14, [&](KitPoint p) { tap(p); }));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && TextCentre<KitTextButton>("Compound Interest", &button);
    }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().page == 1; })) << Read().page;

    ASSERT_NO_FATAL_FAILURE(Enter(kN, "12"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    // The tap selects the entered value; the key replaces it.
    ASSERT_NO_FATAL_FAILURE(Enter(kN, "*"));
    Field n;
    ASSERT_TRUE(WaitWithEvents([&] {
        n = ReadField(kN);
        return host_test::OffscreenProgram::settled() && n.text == "*";
    })) << n.text;
    EXPECT_FALSE(AnyDialog());

    ASSERT_TRUE(shell.ShutDown()) << "the calculator did not end";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([&] {
        n = ReadField(kN);
        return host_test::OffscreenProgram::settled() && Read().page == 1 && n.text == "12";
    })) << n.text;
    // Drawn plain, or selected when the field has the focus again.
    EXPECT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        return LcdShowsText(shown, n.rect, "12", n.font) || LcdShowsText(shown, n.rect, "12", n.font, true);
    }));
    EXPECT_FALSE(AnyDialog());
}

INSTANTIATE_TEST_SUITE_P(WindowModes, FinancialApplication, ::testing::Values(0, 1));

} // namespace financial_application_test
