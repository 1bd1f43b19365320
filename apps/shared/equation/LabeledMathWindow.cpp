/*
 * Pairs a text prompt with a one-line math entry, sizes itself to the entry, and turns typed text
 * into an accepted math object. An edit arrives as ContentChanged, which sets FlagChanged and
 * rewrites the label. The entry's own signal, a request from the line or the loss of focus then
 * leads to AcceptMathWindow, which parses or evaluates the text and tells the parent by signal. A
 * change of height runs the other way: ResizeToFit adopts the entry's height and ReportLineResized
 * posts Resized, so that the parent can lay out in turn.
 */
#include "apps/shared/equation/LabeledMathWindow.h"

#include <cctype>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/TextToMath.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/shared/equation/EditorLineFocus.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/Modes.h"
#include "core/QDString.h"
#include "core/storage/SystemHeap.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThingRef.h"
#include "toolkit/kit/KitTypeAndSourceVisitor.h"
#include "toolkit/widgets/ErrorWindow.h"

using namespace equationline;

namespace {

void FlushQueue() {
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Flush();
}

// Both edges belong to the rectangle, hence the 1: top 10 and bottom 24 make 15 rows.
short SpanHeight(const KitRect& r) { return static_cast<short>(r.bottom - r.top + 1); }

} // namespace

// Call it after the resize, with a copy of the rectangle taken before. The parent is told through
// the queue, not by a direct call, and it is told even when the window is hidden; only the redraw
// depends on visibility.
void ReportLineResized(KitThing* window, const KitRect& old) {
    KitThing* parent = window->parent;
    if (!parent)
        return;
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        KitMessage m(Resized, parent, window);
        q->Push(&m);
    }
    if (!window->IsVisible())
        return;
    if (KitScreen* screen = KitThing::Screen()) {
        // A window that shrank no longer covers all of its old rectangle, so the new one alone
        // would leave stale pixels behind.
        screen->Invalidate(old);
        screen->Invalidate(window->fullRect);
        parent->Draw();
    }
}

// SetLabel comes last because it reads id, the prompt and the entry's content. The flags are still
// 0 at this point, so the label is built as a numbered one; a caller that sets FlagPlainLabel
// afterwards has to call SetLabel again.
LabeledMathWindow::LabeledMathWindow(const KitRect& rect, unsigned short lineId, const char* text, const char* math)
    : AbstractMathWindowQD(rect, BorderNone), label(text ? text : "") {
    id = lineId;
    prompt = new KitPrompt(clientRect, "", PromptId, KitPrompt::StyleLeftAligned | KitPrompt::StyleCopyText);
    prompt->SetFont(KitTextThing::GetBasicFont());
    prompt->RemoveStatus(StatusAcceptsFocus);
    Add(prompt, 0);
    entry = new TabArrowMathWindowQD(clientRect, TabArrowMathWindowQD::JustifyLeft, MathId, BorderNone, false,
                                     MathWindowSingleLine, 500, 500, 0, 0, 0);
    Add(entry, 0);
    entry->SetMathOrText(math ? math : "", true, false);
    entry->ResizeToFitMath();
    SetLabel(false);
}

MathWindowQD* LabeledMathWindow::GetMathWindow() { return entry ? entry->GetMathWindow() : nullptr; }

void LabeledMathWindow::SetMathWindow(MathWindowQD* w) {
    if (entry)
        entry->SetMathWindow(w);
}

// Without a math window the text is empty, so HasContent is false too.
std::string LabeledMathWindow::RawText() {
    MathWindowQD* w = GetMathWindow();
    return w ? std::string(w->GetRawText(false).Text()) : std::string();
}

// Numbered labels carry the line number. A label that was numbered for
// another line ("y12" moved to line 3) loses its trailing digits and takes
// the new number; a label of the independent variable (starting with t) or
// one whose digits are its name ("x0") stays as it is.
std::string LabeledMathWindow::LabelString(bool renumber) {
    std::string text = label;
    if (!(flags & FlagPlainLabel) && id != 0)
        return text + std::to_string(id);
    // A value window names a quantity of its own (y20 is y2's start value,
    // wherever its line stands): its digits are no line number.
    if (!renumber || id == 0 || (flags & FlagValueOnly) || text.size() < 2 || text.size() > 29 || text[0] == 't' ||
        text[1] == '0')
        return text;
    // Stopping at index 1 keeps the first character whatever it is. For "y12" end goes from 3 to
    // 1, which leaves "y" for the new number.
    std::size_t end = text.size();
    while (end > 1 && std::isdigit(static_cast<unsigned char>(text[end - 1])))
        --end;
    // A plain label without trailing digits has no number to replace.
    if (end == text.size())
        return text;
    return text.substr(0, end) + std::to_string(id);
}

void LabeledMathWindow::SetLabel(bool renumber) {
    KitDrawBracket bracket(this);
    std::string text = LabelString(renumber);
    text += suffix;
    text += HasContent() ? "=" : ":";
    prompt->DataSet(text.c_str());
    // ResizeToFit lays out the children only when the height changes. The new text may be wider or
    // narrower at the same height, so PositionChildren is called in any case.
    ResizeToFit();
    PositionChildren();
    if (IsVisible())
        Draw();
}

void LabeledMathWindow::PositionChildren() {
    if (!prompt || !entry)
        return;
    const char* text = prompt->GetText() ? prompt->GetText() : "";
    const short width = KitTextThing::TextWidth(text, prompt->GetFont());
    // An empty prompt is measured as "A", so it still gets the height of a line of text.
    const short textHeight = KitTextThing::TextHeight(text[0] ? text : "A", prompt->GetFont());
    const short mathHeight = SpanHeight(entry->fullRect);
    KitRect p;
    p.left = static_cast<short>(clientRect.left + 2);
    p.right = static_cast<short>(clientRect.left + width + 3);
    // Centres the prompt on the entry. With a math height of 21 and a text height of 9 the offset
    // is (21 - 10) / 2 = 5, so the prompt takes rows 5 to 14 of 0 to 20.
    p.top = static_cast<short>(clientRect.top + (mathHeight - (textHeight + 1)) / 2);
    p.bottom = static_cast<short>(p.top + textHeight);
    if (prompt->fullRect != p)
        prompt->Resize(p);
    // The entry starts in the prompt's last column, so its left edge follows the label's width.
    const KitRect m(p.right, clientRect.top, static_cast<short>(clientRect.right - 1),
                    static_cast<short>(clientRect.top + mathHeight - 1));
    if (entry->fullRect != m)
        entry->Resize(m);
}

void LabeledMathWindow::ResizeToFit() {
    if (!entry)
        return;
    entry->ResizeToFitMath();
    const KitRect math = entry->fullRect;
    if (math.top == clientRect.top && math.bottom == clientRect.bottom)
        return;
    const KitRect old = fullRect;
    KitRect r = fullRect;
    // Each outer edge moves by as much as the entry's edge differs from the client edge, which
    // keeps the border's thickness. With a client area of rows 0 to 19 and an entry of 0 to 29,
    // the top stays and the bottom moves down by 10.
    r.top = static_cast<short>(r.top + math.top - clientRect.top);
    r.bottom = static_cast<short>(r.bottom + math.bottom - clientRect.bottom);
    QDFrameWindow::Resize(r);
    PositionChildren();
    ReportLineResized(this, old);
}

// Children are laid out here only for a new left or right edge; ResizeToFit, which changes the
// height, calls PositionChildren itself.
void LabeledMathWindow::Resize(KitRect r) {
    const bool sideways = r.left != fullRect.left || r.right != fullRect.right;
    AbstractMathWindowQD::Resize(r);
    if (sideways)
        PositionChildren();
}

bool LabeledMathWindow::AcceptMathWindow(bool report) {
    // Unchanged content is not parsed again: the parent gets UnchangedId instead of AcceptedId,
    // and the result is still true.
    if (!(flags & FlagChanged)) {
        if (!IsVisible() || !HasContent() || !parent)
            return false;
        FlushQueue();
        parent->Message(KitMessage(SignalType(UnchangedId, 8), parent, this, 1));
        flags &= static_cast<unsigned char>(~FlagChanged);
        FlushQueue();
        return true;
    }
    std::string text = RawText();
    // These returns leave FlagChanged set, so a later call tries again.
    if (text.empty() || !IsVisible() || !CheckMalloc(ParseMemory))
        return false;
    CalcBusyDispON();
    CLinearMathObject object;
    // The position stays -1 when the content is evaluated and becomes 0 or more when it is parsed;
    // the error branch below tells the two cases apart by it.
    int error = 0, position = -1;
    if (flags & FlagValueOnly) {
        obcd value;
        error = ExecuteToOBCD(text.c_str(), value, 1);
        if (error) {
            if (report)
                CasErrWin(error);
        } else {
            // The entry is to show the value, not the expression: the text is replaced by the
            // number's field text before the object is built from it.
            text = OBCDFieldText(value).Text();
            object = CLinearMathObject(new StringMathObject(QDString(text.c_str())));
        }
    } else {
        set_decimal_calc_ok(0);
        int code = 0;
        position = 0;
        object = QDString_to_LinearMathObject(QDString(text.c_str()), false, report, true, &position, &code);
        // A code of 1 with a valid object is accepted. An invalid object counts as error 1 even
        // when the code is 0.
        if (code > 1 || !object.IsValidObject())
            error = code > 1 ? code : 1;
    }
    FlushQueue();
    if (error || !object.IsValidObject()) {
        // Only a failed parse has a place for the cursor and reports AcceptedId with 0. A failed
        // evaluation sends the parent nothing and leaves FlagChanged set.
        if (position >= 0) {
            KitDrawBracket bracket(this);
            if (MathWindowQD* w = GetMathWindow())
                w->SetCursorLocationToTextIndex(static_cast<short>(position), true);
            if (parent)
                parent->Message(KitMessage(SignalType(AcceptedId, 8), parent, this, 0));
            flags &= static_cast<unsigned char>(~FlagChanged);
        }
        return false;
    }
    {
        KitDrawBracket bracket(this);
        if (MathWindowQD* w = GetMathWindow()) {
            w->SetMathObject(object, true);
            w->SetCursorLocationToTextIndex(0, true);
            // Showing the parsed form is no edit: the window stays accepted.
            if (KitMessageQueue* q = MessageQueue()) {
                // If delivered, such a message would set FlagChanged again. The filter matches
                // type and source, so content changes of other windows stay in the queue.
                KitTypeAndSourceVisitor own(ContentChanged, w);
                q->Purge(own);
            }
        }
        entry->Justify();
        if (KitScreen* screen = Screen())
            screen->Invalidate(clientRect);
        if (parent)
            parent->Message(KitMessage(SignalType(AcceptedId, 8), parent, this, 1));
        flags &= static_cast<unsigned char>(~FlagChanged);
    }
    FlushQueue();
    return true;
}

// Unlike AcceptMathWindow this only checks: the content and FlagChanged stay as they are and the
// parent is not told.
bool LabeledMathWindow::ValidateMathWindow() {
    if (!IsVisible())
        return false;
    const std::string text = RawText();
    if (text.empty()) {
        ErrorWindow(GetLangText(340), GetLangText(1455), true);
        return false;
    }
    if (!CheckMalloc(ParseMemory))
        return true;
    CalcBusyDispON();
    set_decimal_calc_ok(0);
    int position = 0, code = 0;
    CLinearMathObject object = QDString_to_LinearMathObject(QDString(text.c_str()), false, true, true, &position, &code);
    if (code > 1 || !object.IsValidObject()) {
        if (position > 0)
            if (MathWindowQD* w = GetMathWindow())
                w->SetCursorLocationToTextIndex(static_cast<short>(position), true);
        return false;
    }
    return true;
}

// Nothing is ticked here. The line decides, and it refuses a tick while its first window is empty.
void LabeledMathWindow::SetSelected(bool on) {
    if (parent)
        parent->Message(KitMessage(SignalType(CheckId, on ? Select : Unselect), parent, this, CheckId));
}

// The source may be the inner math window or the entry around it. The null test comes first
// because GetMathWindow can return null as well.
bool LabeledMathWindow::ChangedByOwnWindow(const KitMessage& m) {
    return m.source && (m.source == GetMathWindow() || m.source == entry);
}

void RedrawLineParent(KitThing* window) {
    KitThing* parent = window->parent;
    if (!parent || !window->IsVisible())
        return;
    if (KitScreen* screen = KitThing::Screen())
        screen->Invalidate(parent->fullRect);
    parent->Draw();
}

unsigned short LabeledMathWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case ContentChanged:
        // Set before the source is looked at, so a change reported by another source marks the
        // content too, though it does not touch the label.
        flags |= FlagChanged;
        if (!ChangedByOwnWindow(m))
            return 0;
        SetLabel(true);
        if (HasContent()) {
            if (KitScreen* screen = Screen())
                screen->Invalidate(clientRect);
        } else {
            // A window that has just been emptied asks its line to drop the tick.
            if (parent)
                parent->Message(KitMessage(SignalType(CheckId, Unselect), parent, this, CheckId));
            RedrawLineParent(this);
        }
        // The line's own relabelling follows the first window's content.
        if (parent)
            return parent->Message(m);
        return 0;
    case Resized:
        ResizeToFit();
        return 0;
    case MsgParentResized: {
        const unsigned short r = AbstractMathWindowQD::Message(m);
        PositionChildren();
        return r;
    }
    case MsgKeyDown:
        if (m.data == editorfocus::KeyUp || m.data == editorfocus::KeyDown || m.data == editorfocus::KeyTab)
            return KeyUpDownMessageHandler(this, m);
        return 0;
    case MsgFocusLeaving:
        // Runs before the base class handles the loss of focus, and without a report, so a value
        // that fails to evaluate raises no error window while the user moves on.
        AcceptMathWindow(false);
        return AbstractMathWindowQD::Message(m);
    default:
        break;
    }
    if (m.type == SignalType(CheckId, Accept)) {
        AcceptMathWindow(true);
        return 0;
    }
    if (m.type == SignalType(MathId, 8)) {
        // Forces the full path, so that confirming a text that was not edited still parses it.
        flags |= FlagChanged;
        // The parent's handling of the accept may destroy this window, so self is checked before
        // parent is read.
        KitThingRef self(this);
        if (AcceptMathWindow(true) && self.Get() && parent) {
            KitDrawBracket bracket(this);
            // Select must precede the tab: the line passes an accept request to the focused thing
            // only while the focus is still inside the line. After a failed accept neither is sent
            // and the focus stays here.
            parent->Message(KitMessage(SignalType(CheckId, Select), parent, this, CheckId));
            KitMessage tab(MsgKeyDown, parent, this, editorfocus::KeyTab);
            parent->Message(tab);
        }
        return 0;
    }
    return AbstractMathWindowQD::Message(m);
}
