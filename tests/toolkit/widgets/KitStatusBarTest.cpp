#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitControlArt.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/KitStatusBarFields.h"
#include "toolkit/kit/KitSignal.h"

namespace kitstatusbar_tests {

using widgettest::WidgetKit;

struct BarKit : WidgetKit {
    template <class Bar>
    Bar* Make(bool grip) {
        if (grip) frame->AddStatus(KitThing::StatusSizeable);
        auto* bar = new Bar();
        frame->Add(bar, 0);
        bar->AddTextField(60, 1, "Alg");
        bar->AddTextField(80, 2, "Decimal");
        bar->AddTextField(50, 3, "Rad");
        // A new layout stretches the last field.
        bar->Message(KitMessage(MsgParentResized, bar, frame));
        Paint(frame);
        Drain();
        return bar;
    }
};

// Guards the field layout: from the bar's left edge, each next field 3
// pixels right of the rightmost, the last one stretched to the bar's right
// end, or to 26 pixels short of it when the size grip shows.
TEST(KitStatusBar, PlacesFieldsFromTheLeft) {
    for (bool grip : {false, true}) {
        BarKit kit;
        auto* bar = kit.Make<KitStatusBar>(grip);
        EXPECT_EQ(bar->type, KitStatusBar::TypeStatusBar);
        EXPECT_EQ(bar->fullRect, KitRect(0, 527 - 27, 320 - 51, 527));
        KitPrompt* a = bar->GetPrompt(1);
        KitPrompt* b = bar->GetPrompt(2);
        KitPrompt* c = bar->GetPrompt(3);
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(bar->GetPrompt(9), nullptr);
        EXPECT_EQ(a->fullRect.left, 0);
        EXPECT_EQ(a->fullRect.right, 59);
        EXPECT_EQ(b->fullRect.left, 62);
        EXPECT_EQ(b->fullRect.right, 62 + 79);
        EXPECT_EQ(c->fullRect.left, 62 + 79 + 3);
        EXPECT_EQ(bar->lastField, c);
        EXPECT_EQ(c->fullRect.right, grip ? 269 - 26 : 269 - 1) << grip;
        EXPECT_EQ(bar->clientRect.right, grip ? 269 - 25 : 269) << grip;
        // The grip sits at the bar's bottom-right corner.
        const uint16_t gripPixel = ((const uint16_t*)gbDragBitmap.data)[11 * 13 + 11];
        EXPECT_EQ(kit.At(269 - 1, 527 - 1) == gripPixel, grip);
        // The pattern spans the screen, under the indicators too.
        EXPECT_EQ(kit.At(310, 500), QDColorTbl_StatusBar[1]);
        EXPECT_EQ(kit.At(310, 501), QDColorTbl_StatusBar[2]);
    }
}

// Guards the updates by id: a field's text changes and is drawn at once, an
// unknown id draws nothing, and a field that reaches the grip has the grip
// drawn again.
TEST(KitStatusBar, SetsTextFieldsById) {
    BarKit kit;
    auto* bar = kit.Make<KitStatusBar>(true);
    KitPrompt* mode = bar->GetPrompt(1);
    std::vector<uint16_t> before(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528);
    bar->SetTextField(7, "Nothing");
    EXPECT_EQ(before, std::vector<uint16_t>(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528));

    const KitRect area = mode->fullRect;
    const int inkBefore = kit.Count(area, 0x5ACB);
    bar->SetTextField(1, "Complex mode");
    EXPECT_STREQ(mode->text, "Complex mode");
    EXPECT_GT(kit.Count(area, 0x5ACB), inkBefore);
    // The text is left-aligned one pixel in from the client's left edge.
    EXPECT_GT(kit.Count(KitRect(area.left, area.top, (short)(area.left + 3), area.bottom), 0x5ACB), 0);

    // Drawing the last field over the grip's corner brings the grip back.
    const uint16_t gripPixel = ((const uint16_t*)gbDragBitmap.data)[11 * 13 + 11];
    kit.Begin();
    kit.screen->Rectangle(kit.pm, KitRect(250, 510, 269, 527), KitColor(0x1234, 0x1234, KitColor::Fill), 0, 0, 0);
    kit.End();
    bar->lastField->fullRect.right = 262;
    bar->SetTextField(3, "Deg");
    EXPECT_EQ(kit.At(268, 526), gripPixel);
}

// Guards SetFont: a null font keeps everything; a font makes the bar and its
// fields as high as its letters and moves the frame's client bottom along.
TEST(KitStatusBar, SetFontResizesBarAndFields) {
    BarKit kit;
    auto* bar = kit.Make<KitStatusBar>(false);
    const KitRect before = bar->fullRect;
    KitFont* old = bar->font;
    bar->SetFont(nullptr);
    EXPECT_EQ(bar->fullRect, before);
    EXPECT_EQ(bar->font, old);

    KitFont* small = KitTextThing::GetBasicMiniFont();
    ASSERT_NE(small, nullptr);
    const short clientBottom = kit.frame->clientRect.bottom;
    bar->SetFont(small);
    EXPECT_EQ(bar->fullRect.top, before.bottom - small->height);
    EXPECT_EQ(bar->fullRect.bottom, before.bottom);
    EXPECT_EQ(kit.frame->clientRect.bottom, clientBottom + (bar->fullRect.top - before.top));
    for (unsigned short id : {1, 2, 3}) {
        const KitRect f = bar->GetPrompt(id)->fullRect;
        EXPECT_EQ(f.top, before.bottom - small->height + 2);
        EXPECT_EQ(f.bottom, before.bottom - 1);
    }
}

// Guards the pressable fields: only a press on the text presses, a release
// inside signals 8 once, a drag out unpresses so that the release sends
// nothing, and a field with id 0 never signals.
TEST(KitButtonStatusBar, FieldsSignalOnceOnARelease) {
    BarKit kit;
    auto* bar = kit.Make<KitButtonStatusBar>(false);
    auto* unit = static_cast<KitPromptButton*>(bar->GetPrompt(2));
    unit->style = (unsigned short)(unit->style & ~KitPrompt::StyleLeftAligned);  // centred
    kit.Paint(bar);
    const KitRect hot = unit->HotRect();
    const int tw = kit.screen->TextWidth(unit->text, unit->font, -1);
    EXPECT_EQ(hot.left, unit->clientRect.left + (unit->clientRect.Width() - (tw + 7)) / 2);
    const short y = (short)((hot.top + hot.bottom) / 2);

    kit.Click(unit->clientRect.left + 1, y);
    EXPECT_FALSE(unit->IsPressed());
    EXPECT_TRUE(kit.frame->seen.empty());

    kit.Press(hot.left + 3, y);
    EXPECT_TRUE(unit->IsPressed());
    EXPECT_GT(kit.Count(unit->clientRect, QDColorTbl_Inversion[5]), 0);
    kit.Release(hot.left + 3, y);
    EXPECT_FALSE(unit->IsPressed());
    ASSERT_EQ(kit.frame->seen.size(), 1u);
    EXPECT_EQ(kit.frame->seen[0].type, SignalType(2));
    EXPECT_EQ(kit.frame->seen[0].data, 2);
    EXPECT_EQ(kit.Count(unit->clientRect, QDColorTbl_Inversion[5]), 0);

    kit.Press(hot.left + 3, y);
    kit.Move(hot.left + 3, 300);
    EXPECT_FALSE(unit->IsPressed());
    kit.Release(hot.left + 3, 300);
    EXPECT_EQ(kit.frame->seen.size(), 1u);

    // Back inside before the release: pressed again, and it signals.
    kit.Press(hot.left + 3, y);
    kit.Move(hot.left + 3, 300);
    kit.Move(hot.left + 3, y);
    EXPECT_TRUE(unit->IsPressed());
    kit.Release(hot.left + 3, y);
    EXPECT_EQ(kit.frame->seen.size(), 2u);

}

TEST(KitButtonStatusBar, AFieldWithIdZeroNeverSignals) {
    WidgetKit kit;
    auto* bar = new KitButtonStatusBar();
    kit.frame->Add(bar, 0);
    auto* plain = static_cast<KitPromptButton*>(bar->AddTextField(80, 0, "Nil"));
    kit.Paint(kit.frame);
    const KitRect hot = plain->HotRect();
    kit.Press(hot.left + 2, (hot.top + hot.bottom) / 2);
    EXPECT_TRUE(plain->IsPressed());
    kit.Release(hot.left + 2, (hot.top + hot.bottom) / 2);
    EXPECT_FALSE(plain->IsPressed());
    EXPECT_TRUE(kit.frame->seen.empty());
}

}  // namespace kitstatusbar_tests
