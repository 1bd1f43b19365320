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
#include "apps/geometry-objects/GCircle.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"
#include "system/SetupFlags.h"
#include "tests/apps/launcher/MessageWindowUser.h"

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

// ---- the slider window through the slider items

namespace {

class SliderWindow : public CasWindow {
public:
    void SetUp() override {
        CasWindow::SetUp();
        SetGSETUP_FLAG(GSETUP_GEOMETRY1, 2 << 5);  // degrees
        launchertest::MessageWindowUser::seen.clear();
        launchertest::MessageWindowUser::button = 1002;
    }
    // Error windows get their OK; what they said is kept.
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& s : launchertest::MessageWindowUser::seen) out.push_back(s.text);
        return out;
    }
    SLIDER_DATA Record(const char* name) {
        SLIDER_DATA r;
        EXPECT_EQ(MCSGetVarData(name, &r), 0) << name;
        return r;
    }
    // The slider moved to v: its record holds the value and the owner is
    // told, as the slider window does.
    void Slide(const char* name, const char* v) {
        SLIDER_DATA r = Record(name);
        r.value = R(v).Value();
        ASSERT_EQ(MCSSetVarData(name, r), 0);
        SetKitIdleHandler(launchertest::MessageWindowUser::Press);
        KitMessage m(76, w, w->sliderWindow, 38);
        w->Message(m);
        Settle();
        SetKitIdleHandler(kittest::failOnIdle);
    }
};

} // namespace

// Two lines selected, Slider > Angle opens a fresh angle slider from 30 to
// 150 in steps of 30 degrees, over the window and shown.
TEST_F(SliderWindow, AFreshAngleSliderRuns30To150By30) {
    auto* a = new gline(s_line(R("0"), R("1"), R("0")));  // y = 0
    auto* b = new gline(s_line(R("1"), R("-1"), R("0")));  // y = x
    Doc()->engine.add(a);
    Doc()->engine.add(b);
    Doc()->engine.resolve_constraints();
    Select({a, b});
    w->UpdateEditDisplay(false);
    ASSERT_EQ(Box(), "45");
    Click(2300);
    ASSERT_NE(w->sliderWindow, nullptr);
    EXPECT_EQ(w->sliderWindow->kind, SliderKindAngle);
    EXPECT_TRUE(w->sliderWindow->shown);
    EXPECT_EQ(w->CurrentSelection()->LastDisplayType(), kSelectAngle);
    const SLIDER_DATA r = Record("SLD_GEO1");
    EXPECT_TRUE(Near(SCReal(r.min), R("30")));
    EXPECT_TRUE(Near(SCReal(r.max), R("150")));
    EXPECT_TRUE(Near(SCReal(r.step), R("30")));
    // It starts at the angle shown.
    EXPECT_TRUE(Near(SCReal(r.value), R("45")));
    EXPECT_TRUE(Errors().empty());
}

// Slider > Length makes a segment show its length and opens the length
// slider; each value the slider reports is locked into the segment, and
// the record follows the box.
TEST_F(SliderWindow, TheLengthSliderDrivesTheSegment) {
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    Select({s});
    w->CurrentSelection()->SetDisplayType(kSelectName);
    Click(2302);
    ASSERT_NE(w->sliderWindow, nullptr);
    EXPECT_EQ(w->sliderWindow->kind, SliderKindLength);
    EXPECT_EQ(w->CurrentSelection()->LastDisplayType(), kSelectLength);
    EXPECT_EQ(Box(), "5");
    Slide("SLD_GEO3", "7");
    EXPECT_EQ(Box(), "7");
    EXPECT_TRUE(Near(w->CurrentSelection()->AsScalar(kSelectLength), R("7")));
    EXPECT_TRUE(w->CurrentSelection()->IsLocked(&Doc()->engine));
    EXPECT_NE(w->sliderWindow, nullptr);
    // A length typed into the box moves the slider too.
    w->measurementBox->DataSet("6");
    Click(GeometryModuleWindow::CmdMeasurementBox, GeometryModuleWindow::SignalConfirmed);
    EXPECT_EQ(Box(), "6");
    EXPECT_TRUE(Near(SCReal(Record("SLD_GEO3").value), R("6")));
    // Closing keeps the ranges with the drawing, and the window as hidden.
    Click(GeometryModuleWindow::CmdSelect);
    w->SliderClose();
    EXPECT_EQ(w->sliderWindow, nullptr);
    EXPECT_EQ(Doc()->slider_shown, 0);
    EXPECT_TRUE(Near(Doc()->slider_max[2], R("10")));
}

// A length the drawing cannot take (both ends are fixed) is refused with
// error 154, nothing stays selected and the slider closes; the segment
// keeps its length.
TEST_F(SliderWindow, AValueTheDrawingRefusesClosesTheSlider) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("3", "4");
    Select({Segment(a, b)});
    a->set_locked(true);
    b->set_locked(true);
    Click(2302);
    ASSERT_NE(w->sliderWindow, nullptr);
    Slide("SLD_GEO3", "7");
    EXPECT_EQ(Errors(), std::vector<std::string>{GetLang(3146)});
    EXPECT_EQ(w->sliderWindow, nullptr);
    EXPECT_EQ(w->CurrentSelection(), nullptr);
    EXPECT_EQ(XY(a), "0,0");
    EXPECT_EQ(XY(b), "3,4");
}

// Choosing another slider item while one is shown closes it, and its close
// notice opens the slider of the new kind.
TEST_F(SliderWindow, AnotherKindReopensTheSlider) {
    auto* c = new gbasic_circle(s_circle(R("0"), R("0"), R("2")));
    Doc()->engine.add(c);
    Doc()->engine.resolve_constraints();
    Select({c});
    Click(2303);
    ASSERT_NE(w->sliderWindow, nullptr);
    EXPECT_EQ(w->sliderWindow->kind, SliderKindRadius);
    Click(2299);
    ASSERT_NE(w->sliderWindow, nullptr);
    EXPECT_EQ(w->sliderWindow->kind, SliderKindRadius);
    EXPECT_TRUE(w->sliderWindow->shown);
    EXPECT_FALSE(w->reopenSlider);
}

// Auto Play of the length slider: the window runs the slider's animation on
// its timer 1003, the segment taking each value, up from the start to the
// maximum, down to the minimum, up and down once more, and the slider
// window takes keys again at the end.
TEST_F(SliderWindow, AutoPlayRunsTheSegmentUpAndDownTwice) {
    gsegment* s = Segment(Point("0", "0"), Point("3", "4"));
    Select({s});
    Click(2302);
    ASSERT_NE(w->sliderWindow, nullptr);
    SLIDER_DATA r = Record("SLD_GEO3");
    r.value = R("2").Value();
    r.min = R("2").Value();
    r.max = R("4").Value();
    r.step = R("1").Value();
    ASSERT_EQ(MCSSetVarData("SLD_GEO3", r), 0);
    KitMessage play(SignalType(QDFloatSliderWindowMain::CmdAutoPlay1), w->sliderWindow, w->sliderWindow, 0);
    w->sliderWindow->Message(play);
    Settle();
    ASSERT_TRUE(w->SliderWindowAnimating());
    ASSERT_EQ(w->sliderAnimation, 2);
    std::vector<std::string> lengths;
    for (int i = 0; i < 30 && w->sliderAnimation != 0; ++i) {
        KitMessage tick(MsgTimer, w, w, GeometryModuleWindow::kSliderTimer);
        w->Message(tick);
        Settle();
        lengths.push_back(Box());
    }
    EXPECT_EQ(lengths, (std::vector<std::string>{"3", "4", "4", "3", "2", "2", "3", "4", "4", "3", "2", "2"}));
    EXPECT_EQ(w->sliderAnimation, 0);
    EXPECT_FALSE(w->SliderWindowAnimating());
    ASSERT_NE(w->sliderWindow, nullptr);
    EXPECT_TRUE(Errors().empty());
}
