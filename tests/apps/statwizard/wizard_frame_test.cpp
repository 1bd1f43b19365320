// The statistics wizard as the list editor's and the spreadsheet's menus
// open it: the kind each command opens on, the start page's operations and
// List / Variable choice, the buttons of the first step, the help box and
// when the wizard works on a spreadsheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/statistics/Distribution.h"
#include "apps/statwizard/SWAnovaPanels.h"
#include "apps/statwizard/SWDistributionSource.h"
#include "apps/statwizard/SWOutputPanel.h"
#include "apps/statwizard/SWSheetPaste.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWWorkLists.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/DisplayFormat.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWResultPanel.h"
#include "apps/statwizard/SWStartPanel.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "apps/statwizard/StatWizardPanel.h"
#include "tests/apps/statistics/ComboItems.h"
#include "tests/apps/statistics/ListEditorFixture.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TextFit.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

using listeditortest::ListEditorWindowTest;
using LE = ListEditorWindowMW;
using launchertest::MessageWindowUser;

// Fixture for the wizard in its two-window frame. It adds helpers that open the wizard through the
// list editor, find it again in either half of the frame, and send the signals its controls would
// send. Controls are judged shown by their parent, because a button the wizard is not using can
// still exist as an object. The later wizard fixtures derive from this one in a chain, so a change
// to a helper here reaches their tests too.
class WizardFrameTest : public ListEditorWindowTest {
protected:
    // The wizard opened by the list editor's Calc menu item.
    StatWizardPanel* Open(unsigned short command) {
        // The wizard is looked up after the command instead of being kept from an earlier call, so
        // the pointer returned is the one now in the frame, or null when the command left no
        // wizard there.
        Command(command);
        return Wizard();
    }
    StatWizardPanel* Wizard() const {
        // Both halves of the frame are searched, the active window first, because the wizard may
        // stand beside the window that has the focus. The cast picks it out by type and passes
        // over the list editor, a sheet or a graph.
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->OtherWindow(frame->ActiveWindow())})
            if (auto* wizard = dynamic_cast<StatWizardPanel*>(w)) return wizard;
        return nullptr;
    }
    // A control's signal as the control sends it.
    void Signal(KitThing* to, unsigned short id, unsigned short n, unsigned short data = 0) {
        // SignalType packs the control's id and the notification n into one message type, while
        // data carries extra content such as a list item's id. The message is a local object, so
        // Deliver has to run before the function returns; by then the queue has been worked off
        // and the test can check the effect at once.
        KitMessage m(SignalType(id, n), to, nullptr, data);
        kit->queue->Push(&m);
        Deliver();
    }
    static std::vector<std::string> Operations(StatWizardPanel* w) {
        // Reads the entries of the start page's operation combo in list order, so tests can check
        // both how many there are and which comes first.
        std::vector<std::string> texts;
        for (const auto& item : statlisttest::Items(w->StartPanel()->OperationCombo()->combo)) texts.push_back(item.text);
        return texts;
    }
    // A null control counts as not a child, so a button that was not created and one that was
    // taken out of its parent give the same answer.
    static bool Child(KitThing* parent, KitThing* thing) { return thing && thing->parent == parent; }
};

TEST_F(WizardFrameTest, EachCalcCommandOpensTheWizardOnItsKindBesideTheListEditor) {
    struct Case {
        unsigned short command;
        int kind;
        size_t operations;
        const char* first;
        int operation;
    };
    // The columns are the menu command, the index of the kind in the type combo, the number of
    // operations listed, the first entry's text and the operation number. That number is separate
    // from the place in the list: the first intervals entry sits at index 0 but is operation 11,
    // and the first inverse entry is 19, inside the range that follows the distributions' 17.
    const Case cases[] = {
        {LE::kTest, 0, 12, "One-Sample Z-Test", 0},
        {LE::kInterval, 1, 6, "One-Sample Z Int", 11},
        {LE::kDistribution, 2, 16, "Normal PD", 17},
        {LE::kInvDistribution, 3, 8, "Inverse Normal CD", 19},
    };
    // Each command replaces the wizard left open by the one before, moved
    // on to its arguments so that a kept wizard would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The first pass finds no wizard and skips this. From the second pass on, the old wizard
        // is at step 2, so the later check for step 1 fails if the command merely brings the old
        // window forward.
        if (StatWizardPanel* open = Wizard()) {
            Signal(open, StatWizardPanel::kNextId, 8);
            ASSERT_EQ(open->Step(), 2);
        }
        StatWizardPanel* w = Open(c.command);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ModuleType(), StatWizardPanel::kModuleType);
        EXPECT_EQ(frame->OtherWindow(w), editor);
        EXPECT_FALSE(w->SheetMode());
        EXPECT_EQ(w->Step(), 1);
        EXPECT_EQ(w->CurrentPanel(), w->StartPanel());
        EXPECT_EQ(w->StartPanel()->TypeCombo()->GetSelectedIdx(), c.kind);
        const std::vector<std::string> ops = Operations(w);
        ASSERT_EQ(ops.size(), c.operations);
        EXPECT_EQ(ops.front(), c.first);
        EXPECT_EQ(w->StartPanel()->Operation(), c.operation);
        // Step 1 offers Next and Help only.
        EXPECT_TRUE(Child(w, w->NextButton()));
        EXPECT_TRUE(Child(w, w->HelpCheck()));
        // These four buttons are checked by parent and not by pointer, since the accessors may
        // return an object that is simply not placed in the wizard. The casts give the braced list
        // a single element type.
        for (KitThing* absent : {static_cast<KitThing*>(w->BackButton()), static_cast<KitThing*>(w->OutputButton()),
                                 static_cast<KitThing*>(w->PasteButton()), static_cast<KitThing*>(w->CloseButton())})
            EXPECT_FALSE(Child(w, absent));
        // This looks at the pixels drawn inside the button's rectangle, so it also catches a
        // button that has the right parent and was not painted.
        EXPECT_TRUE(screentext::Shows(*kit->screen, w->NextButton()->fullRect, "Next >>",
                                      w->NextButton()->GetFont()));
    }
}

TEST_F(WizardFrameTest, TheButtonsAndHelpBoxSitBelowThePage) {
    StatWizardPanel* w = Open(LE::kTest);
    ASSERT_NE(w, nullptr);
    const KitRect c = w->clientRect;
    const KitRect page = w->PageRect();
    // The page's bottom is measured from the wizard's full rectangle, whereas the buttons below
    // are placed from its client rectangle. The gap between the two, kMargin, is the strip that
    // holds the buttons and the Help box.
    EXPECT_EQ(page.bottom, w->fullRect.bottom - StatWizardPanel::kMargin);
    EXPECT_EQ(w->StartPanel()->fullRect.bottom, page.bottom);
    EXPECT_EQ(w->NextButton()->fullRect.left, c.right - 100);
    EXPECT_EQ(w->NextButton()->fullRect.top, c.bottom - 40);
    EXPECT_EQ(w->NextButton()->fullRect.Width(), 98);
    EXPECT_EQ(w->BackButton()->fullRect.left, c.left + 5);
    // Rectangles include their last pixel, hence the + 1 for the width. With a client area from 0
    // to 319 the half width is 320 / 2 = 160 and the button starts at 160 - 48 = 112.
    EXPECT_EQ(w->PasteButton()->fullRect.left, c.left + (c.right - c.left + 1) / 2 - 48);
    const KitRect help = w->HelpCheck()->fullRect;
    // Left plus right is twice the centre, so a difference of up to 2 here allows the check box to
    // be one pixel off the wizard's centre. Comparing the sums avoids rounding a half pixel.
    EXPECT_LE(std::abs((help.left + help.right) - (w->fullRect.left + w->fullRect.right)), 2);
    // With the next check this leaves three places for the bottom edge: 10, 11 or 12 pixels above
    // the wizard's own bottom.
    EXPECT_LT(help.bottom, w->fullRect.bottom - 9);
    EXPECT_GT(help.bottom, w->fullRect.bottom - 13);
    // The help box has its place below the page even though Help has not been pressed in this
    // test.
    EXPECT_EQ(w->HelpBox()->fullRect.top, page.bottom + 6);
}

TEST_F(WizardFrameTest, ChoosingAKindRefillsTheOperationsAndStaysOnTheFirstStep) {
    StatWizardPanel* w = Open(LE::kTest);
    ASSERT_NE(w, nullptr);
    SWStartPanel* start = w->StartPanel();
    // The type combo's choice as the list sends it: the item's id.
    Signal(start, SWStartPanel::kTypeId, 13, 500 + 50);
    EXPECT_EQ(Operations(w).size(), 16u);
    EXPECT_EQ(start->Operation(), 17);
    EXPECT_EQ(start->OperationCombo()->GetSelectedIdx(), 0);
    EXPECT_EQ(w->Step(), 1);
    EXPECT_TRUE(Child(w, w->NextButton()));
    // Picking an operation in the list sets it.
    Signal(start, SWStartPanel::kOperationId, 13, 500 + 30);
    EXPECT_EQ(start->Operation(), 26);
}

TEST_F(WizardFrameTest, TheListVariableChoiceShowsOnlyForOperationsOfferingIt) {
    StatWizardPanel* w = Open(LE::kTest);
    ASSERT_NE(w, nullptr);
    SWStartPanel* start = w->StartPanel();
    SWRadioButtonGroup* radio = start->RadioGroup();
    EXPECT_TRUE(radio->shown);
    EXPECT_EQ(start->ArgumentMode(), SWStartPanel::kListMode);
    // The Variable button pressed: its signal reaches the page through the
    // group.
    auto* variable = dynamic_cast<KitRadioButton*>(radio->control->Find(SWStartPanel::kVariableId, 1));
    ASSERT_NE(variable, nullptr);
    // Setting the button queues its signal instead of calling the page directly, so the mode must
    // not be read until Deliver has run.
    variable->SetSelected(1);
    Deliver();
    EXPECT_EQ(start->ArgumentMode(), SWStartPanel::kVariableMode);
    // One-proportion Z has no summary form: the choice goes and the mode is
    // List again; a two-sample t test offers it again.
    Signal(start, SWStartPanel::kOperationId, 13, 500 + 6);
    EXPECT_FALSE(radio->shown);
    EXPECT_EQ(start->ArgumentMode(), SWStartPanel::kListMode);
    Signal(start, SWStartPanel::kOperationId, 13, 500 + 9);
    EXPECT_TRUE(radio->shown);
    // The group's own flag is not enough here: the radio control inside it was hidden with it and
    // has to become visible again as well.
    EXPECT_TRUE(radio->control->IsVisible());
}

TEST_F(WizardFrameTest, HelpShowsTheOperationsDescriptionWhileThereIsRoom) {
    StatWizardPanel* w = Open(LE::kTest);
    ASSERT_NE(w, nullptr);
    w->HelpCheck()->SetSelected(1);
    Deliver();
    // The wizard takes the whole frame for the help.
    EXPECT_EQ(editor->parent, nullptr);
    // The height is counted with the last row included. This is a precondition of the help box: at
    // or below the minimum the rest of the test would have no box to look at.
    ASSERT_GT(w->clientRect.bottom + 1 - w->clientRect.top, StatWizardPanel::kHelpMinHeight);
    ASSERT_TRUE(w->HelpShown());
    EXPECT_TRUE(Child(w, w->HelpBox()));
    // With the box on show the page ends kHelpMargin above the wizard's bottom instead of kMargin,
    // so the page is laid out again both when Help is pressed and when it is released.
    EXPECT_EQ(w->PageRect().bottom, w->fullRect.bottom - StatWizardPanel::kHelpMargin);
    EXPECT_STREQ(w->HelpBox()->GetText(),
                 "Tests a single sample mean against the known mean of the null hypothesis when the population "
                 "standard deviation is known.");
    // Another operation brings its own text.
    Signal(w->StartPanel(), SWStartPanel::kOperationId, 13, 500 + 8);
    EXPECT_STREQ(w->HelpBox()->GetText(),
                 "Tests a single sample mean against the known mean of the null hypothesis when the population "
                 "standard deviation is unknown.");
    // Unchecked, the box goes and the page takes its room back.
    w->HelpCheck()->SetSelected(0);
    Deliver();
    EXPECT_FALSE(w->HelpShown());
    EXPECT_FALSE(Child(w, w->HelpBox()));
    EXPECT_EQ(w->PageRect().bottom, w->fullRect.bottom - StatWizardPanel::kMargin);
}

TEST_F(WizardFrameTest, AWindowTooLowForTheHelpBoxClosesIt) {
    StatWizardPanel* w = Open(LE::kTest);
    ASSERT_NE(w, nullptr);
    w->HelpCheck()->SetSelected(1);
    Deliver();
    ASSERT_TRUE(w->HelpShown());
    KitRect low = w->fullRect;
    // The difference between full and client height is what the window's border and title take up.
    // Adding it to 330 gives a client area about 330 pixels high whatever those parts measure,
    // which is too low for the help box.
    low.bottom = static_cast<short>(low.top + (w->fullRect.Height() - w->clientRect.Height()) + 330);
    w->Resize(low);
    EXPECT_FALSE(w->HelpShown());
    EXPECT_FALSE(Child(w, w->HelpBox()));
    // Closing the box must also release the check box, otherwise it would claim that help is on
    // while none is shown.
    EXPECT_FALSE(w->HelpCheck()->style & KitButton::StylePressed);
}

TEST_F(WizardFrameTest, OnlyAWizardOpenedFromTheSpreadsheetWorksOnIt) {
    // A sheet beside the list editor: the wizard opened from the list
    // editor works on lists.
    ReplaceModuleWindow(228, nullptr, 0, false);
    Deliver();
    ASSERT_EQ(frame->ActiveWindow(), editor);
    ASSERT_TRUE(IsInSpreadsheet(true));
    StatWizardPanel* w = Open(LE::kTest);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->SheetMode());
    EXPECT_TRUE(w->StartPanel()->RadioGroup()->shown);

    // From the sheet it works on cells: values, no List / Variable choice.
    frame->CloseWindow(w);
    ReplaceModuleWindow(228, nullptr, 1, false);
    Deliver();
    QDModuleWindow* sheet = GetSpreadsheetIfExists(true);
    ASSERT_NE(sheet, nullptr);
    // The sheet has to be the active window before the wizard opens, since that is how the wizard
    // tells it was called from the sheet. The two assertions that follow make a wrong starting
    // point fail here and not in the mode checks.
    frame->ActivateWindowUI(sheet);
    ASSERT_EQ(frame->ActiveWindow(), sheet);
    ASSERT_FALSE(CalledFromStat());
    // The wizard is opened by its module code here, because the Command helper goes through the
    // list editor and would bring back list mode.
    ReplaceModuleWindow(StatWizardPanel::kTestCode, nullptr, 1, false);
    Deliver();
    w = Wizard();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SheetMode());
    EXPECT_FALSE(w->StartPanel()->RadioGroup()->shown);
    EXPECT_EQ(w->StartPanel()->ArgumentMode(), SWStartPanel::kVariableMode);
}

TEST_F(WizardFrameTest, TheShortDescriptionEndsAtTwentyTwoBytesWithTheMoreMark) {
    StatWizardPanel* w = Open(LE::kTest);
    ASSERT_NE(w, nullptr);
    // The expected text takes 22 bytes, two bytes for the mark and a closing zero, 25 in all, so a
    // 32-byte buffer has room for it.
    char text[32] = {};
    w->StartPanel()->GetShortDescription(text);
    EXPECT_STREQ(text, "Tests a single sample \xEE\x8F");
}

} // namespace

namespace {

// Fixture for the argument page. It keeps the wizard in a member so that Next, Back and the
// derived fixtures act on the same window; a test that closes that window must call Arguments
// again before using them.
class WizardArgumentTest : public WizardFrameTest {
protected:
    // The wizard on the argument page of the start page's operation at
    // index (in its kind's list) and mode, reached with Next >>.
    SWArgPanel* Arguments(unsigned short command, int operationCaption, int mode) {
        // Null here means that no wizard opened, and null at the end means that Next did not build
        // an argument page. Callers therefore assert on the result before they touch a slot.
        wizard = Open(command);
        if (!wizard) return nullptr;
        // The number passed is a caption that is added to 500 to make the item's id, not a
        // position in the list: 21 gives id 521, the first distribution.
        Signal(wizard->StartPanel(), SWStartPanel::kOperationId, 13, static_cast<unsigned short>(500 + operationCaption));
        // Only the Variable mode needs a press, as a new start page for lists begins in List mode.
        // Passing kListMode leaves the page as it opened.
        if (mode == SWStartPanel::kVariableMode) {
            auto* variable = wizard->StartPanel()->RadioGroup()->control->Find(SWStartPanel::kVariableId, 1);
            if (auto* button = dynamic_cast<KitRadioButton*>(variable)) button->SetSelected(1);
            Deliver();
        }
        Next();
        return wizard->ArgPanel();
    }
    void Next() { Signal(wizard, StatWizardPanel::kNextId, 8); }
    void Back() { Signal(wizard, StatWizardPanel::kBackId, 8); }
    static std::vector<std::string> Labels(SWArgPanel* page) {
        std::vector<std::string> out;
        // Slots may be empty, so this list is packed: an index into it is not a slot number. The
        // two-sample regression-style page used from the sheet, for example, yields 8 texts while
        // its rows reach slot 10.
        for (int i = 0; i < SWArgPanel::kSlots; ++i)
            if (SWLabeledThing* row = page->Slot(i)) out.push_back(row->GetLabel().Text());
        return out;
    }
    static std::vector<std::string> Texts(SWArgPanel* page) {
        std::vector<std::string> out;
        // A row without text is given as an empty string, since building a std::string from a null
        // pointer is undefined. For a combo the text is that of the chosen item, such as "list1".
        for (int i = 0; i < SWArgPanel::kSlots; ++i)
            if (SWLabeledThing* row = page->Slot(i)) out.push_back(row->GetText() ? row->GetText() : "");
        return out;
    }
    StatWizardPanel* wizard = nullptr;
};

const std::string kNotEqual = "\xEE\x11";

// Every text the wizard shows fits its place in each language: the entries
// of the kind and operation lists within their lists, and each label,
// button, radio and check box whole and inside the wizard, on the first step
// and on each operation's argument page.
TEST_F(WizardArgumentTest, TextsFitTheirPlacesInEachLanguage) {
    // Misfits are gathered as texts and reported after the loops, so one run lists them for the
    // five languages instead of stopping at the first.
    std::vector<std::string> faults;
    auto check = [&](const std::string& where) {
        textfit::CutTexts(wizard, where, faults);
        // The argument page scrolls its rows; the wizard's own controls
        // stand inside it.
        for (KitThing* t = wizard->first; t; t = t->next)
            if (t->IsVisible() && textfit::OneLineText(t) && !wizard->clientRect.Contains(t->fullRect))
                faults.push_back(where + " \"" + textfit::OneLineText(t) + "\" " + textfit::RectText(t->fullRect) +
                                 " runs past the wizard");
    };
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (unsigned short command : {LE::kTest, LE::kInterval, LE::kDistribution, LE::kInvDistribution}) {
            // The wizard is closed before each command so that it is built anew in the current
            // language, with its lists filled and its controls sized from that language's texts.
            if (StatWizardPanel* open = Wizard()) frame->CloseWindow(open);
            Deliver();
            wizard = Open(command);
            ASSERT_NE(wizard, nullptr);
            SWStartPanel* start = wizard->StartPanel();
            // The lists' entries, shown or not.
            textfit::CutTexts(start->TypeCombo()->combo, std::to_string(language) + " kinds", faults);
            // The entries are measured in the combo's own list, which covers those that are not on
            // screen at the moment.
            textfit::CutTexts(start->OperationCombo()->combo, std::to_string(language) + " operations", faults);
            for (const auto& operation : statlisttest::Items(start->OperationCombo()->combo)) {
                Signal(start, SWStartPanel::kOperationId, 13, operation.id);
                const std::string where = std::to_string(language) + " " + operation.text;
                check(where + " step 1");
                Next();
                // Back is sent only when Next really reached the argument page. If the step stayed
                // at 1, the loop goes on with the next operation from where it is.
                if (wizard->Step() == 2) {
                    check(where + " step 2");
                    Back();
                }
            }
        }
    }
    // The loop ends in language 4. Going back to 1 keeps that language from reaching a test that
    // runs later in the same process.
    Qd_SetLangNo(1);
    // The cap of 400 keeps a single broken font or layout from flooding the report.
    for (size_t i = 0; i < faults.size() && i < 400; ++i) ADD_FAILURE() << faults[i];
}


TEST_F(WizardArgumentTest, NextShowsTheOperationsArgumentsForItsMode) {
    SWArgPanel* page = Arguments(LE::kTest, 4, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(wizard->Step(), 2);
    EXPECT_EQ(wizard->CurrentPanel(), page);
    EXPECT_TRUE(Child(wizard, wizard->BackButton()));
    EXPECT_TRUE(Child(wizard, wizard->NextButton()));
    EXPECT_EQ(Labels(page), (std::vector<std::string>{"\xED" "r condition", "\xED" "r\xEC\xF0", "\xED" "x", "List",
                                                      "Freq"}));
    // The combos already have a choice, the first condition, list1 and frequency 1, while the two
    // plain fields start empty. A test can therefore leave List and Freq alone and still run.
    EXPECT_EQ(Texts(page), (std::vector<std::string>{kNotEqual, "", "", "list1", "1"}));
    EXPECT_EQ(page->CurrentSlot(), 0);

    Back();
    EXPECT_EQ(wizard->Step(), 1);
    EXPECT_FALSE(Child(wizard, wizard->BackButton()));
    auto* variable = dynamic_cast<KitRadioButton*>(
        wizard->StartPanel()->RadioGroup()->control->Find(SWStartPanel::kVariableId, 1));
    variable->SetSelected(1);
    Deliver();
    Next();
    // The page is fetched again after the mode has changed: the List and Freq rows have given way
    // to the mean and n, so the pointer from the first visit must not be used any longer.
    page = wizard->ArgPanel();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Labels(page), (std::vector<std::string>{"\xED" "r condition", "\xED" "r\xEC\xF0", "\xED" "x",
                                                      "\xEE\x0C", "n"}));
    EXPECT_EQ(Texts(page), (std::vector<std::string>{kNotEqual, "", "", "", ""}));
}

TEST_F(WizardArgumentTest, TheNormalDistributionsOpenWithTheStandardNormal) {
    for (int caption : {21, 22}) {
        if (StatWizardPanel* open = Wizard()) frame->CloseWindow(open);
        Deliver();
        SWArgPanel* page = Arguments(LE::kDistribution, caption, SWStartPanel::kListMode);
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> texts = Texts(page);
        ASSERT_GE(texts.size(), 2u);
        // The defaults are read from the end because the two pages differ in length: the density
        // has one field before the deviation and mean, the cumulative distribution has two. The
        // second last is the deviation 1 and the last is the mean 0.
        EXPECT_EQ(texts[texts.size() - 2], "1");
        EXPECT_EQ(texts.back(), "0");
        EXPECT_EQ(texts.front(), "");
    }
}

TEST_F(WizardArgumentTest, TheArgumentPageKeepsItsValuesUntilTheOperationChanges) {
    SWArgPanel* page = Arguments(LE::kDistribution, 21, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    page->Slot(0)->SetData("0.5");
    Back();
    Next();
    // The same object must come back, not just the same text: with operation and mode unchanged,
    // Back and Next only hide and show the page.
    EXPECT_EQ(wizard->ArgPanel(), page);
    EXPECT_STREQ(page->Slot(0)->GetText(), "0.5");
    Back();
    // Another operation makes the wizard build a new page, so the 0.5 typed before must not turn
    // up in its first field.
    Signal(wizard->StartPanel(), SWStartPanel::kOperationId, 13, 500 + 24);
    Next();
    ASSERT_NE(wizard->ArgPanel(), nullptr);
    EXPECT_EQ(wizard->ArgPanel()->Operation(), 20);
    EXPECT_STREQ(wizard->ArgPanel()->Slot(0)->GetText(), "");
}

TEST_F(WizardArgumentTest, TheArgumentsMakeOneCommandLineThatRunsTheTest) {
    // Numbers(n, count) fills list n with 1 up to count, so list1 holds 1, 2, 3, 4, 5 here.
    Numbers(1, 5);
    SWArgPanel* page = Arguments(LE::kTest, 4, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    // The index is the place in the condition list: 0 is unequal, 1 is "<" and 2 is ">". The same
    // index comes back from GetCondition at the end.
    page->Slot(0)->SetSelection(1);
    page->Slot(1)->SetData("0");
    page->Slot(2)->SetData("1");
    StatCalculation* results = nullptr;
    int count = 0;
    // Calculate hands over an array through the reference and the caller frees it with delete[].
    // Starting from null lets callers free it after a failed run too, as deleting null does
    // nothing.
    EXPECT_EQ(page->Calculate(results, count), 0);
    ASSERT_EQ(count, 1);
    // The type is copied out first because the results are gone after the delete[].
    const short type = results[0].GetCalcType();
    delete[] results;
    // The test ran: its results are the ones loaded.
    EXPECT_NE(type, 0);
    EXPECT_STREQ(page->CommandTexts()[0].Text(), "OneSampleZTest \"<\",0,1,list1,1");
    // The same arguments are kept in two spellings: the command that was run, and a function call
    // with an f after the name and brackets, the form a sheet cell can hold as a formula.
    EXPECT_STREQ(page->FunctionTexts()[0].Text(), "OneSampleZTestf(\"<\",0,1,list1,1)");
    EXPECT_EQ(page->GetCondition(), 1);
}

TEST_F(WizardArgumentTest, AFieldTextThatWouldEndItsArgumentIsRefused) {
    SWArgPanel* page = Arguments(LE::kDistribution, 21, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    // Each would run more than the density: another argument, another
    // statement, a string swallowing the rest.
    for (const char* typed : {"0,5", "0:1\xE0" "zz", "\"1"}) {
        SCOPED_TRACE(typed);
        page->Slot(0)->SetData(typed);
        StatCalculation* results = nullptr;
        int count = 0;
        EXPECT_EQ(page->Calculate(results, count), SWArgPanel::kArgumentError);
        delete[] results;
    }
    // A two-byte character whose second byte looks like a separator is one
    // character.
    EXPECT_FALSE(EndsArgument("\xEC\x2C" "1"));
    EXPECT_FALSE(EndsArgument("list1"));
    EXPECT_TRUE(EndsArgument("1\r2"));
    // A matrix written out is one argument; a bracket closed too early is not.
    EXPECT_FALSE(EndsArgument("[[10,20][30,40]]"));
    // The bracket depth falls below zero at the first ")", which would close the function call the
    // argument is put into. In the matrix above, the commas stand inside open brackets and so do
    // not count.
    EXPECT_TRUE(EndsArgument("1),(2"));
}

TEST_F(WizardArgumentTest, ExeAndTheArrowsMoveBetweenTheFields) {
    SWArgPanel* page = Arguments(LE::kDistribution, 22, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurrentSlot(), 0);
    KitThing* first = page->Slot(0)->control;
    // A control's id is its slot plus 1, so id 1 is slot 0. The notifications are 13 for EXE, 12
    // for down and 11 for up. They go straight to the page's Message, so no Deliver is needed
    // between them.
    page->Message(KitMessage(SignalType(1, 13), page, first));
    EXPECT_EQ(page->CurrentSlot(), 1);
    page->Message(KitMessage(SignalType(2, 12), page, page->Slot(1)->control));
    EXPECT_EQ(page->CurrentSlot(), 2);
    page->Message(KitMessage(SignalType(3, 11), page, page->Slot(2)->control));
    page->Message(KitMessage(SignalType(2, 11), page, page->Slot(1)->control));
    // An up arrow in the first field has nowhere to go, and the current slot stays 0 instead of
    // wrapping to the last one.
    page->Message(KitMessage(SignalType(1, 11), page, first));
    EXPECT_EQ(page->CurrentSlot(), 0);
    // The down arrow stops at the last field.
    for (int i = 0; i < 6; ++i) page->SelectFromCurrentControl(1);
    EXPECT_EQ(page->CurrentSlot(), 3);
    EXPECT_EQ(page->SelectFromCurrentControl(1), 2);
}

} // namespace

namespace {

// Fixture for the result page. Results depends on Arguments having been called first, since it
// fills the argument page of the wizard kept in the member.
class WizardResultTest : public WizardArgumentTest {
protected:
    // The argument page filled with texts (a selection index for a combo)
    // and Next >> pressed.
    SWResultPanel* Results(const std::vector<std::string>& inputs) {
        SWArgPanel* page = wizard->ArgPanel();
        int k = 0;
        // Inputs are matched to the rows that exist, so k moves on only at an occupied slot, and
        // the loop stops when the inputs run out. {"1", "0", "1"} on the one-sample Z page sets
        // the condition, the mean and the deviation and leaves List and Freq at their defaults.
        for (int i = 0; i < SWArgPanel::kSlots && k < static_cast<int>(inputs.size()); ++i) {
            SWLabeledThing* row = page->Slot(i);
            if (!row) continue;
            const std::string& input = inputs[k++];
            // An empty input uses up its place without touching the row, which is how a test skips
            // one row and still sets a later one.
            if (input.empty()) continue;
            // A combo takes the index of an item, so its input has to be a number; std::stoi
            // throws on other text.
            if (row->IsCombo()) row->SetSelection(std::stoi(input));
            else row->SetData(input.c_str());
        }
        Next();
        // This is null when the calculation failed and the wizard stayed on the arguments.
        return wizard->ResultPanel();
    }
    static std::vector<std::string> Lines(SWResultPanel* page) {
        std::vector<std::string> out;
        // The loop relies on GetResultLabel returning an empty text for an index past the last
        // result. Each line becomes "label=value", taken from calculation 0.
        for (int i = 0;; ++i) {
            const QDString label = page->GetResultLabel(i);
            if (!*label.Text()) break;
            out.push_back(std::string(label.Text()) + "=" + page->GetResultData(i, 0).Text());
        }
        return out;
    }
};

TEST_F(WizardResultTest, NextRunsTheTestAndShowsItsResultsInTheirMode) {
    Numbers(1, 5);
    ASSERT_NE(Arguments(LE::kTest, 4, SWStartPanel::kListMode), nullptr);
    SWResultPanel* page = Results({"1", "0", "1"});
    ASSERT_NE(page, nullptr);
    // The step goes from 2 straight to 4, because step 3 belongs to the table of lists in the
    // two-way analysis.
    EXPECT_EQ(wizard->Step(), 4);
    EXPECT_EQ(wizard->CurrentPanel(), page);
    EXPECT_FALSE(Child(wizard, wizard->NextButton()));
    EXPECT_TRUE(Child(wizard, wizard->BackButton()));
    EXPECT_FALSE(Child(wizard, wizard->OutputButton()));
    const std::vector<std::string> lines = Lines(page);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "\xED" "r<=0");
    EXPECT_EQ(lines[1], "z=6.7082039");
    // The list 1 to 5 has mean 3, so with mean 0 under the hypothesis and deviation 1 the
    // statistic is 3·√5 = 6.7082039. The summary form below enters that mean and n = 5 by hand and
    // must reach the same value.
    EXPECT_EQ(lines[3], "\xEE\x0C=3");
    EXPECT_EQ(lines[4].substr(0, 4), "s\xED\xE6=");
    EXPECT_EQ(lines[5], "n=5");
    EXPECT_STREQ(page->GetResultPanelText(QDString("z")).Text(), "6.7082039");

    // The same test from summary values has no sample deviation.
    Back();
    Back();
    auto* variable = dynamic_cast<KitRadioButton*>(
        wizard->StartPanel()->RadioGroup()->control->Find(SWStartPanel::kVariableId, 1));
    variable->SetSelected(1);
    Deliver();
    Next();
    page = Results({"2", "0", "1", "3", "5"});
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> summary = Lines(page);
    // One line fewer than with a list: the sample deviation cannot be worked out from a mean and a
    // count, so n moves up to index 4.
    ASSERT_EQ(summary.size(), 5u);
    EXPECT_EQ(summary[0], "\xED" "r>=0");
    EXPECT_EQ(summary[1], "z=6.7082039");
    EXPECT_EQ(summary[2].substr(0, 10), "prob=9.852");
    EXPECT_EQ(summary[4], "n=5");
}

TEST_F(WizardResultTest, AnErrorOfTheCommandStaysOnTheArguments) {
    ASSERT_NE(Arguments(LE::kDistribution, 21, SWStartPanel::kListMode), nullptr);
    // A density without x.
    Results({""});
    EXPECT_EQ(wizard->Step(), 2);
    EXPECT_EQ(wizard->ResultPanel(), nullptr);
    EXPECT_EQ(statlisttest::Shown().size(), 1u);
}

TEST_F(WizardResultTest, TwoSampleConditionsShowBothMeansOnOneLine) {
    ASSERT_NE(Arguments(LE::kTest, 5, SWStartPanel::kVariableMode), nullptr);
    SWResultPanel* page = Results({"0", "1", "1", "3", "10", "2", "12"});
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->GetResultLabel(0).Text(), "\xED" "r\xEC\xF1\xEE\x11\xED" "r\xEC\xF2");
    EXPECT_STREQ(page->GetResultLabel(1).Text(), "z");
}

TEST_F(WizardResultTest, TheInverseNormalShowsTheSecondBoundOnlyForTheCentralTail) {
    struct Case {
        int tail;
        bool both;
    };
    // Tail 0 asks for the area in the middle and needs a bound on both sides. Tails 1 and 2 leave
    // the area open on one side, so the second bound's row must be missing, not merely empty.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.tail);
        if (StatWizardPanel* open = Wizard()) frame->CloseWindow(open);
        Deliver();
        ASSERT_NE(Arguments(LE::kInvDistribution, 23, SWStartPanel::kListMode), nullptr);
        SWResultPanel* page = Results({std::to_string(c.tail), "0.95"});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->FindResultName(QDString("x\xEC\xF2InvN")) != nullptr, c.both);
        EXPECT_NE(page->FindResultName(QDString("x\xEC\xF1InvN")), nullptr);
    }
}

TEST_F(WizardResultTest, TheDiscreteInverseShowsTheAnswerOneStepBelowWhenItDiffers) {
    struct Case {
        const char* prob;
        bool shown;
        const char* below;
    };
    // With 10 trials at 0.5, P(X<=5) is about 0.623 and P(X<=6) about 0.828, so 0.7 gives 6. One
    // step lower, 0.6, gives 5, and the row is shown. For 0.5 the answer is 5, and 0.4 gives 5 too
    // because P(X<=4) is about 0.377, so the row stays hidden.
    for (const Case& c : {Case{"0.7", true, "5"}, Case{"0.5", false, ""}}) {
        SCOPED_TRACE(c.prob);
        if (StatWizardPanel* open = Wizard()) frame->CloseWindow(open);
        Deliver();
        ASSERT_NE(Arguments(LE::kInvDistribution, 39, SWStartPanel::kListMode), nullptr);
        SWResultPanel* page = Results({c.prob, "10", "0.5"});
        ASSERT_NE(page, nullptr);
        // The label goes on with the size of the step, as in "prob-0.1", so only its first five
        // characters are compared.
        SWLabeledThing* previous = page->FindResultName(QDString("prob-"), 5);
        ASSERT_NE(previous, nullptr);
        // The row exists in both cases and is merely hidden in the second, which is why the flag
        // is tested after the pointer.
        EXPECT_EQ(previous->shown, c.shown);
        if (!c.shown) continue;
        EXPECT_STREQ(previous->GetLabel().Text(), "prob-0.1");
        EXPECT_STREQ(page->FindResultName(QDString("*xInv"))->GetText(), c.below);
        EXPECT_STREQ(page->GetResultPanelText(QDString("xInv")).Text(), "6");
    }
    // The step is one unit in the last digit typed: 0.35 has two decimals and gives 0.01, while
    // 0.7 gave 0.1. The command is then run again with its first argument replaced and the others
    // untouched.
    EXPECT_STREQ(SWDiscreteInvResultPanel::MakeLastDigitUnit("0.35").Text(), "0.01");
    EXPECT_STREQ(SWDiscreteInvResultPanel::ReplaceFirstArgument(QDString("0.4"), QDString("InvGeoCD 0.5,0.2")).Text(),
                 "InvGeoCD 0.4,0.2");
}

TEST_F(WizardResultTest, TheAnalysisOfVarianceListsEachFactorTogether) {
    ASSERT_EQ(RunLine("{1,1,1,1,2,2,2,2}" + statlisttest::kArrow + "fa"), 0);
    ASSERT_EQ(RunLine("{3,4,5,7,4,4,8,9}" + statlisttest::kArrow + "y"), 0);
    ASSERT_EQ(RunLine("OneWayANOVA fa,y"), 0);
    StatCalculation calc;
    ASSERT_EQ(calc.GetSystemMeomory(), 0);
    // The page is built directly from the stored calculation, without a wizard around it, and the
    // unique_ptr takes over the ownership a parent window would otherwise have.
    std::unique_ptr<SWResultPanel> page(
        MakeResultPanel(KitRect(0, 40, 319, 300), 9, SWStartPanel::kListMode, &calc, 0, 0, QDString(""), 3, nullptr));
    std::vector<std::string> labels;
    for (int i = 0; i < 8; ++i) labels.push_back(page->GetResultLabel(i).Text());
    EXPECT_EQ(labels, (std::vector<std::string>{"A df", "A MS", "A SS", "A F", "A p", "Errdf", "ErrMS", "ErrSS"}));
    // Two levels of the factor give 2 - 1 = 1 degree of freedom, and eight values in two groups
    // leave 8 - 2 = 6 for the error, which is entry 5 after the factor's five lines.
    EXPECT_STREQ(page->GetResultData(0, 0).Text(), "1");
    EXPECT_STREQ(page->GetResultData(5, 0).Text(), "6");
}

} // namespace

namespace {

class WizardAnovaTest : public WizardResultTest {
protected:
    static std::vector<std::string> Reals(const char* folder, const char* name) {
        std::vector<std::string> out;
        for (int i = 0; i < GetListSize(folder, name); ++i) {
            obcd v{};
            // An element that cannot be read as a real number turns the whole result into "?", so
            // the comparison in the test fails visibly instead of comparing a partial list.
            if (ConvertListEntryToOBCD(folder, name, i, &v)) return {"?"};
            char text[32] = {};
            QD_Norm_OBC(&v, text, 3, sizeof text);
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(WizardAnovaTest, OneWayLevelsFollowTheChosenListsInOrder) {
    Numbers(2, 2);
    Numbers(5, 3);
    // A list of the user's under the work list's name stays as it is.
    ASSERT_EQ(RunLine("{7,7}" + statlisttest::kArrow + "library\\AnovaA"), 0);
    SWArgPanel* page = Arguments(LE::kTest, 13, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    auto* oneWay = dynamic_cast<SWOneWayAnovaPanel*>(page);
    ASSERT_NE(oneWay, nullptr);
    // The second and fifth choosers: "Off" is item 0, list1 item 1.
    page->Slot(1)->SetSelection(2);
    page->Slot(4)->SetSelection(5);
    // No inputs are given because the choosers were set just before; the call only presses Next.
    SWResultPanel* results = Results({});
    ASSERT_NE(results, nullptr) << statlisttest::Shown().size();
    EXPECT_STREQ(results->GetResultLabel(1).Text(), "A MS");
    EXPECT_STREQ(results->GetResultData(0, 0).Text(), "1");
    EXPECT_EQ(Reals("library", "AnovaA"), (std::vector<std::string>{"7", "7"}));
    // The name AnovaA is taken by the user's list, so the wizard adds a number until it has a free
    // name, here AnovaA1. Tests ask the page for the name instead of assuming it.
    EXPECT_EQ(oneWay->FactorList(), "AnovaA1");
    // Levels count the chosen lists from 1 and ignore the lists' own numbers: list2 with two
    // values becomes level 1 and list5 with three becomes level 2. The data list holds the values
    // in the same order, so the two lists must stay equally long.
    EXPECT_EQ(Reals("library", oneWay->FactorList().c_str()), (std::vector<std::string>{"1", "1", "2", "2", "2"}));
    EXPECT_EQ(Reals("library", oneWay->DataList().c_str()), (std::vector<std::string>{"1", "2", "1", "2", "3"}));
    // The wizard's own lists go with it; the user's stays.
    frame->CloseWindow(wizard);
    Deliver();
    EXPECT_FALSE(VariableExists("library", "AnovaA1"));
    EXPECT_TRUE(VariableExists("library", "AnovaA"));
}

TEST_F(WizardAnovaTest, OneWayWithEveryListOffIsRefused) {
    SWArgPanel* page = Arguments(LE::kTest, 13, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    StatCalculation* results = nullptr;
    int count = 0;
    // With each chooser on "Off" there is nothing to analyse, and the page reports this with its
    // own code from Calculate.
    EXPECT_EQ(page->Calculate(results, count), 45);
    delete[] results;
}

TEST_F(WizardAnovaTest, TwoWayTakesItsSizeFromTheSizeButtonsOnly) {
    SWArgPanel* page = Arguments(LE::kTest, 14, SWStartPanel::kListMode);
    auto* twoWay = dynamic_cast<SWTwoWayAnovaPanel*>(page);
    ASSERT_NE(twoWay, nullptr);
    EXPECT_EQ(wizard->Step(), 2);
    // The size is encoded in the button's id, rows first and columns second, and the page reads it
    // back from the signal. That is why a signal from another control must not be taken for a
    // size.
    auto* button = dynamic_cast<KitRadioButton*>(twoWay->Find(SWTwoWayAnovaPanel::MakeRCID(3, 4), 0));
    ASSERT_NE(button, nullptr);
    button->SetSelected(1);
    Deliver();
    EXPECT_EQ(twoWay->Rows(), 3);
    EXPECT_EQ(twoWay->Columns(), 4);
    // A field's up arrow carries its own id, not a size.
    twoWay->Message(KitMessage(SignalType(3, 11), twoWay, twoWay->first));
    EXPECT_EQ(twoWay->Rows(), 3);
    EXPECT_EQ(twoWay->Columns(), 4);

    // Next keeps the same panel and switches it to the table, so twoWay stays valid over the
    // steps, while TableMode and the slots change.
    Next();
    EXPECT_EQ(wizard->Step(), 3);
    EXPECT_EQ(twoWay->TableMode(), 1);
    std::vector<std::string> labels = Labels(twoWay);
    // Three rows by four columns make 12 choosers, labelled row by row from (1,1) to (3,4).
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels.front(), "(1,1)");
    EXPECT_EQ(labels.back(), "(3,4)");
    EXPECT_STREQ(twoWay->GetDescription(), "Assign a list to each entry in the data table");

    Back();
    EXPECT_EQ(wizard->Step(), 2);
    EXPECT_EQ(twoWay->TableMode(), 0);
    EXPECT_TRUE(Labels(twoWay).empty());
    // The button is looked up again by its id after the page has changed its controls, and it must
    // come back pressed so that the chosen size is not lost.
    button = dynamic_cast<KitRadioButton*>(twoWay->Find(SWTwoWayAnovaPanel::MakeRCID(3, 4), 0));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->style & KitButton::StylePressed);
}

TEST_F(WizardAnovaTest, TwoWayRunsOverTheTableOfLists) {
    for (int n = 1; n <= 4; ++n) Numbers(n, 2);
    SWArgPanel* page = Arguments(LE::kTest, 14, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    Next();
    // Here item 0 is already list1, unlike the one-way page, where item 0 is "Off". So slot k
    // takes list k + 1 and the four lists fill the four cells of the 2 by 2 table.
    for (int k = 0; k < 4; ++k) page->Slot(k)->SetSelection(k);
    Next();
    SWResultPanel* results = wizard->ResultPanel();
    ASSERT_NE(results, nullptr) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    // The cells are read row by row with two values each, so the column factor runs 1, 1, 2, 2 for
    // the first row and the same again for the second.
    EXPECT_EQ(Reals("library", "AnovaB"), (std::vector<std::string>{"1", "1", "2", "2", "1", "1", "2", "2"}));
    EXPECT_STREQ(results->GetResultLabel(0).Text(), "A df");
    // Back from the results shows the table again.
    Back();
    EXPECT_EQ(wizard->Step(), 3);
    EXPECT_EQ(Labels(page).size(), 4u);
}

TEST_F(WizardAnovaTest, TheChiSquareTestShowsTheMatricesOneBelowTheOther) {
    ASSERT_EQ(RunLine("[[10,20][30,40]]" + statlisttest::kArrow + "obs"), 0);
    ASSERT_NE(Arguments(LE::kTest, 11, SWStartPanel::kListMode), nullptr);
    SWResultPanel* results = Results({"obs"});
    ASSERT_NE(results, nullptr) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    EXPECT_STREQ(wizard->ArgPanel()->CommandTexts()[0].Text(), "ChiTest obs");
    auto* chi = dynamic_cast<SWChiResultPanel*>(results);
    ASSERT_NE(chi, nullptr);
    SWLabeledThing* observed = results->FindResultName(QDString("Observed"));
    SWLabeledThing* expected = results->FindResultName(QDString("Expected"));
    ASSERT_NE(observed, nullptr);
    ASSERT_NE(expected, nullptr);
    // The rectangle's top appears on both sides and cancels out. What remains is that the label of
    // the second matrix starts 8 pixels below the bottom of the first.
    EXPECT_EQ(expected->GetRealRect().top - observed->GetRealRect().bottom, 8 + expected->GetRealRect().top -
                                                                               expected->label->fullRect.top);
    // The row sums are 30 and 70, the column sums 40 and 60, the total 100. The first expected
    // entry is therefore 30·40 / 100 = 12.
    EXPECT_NE(std::string(chi->ExpectedText().Text()).find("12"), std::string::npos) << chi->ExpectedText().Text();
}

} // namespace

namespace {

// The wizard opened from a spreadsheet beside the list editor.
class WizardSheetTest : public WizardResultTest {
protected:
    void SetUp() override {
        WizardResultTest::SetUp();
        ReplaceModuleWindow(228, nullptr, 1, false);
        Deliver();
        sheet = dynamic_cast<SpreadSheetModuleWindow*>(GetSpreadsheetIfExists(true));
        ASSERT_NE(sheet, nullptr);
        // The wizard takes its mode from the active window, so the sheet must have the focus
        // before SheetArguments opens the wizard.
        frame->ActivateWindowUI(sheet);
    }
    void Put(const char* name, const char* typed) {
        // The first letter is the column and the rest the row, so "B12" is row 12, column 2. This
        // covers the columns A to Z. The reference takes the row first.
        const QDCellReference at(std::atoi(name + 1), name[0] - 'A' + 1);
        SheetDataCell* c = sheet->Document()->CloneDefaultDataCell(at);
        c->SetFromEdit(typed, nullptr, false, false);
        sheet->Document()->SetCell(at, c);
    }
    void Column(char column, const std::vector<const char*>& values) {
        int row = 1;
        for (const char* v : values) {
            // An empty string writes nothing but still uses up its row, so {"1", "", "3"} leaves a
            // gap in row 2.
            const std::string name = std::string(1, column) + std::to_string(row++);
            if (*v) Put(name.c_str(), v);
        }
    }
    // The start page's operation picked from the sheet's menu command.
    SWArgPanel* SheetArguments(short code, int caption) {
        ReplaceModuleWindow(code, nullptr, 1, false);
        Deliver();
        wizard = Wizard();
        // A wizard that opened for lists is refused here, so the sheet tests cannot pass on list
        // behaviour by accident.
        if (!wizard || !wizard->SheetMode()) return nullptr;
        Signal(wizard->StartPanel(), SWStartPanel::kOperationId, 13, static_cast<unsigned short>(500 + caption));
        Next();
        return wizard->ArgPanel();
    }
    static int Run(SWArgPanel* page) {
        StatCalculation* results = nullptr;
        int count = 0;
        // The results are thrown away and just the code is returned, 0 for success. The command
        // texts and the number of rows stay readable on the page afterwards.
        const int e = page->Calculate(results, count);
        delete[] results;
        return e;
    }
    SpreadSheetModuleWindow* sheet = nullptr;
};

TEST_F(WizardSheetTest, ARangeRunsTheCalculationOncePerRowWithItsCellFormulas) {
    Column('A', {"0.5", "1", "1.5"});
    SWArgPanel* page = SheetArguments(StatWizardPanel::kDistributionCode, 22);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Mode(), SWStartPanel::kVariableMode);
    SWResultPanel* results = Results({"A1:A3", "2"});
    ASSERT_NE(results, nullptr) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    ASSERT_EQ(page->CommandTexts().size(), 3u);
    // The commands hold the values found in the cells, while the function texts keep the cell
    // references. The fixed upper bound 2 and the defaults 1 and 0 are repeated in each of the
    // three.
    EXPECT_STREQ(page->CommandTexts()[1].Text(), "NormCD 1,2,1,0");
    EXPECT_STREQ(page->FunctionTexts()[0].Text(), "NormCDf(A1,2,1,0)");
    EXPECT_STREQ(page->FunctionTexts()[2].Text(), "NormCDf(A3,2,1,0)");
    EXPECT_EQ(page->GetRangedResults(), 3);
    // One list per result that differs by row; choosing in one switches all.
    SWLabeledThing* prob = results->FindResultName(QDString("prob"));
    SWLabeledThing* low = results->FindResultName(QDString("z Low"));
    ASSERT_TRUE(prob && prob->IsCombo() && low && low->IsCombo());
    // The first index picks the result and the second the calculation, so this is the lower bound
    // of the third run: (1.5 - 0) / 1 = 1.5.
    EXPECT_STREQ(results->GetResultData(1, 2).Text(), "1.5");
    prob->SetSelection(1);
    // The signal tells the page that the choice has changed, and the page then moves its other
    // lists, such as the lower bound's, to the same calculation.
    Signal(results, static_cast<unsigned short>(prob->control->id), 13);
    EXPECT_EQ(results->SelectedCalculation(), 1);
    EXPECT_EQ(low->GetSelectedIdx(), 1);
    // The repeated σ is the same in every row: one field.
    SWLabeledThing* sigma = results->FindResultName(QDString("\xED" "x"));
    ASSERT_NE(sigma, nullptr);
    EXPECT_FALSE(sigma->IsCombo());
}

TEST_F(WizardSheetTest, RangesMustAgreeAndHoldNoGaps) {
    Column('A', {"1", "2", "3", "4", "5"});
    Column('B', {"1", "2", "3", "4", "5", "6"});
    Column('C', {"1", "", "3"});
    SWArgPanel* page = SheetArguments(StatWizardPanel::kDistributionCode, 22);
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* lower;
        const char* upper;
        int code;
    };
    // Five cells against six cannot be paired, which gives 9, and the empty C2 gives 8. A single
    // cell such as B6 is a plain value that is repeated for each of the five rows, so the last
    // case succeeds and leaves 5 as the count checked below.
    for (const Case& c : {Case{"A1:A5", "B1:B6", 9}, Case{"C1:C3", "2", 8}, Case{"A1:A5", "B6", 0}}) {
        SCOPED_TRACE(c.lower);
        page->Slot(0)->SetData(c.lower);
        page->Slot(1)->SetData(c.upper);
        EXPECT_EQ(Run(page), c.code);
    }
    EXPECT_EQ(page->GetRangedResults(), 5);
}

TEST_F(WizardSheetTest, TheRegressionTestTakesItsRangesAsWholeLists) {
    Column('A', {"1", "2", "3", "4", "5"});
    Column('B', {"2", "4", "5", "4", "5"});
    SWArgPanel* page = SheetArguments(StatWizardPanel::kTestCode, 10);
    ASSERT_NE(page, nullptr);
    page->Slot(1)->SetData("A1:A5");
    page->Slot(2)->SetData("B1:B5");
    page->Slot(3)->SetData("1");
    EXPECT_EQ(Run(page), 0) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    ASSERT_EQ(page->CommandTexts().size(), 1u);
    // The two ranges are copied into work lists in the library folder and passed by name in a
    // single command. A regression needs the x and y values together, so it must not be run once
    // per row.
    EXPECT_STREQ(page->CommandTexts()[0].Text(), "LinRegTTest \"\xEE\x11\",library\\cells00,library\\cells01,1");
}

TEST_F(WizardSheetTest, TheSelectionFillsTheRangeArgumentsAndAUsersCellListStays) {
    Column('A', {"1", "2", "3", "4", "5"});
    Column('B', {"6", "7", "8", "9", "10"});
    ASSERT_EQ(RunLine("{42}" + statlisttest::kArrow + "library\\cells00"), 0);
    QDCellRange selection;
    selection.SetFirst(QDCellReference(1, 1));
    selection.SetSecond(QDCellReference(5, 2));
    // The selection A1 to B5 is two columns wide. The page splits it by column and gives each
    // range argument one of them.
    sheet->Grid()->SetSelection(selection);
    SWArgPanel* page = SheetArguments(StatWizardPanel::kTestCode, 9);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Texts(page).size(), 8u);
    EXPECT_STREQ(page->Slot(5)->GetText(), "A1:A5");
    EXPECT_STREQ(page->Slot(6)->GetText(), "B1:B5");
    // The work lists take other names than the user's cells00.
    page->Slot(7)->SetData("5");
    page->Slot(8)->SetData("1");
    page->Slot(9)->SetData("2");
    page->Slot(10)->SetData("3");
    EXPECT_EQ(Run(page), 0) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    EXPECT_EQ(page->GetRangedArgumentMapping(5), 1);
    // The user's list still has its one element, so the five cell values went into other lists.
    EXPECT_EQ(GetListSize("library", "cells00"), 1);
}

// The text a sheet cell holds as its edit shows it ("" for an empty cell).
std::string CellText(SpreadSheetModuleWindow* sheet, const char* name) {
    // Reads the name as Put does. A cell that does not exist and a cell without text both give "",
    // so an empty result means nothing is visible there. For a formula this is the formula itself
    // and not its value.
    const QDCellReference at(std::atoi(name + 1), name[0] - 'A' + 1);
    SheetDataCell* c = sheet->Document()->GetDataCell(at.row, at.col);
    QDString text;
    if (c) c->GetEditString(text);
    return text.Text() ? text.Text() : "";
}

TEST_F(WizardSheetTest, TheOutputPagePastesATestsLabelsAndValuesIntoFreeColumns) {
    // The one-sample Z test from summary values: z = 3·√5.
    ASSERT_NE(SheetArguments(StatWizardPanel::kTestCode, 4), nullptr);
    ASSERT_NE(Results({"0", "0", "1", "3", "5"}), nullptr);
    ASSERT_TRUE(Child(wizard, wizard->OutputButton()));
    Signal(wizard, StatWizardPanel::kOutputId, 8);
    SWOutputPanel* out = wizard->OutputPanel();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(wizard->Step(), 5);
    EXPECT_TRUE(Child(wizard, wizard->PasteButton()));
    EXPECT_FALSE(Child(wizard, wizard->OutputButton()));
    ASSERT_NE(out->LabelsField(), nullptr);
    // The sheet is empty at this point, so the first two free columns are offered, A for the
    // labels and B for the results.
    EXPECT_STREQ(out->LabelsField()->GetText(), "A1");
    EXPECT_STREQ(out->ResultsField()->GetText(), "B1");
    Signal(wizard, StatWizardPanel::kPasteId, 8);
    // Row 1 takes the condition line, so the statistic is in row 2 and n, the last of the five
    // lines, in row 5.
    EXPECT_EQ(CellText(sheet, "A2"), "z");
    EXPECT_EQ(CellText(sheet, "B2").substr(0, 9), "6.7082039");
    EXPECT_EQ(CellText(sheet, "A5"), "n");
    EXPECT_EQ(CellText(sheet, "B5"), "5");
    // Nothing wanted: "No Item(s) Checked", nothing pasted.
    statlisttest::Shown().clear();
    Signal(out, SWOutputPanel::kLabelsCheckId, 10);
    Signal(out, SWOutputPanel::kResultsCheckId, 10);
    // Pointing the results at an unused column makes a mistaken paste visible, as column B is
    // already filled from the first one.
    out->ResultsField()->SetData("D1");
    Signal(wizard, StatWizardPanel::kPasteId, 8);
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(49)));
    EXPECT_EQ(CellText(sheet, "D2"), "");
    // "<< Back" returns to the results, with "Output>>" again.
    Back();
    EXPECT_EQ(wizard->Step(), 4);
    EXPECT_TRUE(Child(wizard, wizard->OutputButton()));
}

TEST_F(WizardSheetTest, ADistributionPastesALiveFormulaPerRow) {
    Column('A', {"0.5", "1", "1.5"});
    ASSERT_NE(SheetArguments(StatWizardPanel::kDistributionCode, 22), nullptr);
    ASSERT_NE(Results({"A1:A3", "2"}), nullptr);
    Signal(wizard, StatWizardPanel::kOutputId, 8);
    SWOutputPanel* out = wizard->OutputPanel();
    ASSERT_NE(out, nullptr);
    // Only a Results row, where a test has its Labels row.
    EXPECT_EQ(out->LabelsField(), nullptr);
    // Column A holds the data, so the first free column is B.
    EXPECT_STREQ(out->ResultsField()->GetText(), "B1");
    EXPECT_EQ(out->ResultsCheck()->fullRect.top, out->fullRect.top + 54);
    Signal(wizard, StatWizardPanel::kPasteId, 8);
    // The sheet keeps its function names in its own spelling.
    EXPECT_EQ(CellText(sheet, "B1"), "=normCDf(A1,2,1,0)");
    EXPECT_EQ(CellText(sheet, "B3"), "=normCDf(A3,2,1,0)");
    EXPECT_EQ(CellText(sheet, "B4"), "");
    // A results cell that is no cell: "Invalid Syntax", nothing pasted.
    statlisttest::Shown().clear();
    // A column letter without a row number is no cell reference, and the paste has to report it
    // once and write nothing.
    out->ResultsField()->SetData("B");
    Signal(wizard, StatWizardPanel::kPasteId, 8);
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(2)));
}

TEST_F(WizardSheetTest, TheChiSquareMatricesGoBelowTheResultsCell) {
    for (const char* cell : {"F1=10", "G1=20", "H1=30", "F2=40", "G2=50", "H2=60"}) {
        // Each entry has a two-character cell name, an equals sign and the value, so the name is
        // the first two characters and the value starts at position 3.
        const std::string c(cell);
        Put(c.substr(0, 2).c_str(), c.substr(3).c_str());
    }
    ASSERT_NE(SheetArguments(StatWizardPanel::kTestCode, 11), nullptr);
    auto* chi = dynamic_cast<SWChiResultPanel*>(Results({"F1:H2"}));
    ASSERT_NE(chi, nullptr) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    // From row 3: the statistic, prob, df and "Observed" over the matrix's two
    // rows, an empty row, then "Expected" over the expected matrix.
    chi->PasteLabelsToSpreadsheet(QDString("A3"));
    EXPECT_EQ(chi->PasteResultsToSpreadsheet(QDString("B3"), 1), 0);
    EXPECT_EQ(CellText(sheet, "A5"), "df");
    EXPECT_EQ(CellText(sheet, "A6"), "Observed");
    EXPECT_EQ(CellText(sheet, "A9"), "Expected");
    // The observed matrix fills B6 to D7 and the expected one B9 to D10, so these cells lie on the
    // matrices' edges. The empty cells in the next line lie just outside them: above the start,
    // between the two and below the end.
    for (const char* filled : {"B5", "B6", "D6", "D7", "B9", "D10"}) EXPECT_NE(CellText(sheet, filled), "") << filled;
    for (const char* empty : {"B2", "B8", "A10", "B11"}) EXPECT_EQ(CellText(sheet, empty), "") << empty;
    // A results cell that is no cell pastes nothing.
    EXPECT_EQ(chi->PasteResultsToSpreadsheet(QDString("3B"), 1), -1);
}

TEST_F(WizardSheetTest, TheGoodnessOfFitPastesItsContributionsAfterTheResults) {
    Column('A', {"10", "20", "30"});
    Column('B', {"20", "20", "20"});
    ASSERT_NE(SheetArguments(StatWizardPanel::kTestCode, 60), nullptr);
    // The third input is the degrees of freedom, which comes back unchanged as the value in E3.
    SWResultPanel* results = Results({"A1:A3", "B1:B3", "2"});
    ASSERT_NE(results, nullptr) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    EXPECT_EQ(dynamic_cast<SWChiResultPanel*>(results), nullptr) << "no matrices to paste below the results";
    results->PasteLabelsToSpreadsheet(QDString("D1"));
    EXPECT_EQ(results->PasteResultsToSpreadsheet(QDString("E1"), 1), 0);
    EXPECT_EQ(CellText(sheet, "D3"), "df");
    EXPECT_EQ(CellText(sheet, "D4"), "Contrib");
    // (10-20)²/20, 0 and (30-20)²/20 follow the statistic, prob and df.
    EXPECT_EQ(CellText(sheet, "E1"), "10");
    EXPECT_EQ(CellText(sheet, "E3"), "2");
    EXPECT_EQ(CellText(sheet, "E4"), "5");
    EXPECT_EQ(CellText(sheet, "E5"), "0");
    EXPECT_EQ(CellText(sheet, "E6"), "5");
    EXPECT_EQ(CellText(sheet, "E7"), "");
}

TEST_F(WizardSheetTest, FreeColumnsAndRowsAndTheFormulaBuffer) {
    Column('A', {"1", "2", "3", "4", "5", "6", "7"});
    Put("C1", "9");
    struct Case {
        int from;
        const char* cell;
        int next;
    };
    // The column is passed by reference and moves past the one found. From 0, A is used, so B (2)
    // is returned and the next search starts at 3. From 3, C is used, so D (4) is returned and 5
    // comes next. At 64 no column is left, so the text is empty and the number stays.
    for (const Case& c : {Case{0, "B1", 3}, Case{3, "D1", 5}, Case{64, "", 64}}) {
        SCOPED_TRACE(c.from);
        int column = c.from;
        EXPECT_STREQ(GetNextFreeColumn(column).Text(), c.cell);
        EXPECT_EQ(column, c.next);
    }
    EXPECT_EQ(GetNextFreeRow(1), 8);
    EXPECT_EQ(GetNextFreeRow(2), 1);
    // Raw items each take a cell of their own, pasted once.
    {
        BufferToSS raw(QDString("E1"));
        raw.SetRawMode();
        for (const char* item : {"=1+1", "=2+2", "=3+3"}) EXPECT_EQ(raw.AppendItem(QDString(item)), 0);
        EXPECT_EQ(raw.FlushToCell(), 0);
    }
    EXPECT_EQ(CellText(sheet, "E1"), "=1+1");
    EXPECT_EQ(CellText(sheet, "E3"), "=3+3");
    EXPECT_EQ(CellText(sheet, "E4"), "");
    // Lists of at most 6000 characters: the third item of 2000 starts a
    // second list in the row below the first list's last element.
    {
        BufferToSS lists(QDString("F1"));
        // Two items and a comma make 4001 characters; a third would bring that to 6002, over the
        // limit. So the first list with a and b is written at F1 and c starts a new one at row 3,
        // which the flush writes and which moves the row to 5.
        for (char c : {'a', 'b', 'c', 'd'}) EXPECT_EQ(lists.AppendItem(QDString(std::string(2000, c).c_str())), 0);
        EXPECT_EQ(lists.Row(), 3);
        EXPECT_EQ(lists.FlushToCell(), 0);
        EXPECT_EQ(lists.Row(), 5);
    }
    for (const auto& [cell, c] : {std::pair{"F1", 'a'}, {"F2", 'b'}, {"F3", 'c'}, {"F4", 'd'}})
        EXPECT_EQ(CellText(sheet, cell).substr(0, 3), std::string(3, c)) << cell;
    EXPECT_EQ(CellText(sheet, "F5"), "");
    // A bad start cell shows its error once and pastes nothing.
    statlisttest::Shown().clear();
    BufferToSS bad(QDString("E"));
    // The buffer remembers that its start cell is bad, so both calls fail while the error is shown
    // a single time.
    EXPECT_EQ(bad.AppendItem(QDString("1")), -1);
    EXPECT_EQ(bad.FlushToCell(), -1);
    EXPECT_EQ(statlisttest::Shown().size(), 1u);
}

} // namespace

namespace {

// The wizard's graph button and what it draws in the graph window.
class WizardGraphTest : public WizardResultTest {
protected:
    void SetUp() override {
        WizardResultTest::SetUp();
        // The view window's reals, as the graph application makes them.
        const obcd zero{};
        for (int i = 0; i < 11; ++i)
            if (WriteSystemRealData(ViewWindowRealName(i), &zero) != 0) CreateSystemReal(ViewWindowRealName(i), &zero);
        InitialViewWin();
    }
    void Graph() { Signal(wizard, StatWizardPanel::kGraphCommand, 8); }
    GraphWindow* GraphShown() const {
        // The graph may open in either half of the frame, so both are searched as for the wizard.
        // Null means that nothing was drawn in a window.
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->OtherWindow(frame->ActiveWindow())})
            if (auto* g = dynamic_cast<GraphWindow*>(w)) return g;
        return nullptr;
    }
    // The shaded pieces drawn, as (lower, upper).
    std::vector<std::pair<double, double>> Shades() const {
        std::vector<std::pair<double, double>> out;
        GraphWindow* g = GraphShown();
        if (!g) return out;
        for (int i = 0; i < g->drawEngine->count; ++i) {
            GraphFunction* item = g->drawEngine->items[i];
            // A shaded piece is recognised by its formula text, which begins with "{0,". The curve
            // itself and other items do not count, so a change to that text has to be made here as
            // well.
            if (item->text && std::strncmp(item->text, "{0,", 3) == 0) out.push_back({NormalOBCDToDouble(&item->bound1), NormalOBCDToDouble(&item->bound2)});
        }
        return out;
    }
    static void ExpectPieces(const std::vector<std::pair<double, double>>& got,
                             const std::vector<std::pair<double, double>>& want) {
        // The sizes are compared first because the loop indexes both vectors. A failed assertion
        // only leaves this helper, and the calling test goes on.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 1e-6) << i;
            EXPECT_NEAR(got[i].second, want[i].second, 1e-6) << i;
        }
    }
    static _ViewWindow View() {
        _ViewWindow w{};
        LoadVWin(w);
        return w;
    }
};

TEST_F(WizardGraphTest, TheZTestShadesTheTailsItsConditionNames) {
    struct Case {
        int condition;
        const char* mean;
        std::vector<std::pair<double, double>> pieces;
    };
    // z = mean·√5 with μ0 0, σ 1 and n 5.
    const Case cases[] = {
        {0, "-0.670820393", {{-4, -1.5}, {1.5, 4}}},
        {0, "0.670820393", {{-4, -1.5}, {1.5, 4}}},
        {1, "-0.670820393", {{-4, -1.5}}},
        {2, "-0.670820393", {{-1.5, 4}}},
        // Below -4 the left tail is empty.
        {1, "-2.236067977", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.condition) + " " + c.mean);
        if (StatWizardPanel* open = Wizard()) frame->CloseWindow(open);
        // The graph of the previous case is closed too, otherwise its pieces could be read as
        // those of the current one.
        if (GraphWindow* g = GraphShown()) frame->CloseWindow(g);
        Deliver();
        ASSERT_NE(Arguments(LE::kTest, 4, SWStartPanel::kVariableMode), nullptr);
        ASSERT_NE(Results({std::to_string(c.condition), "0", "1", c.mean, "5"}), nullptr);
        Graph();
        ASSERT_NE(GraphShown(), nullptr);
        ExpectPieces(Shades(), c.pieces);
    }
}

TEST_F(WizardGraphTest, TheAutomaticStatWindowDrawsOverLinearAxes) {
    // Flag 24 clear (automatic view): both log axes go; set: they stay.
    for (const int manual : {0, 1}) {
        SCOPED_TRACE(manual);
        if (StatWizardPanel* open = Wizard()) frame->CloseWindow(open);
        Deliver();
        SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, manual);
        // Both axes are made logarithmic before each graph, so a linear axis afterwards can only
        // come from drawing it.
        SetXLog(1);
        SetYLog(1);
        ASSERT_NE(Arguments(LE::kDistribution, 21, SWStartPanel::kListMode), nullptr);
        ASSERT_NE(Results({"10", "2", "10"}), nullptr);
        Graph();
        EXPECT_EQ(IsXLog(), manual);
        EXPECT_EQ(IsYLog(), manual);
    }
    // The axes and the flag are global settings, and the second pass leaves them set, so they are
    // put back here.
    SetXLog(0);
    SetYLog(0);
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
}

TEST_F(WizardGraphTest, TheNormalDensityGetsAWindowOfFourDeviations) {
    ASSERT_NE(Arguments(LE::kDistribution, 21, SWStartPanel::kListMode), nullptr);
    ASSERT_NE(Results({"10", "2", "10"}), nullptr);
    Graph();
    const _ViewWindow w = View();
    // The inputs are x 10, deviation 2 and mean 10. The window reaches four deviations to each
    // side, 10 - 8 = 2 and 10 + 8 = 18. Its height follows the peak of the curve, with a quarter
    // of it left free above and below.
    EXPECT_NEAR(NormalOBCDToDouble(&w.xmin), 2, 1e-9);
    EXPECT_NEAR(NormalOBCDToDouble(&w.xmax), 18, 1e-9);
    const double peak = 1 / (2 * std::sqrt(2 * M_PI));
    EXPECT_NEAR(NormalOBCDToDouble(&w.ymax), 1.25 * peak, 1e-9);
    EXPECT_NEAR(NormalOBCDToDouble(&w.ymin), -0.25 * peak, 1e-9);
}

TEST_F(WizardGraphTest, TheChiSquareWindowWidensWithTheDegreesOfFreedom) {
    ASSERT_NE(Arguments(LE::kDistribution, 27, SWStartPanel::kListMode), nullptr);
    ASSERT_NE(Results({"1", "5", "4"}), nullptr);
    Graph();
    const _ViewWindow w = View();
    EXPECT_NEAR(NormalOBCDToDouble(&w.xmin), 0, 1e-9);
    EXPECT_NEAR(NormalOBCDToDouble(&w.xmax), 19.3639792, 1e-7);
    // The inputs are the lower bound 1, the upper bound 5 and 4 degrees of freedom, so the shaded
    // piece is exactly the interval whose probability was asked for.
    ExpectPieces(Shades(), {{1, 5}});
}

TEST_F(WizardGraphTest, TheFTestShadesBelowTheSmallerAndAboveTheLargerOfFAndItsInverse) {
    ASSERT_NE(Arguments(LE::kTest, 12, SWStartPanel::kVariableMode), nullptr);
    // sx1 1, n1 10, sx2 √2, n2 10 as the page shows them: F = 1/2.
    ASSERT_NE(Results({"0", "1", "10", "1.414213562", "10"}), nullptr);
    // The command takes both deviations before both sizes.
    EXPECT_STREQ(wizard->ArgPanel()->CommandTexts()[0].Text(), "TwoSampleFTest \"\xEE\x11\",1,1.414213562,10,10");
    Graph();
    // F is 1² / (√2)² = 0.5 and its inverse is 2. The unequal condition shades from 0 to the
    // smaller and from the larger to the window's right edge at 5.
    ExpectPieces(Shades(), {{0, 0.5}, {2, 5}});
}

TEST_F(WizardGraphTest, TheTwoWayAnalysisAndTheInversesDrawNothing) {
    ASSERT_NE(Arguments(LE::kInvDistribution, 37, SWStartPanel::kListMode), nullptr);
    ASSERT_NE(Results({"0.5", "3"}), nullptr);
    // Called directly, the drawing function returns false for an inverse distribution. The button
    // is then pressed as well, to show that no empty graph window opens.
    EXPECT_FALSE(DrawWizardGraph(wizard->ArgPanel(), wizard->ResultPanel()));
    Graph();
    EXPECT_EQ(GraphShown(), nullptr);
}

} // namespace

namespace {

TEST_F(WizardArgumentTest, TheHelpOfAnArgumentFollowsTheFieldWithTheFocus) {
    SWArgPanel* page = Arguments(LE::kDistribution, 21, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    // x of the density shares its help with the argument popups.
    EXPECT_STREQ(page->GetDescription(), GetLangText(1895));
    EXPECT_NE(*page->GetDescription(), 0);
    // Moving the focus one field on is enough to change the text, since the description is looked
    // up for the current slot at each call.
    page->SelectFromCurrentControl(1);
    EXPECT_STREQ(page->GetDescription(), GetLangText(1946));
}

} // namespace

namespace {

TEST_F(WizardGraphTest, TheOneWayAnalysisDrawsABoxPlotPerSample) {
    Numbers(2, 4);
    Numbers(5, 6);
    SWArgPanel* page = Arguments(LE::kTest, 13, SWStartPanel::kListMode);
    ASSERT_NE(page, nullptr);
    page->Slot(0)->SetSelection(2);
    // Choosers 1 and 4 take list2 and list5 and the others stay "Off". A skipped chooser must not
    // produce a box, so the count is 2.
    page->Slot(3)->SetSelection(5);
    ASSERT_NE(Results({}), nullptr);
    Graph();
    GraphWindow* g = GraphShown();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IsStatGraph());
    int boxes = 0;
    for (int i = 0; i < g->drawEngine->count; ++i)
        if (g->drawEngine->items[i]->statData) ++boxes;
    EXPECT_EQ(boxes, 2);
}

} // namespace

namespace {

TEST_F(WizardGraphTest, TheRegressionTestDrawsItsDataAndLine) {
    Numbers(1, 5);
    MakeList(statlisttest::ListName(2), {"2", "4", "5", "4", "5"});
    ASSERT_NE(Arguments(LE::kTest, 10, SWStartPanel::kListMode), nullptr);
    // No inputs are needed: the page's default lists are the two filled above. Their means are 3
    // and 4, the slope is 6 / 10 = 0.6 and the intercept 4 - 0.6·3 = 2.2, which gives the name
    // looked for below.
    ASSERT_NE(Results({}), nullptr) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    Graph();
    GraphWindow* g = GraphShown();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IsStatGraph());
    int scatter = 0, line = 0;
    for (int i = 0; i < g->drawEngine->count; ++i) {
        GraphFunction* item = g->drawEngine->items[i];
        // The data must appear as one plot with its five points, so the item's type and length are
        // both checked.
        if (item->statData && item->statData->graphType == 1 && item->statData->GetListLineX() == 5) ++scatter;
        // The line is drawn as a formula item under its name.
        if (item->nameText && std::string(item->nameText) == "y=0.6\xEE\x10x+2.2") ++line;
    }
    EXPECT_EQ(scatter, 1);
    EXPECT_EQ(line, 1);
}

} // namespace

namespace {

class WizardDiscreteGraphTest : public WizardGraphTest {
protected:
    static std::vector<double> List(const char* name) {
        std::vector<double> out;
        // Reads one of the work lists in the system folder that the drawing leaves behind, as
        // doubles, so the tests can check the pairs behind the bars instead of the pixels.
        for (int i = 0; i < GetListSize("system", name); ++i) {
            obcd v{};
            ConvertListEntryToOBCD("system", name, i, &v);
            out.push_back(NormalOBCDToDouble(&v));
        }
        return out;
    }
};

TEST_F(WizardDiscreteGraphTest, TheBinomialDensityIsABarPerTrialCountWithTheResultFirst) {
    ASSERT_NE(Arguments(LE::kDistribution, 30, SWStartPanel::kListMode), nullptr);
    ASSERT_NE(Results({"3", "10", "0.5"}), nullptr);
    Graph();
    GraphWindow* g = GraphShown();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IsStatGraph());
    const std::vector<double> xs = List("DistX"), ys = List("DistY");
    // Entry 0 is the result's own pair and the values 0 to 11 follow, 13 in all. After the first
    // entry, index i belongs to x = i - 1, so index 4 repeats x = 3 with C(10,3) / 1024 = 120 /
    // 1024.
    ASSERT_EQ(xs.size(), 13u);
    EXPECT_EQ(xs[0], 3);
    EXPECT_NEAR(ys[0], 120.0 / 1024, 1e-9);
    EXPECT_EQ(xs[1], 0);
    EXPECT_EQ(xs[12], 11);
    EXPECT_NEAR(ys[4], 120.0 / 1024, 1e-9);
    EXPECT_EQ(ys[12], 0) << "no eleventh success in ten trials";
    const _ViewWindow w = View();
    EXPECT_NEAR(NormalOBCDToDouble(&w.xmin), 0, 1e-9);
    EXPECT_NEAR(NormalOBCDToDouble(&w.xmax), 12, 1e-9);
}

TEST_F(WizardDiscreteGraphTest, EveryPairIsKeptWhenTheRangeStartsBelowZero) {
    // Poisson at x = -3: one bar for the window, but the values run from
    // -3 to 0, and the result's own pair comes first.
    ASSERT_NE(Arguments(LE::kDistribution, 32, SWStartPanel::kListMode), nullptr);
    ASSERT_NE(Results({"-3", "2"}), nullptr) << (statlisttest::Shown().empty() ? "" : statlisttest::Shown().back());
    Graph();
    // The lists need room for the result's pair and the four values from -3 to 0. Sizing them by
    // the number of bars in the window would lose pairs here, as the window starts later than the
    // values do.
    EXPECT_EQ(List("DistX"), (std::vector<double>{-3, -3, -2, -1, 0}));
    const std::vector<double> ys = List("DistY");
    ASSERT_EQ(ys.size(), 5u);
    EXPECT_EQ(ys[3], 0);
    EXPECT_NEAR(ys[4], std::exp(-2.0), 1e-9);
    EXPECT_TRUE(statlisttest::Shown().empty());
}

TEST_F(WizardDiscreteGraphTest, TheCumulativeBinomialRunsFromTheLowerBound) {
    ASSERT_NE(Arguments(LE::kDistribution, 31, SWStartPanel::kListMode), nullptr);
    ASSERT_NE(Results({"2", "5", "10", "0.5"}), nullptr);
    Graph();
    const std::vector<double> xs = List("DistX"), ys = List("DistY");
    // The result's pair is followed by x = 2 to 11, ten values, which makes 11. The sums start at
    // the lower bound, so the first one is P(X=2) = 45 / 1024, and the result at x = 5 adds the
    // terms for 3, 4 and 5.
    ASSERT_EQ(xs.size(), 11u);
    EXPECT_EQ(xs[0], 5);
    EXPECT_EQ(xs[1], 2);
    EXPECT_EQ(xs.back(), 11);
    EXPECT_NEAR(ys[1], 45.0 / 1024, 1e-9);
    EXPECT_NEAR(ys[0], (45.0 + 120 + 210 + 252) / 1024, 1e-9);
}

} // namespace
