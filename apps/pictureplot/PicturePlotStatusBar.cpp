#include "apps/pictureplot/PicturePlotStatusBar.h"

#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned char kGraphModule = 243;

} // namespace

PicturePlotStatusBar::PicturePlotStatusBar() { UpdateStatus(); }

void PicturePlotStatusBar::UpdateStatus() {
    KitScreen* s = Screen();
    if (!s) return;
    s->Invalidate(fullRect);
    Draw();
}

void PicturePlotStatusBar::SliderStatusBar(int show, QDString text) {
    if (id != 0) return;
    if (show) {
        // The fields are made again: showing twice leaves one of each.
        for (KitThing* c = first; c;) {
            KitThing* following = c->next;
            if (c->type == KitPrompt::TypePrompt) Destroy(c);
            c = following;
        }
        lastField = nullptr;
        AddTextField(kMessageWidth, kMessageField, text.Text());
        AddTextField(kSliderWidth, kSliderField, kSliderText);
    } else {
        SetTextField(kSliderField, "");
    }
    if (KitScreen* s = Screen()) s->Invalidate(fullRect);
}

unsigned short PicturePlotStatusBar::Message(const KitMessage& m) {
    if (m.type != kSliderSignal) return KitButtonStatusBar::Message(m);
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (frame && frame->GetModuleOfType(kGraphModule) && id == 0) {
        SetTextField(kSliderField, "");
        UpdateStatus();
    }
    return 0;
}

void UpdateCurrentMode(int mode) {
    char folder[] = "@APLWORK";
    char name[] = "@PPMODE";
    BMCSDeleteVariable(folder, name);
    ClibWriteValINT(folder, name, mode);
}
