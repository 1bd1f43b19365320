// The calculator's message boxes and Main's interactive popups in the
// running program: opened by keys, menus and taps as a user opens them, in
// the window modes where their layout differs, and read from the widgets
// and from the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/main/RUNCASIntractive.h"
#include "apps/main/RUNCASIntractivePopups.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace calculator_dialogs_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

bool Inside(const KitRect& inner, const KitRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

std::string Text(const KitTextThing* t) { return t && t->GetText() ? t->GetText() : ""; }

// The message box in front, as its widgets hold it.
struct Box {
    bool open = false;
    std::string title, text;
    KitRect rect, textRect;  // the window, the text's box (error layout)
    int lines = 0;
    KitFont* font = nullptr;
};

Box ReadBox() {
    Box b;
    Parked([&] {
        auto* box = FindThing<KitMessageWindow>();
        if (!box || !box->IsVisible()) return;
        b.open = true;
        b.title = Text(box->title);
        b.rect = box->fullRect;
        if (KitTextBox* t = box->text2Box) {
            b.text = Text(t);
            b.textRect = t->fullRect;
            b.lines = t->lineCount;
            b.font = t->font;
        } else {
            b.text = box->text2 ? box->text2 : Text(box);
        }
    });
    return b;
}

// Rows of the area that carry dark pixels, counted as runs: one run per
// line of text.
int InkedRowRuns(const QImage& lcd, const KitRect& r) {
    int runs = 0;
    bool previous = false;
    for (int y = r.top; y <= r.bottom; ++y) {
        const bool inked = DarkPixels(lcd, KitRect(r.left, static_cast<short>(y), r.right, static_cast<short>(y))) > 0;
        runs += inked && !previous;
        previous = inked;
    }
    return runs;
}

// The popup in front and its widgets.
struct Popup {
    bool open = false;
    KitRect rect;
    struct Label {
        std::string text;
        KitRect rect;
        KitFont* font;
    };
    std::vector<Label> labels;  // prompts and radio buttons, in child order
    std::vector<KitRect> fields;
    std::vector<unsigned short> fieldIds;
    std::string help;
    KitRect helpRect;
    KitFont* helpFont = nullptr;
    unsigned short focus = 0;
};

Popup ReadPopup() {
    Popup p;
    Parked([&] {
        auto* d = FindThing<RUNCASIntractive>();
        if (!d || !d->IsVisible()) return;
        p.open = true;
        p.rect = d->fullRect;
        auto* distribution = dynamic_cast<RUNCASInteractiveDistributionPopup*>(d);
        for (KitThing* c = d->first; c; c = c->next) {
            if (!c->IsVisible()) continue;
            if (auto* f = dynamic_cast<KitString*>(c)) {
                p.fields.push_back(f->fullRect);
                p.fieldIds.push_back(f->id);
            } else if (auto* box = dynamic_cast<KitTextBox*>(c); box && distribution) {
                // The help wraps in a text box of its own.
                p.help = Text(box);
                p.helpRect = c->fullRect;
                p.helpFont = box->font;
            } else if (auto* prompt = dynamic_cast<KitPrompt*>(c)) {
                if (distribution && Text(prompt) == distribution->HelpText() && c->fullRect.Height() > 40) {
                    p.help = Text(prompt);
                    p.helpRect = c->fullRect;
                    p.helpFont = prompt->font;
                } else {
                    p.labels.push_back({Text(prompt), c->fullRect, prompt->font});
                }
            } else if (auto* radio = dynamic_cast<KitRadioButton*>(c)) {
                p.labels.push_back({Text(radio), c->fullRect, radio->font});
            }
        }
        if (KitPresentationManager* pm = KitThing::Presentation())
            if (pm->inputThing) p.focus = pm->inputThing->id;
    });
    return p;
}

const Popup::Label* LabelOf(const Popup& p, const std::string& text) {
    for (const Popup::Label& l : p.labels)
        if (l.text == text) return &l;
    return nullptr;
}

class CalculatorDialogs : public host_test::OffscreenProgram {
protected:
    // The program in window mode (0 fixed, 1 resizable, 2 landscape), with
    // Main open from the launcher.
    void StartMain(int mode) {
        {
            // Written when it goes.
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] {
            bool shown = false;
            Parked([&] {
                auto* w = FindThing<RUNCASModuleWindow>();
                shown = w && w->IsVisible();
            });
            return host_test::OffscreenProgram::settled() && shown;
        }));
    }
    // Typed at the desktop's keyboard, Return for a carriage return.
    void Type(const std::string& text) {
        for (char c : text) {
            if (c == '\r') {
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
                continue;
            }
            const std::string one(1, c);
            ASSERT_NO_FATAL_FAILURE(type(std::toupper(static_cast<unsigned char>(c)), one.c_str()));
        }
    }
    // Taps each entry of a menu path in turn, the first on the menu bar.
    void Choose(std::initializer_list<const char*> path) {
        for (const char* entry : path) {
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents(
                [&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(entry, &at); }))
                << "no menu entry " << entry;
            tap(at);
        }
    }
    void TapId(unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(id, &at); })) << id;
        tap(at);
    }
    void TapText(const std::string& text) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(text.c_str(), &at); }))
            << text;
        tap(at);
    }
    // Waits for a box with the text; its text is drawn inside it, on the
    // LCD, in as many lines as it holds. OK closes it.
    void ExpectBoxShows(const std::string& title, const std::string& text, int lines = 1) {
        Box b;
        ASSERT_TRUE(WaitWithEvents([&] {
            b = ReadBox();
            return host_test::OffscreenProgram::settled() && b.open;
        }));
        EXPECT_EQ(b.title, title);
        EXPECT_EQ(b.text, text);
        EXPECT_EQ(b.lines, lines);
        const KitRect lcdRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
        EXPECT_TRUE(Inside(b.rect, lcdRect));
        EXPECT_TRUE(Inside(b.textRect, b.rect)) << "text box " << b.textRect.top << "-" << b.textRect.bottom
                                                 << " outside the box " << b.rect.top << "-" << b.rect.bottom;
        if (lines == 1) {
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), b.textRect, text.c_str(), b.font); }))
                << text << " is not drawn";
        } else {
            EXPECT_TRUE(WaitWithEvents([&] { return InkedRowRuns(lcd(), b.textRect) == lines; }))
                << InkedRowRuns(lcd(), b.textRect) << " lines drawn";
        }
        ASSERT_NO_FATAL_FAILURE(TapId(1002));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !ReadBox().open; }));
    }
    Popup WaitForPopup(const std::function<bool(const Popup&)>& ready = nullptr) {
        Popup p;
        EXPECT_TRUE(WaitWithEvents([&] {
            p = ReadPopup();
            return host_test::OffscreenProgram::settled() && p.open && (!ready || ready(p));
        }));
        return p;
    }
    void Cancel() {
        ASSERT_NO_FATAL_FAILURE(TapId(RUNCASIntractive::IdCancel));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !ReadPopup().open; }));
    }
};

// Guards the text of the error boxes in each window mode: on the sideways
// display their text boxes were moved down a second time and landed below
// the window, so that every box came up blank.
class ErrorBoxModes : public CalculatorDialogs, public ::testing::WithParamInterface<int> {};

TEST_P(ErrorBoxModes, ASyntaxErrorShowsItsText) {
    ASSERT_NO_FATAL_FAILURE(StartMain(GetParam()));
    ASSERT_NO_FATAL_FAILURE(Type("1+\r"));
    ASSERT_NO_FATAL_FAILURE(ExpectBoxShows("ERROR!", "Invalid Syntax"));
}

INSTANTIATE_TEST_SUITE_P(FixedResizableLandscape, ErrorBoxModes, ::testing::Values(0, 1, 2));

// The confirmation of Clear All and the refusal of a set-up dialog that
// needs the upright display, sideways.
TEST_F(CalculatorDialogs, LandscapeConfirmationAndRefusalShowTheirText) {
    ASSERT_NO_FATAL_FAILURE(StartMain(2));
    ASSERT_NO_FATAL_FAILURE(Choose({GetLangText(41), GetLangText(48)}));
    ASSERT_NO_FATAL_FAILURE(ExpectBoxShows(GetLangText(48), GetLangText(161)));
    KitRect setup;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            KitMenuBar* bar = FindThing<KitMenuBar>();
            KitMenuButton* first = bar ? bar->FirstEntry() : nullptr;
            setup = first ? first->fullRect : KitRect();
        });
        return setup.right > setup.left;
    }));
    tap(Centre(setup));
    ASSERT_NO_FATAL_FAILURE(Choose({GetLangText(1568)}));
    ASSERT_NO_FATAL_FAILURE(ExpectBoxShows("ERROR!", "Change to vertical view"));
}

// Guards the warning of the inverse distributions: its five lines need
// the text box of the error layout; the one-line message window drew them
// as one cut line with the line breaks as boxes.
TEST_F(CalculatorDialogs, TheDistributionWarningShowsItsFiveLines) {
    ASSERT_NO_FATAL_FAILURE(StartMain(0));
    ASSERT_NO_FATAL_FAILURE(Type("invBinomialCDf(0.377,10,0.5\r"));
    Box b;
    ASSERT_TRUE(WaitWithEvents([&] {
        b = ReadBox();
        return host_test::OffscreenProgram::settled() && b.open;
    }));
    EXPECT_NE(b.text.find("*xInv = "), std::string::npos) << b.text;
    ASSERT_NO_FATAL_FAILURE(ExpectBoxShows("WARNING!", b.text, 5));
}

// Guards the rows a variant adds: they were attached without drawing and
// nothing drew the dialog again, so that the new fields came without
// their labels.
TEST_F(CalculatorDialogs, AChosenVariantShowsTheLabelsOfItsRows) {
    ASSERT_NO_FATAL_FAILURE(StartMain(0));
    const struct {
        std::vector<const char*> path;
        const char* variant;
        std::vector<std::string> labels;
    } cases[] = {
        {{"Interactive", "Calculation", "\xEE\x53"}, "Definite", {"Lower:", "Upper:"}},  // the integral
        {{"Interactive", "Advanced", "dSolve"}, "Include condition", {"Condition:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.back());
        for (const char* entry : c.path) ASSERT_NO_FATAL_FAILURE(Choose({entry}));
        Popup p = WaitForPopup();
        for (const std::string& label : c.labels) EXPECT_EQ(LabelOf(p, label), nullptr) << label;
        ASSERT_NO_FATAL_FAILURE(TapText(c.variant));
        p = WaitForPopup([&](const Popup& now) { return LabelOf(now, c.labels[0]) != nullptr; });
        for (const std::string& label : c.labels) {
            const Popup::Label* l = LabelOf(p, label);
            ASSERT_NE(l, nullptr) << label;
            EXPECT_TRUE(Inside(l->rect, p.rect));
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), l->rect, l->text.c_str(), l->font); }))
                << l->text << " is not drawn";
        }
        ASSERT_NO_FATAL_FAILURE(Cancel());
    }
}

// Guards the derivative popup of a German user, opened from the menus with
// the pen: both choices read the table's texts (the code's English copies
// showed in every language) and stand whole inside the popup on the LCD
// ("Derivative at value" ran into its frame).
TEST_F(CalculatorDialogs, TheDerivativePopupReadsGermanAndFits) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "Language", 1, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(StartMain(0));
    ASSERT_NO_FATAL_FAILURE(Choose({GermanMessageData[1244], GermanMessageData[1246], "diff"}));
    const Popup p = WaitForPopup();
    for (int message : {1313, 1314}) {
        const Popup::Label* l = LabelOf(p, GermanMessageData[message]);
        ASSERT_NE(l, nullptr) << message;
        EXPECT_TRUE(Inside(l->rect, p.rect)) << l->text << " runs past the popup";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), l->rect, l->text.c_str(), l->font); }))
            << l->text << " is not drawn whole";
    }
    ASSERT_NO_FATAL_FAILURE(Cancel());
}

// Guards normPDf's popup: the Greek labels drawn in the calculator's own
// codes (UTF-8 bytes showed as two boxes each), and the help line that
// follows the focus, moved by the pen and by the cursor keys.
TEST_F(CalculatorDialogs, DistributionPopupShowsItsSymbolsAndTheHelpOfTheFocusedField) {
    ASSERT_NO_FATAL_FAILURE(StartMain(0));
    ASSERT_NO_FATAL_FAILURE(Choose({"Interactive", "Distribution/Inv. Dist", "Continuous", "normPDf"}));
    Popup p = WaitForPopup();
    ASSERT_EQ(p.fieldIds, (std::vector<unsigned short>{810, 800, 801}));
    for (const char* symbol : {"\xED\x78", "\xED\x72"}) {
        const Popup::Label* l = LabelOf(p, symbol);
        ASSERT_NE(l, nullptr) << "labels: " << p.labels.size();
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), l->rect, symbol, l->font); }));
    }
    EXPECT_EQ(p.help, "data value");

    auto helpShows = [&](const std::string& help) {
        Popup now;
        const bool shown = WaitWithEvents([&] {
            now = ReadPopup();
            return host_test::OffscreenProgram::settled() && now.help == help &&
                   LcdShowsText(lcd(), now.helpRect, now.help.c_str(), now.helpFont);
        });
        return ::testing::AssertionResult(shown) << "help '" << now.help << "' instead of '" << help << "'";
    };
    ASSERT_NO_FATAL_FAILURE(TapId(801));
    EXPECT_TRUE(helpShows("population mean"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    EXPECT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && ReadPopup().help == "population standard deviation (\xEDx > 0)";
    }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    EXPECT_TRUE(helpShows("data value"));
    ASSERT_NO_FATAL_FAILURE(Cancel());
}

// Guards the layouts of the financial popups: the short frame for the
// items with few rows, the heading and separators of the date rows, and
// the cash-flow list on a row of its own across the whole width.
TEST_F(CalculatorDialogs, FinancialPopupsLayTheirRowsOut) {
    ASSERT_NO_FATAL_FAILURE(StartMain(0));
    const struct {
        std::vector<const char*> path;
        bool shortFrame;
        bool dates;
        bool cash;
    } cases[] = {
        {{"Interactive", "Financial", "dayCount"}, true, true, false},
        {{"Interactive", "Financial", "Bond Calculation", "bondPriceDate"}, false, true, false},
        {{"Interactive", "Financial", "Cash Flow", "cashNPV"}, true, false, true},
        {{"Interactive", "Financial", "Cash Flow", "cashIRR"}, true, false, true},
        {{"Interactive", "Financial", "Simple Interest", "simpInt"}, true, false, false},
        {{"Interactive", "Financial", "Compound Interest", "cmpdN"}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.back());
        for (const char* entry : c.path) ASSERT_NO_FATAL_FAILURE(Choose({entry}));
        const Popup p = WaitForPopup();
        EXPECT_EQ(p.rect.Height(), c.shortFrame ? 176 : 284);
        for (const Popup::Label& l : p.labels) EXPECT_TRUE(Inside(l.rect, p.rect)) << l.text;
        for (const KitRect& f : p.fields) EXPECT_TRUE(Inside(f, p.rect));
        if (c.dates) {
            for (const char* heading : {"MM", "DD", "YYYY"}) {
                const Popup::Label* l = LabelOf(p, heading);
                ASSERT_NE(l, nullptr) << heading;
                EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), l->rect, l->text.c_str(), l->font); }))
                    << l->text;
            }
            int slashes = 0;
            for (const Popup::Label& l : p.labels) slashes += l.text == "/";
            EXPECT_EQ(slashes, 6) << "two in the heading and in each date row";
        }
        if (c.cash) {
            const Popup::Label* l = LabelOf(p, "Cash(List):");
            ASSERT_NE(l, nullptr);
            ASSERT_FALSE(p.fields.empty());
            const KitRect& list = p.fields.back();
            EXPECT_GT(list.top, l->rect.bottom - 4) << "the list's field is on the row below its label";
            EXPECT_EQ(list.left, l->rect.left);
            EXPECT_GT(list.Width(), 260);
        }
        ASSERT_NO_FATAL_FAILURE(Cancel());
    }
}

}  // namespace calculator_dialogs_test
