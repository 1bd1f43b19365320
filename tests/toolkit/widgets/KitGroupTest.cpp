#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitGroup.h"

namespace group_tests {

using widgettest::WidgetKit;

struct GroupKit : WidgetKit {
    KitGroup* Make(const char* title = "Angle", unsigned short style = 0x8000) {
        KitRect r(20, 100, 219, 199);
        auto* g = new KitGroup(r, title, style);
        frame->Add(g, 0);
        Drain();
        return g;
    }
};

// Guards the layout: the client area is the box less 2 pixels, pushed down
// by half the title's height so the title sits on the top edge; children
// never keep a viewport of their own.
TEST(KitGroup, LayoutAndChildrenWithoutViewports) {
    GroupKit kit;
    KitGroup* g = kit.Make();
    EXPECT_EQ(g->type, 25);
    EXPECT_EQ(g->id, 0);
    EXPECT_EQ(g->colors[2], 0x5ACB);
    EXPECT_TRUE(g->status & KitThing::StatusWindow);
    const short half = (short)(KitTextThing::TextHeight("A", g->font) / 2);
    EXPECT_GT(half, 0);
    EXPECT_EQ(g->clientRect, KitRect(22, (short)(102 + half), 217, 197));

    auto* child = new kittest::Recorder(KitRect(30, 130, 60, 150), 4, KitThing::StatusViewport);
    g->Add(child, 0);
    EXPECT_EQ(child->parent, g);
    EXPECT_FALSE(child->status & KitThing::StatusViewport);
    g->Add(nullptr, 0);
    EXPECT_EQ(g->first, child);
}

// Guards the focus hand-over: a group passes the focus to its first child,
// and a group without children keeps it.
TEST(KitGroup, FocusGoesToTheFirstChild) {
    GroupKit kit;
    KitGroup* empty = kit.Make();
    kit.pm->MoveFocusTree(empty);
    kit.Drain();
    EXPECT_EQ(kit.pm->inputThing, empty);

    KitRect r(20, 300, 219, 399);
    auto* g = new KitGroup(r, "Units", 0x8000);
    auto* second = new kittest::Recorder(KitRect(30, 360, 150, 385), 8);
    auto* field = new kittest::Recorder(KitRect(30, 330, 150, 355), 7);
    g->Add(second, 0);
    g->Add(field, 0);
    kit.frame->Add(g, 0);
    kit.pm->MoveFocusTree(empty);
    EXPECT_FALSE(g->status & KitThing::StatusCurrent);
    kit.pm->MoveFocusTree(g);
    kit.Drain();
    EXPECT_EQ(kit.pm->inputThing, field);
    EXPECT_TRUE(field->status & KitThing::StatusCurrent);
    EXPECT_TRUE(g->status & KitThing::StatusCurrent);
    EXPECT_FALSE(second->status & KitThing::StatusCurrent);
}

// Guards enabling together: only buttons, check boxes and radio buttons
// follow the group; an unchanged state draws nothing; the title turns grey.
TEST(KitGroup, EnablesItsButtonsTogether) {
    GroupKit kit;
    KitGroup* g = kit.Make();
    auto* button = new KitButton(KitRect(30, 130, 60, 150), 3, 0x8000);
    auto* radio = new KitRadioButton(KitRect(70, 130, 120, 150), "On", 4, 0x8000);
    auto* check = new KitCheckBox(KitRect(130, 130, 180, 150), "Off", 5, 0x8000);
    auto* textButton = new KitTextButton(KitRect(30, 160, 90, 180), "OK", 6, 0x8000, 0);
    auto* label = new KitPrompt(KitRect(100, 160, 200, 180), "x", 8, 0x8000);
    for (KitThing* c : {(KitThing*)button, (KitThing*)radio, (KitThing*)check, (KitThing*)textButton,
                        (KitThing*)label})
        g->Add(c, 0);
    kit.Drain();

    const int frames = kit.screen->frames;
    g->Enable(1);
    EXPECT_EQ(kit.screen->frames, frames);

    g->Enable(0);
    EXPECT_FALSE(g->IsEnabled());
    EXPECT_FALSE(g->status & KitThing::StatusWindow);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(radio->IsEnabled());
    EXPECT_FALSE(check->IsEnabled());
    EXPECT_TRUE(textButton->IsEnabled());
    EXPECT_TRUE(label->style & 0x8000);
    EXPECT_GT(kit.screen->frames, frames);
    const int x0 = 20 + KitTextThing::TextWidth("E", g->font);
    const KitRect title((short)(x0 + 2), 100, (short)(x0 + 2 + KitTextThing::TextWidth("Angle", g->font)),
                        (short)(100 + KitTextThing::TextHeight("Angle", g->font) - 1));
    EXPECT_GT(kit.Count(title, 0x8410), 0);
    EXPECT_EQ(kit.Count(title, 0x5ACB), 0);

    const int after = kit.screen->frames;
    g->Enable(0);
    EXPECT_EQ(kit.screen->frames, after);
    g->Enable(1);
    EXPECT_TRUE(button->IsEnabled() && radio->IsEnabled() && check->IsEnabled());
    EXPECT_TRUE(g->status & KitThing::StatusWindow);
    EXPECT_GT(kit.Count(title, 0x5ACB), 0);
}

// Guards the drawing: white panel with its shaded top rows and left edge,
// the grey frame broken by the white title box, the title in the group's
// colour.
TEST(KitGroup, DrawsFramePanelAndTitle) {
    GroupKit kit;
    KitGroup* g = kit.Make();
    kit.Paint(g);
    const KitRect c = g->clientRect;
    const int y = c.top - 2;
    EXPECT_EQ(kit.At(20, y), 0x8410);
    EXPECT_EQ(kit.At(20, 199), 0x8410);
    EXPECT_EQ(kit.At(219, 150), 0x8410);
    EXPECT_EQ(kit.At(120, 199), 0x8410);
    EXPECT_EQ(kit.At(200, y), 0x8410);
    const int x0 = 20 + KitTextThing::TextWidth("E", g->font);
    const int x1 = x0 + KitTextThing::TextWidth("Angle", g->font) + 4;
    // The frame pauses under the title box.
    EXPECT_NE(kit.At(x1 - 1, y), 0x8410);
    EXPECT_EQ(kit.At(x1 + 2, y), 0x8410);
    EXPECT_EQ(kit.At(c.right - 10, c.top - 1), 0xEF3D);
    EXPECT_EQ(kit.At(c.right - 10, c.top), 0xEF7D);
    EXPECT_EQ(kit.At(c.right - 10, c.top + 1), 0xF7BE);
    EXPECT_EQ(kit.At(c.left - 1, c.top + 20), 0xDEFB);
    EXPECT_EQ(kit.At(c.left + 10, c.top + 20), 0xFFFF);
    EXPECT_GT(kit.Count(KitRect((short)x0, 100, (short)x1, (short)(c.top + 4)), 0x5ACB), 0);
}

// Guards removal redrawing: the removed child's area is repainted by the
// group's parent only when asked and visible.
TEST(KitGroup, RemoveRedrawsTheParentWhenAsked) {
    GroupKit kit;
    KitGroup* g = kit.Make();
    auto* child = new kittest::Recorder(KitRect(30, 130, 60, 150), 4);
    auto* other = new kittest::Recorder(KitRect(70, 130, 90, 150), 5);
    g->Add(child, 0);
    g->Add(other, 0);
    kit.Drain();
    int frames = kit.screen->frames;
    EXPECT_EQ(g->Remove(child, 0), child);
    EXPECT_EQ(kit.screen->frames, frames);
    EXPECT_EQ(g->Remove(other, 1), other);
    EXPECT_GT(kit.screen->frames, frames);
    EXPECT_EQ(g->first, nullptr);
    delete child;
    delete other;
}

} // namespace group_tests
