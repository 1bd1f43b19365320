/*
 * Drives the graph engine's window changes (zoom by factors, box zoom, pan, scaling about a point,
 * clear with redraw) and checks what they leave behind. The fixture stores the standard window,
 * loads it into the engine and puts a recorder in place of the error window, so a refused change
 * shows as a return code, a recorded text and unchanged ranges. stored(n) reads the saved window,
 * with 0 and 1 as the x bounds and 4 and 5 as the y bounds, while e.viewWindow is the engine's own
 * copy.
 */
#include <string>
#include <vector>

#include "GraphTestSupport.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

using graphtest::BcdOf;
using graphtest::Screen;
using graphtest::TextOf;
using graphtest::ViewWindowMemory;
using graphtest::Window;

namespace view_change_tests {

// Has external linkage, so the named namespace keeps it apart from the vector of the same name in
// ZoomPresetTest.cpp. It outlives a test, hence the clear in the fixture's constructor.
std::vector<std::string> gShown;

int record(const char*, const char* text, bool) {
    gShown.push_back(text);
    return 1002;
}

} // namespace view_change_tests

// A full-height upright graph window on the standard window (-10 to 10).
class ViewChange : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the engine already exists. The window
    // goes to storage first and GetVWin then loads it; without that call the engine would go on
    // with the window it held before.
    ViewChange() {
        Qd_SetLangNo(1);
        view_change_tests::gShown.clear();
        previous = SetErrorWindowPresenter(view_change_tests::record);
        _ViewWindow s{};
        QuickZoom(s, kPresetStandard);
        InitRangeSub(s);
        StoreVWin(s);
        e.style = e.Set_wStyle();
        e.GetVWin(e.viewWindow, 0);
    }
    // The presenter is shared state: left in place, it would send the messages of later tests to
    // this recorder.
    ~ViewChange() override { SetErrorWindowPresenter(previous); }
    std::string stored(int field) { return TextOf(ViewWindowMemory::stored(field)); }

    ErrorWindowPresenter previous = nullptr;
    Screen screen{false};
    ViewWindowMemory memory;
    // Needs screen, and e needs w, so these declarations must keep their order.
    Window w{screen, true};
    GraphDraw& e = w.engine();
};

TEST_F(ViewChange, ZoomOutDoublesTheRangeAboutTheCentre) {
    // The factor multiplies the width: -10 to 10 becomes -20 to 20, and 40 / 308 columns gives the
    // xdot expected below.
    ASSERT_EQ(e.Zoom(BcdOf("2"), BcdOf("2")), 0);
    EXPECT_EQ(stored(0), "-2E1");
    EXPECT_EQ(stored(1), "2E1");
    EXPECT_EQ(stored(4), "-2E1");
    EXPECT_EQ(stored(5), "2E1");
    EXPECT_EQ(TextOf(e.viewWindow.xdot), "1.2987012987013E-1");
    _ViewWindow before{};
    ASSERT_EQ(GetPreVWin(before), 0) << "the window shown before is kept";
    EXPECT_EQ(TextOf(before.xmax), "1E1");
    EXPECT_TRUE(view_change_tests::gShown.empty());
}

TEST_F(ViewChange, ZoomToNothingIsRefusedAndTheWindowStays) {
    // A factor of 0 shrinks the x range onto its centre, so the maximum no longer exceeds the
    // minimum.
    EXPECT_EQ(e.Zoom(BcdOf("0"), BcdOf("1")), 1);
    ASSERT_EQ(view_change_tests::gShown.size(), 1u);
    EXPECT_EQ(view_change_tests::gShown[0], "Maximum value needs to be larger than minimum.");
    EXPECT_EQ(stored(0), "-1E1");
    _ViewWindow before{};
    // A result of 1 means that no previous window is held: a refused zoom must not record one.
    EXPECT_EQ(GetPreVWin(before), 1);
    // The bound 10 times 1E997 is 1E998, the first power of ten that the magnitude limit refuses.
    EXPECT_EQ(e.Zoom(BcdOf("1E997"), BcdOf("1")), 1);
    EXPECT_EQ(view_change_tests::gShown.back(), "View Window value is out of range.");
}

TEST_F(ViewChange, BoxZoomNormalisesItsRectangle) {
    const int left = e.clientLeft + 10, right = e.clientLeft + 110, top = 50, bottom = 150;
    // The corners come in the order right, bottom, left, top. BoxZoom swaps them in the caller's
    // own rectangle, which is why r is read afterwards.
    KitRect r(static_cast<short>(right), static_cast<short>(bottom), static_cast<short>(left),
              static_cast<short>(top));
    ASSERT_EQ(e.BoxZoom(r), 0);
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    const std::string xmin = stored(0), xmax = stored(1), ymin = stored(4);
    // Back to the standard window, or the second box would be cut out of the range already zoomed.
    ViewWindowMemory::Prepare();
    _ViewWindow s{};
    QuickZoom(s, kPresetStandard);
    InitRangeSub(s);
    StoreVWin(s);
    e.GetVWin(e.viewWindow, 0);
    KitRect same(static_cast<short>(left), static_cast<short>(top), static_cast<short>(right),
                 static_cast<short>(bottom));
    ASSERT_EQ(e.BoxZoom(same), 0);
    EXPECT_EQ(stored(0), xmin);
    EXPECT_EQ(stored(1), xmax);
    EXPECT_EQ(stored(4), ymin);
    // A flat rectangle changes nothing.
    KitRect flat(10, 60, 90, 60);
    EXPECT_EQ(e.BoxZoom(flat), 0);
    EXPECT_EQ(stored(0), xmin);
}

TEST_F(ViewChange, PanMovesByWholePixels) {
    // A width of 30.8 over 308 columns is exactly 0.1 per pixel, so 24 pixels add 2.4 to both
    // bounds: -15.4 becomes -13 and 15.4 becomes 17.8.
    ViewWindowMemory::store(0, "-15.4");
    ViewWindowMemory::store(1, "15.4");
    ViewWindowMemory::store(3, "0.1");
    e.GetVWin(e.viewWindow, 0);
    ASSERT_EQ(e.Pan(24, 0, 0), 0);
    EXPECT_EQ(stored(0), "-1.3E1");
    EXPECT_EQ(stored(1), "1.78E1");
    EXPECT_EQ(TextOf(e.viewWindow.xmin), "-1.3E1") << "the engine's copy follows without a redraw";
    // The y dot is 20 / 184 = 0.1086956..., so -10 pixels take 1.086956... off the lower bound of
    // -10.
    ASSERT_EQ(e.Pan(0, -10, 1), 0);
    EXPECT_EQ(stored(4), "-1.10869565217391E1");
}

TEST_F(ViewChange, ScalingKeepsTheValueUnderThePoint) {
    int ox = 0, oy = 0;
    e.Xotoi(ox, BcdOf("0"));
    e.Yotoi(oy, BcdOf("0"));
    // The factor divides the width here, the opposite of Zoom. Zero lies midway between the
    // bounds, so both halves shrink from 10 to 5.
    ASSERT_EQ(e.Scaling(BcdOf("2"), BcdOf("2"), KitPoint(static_cast<short>(ox), static_cast<short>(oy)), 0), 0);
    EXPECT_EQ(stored(0), "-5");
    EXPECT_EQ(stored(1), "5");
    _ViewWindow before{};
    EXPECT_EQ(GetPreVWin(before), 0);
}

TEST_F(ViewChange, RangeCheckOfANewWindow) {
    struct Case {
        int field;
        const char* value;
        int expected;
    };
    // 84 answers an undefined value or a magnitude of 1E998, and 81 a dot or parameter step that
    // is not positive. A scale of 0 is accepted.
    const Case cases[] = {{0, "-1E998", 84}, {3, "undef", 84}, {2, "1E998", 84}, {3, "0", 81},
                          {7, "-0.1", 81},   {10, "0", 81},    {2, "0", 0},      {0, "-9E997", 0}};
    for (const Case& c : cases) {
        _ViewWindow v = e.viewWindow;
        ViewWindowField(v, c.field) = BcdOf(c.value);
        EXPECT_EQ(e.RangeCheck(v), c.expected) << c.field << " " << c.value;
    }
}

TEST_F(ViewChange, ClearAndRedrawWithAnEmptyList) {
    SetGSETUP_FLAG(GSETUP_AXES, 1);
    w.window->topText = QDString("y1");
    ASSERT_EQ(e.GraphCls(1, 1, nullptr), 0);
    int ox = 0;
    e.Xotoi(ox, BcdOf("0"));
    EXPECT_EQ(w.bitmap().LayerPixel(GraphLayerAxes, ox, 5), 0x0000) << "the screen is prepared";
    EXPECT_TRUE(w.window->topText.IsEmpty());
    EXPECT_EQ(e.clientBottom, 400);
}

TEST_F(ViewChange, AnUndefinedWindowThatCannotBeFittedFallsBackToTheInitialOne) {
    // Both flags are set so that the fallback has to clear them along with storing the initial
    // window.
    SetUndefined(1);
    SetXLog(1);
    EXPECT_EQ(e.GraphCls(1, 1, nullptr), 1);
    EXPECT_EQ(IsUndefined(), 0);
    EXPECT_EQ(IsXLog(), 0);
    EXPECT_EQ(stored(0), "-7.7");
    EXPECT_EQ(stored(5), "4.6");
}

TEST(FloatToObcd, SixPrintedDecimals) {
    struct Case {
        float v;
        const char* expected;
    };
    // One third is cut to 0.333333. The expected text goes through BcdOf and TextOf to take the
    // printed form, in which 0.25 reads 2.5E-1.
    for (const Case& c : {Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"}, Case{1.0f / 3.0f, "0.333333"}, Case{0.0f, "0"}}) {
        obcd out;
        EXPECT_EQ(GraphDraw::FloatToObcd(out, c.v), 0);
        EXPECT_EQ(TextOf(out), TextOf(BcdOf(c.expected))) << c.v;
    }
    obcd x, y;
    EXPECT_EQ(GraphDraw::RatioConvert(x, y, 1.5f, 0.25f), 0);
    EXPECT_EQ(TextOf(x), "1.5");
    EXPECT_EQ(TextOf(y), "2.5E-1");
}
