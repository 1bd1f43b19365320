#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "tests/toolkit/kit/KitEditTestSupport.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDComboBox.h"
#include "toolkit/widgets/QDListBox.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/kit/KitSignal.h"

namespace combobox_tests {

using widgettest::WidgetKit;

const char* const kChoices[] = {"Degree", "Radian", "Grad", nullptr};

std::string PromptText(const KitPrompt* p) { return p->GetText() ? p->GetText() : ""; }

struct ComboKit : WidgetKit {
    // A drop-down list of 150 rows at (20, 100) with three entries.
    KitComboBox* Make(unsigned short id = 5) {
        auto* combo = new KitComboBox(KitRect(20, 100, 219, 249), id, 0x8000 | KitThing::BorderNone);
        combo->LoadPrompts(kChoices);
        frame->Add(combo, 1);
        Drain();
        return combo;
    }
    int Count(unsigned short type) {
        int n = 0;
        for (const widgettest::Seen& s : frame->seen) n += s.type == type;
        return n;
    }
};

// Guards the heights: a list built 150 rows high shows 26 closed and 150
// open, with its entries in the popup below the prompt; the open button's
// id is the list's id + 87.
TEST(KitComboBox, OpensAndClosesToItsHeights) {
    ComboKit kit;
    KitComboBox* combo = kit.Make();
    EXPECT_EQ(combo->type, 164);
    EXPECT_EQ(combo->fullRect.Height(), 26);
    EXPECT_EQ(combo->openButton->id, 92);
    EXPECT_EQ(combo->openButton->fullRect, KitRect(193, 100, 219, 125));
    EXPECT_EQ(combo->prompt->fullRect, KitRect(20, 100, 192, 125));
    EXPECT_EQ(PromptText(combo->prompt), "Degree");
    EXPECT_EQ(combo->DropHeight(), 150 - 26);

    KitMessage opener(SignalType(92, 8), combo, combo->openButton, 92);
    kit.Run({opener});
    EXPECT_TRUE(combo->isOpen);
    EXPECT_EQ(combo->fullRect.Height(), 150);
    EXPECT_EQ(combo->clientRect.bottom, 249 - 5);
    KitThing* entry = combo->selected;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->fullRect, KitRect(21, 131, 216, 154));
    EXPECT_EQ(kit.pm->GetPointerOwner(), combo);
    kit.ClickAt(combo->openButton);
    EXPECT_FALSE(combo->isOpen);
    EXPECT_EQ(combo->fullRect.Height(), 26);
    EXPECT_EQ(kit.pm->GetPointerOwner(), nullptr);
    kit.ClickAt(combo->openButton);
    EXPECT_TRUE(combo->isOpen);
    kit.Paint(combo);
    EXPECT_EQ(kit.At(20, 125), 0x7BEF);
    EXPECT_EQ(kit.At(20, 245), 0x7BEF);
    EXPECT_EQ(kit.At(219, 249), 0xEF7D);
}

// Guards choosing: a tap on an entry of the open list puts its text in the
// prompt, closes the list and tells the parent; a press outside closes the
// list and still reaches the widget under the pen.
TEST(KitComboBox, ChoosingAndPressingOutside) {
    ComboKit kit;
    KitComboBox* combo = kit.Make();
    auto* below = new kittest::Recorder(KitRect(20, 400, 219, 430), 9);
    kit.frame->Add(below, 1);
    kit.Drain();
    kit.ClickAt(combo->openButton);
    ASSERT_TRUE(combo->isOpen);
    KitThing* grad = combo->Find(3, 0);
    ASSERT_NE(grad, nullptr);
    kit.frame->seen.clear();
    kit.ClickAt(grad);
    EXPECT_EQ(combo->selected, grad);
    EXPECT_EQ(PromptText(combo->prompt), "Grad");
    EXPECT_FALSE(combo->isOpen);
    EXPECT_EQ(kit.Count(SignalType(5, 13)), 1);

    kit.ClickAt(combo->openButton);
    ASSERT_TRUE(combo->isOpen);
    kit.Click(100, 415);
    EXPECT_FALSE(combo->isOpen);
    EXPECT_EQ(combo->fullRect.Height(), 26);
    EXPECT_EQ(below->Count(MsgPointerDown), 1);
    EXPECT_EQ(PromptText(combo->prompt), "Grad");
}

// Guards the keys of a closed list: moving the current entry shows its
// text in the prompt at once.
TEST(KitComboBox, ArrowKeysWhileClosed) {
    ComboKit kit;
    KitComboBox* combo = kit.Make();
    kit.pm->MoveFocusTree(combo);
    kit.Drain();
    struct Step {
        unsigned short key;
        const char* want;
    };
    for (const Step& s : std::vector<Step>{{607, "Radian"}, {607, "Grad"}, {607, "Grad"}, {606, "Radian"}}) {
        kitedit::Key(kit, s.key);
        EXPECT_EQ(PromptText(combo->prompt), s.want);
        EXPECT_FALSE(combo->isOpen);
    }
}

// Guards the closed look: with the focus the prompt's blue face, without
// it the framed white one.
TEST(KitComboBox, PromptLook) {
    ComboKit kit;
    KitComboBox* combo = kit.Make();
    ASSERT_TRUE(combo->status & KitThing::StatusCurrent);
    kit.Paint(combo);
    EXPECT_EQ(kit.At(100, 100), 0x2C15);
    EXPECT_EQ(kit.At(100, 101), 0x66FF);
    EXPECT_EQ(kit.At(100, 125), 0xBDB7);
    EXPECT_EQ(kit.At(20, 100), 0xFFFF);
    combo->prompt->focusedLook = 0;
    kit.Begin();
    combo->prompt->Draw();
    kit.End();
    EXPECT_EQ(kit.At(100, 125), 0x8410);
    EXPECT_EQ(kit.At(21, 110), 0xE73C);
    EXPECT_EQ(kit.At(100, 105), 0xF79E);
    EXPECT_EQ(kit.At(100, 106), 0xF7BE);
    EXPECT_EQ(kit.At(20, 100), 0xFFFF);
}

// Guards a long list (more entries than its open height shows): opened by a
// tap on its text, it shows its scroll bar inside itself, down arrow and
// thumb drawn; the arrow keys move the lit entry through the open list and
// keep it in view, the prompt following, and the parent hears of the
// choice once, when EXE closes the list; Esc and the text close it too.
TEST(KitComboBox, LongListShowsItsBarAndTakesTheKeysWhileOpen) {
    ComboKit kit;
    static const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g", "h",
                                          "i", "j", "k", "l", "m", "n", "o", nullptr};
    auto* combo = new KitComboBox(KitRect(20, 100, 219, 249), 5, 0x8000 | KitThing::BorderNone);
    combo->LoadPrompts(letters);
    kit.frame->Add(combo, 1);
    kit.Drain();
    auto inView = [&] {
        return combo->selected && combo->selected->fullRect.top >= combo->clientRect.top &&
               combo->selected->fullRect.bottom <= combo->clientRect.bottom;
    };
    auto lit = [&] { return combo->selected && (combo->selected->status & KitThing::StatusCurrent) != 0; };

    kit.ClickAt(combo->prompt);
    ASSERT_TRUE(combo->isOpen) << "a tap on the text opens no list";
    EXPECT_TRUE(lit());
    auto* bar = dynamic_cast<KitScrollBar*>(combo->vScroll);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(combo->fullRect.Contains(bar->fullRect));
    EXPECT_EQ(bar->fullRect.bottom, combo->clientRect.bottom);
    EXPECT_TRUE(bar->clientRect.Contains(bar->thumb->fullRect));
    kit.Paint(combo);
    const KitRect down = bar->secondArrow->fullRect;
    EXPECT_GT(down.Width() * down.Height() - kit.WidgetKit::Count(down, 0xFFFF), down.Width() * down.Height() / 2)
        << "no down arrow drawn";

    kit.frame->seen.clear();
    const short thumbTop = bar->thumb->fullRect.top;
    for (int i = 1; i <= 10; ++i) {
        kitedit::Key(kit, 607);
        ASSERT_TRUE(combo->isOpen) << "Down closed the list";
        EXPECT_EQ(combo->GetSelectedIndex(), i);
        EXPECT_TRUE(lit());
        EXPECT_TRUE(inView()) << "entry " << i << " out of view";
        EXPECT_EQ(PromptText(combo->prompt), letters[i]);
    }
    EXPECT_GT(bar->thumb->fullRect.top, thumbTop);
    kitedit::Key(kit, 606);
    EXPECT_EQ(combo->GetSelectedIndex(), 9);
    EXPECT_EQ(kit.Count(SignalType(5, 13)), 0) << "told before the list closed";
    kitedit::Key(kit, 13);
    EXPECT_FALSE(combo->isOpen);
    ASSERT_EQ(kit.Count(SignalType(5, 13)), 1);
    EXPECT_EQ(kit.frame->seen.back().data, 10);
    EXPECT_EQ(PromptText(combo->prompt), "j");

    // Opened again the entry is where it was; Esc takes back the keys'
    // moves and closes, as the text does.
    kit.ClickAt(combo->openButton);
    ASSERT_TRUE(combo->isOpen);
    EXPECT_TRUE(inView());
    kitedit::Key(kit, 607);
    kitedit::Key(kit, 607);
    EXPECT_EQ(PromptText(combo->prompt), "l");
    kitedit::Key(kit, 27);
    EXPECT_FALSE(combo->isOpen);
    EXPECT_EQ(combo->GetSelectedIndex(), 9);
    EXPECT_EQ(PromptText(combo->prompt), "j");
    EXPECT_EQ(kit.Count(SignalType(5, 13)), 1) << "Esc told the parent of a choice";
    kit.ClickAt(combo->prompt);
    ASSERT_TRUE(combo->isOpen);
    kit.ClickAt(combo->prompt);
    EXPECT_FALSE(combo->isOpen);
    EXPECT_EQ(combo->GetSelectedIndex(), 9);
}

struct ProductKit : ComboKit {
    // Built 200 rows high (bottom - top = 200).
    QDComboBox* Make(unsigned short id = 6) {
        QDListBoxConstantContents source(kChoices);
        auto* combo = new QDComboBox(KitRect(20, 100, 219, 300), id, source);
        frame->Add(combo, 1);
        Drain();
        return combo;
    }
};

// Guards the product combo box's heights and its Enter: the marked line is
// chosen, shown in the prompt, the box closes and the parent hears signal 8.
TEST(QDComboBox, OpenHeightsAndEnter) {
    ProductKit kit;
    QDComboBox* combo = kit.Make();
    EXPECT_EQ(combo->listHeight, 175);
    EXPECT_EQ(combo->fullRect.Height(), 26);
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(PromptText(combo->prompt), "Degree");
    EXPECT_EQ(combo->list->id, QDComboBox::IdList);
    EXPECT_EQ(combo->openButton->id, QDComboBox::IdOpenButton);
    kit.ClickAt(combo->openButton);
    EXPECT_TRUE(combo->IsOpen());
    EXPECT_EQ(combo->fullRect.Height(), 200);
    kit.Paint(combo);
    EXPECT_EQ(kit.At(20, 125), 0x7BEF);

    kit.pm->MoveFocusTree(combo);
    kit.Drain();
    kit.frame->seen.clear();
    for (unsigned short key : {607, 607, 13}) {
        KitMessage m = widgettest::KeyMessage(key);
        m.target = combo;
        kit.Run({m});
    }
    EXPECT_EQ(PromptText(combo->prompt), "Grad");
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(kit.Count(SignalType(6)), 1);

    kit.ClickAt(combo->openButton);
    ASSERT_TRUE(combo->IsOpen());
    const KitRect& c = combo->list->clientRect;
    kit.Click(c.left + 30, c.top + 9);
    EXPECT_EQ(PromptText(combo->prompt), "Degree");
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(kit.Count(SignalType(6)), 2);
}

// Guards a letter typed into the open box: the box closes and the key
// reaches the widget that had the input before the box was pressed.
TEST(QDComboBox, OtherKeysGoBackToTheInput) {
    ProductKit kit;
    QDComboBox* combo = kit.Make();
    combo->AddStatus(KitThing::StatusTransientInput);
    EXPECT_TRUE(combo->list->status & KitThing::StatusTransientInput);
    EXPECT_FALSE(combo->list->status & KitThing::StatusAcceptsFocus);
    auto* field = new kittest::Recorder(KitRect(20, 400, 219, 430), 9);
    kit.frame->Add(field, 1);
    kit.Drain();
    kit.ClickAt(field);
    ASSERT_EQ(kit.pm->inputThing, field);
    kit.ClickAt(combo->openButton);
    ASSERT_TRUE(combo->IsOpen());
    kitedit::Key(kit, 'q');
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(kit.pm->inputThing, field);
    EXPECT_EQ(field->keys, (std::vector<unsigned short>{'q'}));

    // Without a saved input the key is not sent round again.
    kit.pm->inputThing = combo;
    KitMessage m = widgettest::KeyMessage('r');
    m.target = combo;
    kit.Run({m});
    EXPECT_EQ(field->keys.size(), 1u);
}

} // namespace combobox_tests
