// Where the wizard places its widgets, its text buttons, the operations
// each kind offers and which results can be drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/statwizard/SWCaptions.h"
#include "apps/statwizard/SWLayout.h"
#include "apps/statwizard/SWOperations.h"
#include "tests/toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

TEST(SWLayout, AlignsInsideTheOuterRectangle) {
    const KitRect outer(10, 20, 309, 219);   // 300 x 200
    const KitRect r(0, 0, 97, 34);           // 98 x 35
    const KitRect odd(0, 0, 98, 35);         // 99 x 36
    const struct {
        const KitRect& r;
        int align, margin, x, y;
    } cases[] = {
        {r, kSWAlignLeft | kSWAlignTop, 5, 15, 25},
        {r, kSWAlignRight | kSWAlignBottom, 5, 309 - 5 - 98, 219 - 5 - 35},
        // Centred: the margin is ignored, halves round toward zero.
        {r, 0, 7, 10 + 150 - 49, 20 + 100 - 17},
        {odd, 2 | 8, 7, 10 + 150 - 49, 20 + 100 - 18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XAlign(c.r, outer, c.align, c.margin), c.x) << c.align;
        EXPECT_EQ(YAlign(c.r, outer, c.align, c.margin), c.y) << c.align;
    }

    widgettest::WidgetKit kit;
    auto* thing = new KitThing(KitRect(0, 0, 97, 34), 1, KitThing::BorderNone);
    kit.frame->Add(thing, 0);
    AlignTo(thing, outer, kSWAlignRight | kSWAlignBottom, 3, 4);
    EXPECT_EQ(thing->fullRect, KitRect(309 - 3 - 98, 219 - 4 - 35, 309 - 3 - 1, 219 - 4 - 1));
}

TEST(SWLayout, TextButtonsCarryTheirCaption) {
    widgettest::WidgetKit kit;
    const struct {
        int caption;
        const char* text;
        unsigned short id, style;
    } cases[] = {
        {2, "Next >>", 502, 0x8020},
        {3, "<< Back", 503, 0x8040},
        {1, "Close", 501, 0x8040},
    };
    for (const auto& c : cases) {
        KitTextButton* button = MakeTextButton(c.caption);
        kit.frame->Add(button, 0);
        EXPECT_EQ(std::string(button->GetText() ? button->GetText() : ""), c.text);
        EXPECT_EQ(button->id, c.id);
        EXPECT_EQ(button->style & 0xFFF0, c.style & 0xFFF0) << c.text;
        EXPECT_EQ(button->fullRect.Width(), 98);
        EXPECT_EQ(button->fullRect.Height(), 35);
    }
}

TEST(SWOperations, KindsOfferTheirOperationsInOrder) {
    auto names = [](int kind) {
        std::vector<std::string> out;
        for (int c : SWKindCaptions(kind)) out.push_back(GetCaptionText(c) ? GetCaptionText(c) : "?");
        return out;
    };
    const std::vector<std::string> tests = names(kSWTest);
    ASSERT_EQ(tests.size(), 12u);
    EXPECT_EQ(tests.front(), "One-Sample Z-Test");
    EXPECT_EQ(tests[9], "Two-Sample F-Test");
    EXPECT_EQ(tests.back(), "Two-Way ANOVA");
    EXPECT_EQ(names(kSWInterval).front(), "One-Sample Z Int");
    const std::vector<std::string> distributions = names(kSWDistribution);
    ASSERT_EQ(distributions.size(), 16u);
    // The inverse normal is offered with the inverse distributions only.
    EXPECT_EQ(distributions[2], GetCaptionText(24));
    EXPECT_EQ(distributions.back(), "Hypergeometric CD");
    const std::vector<std::string> inverses = names(kSWInverse);
    ASSERT_EQ(inverses.size(), 8u);
    EXPECT_EQ(inverses.front(), "Inverse Normal CD");
    EXPECT_EQ(inverses.back(), "Inverse Hypergeometric");
    EXPECT_TRUE(SWKindCaptions(4).empty());
}

TEST(SWOperations, WhichResultsAreDrawnAndWhichAreDistributions) {
    const struct {
        int operation;
        bool graphable, distribution;
    } cases[] = {
        {0, true, false},    // one-sample Z test
        {9, true, false},    // one-way ANOVA
        {10, false, false},  // two-way ANOVA
        {11, false, false},  // first interval
        {16, false, false},  // last interval
        {17, true, true},    // normal PD
        {19, true, true},    // inverse normal
        {32, false, true},   // inverse chi-square
        {37, false, true},   // inverse geometric
        {53, true, true},    // hypergeometric PD
        {55, false, true},   // inverse hypergeometric
        {56, true, false},   // goodness of fit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGraphable(c.operation), c.graphable) << c.operation;
        EXPECT_EQ(IsDistribution(c.operation), c.distribution) << c.operation;
    }
}

} // namespace
