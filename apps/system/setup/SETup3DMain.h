// The 3D format dialog: coordinates, axes, labels, the background picture
// (chosen through the data picker into "StupPict") and the G-Controller.
#pragma once

#include "apps/system/setup/SetupDialog.h"

class SETup3DMain : public SetupDialog {
public:
    static constexpr unsigned short CoordId = 1083, AxesId = 1084, LabelsId = 1085, BackgroundId = 1086;
    static constexpr unsigned short ControllerId = 1094;

    SETup3DMain();

    unsigned short Message(const KitMessage& m) override;
    void SetDataComboBox();
    void WriteSettings() override;
    void ShowDefaults() override;

    KitComboBox* Box(unsigned short id) const;
    KitCheckBox* ControllerBox() const { return controller; }

private:
    KitComboBox* coord = nullptr;
    KitComboBox* axes = nullptr;
    KitComboBox* labels = nullptr;
    KitComboBox* background = nullptr;
    KitCheckBox* controller = nullptr;
};
