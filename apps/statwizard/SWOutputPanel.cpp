/*
 * Lets the user choose which parts of a result go to the spreadsheet and into which cells, then
 * pastes them. The constructor builds a results row, preceded by a labels row unless the operation
 * is a distribution. Check box signals set the wanted flags, which the paste functions read
 * together with the cell texts. Distributions are pasted as formulas from the argument page; tests
 * and intervals are pasted by the result page. The two functions at the end read and set the link
 * type kept on the sheet itself.
 */
#include "apps/statwizard/SWOutputPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWResultPanel.h"
#include "apps/statwizard/SWSheetPaste.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr int kOutNothingChecked = 49;
constexpr int kOutPromptMessage = 2247, kOutLabelsMessage = 227, kOutResultsMessage = 2245;
constexpr unsigned short kOutPromptStyle = 0x6041;
constexpr unsigned short kOutCheckStyle = 0x8000;
constexpr int kOutFieldX = 164, kOutFieldWidth = 136;
constexpr unsigned short kLabelsOn = SignalType(SWOutputPanel::kLabelsCheckId, 9);
constexpr unsigned short kLabelsOff = SignalType(SWOutputPanel::kLabelsCheckId, 10);
constexpr unsigned short kResultsOn = SignalType(SWOutputPanel::kResultsCheckId, 9);
constexpr unsigned short kResultsOff = SignalType(SWOutputPanel::kResultsCheckId, 10);

// The operations that run once whatever their ranges.
bool SingleCalculation(int operation) { return operation == 6 || operation == 56; }

// Null when there is no spreadsheet or the window found is of another type, so callers must test
// the result.
SpreadSheetModuleWindow* OutputSheet() {
    return dynamic_cast<SpreadSheetModuleWindow*>(GetSpreadsheetIfExists(true));
}

} // namespace

SWOutputPanel::SWOutputPanel(const KitRect& r, SWArgPanel* arguments, SWResultPanel* resultPage, int dist)
    : SWPanel(r), args(arguments), results(resultPage), distribution(dist) {
    Add(new KitPrompt(10, static_cast<short>(r.top + 10), GetLangText(kOutPromptMessage), 0, kOutPromptStyle,
                      nullptr),
        0);
    // Labels and results start in different free columns.
    int column = 0;
    int resultsTop = r.top + 54;
    if (!distribution) {
        labelsCheck = new KitCheckBox(10, static_cast<short>(r.top + 54), "", kLabelsCheckId, kOutCheckStyle);
        labelsCheck->SetSelected(1);
        Add(labelsCheck, 0);
        // The same column variable serves this search and the one for the results below, which
        // keeps the two proposed cells apart.
        const QDString cell = GetNextFreeColumn(column);
        labelsField = std::make_unique<SWLabeledTextbox>(kOutFieldX, r.top + 54, kOutFieldWidth,
                                                         GetLangText(kOutLabelsMessage), cell.Text(), 0, 1, 0);
        labelsField->Show(this);
        const KitRect field = labelsField->control->fullRect;
        // Puts the results row 8 pixels below the labels field, measured from the field's real
        // size. With r.top 0, a field from 54 to 79 is 26 pixels high and gives 62 + 26 = 88.
        // Without a labels row the results take the place at 54.
        resultsTop = r.top + 62 + (field.bottom + 1 - field.top);
    }
    resultsCheck = new KitCheckBox(10, static_cast<short>(resultsTop), "", kResultsCheckId, kOutCheckStyle);
    resultsCheck->SetSelected(1);
    Add(resultsCheck, 0);
    const QDString cell = GetNextFreeColumn(column);
    resultsField = std::make_unique<SWLabeledTextbox>(kOutFieldX, resultsTop, kOutFieldWidth,
                                                      GetLangText(kOutResultsMessage), cell.Text(), 0, 1, 0);
    resultsField->Show(this);
}

// Shown rows leave their widgets to the page's widget tree.
SWOutputPanel::~SWOutputPanel() = default;

// The paste functions look at these flags and not at the check boxes, so a changed box counts only
// once its signal has passed through here. The four signals end here; all others go on to the base
// panel.
unsigned short SWOutputPanel::Message(const KitMessage& m) {
    switch (m.type) {
    case kLabelsOn: labelsWanted = 1; return 0;
    case kLabelsOff: labelsWanted = 0; return 0;
    case kResultsOn: resultsWanted = 1; return 0;
    case kResultsOff: resultsWanted = 0; return 0;
    default: break;
    }
    return SWPanel::Message(m);
}

int SWOutputPanel::Calculations() const {
    // Without a result page the operation counts as 0, which is not one of the single ones, so the
    // argument page still decides the count.
    const int operation = results ? results->Operation() : 0;
    if (SingleCalculation(operation) || !args) return 1;
    return args->GetRangedResults();
}

void SWOutputPanel::PasteToSpreadsheet() {
    if (distribution)
        PasteDistributionToSpreadsheet();
    else
        PasteTestsToSpreadsheet();
}

void SWOutputPanel::PasteDistributionToSpreadsheet() {
    if (!resultsWanted) {
        ErrWin(kOutNothingChecked, 0);
        return;
    }
    if (!args || !resultsField) return;
    BufferToSS buffer{QDString(resultsField->GetText())};
    const std::vector<QDString>& formulas = args->FunctionTexts();
    // Leaves before formulas[0] is read below, and ensures the count worked out later has at least
    // one formula to use.
    if (formulas.empty()) return;
    // A formula holding a quote cannot stand inside a list text.
    if (std::string(formulas[0].Text()).find('"') != std::string::npos) buffer.SetRawMode();
    // Never more than the formulas at hand and never less than one: 5 calculations with 3 formulas
    // give 3, and 0 calculations give 1.
    const int n = std::max(1, std::min(Calculations(), static_cast<int>(formulas.size())));
    // The leading "=" makes the sheet treat each text as a formula. A nonzero answer from
    // AppendItem ends the paste before FlushToCell is reached.
    for (int i = 0; i < n; ++i)
        if (buffer.AppendItem(QDString((std::string("=") + formulas[static_cast<size_t>(i)].Text()).c_str())) != 0)
            return;
    buffer.FlushToCell();
}

void SWOutputPanel::PasteTestsToSpreadsheet() {
    if (!labelsWanted && !resultsWanted) {
        ErrWin(kOutNothingChecked, 0);
        return;
    }
    if (!results) return;
    // Labels and results go to their own cells independently, so either can be pasted without the
    // other. The result count is raised to at least 1.
    if (labelsWanted && labelsField) results->PasteLabelsToSpreadsheet(QDString(labelsField->GetText()));
    if (resultsWanted && resultsField)
        results->PasteResultsToSpreadsheet(QDString(resultsField->GetText()), std::max(1, Calculations()));
}

// Without a sheet the value is dropped, not remembered for a sheet opened later; the getter below
// then answers 2.
void SetSpreadsheetStatUpdate(StatLinkType value) {
    if (SpreadSheetModuleWindow* sheet = OutputSheet()) sheet->statLinkType = value;
}

StatLinkType GetSpreadsheetStatUpdate() {
    SpreadSheetModuleWindow* sheet = OutputSheet();
    return sheet ? sheet->statLinkType : 2;
}
