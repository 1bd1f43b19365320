// The recursion table window: built by ReTable and the table-mode
// commands, its heads and cells, the formula line, and its errors.
#include <gtest/gtest.h>

#include <string>

#include "SequenceFixture.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/table/TableScrollWindow.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace seqtest {
namespace {

// Drives the recursion table through its window: each test stores sequences and a range, sends a
// command number such as 3115 or 3104 to 3108, then reads back cells, heads or lines. The engine's
// own arithmetic is tested apart from the window.
class RecursionTable : public SequenceAppTest {
protected:
    // Stores a(n+1) = 2 a(n) with a(0) = 1 and ticks it, for n from 0 to 3, so the terms are 1, 2,
    // 4, 8. Tests that need other rows call Range again afterwards.
    void Doubling() {
        Formula(1, 3136, "2*" + Term('a', kN));
        Initial(1, 1, 1);
        Range(0, 3);
    }
    // Hides the fixture's Head, which the ReTable test therefore calls by its qualified name. Here
    // the text comes straight from DispTableSub, so it has to fit the 32 bytes with its closing
    // zero. Columns count from 0, the n column.
    static std::string Head(RecursionTableWindow* t, int column) {
        unsigned char text[32];
        t->DispTableSub(column, text);
        return reinterpret_cast<const char*>(text);
    }
};

TEST_F(RecursionTable, TheFrameShowsItBelowTheEditor) {
    RecursionTableWindow* t = Table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Kind(), TableWindow::KindRecursion);
    EXPECT_EQ(t->ModuleType(), TableWindow::kModuleType);
    EXPECT_EQ(frame->BottomWindow(), t);
    // The switch finds it rather than making another.
    EXPECT_EQ(ReplaceModuleWindow(3003, nullptr, 0, false), t);
}

TEST_F(RecursionTable, ReTableShowsTermsAndSums) {
    Doubling();
    RecursionTableWindow* t = Table();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(Command(t, 3115), 0) << (Shown().empty() ? "" : Shown().back());
    EXPECT_EQ(CellTexts(t, 0), (Strings{"0", "1", "2", "3"}));
    EXPECT_EQ(CellTexts(t, 1), (Strings{"1", "2", "4", "8"}));
    EXPECT_EQ(SequenceAppTest::Head(t, 0), "n");
    EXPECT_EQ(SequenceAppTest::Head(t, 1), "a\xEC\xFE");
    EXPECT_EQ(t->pending, 3115);
    // With the sum display the running sums follow the terms.
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1);
    // The flag alone changes no column: the table has to be built again before column 2 holds
    // sums.
    ASSERT_EQ(Command(t, 3115), 0);
    EXPECT_EQ(CellTexts(t, 2), (Strings{"1", "3", "7", "15"}));
    // The literal is split because a hex escape takes in every hex digit after it, and the letter
    // a is one.
    EXPECT_EQ(SequenceAppTest::Head(t, 2), "\xEC\x78" "a\xEC\xFE");
    // From n 2 on.
    Range(2, 3);
    ASSERT_EQ(Command(t, 3115), 0);
    EXPECT_EQ(CellTexts(t, 0), (Strings{"2", "3"}));
    EXPECT_EQ(CellTexts(t, 1), (Strings{"4", "8"}));
    // The sums still count from a(0) though the rows start at 2: 1 + 2 + 4 = 7, then 7 + 8 = 15.
    EXPECT_EQ(CellTexts(t, 2), (Strings{"7", "15"}));
}

TEST_F(RecursionTable, HeadsByModeAndSums) {
    Doubling();
    Formula(2, 3136, Term('b', kN) + "+1");
    RecursionTableWindow* t = Table();
    SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1);
    ASSERT_EQ(Command(t, 3107), 0);
    // Four rows for n 0 to 3; nine columns, n plus term, sum, Dfrn and Quot for each of the two
    // sequences.
    EXPECT_EQ(TableSize(), std::make_pair(4, 9));
    const std::string a = "a\xEC\xFE", b = "b\xEC\xFE", sum = "\xEC\x78";
    const Strings heads = {"n", a, sum + a, "Dfrn", "Quot", b, sum + b, "Dfrn", "Quot"};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(Head(t, c), heads[c]) << c;
    const struct {
        unsigned short command;
        int sums;
        Strings heads;
    } cases[] = {
        {3104, 0, {"n", a, b}},
        {3104, 1, {"n", a, sum + a, b, sum + b}},
        {3105, 0, {"n", a, "Dfrn", b, "Dfrn"}},
        {3106, 1, {"n", a, sum + a, "Quot", b, sum + b, "Quot"}},
        {3108, 0, {"n", a, "Sum", b, "Sum"}},
        {3107, 0, {"n", a, "Dfrn", "Quot", b, "Dfrn", "Quot"}},
    };
    for (const auto& c : cases) {
        SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, c.sums);
        ASSERT_EQ(Command(t, c.command), 0);
        // The global Table() gives the stored mode, 0 for 3104 up to 4 for 3108; unqualified, the
        // name would find the fixture's function that returns the window.
        EXPECT_EQ(::Table(), c.command - 3104);
        // Has to stop the test on a mismatch, since the loop below reads heads by column.
        ASSERT_EQ(TableSize().second, static_cast<int>(c.heads.size())) << c.command;
        for (int col = 0; col < static_cast<int>(c.heads.size()); ++col)
            EXPECT_EQ(Head(t, col), c.heads[col]) << c.command << " column " << col;
    }
}

TEST_F(RecursionTable, AModeCommandRebuildsWithTheCursorOnRowOne) {
    Doubling();
    RecursionTableWindow* t = Table();
    ASSERT_EQ(Command(t, 3115), 0);
    Key(t, 607);
    Key(t, 607);
    // Moving off row 1 first is what gives the check after the rebuild its meaning.
    EXPECT_EQ(t->cursorRow, 3);
    ASSERT_EQ(Command(t, 3105), 0);
    EXPECT_EQ(t->cursorRow, 1);
    EXPECT_EQ(t->onVariable, 1);
    EXPECT_EQ(t->Mode(), 1);
    // Each difference stands beside the later term: 2-1, 4-2, 8-4. The first row has no term
    // before it.
    EXPECT_EQ(CellTexts(t, 2), (Strings{"Undefined", "1", "2", "4"}));
}

TEST_F(RecursionTable, TheFormulaLineShowsTheDefinition) {
    Doubling();
    RecursionTableWindow* t = Table();
    ASSERT_EQ(Command(t, 3115), 0);
    KitPrompt* line = t->ScrollArea()->Formula(0);
    ASSERT_NE(line, nullptr);
    // With the cursor on the n column there is no definition to show, and GetText may then be
    // null.
    EXPECT_STREQ(line->GetText() ? line->GetText() : "", "");
    Key(t, 609);
    ASSERT_EQ(t->onVariable, 0);
    EXPECT_EQ(std::string(line->GetText()), "a\xEC\xFE\xEC\xFA\xEC\xF1=2\xEE\x92" "a\xEC\xFE");
}

// The entry line under the table shows the cursor's term with 15 digits:
// (1 + 1/1000)^1000 = 2.71692393223589 (mpmath, 30 digits:
// 2.71692393223589245738308812...). Rounding each of the squarings to 15
// digits showed 2.71692393223811.
TEST_F(RecursionTable, TheEntryLineShowsAPowerToAllFifteenDigits) {
    SheetR(1);
    Formula(1, 3140, "(1+1/n)^n");
    Range(1000, 1000);
    RecursionTableWindow* t = Table();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(Command(t, 3115), 0) << (Shown().empty() ? "" : Shown().back());
    // Moves from the n column to the term; otherwise the entry line would not be showing the
    // power.
    Key(t, 609);
    QDString entry;
    t->EntryLine()->SafeDataGet(entry);
    EXPECT_STREQ(entry.Text(), "2.71692393223589");
}

TEST_F(RecursionTable, ErrorsClearTheTable) {
    RecursionTableWindow* t = Table();
    Range(0, 3);
    // Nothing ticked.
    EXPECT_EQ(Command(t, 3115), 1);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "No Sequences Selected");
    EXPECT_EQ(CellTexts(t, 1), (Strings{"Null"}));
    EXPECT_EQ(t->pending, 0);
    // A range the kind refuses, after a table was built.
    Doubling();
    // A table has to exist before the bad range, or its absence afterwards would prove nothing.
    ASSERT_EQ(Command(t, 3115), 0);
    Range(5, 1);
    EXPECT_EQ(Command(t, 3115), 1);
    EXPECT_EQ(Shown().back(), TextOfError(118));
    EXPECT_FALSE(HasTable());
    EXPECT_EQ(CellTexts(t, 1), (Strings{"Null"}));
}

} // namespace
} // namespace seqtest
