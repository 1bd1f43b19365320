#include <gtest/gtest.h>

#include <vector>

#include "apps/spreadsheet/PSheetCell.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetVisitor.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/support/StartedCasFixture.h"

namespace {

using SheetVisitors = StartedCasTest;

// Notes the positions it is handed.
class Recorder : public QDSpreadSheetDataVisitor {
public:
    using QDSpreadSheetDataVisitor::QDSpreadSheetDataVisitor;
    void ApplyToCell(PSheetCell&) override { seen.push_back(QDCellReference(currentRow, currentCol)); }
    std::vector<QDCellReference> seen;
};

// Makes what it formats bold.
class Bold : public QDSpreadSheetFormatVisitor {
public:
    using QDSpreadSheetFormatVisitor::QDSpreadSheetFormatVisitor;
    void FormatCell(PSheetCell& cell) override { cell.OwnContents()->SetBold(true); }
};

SheetDataCell* Entered(const char* text) {
    auto* c = new SheetDataCell;
    c->SetFromEdit(text, nullptr, false, false);
    return c;
}

int CellsOf(const QDSpreadSheetDocument& d) {
    int n = 0;
    for (int r = 1; r <= 999; ++r)
        for (int c = 1; c <= 64; ++c) n += d.GetAtCell(r, c) != nullptr;
    return n;
}

// Two separate markings of whole rows visit their own rows only, the
// second also beyond the used part of the sheet.
TEST_F(SheetVisitors, SeparateMarkingsVisitOnlyTheirRows) {
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(5, 1, Entered("1"));
    Recorder visitor(&doc);
    QDCellRange marked(QDCellReference(3, 1), QDCellReference(40, 1), 2, 1);
    visitor.VisitRange(marked);
    ASSERT_EQ(visitor.seen.size(), 2u);
    EXPECT_EQ(visitor.seen[0], QDCellReference(3, 1));
    EXPECT_EQ(visitor.seen[1], QDCellReference(40, 1));

    // The cells made for the walk were stored; without creating, only the
    // cells that exist are visited.
    Recorder existing(&doc);
    existing.create = 0;
    existing.VisitRange(QDCellRange(1, 1, 20, 3));
    ASSERT_EQ(existing.seen.size(), 2u);
    EXPECT_EQ(existing.seen[0], QDCellReference(3, 1));
    EXPECT_EQ(existing.seen[1], QDCellReference(5, 1));
}

TEST_F(SheetVisitors, FormattingTheWholeSheetCreatesNothing) {
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(2, 2, Entered("7"));
    doc.columnHeader.SetAtCell(2, new SheetCell(80));
    const int cells = CellsOf(doc);
    const int headers = doc.columnHeader.GetSize();
    Bold visitor(&doc);
    visitor.VisitSheet();
    EXPECT_TRUE(doc.defaultCell->IsBold());
    EXPECT_TRUE(doc.columnHeader.GetAtCell(2)->IsBold());
    EXPECT_TRUE(doc.GetAtCell(2, 2)->IsBold());
    EXPECT_EQ(CellsOf(doc), cells);
    EXPECT_EQ(doc.columnHeader.GetSize(), headers);
    EXPECT_EQ(doc.columnHeader.GetAtCell(3), nullptr);
}

// Formatting columns B:C formats their headers, their cells and the cells
// where they cross a formatted row, which carry both formats.
TEST_F(SheetVisitors, FormattingColumnsReachesTheirCrossings) {
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(4, 3, Entered("x"));
    doc.SetAtCell(4, 5, Entered("y"));
    auto* row6 = new SheetCell(22);
    row6->SetJustify(3);
    row6->SetAreaColor(0x07E0);
    doc.rowHeader.SetAtCell(6, row6);
    Bold visitor(&doc);
    visitor.FormatColumns(2, 3);
    EXPECT_TRUE(doc.columnHeader.GetAtCell(2)->IsBold());
    EXPECT_TRUE(doc.columnHeader.GetAtCell(3)->IsBold());
    EXPECT_TRUE(doc.GetAtCell(4, 3)->IsBold());
    EXPECT_FALSE(doc.GetAtCell(4, 5)->IsBold());
    for (int col : {2, 3}) {
        const SheetCell* crossing = doc.GetAtCell(6, col);
        ASSERT_NE(crossing, nullptr) << col;
        EXPECT_TRUE(crossing->IsBold()) << col;
        EXPECT_EQ(crossing->GetJustify(), 3) << col;
        EXPECT_EQ(crossing->GetAreaColor(), 0x07E0) << col;
    }
    EXPECT_EQ(CellsOf(doc), 4);
    EXPECT_TRUE(CompareFormatting(doc.GetAtCell(6, 2), doc.GetAtCell(6, 3), true));
    EXPECT_FALSE(CompareFormatting(doc.GetAtCell(6, 2), doc.GetAtCell(4, 5), false));
}

} // namespace
