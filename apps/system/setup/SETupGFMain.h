// The graph format dialog: drawing switches of the graph window, table
// settings, the sketch colour and the 3D graph format on tabbed pages; the
// table variable and the summary table can name a list through the data
// picker.
#pragma once

#include "apps/graph-app/ColorSettings.h"
#include "apps/system/setup/SetupDialog.h"

class KitBitmapButton;
class KitRadioButton;

class SETupGFMain : public SetupDialog {
public:
    static constexpr unsigned short NotebookId = 3005;
    static constexpr unsigned short AxesId = 1091, GridId = 1092, InequalityId = 1093, ColorId = 1094;
    static constexpr unsigned short CellsId = 1087, TableId = 1088, SummaryId = 1089;
    static constexpr unsigned short SummaryOnId = 1090, SummaryOffId = 1095, StatAutoId = 1076;
    static constexpr unsigned short Coord3DId = 1083, Axes3DId = 1084, Labels3DId = 1085;
    static constexpr int CheckCount = 8;

    SETupGFMain();

    unsigned short Message(const KitMessage& m) override;
    void SetDataComboBox();
    void WriteSettings() override;
    void ShowDefaults() override;

    // The sketch colour index 0-7 for a colour, 0 for any other.
    static int SketchIndexOf(unsigned short value);
    static unsigned short SketchColourOf(int index);

    KitComboBox* Box(unsigned short id) const;
    KitCheckBox* CheckBox(int i) const { return i >= 0 && i < CheckCount ? checks[i] : nullptr; }
    KitCheckBox* StatAutoBox() const { return statAuto; }
    KitRadioButton* SummaryOn() const { return summaryOn; }
    KitRadioButton* SummaryOff() const { return summaryOff; }
    int SketchIndex() const { return sketchIndex; }
    const ColorType& SketchColour() const { return colour; }
    // The colour button's answer: runs the colour picker.
    void PickColour();

private:
    void ShowColour();

    ColorType colour;
    int sketchIndex = 2;
    KitBitmapData swatch;
    KitBitmapButton* colourButton = nullptr;
    KitComboBox* axes = nullptr;
    KitComboBox* grid = nullptr;
    KitComboBox* inequality = nullptr;
    KitComboBox* cells = nullptr;
    KitComboBox* table = nullptr;
    KitComboBox* summary = nullptr;
    KitComboBox* coord3D = nullptr;
    KitComboBox* axes3D = nullptr;
    KitComboBox* labels3D = nullptr;
    KitCheckBox* checks[CheckCount] = {};
    KitCheckBox* statAuto = nullptr;
    KitRadioButton* summaryOn = nullptr;
    KitRadioButton* summaryOff = nullptr;
};
