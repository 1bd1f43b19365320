#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "toolkit/kit/KitArtCanvas.h"
#include "toolkit/widgets/KitControlArt.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDLayout.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/kit/KitSignal.h"

namespace qdtool_tests {

using widgettest::WidgetKit;

// One-bit 8 x 8 tool icons: a filled square, told apart by their ids.
constexpr const char* kSquare[8] = {"########", "########", "########", "########",
                                    "########", "########", "########", "########"};
constexpr auto kSquareBits = kit_art::PaintBits<8, 8>(kSquare);
KitBitmap gIcon = KitConstBitmap1(kSquareBits.bytes, 8, 8, 0x5ACB);

QDMultiButtonDescription gSeven[] = {
    {&gIcon, 101, "Zoom"}, {&gIcon, 102, "Pan"},  {&gIcon, 103, "Box"},   {&gIcon, 104, "In"},
    {&gIcon, 105, "Out"},  {&gIcon, 106, "Fit"},  {&gIcon, 107, "Trace"}, {nullptr, 0, nullptr},
};
QDMultiButtonDescription gThree[] = {
    {&gIcon, 103, "Box"}, {&gIcon, 201, "A"}, {&gIcon, 202, "B"}, {nullptr, 0, nullptr}};
QDMultiButtonDescription gShared[] = {{&gIcon, 11, "a"}, {&gIcon, 12, "b"}, {nullptr, 900, nullptr}};
QDMultiButtonDescription gEmpty[] = {{nullptr, 0, nullptr}};
QDMultiButtonDescription gOne[] = {{&gIcon, 31, "only"}, {nullptr, 0, nullptr}};

struct ToolKit : WidgetKit {
    QDDropDownButton* Make(const QDMultiButtonDescription* items, char breadth = 3, int flags = 1) {
        KitRect r(20, 60, 0, 0);
        auto* b = new QDDropDownButton(r, items, breadth, 0, flags, 0x8000);
        frame->Add(b, 1);
        Drain();
        return b;
    }
    std::vector<unsigned short> Signals() { return frame->Types(); }
};

// Guards the parts and the list checks: the fixed size, the two parts, and
// indexes that name no item (past a short list, negative, an empty list)
// change nothing and read nothing.
TEST(QDDropDownButton, PartsAndIndexChecks) {
    ToolKit kit;
    QDDropDownButton* b = kit.Make(gThree);
    EXPECT_EQ(b->fullRect, KitRect(20, 60, 83, 96));
    EXPECT_EQ(b->type, QDDropDownButton::TypeDropDownButton);
    EXPECT_EQ(b->iconButton->fullRect, KitRect(20, 60, 59, 96));
    EXPECT_EQ(b->arrowButton->fullRect, KitRect(59, 60, 83, 96));
    EXPECT_EQ(b->iconButton->id, QDDropDownButton::IconId);
    EXPECT_EQ(b->arrowButton->bitmap, &gbBigDArrowBitmap);
    EXPECT_EQ(b->GetMaxIndex(), 2);
    b->SetIndex(5);
    b->SetIndex(-1);
    EXPECT_EQ(b->currentIndex, 0);
    b->SetIndex(2);
    EXPECT_EQ(b->ButtonId(), 202);
    EXPECT_EQ(b->GetIndex(201), 1);
    EXPECT_EQ(b->GetIndex(999), -1);
    b->ButtonId(999, true);
    EXPECT_EQ(b->currentIndex, 2);
    EXPECT_FALSE(b->iconButton->IsRolloverLocked());
    b->ButtonId(201, true);
    EXPECT_EQ(b->currentIndex, 1);
    EXPECT_TRUE(b->iconButton->IsRolloverLocked());

    // A new list keeps the current item's id, or falls back to item 0.
    b->SetDescription(gSeven, 3, 0, 1);
    EXPECT_EQ(b->ButtonId(), 101);
    b->SetDescription(gThree, 3, 0, 1);
    b->SetIndex(0);
    b->SetDescription(gSeven, 3, 0, 1);
    EXPECT_EQ(b->ButtonId(), 103);

    QDDropDownButton* empty = kit.Make(gEmpty, 0);
    EXPECT_EQ(empty->GetMaxIndex(), 255);
    empty->SetIndex(3);
    EXPECT_EQ(empty->ButtonId(), 0);
    empty->CreateButtonGrid();
    ASSERT_NE(empty->grid, nullptr);
    EXPECT_EQ(empty->grid->rows, 1);
    EXPECT_EQ(empty->grid->columns, 1);
    EXPECT_EQ(empty->grid->GetBitmap(0), nullptr);
    EXPECT_EQ(empty->grid->GetBitmap(200), nullptr);
    kit.Paint(empty->grid);
    empty->DeleteButtonGrid();
}

// Guards the pen on the parts: a press on the icon re-applies the current
// item, a press on the arrow opens the palette, a pick makes that item
// current and signals it, a release outside every item closes the palette
// without a change, and Esc closes it too.
TEST(QDDropDownButton, PaletteOpensPicksAndCloses) {
    ToolKit kit;
    QDDropDownButton* b = kit.Make(gSeven);
    kit.ClickAt(b->iconButton);
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{SignalType(101)}));
    EXPECT_EQ(kit.frame->seen[0].data, 101);

    kit.ClickAt(b->arrowButton);
    ASSERT_NE(b->grid, nullptr);
    EXPECT_TRUE(b->arrowButton->IsPressed());
    EXPECT_EQ(b->grid->parent, kit.pm);
    EXPECT_EQ(b->grid->columns, 3);
    EXPECT_EQ(b->grid->rows, 3);
    EXPECT_EQ(b->grid->currentIndex, 0);
    KitRect cell;
    ASSERT_TRUE(b->grid->GetButtonRect(4, cell));
    const KitPoint pick = cell.Center();
    kit.Click(pick.x, pick.y);
    EXPECT_EQ(b->grid, nullptr);
    EXPECT_FALSE(b->arrowButton->IsPressed());
    EXPECT_EQ(b->currentIndex, 4);
    EXPECT_EQ(b->iconButton->bitmap, &gIcon);
    EXPECT_EQ(kit.Signals().back(), SignalType(105));

    // An empty cell of the last row: no change, no signal.
    kit.frame->seen.clear();
    kit.ClickAt(b->arrowButton);
    ASSERT_TRUE(b->grid->GetButtonRect(8, cell));
    const KitPoint empty = cell.Center();
    kit.Click(empty.x, empty.y);
    EXPECT_EQ(b->grid, nullptr);
    EXPECT_EQ(b->currentIndex, 4);
    EXPECT_TRUE(kit.Signals().empty());

    // Keys while open: arrows move the highlight, Enter picks, Esc leaves.
    kit.ClickAt(b->arrowButton);
    kit.Key(609);
    EXPECT_EQ(b->grid->currentIndex, 5);
    kit.Key(607);  // row 2 of column 2 is empty: on to row 0
    EXPECT_EQ(b->grid->currentIndex, 2);
    kit.Key(13);
    EXPECT_EQ(b->grid, nullptr);
    EXPECT_EQ(b->ButtonId(), 103);
    EXPECT_EQ(kit.Signals().back(), SignalType(103));
    kit.ClickAt(b->arrowButton);
    kit.Key(609);
    kit.Key(27);
    EXPECT_EQ(b->grid, nullptr);
    EXPECT_EQ(b->ButtonId(), 103);
}

// Guards the end entry's id: with one, every signal uses it and carries the
// current item's id as data.
TEST(QDDropDownButton, EndEntryIdSignalsForEveryItem) {
    ToolKit kit;
    QDDropDownButton* b = kit.Make(gShared, 2);
    b->SetIndex(1);
    kit.ClickAt(b->iconButton);
    ASSERT_EQ(kit.frame->seen.size(), 1u);
    EXPECT_EQ(kit.frame->seen[0].type, SignalType(900));
    EXPECT_EQ(kit.frame->seen[0].data, 12);
}

// Guards SetHidden: it answers the previous flag, a hidden-flagged button
// ignores show messages, and showing again works.
TEST(QDDropDownButton, HiddenFlag) {
    ToolKit kit;
    QDDropDownButton* b = kit.Make(gThree);
    EXPECT_FALSE(b->SetHidden(true, true));
    EXPECT_FALSE(b->IsVisible());
    EXPECT_TRUE(b->SetHidden(true, false));
    b->Message(KitMessage(MsgShow, b, kit.frame));
    EXPECT_FALSE(b->IsVisible());
    EXPECT_TRUE(b->SetHidden(false, true));
    EXPECT_TRUE(b->IsVisible());
}

// Guards the palette's layout and hit tests: rows and columns by breadth
// and flag, the one-pixel-early hit boundaries, the wrapping keys that skip
// empty cells, and a breadth of 0 that counts as 1.
TEST(QDButtonGrid, LayoutHitsAndKeys) {
    ToolKit kit;
    struct Layout {
        const QDMultiButtonDescription* items;
        char breadth;
        int flags;
        int rows, columns;
    };
    QDMultiButtonDescription four[] = {gSeven[0], gSeven[1], gSeven[2], gSeven[3], {nullptr, 0, nullptr}};
    for (const Layout& c : {Layout{gSeven, 3, 1, 3, 3}, Layout{gSeven, 3, 0, 3, 3}, Layout{four, 3, 1, 2, 3},
                            Layout{four, 3, 0, 3, 2}, Layout{four, 0, 1, 4, 1}, Layout{gOne, 0, 0, 1, 1}}) {
        QDDropDownButton* b = kit.Make(c.items, c.breadth, c.flags);
        QDButtonGrid grid(b, KitRect(0, 0, 45, 39), 0, 1);
        EXPECT_EQ(grid.rows, c.rows) << (int)c.breadth << c.flags;
        EXPECT_EQ(grid.columns, c.columns) << (int)c.breadth << c.flags;
        EXPECT_EQ(grid.fullRect, KitRect(20, 95, (short)(20 + c.columns * 45 + 9), (short)(96 + c.rows * 39 + 14)));
        EXPECT_EQ(grid.clientRect, KitRect(24, 102, (short)(grid.fullRect.right - 6), (short)(grid.fullRect.bottom - 9)));
    }

    QDDropDownButton* b = kit.Make(gSeven);
    b->CreateButtonGrid();
    QDButtonGrid* grid = b->grid;
    const KitRect& c = grid->clientRect;
    struct Hit {
        int dx, dy;
        short index;
    };
    for (const Hit& h : {Hit{0, 0, 0}, Hit{43, 0, 0}, Hit{44, 0, 1}, Hit{0, 37, 0}, Hit{0, 38, 3}, Hit{-1, 0, -1},
                         Hit{133, 115, 8}}) {
        EXPECT_EQ(grid->PointToIndex(KitPoint((short)(c.left + h.dx), (short)(c.top + h.dy))), h.index)
            << h.dx << "," << h.dy;
    }
    short row = 0, column = 0;
    grid->IndexToRowCol(7, row, column);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(grid->RowColToIndex(3, 2), 7);

    struct Key {
        short from, key, to;
    };
    for (const Key& k : {Key{6, 609, 6}, Key{0, 606, 6}, Key{2, 607, 5}, Key{5, 607, 2}, Key{0, 608, 2},
                         Key{3, 608, 5}}) {
        grid->SetIndex(k.from);
        grid->KeyHandler(k.key);
        EXPECT_EQ(grid->currentIndex, k.to) << k.from << " " << k.key;
    }
    grid->SetIndex(1);
    grid->MoveRow(1);
    EXPECT_EQ(grid->currentIndex, 4);
    grid->SetIndex(3);
    grid->MoveCol(-1);
    EXPECT_EQ(grid->currentIndex, 5);
    b->DeleteButtonGrid();
}

// Guards the palette's look: the shadow lines, the framed panel with its
// top band, and a highlighted cell's face and black icon.
TEST(QDButtonGrid, DrawsPanelAndCells) {
    ToolKit kit;
    QDDropDownButton* b = kit.Make(gSeven);
    b->CreateButtonGrid();
    QDButtonGrid* grid = b->grid;
    kit.Paint(grid);
    const KitRect& f = grid->fullRect;
    const short L = f.left, T = f.top, R = f.right, B = f.bottom;
    struct Pixel {
        int x, y;
        uint16_t colour;
    };
    for (const Pixel& p : {Pixel{L + 1, B - 3, 0x7BCF}, Pixel{L + 5, B - 2, 0x9CD3}, Pixel{L + 5, B - 1, 0xCE79},
                           Pixel{L + 5, B, 0xEF7D}, Pixel{R - 1, T + 10, 0xCE79}, Pixel{R, T + 10, 0xEF7D},
                           Pixel{L, T + 10, 0x7BEF}, Pixel{R - 2, T + 10, 0x7BEF}, Pixel{L + 5, T + 1, 0xE71C},
                           Pixel{L + 1, T + 2, 0xE71C}, Pixel{L + 5, T + 2, 0xFFFF}, Pixel{L + 5, T + 4, 0xEF7D}})
        EXPECT_EQ(kit.At(p.x, p.y), p.colour) << p.x - L << "," << p.y - T;
    KitRect cell;
    ASSERT_TRUE(grid->GetButtonRect(0, cell));
    const int x = cell.left + 2 + (42 - 8) / 2, y = cell.top + 2 + (36 - 8) / 2;
    EXPECT_EQ(kit.At(x + 3, y + 3), 0x0000);  // highlighted: black, once
    ASSERT_TRUE(grid->GetButtonRect(1, cell));
    const int x1 = cell.left + 2 + 17, y1 = cell.top + 2 + 14;
    EXPECT_EQ(kit.At(x1 + 3, y1 + 3), 0x5ACB);
    EXPECT_EQ(kit.At(x1 + 3, y1 + 9), 0xE71C);  // the shadow two rows lower
    ASSERT_TRUE(grid->GetButtonRect(8, cell));
    EXPECT_EQ(kit.Count(cell, 0x5ACB), 0);  // an empty cell
    b->DeleteButtonGrid();
}

// Guards the multi-state button: cycling signals the ids of the entries in
// turn, the press-shows-second kind shows entry 1 only while pressed (and
// never reads past a one-entry list), and unknown ids change nothing.
TEST(QDMultiButton, CyclesAndShowsTheSecondEntry) {
    ToolKit kit;
    KitRect r(10, 10, 50, 46);
    auto* cycle = new QDMultiButton(r, gThree, 0x8000, false);
    kit.frame->Add(cycle, 1);
    for (int i = 0; i < 3; ++i) kit.ClickAt(cycle);
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{SignalType(201), SignalType(202), SignalType(103)}));
    EXPECT_EQ(cycle->currentIndex, 0);
    EXPECT_STREQ(cycle->analyticsMessage, "B");  // the entry shown at the release
    cycle->ButtonId(999);
    EXPECT_EQ(cycle->currentIndex, 0);
    cycle->SetIndex(7);
    EXPECT_EQ(cycle->currentIndex, 0);
    cycle->SetIndex(2);
    cycle->SetDescription(gSeven);
    EXPECT_EQ(cycle->currentIndex, 0);
    cycle->SetDescription(gThree);
    EXPECT_EQ(cycle->id, 103);

    KitRect r2(60, 10, 100, 46);
    auto* press = new QDMultiButton(r2, gThree, 0x8000, true);
    kit.frame->Add(press, 1);
    kit.frame->seen.clear();
    kit.Press(80, 20);
    EXPECT_EQ(press->currentIndex, 1);
    EXPECT_EQ(press->id, 201);
    kit.Release(80, 20);
    EXPECT_EQ(press->currentIndex, 0);
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{SignalType(103)}));

    KitRect r3(110, 10, 150, 46);
    auto* lonely = new QDMultiButton(r3, gOne, 0x8000, true);
    kit.frame->Add(lonely, 1);
    kit.Press(130, 20);
    EXPECT_EQ(lonely->currentIndex, 0);
    kit.Release(130, 20);
}

// Guards the toggle: without signal 8 in its mask it signals 9 on and 10
// off and shows entry 1 while on; a stays-on toggle pressed twice stays on
// and signals 9 both times.
TEST(QDToggleButton, SwitchesOnAndOff) {
    ToolKit kit;
    QDMultiButtonDescription look[] = {{&gIcon, 301, "off"}, {&gIcon, 302, "on"}, {nullptr, 0, nullptr}};
    KitRect r(10, 10, 50, 46);
    auto* toggle = new QDToggleButton(r, look, 0x8000, false);
    toggle->signalMask = 0;
    kit.frame->Add(toggle, 1);
    EXPECT_EQ(toggle->type, KitBitmapButton::TypeToolbarButton);
    kit.ClickAt(toggle);
    EXPECT_TRUE(toggle->IsLocked());
    EXPECT_EQ(toggle->currentIndex, 1);
    kit.ClickAt(toggle);
    EXPECT_FALSE(toggle->IsLocked());
    EXPECT_EQ(toggle->currentIndex, 0);
    // Each signal first moves to the next entry and carries its id.
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{SignalType(302, 9), SignalType(301, 10)}));

    kit.frame->seen.clear();
    KitRect r2(60, 10, 100, 46);
    auto* stays = new QDToggleButton(r2, look, 0x8000, true);
    stays->signalMask = 0;
    kit.frame->Add(stays, 1);
    kit.ClickAt(stays);
    kit.ClickAt(stays);
    EXPECT_TRUE(stays->IsLocked());
    EXPECT_EQ(kit.Signals(), (std::vector<unsigned short>{SignalType(302, 9), SignalType(301, 9)}));
    stays->SetSelected(false);
    EXPECT_FALSE(stays->IsLocked());
    EXPECT_EQ(stays->currentIndex, 0);
}

// A widget that counts its deletions.
class Counted : public KitThing {
public:
    Counted(int* deleted, const KitRect& r) : KitThing(r, 0, 1), deleted(deleted) {}
    ~Counted() override { ++*deleted; }
    int* deleted;
};

// Guards the ownership of a swappable group: swapped out it owns and
// deletes its widgets, swapped in the parent does; swapping twice adds
// once; shifting moves only a swapped-out group.
TEST(QDLayout, OwnsItsWidgetsOnlyWhileSwappedOut) {
    int deleted = 0;
    ToolKit kit;
    {
        QDLayout out(kit.frame);
        out.Add(new Counted(&deleted, KitRect(0, 0, 10, 10)));
        out.Add(new Counted(&deleted, KitRect(20, 0, 30, 10)));
        out.Add(nullptr);
        out.Shift(5, 7);
        EXPECT_EQ(out.head->widget->fullRect, KitRect(25, 7, 35, 17));
    }
    EXPECT_EQ(deleted, 2);

    auto* keep = new Counted(&deleted, KitRect(0, 0, 10, 10));
    auto* second = new Counted(&deleted, KitRect(20, 0, 30, 10));
    {
        QDLayout in(kit.frame);
        in.Add(keep);
        in.Add(second);
        in.SwapIn(QDLayout::SwapInBehind, 0);
        in.SwapIn(QDLayout::SwapInBehind, 0);
        int children = 0;
        for (KitThing* c = kit.frame->first; c; c = c->next) children += c == keep || c == second;
        EXPECT_EQ(children, 2);
        EXPECT_EQ(kit.frame->Last(), keep);  // visited from the head: the last added first
        in.Shift(100, 100);
        EXPECT_EQ(keep->fullRect, KitRect(0, 0, 10, 10));
        in.SwapOut(0);
        EXPECT_EQ(keep->parent, nullptr);
        in.SwapOut(0);
        in.SwapIn(QDLayout::SwapInFront, 0);
        EXPECT_EQ(kit.frame->first, keep);
    }
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(keep->parent, kit.frame);
}

}  // namespace qdtool_tests
