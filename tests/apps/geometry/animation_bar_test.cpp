// The animation controls of the geometry window's toolbar: View > Animation
// UI puts them in the place of the measurement box and the lock (and the
// close button puts those back), their menu runs the Animate commands, and
// the bar and the animation's step follow each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryWindowSupport.h"
#include "apps/geometry-objects/Animation.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/QDToolbarScroll.h"

using namespace geomwin;

namespace {

class AnimationBar : public GeometryWindowTest {
public:
    void SetUp() override {
        GeometryWindowTest::SetUp();
        Qd_SetLangNo(1);
        // Q on AB, from (1,0) towards (4,0).
        ab = Segment(Point("1", "0"), Point("4", "0"));
        q = Point("2", "0");
    }
    void Animate() {
        Select({q, ab});
        Click(2009);
        Select({});
    }
    KitThing* Pane() { return dynamic_cast<QDTabbedWindow*>(w->uiWindow)->firstPane; }
    void Tick() {
        KitMessage tick(MsgTimer, w, w, GeometryModuleWindow::kAnimationTimer);
        w->Message(tick);
        Settle();
    }
    // The bar moved to v, as its thumb tells the window.
    void MoveBar(short v) {
        KitScrollInfo info = w->animationBar->scroll->info;
        info.current = v;
        w->animationBar->scroll->Reset(&info);
        KitMessage m(SignalType(GeometryModuleWindow::CmdAnimationBar), w,
                     w->animationBar->scroll, 0);
        w->Message(m);
        Settle();
    }

    gsegment* ab = nullptr;
    gpoint* q = nullptr;
};

} // namespace

TEST_F(AnimationBar, TheControlsTakeTheMeasurementControlsPlaceAndGiveItBack) {
    Animate();
    const KitRect box = w->measurementBox->fullRect;
    Click(GeometryModuleWindow::CmdAnimationUI);
    ASSERT_TRUE(w->animationUIShown);
    ASSERT_TRUE(w->animationMenuButton && w->animationBar && w->animationCloseButton);
    for (KitThing* t : {static_cast<KitThing*>(w->animationMenuButton), static_cast<KitThing*>(w->animationBar),
                        static_cast<KitThing*>(w->animationCloseButton)})
        EXPECT_EQ(t->parent, Pane());
    EXPECT_EQ(w->measurementBox->parent, nullptr);
    EXPECT_EQ(w->lockButton->parent, nullptr);
    EXPECT_EQ(w->measureSelectButton, nullptr);
    // Left to right in the room of the box and the lock.
    EXPECT_EQ(w->animationMenuButton->fullRect.left, box.left);
    EXPECT_LT(w->animationMenuButton->fullRect.right, w->animationBar->fullRect.left);
    EXPECT_LT(w->animationBar->fullRect.right, w->animationCloseButton->fullRect.left);
    const short closeRight = w->animationCloseButton->fullRect.right;
    EXPECT_EQ(w->animationCloseButton->id, GeometryModuleWindow::CmdAnimationUI);

    // The close button's signal: the measurement controls are back, the
    // animation's are put away.
    KitMessage close(SignalType(GeometryModuleWindow::CmdAnimationUI), w,
                     w->animationCloseButton, 0);
    w->Message(close);
    Settle();
    EXPECT_FALSE(w->animationUIShown);
    EXPECT_EQ(w->measurementBox->parent, Pane());
    EXPECT_EQ(w->lockButton->parent, Pane());
    // The close button stood where the lock is.
    EXPECT_EQ(w->lockButton->fullRect.right, closeRight);
    EXPECT_EQ(w->animationMenuButton->parent, nullptr);
    EXPECT_EQ(w->animationBar->parent, nullptr);
    // And shown again.
    Click(GeometryModuleWindow::CmdAnimationUI);
    EXPECT_EQ(w->animationBar->parent, Pane());
}

// The menu button offers the Animate commands; its items are the menu's
// command ids, so choosing Go runs the animation.
TEST_F(AnimationBar, TheMenuButtonRunsTheAnimateCommands) {
    Animate();
    Click(GeometryModuleWindow::CmdAnimationUI);
    const unsigned short ids[] = {2009, 2013, 2124, 2010, 2011, 2012, 2014};
    for (unsigned short id : ids) EXPECT_GE(w->animationMenuButton->GetIndex(static_cast<short>(id)), 0) << id;
    Click(2011);
    EXPECT_TRUE(w->animationRunning);
    Click(2014);
    EXPECT_FALSE(w->animationRunning);
}

// While the animation runs the bar shows its step; moving the bar sets the
// step, mirrored while the run goes backwards, so that a place of the bar
// is one place of the point.
TEST_F(AnimationBar, TheBarAndTheStepFollowEachOther) {
    Animate();
    Doc()->anim.set_steps(10);
    Click(GeometryModuleWindow::CmdAnimationUI);
    EXPECT_EQ(w->animationBar->scroll->info.maximum, 10);
    Click(2011);
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(w->animationBar->scroll->info.current, Doc()->anim.get_position());
    EXPECT_GT(w->animationBar->scroll->info.current, 0);

    MoveBar(4);
    EXPECT_EQ(Doc()->anim.get_position(), 4);
    const std::string forwards = XY(q);
    Doc()->anim.direction = -1;
    MoveBar(4);
    EXPECT_EQ(Doc()->anim.get_position(), 6);
    // The bar's place stands for the same place of the point either way.
    EXPECT_EQ(XY(q), forwards);
    EXPECT_EQ(w->animationBar->scroll->info.current, 4);
    Doc()->anim.direction = 1;
    Click(2014);
}
