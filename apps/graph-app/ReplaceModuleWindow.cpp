#include "apps/graph-app/ReplaceModuleWindow.h"

#include "apps/launcher/AppFrame.h"
#include "apps/launcher/PlainModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

KitThing* ReplaceModuleWindow(short code, void*, int, bool) {
    auto* frame = dynamic_cast<AppFrame*>(QDWindow::GetMainFrame());
    if (!frame)
        return nullptr;
    QDModuleWindow* old = frame->ActiveWindow();
    const KitRect area = old ? old->fullRect : QDMainFrame::FullAppRectangle();
    auto* window = new PlainModuleWindow(area, frame, frame->App(), static_cast<unsigned short>(code));
    if (!old) {
        frame->SetTopWindow(window, true);
        frame->SetBaseWindow(window);
        return window;
    }
    const bool wasBase = old == frame->BaseWindow();
    frame->ReplaceWindow(old, window, true);
    if (wasBase)
        frame->SetBaseWindow(window);
    return window;
}
