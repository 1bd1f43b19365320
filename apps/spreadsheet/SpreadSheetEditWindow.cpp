/*
 * Shows one cell as two read-only math lines, its value and its formula, each under a check box.
 * LoadData builds the four parts if needed, fills them from the cell and has PositionChildren
 * stack them. A click on a box does not fill its part directly: it goes up to the parent viewer,
 * which calls LoadData again, and that reads the box states. The stacking follows the child list,
 * so the order in which Load adds the parts is the order on screen.
 */
#include "apps/spreadsheet/SpreadSheetEditWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDisplayObject.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "core/QDString.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kMsgValueLabel = 1445;    // "Value:"
constexpr unsigned short kMsgFormulaLabel = 1446;  // "Formula:"
constexpr unsigned short kKeyUp = 606, kKeyDown = 607;
constexpr unsigned short kMsgLayout = 3848;
// Used both as the width kept for the box's picture beside the label and as the basis of the box's
// height.
constexpr short kBoxPicture = 24;

TabArrowMathWindowQD* NewPart(const KitRect& r, unsigned short id) {
    auto* w = new TabArrowMathWindowQD(r, TabArrowMathWindowQD::JustifyLeft, id, KitThing::BorderNone, true,
                                       MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0);
    if (MathWindowQD* inner = w->GetMathWindow()) inner->SetReadOnly(true);
    return w;
}

KitCheckBox* NewBox(short x, short y, unsigned short id, bool on) {
    auto* box = new KitCheckBox(x, y, "", id, KitButton::StyleEnabled | KitButton::StyleCopyText,
                                KitTextThing::GetBoldFont());
    // Keeps the keyboard focus away from the boxes.
    box->RemoveStatus(KitThing::StatusAcceptsFocus);
    box->SetSelected(on ? 1 : 0);
    return box;
}

bool Selected(KitCheckBox* box) { return box && box->IsSelected(); }

// A null or empty text becomes a single space, so the part is blanked and does not keep the
// previous cell's content. A null window is ignored.
void ShowText(TabArrowMathWindowQD* w, const char* text) {
    if (MathWindowQD* inner = w ? w->GetMathWindow() : nullptr)
        inner->SetMathObject(QDString(text && *text ? text : " "), false);
}

// Falls back to plain text when there is no valid math, which LoadData relies on for strings and
// for cells without a formula.
void ShowMath(TabArrowMathWindowQD* w, const CLinearMathObject& math, const char* otherwise) {
    if (math.IsValidObject() && w) w->SetMath(math, false);
    else ShowText(w, otherwise);
}

} // namespace

SpreadSheetEditWindow::SpreadSheetEditWindow(KitRect& rect) : QDWindow(rect, 0) {}

void SpreadSheetEditWindow::Load(bool valueShown, bool formulaShown) {
    SetScrollMode(ScrollVerticalAuto);
    const KitRect c = clientRect;
    const short middle = static_cast<short>((c.top + c.bottom) / 2);
    valueBox = NewBox(c.left, c.top, kValueBoxId, valueShown);
    // The maximum keeps the window from turning upside down in a very low viewer: with the box
    // ending at 28 and the middle at 20, it spans 29 to 30.
    valueWindow = NewPart(KitRect(c.left, static_cast<short>(valueBox->fullRect.bottom + 1), c.right,
                                  std::max<short>(middle, static_cast<short>(valueBox->fullRect.bottom + 2))),
                          kValueWindowId);
    formulaBox = NewBox(c.left, middle, kFormulaBoxId, formulaShown);
    formulaWindow = NewPart(KitRect(c.left, static_cast<short>(formulaBox->fullRect.bottom + 1), c.right,
                                    std::max<short>(c.bottom, static_cast<short>(formulaBox->fullRect.bottom + 2))),
                            kFormulaWindowId);
    // PositionChildren walks the children in this order, so changing it would change the layout.
    for (KitThing* t : {static_cast<KitThing*>(valueBox), static_cast<KitThing*>(valueWindow),
                        static_cast<KitThing*>(formulaBox), static_cast<KitThing*>(formulaWindow)})
        AddToEnd(t, 0);
    PositionChildren();
}

void SpreadSheetEditWindow::Reset(QDSpreadSheetDocument*) {
    // The parts are kept once built (rebuilding them would pull the focus
    // from under a part that has it); a fresh viewer shows both.
    if (!valueBox) Load(true, true);
}

void SpreadSheetEditWindow::LoadData(QDSpreadSheetDocument* doc, QDCellReference cell) {
    Reset(doc);
    // A null document and a header cell both end as null data, which blanks both parts below.
    const SheetDataCell* data = doc && !cell.InHeader() ? doc->SafeGetDataCell(cell.row, cell.col) : nullptr;

    if (data && Selected(formulaBox)) {
        QDString typed;
        data->GetEditString(typed);
        CLinearMathObject math;
        // Math is built only for a real formula that is not kept as an encoded string. Otherwise
        // it stays invalid and ShowMath prints the typed text.
        if (data->Formula() && !data->GetEncodedString()) {
            // The references print as names ("B2"), not as the nodes the
            // sheet evaluates.
            alg_expr_node* names = CleanupSheetReferences(data->Formula());
            // The cleaned tree belongs to this function and is freed once the display object has
            // been made from it. Without a tree the typed text is shown.
            if (names) {
                math = expression_to_std_display_object(names, true);
                extern_delete(names, std::free);
            }
        }
        ShowMath(formulaWindow, math, typed.Text());
    } else {
        ShowText(formulaWindow, " ");
    }

    if (data && Selected(valueBox)) {
        const alg_expr_node* value = data->Value();
        CLinearMathObject math;
        // String values skip the conversion, so they appear as the cell's display text.
        if (value && value->tag != TAG_STRING) math = expression_to_std_display_object(value, false);
        ShowMath(valueWindow, math, data->Display());
    } else {
        ShowText(valueWindow, " ");
    }

    const std::string name = static_cast<QDString>(cell).Text();
    valueBox->DataSet((name + " " + GetLangText(kMsgValueLabel)).c_str());
    formulaBox->DataSet((name + " " + GetLangText(kMsgFormulaLabel)).c_str());
    PositionChildren();
    Show();
}

// Does nothing while the window is hidden, so loading a cell before it is on screen costs no
// drawing.
void SpreadSheetEditWindow::Show() {
    if (!IsVisible()) return;
    SheetDrawingPair pair(this);
    if (KitScreen* s = Screen()) s->Invalidate(fullRect);
    Draw();
}

// Lays out in two passes: the first fixes the sizes and adds up the heights, the second assigns
// the tops. The room left over can only be known once the first has finished.
bool SpreadSheetEditWindow::PositionChildren() {
    const KitRect c = clientRect;
    bool changed = false;
    int used = 0;
    // Skips hidden children and the vertical scroll bar, which is a child of the window but no
    // part of the stack.
    auto isPart = [this](KitThing* t) {
        return t && t->IsVisible() && t != static_cast<KitThing*>(vScroll);
    };
    for (KitThing* t = first; t; t = t->next) {
        if (!isPart(t)) continue;
        KitRect r = t->fullRect;
        if (t->type == KitCheckBox::TypeCheckBox) {
            auto* box = static_cast<KitCheckBox*>(t);
            // Measured in the font the box draws its text in, so the
            // label is never cut.
            r.right = static_cast<short>(r.left + KitTextThing::TextWidth(box->GetText() ? box->GetText() : "",
                                                                           box->GetFont()) +
                                         kBoxPicture + 4);
            r.bottom = static_cast<short>(r.top + kBoxPicture + 4);
        } else {
            r.left = c.left;
            r.right = c.right;
        }
        if (!(r == t->fullRect)) {
            t->Resize(r);
            changed = true;
        }
        // Rectangles include their last row, hence the 1: a part from 0 to 28 takes 29 rows.
        used += t->fullRect.bottom - t->fullRect.top + 1;
    }
    const int height = c.bottom - c.top + 1;
    // Zero when the parts overflow, which leaves the formula directly below the value.
    const int spare = std::max(0, height - used);
    short y = c.top;
    short firstTop = c.top;
    bool firstSeen = false;
    for (KitThing* t = first; t; t = t->next) {
        if (!isPart(t)) continue;
        if (!firstSeen) {
            firstSeen = true;
            firstTop = y;
        }
        // Parts follow each other without a gap except before the formula box. With a height of
        // 200 starting at 0, 120 rows used and the value ending at 59, y is 60 and spare is 80, so
        // the box goes to min(140, 100) = 100. With no spare it stays at 60.
        short top = y;
        // The formula keeps to the lower half while there is room.
        if (t == formulaBox)
            top = static_cast<short>(std::max<int>(y, std::min<int>(y + spare, firstTop + height / 2)));
        KitRect r = t->fullRect;
        // The plain difference without the 1, because it is added back to top to give the same
        // bottom edge distance.
        const short h = static_cast<short>(r.bottom - r.top);
        if (r.top != top) {
            r.top = top;
            r.bottom = static_cast<short>(top + h);
            t->Resize(r);
            changed = true;
        }
        y = static_cast<short>(r.bottom + 1);
    }
    // Runs after the parts have their places, since the need for scrolling depends on them.
    if (CheckAutoScroll()) changed = true;
    // A scroll bar that came or went changes the width the parts have.
    for (TabArrowMathWindowQD* w : {valueWindow, formulaWindow}) {
        if (!w) continue;
        KitRect r = w->fullRect;
        if (r.left != clientRect.left || r.right != clientRect.right) {
            r.left = clientRect.left;
            r.right = clientRect.right;
            w->Resize(r);
            changed = true;
        }
    }
    if (changed && IsVisible()) Show();
    return changed;
}

void SpreadSheetEditWindow::Resize(KitRect r) {
    QDWindow::Resize(r);
    PositionChildren();
}

// Goes through the parent because the viewer, not this window, knows which cell and document to
// load.
void SpreadSheetEditWindow::UpdateData() {
    if (auto* viewer = dynamic_cast<QDModuleWindow*>(parent)) viewer->OnDataChanged();
}

void SpreadSheetEditWindow::OnUpOrDownKey(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    // Climbs from the focused thing through its parents, since the focus may sit in a math window
    // inside the part.
    auto within = [focus](KitThing* w) {
        for (KitThing* t = focus; t; t = t->parent)
            if (t == w) return true;
        return false;
    };
    const bool inValue = valueWindow && within(valueWindow);
    const bool inFormula = formulaWindow && within(formulaWindow);
    // Leaves when the focus is in neither part. That includes a missing presentation manager, so
    // pm is not null below.
    if (inValue == inFormula) return;
    // The math window hands on the keys its cursor cannot follow.
    if (m.data == kKeyDown && inValue) MoveFocusTree(formulaWindow);
    else if (m.data == kKeyUp && inFormula) MoveFocusTree(valueWindow);
    else return;
    // The input thing is read again because the focus has just moved; the part now focused may lie
    // outside the visible area.
    if (KitThing* now = pm->inputThing) PutCursorOnScreen(now);
}

unsigned short SpreadSheetEditWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(kValueBoxId, 9):
    case SignalType(kValueBoxId, 10):
    case SignalType(kFormulaBoxId, 9):
    case SignalType(kFormulaBoxId, 10):
        // The new box state is not passed along, as LoadData asks the boxes themselves.
        UpdateData();
        return 0;
    case MsgKeyDown:
        if (m.data == kKeyUp || m.data == kKeyDown) {
            // Both keys count as handled here even when the focus does not cross over; other keys
            // go on to the base class.
            SheetDrawingPair pair(this);
            OnUpOrDownKey(m);
            return 0;
        }
        break;
    case kMsgLayout:
        PositionChildren();
        return 0;
    default:
        break;
    }
    return QDWindow::Message(m);
}
