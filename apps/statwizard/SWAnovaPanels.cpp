/*
 * Turns what the user enters on three argument pages into work lists or a matrix and runs the
 * matching command on them. Calculate of the two analysis pages drops the previous work lists,
 * picks free names, fills the lists from the sheet or from the chosen lists and hands one command
 * line to RunCommandLine. The samples are laid end to end in the data list, with the level numbers
 * at the same index of the factor lists. The two-way page asks for the table size first; NextMode
 * and PrevMode swap its widgets between that step and the sample fields.
 */
#include "apps/statwizard/SWAnovaPanels.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatSheetHooks.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWSignals.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "core/QDString.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr const char* kWorkFolder = "library";
// Holds the copies of cell ranges; the factor and data lists built from them go to kWorkFolder.
constexpr const char* kCellFolder = "system";
constexpr int kInvalidSyntax = 2, kIncorrectArgument = 8, kInvalidDimension = 9, kArgumentCount = 45,
              kStatCalculation = 53;
constexpr int kChiSquareOp = 7, kOneWayOp = 9, kTwoWayOp = 10;
constexpr int kListMode = 44;
constexpr int kDataTableMessage = 2177;
constexpr unsigned short kTitleStyle = 0x4041, kTableTitleStyle = 0x6041, kSizeButtonStyle = 0xA000;
// The lowest and highest ids MakeRCID gives for kSizeRows: 2 x 2 is 522, 4 x 4 is 544. A size
// added outside these needs the bounds moved, or Message ignores its button.
constexpr int kFirstSizeId = 522, kLastSizeId = 544;
constexpr unsigned char kVScrollType = 6, kHScrollType = 7;

// The size buttons by row: rows x the first of count consecutive column counts.
struct SizeRow {
    int yOffset;
    int rows;
    int firstColumns;
    int count;
};
// Gives 2 x 2 to 2 x 9, 3 x 3 to 3 x 6, and 4 x 4. Columns must stay below 10, since the id keeps
// one decimal digit for them, and rows x columns within the 20 choosers CreateListsFromData walks;
// the largest tables here have 18 cells.
constexpr SizeRow kSizeRows[] = {
    {36, 2, 2, 4},
    {58, 2, 6, 4},
    {84, 3, 3, 4},
    {110, 4, 4, 1},
};

// "2×3" and so on, kept for the buttons, which show the text they are given.
const char* SizeText(int rows, int columns) {
    // Five bytes hold one digit, the two-byte sign, one digit and the terminator, so rows and
    // columns must both be below 10. The array is static because the buttons keep the pointer.
    static char texts[10][10][5] = {};
    char* text = texts[rows][columns];
    if (!*text) std::snprintf(text, sizeof texts[0][0], "%d\xEE\x10%d", rows, columns);
    return text;
}

std::string Reference(const std::string& name) { return std::string(kWorkFolder) + "\\" + name; }

// The sheet's range of a field as the list "cells"nn of folder "system":
// the value count, or an error code as a negative number.
int SheetRangeToList(SWWorkLists& lists, const char* text, int start, int* number) {
    QDModuleWindow* sheet = GetSpreadsheetIfExists(true);
    StatSheetHooks& hooks = statSheetHooks();
    // Without a sheet, or where its hooks are not filled in, the range cannot be read and counts
    // as a syntax error.
    if (!sheet || !hooks.compactRange || !hooks.rangeToCellList) return -kInvalidSyntax;
    QDString compacted;
    if (!hooks.compactRange(sheet, QDString(text), &compacted)) return -kInvalidSyntax;
    const int n = lists.FreeCellList(kCellFolder, start);
    if (n < 0) return -kStatCalculation;
    const int values = hooks.rangeToCellList(sheet, compacted, n, kCellFolder);
    // Adopted before the result is checked, so a list the sheet made before failing also goes with
    // the page's work lists.
    lists.Adopt(kCellFolder, GetCellListName(n));
    // The codes go back negated to keep them apart from a count: -8 for a failed range, -9 for one
    // without values. number is written only on success.
    if (values == -1) return -kIncorrectArgument;
    if (values == 0) return -kInvalidDimension;
    *number = n;
    return values;
}

} // namespace

// ---- chi-square test

SWChiSquaredPanel::SWChiSquaredPanel(const KitRect& r, bool sheetMode) : SWArgPanel(r, kChiSquareOp, kListMode, sheetMode) {}

// The whole selection goes into the one field as a single range; without a sheet, hook or
// selection the field keeps its text.
void SWChiSquaredPanel::GetDefaultsFromSpreadSheet() {
    QDModuleWindow* sheetWindow = GetSpreadsheetIfExists(false);
    QDString whole;
    if (!sheetWindow || !statSheetHooks().selection || !statSheetHooks().selection(sheetWindow, false, &whole, nullptr))
        return;
    if (SWLabeledThing* field = Slot(0)) field->SetData(whole.Text());
}

int SWChiSquaredPanel::Calculate(StatCalculation*& out, int& count) {
    QDModuleWindow* sheetWindow = GetSpreadsheetIfExists(true);
    // Without a sheet the argument is a matrix the user names, which the general page handles.
    if (!sheetWindow) return SWArgPanel::Calculate(out, count);
    out = nullptr;
    count = 0;
    SWLabeledThing* field = Slot(0);
    QDString matrix;
    // The sheet turns the block of cells into a matrix and returns the text the command is to use
    // for it.
    if (!field || !statSheetHooks().rangeToMatrix ||
        !statSheetHooks().rangeToMatrix(sheetWindow, QDString(field->GetText() ? field->GetText() : ""), &matrix))
        return kInvalidSyntax;
    return RunCommandLine(QDString((std::string("ChiTest ") + matrix.Text()).c_str()), out, count);
}

// ---- one-way analysis of variance

SWOneWayAnovaPanel::SWOneWayAnovaPanel(const KitRect& r, bool sheetMode) : SWArgPanel(r, kOneWayOp, kListMode, sheetMode) {}

// Writes the list's values from position on, with level beside them, and then moves position past
// them. Samples of 3 and 2 values at levels 1 and 2 give the factor list 1,1,1,2,2. On an error
// position stays where it was.
int SWOneWayAnovaPanel::AppendListToTempLists(const char* folder, const char* name, int level, int& position) {
    const int size = GetListSize(folder, name);
    for (int k = 0; k < size; ++k) {
        obcd value{};
        if (int e = ConvertListEntryToOBCD(folder, name, k, &value)) return e;
        if (AddIntToList(level, kWorkFolder, factorName.c_str(), position + k) ||
            AddOBCDToList(value, kWorkFolder, dataName.c_str(), position + k))
            return kStatCalculation;
    }
    position += size;
    return 0;
}

int SWOneWayAnovaPanel::CreateListsFromData() {
    struct Chosen {
        char folder[9];
        char name[9];
    };
    std::vector<Chosen> chosen;
    int total = 0;
    // CreateArgCombo puts the list choosers that can be off at index 20 and up; the samples are
    // read from those.
    for (int i = 20; i < kChoosers; ++i) {
        SWLabeledThing* chooser = choosers[i];
        // An index of 0 or less is no sample. Levels are counted over the chosen lists only, so
        // choosing the first and third gives levels 1 and 2 without a gap.
        if (!chooser || chooser->GetSelectedIdx() <= 0) continue;
        Chosen c{};
        GetFileArgInfoIdx(i, reinterpret_cast<unsigned char*>(c.folder), reinterpret_cast<unsigned char*>(c.name));
        total += GetListSize(c.folder, c.name);
        chosen.push_back(c);
    }
    if (chosen.empty()) return kArgumentCount;
    // total has to be the sum of the very lists appended below, since position runs from 0 up to
    // it.
    if (workLists.Create(kWorkFolder, factorName, total) || workLists.Create(kWorkFolder, dataName, total))
        return kStatCalculation;
    int position = 0, level = 1;
    for (const Chosen& c : chosen)
        if (int e = AppendListToTempLists(c.folder, c.name, level++, position)) return e;
    return 0;
}

int SWOneWayAnovaPanel::CreateListsFromSpreadsheet() {
    // Slots left empty keep -1, which the base class reads as having no cell list.
    std::fill(std::begin(cellLists), std::end(cellLists), -1);
    std::vector<int> numbers;
    int total = 0, next = 0;
    for (int i = 0; i < slotCount && i < 6; ++i) {
        SWLabeledThing* field = Slot(i);
        const char* text = field ? field->GetText() : nullptr;
        if (!text || !*text) continue;
        int n = 0;
        // Starting at n + 1 of the last list keeps two fields off the same number, while max with
        // i lets the number follow the field where it can: fields 0 and 2 filled start at 0 and 2.
        const int values = SheetRangeToList(workLists, text, std::max(i, next), &n);
        if (values < 0) return -values;
        next = n + 1;
        total += values;
        numbers.push_back(n);
        cellLists[i] = n;
    }
    if (workLists.Create(kWorkFolder, factorName, total) || workLists.Create(kWorkFolder, dataName, total))
        return kStatCalculation;
    int position = 0, level = 1;
    // Levels follow the filled fields in order, so an empty field between two samples uses up no
    // level.
    for (int n : numbers)
        if (AppendListToTempLists(kCellFolder, GetCellListName(n).c_str(), level++, position)) return kStatCalculation;
    return 0;
}

int SWOneWayAnovaPanel::Calculate(StatCalculation*& out, int& count) {
    out = nullptr;
    count = 0;
    // The lists of the last calculation go; a user's list of the same name
    // is left alone and the work list takes another name.
    workLists.DeleteAll();
    // Asked for after DeleteAll, so the names of this page's last run can be free again.
    factorName = workLists.FreeName(kWorkFolder, "AnovaA");
    dataName = workLists.FreeName(kWorkFolder, "AnovaD");
    if (factorName.empty() || dataName.empty()) return kStatCalculation;
    const int e = GetSpreadsheetIfExists(true) ? CreateListsFromSpreadsheet() : CreateListsFromData();
    if (e) return e;
    const std::string line = "OneWayANOVA " + Reference(factorName) + "," + Reference(dataName);
    return RunCommandLine(QDString(line.c_str()), out, count);
}

// ---- two-way analysis of variance

SWTwoWayAnovaPanel::SWTwoWayAnovaPanel(const KitRect& r, bool sheetMode) : SWArgPanel(r, 0, sheetMode) {
    // The base constructor used here takes no operation and lays out no rows; operation is set
    // afterwards for the lookups that go by it.
    operation = kTwoWayOp;
    SetScrollMode(ScrollVerticalAuto | ScrollHorizontalAuto);
    BuildCellPickMode();
}

void SWTwoWayAnovaPanel::BuildCellPickMode() {
    const short top = fullRect.top;
    Add(new KitPrompt(KitRect(10, static_cast<short>(top + 10), 300, static_cast<short>(top + 30)),
                      GetLangText(kDataTableMessage), 0, kTitleStyle),
        0);
    for (const SizeRow& row : kSizeRows)
        AddTableRadioButtons(10, static_cast<short>(top + row.yOffset), row.rows, row.firstColumns, row.count);
    // rows and columns outlive the switch of modes, so coming back from the fields marks the size
    // chosen before.
    SelectRadioButton(rows, columns);
}

void SWTwoWayAnovaPanel::AddTableRadioButtons(short x, short y, int tableRows, int firstColumns, int count) {
    for (int k = 0; k < count; ++k) {
        const int tableColumns = firstColumns + k;
        auto* button = new KitRadioButton(x, y, SizeText(tableRows, tableColumns),
                                          static_cast<unsigned short>(MakeRCID(tableRows, tableColumns)),
                                          kSizeButtonStyle);
        Add(button, 0);
        // The next button starts 9 past the right edge the last one took, so the row follows the
        // widths of the texts.
        x = static_cast<short>(button->fullRect.right + 9);
    }
}

void SWTwoWayAnovaPanel::SelectRadioButton(int tableRows, int tableColumns) {
    if (auto* button =
            dynamic_cast<KitRadioButton*>(Find(static_cast<unsigned short>(MakeRCID(tableRows, tableColumns)), 0)))
        button->SetSelected(1);
}

// Undoes MakeRCID: 536 gives 36 / 10 = 3 rows and 36 % 10 = 6 columns.
void SWTwoWayAnovaPanel::AssignRowColFromID(int id) {
    rows = (id - 500) / 10;
    columns = (id - 500) % 10;
}

void SWTwoWayAnovaPanel::BuildListMode() {
    const short top = fullRect.top;
    Add(new KitPrompt(KitRect(10, static_cast<short>(top + 10), 300, static_cast<short>(top + 30)),
                      GetLangText(kDataTableMessage), 0, kTableTitleStyle),
        0);
    slotCount = rows * columns;
    int y = top + 32;
    // k counts the cells row by row; CreateListsFromData walks the table in the same order, so
    // both must change together.
    for (int i = 1, k = 0; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j, ++k) {
            char label[16] = {};
            std::snprintf(label, sizeof label, "(%d,%d)", i, j);
            auto* row = new SWLabeledListCombo(KitRect(150, static_cast<short>(y), 286, static_cast<short>(y + 110)),
                                               k + 1, label, 0, false);
            choosers[k] = row;
            // controls owns the row, choosers only points to it; PrevMode clears both.
            controls[k].reset(row);
            row->Show(this);
            y += 40;
        }
}

void SWTwoWayAnovaPanel::BuildListModeSpreadsheet() {
    const short top = fullRect.top;
    slotCount = rows * columns;
    for (int i = 0, k = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j, ++k) {
            // Columns are 92 apart and rows 25: the field in the second row and third column
            // stands at x 33 + 184 = 217 and y top + 56.
            auto* field = new SWLabeledTextbox(33 + 92 * j, top + 31 + 25 * i, 92, "", "", k + 1, 0, 0);
            controls[k].reset(field);
            field->Show(this);
        }
    Add(new KitPrompt(KitRect(8, static_cast<short>(top + 6), 33, static_cast<short>(top + 31)), "", 0, 0x4042), 0);
    Add(new KitPrompt(KitRect(33, static_cast<short>(top + 6), static_cast<short>(33 + 92 * columns),
                              static_cast<short>(top + 31)),
                      "", 0, 2),
        0);
    Add(new KitPrompt(KitRect(34, static_cast<short>(top + 6), 58, static_cast<short>(top + 31)), "B", 0, kTitleStyle), 0);
    Add(new KitPrompt(KitRect(8, static_cast<short>(top + 31), 33, static_cast<short>(top + 31 + 25 * rows)), "", 0, 2),
        0);
    Add(new KitPrompt(KitRect(9, static_cast<short>(top + 31), 33, static_cast<short>(top + 56)), "A", 0, kTitleStyle), 0);
    QDModuleWindow* sheetWindow = GetSpreadsheetIfExists(true);
    std::vector<QDString> columnsText;
    // The selected columns fill the cells row by row, and columns beyond the last cell are
    // dropped.
    if (sheetWindow && statSheetHooks().selection && statSheetHooks().selection(sheetWindow, true, nullptr, &columnsText))
        for (int c = 0; c < static_cast<int>(columnsText.size()) && c < slotCount; ++c)
            controls[c]->SetData(columnsText[c].Text());
}

void SWTwoWayAnovaPanel::DestroyChildren() {
    for (KitThing* child = first; child;) {
        // Read before the delete, after which child can no longer be asked for its neighbour.
        KitThing* next = child->next;
        if (child->type != kVScrollType && child->type != kHScrollType) {
            Remove(child, 0);
            delete child;
        }
        child = next;
    }
}

// Acts only in the size step. The buttons go before the fields are built, and the builders read
// the rows and columns chosen by then.
void SWTwoWayAnovaPanel::NextMode() {
    if (tableMode != 0) return;
    DestroyChildren();
    tableMode = 1;
    if (sheet) BuildListModeSpreadsheet();
    else BuildListMode();
    CheckAutoScroll();
    if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
    Draw();
}

void SWTwoWayAnovaPanel::PrevMode() {
    currentSlot = 0;
    if (tableMode != 1) return;
    for (int k = 0; k < kSlots; ++k) {
        choosers[k] = nullptr;
        if (controls[k]) {
            // Hide takes the row's widgets off the page, so that reset deletes them with the row.
            // DestroyChildren must come after this loop, or it would delete widgets the rows still
            // hold.
            controls[k]->Hide(this);
            controls[k].reset();
        }
    }
    DestroyChildren();
    tableMode = 0;
    BuildCellPickMode();
    CheckAutoScroll();
    if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
    Draw();
}

const char* SWTwoWayAnovaPanel::GetDescription() { return GetLangText(tableMode == 1 ? 2176 : 2175); }

// Takes over the size before the base class sees the message, and passes the message on in either
// case.
unsigned short SWTwoWayAnovaPanel::Message(const KitMessage& m) {
    // Only the size buttons choose the size; other controls' signal 11
    // (a field's up arrow) leaves it.
    if (m.source && m.source->parent == this && IsRadioOnSignal(m.type) && IDFromSignal(m.type) >= kFirstSizeId &&
        IDFromSignal(m.type) <= kLastSizeId)
        AssignRowColFromID(IDFromSignal(m.type));
    return SWArgPanel::Message(m);
}

// Works like the one-way version with two factor lists: three values of cell (2,1) from position 4
// on write 2,2,2 to factorA and 1,1,1 to factorB at 4 to 6, and position becomes 7.
int SWTwoWayAnovaPanel::AppendListToTempLists(const char* folder, const char* name, int row, int column, int& position) {
    const int size = GetListSize(folder, name);
    for (int k = 0; k < size; ++k) {
        obcd value{};
        if (int e = ConvertListEntryToOBCD(folder, name, k, &value)) return e;
        if (AddIntToList(row, kWorkFolder, factorA.c_str(), position + k) ||
            AddIntToList(column, kWorkFolder, factorB.c_str(), position + k) ||
            AddOBCDToList(value, kWorkFolder, dataName.c_str(), position + k))
            return kStatCalculation;
    }
    position += size;
    return 0;
}

int SWTwoWayAnovaPanel::CreateListsFromData() {
    struct Chosen {
        char folder[9];
        char name[9];
    };
    std::vector<Chosen> chosen;
    int total = 0;
    for (int k = 0; k < 20; ++k) {
        // Choosers are not skipped for lack of a selection, so that entry k of chosen stays with
        // cell k of the table.
        if (!choosers[k]) continue;
        Chosen c{};
        GetFileArgInfoIdx(k, reinterpret_cast<unsigned char*>(c.folder), reinterpret_cast<unsigned char*>(c.name));
        total += GetListSize(c.folder, c.name);
        chosen.push_back(c);
    }
    if (workLists.Create(kWorkFolder, factorA, total) || workLists.Create(kWorkFolder, factorB, total) ||
        workLists.Create(kWorkFolder, dataName, total))
        return kStatCalculation;
    int position = 0;
    size_t next = 0;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns && next < chosen.size(); ++j, ++next)
            if (AppendListToTempLists(chosen[next].folder, chosen[next].name, i, j, position)) return kStatCalculation;
    return 0;
}

int SWTwoWayAnovaPanel::CreateListsFromSpreadsheet() {
    // Indexed by cell, with -1 for a cell left empty, so an empty field does not shift the samples
    // after it to other levels.
    std::vector<int> numbers(static_cast<size_t>(kSlots), -1);
    int total = 0, next = 0;
    for (int k = 0; k < slotCount && k < kSlots; ++k) {
        SWLabeledThing* field = Slot(k);
        const char* text = field ? field->GetText() : nullptr;
        if (!text || !*text) continue;
        int n = 0;
        const int values = SheetRangeToList(workLists, text, std::max(k, next), &n);
        if (values < 0) return -values;
        next = n + 1;
        total += values;
        numbers[k] = n;
    }
    if (workLists.Create(kWorkFolder, factorA, total) || workLists.Create(kWorkFolder, factorB, total) ||
        workLists.Create(kWorkFolder, dataName, total))
        return kStatCalculation;
    int position = 0;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            // The same row by row index as in BuildListModeSpreadsheet: in a 2 x 3 table cell
            // (2,1) is number 3.
            const int n = numbers[(i - 1) * columns + (j - 1)];
            if (n >= 0 && AppendListToTempLists(kCellFolder, GetCellListName(n).c_str(), i, j, position))
                return kStatCalculation;
        }
    return 0;
}

int SWTwoWayAnovaPanel::Calculate(StatCalculation*& out, int& count) {
    out = nullptr;
    count = 0;
    // Comes first so that the lists of the last run do not occupy the names asked for next.
    workLists.DeleteAll();
    factorA = workLists.FreeName(kWorkFolder, "AnovaA");
    factorB = workLists.FreeName(kWorkFolder, "AnovaB");
    dataName = workLists.FreeName(kWorkFolder, "AnovaD");
    if (factorA.empty() || factorB.empty() || dataName.empty()) return kStatCalculation;
    const int e = GetSpreadsheetIfExists(true) ? CreateListsFromSpreadsheet() : CreateListsFromData();
    if (e) return e;
    const std::string line =
        "TwoWayANOVA " + Reference(factorA) + "," + Reference(factorB) + "," + Reference(dataName);
    return RunCommandLine(QDString(line.c_str()), out, count);
}
