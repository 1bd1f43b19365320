// What the statistics windows show after a change made on them, read off
// the LCD: the regression results after the linear form is switched in the
// result display's box, the shading of a distribution graph drawn the first
// time, the start page of the wizard after a kind or operation without the
// List / Variable choice, drop-down items chosen with one tap, and the
// statistics graph window redrawn after a calculation failed on it.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph/GraphBcd.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetCalculation.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuButton.h"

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

// The first visible item of an open drop-down whose text is text.
KitThing* OpenItem(KitComboBox* box, const char* text) {
    if (!box || !box->isOpen) return nullptr;
    for (KitThing* t = box->first; t; t = t->next) {
        auto* item = dynamic_cast<KitTextThing*>(t);
        if (item && !(t->status & KitThing::StatusNonClient) && t->IsVisible() && item->GetText() &&
            std::string(item->GetText()) == text && box->clientRect.Contains(t->fullRect))
            return t;
    }
    return nullptr;
}

class StatisticsScreenUpdates : public host_test::OffscreenProgram {
protected:
    void settle() { ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1; })); }
    // Taps what where() finds (looking while parked) once the calculator is
    // idle.
    void tapAt(const std::function<bool(KitPoint*)>& where, const std::string& what) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && where(&p); })) << what;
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
            return IsInKitIdleFunction() == 1 && Ask([] { return FindThing<ListEditorWindowMW>() != nullptr; });
        }));
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        ASSERT_NO_FATAL_FAILURE(MakeList('\x5D', list1));
        ASSERT_NO_FATAL_FAILURE(MakeList('\x5E', list2));
        ListCalData::MakeMCS();
    }
    // One tap on an item of the open drop-down box() (the box found while
    // parked), a user's quick tap: press and release together.
    void tapItem(const std::function<KitComboBox*()>& box, const char* text) {
        tapAt([&](KitPoint* p) {
            return Ask([&] {
                KitThing* item = OpenItem(box(), text);
                if (item) *p = Centre(item);
                return item != nullptr;
            });
        }, text);
    }
    void openBox(const std::function<KitComboBox*()>& box, const std::string& what) {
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
        return IsInKitIdleFunction() == 1 && Ask([] { return FindThing<SetCalculation>() != nullptr; });
    }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));

    // The value column's first two lines, a and b.
    KitRect a, b;
    KitFont* font = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        return IsInKitIdleFunction() == 1 && Ask([&] {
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
    }, 10000)) << "y=a+b·x: a=1, b=2";
    EXPECT_EQ(Ask([] { return GetGSETUP_FLAG(GSETUP_LINREG_FORM); }), 1);
}

} // namespace statistics_screen_updates_test
