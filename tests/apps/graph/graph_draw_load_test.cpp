#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GraphPassFixture.h"
#include "apps/graph-app/GraphFunctionRecords.h"
#include "apps/graph-app/GraphSheetFlags.h"
#include "apps/launcher/RegistryGroups.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/obcd.h"
#include "numbers/CalTrigonometry.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

using bcdtest::X;

std::vector<std::string> gShown;

int recordShown(const char*, const char* text, bool) {
    gShown.push_back(text);
    return 1002;
}

class DrawLoad : public graphtest::GraphPassTest {
protected:
    void SetUp() override {
        GraphPassTest::SetUp();
        Qd_SetLangNo(1);
        gShown.clear();
        for (const char* word : {"Sheet", "Graph2D"})
            Regist_GraphInitTokubetuCode(U("system"), U(word));
        ASSERT_EQ(Sheet(0), 0);
        previous = SetErrorWindowPresenter(recordShown);
    }
    void TearDown() override {
        SetErrorWindowPresenter(previous);
        GraphPassTest::TearDown();
    }
    static const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }
    // Stores function n of the given form ("y", "x", "xt", ...) as the graph
    // editor does.
    static void Store(const char* form, int n, short type, const char* text, bool checked, uint16_t colour) {
        unsigned char name[12] = {};
        GraphFunctionName(form, n, name);
        _GRAPHTYPE flags;
        flags.type = type;
        flags.checked = checked ? 1 : 0;
        flags.color = colour;
        unsigned char bytes[8];
        std::memcpy(bytes, &flags, 8);
        const char* plain = reinterpret_cast<const char*>(name);
        int position = 0;
        ASSERT_EQ(InterMediate_ConvertMacro2("system", plain, text, InterMediate_GraphArg(plain), bytes, &position), 0)
            << plain;
    }
    int Count(uint16_t colour) {
        GraphDraw& e = engine();
        int n = 0;
        for (int y = e.clientTop; y <= e.clientBottom; ++y)
            for (int x = e.clientLeft; x <= e.clientRight; ++x) n += Pixel(x, y) == colour;
        return n;
    }

    ErrorWindowPresenter previous = nullptr;
};

TEST_F(DrawLoad, CheckedFunctionsOfTheSheetAreLoadedAndDrawn) {
    Store("y", 1, 3123, "sin(x)", true, 0xF986);
    Store("y", 2, 3123, "1/x", true, 0x633F);
    Store("y", 3, 3123, "x^2", false, 0x0660);
    // Another sheet's function stays out.
    Store("y", 21, 3123, "x", true, 0xF99B);
    // Storing shows the stored function's sheet.
    ASSERT_EQ(Sheet(0), 0);
    GraphDraw& e = engine();
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    EXPECT_TRUE(gShown.empty());
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(e.items[0]->itemNumber, 1);
    EXPECT_EQ(e.items[1]->itemNumber, 2);

    // sin(x) within a row of its value in every column; 1/x, drawn after
    // it, covers it where they cross.
    int lit = 0, red = 0, columns = 0;
    for (int column = e.clientLeft; column <= e.clientRight; ++column) {
        obcd y;
        e.Xitoo(y, column);
        ASSERT_EQ(Cal_sin_OBC(&y, 1), 0);
        int row = 0;
        if (e.Yotoi(row, y) != 0) continue;
        ++columns;
        bool near = false, isRed = false;
        for (int d = -1; d <= 1; ++d) {
            near |= Pixel(column, row + d) != 0xFFFF;
            isRed |= Pixel(column, row + d) == 0xF986;
        }
        EXPECT_TRUE(near) << column;
        lit += near;
        red += isRed;
    }
    EXPECT_GT(columns, 100);
    EXPECT_EQ(lit, columns);
    EXPECT_GT(red, columns - 20);

    // 1/x: no column near x = 0 holds both branches.
    int zero = 0, origin = 0;
    e.Xotoi(zero, X("0"));
    e.Yotoi(origin, X("0"));
    EXPECT_GT(Count(0x633F), 50);
    for (int column = zero - 2; column <= zero + 2; ++column) {
        int upper = 0, lower = 0;
        for (int row = e.clientTop; row < origin - 1; ++row) upper += Pixel(column, row) == 0x633F;
        for (int row = origin + 2; row <= e.clientBottom; ++row) lower += Pixel(column, row) == 0x633F;
        EXPECT_FALSE(upper > 0 && lower > 0) << column;
    }
    // Unchecked and other sheets' functions are not drawn.
    EXPECT_EQ(Count(0x0660), 0);
    EXPECT_EQ(Count(0xF99B), 0);

    // The drawn window becomes the one zoom returns to.
    EXPECT_EQ(gbbOrig, 1);
    EXPECT_EQ(gbbPre, 0);

    // The other sheet loads its own, numbered past the first sheet's twenty.
    ASSERT_EQ(Sheet(1), 0);
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    ASSERT_EQ(e.count, 1);
    EXPECT_EQ(e.items[0]->itemNumber, 21);
    EXPECT_GT(Count(0xF99B), 50);
    EXPECT_EQ(Count(0xF986), 0) << "the graph is cleared first";
}

TEST_F(DrawLoad, NoCheckedFunctionIsAnError) {
    Store("y", 1, 3123, "x", false, 0x633F);
    GraphDraw& e = engine();
    e.AddGraph(new GraphFunction(0x108, Code("x").c_str(), 1, 0, 0x0000));
    EXPECT_EQ(e.MCSGraphDraw(), 1);
    EXPECT_EQ(e.count, 0) << "the old list is gone";
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_EQ(gShown[0], "No Item(s) Checked");
    // A checked function of another sheet does not count.
    Store("y", 41, 3123, "x", true, 0x633F);
    ASSERT_EQ(Sheet(0), 0);
    EXPECT_EQ(e.MCSGraphDraw(), 1);
    EXPECT_EQ(gShown.size(), 2u);
}

TEST_F(DrawLoad, EachGraphTypeBecomesItsKindOfItem) {
    Store("\xED\xB9", 1, 3199, "{x,x^2}", true, 0x633F);
    Store("xt", 2, 3124, "cos(t)", true, 0xF986);
    Store("yt", 2, 3124, "sin(t)", true, 0xF986);
    Store("x", 3, 3126, "y", true, 0x0660);
    Store("y", 4, 3127, "x", true, 0x0000);
    GraphDraw& e = engine();
    e.AddAllMCSGraphs();
    ASSERT_EQ(e.count, 4);
    const GraphFunction& shade = *e.items[0];
    EXPECT_EQ(shade.kindFlags & 0xFFFF, 0xA008u);
    EXPECT_EQ(shade.styleWord & 0xFFFF, 0x0105u);
    EXPECT_EQ(shade.altShadeStyle, 1);
    obcd lower = shade.bound1, upper = shade.bound2;
    EXPECT_EQ(Cal_jdata_OBC(&lower), CINFM);
    EXPECT_EQ(Cal_jdata_OBC(&upper), CINFP);
    EXPECT_EQ(e.items[1]->kindFlags & 0xFFFF, 0x0409u);
    ASSERT_NE(e.items[1]->text2, nullptr);
    EXPECT_EQ(std::string(e.items[1]->text2), Code("sin(t)"));
    EXPECT_EQ(e.items[2]->kindFlags & 0xFFFF, 0x0208u);
    EXPECT_EQ(e.items[3]->kindFlags & 0xFFFF, 0x0198u);
    EXPECT_EQ(e.items[3]->itemNumber, 4);

    // The shade over the whole axis draws from edge to edge.
    for (int n = 2; n <= 4; ++n) DeleteMCSGraph(n);
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    ASSERT_EQ(e.count, 1);
    EXPECT_TRUE(window->bitmap().shadeShown);
}

} // namespace
