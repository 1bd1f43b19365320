// Where the list editor's cursor stands and what its column holds, as the
// screen shows them: the walk reads them to know which keys a user presses
// to bring the fixture's list back (a Close List entry closes it, Clear All
// empties it) and to put the cursor on one of its values.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "host/WidgetProbe.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace listplace {

struct Place {
    bool found = false;  // the list editor is the active window
    short column = 0, line = 0;
    bool named = false;  // the column shows a list's name
    int values = 0;      // the elements of the column's list
};

// Call while parked.
inline Place Read() {
    Place p;
    auto* frame = widgetprobe::FindThing<QDMainFrame>();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    if (!active || active->type != ListEditorWindowMW::kModuleType) return p;
    ListEditorWindow* grid = static_cast<ListEditorWindowMW*>(active)->Grid();
    if (!grid) return p;
    p.found = true;
    p.column = grid->Column();
    p.line = grid->Line();
    p.named = DispListData::SearchName(p.column);
    p.values = p.named ? DispListData::GetListLine(p.column) : 0;
    return p;
}

// The texts the cursor's column shows, top down, up to its first empty
// cell (call while parked); false when the list editor is not in front.
inline bool ShownColumn(std::vector<std::string>* texts) {
    auto* frame = widgetprobe::FindThing<QDMainFrame>();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    if (!active || active->type != ListEditorWindowMW::kModuleType) return false;
    ListEditorWindow* grid = static_cast<ListEditorWindowMW*>(active)->Grid();
    if (!grid) return false;
    const int slot = grid->Column() - grid->FirstColumn();
    if (slot < 0 || slot >= grid->VisibleColumns()) return false;
    for (int y = 0; y < grid->VisibleLines(); ++y) {
        KitPrompt* cell = grid->DataCell(slot, y);
        if (!cell || !cell->IsVisible() || !cell->GetText() || !*cell->GetText()) break;
        texts->push_back(cell->GetText());
    }
    return true;
}

} // namespace listplace
