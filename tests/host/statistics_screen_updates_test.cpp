// What the statistics windows show after a change made on them, read off
// the LCD: the regression results after the linear form is switched in the
// result display's box, the shading of a distribution graph drawn the first
// time, the start page of the wizard after a kind or operation without the
// List / Variable choice, drop-down items chosen with one tap, and the
// statistics graph window left as it was, without the histogram interval
// asked again, after a calculation failed on it.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/SetInterval.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetCalculation.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWStartPanel.h"
#include "apps/statwizard/StatWizardPanel.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "DialogProbe.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace statistics_screen_updates_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

template <class F> auto Ask(F&& f) -> decltype(f()) {
    CalculatorParkScope park;
    if (!park.Parked()) return decltype(f())();
    return f();
}

// A list of "system" holding values (call while parked).
void MakeList(char second, const std::vector<const char*>& values) {
    char folder[9] = "system";
    char name[9] = {'\xE4', second, 0};
    BMCSDeleteVariable(folder, name);
    ASSERT_EQ(ClibCreateList(folder, name, 12, static_cast<uint32_t>(values.size()), MCS_TYPE_REAL), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        const obcd v = graphbcd::Text(values[i]);
        ClibSetListData(folder, name, 12, static_cast<uint32_t>(i), MCS_TYPE_REAL, &v);
    }
}

// The part of the open drop-down's item with that text that shows on the
// screen (cut by the box and by the windows it lies in); false when no
// such item shows.
bool ShownItem(KitComboBox* box, const char* text, KitRect* shown) {
    if (!box || !box->isOpen) return false;
    for (KitThing* t = box->first; t; t = t->next) {
        auto* item = dynamic_cast<KitTextThing*>(t);
        if (!item || (t->status & KitThing::StatusNonClient) || !t->IsVisible() || !item->GetText() ||
            std::string(item->GetText()) != text)
            continue;
        KitRect r = t->fullRect;
        for (KitThing* w = t; w; w = w->parent) r &= w->clipRect;
        if (r.IsEmpty() || r.Height() < 4) return false;
        *shown = r;
        return true;
    }
    return false;
}

// The texts of the items of the open drop-down that show.
std::vector<std::string> ShownItems(KitComboBox* box) {
    std::vector<std::string> texts;
    KitRect r;
    for (KitThing* t = box && box->isOpen ? box->first : nullptr; t; t = t->next)
        if (auto* item = dynamic_cast<KitTextThing*>(t); item && item->GetText() && ShownItem(box, item->GetText(), &r))
            texts.push_back(item->GetText());
    return texts;
}

class StatisticsScreenUpdates : public host_test::OffscreenProgram {
protected:
    void settle() { ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); })); }
    // Taps what where() finds (looking while parked) once the calculator is
    // idle.
    void tapAt(const std::function<bool(KitPoint*)>& where, const std::string& what) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && where(&p); })) << what;
        tap(p);
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    void pickMenu(const char* text) {
        tapAt([&](KitPoint* p) { return TextCentre<KitMenuButton>(text, p); }, text);
    }
    // Statistics opened from the launcher with list1 and list2 holding the
    // values given.
    void openStatistics(const std::vector<const char*>& list1, const std::vector<const char*>& list2) {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<ListEditorWindowMW>() != nullptr; });
        }));
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        ASSERT_NO_FATAL_FAILURE(MakeList('\x5D', list1));
        ASSERT_NO_FATAL_FAILURE(MakeList('\x5E', list2));
        ListCalData::MakeMCS();
    }
    // One tap on what shows of an item of the open drop-down box() (the box
    // found while parked), released once the calculator has taken the
    // press, as a user's finger is.
    void tapItem(const std::function<KitComboBox*()>& box, const char* text) {
        KitRect shown;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Ask([&] { return ShownItem(box(), text, &shown); });
        })) << text << " does not show in the open list";
        ASSERT_NO_FATAL_FAILURE(
            slowTap(Centre(shown), [&] { return settled() && Ask([&] { return box() && box()->pressing; }); }));
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    // The drop-down opened by a tap on its arrow; an arrow below the
    // scrolling page's edge is first brought into view with the page's
    // scroll bar, as a user would.
    void openBox(const std::function<KitComboBox*()>& box, const std::string& what) {
        for (int taps = 0; taps < 20; ++taps) {
            KitRect down;
            bool hidden = false;
            ASSERT_TRUE(WaitWithEvents([&] {
                return host_test::OffscreenProgram::settled() && Ask([&] {
                           KitComboBox* b = box();
                           auto* page = b ? dynamic_cast<KitWindow*>(b->parent) : nullptr;
                           if (!b || !b->openButton || !page) return false;
                           hidden = !page->clientRect.Contains(b->openButton->fullRect);
                           auto* bar = dynamic_cast<KitScrollBar*>(page->vScroll);
                           if (hidden && bar && bar->IsVisible()) down = bar->secondArrow->fullRect;
                           return true;
                       });
            })) << what;
            if (!hidden) break;
            ASSERT_FALSE(down.IsEmpty()) << what << " lies below the page, which does not scroll";
            tap(Centre(down));
            ASSERT_NO_FATAL_FAILURE(settle());
        }
        tapAt([&](KitPoint* p) {
            return Ask([&] {
                KitComboBox* b = box();
                if (!b || !b->IsVisible() || b->isOpen || !b->openButton) return false;
                *p = Centre(b->openButton);
                return true;
            });
        }, what);
        ASSERT_TRUE(WaitWithEvents([&] { return Ask([&] { return box() && box()->isOpen != 0; }); })) << what;
    }
    // The drop-down opened by its button and the item with that text tapped
    // once; waits until the box has closed.
    void pick(const std::function<KitComboBox*()>& box, const char* text) {
        ASSERT_NO_FATAL_FAILURE(openBox(box, text));
        ASSERT_NO_FATAL_FAILURE(tapItem(box, text));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Ask([&] { return box() && !box()->isOpen; }); }))
            << text << ": the list stays open";
        EXPECT_EQ(Ask([&] {
                      auto* chosen = box() ? dynamic_cast<KitTextThing*>(box()->selected) : nullptr;
                      return std::string(chosen && chosen->GetText() ? chosen->GetText() : "");
                  }),
                  text);
    }
    // The wizard opened by the Calc menu's entry, on its start page.
    void openWizard(const char* entry) {
        ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
        ASSERT_NO_FATAL_FAILURE(pickMenu(entry));
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] {
                       auto* wizard = FindThing<StatWizardPanel>();
                       return wizard && wizard->Step() == 1 && wizard->IsVisible();
                   });
        }));
    }
    static KitComboBox* typeBox() {
        auto* wizard = FindThing<StatWizardPanel>();
        return wizard && wizard->StartPanel() ? wizard->StartPanel()->TypeCombo()->combo : nullptr;
    }
    static KitComboBox* operationBox() {
        auto* wizard = FindThing<StatWizardPanel>();
        return wizard && wizard->StartPanel() ? wizard->StartPanel()->OperationCombo()->combo : nullptr;
    }
    // A widget of the wizard by id, tapped.
    void tapWizard(unsigned short id, const char* what) {
        tapAt([&](KitPoint* p) {
            return Ask([&] {
                auto* wizard = FindThing<StatWizardPanel>();
                KitThing* t = wizard ? wizard->Find(id, 1) : nullptr;
                if (!t || !t->IsVisible()) return false;
                *p = Centre(t);
                return true;
            });
        }, what);
    }
    // Digits typed into argument slot i of the argument page.
    void fill(int slot, const std::string& digits) {
        tapAt([&](KitPoint* p) {
            return Ask([&] {
                auto* wizard = FindThing<StatWizardPanel>();
                SWArgPanel* page = wizard && wizard->Step() == 2 ? wizard->ArgPanel() : nullptr;
                SWLabeledThing* row = page ? page->Slot(slot) : nullptr;
                if (!row || !row->control || !row->control->IsVisible()) return false;
                *p = Centre(row->control);
                return true;
            });
        }, "field");
        for (char c : digits)
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (c - '0'), std::string(1, c).c_str()));
        ASSERT_TRUE(WaitWithEvents([&] {
            return Ask([&] {
                auto* wizard = FindThing<StatWizardPanel>();
                const char* text = wizard ? wizard->ArgPanel()->Slot(slot)->GetText() : nullptr;
                return text && digits == text;
            });
        })) << digits;
    }
};

// The result display's linear-form box: after "y=a+b·x" is chosen the
// lines show that form's coefficients (a the constant), not the old ones.
TEST_F(StatisticsScreenUpdates, LinearFormSwitchShowsTheOtherFormsCoefficients) {
    ASSERT_NO_FATAL_FAILURE(openStatistics({"1", "2", "3", "4"}, {"3", "5", "7", "9"}));
    ASSERT_TRUE(Ask([] {
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
        return true;
    }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Regression"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Linear Reg"));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<SetCalculation>() != nullptr; });
    }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));

    // The value column's first two lines, a and b.
    KitRect a, b;
    KitFont* font = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Ask([&] {
                   auto* d = FindThing<CalcResultDisp>();
                   if (!d || !d->IsVisible() || !d->LinearBox()) return false;
                   const KitRect& c = d->ValueBox()->clientRect;
                   a = KitRect(c.left, c.top, c.right, static_cast<short>(c.top + CalcResultDisp::kLineHeight - 1));
                   b = KitRect(c.left, static_cast<short>(c.top + CalcResultDisp::kLineHeight), c.right,
                               static_cast<short>(c.top + 2 * CalcResultDisp::kLineHeight - 1));
                   font = d->ValueBox()->GetFont();
                   return true;
               });
    }));
    ASSERT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), a, "=2", font) && LcdShowsText(lcd(), b, "=1", font); }))
        << "y=a·x+b: a=2, b=1";

    const auto box = [] {
        auto* d = FindThing<CalcResultDisp>();
        return d ? d->LinearBox() : nullptr;
    };
    ASSERT_NO_FATAL_FAILURE(openBox(box, "the linear-form box"));
    ASSERT_NO_FATAL_FAILURE(tapItem(box, "y=a+b\xEE\x92x"));
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && LcdShowsText(lcd(), a, "=1", font) && LcdShowsText(lcd(), b, "=2", font);
    })) << "y=a+b·x: a=1, b=2";
    EXPECT_EQ(Ask([] { return GetGSETUP_FLAG(GSETUP_LINREG_FORM); }), 1);
}

// A distribution drawn from the wizard's result page is shaded at once,
// not only after a later full redraw: Normal CD from 0 to 1 fills the area
// under the curve between the bounds, and nothing beside it.
TEST_F(StatisticsScreenUpdates, DistributionGraphIsShadedWhenFirstDrawn) {
    ASSERT_NO_FATAL_FAILURE(openStatistics({"1"}, {"1"}));
    ASSERT_NO_FATAL_FAILURE(openWizard("Distribution"));
    ASSERT_NO_FATAL_FAILURE(pick(operationBox, "Normal CD"));
    ASSERT_TRUE(WaitWithEvents([] {
        return Ask([] { return FindThing<StatWizardPanel>()->StartPanel()->Operation(); }) == 18;
    }));
    ASSERT_NO_FATAL_FAILURE(tapWizard(StatWizardPanel::kNextId, "Next >>"));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] {
                   auto* wizard = FindThing<StatWizardPanel>();
                   return wizard && wizard->Step() == 2;
               });
    }));
    ASSERT_NO_FATAL_FAILURE(fill(0, "0"));
    ASSERT_NO_FATAL_FAILURE(fill(1, "1"));
    ASSERT_NO_FATAL_FAILURE(tapWizard(StatWizardPanel::kNextId, "Next >>"));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] {
                   auto* wizard = FindThing<StatWizardPanel>();
                   return wizard && wizard->Step() == 4;
               });
    }));
    // The toolbar's graph button.
    tapAt([](KitPoint* p) {
        return VisibleCentre([](KitThing* t) {
            return t->id == StatWizardPanel::kGraphCommand && dynamic_cast<KitBitmapButton*>(t);
        }, p);
    }, "the graph button");

    // Where the graph shows x = 0.5 (inside the bounds) and x = -0.5
    // (outside), and the rows of y = 0.02 and y = 0.3 (below the curve at
    // both).
    struct Column {
        int x = 0, top = 0, bottom = 0;
    } inside, outside;
    unsigned short colour = 0;
    ASSERT_TRUE(WaitWithEvents([&] {
        return settled() && Ask([&] {
                   GraphWindow* w = FindThing<GraphWindow>();
                   if (!w || !w->IsVisible() || !w->drawEngine || !w->bitmapWindow || w->drawEngine->count < 2)
                       return false;
                   GraphDraw* engine = w->drawEngine;
                   const int band = w->fullHeight ? 0 : GraphDraw::BandOffset();
                   const int origin = w->bitmapWindow->OriginRow() + band;
                   int low = 0, high = 0, column = 0;
                   if (engine->Yotoi(low, graphbcd::Text("0.02")) || engine->Yotoi(high, graphbcd::Text("0.3")))
                       return false;
                   for (auto [x, at] : {std::pair<const char*, Column*>{"0.5", &inside}, {"-0.5", &outside}}) {
                       if (engine->Xotoi(column, graphbcd::Text(x))) return false;
                       *at = Column{w->bitmapWindow->fullRect.left + column, origin + high, origin + low};
                   }
                   colour = engine->items[engine->count - 1]->colour;
                   return true;
               });
    })) << "the graph window with the curve and its shade";
    const auto shaded = [&](const QImage& shown, const Column& c) {
        int n = 0;
        for (int y = c.top; y <= c.bottom; ++y) n += Rgb16(shown, c.x, y) == colour ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(WaitWithEvents([&] { return shaded(lcd(), inside) > (inside.bottom - inside.top) / 4; }))
        << "shaded under the curve at x = 0.5: " << shaded(lcd(), inside) << " of "
        << inside.bottom - inside.top + 1 << " pixels";
    EXPECT_EQ(shaded(lcd(), outside), 0) << "nothing shaded at x = -0.5";
}

// The wizard's start page erases the List / Variable choice when the kind
// or operation picked has none, instead of leaving it drawn on the page.
class StartPageChoice : public StatisticsScreenUpdates {
protected:
    void expectErasedAfter(const std::function<KitComboBox*()>& box, const char* item) {
        ASSERT_NO_FATAL_FAILURE(openStatistics({"1"}, {"1"}));
        ASSERT_NO_FATAL_FAILURE(openWizard("Test"));
        // One-Sample Z offers the choice: where its label and buttons lie.
        std::vector<KitRect> choice;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && Ask([&] {
                       SWRadioButtonGroup* group = FindThing<StatWizardPanel>()->StartPanel()->RadioGroup();
                       if (!group->control || !group->control->IsVisible()) return false;
                       choice = {group->control->fullRect};
                       if (group->label) choice.push_back(group->label->fullRect);
                       return true;
                   });
        }));
        ASSERT_TRUE(WaitWithEvents([&] { return dialogprobe::Ink(lcd(), choice[0]) > 0; })) << "List / Variable shown";
        ASSERT_NO_FATAL_FAILURE(pick(box, item));
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && Ask([] {
                       SWRadioButtonGroup* group = FindThing<StatWizardPanel>()->StartPanel()->RadioGroup();
                       return !group->control->IsVisible();
                   });
        })) << "the choice hidden";
        for (const KitRect& r : choice)
            EXPECT_TRUE(WaitWithEvents([&] { return dialogprobe::Ink(lcd(), r) == 0; }))
                << dialogprobe::Ink(lcd(), r) << " pixels of the hidden choice left at " << r.left << "," << r.top;
    }
};

TEST_F(StartPageChoice, ErasedWhenTheKindBecomesDistribution) {
    ASSERT_NO_FATAL_FAILURE(expectErasedAfter(typeBox, "Distribution"));
}

// One-Prop Z, as the analyses of variance, takes no List / Variable choice.
TEST_F(StartPageChoice, ErasedWhenTheOperationTakesNoChoice) {
    ASSERT_NO_FATAL_FAILURE(expectErasedAfter(operationBox, "One-Prop Z-Test"));
}

// Every line an open list of the wizard shows is chosen by one tap on what
// shows of it: the start page's operations (whose list used to reach past
// the page, its last line cut and out of reach) and the argument page's
// list choosers, low on the page (their lists opened past its edge).
TEST_F(StatisticsScreenUpdates, EveryShownLineOfTheWizardsListsIsChosenByOneTap) {
    ASSERT_NO_FATAL_FAILURE(openStatistics({"1", "2"}, {"3", "4"}));
    ASSERT_NO_FATAL_FAILURE(openWizard("Test"));
    const auto slotBox = [](int slot) {
        return [slot]() -> KitComboBox* {
            auto* wizard = FindThing<StatWizardPanel>();
            SWLabeledThing* row = wizard && wizard->Step() == 2 && wizard->ArgPanel() ? wizard->ArgPanel()->Slot(slot)
                                                                                     : nullptr;
            return row ? dynamic_cast<KitComboBox*>(row->control) : nullptr;
        };
    };
    const auto everyLine = [&](const std::function<KitComboBox*()>& box, const char* what) {
        ASSERT_NO_FATAL_FAILURE(openBox(box, what));
        const std::vector<std::string> lines = Ask([&] { return ShownItems(box()); });
        ASSERT_GE(lines.size(), 2u) << what;
        for (const std::string& line : lines) {
            SCOPED_TRACE(std::string(what) + ": " + line);
            if (!Ask([&] { return box() && box()->isOpen != 0; })) {
                ASSERT_NO_FATAL_FAILURE(openBox(box, what));
            }
            ASSERT_NO_FATAL_FAILURE(tapItem(box, line.c_str()));
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && Ask([&] { return box() && !box()->isOpen; }); },
                                       10000))
                << "the list stays open";
            EXPECT_EQ(Ask([&] {
                          auto* chosen = box() ? dynamic_cast<KitTextThing*>(box()->selected) : nullptr;
                          return std::string(chosen && chosen->GetText() ? chosen->GetText() : "");
                      }),
                      line);
        }
    };
    ASSERT_NO_FATAL_FAILURE(everyLine(operationBox, "operation"));
    // One-Sample Z from lists: the argument page's list and frequency
    // choosers.
    ASSERT_NO_FATAL_FAILURE(pick(operationBox, "One-Sample Z-Test"));
    ASSERT_NO_FATAL_FAILURE(tapWizard(StatWizardPanel::kNextId, "Next >>"));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] {
                   auto* wizard = FindThing<StatWizardPanel>();
                   return wizard && wizard->Step() == 2;
               });
    }));
    int choosers = 0;
    for (int slot = 0; slot < SWArgPanel::kSlots; ++slot) {
        if (!Ask([&] { return slotBox(slot)() != nullptr && slotBox(slot)()->IsVisible(); })) continue;
        ++choosers;
        ASSERT_NO_FATAL_FAILURE(everyLine(slotBox(slot), ("argument " + std::to_string(slot)).c_str()));
    }
    EXPECT_GE(choosers, 3) << "the condition, list and frequency boxes";
}

// The dialogs standing in front, by kind: the histogram's interval
// question, the calculation dialog and message windows (errors).
struct FrontDialogs {
    int interval = 0, calculation = 0, messages = 0;
    bool any() const { return interval + calculation + messages != 0; }
};

FrontDialogs ReadFrontDialogs() {
    FrontDialogs d;
    for (KitThing* t = KitThing::Presentation() ? KitThing::Presentation()->first : nullptr; t; t = t->next) {
        if (!t->IsVisible()) continue;
        if (dynamic_cast<SetInterval*>(t)) ++d.interval;
        else if (dynamic_cast<SetCalculation*>(t)) ++d.calculation;
        else if (t->type == KitThing::TypeMessageWindow) ++d.messages;
    }
    return d;
}

// A histogram of list1 drawn in the statistics graph window: a calculation
// from its Calc menu that does not run (cancelled, or refused for lists of
// different lengths) leaves the graph as it is; redrawing it would put the
// interval question, already answered, a second time.
TEST_F(StatisticsScreenUpdates, HistogramIntervalIsNotAskedAgainAfterACalculationThatDidNotRun) {
    ASSERT_NO_FATAL_FAILURE(openStatistics({"1", "2", "2", "3"}, {"4", "5", "6"}));
    ASSERT_TRUE(Ask([] {
        StatMCSSystemData e;
        if (StatMCSSystemData::ReMakeMCS(10) != 0 || e.ReadMCS(1) != 0) return false;
        e.draw = 1;
        e.type = 4;
        return e.SaveMCS(1) == 0;
    }));
    // StatDraw on the list editor's toolbar asks for the interval; OK
    // takes the proposed one and the histogram is drawn.
    tapAt([](KitPoint* p) {
        return VisibleCentre(
            [](KitThing* t) { return t->id == ListEditorWindowMW::kStatDraw && dynamic_cast<KitBitmapButton*>(t); }, p);
    }, "StatDraw");
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Ask([] { return ReadFrontDialogs().interval == 1; }); }))
        << "the interval question";
    tapAt([](KitPoint* p) { return TextCentre<KitTextButton>("OK", p); }, "OK");
    ASSERT_TRUE(WaitWithEvents([] {
        return settled() && Ask([] {
                   auto* w = FindThing<StatGraphWindow>();
                   return w && w->IsVisible() && w->drawEngine && w->drawEngine->count > 0 && !ReadFrontDialogs().any();
               });
    })) << "the histogram drawn" << Ask([] {
        auto* w = FindThing<StatGraphWindow>();
        FrontDialogs d = ReadFrontDialogs();
        return std::to_string(w != nullptr) + " " + std::to_string(w && w->IsVisible()) + " " +
               std::to_string(w && w->drawEngine ? w->drawEngine->count : -1) + " " + std::to_string(d.interval) +
               std::to_string(d.calculation) + std::to_string(d.messages);
    });

    struct Way {
        const char* what;
        const char* item;
        int key;       // pressed once the calculation dialog shows
        bool refused;  // an error message comes
    };
    const Way ways[] = {
        {"Cancel", "One-Variable", Qt::Key_Escape, false},
        {"lists of different lengths", "Linear Reg", Qt::Key_Return, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const QImage before = lcd();
        ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
        if (std::string(way.item) == "Linear Reg") {
            ASSERT_NO_FATAL_FAILURE(pickMenu("Regression"));
        }
        ASSERT_NO_FATAL_FAILURE(pickMenu(way.item));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Ask([] { return ReadFrontDialogs().calculation == 1; }); }));
        ASSERT_NO_FATAL_FAILURE(type(way.key, way.key == Qt::Key_Return ? "\r" : "\x1b"));
        // An error is answered with EXE; whatever comes after must not be
        // the interval question.
        int asked = 0, messages = 0;
        for (int step = 0; step < 3; ++step) {
            FrontDialogs d;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && Ask([&] { d = ReadFrontDialogs(); return true; }); }));
            asked += d.interval;
            messages += d.messages;
            if (d.interval) break;
            if (!d.messages && !d.calculation) break;
            ASSERT_NO_FATAL_FAILURE(type(d.messages ? Qt::Key_Return : Qt::Key_Escape, d.messages ? "\r" : "\x1b"));
        }
        EXPECT_EQ(messages != 0, way.refused);
        EXPECT_EQ(asked, 0) << "the interval asked again";
        if (asked) {
            tapAt([](KitPoint* p) { return TextCentre<KitTextButton>("Cancel", p); }, "Cancel");
        }
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Ask([] { return !ReadFrontDialogs().any(); }); }));
        // The histogram stays on the screen as it was.
        const KitRect graph = Ask([] {
            auto* w = FindThing<StatGraphWindow>();
            return w && w->bitmapWindow ? w->bitmapWindow->fullRect : KitRect();
        });
        ASSERT_FALSE(graph.IsEmpty());
        EXPECT_TRUE(WaitWithEvents([&] { return dialogprobe::Changed(before, lcd(), graph) == 0; }))
            << dialogprobe::Changed(before, lcd(), graph) << " pixels of the graph changed";
    }
}

} // namespace statistics_screen_updates_test
