// A graph window over the frame buffer evaluates an item through the CAS
// graph entry sample by sample and joins the samples, as a drawing pass
// does, upright and sideways.
#include <memory>

#include "GraphItemFixture.h"
#include "GraphTestSupport.h"
#include "apps/graph/GraphFunction.h"

class GraphEndToEnd : public graphtest::GraphItemTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        GraphItemTest::SetUp();
        screen = std::make_unique<graphtest::Screen>(GetParam());
        graphtest::ViewWindowMemory::Prepare();
        window = std::make_unique<graphtest::Window>(*screen, true);
    }
    void TearDown() override {
        GraphDraw& e = window->engine();
        for (int i = 0; i < kGraphItemsMax; ++i) {
            delete e.items[i];
            e.items[i] = nullptr;
        }
        window.reset();
        screen.reset();
        GraphItemTest::TearDown();
    }
    std::unique_ptr<graphtest::Screen> screen;
    std::unique_ptr<graphtest::Window> window;
};

INSTANTIATE_TEST_SUITE_P(Orientation, GraphEndToEnd, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sideways" : "Upright"; });

TEST_P(GraphEndToEnd, SamplesOfYEqualsXLandOnTheDiagonal) {
    GraphDraw& e = window->engine();
    GraphBitmapWindow& b = window->bitmap();
    const std::string text = Code("x");
    e.items[0] = new GraphFunction(GK_X | GK_OWNS_TEXT, text.c_str(), 1, 0, 0x633F);
    e.count = 1;
    e.style = e.Set_wStyle() | kStyleConnect;
    int drawnColumns = 0;
    for (int column = e.clientLeft; column <= e.clientRight; ++column) {
        obcd x, y;
        e.Xitoo(x, column);
        ASSERT_EQ(e.items[0]->XY(y, x, 0, 0, 0), 0) << column;
        int row = 0;
        e.sampleSlots[1] = e.sampleSlots[0];
        const unsigned side = e.Yotoi(row, y);
        e.sampleSlots[0] = {static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(side), 0};
        if (column > e.clientLeft)
            e.YConnect(0, 1, 0, 0x633F, true, 1);
        drawnColumns += side == 0;
    }
    // Equal dots on both axes: one pixel a column, row + column constant.
    int constant = -1, pixels = 0;
    for (int y = 0; y < b.LayerHeight(); ++y)
        for (int x = 0; x < b.LayerWidth(); ++x) {
            if (b.LayerPixel(GraphLayerGraph, x, y) == 0xFFFF)
                continue;
            ++pixels;
            if (constant < 0)
                constant = x + y;
            EXPECT_EQ(x + y, constant) << x << "," << y;
            EXPECT_EQ(screen->kit.At(b.fullRect.left + x, b.fullRect.top + y + 1), 0x633F);
        }
    EXPECT_GT(drawnColumns, 100);
    // Every inside sample is drawn, except a first one at the left edge,
    // which is only joined from.
    EXPECT_GE(pixels, drawnColumns - 1);
    EXPECT_LE(pixels, drawnColumns);
    // The origin lies on it.
    int c0 = 0, r0 = 0;
    e.Xotoi(c0, graphtest::BcdOf("0"));
    e.Yotoi(r0, graphtest::BcdOf("0"));
    EXPECT_EQ(c0 + r0, constant);
}
