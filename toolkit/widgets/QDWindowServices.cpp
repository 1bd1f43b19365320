#include "toolkit/widgets/QDWindowServices.h"

#include "core/SystemHooks.h"
#include "core/storage/MCSPrimitives.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/SystemFlags.h"

KitRect GetToolbarButtonRect() { return KitRect(0, 0, 41, 36); }

void FreeAllCaptures() {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return;
    // A release that cannot free the owner ends the loop instead of spinning.
    for (KitThing* owner = pm->GetPointerOwner(); owner; owner = pm->GetPointerOwner()) {
        pm->ReleasePointer(owner);
        if (pm->GetPointerOwner() == owner)
            break;
    }
}

void FreeUndoAndClip() {
    if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
        frame->SetUndoThing(nullptr);
        frame->SetClipboard(nullptr);
    }
}

void PushSysChangedMessage(short code) {
    KitMessageQueue* queue = KitThing::MessageQueue();
    if (!queue)
        return;
    queue->Flush();
    KitMessage m(MsgSystemSettingsChanged, nullptr, nullptr, static_cast<unsigned short>(code));
    queue->FoldEnd(&m);
}

bool ModalRunDismissed(int id) {
    return id == 1000 || id == 1003 || id == 1005 || id == 1007 || id == 1021;
}

void ExecuteModeDialog(KitWindow* dialog, short code) {
    if (!dialog)
        return;
    if (!ModalRunDismissed(dialog->Execute()))
        PushSysChangedMessage(code);
}

KitThing* FindVScroll(KitThing* thing) {
    for (KitThing* t = thing ? thing->first : nullptr; t; t = t->next) {
        if (t->type == KitVScroll::TypeVScroll)
            return t;
        if (KitThing* found = FindVScroll(t))
            return found;
    }
    return nullptr;
}

void DoVariableManager() {
    MCSRedrawFlags saved;
    saved.Read();
    BMCSSetReDrawOff();
    MCSRedrawFlags baseline;
    baseline.Read();
    systemHooks().VariableManagerMain();
    MCSRedrawFlags result;
    result.Read();
    if (result != baseline)
        PushSysChangedMessage(1904);
    // The flags set before the run stay set, and so do those the manager set.
    if (baseline != saved) {
        for (int k = 0; k < 4; ++k) saved.words[k] |= result.words[k];
        saved.Write();
    }
}
