// Quarkel end to end: the whole program offscreen writes its own add-in
// file on the storage drive, so the launcher lists QUARKEL and opens it;
// the periodic table opens from its first window, and the right key moves
// the information line from hydrogen to helium on the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "apps/addins/quarkel/QuarkelModuleWindow.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "host/BufferScreen.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitWindow.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitTextButton.h"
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

template <class T> T* Find() {
    T* found = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (found = dynamic_cast<T*>(t)) != nullptr; });
    return found;
}

// The centre of the shown control of that id.
bool CentreOf(unsigned short id, KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    return Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (t->id != id || !t->IsVisible() || !dynamic_cast<KitTextButton*>(t)) return false;
        *centre = KitPoint(static_cast<short>((t->fullRect.left + t->fullRect.right) / 2),
                           static_cast<short>((t->fullRect.top + t->fullRect.bottom) / 2));
        return true;
    });
}

// The element the periodic table shows once it has the keys; 0 before.
int TableElement() {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return 0;
    auto* table = Find<QuarkelModuleWindow>();
    return table && (table->flags & QDModuleWindow::FlagFocus) ? table->Element() : 0;
}

unsigned short Rgb16(QRgb c) {
    const QColor q = QColor::fromRgb(c);
    return static_cast<unsigned short>((q.red() >> 3) << 11 | (q.green() >> 2) << 5 | q.blue() >> 3);
}

// The pixels of a text in the information line's font and colour, drawn
// off screen: (x, y) offsets of the inked pixels and of the bare ones
// inside their box.
struct Ink {
    std::vector<KitPoint> on, off;
};

Ink InkOf(const char* text) {
    Ink ink;
    CalculatorParkScope park;
    if (!park.Parked()) return ink;
    KitRect r(0, 0, 299, 29);
    auto* buffer = new BufferScreen(r);
    KitScreen* saved = KitThing::Screen();
    KitThing::SetScreenPtr(buffer);
    // The canvas's viewports live in the buffer: it goes first.
    auto* canvas = new KitWindow(r, 0);
    canvas->clipRect = r;
    canvas->AddStatus(KitThing::StatusVisible);
    buffer->Invalidate(r);
    buffer->GenerateViewportList(canvas);
    buffer->BeginDraw(canvas);
    buffer->Clear();
    KitColor colour(QuarkelModuleWindow::kTextColour, 0xFFFF);
    buffer->DrawText(canvas, KitPoint(2, 2), text, colour, &bold_font, -1);
    buffer->EndDraw();
    short right = 0, bottom = 0;
    std::vector<std::vector<bool>> inked(30, std::vector<bool>(300));
    for (int y = 0; y < 30; ++y) {
        const std::vector<unsigned char> row = buffer->GetScanLine(y);
        for (int x = 0; x < 300; ++x) {
            const unsigned short c = static_cast<unsigned short>((row[3 * x + 2] >> 3) << 11 |
                                                                 (row[3 * x + 1] >> 2) << 5 | row[3 * x] >> 3);
            if (c == QuarkelModuleWindow::kTextColour) {
                inked[y][x] = true;
                right = std::max<short>(right, static_cast<short>(x));
                bottom = std::max<short>(bottom, static_cast<short>(y));
            }
        }
    }
    delete canvas;
    KitThing::SetScreenPtr(saved);
    delete buffer;
    for (short y = 0; y <= bottom; ++y)
        for (short x = 0; x <= right; ++x)
            (inked[y][x] ? ink.on : ink.off).push_back(KitPoint(x, y));
    return ink;
}

// Whether the LCD shows exactly that ink somewhere.
bool Shows(const QImage& lcd, const Ink& ink) {
    if (ink.on.empty()) return false;
    const KitPoint first = ink.on.front();
    for (int y = 0; y < lcd.height(); ++y)
        for (int x = 0; x < lcd.width(); ++x) {
            if (Rgb16(lcd.pixel(x, y)) != QuarkelModuleWindow::kTextColour) continue;
            const int dx = x - first.x, dy = y - first.y;
            auto at = [&](KitPoint p) {
                const int px = p.x + dx, py = p.y + dy;
                return px >= 0 && py >= 0 && px < lcd.width() && py < lcd.height() &&
                       Rgb16(lcd.pixel(px, py)) == QuarkelModuleWindow::kTextColour;
            };
            bool all = true;
            for (KitPoint p : ink.on) all = all && at(p);
            for (KitPoint p : ink.off) all = all && !at(p);
            if (all) return true;
        }
    return false;
}

class QuarkelApplication : public host_test::OffscreenProgram {
protected:
    // The launcher's page outlives the program in the process: the next
    // test starts on the first page again.
    void TearDown() override {
        host_test::OffscreenProgram::TearDown();
        InitIconPage();
    }

    // Opens QUARKEL from the launcher: its icon lies on a later page, which
    // a tap on the right end of the page indicator brings in.
    void openFromLauncher() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(shell.Application()->onCheckExistQuarkel());
        bool shown = false;
        KitPoint icon;
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && Icon("QUARKEL", &shown, &icon); }));
        if (icon.x >= 320) {
            KitPoint next;
            ASSERT_TRUE(IndicatorEnd(&next));
            tap(next);
            // The launcher starts again on its next page.
            ASSERT_TRUE(WaitWithEvents(
                [&] { return IsInKitIdleFunction() == 1 && Icon("QUARKEL", &shown, &icon) && icon.x < 320; }));
        }
        ASSERT_TRUE(shown);
        ASSERT_LT(icon.x, 320);
        tap(icon);
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 18; }));
    }
};

TEST_F(QuarkelApplication, RightKeyMovesTheInformationLineToHelium) {
    ASSERT_NO_FATAL_FAILURE(openFromLauncher());
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && CentreOf(3000, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && TableElement() == 1; }));

    const Ink hydrogen = InkOf("001  H     1.008");
    const Ink helium = InkOf("002  He    4.002602");
    ASSERT_FALSE(hydrogen.on.empty());
    ASSERT_TRUE(WaitWithEvents([&] { return Shows(lcd(), hydrogen); }));
    EXPECT_FALSE(Shows(lcd(), helium));

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && TableElement() == 2; }));
    ASSERT_TRUE(WaitWithEvents([&] { return Shows(lcd(), helium); }));
    EXPECT_FALSE(Shows(lcd(), hydrogen));
}

} // namespace quarkel_application_test
