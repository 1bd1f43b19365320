// The communication format dialog: cable type, speed of the 3-pin cable
// and the wake-up switch. On the desktop these are only stored and shown.
#pragma once

#include "apps/system/setup/SetupDialog.h"

class SETupCMMain : public SetupDialog {
public:
    static constexpr unsigned short CableId = 1084;
    static constexpr unsigned short SpeedId = 1085;
    static constexpr unsigned short WakeupId = 1086;

    explicit SETupCMMain(int mode);

    void SetDataComboBox();
    void WriteSettings() override;
    void ShowDefaults() override;

    KitComboBox* CableBox() const { return cable; }
    KitComboBox* SpeedBox() const { return speed; }
    KitComboBox* WakeupBox() const { return wakeup; }

    int mode = 0;

private:
    KitComboBox* cable = nullptr;
    KitComboBox* speed = nullptr;
    KitComboBox* wakeup = nullptr;
};

// Asks twice, then resets every set-up flag and both stored view windows:
// 1002 when reset, 1003 when the user declined.
int SETupDFwindow();
