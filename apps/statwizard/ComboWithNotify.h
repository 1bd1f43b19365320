// Combo boxes that tell their parent, before their list opens, so the page
// can scroll the opened list into view: the parent receives message
// kOpenNotice with the combo as source, synchronously.
#pragma once

#include "apps/stat-engine/ListOrOffSelectComboBox.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "toolkit/widgets/KitComboBox.h"

inline constexpr unsigned short kOpenNotice = 4100;

// Sends the parent of combo the open notice when m is the combo's request
// to open or close its list.
void NotifyComboOpening(KitComboBox* combo, const KitMessage& m);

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
