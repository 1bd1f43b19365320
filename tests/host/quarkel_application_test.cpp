// Quarkel end to end: the whole program offscreen writes its own add-in
// file on the storage drive, so the launcher lists QUARKEL and opens it.
#include <gtest/gtest.h>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace quarkel_application_test {

using hosttest::WaitWithEvents;

template <class Visit> bool Walk(KitThing* t, Visit&& visit) {
    for (; t; t = t->next)
        if (visit(t) || Walk(t->first, visit)) return true;
    return false;
}

// The launcher icon of that name: whether it exists, and its centre when
// it is shown.
bool Icon(const char* name, bool* shown, KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    return Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        auto* icon = dynamic_cast<QDNamedBitmapButton*>(t);
        if (!icon || !icon->AnalyticsName() || std::string(icon->AnalyticsName()) != name) return false;
        *shown = icon->IsVisible();
        *centre = KitPoint(static_cast<short>((icon->fullRect.left + icon->fullRect.right) / 2),
                           static_cast<short>((icon->fullRect.top + icon->fullRect.bottom) / 2));
        return true;
    });
}

// The right end of the launcher's page indicator.
bool IndicatorEnd(KitPoint* at) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    return Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        auto* strip = dynamic_cast<IconPageWindow*>(t);
        if (!strip || !strip->Indicator()) return false;
        const KitRect& r = strip->Indicator()->fullRect;
        *at = KitPoint(static_cast<short>(r.right - 4), static_cast<short>((r.top + r.bottom) / 2));
        return true;
    });
}

class QuarkelApplication : public host_test::OffscreenProgram {
protected:
    // Opens QUARKEL from the launcher: its icon lies on a later page, which
    // a tap on the right end of the page indicator brings in.
    void openFromLauncher() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(shell.Application()->onCheckExistQuarkel());
        bool shown = false;
        KitPoint icon;
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && Icon("QUARKEL", &shown, &icon); }));
        for (int turns = 0; icon.x >= 320 && turns < 3; ++turns) {
            KitPoint next;
            ASSERT_TRUE(IndicatorEnd(&next));
            tap(next);
            ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && Icon("QUARKEL", &shown, &icon); }));
        }
        ASSERT_TRUE(shown);
        ASSERT_LT(icon.x, 320);
        tap(icon);
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 18; }));
    }
};

TEST_F(QuarkelApplication, LauncherListsTheAddIn) {
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
}

} // namespace quarkel_application_test
