// The sequence editor: its lines by tab and kind, EXE on formula and
// initial-term lines, the check boxes, emptied lines, Clear All and Clear
// Sheet, the term menu and the hand-over to the recursion table.
#include <gtest/gtest.h>

#include <string>

#include "SequenceFixture.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceLineControl.h"
#include "apps/table/SequenceNoteBook.h"
#include "apps/table/TableDialogHooks.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace seqtest {
namespace {

// Each test starts with the editor window already found and drives it by commands, focus moves and
// EXE messages. Results are read from two sides: the lines' texts, ticks and labels, and the
// stored records through Record and Selected.
class SequenceEditor : public SequenceAppTest {
protected:
    void SetUp() override {
        SequenceAppTest::SetUp();
        // Copied before the assertion on purpose: after a fatal failure in SetUp googletest still
        // runs TearDown, which would otherwise write empty hooks back over the real ones.
        savedHooks = tableDialogHooks();
        editor = FindWindow<SequenceEditorWindow>();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override {
        tableDialogHooks() = savedHooks;
        SequenceAppTest::TearDown();
    }
    SequenceNoteBook* Book() { return editor->NoteBook(); }
    // A tab chosen with the pen: the notebook shows it and tells the editor.
    void ChooseTab(int page) {
        Book()->SelectTab(static_cast<unsigned char>(page));
        Deliver();
    }
    // The labels in display order: each sequence's formula line, followed on the recursive tab by
    // its initial-term lines.
    Strings Labels() {
        Strings out;
        for (int i = 0; i < Book()->LineCount(); ++i)
            out.push_back(Book()->Line(i)->Label());
        return out;
    }
    SequenceLineControl* Line(int i) { return Book()->Line(i); }
    static MathWindowQD* Math(SequenceLineControl* line) { return line->Window()->GetMathWindow(); }
    static std::string Text(SequenceLineControl* line) { return Math(line)->GetRawText(false).Text(); }
    // Types text into the line (as keys would) and presses EXE.
    void Enter(SequenceLineControl* line, const std::string& text) {
        kit->pm->MoveFocusTree(Math(line));
        // With everything selected, the added text replaces what the line held instead of
        // extending it.
        Math(line)->SelectAll();
        Math(line)->AddText(QDString(text.c_str()));
        Deliver();
        // Formula and initial-term lines answer to different message codes, 16 apart, and to
        // different ids. Both choices follow Initial(), so they must change together.
        KitMessage exe(SequenceLineControl::FormulaExe + (line->Initial() ? 16 : 0), line, Math(line),
                       line->Initial() ? SequenceLineControl::InitialId : SequenceLineControl::FormulaId);
        line->Message(exe);
        Deliver();
    }
    // && binds tighter than ?:, so a missing record and a null text both give "(none)", and a null
    // pointer never reaches std::string.
    static std::string Record(int n, int kind) {
        char* text = nullptr;
        return SequenceGetMCSGraph(n, &text, nullptr, kind) && text ? text : "(none)";
    }
    // Reads the stored selection, not the check box, so a test can tell whether a tick reached the
    // record. It gives 0 when there is no record.
    static int Selected(int n, int kind) {
        char* text = nullptr;
        int selected = 0;
        SequenceGetMCSGraph(n, &text, &selected, kind);
        return selected;
    }

    SequenceEditorWindow* editor = nullptr;

private:
    TableDialogHooks savedHooks;
};

// Labels of the first-order formulas, and below them of the second-order ones. A line adds ":" to
// them, or "=" once its formula is stored and ticked.
const std::string kA1 = "a\xEC\xFE\xEC\xFA\xEC\xF1", kB1 = "b\xEC\xFE\xEC\xFA\xEC\xF1", kC1 = "c\xEC\xFE\xEC\xFA\xEC\xF1";
const std::string kA2 = "a\xEC\xFE\xEC\xFA\xEC\xF2", kB2 = "b\xEC\xFE\xEC\xFA\xEC\xF2", kC2 = "c\xEC\xFE\xEC\xFA\xEC\xF2";

TEST_F(SequenceEditor, LinesByTabAndKind) {
    EXPECT_EQ(Labels(), (Strings{kA1 + ":", "a\xEC\xF0:", kB1 + ":", "b\xEC\xF0:", kC1 + ":", "c\xEC\xF0:"}));
    // A first-order kind has one initial term per sequence, so 6 lines; a second-order kind has
    // two, so 9. Kinds 3136 and 3138 start at index 0, 3137 and 3139 at index 1.
    const struct {
        unsigned short id;
        Strings labels;
    } cases[] = {
        {3137, {kA1 + ":", "a\xEC\xF1:", kB1 + ":", "b\xEC\xF1:", kC1 + ":", "c\xEC\xF1:"}},
        {3139, {kA2 + ":", "a\xEC\xF1:", "a\xEC\xF2:", kB2 + ":", "b\xEC\xF1:", "b\xEC\xF2:", kC2 + ":", "c\xEC\xF1:", "c\xEC\xF2:"}},
        {3138, {kA2 + ":", "a\xEC\xF0:", "a\xEC\xF1:", kB2 + ":", "b\xEC\xF0:", "b\xEC\xF1:", kC2 + ":", "c\xEC\xF0:", "c\xEC\xF1:"}},
    };
    for (const auto& c : cases) {
        Command(editor, c.id, 11);
        // The command id is the kind itself and the flag holds its distance from 3136, so 3139
        // sets 3.
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), c.id - 3136);
        EXPECT_EQ(Labels(), c.labels) << c.id;
    }
    // The explicit tab: one formula line each.
    ChooseTab(1);
    EXPECT_EQ(SheetR(), 1);
    // The literals are split before E because E is a hex digit and would be read as part of the
    // \xFE escape.
    EXPECT_EQ(Labels(), (Strings{"a\xEC\xFE" "E:", "b\xEC\xFE" "E:", "c\xEC\xFE" "E:"}));
    EXPECT_EQ(editor->TypeButton(), nullptr) << "no type drop-down on the explicit tab";
}

TEST_F(SequenceEditor, ExeStoresAndTicksAFormulaAndItsInitialTerm) {
    Enter(Line(0), "2a\xEC\xFE");
    // The record holds the normal form with the product sign written out, not the keys typed.
    EXPECT_EQ(Record(1, 3136), "2\xEE\x92" "a\xEC\xFE");
    EXPECT_TRUE(Line(0)->IsChecked());
    EXPECT_EQ(Selected(1, 3136), 1);
    EXPECT_EQ(std::string(Line(0)->Label()), kA1 + "=");
    Enter(Line(1), "1");
    obcd v{};
    // Terms are counted from 1 here, so term 1 is the line labelled with index 0.
    ASSERT_TRUE(SequenceReadInitial(1, 1, v));
    EXPECT_EQ(Digits(v), "1");
    EXPECT_EQ(Text(Line(1)), "1");
    // An initial term that does not evaluate stores nothing.
    Enter(Line(3), "1+");
    EXPECT_FALSE(SequenceReadInitial(2, 1, v));
    EXPECT_FALSE(Shown().empty());
    // n before a bracket is a product.
    Enter(Line(2), "n(n+1)");
    EXPECT_EQ(Record(2, 3136), "n\xEE\x92(n+1)");
    // Kinds 3136 and 3137 share the record.
    Command(editor, 3137, 11);
    EXPECT_EQ(Text(Line(0)), "2\xEE\x92" "a\xEC\xFE");
    EXPECT_TRUE(Line(0)->IsChecked());
}

TEST_F(SequenceEditor, CheckBoxesAndEmptiedLines) {
    // An empty line cannot be ticked.
    Line(0)->SetChecked(1);
    // SetChecked is only a request: without a formula the line refuses it.
    EXPECT_FALSE(Line(0)->IsChecked());
    Enter(Line(0), "3");
    Enter(Line(1), "5");
    ASSERT_TRUE(Line(0)->IsChecked());
    Line(0)->SetChecked(0);
    // No EXE comes between the tick and this read, so changing the box must write the selection at
    // once.
    EXPECT_EQ(Selected(1, 3136), 0);
    Line(0)->SetChecked(1);
    EXPECT_EQ(Selected(1, 3136), 1);
    // Emptying the formula deletes its record and unticks it; its initial
    // term stays.
    kit->pm->MoveFocusTree(Math(Line(0)));
    Math(Line(0))->SelectAll();
    // The message goes straight to the math window while everything is selected. No EXE follows,
    // so emptying the text must itself delete the record.
    KitMessage clear(47, Math(Line(0)), editor);
    Math(Line(0))->Message(clear);
    Deliver();
    EXPECT_EQ(Record(1, 3136), "(none)");
    EXPECT_FALSE(Line(0)->IsChecked());
    EXPECT_EQ(std::string(Line(0)->Label()), kA1 + ":");
    obcd v{};
    ASSERT_TRUE(SequenceReadInitial(1, 1, v));
    EXPECT_EQ(Digits(v), "5");
}

TEST_F(SequenceEditor, ClearAllAndClearSheet) {
    Enter(Line(0), "3");
    Enter(Line(1), "5");
    // Formulas of kinds that are not on display, so that Clear All has to reach past the lines
    // shown.
    Formula(2, 3140, "n");
    Formula(3, 3138, "1");
    // The hooks answer the confirmations in place of a dialog, with the value that lets the
    // clearing go on. TearDown puts the former hooks back.
    tableDialogHooks().confirmClearAll = [] { return static_cast<unsigned short>(1002); };
    tableDialogHooks().confirmDelete = [] { return static_cast<unsigned short>(1002); };
    // Moves the kind flag to 3 and, with the next line, the table number to 2, so the zeros
    // expected below come from a reset and not from the starting state.
    Command(editor, 3139, 11);
    ::Table(2);
    Command(editor, 1914);
    // Three kinds cover all the formulas, since 3137 shares its record with 3136 and 3139 with
    // 3138.
    for (int kind : {3136, 3138, 3140})
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(Record(n, kind), "(none)") << n << " " << kind;
    obcd v{};
    // The initial term is set to 0, not deleted: reading it still succeeds.
    ASSERT_TRUE(SequenceReadInitial(1, 1, v));
    EXPECT_EQ(Digits(v), "0");
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0);
    EXPECT_EQ(::Table(), 0);
    EXPECT_EQ(SheetR(), 0);
    EXPECT_EQ(Labels().front(), kA1 + ":");
    // Clear Sheet on the explicit tab deletes the explicit formulas only.
    Formula(1, 3140, "n");
    Formula(1, 3136, "2");
    ChooseTab(1);
    Command(editor, 3156);
    EXPECT_EQ(Record(1, 3140), "(none)");
    EXPECT_EQ(Record(1, 3136), "2");
}

TEST_F(SequenceEditor, LongFormulasAreShownCut) {
    std::string longText(600, '1');
    // Stored directly, so the record keeps all 600 characters and only the display is cut.
    ASSERT_EQ(SequenceStoreFormula(1, 3136, longText.c_str()), 0);
    Command(editor, 3121);
    EXPECT_EQ(Text(Line(0)).size(), 500u);
}

TEST_F(SequenceEditor, TermMenuAndDeleteButtonWorkOnTheEntry) {
    kit->pm->MoveFocusTree(Math(Line(0)));
    Command(editor, 3170);
    Command(editor, 3171);
    // The two menu commands insert at the cursor one after the other, so their texts stand in the
    // order sent.
    EXPECT_EQ(Text(Line(0)), "a\xEC\xFEn");
    Command(editor, 1029);
    EXPECT_EQ(Text(Line(0)), "");
    // Without an entry window in front nothing is inserted.
    kit->pm->MoveFocusTree(editor);
    // Asks the menu description for the item's state instead of sending the command.
    EXPECT_EQ(EchoMenuString(editor->GetMenuDescriptionML(), 3170), 0);
}

TEST_F(SequenceEditor, DisplayMenusSetTheirSetUpFlags) {
    // Set-up flags outlive the test, so both are put back at the end. The checks in between are
    // EXPECTs, which do not return early.
    const int savedSigma = GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY), savedSketch = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    struct Case {
        unsigned short id;
        int sigma, sketch;
    };
    // "Set Sequence" On, Off and StepDisp, then the sum display; each item
    // changes its own flag only.
    const Case cases[] = {{3194, 0, 1}, {3196, 0, 2}, {3195, 0, 0}, {3192, 1, 0}, {3196, 1, 2}, {3193, 0, 2}};
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 0);
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 0);
    // The cases are one chain, each starting from the flags the last one left: 3192 raises sigma
    // to 1, 3196 must keep that 1 while sketch goes from 0 to 2. Reordering them changes the
    // expected values.
    for (const Case& c : cases) {
        EXPECT_EQ(Command(editor, c.id, 11), 0) << c.id;
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY), c.sigma) << c.id;
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SKETCH_MODE), c.sketch) << c.id;
    }
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, savedSigma);
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, savedSketch);
}

TEST_F(SequenceEditor, TableModesStoreTheLinesAndBuildTheTable) {
    Range(0, 3);
    Enter(Line(0), "2a\xEC\xFE");
    Enter(Line(1), "1");
    Command(editor, 3105);
    // The :: is needed because the fixture's own Table() returns the window, while the global one
    // returns the table number.
    EXPECT_EQ(::Table(), 1);
    RecursionTableWindow* t = Table();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(HasTable());
    // Range 0 to 3 gives four rows, from 1 doubled each time. In the second column the first row
    // has nothing before it and reads undefined.
    EXPECT_EQ(Column(1), (Strings{"1", "2", "4", "8"}));
    EXPECT_EQ(Column(2), (Strings{"undefined", "1", "2", "4"}));
}

} // namespace
} // namespace seqtest
