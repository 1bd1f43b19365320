/*
 * Edits a view window in a private copy and writes it to the graph engine only after the checks on
 * OK have passed. Building the dialog loads the copy, lays out the rows and fills the fields from
 * it. From then on Message routes each signal: a row is committed, a preset or a stored list
 * replaces the copy, or OK rereads the fields and stores. The row index ties everything together,
 * since it selects the table entry, the field on screen and the member of the copy. The log check
 * boxes hold the log state in both layouts; sideways they are hidden and follow the Scale menu, so
 * they must be brought up to date before they are read.
 */
#include "apps/graph-app/ViewWindowDialog.h"

#include <algorithm>
#include <cstring>

#include "apps/graph-app/ViewWindowDialogVariables.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/graph/YViewWindowWiden.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/InputDialogFields.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "numbers/obcd.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"

namespace {

using namespace graphbcd;

constexpr unsigned short kVwOk = 1002;
constexpr unsigned short kVwCancel = 1003;
constexpr unsigned short kVwDefault = 3045;
constexpr unsigned short kVwAuto = 1780;
constexpr unsigned short kVwSaveFile = 1781;
constexpr unsigned short kVwOpenFile = 1782;
constexpr unsigned short kVwTrig = 3046;
constexpr unsigned short kVwStandard = 3051;
constexpr unsigned short kVwPicture = 3224;
constexpr unsigned short kVwEnabled = 0x8000;
constexpr unsigned short kVwCheckItem = 0x8200;
constexpr int kVwErrNotAView = 32;

// One line of the form. The label is a message number, and an indented row belongs to the nearest
// unindented row above it. Ids repeat between rows, so a signal's row is found from the field that
// sent it and not from its id.
struct VwRow {
    int label;
    bool indent;
    unsigned short id;
};
// The order is fixed by code elsewhere: rows 0 to 3 are the x minimum, maximum, scale and dot, 4
// to 7 the same for y, and 8 to 10 the t range and step. Moving an entry means changing
// SetVWinData, Fill2DField and the row tests in StoreViewWindowData as well.
const VwRow kVwRows2D[ViewWindowDialog_::kRows2D] = {
    {208, false, 3000}, {201, true, 3000}, {202, true, 3001},  {209, true, 3001},
    {210, false, 3000}, {201, true, 3000}, {202, true, 3002},  {209, true, 3002},
    {211, false, 3000}, {201, true, 3000}, {214, true, 3000},
};
const VwRow kVwRows3D[ViewWindowDialog_::kRows3D] = {
    {208, false, 3000}, {201, true, 3000},  {818, true, 3000},   {210, false, 3000}, {201, true, 3000},
    {818, true, 3000},  {817, false, 3000}, {201, true, 3000},   {819, false, 3000}, {820, false, 3000},
    {1532, false, 3000}, {201, true, 3000}, {1533, false, 3000}, {201, true, 3000},
};

// Menu tables, entries in reverse of the order shown.
KitMenuDescriptionML kVwMemory3D[] = {
    {nullptr, 205, KitMenuIdStyle(kVwDefault, kVwEnabled), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kVwMemory2D[] = {
    {nullptr, 205, KitMenuIdStyle(kVwDefault, kVwEnabled), nullptr},
    {nullptr, 206, KitMenuIdStyle(kVwTrig, kVwEnabled), nullptr},
    {nullptr, 207, KitMenuIdStyle(kVwStandard, kVwEnabled), nullptr},
    {nullptr, 1580, KitMenuIdStyle(kVwPicture, kVwEnabled), nullptr},
    {nullptr, 114, KitMenuIdStyle(kVwAuto, kVwEnabled), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kVwFile2D[] = {
    {nullptr, 1073, KitMenuIdStyle(kVwOpenFile, kVwEnabled), nullptr},
    {nullptr, 1074, KitMenuIdStyle(kVwSaveFile, kVwEnabled), nullptr},
    {nullptr, 0, 0, nullptr},
};
// These items carry the ids of the two check boxes, so a change in the menu and a change of a box
// reach the same cases in Message.
KitMenuDescriptionML kVwScale2D[] = {
    {nullptr, 203, KitMenuIdStyle(ViewWindowDialog_::kXLogId, kVwCheckItem), nullptr},
    {nullptr, 204, KitMenuIdStyle(ViewWindowDialog_::kYLogId, kVwCheckItem), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kVwBar3D[] = {
    {nullptr, 135, KitMenuIdStyle(0, kVwEnabled), kVwMemory3D},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kVwBar2D[] = {
    {nullptr, 53, KitMenuIdStyle(0, kVwEnabled), kVwFile2D},
    {nullptr, 135, KitMenuIdStyle(0, kVwEnabled), kVwMemory2D},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kVwBar2DSideways[] = {
    {nullptr, 53, KitMenuIdStyle(0, kVwEnabled), kVwFile2D},
    {nullptr, 135, KitMenuIdStyle(0, kVwEnabled), kVwMemory2D},
    {nullptr, 3182, KitMenuIdStyle(0, kVwEnabled), kVwScale2D},
    {nullptr, 0, 0, nullptr},
};

// A number field that tells its dialog when it loses the focus (signal 2).
class VwField : public LineEdit {
public:
    VwField(const KitRect& r, unsigned short id)
        : LineEdit(r, "", id, 0x2101, 1365, 1) {
        signalMask |= 1u << 2;
    }
    unsigned short Message(const KitMessage& m) override {
        // Whether the field was current is read before the base class handles the message, because
        // that handling can clear the status. A field that was not current stays silent.
        const bool had = (status & StatusCurrent) != 0;
        const unsigned short r = LineEdit::Message(m);
        if (m.type == MsgLoseFocus && had)
            Signal(2);
        return r;
    }
};

// Finds the item by its text in the current language. The result is null without a bar, and
// callers test for null before using it.
KitMenuButton* VwMenuItem(KitMenuBar* bar, int message) {
    return bar ? bar->FindButton(GetLangText(message)) : nullptr;
}

} // namespace

ViewWindowDialogHooks& viewWindowDialogHooks() {
    static ViewWindowDialogHooks hooks;
    return hooks;
}

int RunViewWindowDialog(int fullScreen, int form3D) {
    // When a hook is set, no dialog is created and the hook's answer is returned as it is.
    if (viewWindowDialogHooks().run)
        return viewWindowDialogHooks().run(fullScreen, form3D);
    auto* dialog = new ViewWindowDialog_(fullScreen, form3D);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer;
}

namespace {

// The dialog's rectangle: the standard one upright. The sideways standard
// size leaves its fields three rows of room, so there it reaches down to
// just above the status bar and the rows stand side by side (see
// SetViewWindowDialog_).
KitRect VwDialogRect() {
    if (!IsSideway())
        return QDDialog::StandardRect(1, 0);
    KitRect r = QDDialog::StandardRect(4, 0);
    // Taking the larger value can only move the bottom edge down, so a standard rectangle that
    // already reaches lower is kept.
    r.bottom = std::max(r.bottom, static_cast<short>(KIT_VIRTUAL_YSIZE - 30));
    return r;
}

} // namespace

// The orientation is read once here and kept, so layout and message handling agree for the
// dialog's whole life. VwDialogRect asks for it separately because the base class is constructed
// before the member is set.
ViewWindowDialog_::ViewWindowDialog_(int full, int threeD)
    : QDDialog(VwDialogRect(), GetLangText(155), nullptr, 4, KeypadPage0),
      fullScreen(full),
      form3D(threeD),
      sideways(IsSideway() != 0) {
    BuildButtons();
    SetViewWindowDialog_();
}

ViewWindowDialog_::~ViewWindowDialog_() {
    // In the sideways layout the boxes never joined the dialog.
    if (!boxesAdded) {
        // In the 3D form both pointers are still null, and deleting null does nothing.
        delete xlogBox;
        delete ylogBox;
    }
}

void ViewWindowDialog_::BuildButtons() {
    const KitRect c = clientRect;
    // The buttons start 40 pixels above the bottom edge while the client window ends 48 above it,
    // which leaves 8 pixels between them.
    const short top = static_cast<short>(c.bottom - 40);
    const auto button = [&](short left, int message, unsigned short id) {
        Add(new KitTextButton(KitRect(left, top, static_cast<short>(left + 97), static_cast<short>(top + 34)),
                              GetLangText(message), id, 0x8080, 0xFFFF),
            0);
    };
    button(static_cast<short>(c.left + 5), 93, kVwOk);
    button(static_cast<short>(c.left + c.Width() / 2 - 48), 94, kVwCancel);
    button(static_cast<short>(c.right - 100), 2109, kVwDefault);
}

// The number of dots the y range is spread over; SetVWinData uses it to convert between the range
// and the dot size.
int ViewWindowDialog_::Ny() const { return fullScreen ? GraphFullClientHeight() : GraphHalfClientHeight(); }

// A missing box counts as unchecked, which covers the 3D form, where neither box is created.
int ViewWindowDialog_::XLogChecked() const { return xlogBox && xlogBox->IsSelected() ? 1 : 0; }
int ViewWindowDialog_::YLogChecked() const { return ylogBox && ylogBox->IsSelected() ? 1 : 0; }

// The order of the steps matters. The copy is loaded and the boxes are set before any field is
// filled, because Fill2DField reads both, and RefillFields comes last because it needs rowCount
// and the complete fields array.
void ViewWindowDialog_::SetViewWindowDialog_() {
    const KitRect c = clientRect;
    menuBar = new KitMenuBar(form3D ? kVwBar3D : sideways ? kVwBar2DSideways : kVwBar2D, KitMenuBar::TypeDialogBar);
    Add(menuBar, 0);
    short top = static_cast<short>(c.top + menuBar->HeightForType() + 1);
    if (form3D) {
        LoadVWin3D(copy3D);
    } else {
        undefinedFlag = IsUndefined();
        // The full-screen form edits the widened y range. StoreViewWindowData makes the matching
        // call with 1 as third argument before it stores the window.
        LoadVWin(copy);
        if (fullScreen)
            YViewWindowWiden(copy, IsYLog(), 0, 1);
        // The boxes are created sideways too, although they are not added there, because
        // XLogChecked and YLogChecked read their state in either layout.
        xlogBox = new KitCheckBox(static_cast<short>(c.left + 3), top, GetLangText(203), kXLogId, 0x8000);
        ylogBox = new KitCheckBox(static_cast<short>(xlogBox->fullRect.right + 5), top, GetLangText(204), kYLogId,
                                  0x8000);
        if (undefinedFlag)
            EnableBoxes(false);
        // Setting the style bit directly sends no signal. One sent now would lead to
        // LogBoxChanged, which uses fields that do not exist yet.
        if (IsXLog())
            xlogBox->style |= KitButton::StylePressed;
        if (IsYLog())
            ylogBox->style |= KitButton::StylePressed;
        if (sideways) {
            menuBar->SetCheck(kXLogId, IsXLog() != 0);
            menuBar->SetCheck(kYLogId, IsYLog() != 0);
        } else {
            Add(xlogBox, 0);
            Add(ylogBox, 0);
            boxesAdded = true;
            top = static_cast<short>(std::max(xlogBox->fullRect.bottom, ylogBox->fullRect.bottom) + 1);
        }
    }
    client = new KitWindow(KitRect(static_cast<short>(c.left - 1), top, static_cast<short>(c.right + 1),
                                   static_cast<short>(c.bottom - 48)),
                           2);
    Add(client, 0);
    client->SetScrollMode(2);
    const KitRect w = client->fullRect;
    const VwRow* rows = form3D ? kVwRows3D : kVwRows2D;
    rowCount = form3D ? kRows3D : kRows2D;
    // Rows start a little below the window's top edge so that the first
    // field is not cut by it.
    const short base = static_cast<short>(w.top + 4);
    // Where each row stands: upright one column; sideways, where the
    // dialog is wide and short, its groups (a label that is not indented
    // starts one) fill columns side by side as far as the height takes
    // them, so that every field shows at once.
    int column[kRows3D] = {}, line[kRows3D] = {};
    int columns = 1;
    // Rows are 22 pixels apart, so 140 usable pixels hold 140 / 22 = 6 rows. The lower bound of 1
    // keeps the value usable in a very low window.
    const int fit = std::max(1, (w.bottom - base - 2) / 22);
    for (int i = 0, at = 0; i < rowCount; ++i) {
        // A group is not split between columns. The 2D groups have 4, 4 and 3 rows: with room for
        // 6, 4 + 4 and then 4 + 3 are too many and three columns result; with room for 8 the first
        // two share a column and the third starts another. Testing at > 0 prevents an empty first
        // column, and a group taller than the window simply stays in one column.
        if (sideways && !rows[i].indent && at > 0) {
            int size = 1;
            while (i + size < rowCount && rows[i + size].indent) ++size;
            if (at + size > fit) {
                ++columns;
                at = 0;
            }
        }
        column[i] = columns - 1;
        line[i] = at++;
    }
    const short columnWidth = static_cast<short>((w.right - w.left) / columns);
    const auto columnLeft = [&](int k) { return static_cast<short>(w.left + columnWidth * k); };
    short widest[kRows3D] = {};
    // Labels and fields need two passes: the colons and fields of a column start at the right edge
    // of its widest label, which is known only once all labels exist.
    for (int i = 0; i < rowCount; ++i) {
        auto* label = new KitPrompt(static_cast<short>(columnLeft(column[i]) + 3 + (rows[i].indent ? 8 : 0)),
                                    static_cast<short>(base + 2 + 22 * line[i]), GetLangText(rows[i].label), 0, 0x4041,
                                    nullptr, nullptr, nullptr, 0, 0xE71C);
        client->Add(label, 0);
        widest[column[i]] = std::max(widest[column[i]], label->fullRect.right);
    }
    for (int i = 0; i < rowCount; ++i) {
        const short labels = widest[column[i]];
        // Upright the scroll bar keeps the right edge; sideways nothing
        // scrolls, and a column ends a little before the next.
        const short right = columns == 1 && !sideways ? static_cast<short>(w.right - 25)
                                                      : static_cast<short>(columnLeft(column[i]) + columnWidth - 6);
        client->Add(new KitPrompt(labels, static_cast<short>(base + 2 + 22 * line[i]), ":", 0, 0x4041, nullptr), 0);
        // A field is 22 pixels high, the same as the row distance, so neighbours meet without a
        // gap. The first one starts at base - 3, one pixel below the window's top edge.
        auto* field = new VwField(KitRect(static_cast<short>(labels + 6), static_cast<short>(base - 3 + 22 * line[i]),
                                          right, static_cast<short>(base + 19 + 22 * line[i])),
                                  rows[i].id);
        client->Add(field, 0);
        fields[i] = field;
    }
    RefillFields();
    SetDefaultFocus(fields[0]);
}

// Any row number may be passed, since RowField returns null outside the range and the answer is
// then false.
bool ViewWindowDialog_::RowEditable(int row) const {
    LineEdit* f = RowField(row);
    return f && (f->style & KitString::StyleEditable) != 0;
}

void ViewWindowDialog_::Fill2DField(int row) {
    LineEdit* f = fields[row];
    // A log axis makes its own scale and dot rows automatic, and the undefined flag does so for
    // rows 0 to 7. Rows 8 to 10 stay editable in every case. The boxes are asked here, not the
    // stored flags, so a change shows before OK.
    const bool automatic = ((row == 2 || row == 3) && XLogChecked()) || ((row == 6 || row == 7) && YLogChecked()) ||
                           (row <= 7 && undefinedFlag);
    // Losing the editable bit is what protects the copy: Commit and StoreViewWindowData skip such
    // rows, so the word shown here is never read as a number and the old value stays in the copy.
    if (automatic) {
        f->Style(static_cast<unsigned short>(f->style & ~KitString::StyleEditable));
        f->DataSetBackup(GetLangText(114));
        return;
    }
    f->Style(static_cast<unsigned short>(f->style | KitString::StyleEditable | 0x8000));
    char text[64];
    InputDialogValueText(ViewWindowField(copy, row), text, sizeof text);
    f->DataSetBackup(text);
}

// Fields are rewritten from the copy, so text that has not been read into the copy is lost. Commit
// therefore reads the other fields first.
void ViewWindowDialog_::RefillFields() {
    for (int row = 0; row < rowCount; ++row) {
        if (form3D) {
            char text[64];
            InputDialogValueText(ViewWindow3DField(copy3D, row), text, sizeof text);
            fields[row]->DataSetBackup(text);
        } else {
            Fill2DField(row);
        }
    }
    if (KitScreen* scr = Screen())
        scr->Invalidate(fullRect);
}

int ViewWindowDialog_::RowOf(const KitThing* field) const {
    for (int i = 0; i < rowCount; ++i)
        if (fields[i] == field)
            return i;
    return -1;
}

// A row outside the range, such as -1, gives the focus to the dialog itself. A valid row is
// scrolled into view before it receives the focus.
void ViewWindowDialog_::FocusRow(int row) {
    KitPresentationManager* pm = Presentation();
    if (!pm)
        return;
    if (LineEdit* f = RowField(row)) {
        client->ScrollRectOnScreen(f->fullRect);
        pm->MoveFocusTree(f);
        f->tapToEdit = 1;
    } else {
        pm->MoveFocusTree(this);
    }
}

// Automatic rows are passed over: with the x log box checked, row 1 leads to row 4. When no
// editable row follows, the focus leaves the fields for the dialog.
void ViewWindowDialog_::FocusNextBelow(int row) {
    for (int r = row + 1; r < rowCount; ++r)
        if (RowEditable(r)) {
            FocusRow(r);
            return;
        }
    FocusRow(-1);
}

// At the top the focus stays where it is, unlike the way down, which ends at the dialog.
void ViewWindowDialog_::FocusAbove(int row) {
    for (int r = row - 1; r >= 0; --r)
        if (RowEditable(r)) {
            FocusRow(r);
            return;
        }
}

// The message is shown first and the focus is moved afterwards. A negative row leaves the focus
// alone.
void ViewWindowDialog_::ShowError(int error, int row) {
    ErrWin(error, 0);
    if (row >= 0)
        FocusRow(row);
}

int ViewWindowDialog_::SetVWinData(obcd& value, int row) {
    // The range is tested before anything is changed, so a refused value leaves the copy
    // untouched.
    if (Check1e98(value))
        return kErrViewWindowRange;
    const obcd nx = Num(GraphClientWidth());
    const obcd ny = Num(Ny());
    // The copy still holds the old number for this row, so value takes its place in the formulas.
    // A new limit changes the dot size, and a new dot size moves the maximum while the minimum
    // stays. With 300 dots, limits of -3 and 3 give 6 / 300 = 0.02, and a dot of 0.05 then gives a
    // maximum of -3 + 15 = 12.
    switch (row) {
    case 0: copy.xdot = Round(Div(Round(Sub(copy.xmax, value)), nx)); break;
    case 1: copy.xdot = Round(Div(Round(Sub(value, copy.xmin)), nx)); break;
    case 3: copy.xmax = Round(graphbcd::Add(copy.xmin, Round(Mul(value, nx)))); break;
    case 4: copy.ydot = Round(Div(Round(Sub(copy.ymax, value)), ny)); break;
    case 5: copy.ydot = Round(Div(Round(Sub(value, copy.ymin)), ny)); break;
    case 7: copy.ymax = Round(graphbcd::Add(copy.ymin, Round(Mul(value, ny)))); break;
    case 8:
        // The step has to lead from the start to the end of the range, so its sign is turned when
        // the limits change places. With a maximum of 5 and a step of 1, a new minimum of 10 makes
        // the step -1. Equal limits change nothing.
        if ((Less(copy.tmax, value) && IsPositive(copy.tstep)) || (Less(value, copy.tmax) && IsNegative(copy.tstep)))
            copy.tstep = Round(Sub(Num(0), copy.tstep));
        break;
    case 9:
        if ((Less(value, copy.tmin) && IsPositive(copy.tstep)) || (Less(copy.tmin, value) && IsNegative(copy.tstep)))
            copy.tstep = Round(Sub(Num(0), copy.tstep));
        break;
    default: break;
    }
    return 0;
}

void ViewWindowDialog_::Commit(int row) {
    LineEdit* f = fields[row];
    // An empty field changes no value; the focus just moves on.
    if (f->Length() > 0) {
        obcd value{};
        if (const int error = ExecuteToOBCD(f->GetText(), value, 1)) {
            ShowError(error, row);
            return;
        }
        if (!form3D) {
            // All editable rows are read into the copy first, so text typed elsewhere survives the
            // refill below and takes part in the calculation. If a minimum of -5 was typed but not
            // committed, committing a maximum of 5 on 300 dots gives a dot of 10 / 300.
            for (int r = rowCount - 1; r >= 0; --r) {
                if (!RowEditable(r) || fields[r]->Length() == 0)
                    continue;
                obcd v{};
                if (const int error = ExecuteToOBCD(fields[r]->GetText(), v, 1)) {
                    ShowError(error, r);
                    return;
                }
                ViewWindowField(copy, r) = v;
            }
            // This must follow the loop, which has just copied the old dot size or maximum back
            // from the screen; here the derived value replaces it.
            if (const int error = SetVWinData(value, row)) {
                ShowError(error, row);
                return;
            }
            ViewWindowField(copy, row) = value;
            RefillFields();
        } else {
            // No 3D row is derived from another, so a range check is enough and only this field is
            // rewritten.
            if (const int error = Check1e98(value)) {
                ShowError(error, row);
                return;
            }
            ViewWindow3DField(copy3D, row) = value;
            char text[64];
            InputDialogValueText(value, text, sizeof text);
            f->DataSetBackup(text);
        }
        if (KitScreen* scr = Screen())
            scr->Invalidate(client->fullRect);
        client->Draw();
    }
    FocusNextBelow(row);
}

// Runs when a field loses the focus and puts the copy's value back if the field was left empty. In
// the 3D form it stays empty, and the copy keeps its number because empty fields are skipped on
// OK.
void ViewWindowDialog_::RestoreEmpty(int row) {
    if (form3D || row < 0 || !RowEditable(row) || fields[row]->Length() > 0)
        return;
    Fill2DField(row);
}

int ViewWindowDialog_::StoreViewWindowData() {
    // Going from the last row to the first lets the limits win over the dot size. With 300 dots, a
    // minimum of -3, a maximum of 3 and a dot of 0.05, row 3 first moves the maximum to 12, then
    // row 1 sets it back to 3 and the dot becomes 0.02.
    for (int row = rowCount - 1; row >= 0; --row) {
        LineEdit* f = fields[row];
        if (!RowEditable(row) || f->Length() == 0)
            continue;
        obcd value{};
        int error = ExecuteToOBCD(f->GetText(), value, 1);
        if (!error && form3D)
            error = Check1e98(value);
        if (!error && !form3D) {
            if (row == 10 && !IsPositive(value))
                error = kErrInvalidViewWindow;
            else
                error = SetVWinData(value, row);
        }
        if (!error) {
            if (form3D)
                ViewWindow3DField(copy3D, row) = value;
            else
                ViewWindowField(copy, row) = value;
        }
        if (!error && !form3D && row == 4 && YLogChecked() && !fullScreen && IsPositive(copy.ymin)) {
            // On a log axis the minimum must still be positive after widening. This is tried on a
            // local window so that the copy keeps the typed numbers, and at row 4 the maximum has
            // already been read.
            _ViewWindow widened = copy;
            YViewWindowWiden(widened, 1, 0, 1);
            if (!IsPositive(widened.ymin))
                error = kErrInvalidViewWindow;
        }
        if (error) {
            ShowError(error, row);
            actionKeys.ResetKeyPushedStatus();
            return 1;
        }
    }
    int error = 0;
    if (form3D) {
        // This is a reference, so cutting the grids to whole numbers below changes the copy
        // itself.
        _ViewWindow3D& w = copy3D;
        if (!Less(w.xmin, w.xmax) || !Less(w.ymin, w.ymax) || !Less(w.zmin, w.zmax))
            error = kErrMaxBelowMin;
        for (obcd* grid : {&w.xgrid, &w.ygrid}) {
            if (error)
                break;
            if (!IsPositive(*grid)) {
                error = kErrViewWindowRange;
                break;
            }
            // Grids are whole numbers of lines.
            const double lines = NormalOBCDToDouble_(grid);
            // Keeps the conversion to int within range; written this way round, the test also
            // refuses a result that is not a number.
            if (!(lines < 1e9)) {
                error = kErrViewWindowRange;
                break;
            }
            *grid = Num(static_cast<int>(lines));
        }
        // The limits of 2 and 100 apply after the fraction is dropped: 1.9 has become 1 and is
        // refused, while 100.9 has become 100 and is accepted.
        if (!error && (Less(w.xgrid, Num(2)) || Less(Num(100), w.xgrid) || Less(w.ygrid, Num(2)) ||
                       Less(Num(100), w.ygrid)))
            error = kErrViewWindowRange;
        if (!error && (IsNegative(w.angle2) || Less(Num(360), w.angle2)))
            error = kErrInvalidViewWindow;
        // The range is open at one end: -180 is refused and 180 is accepted. The other angle above
        // accepts both 0 and 360.
        if (!error && (!Less(Num(-180), w.angle) || Less(Num(180), w.angle)))
            error = kErrInvalidViewWindow;
        if (error) {
            ErrWin(error, 0);
            return 1;
        }
        StoreVWin3D(w);
        return 0;
    }
    if (sideways)
        BoxesFromMenu();
    const int xlog = XLogChecked(), ylog = YLogChecked();
    if ((xlog && (!IsPositive(copy.xmin) || !IsPositive(copy.xmax))) ||
        (ylog && (!IsPositive(copy.ymin) || !IsPositive(copy.ymax))))
        error = kErrLogNotPositive;
    // A second window is needed because the full-screen form stores the converted range, while
    // zoom is given the range as edited.
    _ViewWindow stored = copy;
    if (!error && fullScreen)
        YViewWindowWiden(stored, ylog, 1, 1);
    // Equal limits are refused as well. Each later test runs only while no error is set, so the
    // first one found is the one shown.
    if (!error && (!Less(stored.xmin, stored.xmax) || !Less(stored.ymin, stored.ymax)))
        error = kErrMaxBelowMin;
    if (!error && IsZero(stored.tstep))
        error = kErrInvalidViewWindow;
    if (!error && (IsNegative(stored.xscale) || IsNegative(stored.yscale)))
        error = kErrNegativeScale;
    if (error) {
        ErrWin(error, 0);
        return 1;
    }
    // Up to this point the engine has not been touched, so a failed check leaves its window and
    // flags as they were.
    SetXLog(xlog);
    SetYLog(ylog);
    SetUndefined(undefinedFlag);
    StoreVWin(stored);
    // Zoom returns to the window as the engine draws it, full height included.
    SetOrigVWin(fullScreen ? copy : stored, 1);
    gbbPre = 0;
    return 0;
}

int ViewWindowDialog_::IsDiffCalcApp() {
    KitPresentationManager* pm = Presentation();
    // Climbs from the thing that has the input through its parents, so the answer depends on where
    // the focus is at the time of the call.
    for (KitThing* t = pm ? pm->inputThing : nullptr; t; t = t->parent) {
        const unsigned char kind = t->type;
        if ((kind >= 196 && kind <= 199) || kind == 255)
            return 1;
        if (t == pm)
            break;
    }
    return 0;
}

// The graph window shows no background pictures yet.
int ViewWindowDialog_::IsOpenedPicture() { return 0; }
int ViewWindowDialog_::IsPictureViewWindowData() { return 0; }

void ViewWindowDialog_::SetBox(KitCheckBox* box, bool on, bool signal) {
    if (!box)
        return;
    if (signal && boxesAdded) {
        box->SetSelected(on ? 1 : 0);
        return;
    }
    // On this path the bit is set without the box's own signal, and the menu check item is changed
    // with it. With signal false nothing else follows, and the caller refills the fields itself.
    const bool was = box->IsSelected() != 0;
    if (on)
        box->style |= KitButton::StylePressed;
    else
        box->style &= static_cast<unsigned short>(~KitButton::StylePressed);
    if (sideways)
        menuBar->SetCheck(static_cast<short>(box->id), on);
    if (boxesAdded && box->IsVisible())
        box->Draw();
    if (signal && was != on) {
        // The hidden boxes of the sideways layout cannot signal: the dialog
        // hears of the change directly.
        LogBoxChanged(box->id, on);
    }
}

void ViewWindowDialog_::EnableBoxes(bool on) {
    for (KitCheckBox* box : {xlogBox, ylogBox}) {
        if (!box)
            continue;
        // Enabling does not bring back a check mark that disabling removed, so both axes are
        // linear after a round trip unless the caller sets them.
        if (on) {
            box->style |= KitButton::StyleEnabled;
        } else {
            box->style &= static_cast<unsigned short>(~(KitButton::StyleEnabled | KitButton::StylePressed));
        }
        if (boxesAdded && box->IsVisible())
            box->Draw();
    }
    // The menu items lose their check marks too; otherwise BoxesFromMenu would copy an old mark
    // back into a disabled box.
    if (sideways && menuBar) {
        for (int message : {203, 204})
            if (KitMenuButton* item = VwMenuItem(menuBar, message)) {
                item->SetEnabled(on ? 1 : 0);
                if (!on)
                    item->SetCheck(false);
            }
    }
}

// Sideways the menu is what the user operates, so its state overwrites the boxes. Passing false
// keeps SetBox from calling LogBoxChanged, which the caller does when it is needed.
void ViewWindowDialog_::BoxesFromMenu() {
    if (!sideways || !menuBar)
        return;
    if (KitMenuButton* item = VwMenuItem(menuBar, 203))
        SetBox(xlogBox, item->IsChecked() != 0, false);
    if (KitMenuButton* item = VwMenuItem(menuBar, 204))
        SetBox(ylogBox, item->IsChecked() != 0, false);
}

void ViewWindowDialog_::LogBoxChanged(unsigned short, bool) {
    if (form3D)
        return;
    // Only these scale and dot rows depend on the boxes. They switch between the automatic word
    // and the number in the copy, and the arguments are not needed because Fill2DField asks the
    // boxes.
    for (int row : {2, 3, 6, 7})
        Fill2DField(row);
    if (KitScreen* scr = Screen())
        scr->Invalidate(fullRect);
    Draw();
}

void ViewWindowDialog_::ToggleUndefined() {
    if (undefinedFlag) {
        undefinedFlag = 0;
        if (!diffCalc)
            EnableBoxes(true);
    } else {
        undefinedFlag = 1;
        // The focus is taken off the fields before they stop being editable.
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(this);
        EnableBoxes(false);
    }
    RefillFields();
    Draw();
}

void ViewWindowDialog_::Preset(unsigned short command) {
    if (form3D) {
        InitialViewWin3D(copy3D);
        RefillFields();
        FocusRow(0);
        Draw();
        return;
    }
    // The engine's log flags are borrowed for the calculation and put back on both ways out, so a
    // preset followed by Cancel leaves them unchanged.
    const int storedX = IsXLog(), storedY = IsYLog();
    const int xlog = XLogChecked(), ylog = YLogChecked();
    // The preset code reads the stored log flags.
    if (storedX != xlog)
        SetXLog(xlog);
    if (storedY != ylog)
        SetYLog(ylog);
    if (undefinedFlag)
        ToggleUndefined();
    if (command == kVwPicture) {
        if (!IsOpenedPicture() || !IsPictureViewWindowData()) {
            SetXLog(storedX);
            SetYLog(storedY);
            ErrWin(kVwErrNotAView, 0);
            return;
        }
    } else {
        QuickZoom(copy, command);
        InitRangeSub(copy);
        // A log axis gets 1 to 1000 in place of the preset's limits, because StoreViewWindowData
        // accepts only positive limits there.
        if (xlog) {
            copy.xmin = Num(1);
            copy.xmax = Num(1000);
        }
        if (ylog) {
            copy.ymin = Num(1);
            copy.ymax = Num(1000);
        }
        // Widening comes after the log limits are set, so that it applies to them too.
        if (fullScreen)
            YViewWindowWiden(copy, ylog, 0, 1);
    }
    SetXLog(storedX);
    SetYLog(storedY);
    RefillFields();
    for (int row = 0; row < rowCount; ++row)
        if (RowEditable(row)) {
            FocusRow(row);
            break;
        }
    Draw();
}

namespace {

// A list that holds a stored view window.
bool HoldsViewWindow(const char* folder, const char* name) {
    // Tries a complete recall into variables that are thrown away; a result of 0 means that the
    // list can be used.
    _ViewWindow unused{};
    int xlog = 0, ylog = 0, undefined = 0;
    return RecallViewWindow(folder, name, unused, xlog, ylog, undefined) == 0;
}

} // namespace

void ViewWindowDialog_::SaveFile() {
    unsigned char folder[9] = {}, name[9] = {};
    // A stored view window is written over; a list of data asks first.
    if (RunStoreDialog(GetLangText(2589), folder, name, 10, 0, true, HoldsViewWindow) != kVwOk)
        return;
    // Saves the dialog's copy with the present box states, not the window stored in the engine.
    const int error = StoreViewWindow(reinterpret_cast<const char*>(folder), reinterpret_cast<const char*>(name),
                                      copy, XLogChecked(), YLogChecked(), undefinedFlag);
    if (error)
        ErrWin(error, 0);
}

void ViewWindowDialog_::OpenFile() {
    unsigned char folder[9] = {}, name[9] = {};
    // Only the lists that hold a stored view window are offered.
    if (RunStoreDialog(GetLangText(2588), folder, name, 10, 1, true, HoldsViewWindow) != kVwOk)
        return;
    // The list is read into local variables, so a failed recall leaves the dialog as it was.
    _ViewWindow recalled{};
    int xlog = 0, ylog = 0, undefined = 0;
    if (const int error = RecallViewWindow(reinterpret_cast<const char*>(folder),
                                           reinterpret_cast<const char*>(name), recalled, xlog, ylog, undefined)) {
        ErrWin(error, 0);
        return;
    }
    // Boxes and undefined flag are cleared first to give a known start: the toggle at the end can
    // then only switch the flag on.
    SetBox(xlogBox, false, false);
    SetBox(ylogBox, false, false);
    if (undefinedFlag)
        ToggleUndefined();
    // With the log boxes disabled for this application, a window that needs a log axis cannot be
    // shown, and the default preset takes its place.
    if (diffCalc && (xlog || ylog)) {
        Preset(kVwDefault);
    } else {
        copy = recalled;
        RefillFields();
    }
    if (!diffCalc) {
        // The boxes decide which rows are automatic, so the fields are filled once more after they
        // are set.
        SetBox(xlogBox, xlog != 0, false);
        SetBox(ylogBox, ylog != 0, false);
        RefillFields();
    }
    if (undefined)
        ToggleUndefined();
    Draw();
}

unsigned short ViewWindowDialog_::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgShow:
        // The focus is examined before the base class handles the message, since showing the
        // dialog may move it.
        if (!form3D && IsDiffCalcApp()) {
            diffCalc = 1;
            EnableBoxes(false);
        }
        return QDDialog::Message(m);
    case SignalType(kVwOk):
        // When a check has failed the signal goes no further and the dialog stays open for
        // correction.
        if (StoreViewWindowData())
            return 0;
        return QDDialog::Message(m);
    case SignalType(kVwAuto):
        if (!form3D)
            ToggleUndefined();
        return 0;
    case SignalType(kVwSaveFile):
        if (!form3D)
            SaveFile();
        return 0;
    case SignalType(kVwOpenFile):
        if (!form3D)
            OpenFile();
        return 0;
    case SignalType(kVwDefault):
    case SignalType(kVwTrig):
    case SignalType(kVwStandard):
    case SignalType(kVwPicture):
        if (form3D && m.type != SignalType(kVwDefault))
            return 0;
        Preset(static_cast<unsigned short>((m.type - 128) >> 4));
        return 0;
    case SignalType(kXLogId, 9):
    case SignalType(kXLogId, 10):
    case SignalType(kYLogId, 9):
    case SignalType(kYLogId, 10):
        // The boxes are updated first because LogBoxChanged reads them and not the menu.
        if (sideways)
            BoxesFromMenu();
        LogBoxChanged(static_cast<unsigned short>((m.type - 128) >> 4), (m.type & 15) == 9);
        return 0;
    default: break;
    }
    if (m.type >= 128) {
        // A signal type is 128 + 16 * id + number. Id 3001 with number 12 is 128 + 48016 + 12 =
        // 48156; subtracting 128 and shifting by 4 gives 3001 again, and the low four bits give
        // 12.
        const unsigned short id = static_cast<unsigned short>((m.type - 128) >> 4);
        const unsigned short n = static_cast<unsigned short>(m.type & 15);
        if (id >= 3000 && id <= 3002) {
            const int row = RowOf(m.source);
            if (row >= 0) {
                switch (n) {
                case 2: RestoreEmpty(row); return 0;
                case 11: FocusAbove(row); return 0;
                case 12:
                    // If no editable row follows, the focus stays in this field, whereas a commit
                    // would hand it to the dialog.
                    for (int r = row + 1; r < rowCount; ++r)
                        if (RowEditable(r)) {
                            FocusRow(r);
                            break;
                        }
                    return 0;
                case 13: Commit(row); return 0;
                default: break;
                }
            }
        }
    }
    return QDDialog::Message(m);
}
