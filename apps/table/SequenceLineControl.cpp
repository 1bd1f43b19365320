/*
 * Runs one editable line of the sequence editor, from typed text to stored record and back.
 * Signals of the inner math window arrive in Message: a content change updates the label and may
 * delete the formula, while EXE goes through Save, refreshes an open table and moves the focus on.
 * Formula and initial-term lines share the class, and a non-zero initial selects the second path.
 * textFlag follows whether the line holds text and decides the label's ending and whether the box
 * may be ticked. Neighbours and scrolling are reached through the parents, so they work only once
 * the line sits on a notebook page.
 */
#include "apps/table/SequenceLineControl.h"

#include <algorithm>
#include <cstring>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/CleanupMathString.h"
#include "apps/table/RecursionConvert.h"
#include "apps/table/RecursionTableWindow.h"
#include "apps/table/SequenceNoteBook.h"
#include "core/QDString.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kSeqWhite = 0xFFFF;
constexpr unsigned short kSeqCaptured = 0x8000;
constexpr unsigned short kSeqColours[3] = {0x633F, 0xF986, 0x0660};

TabArrowMathWindowQD* NewSequenceWindow(unsigned short id, short left, short top, short right) {
    return new TabArrowMathWindowQD(KitRect(left, top, right, static_cast<short>(top + 20)),
                                    TabArrowMathWindowQD::JustifyLeft, id, KitThing::BorderNone, false,
                                    MathWindowSingleLine, 500, 500, 0, 0, 0);
}

// Serves the emptiness test and the cursor limit, while storing reads the expression text instead.
// A missing window gives an empty string, which callers treat as an empty line.
std::string SeqRawText(TabArrowMathWindowQD* w) {
    MathWindowQD* inner = w ? w->GetMathWindow() : nullptr;
    return inner ? std::string(inner->GetRawText(false).Text()) : std::string();
}

std::string SeqExpressionText(TabArrowMathWindowQD* w) {
    MathWindowQD* inner = w ? w->GetMathWindow() : nullptr;
    return inner ? std::string(inner->GetExpressionText(false).Text()) : std::string();
}

std::string SeqLineValue15(const obcd& v) {
    char text[64] = {};
    // QD_15digit_OBC takes a non-const pointer, so it works on a copy and the caller's value stays
    // as it was.
    obcd copy = v;
    QD_15digit_OBC(&copy, text, sizeof text);
    return text;
}

// The line's parent is the page client and the client's parent the notebook. The result is null
// while the line has no parent or sits in another kind of window, so callers must test it.
SequenceNoteBook* SeqNotebookOf(const KitThing* line) {
    const KitThing* page = line ? line->parent : nullptr;
    return page ? dynamic_cast<SequenceNoteBook*>(page->parent) : nullptr;
}

} // namespace

void SequenceFocusSelected(TabArrowMathWindowQD* window) {
    if (!window)
        return;
    MathWindowQD* inner = window->GetMathWindow();
    KitThing* target = inner ? static_cast<KitThing*>(inner) : window;
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->MoveFocusTree(target);
    if (inner)
        inner->SelectAll();
}

// The order matters: textFlag is set before UpdateLabel and Layout, which read it, and the text
// goes in before FitToWindow, which takes the line's height from the window. The notebook places
// the next line by the bottom edge this leaves.
SequenceLineControl::SequenceLineControl(const KitRect& rect, int formulaKind, int n, int k, const char* text)
    : KitWindow(rect, KitThing::BorderNone), KitTextThing(1, 0), kind(formulaKind), number(n), initial(k) {
    type = TypeLineControl;
    textFlag = text && *text ? 1 : 0;
    window = NewSequenceWindow(k ? InitialId : FormulaId, rect.left, rect.top, static_cast<short>(rect.right - 1));
    CalcBusyDispON();
    window->SetMathOrText(text ? text : "", false, false);
    Add(window, 0);
    UpdateLabel();
    Layout();
    FitToWindow();
}

void SequenceLineControl::UpdateLabel() {
    unsigned char label[16] = {};
    SequenceSetFunctionString(label, kind, number, initial);
    std::string text(reinterpret_cast<char*>(label));
    text += textFlag ? "=" : ":";
    DataSet(text.c_str());
}

// With the line's left edge at 0, sequence 1 and a measured label of 30, the window starts at 13 +
// 1 + 30 + 6 = 50, or at 55 while the line is empty. Sequence 2 starts one pixel further left.
void SequenceLineControl::Layout() {
    // Initial terms line up with their formula: measured on its label.
    unsigned char formula[16] = {};
    SequenceSetFunctionString(formula, kind, number, 0);
    const std::string measured = std::string(reinterpret_cast<char*>(formula)) + "=";
    short left = static_cast<short>(fullRect.left + CheckBoxSize + (number == 2 ? 0 : 1) +
                                    KitTextThing::TextWidth(measured.c_str(), font) + 6 + (textFlag ? 0 : 5));
    const short right = static_cast<short>(fullRect.right - 1);
    // Keeps the math window at least 20 wide when the label leaves less room than that.
    if (left > right - 20)
        left = static_cast<short>(right - 20);
    const KitRect r = window->fullRect;
    window->Resize(KitRect(left, r.top, right, r.bottom));
}

// The height runs from the window to the line: the top stays where it is and the bottom follows.
// Lines below are not moved here; the MathMsgResized case asks the notebook for that.
void SequenceLineControl::FitToWindow() {
    const short h = static_cast<short>(window->fullRect.bottom - window->fullRect.top);
    KitRect w = window->fullRect;
    w.top = fullRect.top;
    w.bottom = static_cast<short>(fullRect.top + h);
    if (w != window->fullRect)
        window->Resize(w);
    if (w.bottom != fullRect.bottom) {
        KitRect r = fullRect;
        r.bottom = w.bottom;
        KitWindow::Resize(r);
    }
}

// Writes the selection to the records at once, without waiting for Save. Unticking goes through
// without a test.
void SequenceLineControl::SetChecked(int c) {
    if (initial)
        return;
    // Only the step from unticked to ticked is tested. An empty text, or one that does not
    // convert, leaves both the box and the record unchanged and shows no error.
    if (c && !checked) {
        int status = 0;
        const QDString code = ConvertToInterMediate(QDString(SeqExpressionText(window).c_str()), &status);
        if (!textFlag || status || code.IsEmpty())
            return;
    }
    checked = c ? 1 : 0;
    SequenceSetSelected(number, kind, checked);
}

void SequenceLineControl::ShowText(const std::string& text) {
    CalcBusyDispON();
    window->SetMathOrText(text.c_str(), false, false);
    if (MathWindowQD* inner = window->GetMathWindow()) {
        inner->SetCursorLocationToTextIndex(0, true);
        // Placing the cursor raises the caret; a line stored while the keys
        // go elsewhere (the table the table button opens) shows none, or
        // it would blink where typing does not go.
        KitPresentationManager* pm = Presentation();
        if (!pm || pm->inputThing != inner)
            inner->UnSelectAll();
    }
    FitToWindow();
}

// Unticks a formula line, since its text cannot be drawn, then puts the focus and cursor at the
// fault so that typing can go on there.
void SequenceLineControl::ShowError(int code, int position) {
    ErrWin(code, 0);
    if (!initial)
        SetChecked(0);
    if (MathWindowQD* inner = window->GetMathWindow()) {
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(inner);
        const int length = static_cast<int>(SeqRawText(window).size());
        // The position counts in the text after RecursionConvertN and CleanupMathString, which can
        // differ in length from the one shown. With 8 bytes shown, a position of 12 becomes 8.
        inner->SetCursorLocationToTextIndex(static_cast<short>(std::clamp(position, 0, length)), true);
    }
    if (SequenceNoteBook* book = SeqNotebookOf(this))
        book->Scroll(false);
    Redraw();
}

int SequenceLineControl::Save(int interactive) {
    const std::string text = SeqExpressionText(window);
    if (initial) {
        obcd value{};
        // An empty initial term is not evaluated: the value-initialised obcd is stored and, when
        // interactive, shown as a number.
        if (!text.empty())
            if (int e = ExecuteToOBCD(text.c_str(), value, 0)) {
                if (interactive)
                    ShowError(e, 0);
                return 1;
            }
        if (SequenceWriteInitial(number, initial, value)) {
            if (interactive)
                ShowError(4, 0);
            return 1;
        }
        // The record holds the value and not the expression, so a typed 1+2 is shown as 3
        // afterwards. A line that was empty now has text, hence the new flag and label.
        if (interactive) {
            ShowText(SeqLineValue15(value));
            textFlag = 1;
            UpdateLabel();
            Redraw();
        }
        return 0;
    }
    // Counts as success with nothing to write, because ContentChanged deleted the record when the
    // text went.
    if (text.empty())
        return 0;
    // The text is converted to intermediate code and back, so the record and the line both get the
    // normalised spelling rather than the keys as typed. A fault in the first conversion has a
    // position to show; a later one puts the cursor at 0.
    QDString entered(RecursionConvertN(QDString(text.c_str())));
    CleanupMathString(entered);
    int status = 0, position = 0, length = 0;
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
    status = InterMediate_ConvertLine(entered.Text(), code.data(), &length, &position, INTERMEDIATE_LINE_SIZE);
    if (status) {
        if (interactive)
            ShowError(status, position);
        return 1;
    }
    const QDString normal = ConvertToAscii(reinterpret_cast<const unsigned char*>(code.data()));
    if (normal.IsEmpty() || SequenceStoreFormula(number, kind, normal.Text())) {
        if (interactive)
            ShowError(4, 0);
        return 1;
    }
    // The selection byte follows the box.
    SequenceSetSelected(number, kind, checked);
    if (interactive) {
        ShowText(normal.Text());
        Redraw();
    }
    return 0;
}

// A failed Save ends it here, with the focus left on the faulty line by ShowError. An empty
// formula line skips Save but still refreshes the table and moves on.
int SequenceLineControl::Exe() {
    CalcBusyDispON();
    const std::string text = SeqExpressionText(window);
    if (initial) {
        if (Save(1))
            return 1;
    } else if (!text.empty()) {
        if (Save(1))
            return 1;
        // A newly entered formula is ticked.
        checked = 0;
        // With checked at 0, SetChecked runs its conversion test again, now on the text Save has
        // just put back, and replaces the selection Save wrote from the old box.
        SetChecked(1);
    }
    // Also reached for an emptied formula, so the plot and table follow a deletion as well as an
    // edit.
    DeleteRecTablePlot();
    // The table beside showed the terms of the formulas before.
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        if (auto* table = dynamic_cast<RecursionTableWindow*>(frame->GetModuleOfType(TableWindow::kModuleType)))
            if (table->HasMatrix())
                table->RebuildOrClear();
    Redraw();
    FocusBelow();
    return 0;
}

// Acts only when the line turns from empty to filled or back; typing a second character returns at
// once. On a turn the label changes its ending and the window shifts by the 5 pixels that Layout
// adds for an empty line.
void SequenceLineControl::ContentChanged() {
    const bool holds = !SeqRawText(window).empty();
    if (holds == (textFlag != 0))
        return;
    textFlag = holds ? 1 : 0;
    if (!holds && !initial) {
        // The formula goes with its text; its initial terms stay, so that a
        // formula typed again starts where it did.
        SequenceDeleteMCSGraph(number, kind, 0);
        SetChecked(0);
    }
    UpdateLabel();
    Layout();
    Redraw();
}

// On the last line the focus stays and the line's own text is selected again.
void SequenceLineControl::FocusBelow() {
    SequenceNoteBook* book = SeqNotebookOf(this);
    SequenceLineControl* next = book ? book->LineAfter(this) : nullptr;
    if (next)
        SequenceFocusSelected(next->window);
    else
        SequenceFocusSelected(window);
    if (book)
        book->Scroll(false);
}

// On the first line the focus and selection stay as they are, but the page still scrolls upwards.
void SequenceLineControl::FocusAbove() {
    SequenceNoteBook* book = SeqNotebookOf(this);
    if (SequenceLineControl* previous = book ? book->LineBefore(this) : nullptr)
        SequenceFocusSelected(previous->window);
    if (book)
        book->Scroll(true);
}

unsigned short SequenceLineControl::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        // Marks a press that began on this line, so that a release without one does not toggle the
        // box.
        style |= kSeqCaptured;
        CapturePointer();
        return 0;
    case MsgPointerUp:
        if (style & kSeqCaptured) {
            style &= static_cast<unsigned short>(~kSeqCaptured);
            ReleasePointer();
            // The zone is wider than the box: with the left edge at 0, x from 0 to 17 toggles it,
            // over the full height of the line. On initial terms SetChecked ignores the click.
            if (fullRect.Contains(m.point) && m.point.x <= fullRect.left + CheckBoxSize + 2 + 2) {
                SetChecked(!checked);
                Redraw();
            }
        }
        return 0;
    case MsgParentResized: {
        KitWindow::Message(m);
        if (parent) {
            KitRect r = fullRect;
            r.right = static_cast<short>(parent->fullRect.right - PageMargin);
            KitWindow::Resize(r);
        }
        KitRect w = window->fullRect;
        w.right = static_cast<short>(fullRect.right - 1);
        window->Resize(w);
        return 0;
    }
    case MsgKeyDown:
        if (m.data == 606) {
            FocusAbove();
            return 0;
        }
        if (m.data == 607) {
            FocusBelow();
            return 0;
        }
        return KitWindow::Message(m);
    case MathMsgResized:
        // The line must take its new height first, since MoveChildren stacks the lines below from
        // it, and scrolling needs the final places.
        FitToWindow();
        if (SequenceNoteBook* book = SeqNotebookOf(this)) {
            book->MoveChildren(this);
            book->Scroll(false);
        }
        return 0;
    case MathMsgContentsChanged:
        ContentChanged();
        return 0;
    case FormulaExe:
    case InitialExe:
        Exe();
        return 0;
    // These signals end here instead of going on to KitWindow::Message.
    case SignalType(FormulaId, 9):
    case SignalType(FormulaId, 19):
    case SignalType(InitialId, 9):
    case SignalType(InitialId, 19):
        return 0;
    default:
        return KitWindow::Message(m);
    }
}

void SequenceLineControl::Draw() {
    KitScreen* scr = Screen();
    if (!scr)
        return;
    scr->BeginDraw(this);
    // Clears the whole line first, so an old tick or label ending does not show through.
    scr->Rectangle(this, fullRect, KitColor(kSeqWhite, kSeqWhite, KitColor::Fill), 0, 0, 0);
    const short mid = static_cast<short>((fullRect.top + fullRect.bottom) / 2);
    const short cx = static_cast<short>(fullRect.left + 2);
    if (!initial) {
        // Centres the box on the line: with top 10 and bottom 30, mid is 20 and the box runs from
        // 14 to 26, which is 13 pixels with both edges counted.
        const KitRect box(cx, static_cast<short>(mid - CheckBoxSize / 2), static_cast<short>(cx + CheckBoxSize - 1),
                          static_cast<short>(mid - CheckBoxSize / 2 + CheckBoxSize - 1));
        scr->Rectangle(this, box, KitColor(0x0000, kSeqWhite, 0), 1, 0, 0);
        if (checked) {
            const KitColor ink(0x0000, kSeqWhite, 0);
            scr->Line(this, static_cast<short>(box.left + 2), static_cast<short>(box.top + 6),
                      static_cast<short>(box.left + 5), static_cast<short>(box.bottom - 2), ink, 2, 0);
            scr->Line(this, static_cast<short>(box.left + 5), static_cast<short>(box.bottom - 2),
                      static_cast<short>(box.right - 2), static_cast<short>(box.top + 2), ink, 2, 0);
        }
    }
    // Initial terms are black and formulas take the colour of their sequence; the clamp keeps the
    // index within the three entries.
    const unsigned short colour = initial ? 0x0000 : kSeqColours[std::clamp(number, 1, 3) - 1];
    // With the left edge at 0, the label of sequence 1 starts at 20 for a formula and at 38 for an
    // initial term, which sets the terms in below their formula.
    const short labelX =
        static_cast<short>(fullRect.left + CheckBoxSize + (initial ? 24 : 6) + (number == 2 ? 0 : 1));
    const short th = KitTextThing::TextHeight(GetText() ? GetText() : "a", font);
    KitColor ink(colour, kSeqWhite, 0);
    if (GetText())
        DrawText(KitPoint(labelX, static_cast<short>(mid - th / 2)), GetText(), ink, font, -1);
    // Comes after the white fill, which would otherwise cover the math window.
    DrawChildren();
    scr->EndDraw();
}
