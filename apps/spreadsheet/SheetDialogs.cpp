/*
 * Builds the spreadsheet's dialogs, runs them and hands what the user chose back to the caller. A
 * wrapper function creates a dialog on the heap, which fills its rows from the arguments. Run then
 * executes it, copies the fields into the caller's references when OK was the answer, and deletes
 * it. Input is refused before the dialog closes, through ValidateControl, ValidateItems or an
 * intercepted OK message. Dialogs derived from SheetDialog also open the letter pane of the active
 * sheet window and close it again if they were the ones to open it.
 */
#include "apps/spreadsheet/SheetDialogs.h"

#include <algorithm>
#include <string>

#include "apps/graph-app/ColorSettings.h"
#include "apps/shared/dialogs/QDMCSVarEdit.h"
#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetInputFields.h"
#include "apps/spreadsheet/SheetCell.h"
#include "apps/spreadsheet/SheetCommandSteps.h"
#include "apps/spreadsheet/SheetToolbarArt.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/storage/VariableManager.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "runtime/SystemState.h"
#include "system/NumberFormatIndex.h"
#include "system/SetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kOk = 1002;
// The Message overrides compare m.type with the signal made from a button's id, so OK and browse
// can be caught before the base class sees them.
constexpr unsigned short kOkSignal = SignalType(kOk);
constexpr unsigned short kBrowseSignal = SignalType(SheetImportDialog::kBrowse);
constexpr unsigned short kFieldStyle = 0x8108;
constexpr short kFieldLength = 1365;
// A list entry: focusable, its own copy of the text, left aligned.
constexpr unsigned short kEntryStyle = 0xA041;
// A dialog row whose control keeps its width: the label takes what is left,
// so the controls of the rows end in one line.
constexpr int kBoxInLine = 2;
// "Please enter a value", as any field that may not stay empty says.
constexpr int kMsgEmptyField = 1455;
// Error numbers: ValidateControl answers with them to refuse a field, and kSyntax is also shown
// directly through CasErrWin.
constexpr int kNotAllowed = 43, kSyntax = 2, kDomain = 16;
// The last row a sequence is allowed to fill; SheetSequence shortens longer ones to end here.
constexpr unsigned kLargestRow = 999;

// Runs a dialog, lets the caller read it on OK, and deletes it.
template <class Dialog, class Read>
bool Run(Dialog* dialog, Read read) {
    // The fields belong to the dialog, so read has to run before the delete. On any answer but OK
    // read is skipped, which leaves the caller's variables as they were.
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    const bool ok = answer == kOk;
    if (ok) read(dialog);
    delete dialog;
    return ok;
}

// The message list must end with 0. Rectangles include their right edge, hence width - 1: a width
// of 120 spans 0 to 119. The height of 80 is only a start, as AutoFitHeight sets it afterwards.
KitComboBox* ListOf(const unsigned short* messages, short width, unsigned short id) {
    auto* list = new KitComboBox(KitRect(0, 0, static_cast<short>(width - 1), 80), id, 2);
    list->LoadPrompts(messages);
    list->AutoFitHeight(true);
    return list;
}

// True only for OK; closing the box in another way counts as a no.
bool Confirmed(int title, int text) {
    KitMessageWindow box(GetLang(title), nullptr, GetLang(text), 0x422, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute() == kOk;
}

// Shows the message at once and answers ValidReported, which tells the caller that the user has
// already been informed and no second error window is due.
unsigned short Refuse(int message) {
    ErrorWindow(GetLangText(340), GetLangText(message), true);
    return ValidReported;
}

// The variable field's own check passes an empty text over in silence
// (it also runs on EXE, which only moves on to the next field); OK on it
// must say what is missing rather than do nothing.
unsigned short RefusedWithoutAName(KitThing* dialog, QDMCSVarEdit* field) {
    // Answers 0 when there is a name. Otherwise the focus moves to the field before the message
    // appears, so the user is back in the right place once it is closed.
    if (field->Length() != 0) return 0;
    dialog->MoveFocusTree(field);
    return Refuse(kMsgEmptyField);
}

// Lists, matrices and equations cannot serve as single values of a sequence. Null answers false,
// so callers that must refuse an empty field test for it themselves.
bool IsEquationOrContainer(const alg_expr_node* t) {
    return t && (t->tag == TAG_LIST || t->tag == TAG_MATRIX || alg_is_general_eqn_type(t));
}

} // namespace

// ---- the letter pane --------------------------------------------------------------

SheetDialog::SheetDialog(DialogSize size, DialogPosition position, const char* title, KeypadState keypad)
    : QDAutoFitDialog(size, position, title, keypad) {
    InitToolbar();
}

SheetDialog::~SheetDialog() {
    // The pane is closed only if this dialog opened it; one that was already showing before the
    // dialog stays. The toolbar is looked up again rather than remembered, and may be null by now.
    if (!alphaOpened) return;
    if (QDAlphaToolbar* toolbar = GetAlphaToolbar()) toolbar->DisableAlpha();
}

QDAlphaToolbar* SheetDialog::GetAlphaToolbar() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // The cast gives null when the active window is not a spreadsheet, so every user of this
    // method has to test the result.
    auto* sheet = frame ? dynamic_cast<SpreadSheetModuleWindow*>(frame->ActiveWindow()) : nullptr;
    return sheet ? sheet->Toolbar() : nullptr;
}

void SheetDialog::InitToolbar() {
    QDAlphaToolbar* toolbar = GetAlphaToolbar();
    // alphaOpened is set only when the pane was not yet showing. The destructor and Draw rely on
    // it to leave a pane alone that somebody else opened.
    if (toolbar && !toolbar->AlphaShown()) {
        ShowAlphaPane(toolbar);
        alphaOpened = true;
    }
}

void SheetDialog::Draw() {
    QDAutoFitDialog::Draw();
    // The menu that chose the command may have put the tools it covered
    // back on the screen after the pane was opened; a tap there would type
    // a letter nobody sees.
    QDAlphaToolbar* toolbar = alphaOpened ? GetAlphaToolbar() : nullptr;
    // Nothing more to draw unless this dialog opened the pane and it is still shown and visible.
    // The pane's rectangle is invalidated before it is drawn again.
    if (!toolbar || !toolbar->AlphaShown() || !toolbar->IsVisible()) return;
    SheetDrawingPair pair(toolbar);
    if (KitScreen* s = KitThing::Screen()) s->Invalidate(toolbar->fullRect);
    toolbar->Draw();
}

bool SheetDialog::ShouldDispatchMessage(KitPoint& p) {
    // Widens what the base class lets through: points outside the dialog are also dispatched when
    // they lie in the main frame's application rectangle. Without this, taps on the letter pane
    // would not get past the dialog.
    if (QDAutoFitDialog::ShouldDispatchMessage(p)) return true;
    QDMainFrame* frame = QDWindow::GetMainFrame();
    return frame && frame->AppUIRectangle().Contains(p);
}

// ---- cells and ranges ---------------------------------------------------------------

SheetGotoCellDialog::SheetGotoCellDialog(QDCellReference cell) : SheetDialog(0, 0, GetLangText(1420), 8) {
    // Clipped first, so that the field starts from a reference inside the grid.
    cell.ClipToGrid();
    cellField = new QDAbsReferenceEdit(160, cell, 1);
    window->AddDialogRow(117, cellField, 0);
    window->FitOkCancelButtons();
    SetDefaultFocus(cellField);
}

bool GotoCellDialog(QDCellReference& cell) {
    return Run(new SheetGotoCellDialog(cell), [&](SheetGotoCellDialog* d) { cell = d->cellField->reference; });
}

SheetColumnWidthDialog::SheetColumnWidthDialog(const QDCellRange& range, int width)
    : SheetDialog(0, 0, GetLangText(1427), 8) {
    widthField = new QDIntEdit(120, width, 1);
    // The field accepts widths from 20 to 160, so ColumnWidthDialog's caller gets a value in that
    // range on OK.
    widthField->SetValidRange(20, 160);
    rangeField = new QDAbsRangeEdit(120, range, 1);
    window->AddDialogRow(1436, widthField, kBoxInLine);
    window->AddDialogRow(1437, rangeField, kBoxInLine);
    window->FitOkCancelButtons();
    SetDefaultFocus(widthField);
}

bool ColumnWidthDialog(QDCellRange& range, int& width) {
    return Run(new SheetColumnWidthDialog(range, width), [&](SheetColumnWidthDialog* d) {
        width = d->widthField->GetInt();
        range = d->rangeField->range;
    });
}

SheetSelectRangeDialog::SheetSelectRangeDialog(const QDCellRange& range) : SheetDialog(0, 0, GetLangText(1419), 8) {
    rangeField = new QDAbsRangeEdit(120, range, 1);
    window->AddDialogRow(1437, rangeField, 0);
    window->FitOkCancelButtons();
    SetDefaultFocus(rangeField);
}

bool SelectRangeDialog(QDCellRange& range) {
    return Run(new SheetSelectRangeDialog(range), [&](SheetSelectRangeDialog* d) { range = d->rangeField->range; });
}

SheetFillRangeDialog::SheetFillRangeDialog(QDCellRange range, const QDString& text)
    : SheetDialog(0, 0, GetLangText(1418), 1) {
    // Whole columns are offered down to row 500, the most a fill takes.
    if (range.row0 == 0 && range.col0 != 0) {
        // Row 0 together with a column other than 0 stands for whole columns. Columns B to C, for
        // example, are offered as rows 1 to 500 of B to C. A range whose col0 is 0 too is passed
        // on unchanged.
        range.row0 = 1;
        range.row1 = static_cast<short>(kLargestFill);
    }
    formulaField = new QDFormulaEdit(180, text.Text(), 1, kFieldStyle, kFieldLength);
    rangeField = new QDAbsRangeEdit(180, range, 1);
    // Both members are set together: sizeCheck turns the check on and largestCount gives its
    // limit, the same kLargestFill that bounds the rows offered above.
    rangeField->sizeCheck = true;
    rangeField->largestCount = kLargestFill;
    window->AddDialogRow(1438, formulaField, kBoxInLine);
    window->AddDialogRow(1437, rangeField, kBoxInLine);
    window->FitOkCancelButtons();
    SetDefaultFocus(formulaField);
}

bool FillRangeDialog(QDCellRange& range, QDString& text) {
    return Run(new SheetFillRangeDialog(range, text), [&](SheetFillRangeDialog* d) {
        range = d->rangeField->range;
        d->formulaField->SafeDataGet(text);
    });
}

// ---- sequence -------------------------------------------------------------------------

SheetSequenceDialog::SheetSequenceDialog(QDCellReference start) : SheetDialog(1, 0, GetLangText(1417), 1) {
    // The last number of the expression edits, 2 to 5, and the 1 of the formula field are the ids
    // ValidateControl switches on; changing one here means changing its case there.
    exprField = new QDFormulaExpression(180, "", 1, kFieldStyle, kFieldLength);
    varField = new QDExpressionEdit(180, QDExpression("x", 0), 2);
    lowField = new QDExpressionEdit(180, QDExpression(), 3);
    highField = new QDExpressionEdit(180, QDExpression(), 4);
    stepField = new QDExpressionEdit(180, QDExpression("1", 0), 5);
    startField = new QDAbsReferenceEdit(180, start, 6);
    window->AddDialogRow(1439, exprField, kBoxInLine);
    window->AddDialogRow(1440, varField, kBoxInLine);
    window->AddDialogRow(1441, lowField, kBoxInLine);
    window->AddDialogRow(1442, highField, kBoxInLine);
    window->AddDialogRow(1443, stepField, kBoxInLine);
    window->AddDialogRow(1444, startField, kBoxInLine);
    window->PositionItems();
    window->AddOkCancelButtons();
    SetDefaultFocus(exprField);
}

// The base class checks first and its refusal wins. Controls that are not expression edits, such
// as the start cell, need nothing further. A result of 0 accepts the field, any other value is the
// error number.
unsigned short SheetSequenceDialog::ValidateControl(short id, KitThing* control) {
    if (const unsigned short r = QDAutoFitDialog::ValidateControl(id, control)) return r;
    auto* field = dynamic_cast<QDExpressionEdit*>(control);
    if (!field) return 0;
    const alg_expr_node* t = field->expression.GetInternalExpression();
    switch (id) {
    case 1: return !t || IsEquationOrContainer(t) ? kNotAllowed : 0;
    case 2: {
        // The variable has to be a single symbol, so 2x or x+1 is refused.
        if (!t || t->tag != TAG_SYMBOL) return kNotAllowed;
        QDString text;
        field->SafeDataGet(text);
        QDCellReference named;
        // ParseReference answers 0 when the text reads as a cell. A name such as A1 is therefore
        // refused, since inside the sequence it could be taken for the cell instead of the
        // variable.
        return ParseReference(text.Text(), named) == 0 ? kNotAllowed : 0;
    }
    case 3:
    case 4:
        if (!t) return kSyntax;
        return IsEquationOrContainer(t) ? kNotAllowed : 0;
    case 5: {
        // An empty step is allowed because SheetSequence puts 1 in its place.
        if (!t) return 0;
        if (IsEquationOrContainer(t)) return kNotAllowed;
        obcd step = field->expression.AsReal(), zero{};
        // A step of zero is refused here because SheetSequence divides by the step to count the
        // values.
        return Cal_relat(&step, &zero) == REQ ? kDomain : 0;
    }
    default: return 0;
    }
}

// Works on the texts of the fields, not on their trees: it joins them into a seq(...) call and
// lets QDExpression parse that. Called from ValidateItems, after the base class has accepted the
// fields.
QDExpression SheetSequence(SheetSequenceDialog* d) {
    auto text = [](QDValidateString* f) {
        QDString s;
        f->SafeDataGet(s);
        return std::string(s.Text());
    };
    std::string expr = text(d->exprField);
    // One leading "=" is dropped, since the expression is placed inside a function call: "=x^2"
    // becomes "x^2".
    if (!expr.empty() && expr[0] == '=') expr.erase(0, 1);
    const std::string var = text(d->varField), low = text(d->lowField);
    std::string high = text(d->highField), step = text(d->stepField);
    if (step.empty()) step = "1";
    // The count of steps; when the values would run past row 999 the high
    // end is moved so that the last value lands there.
    QDExpression count(("(" + high + "-(" + low + "))/(" + step + ")").c_str(), 1);
    const obcd c = count.AsReal();
    obcd whole = c, zero{};
    // Cal_int_OBC works in place, so it gets a copy; c itself is still needed to tell whether the
    // count was whole.
    Cal_int_OBC(&whole);
    const int row = d->startField->reference.AbsRow();
    // The number of steps that fit below the first value. Starting in row 990 leaves room for 9
    // steps, that is 10 values in rows 990 to 999.
    const int room = static_cast<int>(kLargestRow) - row;
    obcd roomValue{};
    Cal_setn_OBC(room, &roomValue);
    obcd cc = c;
    // The high end moves only for a valid, whole, positive count larger than the room. Start row
    // 990, low 1, high 100 and step 1 give 99 steps against a room of 9, so high becomes
    // (9)*(1)+(1) = 10 and the last value lands in row 999.
    if (count.Tag() != TAG_ERROR && Cal_relat(&cc, &whole) == REQ && Cal_relat(&cc, &zero) == RGT &&
        Cal_relat(&cc, &roomValue) == RGT)
        high = "(" + std::to_string(room) + ")*(" + step + ")+(" + low + ")";
    // With expression x^2, variable x, low 1, high 5 and step 1 the text is seq(x^2,x,1,5,1).
    QDExpression list(("seq(" + expr + "," + var + "," + low + "," + high + "," + step + ")").c_str(), 1);
    return list;
}

unsigned short SheetSequenceDialog::ValidateItems() {
    // The base class has to accept the fields first, because SheetSequence assumes usable texts
    // and a step other than zero.
    if (const unsigned short r = QDAutoFitDialog::ValidateItems()) return r;
    CalcBusyDispON();
    // The list is computed while the dialog is still open, so a failure is shown and the user can
    // correct the entries. The result stays in the member, from which SequenceDialog copies it
    // after OK without computing it again.
    list = SheetSequence(this);
    const alg_expr_node* t = list.GetInternalExpression();
    unsigned short refused = 0;
    if (!t) {
        CasErrWin(kSyntax);
        refused = ValidReported;
    } else if (t->tag == TAG_ERROR && alg_get_first_error(t) != 0) {
        // Error results are reported by their number through CasErrWin. An undefined result has no
        // such number, so the branch below shows its own text instead.
        CasErrWin(alg_get_first_error(t));
        refused = ValidReported;
    } else if (t->tag == TAG_UNDEFINED) {
        ErrorWindow(GetLangText(340), list.AsString().Text(), true);
        refused = ValidReported;
    }
    // A refused result is dropped, so no failed list is left in the member for a later reader.
    if (refused) list = QDExpression();
    return refused;
}

bool SequenceDialog(QDCellReference& start, QDExpression& list) {
    return Run(new SheetSequenceDialog(start), [&](SheetSequenceDialog* d) {
        start = d->startField->reference;
        list = d->list;
    });
}

// ---- find and sort ----------------------------------------------------------------------

SheetFindCellDialog::SheetFindCellDialog(QDCellRange range, const QDString& text)
    : SheetDialog(1, 0, GetLangText(146), 8) {
    // A single cell is hardly a range to search, so it is widened by FullRange before the field
    // shows it.
    if (range.First() == range.Second()) range.FullRange();
    textField = new QDValidateString(180, text.Text(), 146, kFieldStyle, kFieldLength);
    rangeField = new QDRangeEdit(180, range, 1);
    // The order of the entries matters: the setters and getters below take index 0 as searching by
    // columns here, and as looking in values in the next list. The 0 ends the list.
    static const unsigned short kBy[] = {1460, 1459, 0};
    static const unsigned short kIn[] = {1604, 1605, 0};
    searchBy = ListOf(kBy, 120, 1600);
    lookIn = ListOf(kIn, 120, 1601);
    matchCase = new KitCheckBox(0, 0, GetLangText(1602), 1602, 0x8000);
    matchEntireCell = new KitCheckBox(0, 0, GetLangText(1603), 1603, 0x8000);
    // The boxes keep their widths and line up at the right: the labels'
    // share of the width would stagger them.
    window->AddDialogRow(146, textField, kBoxInLine);
    window->AddDialogRow(1437, rangeField, kBoxInLine);
    window->AddDialogRow(1600, searchBy, kBoxInLine);
    window->AddDialogRow(1601, lookIn, kBoxInLine);
    // The boxes carry their own texts: a row without a label, not an
    // empty one.
    window->AddDialogRow(0, matchCase, 0);
    window->AddDialogRow(0, matchEntireCell, 0);
    window->PositionItems();
    window->AddOkCancelButtons();
    SetDefaultFocus(textField);
}

void SheetFindCellDialog::SetMatchCase(bool on) { matchCase->SetSelected(on); }
void SheetFindCellDialog::SetMatchCell(bool on) { matchEntireCell->SetSelected(on); }
// Index 0 is by columns and 1 by rows; GetSearchByCols reads it the same way. The qualified call
// goes straight to KitList's version.
void SheetFindCellDialog::SetSearchByCols(bool on) { searchBy->KitList::SetSelected(static_cast<short>(on ? 0 : 1)); }
void SheetFindCellDialog::SetLookInValue(bool on) { lookIn->KitList::SetSelected(static_cast<short>(on ? 0 : 1)); }
bool SheetFindCellDialog::GetSearchForValue() { return lookIn->GetSelectedIndex() == 0; }
bool SheetFindCellDialog::GetSearchByCols() { return searchBy->GetSelectedIndex() == 0; }
bool SheetFindCellDialog::GetMatchCase() { return matchCase->IsSelected() != 0; }
bool SheetFindCellDialog::GetMatchEntireCell() { return matchEntireCell->IsSelected() != 0; }

bool FindCellDialog(QDCellRange& range, QDString& text, bool& matchCase, bool& matchEntireCell,
                    bool& searchByColumns, bool& lookInValues) {
    auto* dialog = new SheetFindCellDialog(range, text);
    // The four flags travel both ways. They have to be set before Run, which shows the dialog and
    // deletes it, and are written back only on OK, so a cancelled search keeps the former
    // settings.
    dialog->SetMatchCase(matchCase);
    dialog->SetMatchCell(matchEntireCell);
    dialog->SetSearchByCols(searchByColumns);
    dialog->SetLookInValue(lookInValues);
    return Run(dialog, [&](SheetFindCellDialog* d) {
        d->textField->SafeDataGet(text);
        matchCase = d->GetMatchCase();
        matchEntireCell = d->GetMatchEntireCell();
        searchByColumns = d->GetSearchByCols();
        lookInValues = d->GetSearchForValue();
        range = d->rangeField->range;
    });
}

SheetSortColDialog::SheetSortColDialog(QDCellRange range, bool ascending) : SheetDialog(1, 0, GetLangText(1607), 8) {
    if (range.First() == range.Second()) range.FullRange();
    rangeField = new QDRangeEdit(120, range, 1);
    keyColumn = new KitComboBox(KitRect(0, 0, 119, 165), 1609, 2);
    // The columns of the range become the entries, counted from 1: B2:D9 gives first 2 and last 4,
    // hence entries for B, C and D. A col1 of 0 gives last 0, so the loop adds nothing.
    const int first = range.col0 == 0 ? 1 : QDCellRange::Magnitude(range.col0);
    const int last = range.col1 == 0 ? 0 : QDCellRange::Magnitude(range.col1);
    for (int c = first; c <= last; ++c) {
        // Room for three letters and the closing zero, cleared anew for each column.
        char letters[4] = {};
        int_to_alpha(c, letters);
        // The entry outlives this loop's text: it keeps its own copy. Like
        // every list entry it takes the focus, or a tap or a key could not
        // choose it.
        const std::string entry = std::string(GetLangText(1608)) + " " + letters;
        keyColumn->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1),
                                                      entry.c_str(), static_cast<unsigned short>(c), kEntryStyle),
                            0);
    }
    // Selects the first entry only when the loop has added one.
    if (last >= first) keyColumn->KitList::SetSelected(static_cast<short>(0));
    keyColumn->AutoFitHeight(true);
    ascendingButton = new KitRadioButton(0, 0, GetLangText(1610), 1610, 0x8000);
    descendingButton = new KitRadioButton(0, 0, GetLangText(1611), 1611, 0x8000);
    window->AddDialogRow(1437, rangeField, kBoxInLine);
    window->AddDialogRow(1609, keyColumn, kBoxInLine);
    window->AddDialogRow(0, ascendingButton, 0);
    window->AddDialogRow(0, descendingButton, 0);
    (ascending ? ascendingButton : descendingButton)->SetSelected(1);
    window->PositionOkCancelButtons();
    SetDefaultFocus(rangeField);
}

// The list index counts from the first column of the range passed in. For B2:D9 with the second
// entry chosen the result is 2 + 1 = 3, column C. With nothing selected the first column is taken.
int SheetSortColDialog::GetKeyColumn(const QDCellRange& range) {
    const short index = keyColumn->GetSelectedIndex();
    return QDCellRange::Magnitude(range.col0) + (index < 0 ? 0 : index);
}

bool SheetSortColDialog::GetAscending() { return ascendingButton->IsSelected() != 0; }

bool SortColDialog(QDCellRange& range, bool& ascending, int& keyColumn) {
    const QDCellRange given = range;
    return Run(new SheetSortColDialog(range, ascending), [&](SheetSortColDialog* d) {
        keyColumn = d->GetKeyColumn(given);
        range = d->rangeField->range;
        ascending = d->GetAscending();
    });
}

// ---- import and export -------------------------------------------------------------------

SheetImportDialog::SheetImportDialog(QDCellReference cell) : SheetDialog(0, 0, GetLangText(1613), 8) {
    variableField = new QDMCSImportEdit(180, "", 1, kFieldStyle, 17);
    cellField = new QDAbsReferenceEdit(180, cell, 1);
    window->AddDialogRow(1614, variableField, kBoxInLine);
    window->AddDialogRow(117, cellField, kBoxInLine);
    window->PositionItems();
    window->FitOkCancelButtons();
    // The field is narrowed where it stands (after its label) so that the
    // browse button fits whole beside it, inside the dialog.
    constexpr short kBrowseWidth = 29, kBrowseHeight = 24, kGap = 4;
    // Read after PositionItems, since the field has its final place only then; the button is
    // placed relative to it.
    KitRect field = variableField->fullRect;
    // The field gets 140 pixels, or less if the button would not fit. With a left edge of 100 and
    // a client right edge of 260 the limits are 240 and 260 - 29 - 8 = 223. The field then ends at
    // 223 and the button spans 227 to 256, with a gap of 4 on both sides.
    field.right = std::min<short>(static_cast<short>(field.left + 140),
                                  static_cast<short>(window->clientRect.right - kBrowseWidth - 2 * kGap));
    variableField->Resize(field);
    // Centres the button on the field; if it is the taller of the two, it stands out above and
    // below.
    const short top = static_cast<short>(field.top + (field.Height() - kBrowseHeight) / 2);
    KitRect browse(static_cast<short>(field.right + kGap), top, static_cast<short>(field.right + kGap + kBrowseWidth),
                   static_cast<short>(top + kBrowseHeight));
    window->Add(new KitBitmapButton(browse, &gbSheetSearch, kBrowse, 0x8000, KitBitmapButton::TypeBitmapButton, 0), 0);
    SetDefaultFocus(variableField);
}

unsigned short SheetImportDialog::Message(const KitMessage& m) {
    if (m.type != kBrowseSignal) return SheetDialog::Message(m);
    // The variable manager types the chosen name into the emptied field;
    // closed without a choice, the field gets its text back.
    QDString kept;
    // The text has to be saved before the field is emptied, or there would be nothing to put back.
    variableField->SafeDataGet(kept);
    variableField->DataSet("");
    // The focus must be on the field before the manager runs, as the chosen name arrives as
    // typing.
    MoveFocusTree(variableField);
    if (RunVariableManager() == 1000) variableField->DataSet(kept.Text());
    variableField->Redraw();
    return 0;
}

unsigned short SheetImportDialog::ValidateItems() {
    // The missing name is tested ahead of the base class, so the user gets this message and not
    // silence.
    if (const unsigned short r = RefusedWithoutAName(window, variableField)) return r;
    return SheetDialog::ValidateItems();
}

bool ImportDialog(QDCellReference& cell, QDString& path) {
    return Run(new SheetImportDialog(cell), [&](SheetImportDialog* d) {
        cell = d->cellField->reference;
        path = d->variableField->GetFullPath();
    });
}

SheetExportDialog::SheetExportDialog(const QDCellRange& range) : SheetDialog(1, 0, GetLangText(1615), 8) {
    variableField = new QDMCSVarEdit(180, "", 1, kFieldStyle, kFieldLength);
    variableField->folderOnly = true;
    static const unsigned short kTypes[] = {1618, 1619, 1617, 0};
    // The position in kTypes is the type number that GetType returns and Message tests, so the
    // order must not change on its own.
    typeList = ListOf(kTypes, 180, 1);
    // A single cell is offered with type 2, the one Message allows for single cells only; larger
    // ranges start with type 0.
    typeList->KitList::SetSelected(static_cast<short>(range.First() == range.Second() ? 2 : 0));
    rangeField = new QDRangeEdit(180, range, 1);
    window->AddDialogRow(1614, variableField, kBoxInLine);
    window->AddDialogRow(1616, typeList, kBoxInLine);
    window->AddDialogRow(1437, rangeField, kBoxInLine);
    // The Type list opens over Range and the buttons: the dialog holds it.
    window->FitOkCancelButtons(typeList);
    SetDefaultFocus(variableField);
}

int SheetExportDialog::GetType() {
    // Without a selection the type is 0, so callers never get a negative number.
    const short index = typeList->GetSelectedIndex();
    return index < 0 ? 0 : index;
}

// Answers whether the export may go on. A search result other than 0 is taken as "no such
// variable" and passes without a question; otherwise the user has to confirm.
bool SheetExportDialog::OverwriteWarning() {
    if (BMCSSearchVariable(variableField->folderName.Text(), variableField->varName.Text(), nullptr, nullptr, nullptr,
                           nullptr) != 0)
        return true;
    return Confirmed(144, 1626);
}

unsigned short SheetExportDialog::Message(const KitMessage& m) {
    // OK is checked here before the base class handles it. Returning 0 ends the message, so the
    // dialog stays open. The refusals come before the questions, so nobody confirms an overwrite
    // that is then turned down.
    if (m.type != kOkSignal) return SheetDialog::Message(m);
    // ValidReported means the field has already shown its error; any other number still has to be
    // shown here.
    if (const unsigned short r = rangeField->Validate()) return r == ValidReported ? 0 : (CasErrWin(r), 0);
    if (variableField->Validate()) return 0;
    const int type = GetType();
    const bool systemList = variableField->IsSystemList();
    // A system list takes type 0 only.
    if (systemList && type != 0) return Refuse(1628), 0;
    if (type == 2 && !(rangeField->range.First() == rangeField->range.Second())) return Refuse(1625), 0;
    // For a system list the question is put every time, while for other names OverwriteWarning
    // asks only if the variable exists. Just one of the two questions can appear.
    if (systemList && !Confirmed(144, 1626)) return 0;
    if (!systemList && !OverwriteWarning()) return 0;
    return SheetDialog::Message(m);
}

unsigned short SheetExportDialog::ValidateItems() {
    if (const unsigned short r = RefusedWithoutAName(window, variableField)) return r;
    return SheetDialog::ValidateItems();
}

bool ExportDialog(QDCellRange& range, QDString& folder, QDString& name, int& type) {
    return Run(new SheetExportDialog(range), [&](SheetExportDialog* d) {
        folder = d->variableField->folderName;
        name = d->variableField->varName;
        range = d->rangeField->range;
        type = d->GetType();
    });
}

// ---- options ------------------------------------------------------------------------------

SheetFormatOptionsDialog::SheetFormatOptionsDialog(bool* bars, int* move)
    : QDAutoFitDialog(1, 0, GetLangText(1430), 0), scrollBars(bars), cursorMove(move) {
    // Two sevenths of the dialog's width: a dialog 280 pixels wide gets lists of 80.
    const short width = static_cast<short>((fullRect.right - fullRect.left + 1) * 2 / 7);
    static const unsigned short kOnOff[] = {1447, 1448, 0};
    static const unsigned short kMoves[] = {1448, 1449, 1450, 0};
    scrollList = ListOf(kOnOff, width, 1431);
    scrollList->KitList::SetSelected(static_cast<short>(*bars ? 0 : 1));
    moveList = ListOf(kMoves, width, 1432);
    // The list index is the cursor setting itself, 0 to 2. A value outside that range is shown as
    // 0, because it has no entry.
    moveList->KitList::SetSelected(static_cast<short>(*move >= 0 && *move <= 2 ? *move : 0));
    window->AddDialogRow(1431, scrollList, kBoxInLine);
    window->AddDialogRow(1432, moveList, kBoxInLine);
    window->PositionOkCancelButtons();
}

unsigned short SheetFormatOptionsDialog::ValidateControl(short id, KitThing* control) {
    // The choices are written through the constructor's pointers as the controls are validated,
    // without waiting for the dialog's final answer. The pointed-to variables therefore have to
    // outlive the dialog.
    if (control == scrollList) *scrollBars = scrollList->GetSelectedIndex() == 0;
    if (control == moveList) *cursorMove = moveList->GetSelectedIndex() < 0 ? 0 : moveList->GetSelectedIndex();
    return QDAutoFitDialog::ValidateControl(id, control);
}

unsigned short SheetOptionsDialog(bool& scrollBars, int& cursorMove) {
    // The dialog works on copies because it writes to them during validation. The caller's
    // settings change only after OK, so a dialog cancelled after a validation leaves them alone.
    bool bars = scrollBars;
    int move = cursorMove;
    auto* dialog = new SheetFormatOptionsDialog(&bars, &move);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    if (answer == kOk) {
        scrollBars = bars;
        cursorMove = move;
    }
    return answer;
}

// ---- number format and colours ------------------------------------------------------------

SheetNumberFormatDialog::SheetNumberFormatDialog(int kind, int number, bool defaultLabel)
    : QDAutoFitDialog(3, 0, GetLangText(1426), 2) {
    const KitRect c = window->clientRect;
    // Fills the client area with a margin of 5 at the sides; the 42 pixels at the bottom are kept
    // free for the buttons.
    list = new KitVertList(KitRect(static_cast<short>(c.left + 5), static_cast<short>(c.top + 4),
                                   static_cast<short>(c.right - 5), static_cast<short>(c.bottom - 42)),
                           1, 2);
    // An entry's position is the index that IndexFromNumberFormat and NumberFormatFromIndex
    // translate. Inserting or moving an entry without changing those functions would select the
    // wrong format. Only the label of entry 0 depends on defaultLabel.
    const unsigned short kFormats[] = {static_cast<unsigned short>(defaultLabel ? 1048 : 1577),
                                       235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246,
                                       247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 0};
    list->LoadPrompts(kFormats);
    window->Add(list, 0);
    list->SetSelected(static_cast<short>(IndexFromNumberFormat(kind, number)));
    list->ScrollCurrentIntoView(0);
    window->AddOkCancelButtons();
    SetDefaultFocus(list);
}

unsigned short SheetNumberFormatDialog::Message(const KitMessage& m) {
    if (m.type != MsgKeypadToggled) return QDAutoFitDialog::Message(m);
    // The old area is invalidated before Resize, since afterwards fullRect no longer tells what
    // the dialog used to cover. The presentation is then drawn again at the new size.
    if (KitScreen* screen = Screen()) screen->Invalidate(Presentation() ? Presentation()->fullRect : fullRect);
    Resize(m.rect);
    if (Presentation()) Presentation()->Draw();
    return 0;
}

unsigned short NumberFormatDialog(int& kind, int& number, bool defaultLabel) {
    auto* dialog = new SheetNumberFormatDialog(kind, number, defaultLabel);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    // The index has to be read from the list before the dialog is deleted. On cancel kind and
    // number keep their values.
    if (answer == kOk) NumberFormatFromIndex(dialog->list->GetSelectedIndex(), &kind, &number);
    delete dialog;
    return answer;
}

int NumberFormatDialog(SpreadSheetWindow* grid) {
    if (!grid) return 0;
    // The setup's format is the starting point when the cursor's cell does not exist; an existing
    // cell replaces it with its own.
    int kind = GetGSETUP_FLAG(0), number = GetGSETUP_FLAG(1);
    if (const SheetCell* cell = grid->GetCell(grid->GetCursor())) {
        kind = cell->GetDisplayType();
        number = cell->GetDisplayNumber();
    }
    if (NumberFormatDialog(kind, number, false) != kOk) return 0;
    SheetDrawingPair pair(grid);
    // The undo step comes first, so that it holds the old formats; if it fails, no format is
    // changed.
    if (grid->SetUndo()) grid->SetNumberFormat(kind, number);
    return 1;
}

// Answers a bit mask of what to apply: 1 for the character colour, 2 for the area colour, 3 for
// both. 0 means cancelled or nothing to apply.
int StyleSettingDialog(StyleSetting& setting) {
    auto* dialog = new QDStyleSetting(&setting);
    // Lists of ids for Disable and DisableSubDialog end with -1. They have to be applied before
    // the dialog runs.
    const int greyed[] = {StyleLineColor, StyleLine, -1};
    dialog->Disable(greyed);
    const int noAutoOrClear[] = {3310, 3309, -1};
    dialog->DisableSubDialog(StyleCharColor, noAutoOrClear);
    dialog->DisableSubDialog(StyleAreaColor, noAutoOrClear);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    if (answer != kOk) return 0;
    // A row left mixed (several colours in the range, untouched) is not
    // applied.
    return (setting.character.kind != ColorMix ? 1 : 0) | (setting.area.kind != ColorMix ? 2 : 0);
}

// The dialog gets the address of the caller's colour; the answer tells whether it was closed with
// OK.
bool ColorSettingDialog(ColorType& colour) {
    auto* dialog = new QDColorSetting(&colour);
    dialog->Disable(3310, 3309, -1);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer == kOk;
}
