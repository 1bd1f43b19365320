// The wizard's output page (step 5), reached by "Output>>" after a
// calculation beside a spreadsheet: where in the sheet the labels and the
// results go, and "Paste" puts them there. A distribution pastes live
// formulas of its arguments' cells; a test or an interval its result
// page's labels and values. Also the sheet's statistics link setting.
#pragma once

#include <memory>

#include "apps/spreadsheet/StatLinkType.h"
#include "apps/statwizard/SWPanel.h"

class KitCheckBox;
class SWArgPanel;
class SWLabeledTextbox;
class SWResultPanel;

class SWOutputPanel : public SWPanel {
public:
    static constexpr unsigned short kLabelsCheckId = 504, kResultsCheckId = 505;

    SWOutputPanel(const KitRect& r, SWArgPanel* arguments, SWResultPanel* results, int distribution);
    ~SWOutputPanel() override;

    unsigned short Message(const KitMessage& m) override;

    // Pastes what the page is for; error 49 when nothing is wanted.
    void PasteToSpreadsheet();
    void PasteDistributionToSpreadsheet();
    void PasteTestsToSpreadsheet();

    bool LabelsWanted() const { return labelsWanted != 0; }
    bool ResultsWanted() const { return resultsWanted != 0; }
    // Null for a distribution, which has no labels.
    SWLabeledTextbox* LabelsField() const { return labelsField.get(); }
    SWLabeledTextbox* ResultsField() const { return resultsField.get(); }
    KitCheckBox* LabelsCheck() const { return labelsCheck; }
    KitCheckBox* ResultsCheck() const { return resultsCheck; }

private:
    // The number of calculations the result page holds.
    int Calculations() const;

    SWArgPanel* args = nullptr;
    SWResultPanel* results = nullptr;
    int distribution = 0;
    int labelsWanted = 1;
    int resultsWanted = 1;
    std::unique_ptr<SWLabeledTextbox> labelsField;
    std::unique_ptr<SWLabeledTextbox> resultsField;
    KitCheckBox* labelsCheck = nullptr;
    KitCheckBox* resultsCheck = nullptr;
};

// The statistics link setting of the spreadsheet beside the wizard (1:
// statistics results follow the sheet's changes, 0: they do not), set and
// read; 2 when no spreadsheet is present.
void SetSpreadsheetStatUpdate(StatLinkType value);
StatLinkType GetSpreadsheetStatUpdate();
