// The picture plot's sliders: Fade I/O stores the confirmed level in
// "SLDR_VAR" and the level before in "OLDS_VAR" and puts the stored level
// back when it is dismissed; the variable slider of the graph functions
// steps its variable, runs up, down, up, down to its exact ends and stops,
// and any other message stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PicturePlotFixture.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graph/GraphBcd.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "support/BcdText.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;

constexpr unsigned short kSliderFadeMoved = 33737, kSliderFadeOk = 12568;


class PicturePlotSliders : public PicturePlotWindow {
protected:
    void SetUp() override {
        PicturePlotWindow::SetUp();
        Start();
        g = window->graphWindow;
        ASSERT_NE(g, nullptr);
    }
    void Send(unsigned short type, int number = 0) {
        KitMessage m(type, g, nullptr, 0);
        m.number = number;
        g->Message(m);
        kit->queue->Flush();
    }
    static int Stored(const char* name) {
        int32_t v = -1;
        uint32_t size = 0;
        unsigned char type = 0;
        if (BMCSSearchVariable("system", name, &type, nullptr, nullptr, &size) != 0) return -1;
        BMCSReadData("system", name, 0, sizeof v, &v);
        return v;
    }
    void Confirm(int level) {
        Send(SignalType(3002));
        ASSERT_NE(g->fadeSlider, nullptr);
        Send(kSliderFadeMoved, level);
        EXPECT_EQ(window->fadeLevel, level);
        Send(kSliderFadeOk);
        EXPECT_EQ(g->fadeSlider, nullptr);
    }
    // The current folder's real variable as text.
    static std::string Variable(const char* name) {
        char folder[9] = {};
        BMCSGetCurrentFolder(folder, nullptr, nullptr);
        obcd v;
        char n[9] = {};
        std::strncpy(n, name, 8);
        if (ClibReadValOBCD(folder, n, &v) != 0) return "missing";
        return bcdtest::T(v);
    }

    PicturePlotGraphModuleWindow* g = nullptr;
};

TEST_F(PicturePlotSliders, ConfirmedFadeLevelsKeepTheOneBefore) {
    ASSERT_NO_FATAL_FAILURE(Confirm(35));
    ASSERT_NO_FATAL_FAILURE(Confirm(60));
    EXPECT_EQ(Stored("SLDR_VAR"), 60);
    EXPECT_EQ(Stored("OLDS_VAR"), 35);
    EXPECT_EQ(window->fadeLevel, 60);

    // Undo swaps the two levels; undoing again redoes.
    g->Undo();
    EXPECT_EQ(Stored("SLDR_VAR"), 35);
    EXPECT_EQ(Stored("OLDS_VAR"), 60);
    EXPECT_EQ(window->fadeLevel, 35);
    g->Undo();
    EXPECT_EQ(Stored("SLDR_VAR"), 60);
    EXPECT_EQ(window->fadeLevel, 60);

    // Moved but dismissed (as play or New dismiss it): the stored level
    // comes back.
    Send(SignalType(3002));
    Send(kSliderFadeMoved, 85);
    EXPECT_EQ(window->fadeLevel, 85);
    g->DestroySliderBar(true);
    EXPECT_EQ(g->fadeSlider, nullptr);
    EXPECT_EQ(window->fadeLevel, 60);
    EXPECT_EQ(Stored("SLDR_VAR"), 60);
    EXPECT_TRUE(Errors().empty());

    // A picture that can no longer be read says why; the level is taken.
    ASSERT_TRUE(window->SetPicturePath(QDString("main"), QDString("gone.q2d")));
    Send(SignalType(3002));
    Send(kSliderFadeMoved, 20);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(window->fadeLevel, 20);
    EXPECT_EQ(g->pictureBitmap, nullptr);
}

TEST_F(PicturePlotSliders, AnimationRunsUpDownTwiceToTheExactEnds) {
    // py1 = a*x, checked; a from 0 to 1 by 0.4 (which does not divide it).
    _GRAPHTYPE type{};
    type.type = 3232;
    type.checked = 1;
    ASSERT_EQ(PPStoreMCSGraph(1, "a\xEE\x92x", type), 0);
    SLIDER_DATA record;
    std::strncpy(record.name, "a", 8);
    record.value = bcdtest::X("0.1");
    record.min = bcdtest::X("0");
    record.max = bcdtest::X("1");
    record.step = bcdtest::X("0.4");
    char slot[9];
    SliderGraphRecordName(1, slot);
    ASSERT_EQ(MCSSetVarData(slot, record), 0);
    ASSERT_EQ(g->OpenVariableSlider(), 0);
    ASSERT_NE(g->modifySlider, nullptr);

    g->StartSliderModifyAnimation();
    EXPECT_TRUE(g->animating);
    std::vector<std::string> values;
    for (int i = 0; i < 40 && g->animating; ++i) {
        KitMessage timer(30, g, nullptr, PicturePlotGraphModuleWindow::kAnimationTimer);
        g->Message(timer);
        values.push_back(Variable("a"));
    }
    const std::vector<std::string> expected = {"5E-1", "9E-1", "1", "6E-1", "2E-1", "0",
                                               "4E-1", "8E-1", "1", "6E-1", "2E-1", "0"};
    EXPECT_EQ(values, expected);
    EXPECT_FALSE(g->animating);
    EXPECT_EQ(g->animationPasses, 0);

    // Any other message stops a running animation.
    g->StartSliderModifyAnimation();
    Send(SignalType(3009));
    EXPECT_FALSE(g->animating);

    g->SliderClose(true);
    EXPECT_EQ(g->modifySlider, nullptr);
}

// The plot button closes the variable slider before taps write points.
TEST_F(PicturePlotSliders, ThePlotButtonClosesTheVariableSlider) {
    _GRAPHTYPE type{};
    type.type = 3232;
    type.checked = 1;
    ASSERT_EQ(PPStoreMCSGraph(1, "c+x", type), 0);
    ASSERT_EQ(g->OpenVariableSlider(), 0);
    ASSERT_NE(g->modifySlider, nullptr);
    Send(SignalType(2655));
    EXPECT_EQ(g->modifySlider, nullptr);
    EXPECT_EQ(g->lockedTool, 1);
}

TEST_F(PicturePlotSliders, AStepWithoutACheckedFunctionOnlyChangesTheVariable) {
    _GRAPHTYPE type{};
    type.type = 3232;
    type.checked = 1;
    ASSERT_EQ(PPStoreMCSGraph(2, "b+x", type), 0);
    ASSERT_EQ(g->OpenVariableSlider(), 0);
    // Unchecked after the slider found the variable.
    type.checked = 0;
    ASSERT_EQ(PPStoreMCSGraph(2, "b+x", type), 0);
    const int before = g->objects.count_live();
    g->animationUp = 1;
    g->ModifySlider(true);
    EXPECT_EQ(Variable("b"), "2");
    EXPECT_EQ(g->objects.count_live(), before);
    g->SliderClose(true);
}

} // namespace
