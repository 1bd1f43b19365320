// The sheet dialogs' fields that check their own text: references, ranges
// (with a limit on their size), cell entries and formula expressions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetInputFields.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/Nodes.h"
#include "cas/support/StartedCasFixture.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace sheet_input_fields_test {

// Feeds text to the sheet dialogs' input fields, calls Validate on each and compares the returned
// number, the error message shown and, on success, the parsed result. The fixture swaps the error
// window's presenter for one that records into a single static list, so no real box has to be
// answered. Box() reads and empties that list, and the fixture clears it before each test because
// it outlives them. A check that leaves a message behind would therefore spoil the next one.
std::vector<std::string>& Boxes() {
    static std::vector<std::string> shown;
    return shown;
}

// A null text is stored as an empty string, since std::string cannot be built from a null pointer.
int RecordBox(const char*, const char* text, bool) {
    Boxes().push_back(text ? text : "");
    return 1002;
}

class SheetInputFields : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        // The tables compare against English literals such as "Cell out of range", so the language
        // is fixed before a field can report anything.
        Qd_SetLangNo(1);
        Boxes().clear();
        previous = SetErrorWindowPresenter(RecordBox);
    }
    void TearDown() override {
        // The presenter is a global setting, so the saved one goes back before the toolkit is
        // destroyed; otherwise RecordBox would stay installed for later tests.
        SetErrorWindowPresenter(previous);
        kit.reset();
        StartedCasTest::TearDown();
    }
    // The one box shown since the last call ("" for none).
    static std::string Box() {
        std::string text = Boxes().empty() ? "" : Boxes().back();
        // A field that reports twice must not pass on its last message alone: two boxes give
        // "several boxes", which matches no expected text.
        if (Boxes().size() > 1) text = "several boxes";
        Boxes().clear();
        return text;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    ErrorWindowPresenter previous = nullptr;
};

// A negative row or column stands for a part marked with $: "$b$3" reads as -3, -2 in the plain
// field and as 3, 2 in the absolute one. cell() takes the column first, so "cell(-2,3)" is row 3,
// column -2. BM is column 2*26+13 = 65, refused just like cell(65,1).
TEST_F(SheetInputFields, ReferenceFieldsReadOneCell) {
    const std::string empty = GetLangText(1455);
    const struct {
        const char* text;
        int result;
        int row, col;        // as read
        int absRow, absCol;  // in the absolute field
        std::string box;
    } cases[] = {
        {"B3", 0, 3, 2, 3, 2, ""},
        {"$b$3", 0, -3, -2, 3, 2, ""},
        {" c12 ", 0, 12, 3, 12, 3, ""},
        {"cell(-2,3)", 0, 3, -2, 3, 2, ""},
        {"B1000", 134, 0, 0, 0, 0, "Cell out of range"},
        {"BM1", 134, 0, 0, 0, 0, "Cell out of range"},
        {"$A$1000", 134, 0, 0, 0, 0, "Cell out of range"},
        {"cell(65,1)", 134, 0, 0, 0, 0, "Cell out of range"},
        {"A1:B2", 2, 0, 0, 0, 0, ""},
        {"x+1", 2, 0, 0, 0, 0, ""},
        {"", 134, 0, 0, 0, 0, empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QDReferenceEdit plain(100, QDCellReference(7, 7), 5);
        EXPECT_EQ(std::string(QDString(QDCellReference(7, 7)).Text()), "G7");
        plain.DataSet(c.text);
        EXPECT_EQ(plain.Validate(), c.result);
        EXPECT_EQ(Box(), c.box);
        QDAbsReferenceEdit abs(100, QDCellReference(1, 1), 6);
        abs.DataSet(c.text);
        EXPECT_EQ(abs.Validate(), c.result);
        // Discards the absolute field's message, which would otherwise be counted in the next
        // case's check.
        Box();
        // A refused text has no reference to compare; the zeros in those rows are only fillers.
        if (c.result != 0) continue;
        EXPECT_EQ(plain.reference.row, c.row);
        EXPECT_EQ(plain.reference.col, c.col);
        EXPECT_EQ(abs.reference.row, c.absRow);
        EXPECT_EQ(abs.reference.col, c.absCol);
    }
    // A parse error comes back as the parser's number, with no box here.
    QDReferenceEdit broken(100, QDCellReference(1, 1), 5);
    broken.DataSet("1+");
    const unsigned short r = broken.Validate();
    EXPECT_NE(r, 0);
    EXPECT_NE(r, 134);
    EXPECT_EQ(Box(), "");
}

// With the limit at 500 cells, A1:B250 (250*2 = 500) just fits and A1:B251 (502) is refused. The
// same text passes with the check off, but a corner outside the sheet is refused even then.
TEST_F(SheetInputFields, RangeFieldsReadRangesAndKeepToTheirLimit) {
    const std::string tooLarge = std::string(GetLangText(1452)) + "\r" + GetLangText(1453);
    const struct {
        const char* text;
        bool check;
        int result;
        QDCellRange read;
        std::string box;
    } cases[] = {
        {"A1:A500", true, 0, QDCellRange(1, 1, 500, 1), ""},
        {"A1:B250", true, 0, QDCellRange(1, 1, 250, 2), ""},
        {"A1:B251", true, 134, {}, tooLarge},
        {"A1:B251", false, 0, QDCellRange(1, 1, 251, 2), ""},
        {"C4", true, 0, QDCellRange(4, 3, 4, 3), ""},
        {"b2 : $c$5", true, 0, QDCellRange(2, 2, 5, 3), ""},
        {"A1:B1000", false, 134, {}, "Cell out of range"},
        {"A1:BM2", false, 134, {}, "Cell out of range"},
        {"A1+B2", false, 2, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QDRangeEdit field(120, QDCellRange(1, 1, 2, 2), 7);
        QDString shown;
        field.SafeDataGet(shown);
        EXPECT_EQ(std::string(shown.Text()), "A1:B2");
        field.sizeCheck = c.check;
        field.largestCount = 500;
        field.DataSet(c.text);
        EXPECT_EQ(field.Validate(), c.result);
        EXPECT_EQ(Box(), c.box);
        if (c.result != 0) continue;
        // The Abs accessors ignore $ marks, so "b2 : $c$5" can be compared with a range built from
        // plain numbers.
        EXPECT_EQ(field.range.AbsRow0(), c.read.AbsRow0());
        EXPECT_EQ(field.range.AbsCol0(), c.read.AbsCol0());
        EXPECT_EQ(field.range.AbsRow1(), c.read.AbsRow1());
        EXPECT_EQ(field.range.AbsCol1(), c.read.AbsCol1());
    }
    // The absolute field orders the corners and drops the marks.
    QDAbsRangeEdit abs(120, QDCellRange(), 8);
    abs.DataSet("$C$5:a1");
    ASSERT_EQ(abs.Validate(), 0);
    EXPECT_EQ(abs.range.row0, 1);
    EXPECT_EQ(abs.range.col0, 1);
    EXPECT_EQ(abs.range.row1, 5);
    EXPECT_EQ(abs.range.col1, 3);
}

// A formula needs its leading "=": "1+A1" gives 33, while a bare number or word is accepted. Of
// the refusals here, only the empty entry shows a box.
TEST_F(SheetInputFields, FormulaFieldsTakeCellEntries) {
    const struct {
        const char* text;
        int result;
    } cases[] = {
        {"=1+A1", 0}, {"1+A1", 33}, {"12", 0}, {"abc", 0}, {"=sum(A1:A3)", 0}, {"\"a b\"", 0},
        // What the parser cannot read is refused with its error.
        {"a b", 2}, {"=1+", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QDFormulaEdit field(200, "", 9, 0x8108, 1365);
        field.DataSet(c.text);
        EXPECT_EQ(field.Validate(), c.result);
        EXPECT_EQ(Box(), "");
    }
    QDFormulaEdit empty(200, "", 9, 0x8108, 1365);
    EXPECT_EQ(empty.Validate(), 134);
    EXPECT_EQ(Box(), GetLangText(1455));
}

// The "=" is optional in this field, unlike in QDFormulaEdit, and both spellings must yield a tree
// with its reference marked.
TEST_F(SheetInputFields, AFormulaExpressionIsParsedAsAFormula) {
    for (const char* text : {"A1*2", "=A1*2"}) {
        SCOPED_TRACE(text);
        QDFormulaExpression field(200, text, 10, 0x8108, 1365);
        // Fatal checks here and on the pointer stop the test before a missing tree is
        // dereferenced.
        ASSERT_EQ(field.Validate(), 0);
        const alg_expr_node* tree = field.expression.GetInternalExpression();
        ASSERT_NE(tree, nullptr);
        // A formula naming a cell: the reference became a reference node.
        EXPECT_TRUE(tree->flags & kSheetHasReference);
        EXPECT_TRUE(sheet_contains_cell_reference(tree));
    }
    QDFormulaExpression broken(200, "2*", 10, 0x8108, 1365);
    EXPECT_NE(broken.Validate(), 0);
}

} // namespace sheet_input_fields_test
