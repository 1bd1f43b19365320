/*
 * Wraps the message handling of three combo box kinds so that the parent hears of a list about to
 * open and of one just closed. The overrides send the open notice, let the base class act, then
 * compare the open state before and after.
 */
#include "apps/statwizard/ComboWithNotify.h"

void NotifyComboOpening(KitComboBox* combo, const KitMessage& m) {
    // The toggle comes for closing too, so the receiver must look at isOpen.
    if (m.type != KitComboBox::MsgToggle || !combo->parent) return;
    KitMessage notice = m;
    notice.type = kOpenNotice;
    notice.source = combo;
    combo->parent->Message(notice);
}

void NotifyComboClosed(KitComboBox* combo, bool wasOpen) {
    if (!wasOpen || combo->isOpen || !combo->parent) return;
    KitMessage notice(kClosedNotice, combo->parent, combo);
    combo->parent->Message(notice);
}

unsigned short ComboWithNotify::Message(const KitMessage& m) {
    NotifyComboOpening(this, m);
    // Read before the base class can change it.
    const bool wasOpen = isOpen != 0;
    const unsigned short answer = KitComboBox::Message(m);
    NotifyComboClosed(this, wasOpen);
    return answer;
}

unsigned short ListComboWithNotify::Message(const KitMessage& m) {
    NotifyComboOpening(this, m);
    const bool wasOpen = isOpen != 0;
    const unsigned short answer = ListSelectComboBox::Message(m);
    NotifyComboClosed(this, wasOpen);
    return answer;
}

unsigned short ListOffComboWithNotify::Message(const KitMessage& m) {
    NotifyComboOpening(this, m);
    const bool wasOpen = isOpen != 0;
    const unsigned short answer = ListOrOffSelectComboBox::Message(m);
    NotifyComboClosed(this, wasOpen);
    return answer;
}
