// Cells to and from main memory: values imported from a start cell, ranges
// exported as lists, matrices and expressions.
#include <gtest/gtest.h>

#include <string>

#include "SheetFixture.h"
#include "apps/spreadsheet/MCSImportExport.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "cas/kernel/QDExpression.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"

namespace mcs_import_export_test {

// Keeps the import object in the fixture, because the tests read its first and last cell after the
// import has run.
class SheetMCS : public SheetTest {
protected:
    // Returns the import's own status, 0 for success. The pointer given through out belongs to the
    // fixture and is good only until the next import replaces it.
    int Import(const char* text, const char* at, MCSImport** out = nullptr) {
        const QDCellReference start = At(at);
        import = std::make_unique<MCSImport>(QDString(text), start.row, start.col, doc);
        if (out) *out = import.get();
        return import->ImportFromMCS();
    }
    static std::string Name(const QDCellReference& r) { return QDString(r).Text(); }
    // The search answers 0 when the variable is found; results that are not wanted are passed as
    // null.
    static bool Exists(const char* folder, const char* name, unsigned char* type = nullptr) {
        return BMCSSearchVariable(folder, name, type, nullptr, nullptr, nullptr) == 0;
    }
    std::unique_ptr<MCSImport> import;
};

TEST_F(SheetMCS, ImportedValuesFillCellsFromTheStartCell) {
    // A list runs down its column, so five values from B3 end at B7. A matrix keeps its shape, so
    // two rows of three from A1 end at C2. An expression is computed first and fills one cell.
    const struct {
        const char* text;
        const char* at;
        const char* first;
        const char* last;
        const char* cells;  // cell=shown pairs
    } cases[] = {
        {"{1,2,3,4,5}", "B3", "B3", "B7", "B3=1 B4=2 B5=3 B6=4 B7=5"},
        {"[[1,2,3][4,5,6]]", "A1", "A1", "C2", "A1=1 C1=3 A2=4 C2=6"},
        {"[[7]]", "C4", "C4", "C4", "C4=7"},
        {"2+3", "D2", "D2", "D2", "D2=5"},
        // One backslash of a doubled one stays; the text is shown as text.
        {"\"a\\\\b\"", "A1", "A1", "A1", "A1=a\\b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Empties the sheet, so that no cell of an earlier case can satisfy this one.
        doc->Destroy();
        MCSImport* im = nullptr;
        ASSERT_EQ(Import(c.text, c.at, &im), 0);
        EXPECT_EQ(Name(im->firstCell), c.first);
        EXPECT_EQ(Name(im->lastCell), c.last);
        EXPECT_EQ(doc->warning, 0);
        std::string got;
        std::string want = c.cells;
        // Walks the expected pairs and rebuilds the same text from what the sheet shows, so one
        // comparison reports all the cells. For the last pair find gives npos; min turns it into
        // the text's length, since npos + 1 would be 0 and start the loop again.
        for (size_t at = 0; at < want.size();) {
            const size_t eq = want.find('=', at), end = std::min(want.find(' ', at), want.size());
            const std::string cell = want.substr(at, eq - at);
            got += (got.empty() ? "" : " ") + cell + "=" + Shown(cell.c_str());
            at = end + 1;
        }
        EXPECT_EQ(got, want);
    }
}

TEST_F(SheetMCS, ALongListStopsAtTheLastRow) {
    // The list has 1000 values and the column 999 rows. The last value is dropped with a warning,
    // while the status is still success.
    ASSERT_EQ(Import("seq(x,x,1,1000)", "A1"), 0);
    EXPECT_EQ(Shown("A999"), "999");
    EXPECT_EQ(doc->rows, 999);
    EXPECT_EQ(doc->warning, kMsgDataOutsideRange);
    EXPECT_EQ(Name(import->lastCell), "A999");
    // A matrix that passes the last column stops at once, its area unset.
    doc->Destroy();
    // The long list left this same code behind, and the check below would pass on it without the
    // reset.
    doc->warning = 0;
    import = std::make_unique<MCSImport>(QDString("[[1,2,3]]"), 1, 63, doc);
    ASSERT_EQ(import->ImportFromMCS(), 0);
    doc->Evaluate();
    // The matrix starts in column 63, so two of its values fit and the third would need column 65.
    EXPECT_NE(doc->GetDataCell(1, 63), nullptr);
    EXPECT_NE(doc->GetDataCell(1, 64), nullptr);
    EXPECT_EQ(doc->warning, kMsgDataOutsideRange);
    EXPECT_EQ(import->lastCell, QDCellReference(0, 0));
}

TEST_F(SheetMCS, ValuesThatCannotBeImportedReportWhy) {
    // A cell can show code 251 as a value, but import refuses it and returns the code.
    EXPECT_EQ(Import("0/0", "A1"), 251);
    EXPECT_EQ(Import("1/0", "A1"), 251);
    EXPECT_NE(Import("1+", "A1"), 0);
    EXPECT_NE(Import("", "A1"), 0);
    // None of the four refused imports may leave a cell behind.
    EXPECT_EQ(doc->GetDataCell(1, 1), nullptr);
}

TEST_F(SheetMCS, RangesAreExportedAsListsMatricesAndExpressions) {
    Put("A1", "1");
    Put("A2", "2");
    Put("A3", "3");
    Put("B1", "4");
    Put("B2", "5");
    Put("B3", "6");
    doc->Evaluate();
    ActiveSheetScope active(doc);
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    // list3 names the system's third list for a list, not for a matrix.
    {
        MCSExport e(Range("A1", "A3"), QDString("list3"), QDString("work"), MCSExport::TypeList);
        EXPECT_EQ(e.ExportToMCS(), MCSExport::Exported);
        EXPECT_TRUE(Exists("system", "\xE4\x5F"));
        // Has to be checked before the matrix export below, which does create list3 in this
        // folder.
        EXPECT_FALSE(Exists("work", "list3"));
    }
    {
        MCSExport e(Range("A1", "B3"), QDString("list3"), QDString("work"), MCSExport::TypeMatrix);
        EXPECT_EQ(e.ExportToMCS(), MCSExport::Exported);
        EXPECT_TRUE(Exists("work", "list3"));
    }
    {
        MCSExport e(Range("B2", "B2"), QDString("val"), QDString("work"), MCSExport::TypeExpression);
        EXPECT_EQ(e.ExportToMCS(), MCSExport::Exported);
        EXPECT_TRUE(Exists("work", "val"));
    }
    // What was stored comes back in by import.
    doc->Destroy();
    // The sheet has just been emptied, so the numbers can only come from the stored variable.
    ASSERT_EQ(Import("list3", "C1"), 0);
    EXPECT_EQ(Column('C', 1, 3), "1,2,3");
}

TEST_F(SheetMCS, ExportsThatCannotBeStoredSayWhy) {
    Put("A1", "1");
    Put("A2", "\"text\"");
    doc->Evaluate();
    ActiveSheetScope active(doc);
    // One text cell is enough to refuse the whole matrix, and no variable is created.
    MCSExport strings(Range("A1", "A2"), QDString("m"), QDString("main"), MCSExport::TypeMatrix);
    EXPECT_EQ(strings.ExportToMCS(), MCSExport::MatrixOfStrings);
    EXPECT_FALSE(Exists("main", "m"));
    // A list leaves the text out: the rest is exported.
    MCSExport partly(Range("A1", "A3"), QDString("l"), QDString("main"), MCSExport::TypeList);
    // A3 was never filled. Either status is accepted, so the test fixes only that the list is
    // stored.
    const int status = partly.ExportToMCS();
    EXPECT_TRUE(status == MCSExport::Partly || status == MCSExport::Exported) << status;
    EXPECT_TRUE(Exists("main", "l"));
}

TEST(SheetUnescape, BackslashesMakeTheNextCharacterLiteral) {
    // The literals are escaped once more for C++: the first case is a, two backslashes, b, and
    // gives one backslash. A lone backslash at the end has no next character and is dropped.
    const struct {
        const char* stored;
        const char* text;
    } cases[] = {{"a\\\\b", "a\\b"}, {"say \\\"hi\\\"", "say \"hi\""}, {"end\\", "end"}, {"plain", "plain"}};
    for (const auto& c : cases) {
        QDExpression s;
        s.SetStringExpression(c.stored);
        // Starts with some text to show that the unescaped characters are appended and do not
        // replace it.
        QDString text("x:");
        UnescapeExpression(s.GetInternalExpression(), text);
        EXPECT_EQ(std::string(text.Text()), std::string("x:") + c.text) << c.stored;
    }
}

} // namespace mcs_import_export_test
