#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WidgetTestSupport.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitFieldArt.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDToolbarScroll.h"
#include "toolkit/kit/KitSignal.h"

namespace kitscrollbar_tests {

using kittest::Pen;
using kittest::Toolkit;

// A window that records the scroll requests its bar sends.
class ScrollWindow : public KitWindow {
public:
    explicit ScrollWindow(const KitRect& r) : KitWindow(r, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgVScroll) moves.emplace_back((short)m.data, (short)m.number);
        return KitWindow::Message(m);
    }
    std::vector<std::pair<short, short>> moves;
};

struct BarKit : Toolkit {
    // A window height h over content 400 rows tall, with a vertical bar.
    KitVScroll* Make(short h) {
        window = new ScrollWindow(KitRect(0, 0, 199, (short)(h - 1)));
        auto* content = new KitThing(KitRect(0, 0, 50, 399), 0, KitThing::BorderNone);
        content->status &= (unsigned short)~KitThing::StatusAcceptsFocus;
        window->Add(content, 0);
        window->SetScrollMode(KitWindow::ScrollVertical);
        pm->Add(window, 0);
        Begin();
        window->Draw();
        End();
        Drain();
        return window->vScroll;
    }
    void Run(std::initializer_list<KitMessage> messages) {
        for (KitMessage m : messages) queue->Push(&m);
        queue->Flush();
    }
    ScrollWindow* window = nullptr;
};

// Guards the thumb's size and place: proportional, at least 24 on a long
// track, 14 on a short one, and flush with the track's end at the end.
TEST(KitScrollBar, ThumbSizeAndPlace) {
    BarKit kit;
    KitVScroll* bar = kit.Make(200);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->type, 7);
    EXPECT_EQ(bar->fullRect, KitRect(175, 0, 199, 199));
    EXPECT_EQ(bar->info.visible, 200);
    EXPECT_EQ(bar->info.maximum, 400);
    EXPECT_EQ(bar->thumb->fullRect, KitRect(175, 25, 199, 99));
    KitScrollInfo end = bar->info;
    end.current = 200;
    bar->Reset(&end);
    EXPECT_EQ(bar->thumb->fullRect.bottom, 174);
    EXPECT_EQ(kit.At(185, 150), 0xFFFF);
    BarKit small;
    KitVScroll* shortBar = small.Make(90);
    EXPECT_EQ(shortBar->thumb->fullRect.Height(), 14);
}

// Guards the arrows and the track: an arrow at the limit sends nothing, a
// press on the track pages by the visible height within the limits.
TEST(KitScrollBar, ArrowsAndTrackPressesScrollTheWindow) {
    BarKit kit;
    KitVScroll* bar = kit.Make(200);
    KitThing* content = kit.window->Last();
    ASSERT_NE(content, bar);
    const KitPoint up = bar->firstArrow->fullRect.Center(), down = bar->secondArrow->fullRect.Center();
    kit.Run({Pen(MsgPointerDown, up.x, up.y), Pen(MsgPointerUp, up.x, up.y)});
    EXPECT_TRUE(kit.window->moves.empty());
    kit.Run({Pen(MsgPointerDown, down.x, down.y), Pen(MsgPointerUp, down.x, down.y)});
    ASSERT_EQ(kit.window->moves.size(), 1u);
    EXPECT_EQ(kit.window->moves[0], std::make_pair((short)0, (short)20));
    EXPECT_EQ(content->fullRect.top, -20);
    kit.Run({Pen(MsgPointerDown, 185, 150), Pen(MsgPointerUp, 185, 150)});
    EXPECT_EQ(kit.window->moves.back(), std::make_pair((short)20, (short)200));
    EXPECT_EQ(content->fullRect.top, -200);
    EXPECT_EQ(bar->thumb->fullRect.bottom, 174);
    kit.Run({Pen(MsgPointerDown, down.x, down.y), Pen(MsgPointerUp, down.x, down.y)});
    EXPECT_EQ(kit.window->moves.size(), 2u);
    kit.Run({Pen(MsgPointerDown, 185, 50), Pen(MsgPointerUp, 185, 50)});
    EXPECT_EQ(kit.window->moves.back(), std::make_pair((short)200, (short)0));
    EXPECT_EQ(content->fullRect.top, 0);
}

// Guards dragging the thumb: the window scrolls on release, or while
// dragging when it scrolls continuously, and the thumb stays in the track.
TEST(KitScrollBar, DraggingTheThumb) {
    BarKit kit;
    KitVScroll* bar = kit.Make(200);
    kit.Run({Pen(MsgPointerDown, 185, 50), Pen(MsgPointerMove, 185, 80)});
    EXPECT_TRUE(kit.window->moves.empty());
    EXPECT_EQ(bar->thumb->fullRect.top, 55);
    kit.Run({Pen(MsgPointerUp, 185, 80)});
    ASSERT_EQ(kit.window->moves.size(), 1u);
    EXPECT_EQ(kit.window->moves[0], std::make_pair((short)0, (short)80));
    kit.window->SetScrollMode(KitWindow::ScrollVertical | KitWindow::ScrollContinuous);
    kit.Run({Pen(MsgPointerDown, 185, 70), Pen(MsgPointerMove, 185, 500)});
    EXPECT_EQ(kit.window->moves.size(), 2u);
    EXPECT_EQ(bar->thumb->fullRect.bottom, 174);
    EXPECT_EQ(kit.window->moves.back().second, 200);
    kit.Run({Pen(MsgPointerUp, 185, 500)});
}

// Guards the arrows' look: the face picture behind a white arrow.
TEST(KitScrollBar, ArrowFaces) {
    BarKit kit;
    KitVScroll* bar = kit.Make(200);
    KitThing* up = bar->firstArrow;
    EXPECT_EQ(up->clientRect, KitRect(175, 1, 199, 24));
    kit.Begin();
    up->Draw();
    kit.End();
    EXPECT_EQ(kit.At(175, 0), 0xFFFF);
    EXPECT_EQ(kit.At(180, 6), 0xD69A);
    EXPECT_EQ(kit.At(187, 13), 0xFFFF);
}

using widgettest::WidgetKit;


// Guards control bars: their own rectangle and information, signal 8 of
// their id with the previous position, none for id 0, and a track press at
// the limit that still reports.
TEST(KitScrollBar, ControlBarsSignalTheirParent) {
    WidgetKit kit;
    KitScrollInfo info{0, 100, 0, 5, 20};
    auto* bar = new KitVScroll(KitRect(100, 50, 124, 249), &info, 6);
    kit.frame->Add(bar, 1);
    kit.Drain();
    EXPECT_FALSE(bar->IsWindowBar());
    EXPECT_EQ(bar->firstArrow->fullRect, KitRect(100, 50, 125, 74));
    EXPECT_EQ(bar->secondArrow->fullRect, KitRect(100, 225, 125, 249));
    EXPECT_EQ(bar->clientRect, KitRect(100, 75, 124, 224));
    EXPECT_EQ(bar->thumb->fullRect, KitRect(100, 75, 124, 104));

    kit.ClickAt(bar->secondArrow);
    ASSERT_EQ(kit.frame->seen.size(), 1u);
    EXPECT_EQ(kit.frame->seen[0].type, SignalType(6));
    EXPECT_EQ(kit.frame->seen[0].data, 0);
    EXPECT_EQ(bar->info.current, 5);
    kit.frame->seen.clear();
    for (int i = 0; i < 4; ++i) kit.Click(112, 222);
    EXPECT_EQ(bar->info.current, 80);
    ASSERT_EQ(kit.frame->seen.size(), 4u);
    EXPECT_EQ(kit.frame->seen[3].data, 65);
    EXPECT_EQ(bar->thumb->fullRect.bottom, 224);
    KitMessage atLimit = Pen(MsgPointerDown, 112, 240);
    atLimit.target = bar;
    kit.Run({atLimit});
    ASSERT_EQ(kit.frame->seen.size(), 5u);
    EXPECT_EQ(kit.frame->seen[4].data, 80);
    EXPECT_EQ(bar->info.current, 80);

    KitScrollInfo quiet{0, 100, 0, 5, 20};
    auto* silent = new KitHScroll(KitRect(10, 300, 209, 324), &quiet, 0);
    kit.frame->Add(silent, 1);
    kit.Drain();
    kit.frame->seen.clear();
    EXPECT_EQ(silent->secondArrow->fullRect, KitRect(185, 300, 209, 325));
    kit.ClickAt(silent->secondArrow);
    kit.Click(200 - 30, 312);
    EXPECT_EQ(silent->info.current, 25);
    EXPECT_TRUE(kit.frame->seen.empty());
}

// Guards the product bars: a press on any of their parts leaves the input
// where it was.
TEST(KitScrollBar, ProductBarsNeverTakeTheFocus) {
    WidgetKit kit;
    auto* field = new kittest::Recorder(KitRect(10, 10, 100, 30), 3);
    kit.frame->Add(field, 1);
    KitScrollInfo info{0, 100, 0, 5, 20};
    auto* v = new QDVScroll(KitRect(200, 50, 224, 249), &info, 6);
    auto* h = new QDHScroll(KitRect(10, 300, 209, 324), &info, 7);
    kit.frame->Add(v, 1);
    kit.frame->Add(h, 1);
    kit.Drain();
    kit.ClickAt(field);
    ASSERT_EQ(kit.pm->inputThing, field);
    for (KitScrollBar* bar : {(KitScrollBar*)v, (KitScrollBar*)h})
        for (KitThing* part : {(KitThing*)bar, (KitThing*)bar->firstArrow, (KitThing*)bar->secondArrow,
                               (KitThing*)bar->thumb}) {
            EXPECT_TRUE(part->status & KitThing::StatusNoPenFocus);
            kit.ClickAt(part);
            EXPECT_EQ(kit.pm->inputThing, field);
        }
    EXPECT_GT(v->info.current, 0);
    EXPECT_GT(h->info.current, 0);
}

// Guards the toolbar scroller: its narrower arrows and track, the tiled
// track and raised thumb, and a drag past the end that stops at the end.
TEST(QDToolbarScroll, LayoutDrawingAndDrag) {
    WidgetKit kit;
    KitScrollInfo info{0, 50, 0, 1, 10};
    auto* outer = new QDToolbarScroll(KitRect(10, 400, 209, 433), &info, 4);
    kit.frame->Add(outer, 1);
    kit.Drain();
    QDToolbarHScroll* bar = outer->scroll;
    EXPECT_EQ(bar->fullRect, KitRect(12, 402, 207, 431));
    EXPECT_EQ(bar->firstArrow->fullRect, KitRect(12, 402, 35, 429));
    EXPECT_EQ(bar->secondArrow->fullRect, KitRect(184, 402, 207, 429));
    EXPECT_EQ(bar->clientRect, KitRect(36, 402, 183, 431));
    EXPECT_EQ(bar->thumb->fullRect, KitRect(36, 402, 64, 431));

    kit.Paint(outer);
    EXPECT_EQ(kit.At(10, 400), 0x8410);
    EXPECT_EQ(kit.At(11, 401), 0xFFDF);
    EXPECT_EQ(kit.At(36, 402), 0x8410);
    EXPECT_EQ(kit.At(120, 414), 0xC618);
    EXPECT_EQ(kit.At(120, 402), 0xFFDF);
    EXPECT_EQ(kit.At(36 + 1, 414), 0xC618);

    kit.ClickAt(bar->secondArrow);
    ASSERT_EQ(kit.frame->seen.size(), 1u);
    EXPECT_EQ(kit.frame->seen[0].type, SignalType(4));
    EXPECT_EQ(bar->info.current, 1);
    kit.frame->seen.clear();
    const KitPoint grip = bar->thumb->fullRect.Center();
    kit.Press(grip.x, grip.y);
    kit.Move(grip.x + 300, grip.y);
    EXPECT_EQ(bar->thumb->fullRect.right, 183);
    EXPECT_EQ(kit.At(60, 414), 0xC618);
    kit.Release(grip.x + 300, grip.y);
    EXPECT_EQ(bar->info.current, 40);
    ASSERT_EQ(kit.frame->seen.size(), 1u);
    EXPECT_EQ(kit.frame->seen[0].data, 1);
}

} // namespace kitscrollbar_tests
