// The power-properties popup: the auto power-off time (10 or 60 minutes)
// and the backlight duration (30 s, 1, 3 or 10 minutes) as two drop-down
// lists; Set stores both. A time the lists do not offer shows the first
// choice, which Set then stores.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitComboBox;

class PowerPropertyPopup : public QDDialog {
public:
    enum : unsigned short { PowerOffId = 3, BacklightId = 4, SetId = 1002, CancelId = 1003 };

    // The two numbers are not used.
    PowerPropertyPopup(short, short);
    unsigned short Message(const KitMessage& m) override;

    KitComboBox* powerOff = nullptr;
    KitComboBox* backlight = nullptr;
};
