// The geometry data table's columns: reordering, deleting and clearing
// them, the record that keeps them, and the clipboard item that carries
// them as text, as a matrix and as columns, with the caption code of a
// single column.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry/GeomTableDocument.h"
#include "apps/geometry/TableClipboard.h"
#include "apps/graphics/DataSets.h"
#include "cas/support/NumericFixture.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "system/Messages.h"

using namespace geomtest;

namespace {

// Drives the table's columns through GeomTableDocument and TableClipboard without a window. Column
// builds a titled data set and wraps it in a GeomTable, and Titles turns a list into one string,
// so a single comparison checks order and selection together. The document's list goes through
// reordering, copying and deleting, then through a written and reread record. Clipboard items
// carry lists of their own, which Paste adds to the document's columns.
GeomTable* Column(const char* title, std::initializer_list<const char*> values) {
    auto* data = new SimpleDataSet;
    data->name = QDString(title);
    data->values.Resize(static_cast<int>(values.size()));
    for (const char* v : values) data->values.AddDataPoint(R(v));
    return new GeomTable(data);
}

// "a* b c" for the columns' titles in order, selected ones starred.
std::string Titles(const GeomTableList& list) {
    std::string s;
    // A space goes in front of a title once the string has content, so an empty list gives an
    // empty string.
    for (int i = 0; i < list.Count(); ++i)
        s += (s.empty() ? "" : " ") + std::string(list.At(i)->data->name.Text()) + (list.At(i)->selected() ? "*" : "");
    return s;
}

class DataTable : public castest::NumericTest {};

} // namespace

TEST_F(DataTable, ColumnsReorderDeleteAndClear) {
    GeomTableDocument d;
    for (const char* t : {"a", "b", "c", "d"}) d.tables.Append(Column(t, {"1", "2"}));
    d.tables.At(1)->set_selected(true);
    d.tables.At(2)->set_selected(true);
    // The selected columns keep their order among themselves, and so do the others: a b* c* d
    // becomes b* c* a d.
    d.MoveSelectedToFront();
    EXPECT_EQ(Titles(d.tables), "b* c* a d");
    GeomTableList copies;
    d.CopySelected(copies);
    // The copies come unselected although their originals are starred.
    EXPECT_EQ(Titles(copies), "b c");
    // The copied columns are deleted through their own list; the document's b and c are still
    // there for DeleteSelected to remove.
    copies.DeleteTables();
    d.DeleteSelected();
    EXPECT_EQ(Titles(d.tables), "a d");
    d.SelectAll();
    EXPECT_EQ(Titles(d.tables), "a* d*");
    d.tables.Append(Column("long", {"1", "2", "3", "4", "5", "6", "7"}));
    // The longest column counts, here 7 against 2 for the others; with no columns the length is 0.
    EXPECT_EQ(d.tables.MaxTableLength(), 7);
    d.Clear();
    EXPECT_EQ(d.tables.Count(), 0);
    EXPECT_EQ(d.tables.MaxTableLength(), 0);
}

// Mended: the record keeps the columns (it held the header alone, so the
// table was lost); a header-only record reads as no columns.
TEST_F(DataTable, RecordKeepsTheColumns) {
    GeomTableDocument d;
    d.tables.Append(Column("Distance", {"1.5", "-2", "3"}));
    d.tables.Append(Column("y", {"7"}));
    d.tables.At(1)->set_selected(true);
    const Bytes bytes = Record([&](QDWriteFile& f) { d.Write(f); });
    GeomTableDocument back;
    streamtest::Reader in(bytes);
    // Read expects the type to be consumed already, so the caller takes it off the stream first.
    EXPECT_EQ(in.file.ReadInt(), GeomTableDocument::kDocType) << "the type first, as creators read it";
    back.Read(in.file);
    ASSERT_FALSE(in.file.ErrorFlag());
    // The star on y shows that the record keeps the selection as well as the titles and values.
    EXPECT_EQ(Titles(back.tables), "Distance y*");
    ASSERT_EQ(back.tables.At(0)->data->Count(), 3);
    // Indexing starts at 0, so 1 is the second of the values 1.5, -2 and 3.
    EXPECT_TRUE(Near((*back.tables.At(0)->data)(1), "-2"));

    // No type is written here because Read starts after it. The document still holds two columns
    // from the first record, so reading must also drop those.
    const Bytes header = Record([&](QDWriteFile& f) {
        f.WriteWord(1);
        f.WriteInt(0);
    });
    streamtest::Reader old(header);
    back.Read(old.file);
    EXPECT_FALSE(old.file.ErrorFlag());
    EXPECT_EQ(back.tables.Count(), 0);

    // This record goes on where the header-only one stops; the -1 there must raise the error flag
    // and leave no columns.
    const Bytes damaged = Record([&](QDWriteFile& f) {
        f.WriteWord(2);
        f.WriteInt(0);
        f.WriteInt(-1);
    });
    streamtest::Reader bad(damaged);
    back.Read(bad.file);
    EXPECT_TRUE(bad.file.ErrorFlag());
    EXPECT_EQ(back.tables.Count(), 0);
}

TEST_F(DataTable, ClipboardTextMatrixAndColumns) {
    auto* two = new GeomTableList;
    two->Append(Column("x", {"1", "2", "3"}));
    two->Append(Column("y", {"4"}));
    TableClipboard both(two);
    EXPECT_TRUE(both.FormatIsAvailable(QDClipboard::FormatText));
    EXPECT_TRUE(both.FormatIsAvailable(TableClipboard::kFormatTables));
    QDString text;
    ASSERT_TRUE(both.AsString(text));
    // Columns become matrix entries side by side, with as many rows as the longest column. y has
    // one value, so rows two and three keep the comma with nothing after it.
    EXPECT_STREQ(text.Text(), "[[1,4],[2,],[3,]]");
    EXPECT_EQ(both.GetTitle(), 0);

    GeomTableDocument d;
    d.tables.Append(Column("a", {"0"}));
    d.tables.At(0)->set_selected(true);
    d.Paste(&both);
    // Pasting the same item a second time shows that the first paste did not use up its columns.
    d.Paste(&both);
    EXPECT_EQ(Titles(d.tables), "a* x y x y") << "pasted columns come unselected, and again";
    // A text item holds no columns and null holds no item; both leave the count at 1+2+2 = 5.
    QDTextClipboard words("1,2");
    d.Paste(&words);
    d.Paste(nullptr);
    EXPECT_EQ(d.tables.Count(), 5);
}

TEST_F(DataTable, CaptionCodeOfOneColumn) {
    struct Case {
        const char* title;
        int code;
    };
    // The titles come from the same language table the codes are matched against, apart from the
    // literal "Circum."; a title that matches none gives 0.
    for (const Case& c : {Case{GetLang(1392), 1}, Case{GetLang(1368), 2}, Case{GetLang(841), 3},
                          Case{"Circum.", 4}, Case{GetLang(1374), 5}, Case{GetLang(1373), 6}, Case{"x", 0}}) {
        auto* one = new GeomTableList;
        one->Append(Column(c.title, {"1"}));
        TableClipboard single(one);
        EXPECT_EQ(single.GetTitle(), c.code) << c.title;
    }
    // The way back from code to title; code 0 gives an empty text.
    EXPECT_STREQ(TableClipboard::GetTitleChar(1).Text(), GetLang(1392));
    EXPECT_STREQ(TableClipboard::GetTitleChar(0).Text(), "");
}
