// The floating toolbar over the headless frame buffer: its grid, the
// signals its owner receives and the pressed look of its buttons.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "apps/graphics/QDFloatToolbar.h"
#include "core/KitBitmap.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/KitSignal.h"

namespace float_toolbar_test {

using kittest::Pen;

// All 64 bits are set, so a released button shows exactly 64 black pixels, the number the pen tap
// test expects from Dark.
const unsigned char kSquare[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
KitBitmap gSquare = KitConstBitmap1(kSquare, 8, 8, 0x0000);

// Five tools; the end entry carries the group id.
QDMultiButtonDescription gTools[] = {{&gSquare, 501, "a"}, {&gSquare, 502, "b"}, {&gSquare, 503, "c"},
                                     {&gSquare, 504, "d"}, {&gSquare, 505, "e"}, {nullptr, 0, nullptr}};
// With a nonzero id in the end entry, a signal's type comes from the group and its data word is
// the button's id. With 0 there, as in gTools, the type is built from the button's own id.
QDMultiButtonDescription gGroup[] = {{&gSquare, 11, "a"}, {&gSquare, 12, "b"}, {nullptr, 1200, nullptr}};

// Records every message with its data word.
class Owner : public KitWindow {
public:
    Owner() : KitWindow(KitRect(0, 0, 319, 527), KitThing::BorderNone) {}
    // Records the message before the base class handles it, so the list holds whatever reached the
    // owner, in order of arrival.
    unsigned short Message(const KitMessage& m) override {
        got.emplace_back(m.type, m.data);
        return KitWindow::Message(m);
    }
    // Counts the recorded types from 128 up and so leaves out the lower-numbered messages. Tests
    // use it to show that nothing beyond the expected signals arrived.
    int Signals() const {
        int n = 0;
        for (const auto& g : got) n += g.first >= 128;
        return n;
    }
    int Count(unsigned short type, unsigned short data) const {
        int n = 0;
        for (const auto& g : got) n += g.first == type && g.second == data;
        return n;
    }
    std::vector<std::pair<unsigned short, unsigned short>> got;
};

// Puts a recording owner window on the toolkit's screen. The toolbars under test name it as the
// receiver of their signals.
struct ToolbarKit : kittest::Toolkit {
    ToolbarKit() {
        owner = new Owner;
        pm->Add(owner, 0);
    }
    // Pushes the whole sequence before flushing, so a tap's down, move and up are handled in one
    // run of the queue. The loop copies each message because the elements of an initializer list
    // are const and Push is given an address.
    void Run(std::initializer_list<KitMessage> messages) {
        for (KitMessage m : messages) queue->Push(&m);
        queue->Flush();
    }
    // Black pixels inside a button's cell, edges left out.
    int Dark(QDFloatToolbar* t, int index) {
        KitRect r;
        t->GetButtonRect(index, r);
        int n = 0;
        for (int y = r.top + 1; y < r.bottom; ++y)
            for (int x = r.left + 1; x < r.right; ++x) n += At(x, y) == 0x0000;
        return n;
    }
    // A button counts as pressed when more than half of its inner pixels are black. The 64 pixels
    // of a released bitmap stay far below half of a cell 30 wide and 26 high.
    bool Pressed(QDFloatToolbar* t, int index) {
        KitRect r;
        t->GetButtonRect(index, r);
        return Dark(t, index) * 2 > (r.right - r.left - 1) * (r.bottom - r.top - 1);
    }
    // Asks the toolbar for the button's present rectangle, so the point is still right after the
    // toolbar has been dragged.
    KitPoint Centre(QDFloatToolbar* t, int index) {
        KitRect r;
        t->GetButtonRect(index, r);
        return KitPoint((short)((r.left + r.right) / 2), (short)((r.top + r.bottom) / 2));
    }
    Owner* owner = nullptr;
};

TEST(FloatToolbar, GridFromButtonsPerLineAndLayoutBit) {
    ToolbarKit kit;
    KitRect r(20, 100, 50, 125); // cells 30 wide, 26 high
    // The rectangle goes in as the size and place of one cell and comes back as that of the whole
    // toolbar. Five tools at two per line need three rows, the last one half empty.
    QDFloatToolbar byRows(r, kit.owner, gTools, 2, 0, 1, 0);
    EXPECT_EQ(byRows.columns, 2);
    EXPECT_EQ(byRows.rows, 3);
    EXPECT_EQ(byRows.maxIndex, 4);
    EXPECT_EQ(r.right, 20 + 2 * 30 + 1);
    EXPECT_EQ(r.bottom, 100 + byRows.titleHeight + 3 * 26 + 1);
    EXPECT_TRUE(r == byRows.fullRect);
    EXPECT_EQ(byRows.title->fullRect.right, r.right);
    EXPECT_EQ(byRows.title->fullRect.top, r.top);
    // The sixth cell is empty and cannot be chosen.
    EXPECT_EQ(byRows.PointToIndex(KitPoint((short)(20 + 45), (short)(100 + byRows.titleHeight + 2 * 26 + 10))), 5);
    EXPECT_EQ(byRows.GetBitmap(5), nullptr);
    int row = 0, column = 0;
    // Rows and columns count from 1 while indexes count from 0: index 4 is row 3, column 1, folded
    // into 31 for a single comparison.
    byRows.IndexToRowCol(4, row, column);
    EXPECT_EQ(row * 10 + column, 31);
    EXPECT_EQ(byRows.RowColToIndex(3, 1), 4);
    // The title strip is no button.
    EXPECT_EQ(byRows.PointToIndex(KitPoint(30, 105)), -1);

    KitRect c(20, 100, 50, 125);
    // With the layout bit clear, the two buttons per line are counted downwards, which swaps the
    // grid to three columns and two rows.
    QDFloatToolbar byColumns(c, kit.owner, gTools, 2, 0, 0, 0);
    EXPECT_EQ(byColumns.columns, 3);
    EXPECT_EQ(byColumns.rows, 2);

    // Too far right: moved left to end at the screen's width.
    KitRect e(280, 100, 310, 125);
    QDFloatToolbar edge(e, kit.owner, gTools, 2, 0, 1, 0);
    // The toolbar is 2·30 + 1 = 61 wide and would end at 341, so its left edge moves from 280 to
    // 259.
    EXPECT_EQ(e.right, 320);
    EXPECT_EQ(e.left, 320 - 61);
}

TEST(FloatToolbar, SignalsCarryTheGroupOrTheButtonId) {
    ToolbarKit kit;
    KitRect r(20, 100, 50, 125);
    QDFloatToolbar group(r, kit.owner, gGroup, 2, 0, 1, 0);
    group.selected = 1;
    group.SendSignal(8);
    KitRect s(20, 200, 50, 225);
    QDFloatToolbar own(s, kit.owner, gTools, 2, 0, 1, 0);
    own.selected = 2;
    own.SendSignal(8);
    // Without a selection nothing is sent, which is why the total below stays at 2.
    own.selected = -1;
    own.SendSignal(8);
    // The signals wait in the queue; the owner has seen none of them before this flush.
    kit.queue->Flush();
    EXPECT_EQ(kit.owner->Count(19336, 12), 1);
    EXPECT_EQ(kit.owner->Count(SignalType(503, 8), 503), 1);
    EXPECT_EQ(kit.owner->Signals(), 2);
}

TEST(FloatToolbar, PenTapDrawsPressedAndSignalsTheOwner) {
    ToolbarKit kit;
    KitRect r(20, 100, 50, 125);
    // Declared after the kit, so the handle is destroyed first, while the kit still exists.
    PQDFloatToolbar handle;
    handle = new QDFloatToolbar(r, kit.owner, gTools, 2, 0, 1, 0);
    QDFloatToolbar* t = handle.toolbar;
    kit.Begin();
    handle.Show(true);
    kit.End();
    EXPECT_EQ(handle.shown, 1);
    EXPECT_EQ(t->parent, kit.pm);
    EXPECT_FALSE(kit.Pressed(t, 3));
    EXPECT_EQ(kit.Dark(t, 3), 64); // the released bitmap alone

    const KitPoint p = kit.Centre(t, 3);
    kit.Run({Pen(MsgPointerDown, p.x, p.y)});
    EXPECT_TRUE(kit.Pressed(t, 3));
    // Pressing only changes the look. The signal is sent when the pen is lifted.
    EXPECT_EQ(kit.owner->Count(SignalType(504, 8), 504), 0);
    kit.Run({Pen(MsgPointerUp, p.x, p.y)});
    EXPECT_EQ(kit.owner->Count(SignalType(504, 8), 504), 1);
    // Push buttons come back up.
    EXPECT_FALSE(kit.Pressed(t, 3));
    EXPECT_EQ(t->selected, 3);

    // Sliding the pen to another button before letting go chooses that.
    const KitPoint q = kit.Centre(t, 0);
    // The press on button 3 is given up as the pen slides away, and the button under the pen at
    // the end is the one that signals.
    kit.Run({Pen(MsgPointerDown, p.x, p.y), Pen(MsgPointerMove, q.x, q.y), Pen(MsgPointerUp, q.x, q.y)});
    EXPECT_EQ(kit.owner->Count(SignalType(501, 8), 501), 1);
    EXPECT_FALSE(kit.Pressed(t, 0) || kit.Pressed(t, 3));

    handle.Show(false);
    EXPECT_EQ(t->parent, nullptr);
}

TEST(FloatToolbar, LatchingKeepsTheChoicePressed) {
    ToolbarKit kit;
    KitRect r(20, 100, 50, 125);
    PQDFloatToolbar handle;
    handle = new QDFloatToolbar(r, kit.owner, gTools, 2, 0, 1, QDFloatToolbar::StyleLatching);
    QDFloatToolbar* t = handle.toolbar;
    kit.Begin();
    handle.Show(true);
    kit.End();
    // A latching toolbar shows its first button pressed before any tap.
    EXPECT_TRUE(kit.Pressed(t, 0));
    const KitPoint p = kit.Centre(t, 2);
    kit.Run({Pen(MsgPointerDown, p.x, p.y), Pen(MsgPointerUp, p.x, p.y)});
    EXPECT_TRUE(kit.Pressed(t, 2));
    EXPECT_FALSE(kit.Pressed(t, 0));
    EXPECT_EQ(kit.owner->Count(SignalType(503, 8), 503), 1);
    // Chosen by command id, and an id not in the list changes nothing.
    t->ButtonId(505);
    EXPECT_TRUE(kit.Pressed(t, 4));
    EXPECT_FALSE(kit.Pressed(t, 2));
    t->ButtonId(999);
    // Index 5 is the empty sixth cell. Like the unknown id 999 it is refused, so index 4, chosen
    // through id 505, stays selected.
    t->SetIndex(5, true);
    EXPECT_EQ(t->selected, 4);
}

TEST(FloatToolbar, TitleDragsCloseTellsTheOwnerAndTheHandleOwns) {
    ToolbarKit kit;
    KitRect r(20, 100, 50, 125);
    PQDFloatToolbar first;
    first = new QDFloatToolbar(r, kit.owner, gTools, 2, 0, 1, 0);
    QDFloatToolbar* t = first.toolbar;
    kit.Begin();
    first.Show(true);
    kit.End();
    // The pen goes down on the title strip and moves by (30, 20), which takes the corner from (20,
    // 100) to (50, 120). Dragging the title sends no signal.
    kit.Run({Pen(MsgPointerDown, 30, 105), Pen(MsgPointerMove, 60, 125), Pen(MsgPointerUp, 60, 125)});
    EXPECT_EQ(t->fullRect.left, 50);
    EXPECT_EQ(t->fullRect.top, 120);
    EXPECT_EQ(kit.owner->Signals(), 0);
    // The grid went with it.
    EXPECT_EQ(t->PointToIndex(kit.Centre(t, 1)), 1);

    // Handing over empties the first handle.
    PQDFloatToolbar second;
    // The assignment passes on the toolbar together with its shown state, so that one handle is
    // left holding the pointer.
    second = first;
    EXPECT_EQ(first.toolbar, nullptr);
    EXPECT_EQ(second.shown, 1);

    // Closing takes the toolbar off the screen but does not destroy it: t is still read below, and
    // the handle can show it again.
    kit.Run({KitMessage(MsgClose, t)});
    EXPECT_EQ(t->parent, nullptr);
    EXPECT_EQ(kit.owner->Count(QDFloatToolbar::MsgToolbarClosed, 0), 1);
    // Shown again after the close, then destroyed with the handle.
    second.Show(true);
    EXPECT_EQ(t->parent, kit.pm);
}

} // namespace float_toolbar_test
