/*
 * Checks the text side of spreadsheet formulas: references are read from typed text, written back
 * as text, and typed ranges are rewritten into calls for the parser. Read feeds the reference
 * tables and also returns what was left unread. Throughout, a negative row or column stands for
 * one marked absolute with "$". The picture-plot test switches a row-limit source shared by the
 * whole process and switches it off again, because the other tests expect the full grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spreadsheet/SheetFormulaText.h"

namespace {

const std::string kMarker = "\xED\xEB";

// In the cases below state is 0 for no reference, 1 when the reference ends the text, 2 when a
// colon follows and 3 when other text follows.
struct Scan {
    int state;
    int row, col;
    std::string rest;
};

// FromString gets a writable pointer, so it works on a copy. The end it returns points into that
// copy, so the rest is saved as a string before the copy goes.
Scan Read(const std::string& text) {
    std::string s = text;
    QDLongCellReference r;
    Scan out{};
    char* end = r.FromString(s.data(), out.state);
    out.row = r.row;
    out.col = r.col;
    out.rest = end;
    return out;
}

// One reference read from typed text: the grid's limits and the marks must
// hold exactly, or a formula names a cell that does not exist.
TEST(FormulaTextReference, ReadsOneReference) {
    struct Case {
        const char* text;
        int state, row, col;
        const char* rest;
    };
    // Columns count in base 26: AB is 1*26+2 = 28 and BL is 2*26+12 = 64, the last column, so BM
    // is refused. Rows run from 1 to 999. A refused text leaves row and column 0 and nothing
    // consumed, and overlong letters or digits must not wrap round into a valid cell.
    const std::vector<Case> cases = {
        {"B12", 1, 12, 2, ""},
        {"b12", 1, 12, 2, ""},
        {"  $AB$3  ", 1, -3, -28, ""},
        {"BL999", 1, 999, 64, ""},
        {"B$3:C4", 2, -3, 2, ":C4"},
        {"A1 : B3", 2, 1, 1, ": B3"},
        {"A1+2", 3, 1, 1, "+2"},
        {"\xED\xEB" "C" "\xED\xEB" "7", 1, -7, -3, ""},
        {"BM1", 0, 0, 0, "BM1"},
        {"A0", 0, 0, 0, "A0"},
        {"A1000", 0, 0, 0, "A1000"},
        {"A", 0, 0, 0, "A"},
        {"12", 0, 0, 0, "12"},
        {"$$A1", 0, 0, 0, "$$A1"},
        {"AAAAAAAAAAAAAAAAAAAA1", 0, 0, 0, "AAAAAAAAAAAAAAAAAAAA1"},
        {"A99999999999999999999", 0, 0, 0, "A99999999999999999999"},
    };
    for (const Case& c : cases) {
        const Scan s = Read(c.text);
        EXPECT_EQ(s.state, c.state) << c.text;
        EXPECT_EQ(s.row, c.row) << c.text;
        EXPECT_EQ(s.col, c.col) << c.text;
        EXPECT_EQ(s.rest, c.rest) << c.text;
    }
}

int RowLimit50() { return 50; }

// In a picture-plot sheet only x, y and t name columns, and rows end at the
// plot's row limit.
TEST(FormulaTextReference, PicturePlotSheet) {
    SetPicturePlotRowLimitSource(&RowLimit50);
    struct Case {
        const char* text;
        int state, row, col;
    };
    // The three names keep their place in the alphabet, x 24, y 25 and t 20, in either case. Row
    // 50 is still taken, 51 is not.
    for (const Case& c : std::vector<Case>{{"x5", 1, 5, 24}, {"$y$50", 1, -50, -25}, {"T2", 1, 2, 20}, {"b5", 0, 0, 0},
                                           {"x51", 0, 0, 0}}) {
        const Scan s = Read(c.text);
        EXPECT_EQ(s.state, c.state) << c.text;
        EXPECT_EQ(s.row, c.row) << c.text;
        EXPECT_EQ(s.col, c.col) << c.text;
    }
    SetPicturePlotRowLimitSource(nullptr);
    EXPECT_EQ(Read("b5").state, 1);
}

TEST(FormulaTextReference, TextsOfLongReferences) {
    QDString cas;
    // The constructor takes the row first, the CAS text puts the column first: row -3, column 2
    // becomes cell(2,-3).
    QDLongCellReference(-3, 2).AsCASString(cas);
    EXPECT_STREQ(cas.Text(), "cell(2,-3)");
    QDLongCellRange range;
    range.first = QDLongCellReference(1, -1);
    range.second = QDLongCellReference(5, 3);
    range.AsCASString(cas);
    EXPECT_STREQ(cas.Text(), "(range(cell(-1,1),cell(3,5)))");
    struct Case {
        int row, col;
        const char* text;
    };
    // A zero row or column shows as "?" in its place.
    for (const Case& c : std::vector<Case>{{3, 2, "B3"}, {-3, -28, "$AB$3"}, {0, 5, "E?"}, {7, 0, "?7"}, {0, 0, "??"}})
        EXPECT_STREQ(static_cast<QDString>(QDLongCellReference(c.row, c.col)).Text(), c.text) << c.text;
}

// Ranges in typed formulas become calls the parser understands; anything
// that is not a range must pass through untouched.
TEST(FormulaTextRanges, PreParseRewritesEveryRange) {
    struct Case {
        const char* typed;
        const char* parsed;
    };
    // A digit before a range gets a "*", or the call would run into the number. A colon with a
    // missing or impossible end stays, and so does a 3A byte that is the second half of a two-byte
    // character.
    const std::vector<Case> cases = {
        {"2A1:B3", "2*(range(cell(1,1),cell(2,3)))"},
        {"sum(A1:A5)", "sum((range(cell(1,1),cell(1,5))))"},
        {"A1 : B3", "(range(cell(1,1),cell(2,3)))"},
        {"x2A1:A3", "x2*(range(cell(1,1),cell(1,3)))"},
        {"$A1:B$3+C2:C4", "(range(cell(-1,1),cell(2,-3)))+(range(cell(3,2),cell(3,4)))"},
        {"sum(b2:c3)/2", "sum((range(cell(2,2),cell(3,3))))/2"},
        {":B3", ":B3"},
        {"A1:", "A1:"},
        {"A1::B2", "A1::B2"},
        {"x:=A1:BM2", "x:=A1:BM2"},
        {"\"a\xEE\x3A" "A1:A2\"", "\"a\xEE\x3A" "(range(cell(1,1),cell(1,2)))\""},
        {"", ""},
    };
    for (const Case& c : cases) {
        QDString text(c.typed);
        // True does not mean that something changed: texts without a range, even the empty one,
        // give it too.
        EXPECT_TRUE(PreParseRange(text)) << c.typed;
        EXPECT_STREQ(text.Text(), c.parsed) << c.typed;
    }
}

TEST(FormulaTextRanges, PopRangeSplitsTheText) {
    QDString text("1+A1:B2*3"), before;
    QDLongCellRange range;
    ASSERT_TRUE(PopRange(text, before, range));
    EXPECT_STREQ(before.Text(), "1+");
    EXPECT_STREQ(text.Text(), "*3");
    EXPECT_EQ(range.second.row, 2);
    EXPECT_EQ(range.second.col, 2);
    // The "*3" left over holds no range, so false ends a loop of calls.
    EXPECT_FALSE(PopRange(text, before, range));

    std::string s = "xyA1";
    // The scan starts at the last character and goes back over trailing blanks, digits, letters
    // and "$" signs to the start of the run.
    EXPECT_EQ(CellReferenceBackTrack(&s[3], s.data()) - s.data(), 0);
    s = "2 $A$1  ";
    EXPECT_EQ(CellReferenceBackTrack(&s[7], s.data()) - s.data(), 2);
}

// "$" becomes the parser's marker outside two-byte characters and comes
// back unchanged.
TEST(FormulaTextMarks, AbsoluteMarkerRoundTrip) {
    // The last "$" follows the lead byte EE and is half of a character, so it has to stay.
    QDString text("$A$1:B2+\xEE$");
    ASSERT_TRUE(PreParse(text));
    EXPECT_EQ(std::string(text.Text()), "(range(cell(-1,-1),cell(2,2)))+\xEE$");
    QDString marks("$A1+x$");
    ASSERT_TRUE(SubstituteTempAbsRef(marks));
    EXPECT_EQ(std::string(marks.Text()), kMarker + "A1+x" + kMarker);
    ASSERT_TRUE(RemoveTempAbsRef(marks));
    EXPECT_STREQ(marks.Text(), "$A1+x$");

    EXPECT_EQ(StringByteOffset("ab\xED\xEB" "c", 0xEDEB), 2);
    // The first "c" belongs to the two-byte character begun by EE, so the match is at 3, not 2.
    EXPECT_EQ(StringByteOffset("a\xEE" "cc", 'c'), 3);
    EXPECT_EQ(StringByteOffset("abc", 'z'), -1);
    EXPECT_TRUE(IsAlphaNumeric('7'));
    EXPECT_TRUE(IsAlphaNumeric('q'));
    EXPECT_FALSE(IsAlphaNumeric('$'));

    QDString product("2");
    AppendCASString(product, QDString("(x)"));
    EXPECT_STREQ(product.Text(), "2*(x)");
    QDString plain("(");
    AppendCASString(plain, QDString("x"));
    EXPECT_STREQ(plain.Text(), "(x");
}

// A text full of ranges that would grow past the longest text is refused
// and left as it was.
TEST(FormulaTextRanges, TooLongResultIsRefused) {
    // 1200 ranges of 6 characters make 7200; each would become 29 with its plus sign, 34800 in
    // all.
    std::string typed;
    while (typed.size() < 7200) typed += "A1:B2+";
    QDString text(typed.c_str());
    EXPECT_FALSE(PreParseRange(text));
    EXPECT_EQ(std::string(text.Text()), typed);
}

} // namespace
