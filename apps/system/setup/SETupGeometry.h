// The geometry format dialog: number format, length unit, measure and
// function angle units, axes and grid of the geometry application, stored
// by entry id, with a preview of a right angle and a length of 1 written
// as the choices would write them.
#pragma once

#include <string>

#include "apps/system/setup/SetupDialog.h"
#include "numbers/obcd.h"

class SETupGeometry : public SetupDialog {
public:
    static constexpr int Settings = 6;
    // The lists' ids, by setting.
    static constexpr unsigned short Ids[Settings] = {1087, 1088, 1083, 1084, 1085, 1086};

    SETupGeometry();

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void SetAngleDisplayString();
    void WriteSettings() override;
    void ShowDefaults() override;

    KitComboBox* Box(int setting) const { return setting >= 0 && setting < Settings ? boxes[setting] : nullptr; }
    const std::string& AngleText() const { return angleText; }
    const std::string& LengthText() const { return lengthText; }
    const KitRect& PreviewArea() const { return preview; }

private:
    void Redraw();

    obcd rightAngle[3];
    std::string angleText;
    std::string lengthText;
    KitRect preview;
    KitComboBox* boxes[Settings] = {};
};
