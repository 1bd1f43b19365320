/*
 * Binds a cell range to a counted sheet and can swap that sheet for a private copy of the range's
 * cells. The range keeps its original position after the swap, so a paste can work out how far the
 * block moved.
 */
#include "apps/spreadsheet/QDSpreadSheetSelection.h"

#include <algorithm>
#include <new>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"

QDSpreadSheetSelection::QDSpreadSheetSelection(QDSpreadSheetDocument* doc, const QDCellRange& r)
    : PQDDocument(doc), range(r) {
    range.Normalize();
}

QDSpreadSheetSelection& QDSpreadSheetSelection::operator=(const QDSpreadSheetSelection& other) {
    PQDDocument::operator=(other);
    range = other.range;
    return *this;
}

QDSpreadSheetDocument* QDSpreadSheetSelection::Document() const {
    return static_cast<QDSpreadSheetDocument*>(Get());
}

void QDSpreadSheetSelection::SetDocument(QDSpreadSheetDocument* doc) { SetObject(doc); }

bool QDSpreadSheetSelection::OwnContents() {
    QDSpreadSheetDocument* source = Document();
    if (!source) return true;
    auto* copy = new (std::nothrow) QDSpreadSheetDocument(1, 1);
    // The range is left as it was. If the copy fails, the source is let go too, so Document() is
    // null afterwards.
    if (!copy || !copy->Copy(source, range)) {
        delete copy;
        SetDocument(nullptr);
        return false;
    }
    SetDocument(copy);
    return true;
}

int QDSpreadSheetSelection::SourceHeight() const { return Document() ? Document()->rows : 0; }

int QDSpreadSheetSelection::SourceWidth() const { return Document() ? Document()->columns : 0; }

int QDSpreadSheetSelection::PasteHeight(int h) const {
    // With a source of 3 rows and a range of 10, h = 2 gives 3, h = 5 gives 5 and h = 12 gives 10.
    if (h < SourceHeight()) return SourceHeight();
    return std::min(h, range.Height());
}

int QDSpreadSheetSelection::PasteWidth(int w) const {
    if (w < SourceWidth()) return SourceWidth();
    return std::min(w, range.Width());
}

QDCellRange QDSpreadSheetSelection::GetRelativeRange() const {
    QDCellRange r(range);
    // Rows 4 to 6 give dr = 3 and become rows 1 to 3.
    const int dr = range.row0 == 0 ? 0 : range.AbsRow0() - 1;
    const int dc = range.col0 == 0 ? 0 : range.AbsCol0() - 1;
    r.Set(range.row0 == 0 ? 0 : range.AbsRow0() - dr, range.col0 == 0 ? 0 : range.AbsCol0() - dc,
          range.AbsRow1() - dr, range.AbsCol1() - dc);
    return r;
}
