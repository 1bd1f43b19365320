// The set-up dialogs in the running program: Main's set-up menu opens the
// basic format dialog, Degree is picked and Set pressed through the
// desktop's pointer, and Main's status bar then shows "Deg" on the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/system/setup/SETupBFMain.h"
#include "apps/system/setup/SETupGFMain.h"
#include "apps/system/setup/SETupGeometry.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace setup_dialogs_test {

using hosttest::WaitWithEvents;
using widgetprobe::LcdShowsText;

// The first visible thing below t (t included) that satisfies want.
KitThing* FindVisible(KitThing* t, const std::function<bool(KitThing*)>& want) {
    for (KitThing* c = t ? t->first : nullptr; c; c = c->next) {
        if (!c->IsVisible())
            continue;
        if (want(c))
            return c;
        if (KitThing* f = FindVisible(c, want))
            return f;
    }
    return nullptr;
}

// Runs f on the calculator's widgets while the calculator is parked; the
// rectangle f answers, empty when it found nothing.
KitRect Parked(const std::function<KitRect(KitPresentationManager*)>& f) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation())
        return KitRect();
    return f(KitThing::Presentation());
}

bool Found(const KitRect& r) { return r.right > r.left && r.bottom > r.top; }

KitPoint Centre(const KitRect& r) {
    return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

RUNCASModuleWindow* MainWindow(KitPresentationManager* pm) {
    for (KitThing* t = pm->first; t; t = t->next)
        if (auto* frame = dynamic_cast<QDMainFrame*>(t))
            if (auto* main = dynamic_cast<RUNCASModuleWindow*>(frame->ActiveWindow()))
                return main;
    return nullptr;
}

SETupBFMain* OpenDialog(KitPresentationManager* pm) {
    for (KitThing* t = pm->first; t; t = t->next)
        if (auto* d = dynamic_cast<SETupBFMain*>(t))
            return d;
    return nullptr;
}

// The status bar field showing the angle unit, and the text it holds.
KitPrompt* AngleField(KitPresentationManager* pm, std::string* text = nullptr) {
    KitThing* bar = FindVisible(pm, [](KitThing* t) { return dynamic_cast<KitStatusBar*>(t) != nullptr; });
    KitThing* field = FindVisible(bar, [](KitThing* t) {
        auto* p = dynamic_cast<KitPrompt*>(t);
        if (!p || !p->GetText())
            return false;
        const std::string s = p->GetText();
        return s == "Rad" || s == "Deg" || s == "Gra";
    });
    auto* p = static_cast<KitPrompt*>(field);
    if (p && text)
        *text = p->GetText();
    return p;
}

using SetupDialogs = host_test::OffscreenProgram;

// The angle unit chosen in the basic format dialog's open list reaches
// Main's status bar on the LCD: Degree by a slow tap, then, the dialog
// opened again, Grad by a quick tap whose release comes with its press, as
// a fast click from the desktop does.
TEST_F(SetupDialogs, BasicFormatDegreeShowsDegInMainsStatusBar) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80));  // Main's icon on the launcher
    // The field is read in the same turn it is found: Main may rebuild its
    // status bar a turn later.
    std::string shown;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 &&
               Found(Parked([&](KitPresentationManager* pm) {
                   KitPrompt* f = MainWindow(pm) ? AngleField(pm, &shown) : nullptr;
                   return f ? f->fullRect : KitRect();
               }));
    }));
    ASSERT_EQ(shown, "Rad");

    const struct {
        bool quick;
        const char* entry;
        short index;
        const char* status;
        int flag;
    } rounds[] = {{false, "Degree", 1, "Deg", 0}, {true, "Grad", 2, "Gra", 2}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.entry);
        // The set-up menu: the first menu of the LCD's menu bar.
        // Main's menu bar may be shown a turn after its angle field.
        KitRect menu;
        ASSERT_TRUE(WaitWithEvents([&] {
            menu = Parked([](KitPresentationManager* pm) {
                KitThing* bar = FindVisible(pm, [](KitThing* t) { return t->type == KitMenuBar::TypeBar; });
                KitMenuButton* first = bar ? static_cast<KitMenuBar*>(bar)->FirstEntry() : nullptr;
                return first ? first->fullRect : KitRect();
            });
            return host_test::OffscreenProgram::settled() && Found(menu);
        }));
        tap(Centre(menu));
        KitRect item;
        ASSERT_TRUE(WaitWithEvents([&] {
            item = Parked([](KitPresentationManager* pm) {
                KitThing* t = FindVisible(pm, [](KitThing* c) { return c->id == 1911 && c->type != 0; });
                return t ? t->fullRect : KitRect();
            });
            return host_test::OffscreenProgram::settled() && Found(item);
        }));
        tap(Centre(item));

        // The dialog opens; its angle list opens and the entry is picked.
        KitRect angle;
        ASSERT_TRUE(WaitWithEvents([&] {
            angle = Parked([](KitPresentationManager* pm) {
                SETupBFMain* d = OpenDialog(pm);
                return d && d->AngleBox()->IsVisible() ? d->AngleBox()->fullRect : KitRect();
            });
            return host_test::OffscreenProgram::settled() && Found(angle);
        }));
        // The arrow at the right end opens the list.
        tap(KitPoint(static_cast<short>(angle.right - 13), static_cast<short>(angle.top + 12)));
        KitRect entry;
        ASSERT_TRUE(WaitWithEvents([&] {
            entry = Parked([&](KitPresentationManager* pm) {
                SETupBFMain* d = OpenDialog(pm);
                if (!d || !d->AngleBox()->isOpen)
                    return KitRect();
                KitThing* e = FindVisible(d->AngleBox(), [&](KitThing* t) {
                    auto* p = dynamic_cast<KitComboBoxItemPrompt*>(t);
                    return p && p->GetText() && std::string(p->GetText()) == round.entry;
                });
                return e ? e->fullRect : KitRect();
            });
            return host_test::OffscreenProgram::settled() && Found(entry);
        }));
        if (round.quick) {
            ASSERT_NO_FATAL_FAILURE(quickTap(Centre(entry)));
        } else {
            ASSERT_NO_FATAL_FAILURE(slowTap(Centre(entry), [] {
                return Found(Parked([](KitPresentationManager* pm) {
                    SETupBFMain* d = OpenDialog(pm);
                    return d && d->AngleBox()->pressedItemId ? d->AngleBox()->fullRect : KitRect();
                }));
            }));
        }
        KitRect set;
        ASSERT_TRUE(WaitWithEvents([&] {
            set = Parked([&](KitPresentationManager* pm) {
                SETupBFMain* d = OpenDialog(pm);
                if (!d || d->AngleBox()->isOpen || SelectedIndex(d->AngleBox()) != round.index)
                    return KitRect();
                return d->SetButton() ? d->SetButton()->fullRect : KitRect();
            });
            return host_test::OffscreenProgram::settled() && Found(set);
        })) << "the list did not close on the entry";
        tap(Centre(set));

        // Main's status bar reads the unit on the LCD once the change is
        // drawn.
        KitRect field;
        KitFont* font = nullptr;
        ASSERT_TRUE(WaitWithEvents([&] {
            std::string text;
            field = Parked([&](KitPresentationManager* pm) {
                KitPrompt* f = OpenDialog(pm) ? nullptr : AngleField(pm, &text);
                font = f ? f->font : nullptr;
                return f ? f->fullRect : KitRect();
            });
            return host_test::OffscreenProgram::settled() && text == round.status &&
                   LcdShowsText(lcd(), field, round.status, font);
        })) << "angle flag " << GetGSETUP_FLAG(2);
        EXPECT_FALSE(LcdShowsText(lcd(), field, "Rad", font));  // the reading tells the units apart
        EXPECT_EQ(GetGSETUP_FLAG(2), round.flag);
    }
}

// The graph format dialog, opened from Main's set-up menu: on its Special
// page the summary table's label, a text put together from two parts,
// reads "Summary Table f(x)" on the LCD.
TEST_F(SetupDialogs, GraphFormatShowsTheSummaryTableLabel) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80));  // Main's icon on the launcher
    KitRect menu;
    ASSERT_TRUE(WaitWithEvents([&] {
        menu = Parked([](KitPresentationManager* pm) {
            KitThing* bar = MainWindow(pm) ? FindVisible(pm, [](KitThing* t) { return t->type == KitMenuBar::TypeBar; })
                                           : nullptr;
            KitMenuButton* first = bar ? static_cast<KitMenuBar*>(bar)->FirstEntry() : nullptr;
            return first ? first->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && Found(menu);
    })) << "Main and its menu bar";
    tap(Centre(menu));
    KitRect item;
    ASSERT_TRUE(WaitWithEvents([&] {
        item = Parked([](KitPresentationManager* pm) {
            KitThing* t = FindVisible(pm, [](KitThing* c) { return c->id == 1910 && c->type != 0; });
            return t ? t->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && Found(item);
    })) << "Graph Format in the set-up menu";
    tap(Centre(item));

    // The Special tab, the second.
    KitRect special;
    ASSERT_TRUE(WaitWithEvents([&] {
        special = Parked([](KitPresentationManager* pm) {
            KitThing* d = FindVisible(pm, [](KitThing* t) { return dynamic_cast<SETupGFMain*>(t) != nullptr; });
            auto* book = static_cast<KitNotebook*>(
                FindVisible(d, [](KitThing* t) { return dynamic_cast<KitNotebook*>(t) != nullptr; }));
            if (!book || book->tabWidth <= 0) return KitRect();
            const short left = static_cast<short>(book->fullRect.left + (1 - book->firstVisibleTab) * book->tabWidth);
            return KitRect(left, book->fullRect.top, static_cast<short>(left + book->tabWidth - 1),
                           static_cast<short>(book->pageRect.top - 1));
        });
        return host_test::OffscreenProgram::settled() && Found(special);
    })) << "the graph format dialog";
    tap(Centre(special));

    const std::string expected = std::string(GetLangText(303)) + "\xED\xE2(x)";
    KitRect label;
    KitFont* font = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        label = Parked([&](KitPresentationManager* pm) {
            KitThing* d = FindVisible(pm, [](KitThing* t) { return dynamic_cast<SETupGFMain*>(t) != nullptr; });
            auto* on = d ? static_cast<SETupGFMain*>(d)->SummaryOn() : nullptr;
            if (!on || !on->IsVisible()) return KitRect();
            // The label stands right above the On/Off choice.
            KitPrompt* found = nullptr;
            FindVisible(d, [&](KitThing* t) {
                auto* p = dynamic_cast<KitPrompt*>(t);
                if (p && p->parent == on->parent && p->fullRect.bottom <= on->fullRect.top &&
                    (!found || p->fullRect.bottom > found->fullRect.bottom))
                    found = p;
                return false;
            });
            font = found ? found->font : nullptr;
            return found ? found->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && Found(label);
    })) << "the Special page";
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), label, expected.c_str(), font); }))
        << "the label does not read " << expected;
}

// The geometry format dialog, opened from Geometry's set-up menu, draws its
// preview on the LCD: the frame round it and the right angle written as the
// lists choose; Radian picked in the Measure Angle list writes it anew.
TEST_F(SetupDialogs, GeometryFormatDrawsItsPreview) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("GEOMETRY", 7, [&](KitPoint p) { tap(p); }));
    KitRect menu;
    ASSERT_TRUE(WaitWithEvents([&] {
        menu = Parked([](KitPresentationManager* pm) {
            KitThing* bar = FindVisible(pm, [](KitThing* t) { return t->type == KitMenuBar::TypeBar; });
            KitMenuButton* first = bar ? static_cast<KitMenuBar*>(bar)->FirstEntry() : nullptr;
            return first ? first->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 7 && Found(menu);
    })) << "Geometry and its menu bar";
    tap(Centre(menu));
    KitRect item;
    ASSERT_TRUE(WaitWithEvents([&] {
        item = Parked([](KitPresentationManager* pm) {
            KitThing* t = FindVisible(pm, [](KitThing* c) { return c->id == 1953 && c->type != 0; });
            return t ? t->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && Found(item);
    })) << "Geometry Format in the set-up menu";
    tap(Centre(item));

    const auto dialog = [](KitPresentationManager* pm) {
        return static_cast<SETupGeometry*>(
            FindVisible(pm, [](KitThing* t) { return dynamic_cast<SETupGeometry*>(t) != nullptr; }));
    };
    // The preview as the dialog holds it: its area, the angle text and the
    // Measure Angle list's place.
    KitRect preview, angleBox;
    std::string angle;
    const auto read = [&] {
        preview = Parked([&](KitPresentationManager* pm) {
            SETupGeometry* d = dialog(pm);
            if (!d || d->Box(2)->isOpen) return KitRect();
            angle = d->AngleText();
            angleBox = d->Box(2)->fullRect;
            return d->PreviewArea();
        });
        return host_test::OffscreenProgram::settled() && Found(preview);
    };
    ASSERT_TRUE(WaitWithEvents(read)) << "the geometry format dialog";
    ASSERT_EQ(angle, "90.00");  // Degree and Fix 2, the defaults
    EXPECT_TRUE(WaitWithEvents([&] { return widgetprobe::LcdCellTopEdgeDark(lcd(), preview); }))
        << "no frame round the preview";
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), preview, angle.c_str(), nullptr); }))
        << "the preview does not read " << angle;

    // The arrow at the list's right end opens it; Radian is its first entry.
    tap(KitPoint(static_cast<short>(angleBox.right - 13), static_cast<short>(angleBox.top + 12)));
    KitRect entry;
    const std::string radian = GetLangText(257);
    ASSERT_TRUE(WaitWithEvents([&] {
        entry = Parked([&](KitPresentationManager* pm) {
            SETupGeometry* d = dialog(pm);
            if (!d || !d->Box(2)->isOpen) return KitRect();
            KitThing* e = FindVisible(d->Box(2), [&](KitThing* t) {
                auto* p = dynamic_cast<KitComboBoxItemPrompt*>(t);
                return p && p->GetText() && p->GetText() == radian;
            });
            return e ? e->fullRect : KitRect();
        });
        return host_test::OffscreenProgram::settled() && Found(entry);
    })) << "the Measure Angle list";
    tap(Centre(entry));
    ASSERT_TRUE(WaitWithEvents([&] { return read() && angle != "90.00"; })) << "Radian is not taken";
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), preview, angle.c_str(), nullptr); }))
        << "the preview does not read " << angle;
    EXPECT_FALSE(LcdShowsText(lcd(), preview, "90.00", nullptr));
}

} // namespace setup_dialogs_test
