#include "apps/statwizard/ComboWithNotify.h"

void NotifyComboOpening(KitComboBox* combo, const KitMessage& m) {
    if (m.type != KitComboBox::MsgToggle || !combo->parent) return;
    KitMessage notice = m;
    notice.type = kOpenNotice;
    notice.source = combo;
    combo->parent->Message(notice);
}

unsigned short ComboWithNotify::Message(const KitMessage& m) {
    NotifyComboOpening(this, m);
    return KitComboBox::Message(m);
}

unsigned short ListComboWithNotify::Message(const KitMessage& m) {
    NotifyComboOpening(this, m);
    return ListSelectComboBox::Message(m);
}

unsigned short ListOffComboWithNotify::Message(const KitMessage& m) {
    NotifyComboOpening(this, m);
    return ListOrOffSelectComboBox::Message(m);
}
