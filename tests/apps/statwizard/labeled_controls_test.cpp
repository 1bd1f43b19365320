// The wizard's labelled input rows: captions by index, list references
// typed or chosen, who owns a row's widgets, the combo rows' items and
// open notice, text fields, math fields and radio buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/stat-engine/StatRecords.h"
#include "apps/statwizard/SWCaptions.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "core/storage/MCSFolders.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "tests/apps/statistics/ComboItems.h"
#include "tests/apps/statistics/StatListFixture.h"
#include "tests/toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitThingRef.h"
#include "toolkit/widgets/QDKitString.h"

namespace {

// Checks the rows of the statistics wizard at three levels: the texts behind caption numbers, the
// splitting of a typed list reference, and the row objects that pair a label with a control. A row
// is built at a place with an id, read and changed through its own methods, and put on a page with
// Show. Showing also decides ownership, as a shown row's widgets belong to the page and a hidden
// row's to the row. The fixture supplies a page inside the toolkit's frame, and that page records
// the notices combos send when they open.
std::string Str(const char* s) { return s ? s : ""; }
// Folder and name buffers hold unsigned characters; going through the overload above gives them
// the same treatment of null.
std::string Str(const unsigned char* s) { return Str(reinterpret_cast<const char*>(s)); }

using statlisttest::Item;
using statlisttest::Items;

// A page that notes each open notice and whether the combo had already
// opened when it came.
class Page : public KitWindow {
public:
    explicit Page(const KitRect& r) : KitWindow(r, KitThing::BorderNone) {}
    // Only the open notice is taken here; other messages go on to KitWindow, so the page otherwise
    // works as a plain window. It does nothing about the notice except record it, so no scrolling
    // changes the positions a test compares.
    unsigned short Message(const KitMessage& m) override {
        if (m.type == kOpenNotice) {
            auto* combo = static_cast<KitComboBox*>(m.source);
            // The open state is copied when the notice arrives. Read later from the combo it would
            // be set, and the order of notice and opening could no longer be told.
            notices.push_back({combo, combo->isOpen != 0});
            return 0;
        }
        return KitWindow::Message(m);
    }
    struct Notice {
        KitComboBox* combo;
        bool wasOpen;
    };
    std::vector<Notice> notices;
};

class LabeledControlsTest : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        kit = std::make_unique<widgettest::WidgetKit>();
        // A fatal failure in SetUp keeps the test body from running, so no test works with a page
        // that was never made.
        ASSERT_TRUE(DispListData::ReMakeMCS());
        page = new Page(KitRect(0, 40, 319, 239));
        // The page is handed to the frame, and the fixture keeps a plain pointer to it. A test
        // that deletes the page through the frame has to clear that pointer.
        kit->frame->Add(page, 0);
    }
    void TearDown() override {
        kit.reset();
        StatListTest::TearDown();
    }
    std::unique_ptr<widgettest::WidgetKit> kit;
    Page* page = nullptr;
};

TEST(SWCaptions, IndicesNameTheWizardsTexts) {
    const struct {
        int index;
        const char* text;
    } cases[] = {
        {1, "Close"},
        {2, "Next >>"},
        {3, "<< Back"},
        {4, "One-Sample Z-Test"},
        {8, "One-Sample \xED\xB4-Test"},
        {11, "\xED\x7C\xED\xF2 Test"},
        {14, "Two-Way ANOVA"},
        {15, "One-Sample Z Int"},
        {20, "Two-Sample \xED\xB4 Int"},
        {21, "Normal PD"},
        {35, "Geometric CD"},
        {41, "Inverse Geo CD"},
        {42, "Test"},
        {43, "Input"},
        {46, "Help"},
        {48, "Test"},
        {51, "Inv. Distribution"},
        {52, "Left"},
        {53, "Center"},
        {56, "Off"},
        {57, "Hypergeometric PD"},
        {59, "Inverse Hypergeometric"},
        {61, "Cell"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(GetCaptionText(c.index)), c.text) << "caption " << c.index;
    // Numbering starts at 1, so 0 is outside just like a negative index, and kSWCaptionCount
    // itself is already past the end.
    for (int outside : {0, -1, kSWCaptionCount, 1000}) EXPECT_EQ(GetCaptionText(outside), nullptr) << outside;
}

TEST(SWCaptions, TypedListReferencesSplitIntoFolderAndName) {
    // A list typed as "list2" comes back under the name this helper gives for list 2, not as it
    // was typed.
    const std::string list2 = statlisttest::ListName(2);
    // Without a backslash the folder is "system", while a leading backslash gives an empty one.
    // The first backslash alone divides, so "a\b\c" becomes "a" and "b\c". The result is true for
    // the text "1", which stands for a frequency of one and not for a list.
    const struct {
        const char* text;
        std::string folder, name;
        bool one;
    } cases[] = {
        {"main\\data", "main", "data", false},
        {"data", "system", "data", false},
        {"1", "system", "1", true},
        {"\\data", "", "data", false},
        {"list2", "system", list2, false},
        {"a\\b\\c", "a", "b\\c", false},
        // Longer parts are cut to the 8 bytes a name holds.
        {"foldername\\listnamelong", "folderna", "listname", false},
        // 0x5C as the second byte of a two-byte character is no separator.
        {"\xE6\x5C" "x", "system", "\xE6\x5C" "x", false},
        {"", "system", "", false},
    };
    for (const auto& c : cases) {
        // Eight bytes and the terminator. The buffers are new and zeroed for each case, so nothing
        // left by the case before can make a comparison pass.
        unsigned char folder[9] = {}, name[9] = {};
        const bool one = GetListPath(reinterpret_cast<const unsigned char*>(c.text), folder, name);
        EXPECT_EQ(Str(folder), c.folder) << c.text;
        EXPECT_EQ(Str(name), c.name) << c.text;
        EXPECT_EQ(one, c.one) << c.text;
    }
}

TEST_F(LabeledControlsTest, AHiddenRowOwnsItsWidgetsAShownRowLeavesThemToThePage) {
    // The refs empty themselves when their widget is deleted.
    KitThingRef hiddenLabel, hiddenField;
    {
        // This row is never shown, so leaving the block must delete both widgets along with it.
        SWLabeledTextbox row(100, 60, 120, "x:", "1", 7, 0, 0);
        hiddenLabel = row.label;
        hiddenField = row.control;
    }
    EXPECT_EQ(hiddenLabel.Get(), nullptr);
    EXPECT_EQ(hiddenField.Get(), nullptr);

    const int captions[] = {48, 49};
    // Held by pointer so that the row can be destroyed at a chosen moment, while its widgets are
    // on the page.
    auto row = std::make_unique<SWLabeledCombo>(KitRect(100, 60, 299, 85), 9, "Type:", captions, 2);
    KitThingRef label = row->label;
    KitThingRef control = row->control;
    row->Show(page);
    EXPECT_TRUE(row->shown);
    EXPECT_EQ(label->parent, page);
    EXPECT_EQ(control->parent, page);

    // Hiding takes both widgets off the page again and so returns them to the row.
    row->Hide(page);
    EXPECT_FALSE(row->shown);
    EXPECT_EQ(label->parent, nullptr);
    EXPECT_EQ(control->parent, nullptr);

    // Shown again, and destroyed while shown: the page keeps the widgets and
    // deletes them with itself.
    row->Show(page);
    EXPECT_EQ(page->Find(9, 1), control.Get());
    row.reset();
    EXPECT_EQ(page->Find(9, 1), control.Get());
    kit->frame->Delete(page, 0);
    // The frame has just deleted the page; the fixture must not keep the old address.
    page = nullptr;
    EXPECT_EQ(label.Get(), nullptr);
    EXPECT_EQ(control.Get(), nullptr);
}

TEST_F(LabeledControlsTest, ComboRowsFillFromCaptionsTextsOrCopies) {
    const int first[] = {48, 49, 50, 51};
    SWLabeledCombo row(KitRect(100, 60, 299, 85), 9, "Type:", first, 4);
    // Items made from captions get the id 500 + caption index, so caption 48 becomes 548. Items
    // made from plain texts are numbered from 1 instead, as the rows further down show.
    EXPECT_EQ(Items(row.combo), (std::vector<Item>{{"Test", 548}, {"Interval", 549}, {"Distribution", 550},
                                                    {"Inv. Distribution", 551}}));
    EXPECT_EQ(row.GetSelectedIdx(), 0);
    row.SetSelection(2);
    EXPECT_EQ(row.GetSelectedIdx(), 2);
    EXPECT_EQ(Str(row.GetText()), "Distribution");
    EXPECT_TRUE(row.IsCombo());
    // The label sits left of the combo, right-aligned.
    EXPECT_EQ(row.label->fullRect, KitRect(0, 60, 98, 85));
    EXPECT_EQ(Str(row.GetLabel().Text()), "Type:");

    // Refilling replaces every item.
    const int second[] = {55, 56};
    row.FillContents(second, 2);
    EXPECT_EQ(Items(row.combo), (std::vector<Item>{{"On", 555}, {"Off", 556}}));
    // Item 2 was selected before the refill; afterwards the selection is back on the first item.
    EXPECT_EQ(Str(row.GetText()), "On");

    const unsigned char* texts[] = {reinterpret_cast<const unsigned char*>("<"),
                                    reinterpret_cast<const unsigned char*>(">")};
    SWLabeledCombo borrowed(KitRect(100, 90, 299, 115), 10, "Prop:", texts, 2);
    EXPECT_EQ(Items(borrowed.combo), (std::vector<Item>{{"<", 1}, {">", 2}}));

    std::vector<QDString> owned = {QDString("A1:A5"), QDString("B1:B5")};
    SWLabeledCombo copies(KitRect(100, 120, 299, 145), 11, "Range:", owned.data(), 2);
    // Destroys the source strings before the items are read. A row that only borrowed them would
    // now point to freed text.
    owned.clear();
    EXPECT_EQ(Items(copies.combo), (std::vector<Item>{{"A1:A5", 1}, {"B1:B5", 2}}));
}

TEST_F(LabeledControlsTest, OpeningAComboTellsThePageFirstAndOpensNoFurtherThanThePage) {
    const int captions[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    SWLabeledCombo row(KitRect(100, 60, 299, 85), 9, "Test:", captions, 11);
    row.Show(page);
    // Rectangle edges are inclusive, hence the 1 added: a page from 0 to 199 is 200 high.
    const int pageHeight = page->clientRect.bottom - page->clientRect.top + 1;
    EXPECT_EQ(row.combo->fullRect.Height(), KitComboBox::ClosedHeight);
    // The opened height is kept apart from the rectangle, which stays at the closed height until
    // the combo opens. Eleven items would need more than the page offers, so the height is cut to
    // the page's.
    EXPECT_EQ(row.combo->openHeight, pageHeight);

    kit->ClickAt(row.combo->openButton);
    ASSERT_EQ(page->notices.size(), 1u);
    EXPECT_EQ(page->notices[0].combo, row.combo);
    EXPECT_FALSE(page->notices[0].wasOpen);
    EXPECT_TRUE(row.combo->isOpen);
    // This page does not scroll for it (the wizard's does), so the list,
    // as tall as the page, ends at the page's bottom edge.
    EXPECT_EQ(row.combo->fullRect.bottom, page->clientRect.bottom);
    EXPECT_LE(row.combo->fullRect.Height(), pageHeight);

    // A short list opens only as far as its items need.
    const int two[] = {55, 56};
    SWLabeledCombo small(KitRect(100, 100, 299, 125), 12, "Pooled:", two, 2);
    // This row is not shown, so the limit is handed over by hand. It is an upper bound: two items
    // stay below it, and the closed combo does not change.
    small.ResizeFromMaxHeight(pageHeight);
    EXPECT_LT(small.combo->openHeight, pageHeight);
    EXPECT_EQ(small.combo->fullRect.Height(), KitComboBox::ClosedHeight);
}

TEST_F(LabeledControlsTest, ListRowsGiveTheChosenListOrTheFrequencyOne) {
    // Asks for list 2 as the first choice and, with true, for the extra entry "1".
    SWLabeledListCombo lists(KitRect(100, 60, 299, 85), 20, "List:", 2, true);
    lists.Show(page);
    unsigned char folder[9] = {}, name[9] = {};
    // False means a list is chosen and both buffers are filled. True, as after selecting entry 0
    // below, means the frequency one, the same answer GetListPath gives for the text "1".
    EXPECT_FALSE(lists.GetFileInfo(folder, name));
    EXPECT_EQ(Str(folder), "system");
    EXPECT_EQ(Str(name), statlisttest::ListName(2));

    // The frequency "1" comes first when asked for.
    const std::vector<Item> items = Items(lists.combo);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].text, "1");
    lists.SetSelection(0);
    EXPECT_TRUE(lists.GetFileInfo(folder, name));

    SWLabeledListOffCombo listOrOff(KitRect(100, 90, 299, 115), 21, "Freq:", 0);
    EXPECT_EQ(listOrOff.GetSelectedIdx(), 0);
    EXPECT_EQ(Items(listOrOff.combo)[0], (Item{"Off", 5000}));
    // "Off" takes position 0 here, so position 1 is the first list.
    listOrOff.SetSelection(1);
    EXPECT_FALSE(listOrOff.GetFileInfo(folder, name));
    EXPECT_EQ(Str(name), statlisttest::ListName(1));
}

TEST_F(LabeledControlsTest, TextRowsHoldTheirTextAndLeaveListNamesToTheCaller) {
    // The literal is split because a hex escape takes in every hex digit that follows; written in
    // one piece, the 0 would become part of the escape.
    SWLabeledTextbox input(100, 60, 120, "\xCE\xBC" "0:", "0", 30, 1, 0);
    EXPECT_EQ(Str(input.GetText()), "0");
    input.SetData("-1.5");
    EXPECT_EQ(Str(input.GetText()), "-1.5");
    EXPECT_EQ(input.field->fullRect, KitRect(100, 60, 220, 85));
    EXPECT_EQ(input.label->fullRect, KitRect(0, 60, 98, 85));
    EXPECT_EQ(input.label->id, 30);
    // This row was made with 1, 0 as its last arguments and has the style bit; the next one, made
    // with 0, 1, lacks it.
    EXPECT_EQ(input.field->style & 0x0100, 0x0100);

    SWLabeledTextbox shown(100, 90, 120, "z", "2.5", 31, 0, 1);
    EXPECT_EQ(shown.field->style & 0x0100, 0);
    EXPECT_EQ(Str(shown.GetText()), "2.5");

    // Filled beforehand, so that buffers left alone can be told from buffers emptied by the call.
    // A text row returns 1 and writes neither.
    unsigned char folder[9] = "keep", name[9] = "keep";
    EXPECT_EQ(input.GetFileInfo(folder, name), 1);
    EXPECT_EQ(Str(folder), "keep");
    EXPECT_EQ(Str(name), "keep");

    // The base answers nothing for rows without a choice.
    EXPECT_EQ(input.GetSelectedIdx(), -1);
    EXPECT_FALSE(input.IsCombo());
}

TEST_F(LabeledControlsTest, LabelsMoveRealignAndTakeNewText) {
    SWLabeledTextbox row(100, 60, 120, "x:", "", 30, 0, 0);
    // Label and field move together and keep their height: 60 to 85 becomes 150 to 175.
    row.MoveToY(150);
    EXPECT_EQ(row.label->fullRect, KitRect(0, 150, 98, 175));
    EXPECT_EQ(row.field->fullRect, KitRect(100, 150, 220, 175));

    row.SetLabelAlignment(KitPrompt::StyleRightAligned);
    EXPECT_EQ(row.label->style, KitPrompt::StyleRightAligned | KitPrompt::StyleCopyText);
    EXPECT_EQ(row.label->fullRect.left, 0);
    row.SetLabelAlignment(KitPrompt::StyleLeftAligned);
    // Each change of alignment keeps StyleCopyText. The label below depends on it, as its source
    // string is gone before the text is read.
    EXPECT_EQ(row.label->style, KitPrompt::StyleLeftAligned | KitPrompt::StyleCopyText);
    // A left-aligned label starts at 20 instead of 0, with its right edge still at 98.
    EXPECT_EQ(row.label->fullRect, KitRect(20, 150, 98, 175));

    {
        QDString text("Freq:");
        row.SetLabel(text);
    }
    EXPECT_EQ(Str(row.GetLabel().Text()), "Freq:");
}

TEST_F(LabeledControlsTest, MathRowsSitBelowTheirLabel) {
    // Not const, because the constructor writes back into it: top becomes the top of the math
    // field, 4 below the label, and right shrinks by 29, from 300 to 271.
    KitRect r(10, 60, 300, 90);
    SWLabeledTwoD row(r, "Observed:", "3", 40, 0);
    EXPECT_EQ(row.label->fullRect.left, 10);
    EXPECT_EQ(row.label->fullRect.top, 60);
    EXPECT_EQ(r.top, row.label->fullRect.bottom + 4);
    EXPECT_EQ(r.right, 300 - 29);
    EXPECT_EQ(row.math->fullRect.top, r.top);

    row.MoveToY(120);
    EXPECT_EQ(row.label->fullRect.top, 120);
    EXPECT_EQ(row.math->fullRect.top, row.label->fullRect.bottom + 4);

    row.Show(page);
    // Once shown, the right edge follows the page's client area and no longer the rectangle given
    // at the start.
    EXPECT_EQ(row.math->fullRect.right, page->clientRect.right - 29);
}

TEST_F(LabeledControlsTest, RadioButtonsRunLeftToRightAndSelectById) {
    KitRect r(10, 60, 300, 90);
    const int captions[] = {52, 53, 54};
    SWRadioButtonGroup group(r, captions, 3);
    EXPECT_EQ(group.label, nullptr);
    std::vector<KitRadioButton*> buttons;
    // The group's control may hold other children, so the buttons are picked out by type, in child
    // order, which is also their order from left to right.
    for (KitThing* t = group.control->first; t; t = t->next)
        if (auto* b = dynamic_cast<KitRadioButton*>(t)) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->fullRect.left, 10);
    EXPECT_EQ(buttons[0]->fullRect.top, 60);
    for (size_t i = 1; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->fullRect.left, buttons[i - 1]->fullRect.right + 6);
    EXPECT_EQ(Str(buttons[1]->GetText()), "Center");
    // The ids follow the rule of the combo items, 500 + caption index, so caption 54 gives 554.
    // SetSelectionID takes such an id, not a position.
    EXPECT_EQ(buttons[2]->id, 554);

    group.Show(page);
    group.SetSelectionID(553);
    EXPECT_FALSE(buttons[0]->IsSelected());
    EXPECT_TRUE(buttons[1]->IsSelected());
    group.SetSelectionID(554);
    EXPECT_FALSE(buttons[1]->IsSelected());
    EXPECT_TRUE(buttons[2]->IsSelected());
    // An id no button has changes nothing.
    group.SetSelectionID(599);
    EXPECT_TRUE(buttons[2]->IsSelected());
}

} // namespace
