/*
 * Stacks labelled math windows beside a check box or radio button, under an optional heading band.
 * The windows take their heights first, GetMathRect adds them up, and ResizeToFit adopts the sum
 * and reports it to the parent. Requests to tick or untick arrive as signals in Message, which
 * lets a tick stand only while the first window has content and passes SelectionId on to the
 * parent. The list of windows may hold null slots, so loops over it test each entry.
 */
#include "apps/shared/equation/QDEquationLineControl.h"

#include <algorithm>

#include "apps/shared/equation/EditorLineFocus.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThingRef.h"

using namespace equationline;

namespace {

constexpr unsigned short kCheckStyle = 0xA000;

short RectHeight(const KitRect& r) { return static_cast<short>(r.bottom - r.top + 1); }
short CheckWidth() { return static_cast<short>(gbCheckBoxOnBitmap.width); }
short CheckHeight() { return static_cast<short>(gbCheckBoxOnBitmap.height); }

} // namespace

QDEquationLineControl::QDEquationLineControl(const KitRect& rect, const char*, unsigned short lineId, int)
    : QDFrameWindow(rect, BorderNone) {
    type = TypeLineControl;
    id = lineId ? lineId : 1;
    check = new KitCheckBox(clientRect, "", CheckId, kCheckStyle);
    Add(check, 0);
    ResizeToFit();
    PositionChildren();
}

// The first filled slot takes the focus, which need not be slot 0.
KitThing* QDEquationLineControl::GetDefaultFocus() {
    for (LabeledMathWindow* w : windows)
        if (w)
            return w;
    return nullptr;
}

// Null stands both for an index out of range and for an empty slot, so one test covers both.
LabeledMathWindow* QDEquationLineControl::GetMathWindow(int index) const {
    return index >= 0 && index < GetMathCount() ? windows[static_cast<std::size_t>(index)] : nullptr;
}

// A null window gives -1 and is never matched with an empty slot.
int QDEquationLineControl::GetMathIndex(const KitThing* window) const {
    for (int i = 0; window && i < GetMathCount(); ++i)
        if (windows[static_cast<std::size_t>(i)] == window)
            return i;
    return -1;
}

// This is the rectangle of the entry alone, without the label; the line's client area stands in
// when there is no such window.
KitRect QDEquationLineControl::GetMathWindowRect(int index) const {
    LabeledMathWindow* w = GetMathWindow(index);
    return w && w->entry ? w->entry->fullRect : clientRect;
}

void QDEquationLineControl::SetMath(int index, const char* label, const char* suffix, const char* math,
                                    bool plainLabel, bool valueOnly) {
    LabeledMathWindow* old = GetMathWindow(index);
    // Built before SetMathWindow destroys the old window, whose rectangle it takes over.
    auto* w = new LabeledMathWindow(old ? old->fullRect : clientRect, id, label, math);
    if (plainLabel)
        w->flags |= LabeledMathWindow::FlagPlainLabel;
    if (valueOnly)
        w->flags |= LabeledMathWindow::FlagValueOnly;
    w->suffix = suffix ? suffix : "";
    w->SetLabel(false);
    SetMathWindow(index, w);
}

// The line takes the window as its child and destroys the one that held the slot. A null window
// just empties the slot.
void QDEquationLineControl::SetMathWindow(int index, LabeledMathWindow* window) {
    if (index < 0)
        return;
    if (LabeledMathWindow* old = GetMathWindow(index))
        Destroy(old);
    if (window)
        Add(window, 0);
    if (index >= GetMathCount())
        windows.resize(static_cast<std::size_t>(index) + 1, nullptr);
    windows[static_cast<std::size_t>(index)] = window;
    // The first window leads the children, so that it takes the focus first.
    if (index != 0)
        if (LabeledMathWindow* first = GetMathWindow(0)) {
            Remove(first, 0);
            Add(first, 0);
        }
    ResizeToFit();
    PositionChildren();
}

void QDEquationLineControl::RemoveCheckOrRadio() {
    if (!check)
        return;
    KitThing* c = check;
    // Cleared before Destroy, so that nothing reached during the destruction finds a pointer to a
    // dying button.
    check = nullptr;
    Destroy(c);
    ResizeToFit();
    PositionChildren();
}

void QDEquationLineControl::UseRadioButton() {
    // Read before the old button goes, because IsSelected is false without one.
    const bool on = IsSelected();
    RemoveCheckOrRadio();
    check = new KitRadioButton(clientRect, "", CheckId, kCheckStyle);
    Add(check, 0);
    if (LabeledMathWindow* first = GetMathWindow(0)) {
        // Adding it again puts the first window ahead of the new button, as in SetMathWindow.
        Remove(first, 0);
        Add(first, 0);
    }
    if (on)
        check->SetSelected(1);
    ResizeToFit();
    PositionChildren();
}

void QDEquationLineControl::ClearMath() {
    for (LabeledMathWindow* w : windows)
        if (w && w->GetMathWindow())
            w->GetMathWindow()->SetMathObject(QDString(""), true);
}

void QDEquationLineControl::SetLabel(bool renumber) {
    for (LabeledMathWindow* w : windows)
        if (w)
            w->SetLabel(renumber);
    ResizeToFit();
}

// Only the ids change here. The labels show the new number after the next SetLabel.
void QDEquationLineControl::ChangeId(unsigned short newId) {
    id = newId ? newId : 1;
    for (LabeledMathWindow* w : windows)
        if (w)
            w->id = id;
}

bool QDEquationLineControl::IsSelected() const { return check && check->IsSelected(); }

// A line without a first window counts as empty and so cannot be ticked.
bool QDEquationLineControl::FirstWindowEmpty() const {
    LabeledMathWindow* first = GetMathWindow(0);
    return !first || !first->HasContent();
}

// Only ticking depends on content; unticking goes through for an empty line too.
void QDEquationLineControl::SetSelected(bool on) {
    if (on && FirstWindowEmpty())
        return;
    if (check)
        check->SetSelected(on ? 1 : 0);
}

// Each sibling gets the signal directly. A sibling line then clears its own button and reports
// SelectionId to the parent itself.
void QDEquationLineControl::UnselectSiblings() {
    if (!parent)
        return;
    for (KitThing* c = parent->first; c; c = c->next)
        if (c != this)
            c->Message(KitMessage(SignalType(CheckId, Unselect), c, this, CheckId));
}

// Stops at the first window that fails, so the later ones are not checked and raise no messages of
// their own.
bool QDEquationLineControl::ValidateMathWindows() {
    for (LabeledMathWindow* w : windows)
        if (w && !w->ValidateMathWindow())
            return false;
    return true;
}

void QDEquationLineControl::SetHeading(const char* text, bool numbered) {
    heading = text ? text : "";
    numberedHeading = numbered ? 1 : 0;
    ResizeToFit();
    PositionChildren();
}

// The windows' heights (at least the check box's), two pixels of margin and
// the heading's band: a heading makes the line exactly its band taller.
KitRect QDEquationLineControl::GetMathRect() const {
    short height = 0;
    for (LabeledMathWindow* w : windows)
        if (w)
            height = static_cast<short>(height + RectHeight(w->fullRect));
    // The minimum holds even when the button has been removed, so such a line does not become
    // lower than the others.
    height = std::max<short>(height, static_cast<short>(CheckHeight() + 3));
    KitRect r = clientRect;
    // The 2 is the margin and the 1 is there because bottom is inclusive. Two windows of 15 rows
    // without a heading need 32 rows, so bottom is top + 31.
    r.bottom = static_cast<short>(r.top + HeadingBand() + height + 2 - 1);
    return r;
}

void QDEquationLineControl::ResizeToFit() {
    // The windows must settle first, because GetMathRect adds up their present heights.
    for (LabeledMathWindow* w : windows)
        if (w)
            w->ResizeToFit();
    const KitRect want = GetMathRect();
    // A window that changed its height also posts Resized to this line, which leads back here;
    // with the height already right, the exchange ends at this return.
    if (want.top == clientRect.top && want.bottom == clientRect.bottom)
        return;
    const KitRect old = fullRect;
    KitRect r = fullRect;
    r.top = static_cast<short>(r.top + want.top - clientRect.top);
    r.bottom = static_cast<short>(r.bottom + want.bottom - clientRect.bottom);
    QDFrameWindow::Resize(r);
    PositionChildren();
    ReportLineResized(this, old);
}

void QDEquationLineControl::PositionChildren() {
    const short band = HeadingBand();
    short left = static_cast<short>(clientRect.left + 2);
    if (check) {
        const short h = static_cast<short>(CheckHeight() + 3);
        KitRect c;
        c.left = static_cast<short>(clientRect.left + 2);
        c.right = static_cast<short>(clientRect.left + CheckWidth() + 4);
        // Centres the button in the area below the heading. With 40 rows, h of 12 and a band of
        // 10, the top is 14 + 5 = 19, so the button takes rows 19 to 30, in the middle of 10 to
        // 39.
        c.top = static_cast<short>(clientRect.top + (RectHeight(clientRect) - h) / 2 + band / 2);
        c.bottom = static_cast<short>(c.top + h - 1);
        if (check->fullRect != c)
            check->Resize(c);
        left = static_cast<short>(c.right + 2);
    }
    short top = static_cast<short>(clientRect.top + band);
    for (LabeledMathWindow* w : windows) {
        if (!w)
            continue;
        // Windows keep their height and are stretched to the line's right edge. The next one
        // starts one row lower: two of 15 rows take 0 to 14 and 15 to 29.
        const KitRect r(left, top, static_cast<short>(clientRect.right - 1),
                        static_cast<short>(top + RectHeight(w->fullRect) - 1));
        if (w->fullRect != r)
            w->Resize(r);
        top = static_cast<short>(r.bottom + 1);
    }
}

void QDEquationLineControl::Resize(KitRect r) {
    const bool sideways = r.left != fullRect.left || r.right != fullRect.right;
    // Must come before the layout, since PositionChildren works from the client area.
    QDFrameWindow::Resize(r);
    if (sideways)
        PositionChildren();
}

void QDEquationLineControl::Draw() {
    KitScreen* screen = Screen();
    // Leaves before BeginDraw, so each BeginDraw is matched by the EndDraw at the end.
    if (!parent || !screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    DrawFrame(1);
    if (!heading.empty()) {
        const KitRect band(clientRect.left, clientRect.top, clientRect.right,
                           static_cast<short>(clientRect.top + HeadingHeight - 1));
        screen->Rectangle(this, band, KitColor(HeadingColour, HeadingColour, KitColor::Fill), 0, 0, 0);
        std::string text = heading;
        // The number is read from id at each draw, so a heading follows ChangeId without being set
        // again.
        if (numberedHeading) {
            text += ' ';
            text += std::to_string(id);
        }
        KitFont* font = KitTextThing::GetDefaultFont(6);
        const short width = KitTextThing::TextWidth(text.c_str(), font);
        KitColor white(0xFFFF, HeadingColour, 0);
        const short bandWidth = static_cast<short>(band.right - band.left + 1);
        // Centres the text: a band 160 wide and a text 60 wide leave 50 on the left.
        DrawText(KitPoint(static_cast<short>(band.left + (bandWidth - width) / 2), static_cast<short>(band.top + 2)),
                 text.c_str(), white, font, -1);
    }
    // Drawn after the band, so the band cannot paint over a child.
    DrawChildren();
    screen->EndDraw();
}

void QDEquationLineControl::Uncheck() {
    if (check)
        check->SetSelected(0);
}

unsigned short QDEquationLineControl::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgGainFocus:
        if (parent)
            if (KitMessageQueue* q = MessageQueue()) {
                KitMessage gained(SignalType(MathId, 1), parent, this);
                q->Push(&gained);
            }
        return QDFrameWindow::Message(m);
    case MsgParentResized: {
        const unsigned short r = QDFrameWindow::Message(m);
        // A line spans its parent's client width; only left and right are taken over, the height
        // stays its own.
        if (parent && (fullRect.left != parent->clientRect.left || fullRect.right != parent->clientRect.right)) {
            KitRect wide = fullRect;
            wide.left = parent->clientRect.left;
            wide.right = parent->clientRect.right;
            Resize(wide);
        }
        PositionChildren();
        return r;
    }
    case MsgKeyDown:
        if (m.data == editorfocus::KeyUp || m.data == editorfocus::KeyDown || m.data == editorfocus::KeyTab)
            return KeyUpDownMessageHandler(this, m);
        return 0;
    case Validate:
        return ValidateMathWindows() ? 0 : Reported;
    case Resized:
        if (m.source != this)
            ResizeToFit();
        return 0;
    case ContentChanged: {
        LabeledMathWindow* first = GetMathWindow(0);
        // Labelled windows pass on content changes from whichever of them was edited. Only the
        // first one's content decides about the tick and the other labels, so the rest is dropped
        // here.
        if (!first || !m.source || (m.source != first->GetMathWindow() && m.source != first->entry))
            return 0;
        for (LabeledMathWindow* w : windows)
            if (w && w != first)
                w->SetLabel(false);
        ResizeToFit();
        if (first->HasContent()) {
            if (KitScreen* screen = Screen())
                screen->Invalidate(clientRect);
        } else {
            Uncheck();
            RedrawLineParent(this);
        }
        return 0;
    }
    default:
        break;
    }
    if (m.type == SignalType(CheckId, Checked) || m.type == SignalType(CheckId, Select)) {
        if (FirstWindowEmpty()) {
            // A click has already ticked the button by itself, so refusing means clearing it
            // again.
            Uncheck();
        } else {
            SetSelected(true);
            if (check && check->type == KitRadioButton::TypeRadioButton)
                UnselectSiblings();
            KitPresentationManager* pm = Presentation();
            KitThing* focused = pm ? pm->inputThing : nullptr;
            bool inside = false;
            // Climbs from the focused thing to see whether it lies in this line. If so, it is
            // asked to accept its text before the parent hears of the selection.
            for (KitThing* t = focused; t; t = t->parent)
                inside = inside || t == this;
            if (inside)
                focused->Message(KitMessage(SignalType(CheckId, Accept), focused, this, CheckId));
        }
        // Sent whether or not the tick was refused; IsSelected tells which.
        if (parent)
            parent->Message(KitMessage(SignalType(SelectionId, Select), parent, this, id));
        return 0;
    }
    if (m.type == SignalType(CheckId, Unchecked) || m.type == SignalType(CheckId, Unselect)) {
        if (parent) {
            Uncheck();
            parent->Message(KitMessage(SignalType(SelectionId, Unselect), parent, this, id));
        }
        return 0;
    }
    QDFrameWindow::Message(m);
    return 0;
}
