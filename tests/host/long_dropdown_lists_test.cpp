// The long drop-down lists as a pen and keyboard user meets them: the
// whole program offscreen, the statistics wizard's test list (Calc ▸ Test)
// and the StatGraph type list (SetGraph ▸ Setting) opened by a tap on
// their text or on their arrow, in the fixed and the larger resizable
// window. The open list shows its down arrow and its scroll bar's thumb
// inside itself, on the LCD; the arrow brings the later entries into view
// to be tapped, and Down moves through the open list, keeping the entry in
// view, until EXE chooses it.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "host/QuandrelTypedSettings.h"
#include "apps/statistics/SetStatGraphs.h"
#include "apps/statistics/SortMessageWindow.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWStartPanel.h"
#include "apps/statwizard/StatWizardPanel.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace long_dropdown_lists_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// A drop-down list as the LCD shows it, read while the calculator is
// parked.
struct Shown {
    bool found = false;
    bool open = false;
    KitRect full, client;
    KitRect prompt, arrow;       // the closed line's text and its open arrow
    KitRect down, thumb, track;  // the open list's scroll bar; empty without one
    int selected = -1;
    bool lit = false;            // the selected entry shows lit
    std::vector<std::string> texts;
    std::vector<KitRect> rects;
    KitFont* font = nullptr;
    std::string promptText;
};

Shown ReadList(KitComboBox* (*find)()) {
    Shown s;
    Parked([&] {
        KitComboBox* b = find();
        if (!b || !b->IsVisible()) return;
        s.found = true;
        s.open = b->isOpen != 0;
        s.full = b->fullRect;
        s.client = b->clientRect;
        s.prompt = b->prompt->fullRect;
        s.arrow = b->openButton->fullRect;
        s.promptText = b->prompt->GetText() ? b->prompt->GetText() : "";
        s.selected = b->GetSelectedIndex();
        s.lit = b->selected && (b->selected->status & KitThing::StatusCurrent);
        if (auto* bar = dynamic_cast<KitScrollBar*>(b->vScroll); bar && bar->IsVisible()) {
            s.down = bar->secondArrow->fullRect;
            s.thumb = bar->thumb->fullRect;
            s.track = bar->clientRect;
        }
        for (KitThing* t = b->first; t; t = t->next) {
            auto* entry = dynamic_cast<KitPrompt*>(t);
            if (!entry || (t->status & KitThing::StatusNonClient)) continue;
            s.texts.push_back(entry->GetText() ? entry->GetText() : "");
            s.rects.push_back(t->fullRect);
            s.font = entry->GetFont();
        }
    });
    return s;
}

KitComboBox* WizardTests() {
    auto* wizard = FindThing<StatWizardPanel>();
    if (!wizard || wizard->Step() != 1 || !wizard->StartPanel()->OperationCombo()) return nullptr;
    return wizard->StartPanel()->OperationCombo()->combo;
}

KitComboBox* WizardKinds() {
    auto* wizard = FindThing<StatWizardPanel>();
    if (!wizard || wizard->Step() != 1 || !wizard->StartPanel()->TypeCombo()) return nullptr;
    return wizard->StartPanel()->TypeCombo()->combo;
}

KitComboBox* StatGraphTypes() {
    SetStatGraphs* d = FindThing<SetStatGraphs>();
    return d && d->IsVisible() && d->page ? d->page->typeBox : nullptr;
}

bool Inside(const KitRect& outer, const KitRect& r) { return !r.IsEmpty() && outer.Contains(r); }

// Pixels of the LCD in r that are not white: the arrow's art, not the
// list's blank.
int Drawn(const QImage& lcd, const KitRect& r) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) != 0xFFFF) ++n;
    return n;
}

// Whether the LCD shows the closed line in r lit (the blue face of the
// line with the input) rather than white.
bool LineLit(const QImage& lcd, const KitRect& r) {
    int lit = 0;
    for (int x = r.left + 8; x <= r.right - 8; ++x) lit += Rgb16(lcd, x, (r.top + r.bottom) / 2) == 0x66FF;
    return lit > (r.right - r.left) / 2;
}

class LongDropDownLists : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {
protected:
    void settle() { ASSERT_TRUE(WaitWithEvents([] { return settled(); })); }
    void pickMenu(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre<KitMenuButton>(text, &p); })) << text;
        tap(p);
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    // The list editor from the launcher, in the window of the test's mode.
    void openListEditor() {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", GetParam(), false);
            stored = GetParam();
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (GetParam() == 1) {
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && settled(); }));
        }
        ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && FindThing<ListEditorWindowMW>() != nullptr; }));
    }
    // The list opened by a hold on its text or a tap on its arrow; a long
    // one must show its bar inside itself, on the LCD.
    void openList(KitComboBox* (*find)(), bool byText, bool isLong = true) {
        Shown s;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (s = ReadList(find)).found && !s.open; }));
        if (byText) {
            ASSERT_NO_FATAL_FAILURE(slowTap(Centre(s.prompt), [] { return IsInKitIdleFunction() == 1; }));
        } else {
            ASSERT_NO_FATAL_FAILURE(tap(Centre(s.arrow)));
        }
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (s = ReadList(find)).open; }))
            << (byText ? "a hold on the list's text" : "a tap on its arrow") << " opens no list";
        EXPECT_TRUE(s.lit) << "the current entry does not show lit";
        if (!isLong) return;
        ASSERT_TRUE(Inside(s.full, s.down)) << "the down arrow lies below the list's edge";
        EXPECT_TRUE(Inside(s.track, s.thumb)) << "the thumb leaves its track";
        EXPECT_GT(Drawn(lcd(), s.down), s.down.Width() * s.down.Height() / 2) << "no down arrow on the LCD";
    }
    // Taps the open list's down arrow until entry n stands whole in view,
    // reads it on the LCD and taps it.
    void scrollToAndTap(KitComboBox* (*find)(), int n) {
        Shown s = ReadList(find);
        for (int taps = 0; taps < 30 && !Inside(s.client, s.rects.at(n)); ++taps) {
            const int top = s.thumb.top;
            ASSERT_NO_FATAL_FAILURE(tap(Centre(s.down)));
            ASSERT_NO_FATAL_FAILURE(settle());
            s = ReadList(find);
            ASSERT_TRUE(s.open) << "a tap on the down arrow closed the list";
            EXPECT_TRUE(Inside(s.track, s.thumb));
            EXPECT_GE(s.thumb.top, top) << "the thumb goes back";
        }
        ASSERT_TRUE(Inside(s.client, s.rects.at(n))) << s.texts.at(n) << " never comes into view";
        EXPECT_TRUE(LcdShowsText(lcd(), s.rects.at(n), s.texts.at(n).c_str(), s.font)) << s.texts.at(n);
        ASSERT_NO_FATAL_FAILURE(slowTap(Centre(s.rects.at(n)), [&] {
            bool pressed = false;
            Parked([&] { pressed = find() && find()->pressedItemId != 0; });
            return pressed;
        }));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !(s = ReadList(find)).open && s.selected == n; }))
            << "entry " << n << " is not chosen: " << s.selected;
        EXPECT_EQ(s.promptText, s.texts.at(n));
    }
    // Down from the current entry to entry n in the open list, each step
    // lit and in view with the list still open; then EXE chooses it.
    void keyDownTo(KitComboBox* (*find)(), int n) {
        Shown s = ReadList(find);
        for (int i = s.selected + 1; i <= n; ++i) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && (s = ReadList(find)).selected == i; }))
                << "Down does not move to entry " << i << ": " << s.selected;
            ASSERT_TRUE(s.open) << "Down closed the list";
            EXPECT_TRUE(s.lit);
            EXPECT_TRUE(Inside(s.client, s.rects.at(i))) << s.texts.at(i) << " lies out of view";
            EXPECT_TRUE(LcdShowsText(lcd(), s.rects.at(i), s.texts.at(i).c_str(), s.font)) << s.texts.at(i);
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !(s = ReadList(find)).open; })) << "EXE leaves the list open";
        EXPECT_EQ(s.selected, n);
        EXPECT_EQ(s.promptText, s.texts.at(n));
    }
};

// The wizard's twelve tests: Linear Reg t-Test (the seventh) tapped after
// the down arrow brought it in; then One-Way ANOVA (the eleventh) reached
// with Down through the χ² tests and chosen with EXE, the page following
// each choice; and the list opened both ways again.
TEST_P(LongDropDownLists, TheWizardsTestsAreReachedByPenAndKeys) {
    // Their places in the list, and the operations the page then holds.
    constexpr int kLinearRegT = 6, kOneWayAnova = 10, kLinearRegTOperation = 6, kOneWayAnovaOperation = 9;
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Test"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadList(WizardTests).texts.size() == 12; }));
    auto operation = [] {
        int op = -1;
        Parked([&] {
            if (auto* wizard = FindThing<StatWizardPanel>(); wizard && wizard->Step() == 1)
                op = wizard->StartPanel()->Operation();
        });
        return op;
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(openList(WizardTests, round == 1));
        ASSERT_NO_FATAL_FAILURE(scrollToAndTap(WizardTests, kLinearRegT));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && operation() == kLinearRegTOperation; })) << operation();
        ASSERT_NO_FATAL_FAILURE(openList(WizardTests, round == 2));
        ASSERT_NO_FATAL_FAILURE(keyDownTo(WizardTests, kOneWayAnova));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && operation() == kOneWayAnovaOperation; })) << operation();
        // Back to the first test for the next round, with Up in the open list.
        ASSERT_NO_FATAL_FAILURE(openList(WizardTests, false));
        for (int i = 0; i < kOneWayAnova; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && operation() == 0; })) << operation();
    }
}

// Only the line that has the input shows lit: a kind chosen in the first
// list, then the second list opened, the first line is drawn white again.
TEST_P(LongDropDownLists, OnlyTheWizardsListInUseShowsLit) {
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Test"));
    Shown kinds;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (kinds = ReadList(WizardKinds)).found; }));
    ASSERT_NO_FATAL_FAILURE(openList(WizardKinds, false, false));
    kinds = ReadList(WizardKinds);
    ASSERT_NO_FATAL_FAILURE(slowTap(Centre(kinds.rects.at(0)), [] {
        bool pressed = false;
        Parked([&] { pressed = WizardKinds() && WizardKinds()->pressing != 0; });
        return pressed;
    }));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && !(kinds = ReadList(WizardKinds)).open; }));
    EXPECT_TRUE(LineLit(lcd(), kinds.prompt));
    ASSERT_NO_FATAL_FAILURE(openList(WizardTests, true));
    EXPECT_TRUE(LineLit(lcd(), ReadList(WizardTests).prompt));
    EXPECT_FALSE(LineLit(lcd(), kinds.prompt)) << "the kinds' line stays lit";
}

// A test that takes no choice of list or variable (the χ² GOF test), then
// another kind: the page brings the choice back and its list of tests has
// the input, lit, and Down moves it.
TEST_P(LongDropDownLists, TheTestsOfANewKindHaveTheInputAfterATestWithoutChoice) {
    constexpr int kGofTest = 8;
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Test"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadList(WizardTests).texts.size() == 12; }));
    ASSERT_NO_FATAL_FAILURE(openList(WizardTests, false));
    ASSERT_NO_FATAL_FAILURE(keyDownTo(WizardTests, kGofTest));
    ASSERT_NO_FATAL_FAILURE(openList(WizardKinds, false, false));
    ASSERT_NO_FATAL_FAILURE(keyDownTo(WizardKinds, 1));
    Shown tests;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (tests = ReadList(WizardTests)).texts.size() != 12; }));
    EXPECT_TRUE(LineLit(lcd(), tests.prompt)) << "the list with the input shows white";
    EXPECT_FALSE(LineLit(lcd(), ReadList(WizardKinds).prompt)) << "the kinds' line stays lit";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && ReadList(WizardTests).selected == 1; }))
        << "Down does not reach the list of tests";
}

// The StatGraph types: the last regression kind tapped after the down
// arrow, and the one before it reached with Up and Down. The page takes
// the rows of each type chosen, and the type's line keeps the input: lit,
// and a further Down steps the closed line on (it went to a row added for
// the type, whose list Down then changed).
TEST_P(LongDropDownLists, TheLaterStatGraphTypesAreReachedByPenAndKeys) {
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(pickMenu("SetGraph"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Setting\xEE\x8F"));
    Shown s;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (s = ReadList(StatGraphTypes)).texts.size() > 12; }));
    const int last = static_cast<int>(s.texts.size()) - 1;
    ASSERT_NO_FATAL_FAILURE(openList(StatGraphTypes, true));
    ASSERT_NO_FATAL_FAILURE(scrollToAndTap(StatGraphTypes, last));
    EXPECT_TRUE(LineLit(lcd(), ReadList(StatGraphTypes).prompt)) << "the type's line loses the input to a tap";
    ASSERT_NO_FATAL_FAILURE(openList(StatGraphTypes, false));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    ASSERT_NO_FATAL_FAILURE(keyDownTo(StatGraphTypes, last - 1));
    EXPECT_TRUE(LineLit(lcd(), ReadList(StatGraphTypes).prompt)) << "the type's line loses the input to EXE";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && (s = ReadList(StatGraphTypes)).selected == last; }))
        << "Down does not step the type on: " << s.selected;
}

KitComboBox* SortCounts() {
    auto* d = FindThing<SortMessageWindow>();
    return d && d->IsVisible() ? d->CountBox() : nullptr;
}

// The list editor's Sort ▸ Descending asks how many lists take part, 1 to
// 6: the open list shows five and a bar whose down arrow brings the sixth
// into view to be tapped (no bar came, and 6 was reached only with Down).
TEST_P(LongDropDownLists, EverySortCountIsReachedByPen) {
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(pickMenu("Edit"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Sort"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Descending"));
    Shown s;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (s = ReadList(SortCounts)).found; }));
    ASSERT_EQ(s.texts.size(), 6u);
    ASSERT_NO_FATAL_FAILURE(openList(SortCounts, true));
    ASSERT_NO_FATAL_FAILURE(scrollToAndTap(SortCounts, 5));
    EXPECT_EQ(ReadList(SortCounts).promptText, "6");
}

std::string WindowName(const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Fixed" : "Resizable"; }

INSTANTIATE_TEST_SUITE_P(Windows, LongDropDownLists, ::testing::Values(0, 1), WindowName);

} // namespace long_dropdown_lists_test
