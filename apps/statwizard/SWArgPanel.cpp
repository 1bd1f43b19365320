/*
 * Lays out an argument page from an operation's table entry, and turns what its rows hold into
 * command lines, runs them and collects the results. Rows, cell list numbers and the entry's
 * arguments share one slot index, so an argument left out makes an empty slot and shifts nothing.
 * With a spreadsheet, Calculate has ConvertRangesToLists copy the ranges to lists first, because
 * AppendArgsToOpString reads its values from them and their length sets the number of runs.
 * Message moves the focus between the rows and scrolls the page while a combo's list is open.
 */
#include "apps/statwizard/SWArgPanel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatSheetHooks.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "core/storage/ClibList.h"
#include "apps/statwizard/ComboWithNotify.h"
#include "apps/statwizard/SWCaptions.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWLayout.h"
#include "apps/statwizard/SWSignals.h"
#include "cas/kernel/QDExpression.h"
#include "core/CalculatorCharset.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

// The condition combo's texts: not equal, less, greater (item ids 1-3).
const unsigned char kNotEqual[] = {0xEE, 0x11, 0};
const unsigned char kLess[] = {'<', 0};
const unsigned char kGreater[] = {'>', 0};
// The combo's index picks the text here for the command as well, so the order shown and the order
// sent are one.
const unsigned char* kConditionTexts[] = {kNotEqual, kLess, kGreater};
constexpr int kPooledCaptions[] = {56, 55};
// This array and the two tail arrays below share an index: item 1 shows caption 52 and is sent as
// "L" in the command and as -1 in the function form.
constexpr int kTailCaptions[] = {53, 52, 54};
const char* const kTailLetters[] = {"\"C\"", "\"L\"", "\"R\""};
const char* const kTailSigns[] = {"0", "-1", "1"};
const char* const kPooledWords[] = {"Off", "On"};

constexpr short kControlX = 150, kControlRight = 286, kComboDrop = 110, kFieldWidth = 136;
// The step is the distance to the next row, the reach the room a combo needs below its top for its
// open list.
constexpr int kComboStep = 39, kComboReach = 215, kFieldStep = 32;
constexpr unsigned short kArgNextClicked = SignalType(502);
constexpr int kFreqLabel = 2076;
constexpr int kArgNormalPD = 17, kArgInverseNormal = 19, kArgLinRegTTest = 6, kArgGoodnessOfFit = 56;

const char kSigmaName[] = "\xED" "x";
const char kMuName[] = "\xED" "r";

// A null text equals an empty one.
bool SameArgText(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

} // namespace

// Arguments picked from a fixed set of choices take no cells from a selection.
bool TakesDefaultFromSpreadSheet(int type) { return type != kSWCondition && type != kSWPooled && type != kSWTail; }

// These two operations take a range as one whole list and run once; the others run once for each
// row of their ranges.
bool IsRangeableOperation(int operation) { return operation != 6 && operation != 56; }

namespace {

// A cell reference of a range's text: column letters and row, each with
// its "$" when absolute.
struct CellText {
    // Keeps its own "$", while the one before the row becomes a flag: "$B$12" gives column "$B",
    // absoluteRow true and row 12.
    std::string column;
    bool absoluteRow = false;
    int row = 0;
    bool valid = false;
};

CellText ParseCellText(const std::string& text) {
    CellText cell;
    size_t i = 0;
    if (i < text.size() && text[i] == '$') cell.column += text[i++];
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) cell.column += text[i++];
    if (i < text.size() && text[i] == '$') {
        cell.absoluteRow = true;
        ++i;
    }
    const size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) cell.row = cell.row * 10 + (text[i++] - '0');
    // The whole text must be used up, with a column and at least one digit, so "B" and "B2+1" are
    // not cells.
    cell.valid = i == text.size() && i > digits && !cell.column.empty();
    return cell;
}

// Puts another row into the reference and keeps its "$" signs: "$B$12" at row 13 is "$B$13".
std::string CellTextAt(const CellText& cell, int row) {
    return cell.column + (cell.absoluteRow ? "$" : "") + std::to_string(row);
}

// The number of rows of a range's text; 0 when it is none.
int RangeRows(const std::string& range) {
    const size_t colon = range.find(':');
    const CellText first = ParseCellText(range.substr(0, colon));
    // A text without a colon is a single cell and counts as one row.
    const CellText last = colon == std::string::npos ? first : ParseCellText(range.substr(colon + 1));
    if (!first.valid || !last.valid) return 0;
    // Either end may come first: A2:A5 and A5:A2 both have 4 rows.
    return std::abs(last.row - first.row) + 1;
}

} // namespace

// Tells whether typed text would reach past its own argument in the command line: "1,2" and "1)"
// do, "{1,2}" does not.
bool EndsArgument(const char* text) {
    if (!text) return false;
    // A comma inside brackets belongs to a list or matrix written out.
    int depth = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        // The second byte of a two-byte character is skipped, since its value may equal that of a
        // comma or bracket.
        if (IsLeadByte(*p)) {
            if (!p[1]) break;
            ++p;
            continue;
        }
        switch (*p) {
        case '(':
        case '[':
        case '{': ++depth; break;
        case ')':
        case ']':
        case '}':
            // A closing bracket that nothing in the text opened would close the bracket around the
            // function form's arguments.
            if (--depth < 0) return true;
            break;
        case ',':
            if (depth == 0) return true;
            break;
        case ':':
        case '"':
        case '\r':
        case '\n': return true;
        default: break;
        }
    }
    return false;
}

// Defaults go by the argument's name, so they hold wherever the argument stands in the entry;
// without a match the field starts empty.
const char* GetArgumentDefault(int operation, const SWArgument& argument) {
    const char* name = GetArgumentName(argument);
    if (operation >= kArgNormalPD && operation <= kArgInverseNormal) {
        if (SameArgText(name, kSigmaName)) return "1";
        if (SameArgText(name, kMuName)) return "0";
    }
    if (operation == kArgLinRegTTest && SameArgText(name, GetLangText(kFreqLabel))) return "1";
    return "";
}

SWArgPanel::SWArgPanel(const KitRect& r, int op, int argMode, bool sheetMode)
    : SWPanel(r), operation(op), mode(argMode), sheet(sheetMode) {
    // -1 marks a slot without a cell list; 0 is a valid list number.
    std::fill(std::begin(cellLists), std::end(cellLists), -1);
    SetScrollMode(ScrollVerticalAuto);
    layoutY = r.top + 10;
    if (const SWOperationInfo* entry = GetOperationInfo(op)) AddArgList(*entry);
    // Has to follow AddArgList, as it resizes the rows made there.
    ResetComboBoxHeights();
}

// For pages that build their own rows: no argument list is laid out, and navigation 0 turns off
// the key handling in Message and the resizing of combos.
SWArgPanel::SWArgPanel(const KitRect& r, int argMode, bool sheetMode)
    : SWPanel(r), mode(argMode), navigation(0), sheet(sheetMode) {
    std::fill(std::begin(cellLists), std::end(cellLists), -1);
    SetScrollMode(ScrollVerticalAuto);
    layoutY = r.top + 10;
}

// Shown rows leave their widgets to the page; hidden ones delete their own.
SWArgPanel::~SWArgPanel() = default;

bool SWArgPanel::IsComboBox(int type) const {
    // With a sheet, list arguments are typed as cell ranges in text boxes, so only the fixed
    // choices remain combos.
    if (sheet) return type == kSWCondition || type == kSWPooled || type == kSWTail;
    return type == kSWDataList || type == kSWFreqList || type == kSWCondition || type == kSWPooled ||
           type == kSWListOrOff || type == kSWTail;
}

// chooser counts the list arguments met so far and is moved on here for the caller. Plain lists
// are entered in choosers from 0, those that can be off from 20; the fixed choices are not
// entered.
SWLabeledThing* SWArgPanel::CreateArgCombo(const SWArgument& argument, int y, int id, int& chooser) {
    const KitRect r(kControlX, static_cast<short>(y), kControlRight, static_cast<short>(y + kComboDrop));
    const char* label = GetArgumentName(argument);
    switch (argument.type) {
    case kSWDataList:
    case kSWFreqList: {
        const bool freq = argument.type == kSWFreqList;
        auto* row = new SWLabeledListCombo(r, id, label, freq ? 0 : chooser, freq);
        if (chooser < 20) choosers[chooser] = row;
        ++chooser;
        return row;
    }
    case kSWListOrOff: {
        auto* row = new SWLabeledListOffCombo(r, id, label, 0);
        if (chooser <= 5) choosers[20 + chooser] = row;
        ++chooser;
        return row;
    }
    case kSWCondition: return new SWLabeledCombo(r, id, label, kConditionTexts, 3);
    case kSWPooled: return new SWLabeledCombo(r, id, label, kPooledCaptions, 2);
    case kSWTail: return new SWLabeledCombo(r, id, label, kTailCaptions, 3);
    default: return nullptr;
    }
}

void SWArgPanel::AddArgList(const SWOperationInfo& entry) {
    slotCount = 0;
    int chooser = 0;
    int bottom = 0;
    int y = layoutY;
    // slotCount grows for an ignored argument too, which keeps slot i on argument i of the entry.
    for (int i = 0; i < entry.argumentCount && i < kSlots; ++i, ++slotCount) {
        const SWArgument& argument = entry.arguments[i];
        if (IsIgnoredParam(mode, argument.flag, 0)) continue;
        SWLabeledThing* row = nullptr;
        int reach = 0;
        if (IsComboBox(argument.type)) {
            row = CreateArgCombo(argument, y, GetControlIDFromIdx(i), chooser);
            // For a combo at y 100 the next row starts at 139, but the page has to reach down to
            // 315; a text box at 100 needs only the 32 of its own step.
            reach = y + kComboReach;
            y += kComboStep;
        } else {
            row = new SWLabeledTextbox(kControlX, y, kFieldWidth, GetArgumentName(argument),
                                       GetArgumentDefault(operation, argument), GetControlIDFromIdx(i), 0, 0);
            y += kFieldStep;
            reach = y;
        }
        if (!row) continue;
        // The slot owns the row from here on, while choosers may hold a second, plain pointer to
        // it.
        controls[i].reset(row);
        row->Show(this);
        bottom = std::max(bottom, reach);
    }
    layoutY = y;
    // Room below the last row, so the page scrolls far enough to show an
    // open list.
    Add(MakeScrollSpacer(clientRect, clientRect.top), 0);
    Add(MakeScrollSpacer(clientRect, bottom), 0);
}

void SWArgPanel::ResetComboBoxHeights() {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    if (!entry || !navigation) return;
    const int height = clientRect.bottom - clientRect.top + 1;
    // The cast relies on CreateArgCombo having made the row, so IsComboBox must answer here as it
    // did in AddArgList; a text box must not get this far.
    for (int i = 0; i < slotCount; ++i)
        if (controls[i] && IsComboBox(entry->arguments[i].type))
            static_cast<SWLabeledCombo*>(controls[i].get())->ResizeFromMaxHeight(height - 2);
}

const char* SWArgPanel::GetDescription() {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    if (!entry || currentSlot < 0 || currentSlot >= entry->argumentCount) return "";
    return GetHelpText(entry->arguments[currentSlot].help);
}

void SWArgPanel::FocusCurrentThing() {
    if (SWLabeledThing* row = Slot(currentSlot)) row->SetCurrent();
}

void SWArgPanel::GiveTopArgFocus() {
    if (!controls[0]) return;
    currentSlot = 0;
    controls[0]->SetCurrent();
}

// Finds the next slot in the direction of step that has a row, or -1 at the end; it does not wrap
// round. A step of 0 on an empty slot would never end, so callers must not pass it.
int SWArgPanel::NextFilledSlot(int from, int step) const {
    for (int i = from + step; i >= 0 && i < slotCount; i += step)
        if (controls[i]) return i;
    return -1;
}

// slot must hold a row, as it is used unchecked; the callers take it from NextFilledSlot or test
// it themselves.
void SWArgPanel::MakeCurrent(int slot) {
    currentSlot = slot;
    SWLabeledThing* row = controls[slot].get();
    PutChildRectInView(row->control, row->GetRealRect(), 0);
    row->SetCurrent();
}

// Moves to the first number field without text and returns true, or returns false and leaves the
// focus alone when there is none.
bool SWArgPanel::FocusEmptyField() {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    if (!entry) return false;
    for (int i = 0; i < slotCount; ++i) {
        SWLabeledThing* row = controls[i].get();
        // Numbers only: a range or list field may be left empty on purpose.
        const int type = entry->arguments[i].type;
        if (!row || IsComboBox(type) || (type != kSWValue && type != kSWNumber && type != kSWInteger)) continue;
        const char* text = row->GetText();
        if (text && *text) continue;
        MakeCurrent(i);
        return true;
    }
    return false;
}

int SWArgPanel::SelectFromCurrentControl(int step) {
    if (step == 0) return 0;
    int next = NextFilledSlot(currentSlot, step);
    // Past the last row the answer is 2 and the focus stays; before the first row the focus goes
    // to slot 0 again and the answer is 0.
    if (next < 0) {
        if (step > 0) return 2;
        if (!controls[0]) return 0;
        next = 0;
    }
    MakeCurrent(next);
    return 0;
}

// Finds the value a run used by the argument's name; calc picks the row of a range. Fields without
// a cell list give their text as typed.
QDString SWArgPanel::GetArgText(const QDString& label, int calc) {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    if (!entry) return QDString("");
    for (int i = 0; i < slotCount; ++i) {
        if (!controls[i] || !SameArgText(GetArgumentName(entry->arguments[i]), label.Text())) continue;
        if ((!IsRangeableOperation(operation) || rangedResults != 0) && cellLists[i] >= 0 &&
            GetSpreadsheetIfExists(true)) {
            QDString value("");
            GetRangedArgumentFromList(i, calc, value);
            return value;
        }
        return QDString(controls[i]->GetText() ? controls[i]->GetText() : "");
    }
    return QDString("");
}

int SWArgPanel::GetRangedArgumentMapping(int i) const {
    return i >= 0 && i < kSlots && GetSpreadsheetIfExists(true) ? cellLists[i] : -1;
}

// Returns 1 when list i, from 0 to 5, is set, and 0 when it is off or empty, with folder and name
// then untouched on the sheet side.
int SWArgPanel::GetOptionalListInfo(int i, unsigned char* folder, unsigned char* name) {
    if (i < 0 || i > 5) return 0;
    if (sheet) {
        if (cellLists[i] < 0 || !controls[i] || !controls[i]->GetText() || !*controls[i]->GetText()) return 0;
        std::strcpy(reinterpret_cast<char*>(folder), "system");
        std::strncpy(reinterpret_cast<char*>(name), GetCellListName(cellLists[i]).c_str(), 8);
        return 1;
    }
    SWLabeledThing* chooser = choosers[20 + i];
    if (!chooser || chooser->GetSelectedIdx() <= 0) return 0;
    // GetFileInfo answers 0 on success, so the result is turned round here.
    return chooser->GetFileInfo(folder, name) ? 0 : 1;
}

int SWArgPanel::GetRangedArgumentFromList(int i, int calc, QDString& out) {
    if (i < 0 || i >= kSlots || cellLists[i] < 0) return 4;
    char folder[9] = "library";
    char name[9] = {};
    // Eight characters at most are copied into nine zeroed bytes, which keeps the terminator.
    std::strncpy(name, GetCellListName(cellLists[i]).c_str(), 8);
    obcd value{};
    int type = 0;
    // A single cell serves all runs: with A1:A3 and B1, run 2 reads element 2 of the first list
    // and element 0 of the second.
    const int element = singleValue[i] ? 0 : calc;
    if (ClibGetListData(folder, name, sizeof value, static_cast<uint32_t>(element), &type, &value) != 0) return 4;
    out = QDString(value, 0);
    return 0;
}

// Gives a range argument in one of three forms: the list's name for a whole-list operation, the
// cell of this run for the function form, or else the value itself as text.
QDString SWArgPanel::GetCellArgument(int i, int calc, int functionForm) {
    if (i < 0 || i >= kSlots || cellLists[i] < 0) return QDString("");
    if (!IsRangeableOperation(operation))
        return QDString(("library\\" + GetCellListName(cellLists[i])).c_str());
    if (functionForm) {
        const std::string range = controls[i] && controls[i]->GetText() ? controls[i]->GetText() : "";
        const size_t colon = range.find(':');
        const CellText first = ParseCellText(range.substr(0, colon));
        if (!first.valid) return QDString(range.c_str());
        const int rows = RangeRows(range);
        // Run 2 of "B2:B5" gives "B4", while a single cell stays the same for all runs.
        return QDString(CellTextAt(first, rows <= 1 ? first.row : first.row + calc).c_str());
    }
    QDString value("");
    GetRangedArgumentFromList(i, calc, value);
    return value;
}

int SWArgPanel::ConvertRangesToLists() {
    constexpr int kIncorrectArgument = 8, kInvalidDimension = 9;
    QDModuleWindow* sheetWindow = GetSpreadsheetIfExists(true);
    if (!sheetWindow || !statSheetHooks().rangeToCellList) return kIncorrectArgument;
    // The results of the last conversion are cleared before any range is read, so a slot skipped
    // below does not keep an old list.
    std::fill(std::begin(cellLists), std::end(cellLists), -1);
    rangedResults = 0;
    cellListCounter = 0;
    // The lists of the last calculation are the page's own.
    workCells.DeleteAll();
    for (int i = 0; i < slotCount; ++i) {
        const char* text = controls[i] ? controls[i]->GetText() : nullptr;
        if (!text || !*text) continue;
        singleValue[i] = 0;
        // A list of the user's under a cell list's name is never replaced.
        const int n = workCells.FreeCellList("library", cellListCounter);
        if (n < 0) return kIncorrectArgument;
        const int values = statSheetHooks().rangeToCellList(sheetWindow, QDString(text), n, "library");
        // Whatever the sheet made under the name is the page's.
        workCells.Adopt("library", GetCellListName(n));
        // A field whose text gives no values keeps -1, so AppendArgsToOpString puts its typed text
        // into the command.
        if (values == 0) continue;
        if (values < 0) return kIncorrectArgument;
        if (values == 1) singleValue[i] = 1;
        // Single values fit any length, but longer ranges must agree: lengths 1, 4, 1 settle on 4,
        // and a further range of 3 is refused with 9.
        if (rangedResults == 0 || (rangedResults == 1 && values > 1)) rangedResults = values;
        else if (values > 1 && values != rangedResults) return kInvalidDimension;
        cellLists[i] = n;
        // The next search starts past this list, so that two arguments never share one.
        cellListCounter = n + 1;
    }
    return 0;
}

void SWArgPanel::GetDefaultsFromSpreadSheet() {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    QDModuleWindow* sheetWindow = GetSpreadsheetIfExists(false);
    if (!entry || !sheetWindow || !statSheetHooks().selection) return;
    QDString whole;
    std::vector<QDString> columns;
    if (!statSheetHooks().selection(sheetWindow, true, &whole, &columns)) return;
    int next = 0;
    for (const QDString& column : columns) {
        // The selected columns go to the fields in order, passing over empty slots and fixed
        // choices; columns beyond the last field are dropped.
        while (next < slotCount && (!controls[next] || !TakesDefaultFromSpreadSheet(entry->arguments[next].type)))
            ++next;
        if (next >= slotCount) return;
        controls[next++]->SetData(column.Text());
    }
    // A range left from an earlier selection goes.
    for (int i = next; i < slotCount; ++i)
        if (controls[i] && controls[i]->GetText() && std::strchr(controls[i]->GetText(), ':')) controls[i]->SetData("");
    // Operation 56 also gets its "df" field from the first column's length: A1:A6 has 6 rows and
    // gives 5.
    if (operation == 56 && !columns.empty()) {
        const int rows = RangeRows(columns.front().Text());
        for (int i = 0; i < slotCount; ++i)
            if (controls[i] && SameArgText(GetArgumentName(entry->arguments[i]), "df"))
                controls[i]->SetData(std::to_string(rows - 1).c_str());
    }
}

// The index of the pooled choice, 0 or 1, with no selection counted as 0; operations without that
// argument give 0 too.
int SWArgPanel::GetOptionFlag() {
    const SWOperationInfo* entry = GetOperationInfo(operation);
    if (!entry) return 0;
    for (int i = 0; i < slotCount; ++i)
        if (entry->arguments[i].type == kSWPooled) return controls[i] ? std::max(0, controls[i]->GetSelectedIdx()) : 0;
    return 0;
}

// The whole-list operations give one result, however long their ranges are.
int SWArgPanel::GetRangedResults() const {
    return operation == kArgLinRegTTest || operation == kArgGoodnessOfFit ? 1 : rangedResults;
}

SWLabeledThing* SWArgPanel::FindArgName(const QDString& label) {
    for (int i = 0; i < slotCount; ++i)
        if (controls[i] && controls[i]->GetLabel() == label) return controls[i].get();
    return nullptr;
}

// Without a chooser the answer is 0 and folder and name stay as passed, so callers hand in cleared
// buffers.
int SWArgPanel::GetFileArgInfoIdx(int i, unsigned char* folder, unsigned char* name) {
    SWLabeledThing* chooser = i >= 0 && i < kChoosers ? choosers[i] : nullptr;
    return chooser ? chooser->GetFileInfo(folder, name) : 0;
}

int SWArgPanel::GetFileArgInfo(int labelMessage, unsigned char* folder, unsigned char* name) {
    const char* wanted = GetLangText(labelMessage);
    if (sheet && !IsRangeableOperation(operation)) {
        // The whole-list operations took their ranges as cell lists.
        const SWOperationInfo* entry = GetOperationInfo(operation);
        for (int i = 0; entry && i < slotCount; ++i) {
            if (!controls[i] || !SameArgText(GetArgumentName(entry->arguments[i]), wanted)) continue;
            std::strcpy(reinterpret_cast<char*>(folder), "library");
            // A field holding just 1 stands for no list; that text itself goes back as the name.
            if (SameArgText(controls[i]->GetText(), "1")) std::strcpy(reinterpret_cast<char*>(name), "1");
            else if (cellLists[i] >= 0) std::strncpy(reinterpret_cast<char*>(name), GetCellListName(cellLists[i]).c_str(), 8);
        }
        return 0;
    }
    for (SWLabeledThing* chooser : choosers)
        if (chooser && chooser->label && SameArgText(chooser->label->GetText(), wanted))
            return chooser->GetFileInfo(folder, name);
    return 0;
}

namespace {

// The page shows the F test's summary values by sample (sx1, n1, sx2, n2);
// the command takes both deviations first (sx1, sx2, n1, n2).
constexpr int kFTestCommandOrder[] = {0, 1, 2, 3, 4, 5, 7, 6, 8};
constexpr int kFTestOperation = 8;

} // namespace

// Joins the rows' values with commas for run calc. out is set only on success, and a refused text
// leaves it as it was. The function form differs in the tail's sign and in naming cells where the
// command has values.
int SWArgPanel::AppendArgsToOpString(const SWOperationInfo& entry, int calc, QDString& out, int functionForm) {
    std::string text;
    bool first = true;
    for (int k = 0; k < slotCount; ++k) {
        // For operation 8 only slots 6 and 7 change places: slots 5 to 8 hold sx1, n1, sx2, n2 and
        // are sent as 5, 7, 6, 8.
        const int i = operation == kFTestOperation && k < 9 ? kFTestCommandOrder[k] : k;
        SWLabeledThing* row = controls[i].get();
        if (!row) continue;
        // The comma depends on rows already written, not on k, so an empty slot leaves no empty
        // argument behind.
        if (!first) text += ',';
        first = false;
        // No selection, a negative index, counts as the first item.
        const int index = std::max(0, row->GetSelectedIdx());
        switch (entry.arguments[i].type) {
        case kSWTail: {
            const int tail = std::min(index, 2);
            text += functionForm ? kTailSigns[tail] : kTailLetters[tail];
            // Kept for the result: a tail stores its caption number, a condition its index from 0
            // to 2.
            condition = kTailCaptions[tail];
            break;
        }
        case kSWPooled: text += kPooledWords[std::min(index, 1)]; break;
        case kSWCondition: {
            const int sign = std::min(index, 2);
            text += '"';
            text += reinterpret_cast<const char*>(kConditionTexts[sign]);
            text += '"';
            condition = sign;
            break;
        }
        default: {
            if (cellLists[i] >= 0 && GetSpreadsheetIfExists(true)) {
                text += GetCellArgument(i, calc, functionForm).Text();
                break;
            }
            // What the user typed is one argument: text that would end it
            // (and start another argument or statement) is refused.
            const char* typed = row->GetText();
            if (EndsArgument(typed)) return kArgumentError;
            if (typed) text += typed;
            break;
        }
        }
    }
    out = QDString(text.c_str());
    return 0;
}

int SWArgPanel::Calculate(StatCalculation*& out, int& count) {
    out = nullptr;
    count = 0;
    const SWOperationInfo* entry = GetOperationInfo(operation);
    if (!entry) return kArgumentError;
    int calculations = 1;
    if (GetSpreadsheetIfExists(true)) {
        if (int e = ConvertRangesToLists()) return e;
        // At least one run, also when no field gave a range; a whole-list operation runs once
        // whatever the length.
        calculations = IsRangeableOperation(operation) ? std::max(1, rangedResults) : 1;
    }
    // out and count are set before the runs, so the caller receives the array even when an error
    // is returned from here on; nothing here deletes it.
    out = new StatCalculation[calculations];
    count = calculations;
    commands.assign(calculations, QDString(""));
    functions.assign(calculations, QDString(""));
    for (int calc = 0; calc < calculations; ++calc) {
        QDString commandArgs, functionArgs;
        if (int e = AppendArgsToOpString(*entry, calc, commandArgs, 0)) return e;
        // The same arguments once more, now as the function form kept in functions; only the text
        // in commands is run.
        if (int e = AppendArgsToOpString(*entry, calc, functionArgs, 1)) return e;
        commands[calc] = QDString((std::string(entry->command) + " " + commandArgs.Text()).c_str());
        functions[calc] = QDString((std::string(entry->command) + "f(" + functionArgs.Text() + ")").c_str());
        int error = 0, position = 0;
        QDExpression run(commands[calc], &error, 1, &position, 1);
        if (error) return error;
        // Each run's results are fetched before the next run, which stores its own in the same
        // system variables.
        if (int e = out[calc].GetSystemMeomory()) return e;
    }
    return 0;
}

// The single run for pages that write their command themselves. There is no function form, so its
// entry stays empty, and as in Calculate the array is handed out even on an error.
int SWArgPanel::RunCommandLine(const QDString& command, StatCalculation*& out, int& count) {
    out = new StatCalculation[1];
    count = 1;
    commands.assign(1, command);
    functions.assign(1, QDString(""));
    int error = 0, position = 0;
    QDExpression run(command, &error, 1, &position, 1);
    if (error) return error;
    return out[0].GetSystemMeomory();
}

unsigned short SWArgPanel::Message(const KitMessage& m) {
    // Keys coming from a combo box are left to it, since it uses them for its own list.
    if (navigation && m.source && m.source->type != KitComboBox::TypeComboBox) {
        // After the last row this key asks the parent to go on to the next page, whereas the down
        // arrow below just stops there.
        if (IsEXESignal(m.type)) {
            const int next = NextFilledSlot(currentSlot, 1);
            if (next >= 0) MakeCurrent(next);
            else if (parent) parent->Message(KitMessage(kArgNextClicked, parent, this));
        } else if (IsDownArrowSignal(m.type)) {
            const int next = NextFilledSlot(currentSlot, 1);
            if (next >= 0) MakeCurrent(next);
        } else if (IsUpArrowSignal(m.type)) {
            SelectFromCurrentControl(-1);
        }
    }
    switch (m.type) {
    case MsgFocusArriving: {
        const unsigned short answer = SWPanel::Message(m);
        // The message is addressed to the thing taking the focus (its source
        // is the presentation manager); the page itself names no control.
        KitThing* focused = m.target == this ? nullptr : m.target;
        // Focus on some other kind of widget, such as a scroll bar, changes neither currentSlot
        // nor the focus.
        if (focused && (focused->type == KitComboBox::TypeComboBox || focused->type == KitString::TypeString))
            currentSlot = GetIdxFromControlID(focused->id);
        else if (!focused)
            FocusCurrentThing();
        RedrawParent();
        return answer;
    }
    case kOpenNotice:
        // The page scrolls so that the list about to open lies inside it:
        // a line past the page's edge is cut off and a tap on it reaches
        // some other widget, so it could never be chosen.
        if (auto* combo = dynamic_cast<KitComboBox*>(m.source); combo && !combo->isOpen) {
            KitScrollInfo info;
            GetVScrollInfo(&info);
            // Kept as a distance from the scroll minimum, to be added to whatever the minimum is
            // when the list closes.
            scrolledForList = info.current - info.minimum;
            KitRect r = combo->fullRect;
            // The combo's rectangle is stretched to the height of the open list and 32 more, so
            // the scrolling makes room before the list appears.
            r.bottom = static_cast<short>(r.top + combo->openHeight + 32);
            ScrollRectOnScreen(r);
        }
        return 0;
    case kClosedNotice:
        // The list has closed: the page goes back to where it stood, its
        // lower rows in view again.
        if (scrolledForList >= 0) {
            KitScrollInfo info;
            GetVScrollInfo(&info);
            const short top = static_cast<short>(info.minimum + scrolledForList);
            scrolledForList = -1;
            // A rectangle exactly as high as the visible part can only fit at the old place:
            // minimum 20, distance 40 and 100 visible give 60 to 159.
            ScrollRectOnScreen(KitRect(clientRect.left, top, clientRect.right, static_cast<short>(top + info.visible - 1)));
            RedrawParent();
        }
        return 0;
    default: break;
    }
    return SWPanel::Message(m);
}
