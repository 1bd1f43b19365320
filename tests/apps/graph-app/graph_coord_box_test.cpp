// The coordinate box's fields are text over the plot: a field whose value
// changes must show its new text on the plot alone, with nothing of the old
// text left under it.
#include <algorithm>
#include <vector>

#include "GraphWindowFixture.h"
#include "apps/graph/GraphCoord.h"

namespace {

using namespace graphwindowfixture;

class CoordBoxTest : public GraphWindowFixture {
protected:
    // The screen's pixels inside every coordinate field shown.
    std::vector<unsigned short> FieldPixels() {
        std::vector<unsigned short> pixels;
        for (KitThing* field : graph->coordFields) {
            if (!field)
                continue;
            const KitRect r = field->fullRect;
            for (int y = r.top; y <= r.bottom; ++y)
                for (int x = r.left; x <= r.right; ++x)
                    pixels.push_back(Lcd(x, y));
        }
        return pixels;
    }
    // The same pixels when the whole graph window is drawn afresh.
    std::vector<unsigned short> FreshFieldPixels() {
        KitScreen* screen = KitThing::Screen();
        screen->BeginDraw(bitmap);
        screen->Invalidate(bitmap->fullRect);
        bitmap->Draw();
        screen->EndDraw();
        return FieldPixels();
    }
    std::string Values() { return Field(0) + " " + Field(1) + " " + Field(2) + " " + Field(3); }
};

TEST_F(CoordBoxTest, ChangedValuesShowAloneAfterEachStep) {
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3008), 0);
    ASSERT_EQ(graph->penMode, GraphWindow::TraceMode);
    ASSERT_NE(graph->coordFields[0], nullptr);
    ASSERT_NE(graph->coordFields[1], nullptr);
    // Steps inside the plot, back, and then past the right edge, where the
    // plot scrolls.
    std::vector<unsigned short> keys = {609, 609, 609, 608};
    for (int i = 0; i < 90; ++i)
        keys.push_back(609);
    int scrolled = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string before = Values();
        const double xmin = ToDouble(engine->viewWindow.xmin);
        Key(keys[i]);
        ASSERT_EQ(graph->penMode, GraphWindow::TraceMode);
        ASSERT_NE(Values(), before) << "step " << i;
        scrolled += ToDouble(engine->viewWindow.xmin) != xmin;
        const std::vector<unsigned short> shown = FieldPixels();
        ASSERT_EQ(shown, FreshFieldPixels()) << "step " << i << ": " << Values();
    }
    EXPECT_GT(scrolled, 0);
}

TEST_F(CoordBoxTest, TheSlopeFieldsToo) {
    ASSERT_EQ(Store("y1", "x^3-x", 3123, 1), 0);
    engine->style = static_cast<uint16_t>(engine->style | kStyleDerivative);
    const int saved = GetGSETUP_FLAG(GSETUP_DERIVATIVE);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3008), 0);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, saved);
    ASSERT_EQ(graph->penMode, GraphWindow::TraceMode);
    ASSERT_NE(graph->coordFields[3], nullptr);
    for (unsigned short key : {609, 609, 608, 608, 608}) {
        Key(key);
        const std::vector<unsigned short> shown = FieldPixels();
        EXPECT_EQ(shown, FreshFieldPixels()) << Values();
    }
}

// The point's coordinates beside the traced point move with it: where the
// overlay was and where it is now show the plot and the new text alone.
TEST_F(CoordBoxTest, ThePointOverlayLeavesNothingBehind) {
    ASSERT_EQ(Store("y1", "x^2-2", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3008), 0);
    ASSERT_NE(engine->intersectionOverlay, nullptr);
    const auto pixels = [this](const KitRect& r) {
        std::vector<unsigned short> out;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                out.push_back(Lcd(x, y));
        return out;
    };
    for (unsigned short key : {609, 609, 609, 608, 608}) {
        const KitRect before = engine->intersectionOverlay->fullRect;
        Key(key);
        const KitRect now = engine->intersectionOverlay->fullRect;
        const KitRect both(std::min(before.left, now.left), std::min(before.top, now.top),
                           std::max(before.right, now.right), std::max(before.bottom, now.bottom));
        const std::vector<unsigned short> shown = pixels(both);
        FreshFieldPixels();
        EXPECT_EQ(shown, pixels(both)) << Values();
    }
}

} // namespace
