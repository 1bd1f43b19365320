// The window's zoom, chosen from the context menu: a smaller zoom keeps
// every line and digit of the calculator's screen, and no zoom makes a
// window larger than the screen's free area.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "host/QuandrelTypedSettings.h"

namespace window_zoom_test {

using hosttest::WaitWithEvents;

int lightness(QRgb c) { return qGray(c); }

// The calculator pixels drawn dark (text, lines, frames) that the window
// no longer shows: for each, the block of window pixels the pixel's area
// falls on holds no pixel darker than the light around it. Nearest-pixel
// scaling to three quarters drops every fourth column and row outright.
std::string LostInk(const QImage& lcd, const QImage& grabbed, QPointF at, double scale) {
    int lost = 0;
    std::string first;
    for (int y = 0; y < lcd.height(); ++y)
        for (int x = 0; x < lcd.width(); ++x) {
            if (lightness(lcd.pixel(x, y)) >= 96) continue;
            const int left = static_cast<int>(std::floor(at.x() + x * scale));
            const int right = static_cast<int>(std::ceil(at.x() + (x + 1) * scale)) - 1;
            const int top = static_cast<int>(std::floor(at.y() + y * scale));
            const int bottom = static_cast<int>(std::ceil(at.y() + (y + 1) * scale)) - 1;
            int darkest = 255;
            for (int gy = top; gy <= bottom; ++gy)
                for (int gx = left; gx <= right; ++gx)
                    if (grabbed.rect().contains(gx, gy)) darkest = std::min(darkest, lightness(grabbed.pixel(gx, gy)));
            if (darkest < 232) continue;
            if (lost++ == 0) first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    return lost ? std::to_string(lost) + " dark pixels gone, the first at " + first : "";
}

class WindowZoom : public host_test::OffscreenProgram {
protected:
    void start(int mode) {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
};

// Fixed window, Zoom > Small on the launcher and on Main's screen: every
// dark pixel of the LCD still shows, if lighter, in the window.
TEST_F(WindowZoom, SmallKeepsEveryLineAndDigit) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu("ctxZoom", "ctxZoom0"));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && std::abs(screen->width() - 240) < 0.5; }))
        << "the screen is " << screen->width() << " wide";
    for (const char* what : {"the launcher", "Main"}) {
        SCOPED_TRACE(what);
        if (std::string(what) == "Main") {
            tap(KitPoint(30, 80));
            ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1; }));
            for (const char* key : {"7", "-", "6", "*", "3", "\r"})
                ASSERT_NO_FATAL_FAILURE(type(key[0] == '\r' ? static_cast<int>(Qt::Key_Return) : key[0], key));
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        }
        QImage grabbed;
        ASSERT_TRUE(grabAfterNextFrame(&grabbed));
        const QImage shown = lcd();
        EXPECT_EQ(LostInk(shown, grabbed, screen->mapToScene(QPointF(0, 0)), screen->width() / shown.width()), "");
    }
}

} // namespace window_zoom_test
