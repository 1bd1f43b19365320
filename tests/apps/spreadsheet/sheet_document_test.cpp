/*
 * Checks the spreadsheet document in memory and in its stored form. The memory tests build sheets
 * from Typed cells and read them back through Edit, covering extent, formats, inserting and
 * deleting, and cells shared between copies. The stream tests either save a sheet with Saved or
 * compose bytes by hand with StreamBuilder, and both kinds go through Load, which consumes the
 * frame before the document reads the rest. Message boxes are caught by ShownBoxes and land in the
 * global g_shown, which a test inspects afterwards.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/support/StartedCasFixture.h"
#include "core/QDString.h"
#include "core/streams/MemoryFileSystem.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

using streamtest::Bytes;
using SheetDocument = StartedCasTest;
using SheetDocumentStream = StartedCasTest;

// Global because the presenter is a plain function pointer and has no object to keep the texts in.
std::vector<std::string> g_shown;
// Stands in for the error window: it stores the text, with null stored as empty, and answers 1002
// without waiting for a user.
int RecordBox(const char*, const char* text, bool) {
    g_shown.emplace_back(text ? text : "");
    return 1002;
}

// Installs RecordBox for the lifetime of the object and puts the former presenter back at the end.
// The list is cleared on entry, so texts from an earlier test are not counted.
struct ShownBoxes {
    ErrorWindowPresenter previous;
    ShownBoxes() : previous(SetErrorWindowPresenter(&RecordBox)) { g_shown.clear(); }
    ~ShownBoxes() { SetErrorWindowPresenter(previous); }
};

// Returns a new cell that the caller must hand to a sheet or delete.
SheetDataCell* Typed(const char* text) {
    auto* c = new SheetDataCell;
    c->SetFromEdit(text, nullptr, false, true);
    return c;
}

// A position without a cell gives "-", which keeps it apart from a cell whose text is empty.
std::string Edit(const QDSpreadSheetDocument& doc, int row, int col) {
    const SheetDataCell* c = doc.GetDataCell(row, col);
    if (!c) return "-";
    QDString s;
    c->GetEditString(s);
    return s.Text();
}

TEST_F(SheetDocument, NewSheetAndItsExtent) {
    QDSpreadSheetDocument doc(1, 1);
    EXPECT_EQ(doc.rows, 1);
    EXPECT_EQ(doc.columns, 1);
    EXPECT_EQ(doc.ColumnArrayCount(), 1);
    ASSERT_NE(doc.GetColumn(0), nullptr);
    // GetColumn counts from 0 while cell positions count from 1. The first column exists from the
    // start but holds no cells yet.
    EXPECT_EQ(doc.GetColumn(0)->GetSize(), 0);
    // Entry 0 of a header array is the header's own strip; sheet columns and rows begin at entry
    // 1.
    EXPECT_EQ(doc.columnHeader.GetWidth(0), 40);
    EXPECT_EQ(doc.columnHeader.GetWidth(1), 80);
    EXPECT_EQ(doc.rowHeader.GetWidth(0), 22);
    EXPECT_EQ(doc.rowHeader.GetWidth(5), 22);
    EXPECT_TRUE(doc.needsEvaluation);
    EXPECT_FALSE(doc.modified);

    doc.SetAtCell(5, 3, Typed("7"));
    EXPECT_EQ(doc.rows, 5);
    EXPECT_EQ(doc.columns, 3);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(Edit(doc, 5, 3), "7");
    // The high half counts rows and the low half columns from the given position to the end, both
    // inclusive: rows 2 to 5 make 4, column 3 alone makes 1.
    EXPECT_EQ(doc.DeltaRemainingSize(QDCellReference(2, 3)), (4u << 16) | 1u);

    // Sizes below one are raised to one, so a sheet has at least one row and column.
    QDSpreadSheetDocument tiny(0, -4);
    EXPECT_EQ(tiny.rows, 1);
    EXPECT_EQ(tiny.columns, 1);
}

// Stores outside the grid never reach the arrays; the user is told at the
// next changed-data step.
TEST_F(SheetDocument, StoresOutsideTheGridAreDropped) {
    // One step past each upper limit, then a zero row and a negative column. A new document per
    // case keeps an earlier warning from passing for a later one.
    for (auto [row, col] : std::vector<std::pair<int, int>>{{1000, 1}, {1, 65}, {0, 1}, {1, -2}}) {
        QDSpreadSheetDocument doc(1, 1);
        doc.SetAtCell(row, col, Typed("1"));
        EXPECT_EQ(doc.rows, 1) << row << "," << col;
        EXPECT_EQ(doc.columns, 1) << row << "," << col;
        EXPECT_EQ(doc.ColumnArrayCount(), 1) << row << "," << col;
        EXPECT_EQ(doc.warning, 1504) << row << "," << col;
    }
    // The last row and last column still belong to the grid, so this store raises no warning.
    QDSpreadSheetDocument edge(1, 1);
    edge.SetAtCell(999, 64, Typed("1"));
    EXPECT_EQ(edge.rows, 999);
    EXPECT_EQ(edge.columns, 64);
    EXPECT_EQ(edge.warning, 0);
}

// An empty position takes its format from the column header first; a new
// cell built from the headers takes it from the row header first.
TEST_F(SheetDocument, FormatsOfEmptyPositions) {
    QDSpreadSheetDocument doc(1, 1);
    // The column gets bold and the row gets a justification, so a result shows which header
    // supplied it.
    auto* colFormat = new SheetCell(60);
    colFormat->SetBold(true);
    auto* rowFormat = new SheetCell(22);
    rowFormat->SetJustify(3);
    doc.columnHeader.SetAtCell(2, colFormat);
    doc.rowHeader.SetAtCell(4, rowFormat);

    EXPECT_EQ(doc.SafeGetCell(4, 2), colFormat);
    EXPECT_EQ(doc.SafeGetCell(4, 3), rowFormat);
    EXPECT_EQ(doc.SafeGetCell(5, 3), doc.defaultCell.Get());
    // Row 0 is no sheet row, so the default cell is returned although column 2 has a format.
    EXPECT_EQ(doc.SafeGetCell(0, 2), doc.defaultCell.Get());
    SheetDataCell* own = Typed("1");
    doc.SetAtCell(4, 2, own);
    EXPECT_EQ(doc.SafeGetCell(4, 2), own);

    SheetCell built;
    // Both headers have a format here and the row's is taken whole: the justification arrives but
    // the column's bold is not merged in.
    doc.AttributeHeaderCopy(&built, 4, 2);
    EXPECT_EQ(built.GetJustify(), 3);
    EXPECT_FALSE(built.IsBold());
    doc.AttributeHeaderCopy(&built, 7, 2);
    EXPECT_TRUE(built.IsBold());

    // Row 9 has no format of its own, so the clone falls back to the column header and takes its
    // width of 60 too.
    SheetDataCell* fresh = doc.CloneDefaultDataCell(QDCellReference(9, 2));
    EXPECT_TRUE(fresh->IsBold());
    EXPECT_EQ(fresh->GetWidth(), 60);
    // The clone was not stored in the sheet, so the test still owns it.
    delete fresh;
}

// Rows and columns inserted and deleted: cells and headers move, formulas
// follow the cells they name, and nothing passes the grid's edge.
TEST_F(SheetDocument, InsertAndDeleteMoveCellsAndReferences) {
    ShownBoxes boxes;
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(1, 1, Typed("=A5+B2"));
    doc.SetAtCell(5, 1, Typed("5"));
    doc.SetAtCell(2, 2, Typed("2"));

    QDCellRange rows3to4;
    // The arguments are first row, first column, last row, last column. Two rows go in before row
    // 3, so A5 becomes A7 while B2, above the gap, stays.
    rows3to4.Set(3, 1, 4, 1);
    doc.InsertRows(rows3to4);
    EXPECT_EQ(doc.rows, 7);
    EXPECT_EQ(Edit(doc, 7, 1), "5");
    EXPECT_EQ(Edit(doc, 1, 1), "=A7+B2");
    EXPECT_EQ(doc.GetDataCell(1, 1)->GetState(), 2);

    QDCellRange colA;
    colA.Set(1, 1, 1, 1);
    // The formula itself moves from A1 to B1, and both of its references move one column right
    // with their cells.
    doc.InsertColumns(colA);
    EXPECT_EQ(doc.columns, 3);
    EXPECT_EQ(Edit(doc, 1, 2), "=B7+C2");
    EXPECT_EQ(Edit(doc, 2, 3), "2");

    // Taking column A out again returns the formula to A1 and its references to A7 and B2, so the
    // row deleted next is one the formula names.
    doc.DeleteColumns(colA);
    QDCellRange row7;
    row7.Set(7, 1, 7, 1);
    doc.DeleteRows(row7);
    EXPECT_EQ(doc.rows, 6);
    EXPECT_EQ(Edit(doc, 7, 1), "-");
    // The reference into the deleted row is invalid now.
    EXPECT_NE(Edit(doc, 1, 1), "=A7+B2");
    EXPECT_NE(Edit(doc, 1, 1).find("B2"), std::string::npos);
    EXPECT_TRUE(g_shown.empty());

    // 995 rows and 10 more: only 4 fit.
    QDSpreadSheetDocument full(1, 1);
    full.SetAtCell(995, 1, Typed("9"));
    QDCellRange ten;
    ten.Set(1, 1, 10, 1);
    // The insertion is cut down rather than refused: the cell moves from row 995 to 999, and the
    // user sees one message.
    full.InsertRows(ten);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0], "Cannot add row or column");
    EXPECT_EQ(full.rows, 999);
    EXPECT_EQ(Edit(full, 999, 1), "9");

    QDSpreadSheetDocument wide(1, 1);
    wide.SetAtCell(1, 60, Typed("6"));
    QDCellRange five;
    five.Set(1, 1, 1, 5);
    // The same cut for columns: 60 plus 5 would pass 64, so the cell moves by 4.
    wide.InsertColumns(five);
    EXPECT_EQ(wide.columns, 64);
    EXPECT_EQ(Edit(wide, 1, 64), "6");
    EXPECT_LE(wide.ColumnArrayCount(), 64);
}

// Copies share cells; a write through one sheet never shows in the other.
TEST_F(SheetDocument, CopiesShareCellsUntilWritten) {
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(2, 2, Typed("4"));
    doc.SetAtCell(3, 3, Typed("x"));
    QDSpreadSheetDocument copy(0, 0);
    ASSERT_TRUE(copy.Copy(&doc));
    EXPECT_EQ(copy.rows, 3);
    EXPECT_EQ(copy.columns, 3);
    // The pointers are equal: Copy adds a holder to the cell instead of duplicating it.
    EXPECT_EQ(copy.GetAtCell(2, 2), doc.GetAtCell(2, 2));
    EXPECT_EQ(doc.GetAtCell(2, 2)->GetShareCount(), 2);

    // OwnContents separates the cell from its other holder before the write. Without that step the
    // edit would show in doc as well. Handle and GetColumn count from 0, so this is row 2, column
    // 2.
    auto* mine = static_cast<SheetDataCell*>(copy.GetColumn(1)->Handle(1).OwnContents());
    mine->SetFromEdit("5", nullptr, false, false);
    EXPECT_EQ(Edit(doc, 2, 2), "4");
    EXPECT_EQ(Edit(copy, 2, 2), "5");

    QDSpreadSheetDocument part(0, 0);
    QDCellRange block;
    // The block reaches past the 3 x 3 sheet, so only rows and columns 2 to 3 are copied. They are
    // renumbered from 1: (3,3) becomes (2,2).
    block.Set(2, 2, 10, 10);
    ASSERT_TRUE(part.Copy(&doc, block));
    EXPECT_EQ(part.rows, 2);
    EXPECT_EQ(part.columns, 2);
    EXPECT_EQ(Edit(part, 1, 1), "4");
    EXPECT_EQ(Edit(part, 2, 2), "x");
    EXPECT_EQ(part.GetAtCell(2, 2), doc.GetAtCell(3, 3));
}

TEST(SheetHeader, OffsetsAndIndexes) {
    QDSpreadSheetHeader h(80, 65);
    h.SetAtCell(0, new SheetCell(40));
    h.SetAtCell(2, new SheetCell(20));
    // Widths: 40, 80, 20, 80, ...
    EXPECT_EQ(h.LeftOffset(3, 0), 140);
    EXPECT_EQ(h.LeftOffset(0, 3), -140);
    EXPECT_EQ(h.LeftOffset(2, 2), 0);
    struct Case {
        int offset, start, index;
    };
    // An entry includes its far edge: from entry 1, 80 wide, offset 80 is still entry 1 and 81 is
    // entry 2. Entry 2 adds 20, so 101 falls in entry 3. Offsets beyond the left end stop at entry
    // 0.
    for (const Case& c : std::vector<Case>{{0, 1, 1}, {80, 1, 1}, {81, 1, 2}, {101, 1, 3}, {-1, 1, 0}, {-500, 1, 0},
                                           {-41, 1, 0}, {20, 2, 2}, {-80, 2, 1}})
        EXPECT_EQ(h.IndexFromOffset(c.offset, c.start), c.index) << c.offset << " from " << c.start;
    // Widths are capped at 160. Entry 7 has no cell of its own, and setting a width there does not
    // create one.
    h.SetHeaderWidth(2, 400);
    EXPECT_EQ(h.GetWidth(2), 160);
    h.SetHeaderWidth(7, 30);
    EXPECT_EQ(h.GetAtCell(7), nullptr);
}

TEST_F(SheetDocument, RowIteratorWalksOneRow) {
    QDSpreadSheetDocument doc(1, 1);
    SheetDataCell* a = Typed("1");
    SheetDataCell* c = Typed("3");
    doc.SetAtCell(2, 1, a);
    doc.SetAtCell(2, 3, c);
    // Row and column count from 0 here, so this is sheet row 2, starting at its first column.
    QDSpreadSheetRowIterator it(&doc, 1);
    it.SetColumn(0);
    EXPECT_EQ(it.Object(), a);
    ++it;
    EXPECT_EQ(it.Object(), nullptr);
    // The subscript is the column's own index, not a distance from the current position: after one
    // step, 2 still means the third column.
    EXPECT_EQ(it[2], c);
    EXPECT_EQ(it[63], nullptr);
    EXPECT_EQ(it[-1], nullptr);
}

// ---- stream ----

Bytes Saved(QDSpreadSheetDocument& doc) {
    return streamtest::WriteTwoPass([&](QDWriteFile& f) { doc.Write(f); });
}

// Reads a stream as the document's creator does: the sized frame and the
// type first, then the document.
int Load(const Bytes& bytes, QDSpreadSheetDocument& doc) {
    streamtest::Reader in(bytes);
    EXPECT_EQ(in.file.ReadInt(), 200);
    in.file.ReadInt();
    EXPECT_EQ(in.file.ReadInt(), 228);
    doc.Read(in.file);
    return in.file.GetErrorCode();
}

TEST_F(SheetDocumentStream, HeaderAndRoundTrip) {
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(1, 1, Typed("=B1*2"));
    doc.SetAtCell(1, 2, Typed("21"));
    doc.SetAtCell(4, 3, Typed("label"));
    auto* wide = new SheetCell(120);
    wide->SetBold(true);
    doc.columnHeader.SetAtCell(2, wide);
    doc.SetColorLink(true);
    doc.SetGraphAsRows(true);
    doc.defaultCell.OwnContents()->SetDisplayType(1);
    doc.modified = true;

    const Bytes bytes = Saved(doc);
    ASSERT_GE(bytes.size(), 23u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0, 0, 0, 0xC8}));
    // Type 228, version 11, a zero count of hot links, and the compression flag, here 3. Bytes 4
    // to 7 hold the size and are left out of the comparison.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 19), (Bytes{0, 0, 0, 0xE4, 0, 0x0B, 0, 0, 0, 0, 0x03}));
    EXPECT_FALSE(doc.modified);

    QDSpreadSheetDocument back(1, 1);
    ASSERT_EQ(Load(bytes, back), 0);
    EXPECT_EQ(back.rows, 4);
    EXPECT_EQ(back.columns, 3);
    // The typed asterisk comes back as the two-byte character EE 92. The literal is split because
    // the hex escape would otherwise take the digit 2 as part of itself.
    EXPECT_EQ(Edit(back, 1, 1), "=B1\xEE\x92" "2");
    EXPECT_EQ(Edit(back, 1, 2), "21");
    EXPECT_EQ(Edit(back, 4, 3), "label");
    EXPECT_EQ(back.GetDataCell(1, 1)->GetDataType(), SheetDataCell::KindFormula);
    EXPECT_EQ(back.columnHeader.GetWidth(2), 120);
    EXPECT_TRUE(back.columnHeader.GetAtCell(2)->IsBold());
    EXPECT_TRUE(back.GetColorLink());
    EXPECT_TRUE(back.GraphAsRows());
    EXPECT_EQ(back.defaultCell->GetDisplayType(), 1);
    EXPECT_TRUE(back.needsEvaluation);
    EXPECT_FALSE(back.modified);
}

// A save asks for the break before each cell record, which keeps the busy
// display going on a long sheet; a break asked for meanwhile does not cut
// the stored sheet short.
TEST_F(SheetDocumentStream, ASaveAsksForTheBreakAndKeepsTheWholeSheet) {
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(1, 1, Typed("=B1*2"));
    doc.SetAtCell(1, 2, Typed("21"));
    doc.SetAtCell(4, 3, Typed("label"));
    const Bytes quiet = Saved(doc);

    // Static, so that the lambda can count without a capture; a lambda with captures would not
    // convert to the hook's function pointer.
    static int asked = 0;
    asked = 0;
    // The member initialisers save the old hook and running state before the constructor body
    // changes them. The destructor restores both, so the later load runs without a pending break.
    struct Breaking {
        bool (*saved)() = shellHooks().breakRequested;
        int wasRunning = IsQuandrelRunning();
        Breaking() {
            SetQuandrelRunning(1);
            CalcBusyDispON();
            // Answers yes from the first call on, so a writer that obeyed the break would stop at
            // the first record.
            shellHooks().breakRequested = [] { return ++asked > 0; };
        }
        ~Breaking() {
            shellHooks().breakRequested = saved;
            CalcBusyDispOFF();
            SetQuandrelRunning(wasRunning);
        }
    };
    Bytes broken;
    {
        Breaking scope;
        broken = Saved(doc);
    }
    EXPECT_GE(asked, 3) << "each cell record asks";
    EXPECT_EQ(broken, quiet);
    QDSpreadSheetDocument back(1, 1);
    ASSERT_EQ(Load(broken, back), 0);
    EXPECT_EQ(Edit(back, 4, 3), "label");
}

// The default cell read from a stream is held like any other: a copy of
// the sheet shares it, and either sheet may go first without freeing it
// under the other (reading it in place once cleared its holder count).
TEST_F(SheetDocumentStream, ADefaultCellReadBackIsSharedSafely) {
    QDSpreadSheetDocument doc(1, 1);
    doc.defaultCell.OwnContents()->SetDisplayType(2);
    const Bytes bytes = Saved(doc);
    QDSpreadSheetDocument back(1, 1);
    ASSERT_EQ(Load(bytes, back), 0);
    // One holder, the sheet itself. The copy below raises the count to 2, and its destruction must
    // bring it back to 1 with the cell intact.
    EXPECT_EQ(back.defaultCell->GetShareCount(), 1);
    {
        QDSpreadSheetDocument copy(1, 1);
        copy.Copy(&back);
        EXPECT_EQ(back.defaultCell->GetShareCount(), 2);
    }
    EXPECT_EQ(back.defaultCell->GetShareCount(), 1);
    EXPECT_EQ(back.defaultCell->GetDisplayType(), 2);
}

// A hand-made stream after the type word, uncompressed (flag 0).
struct StreamBuilder {
    static constexpr unsigned char kStart[] = {0, 0, 0, 0xC8, 0, 0, 0, 0, 0, 0, 0, 0xE4};
    Bytes b = Bytes(std::begin(kStart), std::end(kStart));
    bool colours = true;  // cell records of version 10 on
    // The cast keeps the low eight bits, which lets Word and Int pass shifted values without
    // masking them.
    void Byte(int v) { b.push_back(static_cast<unsigned char>(v)); }
    void Word(int v) {
        Byte(v >> 8);
        Byte(v);
    }
    void Int(unsigned v) {
        Word(v >> 16);
        Word(v);
    }
    // Version, no hot links, and (from version 3) the compression flag.
    void Head(int version) {
        Word(version);
        Int(0);
        if (version >= 3) Byte(0);
    }
    // A header array of n plain cells of the given stored width byte.
    void Header(int n, int widthByte) {
        Word(n);
        for (int i = 0; i < n; ++i) {
            Byte(1);
            for (int v : {widthByte, 0x1C, 0x40, 0}) Byte(v);
            if (colours) Int(0xFFFF0000);
        }
    }
    // Presence byte, format word, colours if used, a kind byte, then the length and the characters
    // without a closing zero.
    void TextCell(const char* text) {
        Byte(1);
        Word(0x1C40);
        if (colours) Int(0xFFFF0000);
        Byte(1);
        Int(static_cast<int>(std::strlen(text)));
        for (const char* p = text; *p; ++p) Byte(*p);
    }
};

// Old streams: the parts later versions added are not read.
TEST_F(SheetDocumentStream, OldVersionsReadWithoutLaterParts) {
    StreamBuilder v9;
    v9.colours = false;
    v9.Head(9);
    v9.Word(2);  // rows
    v9.Word(1);  // columns
    v9.Byte(1);  // graph as rows
    v9.Header(2, 20);
    v9.Header(3, 11);
    // A column is a presence byte, a cell count and the cells. The first cell is a lone 0 for
    // empty, so the text lands in row 2.
    v9.Byte(1);  // column 1
    v9.Word(2);
    v9.Byte(0);
    v9.TextCell("old");
    v9.Byte(0);  // no chart
    for (int v : {0x1C, 0x40, 0}) v9.Byte(v);  // default cell
    QDSpreadSheetDocument doc(1, 1);
    // Set beforehand, so the false expected below shows that reading resets the link although a
    // version 9 stream does not carry it.
    doc.SetColorLink(true);
    ASSERT_EQ(Load(v9.b, doc), 0);
    EXPECT_EQ(Edit(doc, 2, 1), "old");
    EXPECT_FALSE(doc.GetColorLink());
    EXPECT_TRUE(doc.GraphAsRows());
    EXPECT_EQ(doc.columnHeader.GetWidth(1), 40);

    StreamBuilder v1;
    v1.colours = false;
    v1.Head(1);
    v1.Word(1);
    v1.Word(1);
    v1.Byte(0);
    v1.Header(0, 0);
    v1.Header(0, 0);
    v1.Byte(1);
    v1.Word(1);
    v1.TextCell("first");
    v1.Byte(0);
    QDSpreadSheetDocument first(1, 1);
    ASSERT_EQ(Load(v1.b, first), 0);
    EXPECT_EQ(Edit(first, 1, 1), "first");
    // Version 1 ends without a default cell record, so the display type keeps 3.
    EXPECT_EQ(first.defaultCell->GetDisplayType(), 3);

    // One past the version the sheet writes, so the read is refused with its own code, 1511.
    StreamBuilder v12;
    v12.Head(12);
    QDSpreadSheetDocument newer(1, 1);
    EXPECT_EQ(Load(v12.b, newer), 1511);
}

// Damaged streams: every extent past 999 x 64 is refused as a file error
// before anything past the grid is stored, and the sheet stays usable.
TEST_F(SheetDocumentStream, DamagedExtentsAreFileErrors) {
    struct Case {
        const char* what;
        int rows, cols, colHeader, rowHeader, cells;
    };
    const std::vector<Case> cases = {
        {"rows word 1000", 1000, 1, 1, 1, 1},
        {"columns word 65", 1, 65, 1, 1, 1},
        {"columns word 65535", 1, 65535, 1, 1, 1},
        {"column header of 66 entries", 1, 1, 66, 1, 1},
        {"row header of 1001 entries", 1, 1, 1, 1001, 1},
        {"column of 1000 cells", 1, 1, 1, 1, 1000},
        {"column of 65535 cells", 1, 1, 1, 1, 65535},
    };
    // Each case spoils one count and leaves the others at 1, so a failure names the extent that
    // got through.
    for (const Case& c : cases) {
        StreamBuilder s;
        s.Head(11);
        s.Word(c.rows);
        s.Word(c.cols);
        s.Byte(0);
        s.Header(c.colHeader, 20);
        s.Header(c.rowHeader, 11);
        // Five bytes that the version 9 stream above does not have between its headers and its
        // columns.
        s.Byte(0);
        s.Word(0);
        s.Word(0);
        s.Byte(1);
        s.Word(c.cells);
        for (int i = 0; i < c.cells; ++i) s.Byte(0);
        s.Byte(0);
        QDSpreadSheetDocument doc(1, 1);
        EXPECT_NE(Load(s.b, doc), 0) << c.what;
        EXPECT_LE(doc.rows, 999) << c.what;
        EXPECT_LE(doc.columns, 64) << c.what;
        EXPECT_LE(doc.ColumnArrayCount(), 64) << c.what;
        // Headers may be one longer than the grid, 65 and 1000, because entry 0 comes before the
        // first column or row.
        EXPECT_LE(doc.columnHeader.GetSize(), 65) << c.what;
        EXPECT_LE(doc.rowHeader.GetSize(), 1000) << c.what;
        for (int i = 0; i < doc.ColumnArrayCount(); ++i)
            if (doc.GetColumn(i)) { EXPECT_LE(doc.GetColumn(i)->GetSize(), 999) << c.what; }
        doc.SetAtCell(1, 1, Typed("1"));
        EXPECT_EQ(Edit(doc, 1, 1), "1") << c.what;
    }
}

TEST_F(SheetDocumentStream, CutStreamsAreFileErrors) {
    QDSpreadSheetDocument doc(1, 1);
    doc.SetAtCell(3, 2, Typed("=A1+1"));
    doc.SetAtCell(1, 1, Typed("text"));
    // Uncompressed, so that every cut lands inside the document's own data.
    StreamBuilder s;
    s.Head(11);
    s.Word(3);
    s.Word(2);
    s.Byte(0);
    s.Header(1, 20);
    s.Header(1, 11);
    s.Byte(0);
    s.Word(0);
    s.Word(0);
    s.Byte(1);
    s.Word(1);
    s.TextCell("text");
    s.Byte(1);
    s.Word(1);
    s.TextCell("more");
    s.Byte(0);
    for (int v : {0x1C, 0x40, 0xFF, 0xFF, 0, 0, 0}) s.Byte(v);
    // The whole stream must load first; otherwise the failures in the loop could come from a badly
    // built stream rather than from the cut.
    QDSpreadSheetDocument whole(1, 1);
    ASSERT_EQ(Load(s.b, whole), 0);
    EXPECT_EQ(Edit(whole, 1, 2), "more");
    // Starts at 12 because Load itself reads the three frame integers. The last cut lacks just one
    // byte and must still be reported.
    for (size_t cut = 12; cut < s.b.size(); ++cut) {
        QDSpreadSheetDocument part(1, 1);
        EXPECT_NE(Load(Bytes(s.b.begin(), s.b.begin() + static_cast<long>(cut)), part), 0) << cut;
        EXPECT_LE(part.columns, 64);
    }
}

TEST(SpreadSheetFactory, MakesSheetsOfItsTypeOnly) {
    SpreadSheetFactory f;
    EXPECT_EQ(f.Type(), 6);
    EXPECT_EQ(f.CreateObjectOfType(227), nullptr);
    QDSequenceableObject* o = f.CreateObjectOfType(228);
    auto* doc = dynamic_cast<QDSpreadSheetDocument*>(o);
    ASSERT_NE(doc, nullptr);
    // The document type is the stream type 228, hex E4, with the top bit of the word set.
    EXPECT_EQ(doc->DocType(), 0x80E4);
    EXPECT_EQ(doc->Version(), 11);
    delete o;
}

} // namespace
