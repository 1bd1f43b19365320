// The running Spreadsheet's grid as the whole-program tests read it: each
// read parks the calculator for its moment.
#pragma once

#include "WidgetProbe.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "toolkit/kit/KitRect.h"

namespace sheetprobe {

// The shown Spreadsheet window with its grid, or null (call while parked).
inline SpreadSheetModuleWindow* Sheet() {
    auto* w = widgetprobe::FindThing<SpreadSheetModuleWindow>();
    return w && w->IsVisible() && w->Grid() ? w : nullptr;
}

inline QDCellReference Cursor() {
    QDCellReference c;
    widgetprobe::Parked([&] {
        if (SpreadSheetModuleWindow* w = Sheet()) c = w->Grid()->GetCursor();
    });
    return c;
}

// Where the cell is drawn; empty when no grid is shown.
inline KitRect CellRect(QDCellReference cell) {
    KitRect r;
    widgetprobe::Parked([&] {
        if (SpreadSheetModuleWindow* w = Sheet()) r = w->Grid()->OnScreenRectFromCell(cell);
    });
    return r;
}

} // namespace sheetprobe
