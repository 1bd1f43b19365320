// A sheet's active chart: where its data lie, the view window, the kind,
// the axes style, display flags, the regressions drawn on it, the series
// drawn as columns in a line-and-column chart and the histogram bins. The
// sheet document holds it through a counted handle and stores it after its
// cells.
#pragma once

#include <vector>

#include "apps/charts/SpreadsheetGraphLocation.h"
#include "core/SCReal.h"

class QDReadFile;
class QDWriteFile;

struct RegressionDescription {
    static constexpr unsigned short kReadColor = 0x633F;

    int type = 0;    // a regression_type
    int series = 0;  // the chart data column it belongs to
    unsigned short color = kReadColor;

    void Write(QDWriteFile& file) const;
    // The colour is not stored: a read entry has the default.
    void Read(QDReadFile& file);
};

class SpreadsheetGraphDescription {
public:
    // Chart kinds.
    enum : int {
        KindLine = 1,
        KindStackedLine = 2,
        KindStacked100Line = 3,
        KindScatter = 4,
        KindColumn = 5,
        KindBar = 6,
        KindStackedColumn = 7,
        KindStacked100Column = 8,
        KindStackedBar = 9,
        KindStacked100Bar = 10,
        KindPie = 11,
        KindLineAndColumn = 12,
        KindBoxWhisker = 13,
        KindHistogram = 14,
    };
    // flags: markers, lines, automatic bins, outliers shown.
    enum : unsigned short { FlagMarkers = 1, FlagLines = 2, FlagAutoBins = 4, FlagOutliers = 8 };
    // The stored record without its arrays.
    static constexpr int kRecordBytes = 112;

    explicit SpreadsheetGraphDescription(const SpreadsheetGraphLocation& location);
    SpreadsheetGraphDescription(const SpreadsheetGraphDescription& other);
    SpreadsheetGraphDescription& operator=(const SpreadsheetGraphDescription& other);
    ~SpreadsheetGraphDescription();
    // Every field but the count and the location's colour-link copy.
    void CopyContents(const SpreadsheetGraphDescription& other);

    void SetNRegressions(int n);
    void SetRegression(int i, const RegressionDescription& r);
    void GetRegression(int i, RegressionDescription& r) const;
    void SetNSubgraphCols(int n);
    void SetSubgraphCol(int i, int col);
    int GetSubgraphCol(int i) const;

    void Write(QDWriteFile& file) const;
    // A record that cannot be whole (counts past what the stream holds,
    // regressions of an unknown kind, series or columns the data range
    // does not have, corners outside the sheet) is a file error.
    void Read(QDReadFile& file);
    // The series of the data range: the bound of every series index.
    int NCols() const;

    short refCount = 0;
    SCReal xMin, xMax, yMin, yMax;
    int nRegressions = 0;
    SpreadsheetGraphLocation location;
    std::vector<RegressionDescription> regressions;
    int graphType = 0;
    int graphStyle = 0;
    unsigned short flags = FlagMarkers | FlagLines | FlagAutoBins | FlagOutliers;
    int nSubgraphCols = 0;
    std::vector<int> subgraphCols;
    SCReal binStart, binWidth;
};

class PSpreadsheetGraphDescription {
public:
    PSpreadsheetGraphDescription() = default;
    explicit PSpreadsheetGraphDescription(SpreadsheetGraphDescription* description);
    PSpreadsheetGraphDescription(const PSpreadsheetGraphDescription& other);
    PSpreadsheetGraphDescription& operator=(const PSpreadsheetGraphDescription& other);
    ~PSpreadsheetGraphDescription();

    void SetObject(SpreadsheetGraphDescription* description);
    void DestroyObject();
    // A private copy when the description is shared.
    void OwnContents();

    SpreadsheetGraphDescription* Get() const { return object; }
    SpreadsheetGraphDescription* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

    // The counting, for holders that keep a bare pointer (the sheet).
    static void Hold(SpreadsheetGraphDescription* description);
    static void Release(SpreadsheetGraphDescription* description);

private:
    SpreadsheetGraphDescription* object = nullptr;
};
