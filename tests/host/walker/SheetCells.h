// Where the walk finds a cell of the sheet in front (the spreadsheet's, or
// the picture plot's data sheet), so that it can tap or drag over cells as
// a user does.
#pragma once

#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "host/WidgetProbe.h"
#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace sheetcells {

// The cell's centre on the screen, in the sheet shown (beside it the frame
// may show a chart); false when no sheet is shown or the cell lies outside
// it (call while parked).
inline bool CellCentre(int row, int column, KitPoint* at) {
    SpreadSheetWindow* grid = nullptr;
    if (KitThing::Presentation())
        widgetprobe::Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (auto* g = dynamic_cast<SpreadSheetWindow*>(t); g && g->IsVisible()) grid = g;
            return grid != nullptr;
        });
    if (!grid) return false;
    const KitRect r = grid->OnScreenRectFromCell(QDCellReference(row, column));
    if (r.right <= r.left || r.bottom <= r.top || !grid->fullRect.Contains(r)) return false;
    *at = widgetprobe::Centre(r);
    return true;
}

}  // namespace sheetcells
