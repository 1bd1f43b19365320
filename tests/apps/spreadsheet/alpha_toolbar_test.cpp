// Guards the letter pane of the toolbar: the pages the arrows turn through
// on a 320-pixel screen, and narrow windows, where the page arithmetic
// must still give at least one letter per page (never a division by zero
// or a negative count).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "tests/toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

// Reads row 0 of the pane's normal key contents, left to right, and skips keys without a caption.
// Missing contents give an empty string, so a bad page fails the comparison instead of crashing.
std::string PageOf(QDAlphaToolbarPane& pane) {
    std::string letters;
    QDKeyGridContents* keys = pane.letterGrid->contents[QDKeyGrid::ContentsNormal].get();
    for (int i = 0; keys && i < pane.letterGrid->columns; ++i)
        if (const char* c = keys->GetCaption(i, 0)) letters += c;
    return letters;
}

TEST(SheetAlphaPane, PagesTurnedByTheArrows) {
    widgettest::WidgetKit kit;
    auto* toolbar = new QDAlphaToolbar(KitRect(0, 0, 319, 30));
    kit.frame->Add(toolbar, 0);
    toolbar->ActivateAlpha();
    ASSERT_TRUE(toolbar->AlphaShown());
    QDAlphaToolbarPane& pane = *toolbar->alphaPane;
    ASSERT_EQ(pane.pageCount, 4);
    const std::vector<std::string> pages = {"\"ABCDEF", "GHIJKLM", "NOPQRST", "UVWXYZ="};
    EXPECT_FALSE(pane.leftKey->IsEnabled());
    // The right arrow is not clicked after the last entry, so the loop ends with the pane on page
    // index 3.
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(PageOf(pane), pages[i]) << i;
        if (i + 1 < pages.size()) kit.ClickAt(pane.rightKey);
    }
    EXPECT_FALSE(pane.rightKey->IsEnabled());
    kit.ClickAt(pane.rightKey);
    EXPECT_EQ(pane.page, 3) << "no page past the last";
    kit.ClickAt(pane.leftKey);
    EXPECT_EQ(PageOf(pane), pages[2]);
    toolbar->DisableAlpha();
    EXPECT_FALSE(toolbar->AlphaShown());
    kit.frame->Remove(toolbar, 0);
    delete toolbar;
}

TEST(SheetAlphaPane, NarrowScreensKeepOneLetterPerPage) {
    struct Case {
        int width, perPage, pages;
    };
    // The pane has 28 characters, the quote, A to Z and "=", and a part page counts as a page: 7
    // per page gives 4 pages, and so does 9.
    const std::vector<Case> cases = {{320, 7, 4}, {145, 1, 28}, {144, 1, 28}, {100, 1, 28}, {0, 1, 28}, {400, 9, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(QDAlphaToolbarPane::LettersPerPage(c.width), c.perPage) << c.width;
        EXPECT_EQ(QDAlphaToolbarPane::PageCount(c.width), c.pages) << c.width;
    }
    widgettest::WidgetKit kit;
    // The screen width is a global, so it is put back at the end; the inner block destroys the
    // pane first.
    const int saved = KIT_VIRTUAL_XSIZE;
    KIT_VIRTUAL_XSIZE = 120;
    {
        QDAlphaToolbarPane pane(KitRect(0, 0, 119, 30), 1);
        EXPECT_EQ(PageOf(pane), "\"");
        // With one letter per page the indexes run from 0 to 27. Setting the index is followed by
        // UpdateGrid, which refills the keys.
        pane.page = 27;
        pane.UpdateGrid();
        EXPECT_EQ(PageOf(pane), "=");
    }
    KIT_VIRTUAL_XSIZE = saved;
}

} // namespace
