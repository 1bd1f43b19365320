// Combo boxes that tell their parent, before their list opens, so the page
// can scroll the opened list into view: the parent receives message
// kOpenNotice with the combo as source, synchronously; and kClosedNotice
// once the list has closed (chosen, cancelled or left), so the page can go
// back to where it stood.
#pragma once

#include "apps/stat-engine/ListOrOffSelectComboBox.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "toolkit/widgets/KitComboBox.h"

inline constexpr unsigned short kOpenNotice = 4100, kClosedNotice = 4101;

// Sends the parent of combo the open notice when m is the combo's request
// to open or close its list.
void NotifyComboOpening(KitComboBox* combo, const KitMessage& m);
// Sends the parent of combo the closed notice when its list, open before
// the message, is closed now.
void NotifyComboClosed(KitComboBox* combo, bool wasOpen);

class ComboWithNotify : public KitComboBox {
public:
    using KitComboBox::KitComboBox;
    unsigned short Message(const KitMessage& m) override;
};

class ListComboWithNotify : public ListSelectComboBox {
public:
    using ListSelectComboBox::ListSelectComboBox;
    unsigned short Message(const KitMessage& m) override;
};

class ListOffComboWithNotify : public ListOrOffSelectComboBox {
public:
    using ListOrOffSelectComboBox::ListOrOffSelectComboBox;
    unsigned short Message(const KitMessage& m) override;
};
