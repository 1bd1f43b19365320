/*
 * Checks cell references and ranges as plain values: how they print, compare, move, clip, reach a
 * file and follow inserted or deleted rows and columns. A reference is a row and a column whose
 * sign is the absolute mark; 0 stands for a header or invalid part, and the grid ends at row 999
 * and column 64. Results are compared as signed numbers through Parts, because the references' own
 * comparison ignores the marks. The tables run each case on fresh copies, but the picture-plot
 * source is global state that its test has to clear again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spreadsheet/QDCellAdjustment.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "core/streams/MemoryFileSystem.h"

using streamtest::Bytes;

namespace {

// The conversion makes a temporary QDString; the returned std::string copies the characters before
// that temporary is destroyed.
std::string Text(const QDCellReference& r) { return static_cast<QDString>(r).Text(); }
std::string Text(const QDCellRange& r) { return static_cast<QDString>(r).Text(); }
std::string Parts(const QDCellReference& r) { return std::to_string(r.row) + "," + std::to_string(r.col); }
// First corner, a space, then the second corner, each as row,column with its sign: B3:D$7 reads
// "3,2 -7,4".
std::string Parts(const QDCellRange& r) {
    return std::to_string(r.row0) + "," + std::to_string(r.col0) + " " + std::to_string(r.row1) + "," +
           std::to_string(r.col1);
}

// Column letters and reference texts: a wrong letter rule names the wrong
// cell in every formula shown.
TEST(CellReferenceText, ColumnLettersAndReferenceTexts) {
    struct Case {
        int col;
        const char* letters;
    };
    for (const Case& c : std::vector<Case>{{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {64, "BL"}}) {
        // The filler shows a missing terminator: without one, column 1 would read "Axxxxxx"
        // instead of "A".
        char out[8] = "xxxxxxx";
        char* end = int_to_alpha(c.col, out);
        EXPECT_STREQ(out, c.letters) << c.col;
        // The returned pointer must stand on the terminator, just behind the last letter, so that
        // a caller can go on writing there.
        EXPECT_EQ(end - out, static_cast<long>(std::string(c.letters).size())) << c.col;
    }
    struct RefCase {
        int row, col;
        const char* text;
    };
    // A negative part puts "$" before its own letters or digits, and a zero part prints as "?".
    // Column -28 is 26 + 2, so it gives "$AB".
    for (const RefCase& c : std::vector<RefCase>{{3, 2, "B3"},
                                                 {-3, 2, "B$3"},
                                                 {3, -28, "$AB3"},
                                                 {-999, -64, "$BL$999"},
                                                 {0, 5, "E?"},
                                                 {7, 0, "?7"},
                                                 {0, 0, "??"}})
        EXPECT_EQ(Text(QDCellReference(c.row, c.col)), c.text) << c.row << "," << c.col;
}

TEST(CellReferenceText, CharacterReaders) {
    // Both letter cases count from 1. '@' and '[' are the characters just before 'A' and just
    // after 'Z', so they catch a range check that is off by one.
    EXPECT_EQ(ColumnDigit('A'), 1);
    EXPECT_EQ(ColumnDigit('z'), 26);
    EXPECT_EQ(ColumnDigit('['), -1);
    EXPECT_EQ(ColumnDigit('@'), -1);
    EXPECT_EQ(RowDigit('0'), 0);
    EXPECT_EQ(RowDigit('9'), 9);
    EXPECT_EQ(RowDigit('a'), -1);

    struct Case {
        const char* text;
        int sign;
        int skipped;
    };
    // The two-byte mark counts only when both bytes are there; the first byte alone leaves the
    // sign at 1 and the pointer unmoved. The literals are split because a hex escape would
    // otherwise take the following "A" as another of its digits.
    for (const Case& c : std::vector<Case>{{"$A1", -1, 1}, {"\xED\xEB" "A1", -1, 2}, {"A1", 1, 0}, {"\xED" "A", 1, 0}}) {
        std::string s = c.text;
        // Starts at 0, which is neither valid answer, so the parser has to store a sign even when
        // it finds no mark.
        int sign = 0;
        char* p = ParseAbsChar(s.data(), &sign);
        EXPECT_EQ(sign, c.sign) << c.text;
        EXPECT_EQ(p - s.data(), c.skipped) << c.text;
    }
}

int RowLimit42() { return 42; }
int NoPicturePlot() { return -1; }

// With a picture-plot window open its sheet's columns read x, y, t and the
// last row reads as its row limit; closing it brings the letters back.
TEST(CellReferenceText, PicturePlotNames) {
    SetPicturePlotRowLimitSource(&RowLimit42);
    struct Case {
        int row, col;
        const char* text;
    };
    // Row 999 is replaced by the source's 42 and keeps its mark, so -999 prints as "$42"; other
    // rows print as they are.
    for (const Case& c : std::vector<Case>{
             {4, 1, "x4"}, {4, -2, "$y4"}, {4, 3, "t4"}, {4, -3, "$t4"}, {4, 64, "y4"}, {4, -25, "$y4"},
             {4, 25, "x4"}, {999, 1, "x42"}, {-999, 1, "x$42"}})
        EXPECT_EQ(Text(QDCellReference(c.row, c.col)), c.text) << c.row << "," << c.col;
    // A source that answers -1 means no plot is open, so the usual letters and the real row 999
    // return even with a source installed.
    SetPicturePlotRowLimitSource(&NoPicturePlot);
    EXPECT_EQ(Text(QDCellReference(999, 2)), "B999");
    // The source is global; clearing it keeps the plot names out of the tests that run later in
    // this process.
    SetPicturePlotRowLimitSource(nullptr);
    EXPECT_EQ(Text(QDCellReference(4, 3)), "C4");
}

// Comparisons ignore the absolute marks; ordering is column first.
TEST(CellReferenceOrder, MagnitudesAndColumnFirst) {
    EXPECT_TRUE(QDCellReference(-3, 2) == QDCellReference(3, -2));
    EXPECT_FALSE(QDCellReference(3, 2) == QDCellReference(2, 3));
    // A9 comes before B1 although its row is larger; the row decides only within one column, as in
    // the next check.
    EXPECT_TRUE(QDCellReference(9, 1) < QDCellReference(1, 2));
    EXPECT_TRUE(QDCellReference(1, -2) < QDCellReference(2, 2));
    EXPECT_FALSE(QDCellReference(2, 2) < QDCellReference(-2, 2));
    EXPECT_TRUE(QDCellReference(-5, 5) >= QDCellReference(5, -5));
    EXPECT_FALSE(QDCellReference(9, 1) <= QDCellReference(1, 2));

    const QDCellRange r(3, 3, 5, 5);
    // A cell is below a range when it lies left of it or above it: (4,2) has a row inside 3 to 5
    // but a column before 3. Cells inside or on a corner are neither below nor above.
    EXPECT_TRUE(QDCellReference(4, 2) < r);
    EXPECT_TRUE(QDCellReference(2, 4) < r);
    EXPECT_FALSE(QDCellReference(-4, -4) < r);
    EXPECT_TRUE(QDCellReference(6, 4) > r);
    EXPECT_FALSE(QDCellReference(5, -5) > r);
}

// The moves a reference makes: a fault here moves formulas to the wrong
// cells on paste, fill, insert and delete.
TEST(CellReferenceMoves, ShiftMoveWrapAndClamping) {
    struct Case {
        const char* what;
        QDCellReference start;
        QDCellReference by;
        std::string shifted, moved, wrapped, added;
    };
    // Each row gives one start and one offset, then the results of Shift, Move, Wrap and +=, which
    // treat the absolute marks and the grid's edges differently.
    const std::vector<Case> cases = {
        {"last row down", {999, 3}, {1, 0}, "0,3", "999,3", "1,4", "999,3"},
        {"absolute row", {-5, 3}, {1, 0}, "-5,3", "-6,3", "6,3", "1,3"},
        {"absolute near the end", {-997, 2}, {5, 0}, "-997,2", "-999,2", "3,3", "1,2"},
        {"rows run on", {998, 5}, {3, 0}, "0,5", "999,5", "2,6", "999,5"},
        {"last column cannot take rows", {998, 64}, {3, 0}, "0,64", "999,64", "999,64", "999,64"},
        {"columns run on", {5, 63}, {0, 3}, "5,0", "5,64", "6,2", "5,64"},
        {"columns past the last row", {999, 63}, {0, 3}, "999,0", "999,64", "999,64", "999,64"},
        {"left out of the grid", {2, 2}, {-3, -5}, "0,0", "1,1", "-1,-3", "1,1"},
        {"header part", {0, 4}, {0, 1}, "0,5", "0,5", "0,5", "1,5"},
    };
    for (const Case& c : cases) {
        QDCellReference s = c.start, m = c.start, w = c.start, a = c.start;
        // Shift moves only the relative parts, and a part that leaves the grid becomes 0: row 999
        // plus 1 gives 0, while absolute row -5 stays -5.
        s.Shift(c.by);
        // Move also moves absolute parts, keeps their sign and stops at the edge: -997 by 5 would
        // be 1002 and ends at -999.
        m.Move(c.by);
        // Wrap drops the marks and carries an overflow into the other part: row 997 + 5 is 1002,
        // so row 3 of the next column. With no next column or row left it stops at 999,64. Going
        // below 1 is not wrapped: 2 - 3 stays -1.
        w.Wrap(c.by);
        // Adding works on the signed numbers and then clamps to the grid, so absolute row -5 plus
        // 1 is -4 and becomes 1. A header part of 0 also becomes 1, unlike in the three moves
        // above.
        a += c.by;
        EXPECT_EQ(Parts(s), c.shifted) << c.what;
        EXPECT_EQ(Parts(m), c.moved) << c.what;
        EXPECT_EQ(Parts(w), c.wrapped) << c.what;
        EXPECT_EQ(Parts(a), c.added) << c.what;
    }
}

TEST(CellReferenceMoves, ClippingAndAbs) {
    struct Case {
        QDCellReference start;
        std::string toGrid, clipped, abs;
    };
    // Both clips look at the signed value, so an absolute part counts as too small: -999 becomes 1
    // in ClipToGrid and 0 in Clip. Abs only drops the signs and leaves 1000,65 outside the grid.
    for (const Case& c : std::vector<Case>{{{0, 0}, "1,1", "0,0", "1,1"},
                                           {{-4, -70}, "1,1", "0,0", "4,70"},
                                           {{1000, 65}, "999,64", "999,64", "1000,65"},
                                           {{-999, 64}, "1,64", "0,64", "999,64"}}) {
        QDCellReference g = c.start, k = c.start;
        g.ClipToGrid();
        k.Clip();
        EXPECT_EQ(Parts(g), c.toGrid) << Parts(c.start);
        EXPECT_EQ(Parts(k), c.clipped) << Parts(c.start);
        EXPECT_EQ(Parts(c.start.Abs()), c.abs) << Parts(c.start);
    }
    // These setters take the size from the argument and the mark from the old value: row -3 set to
    // 7 gives -7, and column 4 set to -9 gives 9.
    QDCellReference r(-3, 4);
    r.AbsRow(7);
    r.AbsCol(-9);
    EXPECT_EQ(Parts(r), "-7,9");
    // The subtraction uses the signed values: 5 - 7 is -2, and 5 - (-2) is 7.
    EXPECT_EQ(Parts(QDCellReference(5, 5).Difference(QDCellReference(7, -2))), "-2,7");
}

// Ranges order each corner pair by magnitude; a header first corner spans
// the whole row or column.
TEST(CellRangeShape, ConstructionNormalisingAndText) {
    struct Case {
        int r0, c0, r1, c1;
        std::string parts, text;
    };
    // A mark travels with its number when the corners are sorted, so rows -7 and 3 become 3 and
    // -7. Equal sizes keep their places. In the second case columns 2 and 0 sort to 0 first, and
    // that header stretches the other end to 64. Corners that are equal apart from their marks
    // print as one cell.
    const std::vector<Case> cases = {
        {0, 3, 0, 5, "0,3 999,5", "C?:E999"},
        {4, 2, 2, 0, "2,0 4,64", "?2:BL4"},
        {-7, 2, 3, 4, "3,2 -7,4", "B3:D$7"},
        {2, 2, 2, 2, "2,2 2,2", "B2"},
        {-2, 2, 2, -2, "-2,2 2,-2", "B$2"},
        {0, 0, 0, 0, "0,0 999,64", "??:BL999"},
    };
    for (const Case& c : cases) {
        const QDCellRange r(c.r0, c.c0, c.r1, c.c1);
        EXPECT_EQ(Parts(r), c.parts) << c.parts;
        EXPECT_EQ(Text(r), c.text) << c.parts;
    }

    QDCellRange n;
    n.Set(-4, 70, 2, -1);
    n.Normalize();
    EXPECT_EQ(Parts(n), "1,1 999,64");
    // Row 1200 is cut to 999 and column 70 to 64, and the columns are put in order, giving 5,2 to
    // 999,64.
    n.Set(5, 70, 1200, 2);
    n.Normalize();
    EXPECT_EQ(Parts(n), "5,2 999,64");
    n.Set(5, 3, 2, 1);
    n.RelativeNormalizeNoHeaderExpand();
    EXPECT_EQ(Parts(n), "2,1 5,3");

    const QDCellRange s(QDCellReference(1, 1), QDCellReference(3, 3), 2, 1);
    QDCellRange copy;
    // Set before the assignment because it must still be 1 afterwards, while the count and kind
    // are taken from the source.
    copy.separateFlag = 1;
    copy = s;
    EXPECT_EQ(copy.separateCount, 2);
    EXPECT_EQ(copy.separateKind, 1);
    EXPECT_EQ(copy.separateFlag, 1);
    // FullRange leaves both corners at 0,0, not stretched to 999,64 as the constructor does with
    // four zeros, and clears the three separate fields.
    copy.FullRange();
    EXPECT_EQ(Parts(copy), "0,0 0,0");
    EXPECT_EQ(copy.separateCount + copy.separateKind + copy.separateFlag, 0);
}

TEST(CellRangeShape, SelectionsSizesAndMembership) {
    QDCellRange r(-2, 3, 5, -6);
    // Sizes count both ends and ignore marks: columns 3 to 6 and rows 2 to 5 are 4 each.
    EXPECT_EQ(r.Width(), 4);
    EXPECT_EQ(r.Height(), 4);
    EXPECT_TRUE(r.Contains(QDCellReference(-5, 6)));
    EXPECT_FALSE(r.Contains(QDCellReference(6, 6)));
    EXPECT_FALSE(r.IsFullRowSelection());
    r.MakeFullRowSelection();
    EXPECT_TRUE(r.IsFullRowSelection());
    EXPECT_TRUE(QDCellRange(0, 2, 0, 2).IsFullColSelection());
    EXPECT_TRUE(QDCellRange(3, 0, 4, 0).IsFullRowSelection());

    QDCellRange u(3, 3, 4, 4);
    u.Union(QDCellReference(1, 9));
    EXPECT_EQ(Parts(u), "1,3 4,9");
    EXPECT_EQ(Parts(QDCellRange(-5, -1, 2, 3).Abs()), "2,1 5,3");

    // The constructor first sorts the rows to 1 and -3. Moving by 997 gives 998 and 1000, and the
    // second is held at -999 with its mark kept.
    QDCellRange moved(-3, 2, 1, 2);
    moved.Move(QDCellReference(997, 0));
    EXPECT_EQ(Parts(moved), "998,2 -999,2");
    // Column 2 + 63 is 65, past the last column, so it becomes 0 in both corners while the rows
    // stay.
    QDCellRange shifted(-3, 2, 1, 2);
    shifted.Shift(QDCellReference(0, 63));
    EXPECT_EQ(Parts(shifted), "1,0 -3,0");

    // Only the first corner, 2,2, lies in the given block, so it alone is cleared; the call
    // returns false because 6,2 survives.
    QDCellRange half(2, 2, 6, 2);
    EXPECT_FALSE(half.Invalidate(QDCellRange(1, 1, 3, 3)));
    EXPECT_EQ(Parts(half), "0,0 6,2");
}

// The region is the block of rows or columns concerned. The delta's sign picks the operation,
// negative for deleting and positive for inserting, and its size is the number of rows or columns.
struct AdjustCase {
    const char* what;
    QDCellRange region;
    QDCellReference delta;
    QDCellRange before;
    std::string after;
    bool result;
};

// Inserting and deleting rows and columns: a reference must keep naming the
// same cell, grow or shrink with its block, or turn invalid when its cell
// goes away.
TEST(CellAdjustment, RangesFollowInsertedAndDeletedCells) {
    const QDCellRange rows5to6(5, 0, 6, 0);
    const QDCellRange colC(1, 3, 999, 3);
    const QDCellRange colsCtoD(1, 3, 999, 4);
    // A range that loses only its start closes up on the block's first row: deleting rows 5 and 6
    // turns rows 6 to 9 into 5 to 7. When the whole range goes, only the deleted direction becomes
    // 0, so A5:A6 keeps column 1.
    const std::vector<AdjustCase> cases = {
        {"delete rows around", rows5to6, {-2, 0}, {1, 1, 10, 1}, "1,1 8,1", true},
        {"delete rows exactly", rows5to6, {-2, 0}, {5, 1, 6, 1}, "0,1 0,1", true},
        {"delete rows before", rows5to6, {-2, 0}, {7, 1, 9, 1}, "5,1 7,1", true},
        {"delete rows into", rows5to6, {-2, 0}, {6, 1, 9, 1}, "5,1 7,1", true},
        {"delete rows after", rows5to6, {-2, 0}, {1, 1, 4, 1}, "1,1 4,1", false},
        {"insert rows around", rows5to6, {2, 0}, {1, 1, 10, 1}, "1,1 12,1", true},
        {"insert rows at the start", rows5to6, {2, 0}, {5, 1, 9, 1}, "7,1 11,1", true},
        {"insert rows after", rows5to6, {2, 0}, {1, 1, 4, 1}, "1,1 4,1", false},
        {"delete column inside", colC, {0, -1}, {1, 2, 1, 4}, "1,2 1,3", true},
        {"delete column exactly", colC, {0, -1}, {1, 3, 1, 3}, "1,0 1,0", true},
        {"delete columns from start", colsCtoD, {0, -2}, {1, 3, 1, 6}, "1,3 1,4", true},
        {"delete keeps marks", colC, {0, -1}, {-1, -2, -1, -5}, "-1,-2 -1,-4", true},
        {"insert column caps at BL", QDCellRange(0, 3, 0, 3), {0, 1}, {1, 2, 1, 64}, "1,2 1,64", true},
        {"insert columns before", QDCellRange(0, 3, 0, 4), {0, 2}, {1, 3, 1, 5}, "1,5 1,7", true},
        {"absolute follows", QDCellRange(0, 3, 0, 3), {0, 1}, {-1, -4, -2, -4}, "-1,-5 -2,-5", true},
    };
    for (const AdjustCase& c : cases) {
        // A new adjustment for each case, since its changed flag is checked against that one
        // range.
        QDCellAdjustment a(c.region, c.delta);
        QDCellRange r = c.before;
        EXPECT_EQ(a.Adjust(r), c.result) << c.what;
        EXPECT_EQ(Parts(r), c.after) << c.what;
        // The flag and the return value are not the same thing. Inserting a column with a range
        // end already at 64 returns true, yet the range stays 1,2 to 1,64 and the flag must be
        // false.
        EXPECT_EQ(a.changed, Parts(r) != Parts(c.before)) << c.what;
    }
}

TEST(CellAdjustment, ReferencesFollowInsertedAndDeletedCells) {
    struct Case {
        const char* what;
        QDCellRange region;
        QDCellReference delta;
        QDCellReference before;
        std::string after;
    };
    const QDCellRange colC(1, 3, 999, 3);
    const QDCellRange rows5to6(5, 0, 6, 0);
    // A single reference whose cell is deleted loses both parts, 0,0, whereas a range loses only
    // the deleted direction. An insert that would pass the last row is held there: -998 by 2 gives
    // -999.
    const std::vector<Case> cases = {
        {"absolute after the column", colC, {0, -1}, {-1, -4}, "-1,-3"},
        {"in the column", colC, {0, -1}, {1, 3}, "0,0"},
        {"before the column", colC, {0, -1}, {1, 2}, "1,2"},
        {"after the rows", rows5to6, {-2, 0}, {9, 2}, "7,2"},
        {"in the rows", rows5to6, {-2, 0}, {-6, -2}, "0,0"},
        {"insert at the row", rows5to6, {2, 0}, {5, 1}, "7,1"},
        {"insert after the cell", rows5to6, {2, 0}, {4, 1}, "4,1"},
        {"insert clamps", rows5to6, {2, 0}, {-998, 1}, "-999,1"},
        {"invalid stays invalid", rows5to6, {2, 0}, {0, 0}, "0,0"},
    };
    for (const Case& c : cases) {
        QDCellAdjustment a(c.region, c.delta);
        QDCellReference r = c.before;
        const bool altered = a.Adjust(r);
        EXPECT_EQ(Parts(r), c.after) << c.what;
        EXPECT_EQ(altered, Parts(r) != Parts(c.before)) << c.what;
        EXPECT_EQ(a.changed, altered) << c.what;
    }
}

// Stored form: big-endian words with the absolute mark as the sign, and
// nothing read or written once the file has failed.
TEST(CellReferenceFile, WordsRoundTripAndStopAtErrors) {
    const QDCellRange range(-3, 2, 999, -64);
    const Bytes bytes = streamtest::WriteTwoPass([&](QDWriteFile& f) {
        QDCellReference(7, -28).Write(f);
        range.Write(f);
    });
    // Row before column, two bytes each, in two's complement: 7 is 00 07, -28 is FF E4, 999 is 03
    // E7 and -64 is FF C0. The reference takes 4 bytes and the range 8.
    EXPECT_EQ(bytes, (Bytes{0x00, 0x07, 0xFF, 0xE4, 0xFF, 0xFD, 0x00, 0x02, 0x03, 0xE7, 0xFF, 0xC0}));

    streamtest::Reader in(bytes);
    QDCellReference ref;
    QDCellRange back;
    ref.Read(in.file);
    back.Read(in.file);
    EXPECT_EQ(Parts(ref), "7,-28");
    EXPECT_EQ(Parts(back), "-3,2 999,-64");

    // Cut inside the range: the second corner is left as it was.
    streamtest::Reader cut(Bytes(bytes.begin() + 4, bytes.begin() + 10));
    QDCellRange partial(1, 1, 1, 1);
    partial.Read(cut.file);
    // The six bytes hold the first corner and only the row word of the second. Even that row, 999,
    // is not stored, so a corner is replaced whole or not at all.
    EXPECT_EQ(Parts(partial), "-3,2 1,1");
    EXPECT_TRUE(cut.file.ErrorFlag());
    QDCellReference untouched(5, 5);
    // The error from the cut range persists in the file, so this read must leave the reference
    // alone.
    untouched.Read(cut.file);
    EXPECT_EQ(Parts(untouched), "5,5");

    const Bytes none = streamtest::WriteTwoPass([&](QDWriteFile& f) {
        // The error is set before the write, so the output has to stay empty rather than hold part
        // of a range.
        f.SetErrorCode(QDFile::ErrDataError);
        range.Write(f);
    });
    EXPECT_TRUE(none.empty());
}

} // namespace
