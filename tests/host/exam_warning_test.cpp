// The exam mode's warning as a user meets it: Communication's menu, Enter
// Exam Mode, OK on the first box; the second box must show its warning
// sign on the LCD, not only the text beside it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <typeinfo>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/launcher/ExamPopup.h"
#include "apps/launcher/IconArt.h"
#include "apps/launcher/LinkMainModule.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace exam_warning_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// Passed to onApplication and then compared with OpenedApp, so the request and the check use the
// same number.
constexpr int kCommunication = 16;
constexpr unsigned short kOk = 1002;

// The visible popup of exactly that class (the warning is an ExamPopup too).
template <class Popup> Popup* Shown() {
    // Stays null when nothing matches. The walk does not stop at a match, so with several the last
    // one in the list wins.
    Popup* found = nullptr;
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* p = dynamic_cast<Popup*>(t); p && p->IsVisible() && typeid(*t) == typeid(Popup)) found = p;
    return found;
}

// True only when Parked itself returned true and the walk inside it found the popup.
template <class Popup> bool PopupShown() {
    bool shown = false;
    return Parked([&] { shown = Shown<Popup>() != nullptr; }) && shown;
}

// Writes the point only when the popup and its OK button are both visible; otherwise it returns
// false and leaves the caller's point as it was.
template <class Popup> bool OkCentre(KitPoint* at) {
    bool found = false;
    Parked([&] {
        Popup* p = Shown<Popup>();
        KitThing* ok = p ? p->Find(kOk, 1) : nullptr;
        if (!ok || !ok->IsVisible()) return;
        *at = Centre(ok);
        found = true;
    });
    return found;
}

class ExamWarning : public host_test::OffscreenProgram {
protected:
    void openCommunication() {
        // A fatal assertion returns only from the function it stands in, so the wrapper is what
        // stops this one when startProgram fails.
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onApplication(kCommunication);
        // The application number alone is not enough: the wait also needs the LinkMainModule
        // object to exist, because pickMenu then works on its menus.
        ASSERT_TRUE(WaitWithEvents([] {
            bool link = false;
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == kCommunication &&
                   Parked([&] { link = FindThing<LinkMainModule>() != nullptr; }) && link;
        }));
    }

    // The frame's menu bar entry (0 the set-up menu) opened by the pen,
    // then the entry with that id.
    void pickMenu(int bar, unsigned short id) {
        // Filled by reference from inside the polling lambda; a width above zero is the sign that
        // the bar entry was found.
        KitRect entry;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                    if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                        if (auto* menus = dynamic_cast<KitMenuBar*>(frame->menuBar)) {
                            // Entries are counted by their place in the bar's child list, so bar 1
                            // is the second one.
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

    // The warning sign on the LCD: every pixel of the one-bit picture at
    // the popup's client top left (12, 3) dark where it is set and light
    // where it is not.
    bool signShown() {
        // The negative x marks that no warning was found, and the function then returns before it
        // reads any pixel.
        KitPoint at(-1, -1);
        if (!Parked([&] {
                if (auto* p = Shown<ExamPopupWarning>())
                    at = KitPoint(static_cast<short>(p->clientRect.left + 12), static_cast<short>(p->clientRect.top + 3));
            }) ||
            at.x < 0)
            return false;
        const KitBitmap& sign = *WarningSignImage();
        const QImage shot = lcd();
        const auto* bits = static_cast<const unsigned char*>(sign.data);
        // Rows are padded to whole bytes: a width of 20 gives 27 / 8 = 3 bytes a row.
        const int stride = (sign.width + 7) / 8;
        for (int y = 0; y < sign.height; ++y)
            for (int x = 0; x < sign.width; ++x) {
                // The leftmost pixel is the top bit of its byte: x = 10 reads byte 1 of the row
                // with mask 0x80 >> 2 = 0x20.
                const bool set = bits[y * stride + x / 8] & (0x80 >> (x % 8));
                const int light = QColor(shot.pixel(at.x + x, at.y + y)).lightness();
                // Lightness runs from 0 to 255. A set pixel must be below 100 and a clear one at
                // least 150, so a mid-grey such as 120 fails either way.
                if (set ? light >= 100 : light < 150) return false;
            }
        return true;
    }
};

TEST_F(ExamWarning, TheSecondBoxShowsItsWarningSign) {
    ASSERT_NO_FATAL_FAILURE(openCommunication());
    ASSERT_NO_FATAL_FAILURE(pickMenu(1, LinkCmdEnterExam));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && OkCentre<ExamPopup>(&ok); }))
        << "the first box";
    // The warning must come from the tap on OK, not together with the first box.
    EXPECT_FALSE(PopupShown<ExamPopupWarning>());
    tap(ok);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && PopupShown<ExamPopupWarning>(); }))
        << "the warning";
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && signShown(); }));
    // Backing out leaves no box behind.
    ASSERT_TRUE(WaitWithEvents([&] { return OkCentre<ExamPopupWarning>(&ok); }));
    KitPoint cancel;
    // The point is set only once button 1003 is visible, so the wait ends on a positive x.
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            ExamPopupWarning* p = Shown<ExamPopupWarning>();
            KitThing* c = p ? p->Find(1003, 1) : nullptr;
            if (c && c->IsVisible()) cancel = Centre(c);
        }) && cancel.x > 0;
    }));
    tap(cancel);
    // Shown matches the exact class, so the check for one box does not cover the other and both
    // are needed.
    EXPECT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && !PopupShown<ExamPopupWarning>() && !PopupShown<ExamPopup>();
    }));
}

} // namespace exam_warning_test
