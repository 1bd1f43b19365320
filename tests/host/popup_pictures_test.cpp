// Popups that draw a picture or a rule of their own beside their parts,
// met as a user meets them: what they draw must be on the LCD when they
// open, not only after some later full redraw.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <typeinfo>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/statistics/HexEditor.h"
#include "apps/system/dialogs/SystemPopupArt.h"
#include "apps/system/sysapp/ResetPopups.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace popup_pictures_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr int kStatistics = 3, kSystem = 17;
constexpr unsigned short kOk = 1002, kCancel = 1003, kResetCommand = 1019, kCalRow = 241;

// The visible window of exactly that class in front of the frame.
template <class Popup> Popup* Shown() {
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* p = dynamic_cast<Popup*>(t); p && p->IsVisible() && typeid(*t) == typeid(Popup)) return p;
    return nullptr;
}

template <class Popup> bool PopupShown() {
    bool shown = false;
    return Parked([&] { shown = Shown<Popup>() != nullptr; }) && shown;
}

// The centre of the popup's button with that id.
template <class Popup> bool ButtonCentre(unsigned short id, KitPoint* at) {
    bool found = false;
    Parked([&] {
        Popup* p = Shown<Popup>();
        KitThing* b = p ? p->Find(id, 1) : nullptr;
        if (!b || !b->IsVisible()) return;
        *at = Centre(b);
        found = true;
    });
    return found;
}

class PopupPictures : public host_test::OffscreenProgram {
protected:
    void openApp(int app) {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onApplication(app);
        ASSERT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == app; }));
    }

    // The frame's menu bar entry opened by the pen, then the entry with
    // that id.
    void pickMenu(int bar, unsigned short id) {
        KitRect entry;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                    if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                        if (auto* menus = dynamic_cast<KitMenuBar*>(frame->menuBar)) {
                            int i = 0;
                            for (KitThing* e = menus->first; e; e = e->next, ++i)
                                if (i == bar) entry = e->fullRect;
                        }
            });
            return host_test::OffscreenProgram::settled() && entry.right > entry.left;
        })) << "no menu bar entry " << bar;
        tap(Centre(entry));
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && VisibleCentre(
                                                                 [&](KitThing* t) {
                                                                     auto* b = dynamic_cast<KitMenuButton*>(t);
                                                                     return b && b->InMenu() && t->id == id;
                                                                 },
                                                                 &at);
        })) << "no menu entry " << id;
        tap(at);
    }

    template <class Popup> void tapButton(unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && ButtonCentre<Popup>(id, &at); }))
            << "no button " << id;
        tap(at);
    }

    // The one-bit picture at the popup's client top left plus offset:
    // each set pixel in the picture's colour, each clear one light.
    template <class Popup> bool pictureShown(const KitBitmap& picture, KitPoint offset) {
        KitPoint at(-1, -1);
        if (!Parked([&] {
                if (auto* p = Shown<Popup>())
                    at = KitPoint(static_cast<short>(p->clientRect.left + offset.x),
                                  static_cast<short>(p->clientRect.top + offset.y));
            }) ||
            at.x < 0)
            return false;
        const QImage shot = lcd();
        const auto* bits = static_cast<const unsigned char*>(picture.data);
        const int stride = (picture.width + 7) / 8;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const bool set = bits[y * stride + x / 8] & (0x80 >> (x % 8));
                const QColor c(shot.pixel(at.x + x, at.y + y));
                // The warning sign is red.
                const bool red = c.red() > 150 && c.green() < 100 && c.blue() < 100;
                if (set != red) return false;
            }
        return true;
    }
};

// System's Reset, OK with the first choice: the warning before anything
// is cleared shows its sign; its Cancel backs out with nothing cleared.
TEST_F(PopupPictures, ResetWarningShowsItsSign) {
    ASSERT_NO_FATAL_FAILURE(openApp(kSystem));
    ASSERT_NO_FATAL_FAILURE(pickMenu(0, kResetCommand));
    ASSERT_NO_FATAL_FAILURE(tapButton<ResetPopup>(kOk));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && PopupShown<InitWarningPopup>(); }))
        << "the warning";
    EXPECT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && pictureShown<InitWarningPopup>(gbwarningBitmap, KitPoint(12, 3));
    })) << "the warning sign is not on the screen";
    ASSERT_NO_FATAL_FAILURE(tapButton<InitWarningPopup>(kCancel));
    EXPECT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && !PopupShown<InitWarningPopup>() && !PopupShown<ResetPopup>();
    }));
}

// The list editor's converter (its access code typed on the Cal row)
// draws a rule across the dialog under its mode row.
TEST_F(PopupPictures, ConverterShowsItsRule) {
    ASSERT_NO_FATAL_FAILURE(openApp(kStatistics));
    KitPoint cal;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(kCalRow, &cal); }));
    tap(cal);
    for (const char* c = "TOVRE2"; *c; ++c) {
        const char s[2] = {*c, 0};
        type(*c, s);
    }
    type(Qt::Key_Return, "\r");
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && PopupShown<HexEditor>(); }))
        << "the converter";
    KitRect rule;
    ASSERT_TRUE(Parked([&] {
        if (auto* p = Shown<HexEditor>())
            rule = KitRect(static_cast<short>(p->clientRect.left + 4), static_cast<short>(p->clientRect.top + 38),
                           static_cast<short>(p->clientRect.right - 4), static_cast<short>(p->clientRect.top + 38));
    }));
    ASSERT_GT(rule.right, rule.left);
    EXPECT_TRUE(WaitWithEvents([&] {
        if (!host_test::OffscreenProgram::settled()) return false;
        const QImage shot = lcd();
        for (int x = rule.left; x <= rule.right; ++x)
            if (QColor(shot.pixel(x, rule.top)).lightness() >= 100) return false;
        return true;
    })) << "the rule under the mode row is not on the screen";
}

} // namespace popup_pictures_test
