#include <gtest/gtest.h>

#include "mathedit/MathTestSupport.h"
#include "mathedit/keyboard/QDKey.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "mathedit/windows/MathWindow.h"
#include "mathedit/windows/TabArrowMathWindow.h"

namespace older_container_tests {

using namespace mathtest;

// A container of the older family in a visible parent.
template <class Box>
struct Holder {
    template <class... Args>
    explicit Holder(Args... args) {
        parent = new kittest::Recorder(KitRect(0, 0, 300, 200));
        parent->status |= KitThing::StatusVisible;
        kit.pm->Add(parent, 0);
        box = new Box(args...);
        parent->Add(box, 0);
        box->status |= KitThing::StatusVisible;
        kit.Drain();
    }
    MathWindow* inner() { return box->GetMathWindow(); }
    void Focus() {
        KitMessage m(MsgGainFocus, inner());
        inner()->Message(m);
    }
    void Type(const char* text) {
        for (const char* p = text; *p; ++p) {
            KitMessage m(MsgKeyDown, inner());
            m.SetKeyMessage(0, static_cast<unsigned char>(*p));
            inner()->Message(m);
        }
    }
    // Hands the queued notifications to their targets.
    void Deliver() {
        for (const KitMessage& m : kit.Drain())
            if (m.target)
                m.target->Message(m);
    }
    kittest::Toolkit kit;
    kittest::Recorder* parent;
    Box* box;
};

using TabArrow = Holder<TabArrowMathWindow>;

TabArrow* NewEntryLine(int justification = 0) {
    return new TabArrow(KitRect(20, 30, 119, 49), justification, static_cast<unsigned short>(5),
                        static_cast<unsigned short>(KitThing::BorderNone), false, static_cast<short>(-1),
                        static_cast<short>(-1));
}

// Guards the arrow keys: the left key (401, 4 pixels wide) shows as soon as
// the content reaches left of the container's edge, with the client area
// 2 pixels right of it; pressing it brings the start back and the key goes.
TEST(OlderContainers, LeftArrowKeyFollowsHiddenContent) {
    std::unique_ptr<TabArrow> e(NewEntryLine());
    TabArrowMathWindow* box = e->box;
    EXPECT_EQ(box->type, 82);
    EXPECT_EQ(box->leftArrow, nullptr);
    EXPECT_EQ(box->rightArrow, nullptr);
    e->Focus();
    e->Type("1234567890+1234567890+1234567890");
    e->Deliver();
    MathWindow* w = e->inner();
    ASSERT_GT(w->fullRect.right - w->fullRect.left, box->rightX - box->leftX);
    // The cursor at the end pulled the content left: its start is hidden.
    ASSERT_LT(w->fullRect.left, box->leftX);
    ASSERT_NE(box->leftArrow, nullptr);
    EXPECT_EQ(box->leftArrow->id, TabArrowMathWindow::LeftArrowId);
    EXPECT_EQ(box->leftArrow->fullRect.right - box->leftArrow->fullRect.left, 4);
    EXPECT_EQ(box->leftArrow->fullRect.left, box->leftX);
    EXPECT_EQ(box->clientRect.left, box->leftArrow->fullRect.right + 2);
    EXPECT_EQ(box->leftArrow->bitmap, &gbTinyLArrowBitmap);
    EXPECT_GE(w->fullRect.right, box->clientRect.right - 1) << "never a gap on the right";

    // The left key's signal (6552) brings the start into view.
    for (int i = 0; i < 20 && box->leftArrow; ++i) {
        KitMessage click(TabArrowMathWindow::LeftArrowClicked, box);
        box->Message(click);
    }
    EXPECT_EQ(box->leftArrow, nullptr);
    EXPECT_GE(w->fullRect.left, box->leftX);
    EXPECT_EQ(box->clientRect.left, box->leftX);
    ASSERT_NE(box->rightArrow, nullptr) << "now the end is hidden";
    EXPECT_EQ(box->rightArrow->id, TabArrowMathWindow::RightArrowId);
    EXPECT_EQ(box->clientRect.right, box->rightArrow->fullRect.left - 2);
}

// Guards the view adjustment: edge 0 centres a rectangle left of the
// client area, but never pulls the inner window's left edge past the
// container's; a non-zero edge only brings it to the near edge; a rectangle
// wider than the client area causes no horizontal shift.
TEST(OlderContainers, PutRectInViewNeverPullsPastTheEdge) {
    std::unique_ptr<TabArrow> e(NewEntryLine());
    TabArrowMathWindow* box = e->box;
    MathWindow* w = e->inner();
    const KitRect c = box->clientRect;
    auto place = [&](short left) {
        KitRect r = w->fullRect;
        r.Shift(static_cast<short>(left - r.left), 0);
        r.right = static_cast<short>(r.left + 400);
        w->Resize(r);
    };
    struct Case {
        short innerLeft, x, width;
        int edge;
        short expectedLeft;
    };
    const short mid = static_cast<short>((c.left + c.right) / 2);
    const Case cases[] = {
        // Centred: the point moves to the middle.
        {static_cast<short>(c.left - 200), static_cast<short>(c.left - 50), 0, 0, static_cast<short>(c.left - 200 + mid - (c.left - 50))},
        // Centring would pull the inner left edge past the client's: it stops there.
        {static_cast<short>(c.left - 10), static_cast<short>(c.left - 5), 0, 0, c.left},
        // A near edge: the point comes to the client's left edge only.
        {static_cast<short>(c.left - 200), static_cast<short>(c.left - 50), 0, 1, static_cast<short>(c.left - 150)},
        // Wider than the client area: no horizontal shift.
        {static_cast<short>(c.left - 200), static_cast<short>(c.left - 50), 300, 0, static_cast<short>(c.left - 200)},
    };
    for (const Case& k : cases) {
        place(k.innerLeft);
        box->PutRectInView(KitRect(k.x, c.top, static_cast<short>(k.x + k.width), c.top), k.edge);
        EXPECT_EQ(w->fullRect.left, k.expectedLeft) << k.x << " edge " << k.edge << " width " << k.width;
    }
}

// Guards panning: in pan mode a pen step of 4 pixels or less changes
// nothing (the anchor stays), a step of 5 or more slides the content.
TEST(OlderContainers, PanInStepsOfFivePixels) {
    std::unique_ptr<TabArrow> e(NewEntryLine());
    TabArrowMathWindow* box = e->box;
    e->Focus();
    e->Type("1234567890+1234567890+1234567890");
    e->Deliver();
    MathWindow* w = e->inner();
    box->PanModeOn();
    auto pen = [&](unsigned short type, short x) {
        KitMessage m(type, box);
        m.point = KitPoint(x, 40);
        box->Message(m);
    };
    pen(MsgPointerDown, 60);
    EXPECT_EQ(box->panAnchor, 60);
    const short before = w->fullRect.left;
    pen(MsgPointerMove, 64);
    EXPECT_EQ(w->fullRect.left, before);
    EXPECT_EQ(box->panAnchor, 60);
    pen(MsgPointerMove, 70);
    EXPECT_EQ(w->fullRect.left, before + 10);
    EXPECT_EQ(box->panAnchor, 70);
    pen(MsgPointerUp, 70);
    EXPECT_FALSE(box->flags & TabArrowMathWindow::FlagPanning);
    box->PanModeOff();
    EXPECT_FALSE(box->flags & TabArrowMathWindow::FlagPanMode);
}

// Guards right justification: short content keeps to the right edge.
TEST(OlderContainers, RightJustifiedContentKeepsToTheRight) {
    std::unique_ptr<TabArrow> e(NewEntryLine(1));
    e->Focus();
    e->Type("12");
    e->Deliver();
    EXPECT_EQ(e->box->Justification(), TabArrowMathWindow::JustifyRight);
    EXPECT_EQ(e->inner()->fullRect.right, e->box->rightX);
    EXPECT_EQ(e->box->rightArrow, nullptr);
    EXPECT_EQ(e->box->leftArrow, nullptr);
}

// Guards the scrolling container (inner limits 3072, type 82, the bars
// following the inner window) and the sliding container's inner-window
// exchange (null detaches without deleting).
TEST(OlderContainers, ScrollingAndSlidingContainers) {
    Holder<ScrollableMathWindow> s(KitRect(20, 30, 119, 99), static_cast<unsigned short>(6),
                                   static_cast<unsigned short>(KitThing::BorderNone), false);
    ASSERT_NE(s.inner(), nullptr);
    EXPECT_EQ(s.box->type, 82);
    EXPECT_EQ(s.inner()->maxObjects, 3072);
    EXPECT_EQ(s.inner()->maxCharacters, 3072);
    EXPECT_EQ(s.inner()->id, 6);
    // A selection point outside the client area moves the inner window.
    KitRect r = s.inner()->fullRect;
    r.right = static_cast<short>(r.left + 500);
    s.inner()->Resize(r);
    const short before = s.inner()->fullRect.left;
    KitMessage moved(MathMsgSelectionMoved, s.box, s.inner(), 1);
    moved.point = KitPoint(static_cast<short>(s.box->clientRect.right + 60), static_cast<short>(s.box->clientRect.top + 2));
    s.box->Message(moved);
    EXPECT_EQ(s.inner()->fullRect.left, before - 60);

    Holder<SlidingMathWindow> d(KitRect(20, 30, 119, 49), static_cast<unsigned short>(7),
                                static_cast<unsigned short>(KitThing::BorderNone), false, static_cast<short>(10),
                                static_cast<short>(10));
    MathWindow* first = d.inner();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->maxObjects, 10);
    d.box->SetMathWindow(nullptr);
    EXPECT_EQ(d.inner(), nullptr);
    EXPECT_EQ(first->parent, nullptr);
    d.box->SetMathWindow(first);
    EXPECT_EQ(first->parent, d.box);

    // Copying another window takes its content and read-only setting.
    auto* other = new MathWindow(KitRect(20, 120, 119, 139), true, 9, true, -1, -1);
    d.parent->Add(other, 0);
    ASSERT_TRUE(other->SetMathObject(QDString("k+1"), false));
    d.box->CopyMathWindow(other);
    EXPECT_EQ(first->GetRawText(false), QDString("k+1"));
    EXPECT_TRUE(first->IsReadOnly());
    EXPECT_NE(first->content.Get(), other->content.Get()) << "a private copy";
    first->SetReadOnly(false);

    // A pen down on the container gives the inner window the focus.
    KitMessage down(MsgPointerDown, d.box);
    down.point = KitPoint(static_cast<short>(d.box->clientRect.left + 1), static_cast<short>(d.box->clientRect.top + 1));
    d.box->Message(down);
    EXPECT_TRUE(first->status & KitThing::StatusCurrent);
    EXPECT_EQ(first->cursorShown, 1);
}

} // namespace older_container_tests
