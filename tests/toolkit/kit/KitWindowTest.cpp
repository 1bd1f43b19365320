#include <gtest/gtest.h>

#include <vector>

#include "KitTestSupport.h"
#include "apps/launcher/OffFlag.h"
#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace kitwindow_tests {

using kittest::Pen;
using kittest::Recorder;
using kittest::RecorderWindow;
using kittest::Toolkit;

constexpr uint16_t kPaper = 0x001F;

// A window that tells when it is deleted.
class Watched : public KitWindow {
public:
    Watched(const KitRect& r, unsigned short style, bool* gone) : KitWindow(r, style), deleted(gone) {}
    ~Watched() override { *deleted = true; }
    bool* deleted;
};

// A plain coloured child.
class Block : public KitThing {
public:
    Block(const KitRect& r, unsigned short colour) : KitThing(r, 0, KitThing::BorderNone) {
        colors[0] = colour;
        status &= (unsigned short)~KitThing::StatusAcceptsFocus;
    }
    void Draw() override {
        Screen()->BeginDraw(this);
        StandardBorder(colors[0]);
        Screen()->EndDraw();
        ++draws;
    }
    int draws = 0;
};

void DrawAll(Toolkit& kit, KitThing* t) {
    kit.Begin();
    t->Draw();
    kit.End();
}

// Guards construction: a thick border makes a window sizeable and moveable
// with its client inset by 5.
TEST(KitWindow, ConstructionByBorderStyle) {
    Toolkit kit;
    KitWindow thick(KitRect(10, 10, 209, 209), KitThing::BorderThick);
    EXPECT_EQ(thick.type, 150);
    EXPECT_EQ(thick.status & (KitThing::StatusSizeable | KitThing::StatusMoveable),
              KitThing::StatusSizeable | KitThing::StatusMoveable);
    EXPECT_EQ(thick.clientRect, KitRect(15, 15, 204, 204));
    EXPECT_EQ(thick.colors[0], 0xFFFF);
    KitWindow plain(KitThing::BorderThin);
    EXPECT_EQ(plain.fullRect, KitRect(0, 0, 20, 20));
    EXPECT_EQ(plain.status & KitThing::StatusSizeable, 0);
    EXPECT_EQ(plain.BorderContains(KitPoint(0, 0)), 0);
    EXPECT_EQ(thick.BorderContains(KitPoint(10, 10)), 5);
    EXPECT_EQ(thick.BorderContains(KitPoint(209, 209)), 10);
    EXPECT_EQ(thick.BorderContains(KitPoint(12, 206)), 6);
    EXPECT_EQ(thick.BorderContains(KitPoint(100, 100)), 0);
}

// Guards the frame pixels of the border styles and the switched-off flag.
TEST(KitWindow, FramesByBorderStyle) {
    Toolkit kit;
    auto* w = new KitWindow(KitRect(10, 10, 109, 109), KitThing::BorderThick);
    w->colors[0] = kPaper;
    kit.pm->Add(w, 0);
    DrawAll(kit, w);
    EXPECT_EQ(kit.At(10, 10), 0xC618);
    EXPECT_EQ(kit.At(12, 12), 0xC618);
    EXPECT_EQ(kit.At(11, 50), 0xFFFF);
    EXPECT_EQ(kit.At(109, 50), 0x8410);
    EXPECT_EQ(kit.At(108, 50), 0x8410);
    EXPECT_EQ(kit.At(106, 50), 0xFFFF);
    EXPECT_EQ(kit.At(50, 14), 0x8410);
    EXPECT_EQ(kit.At(14, 50), 0x8410);
    EXPECT_EQ(kit.At(50, 50), kPaper);
    auto* r = new KitWindow(KitRect(150, 10, 249, 109), KitThing::BorderRecessed);
    r->colors[0] = kPaper;
    kit.pm->Add(r, 0);
    DrawAll(kit, r);
    EXPECT_EQ(kit.At(150, 10), 0x8410);
    EXPECT_EQ(kit.At(151, 50), 0x8410);
    EXPECT_EQ(kit.At(249, 109), 0xFFFF);
    EXPECT_EQ(kit.At(200, 60), kPaper);
    // Switched off: nothing is drawn.
    setoff_flag(1);
    r->colors[0] = 0x07E0;
    DrawAll(kit, r);
    setoff_flag(0);
    EXPECT_EQ(kit.At(200, 60), kPaper);
}

// Guards focus on adding: a focusable child added to the visible current
// window takes the focus; a window taking the focus hands it on.
TEST(KitWindow, AddingAFocusableChildGivesItTheFocus) {
    Toolkit kit;
    auto* w = new KitWindow(KitRect(0, 0, 199, 199), KitThing::BorderNone);
    auto* first = new Recorder(KitRect(10, 10, 40, 40));
    w->Add(first, 0);
    kit.pm->Add(w, 0);
    kit.queue->Flush();
    EXPECT_EQ(kit.pm->inputThing, first);
    auto* later = new Recorder(KitRect(50, 10, 80, 40));
    w->Add(later, 0);
    EXPECT_EQ(kit.pm->inputThing, later);
    auto* border = new Recorder(KitRect(90, 10, 120, 40), 0, KitThing::StatusNonClient);
    w->Add(border, 0);
    EXPECT_EQ(kit.pm->inputThing, later);
    EXPECT_EQ(w->GetDefaultFocus(), nullptr);  // the default is already current
}

// Guards moving and resizing by pen: the outline is drawn and removed by
// XOR, the release applies the limited rectangle.
TEST(KitWindow, PenDragMovesAndResizesWithinLimits) {
    Toolkit kit;
    auto* w = new KitWindow(KitRect(50, 50, 249, 249), KitThing::BorderThick);
    kit.pm->Add(w, 0);
    DrawAll(kit, w);
    const uint16_t before = kit.At(100, 30);
    KitMessage begin(MsgBeginMove, w, nullptr, KitWindow::MoveWhole);
    begin.point = KitPoint(100, 100);
    kit.queue->Push(&begin);
    kit.queue->Flush();
    EXPECT_TRUE(w->status & KitThing::StatusOwnsPointer);
    kit.pm->DispatchMessage(kit.pm, &(begin = Pen(MsgPointerMove, 110, 80)));
    EXPECT_EQ(kit.At(100, 30), (uint16_t)~before);  // the outline's top edge, 20 rows up
    kit.pm->DispatchMessage(kit.pm, &(begin = Pen(MsgPointerMove, 110, 80)));
    EXPECT_EQ(kit.At(100, 30), (uint16_t)~before);
    kit.pm->DispatchMessage(kit.pm, &(begin = Pen(MsgPointerMove, 110, 70)));
    EXPECT_EQ(kit.At(100, 30), before);  // drawn twice: gone
    EXPECT_EQ(kit.At(100, 20), (uint16_t)~before);
    kit.pm->DispatchMessage(kit.pm, &(begin = Pen(MsgPointerUp, 110, 80)));
    EXPECT_EQ(w->fullRect, KitRect(60, 30, 259, 229));
    EXPECT_EQ(kit.At(100, 20), before);
    EXPECT_EQ(w->moveMode, 0);
    EXPECT_FALSE(w->status & KitThing::StatusOwnsPointer);
    EXPECT_EQ(kit.At(100, 30), 0xC618);  // now the window's own frame

    // A window of another type keeps at least 125 pixels of width.
    auto* d = new KitWindow(KitRect(10, 300, 209, 449), KitThing::BorderThick);
    d->type = KitThing::TypeDialog;
    kit.pm->Add(d, 0);
    d->moveMode = KitWindow::MoveRight;
    KitRect r(10, 300, 109, 449);
    d->CheckResizeRect(r);
    EXPECT_EQ(r, KitRect(10, 300, 134, 449));
    d->moveMode = KitWindow::MoveLeft;
    r = KitRect(110, 300, 209, 449);
    d->CheckResizeRect(r);
    EXPECT_EQ(r, KitRect(85, 300, 209, 449));
    d->moveMode = 0;
    // A plain window shrinks by at most its client width minus 4.
    w->moveMode = KitWindow::MoveRight | KitWindow::MoveBottom;
    r = KitRect(60, 30, 65, 35);
    w->CheckResizeRect(r);
    EXPECT_EQ(r.Width(), 200 - (190 - 4));
    EXPECT_EQ(r.Height(), 200 - 190);
    w->moveMode = 0;
}

// Guards resizing by an edge or a corner: only the edges of the mode move.
TEST(KitWindow, EdgeAndCornerDrags) {
    struct Case {
        KitPoint grab;
        KitRect after;
    };
    const Case cases[] = {
        {{52, 52}, KitRect(60, 40, 249, 249)},    // top-left corner: mode 5
        {{248, 150}, KitRect(50, 50, 259, 249)},  // right edge: mode 8
        {{150, 248}, KitRect(50, 50, 249, 239)},  // bottom edge: mode 2
        {{248, 248}, KitRect(50, 50, 259, 239)},  // bottom-right corner: mode 10
    };
    for (const Case& c : cases) {
        Toolkit kit;
        auto* w = new KitWindow(KitRect(50, 50, 249, 249), KitThing::BorderThick);
        kit.pm->Add(w, 0);
        KitMessage begin(MsgBeginMove, w, nullptr, w->BorderContains(c.grab));
        begin.point = c.grab;
        w->Message(begin);
        KitMessage m = Pen(MsgPointerMove, (short)(c.grab.x + 10), (short)(c.grab.y - 10));
        kit.pm->DispatchMessage(kit.pm, &m);
        m = Pen(MsgPointerUp, (short)(c.grab.x + 10), (short)(c.grab.y - 10));
        kit.pm->DispatchMessage(kit.pm, &m);
        EXPECT_EQ(w->fullRect, c.after) << c.grab.x << "," << c.grab.y;
    }
}

// Guards the standard-button row: texts, ids, places and the limit of three.
TEST(KitWindow, StandardButtonRows) {
    Toolkit kit;
    auto row = [&](short style, short extra) {
        auto* w = new KitWindow(KitRect(0, 0, 299, 199), KitThing::BorderNone);
        kit.pm->Add(w, 0);
        w->AddButtons(style, extra);
        std::vector<KitTextButton*> buttons;
        for (KitThing* c = w->Last(); c; c = c->prev) buttons.push_back(static_cast<KitTextButton*>(c));
        return std::make_pair(w, buttons);
    };
    auto [w1, okCancel] = row(0x20 | 0x400, 0);
    ASSERT_EQ(okCancel.size(), 2u);
    EXPECT_STREQ(okCancel[0]->GetText(), "OK");
    EXPECT_EQ(okCancel[0]->id, 1002);
    EXPECT_EQ(okCancel[0]->fullRect, KitRect(5, 158, 102, 192));
    EXPECT_STREQ(okCancel[1]->GetText(), "Cancel");
    EXPECT_EQ(okCancel[1]->fullRect, KitRect(199, 158, 296, 192));
    EXPECT_EQ(okCancel[0]->style, 0x8080);
    EXPECT_EQ(okCancel[0]->colors[0], 0xFFFF);
    auto [w2, ok] = row(0x20, 0);
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0]->fullRect, KitRect(150 - 48, 158, 150 + 49, 192));
    auto [w3, three] = row(0x40 | 0x80 | 0x400, 0);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0]->id, 1006);
    EXPECT_EQ(three[1]->id, 1007);
    EXPECT_EQ(three[2]->id, 1003);
    EXPECT_EQ(three[1]->fullRect.left, 102);
    auto [w4, extras] = row(0x20, 0x08 | 0x20);
    ASSERT_EQ(extras.size(), 3u);
    EXPECT_STREQ(extras[0]->GetText(), "EXE");
    EXPECT_STREQ(extras[1]->GetText(), "OK");
    EXPECT_STREQ(extras[2]->GetText(), "ESC");
    auto [w5, none] = row(0x20 | 0x400 | 0x40 | 0x80, 0);
    EXPECT_TRUE(none.empty());
    short bw = 0, total = 0;
    w5->CalcButtonWidth(&bw, &total, 0x20 | 0x400, 0);
    EXPECT_EQ(bw, 97);
    EXPECT_EQ(total, 2 * 97 + 16);
    w5->CalcButtonWidth(&bw, &total, 0, 0);
    EXPECT_EQ(total, 0);
    w5->CalcButtonWidth(&bw, &total, 0x20 | 0x400 | 0x40 | 0x80, 0);
    EXPECT_EQ(total, 3 * 97 + 32);
}

// An input widget that leaves a state object before a modal run; restoring
// it posts a message that must not reach anybody.
class StatefulInput : public Recorder {
public:
    using Recorder::Recorder;
    struct State : KitInputState {
        explicit State(StatefulInput* o) : owner(o) {}
        void Restore() override {
            ++owner->restored;
            KitMessage noise(MsgRedraw, owner);
            KitThing::MessageQueue()->Push(&noise);
        }
        StatefulInput* owner;
    };
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgSaveInputState && m.pointer) *(KitInputState**)m.pointer = new State(this);
        // The run flushes the queue first: what the user does in the window
        // is queued once the run has begun.
        if (m.type == MsgModalStart)
            for (KitMessage q : duringRun) KitThing::MessageQueue()->Push(&q);
        return Recorder::Message(m);
    }
    int restored = 0;
    std::vector<KitMessage> duringRun;
};

// Guards the modal run: a standard button ends it with its id, the focus
// and the input state come back, and the window is deleted afterwards.
TEST(KitWindow, ModalRunEndsByAStandardButton) {
    Toolkit kit;
    auto* main = new KitWindow(KitRect(0, 0, 319, 527), KitThing::BorderNone);
    auto* input = new StatefulInput(KitRect(10, 10, 100, 40));
    main->Add(input, 0);
    kit.pm->Add(main, 0);
    kit.queue->Flush();
    ASSERT_EQ(kit.pm->inputThing, input);
    bool gone = false;
    auto* dialog = new Watched(KitRect(20, 100, 299, 299), KitThing::BorderThin, &gone);
    dialog->AddButtons(0x20 | 0x400, 0);
    KitThing* ok = dialog->Find(1002, 0);
    ASSERT_NE(ok, nullptr);
    const KitPoint centre = ok->clientRect.Center();
    input->duringRun = {Pen(MsgPointerDown, centre.x, centre.y), Pen(MsgPointerUp, centre.x, centre.y)};
    EXPECT_EQ(dialog->Execute(), 1002);
    EXPECT_EQ(dialog->executing, 1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(kit.pm->inputThing, input);
    EXPECT_EQ(input->restored, 1);
    EXPECT_EQ(input->Count(MsgSaveInputState), 1);
    EXPECT_EQ(input->Count(MsgModalStart), 1);
    EXPECT_EQ(input->Count(MsgModalPrepare), 1);
    KitMessage m;
    bool noise = false, destroy = false;
    for (const KitMessage& q : kit.Drain()) {
        noise |= q.type == MsgRedraw && q.target == input;
        destroy |= q.type == MsgDestroy && q.source == dialog;
        if (q.type == MsgDestroy) m = q;
    }
    EXPECT_FALSE(noise);
    ASSERT_TRUE(destroy);
    kit.pm->Message(m);
    EXPECT_TRUE(gone);
}

// Guards the other ends of a run: a close answers 1000, the exit message
// answers 20 and ends the main loop too, and a popped-up window that closes
// itself stays alive.
TEST(KitWindow, CloseExitAndPopup) {
    Toolkit kit;
    auto* main = new RecorderWindow(KitRect(0, 0, 319, 527));
    kit.pm->Add(main, 0);
    bool gone = false;
    auto* w = new Watched(KitRect(20, 20, 200, 200), KitThing::BorderThin, &gone);
    KitMessage close(MsgClose, w);
    kit.queue->Push(&close);
    EXPECT_EQ(w->Popup(false), 1000);
    EXPECT_EQ(w->parent, nullptr);
    for (const KitMessage& q : kit.Drain()) EXPECT_FALSE(q.type == MsgDestroy && q.source == w);
    EXPECT_FALSE(gone);
    KitMessage exit(MsgExit);
    kit.queue->Push(&exit);
    EXPECT_EQ(w->Popup(false), 20);
    int exits = 0;
    for (const KitMessage& q : kit.Drain()) exits += q.type == MsgExit && q.target == kit.pm;
    EXPECT_EQ(exits, 2);
    kit.pm->Remove(w, 0);
    delete w;
    EXPECT_TRUE(gone);
}

// Guards the close key: 653 with the shift bit closes a top-level window.
TEST(KitWindow, CloseKeyOnTopLevelWindows) {
    Toolkit kit;
    auto* w = new KitWindow(KitRect(0, 0, 99, 99), KitThing::BorderNone);
    kit.pm->Add(w, 0);
    KitMessage key(MsgKeyDown, w, nullptr, 653);
    key.number = 0x4;
    w->Message(key);
    auto queued = kit.Drain();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, MsgClose);
    EXPECT_EQ(queued[0].target, w);
    key.number = 0;
    w->Message(key);
    EXPECT_TRUE(kit.Drain().empty());
}

// Guards the bars of the when-needed modes: they come when the content
// outgrows the client and go when it fits again, giving the room back.
TEST(KitWindow, ScrollBarsComeAndGoWithTheContent) {
    Toolkit kit;
    auto* w = new KitWindow(KitRect(0, 0, 199, 199), KitThing::BorderNone);
    auto* tall = new Block(KitRect(10, 10, 60, 400), 0xF800);
    tall->status &= (unsigned short)~KitThing::StatusAcceptsFocus;
    w->Add(tall, 0);
    w->SetScrollMode(KitWindow::ScrollVerticalAuto | KitWindow::ScrollHorizontalAuto);
    kit.pm->Add(w, 0);
    ASSERT_NE(w->vScroll, nullptr);
    EXPECT_EQ(w->hScroll, nullptr);
    EXPECT_EQ(w->clientRect, KitRect(0, 0, 174, 199));
    EXPECT_EQ(w->vScroll->fullRect, KitRect(175, 0, 199, 199));
    EXPECT_EQ(w->vScroll->info.maximum, 401);
    EXPECT_EQ(w->vScroll->info.visible, 200);
    DrawAll(kit, w);
    EXPECT_EQ(kit.At(190, 100), 0xFFFF);  // the bar's track
    // Shrinking the content drops the bar.
    tall->Resize(KitRect(10, 10, 60, 100));
    w->CheckAutoScroll();
    EXPECT_EQ(w->vScroll, nullptr);
    EXPECT_EQ(w->clientRect, KitRect(0, 0, 199, 199));
    // Both fixed bars, with the square between them.
    w->SetScrollMode(KitWindow::ScrollVertical | KitWindow::ScrollHorizontal);
    ASSERT_NE(w->hScroll, nullptr);
    ASSERT_NE(w->vScroll, nullptr);
    EXPECT_EQ(w->clientRect, KitRect(0, 0, 174, 174));
    EXPECT_EQ(w->hScroll->fullRect, KitRect(0, 175, 174, 199));
    w->SetScrollMode(0);
    EXPECT_EQ(w->vScroll, nullptr);
    EXPECT_EQ(w->hScroll, nullptr);
    EXPECT_EQ(w->clientRect, KitRect(0, 0, 199, 199));
    EXPECT_EQ(w->GetScrollMode(), 0);
}

// Guards scrolling: the children move, the screen is moved instead of
// redrawn and only the uncovered strip is painted again.
TEST(KitWindow, ScrollingMovesTheScreenAndRedrawsTheStrip) {
    Toolkit kit;
    auto* w = new KitWindow(KitRect(0, 0, 199, 199), KitThing::BorderNone);
    w->colors[0] = kPaper;
    auto* block = new Block(KitRect(20, 100, 80, 300), 0xF800);
    w->Add(block, 0);
    kit.pm->Add(w, 0);
    w->status |= KitThing::StatusCurrent;
    DrawAll(kit, w);
    kit.screen->Pixels()[150 * 320 + 150] = 0x1234;  // a pixel no widget draws
    const int draws = block->draws;
    KitMessage scroll(MsgVScroll, w, w, 100);
    scroll.number = 120;  // from 100 to 120: the content moves 20 rows up
    w->Message(scroll);
    EXPECT_EQ(block->fullRect, KitRect(20, 80, 80, 280));
    EXPECT_EQ(kit.At(150, 130), 0x1234);  // moved with the screen
    EXPECT_EQ(kit.At(150, 190), kPaper);  // the strip, painted again
    EXPECT_EQ(kit.At(50, 190), 0xF800);
    EXPECT_EQ(kit.At(50, 79), kPaper);
    EXPECT_EQ(block->draws, draws + 1);
    EXPECT_EQ(block->clipRect, KitRect(20, 80, 80, 199));  // clipping put back
    // Horizontal, to the right.
    KitMessage right(MsgHScroll, w, w, 10);
    right.number = 0;
    w->Message(right);
    EXPECT_EQ(block->fullRect.left, 30);
    EXPECT_EQ(kit.At(160, 130), 0x1234);
}

// Guards ScrollHVRectOnScreen: a visible rectangle changes nothing; one below
// the view scrolls it wholly into view, its last row too, within the
// content's limits.
TEST(KitWindow, ScrollRectIntoView) {
    Toolkit kit;
    auto* w = new KitWindow(KitRect(0, 0, 199, 199), KitThing::BorderNone);
    auto* block = new Block(KitRect(20, 0, 80, 499), 0xF800);
    w->Add(block, 0);
    w->SetScrollMode(KitWindow::ScrollVerticalAuto);
    kit.pm->Add(w, 0);
    kit.Drain();
    w->ScrollRectOnScreen(KitRect(20, 50, 80, 60));
    EXPECT_TRUE(kit.Drain().empty());
    EXPECT_EQ(block->fullRect.top, 0);
    // Its last row, 310, becomes the view's last (rows 111 to 310 show).
    w->ScrollRectOnScreen(KitRect(20, 290, 80, 310));
    EXPECT_EQ(block->fullRect.top, -(311 - 200));
    EXPECT_EQ(w->vScroll->info.current, 311 - 200);
    bool redraw = false;
    for (const KitMessage& q : kit.Drain()) redraw |= q.type == MsgRedraw && q.target == w;
    EXPECT_TRUE(redraw);
    // Past the end of the content: limited to the last position.
    w->ScrollHVRectOnScreen(KitRect(20, 900, 80, 950), 2);
    EXPECT_EQ(block->fullRect.bottom, 199);
}

} // namespace kitwindow_tests
