// Guards copying and pasting blocks of cells: the formats a copied block
// offers and their limits, the tab-separated text for the desktop (E
// notation, no trailing separators), the exponent conversion of pasted
// text (its buffer is sized exactly), and where pasted contents land.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/spreadsheet/QDSpreadSheetClipboard.h"
#include "apps/spreadsheet/SheetCSVElements.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "cas/kernel/QDExpression.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/StringMathObject.h"
#include "SheetFixture.h"

namespace {

using SheetClipboard = SheetTest;
using SheetPaste = SheetTest;

std::string CSV(QDSpreadSheetClipboard& clip) {
    QDString text;
    clip.AsCSV(text);
    return text.Text();
}

std::string MathText(QDSpreadSheetClipboard& clip) {
    CLinearMathObject math;
    clip.AsMathInput(math);
    return math.IsValidObject() ? math->ConvertToText().Text() : "<none>";
}

TEST_F(SheetClipboard, BlocksAsTextAndMath) {
    Put("A1", "1");
    Put("B1", "2");
    Put("A2", "x");
    Put("B2", "abc");
    Put("C5", "1.5E20");
    doc->Evaluate();
    QDSpreadSheetClipboard block(doc, Range("A1", "B2"));
    // A tab stands between columns and a carriage return between rows, with neither after the last
    // cell of a row or the last row.
    EXPECT_EQ(CSV(block), "1\t2\rx\tabc");
    EXPECT_EQ(block.NumberOfCells(), 4);
    EXPECT_TRUE(block.FormatIsAvailable(QDClipboard::FormatText));
    EXPECT_TRUE(block.FormatIsAvailable(QDClipboard::FormatMathInput));
    EXPECT_TRUE(block.FormatIsAvailable(QDSpreadSheetClipboard::kFormatSelection));
    EXPECT_EQ(MathText(block).front(), '[') << "a block is a matrix: " << MathText(block);

    // One cell is its own object, not a 1 x 1 matrix.
    QDSpreadSheetClipboard one(doc, Range("A1", "A1"));
    EXPECT_EQ(MathText(one), "1");
    EXPECT_EQ(CSV(one), "1");
    QDString asText;
    ASSERT_TRUE(one.AsString(asText));
    EXPECT_STREQ(asText.Text(), "1");

    // Scientific values are written with "E".
    QDSpreadSheetClipboard sci(doc, Range("C5", "C5"));
    EXPECT_EQ(CSV(sci), "1.5E20");

    // What was copied stays as it was when the sheet changes.
    Put("A1", "9");
    doc->Evaluate();
    // The block was built while A1 held 1, so the later 9 must not show through. The copy
    // constructed from it below has to give the same old contents.
    EXPECT_EQ(CSV(block), "1\t2\rx\tabc");
    QDSpreadSheetClipboard shared(block);
    EXPECT_EQ(CSV(shared), "1\t2\rx\tabc");
}

// Whole columns count the cells of their used part.
TEST_F(SheetClipboard, WholeColumnsCountTheirUsedCells) {
    Put("A1", "1");
    Put("A2", "2");
    Put("A3", "3");
    doc->Evaluate();
    // The arguments run row, column, row, column, and row 0 at both ends stands for the whole of
    // column 1. Only A1 to A3 are filled, so the count is 3 and not the height of the sheet.
    QDSpreadSheetClipboard column(doc, QDCellRange(0, 1, 0, 1));
    EXPECT_EQ(column.NumberOfCells(), 3);
    EXPECT_EQ(CSV(column), "1\r2\r3");
}

TEST_F(SheetClipboard, LargeBlocksOfferLess) {
    struct Case {
        const char* last;
        bool text, math;
    };
    // Measured from A1, I11 gives 9 x 11 = 99 cells, J10 gives 10 x 10 = 100 and Y20 gives 25 x 20
    // = 500. Text is thus still offered at 99 but not at 100, and math input at 100 but not at
    // 500. Only the corner cell is filled, so the size of the block decides and not the number of
    // filled cells.
    const std::vector<Case> cases = {{"I11", true, true}, {"J10", false, true}, {"Y20", false, false}};
    for (const Case& c : cases) {
        doc->Destroy();
        Put(c.last, "1");
        QDSpreadSheetClipboard block(doc, Range("A1", c.last));
        EXPECT_EQ(block.FormatIsAvailable(QDClipboard::FormatText), c.text) << c.last;
        EXPECT_EQ(block.FormatIsAvailable(QDClipboard::FormatMathInput), c.math) << c.last;
        // Past the limit AsMathInput still yields a valid object, but one whose text is empty.
        if (!c.math) { EXPECT_EQ(MathText(block), "") << c.last; }
    }
}

TEST(SheetCSVText, SeparatorsAreFoundOutsideTwoByteCharacters) {
    const struct {
        const char* text;
        bool csv;
    } cases[] = {{"a\tb", true}, {"a\rb", true}, {"ab", false}, {"\xEC\x09x", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(QDSpreadSheetClipboard::HasCSVFormat(c.text), c.csv) << c.text;
}

// Numbers in E notation take the calculator's exponent sign; the count
// says exactly how many bytes the conversion adds.
TEST(SheetCSVText, ExponentConversion) {
    // Some literals are split after \x03 because a hex escape swallows every hex digit that
    // follows: "\x035" would be a single escape. An E is converted only between a digit and a
    // digit or signed digit, so "1E+" stays. In "\xEC" "1E5" the 1 is the second byte of a
    // two-byte character, which leaves the E without a digit before it.
    const struct {
        const char* in;
        const char* out;
        int count;
    } cases[] = {
        {"1.5E-3", "1.5\xEE\x03-3", 1},
        {"2e5", "2\xEE\x03" "5", 1},
        {"x1E2+3E+4", "x1\xEE\x03" "2+3\xEE\x03+4", 2},
        {"E5", "E5", 0},
        {"1E", "1E", 0},
        {"1E+", "1E+", 0},
        {"\xEC" "1E5", "\xEC" "1E5", 0},
        {"\xEE\x03" "2E1", "\xEE\x03" "2\xEE\x03" "1", 1},
        {"1E1 2E2 3E3 4E4", "1\xEE\x03" "1 2\xEE\x03" "2 3\xEE\x03" "3 4\xEE\x03" "4", 4},
    };
    for (const auto& c : cases) {
        // Each conversion replaces the one byte E with the two bytes EE 03, so the count equals
        // the growth: "2e5" goes from 3 bytes to 4.
        EXPECT_EQ(count_exponential_numbers(c.in), c.count) << c.in;
        int len = 0;
        char* element = PopCSVElement(c.in, len);
        ASSERT_NE(element, nullptr) << c.in;
        // The length reported is that of the source field, before conversion, not that of the
        // returned string.
        EXPECT_EQ(len, static_cast<int>(std::strlen(c.in)));
        EXPECT_STREQ(element, c.out) << c.in;
        // The element is allocated with new[] and belongs to the caller.
        delete[] element;
    }
    // Starting from -1 proves that the call itself sets the length to 0 for an empty field, for
    // which it returns no buffer.
    int len = -1;
    EXPECT_EQ(PopCSVElement("\tx", len), nullptr);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(CSVElementLen("ab\tc"), 2);
    EXPECT_EQ(CSVElementLen("\xEC\x09z\rq"), 3) << "a two-byte character's second byte is no tab";

    // A buffer one byte short leaves the last number alone.
    char tight[] = "1E1 2E2\0";
    // The array has 9 bytes: 7 characters, the written \0 and the literal's own terminator.
    // Converting the first number brings the text to 8 bytes plus terminator, which fills the
    // array, so a second conversion would need a tenth byte.
    convert_to_QD_exponential_numbers(tight, sizeof tight);
    EXPECT_STREQ(tight, "1\xEE\x03" "1 2E2");
}

TEST_F(SheetPaste, SingleNumbersInENotation) {
    // Here the whole text must be one number: "1E5x" stays as it is, whereas PopCSVElement also
    // converts numbers inside longer text.
    const struct {
        const char* text;
        bool converted;
        const char* after;
    } cases[] = {
        {"1.5E-3", true, "1.5\xEE\x03-3"},
        {"abc", false, "abc"},
        {"1E5x", false, "1E5x"},
    };
    for (const auto& c : cases) {
        QDString text(c.text);
        EXPECT_EQ(ConvertSingleCSVElement(text), c.converted) << c.text;
        EXPECT_STREQ(text.Text(), c.after);
    }
    // These 102 characters form a proper number and are refused all the same.
    QDString longer((std::string(100, '1') + "E2").c_str());
    EXPECT_FALSE(ConvertSingleCSVElement(longer));
}

// A copied block lands with its first cell at the target and its
// references moved by the distance; a copied empty position empties its
// target.
TEST_F(SheetPaste, CopiedBlockMovesItsReferences) {
    Put("A1", "10");
    Put("D4", "5");
    Put("B2", "=A1+1");
    Put("C3", "7");
    Put("F6", "old");
    QDSpreadSheetClipboard copied(doc, Range("B2", "C3"));
    QDSpreadSheetSelection selection;
    copied.AsFormat(&selection, QDSpreadSheetClipboard::kFormatSelection);
    ASSERT_EQ(selection.Document(), copied.Document());
    // From B2 to E5 is three rows and three columns, so =A1+1 becomes =D4+1, which is 5 + 1 = 6,
    // and the 7 of C3 replaces "old" in F6.
    doc->Paste(&selection, At("E5"));
    EXPECT_EQ(Edit("E5"), "=D4+1");
    EXPECT_EQ(Shown("E5"), "6");
    EXPECT_EQ(Shown("F6"), "7");
    // F5 takes the empty C2 and becomes a cell of the empty kind, which is not the same as having
    // no cell at all.
    ASSERT_NE(Cell("F5"), nullptr);
    EXPECT_EQ(Cell("F5")->GetDataType(), SheetDataCell::KindEmpty);
    Put("E6", "x");
    // The same selection is pasted again, so a paste must not use it up.
    doc->Paste(&selection, At("E5"));
    EXPECT_EQ(Cell("E6")->GetDataType(), SheetDataCell::KindEmpty) << "the copy's empty B3 clears E6";
}

TEST_F(SheetPaste, ValuesListsAndMatrices) {
    // Each list element takes a row and a nested list spreads over columns: 2 and 3 land in A2 and
    // B2, and B1 gets no cell. The temporary expression lives until the end of the full statement,
    // so its internal pointer stays valid during Paste.
    ASSERT_TRUE(doc->Paste(QDExpression("{1,{2,3},4}", 0).GetInternalExpression(), At("A1")));
    EXPECT_EQ(Column('A', 1, 3), "1,2,4");
    EXPECT_EQ(Shown("B2"), "3");
    EXPECT_EQ(Cell("B1"), nullptr);

    doc->warning = 0;
    // The three rows would need 998 to 1000. The last one is dropped with a warning, yet Paste
    // still reports success.
    ASSERT_TRUE(doc->Paste(QDExpression("[[1,2,3][4,5,6][7,8,9]]", 0).GetInternalExpression(), At("C998")));
    EXPECT_EQ(Shown("C998"), "1");
    EXPECT_EQ(Shown("E999"), "6");
    EXPECT_EQ(doc->warning, kMsgDataOutsideRange);
    EXPECT_EQ(doc->rows, 999);

    QDExpression error("1/", 0);
    EXPECT_FALSE(doc->Paste(error.GetInternalExpression(), At("H1")));
    EXPECT_FALSE(doc->Paste(static_cast<const alg_expr_node*>(nullptr), At("H1")));
    EXPECT_EQ(Cell("H1"), nullptr);
}

TEST_F(SheetPaste, TabSeparatedText) {
    doc->PasteCSV(QDString("1.5E-3\t\"abc\"\r7"), At("B2"));
    doc->Evaluate();
    ASSERT_TRUE(Cell("B2")->HasRealValue());
    QDString thousandths;
    Cell("B2")->GetStdCellString(thousandths);
    // Five bytes cover "1.5" and the two-byte exponent sign; the exponent's digits are left out of
    // the comparison.
    EXPECT_EQ(std::string(thousandths.Text()).substr(0, 5), "1.5\xEE\x03") << "the typed number, exponent converted";
    EXPECT_EQ(Cell("B2")->GetDataType(), SheetDataCell::KindValue);
    EXPECT_EQ(Shown("C2"), "abc");
    EXPECT_EQ(Cell("C2")->GetDataType(), SheetDataCell::KindText);
    EXPECT_EQ(Shown("B3"), "7");

    // Empty fields leave their cells alone; CR LF is one line end.
    Put("B5", "keep");
    // If CR and LF counted as two line ends, the 9 would land in B7 instead of B6.
    doc->PasteCSV(QDString("\t8\r\n9"), At("B5"));
    EXPECT_EQ(Shown("B5"), "keep");
    EXPECT_EQ(Shown("C5"), "8");
    EXPECT_EQ(Shown("B6"), "9");
    EXPECT_EQ(Cell("B7"), nullptr);

    // 70 fields fill the 64 columns; the rest goes without a warning.
    std::string line;
    for (int i = 1; i <= 70; ++i) line += std::to_string(i) + (i < 70 ? "\t" : "");
    doc->warning = 0;
    doc->PasteCSV(QDString(line.c_str()), At("A20"));
    EXPECT_EQ(doc->GetDataCell(20, 64) != nullptr, true);
    EXPECT_EQ(Edit("A20"), "1");
    QDString last;
    doc->GetDataCell(20, 64)->GetEditString(last);
    EXPECT_STREQ(last.Text(), "64");
    EXPECT_EQ(doc->warning, 0);
    EXPECT_EQ(doc->columns, 64);

    // Nothing is read below row 999.
    doc->PasteCSV(QDString("1\r2\r3"), At("A998"));
    EXPECT_EQ(doc->rows, 999);
}

TEST_F(SheetPaste, MathInputArrays) {
    auto* cells = new CLinearMathObject[4];
    // The array is filled row by row, so index 1 is B1 and index 2 is A2.
    cells[0] = CLinearMathObject(new StringMathObject("1"));
    cells[1] = CLinearMathObject(new StringMathObject("\"t\""));
    cells[2] = CLinearMathObject(new StringMathObject("=A1+1"));
    cells[3] = CLinearMathObject(new StringMathObject(""));
    SMathInputArray array(cells, 2, 2);
    doc->Paste(&array, At("A1"));
    EXPECT_EQ(Shown("A1"), "1");
    EXPECT_EQ(Shown("B1"), "t");
    EXPECT_EQ(Shown("A2"), "2");
    doc->warning = 0;
    // Column 64 is the last, so only the array's first column fits: the 1 goes to row 5 and the
    // formula to row 6, and the second column is lost with a warning.
    doc->Paste(&array, QDCellReference(5, 64));
    doc->Evaluate();
    ASSERT_NE(doc->GetDataCell(5, 64), nullptr);
    EXPECT_EQ(doc->GetDataCell(6, 64)->GetDataType(), SheetDataCell::KindFormula);
    EXPECT_EQ(doc->warning, kMsgDataOutsideRange);
}

} // namespace
