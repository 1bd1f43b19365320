#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/main/InteractiveMenu.h"
#include "apps/main/RUNCASIntractivePopups.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/main/VerifyInputPopup.h"
#include "host/QuandrelTypedSettings.h"
#include "system/Messages.h"
#include "WidgetProbe.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "host/CalculatorPort.h"
#include "host/QmlInvoker.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace interactive_menu_application_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;

using widgetprobe::MainLines;
MainLines ReadMain() { return widgetprobe::ReadMainLines(); }

// Dark pixels inside r.
int Ink(const QImage& lcd, const KitRect& r) {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, lcd.height() - 1); ++y)
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, lcd.width() - 1); ++x)
            n += qGray(lcd.pixel(x, y)) < 96 ? 1 : 0;
    return n;
}

// The whole program offscreen: Main started from the launcher, a line typed
// and selected at the desktop's keyboard, Interactive > Transformation >
// factor > factor picked, and the factored result drawn on the LCD.
class InteractiveMenuApplication : public host_test::OffscreenProgram {
protected:
    // A desktop key with modifiers.
    void key(int k, const char* text, int modifiers) {
        const int before = frames();
        ASSERT_TRUE(WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onKeyDown(k, modifiers, text);
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }));
    }
    // What choosing a menu item sends: its message to the Main window.
    void pick(unsigned short id) {
        const int before = frames();
        ASSERT_TRUE(WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        KitMessage m(SignalType(id));
        {
            const auto park = hosttest::ParkWhenIdle();
            ASSERT_TRUE(park);
            m.target = TheCalculatorPort().ActiveModuleWindow();
        }
        TheCalculatorPort().SendMessage(m);
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }));
    }
};

TEST_F(InteractiveMenuApplication, FactorOfTheSelectionIsEvaluatedAndDrawn) {
    startProgram();
    // The Main icon of the launcher.
    tap(KitPoint{30, 80});
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMain().found; }));

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
                {Qt::Key_Minus, "-"}, {Qt::Key_1, "1"}};
    for (const auto& k : keys) type(k.key, k.text);
    ASSERT_TRUE(WaitWithEvents([] { return ReadMain().texts == std::vector<std::string>({"x^2-1"}); }, 3000))
        << (ReadMain().texts.empty() ? std::string("no Main window") : ReadMain().texts[0]);
    // Select All at the keyboard.
    key('A', "", QuandrelView::kControlModifier);
    ASSERT_TRUE(WaitWithEvents([] { return ReadMain().firstSelected; }, 3000));

    pick(586);
    MainLines v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadMain();
        return host_test::OffscreenProgram::settled() && v.texts.size() == 3;
    })) << (v.texts.empty() ? std::string() : v.texts[0]);
    EXPECT_EQ(v.texts[0], "factor(x^2-1)");
    EXPECT_EQ(v.texts[1], "(-1+x)\xEE\x92(1+x)");
    // The result is drawn in its line: two factors in parentheses leave ink
    // across the line.
    ASSERT_TRUE(WaitWithEvents([&] { return Ink(lcd(), v.rects[1]) > 40; }));
}

// The expression popup of an interactive command, read while parked.
struct PopupPlace {
    bool shown = false;
    KitRect frame, title, field, prompt;
    std::string text, promptText;
};

PopupPlace ReadPopup() {
    PopupPlace p;
    widgetprobe::Parked([&] {
        auto* popup = widgetprobe::FindThing<VerifyInputPopup>();
        if (!popup || !popup->IsVisible() || !popup->field) return;
        p.shown = true;
        p.frame = popup->fullRect;
        p.field = popup->field->fullRect;
        p.text = popup->field->GetText() ? popup->field->GetText() : "";
        for (KitThing* c = popup->first; c; c = c->next) {
            if (dynamic_cast<KitTitle*>(c)) p.title = c->fullRect;
            if (auto* prompt = dynamic_cast<KitPrompt*>(c)) {
                p.prompt = c->fullRect;
                p.promptText = prompt->GetText() ? prompt->GetText() : "";
            }
        }
    });
    return p;
}

// The fixed (0), resizable (1) and landscape (2) window.
class InteractiveMenuInWindowModes : public InteractiveMenuApplication, public ::testing::WithParamInterface<int> {
protected:
    // Taps the visible menu title or entry showing text: an entry that
    // opens a submenu (opener) or one that is a command.
    void Pick(const char* text, bool opener) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && widgetprobe::VisibleCentre(
                                                                 [&](KitThing* t) {
                                                                     auto* b = dynamic_cast<KitMenuButton*>(t);
                                                                     return b && b->GetText() && std::string(b->GetText()) == text &&
                                                                            (b->HasSubMenu() != 0) == opener;
                                                                 },
                                                                 &p);
        })) << text;
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
};

// Interactive > Transformation > factor > factor on an empty entry line
// asks for the expression in a popup: its field lies in the popup below
// the title, in every window mode, shows what is typed, and OK factors
// it. (Sideways the field was pushed to the popup's top, under the title:
// the typing went on unseen.)
TEST_P(InteractiveMenuInWindowModes, TheExpressionPopupShowsItsField) {
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(hosttest::WaitForLateParts(window));
    tap(KitPoint{30, 80});
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMain().found; }));

    ASSERT_NO_FATAL_FAILURE(Pick("Interactive", true));
    ASSERT_NO_FATAL_FAILURE(Pick("Transformation", true));
    ASSERT_NO_FATAL_FAILURE(Pick("factor", true));
    ASSERT_NO_FATAL_FAILURE(Pick("factor", false));
    PopupPlace popup;
    ASSERT_TRUE(WaitWithEvents([&] {
        popup = ReadPopup();
        return host_test::OffscreenProgram::settled() && popup.shown;
    })) << "no popup";
    EXPECT_GE(popup.field.top, popup.title.bottom) << "the field lies under the title";
    EXPECT_GE(popup.field.left, popup.frame.left);
    EXPECT_LE(popup.field.right, popup.frame.right);
    EXPECT_LE(popup.field.bottom, popup.frame.bottom);
    EXPECT_LT(popup.frame.right, KIT_VIRTUAL_XSIZE);

    const int before = Ink(lcd(), popup.field);
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
                {Qt::Key_Minus, "-"}, {Qt::Key_1, "1"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([&] { return ReadPopup().text == "x^2-1"; })) << ReadPopup().text;
    EXPECT_TRUE(WaitWithEvents([&] { return Ink(lcd(), popup.field) > before + 20; }))
        << "the typing does not show in the field";

    KitPoint ok;
    ASSERT_TRUE(widgetprobe::TextCentre<KitTextButton>("OK", &ok));
    ASSERT_NO_FATAL_FAILURE(tap(ok));
    MainLines v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadMain();
        return host_test::OffscreenProgram::settled() && v.texts.size() == 3;
    })) << (v.texts.empty() ? std::string() : v.texts[0]);
    // The popup's text comes in as a math object, its power built up.
    EXPECT_EQ(v.texts[0], "factor(x^(2)-1)");
    EXPECT_EQ(v.texts[1], "(-1+x)\xEE\x92(1+x)");
}

// A command that wraps one argument asks for it under a label naming
// what it takes; the label is drawn above the field. (Seven of the labels
// had no text: the popup showed an empty label of no width.)
TEST_P(InteractiveMenuInWindowModes, TheArgumentPopupNamesWhatItAsksFor) {
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(hosttest::WaitForLateParts(window));
    tap(KitPoint{30, 80});
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMain().found; }));
    const struct {
        std::vector<const char*> path;  // the submenus under Interactive, then the command
        const char* label;
    } cases[] = {
        {{"Transformation", "expToTrig"}, "Exponential form:"},
        {{"Transformation", "tExpand"}, "Trigonometric form:"},
        {{"Calculation", "fraction", "numerator"}, "Fraction:"},
        {{"Complex", "arg"}, "Complex number:"},
        {{"Matrix", "Create", "ident"}, "Natural number:"},
        {{"Matrix", "Calculation", "det"}, "Square matrix:"},
        {{"Equation/Inequality", "getLeft"}, "Equation or list:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.back());
        ASSERT_NO_FATAL_FAILURE(Pick("Interactive", true));
        for (size_t i = 0; i + 1 < c.path.size(); ++i) ASSERT_NO_FATAL_FAILURE(Pick(c.path[i], true));
        ASSERT_NO_FATAL_FAILURE(Pick(c.path.back(), false));
        PopupPlace popup;
        ASSERT_TRUE(WaitWithEvents([&] {
            popup = ReadPopup();
            return host_test::OffscreenProgram::settled() && popup.shown;
        })) << "no popup";
        EXPECT_EQ(popup.promptText, c.label);
        EXPECT_GE(popup.prompt.top, popup.title.bottom);
        EXPECT_LE(popup.prompt.bottom, popup.field.top);
        EXPECT_TRUE(WaitWithEvents([&] { return Ink(lcd(), popup.prompt) > 20; })) << "the label is not drawn";
        KitPoint cancel;
        ASSERT_TRUE(widgetprobe::TextCentre<KitTextButton>("Cancel", &cancel));
        ASSERT_NO_FATAL_FAILURE(tap(cancel));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !ReadPopup().shown; }));
    }
}

// The longest run of dark pixels down each column inside r, its frame left
// out, the largest and the smallest seen until a column has both shown a
// bar (7 rows or more) and been blank: the caret has blinked.
void BlinkRuns(const KitRect& r, std::vector<int>* longest, std::vector<int>* shortest) {
    longest->clear();
    shortest->clear();
    WaitWithEvents([&] {
        std::vector<int> runs;
        const QImage image = Singleton<QmlInvoker>::Instance()->LcdImage();
        for (int x = r.left + 1; x <= r.right - 1; ++x) {
            int best = 0, run = 0;
            for (int y = r.top + 1; y <= r.bottom - 1; ++y) {
                const bool dark =
                    x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 96;
                run = dark ? run + 1 : 0;
                best = std::max(best, run);
            }
            runs.push_back(best);
        }
        if (longest->empty()) *longest = *shortest = runs;
        bool blinked = false;
        for (size_t i = 0; i < runs.size() && i < longest->size(); ++i) {
            (*longest)[i] = std::max((*longest)[i], runs[i]);
            (*shortest)[i] = std::min((*shortest)[i], runs[i]);
            blinked |= (*longest)[i] >= 7 && (*shortest)[i] == 0;
        }
        return blinked;
    }, 5000);
}

// The expression popup's one-line field: with "c" typed a blank column
// stands between the letter's last ink and the blinking caret after it
// ("c" and a caret against it read "d"); typed on to the longest text the
// field shows from its start, the text still shows from its first letter
// and the caret still blinks after it, inside the field.
TEST_P(InteractiveMenuInWindowModes, ABlankColumnSeparatesTheLastLetterAndTheCaret) {
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(hosttest::WaitForLateParts(window));
    tap(KitPoint{30, 80});
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMain().found; }));
    ASSERT_NO_FATAL_FAILURE(Pick("Interactive", true));
    ASSERT_NO_FATAL_FAILURE(Pick("Transformation", true));
    ASSERT_NO_FATAL_FAILURE(Pick("factor", true));
    ASSERT_NO_FATAL_FAILURE(Pick("factor", false));
    PopupPlace popup;
    ASSERT_TRUE(WaitWithEvents([&] {
        popup = ReadPopup();
        return host_test::OffscreenProgram::settled() && popup.shown;
    })) << "no popup";
    // The field's first shown character and the room its text has.
    const auto firstShown = [] {
        int first = -1;
        widgetprobe::Parked([&] {
            if (auto* p = widgetprobe::FindThing<VerifyInputPopup>(); p && p->field) first = p->field->firstVisible;
        });
        return first;
    };
    const auto lastColumns = [&](int* letter, int* caret) {
        std::vector<int> longest, shortest;
        BlinkRuns(popup.field, &longest, &shortest);
        *letter = *caret = -1;
        for (size_t i = 0; i < longest.size(); ++i) {
            if (shortest[i] > 0) *letter = static_cast<int>(i);
            if (*caret < 0 && longest[i] >= 7 && shortest[i] == 0) *caret = static_cast<int>(i);
        }
    };
    std::string typed = "c";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_C, "c"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadPopup().text == typed; }))
        << ReadPopup().text;
    int letter = -1, caret = -1;
    lastColumns(&letter, &caret);
    ASSERT_GE(letter, 0) << "no letter in the field";
    ASSERT_GE(caret, 0) << "no caret blinks in the field";
    EXPECT_GE(caret - letter, 2) << "the caret's first column " << caret << " follows the letter's last ink " << letter
                                 << " with no blank column between";

    // Typed on while the field still shows the text from its start.
    for (;;) {
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_C, "c"));
        typed += "c";
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadPopup().text == typed; }));
        ASSERT_LT(typed.size(), 80u) << "the field never slides";
        if (firstShown() != 0) break;
    }
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    typed.pop_back();
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && ReadPopup().text == typed && firstShown() == 0;
    })) << "the text that fitted does not show from its start";
    lastColumns(&letter, &caret);
    EXPECT_GE(caret, 0) << "no caret after the longest text that fits";
    EXPECT_GT(caret, letter) << "the caret stands before the last letter";
    KitPoint cancel;
    ASSERT_TRUE(widgetprobe::TextCentre<KitTextButton>("Cancel", &cancel));
    ASSERT_NO_FATAL_FAILURE(tap(cancel));
}

INSTANTIATE_TEST_SUITE_P(WindowModes, InteractiveMenuInWindowModes, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : info.param == 1 ? "Resizable" : "Landscape");
                         });

// The distribution popups in each language, reached through the Interactive
// menu's titles and entries as a user taps them: the arguments' labels are
// the language's (they came from an English table of their own: "Lower",
// "Upper", "Tail setting"), and the help of the argument in focus wraps in
// its box, every line of it on the LCD (the tail's help ran past the box on
// one line in every language).
class InteractiveDistributionLanguages : public InteractiveMenuApplication,
                                         public ::testing::WithParamInterface<int> {
protected:
    // Taps a title of the menu bar, then the entries of path in turn.
    void openFromMenu(const std::vector<std::string>& path) {
        KitPoint at;
        for (size_t i = 0; i < path.size(); ++i) {
            ASSERT_TRUE(WaitWithEvents([&] {
                return host_test::OffscreenProgram::settled() && widgetprobe::MenuCentre(path[i].c_str(), i > 0, &at);
            })) << path[i];
            tap(at);
        }
    }

    struct Popup {
        bool shown = false;
        std::vector<std::string> labels;
        std::vector<KitRect> labelRects;
        std::vector<KitFont*> labelFonts;
        std::string help;
        std::vector<std::string> helpLines;
        KitRect helpRect;
        KitFont* helpFont = nullptr;
        bool helpWhole = false;
        KitRect tail;
    };

    static Popup ReadPopup() {
        Popup p;
        widgetprobe::Parked([&] {
            auto* popup = widgetprobe::FindThing<RUNCASInteractiveDistributionPopup>();
            if (!popup || !popup->IsVisible()) return;
            p.shown = true;
            p.help = popup->HelpText();
            std::vector<std::pair<KitPrompt*, KitRect>> shownLabels;
            for (KitThing* c = popup->first; c; c = c->next) {
                if (c->id == 820 && c->IsVisible()) p.tail = c->fullRect;
                if (auto* box = dynamic_cast<KitTextBox*>(c)) {
                    p.helpRect = box->fullRect;
                    p.helpFont = box->GetFont();
                    std::string joined;
                    for (short line = 0; line < box->lineCount; ++line) {
                        short length = 0;
                        const char* start = box->GetLineStart(line, &length);
                        if (!start) break;
                        p.helpLines.emplace_back(start, static_cast<size_t>(length));
                    }
                    p.helpWhole = box->lineCount <= box->visibleLines;
                } else if (auto* label = dynamic_cast<KitPrompt*>(c); label && c->IsVisible() && label->GetText()) {
                    shownLabels.push_back({label, c->fullRect});
                }
            }
            // Top to bottom, as the rows stand.
            std::stable_sort(shownLabels.begin(), shownLabels.end(),
                             [](const auto& a, const auto& b) { return a.second.top < b.second.top; });
            for (const auto& [label, rect] : shownLabels) {
                p.labels.emplace_back(label->GetText());
                p.labelRects.push_back(rect);
                p.labelFonts.push_back(label->GetFont());
            }
        });
        return p;
    }
};

TEST_P(InteractiveDistributionLanguages, LabelsAreTheLanguagesAndTheHelpWrapsWhole) {
    {
        QuandrelSettingsInt chosen("Settings2", "App", "Language", 1, false);
        chosen = GetParam();
    }
    startProgram();
    tap(KitPoint{30, 80});
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMain().found; }));
    const std::string interactive = GetLangText(1244), distribution = GetLangText(2638);

    // normCDf: the lower and upper bounds.
    ASSERT_NO_FATAL_FAILURE(openFromMenu({interactive, distribution, GetLangText(2738), "normCDf"}));
    Popup p;
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPopup();
        return host_test::OffscreenProgram::settled() && p.shown && p.labels.size() >= 2;
    })) << "the normCDf popup";
    EXPECT_EQ(p.labels[0], GetLangText(747));
    EXPECT_EQ(p.labels[1], GetLangText(748));
    QImage screen = lcd();
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(widgetprobe::LcdShowsText(screen, p.labelRects[i], p.labels[i].c_str(), p.labelFonts[i])) << p.labels[i];
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !ReadPopup().shown; }));

    // invNormCDf: the tail's label; the tail's list tapped shows its long
    // help.
    ASSERT_NO_FATAL_FAILURE(openFromMenu({interactive, distribution, GetLangText(697), "invNormCDf"}));
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadPopup();
        return host_test::OffscreenProgram::settled() && p.shown && !p.labels.empty();
    })) << "the invNormCDf popup";
    EXPECT_EQ(p.labels[0], GetLangText(1953));
    EXPECT_TRUE(widgetprobe::LcdShowsText(lcd(), p.labelRects[0], p.labels[0].c_str(), p.labelFonts[0])) << p.labels[0];
    const std::string tailHelp = GetLangText(1934);
    ASSERT_GT(p.tail.right, p.tail.left);
    tap(widgetprobe::Centre(p.tail));
    ASSERT_TRUE(WaitWithEvents(
        [&] {
            p = ReadPopup();
            return host_test::OffscreenProgram::settled() && p.help == tailHelp;
        },
        5000))
        << p.help;
    EXPECT_TRUE(p.helpWhole) << tailHelp;
    ASSERT_GE(p.helpLines.size(), 2u) << tailHelp;
    std::string joined;
    screen = lcd();
    for (const std::string& line : p.helpLines) {
        joined += line;
        std::string trimmed = line;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        EXPECT_TRUE(widgetprobe::LcdShowsText(screen, p.helpRect, trimmed.c_str(), p.helpFont)) << trimmed;
    }
    EXPECT_EQ(joined, tailHelp);
}

// The system's language numbers: 0 German, 1 English, 2 Spanish, 3 French,
// 4 Finnish.
std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"German", "English", "Spanish", "French", "Finnish"};
    return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Languages, InteractiveDistributionLanguages, ::testing::Values(1, 0, 2, 3, 4), LanguageName);

} // namespace interactive_menu_application_test
