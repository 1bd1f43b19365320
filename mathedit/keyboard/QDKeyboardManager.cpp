/*
 * Draws the notebook, passes messages on to the focused widget and builds a row of three editing
 * keys. Forwarding goes through the message queue and not through a direct call, so the caller
 * carries on before the focus has handled the message. The destructor reports back to the keyboard
 * instance, which lets an owner drop its pointer to the keypad.
 */
#include "mathedit/keyboard/QDKeyboardManager.h"

#include "mathedit/keyboard/QDKey.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

QDKeyboardManager::QDKeyboardManager(KitRect rect) : QDCKeyboadNotebook(rect, 0x0401, 9, 14, 1) {
    // Clears the bits of 0x02C0 before setting the two flags; the other status bits from the base
    // constructor stay.
    status = (unsigned short)((status & ~0x02C0) | StatusInFront | StatusNonClient);
}

QDKeyboardManager::~QDKeyboardManager() { QDKeyboardInstance::OnDestroyKeyboard(this); }

void QDKeyboardManager::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    DrawTabs(0);
    DrawTabs(1);
    DrawChildren();
    scr->EndDraw();
}

KitRect QDKeyboardManager::GetMyRectFromAppRect(KitRect r) {
    r += 3;
    return r;
}

void QDKeyboardManager::ForwardMessageToCurrentThing(KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    if (!pm || !pm->inputThing || !MessageQueue()) return;
    // The parameter is a reference, so the caller's own message is retargeted, but only once focus
    // and queue are known to exist.
    m.target = pm->inputThing;
    MessageQueue()->Push(&m);
}

void QDKeyboardManager::AddEditButtons() {
    static const struct {
        KitBitmap* bitmap;
        unsigned short id;
    } kEditKeys[3] = {{&gbCutXBitmap, 1026}, {&gbCopyArrowKeyPadBitmap, 1027}, {&gbPasteArrowKeyPadBitmap, 1028}};
    for (int i = 0; i < 3; ++i) {
        // The keys are 33 wide at a pitch of 36, which leaves gaps of 3. With fullRect.right at
        // 317 they start at 212, 248 and 284, and the last ends at 317.
        const short left = static_cast<short>(fullRect.right - 105 + 36 * i);
        auto* key = new QDKey(KitRect(left, static_cast<short>(fullRect.top + 2), static_cast<short>(left + 33),
                                      static_cast<short>(fullRect.top + 23)),
                              "", kEditKeys[i].id, 0xA000);
        key->SetBitmap(kEditKeys[i].bitmap);
        Add(key, 0);
    }
}
