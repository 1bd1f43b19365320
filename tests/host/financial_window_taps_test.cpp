// The financial window as a user works it: the whole program offscreen,
// every step a tap on what the LCD shows (a page button, a menu entry, the
// toolbar's arrows, a status field, a dialog's button) or a key at the
// desktop's keyboard, and every check on what the window then shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/financial/FinancialArithmetic.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "apps/financial/FinancialCashFlowTabPage.h"
#include "apps/financial/FinancialFormatWindow.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "apps/financial/FinancialPage.h"
#include "apps/financial/ListSelectionDialog.h"
#include "apps/financial/QDListSelection.h"
#include "apps/financial/QDSpringLoadedNotebook.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "host/CalculatorPort.h"
#include "numbers/Cal.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace financial_window_taps_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

bool Settled() { return host_test::OffscreenProgram::settled(); }

FinancialModuleWindow* Window() {
    auto* w = FindThing<FinancialModuleWindow>();
    return w && w->IsVisible() ? w : nullptr;
}

// A text as the LCD shows it: where, in which font, and the text itself.
struct Shown {
    std::string text;
    KitRect rect;
    KitFont* font = nullptr;
};

Shown ShownOf(KitThing* t) {
    Shown s;
    if (auto* text = dynamic_cast<KitTextThing*>(t)) {
        s.text = text->GetText() ? text->GetText() : "";
        s.rect = t->clientRect;
        s.font = text->GetFont();
    }
    return s;
}

// What the test reads of the financial window while the calculator is
// parked.
struct View {
    int page = -1;
    Shown title;         // the page's title line
    Shown status[4];     // the status fields
    std::string help;    // the Help tab's text
    bool dialog = false; // a dialog stands in front
    std::string dialogTitle;
};

KitWindow* FrontDialog() {
    for (KitThing* t = KitThing::Presentation() ? KitThing::Presentation()->first : nullptr; t; t = t->next)
        if (t->IsVisible() && !dynamic_cast<QDMainFrame*>(t) &&
            (t->type == KitThing::TypeDialog || t->type == KitThing::TypeMessageWindow))
            return static_cast<KitWindow*>(t);
    return nullptr;
}

View Read() {
    View v;
    Parked([&] {
        if (KitWindow* d = FrontDialog()) {
            v.dialog = true;
            Walk(d->first, [&](KitThing* t) {
                auto* title = dynamic_cast<KitTitle*>(t);
                if (title && title->GetText()) v.dialogTitle = title->GetText();
                return title != nullptr;
            });
        }
        FinancialModuleWindow* w = Window();
        if (!w || !w->GetActivePage()) return;
        FinancialPage* page = w->GetActivePage();
        v.page = page->PageType();
        for (KitThing* t = page->first; t; t = t->next)
            if (auto* p = dynamic_cast<KitPrompt*>(t); p && p->GetFont() == KitTextThing::GetBoldFont()) {
                v.title = ShownOf(p);
                break;
            }
        if (w->statusBar)
            for (int n = 0; n < 4; ++n)
                v.status[n] = ShownOf(w->statusBar->GetPrompt(static_cast<unsigned short>(FinancialModuleWindow::IdStatus + n)));
        if (w->HelpBox() && w->HelpBox()->GetText()) v.help = w->HelpBox()->GetText();
    });
    return v;
}

// A field's edit on the active page: its text as shown.
Shown Field(int field) {
    Shown s;
    Parked([&] {
        if (FinancialModuleWindow* w = Window())
            if (FinancialPage* page = w->GetActivePage()) s = ShownOf(page->FieldEdit(field));
    });
    return s;
}

class FinancialTaps : public host_test::OffscreenProgram {
protected:
    // The program started and Financial opened from the launcher onto its
    // menu page (a fresh history: every test starts from the same page).
    void openFinancial() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(Parked([] { BMCSDeleteVariable("system", "finance"); }));
        ASSERT_TRUE(OpenFromLauncher("FINANCE", 14, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().page >= 0; }));
        if (Read().page != FinancialModuleWindow::kMenuPage) {
            // An earlier test's pages: Clear All goes back to the menu page.
            ASSERT_NO_FATAL_FAILURE(menu("Edit", FinancialModuleWindow::IdClearAll));
            ASSERT_NO_FATAL_FAILURE(tapDialogButton(1002));
        }
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().page == FinancialModuleWindow::kMenuPage; }));
    }

    // An investment of 100 returning 60 twice, stored as the user's list
    // main\flows.
    static void storeFlows() {
        ASSERT_TRUE(Parked([] {
            char folder[9] = "main", name[9] = "flows";
            BMCSDeleteVariable(folder, name);
            ASSERT_EQ(ClibCreateList(folder, name, 12, 3, MCS_TYPE_REAL), 0);
            const int flows[] = {-100, 60, 60};
            for (uint32_t k = 0; k < 3; ++k) {
                const obcd v = int2OBCD(flows[k]);
                ASSERT_EQ(ClibSetListData(folder, name, 12, k, MCS_TYPE_REAL, &v), 0);
            }
        }));
    }
    // A second list of flows, main\\more: 200 out, 50, 100 and 100 back.
    static void storeMoreFlows() {
        ASSERT_TRUE(Parked([] {
            char folder[9] = "main", name[9] = "more";
            BMCSDeleteVariable(folder, name);
            ASSERT_EQ(ClibCreateList(folder, name, 12, 4, MCS_TYPE_REAL), 0);
            const int flows[] = {-200, 50, 100, 100};
            for (uint32_t k = 0; k < 4; ++k) {
                const obcd v = int2OBCD(flows[k]);
                ASSERT_EQ(ClibSetListData(folder, name, 12, k, MCS_TYPE_REAL, &v), 0);
            }
        }));
    }
    // Taps the visible widget match accepts and waits for the calculator.
    template <class Match> void tapWhere(Match&& match, const std::string& what) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && VisibleCentre(match, &at); })) << "nothing shows " << what;
        tap(at);
        ASSERT_TRUE(WaitWithEvents(Settled));
    }
    void tapId(unsigned short id) {
        tapWhere([&](KitThing* t) { return t->id == id; }, "id " + std::to_string(id));
    }
    template <class W> void tapText(const char* text) {
        tapWhere(
            [&](KitThing* t) {
                auto* w = dynamic_cast<W*>(t);
                return w && w->GetText() && std::strcmp(w->GetText(), text) == 0;
            },
            text);
    }
    // A page from the menu page's buttons.
    void openFromMenuPage(const char* title, int type) {
        ASSERT_NO_FATAL_FAILURE(tapText<KitTextButton>(title));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && Read().page == type; })) << title;
    }
    // An entry of a menu of the frame's menu bar.
    void menu(const char* bar, unsigned short entry) {
        ASSERT_NO_FATAL_FAILURE(tapWhere(
            [&](KitThing* t) {
                auto* b = dynamic_cast<KitMenuButton*>(t);
                return b && !b->InMenu() && b->GetText() && std::strcmp(b->GetText(), bar) == 0;
            },
            bar));
        ASSERT_NO_FATAL_FAILURE(tapWhere(
            [&](KitThing* t) {
                auto* b = dynamic_cast<KitMenuButton*>(t);
                return b && b->InMenu() && b->id == entry;
            },
            "menu entry " + std::to_string(entry)));
    }
    // A button of the dialog in front.
    void tapDialogButton(unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            bool found = false;
            Parked([&] {
                KitWindow* d = FrontDialog();
                found = d && Walk(d->first, [&](KitThing* t) {
                            if (t->id != id || !t->IsVisible()) return false;
                            at = Centre(t);
                            return true;
                        });
            });
            return Settled() && found;
        })) << "the dialog in front has no button " << id;
        tap(at);
        ASSERT_TRUE(WaitWithEvents(Settled));
    }
    // Taps the field and types the text, one desktop key a character, and
    // enters it with EXE.
    void enter(int field, const char* text) {
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kEditBase + field)));
        for (const char* k = text; *k; ++k) {
            const int key = *k == '-' ? Qt::Key_Minus : *k == '.' ? Qt::Key_Period : Qt::Key_0 + (*k - '0');
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, *k).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    }
    // Whether the LCD shows s whole where it stands (an answer comes
    // selected in its focused field).
    bool onLcd(const Shown& s) {
        if (s.text.empty()) return false;
        const QImage shown = lcd();
        return LcdShowsText(shown, s.rect, s.text.c_str(), s.font) ||
               LcdShowsText(shown, s.rect, s.text.c_str(), s.font, true);
    }
};

// Guards the toolbar's arrows: shown usable after a second page, they must
// take the tap and walk the history both ways.
TEST_F(FinancialTaps, BackAndForwardWalkThePagesOpened) {
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Compound Interest", 1));
    ASSERT_NO_FATAL_FAILURE(menu("Calc(1)", FinancialModuleWindow::IdOpenPage + 0));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().page == 0; }));

    ASSERT_NO_FATAL_FAILURE(tapId(FinancialModuleWindow::IdBack));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (v = Read()).page == 1; })) << "Back did nothing: " << v.page;
    EXPECT_EQ(v.title.text, "Compound Interest");
    EXPECT_TRUE(WaitWithEvents([&] { return onLcd(Read().title); })) << "the page shown is not the one gone back to";

    // Back again is off: the first page stays.
    ASSERT_NO_FATAL_FAILURE(tapId(FinancialModuleWindow::IdBack));
    EXPECT_EQ(Read().page, 1);

    ASSERT_NO_FATAL_FAILURE(tapId(FinancialModuleWindow::IdForward));
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (v = Read()).page == 0; })) << "Forward did nothing: " << v.page;
    EXPECT_EQ(v.title.text, "Simple Interest");
    EXPECT_TRUE(WaitWithEvents([&] { return onLcd(Read().title); }));
}

// Guards the cash-flow page's list: the list dialog opened by the page's
// "<empty>" button must offer OK and Cancel and take EXE, or no flows come
// in and NPV, IRR, PBP and NFV stay out of reach.
TEST_F(FinancialTaps, CashListChosenInItsDialogIsSolvedOver) {
    using namespace finfield;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(storeFlows());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Cash Flow", 2));
    ASSERT_NO_FATAL_FAILURE(enter(IPercent, "10"));

    // Cancel: the dialog goes and nothing is taken.
    ASSERT_NO_FATAL_FAILURE(tapText<KitTextButton>("<empty>"));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().dialogTitle == "Choose a list"; }));
    ASSERT_NO_FATAL_FAILURE(tapDialogButton(ListSelectionDialog::kCancel));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Read().dialog; })) << "Cancel leaves the dialog open";
    KitPoint unused;
    EXPECT_TRUE(TextCentre<KitTextButton>("<empty>", &unused)) << "Cancel took a list";

    // EXE takes the list the dialog shows.
    ASSERT_NO_FATAL_FAILURE(tapText<KitTextButton>("<empty>"));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().dialogTitle == "Choose a list"; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Read().dialog; })) << "EXE leaves the dialog open";
    EXPECT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre<KitTextButton>("3 entries", &unused); }));

    // Each answer solved by its button and read in its field.
    const struct {
        int field;
        const char* answer;
    } answers[] = {{NPV, "4.132231405"}, {IRR, "13.06623863"}, {PBP, "1.916666667"}, {NFV, "5"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + a.field)));
        Shown shown;
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (shown = Field(a.field)).text == a.answer; })) << shown.text;
        EXPECT_TRUE(WaitWithEvents([&] { return onLcd(Field(a.field)); }));
    }
}

// What the list dialog's drop-down shows, read while parked: the closed
// line's text and arrow, the open list's rectangle and entries.
struct ListDropDown {
    bool open = false;
    KitRect full, prompt, arrow, ok;
    std::vector<std::pair<std::string, KitRect>> entries;  // those in view
    KitRect client;
    KitFont* font = nullptr;
    std::string promptText;  // the closed line's text and font
    KitFont* promptFont = nullptr;
};

ListDropDown ReadListDropDown() {
    ListDropDown l;
    Parked([&] {
        KitWindow* d = FrontDialog();
        auto* list = d ? dynamic_cast<QDListSelection*>(d->Find(ListSelectionDialog::kList, 1)) : nullptr;
        KitThing* ok = d ? d->Find(ListSelectionDialog::kOk, 1) : nullptr;
        if (!list || !ok) return;
        l.open = list->isOpen != 0;
        l.full = list->fullRect;
        l.client = list->clientRect;
        l.prompt = list->prompt->fullRect;
        l.arrow = list->openButton->fullRect;
        l.ok = ok->fullRect;
        l.promptText = list->prompt->GetText() ? list->prompt->GetText() : "";
        l.promptFont = list->prompt->GetFont();
        for (KitThing* t = list->first; t; t = t->next) {
            auto* entry = dynamic_cast<ListPrompt*>(t);
            const KitRect& c = list->clientRect;
            if (!entry || t->fullRect.top < c.top || t->fullRect.bottom > c.bottom) continue;
            l.entries.push_back({entry->GetText() ? entry->GetText() : "", t->fullRect});
            l.font = entry->GetFont();
        }
    });
    return l;
}

// Guards the list dialog's drop-down: its arrow, a tap on its text and a
// hold on it each open the list, which reaches down to 10 pixels above OK
// and shows each list once; a list tapped there and taken with OK is
// solved over, and a second list taken clears the answers of the first
// (the same list again keeps them). On the fixed and the resizable page
// (Financial refuses the landscape one).
class FinancialTapsModes : public FinancialTaps, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        FinancialTaps::SetUp();
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", GetParam(), false);
        stored = GetParam();
    }
};

TEST_P(FinancialTapsModes, TheListDropDownOpensAndANewListClearsTheOldAnswers) {
    using namespace finfield;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(storeFlows());
    ASSERT_NO_FATAL_FAILURE(storeMoreFlows());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Cash Flow", 2));
    ASSERT_NO_FATAL_FAILURE(enter(IPercent, "10"));

    // Chooses a list in the dialog: opened by a hold on its text, the entry
    // tapped, then OK.
    auto take = [&](const char* list) {
        ASSERT_NO_FATAL_FAILURE(tapId(FinancialCashFlowTabPage::kListButton));
        ListDropDown l;
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && !(l = ReadListDropDown()).ok.IsEmpty(); }));
        ASSERT_NO_FATAL_FAILURE(slowTap(Centre(l.prompt), [] { return IsInKitIdleFunction() == 1; }));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (l = ReadListDropDown()).open; })) << "a hold opens no list";
        auto at = std::find_if(l.entries.begin(), l.entries.end(), [&](const auto& e) { return e.first == list; });
        ASSERT_NE(at, l.entries.end()) << list << " is not in view";
        ASSERT_NO_FATAL_FAILURE(slowTap(Centre(at->second), [] {
            bool pressed = false;
            Parked([&] {
                KitWindow* d = FrontDialog();
                auto* box = d ? dynamic_cast<KitComboBox*>(d->Find(ListSelectionDialog::kList, 1)) : nullptr;
                pressed = box && box->pressing != 0;
            });
            return pressed;
        }));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && !(l = ReadListDropDown()).open; }));
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(ListSelectionDialog::kOk));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Read().dialog; }));
    };

    // The three ways in, each list once, the list down to OK less 10.
    ASSERT_NO_FATAL_FAILURE(tapId(FinancialCashFlowTabPage::kListButton));
    ListDropDown l;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && !(l = ReadListDropDown()).ok.IsEmpty(); }));
    const struct {
        const char* way;
        bool hold, onText;
    } ways[] = {{"a tap on the arrow", false, false}, {"a tap on the text", false, true}, {"a hold on the text", true, true}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const KitPoint at = Centre(w.onText ? l.prompt : l.arrow);
        if (w.hold) {
            ASSERT_NO_FATAL_FAILURE(slowTap(at, [] { return IsInKitIdleFunction() == 1; }));
        } else {
            ASSERT_NO_FATAL_FAILURE(tap(at));
        }
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (l = ReadListDropDown()).open; })) << "no list opens";
        EXPECT_EQ(l.full.bottom, l.ok.top - 10);
        ASSERT_GE(l.entries.size(), 2u) << "the open list shows no more than its closed line";
        std::vector<std::string> seen;
        for (const auto& [text, rect] : l.entries) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text << " is listed twice";
            seen.push_back(text);
            EXPECT_TRUE(LcdShowsText(lcd(), rect, text.c_str(), l.font)) << text;
        }
        EXPECT_EQ(seen.front(), "main\\flows");
        // The line's text closes the list again.
        ASSERT_NO_FATAL_FAILURE(tap(Centre(l.prompt)));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && !(l = ReadListDropDown()).open; }));
    }
    ASSERT_NO_FATAL_FAILURE(tapDialogButton(ListSelectionDialog::kCancel));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Read().dialog; }));

    ASSERT_NO_FATAL_FAILURE(take("main\\flows"));
    KitPoint unused;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre<KitTextButton>("3 entries", &unused); }));
    for (int field : {NPV, IRR, PBP, NFV}) ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + field)));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Field(NFV).text == "5"; })) << Field(NFV).text;

    ASSERT_NO_FATAL_FAILURE(take("main\\more"));
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre<KitTextButton>("4 entries", &unused); }));
    for (int field : {NPV, IRR, PBP, NFV}) EXPECT_EQ(Field(field).text, "") << "field " << field << " keeps the old list's answer";
    ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + NPV)));
    Shown npv;
    EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (npv = Field(NPV)).text == "3.230653644" && onLcd(npv); })) << npv.text;
    for (int field : {IRR, PBP, NFV}) EXPECT_EQ(Field(field).text, "") << "field " << field;
    Parked([&] {
        FinancialPage* page = Window() ? Window()->GetActivePage() : nullptr;
        ASSERT_NE(page, nullptr);
        for (int field : {IRR, PBP, NFV}) EXPECT_EQ(page->GetUncheckedValue(field), nullptr) << "field " << field << " stored";
    });

    // The same list again: the answer stays.
    ASSERT_NO_FATAL_FAILURE(take("main\\more"));
    EXPECT_EQ(Field(NPV).text, "3.230653644");
}

// The list dialog opened again offers the list the flows came from: its
// closed line shows main\more, taken before in the open list, and EXE takes
// it again (the first list, main\flows, stood there and came in instead).
TEST_P(FinancialTapsModes, TheListDialogOffersTheListTakenLast) {
    using namespace finfield;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(storeFlows());
    ASSERT_NO_FATAL_FAILURE(storeMoreFlows());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Cash Flow", 2));
    auto closedLine = [](const char* text) {
        ListDropDown l;
        return WaitWithEvents([&] {
            l = ReadListDropDown();
            return Settled() && !l.open && l.promptText == text && LcdShowsText(lcd(), l.prompt, text, l.promptFont);
        });
    };
    ASSERT_NO_FATAL_FAILURE(tapId(FinancialCashFlowTabPage::kListButton));
    EXPECT_TRUE(closedLine("main\\flows")) << "a first choice offers the first list";
    ListDropDown l = ReadListDropDown();
    ASSERT_NO_FATAL_FAILURE(tap(Centre(l.arrow)));
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (l = ReadListDropDown()).open; })) << "no list opens";
    auto more = std::find_if(l.entries.begin(), l.entries.end(), [](const auto& e) { return e.first == "main\\more"; });
    ASSERT_NE(more, l.entries.end()) << "main\\more is not in view";
    ASSERT_NO_FATAL_FAILURE(tap(Centre(more->second)));
    ASSERT_TRUE(closedLine("main\\more"));
    ASSERT_NO_FATAL_FAILURE(tapDialogButton(ListSelectionDialog::kOk));
    KitPoint unused;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && !Read().dialog && TextCentre<KitTextButton>("4 entries", &unused); }));

    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again ? "after Cancel" : "opened again");
        ASSERT_NO_FATAL_FAILURE(tapText<KitTextButton>("4 entries"));
        EXPECT_TRUE(closedLine("main\\more"));
        if (again) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        } else {
            ASSERT_NO_FATAL_FAILURE(tapDialogButton(ListSelectionDialog::kCancel));
        }
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Read().dialog; }));
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre<KitTextButton>("4 entries", &unused); }))
            << "the flows of main\\flows came in";
    }
}

// An answer never stays beside an input it was not worked out from: a
// rate, a payment number, a period count or a setting changed by the user
// empties the answers solved from the old one, on the screen and in the
// store, and leaves those that do not depend on it (IRR needs no rate, BAL
// is the balance after PM2). Solved again, the answer follows the new
// input.
TEST_P(FinancialTapsModes, AChangedInputEmptiesTheAnswersWorkedOutFromIt) {
    using namespace finfield;
    constexpr int kPaymentDate = 2;  // the compound page's second setting on the status bar
    const struct Case {
        const char* page;
        int type;
        std::vector<std::pair<int, const char*>> inputs;
        std::vector<std::pair<int, const char*>> answers;  // solved in this order
        int changed;             // the field typed anew, or -1 for the Payment Date setting
        const char* newValue;
        std::vector<int> emptied;  // the answers that go
        int again;               // solved again
        const char* againAnswer;
    } cases[] = {
        {"Cash Flow", 2, {{IPercent, "10"}}, {{NPV, "4.132231405"}, {IRR, "13.06623863"}, {NFV, "5"}}, IPercent,
         "20", {NPV, NFV}, NPV, "-8.333333333"},
        {"Amortization",
         3,
         {{PM1, "1"}, {PM2, "3"}, {IPercent, "12"}, {PV, "1000"}, {PMT, "-100"}, {PY, "12"}, {CY, "12"}},
         {{BAL, "727.291"}, {INT, "-10"}, {PRN, "-90"}, {SumINT, "-27.291"}},
         PM1,
         "2",
         {INT, PRN, SumINT},
         INT,
         "-9.1"},
        {"Compound Interest", 1, {{N, "10"}, {IPercent, "5"}, {PV, "-1000"}, {PMT, "0"}}, {{FV, "1628.894627"}}, N, "20",
         {FV}, FV, "2653.297705"},
        {"Compound Interest", 1, {{N, "10"}, {IPercent, "5"}, {PV, "-1000"}, {PMT, "-10"}}, {{FV, "1754.673552"}}, -1,
         nullptr, {FV}, FV, "1760.962498"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.changed < 0 ? ", a setting changed" : ", a field changed"));
        if (&c == cases) {
            ASSERT_NO_FATAL_FAILURE(openFinancial());
        }
        if (c.type == 2) {
            ASSERT_NO_FATAL_FAILURE(storeFlows());
        }
        ASSERT_NO_FATAL_FAILURE(openFromMenuPage(c.page, c.type));
        if (c.type == 2) {
            ASSERT_NO_FATAL_FAILURE(tapId(FinancialCashFlowTabPage::kListButton));
            ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().dialogTitle == "Choose a list"; }));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        }
        for (const auto& [field, text] : c.inputs) ASSERT_NO_FATAL_FAILURE(enter(field, text));
        for (const auto& answer : c.answers) {
            const auto field = answer.first;
            const auto& text = answer.second;
            ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + field)));
            Shown shown;
            ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (shown = Field(field)).text == text && onLcd(shown); }))
                << field << " reads \"" << shown.text << "\"";
        }
        std::vector<Shown> before;
        for (const auto& answer : c.answers) before.push_back(Field(answer.first));

        if (c.changed >= 0) {
            ASSERT_NO_FATAL_FAILURE(enter(c.changed, c.newValue));
        } else {
            ASSERT_NO_FATAL_FAILURE(tapId(FinancialModuleWindow::IdStatus + kPaymentDate));
            ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().status[kPaymentDate].text == "Begin"; }));
        }
        for (size_t k = 0; k < c.answers.size(); ++k) {
            const int field = c.answers[k].first;
            SCOPED_TRACE("field " + std::to_string(field));
            const bool goes = std::count(c.emptied.begin(), c.emptied.end(), field) > 0;
            const Shown shown = Field(field);
            bool stored = false;
            ASSERT_TRUE(Parked([&] { stored = Window() && Window()->GetActivePage()->GetUncheckedValue(field); }));
            if (goes) {
                EXPECT_EQ(shown.text, "") << "the old answer stays beside the new input";
                EXPECT_FALSE(stored) << "the old answer stays in the store";
                EXPECT_FALSE(LcdShowsText(lcd(), before[k].rect, before[k].text.c_str(), before[k].font) ||
                             LcdShowsText(lcd(), before[k].rect, before[k].text.c_str(), before[k].font, true))
                    << "the screen still shows " << before[k].text;
            } else {
                EXPECT_EQ(shown.text, c.answers[k].second) << "an answer that does not depend on the change went";
                EXPECT_TRUE(stored);
            }
        }
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + c.again)));
        Shown shown;
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (shown = Field(c.again)).text == c.againAnswer && onLcd(shown); }))
            << "solved again it reads \"" << shown.text << "\"";
        // Clear All: the next case starts on the menu page with nothing stored.
        ASSERT_NO_FATAL_FAILURE(menu("Edit", FinancialModuleWindow::IdClearAll));
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(1002));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().page == FinancialModuleWindow::kMenuPage; }));
    }
}

// The answers come back with the program's next start, and still go when
// an input they were worked out from changes: NPV solved, the program
// closed and started again on the cash-flow page, I% typed anew.
TEST_P(FinancialTapsModes, AnAnswerBroughtBackGoesWhenItsInputChanges) {
    using namespace finfield;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(storeFlows());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Cash Flow", 2));
    ASSERT_NO_FATAL_FAILURE(tapId(FinancialCashFlowTabPage::kListButton));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().dialogTitle == "Choose a list"; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_NO_FATAL_FAILURE(enter(IPercent, "10"));
    ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + NPV)));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Field(NPV).text == "4.132231405"; })) << Field(NPV).text;

    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    Shown npv;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && Read().page == 2 && (npv = Field(NPV)).text == "4.132231405" && onLcd(npv); }))
        << "the answer does not come back: \"" << Field(NPV).text << "\"";
    ASSERT_NO_FATAL_FAILURE(enter(IPercent, "20"));
    EXPECT_TRUE(WaitWithEvents([] { return Settled() && Field(NPV).text.empty(); }, 5000))
        << "NPV of 10 % stays beside 20 %: \"" << Field(NPV).text << "\"";
    EXPECT_FALSE(LcdShowsText(lcd(), npv.rect, npv.text.c_str(), npv.font) ||
                 LcdShowsText(lcd(), npv.rect, npv.text.c_str(), npv.font, true));
    ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + NPV)));
    EXPECT_TRUE(WaitWithEvents([] { return Settled() && Field(NPV).text == "-8.333333333"; })) << Field(NPV).text;
}

// On the pages whose fields are inputs or answers as the user chooses, an
// answer brought back by the program's next start is told by its value: it
// holds more digits than it shows, and a solve of it from the other fields
// gives it again. So it goes when one of them is typed anew, and the
// inputs typed stay; a day count typed stays though the dates worked out
// from it agree with it. One case a start.
TEST_P(FinancialTapsModes, AnAnswerOfAnyFieldBroughtBackGoesWhenItsInputChanges) {
    using namespace finfield;
    constexpr int kM1 = 27, kD1 = 28, kY1 = 29, kD2 = 31;  // the date parts' fields
    const struct Case {
        int type;
        std::vector<std::pair<int, const char*>> inputs;
        int solve, answer;  // the Solve button tapped, the field it fills
        const char* answerText;
        int changed;
        const char* newValue;
        bool goes;              // the answer goes with the change
        const char* againText;  // the answer solved again
    } cases[] = {
        {1, {{N, "10"}, {IPercent, "5"}, {PV, "-1000"}, {PMT, "0"}}, FV, FV, "1628.894627", N, "20", true,
         "2653.297705"},
        {5, {{Cost, "80"}, {Margin, "30"}}, Sell, Sell, "114.2857143", Cost, "100", true, "142.8571429"},
        {4, {{N, "12"}, {APR, "6"}}, EFF, EFF, "6.167781186", N, "4", true, "6.136355063"},
        {6, {{kM1, "1"}, {kD1, "1"}, {kY1, "2026"}, {Days, "30"}}, D2FromD1, kD2, "31", kD1, "2", false, "1"},
    };
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    for (const Case& c : cases) {
        SCOPED_TRACE(GetLangText(1731 + c.type));
        ASSERT_NO_FATAL_FAILURE(openFromMenuPage(GetLangText(1731 + c.type), c.type));
        for (const auto& [field, text] : c.inputs) ASSERT_NO_FATAL_FAILURE(enter(field, text));
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + c.solve)));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && Field(c.answer).text == c.answerText; }))
            << Field(c.answer).text;

        ASSERT_TRUE(shell.ShutDown());
        ASSERT_NO_FATAL_FAILURE(startProgram());
        Shown answer;
        ASSERT_TRUE(WaitWithEvents([&] {
            return Settled() && Read().page == c.type && (answer = Field(c.answer)).text == c.answerText && onLcd(answer);
        })) << "the answer does not come back: \"" << Field(c.answer).text << "\"";
        ASSERT_NO_FATAL_FAILURE(enter(c.changed, c.newValue));
        if (c.goes) {
            EXPECT_TRUE(WaitWithEvents([&] { return Settled() && Field(c.answer).text.empty(); }, 5000))
                << "the old answer stays beside the new input: \"" << Field(c.answer).text << "\"";
            EXPECT_FALSE(LcdShowsText(lcd(), answer.rect, answer.text.c_str(), answer.font) ||
                         LcdShowsText(lcd(), answer.rect, answer.text.c_str(), answer.font, true));
        }
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && Field(c.changed).text == c.newValue; }))
            << Field(c.changed).text;
        for (const auto& [field, text] : c.inputs) {
            const std::string kept = field == c.changed ? c.newValue : text;
            EXPECT_EQ(Field(field).text, kept) << "a typed input went: field " << field;
        }
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + c.solve)));
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && Field(c.answer).text == c.againText; }))
            << "solved again it reads \"" << Field(c.answer).text << "\"";
        ASSERT_NO_FATAL_FAILURE(menu("Edit", FinancialModuleWindow::IdClearAll));
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(1002));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().page == FinancialModuleWindow::kMenuPage; }));
    }
}

// Left for the launcher and opened again, the window reads back the
// values it stored: an answer among them still goes when an input it was
// worked out from changes, a short one too (125, 1100, a day of 31: its
// value alone cannot tell it from a value typed), and every input typed
// stays.
TEST_P(FinancialTapsModes, AShortAnswerGoesWhenItsInputChangesAfterTheWindowIsOpenedAgain) {
    using namespace finfield;
    constexpr int kM1 = 27, kD1 = 28, kY1 = 29, kD2 = 31;  // the date parts' fields
    const struct Case {
        int type;
        std::vector<std::pair<int, const char*>> inputs;
        int solve, answer;  // the Solve button tapped, the field it fills
        const char* answerText;
        int changed;
        const char* newValue;
        const char* againText;  // the answer solved again
    } cases[] = {
        {5, {{Cost, "100"}, {Margin, "20"}}, Sell, Sell, "125", Cost, "200", "250"},
        {1, {{N, "1"}, {IPercent, "10"}, {PV, "-1000"}, {PMT, "0"}}, FV, FV, "1100", N, "2", "1210"},
        {6, {{kM1, "1"}, {kD1, "1"}, {kY1, "2026"}, {Days, "30"}}, D2FromD1, kD2, "31", kD1, "2", "1"},
    };
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    for (const Case& c : cases) {
        SCOPED_TRACE(GetLangText(1731 + c.type));
        ASSERT_NO_FATAL_FAILURE(openFromMenuPage(GetLangText(1731 + c.type), c.type));
        for (const auto& [field, text] : c.inputs) ASSERT_NO_FATAL_FAILURE(enter(field, text));
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + c.solve)));
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && Field(c.answer).text == c.answerText; }))
            << Field(c.answer).text;

        Bevt_Request_LaunchMenu();
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && !Window() && appTableState().OpenedApp == 0; }))
            << "Financial is not left";
        ASSERT_TRUE(OpenFromLauncher("FINANCE", 14, [&](KitPoint p) { tap(p); }));
        Shown answer;
        ASSERT_TRUE(WaitWithEvents([&] {
            return Settled() && Read().page == c.type && (answer = Field(c.answer)).text == c.answerText && onLcd(answer);
        })) << "the answer does not come back: \"" << Field(c.answer).text << "\"";
        ASSERT_NO_FATAL_FAILURE(enter(c.changed, c.newValue));
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && Field(c.answer).text.empty(); }, 5000))
            << "the old answer stays beside the new input: \"" << Field(c.answer).text << "\"";
        EXPECT_FALSE(LcdShowsText(lcd(), answer.rect, answer.text.c_str(), answer.font) ||
                     LcdShowsText(lcd(), answer.rect, answer.text.c_str(), answer.font, true));
        for (const auto& [field, text] : c.inputs) {
            const std::string kept = field == c.changed ? c.newValue : text;
            EXPECT_EQ(Field(field).text, kept) << "a typed input went: field " << field;
        }
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + c.solve)));
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && Field(c.answer).text == c.againText; }))
            << "solved again it reads \"" << Field(c.answer).text << "\"";
        ASSERT_NO_FATAL_FAILURE(menu("Edit", FinancialModuleWindow::IdClearAll));
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(1002));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().page == FinancialModuleWindow::kMenuPage; }));
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, FinancialTapsModes, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Resizable" : "Fixed"; });

// A tap right after OK, arriving with it, is for the button under it once
// the list dialog has gone: NPV is solved, not taken by the closing dialog
// (NPV lies under it) or lost. The two taps come in one batch from the
// desktop (which hands each over once the one before is taken) and queued
// together for the calculator, as input arrives while it works.
TEST_F(FinancialTaps, ATapRightAfterOkReachesTheButtonUnderTheDialog) {
    using namespace finfield;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(storeFlows());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Cash Flow", 2));
    const struct {
        bool queued;  // put in the calculator's queue together, else tapped at the desktop
        const char* rate;
        const char* npv;
    } kCases[] = {{false, "10", "4.132231405"}, {true, "20", "-8.333333333"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.queued ? "queued together" : "tapped at the desktop");
        ASSERT_NO_FATAL_FAILURE(enter(IPercent, c.rate));
        // The list button, "<empty>" at first, then the count.
        ASSERT_NO_FATAL_FAILURE(tapId(FinancialCashFlowTabPage::kListButton));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().dialogTitle == "Choose a list"; }));
        KitPoint ok, npv;
        ASSERT_TRUE(Parked([&] {
            KitWindow* d = FrontDialog();
            FinancialPage* page = Window() ? Window()->GetActivePage() : nullptr;
            KitThing* okButton = d ? d->Find(ListSelectionDialog::kOk, 1) : nullptr;
            KitThing* solve = page ? page->Find(static_cast<unsigned short>(FinancialPage::kSolveBase + NPV), 1) : nullptr;
            ASSERT_TRUE(okButton && solve);
            ok = Centre(okButton);
            npv = Centre(solve);
            ASSERT_TRUE(d->fullRect.Contains(npv)) << "NPV is expected under the dialog";
        }));
        if (c.queued) {
            ASSERT_TRUE(Parked([&] {
                for (const KitPoint p : {ok, npv})
                    for (const unsigned short type : {MsgPointerDown, MsgPointerUp}) {
                        KitMessage m(type);
                        m.point = p;
                        TheCalculatorPort().SendMessage(m);
                    }
            }));
        } else {
            ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
            ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
            for (const KitPoint p : {ok, npv}) {
                const QPointF at = scenePoint(p);
                QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(window, &press);
                QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(window, &release);
            }
        }
        Shown shown;
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (shown = Field(NPV)).text == c.npv && onLcd(shown); }))
            << "NPV reads \"" << shown.text << "\"";
        EXPECT_FALSE(Read().dialog);
    }
}

// Guards the Odd Period setting on the status bar: a tap on its field goes
// round its three modes for good, the field always naming the mode, and
// the Format tab's choice and the page's setting follow.
TEST_F(FinancialTaps, OddPeriodGoesRoundItsModesOnTheStatusBar) {
    constexpr int kOddPeriod = 2, kField = 1;
    constexpr unsigned short kOddChoice = 2100 + kOddPeriod;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Compound Interest", 1));

    // The Format tab's selection and the page's setting.
    auto state = [&](int* choice, int* flag) {
        Parked([&] {
            FinancialModuleWindow* w = Window();
            auto* list = w && w->FormatWindow() ? dynamic_cast<KitComboBox*>(w->FormatWindow()->Find(kOddChoice, 1))
                                                : nullptr;
            *choice = list ? list->GetSelectedIndex() : -1;
            *flag = w && w->GetActivePage() ? w->GetActivePage()->GetUIFlag(kOddPeriod) : -1;
        });
    };
    const struct {
        const char* shown;
        int mode;
    } round[] = {{"SI", 1}, {"Off", 2}, {"CI", 0}, {"SI", 1}};

    // Chosen in the Format tab: Compound (CI).
    KitPoint tab;
    ASSERT_TRUE(Parked([&] {
        QDSpringLoadedNotebook* notebook = Window() ? Window()->Notebook() : nullptr;
        ASSERT_NE(notebook, nullptr);
        ASSERT_GT(notebook->tabWidth, 0);
        tab = KitPoint(static_cast<short>(notebook->fullRect.left + notebook->tabWidth * 3 / 2),
                       static_cast<short>(notebook->fullRect.top + 13));
    }));
    tap(tab);
    ASSERT_TRUE(WaitWithEvents(Settled));
    // The list's open button, then the entry.
    ASSERT_NO_FATAL_FAILURE(tapId(kOddChoice + 87));
    KitPoint entry;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre("Compound (CI)", &entry); }));
    // An open list takes the press in two steps: the release waits for it.
    ASSERT_NO_FATAL_FAILURE(slowTap(entry, [&] {
        bool pressed = false;
        Parked([&] {
            FinancialModuleWindow* w = Window();
            auto* list = w && w->FormatWindow() ? dynamic_cast<KitComboBox*>(w->FormatWindow()->Find(kOddChoice, 1))
                                                : nullptr;
            pressed = list && list->pressedItemId != 0;
        });
        return pressed;
    }));
    int choice = -1, flag = -1;
    View v;
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (v = Read()).status[kField].text == "CI"; }))
        << v.status[kField].text;

    // Then round and round on the status bar.
    for (const auto& step : round) {
        SCOPED_TRACE(step.shown);
        ASSERT_NO_FATAL_FAILURE(tapId(FinancialModuleWindow::IdStatus + kField));
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (v = Read()).status[kField].text == step.shown; }))
            << v.status[kField].text;
        EXPECT_TRUE(WaitWithEvents([&] { return onLcd(Read().status[kField]); }));
        EXPECT_TRUE(WaitWithEvents([&] {
            state(&choice, &flag);
            return Settled() && choice == step.mode && flag == step.mode;
        })) << choice << " " << flag;
    }
}

// Guards the Format tab's open lists: each opens whole above the status
// bar, its bottom edge drawn in its frame's colour (the pane ends above the
// bar and cut the last list's edge off), in the fixed and the larger
// resizable window.
class FormatLists : public FinancialTapsModes {};

TEST_P(FormatLists, EachOpenListShowsItsWholeFrame) {
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    if (GetParam() == 1) {
        window->resize(window->width() + 120, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && Settled(); }));
    }
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Compound Interest", 1));
    KitPoint tab;
    ASSERT_TRUE(Parked([&] {
        QDSpringLoadedNotebook* notebook = Window() ? Window()->Notebook() : nullptr;
        ASSERT_NE(notebook, nullptr);
        ASSERT_GT(notebook->tabWidth, 0);
        tab = KitPoint(static_cast<short>(notebook->fullRect.left + notebook->tabWidth * 3 / 2),
                       static_cast<short>(notebook->fullRect.top + 13));
    }));
    tap(tab);
    ASSERT_TRUE(WaitWithEvents(Settled));
    // The page's lists: Odd Period (flag 2) above Payment Date (flag 0).
    int opened = 0;
    for (const int flag : {2, 0}) {
        SCOPED_TRACE(flag);
        const auto id = static_cast<unsigned short>(FinancialFormatWindow::kListBase + flag);
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(id + 87)));
        struct Open {
            bool open = false;
            KitRect list, shown;
        } o;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                FinancialModuleWindow* w = Window();
                auto* list = w && w->FormatWindow() ? dynamic_cast<KitComboBox*>(w->FormatWindow()->Find(id, 1)) : nullptr;
                if (!list) return;
                o.open = list->isOpen;
                o.list = list->fullRect;
                o.shown = list->parent ? list->parent->clipRect : KitRect();
            });
            return Settled() && o.open;
        })) << "the list does not open";
        ++opened;
        EXPECT_LE(o.list.bottom, o.shown.bottom) << "the open list runs past the pane that shows it";
        // The frame's bottom line (above the shadow's four rows) in the
        // colour of its left line, along its length.
        const QImage shot = lcd();
        const unsigned short frame = Rgb16(shot, o.list.left, (o.list.top + o.list.bottom) / 2);
        const int line = o.list.bottom - 4;
        int edge = 0, length = 0;
        for (int x = o.list.left + 6; x <= o.list.right - 8; ++x, ++length) edge += Rgb16(shot, x, line) == frame;
        EXPECT_EQ(edge, length) << "the open list's bottom edge is cut (" << o.list.bottom << ", the pane ends at "
                                << o.shown.bottom << ")";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
        ASSERT_TRUE(WaitWithEvents(Settled));
    }
    EXPECT_EQ(opened, 2);
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, FormatLists, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Resizable" : "Fixed"; });

// Guards what a solve shows: an answer past the calculator's range is
// reported in Help, never shown (nor stored) as an infinity; and a page
// opened next does not keep the report of the page before.
TEST_F(FinancialTaps, OverflowIsReportedAndTheReportStaysWithItsPage) {
    using namespace finfield;
    const std::string calculationError =
        "A calculation error has resulted from an unexpected combination of input";
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Compound Interest", 1));
    // 1 at 99 % for 1000 years: about 7E298, past the calculator's range.
    for (const auto& [field, text] : {std::pair<int, const char*>{N, "1000"}, {IPercent, "99"}, {PV, "-1"}, {PMT, "0"}})
        ASSERT_NO_FATAL_FAILURE(enter(field, text));
    ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + FV)));
    View v;
    EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (v = Read()).help == calculationError; })) << v.help;
    EXPECT_EQ(Field(FV).text, "") << "an overflow shown as an answer";
    Parked([&] {
        FinancialPage* page = Window() ? Window()->GetActivePage() : nullptr;
        EXPECT_TRUE(page && page->GetUncheckedValue(FV) == nullptr) << "an overflow stored as an answer";
    });

    // The next page: Help no longer speaks of the last one.
    ASSERT_NO_FATAL_FAILURE(menu("Calc(1)", FinancialModuleWindow::IdOpenPage + 2));
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (v = Read()).page == 2; }));
    EXPECT_NE(v.help, calculationError);
    ASSERT_NO_FATAL_FAILURE(tapId(FinancialModuleWindow::IdBack));
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (v = Read()).page == 1; }));
    EXPECT_NE(v.help, calculationError);
}

// Guards the bond page's three answers in the Norm format: ten significant
// digits rounded half away from zero, trailing zeros dropped (93.34850179818
// shows as -93.3485018), in PRC and in the INT and Cost the page writes
// itself in date mode.
TEST_F(FinancialTaps, BondAnswersShowInTheNormFormat) {
    using namespace finfield;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Bond Calculation", 8));
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        const char *prc, *interest, *cost;
    } cases[] = {
        {"term: 7 annual coupons of 5 at 6.2 %", {{N, "7"}, {RDV, "100"}, {CPN, "5"}, {YLD, "6.2"}}, "-93.3485018", "0",
         "-93.3485018"},
        // Settled 15 May 2020, redeemed 1 September 2027.
        {"date",
         {{27, "5"}, {28, "15"}, {29, "2020"}, {30, "9"}, {31, "1"}, {32, "2027"}, {YLD, "6.2"}},
         "-93.09137761", "-3.510928962", "-96.60230657"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.typed.front().first != N) {
            // Bond Interval on the status bar: Term becomes Date.
            ASSERT_NO_FATAL_FAILURE(tapId(FinancialModuleWindow::IdStatus + 3));
            ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().status[3].text == "Date"; }));
        }
        for (const auto& [field, text] : c.typed) ASSERT_NO_FATAL_FAILURE(enter(field, text));
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + PRC)));
        for (const auto& answer : {std::pair<int, const char*>{PRC, c.prc}, {INT, c.interest}, {Cost, c.cost}}) {
            const int field = answer.first;
            const std::string text = answer.second;
            Shown shown;
            EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (shown = Field(field)).text == text; }))
                << field << ": " << shown.text;
            EXPECT_TRUE(WaitWithEvents([&] { return onLcd(Field(field)); })) << field;
        }
    }
}

// What an answer was worked out from, once the history is read back: Sell
// solved from Cost and Margin (a short value, which reads like a typed one)
// goes when Cost changes after another window stored a financial history of
// its own (a worksheet's Financial strip) meanwhile.
TEST_F(FinancialTaps, AShortAnswerGoesWithAChangedInputOnceTheHistoryIsReadBack) {
    using namespace finfield;
    ASSERT_NO_FATAL_FAILURE(openFinancial());
    ASSERT_NO_FATAL_FAILURE(openFromMenuPage("Cost/Sell/Margin", 5));
    auto solveSell = [&](const char* answer) {
        ASSERT_NO_FATAL_FAILURE(tapId(static_cast<unsigned short>(FinancialPage::kSolveBase + Sell)));
        Shown sell;
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && (sell = Field(Sell)).text == answer && onLcd(sell); }))
            << "Sell reads \"" << sell.text << "\"";
    };
    // An input changed: Sell goes from the field and from the screen.
    auto sellGoesWith = [&](int field, const char* typed, const char* old) {
        const Shown before = Field(Sell);
        ASSERT_NO_FATAL_FAILURE(enter(field, typed));
        Shown sell;
        EXPECT_TRUE(WaitWithEvents([&] { return Settled() && (sell = Field(Sell)).text.empty(); }))
            << "Sell still reads \"" << sell.text << "\" beside Cost " << Field(Cost).text << " and Margin "
            << Field(Margin).text;
        EXPECT_FALSE(LcdShowsText(lcd(), before.rect, old, before.font)) << "the screen still shows Sell " << old;
    };
    auto tapMenuKey = [&] {
        QQuickItem* key = host_test::findItem(window->contentItem(), "key_menu");
        if (!key) key = host_test::findItem(window->contentItem(), "toolMenu");
        ASSERT_NE(key, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
        ASSERT_TRUE(WaitWithEvents([] { return Settled() && appTableState().OpenedApp == 0; }));
    };
    auto pick = [&](const char* text) {
        ASSERT_NO_FATAL_FAILURE(tapText<KitMenuButton>(text));
    };
    ASSERT_NO_FATAL_FAILURE(enter(Cost, "100"));
    ASSERT_NO_FATAL_FAILURE(enter(Margin, "20"));
    ASSERT_NO_FATAL_FAILURE(solveSell("125"));

    // A worksheet's Financial strip stores its own history meanwhile.
    ASSERT_NO_FATAL_FAILURE(tapMenuKey());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents(Settled));
    for (const char* step : {"Insert", "Strip(2)", "Financial"}) ASSERT_NO_FATAL_FAILURE(pick(step));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Window() != nullptr; })) << "no Financial strip opened";
    ASSERT_NO_FATAL_FAILURE(tapMenuKey());
    ASSERT_TRUE(OpenFromLauncher("FINANCE", 14, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return Settled() && Read().page == 5 && Field(Sell).text == "125"; }));
    ASSERT_NO_FATAL_FAILURE(sellGoesWith(Cost, "200", "125"));
}

} // namespace financial_window_taps_test
