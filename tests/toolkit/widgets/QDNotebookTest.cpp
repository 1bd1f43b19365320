#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NotebookTestSupport.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/widgets/QDCKeyboadNotebook.h"
#include "toolkit/widgets/QDHNotebook.h"
#include "toolkit/widgets/KitArrowSpinButton.h"
#include "toolkit/widgets/QDTabSpinButton.h"
#include "toolkit/widgets/QDVNotebook.h"
#include "toolkit/kit/KitSignal.h"

namespace product_notebook_tests {

using notebooktest::NotebookKit;
using notebooktest::PageSignal;

constexpr unsigned short kId = 31;
constexpr unsigned short kPageSignal = SignalType(kId);
constexpr unsigned short kTextTabs = 0x0401;

// The display for one test: upright or turned, fixed or resizable (made
// after the toolkit, which starts upright).
struct Display {
    Display(bool rotated, bool resizable = false) {
        QD_SetDisplayOrientation(rotated, rotated);
        QD_SetResizeableMode(resizable);
    }
    ~Display() {
        QD_SetDisplayOrientation(0, 0);
        QD_SetResizeableMode(0);
    }
};

QDCKeyboadNotebook* Keyboard(NotebookKit& kit, bool rotated, int compact = 1) {
    const KitRect r = rotated ? KitRect(2, 177, 464, 317) : KitRect(2, 285, 317, 495);
    return kit.Show(kit.Fill(new QDCKeyboadNotebook(r, kTextTabs, 9, 14, compact), kId));
}

QDTabSpinButton* SideScroller(KitNotebook* nb) { return dynamic_cast<QDTabSpinButton*>(nb->Find(1000, 0)); }

// Guards the layouts of the four product notebooks: tab size, page area,
// how many tabs fit and where the scroller sits (always at the bottom of
// the left edge).
TEST(QDNotebooks, LayOutTheirTabs) {
    struct Case {
        const char* what;
        bool rotated;
        std::function<KitNotebook*()> make;
        short tabWidth, tabHeight;
        KitRect page;
        int visible;
        KitRect scroller;  // empty: none
        int scrollerMaximum;
    };
    const KitRect side(0, 100, 319, 400);
    const KitRect none(0, 0, -1, -1);
    const std::vector<Case> cases = {
        {"left column", false, [&] { return new QDVNotebook(side, kTextTabs, 9, 14, 0); }, 62, 35,
         KitRect(63, 100, 319, 400), 7, KitRect(0, 365, 62, 400), 1},
        {"left column, all fit", false, [&] { return new QDVNotebook(side, kTextTabs, 4, 14, 0); }, 62, 35,
         KitRect(63, 100, 319, 400), 8, none, 0},
        {"right column", false, [&] { return new QDVRNotebook(side, kTextTabs, 9, 14); }, 62, 35,
         KitRect(0, 100, 256, 400), 7, KitRect(0, 365, 62, 400), 1},
        {"four tabs", false, [&] { return new QDHNotebook(side, kTextTabs, 9, 14); }, 79, 31,
         KitRect(0, 132, 319, 400), 4, none, 0},
        {"keyboard", false, [&] { return new QDCKeyboadNotebook(KitRect(2, 285, 317, 495), kTextTabs, 9, 14, 1); },
         62, 30, KitRect(65, 285, 317, 495), 5, KitRect(2, 465, 64, 495), 1},
        {"keyboard, wide tabs", false,
         [&] { return new QDCKeyboadNotebook(KitRect(2, 285, 317, 495), kTextTabs, 9, 14, 0); }, 62, 35,
         KitRect(65, 285, 317, 495), 5, KitRect(2, 460, 64, 495), 1},
        {"keyboard, rotated", true,
         [&] { return new QDCKeyboadNotebook(KitRect(2, 177, 464, 317), kTextTabs, 9, 14, 1); }, 62, 30,
         KitRect(65, 177, 464, 317), 3, KitRect(2, 287, 64, 317), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotebookKit kit;
        Display display(c.rotated);
        KitNotebook* nb = kit.Show(kit.Fill(c.make(), kId));
        EXPECT_EQ(nb->tabWidth, c.tabWidth);
        EXPECT_EQ(nb->tabHeight, c.tabHeight);
        EXPECT_EQ(nb->pageRect, c.page);
        EXPECT_EQ(nb->pageClients[0]->fullRect, c.page);
        EXPECT_EQ(nb->visibleTabs, c.visible);
        EXPECT_EQ(nb->tabScroller, nullptr);
        QDTabSpinButton* s = SideScroller(nb);
        ASSERT_EQ(s != nullptr, !c.scroller.IsEmpty());
        if (!s) continue;
        EXPECT_EQ(s->fullRect, c.scroller);
        EXPECT_EQ(s->maximum, c.scrollerMaximum);
        EXPECT_EQ(s->style, 0x9000);
        EXPECT_EQ(s->status & 0x1020, 0x1020);
        auto* v = dynamic_cast<QDVNotebook*>(nb);
        auto* vr = dynamic_cast<QDVRNotebook*>(nb);
        EXPECT_EQ(vr ? vr->tabSpinRight : v->tabSpin, s);
        if (vr) {
            EXPECT_EQ(vr->tabSpin, nullptr);
        }
    }
}

// Guards the keyboard's scroller, which jumps between page groups and
// stays silent at its limits.
TEST(QDCKeyboadNotebook, ScrollerJumpsBetweenGroups) {
    struct Case {
        bool rotated;
        int start;
        const char* clicks;  // F forward, B back
        std::vector<int> pages;
        std::vector<int> firsts;
    };
    const Case cases[] = {
        {false, 2, "FFB", {6, 6, 0}, {6, 6, 0}},
        {true, 4, "F", {6}, {6}},
        {true, 4, "B", {0}, {0}},
        {true, 7, "FB", {7, 3}, {6, 3}},
        {true, 1, "FB", {3, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rotated ? "rotated " : "upright ") << c.start << " " << c.clicks);
        NotebookKit kit;
        Display display(c.rotated);
        QDCKeyboadNotebook* nb = Keyboard(kit, c.rotated);
        nb->AppSelectTab((unsigned char)c.start);
        kit.Drain();
        kit.Signals();
        QDTabSpinButton* s = SideScroller(nb);
        ASSERT_NE(s, nullptr);
        int page = c.start;
        for (size_t i = 0; c.clicks[i]; ++i) {
            // The arrows' clicks as they reach the scroller: the special
            // page's client covers the whole keypad, scroller included.
            const bool forward = c.clicks[i] == 'F';
            KitArrowSpinButton* arrow = forward ? s->forwardArrow : s->backArrow;
            s->Message(KitMessage(forward ? KitSpinBase::MsgDownClicked : KitSpinBase::MsgUpClicked, s, arrow));
            kit.queue->Flush();
            EXPECT_EQ(nb->currentPage, c.pages[i]);
            EXPECT_EQ(nb->firstVisibleTab, c.firsts[i]);
            std::vector<PageSignal> want;
            if (c.pages[i] != page) want.push_back({kPageSignal, kId, c.pages[i]});
            EXPECT_EQ(kit.Signals(), want);
            page = c.pages[i];
        }
    }
}

// Guards the entry dialogs use: the page's group comes into view.
TEST(QDCKeyboadNotebook, AppSelectTabShowsThePagesGroup) {
    struct Case {
        bool rotated;
        int page, first, group;
    };
    const Case cases[] = {{true, 7, 6, 2}, {false, 7, 6, 1}, {true, 4, 3, 1}, {false, 4, 0, 0},
                          {true, 1, 0, 0}, {false, 6, 6, 1}, {true, 6, 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotated << " page " << c.page);
        NotebookKit kit;
        Display display(c.rotated);
        QDCKeyboadNotebook* nb = Keyboard(kit, c.rotated);
        nb->AppSelectTab((unsigned char)c.page);
        EXPECT_EQ(nb->currentPage, c.page);
        EXPECT_EQ(nb->firstVisibleTab, c.first);
        EXPECT_EQ(SideScroller(nb)->current, c.group);
        EXPECT_EQ(NotebookKit::Linked(nb), c.page);
    }
}

// Guards the special page's fixed area, and that the other pages get the
// area beside the tab column back.
TEST(QDCKeyboadNotebook, SpecialPageHasItsOwnArea) {
    struct Case {
        const char* what;
        bool rotated, resizable;
        KitRect notebook;
        int special;
        KitRect area, normal;
    };
    const Case cases[] = {
        {"fixed", false, false, KitRect(2, 285, 317, 495), 5, KitRect(0, 285, 319, 495), KitRect(65, 285, 317, 495)},
        {"rotated", true, false, KitRect(2, 177, 464, 317), 7, KitRect(2, 177, 464, 317),
         KitRect(65, 177, 464, 317)},
        {"resizable", false, true, KitRect(0, 300, 319, 520), 5, KitRect(-2, 310, 317, 520),
         KitRect(63, 300, 319, 520)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotebookKit kit;
        Display display(c.rotated, c.resizable);
        auto* nb = kit.Show(kit.Fill(new QDCKeyboadNotebook(c.notebook, kTextTabs, 9, 14, 1), kId));
        nb->SelectTab((unsigned char)c.special);
        EXPECT_EQ(nb->pageRect, c.area);
        EXPECT_EQ(nb->pageClients[c.special]->fullRect, c.area);
        nb->SelectTab(0);
        EXPECT_EQ(nb->pageClients[0]->fullRect, c.normal);
        // A layout while the special page is current keeps its area.
        nb->SelectTab((unsigned char)c.special);
        nb->CalculateTabPositions();
        EXPECT_EQ(nb->pageRect, c.area);
    }
}

// Guards the side hit test: only taps in the tab column select, and a tap
// selects the tab under it counted from the first visible one.
TEST(QDNotebooks, PenSelectsSideTabs) {
    NotebookKit kit;
    auto* left = kit.Show(kit.Fill(new QDVNotebook(KitRect(0, 100, 319, 400), kTextTabs, 5, 14, 0), kId));
    kit.Click(30, 100 + 35 * 2 + 10);
    EXPECT_EQ(left->currentPage, 2);
    EXPECT_EQ(kit.Signals(), (std::vector<PageSignal>{{kPageSignal, kId, 2}}));
    kit.Click(100, 100 + 35 * 3 + 10);  // page area
    kit.Click(30, 100 + 35 * 6 + 10);   // below the last tab
    EXPECT_EQ(left->currentPage, 2);
    EXPECT_TRUE(kit.Signals().empty());
    kit.parent->Remove(left, 0);
    delete left;

    auto* right = kit.Show(kit.Fill(new QDVRNotebook(KitRect(0, 100, 319, 400), kTextTabs, 5, 14), kId));
    kit.Click(30, 100 + 35 * 1 + 10);  // page area, left of the column
    EXPECT_EQ(right->currentPage, 0);
    kit.Click(300, 100 + 35 * 1 + 10);
    EXPECT_EQ(right->currentPage, 1);
    EXPECT_EQ(kit.Signals(), (std::vector<PageSignal>{{kPageSignal, kId, 1}}));
}

// Guards the plain side scroller: it moves one tab per change of its own
// value, and a side notebook whose tabs come to fit drops it but keeps the
// scroll position.
TEST(QDNotebooks, SideScrollerStepsOnceEachWay) {
    NotebookKit kit;
    auto* nb = kit.Show(kit.Fill(new QDVNotebook(KitRect(0, 100, 319, 400), kTextTabs, 9, 14, 0), kId));
    QDTabSpinButton* s = SideScroller(nb);
    ASSERT_NE(s, nullptr);
    kit.ClickAt(s->forwardArrow);
    EXPECT_EQ(nb->firstVisibleTab, 1);
    EXPECT_EQ(nb->currentPage, 1);
    kit.ClickAt(s->forwardArrow);
    EXPECT_EQ(nb->firstVisibleTab, 1);
    kit.ClickAt(s->backArrow);
    EXPECT_EQ(nb->firstVisibleTab, 0);
    EXPECT_EQ(nb->currentPage, 0);
    EXPECT_EQ(kit.Signals(), (std::vector<PageSignal>{{kPageSignal, kId, 1}, {kPageSignal, kId, 0}}));

    nb->SelectTab(8);
    EXPECT_EQ(nb->firstVisibleTab, 8 + 1 - (365 - 100) / 35);
    const int first = nb->firstVisibleTab;
    nb->Resize(KitRect(0, 0, 319, 527));
    nb->CalculateTabPositions();
    EXPECT_EQ(SideScroller(nb), nullptr);
    EXPECT_EQ(nb->tabSpin, nullptr);
    EXPECT_EQ(nb->firstVisibleTab, first);
}

// Guards the drawn side column: tab bitmaps, the separator open beside the
// current tab only, the tab texts, and the product frame.
TEST(QDNotebooks, DrawsTheTabColumn) {
    NotebookKit kit;
    auto* nb = new QDVNotebook(KitRect(0, 100, 319, 400), kTextTabs, 3, 14, 0);
    nb->id = kId;
    for (unsigned char i = 0; i < 3; ++i) nb->SetTabString(i, "Math");
    kit.Show(nb);
    nb->SelectTab(1);
    kit.Paint(nb);
    const int sep = 62;
    EXPECT_EQ(kit.At(sep, 100 + 15), 0x8410);       // beside tab 0
    EXPECT_EQ(kit.At(sep, 100 + 35 + 15), 0xFFFF);  // open beside tab 1
    EXPECT_EQ(kit.At(sep, 100 + 70 + 15), 0x8410);  // beside tab 2
    EXPECT_EQ(kit.At(sep, 300), 0x8410);            // the separator below the tabs
    EXPECT_EQ(kit.At(20, 100), 0x8410);             // tab 0's top edge
    EXPECT_EQ(kit.At(0, 100), 0xFFFF);              // its rounded corner
    EXPECT_GT(kit.Count(KitRect(1, 136, 61, 168), 0x5ACB), 5);
    EXPECT_GT(kit.Count(KitRect(1, 101, 61, 129), 0x5ACB), 5);
    EXPECT_EQ(kit.At(319, 250), 0x07FF);  // frame
    EXPECT_EQ(kit.At(200, 250), 0xF99B);  // the page, which has no client
}

}  // namespace product_notebook_tests
