#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotebookTestSupport.h"
#include "toolkit/kit/KitSignal.h"

namespace notebook_tests {

constexpr unsigned short kId = 30;
constexpr unsigned short kPageSignal = SignalType(kId);

using notebooktest::Page;
using notebooktest::PageSignal;

struct NotebookKit : notebooktest::NotebookKit {
    // A text-tab notebook with a client on every page, shown in the parent.
    KitNotebook* Make(const KitRect& r, int pages, const std::vector<const char*>& texts = {}, bool show = true,
                      unsigned char extra = 4) {
        auto* nb = Fill(new KitNotebook(r, 0x0400 | KitThing::BorderNone, (unsigned char)pages, extra), kId, texts);
        if (show) Show(nb);
        return nb;
    }
    void ClickTab(KitNotebook* nb, int slot) {
        Click(nb->fullRect.left + slot * nb->tabWidth + nb->tabWidth / 2, nb->fullRect.top + nb->tabHeight / 2);
    }
    void ClickScroller(KitNotebook* nb, bool forward) {
        ASSERT_NE(nb->tabScroller, nullptr);
        ClickAt(nb->tabScroller->Find(forward ? KitSpinBase::IdRight : KitSpinBase::IdLeft, 0));
    }
    int TextWidth(const char* s) { return screen->TextWidth(s, KitTextThing::GetDefaultFont(13), -1); }
    int TabRowHeight() { return screen->TextHeight("A", KitTextThing::GetDefaultFont(13)) + 8; }
};

// Guards the tab metrics: a wrong width or page area misplaces every tab
// and client, and a notebook narrower than its tabs must fit none, not 250.
TEST(KitNotebook, LaysOutTabsPageAreaAndScroller) {
    struct Case {
        short width;
        int pages;
        const char* longest;
        bool scroller;
    };
    const Case cases[] = {
        {300, 3, "Tab", false},      {300, 3, "Statistics", false}, {300, 12, "Tab", true},
        {120, 4, "Statistics", true}, {60, 3, "Statistics", true},   {40, 200, "Tab", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.pages << " " << c.longest);
        NotebookKit kit;
        const KitRect r(10, 20, (short)(10 + c.width - 1), 300);
        KitNotebook* nb = kit.Make(r, c.pages, {"Tab", c.longest});
        const int tw = std::max(24, std::max(kit.TextWidth("Tab"), kit.TextWidth(c.longest))) + 4;
        EXPECT_EQ(nb->tabWidth, tw);
        EXPECT_EQ(nb->tabHeight, kit.TabRowHeight());
        EXPECT_EQ(nb->pageRect, KitRect(10, (short)(20 + nb->tabHeight + 3), r.right, 300));
        EXPECT_EQ(nb->pageClients[0]->fullRect, nb->pageRect);
        EXPECT_EQ(nb->tabScroller != nullptr, c.scroller);
        int visible = (c.width - 4) / tw;
        if (c.scroller) {
            visible = std::max(0, (c.width - 69) / tw);
            EXPECT_EQ(nb->tabScroller->fullRect,
                      KitRect((short)(r.right - 65), (short)(20 + nb->tabHeight - 24), r.right,
                              (short)(20 + nb->tabHeight)));
            EXPECT_EQ(nb->tabScroller->id, 1000);
            EXPECT_EQ(nb->tabScroller->status & 0x1020, 0x1020);
        }
        EXPECT_EQ(nb->visibleTabs, visible);
        EXPECT_EQ(nb->type, 158);
        EXPECT_EQ(NotebookKit::Linked(nb), 0);
    }
}

// Guards widget tabs: a null entry takes no slot, and each widget becomes a
// non-client child with id page + 1.
TEST(KitNotebook, PlacesWidgetTabsSkippingEmptyEntries) {
    NotebookKit kit;
    auto* nb = new KitNotebook(KitRect(0, 40, 299, 300), KitThing::BorderNone, 3, 0);
    auto* a = new kittest::Recorder(KitRect(0, 0, 39, 19));
    auto* b = new kittest::Recorder(KitRect(0, 0, 29, 21));
    nb->SetTabClient(0, a);
    nb->SetTabClient(2, b);
    kit.Show(nb);
    EXPECT_EQ(nb->tabWidth, 40);
    EXPECT_EQ(nb->tabHeight, 32);
    EXPECT_EQ(a->fullRect, KitRect(6, 43, 33, 68));
    EXPECT_EQ(b->fullRect, KitRect(46, 43, 73, 68));
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 3);
    EXPECT_EQ(b->parent, nb);
    EXPECT_TRUE(b->status & KitThing::StatusNonClient);
    EXPECT_EQ(nb->GetTabClient(2), b);
    EXPECT_EQ(nb->GetTabClient(3), nullptr);
}

// Guards page switching by pen: the new client alone is linked, sized and
// focused, and the parent hears the page index once; taps on the current
// tab, past the last tab or in the page area change nothing.
TEST(KitNotebook, SwitchesPagesByPen) {
    NotebookKit kit;
    KitNotebook* nb = kit.Make(KitRect(0, 40, 299, 300), 3);
    kit.ClickTab(nb, 2);
    EXPECT_EQ(nb->currentPage, 2);
    EXPECT_EQ(NotebookKit::Linked(nb), 2);
    EXPECT_EQ(nb->pageClients[2]->fullRect, nb->pageRect);
    EXPECT_EQ(kit.pm->inputThing, nb->pageClients[2]);
    EXPECT_EQ(kit.Signals(), (std::vector<PageSignal>{{kPageSignal, kId, 2}}));

    kit.ClickTab(nb, 2);  // the current tab
    kit.ClickTab(nb, 5);  // past the last page
    kit.Click(20, 200);   // the page area
    EXPECT_EQ(nb->currentPage, 2);
    EXPECT_TRUE(kit.Signals().empty());

    kit.ClickTab(nb, 0);
    EXPECT_EQ(NotebookKit::Linked(nb), 0);
    EXPECT_EQ(kit.Signals(), (std::vector<PageSignal>{{kPageSignal, kId, 0}}));

    // An id of 0 never signals.
    nb->id = 0;
    kit.ClickTab(nb, 1);
    EXPECT_EQ(nb->currentPage, 1);
    EXPECT_TRUE(kit.Signals().empty());
}

// Guards the arrow keys, which reach the notebook from its focused client:
// no wrap at either end and no signal when the page stays.
TEST(KitNotebook, SwitchesPagesByKeys) {
    struct Case {
        int start;
        unsigned short key;
        int expected;
    };
    const Case cases[] = {{0, 609, 1}, {1, 608, 0}, {0, 608, 0}, {3, 609, 3}, {2, 609, 3}, {2, 13, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " key " << c.key);
        NotebookKit kit;
        KitNotebook* nb = kit.Make(KitRect(0, 40, 299, 300), 4);
        nb->SelectTab((unsigned char)c.start);
        kit.Drain();
        kit.parent->signals.clear();
        kit.Key(c.key);
        EXPECT_EQ(nb->currentPage, c.expected);
        EXPECT_EQ(NotebookKit::Linked(nb), c.expected);
        std::vector<PageSignal> want;
        if (c.expected != c.start) want.push_back({kPageSignal, kId, c.expected});
        EXPECT_EQ(kit.Signals(), want);
    }
}

// Guards the tab scroller: selecting a hidden tab brings it into view at
// the nearest end, and the arrows scroll one tab and select the first one
// but never past the last position.
TEST(KitNotebook, ScrollsTheTabRow) {
    NotebookKit kit;
    KitNotebook* nb = kit.Make(KitRect(0, 40, 299, 300), 12);
    ASSERT_NE(nb->tabScroller, nullptr);
    const int visible = nb->visibleTabs;
    ASSERT_GT(visible, 1);
    ASSERT_LT(visible, 11);
    const int slotsBeforeScroller = (nb->tabScroller->fullRect.left - nb->fullRect.left) / nb->tabWidth;

    nb->SelectTab(9);
    EXPECT_EQ(nb->firstVisibleTab, 9 + 1 - slotsBeforeScroller);
    nb->SelectTab(1);
    EXPECT_EQ(nb->firstVisibleTab, 1);
    kit.Drain();
    kit.parent->signals.clear();

    kit.ClickScroller(nb, true);
    EXPECT_EQ(nb->firstVisibleTab, 2);
    EXPECT_EQ(nb->currentPage, 2);
    EXPECT_EQ(kit.Signals(), (std::vector<PageSignal>{{kPageSignal, kId, 2}}));
    kit.ClickScroller(nb, false);
    kit.ClickScroller(nb, false);
    EXPECT_EQ(nb->firstVisibleTab, 0);
    EXPECT_EQ(nb->currentPage, 0);
    kit.ClickScroller(nb, false);  // nothing left of the first tab
    EXPECT_EQ(nb->currentPage, 0);
    EXPECT_TRUE(nb->IsVisible());  // the scroller's signal never closes the window

    nb->firstVisibleTab = (unsigned char)(12 - visible);
    kit.Signals();
    kit.ClickScroller(nb, true);  // the last position
    EXPECT_EQ(nb->firstVisibleTab, 12 - visible);
    EXPECT_EQ(nb->currentPage, 0);
    kit.Signals();
    // Signals of the other ids still reach the window's own handling.
    EXPECT_TRUE(nb->IsVisible());
}

// Guards the page count: growing past the fitting tabs brings the scroller,
// shrinking takes it away and starts again from the first tab.
TEST(KitNotebook, ResetNumTabsBringsAndDropsTheScroller) {
    NotebookKit kit;
    KitNotebook* nb = kit.Make(KitRect(0, 40, 299, 300), 2);
    EXPECT_EQ(nb->tabScroller, nullptr);
    nb->SelectTab(1);
    nb->ResetNumTabs(14);
    EXPECT_EQ(nb->pageCount, 14);
    EXPECT_NE(nb->tabScroller, nullptr);
    EXPECT_EQ(nb->currentPage, 0);
    EXPECT_EQ(NotebookKit::Linked(nb), 0);
    EXPECT_EQ(nb->GetPageClient(13), nullptr);
    nb->SelectTab(13);
    EXPECT_GT(nb->firstVisibleTab, 0);
    nb->ResetNumTabs(3);
    EXPECT_EQ(nb->tabScroller, nullptr);
    EXPECT_EQ(nb->firstVisibleTab, 0);
    EXPECT_EQ(nb->Find(1000, 0), nullptr);
    EXPECT_NE(nb->GetPageClient(1), nullptr);
    EXPECT_EQ(nb->GetPageClient(3), nullptr);
}

// Guards a hidden notebook: it changes page without drawing or signalling,
// and a client set while hidden is linked by the next show.
TEST(KitNotebook, HiddenNotebookStoresAndShowsLater) {
    NotebookKit kit;
    KitNotebook* nb = kit.Make(KitRect(0, 40, 299, 300), 3, {}, false);
    const int frames = kit.screen->frames;
    nb->SelectTab(2);
    EXPECT_EQ(nb->currentPage, 2);
    auto* late = new Page;
    nb->SetPageClient(2, late);
    EXPECT_EQ(late->parent, nullptr);
    kit.Drain();
    EXPECT_EQ(kit.screen->frames, frames);
    EXPECT_TRUE(kit.Signals().empty());
    kit.Show(nb);
    EXPECT_EQ(late->parent, nb);
    EXPECT_EQ(late->fullRect, nb->pageRect);
    // On a shown notebook a new client of the current page shows at once.
    auto* next = new Page;
    nb->SetPageClient(2, next);
    EXPECT_EQ(next->parent, nb);
    EXPECT_EQ(NotebookKit::Linked(nb), 2);
}

// Guards RemovePageClient: the client comes back undeleted, and the empty
// page leaves the focus with the notebook.
TEST(KitNotebook, RemovedClientLeavesAnEmptyPage) {
    NotebookKit kit;
    int deaths = 0;
    KitNotebook* nb = kit.Make(KitRect(0, 40, 299, 300), 3);
    auto* mine = new Page(&deaths);
    nb->SetPageClient(1, mine);
    nb->SelectTab(1);
    EXPECT_EQ(nb->RemovePageClient(1), mine);
    EXPECT_EQ(mine->parent, nullptr);
    EXPECT_EQ(nb->GetPageClient(1), nullptr);
    EXPECT_EQ(nb->RemovePageClient(1), nullptr);
    EXPECT_EQ(nb->RemovePageClient(9), nullptr);
    nb->SelectTab(0);
    nb->SelectTab(1);
    EXPECT_EQ(NotebookKit::Linked(nb), -1);
    EXPECT_EQ(kit.pm->inputThing, nb);
    kit.parent->Remove(nb, 0);
    delete nb;
    EXPECT_EQ(deaths, 0);
    delete mine;
}

// Guards ownership: a client set again stays alive, and a client shared by
// pages is deleted exactly once, by the destructor, by a replacement or by
// a shrinking page count.
TEST(KitNotebook, DeletesEachClientOnce) {
    struct Case {
        const char* what;
        std::vector<int> holders;  // pages that share one client
        int action;                // 0 destroy, 1 set again, 2 replace page 0, 3 shrink to 2
        int deathsBeforeDestroy;
    };
    const Case cases[] = {
        {"two pages, destroyed", {0, 3}, 0, 0},
        {"set again on the current page", {0}, 1, 0},
        {"set again on another page", {2}, 1, 0},
        {"replaced where shared", {0, 1}, 2, 0},
        {"replaced alone", {0}, 2, 1},
        {"dropped, shared with a kept page", {1, 3}, 3, 0},
        {"dropped twice", {2, 3}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotebookKit kit;
        int deaths = 0;
        KitNotebook* nb = kit.Make(KitRect(0, 40, 299, 300), 4);
        auto* shared = new Page(&deaths);
        for (int p : c.holders) nb->SetPageClient((unsigned char)p, shared);
        switch (c.action) {
        case 1: nb->SetPageClient((unsigned char)c.holders[0], shared); break;
        case 2: nb->SetPageClient(0, new Page); break;
        case 3: nb->ResetNumTabs(2); break;
        default: break;
        }
        kit.Drain();
        EXPECT_EQ(deaths, c.deathsBeforeDestroy);
        if (c.action == 1 && c.holders[0] == 0) {
            EXPECT_EQ(shared->parent, nb);
        }
        kit.parent->Remove(nb, 0);
        delete nb;
        EXPECT_EQ(deaths, 1);
    }
}

// Guards the drawn notebook: the current tab is white and open to its page,
// the others are set back on the grey base line, and the texts are drawn.
TEST(KitNotebook, DrawsTabsAndFrame) {
    NotebookKit kit;
    KitNotebook* nb = kit.Make(KitRect(10, 40, 289, 300), 3, {"One", "Two", "Three"});
    nb->SelectTab(1);
    kit.Paint(nb);
    const int tw = nb->tabWidth, base = 40 + nb->tabHeight;
    const int mid = base - 3;  // a face row below the texts
    EXPECT_EQ(kit.At(10 + tw / 2, mid), 0xF7BE);           // tab 0, set back
    EXPECT_EQ(kit.At(10 + tw + tw / 2, mid), 0xFFFF);      // tab 1, current
    EXPECT_EQ(kit.At(10 + tw / 2, base), 0x8410);          // base line under tab 0
    EXPECT_EQ(kit.At(10 + tw + tw / 2, base), 0xFFFF);     // erased under tab 1
    EXPECT_EQ(kit.At(10 + 2 * tw + tw / 2, base), 0x8410);
    EXPECT_EQ(kit.At(10, base + 20), 0x8410);              // frame left
    EXPECT_EQ(kit.At(289, base + 20), 0x8410);             // frame right
    EXPECT_EQ(kit.At(150, 300), 0x8410);                   // frame bottom
    EXPECT_EQ(kit.At(10 + tw + 5, 40), 0x8410);            // top edge of a tab
    EXPECT_EQ(kit.At(10 + tw, 40), 0xFFFF);                // its rounded corner
    const KitRect text1((short)(10 + tw), 41, (short)(10 + 2 * tw - 1), (short)(base - 1));
    EXPECT_GT(kit.Count(text1, 0x5ACB), 5);
    EXPECT_GT(kit.Count(KitRect((short)(10 + 2 * tw), 41, (short)(10 + 3 * tw - 1), (short)(base - 1)), 0x5ACB), 5);
    EXPECT_EQ(kit.Count(KitRect((short)(10 + 3 * tw), 41, 289, (short)(base - 1)), 0x5ACB), 0);
}

// Guards the resizable notebook: a resize lays the tabs out again and keeps
// the current client on the page area; a parent's move carries the layout.
TEST(KitResizableNotebook, FollowsResizeAndMove) {
    NotebookKit kit;
    auto* nb = new KitResizableNotebook(KitRect(0, 40, 299, 300), 0x0400 | KitThing::BorderNone, 6, 4);
    for (int i = 0; i < 6; ++i) {
        nb->SetTabString((unsigned char)i, "Sheet");
        nb->SetPageClient((unsigned char)i, new Page);
    }
    kit.Show(nb);
    EXPECT_EQ(nb->tabScroller, nullptr);
    nb->SelectTab(2);
    nb->Resize(KitRect(0, 60, 149, 250));
    EXPECT_NE(nb->tabScroller, nullptr);
    EXPECT_EQ(nb->pageRect.top, 60 + nb->tabHeight + 3);
    EXPECT_EQ(nb->pageRect.right, 149);
    EXPECT_EQ(nb->pageClients[2]->fullRect, nb->pageRect);
    nb->ParentShift(10, 5);
    EXPECT_EQ(nb->tabScroller->fullRect.right, 159);
    EXPECT_EQ(nb->pageClients[2]->fullRect, nb->pageRect);
}

}  // namespace notebook_tests
