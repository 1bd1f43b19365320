// The sheet as CSV text and back: fields, quotes and line ends, numbers in
// E notation, the grid's limits, and a read that fails or stops part-way.
#include <gtest/gtest.h>

#include <string>

#include "SheetFixture.h"
#include "apps/spreadsheet/SheetCSVFiles.h"
#include "apps/storage/CSVModule.h"

namespace sheet_csv_test {

// Each Read builds its CSVModule at the call, so a test that changes the format through SetFormat
// must do so before reading or writing.
class SheetCSV : public SheetTest {
protected:
    int Read(const std::string& text) { return ReadCSVIntoSheet(CSVModule(), text.data(), text.size(), *doc); }
    // The value is row * 100 + column, so a cell's text tells where it came from: A2 holds 201 and
    // A9 holds 901.
    static std::string Lines(int lines, int fields) {
        std::string out;
        for (int r = 1; r <= lines; ++r) {
            for (int c = 1; c <= fields; ++c) out += (c > 1 ? "," : "") + std::to_string(r * 100 + c);
            out += "\n";
        }
        return out;
    }
};

TEST_F(SheetCSV, FieldsBecomeCellsAndTheLastLineNeedsNoEnd) {
    // The second line ends in a separator, which leaves an empty third field, and the third line
    // stops without a line end.
    ASSERT_EQ(Read("1,2.5,\"a, b\"\r\n=A1+B1,\"say \"\"hi\"\"\",\r\n1E+5,1E+5x,-2E+3"), 0);
    EXPECT_EQ(Shown("A1"), "1");
    EXPECT_EQ(Shown("B1"), "2.5");
    EXPECT_EQ(Edit("C1"), "a, b");
    EXPECT_EQ(Shown("A2"), "3.5");
    EXPECT_EQ(Edit("B2"), "say \"hi\"");
    EXPECT_EQ(Shown("A3"), "100000");
    EXPECT_EQ(Edit("B3"), "1E+5x") << "no number: the letter stays";
    EXPECT_EQ(Shown("C3"), "-2000");
}

TEST_F(SheetCSV, LinesAndFieldsPastTheGridAreLeftOut) {
    // 155 reports that something was left out, yet the part inside the grid is kept: of 70 fields
    // a line, 64 become columns.
    EXPECT_EQ(Read(Lines(2, 70)), 155);
    EXPECT_EQ(Shown("A2"), "201");
    EXPECT_EQ(doc->columns, 64);
    // Emptying the sheet first makes the next extent come from the second read alone.
    doc->Destroy();
    EXPECT_EQ(Read(Lines(1005, 1)), 155);
    EXPECT_EQ(doc->rows, 999);
    EXPECT_EQ(Shown("A9"), "901");
}

TEST_F(SheetCSV, TheSheetIsWrittenFromItsCellsAndReadBack) {
    EXPECT_EQ(SheetCSVText(*doc, CSVModule()), "") << "an empty sheet has no data";
    Put("A1", "1");
    Put("C1", "\"x,y\"");
    Put("A2", "=A1*2");
    Put("B3", "\"say \"\"no\"\"\"");
    Put("C3", "2.5");
    // The second byte of the pair ED 0A equals a line feed, so the writer must take both bytes as
    // one character. It comes out as the single byte E9.
    Put("D3", "\"caf\xED\x0A; 1.5\"");
    Put("D1", "1.5\xEE\x03-3");
    // Both separators and both decimal marks read back what they wrote.
    for (const char* format : {",.", ";,", ";."}) {
        SCOPED_TRACE(format);
        // The first character is the field separator, the second the decimal mark. The setting
        // outlives the module, so the module is built after it and the usual pair is put back
        // below.
        ASSERT_TRUE(CSVModule::SetFormat(format[0], format[1]));
        const CSVModule csv;
        const std::string text = SheetCSVText(*doc, csv);
        QDSpreadSheetDocument* read = new QDSpreadSheetDocument(1, 1);
        PQDDocument hold(read);
        ASSERT_EQ(ReadCSVIntoSheet(csv, text.data(), text.size(), *read), 0) << text;
        // B1 was not filled, so both strings stay empty there and the comparison also covers a gap
        // between cells.
        for (const char* cell : {"A1", "C1", "A2", "B3", "B1", "C3", "D3", "D1"}) {
            QDString a, b;
            if (SheetDataCell* c = Cell(cell)) c->GetEditString(a);
            if (SheetDataCell* c = read->GetDataCell(At(cell).row, At(cell).col)) c->GetEditString(b);
            EXPECT_EQ(std::string(a.Text()), std::string(b.Text())) << cell << " in " << text;
        }
    }
    ASSERT_TRUE(CSVModule::SetFormat(';', ','));
    // C3 holds 2.5 between two other fields, hence a separator on both sides of 2,5.
    EXPECT_NE(SheetCSVText(*doc, CSVModule()).find(";2,5;"), std::string::npos) << "numbers take the decimal mark";
    EXPECT_NE(SheetCSVText(*doc, CSVModule()).find("caf\xE9"), std::string::npos) << "characters take the host's bytes";
    ASSERT_TRUE(CSVModule::SetFormat(',', '.'));
    // Many cells are written whole.
    doc->Destroy();
    for (int r = 1; r <= 120; ++r)
        for (int c = 1; c <= 5; ++c) {
            SheetDataCell* cell = doc->CloneDefaultDataCell(QDCellReference(r, c));
            cell->SetFromEdit(std::to_string(r * c).c_str(), nullptr, false, false);
            doc->SetCell(QDCellReference(r, c), cell);
        }
    const std::string many = SheetCSVText(*doc, CSVModule());
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 120);
    // Row 120 holds 120 * 1 to 120 * 5; the line ends around it show that the last row is complete
    // and closed.
    EXPECT_NE(many.find("\r\n120,240,360,480,600\r\n"), std::string::npos);
}

} // namespace sheet_csv_test
