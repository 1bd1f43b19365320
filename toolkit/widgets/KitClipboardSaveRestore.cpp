/*
 * The constructor swaps the clipboard and the destructor swaps it back, so the copied text has to
 * be read while the object lives.
 */
#include "toolkit/widgets/KitClipboardSaveRestore.h"

#include "core/QDClipboard.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"

KitClipboardSaveRestore::KitClipboardSaveRestore(KitThing* target) : m_save(new ClipboardSave) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return;
    pm->SaveAndSetClipboard(new QDTextClipboard(""), *m_save);
    if (KitMessageQueue* queue = KitThing::MessageQueue()) {
        KitMessage copy(MsgCopy, target, nullptr, MsgCopy);
        queue->Push(&copy);
        // Runs the queued copy now, so that the clipboard is filled before the constructor
        // returns.
        queue->Flush();
    }
}

KitClipboardSaveRestore::~KitClipboardSaveRestore() {
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->RestoreClipboard(*m_save);
    delete m_save;
}
