#include "mathedit/keyboard/QDKeyboardManager.h"

#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

QDKeyboardManager::QDKeyboardManager(KitRect rect) : QDCKeyboadNotebook(rect, 0x0401, 9, 14, 1) {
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
    m.target = pm->inputThing;
    MessageQueue()->Push(&m);
}
