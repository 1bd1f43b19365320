// The geometry sliders: the ranges a drawing takes from the slider records
// (the defaults when there are none, angles in the drawing's unit), the
// kinds of selection a slider drives, and the slider's own animation up
// and down its range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryWindowSupport.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graph-app/SliderRecords.h"
#include "system/SetupFlags.h"

using namespace geomwin;

namespace {

using Sliders = GeometryWindowTest;

std::string Text(const SCReal& x) { return planetest::S(x); }

} // namespace

// Up from the start to the maximum, down to the minimum, up and down once
// more, and the count runs out at the minimum.
TEST(SliderAnimation, RisesFallsRisesFallsThenStops) {
    SCReal v = R("1");
    int direction = 1, count = 2;
    std::vector<std::string> seen;
    for (int i = 0; i < 30 && count != 0; ++i) {
        GeometryModuleWindow::SliderAnimationStep(v, R("1"), R("3"), R("1"), direction, count);
        seen.push_back(Text(v));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3", "3", "2", "1", "1", "2", "3", "3", "2", "1", "1"}));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(direction, 1);
}

TEST(SliderAnimation, AValueBelowTheMinimumStartsThere) {
    SCReal v = R("-5");
    int direction = 1, count = 2;
    GeometryModuleWindow::SliderAnimationStep(v, R("1"), R("3"), R("1"), direction, count);
    EXPECT_EQ(Text(v), "1");
    // Later steps add the step, even from below.
    v = R("-5");
    count = 1;
    GeometryModuleWindow::SliderAnimationStep(v, R("1"), R("3"), R("1"), direction, count);
    EXPECT_EQ(Text(v), "-4");
}

// Without records a drawing takes the default ranges: angles 30 to 150 by
// 30 degrees, lengths 1 to 10, radii 1 to 5; closing always stores the
// window as hidden.
TEST_F(Sliders, AFreshDrawingTakesTheDefaultRanges) {
    SetGSETUP_FLAG(GSETUP_GEOMETRY1, 2 << 5);  // degrees
    Doc()->slider_shown = 1;
    w->SetSliderToDocument(true);
    const char* expected[GeometryDocument::kSliders][3] = {
        {"30", "150", "30"}, {"30", "150", "30"}, {"1", "10", "1"}, {"1", "5", "1"}};
    for (int i = 0; i < GeometryDocument::kSliders; ++i) {
        EXPECT_TRUE(Near(Doc()->slider_min[i], R(expected[i][0]))) << i;
        EXPECT_TRUE(Near(Doc()->slider_max[i], R(expected[i][1]))) << i;
        EXPECT_TRUE(Near(Doc()->slider_step[i], R(expected[i][2]))) << i;
    }
    EXPECT_EQ(Doc()->slider_shown, 0);
}

// A stored record wins over the defaults.
TEST_F(Sliders, StoredRecordsGiveTheRanges) {
    SLIDER_DATA r;
    r.min = R("2").Value();
    r.max = R("8").Value();
    r.step = R("0.5").Value();
    ASSERT_EQ(MCSSetVarData("SLD_GEO3", r), 0);
    w->SetSliderToDocument(false);
    EXPECT_TRUE(Near(Doc()->slider_min[2], R("2")));
    EXPECT_TRUE(Near(Doc()->slider_max[2], R("8")));
    EXPECT_TRUE(Near(Doc()->slider_step[2], R("0.5")));
}

// A segment showing its length is driven by the length slider; the kinds
// map to their display types and back.
TEST_F(Sliders, TheSelectionsDisplayTypeChoosesTheSlider) {
    short mode = 99;
    EXPECT_EQ(w->GetSliderMode(&mode), 0);
    EXPECT_EQ(mode, 99) << "no selection leaves the mode";
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    Select({s});
    ASSERT_NE(w->CurrentSelection(), nullptr);
    w->CurrentSelection()->SetDisplayType(kSelectLength);
    w->CurrentSelection()->OnChangedDisplayType();
    EXPECT_EQ(w->GetSliderMode(&mode), kSelectLength);
    EXPECT_EQ(mode, 4);
    const unsigned short types[] = {0, 0, kSelectAngle, kSelectSuppAngle, kSelectLength, kSelectRadius, 0};
    for (unsigned short k = 0; k < 7; ++k) EXPECT_EQ(GeometryModuleWindow::GetMeasurementSelectType(k), types[k]) << k;
}
