// The conic drawing: the stored equation classified into graph items of
// the draw engine by conic type, drawn in the conic colour, and the
// equations that are no conic, a missing record or a crafted record
// refused with their errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/conics3d/ConicsDraw.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph-app/DialogRunSupport.h"
#include "apps/graph/GraphPassFixture.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSVariables.h"

namespace {

class ConicsDrawing : public graphtest::GraphPassTest {
protected:
    int Draw(const char* equation, bool modification = false) {
        EXPECT_EQ(ConicsRecordStore(QDString(equation)), 0);
        if (modification)
            engine().conicsText = QDString(equation);
        engine().conicsFirst = 1;
        return ConicsDraw(engine(), modification, nullptr);
    }
    int Count(uint16_t colour) {
        int n = 0;
        for (int y = engine().clientTop; y <= engine().clientBottom; ++y)
            for (int x = engine().clientLeft; x <= engine().clientRight; ++x) n += Pixel(x, y) == colour;
        return n;
    }
    dialogrun::ErrorRecorder errors;
};

TEST_F(ConicsDrawing, EachConicTypeGivesItsItems) {
    const struct {
        const char* equation;
        int type;
        std::vector<uint32_t> kinds;
        std::vector<uint16_t> colours;
        const char* form;
    } cases[] = {
        {"x^2+y^2=1", 7, {0x1409}, {0x633F}, "x^2+y^2=1"},
        {"x^2/25+y^2/16=1", 9, {0x1409}, {0x633F}, "x^2/25+y^2/16=1"},
        {"y=x^2", 4, {0x1108}, {0x633F}, "y=x^2"},
        {"x=y^2+2y+3", 2, {0x1208}, {0x633F}, nullptr},
        {"x^2/4-y^2/9=1", 11, {0x1409}, {0x633F}, nullptr},
        {"x*y=1", 13, {0x1409}, {0x633F}, nullptr},
        {"2x+3y=6", 14, {0x1108}, {0x633F}, nullptr},
        // A line pair: two items, the second in the construction colour.
        {"x^2-y^2=0", 17, {0x1108, 0x1108}, {0x633F, 0xBDE0}, nullptr},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Draw(c.equation), 0) << c.equation;
        ASSERT_EQ(engine().count, static_cast<int>(c.kinds.size())) << c.equation;
        for (int i = 0; i < engine().count; ++i) {
            const GraphFunction& f = *engine().items[i];
            EXPECT_EQ(f.kindFlags & 0xFFFF, c.kinds[i]) << c.equation;
            EXPECT_EQ(f.colour, c.colours[i]) << c.equation;
            EXPECT_EQ(ConicTypeOf(f), c.type) << c.equation;
        }
        if (c.form) { EXPECT_STREQ(ConicFormOf(*engine().items[0]), c.form); }
        EXPECT_EQ(FirstConicItem(engine()), 0);
    }
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

TEST_F(ConicsDrawing, TheCircleIsDrawnOnItsRadius) {
    ASSERT_EQ(Draw("x^2+y^2=1"), 0);
    GraphDraw& g = engine();
    int cx = 0, cy = 0, right = 0;
    ASSERT_EQ(g.Xotoi(cx, graphtest::BcdOf("0")), 0u);
    ASSERT_EQ(g.Yotoi(cy, graphtest::BcdOf("0")), 0u);
    ASSERT_EQ(g.Xotoi(right, graphtest::BcdOf("1")), 0u);
    const double r = right - cx;
    int lit = 0, off = 0;
    for (int y = g.clientTop; y <= g.clientBottom; ++y)
        for (int x = g.clientLeft; x <= g.clientRight; ++x)
            if (Pixel(x, y) == kConicColour) {
                ++lit;
                // Lines are drawn 3 pixels wide.
                off += std::fabs(std::hypot(x - cx, y - cy) - r) > 2.5;
            }
    EXPECT_GT(lit, static_cast<int>(4 * r));
    EXPECT_EQ(off, 0);
}

TEST_F(ConicsDrawing, RefusedEquationsShowTheirErrors) {
    // No real points: no drawable conic.
    EXPECT_EQ(Draw("x^2+y^2+1=0"), 1);
    EXPECT_EQ(engine().count, 0);
    // A record that would close the command around it, or does not parse.
    EXPECT_EQ(Draw("x^2+y^2,1)+(1"), 1);
    EXPECT_EQ(Draw("x^2+y^2=1)"), 1);
    EXPECT_EQ(Draw("x^2+"), 1);
    // Not a conic for the CAS.
    EXPECT_EQ(Draw("x^3+y=1"), 1);
    // No record at all.
    ConicsRecordStore(QDString(""));
    EXPECT_EQ(ConicsDraw(engine(), false, nullptr), 1);
    EXPECT_EQ(dialogrun::ShownErrors(), (std::vector<int>{2, 2, 2, 2, 43, 49}));
    EXPECT_EQ(engine().count, 0);
}

TEST_F(ConicsDrawing, TheModificationPathDrawsAnEmptyGraphForNoConic) {
    // Dragging a parameter through values that give no conic shows nothing
    // and says nothing.
    EXPECT_EQ(Draw("x^2+y^2+1=0", true), 0);
    EXPECT_EQ(Draw("x^3+y=1", true), 0);
    EXPECT_EQ(engine().count, 0);
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
    // The equation it draws is the engine's, not the record's.
    ASSERT_EQ(ConicsRecordStore(QDString("y=x^2")), 0);
    engine().conicsText = QDString("x^2+y^2=4");
    EXPECT_EQ(ConicsDraw(engine(), true, nullptr), 0);
    ASSERT_EQ(engine().count, 1);
    EXPECT_EQ(ConicTypeOf(*engine().items[0]), 7);
    // A missing record is reported there too.
    ConicsRecordStore(QDString(""));
    EXPECT_EQ(ConicsDraw(engine(), true, nullptr), 1);
    EXPECT_EQ(dialogrun::ShownErrors(), (std::vector<int>{49}));
}

TEST_F(ConicsDrawing, CalculationMode1IsBackWithNoRedrawMarkLeft) {
    const int saved = alg_get_calc_mode();
    alg_set_calc_mode(1);
    BMCSSetReDrawOff();
    EXPECT_EQ(Draw("x^2+y^2=1"), 0);
    EXPECT_EQ(alg_get_calc_mode(), 1);
    uint32_t flags[4] = {};
    BMCSReadReDrawFlag(flags);
    EXPECT_EQ(flags[0] | flags[1] | flags[2] | flags[3], 0u);
    alg_set_calc_mode(saved);
}

TEST_F(ConicsDrawing, TheRecordIsBoundedAndPadded) {
    ASSERT_EQ(ConicsRecordStore(QDString("y=x^2")), 0);
    unsigned char* data = nullptr;
    uint32_t size = 0;
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable("system", kConicsRecordName, &type, nullptr, &data, &size), 0);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(size, 8u);
    EXPECT_TRUE(ConicsRecordUnchanged(QDString("y=x^2")));
    EXPECT_FALSE(ConicsRecordUnchanged(QDString("y=x^3")));
    // A record without a zero byte reads up to its end.
    ASSERT_EQ(BMCSCreateVariable("system", kConicsRecordName, 5, 4, "y=x^"), 0);
    QDString read;
    ASSERT_TRUE(ConicsRecordRead(read));
    EXPECT_STREQ(read.Text(), "y=x^");
    // Emptied, the record goes.
    ASSERT_EQ(ConicsRecordStore(QDString("")), 0);
    EXPECT_FALSE(ConicsRecordExists());
}

TEST_F(ConicsDrawing, ABreakWhileAParameterIsDraggedDrawsNothing) {
    ASSERT_EQ(ConicsRecordStore(QDString("x^2+y^2=1")), 0);
    engine().conicsText = QDString("x^2+y^2=4");
    int broken = 0;
    {
        PendingBreak pending;
        EXPECT_EQ(ConicsDraw(engine(), true, &broken), 1);
    }
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(engine().count, 0);
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

TEST_F(ConicsDrawing, ARecordLongerThanTheTextBufferIsRefused) {
    // A loaded document may hold more than the editor allows: the text
    // does not fit the conversion's buffer and is refused whole.
    const std::string text = "y=" + std::string(kConicsTextSize + 100, '1');
    ASSERT_EQ(ConicsRecordStore(QDString(text.c_str())), 0);
    QDString equation;
    EXPECT_EQ(ConicsEquationText(QDString(text.c_str()), equation), 2);
    EXPECT_EQ(ConicsDraw(engine(), false, nullptr), 1);
    EXPECT_EQ(dialogrun::ShownErrors(), (std::vector<int>{2}));
}

} // namespace
