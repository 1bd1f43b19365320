// For the fuzz targets that run the picture plot application: its sheet
// window in the main frame, and the message queue emptied without waiting.
#pragma once

#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace fuzz {

inline PicturePlotModuleWindow* picturePlotSheet() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    return frame ? dynamic_cast<PicturePlotModuleWindow*>(frame->GetModuleOfType(PicturePlotModuleWindow::kModuleType))
                 : nullptr;
}

inline void drainQueue() {
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
}

} // namespace fuzz
