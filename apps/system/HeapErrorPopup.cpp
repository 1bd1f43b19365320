#include "apps/system/HeapErrorPopup.h"

#include "apps/system/dialogs/PopupParts.h"
#include "apps/system/dialogs/StartupPopups.h"
#include "apps/system/dialogs/SystemPopupArt.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"

namespace heap_error_popup {

int modalRun(HeapErrorPopup* popup) { return popup->RunModal(popup->runFlush, popup->runDestroyAfter); }

HeapErrorPopupRun current = modalRun;

KitRect centred() { return FixedPopupRect(10, 130, 308, 260); }

} // namespace heap_error_popup

HeapErrorPopup::HeapErrorPopup(bool start)
    : KitDialog(heap_error_popup::centred(), GetLangText(340), nullptr, 0) {
    notice.startSequence = start;
    const KitRect& c = clientRect;
    popup::AddText(this,
                   KitRect(static_cast<short>(c.left + 12 + gbwarningBitmap.width), static_cast<short>(c.top + 10),
                           static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 42)),
                   GetLangText(430));
    popup::AddButton(this, popup::Place::Centre, 93, 1002);
}

unsigned short HeapErrorPopup::Message(const KitMessage& m) {
    if (m.type == MsgShow) Resize(heap_error_popup::centred());
    notice.Note(this, m.type, false);
    return KitDialog::Message(m);
}

void HeapErrorPopup::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The sign in the dialog's own pass: drawn after that pass has ended it
    // would not reach the screen.
    scr->BeginDraw(this);
    KitDialog::Draw();
    if (IsVisible())
        scr->Bitmap(this, KitPoint(static_cast<short>(clientRect.left + 12), static_cast<short>(clientRect.top + 5)),
                    &gbwarningBitmap, 0, 0);
    scr->EndDraw();
}

unsigned short HeapErrorPopup::RunModal(bool flush, bool destroyAfter) {
    const unsigned short r = KitDialog::ExecuteFlush(flush, destroyAfter);
    notice.AfterRun(this);
    return r;
}

unsigned short HeapErrorPopup::ExecuteFlush(bool flush, bool destroyAfter) {
    runFlush = flush;
    runDestroyAfter = destroyAfter;
    return static_cast<unsigned short>(heap_error_popup::current(this));
}

HeapErrorPopupRun SetHeapErrorPopupRun(HeapErrorPopupRun run) {
    HeapErrorPopupRun previous = heap_error_popup::current;
    heap_error_popup::current = run ? run : heap_error_popup::modalRun;
    return previous;
}
