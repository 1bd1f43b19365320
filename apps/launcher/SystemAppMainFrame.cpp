/*
 * Hosts one SystemAppFrame as both the top and the base window of its frame.
 * StartSystemApplication lays that frame over the whole virtual screen, adds it to the
 * presentation manager and then moves the default focus to its active window.
 */
#include "apps/launcher/SystemAppMainFrame.h"

#include "apps/shared/registry/RegistryGroups.h"
#include "apps/system/sysapp/SystemAppFrame.h"
#include "core/storage/cFile.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"

SystemAppMainFrame::SystemAppMainFrame(const KitRect& rect) : AppFrame(rect, 17) {
    Resist_RuncasMake();
    module = new SystemAppFrame(QDMainFrame::FullAppRectangle(), this);
    SetTopWindow(module, true);
    SetBaseWindow(module);
}

void StartSystemApplication(KitPresentationManager* pm) {
    // Without a manager nothing is created and the disk is not started either.
    if (!pm) return;
    const KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    cFile_StartDisk();
    auto* frame = new SystemAppMainFrame(whole);
    pm->Add(frame, 1);
    if (QDModuleWindow* active = frame->ActiveWindow()) pm->MoveDefaultFocusTree(active);
    if (KitScreen* scr = KitThing::Screen()) scr->EndDraw();
}
