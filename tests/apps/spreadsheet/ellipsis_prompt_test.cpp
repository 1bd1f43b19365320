#include <gtest/gtest.h>

#include <string>

#include "apps/spreadsheet/EllipsisPrompt.h"
#include "tests/toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitScreen.h"

namespace {

using widgettest::WidgetKit;

// The columns x0..x1 of rows y0..y1 as they are on the screen.
std::string Columns(WidgetKit& kit, int x0, int x1, int y0, int y1) {
    std::string s;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) s += kit.At(x, y) == 0xFFFF ? '.' : '#';
    return s;
}

// A cell text that does not fit ends with the ellipsis at the field's right
// edge instead of being cut in the middle of a letter; one that fits exactly
// is drawn whole, like a plain prompt.
TEST(EllipsisPrompt, CutsOnlyWhatDoesNotFit) {
    WidgetKit kit;
    const KitRect cell(10, 40, 89, 61);
    auto* plain = new KitPrompt(cell, "", 1, KitPrompt::StyleLeftAligned);
    auto* cut = new EllipsisPrompt(KitRect(10, 80, 89, 101), "", 2, KitPrompt::StyleLeftAligned);
    kit.frame->Add(plain, 0);
    kit.frame->Add(cut, 0);
    KitScreen* scr = KitThing::Screen();
    const int right = cut->clientRect.right;
    const int ellipsis = scr->TextWidth("\xEE\x8F", cut->font, 2);

    // Widest text of 1s that fits from the start point to the edge.
    std::string fits;
    while (scr->TextWidth((fits + "1").c_str(), cut->font, -1) <= right - (cut->clientRect.left + 1) + 1) fits += "1";
    ASSERT_FALSE(fits.empty());
    for (const std::string& text : {fits, fits + "1111"}) {
        plain->DataSet(text.c_str());
        cut->DataSet(text.c_str());
        kit.Paint(kit.frame);
        const int dy = cut->clientRect.top - plain->clientRect.top;
        const int top = plain->clientRect.top, bottom = plain->clientRect.bottom;
        const std::string left = Columns(kit, plain->clientRect.left, right - ellipsis - 2, top, bottom);
        EXPECT_EQ(left, Columns(kit, cut->clientRect.left, right - ellipsis - 2, top + dy, bottom + dy)) << text;
        const std::string tailPlain = Columns(kit, right + 1 - ellipsis, right, top, bottom);
        const std::string tailCut = Columns(kit, right + 1 - ellipsis, right, top + dy, bottom + dy);
        if (text == fits)
            EXPECT_EQ(tailPlain, tailCut);
        else
            EXPECT_NE(tailPlain, tailCut);
        // Nothing is drawn past the field.
        EXPECT_EQ(Columns(kit, right + 1, right + 8, top + dy, bottom + dy).find('#'), std::string::npos);
    }
}

} // namespace
