// Sketch > Tangent, Normal and Inverse in the graph window: the line
// previewed while the point moves, drawn at EXE with its equation by
// set-up flag 26 (at once, never, or at a second EXE while the point
// waits), the picked graph mirrored in y = x, and the dotted guide lines
// from the axes to a traced point.
#include <string>

#include "GraphWindowFixture.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph/GraphAuxiliaryLine.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSketchLines.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace {

using namespace graphwindowfixture;

class SketchLinesTest : public GraphWindowFixture {
protected:
    void SetUp() override {
        GraphWindowFixture::SetUp();
        savedSketchMode = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_SKETCH_MODE, savedSketchMode);
        GraphWindowFixture::TearDown();
    }
    std::string EntryLine() {
        const char* t = graph->entryLine ? graph->entryLine->GetText() : nullptr;
        return t ? t : "";
    }
    // The line of an equation "y=..." at x, or the x of "x=...".
    static double At(const std::string& equation, double x) {
        obcd v;
        const std::string rhs = equation.substr(2);
        const std::string text = equation[0] == 'x' ? rhs : "(" + rhs + ")|x=" + std::to_string(x);
        EXPECT_EQ(ExecuteToOBCD(text.c_str(), v, 1), 0) << text;
        return ToDouble(v);
    }
    int savedSketchMode = 0;
};

TEST_F(SketchLinesTest, TangentAndNormalFollowThePointAndDrawAtExe) {
    struct Case {
        unsigned short command;
        int display;  // set-up flag 26
    };
    for (const Case c : {Case{3022, 1}, Case{3023, 1}, Case{3022, 0}, Case{3022, 2}, Case{3023, 2}}) {
        const std::string label = std::to_string(c.command) + " with flag " + std::to_string(c.display);
        SetGSETUP_FLAG(GSETUP_SKETCH_MODE, c.display);
        ASSERT_EQ(Store("y1", "x^2/4", 3123, 1), 0);
        ASSERT_EQ(Command(3097), 0);
        engine->intersectionCount = 0;
        ASSERT_EQ(Command(c.command), 0) << label;
        ASSERT_EQ(graph->penMode, GraphWindow::TraceMode) << label;
        ASSERT_NE(engine->coordRecord, nullptr);
        for (int i = 0; i < 40; ++i)
            Key(609);
        EXPECT_GT(LayerInk(GraphLayerFirstMarker), 50) << label << ": the line is previewed";
        EXPECT_EQ(engine->count, 1) << label << ": the preview is no item";
        const double x0 = ToDouble(engine->coordRecord->x);
        ASSERT_GT(x0, 0.5) << label;
        Key(13);
        ASSERT_EQ(engine->count, 2) << label << ": EXE draws the line";
        EXPECT_TRUE(engine->items[1]->kindFlags & GK_X) << label;
        EXPECT_TRUE(Shown().empty()) << label << ": " << (Shown().empty() ? "" : Shown()[0]);
        if (c.display == 2) {
            // The equation waits for a second EXE; the point stays.
            EXPECT_EQ(EntryLine(), "") << label;
            EXPECT_EQ(engine->coordRecord->stepFlag, 1) << label;
            EXPECT_EQ(engine->intersectionCount, 0) << label;
            Key(609);
            EXPECT_DOUBLE_EQ(ToDouble(engine->coordRecord->x), x0) << label;
            Key(13);
            EXPECT_EQ(engine->count, 2) << label << ": the second EXE draws nothing more";
        }
        if (c.display == 0) {
            EXPECT_EQ(EntryLine(), "") << label;
        } else {
            const std::string equation = EntryLine();
            ASSERT_EQ(equation.substr(0, 2), "y=") << label << ": " << equation;
            // y = x^2/4 has the slope x0/2 at x0.
            const double y0 = x0 * x0 / 4, m = c.command == 3022 ? x0 / 2 : -2 / x0;
            EXPECT_NEAR(At(equation, 0), y0 - m * x0, 1e-6) << label << ": " << equation;
            EXPECT_NEAR(At(equation, 1), y0 + m * (1 - x0), 1e-6) << label << ": " << equation;
        }
        EXPECT_EQ(engine->coordRecord->stepFlag, 0) << label;
        EXPECT_EQ(engine->intersectionCount, 1) << label << ": the point is kept";
        EXPECT_EQ(graph->penMode, GraphWindow::TraceMode) << label << ": the trace goes on";
        Key(27);
        Command(3187);
    }
}

TEST_F(SketchLinesTest, AFlatPointGivesHorizontalTangentAndVerticalNormal) {
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 1);
    ASSERT_EQ(Store("y1", "(x-1)^2+2", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    for (const unsigned short command : {3022, 3023}) {
        ASSERT_EQ(Command(command), 0);
        // x = 1 typed: the point jumps there.
        TypeValue("1");
        ASSERT_NE(engine->coordRecord, nullptr);
        ASSERT_DOUBLE_EQ(ToDouble(engine->coordRecord->x), 1);
        Key(13);
        EXPECT_EQ(EntryLine(), command == 3022 ? "y=2" : "x=1");
        Key(27);
        Command(3187);
    }
}

TEST_F(SketchLinesTest, AnUndefinedPointDrawsNothingAndSaysSo) {
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 1);
    ASSERT_EQ(Store("y1", "1/x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3022), 0);
    TypeValue("0");
    ASSERT_NE(engine->coordRecord, nullptr);
    Shown().clear();
    Key(13);
    EXPECT_EQ(engine->count, 1);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
}

TEST_F(SketchLinesTest, InverseMirrorsThePickedGraph) {
    for (const int display : {1, 2, 0}) {
        const std::string label = "flag " + std::to_string(display);
        SetGSETUP_FLAG(GSETUP_SKETCH_MODE, display);
        ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
        ASSERT_EQ(Command(3097), 0);
        // One graph: it is taken at once.
        ASSERT_EQ(Command(3024), 0);
        ASSERT_EQ(engine->count, 2) << label;
        EXPECT_TRUE(engine->items[1]->kindFlags & GK_Y) << label << ": drawn as x=f(y)";
        if (display == 2) {
            EXPECT_EQ(EntryLine(), "") << label;
            EXPECT_EQ(graph->penMode, GraphWindow::SelectGraph) << label << ": the equation waits";
            Key(13);
        }
        EXPECT_EQ(EntryLine(), display == 0 ? "" : "x=y^2") << label;
        EXPECT_NE(graph->penMode, GraphWindow::SelectGraph) << label;
        Command(3187);
        graph->entryLine->DataSet("");
    }
}

// The dotted guide lines join the traced point to the axes: one dot in
// three, under the cursor, following the point and leaving no dots behind.
TEST_F(SketchLinesTest, GuideLinesRunFromTheAxesToThePoint) {
    ASSERT_EQ(Store("y1", "x/2+1", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3008), 0);
    for (int i = 0; i < 30; ++i)
        Key(609);
    KitThing* h = engine->auxiliaryLineH;
    KitThing* v = engine->auxiliaryLineV;
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    const _COORD_& rec = *engine->coordRecord;
    int axisColumn = 0, axisRow = 0;
    engine->Xotoi(axisColumn, graphbcd::Num(0));
    engine->Yotoi(axisRow, graphbcd::Num(0));
    const int left = bitmap->fullRect.left;
    const int px = left + rec.column, py = ScreenRow(rec.row);
    ASSERT_GT(rec.column, axisColumn + 30);
    EXPECT_EQ(h->fullRect, KitRect(left + axisColumn, py, px, py));
    EXPECT_EQ(v->fullRect, KitRect(px, py, px, ScreenRow(axisRow)));
    EXPECT_EQ(bitmap->first, graph->traceCursor) << "the cursor stays in front";

    // Dots in every third column up to the cursor, the graph between them.
    const int x0 = left + axisColumn;
    for (int x = x0 + 3; x < px - 10; x += 3)
        EXPECT_EQ(Lcd(x, py), 0x0000) << x;
    const int between = x0 + ((px - x0) / 2) / 3 * 3 + 1;
    EXPECT_NE(Lcd(between, py), 0x0000);
    EXPECT_EQ(Lcd(px, py + 12), 0x0000) << "the vertical line below the cursor";

    // Ten steps on, the old row shows the graph again.
    for (int i = 0; i < 10; ++i)
        Key(609);
    ASSERT_NE(ScreenRow(rec.row), py);
    EXPECT_NE(Lcd(x0 + 3, py), 0x0000);
    EXPECT_EQ(Lcd(x0 + 3, ScreenRow(rec.row)), 0x0000);

    Key(27);
    Command(3187);
    EXPECT_EQ(engine->auxiliaryLineH, nullptr);
    EXPECT_EQ(engine->auxiliaryLineV, nullptr);
}

// Where the point or an axis has no place on the plot area.
TEST_F(SketchLinesTest, GuideLinesStopAtThePlotEdges) {
    struct Case {
        const char* label;
        const char* f;
        const char *xmin, *ymin;
        const char* xmax;
        int steps;
        bool horizontal, vertical;
    };
    const Case cases[] = {
        // Above the area: only the vertical line, up to the top edge.
        {"point above", "x^2", "-5", "-5", "10", 60, false, true},
        // The x axis below the area: the vertical line reaches the bottom
        // edge.
        {"x axis below", "x+10", "-5", "1", "10", 0, true, true},
        // The y axis far left of the area: the horizontal line starts at
        // the left edge.
        {"y axis left", "x-50", "50", "-5", "60", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        View(c.xmin, c.xmax, c.ymin, "20");
        ASSERT_EQ(Store("y1", c.f, 3123, 1), 0);
        ASSERT_EQ(Command(3097), 0);
        ASSERT_EQ(Command(3008), 0);
        for (int i = 0; i < c.steps; ++i)
            Key(609);
        const _COORD_& rec = *engine->coordRecord;
        KitThing* h = engine->auxiliaryLineH;
        KitThing* v = engine->auxiliaryLineV;
        ASSERT_EQ(h != nullptr, c.horizontal);
        ASSERT_EQ(v != nullptr, c.vertical);
        const int left = bitmap->fullRect.left;
        if (c.vertical && rec.position != 0) {
            EXPECT_EQ(v->fullRect.top, ScreenRow(engine->clientTop));
        }
        if (c.vertical && c.ymin[0] == '1') {
            EXPECT_EQ(v->fullRect.bottom, ScreenRow(engine->clientBottom));
        }
        if (c.horizontal && c.xmin[0] == '5') {
            EXPECT_EQ(h->fullRect.left, left + engine->clientLeft);
        }
        Key(27);
        Command(3187);
    }

    // An item that refuses the lines, and the axes switched off.
    View("-5", "5");
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    engine->items[0]->kindFlags |= GK_NO_AUX_LINES;
    ASSERT_EQ(Command(3008), 0);
    Key(609);
    EXPECT_EQ(engine->auxiliaryLineH, nullptr);
    EXPECT_EQ(engine->auxiliaryLineV, nullptr);
    Key(27);
    Command(3187);
    SetGSETUP_FLAG(GSETUP_AXES, 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3008), 0);
    Key(609);
    EXPECT_EQ(engine->auxiliaryLineH, nullptr);
    EXPECT_EQ(engine->auxiliaryLineV, nullptr);
}

TEST_F(SketchLinesTest, AParkedGuideLineDrawsNothing) {
    for (const bool parked : {true, false}) {
        const int x = parked ? 0 : bitmap->fullRect.left + 30, top = parked ? 0 : bitmap->fullRect.top + 40;
        auto* line = new GraphAuxiliaryLineV(0, 0, 0, 0);
        bitmap->Add(line, 0);
        line->Resize(KitRect(static_cast<short>(x), static_cast<short>(top), static_cast<short>(x),
                             static_cast<short>(top + 30)));
        const unsigned short dot = Lcd(x, top + 3), gap = Lcd(x, top + 4);
        line->Draw();
        EXPECT_EQ(Lcd(x, top + 3), parked ? dot : 0x0000) << parked;
        EXPECT_EQ(Lcd(x, top + 4), gap) << parked;
        bitmap->Destroy(line);
    }
}

// A derivative application's tangent preview keeps its layer when asked to,
// so a point without a line leaves the last line shown.
TEST_F(SketchLinesTest, ThePreviewClearsTheSecondLayerOnlyWhenAsked) {
    ASSERT_EQ(Store("y1", "x^2/4", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3022), 0);
    _COORD_& rec = *engine->coordRecord;
    struct Case {
        int command;
        uint8_t clearSwitch;
        bool secondCleared;
    } cases[] = {{3230, 1, true}, {3230, 0, false}, {3231, 0, false}, {3022, 1, false}};
    KitBitmap* second = bitmap->layers[GraphLayerSecondMarker];
    auto* pixels = static_cast<unsigned short*>(second->data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        pixels[5] = 0x1234;
        rec.command = c.command;
        rec.slope = rec.reciprocalSlope = graphbcd::Undefined();
        engine->clearSecondLayer = c.clearSwitch;
        engine->PreTangentDraw(rec);
        EXPECT_EQ(pixels[5] == 0xFFFF, c.secondCleared);
    }
    engine->clearSecondLayer = 1;
    rec.command = 3022;
}

// The line at an integral's bound: dashed (four rows drawn, five skipped)
// and three pixels wide down the whole plot area, solid at a fixed first
// bound, on the derivative application's own layer for its commands.
TEST_F(SketchLinesTest, TheBoundLineIsDashedAndAFixedBoundSolid) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_EQ(Command(3008), 0);
    int c = 0, c2 = 0;
    engine->Xotoi(c, graphbcd::Num(1));
    engine->Xotoi(c2, graphbcd::Num(-2));
    for (const int command : {3008, 3230}) {
        SCOPED_TRACE(command);
        const int layer = command == 3230 ? GraphLayerSecondMarker : GraphLayerFirstMarker;
        engine->coordRecord->command = command;
        engine->DrawTempVerticalLine(graphbcd::Num(1));
        const int rows = bitmap->layers[layer]->height;
        ASSERT_EQ(rows, KIT_VIRTUAL_YSIZE.load() - 127);
        for (int i = 0; i < rows; ++i) {
            const unsigned short ink = i % 9 <= 3 ? 0x0660 : 0xFFFF;
            for (int x = c - 1; x <= c + 1; ++x)
                ASSERT_EQ(bitmap->LayerPixel(layer, x, i), ink) << x << "," << i;
            ASSERT_EQ(bitmap->LayerPixel(layer, c + 2, i), 0xFFFF) << i;
        }
        engine->firstBoundFixed = 1;
        engine->firstBound = graphbcd::Num(-2);
        engine->DrawTempVerticalLine(graphbcd::Num(1));
        engine->firstBoundFixed = 0;
        for (int i = 0; i < rows; ++i)
            for (int x = c2 - 2; x <= c2; ++x)
                ASSERT_EQ(bitmap->LayerPixel(layer, x, i), 0x0660) << x << "," << i;
        EXPECT_EQ(bitmap->LayerPixel(layer, c2 + 1, 5), 0xFFFF);
    }
    engine->coordRecord->command = 3008;
}

TEST(InverseFormulaText, SwapsOnlyStandaloneXAndY) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"x^2", "y^2"},
        {"max(x,1)", "max(y,1)"},
        {"exp(x)+y", "exp(y)+x"},
        {"2x+xy", "2x+xy"},
        // A two-byte character ending in the byte of x stays whole; after
        // one that ends a name, x stands alone.
        {"\xEC\x78+x", "\xEC\x78+y"},
        {"\xEC\xA1x", "\xEC\xA1y"},
        {"x", "y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InverseFormulaText(c.in), c.out) << c.in;
}

} // namespace
