// Chart series over a sheet range: the cells they read in either
// orientation, captions, holes and written values; the power-of-ten
// scaling of the prescaled series; default colours, the colour link and
// the colour memory between two series.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/charts/SpreadGraphData.h"
#include "apps/spreadsheet/SheetCell.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "tests/apps/spreadsheet/SheetFixture.h"

namespace sheet_chart_data_test {

std::string Text(const SCReal& v) { return RoundedString(v, 10).Text(); }

class SheetChartData : public SheetTest {
protected:
    SpreadsheetGraphLocation Location(const char* a, const char* b, short rows = 0) {
        return SpreadsheetGraphLocation(doc, QDCellRange(), QDCellRange(), Range(a, b), rows);
    }
    // Cells of column A from A1 down.
    void Column(const std::vector<const char*>& values) {
        for (size_t i = 0; i < values.size(); ++i) Put(("A" + std::to_string(i + 1)).c_str(), values[i]);
        doc->Evaluate();
    }
};

TEST_F(SheetChartData, SeriesReadTheCellsInEitherOrientation) {
    Put("A1", "1");
    Put("B1", "2");
    Put("C1", "3");
    Put("A2", "4");
    Put("B2", "=A2*2");
    Put("C2", "\"text\"");
    doc->Evaluate();

    PCalcGraphData down(new SpreadGraphData(Location("A1", "C2")));
    EXPECT_EQ(down->NRows(), 2);
    EXPECT_EQ(down->NCols(), 3);
    EXPECT_EQ(Text(down->Element(1, 1)), "8");
    EXPECT_FALSE(down->HaveData(1, 2)) << "a text is a hole";
    EXPECT_TRUE(down->CanSetElement(0, 1));
    EXPECT_FALSE(down->CanSetElement(1, 1)) << "a formula is not changed from a chart";
    EXPECT_EQ(std::string(down->RowCaption(1).Text()), "2");
    EXPECT_EQ(std::string(down->ColCaption(2).Text()), "C");

    PCalcGraphData across(new SpreadGraphData(Location("A1", "C2", 1)));
    EXPECT_EQ(across->NRows(), 3);
    EXPECT_EQ(across->NCols(), 2);
    EXPECT_EQ(Text(across->Element(2, 0)), "3") << "element (2, 0) is C1";
    EXPECT_EQ(std::string(across->RowCaption(2).Text()), "C");
    EXPECT_EQ(std::string(across->ColCaption(1).Text()), "2");

    // A caption row names the series.
    SpreadsheetGraphLocation captioned = Location("A2", "C2");
    captioned.captionRow = -1;
    PCalcGraphData named(new SpreadGraphData(captioned));
    EXPECT_EQ(std::string(named->ColCaption(1).Text()), "2");

    // A value set from the chart is an entered number in its cell.
    down->SetElement(0, 1, SCReal(QDString("7.5")));
    EXPECT_EQ(Shown("B1"), "7.5");
    EXPECT_EQ(Edit("B1"), "7.5");
}

// A block marked with the pen from any corner: the range arrives with its
// corners as the pen went, and the series are those of the block all the same.
TEST_F(SheetChartData, ABlockMarkedFromAnyCornerGivesTheSameSeries) {
    for (const char* cell : {"A1", "B1", "C1", "A2", "B2", "C2"}) Put(cell, std::to_string(cell[0] - 'A' + 10 * (cell[1] - '0')).c_str());
    doc->Evaluate();
    const struct {
        const char *from, *to;
    } marks[] = {{"A1", "C2"}, {"C2", "A1"}, {"A2", "C1"}, {"C1", "A2"}};
    for (short rows : {0, 1})
        for (const auto& m : marks) {
            SCOPED_TRACE(std::string(m.from) + " to " + m.to + (rows ? " in rows" : " in columns"));
            const SpreadsheetGraphLocation l(doc, QDCellRange(), Range(m.from, m.to), Range(m.from, m.to), rows);
            for (PCalcGraphData series : {PCalcGraphData(new SpreadGraphData(l)),
                                          PCalcGraphData(new CachedSpreadGraphData(l))}) {
                series->PrepareData();
                ASSERT_EQ(series->NRows(), rows ? 3 : 2);
                ASSERT_EQ(series->NCols(), rows ? 2 : 3);
                // Element (row 1, column 2) is C2 down the columns, B2 along the rows.
                EXPECT_EQ(Text(series->Element(1, rows ? 1 : 2)), rows ? "21" : "22");
                EXPECT_EQ(std::string(series->ColCaption(0).Text()), rows ? "1" : "A");
            }
        }
}

TEST_F(SheetChartData, ValuesAreScaledByPowersOfTenForDrawing) {
    const struct {
        std::vector<const char*> values;
        int shift;
    } cases[] = {
        {{"1000000", "2000000", "3000000"}, -6},
        {{"0.5", "2000000000"}, -7},
        {{"0.001", "9999", "-", "0"}, 0},
        {{"-0.00000003", "0.0000005"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values[0]);
        doc->Destroy();
        doc->Validate();
        Column(c.values);
        PCalcGraphData series(new PrescaledSpreadGraphData(Location("A1", ("A" + std::to_string(c.values.size())).c_str())));
        EXPECT_EQ(series->PrepareData(), c.shift != 0);
        EXPECT_EQ(series->Shift(), c.shift);
    }

    doc->Destroy();
    doc->Validate();
    Column({"10000", "100000", "2000000"});
    PCalcGraphData series(new PrescaledSpreadGraphData(Location("A1", "A2")));
    series->PrepareData();
    EXPECT_EQ(series->Shift(), -4);
    EXPECT_EQ(Text(series->Element(1, 0)), "10");
    EXPECT_EQ(std::string(series->ValueString(1, 0).Text()), "100000") << "texts are unscaled";
    // The scaled values still lie between 10^-4 and 10^4: the shift stays.
    Put("A2", "1000000");
    doc->Evaluate();
    EXPECT_EQ(series->PrepareData(), 0);
    EXPECT_EQ(series->Shift(), -4);
    // A value dragged to 50 (scaled) is 500000 in its cell.
    series->SetElement(0, 0, SCReal(QDString("50")));
    EXPECT_EQ(Shown("A1"), "500000");
}

TEST_F(SheetChartData, ColoursFollowTheKindTheLinkAndTheColourMemory) {
    for (const char* cell : {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2"}) Put(cell, "1");
    doc->Evaluate();
    CachedSpreadGraphData::ReleaseCachedUnMatchData();
    {
        auto* scatter = new CachedSpreadGraphData(Location("A1", "D2"));
        PCalcGraphData hold(scatter);
        scatter->InitCachedColorData(4);
        EXPECT_EQ(scatter->ElementColor(0, 0), 0x633F);
        EXPECT_EQ(scatter->ElementColor(0, 1), 0x633F);
        EXPECT_EQ(scatter->ElementColor(0, 2), 0xF986);
        EXPECT_EQ(scatter->ElementColor(0, 3), 0x0660);
        scatter->InitCachedColorData(11);
        EXPECT_EQ(scatter->ElementColor(1, 0), 0xF986) << "pie slices differ by row";
        // A user colour is remembered when the series goes.
        scatter->SetElementColor(1, 3, 0x0000);
    }
    ASSERT_EQ(CachedSpreadGraphData::RememberedColors().size(), 1u);
    EXPECT_EQ(CachedSpreadGraphData::RememberedColors()[0].row, 1);

    // A smaller series leaves out what lies outside it; the next one of
    // the same size takes the colour.
    auto* small = new CachedSpreadGraphData(Location("A1", "B1"));
    PCalcGraphData holdSmall(small);
    small->RestoreCachedUnMatchData(false);
    auto* again = new CachedSpreadGraphData(Location("A1", "D2"));
    PCalcGraphData holdAgain(again);
    again->InitCachedColorData(11);
    again->RestoreCachedUnMatchData(false);
    EXPECT_EQ(again->ElementColor(1, 3), 0x0000);

    // With the colour link on the cells' own colours are taken.
    doc->GetDataCell(2, 2)->SetCharColor(0x0660);
    doc->SetColorLink(true);
    again->PrepareData();
    EXPECT_EQ(again->ElementColor(1, 1), 0x0660);
    EXPECT_EQ(again->ElementColor(0, 1), 0x0000);
}

// While a picture plot is open its sheet charts at most 51 points of 3
// columns: a larger range is cut to the cache, never written past it; and
// the picture plot can turn the scaling off.
TEST_F(SheetChartData, APicturePlotSheetKeepsToItsCache) {
    for (int r = 1; r <= 60; ++r)
        for (const char* col : {"A", "B", "C", "D"}) Put((col + std::to_string(r)).c_str(), std::to_string(r * 1000000).c_str());
    doc->Evaluate();
    kit->base->type = 244;
    CachedSpreadGraphData::ReleaseCachedUnMatchData();
    {
        auto* big = new PrescaledSpreadGraphData(Location("A1", "D60"));
        PCalcGraphData hold(big);
        big->PrepareData();
        EXPECT_EQ(big->NRows(), 51);
        EXPECT_EQ(big->NCols(), 3);
        EXPECT_TRUE(big->HaveData(50, 2));
        EXPECT_FALSE(big->HaveData(55, 3));
        EXPECT_EQ(big->Shift(), -6) << "scaled while @PPMODE is missing";
        big->SetElementColor(50, 2, 0x0000);
    }
    ASSERT_EQ(CachedSpreadGraphData::RememberedColors().size(), 1u);
    auto* small = new CachedSpreadGraphData(Location("A1", "B2"));
    PCalcGraphData hold(small);
    small->RestoreCachedUnMatchData(true);
    EXPECT_EQ(CachedSpreadGraphData::RememberedColors()[0].color, 0x0000) << "nothing was swapped outside the table";

    char folder[9] = "@APLWORK", name[9] = "@PPMODE";
    BMCSCreateFolder(folder, nullptr);
    ASSERT_EQ(ClibWriteValINT(folder, name, 0), 0);
    PCalcGraphData asIs(new PrescaledSpreadGraphData(Location("A1", "C3")));
    asIs->PrepareData();
    EXPECT_EQ(asIs->Shift(), 0);
    kit->base->type = 203;
}

} // namespace sheet_chart_data_test
