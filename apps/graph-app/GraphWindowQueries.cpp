#include "apps/graph-app/GraphWindowQueries.h"

#include "apps/table/SummaryTableWindow.h"
#include "apps/table/TableWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

int IsGraphFullScreen() { return 0; }

int GraphWindowOpenerCode(const KitThing*) { return 0; }

bool CheckTableDerivativeDraw() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return false;
    QDModuleWindow* active = frame->ActiveWindow();
    QDModuleWindow* other = active ? frame->OtherWindow(active) : nullptr;
    for (const unsigned char type : {TableWindow::kModuleType, SummaryTableWindow::kSummaryModuleType})
        for (QDModuleWindow* w : {active, other})
            if (w && w->ModuleType() == type)
                if (auto* table = dynamic_cast<TableWindow*>(w))
                    return table->Derivative();
    return false;
}
