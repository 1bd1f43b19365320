/*
 * Paints the indicator area and the menu, status and selection backgrounds on a test screen, then
 * compares single pixels with the colour tables and symbol art. Tests build an Indicators fixture,
 * call the screen's methods or the global entry points, and probe fixed rectangles for drawn or
 * untouched pixels. Much of the state is global, so the fixture clears QDSYSGLOBAL at both ends,
 * while tests that change the virtual size, the launcher flag, the idle handler or the
 * presentation manager put them back themselves. Those tests check with EXPECT, which carries on
 * after a failure and so still reaches the restoring lines.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitIndicatorArt.h"

namespace kitindicators_tests {

using kittest::Toolkit;

// A pixel still holding this value counts as not drawn on.
constexpr uint16_t kPaper = 0xFFFF;

struct Indicators : Toolkit {
    Indicators(short w = 320, short h = 528) : Toolkit(w, h) {
        std::fill(std::begin(QDSYSGLOBAL), std::end(QDSYSGLOBAL), 0);
    }
    ~Indicators() { std::fill(std::begin(QDSYSGLOBAL), std::end(QDSYSGLOBAL), 0); }
    // Both scans include the right and bottom edges, as KitRect coordinates are inclusive here.
    bool Any(const KitRect& r, uint16_t c) {
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (At(x, y) == c) return true;
        return false;
    }
    bool AllPaper(const KitRect& r) {
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (At(x, y) != kPaper) return false;
        return true;
    }
    // Inclusive bounds: the area is 48 by 21 pixels, the symbol 18 by 18 and the battery 19 by 16.
    // The widths 18 and 19 are also the row strides used to index the art below.
    const KitRect area{270, 505, 317, 525};
    const KitRect symbol{277, 506, 294, 523};
    const KitRect battery{299, 507, 317, 522};
};

TEST(KitIndicators, MenuAndStatusStripBands) {
    Indicators kit;
    kit.Begin();
    kit.screen->MenubarPatternBkQD(kit.pm, KitRect(0, 0, 99, 30));
    kit.screen->StatusbarPatternBkQD(kit.pm, KitRect(0, 100, 99, 126));
    kit.End();
    const uint16_t* M = QDColorTbl_MenuBar;
    // One entry per row, 0 to 30; for example rows 14 to 27 all take M[6].
    const uint16_t menu[31] = {M[0], M[1], M[2], M[3], M[4], M[4], M[4], M[5], M[5], M[5], M[5],
                               M[3], M[3], M[3], M[6], M[6], M[6], M[6], M[6], M[6], M[6], M[6],
                               M[6], M[6], M[6], M[6], M[6], M[6], M[3], M[7], M[8]};
    for (int y = 0; y <= 30; ++y) EXPECT_EQ(kit.At(50, y), menu[y]) << y;
    const uint16_t* S = QDColorTbl_StatusBar;
    // Only the top nine and the last two of the 27 rows are compared.
    const uint16_t status[9] = {S[1], S[2], S[3], S[4], S[5], S[5], S[3], S[3], S[0]};
    for (int y = 0; y < 9; ++y) EXPECT_EQ(kit.At(50, 100 + y), status[y]) << y;
    EXPECT_EQ(kit.At(50, 125), S[0]);
    EXPECT_EQ(kit.At(50, 126), S[3]);
}

TEST(KitIndicators, SelectionHighlight) {
    Indicators kit;
    kit.Begin();
    kit.screen->InversionBkQD(kit.pm, KitRect(10, 10, 60, 18));  // 9 rows: nothing
    kit.screen->InversionBkQD(kit.pm, KitRect(10, 30, 60, 39));  // 10 rows: one body row
    kit.End();
    EXPECT_TRUE(kit.AllPaper(KitRect(10, 10, 60, 18)));
    const uint16_t* I = QDColorTbl_Inversion;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(kit.At(30, 30 + i), I[i]) << i;
    // Row 32 is the third row, so its middle is I[2], but the edge columns take I[0] and I[9]
    // instead.
    EXPECT_EQ(kit.At(10, 32), I[0]);  // bevelled left edge
    EXPECT_EQ(kit.At(60, 32), I[9]);
    EXPECT_EQ(kit.At(11, 31), I[10]);
}

TEST(KitIndicators, PartsOfTheIndicatorBackground) {
    Indicators kit;
    kit.screen->StatusbarPatternBkQD(kit.area, 2);
    EXPECT_FALSE(kit.AllPaper(kit.battery));
    EXPECT_TRUE(kit.AllPaper(KitRect(270, 505, 298, 525)));  // groove and symbol place untouched
    // A second fixture starts with an unpainted screen, so the groove is judged without the
    // battery part. It may touch only columns 270 to 272.
    Indicators groove;
    groove.screen->StatusbarPatternBkQD(groove.area, 4);
    EXPECT_TRUE(groove.AllPaper(KitRect(273, 505, 317, 525)));
    EXPECT_EQ(groove.At(270, 510), QDColorTbl_StatusBar[11]);
    EXPECT_EQ(groove.At(271, 505), QDColorTbl_StatusBar[7]);
    EXPECT_EQ(groove.At(271, 525), QDColorTbl_StatusBar[10]);
}

TEST(KitIndicators, PauseOwnsTheSymbolPlace) {
    Indicators kit;
    QDSYSGLOBAL[5] = 1;
    const int phase = gKit.spinnerPhase;
    kit.screen->CalcDisplay(1);
    // The phase moves on, wrapping after 7, even though the pause state keeps the spinner from
    // being drawn.
    EXPECT_EQ(gKit.spinnerPhase, (phase + 1) % 8);
    EXPECT_TRUE(kit.AllPaper(kit.area));
    EXPECT_EQ(kit.screen->frames, 0);
    kit.screen->UpdateBatteryDisplay(1);
    const auto* pause = (const uint16_t*)BattaryBusyPause.data;
    EXPECT_EQ(kit.At(277 + 9, 506 + 0), pause[9]);
    // The art is read as 16-bit pixels, row by row: column 5 of row 8 is entry 8 * 18 + 5 = 149.
    EXPECT_EQ(kit.At(277 + 5, 506 + 8), pause[8 * 18 + 5]);
    const auto* full = (const uint16_t*)BattaryDataFull.data;
    EXPECT_EQ(kit.At(299 + 5, 507 + 5), full[5 * 19 + 5]);
    EXPECT_EQ(kit.At(299 + 18, 507 + 0), QDColorTbl_StatusBar[3]);  // a transparent corner shows the band
}

TEST(KitIndicators, BusySpinnerTurnsAndIsErased) {
    Indicators kit;
    // Any non-zero argument is stored as 1, as the 5 here shows.
    EXPECT_EQ(SetCalcBusy(5), 1);
    EXPECT_EQ(kit.screen->calcBusy, 1);
    EXPECT_EQ(GetCalcBusy(), 1);
    EXPECT_TRUE(kit.Any(kit.symbol, 0x5ACB));
    EXPECT_EQ(kit.screen->frames, 1);  // handed to the host at once
    EXPECT_EQ(kit.screen->invalidCount, 0);
    EXPECT_EQ(SetCalcBusy(0), 1);
    EXPECT_EQ(kit.screen->calcBusy, 0);
    EXPECT_FALSE(kit.Any(kit.symbol, 0x5ACB));
    EXPECT_FALSE(kit.Any(kit.symbol, 0xE71C));
}

TEST(KitIndicators, EntryPointsNeedAPresentationManager) {
    Indicators kit;
    KitThing::SetPresentationManagerPtr(nullptr);
    EXPECT_EQ(SetCalcBusy(1), 0);
    EXPECT_EQ(CalcDisplay(), 0);
    EXPECT_EQ(GetCalcBusy(), 0);
    EXPECT_TRUE(kit.AllPaper(kit.area));
    KitThing::SetPresentationManagerPtr(kit.pm);
}

TEST(KitIndicators, SymbolRefreshInsideADrawPass) {
    Indicators kit;
    QDSYSGLOBAL[10] = 1;
    // A pending rectangle well away from the symbol: the refresh must deliver its own frame yet
    // leave this rectangle and the nesting depth of the outer pass as they were.
    kit.screen->Invalidate(KitRect(0, 0, 9, 9));
    kit.screen->BeginDraw(kit.pm);
    kit.screen->QD_SymbolDisp();
    EXPECT_EQ(kit.screen->frames, 1);
    EXPECT_EQ(kit.screen->drawNesting, 1);
    EXPECT_EQ(kit.screen->invalidCount, 1);
    EXPECT_EQ(kit.screen->invalid, KitRect(0, 0, 9, 9));
    kit.screen->EndDraw();
    EXPECT_TRUE(kit.Any(kit.symbol, 0x0000));  // the shift arrow
}

TEST(KitIndicators, TheAreaFollowsTheTurnedVirtualScreen) {
    // A square canvas holds both orientations. Turning moves the area by 528 - 320 = 208, right
    // and up, so the battery's 299..317 by 507..522 becomes 507..525 by 299..314.
    Indicators kit(528, 528);
    KitSetVirtualSize(528, 320);
    kit.screen->UpdateBatteryDisplay(1);
    EXPECT_FALSE(kit.AllPaper(KitRect(507, 299, 525, 314)));
    EXPECT_TRUE(kit.AllPaper(KitRect(299, 507, 317, 522)));
    KitSetVirtualSize(320, 528);
}

TEST(KitIndicators, LauncherKeepsAWhiteBackground) {
    Indicators kit;
    QD_SetMainMenuRunning(1);
    kit.screen->CalcDisplay(0);
    EXPECT_TRUE(kit.AllPaper(kit.area));
    gKit.disableBatteryDisplay = 1;
    kit.screen->UpdateBatteryDisplay(1);
    EXPECT_TRUE(kit.AllPaper(kit.area));
    gKit.disableBatteryDisplay = 0;
    QD_SetMainMenuRunning(0);
}

namespace busy_idle {
KitMessageQueue* queue = nullptr;
int idles = 0;
// Starts at -1, which is neither busy state, until the idle handler has run.
int busyWhileWaiting = -1;
// Runs while Pop waits on the empty queue. It notes the busy flag at that moment and pushes a
// message, which lets Pop return.
void postOnce() {
    ++idles;
    busyWhileWaiting = QDSYSGLOBAL[0];
    KitMessage m(123);
    queue->Push(&m);
}
}

TEST(KitIndicators, BusyDisplayEndsWhenTheQueueRunsEmpty) {
    Indicators kit;
    EXPECT_EQ(CalcBusyDispON(), 1);
    EXPECT_EQ(QDSYSGLOBAL[0], 1);
    EXPECT_EQ(kit.screen->calcBusy, 1);
    EXPECT_TRUE(kit.Any(kit.symbol, 0x5ACB));
    EXPECT_EQ(CalcBusyDispON(), 0);  // already busy: nothing
    busy_idle::queue = kit.queue.get();
    busy_idle::idles = 0;
    SetKitIdleHandler(busy_idle::postOnce);
    KitMessage m;
    kit.queue->Pop(&m);  // empty: the busy display goes off, then it idles
    EXPECT_EQ(m.type, 123);
    EXPECT_EQ(busy_idle::idles, 1);
    // The desktop takes Esc for a break while the calculator looks busy:
    // waiting for a message is not being busy.
    EXPECT_EQ(busy_idle::busyWhileWaiting, 0);
    EXPECT_EQ(QDSYSGLOBAL[0], 0);
    EXPECT_EQ(kit.screen->calcBusy, 0);
    EXPECT_FALSE(kit.Any(kit.symbol, 0x5ACB));
    EXPECT_EQ(CalcBusyDispOFF(), 0);  // not busy: nothing to end
    // postOnce uses a pointer to this fixture's queue, so it must not stay installed once the
    // fixture is gone.
    SetKitIdleHandler(kittest::failOnIdle);
}

TEST(KitIndicators, ShiftStateShowsItsSymbol) {
    Indicators kit;
    SetShiftState(3);
    EXPECT_EQ(QDSYSGLOBAL[10], 3);  // the presentation manager's value
    EXPECT_TRUE(kit.Any(kit.symbol, 0x0000));
    // State 0 has no symbol, so the one drawn for 3 must be erased at once, without a separate
    // refresh call.
    SetShiftState(0);
    EXPECT_FALSE(kit.Any(kit.symbol, 0x0000));
}

}  // namespace kitindicators_tests
