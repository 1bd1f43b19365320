// Drawing-pass tests: a started CAS over a fresh main memory holding the
// initial view window, a headless toolkit over the frame buffer, and a
// graph window with its engine, into whose draw list the tests put items
// made from typed formulas.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GraphItemFixture.h"
#include "GraphTestSupport.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "numbers/Cal.h"

namespace graphtest {

class GraphPassTest : public GraphItemTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        GraphItemTest::SetUp();
        const obcd zero = bcdtest::X("0");
        for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
        const obcd unit = bcdtest::X("1");
        CreateSystemReal(ViewWindowAngleUnitName(), &unit);
        SetXLog(0);
        SetYLog(0);
        SetUndefined(0);
        InitialViewWin();
        gGraphEngine = GraphEngineState{};
        SetGSETUP_FLAG(GSETUP_DRAW_PLOT, 0);
        SetGSETUP_FLAG(GSETUP_SIMUL_GRAPH, 0);
        SetGSETUP_FLAG(GSETUP_LEADING_CURSOR, 0);
        SetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION, 0);
        screen = std::make_unique<Screen>(sideways());
        window = std::make_unique<Window>(*screen, true);
        Reload();
    }
    void TearDown() override {
        window.reset();
        screen.reset();
        GraphItemTest::TearDown();
    }
    // Upright or sideways screen, by the test's parameter (false without).
    bool sideways() const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info && info->value_param() ? GetParam() : false;
    }

    GraphDraw& engine() { return window->engine(); }
    // The engine's style and view window from the current settings.
    void Reload() {
        engine().style = engine().Set_wStyle();
        ASSERT_EQ(engine().GetVWin(engine().viewWindow, 1), 0);
    }
    // Appends an item of kind made from a typed formula.
    GraphFunction& Add(unsigned kind, const std::string& text, int number = 1, uint16_t colour = 0x633F) {
        const std::string code = Code(text);
        engine().AddGraph(new GraphFunction(kind | GK_OWNS_TEXT, code.c_str(), number, 0, colour));
        return *engine().items[engine().count - 1];
    }
    GraphFunction& AddParametric(const std::string& xt, const std::string& yt, int number = 1) {
        const std::string x = Code(xt), y = Code(yt);
        engine().AddGraph(new GraphFunction(0x409, x.c_str(), y.c_str(), number, 0, 0x633F));
        return *engine().items[engine().count - 1];
    }
    unsigned short Pixel(int x, int y) { return window->bitmap().LayerPixel(GraphLayerGraph, x, y); }
    // Lit pixels of a column of the graph layer between two rows.
    int LitInColumn(int x, int top, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y) n += Pixel(x, y) != 0xFFFF;
        return n;
    }
    static void StoreRange(const char* tmin, const char* tmax, const char* tstep) {
        ViewWindowMemory::store(8, tmin);
        ViewWindowMemory::store(9, tmax);
        ViewWindowMemory::store(10, tstep);
    }

    std::unique_ptr<Screen> screen;
    std::unique_ptr<Window> window;
};

} // namespace graphtest
