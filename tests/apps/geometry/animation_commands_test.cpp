// The Animate commands of the geometry window in a running frame: a run on
// the window's timer moves the animated point and ends with it back at its
// start, selections that cannot be animated or traced say so, and Clear
// All forgets the geometry sliders' records.
#include <gtest/gtest.h>

#include <string>

#include "GeometryWindowSupport.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry/EditAnimationWindow.h"
#include "apps/geometry/GeometryViewWindowDialog.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSFolders.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"

using namespace geomwin;

namespace {

class AnimateCommands : public GeometryWindowTest {
public:
    void SetUp() override {
        GeometryWindowTest::SetUp();
        Qd_SetLangNo(1);
        // Q on AB, from (1,0) towards (4,0).
        gpoint* a = Point("1", "0");
        gpoint* b = Point("4", "0");
        ab = Segment(a, b);
        q = Point("2", "0");
    }
    // The animation's timer ticks until it stops (at most limit ticks);
    // the x of Q at each tick.
    std::vector<std::string> Run(int limit) {
        std::vector<std::string> xs;
        for (int i = 0; i < limit && w->animationRunning; ++i) {
            KitMessage tick(MsgTimer, w, w, GeometryModuleWindow::kAnimationTimer);
            w->Message(tick);
            xs.push_back(planetest::S(q->as_point().x));
        }
        return xs;
    }
    void Animate() {
        Select({q, ab});
        Click(2009);
        Select({});
    }

    gsegment* ab = nullptr;
    gpoint* q = nullptr;
};

} // namespace

TEST_F(AnimateCommands, GoOnceRunsEveryStepThenPutsThePointBack) {
    Animate();
    ASSERT_EQ(Doc()->anim.animated().size(), 1u);
    EXPECT_EQ(Status(), "Animation added");
    const std::string start = XY(q);
    Doc()->anim.set_steps(3);
    Click(2010);
    EXPECT_TRUE(w->animationRunning);
    const std::vector<std::string> xs = Run(50);
    EXPECT_FALSE(w->animationRunning) << "a single run ends by itself";
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_NE(xs.front(), xs.back()) << "the point moved";
    EXPECT_EQ(XY(q), start);
}

// The interrupt flag is up exactly while a tick's step runs (the break
// poll inside the step sees it) and down after, a break included.
TEST_F(AnimateCommands, TheInterruptFlagIsUpOnlyDuringATicksStep) {
    static int polls, upDuringPoll;
    static bool breaking;
    struct Polling {
        bool (*saved)() = shellHooks().breakRequested;
        int wasRunning = IsQuandrelRunning();
        Polling() {
            SetQuandrelRunning(1);
            CalcBusyDispON();
            shellHooks().breakRequested = [] {
                ++polls;
                upDuringPoll += IsAnimationInterrupt() ? 1 : 0;
                return breaking;
            };
        }
        ~Polling() {
            shellHooks().breakRequested = saved;
            CalcBusyDispOFF();
            SetQuandrelRunning(wasRunning);
        }
    };
    Animate();
    Doc()->anim.set_steps(4);
    for (bool b : {false, true}) {
        SCOPED_TRACE(b ? "break" : "no break");
        breaking = b;
        polls = upDuringPoll = 0;
        Click(2011);
        ASSERT_TRUE(w->animationRunning);
        EXPECT_FALSE(IsAnimationInterrupt());
        {
            Polling scope;
            Run(1);
        }
        EXPECT_GT(polls, 0);
        EXPECT_EQ(upDuringPoll, polls);
        EXPECT_FALSE(IsAnimationInterrupt());
        EXPECT_EQ(w->animationRunning, !b);
        Click(2014);
    }
    // Outside a tick nothing raises it.
    Click(2011);
    Click(2014);
    EXPECT_FALSE(IsAnimationInterrupt());
}

TEST_F(AnimateCommands, RepeatRunsUntilStopped) {
    Animate();
    Doc()->anim.set_steps(2);
    Click(2011);
    Run(10);
    EXPECT_TRUE(w->animationRunning);
    const std::string start = "2,0";
    Click(2014);
    EXPECT_FALSE(w->animationRunning);
    EXPECT_EQ(XY(q), start);
}

TEST_F(AnimateCommands, NothingToAnimateOrTraceIsSaid) {
    Click(2010);
    EXPECT_FALSE(w->animationRunning) << "no animated point: no run";

    Select({ab});
    Click(2009);
    EXPECT_EQ(Status(), "Need point and curve");
    EXPECT_TRUE(Doc()->anim.animated().empty());

    Select({});
    Click(2124);
    EXPECT_EQ(Status(), "Need point(s) selected");
    Select({q});
    Click(2124);
    EXPECT_EQ(Doc()->anim.live_trace_count(), 1);
}

TEST_F(AnimateCommands, EditAnimationsOpensTheEditorBesideTheDrawing) {
    Animate();
    Click(2041);
    auto* editor = dynamic_cast<EditAnimationWindow*>(kit.frame->OtherWindow(w));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Document(), Doc());
    EXPECT_TRUE(editor->IsCompanion());
}

TEST_F(AnimateCommands, ClearAllForgetsTheSliderRecords) {
    unsigned char folder = 0;
    BMCSCreateFolder("system", &folder);
    for (const char* name : {"SLD_GEO1", "SLD_GEO3"})
        ASSERT_EQ(systest::MainMemory::create("system", name, std::vector<unsigned char>(64, 0), 78), 0);
    Animate();
    w->OnClear();
    for (const char* name : {"SLD_GEO1", "SLD_GEO2", "SLD_GEO3", "SLD_GEO4"})
        EXPECT_LT(systest::MainMemory::type("system", name), 0) << name;
    EXPECT_EQ(Doc()->engine.count(), 0);
    EXPECT_TRUE(Doc()->anim.animated().empty());
}
