// The presentation dialog: where screen copies go (the outer device or an
// editable presentation), the play speed and three play switches.
#pragma once

#include "apps/system/setup/SetupDialog.h"

class SETupPRMain : public SetupDialog {
public:
    static constexpr unsigned short CopyToId = 1083, SpeedId = 1084;
    static constexpr unsigned short HalfId = 1094, RepeatId = 1096, PageNumberId = 1097;

    SETupPRMain();

    void SetDataComboBox();
    void WriteSettings() override;
    void ShowDefaults() override;

    KitComboBox* CopyToBox() const { return copyTo; }
    KitComboBox* SpeedBox() const { return speed; }
    KitCheckBox* CheckBox(int i) const { return i >= 0 && i < 3 ? checks[i] : nullptr; }

private:
    KitComboBox* copyTo = nullptr;
    KitComboBox* speed = nullptr;
    KitCheckBox* checks[3] = {};
};

// A page (0-19) that is named, valid and not locked; name gets its 9 bytes.
bool IsPresentationEditable(unsigned char page, char* name);
void SetupHCopyLoadPrompts(KitComboBox* list);
// Selects the current presentation's entry and brings flag 46 in line.
void SetupHCopyGetData(KitComboBox* list);
// Stores the chosen page as the presentation number and flag 46.
void SetupHCopySetData(KitComboBox* list);
