/*
 * Answers the graph's questions about the tables on screen by looking the windows up at the moment
 * of the call, so nothing is kept between calls.
 */
#include "apps/table/TableGraphQueries.h"

#include "apps/table/SummaryTableWindow.h"
#include "apps/table/TableWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

bool CheckTableDerivativeDraw() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return false;
    QDModuleWindow* active = frame->ActiveWindow();
    QDModuleWindow* other = active ? frame->OtherWindow(active) : nullptr;
    // The type is the outer loop, so a number table in the other window is preferred to a summary
    // table in the active one.
    for (const unsigned char type : {TableWindow::kModuleType, SummaryTableWindow::kSummaryModuleType})
        for (QDModuleWindow* w : {active, other})
            if (w && w->ModuleType() == type)
                if (auto* table = dynamic_cast<TableWindow*>(w))
                    return table->Derivative();
    return false;
}

bool SummaryTableCursorX(const KitThing* source, obcd& x) {
    const auto* table = dynamic_cast<const TableWindow*>(source);
    // A null source or a window of another class fails the cast, and x is then left as it was.
    if (!table || table->ModuleType() != SummaryTableWindow::kSummaryModuleType)
        return false;
    x = table->summaryValue;
    return true;
}
