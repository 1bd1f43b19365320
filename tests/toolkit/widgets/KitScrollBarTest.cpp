#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitScrollBar.h"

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

} // namespace kitscrollbar_tests
