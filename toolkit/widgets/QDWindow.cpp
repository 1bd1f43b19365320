#include "toolkit/widgets/QDWindow.h"

#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"

QDMainFrame* QDWindow::GetMainFrame() {
    KitPresentationManager* pm = KitThing::Presentation();
    for (KitThing* t = pm ? pm->first : nullptr; t; t = t->next)
        if (t->type == QDMainFrame::kWindowType)
            if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                return frame;
    return nullptr;
}
