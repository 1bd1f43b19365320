// A range bound to a sheet. The clipboard, paste and the chart description
// keep one; OwnContents turns a selection of the live sheet into a private
// copy of its cells that still knows where they came from.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"
#include "core/streams/QDDocument.h"

class QDSpreadSheetDocument;

class QDSpreadSheetSelection : public PQDDocument {
public:
    // No sheet, the whole range.
    QDSpreadSheetSelection() = default;
    // Holds doc (counted) and a normalised copy of range.
    QDSpreadSheetSelection(QDSpreadSheetDocument* doc, const QDCellRange& range);
    QDSpreadSheetSelection(const QDSpreadSheetSelection& other) = default;
    QDSpreadSheetSelection& operator=(const QDSpreadSheetSelection& other);
    virtual ~QDSpreadSheetSelection() = default;

    QDSpreadSheetDocument* Document() const;
    // Lets go of the held sheet and holds doc (or nothing).
    void SetDocument(QDSpreadSheetDocument* doc);
    // The range's cells copied into a new sheet from (1, 1), shared with
    // the source until either side writes; false (and no sheet) when the
    // copy fails. Without a sheet there is nothing to copy: true.
    bool OwnContents();

    int SourceHeight() const;
    int SourceWidth() const;
    // The held sheet's rows when h is smaller, else the smaller of h and
    // the range's height; PasteWidth alike with columns.
    int PasteHeight(int h) const;
    int PasteWidth(int w) const;
    static int real_size(int a, int lo, int hi) { return a < lo ? lo : (a < hi ? a : hi); }
    // The range moved so that it starts at row 1 and column 1 (a 0 part,
    // all rows or columns, stays 0).
    QDCellRange GetRelativeRange() const;

    QDCellRange range;
};
