// The spreadsheet window's statistics: a range copied into the temporary
// system lists and run through a statistics calculation, the result handed
// to the result window; and the range conversions of the statistics wizard
// (a column to a numbered list, a range to matrix text).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetChartHooks.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// Error numbers the functions below return and hand to ErrWin unchanged.
constexpr int kBreak = 1, kIncorrectArgument = 8, kInvalidDimension = 9, kNoResults = 33;
constexpr uint32_t kRealSize = 12;
constexpr int kRealType = 1;
// The order matters: index 0 is x, 1 is y, 2 the frequencies. Each name fills the eight characters
// CreateRealList copies.
const char* const kStatLists[] = {"SprdXLST", "SprdYLST", "SprdFREQ"};

constexpr unsigned char kResultWindowModule = 241, kChartWindowModule = 227;

// Both stay null until their owners install a function, so they are tested before each call.
StatResultShower statResultShower = nullptr;
StatResultLinkSwitch statResultLinkSwitch = nullptr;

// Replaces any list of that name with the values, in order. An empty vector still goes through the
// create call with a count of 0, which happens for y and the frequencies when a calculation has
// none. False at the first call that fails, with no clean-up here.
bool CreateRealList(const char* folder, const char* name, const std::vector<obcd>& values) {
    // Zeroed nine-byte buffers keep the terminator even when strncpy copies a full eight
    // characters; longer names are cut.
    char f[9] = {}, n[9] = {};
    std::strncpy(f, folder, 8);
    std::strncpy(n, name, 8);
    BMCSDeleteVariable(f, n);
    if (ClibCreateList(f, n, kRealSize, static_cast<uint32_t>(values.size()), kRealType) != 0) return false;
    for (size_t i = 0; i < values.size(); ++i)
        if (ClibSetListData(f, n, kRealSize, static_cast<uint32_t>(i), kRealType, &values[i]) != 0) return false;
    return true;
}

// One column scanned from r0 to r1: the values found in order; whether its
// first row is a heading. 0, or the error that stops the calculation.
int ScanColumn(QDSpreadSheetDocument* d, int col, int r0, int r1, std::vector<obcd>& values, bool& heading) {
    for (int r = r0; r <= r1; ++r) {
        // Tested in each row, so a long column can be broken off between two cells.
        if (BreakCheck()) return kBreak;
        SheetDataCell* c = d->GetDataCell(r, col);
        if (!c) continue;
        const int kind = c->GetDataType();
        if (c->HasValue()) {
            // A value that is not real stops the scan in any row, the first included; only cells
            // without a value can pass as a heading.
            if (!c->HasRealValue()) return kIncorrectArgument;
            if (r == r0) heading = false;
            values.push_back(c->GetRealValue());
            continue;
        }
        // A cell without a value (a text, a string, a formula) is a heading
        // in the first row only.
        if (r != r0 || kind == SheetDataCell::KindEmpty) return kIncorrectArgument;
    }
    return 0;
}

} // namespace

void SetStatResultShower(StatResultShower shower) { statResultShower = shower; }

void SetStatResultLinkSwitch(StatResultLinkSwitch linkSwitch) { statResultLinkSwitch = linkSwitch; }

void SwitchStatResultLink(QDModuleWindow* resultWindow, int on) {
    if (resultWindow && resultWindow->ModuleType() == kResultWindowModule && statResultLinkSwitch)
        statResultLinkSwitch(resultWindow, on);
}

int SheetRangeStatistics(QDSpreadSheetDocument* d, QDCellRange range, SheetStatCalcContainer* container) {
    // A missing sheet or container is reported with the same number as a wrong column count.
    if (!d || !container) return kInvalidDimension;
    const int type = container->type;
    const int r0 = range.AbsRow0(), r1 = range.AbsRow1(), c0 = range.AbsCol0(), c1 = range.AbsCol1();
    const int width = c1 - c0 + 1;
    // Type 1 takes x and an optional frequency column; the other types take y alone, x and y, or
    // x, y and frequencies.
    if (type == 1 ? (width < 1 || width > 2) : (width < 1 || width > 3)) return kInvalidDimension;
    CalcBusyDispON();
    std::vector<std::vector<obcd>> columns(static_cast<size_t>(width));
    bool heading = true;
    for (int i = 0; i < width; ++i) {
        bool columnHeading = i == 0 ? true : heading;
        // An error can return directly here and in the size test below, because the temporary
        // lists have not been created yet.
        if (const int e = ScanColumn(d, c0 + i, r0, r1, columns[static_cast<size_t>(i)], columnHeading)) return e;
        if (i == 0) heading = columnHeading;
        else heading = heading && columnHeading;
        // Counts are compared after headings drop out. In A1:B5 with a text in A1 and numbers
        // elsewhere, A gives 4 values and B gives 5, so the answer is 9.
        if (columns[static_cast<size_t>(i)].size() != columns[0].size()) return kInvalidDimension;
    }
    // A heading row holds no value: its cells were not taken.
    const size_t n = columns[0].size();
    std::vector<obcd> x, y, f;
    const bool frequency = (type == 1 && width == 2) || (type != 1 && width == 3);
    // A single column for a paired calculation is taken as y, and x becomes the row count from 1:
    // the values 5, 7, 9 give the pairs (1,5), (2,7), (3,9).
    if (width == 1 && type != 1) {
        for (size_t i = 0; i < n; ++i) {
            obcd k{};
            Cal_setn_OBC(static_cast<int>(i + 1), &k);
            x.push_back(k);
        }
        y = columns[0];
    } else {
        x = columns[0];
        if (type == 1 && width == 2) f = columns[1];
        if (type != 1 && width >= 2) y = columns[1];
        if (type != 1 && width == 3) f = columns[2];
    }
    const char* system = CONST_MCS_SYSTEM_FOLDER_NAME;
    int result = 0;
    // The first failure skips the remaining lists and the calculation, but the code still runs on
    // to the deletion at the end.
    if (!CreateRealList(system, kStatLists[0], x) || !CreateRealList(system, kStatLists[1], y) ||
        !CreateRealList(system, kStatLists[2], f))
        result = 4;
    container->noFrequency = !frequency;
    container->frequency = QDString(frequency ? kStatLists[2] : "1");
    if (!result) {
        StatCalculation calc;
        calc.SetFileNameX(system, kStatLists[0], true);
        if (type != 1) calc.SetFileNameY(system, kStatLists[1], true);
        // Without a frequency column both names are null and the flag is set, while the container
        // reports "1" to the caller.
        calc.SetFileNameF(frequency ? system : nullptr, frequency ? kStatLists[2] : nullptr, !frequency, true);
        calc.SetCalcType(static_cast<short>(type), true);
        result = calc.Calculation(true);
        // The results must reach the system's memory here: calc ends with this block, and
        // ShowStatResults later reads them back into a StatCalculation of its own.
        if (!result) result = calc.SetSystemMeomory();
        if (!result && type >= 3) calc.MakeResidualList(system, "\xE4\x63");
        calc.DelAllOBCDfile();
    }
    // Runs after success and failure alike, so all three names are cleared whatever stage was
    // reached.
    for (const char* name : kStatLists) BMCSDeleteVariable(system, name);
    return result;
}

void SpreadSheetModuleWindow::ShowFollowingResults() {
    KitPresentationManager* pm = Presentation();
    // Remembered before the result window opens, and only if the focus lies inside this window; a
    // focus elsewhere is not pulled back.
    KitThing* focused = pm && IsChild(pm->inputThing) ? pm->inputThing : nullptr;
    ShowStatResults(3210, false);
    // The new result window leaves the focus on this window itself, where
    // the arrow keys move nothing: it goes back to the grid or the entry
    // line that had it.
    if (focused && pm->inputThing != focused) MoveFocusTree(focused);
}

int SpreadSheetModuleWindow::ChartStatistics() {
    QDSpreadSheetDocument* d = Document();
    // The regression comes from an installed hook; without one the answer is 9, as for a missing
    // sheet.
    if (!d || !sheetChartHooks().regressionStatistics) return kInvalidDimension;
    // Formulas are brought up to date first, so that the regression does not work on old cell
    // values.
    if (grid) grid->EvaluateSheet();
    if (const int result = sheetChartHooks().regressionStatistics(d)) return result;
    ShowFollowingResults();
    return 0;
}

int SpreadSheetModuleWindow::CreateSystemListFromRange(QDCellRange range, SheetStatCalcContainer* container) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !container) return kInvalidDimension;
    if (grid) grid->EvaluateSheet();
    // On an error the result window is not touched; CheckForStatUpdate and RunStatistics show the
    // number.
    if (const int result = SheetRangeStatistics(d, range, container)) return result;
    // The sheet keeps the focus: typing goes on while the results follow.
    ShowFollowingResults();
    return 0;
}

int SpreadSheetModuleWindow::ShowStatResults(int windowId, bool activate) {
    StatCalculation shown;
    if (shown.GetSystemMeomory() != 0) {
        ErrWin(kNoResults, 0);
        return kNoResults;
    }
    // Without an installed shower nothing opens, yet the answer is still 0, since results do
    // exist.
    if (statResultShower) statResultShower(this, shown, windowId, activate);
    return 0;
}

// Acts only while the link is on and a result window stands beside the active one. The stored
// type, range and chart flag decide what is worked out again, so they must describe the last
// calculation.
void SpreadSheetModuleWindow::CheckForStatUpdate(bool force) {
    if (statLinkType != 1 || !mainFrame) return;
    QDModuleWindow* active = mainFrame->ActiveWindow();
    QDModuleWindow* beside = active ? mainFrame->OtherWindow(active) : nullptr;
    if (!beside || beside->ModuleType() != kResultWindowModule) return;
    // Type 0 means there is no calculation to repeat, so the link box is switched off. This test
    // comes before statFromChart is looked at, so a chart regression needs a type other than 0 as
    // well.
    if (statCalcType == 0) {
        SwitchStatResultLink(beside, 0);
        return;
    }
    if (active->ModuleType() == kChartWindowModule && !force) return;
    SheetStatCalcContainer container;
    container.type = statCalcType;
    if (const int result = statFromChart ? ChartStatistics() : CreateSystemListFromRange(statRange, &container)) {
        ErrWin(result, 0);
        mainFrame->HideKeypad();
        // With the link at 0 the next change of cells returns at the first test, so the same error
        // is not shown after every entry.
        statLinkType = 0;
        // The results shown no longer follow: their Link box says so.
        if (QDModuleWindow* shown = mainFrame->ActiveWindow() ? mainFrame->OtherWindow(mainFrame->ActiveWindow())
                                                               : nullptr) {
            // The window is looked up again instead of using beside, which was fetched before the
            // calculation and the error box ran.
            SwitchStatResultLink(shown, 0);
            shown->Draw();
        }
    }
}

int SpreadSheetModuleWindow::RangeToCellList(const QDString& rangeText, int number, const char* folder) {
    QDSpreadSheetDocument* d = Document();
    QDCellRange range;
    if (!d || ParseRange(rangeText.Text(), range) != 0) return 0;
    range = range.Abs();
    if (range.Width() != 1 || range.Height() < 1) return 0;
    char name[16] = {};
    // Number 3 gives "cells03" and 12 gives "cells12". Up to 999 the name stays within the eight
    // characters that CreateRealList keeps.
    std::snprintf(name, sizeof name, "cells%02u", static_cast<unsigned>(number));
    if (grid) grid->EvaluateSheet();
    else d->Evaluate();
    std::vector<obcd> values;
    for (int r = range.AbsRow0(); r <= range.AbsRow1(); ++r) {
        SheetDataCell* c = d->GetDataCell(r, range.AbsCol0());
        const bool value = c && c->HasValue() && c->HasRealValue();
        if (value) values.push_back(c->GetRealValue());
        else if (!values.empty()) return -1;
    }
    if (!CreateRealList(folder ? folder : "main", name, values)) return 0;
    return static_cast<int>(values.size());
}

QDString SpreadSheetModuleWindow::RangeToMatrix(const QDString& rangeText) {
    QDSpreadSheetDocument* d = Document();
    QDCellRange range;
    if (!d || ParseRange(rangeText.Text(), range) != 0) return QDString("");
    range = range.Abs();
    if (range.Width() < 1 || range.Height() < 1) return QDString("");
    // The grid evaluates the sheet when there is one, otherwise the document does it itself;
    // either way this comes before the cells are read.
    if (grid) grid->EvaluateSheet();
    else d->Evaluate();
    std::string text = "[";
    for (int r = range.AbsRow0(); r <= range.AbsRow1(); ++r) {
        // A comma goes before each row but the first, and likewise before each column below, so
        // none trails at the end.
        if (r > range.AbsRow0()) text += ",";
        text += "[";
        for (int c = range.AbsCol0(); c <= range.AbsCol1(); ++c) {
            if (c > range.AbsCol0()) text += ",";
            if (SheetDataCell* cell = d->GetDataCell(r, c)) text += QDString(cell->GetRealValue(), 0).Text();
        }
        text += "]";
    }
    text += "]";
    return QDString(text.c_str());
}

void SpreadSheetModuleWindow::RunStatistics(int type) {
    if (!grid || RefuseTwoBlocks()) return;
    // Type, range and source are stored before the calculation because CheckForStatUpdate repeats
    // it from them. Clearing statFromChart makes later updates follow this range and not a chart's
    // earlier regression. They stay stored even when the calculation fails.
    statCalcType = type;
    statFromChart = false;
    statRange = grid->GetSelection();
    SheetStatCalcContainer container;
    container.type = type;
    if (const int result = CreateSystemListFromRange(statRange, &container)) ErrWin(result, 0);
}
