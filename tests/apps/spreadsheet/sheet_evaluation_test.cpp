#include <gtest/gtest.h>

#include <pthread.h>

#include <string>
#include <vector>

#include "apps/spreadsheet/QDSimpleString.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetEvaluationStatus.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/support/StartedCasFixture.h"
#include "core/QDString.h"

namespace {

// A sheet filled the way typing fills it, evaluated the way the grid
// evaluates it.
class SheetEvaluation : public StartedCasTest {
protected:
    static QDCellReference At(const char* name) {
        QDCellReference r;
        const int col = name[0] - 'A' + 1;
        r.col = static_cast<short>(col);
        r.row = static_cast<short>(std::atoi(name + 1));
        return r;
    }
    void Put(const char* name, const char* typed, bool keepErrors = false) {
        SheetDataCell* c = doc.CloneDefaultDataCell(At(name));
        c->SetFromEdit(typed, nullptr, false, keepErrors);
        doc.SetCell(At(name), c);
    }
    SheetDataCell* Cell(const char* name) const { return doc.GetDataCell(At(name).row, At(name).col); }
    // What the grid shows for the cell (numbers in the standard form).
    std::string Shown(const char* name) const {
        SheetDataCell* c = Cell(name);
        if (!c) return "";
        QDString s;
        c->GetStdCellString(s);
        return s.Text();
    }
    int State(const char* name) const { return Cell(name)->GetState(); }
    int ErrorCode(const char* name) const {
        const alg_expr_node* v = Cell(name)->Value();
        return v && v->tag == TAG_ERROR ? alg_error_code_of(v->first) : 0;
    }

    QDSpreadSheetDocument doc{1, 1};
};

TEST_F(SheetEvaluation, FormulasFollowTheCellsTheyName) {
    Put("A1", "250");
    Put("A2", "37");
    Put("A3", "=A1+A2");
    doc.Evaluate();
    EXPECT_EQ(Shown("A3"), "287");
    Put("A1", "100");
    doc.Evaluate();
    EXPECT_EQ(Shown("A3"), "137");
    // A formula that names a later cell has that cell evaluated first.
    Put("B1", "=B2*2");
    Put("B2", "=A3+1");
    doc.Evaluate();
    EXPECT_EQ(Shown("B1"), "276");
    EXPECT_FALSE(doc.needsEvaluation);
}

// Cycles and references that a deletion invalidated show "#REF", with the
// error the CAS knows them by; cells naming them are marked alike.
TEST_F(SheetEvaluation, CircularAndInvalidReferences) {
    Put("A1", "=B1+1");
    Put("B1", "=A1+1");
    Put("C1", "=C1");
    Put("D1", "=A1*2");
    Put("E1", "=5");
    doc.Evaluate();
    for (const char* name : {"A1", "B1", "C1", "D1"}) {
        EXPECT_EQ(State(name), 5) << name;
        EXPECT_EQ(ErrorCode(name), 75) << name;
        EXPECT_STREQ(Cell(name)->Display(), "#REF") << name;
    }
    EXPECT_EQ(Shown("E1"), "5");

    // Breaking the cycle clears the marks at the next pass.
    Put("B1", "1");
    doc.Evaluate();
    EXPECT_EQ(Shown("A1"), "2");
    EXPECT_EQ(Shown("D1"), "4");
    EXPECT_EQ(State("A1"), 4);
}

TEST_F(SheetEvaluation, DeletedRowsInvalidateAndMoveReferences) {
    Put("A1", "3");
    Put("A2", "4");
    Put("B2", "=A1");
    Put("B3", "=A2*10");
    doc.Evaluate();
    ASSERT_EQ(Shown("B3"), "40");
    doc.DeleteRows(QDCellRange(1, 1, 1, 1));
    doc.Evaluate();
    EXPECT_EQ(State("B1"), 6);
    EXPECT_EQ(ErrorCode("B1"), 33);
    EXPECT_STREQ(Cell("B1")->Display(), "#REF");
    QDString edit;
    Cell("B2")->GetEditString(edit);
    EXPECT_STREQ(edit.Text(), "=A1\xEE\x92" "10");
    EXPECT_EQ(Shown("B2"), "40");
}

// What references stand for: an empty cell 0, a text its string; ranges
// leave texts and empty cells out, and an empty list counts as {0}.
TEST_F(SheetEvaluation, ValuesOfReferencesAndRanges) {
    Put("A1", "5");
    Put("A2", "apples");
    Put("A3", "7");
    Put("B1", "=sum(A1:A3)");
    Put("B2", "=C9");
    Put("B3", "=sum(C1:C3)");
    Put("B4", "=count(A1:B3)");
    Put("B5", "=count(A1)");
    Put("B6", "=dim(A1:B3)");
    Put("B7", "=row(C5)+col(C5)");
    doc.Evaluate();
    EXPECT_EQ(Shown("B1"), "12");
    EXPECT_EQ(Shown("B2"), "0");
    EXPECT_EQ(Shown("B3"), "0");
    EXPECT_EQ(Shown("B4"), "6");
    EXPECT_STREQ(Cell("B5")->Display(), "#ERR");
    EXPECT_EQ(ErrorCode("B5"), 16);
    EXPECT_EQ(Shown("B6"), "{3,2}");
    EXPECT_EQ(Shown("B7"), "8");
}

// count names cells without evaluating them: a count over a cycle is
// still a number, and the cycle's cells keep their own marks.
TEST_F(SheetEvaluation, CountDoesNotEvaluateWhatItCounts) {
    Put("A1", "=A2");
    Put("A2", "=A1");
    Put("C1", "=count(A1:B3)");
    ActiveSheetScope scope(&doc);
    EXPECT_EQ(EvaluateCell(Cell("C1")), 4);
    EXPECT_EQ(Shown("C1"), "6");
    EXPECT_EQ(State("A1"), 2);
}

// A typed entry that failed to parse is kept as typed and shows "#REF"
// through every recalculation.
TEST_F(SheetEvaluation, AnEntryKeptAsTypedShowsItsError) {
    Put("A1", "=1+", true);
    doc.Evaluate();
    QDString edit;
    Cell("A1")->GetEditString(edit);
    EXPECT_STREQ(edit.Text(), "=1+");
    EXPECT_STREQ(Cell("A1")->Display(), "#REF");
    doc.ReEvaluate();
    doc.Evaluate();
    EXPECT_STREQ(Cell("A1")->Display(), "#REF");
}

// A pass resets what the last one left: values of formulas without
// references stand, a cell still marked "being evaluated" is looked at
// again, and after a walk stopped by a break every cell is evaluated anew.
TEST_F(SheetEvaluation, StatesBetweenPasses) {
    Put("A1", "=2+3");
    Put("A2", "=A1");
    doc.Evaluate();
    EXPECT_EQ(State("A1"), 4);
    doc.Evaluate();
    EXPECT_EQ(State("A1"), 1) << "a formula without references keeps its value";
    EXPECT_EQ(State("A2"), 1);

    // The status walk never answers a state of the evaluation path.
    Cell("A1")->SetState(3);
    ActiveSheetScope scope(&doc);
    EXPECT_EQ(ComputeExpressionStatus(Cell("A2")->Formula()), 5);

    // B1 holds the break: the walk stops there and marks the sheet.
    doc.Evaluate();
    SheetDataCell* brk = doc.CloneDefaultDataCell(QDCellReference(1, 2));
    brk->EncodedStringSet("stop", 1);
    doc.SetCell(QDCellReference(1, 2), brk);
    Put("C1", "=4");
    doc.Evaluate();
    EXPECT_TRUE(doc.markAllDirty);
    EXPECT_EQ(Cell("C1")->Value(), nullptr) << "not reached";
    doc.Evaluate();
    EXPECT_EQ(State("A1"), 4) << "evaluated again from all-dirty";
}

// Ranges stored into main memory: each cell's value, its text, or the
// placeholder (error 251) for a cell without either; a matrix takes no
// texts and says so in its status.
TEST_F(SheetEvaluation, RangesExportedAsListsAndMatrices) {
    Put("A1", "1");
    Put("A2", "pear");
    Put("B1", "=A1*3");
    doc.Evaluate();
    ActiveSheetScope scope(&doc);
    struct Case {
        int kind;  // 1 matrix, else list
        int status;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, "(list 1 \"pear\" (err 251) 3 (err 251) (err 251))"},
        {1, 4, "(#129 (list 1 3) (list (err 251) (err 251)) (list (err 251) (err 251)))"},
    };
    for (const Case& c : cases) {
        int args[2] = {c.kind, -1};
        QDCellRange range(1, 1, 3, 2);
        alg_expr_node* node = alg_range_to_expression(&range);
        alg_expr_node* out = sheet_expression_export_wrapper(node, args);
        EXPECT_EQ(castest::TextFree(out), c.text) << c.kind;
        EXPECT_EQ(args[1], c.status) << c.kind;
    }
    int none[2] = {0, -1};
    QDCellRange empty(5, 5, 6, 6);
    EXPECT_EQ(castest::TextFree(sheet_expression_export_wrapper(alg_range_to_expression(&empty), none)),
              "(list (err 251) (err 251) (err 251) (err 251))");
    EXPECT_EQ(none[1], 0) << "no cell gave a value";
}

TEST_F(SheetEvaluation, StatusOfFormulaTrees) {
    struct Case {
        int a, b;
        int result;
    };
    // The first status stands against cells with nothing to compute; a
    // circular or invalid one wins; cells still to be evaluated count as
    // circular.
    const std::vector<Case> cases = {{1, 4, 4}, {4, 1, 4}, {4, 5, 5}, {6, 4, 6}, {1, 3, 5}, {4, 0, 5}, {4, 2, 5}};
    for (const Case& c : cases) EXPECT_EQ(AndStatus(c.a, c.b), c.result) << c.a << " " << c.b;
    EXPECT_EQ(ReduceStatus(3), 5);
    EXPECT_EQ(ReduceStatus(6), 6);
    EXPECT_EQ(ComputeExpressionStatus(nullptr), 1);
}

// 3,996 cells, each naming the next, evaluated from the first: the cells
// are worked through from the far end, never as deep as the chain, so even
// a quarter of the calculator thread's stack is plenty (evaluated by plain
// recursion, this chain overruns it).
TEST_F(SheetEvaluation, ALongChainNeedsNoDeepStack) {
    constexpr int kRows = 999, kCols = 4;
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) {
            const bool last = c == kCols && r == kRows;
            const QDCellReference next = r < kRows ? QDCellReference(r + 1, c) : QDCellReference(1, c + 1);
            SheetDataCell* cell = doc.CloneDefaultDataCell(QDCellReference(r, c));
            const std::string typed = last ? "1" : "=" + std::string(QDString(next).Text()) + "+1";
            cell->SetFromEdit(typed.c_str(), nullptr, false, false);
            doc.SetCell(QDCellReference(r, c), cell);
        }
    struct Job {
        QDSpreadSheetDocument* doc;
    } job{&doc};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 0x100000);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, [](void* p) -> void* {
        static_cast<Job*>(p)->doc->Evaluate();
        return nullptr;
    }, &job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_EQ(Shown("A1"), "3996");
    EXPECT_EQ(Shown("D998"), "2");
}

} // namespace
