// Styles as the popups exchange them: a thickness shown as its line type
// and a chosen type giving the thickness back, and congruence ticks that
// follow the colours of the segments they mark.
#include <gtest/gtest.h>

#include "GeometryWindowSupport.h"
#include "apps/geometry-objects/GCongruence.h"

using namespace geomwin;

namespace {

using Styles = GeometryWindowTest;

} // namespace

// Thickness 1, 3 and 5 show as "Thin" (type 6), "Normal" (0) and "Thick"
// (1); choosing a type gives the thickness back; a mixed selection shows
// the mixed type and keeps each object's thickness.
TEST(StyleCodes, ThicknessLineTypeAndBack) {
    struct Case {
        int thickness, code, type, back;
    };
    for (const Case& c : {Case{1, 18, 6, 1}, Case{3, 2, 0, 3}, Case{5, 3, 1, 5}, Case{2, 3, 1, 5}, Case{4, 3, 1, 5}}) {
        const int code = GeometryModuleWindow::LineStyleCodeOfThickness(c.thickness);
        EXPECT_EQ(code, c.code) << c.thickness;
        const int type = GeometryModuleWindow::LineTypeOfLineStyleCode(code);
        EXPECT_EQ(type, c.type) << c.thickness;
        EXPECT_EQ(GeometryModuleWindow::ThicknessOfLineStyleCode(GeometryModuleWindow::LineStyleCodeOfLineType(type), 9),
                  c.back)
            << c.thickness;
    }
    EXPECT_EQ(GeometryModuleWindow::LineTypeOfLineStyleCode(GeometryModuleWindow::LineStyleCodeOfThickness(0)), 7);
    EXPECT_EQ(GeometryModuleWindow::ThicknessOfLineStyleCode(GeometryModuleWindow::LineStyleCodeOfLineType(7), 4), 4);
}

// Recolouring a marked segment recolours its ticks: the first segment's
// in the mark's line colour, the second's in its area colour.
TEST_F(Styles, CongruenceTicksFollowTheirSegments) {
    gsegment* a = Segment(Point("0", "0"), Point("2", "0"));
    gsegment* b = Segment(Point("0", "1"), Point("2", "1"));
    gcongruence* mark = Doc()->engine.add_congruence(a, b);
    ASSERT_NE(mark, nullptr);
    a->line_color = 3;
    b->line_color = 5;
    EXPECT_EQ(w->SetCongruenceColor(b), 1);
    EXPECT_EQ(mark->area_color, 5);
    Select({a});
    w->SetCongruenceEditColor();
    EXPECT_EQ(mark->line_color, 3);

    mark->line_color = mark->area_color = 9;
    w->GetAllCongruenceColor();
    EXPECT_EQ(mark->line_color, 3);
    EXPECT_EQ(mark->area_color, 5);
}
