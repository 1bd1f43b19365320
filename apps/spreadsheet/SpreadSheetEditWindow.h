// The content of the cell viewer: the cursor cell's value over its formula,
// each as 2D math under a check box that names the cell ("A1 Value:",
// "A1 Formula:"). Switching a box off blanks its part. The formula part
// sits in the lower half while the parts leave room.
#pragma once

#include "apps/spreadsheet/QDCellReference.h"
#include "toolkit/widgets/QDWindow.h"

class KitCheckBox;
class QDSpreadSheetDocument;
class TabArrowMathWindowQD;

class SpreadSheetEditWindow : public QDWindow {
public:
    static constexpr unsigned short kValueWindowId = 2500;
    static constexpr unsigned short kFormulaWindowId = 2501;
    static constexpr unsigned short kValueBoxId = 2502;
    static constexpr unsigned short kFormulaBoxId = 2503;

    explicit SpreadSheetEditWindow(KitRect& rect);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    // Builds the four parts afresh, each box on or off.
    void Load(bool valueShown, bool formulaShown);
    // The parts built when they are not yet.
    void Reset(QDSpreadSheetDocument* doc);
    // The parts show cell of doc (a blank for a part switched off or an
    // empty cell).
    void LoadData(QDSpreadSheetDocument* doc, QDCellReference cell);
    // Stacks the parts top down; true when anything moved.
    bool PositionChildren();
    // Up from the formula or Down from the value, where the math cannot go
    // on, crosses to the other part.
    void OnUpOrDownKey(const KitMessage& m);
    // The viewer reloads the cursor cell.
    void UpdateData();

    KitCheckBox* valueBox = nullptr;
    TabArrowMathWindowQD* valueWindow = nullptr;
    KitCheckBox* formulaBox = nullptr;
    TabArrowMathWindowQD* formulaWindow = nullptr;

private:
    void Show();
};
