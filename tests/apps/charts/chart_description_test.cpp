// The stored chart description: its record byte by byte, what a read gives
// back, the counted handle, the description inside the sheet's stream, and
// records that cannot be whole refused as file errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/charts/CalcGraphData.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/support/StartedCasFixture.h"
#include "core/streams/MemoryFileSystem.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace chart_description_test {

using streamtest::Bytes;

QDCellRange Range(int r0, int c0, int r1, int c1) {
    QDCellRange r;
    r.Set(r0, c0, r1, c1);
    return r;
}

// Only the data range varies between these tests; the other two ranges stay default-constructed. A
// null document is enough wherever just the record is read or written.
SpreadsheetGraphLocation Location(QDSpreadSheetDocument* doc, const QDCellRange& data) {
    return SpreadsheetGraphLocation(doc, QDCellRange(), QDCellRange(), data, 0);
}

Bytes Saved(const SpreadsheetGraphDescription& d) {
    return streamtest::WriteTwoPass([&](QDWriteFile& f) { d.Write(f); });
}

// Reads a record under an object version; the stream's error code.
int Load(const Bytes& bytes, SpreadsheetGraphDescription& d, short version = 11) {
    streamtest::Reader in(bytes);
    // The version has to be set before Read, which decides by it which fields to take from the
    // bytes.
    in.file.SetObjectVersion(version);
    d.Read(in.file);
    return in.file.GetErrorCode();
}

class ChartDescription : public StartedCasTest {};

// Pins the layout by offset. The record is 112 bytes with no regressions, and each regression adds
// 8.
TEST_F(ChartDescription, TheRecordByteByByte) {
    SpreadsheetGraphDescription fresh(Location(nullptr, Range(1, 1, 5, 3)));
    fresh.graphType = SpreadsheetGraphDescription::KindColumn;
    const Bytes bytes = Saved(fresh);
    ASSERT_EQ(bytes.size(), 112u);
    // Four two-byte numbers, high byte first, in the order row, column, row, column: 1, 1, 5, 3.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 16), (Bytes{0, 1, 0, 1, 0, 5, 0, 3})) << "the data range";
    EXPECT_EQ(Bytes(bytes.begin() + 78, bytes.begin() + 80), (Bytes{0x0F, 0x00})) << "the flags, low byte first";
    // Built with an empty range, so the three columns counted below can only come from the record.
    SpreadsheetGraphDescription back(Location(nullptr, QDCellRange()));
    ASSERT_EQ(Load(bytes, back), 0);
    EXPECT_EQ(RoundedString(back.xMin, 4).Text(), std::string("0"));
    EXPECT_EQ(RoundedString(back.xMax, 4).Text(), std::string("10"));
    EXPECT_EQ(RoundedString(back.yMax, 4).Text(), std::string("10"));
    EXPECT_EQ(back.graphType, 5);
    EXPECT_EQ(back.NCols(), 3);

    // The copy keeps all of fresh's fields, so the growth from 112 to 128 bytes is the two
    // regressions alone. The bin start takes no extra room, as it already has its place in the
    // fixed part.
    SpreadsheetGraphDescription two(fresh);
    two.SetNRegressions(2);
    two.SetRegression(0, RegressionDescription{6, 1, 0xF986});
    two.SetRegression(1, RegressionDescription{1, 2, 0x0000});
    two.binStart = SCReal(QDString("2.5"));
    const Bytes longer = Saved(two);
    ASSERT_EQ(longer.size(), 128u);
    // The two halves of an entry differ in byte order: type 6 is stored low byte first, series 1
    // high byte first.
    EXPECT_EQ(Bytes(longer.begin() + 84, longer.begin() + 92), (Bytes{6, 0, 0, 0, 0, 0, 0, 1}));
    // back already holds the first record, so this also shows that a second read replaces the
    // earlier values.
    ASSERT_EQ(Load(longer, back), 0);
    ASSERT_EQ(back.nRegressions, 2);
    RegressionDescription r;
    back.GetRegression(0, r);
    EXPECT_EQ(r.type, 6);
    EXPECT_EQ(r.color, 0x633F) << "colours are not stored";
    EXPECT_EQ(RoundedString(back.binStart, 4).Text(), std::string("2.5"));
    SpreadsheetGraphDescription old(Location(nullptr, QDCellRange()));
    // The same bytes under version 2 still read without error, but the stored 2.5 is not taken up.
    ASSERT_EQ(Load(longer, old, 2), 0);
    EXPECT_EQ(RoundedString(old.binStart, 4).Text(), std::string("0")) << "version 2 has no bins";
}

// Each bad record differs from a good one in a single field, so a refusal can be traced to that
// field.
TEST_F(ChartDescription, RecordsThatCannotBeWholeAreFileErrors) {
    // Two columns allow series 0 and 1; the regression and the column series both use 1, the
    // highest valid index. With exactly one regression the offsets are: regression count at 80,
    // its type at 84, its series at 88, column count at 92, first column series at 96. Another
    // regression would move the last two by 8.
    SpreadsheetGraphDescription good(Location(nullptr, Range(1, 1, 4, 2)));
    good.SetNRegressions(1);
    good.SetRegression(0, RegressionDescription{1, 1, 0});
    good.SetNSubgraphCols(1);
    good.SetSubgraphCol(0, 1);
    const Bytes bytes = Saved(good);
    // Overwrites bytes in a new copy, leaving the length and the good record unchanged. The copy
    // is unchecked, so the offset plus the patch must stay inside the record.
    auto patched = [&](size_t at, Bytes with) {
        Bytes b = bytes;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    // The limits are tested closely where possible: series 2 is the first one past two columns,
    // and kind 14 the first past 13. The corner patch at 12 hits the second row, making it 0x0400,
    // or 1024.
    const struct {
        const char* what;
        Bytes record;
    } bad[] = {
        {"a huge regression count", patched(80, {0x10, 0, 0, 0})},
        {"a negative regression count", patched(80, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"a regression of a series past the range", patched(88, {0, 0, 0, 2})},
        {"a regression of no known kind", patched(84, {14, 0, 0, 0})},
        {"a column series past the range", patched(96, {0, 0, 0, 7})},
        {"a huge column count", patched(92, {0x7F, 0, 0, 0})},
        {"a corner outside the sheet", patched(12, {0x04, 0x00})},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        // A new description for every record, so nothing left by one failed read can affect the
        // next.
        SpreadsheetGraphDescription d(Location(nullptr, QDCellRange()));
        EXPECT_NE(Load(c.record, d), 0);
    }
    // The control: the unpatched record loads, so the errors above come from the patches.
    SpreadsheetGraphDescription d(Location(nullptr, QDCellRange()));
    EXPECT_EQ(Load(bytes, d), 0);
    EXPECT_EQ(d.GetSubgraphCol(0), 1);
    // Kind 13, the curve of a picture plot's graph function, is stored with
    // the fits and reads back.
    SpreadsheetGraphDescription function(Location(nullptr, QDCellRange()));
    ASSERT_EQ(Load(patched(84, {13, 0, 0, 0}), function), 0);
    RegressionDescription r;
    function.GetRegression(0, r);
    EXPECT_EQ(r.type, 13);
}

// A record whose corners were stored the other way round (a chart of a
// block marked up and to the left) names the same block: its three series
// and a regression on the last are read, not refused.
TEST_F(ChartDescription, CornersStoredTheOtherWayRoundNameTheSameBlock) {
    SpreadsheetGraphDescription stored(Location(nullptr, Range(1, 1, 7, 3)));
    // Both ranges are overwritten after construction, because the record's data range and the
    // selection's range are checked separately below.
    stored.location.dataRange = Range(7, 3, 1, 1);
    stored.location.selection.range = Range(7, 3, 1, 1);
    stored.SetNRegressions(1);
    stored.SetRegression(0, RegressionDescription{2, 2, 0});
    SpreadsheetGraphDescription back(Location(nullptr, QDCellRange()));
    ASSERT_EQ(Load(Saved(stored), back), 0);
    // Series 2 is valid only if the columns are counted from ordered corners: 3 - 1 + 1 = 3. Taken
    // as stored, 1 - 3 + 1 would give -1 and the regression would be refused.
    EXPECT_EQ(back.NCols(), 3);
    EXPECT_EQ(back.location.dataRange, Range(1, 1, 7, 3));
    EXPECT_EQ(back.location.selection.range.AbsRow0(), 1);
    EXPECT_EQ(back.location.selection.range.AbsCol0(), 1);
}

TEST_F(ChartDescription, TheHandleCountsAndCopiesWhenShared) {
    auto* shared = new SpreadsheetGraphDescription(Location(nullptr, Range(1, 1, 2, 2)));
    shared->graphType = 4;
    PSpreadsheetGraphDescription a(shared);
    PSpreadsheetGraphDescription b = a;
    EXPECT_EQ(shared->refCount, 2);
    // With two holders, b moves to a copy of its own and gives up its count on the shared one,
    // which drops to 1.
    b.OwnContents();
    EXPECT_NE(b.Get(), shared);
    EXPECT_EQ(b->graphType, 4);
    EXPECT_EQ(shared->refCount, 1);
    SpreadsheetGraphDescription* own = b.Get();
    b.OwnContents();
    EXPECT_EQ(b.Get(), own) << "a description held once stays";
    // a had the last count on shared, so that pointer is not used after this; b lives on through
    // its own copy.
    a.DestroyObject();
    EXPECT_EQ(b->graphType, 4);
}

// The chart goes with its sheet: written after the cells, read back with
// the marking of its data range, shared by a copy of the sheet.
TEST_F(ChartDescription, TheChartTravelsInsideTheSheetStream) {
    auto* held = new QDSpreadSheetDocument(1, 1);
    PQDDocument holder(held);
    QDSpreadSheetDocument& doc = *held;
    SheetDataCell* cell = doc.CloneDefaultDataCell(QDCellReference(1, 1));
    cell->SetFromEdit("42", nullptr, false, false);
    doc.SetCell(QDCellReference(1, 1), cell);
    QDCellRange data = Range(1, 1, 6, 2);
    // Set before the range goes into the chart's location, so that the chart's copy carries the
    // marking.
    data.separateCount = 2;
    data.separateKind = 2;
    auto* chart = new SpreadsheetGraphDescription(Location(&doc, data));
    chart->graphType = SpreadsheetGraphDescription::KindBoxWhisker;
    chart->SetNRegressions(1);
    chart->SetRegression(0, RegressionDescription{2, 1, 0});
    doc.SetActiveGraph(chart);
    // Location was given the sheet, yet the chart no longer refers to it. The sheet holds the
    // chart, so a hold in the other direction would form a cycle.
    EXPECT_EQ(chart->location.selection.Document(), nullptr) << "the chart holds no sheet";
    EXPECT_EQ(doc.GraphType(), 13);

    const Bytes bytes = streamtest::WriteTwoPass([&](QDWriteFile& f) { doc.Write(f); });
    QDSpreadSheetDocument back(1, 1);
    streamtest::Reader in(bytes);
    // The sheet's stream begins with three integers that Read does not take itself; they must be
    // consumed first or it would start at the wrong place.
    in.file.ReadInt();
    in.file.ReadInt();
    in.file.ReadInt();
    back.Read(in.file);
    ASSERT_EQ(in.file.GetErrorCode(), 0);
    ASSERT_TRUE(back.HasActiveGraph());
    EXPECT_EQ(back.GraphType(), 13);
    EXPECT_EQ(back.GetActiveGraph()->nRegressions, 1);
    EXPECT_EQ(back.GetActiveGraph()->location.dataRange.separateCount, 2);
    EXPECT_EQ(back.GetActiveGraph()->location.dataRange.separateKind, 2);
    QDString typed;
    back.GetDataCell(1, 1)->GetEditString(typed);
    EXPECT_EQ(std::string(typed.Text()), "42");

    QDSpreadSheetDocument copy(1, 1);
    copy.Copy(&back);
    // The same pointer, not an equal chart: copying a sheet adds a holder.
    EXPECT_EQ(copy.GetActiveGraph(), back.GetActiveGraph());
    // Destroying one sheet releases only its own hold, so the chart must survive in the copy.
    back.Destroy();
    EXPECT_FALSE(back.HasActiveGraph());
    EXPECT_EQ(copy.GraphType(), 13);
}

} // namespace chart_description_test
