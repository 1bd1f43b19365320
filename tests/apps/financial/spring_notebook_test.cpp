// The financial window's sliding notebook: the tab strip alone while
// closed, the page slid up to its rectangle while open, and the indicator
// of the state before the current tab's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/financial/QDSpringLoadedNotebook.h"
#include "toolkit/widgets/NotebookTestSupport.h"

namespace {

using notebooktest::NotebookKit;
using notebooktest::Page;

const std::string kClosed = "\xEE\x85", kOpen = "\xEE\x87";

struct SpringKit : NotebookKit {
    // Three tabs over the lower part of the screen, shown.
    QDSpringLoadedNotebook* Make() {
        auto* nb = new QDSpringLoadedNotebook(KitRect(0, 300, 319, 527), 3, 40);
        const char* texts[] = {"Help", "Format", "Notes"};
        for (unsigned char i = 0; i < 3; ++i) {
            nb->SetTabString(i, texts[i]);
            nb->SetPageClient(i, new Page);
        }
        Show(nb);
        nb->UpdateTabIndicator(0);
        return nb;
    }
    void PressTab(QDSpringLoadedNotebook* nb, int tab) {
        Press(nb->fullRect.left + tab * nb->tabWidth + nb->tabWidth / 2, nb->fullRect.top + 10);
        Release(nb->fullRect.left + tab * nb->tabWidth + nb->tabWidth / 2, nb->fullRect.top + 10);
    }
    static std::vector<std::string> Tabs(const QDSpringLoadedNotebook* nb) {
        std::vector<std::string> t;
        for (int i = 0; i < nb->pageCount; ++i) t.push_back(nb->tabTexts[i] ? nb->tabTexts[i] : "");
        return t;
    }
};

} // namespace

// Guards the strip and the slide: built closed with only 26 rows inside its
// rectangle; a press on the current tab opens it to the rectangle and a
// second press closes it again, the indicator following.
TEST(QDSpringLoadedNotebook, CurrentTabOpensAndCloses) {
    SpringKit kit;
    QDSpringLoadedNotebook* nb = kit.Make();
    EXPECT_TRUE(nb->IsClosed());
    EXPECT_EQ(nb->fullRect, KitRect(0, 502, 319, 729));
    EXPECT_EQ(nb->id, 40);
    EXPECT_TRUE(nb->status & KitThing::StatusInFront);
    EXPECT_EQ(SpringKit::Tabs(nb), (std::vector<std::string>{kClosed + "Help", "Format", "Notes"}));

    kit.PressTab(nb, 0);
    EXPECT_FALSE(nb->IsClosed());
    EXPECT_EQ(nb->fullRect, KitRect(0, 300, 319, 527));
    EXPECT_EQ(SpringKit::Tabs(nb)[0], kOpen + "Help");

    kit.PressTab(nb, 0);
    EXPECT_TRUE(nb->IsClosed());
    EXPECT_EQ(nb->fullRect, KitRect(0, 502, 319, 729));
    EXPECT_EQ(SpringKit::Tabs(nb)[0], kClosed + "Help");

    // A press below the strip is taken and changes nothing.
    nb->ForceOpen(0);
    kit.Press(100, 400);
    EXPECT_FALSE(nb->IsClosed());
    EXPECT_EQ(nb->currentPage, 0);
}

// Guards another tab: a press selects it and opens it, the indicator moving
// with it; selecting while closed keeps the strip alone in view at the new
// page's rectangle, and an indicator is replaced, never doubled.
TEST(QDSpringLoadedNotebook, OtherTabsTakeTheIndicatorAndTheirRectangle) {
    SpringKit kit;
    QDSpringLoadedNotebook* nb = kit.Make();
    nb->SetPageBounds(2, KitRect(0, 400, 319, 527));
    kit.PressTab(nb, 1);
    EXPECT_EQ(nb->currentPage, 1);
    EXPECT_FALSE(nb->IsClosed());
    EXPECT_EQ(nb->fullRect, KitRect(0, 300, 319, 527));
    EXPECT_EQ(SpringKit::Tabs(nb), (std::vector<std::string>{"Help", kOpen + "Format", "Notes"}));

    nb->ForceClosed(2);
    EXPECT_TRUE(nb->IsClosed());
    EXPECT_EQ(nb->currentPage, 2);
    EXPECT_EQ(nb->fullRect, KitRect(0, 502, 319, 629));
    EXPECT_EQ(SpringKit::Tabs(nb), (std::vector<std::string>{"Help", "Format", kClosed + "Notes"}));
    nb->ForceOpen(2);
    EXPECT_EQ(nb->fullRect, KitRect(0, 400, 319, 527));

    nb->UpdateTabIndicator(2);
    nb->UpdateTabIndicator(2);
    EXPECT_EQ(SpringKit::Tabs(nb)[2], kOpen + "Notes");
    nb->RemoveTabIndicator(2);
    nb->RemoveTabIndicator(2);
    EXPECT_EQ(SpringKit::Tabs(nb)[2], "Notes");
}

// Guards the parent's resize: the open rectangles stand on the parent's
// bottom edge again.
TEST(QDSpringLoadedNotebook, PagesFollowTheParentsBottom) {
    SpringKit kit;
    QDSpringLoadedNotebook* nb = kit.Make();
    nb->SetPageBounds(1, KitRect(0, 350, 319, 500));
    kit.parent->Resize(KitRect(0, 0, 319, 427));
    EXPECT_EQ(nb->PageBounds(0).bottom, kit.parent->clientRect.bottom);
    EXPECT_EQ(nb->PageBounds(1), KitRect(0, 350 + kit.parent->clientRect.bottom - 500, 319, kit.parent->clientRect.bottom));
}
