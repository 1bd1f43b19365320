/*
 * Runs the zoom presets by their command codes against a real graph window and compares the stored
 * ranges with the ones the engine shows. The fixture takes the window height as its parameter, and
 * two aliases of it form a full-height and a half-height suite. Its constructor stores and loads
 * the standard window and records error texts instead of displaying them. The previous and
 * original windows are shared state: a successful zoom leaves the window it replaced as the
 * previous one, and the original has to be set before it can be recalled. The pan cursor is tested
 * at the end without the fixture.
 */
#include <string>
#include <vector>

#include "GraphTestSupport.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphPanCursor.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

using graphtest::BcdOf;
using graphtest::Screen;
using graphtest::TextOf;
using graphtest::ViewWindowMemory;
using graphtest::Window;

namespace zoom_preset_tests {

std::vector<std::string> gShown;

int record(const char*, const char* text, bool) {
    gShown.push_back(text);
    return 1002;
}

} // namespace zoom_preset_tests

// A graph window on the standard window (-10 to 10 both ways), full height
// or the upper half.
class ZoomPreset : public ::testing::TestWithParam<bool> {
protected:
    // Runs after the members are built. Storing comes before GetVWin, which reads the stored
    // window back into the engine.
    ZoomPreset() {
        Qd_SetLangNo(1);
        zoom_preset_tests::gShown.clear();
        previous = SetErrorWindowPresenter(zoom_preset_tests::record);
        _ViewWindow s{};
        QuickZoom(s, kPresetStandard);
        InitRangeSub(s);
        StoreVWin(s);
        e.style = e.Set_wStyle();
        e.GetVWin(e.viewWindow, 0);
    }
    ~ZoomPreset() override { SetErrorWindowPresenter(previous); }
    static std::string stored(int field) { return TextOf(ViewWindowMemory::stored(field)); }
    // Replaces the bounds alone and reloads the engine's copy. Scales and dots stay as they were,
    // so a linear range of another width needs its dot stored first, as the half-height test does.
    void storeRanges(const char* xmin, const char* xmax, const char* ymin, const char* ymax) {
        ViewWindowMemory::store(0, xmin);
        ViewWindowMemory::store(1, xmax);
        ViewWindowMemory::store(4, ymin);
        ViewWindowMemory::store(5, ymax);
        e.GetVWin(e.viewWindow, 0);
    }
    // What storage holds, which can differ from what the engine shows on a full-height window.
    std::vector<std::string> ranges() {
        return {stored(0), stored(1), stored(4), stored(5)};
    }

    ErrorWindowPresenter previous = nullptr;
    Screen screen{false};
    ViewWindowMemory memory;
    // GetParam() picks the height: true for the whole plot, false for the upper half.
    Window w{screen, GetParam()};
    GraphDraw& e = w.engine();
};

using ZoomFullHeight = ZoomPreset;
using ZoomHalfHeight = ZoomPreset;

TEST_P(ZoomFullHeight, IntegerGivesOneUnitPerPixelAboutTheRoundedCentre) {
    // Centre (0.4, -0.6) on the 308 by 400 plot.
    storeRanges("-9.6", "10.4", "-10.6", "9.4");
    // The centre rounds to (0, -1). With one unit per pixel, 154 columns each way give -154 to
    // 154, and 200 rows each way give -201 to 199.
    ASSERT_EQ(e.Zoom(3043), 0);
    EXPECT_EQ(TextOf(e.viewWindow.xmin), "-1.54E2");
    EXPECT_EQ(TextOf(e.viewWindow.xmax), "1.54E2");
    EXPECT_EQ(TextOf(e.viewWindow.ymin), "-2.01E2");
    EXPECT_EQ(TextOf(e.viewWindow.ymax), "1.99E2");
    EXPECT_EQ(TextOf(e.viewWindow.xdot), "1");
    EXPECT_EQ(stored(2), "1E1");
    EXPECT_EQ(stored(6), "1E1");
    EXPECT_TRUE(zoom_preset_tests::gShown.empty());
}

// On the full-height graph Initialize keeps its step (its table window is
// stored, the graph shows more rows at the same step), while a Quick
// preset shows its own y range over the whole height.
TEST_P(ZoomFullHeight, InitializeKeepsItsStepTheQuickPresetsShowTheirRanges) {
    // Reads the engine's window, unlike ranges(), because on this height the two may have
    // different y bounds.
    auto shown = [this] {
        return std::vector<std::string>{TextOf(e.viewWindow.xmin), TextOf(e.viewWindow.xmax),
                                        TextOf(e.viewWindow.ymin), TextOf(e.viewWindow.ymax)};
    };
    ASSERT_EQ(e.Zoom(3045), 0);
    EXPECT_EQ(ranges(), (std::vector<std::string>{"-7.7", "7.7", "-4.6", "4.6"}));
    // Kept for the last check: the presets in between fit their own y ranges to the height and so
    // change the step, and Initialize must not inherit it.
    const obcd initialStep = e.viewWindow.ydot;
    ASSERT_EQ(e.Zoom(3049), 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"-7.7", "7.7", "-1.2E1", "8E1"}));
    ASSERT_EQ(e.Zoom(3203), 0);
    EXPECT_EQ(ranges(), (std::vector<std::string>{"-4", "4", "-1.5E-1", "5E-1"}));
    ASSERT_EQ(e.Zoom(3051), 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"-1E1", "1E1", "-1E1", "1E1"}));
    ASSERT_EQ(e.Zoom(3046), 0);
    EXPECT_EQ(TextOf(e.viewWindow.ymin), "-2.1");
    EXPECT_EQ(TextOf(e.viewWindow.ymax), "2.1");
    ASSERT_EQ(e.Zoom(3045), 0);
    EXPECT_EQ(TextOf(e.viewWindow.ydot), TextOf(initialStep)) << "Initialize again: the same step";
}

TEST_P(ZoomFullHeight, PreviousAndOriginalBeforeAnythingWasSavedDoNothing) {
    // Forgets an original window that an earlier test may have left, since this is global.
    gbbOrig = 0;
    const std::vector<std::string> before = ranges();
    // Codes 3044 (previous) and 3040 (original) answer 0 with nothing to recall, so only the
    // unchanged ranges show that they did nothing.
    EXPECT_EQ(e.Zoom(3044), 0);
    EXPECT_EQ(e.Zoom(3040), 0);
    EXPECT_EQ(ranges(), before);
    _ViewWindow none{};
    EXPECT_EQ(GetPreVWin(none), 1) << "nothing became the previous window";
}

TEST_P(ZoomFullHeight, PreviousSwapsBetweenTheLastTwoWindows) {
    const std::vector<std::string> standard = ranges();
    ASSERT_EQ(e.Zoom(3045), 0);
    const std::vector<std::string> initial = ranges();
    // Going back stores the window being left as the new previous one, so the same code a second
    // time returns to it.
    ASSERT_EQ(e.Zoom(3044), 0);
    EXPECT_EQ(ranges(), standard);
    ASSERT_EQ(e.Zoom(3044), 0);
    EXPECT_EQ(ranges(), initial) << "Previous keeps the window it leaves";
}

TEST_P(ZoomFullHeight, OriginalReturnsToTheWindowTheGraphsWereDrawnOn) {
    // Makes the standard window the original. It is done before the zoom because a new original
    // window also forgets the previous one.
    SetOrigVWin(e.viewWindow, 0);
    const std::vector<std::string> standard = ranges();
    ASSERT_EQ(e.Zoom(3043), 0);
    ASSERT_EQ(e.Zoom(3040), 0);
    EXPECT_EQ(ranges(), standard);
}

TEST_P(ZoomFullHeight, SquareGivesTheXAxisTheStepOfTheYAxis) {
    ASSERT_EQ(e.Zoom(3041), 0);
    EXPECT_EQ(TextOf(e.viewWindow.xdot), TextOf(e.viewWindow.ydot));
    EXPECT_EQ(stored(4), "-1E1") << "the y range stays";
    // The sum of the bounds is twice the centre, so zero here means that the range is still
    // centred on 0.
    obcd centre = graphbcd::Add(ViewWindowMemory::stored(0), ViewWindowMemory::stored(1));
    EXPECT_TRUE(graphbcd::IsZero(centre)) << "about the same centre";
}

TEST_P(ZoomFullHeight, AWindowBeyondTheRangeIsRefusedWithInvalidRange) {
    // Logarithmic x from 1E899 to 1E901: one unit per pixel would reach 1E1054.
    SetXLog(1);
    // The log flag is already set when the ranges are stored and loaded, and the style is worked
    // out again afterwards, so both belong to the log axis.
    storeRanges("1E899", "1E901", "-10", "10");
    e.style = e.Set_wStyle();
    const std::vector<std::string> before = ranges();
    // The centre is 1E900, and one decade for each of 154 columns reaches 1E1054, past the limit
    // of 1E998. The zoom must stop before it stores anything or records a previous window.
    EXPECT_EQ(e.Zoom(3043), 1);
    ASSERT_EQ(zoom_preset_tests::gShown.size(), 1u);
    EXPECT_EQ(zoom_preset_tests::gShown[0], "Invalid Range Value");
    EXPECT_EQ(ranges(), before);
    _ViewWindow none{};
    EXPECT_EQ(GetPreVWin(none), 1);
}

TEST_P(ZoomFullHeight, AutoWithNothingToMeasureKeepsTheRanges) {
    const std::vector<std::string> before = ranges();
    // The engine has no graphs here, so no extents are found, and that counts as success.
    EXPECT_EQ(e.Zoom(3039), 0);
    EXPECT_EQ(ranges(), before);
    EXPECT_EQ(e.coordRecord, nullptr) << "the measuring record lives only for the call";
}

TEST_P(ZoomFullHeight, TheMenuCommandReachesTheZoom) {
    // Sent as a message to the window, the code must have the same effect as e.Zoom(3043): scale
    // 10 and one unit per pixel.
    KitMessage m(SignalType(3043), w.window, nullptr, 3043);
    w.window->Message(m);
    EXPECT_EQ(stored(2), "1E1");
    EXPECT_EQ(TextOf(e.viewWindow.xdot), "1");
}

// Both aliases name one class, so the height comes only from these lines. A test whose figures
// rest on 400 or 184 rows must be in the matching suite.
INSTANTIATE_TEST_SUITE_P(Full, ZoomFullHeight, ::testing::Values(true));
INSTANTIATE_TEST_SUITE_P(Half, ZoomHalfHeight, ::testing::Values(false));

TEST_P(ZoomHalfHeight, RoundKeepsTwoDigitsOfTheStepAndFiveOfTheCentre) {
    // xdot 3.8024448 / 308 = 0.0123456.
    ViewWindowMemory::store(3, "0.0123456");
    storeRanges("0", "3.8024448", "-10", "10");
    // The step becomes 0.012 and the centre 1.9012224 becomes 1.9012. 154 columns of 0.012 are
    // 1.848, which gives 0.0532 and 3.7492.
    ASSERT_EQ(e.Zoom(3042), 0);
    EXPECT_EQ(TextOf(e.viewWindow.xdot), "1.2E-2");
    EXPECT_EQ(stored(0), "5.32E-2");
    EXPECT_EQ(stored(1), "3.7492");
    // ydot 20 / 184 rounds to 0.11 over 92 rows each way.
    EXPECT_EQ(stored(4), "-1.012E1");
    // 92 rows of 0.11 are 10.12 on each side of 0.
    EXPECT_EQ(stored(5), "1.012E1");
}

TEST(GraphPanCursor, CentredOnThePenPoint) {
    Screen screen{false};
    ViewWindowMemory memory;
    Window w{screen, true};
    GraphDraw& e = w.engine();
    e.GraphDispPanCursor(KitPoint(100, 80));
    ASSERT_NE(e.panCursor, nullptr);
    // The rectangle reaches 13 pixels from the point each way: 100 - 13 = 87 and 80 + 13 = 93.
    EXPECT_EQ(e.panCursor->fullRect, KitRect(87, 67, 113, 93));
    GraphPanCursor* first = e.panCursor;
    e.GraphDispPanCursor(KitPoint(50, 60));
    EXPECT_EQ(e.panCursor, first) << "one cursor, moved";
    EXPECT_EQ(e.panCursor->parent, &w.bitmap());
    e.GraphPopPanCursor();
    EXPECT_EQ(e.panCursor, nullptr);
    // With no cursor left, a further pop must do nothing.
    e.GraphPopPanCursor();
}
