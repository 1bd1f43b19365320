// eZettel's verify strip end to end: the whole program offscreen, the strip
// inserted from Insert > Strip(2) > Verify, its window opened beside the
// worksheet, two rows typed at the desktop's keyboard and EXE pressed. The
// verdict is read where the user sees it: the smiling face over the strip's
// window while the confirmation waits, and "Sorry, not equivalent" in its
// box, closed with its button.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "MessageBoxProbe.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/ezettel/VerifyArt.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/MathFonts.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/DeviceServices.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace ezettel_verify_strip_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The confirmation's clock stands still while held, so that the face stays
// up until the test has looked at the LCD; it records where the face is.
std::atomic<bool> gHoldClock{false};
std::atomic<int64_t> gHeldAt{0};
std::atomic<int> gFaceLeft{-1}, gFaceTop{-1};

int64_t HoldingClock() {
    if (!gHoldClock.load()) return out_GetTickCount();
    if (gFaceLeft.load() < 0)
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* popup = dynamic_cast<VerifyOKPopup*>(t)) {
                gFaceTop = popup->clientRect.top;
                gFaceLeft = popup->clientRect.left;
            }
    return gHeldAt.load();
}

int PixelsOf(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= r.bottom && y < lcd.height(); ++y)
        for (int x = std::max<int>(r.left, 0); x <= r.right && x < lcd.width(); ++x)
            if (Rgb16(lcd, x, y) == colour) ++n;
    return n;
}

// The strip's verify window as the calculator holds it.
struct View {
    bool worksheet = false;
    int strips = 0;
    bool verify = false;
    KitRect window;
    std::vector<std::string> texts;
    std::vector<KitRect> rows;
    int focusedRow = -1;
};

View Read() {
    View v;
    WaitWithEvents([&] {
        v = View();
        return Parked([&] {
            auto* sheet = FindThing<EZettelModuleWindow>();
            if (!sheet || !sheet->IsVisible()) return;
            v.worksheet = true;
            for (KitThing* row = sheet->GetFirst(); row; row = sheet->GetNext(row))
                if (dynamic_cast<EZettelContainer*>(row)) ++v.strips;
            auto* w = FindThing<VERIFYModuleWindow>();
            if (!w || !w->IsVisible()) return;
            v.verify = true;
            v.window = w->fullRect;
            KitThing* input = KitThing::Presentation()->inputThing;
            for (KitThing* row : w->Rows()) {
                MathWindowQD* math = VERIFYModuleWindow::MathOf(row);
                if (math == input) v.focusedRow = static_cast<int>(v.texts.size());
                v.texts.push_back(math ? math->GetRawText(false).Text() : "");
                v.rows.push_back(math ? math->fullRect : row->fullRect);
            }
        });
    });
    return v;
}

std::string Describe(const View& v) {
    std::string out = v.verify ? "verify rows:" : v.worksheet ? "worksheet, no verify window" : "no worksheet";
    for (const std::string& t : v.texts) out += " [" + t + "]";
    return out + " focus " + std::to_string(v.focusedRow);
}

class EZettelVerifyStrip : public host_test::OffscreenProgram {
protected:
    void SetUp() override {
        OffscreenProgram::SetUp();
        previousClock = SetVerifyTickSource(HoldingClock);
        gHoldClock = false;
    }
    void TearDown() override {
        gHoldClock = false;
        OffscreenProgram::TearDown();
        SetVerifyTickSource(previousClock);
    }

    void pickMenu(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre<KitMenuButton>(text, &p); })) << text;
        tap(p);
    }

    // eZettel from the launcher, a verify strip from the Insert menu; its
    // window opens beside the worksheet with two empty rows, and the first
    // row takes the focus by a tap.
    void InsertVerifyStrip() {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", windowMode, false);
            stored = windowMode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (windowMode == 1) {
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && settled(); }));
        }
        ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().worksheet; }));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Strip(2)"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Verify"));
        View v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return settled() && v.strips == 1 && v.verify && v.texts.size() == 2;
        })) << Describe(v);
        EXPECT_EQ(v.texts, std::vector<std::string>({"", ""}));
        tap(Centre(v.rows[0]));
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return settled() && v.focusedRow == 0;
        })) << Describe(v);
    }

    struct Key {
        int key;
        const char* text;
    };
    void TypeRow(int row, const std::vector<Key>& keys, const std::string& expected) {
        for (const Key& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
        View v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return settled() && v.texts.size() > static_cast<size_t>(row) && v.texts[static_cast<size_t>(row)] == expected;
        })) << Describe(v);
        EXPECT_TRUE(WaitWithEvents([&] {
            return settled() && LcdShowsText(lcd(), Read().rows.at(static_cast<size_t>(row)), expected.c_str(),
                                             MathFontOfRole(MathFontRole));
        })) << expected << " is not on the LCD";
    }
    // EXE with no wait for the calculator to come back: a verdict may hold it.
    void PressExe() {
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return settled(); }));
        shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
    }
    // The reference typed in the first row and taken by EXE; the second row
    // has the focus then.
    void TypeReference() {
        ASSERT_NO_FATAL_FAILURE(
            TypeRow(0, {{Qt::Key_2, "2"}, {Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_2, "2"}}, "2x+2"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        View v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return settled() && v.focusedRow == 1;
        })) << Describe(v);
    }

    VerifyTickSource previousClock = nullptr;
    // The fixed (0) or the larger resizable (1) window.
    int windowMode = 0;
};

// An equivalent row shows the face over the strip's own window (not over
// the worksheet beside it) and gets a new row below it.
TEST_F(EZettelVerifyStrip, AnEquivalentRowShowsTheFaceOverTheStripsWindow) {
    ASSERT_NO_FATAL_FAILURE(InsertVerifyStrip());
    ASSERT_NO_FATAL_FAILURE(TypeReference());
    ASSERT_NO_FATAL_FAILURE(TypeRow(1,
                                    {{Qt::Key_2, "2"},
                                     {Qt::Key_ParenLeft, "("},
                                     {Qt::Key_X, "x"},
                                     {Qt::Key_Plus, "+"},
                                     {Qt::Key_1, "1"},
                                     {Qt::Key_ParenRight, ")"}},
                                    "2(x+1)"));
    const KitRect window = Read().window;
    gFaceLeft = -1;
    gFaceTop = -1;
    gHeldAt = out_GetTickCount();
    gHoldClock = true;
    ASSERT_NO_FATAL_FAILURE(PressExe());
    KitRect face;
    const bool faceShown = WaitWithEvents([&] {
        if (gFaceLeft.load() < 0) return false;
        face = KitRect(static_cast<short>(gFaceLeft.load()), static_cast<short>(gFaceTop.load()),
                       static_cast<short>(gFaceLeft.load() + 63), static_cast<short>(gFaceTop.load() + 63));
        return PixelsOf(lcd(), face, kVerifyFaceColour) > 1000;
    });
    gHoldClock = false;
    EXPECT_TRUE(faceShown) << "the smiling face never reached the LCD";
    EXPECT_TRUE(window.Contains(face)) << "the face stands at " << face.left << "," << face.top
                                       << " outside the strip's window " << window.left << "," << window.top << "-"
                                       << window.right << "," << window.bottom;
    View v;
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && v.texts.size() == 3 && v.focusedRow == 2;
    })) << Describe(v);
    EXPECT_FALSE(messageboxprobe::Read().open);
}

// A row that differs shows the sorry box on the LCD, in the fixed and the
// resizable window (eZettel does not turn), and again at a second EXE on
// that row: its text clear of the face and the button, which closes it and
// leaves the focus on that row, which keeps its text.
class EZettelVerifyStripModes : public EZettelVerifyStrip, public ::testing::WithParamInterface<int> {};

TEST_P(EZettelVerifyStripModes, ADifferentRowShowsTheSorryBox) {
    windowMode = GetParam();
    ASSERT_NO_FATAL_FAILURE(InsertVerifyStrip());
    ASSERT_NO_FATAL_FAILURE(TypeReference());
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, {{Qt::Key_2, "2"}, {Qt::Key_X, "x"}}, "2x"));
    for (const char* exe : {"first EXE", "second EXE"}) {
        SCOPED_TRACE(exe);
        ASSERT_NO_FATAL_FAILURE(PressExe());
        messageboxprobe::Box b;
        ASSERT_TRUE(WaitWithEvents([&] {
            b = messageboxprobe::Read();
            return b.open;
        })) << "no box";
        EXPECT_EQ(b.text, "Sorry, not equivalent");
        // The text stands clear of the face and of the button.
        for (const std::string& fault : messageboxprobe::Faults(b)) ADD_FAILURE() << fault;
        ASSERT_EQ(b.buttons.size(), 1u);
        EXPECT_TRUE(WaitWithEvents([&] { return messageboxprobe::ShownWhole(lcd(), b); }))
            << b.text << " and its button \"" << b.buttons[0].caption << "\" are not both on the LCD";
        tap(Centre(b.buttons[0].rect));
        View v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return settled() && !messageboxprobe::Read().open && v.focusedRow == 1;
        })) << Describe(v);
        ASSERT_EQ(v.texts.size(), 2u);
        EXPECT_EQ(v.texts[1], "2x");
        // Both rows are still shown: the reference as the check wrote it back
        // (2·x+2), the row as typed.
        for (const auto& [row, text] : {std::pair<size_t, const char*>{0, "x+2"}, {1, "2x"}})
            EXPECT_TRUE(WaitWithEvents([&, row = row, text = text] {
                return settled() && LcdShowsText(lcd(), Read().rows.at(row), text, MathFontOfRole(MathFontRole));
            })) << text << " is not on the LCD";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EZettelVerifyStripModes, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Fixed" : "Resizable"; });

} // namespace ezettel_verify_strip_test
