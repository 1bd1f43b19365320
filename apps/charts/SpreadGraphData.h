// Chart series bound to a sheet range. A chart never copies the sheet:
// SpreadGraphData reads and writes the cells themselves; the cached kind
// keeps a copy of every value and a colour per element, refreshed by
// PrepareData, and remembers user colours across a rebuild of the series;
// the prescaled kind scales the cached values by powers of ten so that the
// chart computes with numbers near 1 (texts and stored values are always
// unscaled).
//
// Element (row, col) is the cell at (row, col) from the corner of the
// location's range, or (col, row) when the series run along sheet rows.
#pragma once

#include <vector>

#include "apps/charts/CalcGraphData.h"
#include "apps/charts/SpreadsheetGraphLocation.h"

struct ColorType;
class HistogramData;
class QDSpreadSheetDocument;
class SheetDataCell;

class SpreadGraphData : public CalcGraphData {
public:
    explicit SpreadGraphData(const SpreadsheetGraphLocation& location);

    SCReal Element(int row, int col) override;
    void SetElement(int row, int col, SCReal value) override;
    // The caption cell's text, else the sheet's row number or column letters.
    QDString RowCaption(int row) override;
    QDString ColCaption(int col) override;
    int NRows() override;
    int NCols() override;
    // Not for a formula (nor where there is no cell); any cell while a
    // picture plot is open.
    bool CanSetElement(int row, int col) override;
    bool HaveData(int row, int col) override;
    void GetSpreadsheetLocation(SpreadsheetGraphLocation& location) override;
    int SeparateCount() override { return dataRange.separateCount; }
    int SeparateKind() override { return dataRange.separateKind; }

    QDSpreadSheetDocument* Document() const;
    SheetDataCell* GetCell(int row, int col) const;
    // A data cell stored at the element's place.
    void SetCell(int row, int col, SheetDataCell* cell);
    // The element's value; err 1 when the cell is there without a real value.
    SCReal ElementWithErrorCheck(int row, int col, int& err);
    QDString DefaultRowCaption(int row);
    QDString DefaultColCaption(int col);
    bool GetColorLinkSgd() const;
    // The size of the cache: the data range's, or 51 x 3 while a picture
    // plot is open.
    int NRowsMax();
    int NColsMax();

    // A picture-plot window is open in the frame.
    static bool PicturePlotOpen();

    QDSpreadSheetSelection selection;
    QDCellRange dataRange;
    short seriesInRows;
    short captionRow, captionCol;
    QDCellRange firstBlock, secondBlock;

protected:
    // The sheet place of an element, clamped to the grid.
    QDCellReference CellOf(int row, int col) const;
    // The marking lies across or along the series.
    bool Across() const;
    bool Along() const;
};

class CachedSpreadGraphData : public SpreadGraphData {
public:
    explicit CachedSpreadGraphData(const SpreadsheetGraphLocation& location);
    // Keeps the colours that differ from the defaults for the next chart.
    ~CachedSpreadGraphData() override;

    SCReal Element(int row, int col) override;
    void SetElement(int row, int col, SCReal value) override;
    // The table never passes the cache: a range larger than the cache
    // (a picture plot's 51 x 3) is cut to it.
    int NRows() override;
    int NCols() override;
    bool HaveData(int row, int col) override;
    bool HaveOutsizedData(int row, int col) override;
    int PrepareData() override;

    virtual unsigned short ElementColor(int row, int col);
    virtual void SetElementColor(int row, int col, unsigned short colour);

    // Default colours of the chart kind (the document's when made).
    void InitCachedColorData(int type);
    void InitCachedSeparateColorData(int type);
    // The elements whose colour differs from the default of type.
    int SearchCachedUnMatchData(int type);
    int SearchCachedSeparateUnMatchData(int type);
    // Those elements recorded in the colour memory.
    void CreateCachedUnMatchData(int type);
    void CreateCachedSeparateUnMatchData(int type);
    // The recorded colours put back; with swap the colours found there go
    // into the memory instead. Entries outside the table are left out.
    void RestoreCachedUnMatchData(bool swap);
    static void ReleaseCachedUnMatchData();
    void SetPreColorSetting(int row, int col, ColorType& colour);
    // A colour chosen by the user: one element, a whole series or the bins
    // of a histogram, by the chart kind; with the colour link on it goes to
    // the cells too.
    void SetGraphColor(int row, int col, ColorType& colour, HistogramData* bins);
    void SetCacheElement(int row, int col, SCReal value);
    void SetCacheElementColor(int row, int col, unsigned short colour);
    // Palette entry n mod 5.
    static unsigned short GetDefaultColor(int n);
    int GraphKind() const { return graphType; }

    // The colour memory between two charts.
    struct RememberedColor {
        unsigned short color;
        int row, col;
    };
    static std::vector<RememberedColor>& RememberedColors();

protected:
    // The cache index of an element, -1 outside the cache.
    int CacheIndex(int row, int col);
    // The default colour of an element for type.
    unsigned short DefaultColor(int row, int col, int type);
    // The same with whether a picture plot is open already known.
    unsigned short DefaultColor(int row, int col, int type, bool plot);
    // The colour of a cell (or of the format the sheet shows there).
    unsigned short CellColor(int row, int col);
    // The character colour written to the element's cell.
    void WriteCellColor(int row, int col, unsigned short colour);

    int rowsMax, colsMax;
    std::vector<SCReal> values;
    int graphType = 0;
    std::vector<unsigned short> colors;
};

class PrescaledSpreadGraphData : public CachedSpreadGraphData {
public:
    explicit PrescaledSpreadGraphData(const SpreadsheetGraphLocation& location);

    SCReal Element(int row, int col) override;
    // The cached value as it is: scaling it and back would give the same.
    SCReal ElementForDisplay(int row, int col) override { return CachedSpreadGraphData::Element(row, col); }
    void SetElement(int row, int col, SCReal value) override;
    int PrepareData() override;
    int Shift() override { return yShift; }
    void ShiftData(SCReal& value) override;
    void UnshiftData(SCReal& value) override;
    void UnshiftData(int row, int col, SCReal& value) override;
    int XShift() override { return xShift; }
    void ShiftXData(SCReal& value) override;
    void UnshiftXData(SCReal& value) override;
    void FirstColumnSeparate(bool separate) override { firstColumnSeparate = separate; }
    void SetIndependentRows(bool independent) override { independentRows = independent; }
    void InitPrescaledColorData(int type) override { InitCachedColorData(type); }
    void CreatePrescaledUnMatchData(int type) override { CreateCachedUnMatchData(type); }
    void RestorePrescaledUnMatchData(bool swap) override { RestoreCachedUnMatchData(swap); }
    void ReleasePrescaledUnMatchData() override { ReleaseCachedUnMatchData(); }

    // True when an exponent changed.
    bool RecomputeExponent();
    void RecomputeExponent(int row0, int row1, int col0, int col1, int& shift);
    void ExponentBounds(int& lo, int& hi, int row0, int row1, int col0, int col1);

    int yShift = 0, xShift = 0;
    std::vector<int> rowShifts;
    bool firstColumnSeparate = false;
    bool independentRows = false;
};
