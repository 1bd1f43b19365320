#include "apps/graph-app/ReplaceModuleWindow.h"

#include "apps/launcher/AppFrame.h"
#include "apps/launcher/PlainModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

KitThing* ReplaceModuleWindow(short code, void*, int, bool) {
    auto* frame = dynamic_cast<AppFrame*>(QDWindow::GetMainFrame());
    if (!frame)
        return nullptr;
    PlainModuleWindow* old = frame->ActiveWindow();
    const KitRect area = old ? old->fullRect : frame->FullAppRectangle();
    auto* window = new PlainModuleWindow(area, frame->App(), static_cast<unsigned short>(code));
    const bool wasBottom = old && old == frame->BottomWindow();
    if (old)
        frame->Destroy(old);
    frame->Add(window, 1);
    if (wasBottom)
        frame->SetBottomWindow(window);
    else
        frame->SetBaseWindow(window);
    frame->SetActiveWindow(window);
    return window;
}
