// The variable-slider window's messages, pen and keys: choosing and
// stepping sliders, the menu commands, Auto Play, minimising and the check
// before a slider writes a variable.
#include <cstring>

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graph-app/SliderSettingDialog.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitSlider.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDSliderScroll.h"

namespace {

// These codes arrive in the data field of key messages. The previous and next codes also come in
// slider messages, where ApplySliderChange tells them from a slider number, which runs from 1 to
// count.
constexpr unsigned short kSliderKeyRedraw = 38;
constexpr unsigned short kKeyAutoPlay = 40;
constexpr unsigned short kSliderKeyMinimise = 41;
constexpr unsigned short kSliderKeyRestore = 44;
constexpr unsigned short kKeySettings = 61;
constexpr unsigned short kKeyClose = 120;
constexpr unsigned short kKeyCloseExtended = 0xEDB8;
constexpr unsigned short kKeyPrevious = 606;
constexpr unsigned short kKeyNext = 607;
constexpr unsigned short kKeyDown = 608;
constexpr unsigned short kKeyUp = 609;
constexpr unsigned short kMsgFrameFocus = 71;
constexpr unsigned short kMsgRestore = 232;

} // namespace

// Turns a pen position into a slider number from 1, or 0 when no band is hit. Only y is tested: a
// band runs from the top of its name prompt to the bottom of its minimum prompt, and the third one
// takes everything below its top as well. A slider whose prompts are not built yet is skipped.
int QDFloatSliderWindowMain::PositionCheck(KitPoint p) const {
    for (int i = 0; i < count; ++i) {
        if (!namePrompt[i] || !minPrompt[i])
            continue;
        const short top = namePrompt[i]->fullRect.top;
        if (i == 2) {
            if (p.y >= top)
                return 3;
        } else if (p.y >= top && p.y < minPrompt[i]->fullRect.bottom) {
            return i + 1;
        }
    }
    return 0;
}

// Decides whether the slider may own the variable, and for a graph slider also writes the value,
// so a true result there means the variable already holds it. A geometry window never writes here;
// it can only delete a variable in the way once the user agrees. Names are cut to 8 characters,
// and a protected variable gives false without a question.
bool QDFloatSliderWindowMain::CheckOverWriteVariable(const QDString& name, const obcd* value) {
    char f[9] = {}, n[9] = {};
    std::memcpy(f, folder, 9);
    std::strncpy(n, name.Text(), 8);
    auto* uf = reinterpret_cast<unsigned char*>(f);
    auto* un = reinterpret_cast<unsigned char*>(n);
    if (!Exist(uf, un)) {
        if (!IsGeometry())
            ClibWriteValOBCD(f, n, value);
        return true;
    }
    if (MCSProtectCheck(uf, un))
        return false;
    unsigned char type = 0;
    BMCSSearchVariable(f, n, &type, nullptr, nullptr, nullptr);
    // A number, decimal (type 1) or exact (18, as Main stores it), is simply
    // written over; anything else, a stored expression that is no number
    // too, is replaced only when the user agrees.
    obcd held;
    // ReadSliderVariable returns 0 when the content can be read as a number, so the question is
    // asked only when the type is not real and that reading fails too.
    if (type != MCS_TYPE_REAL && ReadSliderVariable(f, n, &held) != 0) {
        KitMessageWindow ask(GetLang(450), n, GetLang(515), 1060, 0, nullptr, 0, MessageWindowPlain);
        if (ask.Execute() != 1002)
            return false;
        BMCSDeleteVariable(f, n);
    }
    if (IsGeometry())
        return true;
    ClibWriteValOBCD(f, n, value);
    return true;
}

unsigned short QDFloatSliderWindowMain::Message(const KitMessage& m) {
    // AutoPlay sets busy and RunOwnAnimation clears it. In between, pen, keys and slider reports
    // are dropped, so nothing can change the current slider or its record during the run; only the
    // focus message still passes.
    if (busy && m.type != kMsgFrameFocus)
        return 0;
    switch (m.type) {
    // The message is copied because it is const: the base class gets the rectangle already pushed
    // back inside the parent.
    case MsgResize: {
        KitMessage shifted = m;
        ForceOnParentRect(shifted.rect);
        return KitWindow::Message(shifted);
    }
    case MsgClose:
    case MsgSliderClosed:
        if (parent)
            parent->Remove(this, 1);
        inPresentation = 0;
        shown = 0;
        CloseSliderWindow();
        return 0;
    case MsgHide:
    case MsgLoseFocus:
        ReleasePointer();
        return KitWindow::Message(m);
    case MsgShow:
    case MsgParentResized: {
        KitRect r = fullRect;
        ForceOnParentRect(r);
        Resize(r);
        return KitWindow::Message(m);
    }
    // A pen press chooses the slider under it, and the first one when no band is hit. The close
    // box is tested before any move begins; its rectangle is worked out in DrawChildren, so it is
    // valid only after a draw.
    case MsgPointerDown: {
        SetActiveGraphWindow();
        const int band = PositionCheck(m.point);
        current = static_cast<short>(band ? band : 1);
        lastPen = m.point;
        if (closeBox.Contains(m.point)) {
            CloseFromWindow();
            return 0;
        }
        KitMessage move(MsgBeginMove, this, m.source, 128);
        move.point = m.point;
        KitWindow::Message(move);
        // The band is looked up again because the begin-move message just handled by the base
        // class can shift the prompts that PositionCheck measures against.
        const int again = PositionCheck(m.point);
        current = static_cast<short>(again ? again : 1);
        return 0;
    }
    case MsgPointerUp: {
        // The slider rectangles follow the distance the pen travelled since it went down: from
        // (100, 40) to (110, 35) they move by 10 and -5.
        const short dx = static_cast<short>(m.point.x - lastPen.x), dy = static_cast<short>(m.point.y - lastPen.y);
        for (KitRect& r : sliderRect)
            r = KitRect(static_cast<short>(r.left + dx), static_cast<short>(r.top + dy),
                        static_cast<short>(r.right + dx), static_cast<short>(r.bottom + dy));
        KitPresentationManager* pm = Presentation();
        // When this window still owns the pointer and the pen lifts over a band, the release ends
        // here and the base class does not see it.
        if (PositionCheck(m.point) != 0 && pm && pm->GetPointerOwner() == this) {
            ReleasePointer();
            return 0;
        }
        return KitWindow::Message(m);
    }
    case MsgPointerExit:
        return 0;
    case MsgKeyDown:
        return OnKey(m) ? 0 : KitWindow::Message(m);
    case MsgSliderMoved:
    case MsgSliderSet:
        ApplySliderChange(m);
        return 0;
    // Hands the focus to the main frame and queues the same message, with its data, for the frame.
    case kMsgFrameFocus: {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        KitPresentationManager* pm = Presentation();
        if (frame && pm) {
            pm->MoveFocusTree(frame);
            if (KitMessageQueue* q = MessageQueue()) {
                KitMessage f(kMsgFrameFocus, frame, this, m.data);
                q->Push(&f);
            }
        }
        return KitWindow::Message(m);
    }
    // Show(false) leaves expanded as it is, so it is cleared here; otherwise Restore would take
    // the window for open and do nothing. The stored record is marked closed as well.
    case MsgSliderHide:
        Show(false);
        expanded = 0;
        SetMCSData(false);
        return 0;
    default:
        break;
    }
    if (m.type == SignalType(1000, 8))
        return 0;
    // The menu commands are turned into key messages, so a command and its key run through the
    // same branch of OnKey.
    if (m.type == SignalType(CmdSettings, 8))
        return OnKey(KitMessage(MsgKeyDown, this, this, kKeySettings)), 0;
    if (m.type == SignalType(CmdMinimize, 8))
        return OnKey(KitMessage(MsgKeyDown, this, this, kSliderKeyMinimise)), 0;
    for (int i = 0; i < 3; ++i)
        if (m.type == SignalType(static_cast<unsigned short>(CmdAutoPlay1 + i), 8)) {
            // AutoPlay works on the current slider, so the chosen one must be set before the key
            // is passed on.
            current = static_cast<short>(i + 1);
            OnKey(KitMessage(MsgKeyDown, this, this, kKeyAutoPlay));
            return 0;
        }
    return KitWindow::Message(m);
}

// Handles both what a control reports and a change of the selected slider. For a value, the order
// is: permission and variable first, then the slot and the stored record, then the redraw, and the
// graph last.
void QDFloatSliderWindowMain::ApplySliderChange(const KitMessage& m) {
    if (count == 0)
        return;
    SetActiveGraphWindow();
    if (m.data == kKeyPrevious || m.data == kKeyNext) {
        // The selection stops at both ends instead of wrapping: with two sliders, next on slider 2
        // stays on 2 and previous on slider 1 stays on 1.
        if (m.data == kKeyPrevious && current >= 2)
            --current;
        if (m.data == kKeyNext && current <= 2 && current < count)
            ++current;
        currentValue = slot[current - 1].record.value;
        // Every existing control gets the selected slider's value and number. The next
        // DrawChildren sets each knob from its own record again.
        for (int i = 0; i < count; ++i)
            if (controls[i]) {
                controls[i]->slider->knob->SetCurrentValue_Obcd2(currentValue);
                controls[i]->slider->notifyTag = static_cast<unsigned short>(current);
            }
        return;
    }
    // A number of 1 marks a change made by key: it goes to the slider already selected, and its
    // new value is still in the knob's pending field. For a pen change the reporting slider
    // becomes the current one and the knob's current field holds the value. A data value outside 1
    // to count falls back to the current slider.
    const bool fromKey = m.number == 1;
    const int reporter = m.data >= 1 && m.data <= count ? m.data : current;
    if (!fromKey)
        current = static_cast<short>(reporter);
    const int i = current - 1;
    SLIDER_DATA r = slot[i].record;
    ReadRecord(i, r);
    QDSliderScroll* c = controls[fromKey ? reporter - 1 : i];
    if (!c)
        return;
    const obcd v = fromKey ? c->slider->knob->pendingObcd : c->slider->knob->currentObcd;
    if (!IsGeometry()) {
        char name[9];
        std::memcpy(name, r.name, 8);
        name[8] = 0;
        // A locked variable, or one the user keeps, stays as it is and so
        // does the slider.
        if (!CheckOverWriteVariable(QDString(name), &v)) {
            // Nothing has been stored at this point, so the redraw sets the knob back to the value
            // in the record.
            Draw();
            return;
        }
    }
    // Slot and record must both hold the new value before Draw, because DrawChildren reads the
    // record again and places the knob by it.
    currentValue = v;
    slot[i].record.value = v;
    r.value = v;
    WriteRecord(i, r);
    Draw();
    // Only MsgSliderSet repaints the graph; MsgSliderMoved updates just this window and the
    // variable.
    if (m.type == MsgSliderSet)
        DynamicDraw();
}

// Returns true when the key is used up; on false, Message passes it on to the base class.
bool QDFloatSliderWindowMain::OnKey(const KitMessage& m) {
    switch (m.data) {
    case kSliderKeyRedraw:
        return true;
    case kKeyAutoPlay:
        AutoPlay();
        return true;
    case kSliderKeyMinimise:
        Minimise();
        return true;
    case kSliderKeyRestore:
        Restore();
        return true;
    case kKeySettings:
        RunSettings();
        return true;
    case kKeyClose:
    case kKeyCloseExtended:
        CloseFromWindow();
        return true;
    case kKeyPrevious:
    case kKeyNext:
    case kKeyDown:
    case kKeyUp: {
        // The arrow keys work only while the window is expanded, so a minimised slider cannot be
        // stepped unseen.
        if (!expanded || count == 0)
            return false;
        QDSliderScroll* c = controls[current - 1];
        if (!c)
            return false;
        const bool select = m.data == kKeyPrevious || m.data == kKeyNext;
        c->SetCurrentValue_Obcd(static_cast<short>(m.data), select ? 1 : 0);
        return true;
    }
    default:
        return false;
    }
}

// Draws the window once with the close box in grey, as closing is read by DrawChildren, then takes
// it off the screen. Unlike MsgClose, it also tells the graph window through CloseEvent, after the
// message to the owner has been queued.
void QDFloatSliderWindowMain::CloseFromWindow() {
    closing = 1;
    Draw();
    closing = 0;
    if (parent)
        parent->Remove(this, 1);
    inPresentation = 0;
    shown = 0;
    CloseSliderWindow();
    CloseEvent();
}

// Prepares the current slider's run and queues it for the owner; the stepping itself is done in
// RunOwnAnimation, which starts from the record stored here.
void QDFloatSliderWindowMain::AutoPlay() {
    if (count == 0)
        return;
    SetActiveGraphWindow();
    const int i = current - 1;
    SLIDER_DATA r = slot[i].record;
    ReadRecord(i, r);
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (frame && frame->GetModuleOfType(ModuleGraphWindow)) {
        // What the graph's Modify mode reads: the variable and its range.
        SetModifyAuto(1);
        unsigned char element[12] = {};
        std::memcpy(element, r.name, 8);
        ClibSetListData("system", "Modify", 12, 0, 5, element);
        const char names[3][3] = {{'\xE4', '\x26', 0}, {'\xE4', '\x27', 0}, {'\xE4', '\x28', 0}};
        WriteSystemRealData(names[0], &r.min);
        WriteSystemRealData(names[1], &r.max);
        WriteSystemRealData(names[2], &r.step);
        // The graph's Modify mode is not there: the owner animates itself.
    }
    // The start value is brought into the range: with a range of 0 to 10, -2 starts at 0 and 12
    // starts at 10.
    if (!graphbcd::Less(r.min, r.value))
        r.value = r.min;
    if (!graphbcd::Less(r.value, r.max))
        r.value = r.max;
    WriteRecord(i, r);
    slot[i].record = r;
    // Set before the message is queued, so that input arriving ahead of the run is already
    // ignored.
    busy = 1;
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage start(MsgOwnAnimation, owner, this, static_cast<unsigned short>(current));
        q->Push(&start);
    }
}

// Steps the current slider from its stored value up to and including its maximum, calling redraw
// after each step. With value 1, maximum 5 and step 1 it shows 1, 2, 3, 4 and 5, then 6 ends the
// loop. maxSteps bounds a run with a tiny step, and busy is cleared on every way out.
void QDFloatSliderWindowMain::RunOwnAnimation(const std::function<void()>& redraw, int maxSteps) {
    if (count == 0 || current < 1 || current > count) {
        busy = 0;
        return;
    }
    const int i = current - 1;
    SLIDER_DATA r = slot[i].record;
    ReadRecord(i, r);
    obcd v = r.value;
    char name[9];
    std::memcpy(name, r.name, 8);
    name[8] = 0;
    for (int n = 0; n < maxSteps && graphbcd::IsNumber(v) && !graphbcd::Less(r.max, v); ++n) {
        // The variable is written before the redraw so that the graph is drawn with the new value.
        // A refusal by the user or a locked variable ends the run.
        if (!IsGeometry() && !CheckOverWriteVariable(QDString(name), &v))
            break;
        r.value = v;
        slot[i].record.value = v;
        currentValue = v;
        WriteRecord(i, r);
        Draw();
        if (redraw)
            redraw();
        // A step that does not move ends the run.
        const obcd next = graphbcd::Add(v, r.step);
        if (!graphbcd::Less(v, next))
            break;
        v = next;
    }
    busy = 0;
}

// Hides a graph slider window and switches the status bar's slider field. Clearing expanded is
// what lets Restore act later; geometry windows are never minimised.
void QDFloatSliderWindowMain::Minimise() {
    if (IsGeometry() || !expanded)
        return;
    if (auto* graph = dynamic_cast<GraphWindow*>(owner)) {
        if (GraphStatusBar* bar = graph->Bar())
            bar->SliderStatusBar(1);
    }
    Show(false);
    expanded = 0;
}

void QDFloatSliderWindowMain::Restore() {
    if (IsGeometry() || expanded)
        return;
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame || !frame->GetModuleOfType(ModuleGraphWindow) || !owner)
        return;
    // The status bar's slider field does the reopening.
    auto* graph = dynamic_cast<GraphWindow*>(owner);
    GraphStatusBar* bar = graph ? graph->Bar() : nullptr;
    if (!bar)
        return;
    if (KitMessageQueue* q = MessageQueue()) {
        // Only a request is queued here: expanded stays 0 until Show(true) runs.
        KitMessage reopen(kMsgRestore, bar, this, 0);
        q->Push(&reopen);
    }
}

// Runs the settings dialog with the slider window taken off the screen, then puts window and focus
// back. A window that was not showing before stays hidden.
void QDFloatSliderWindowMain::RunSettings() {
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->GetSafeCurrentThing() : nullptr;
    const bool moved = SetActiveGraphWindow();
    const bool wasShown = inPresentation != 0;
    Show(false);
    nestedRun = 1;
    // When SetActiveGraphWindow moved the focus, the thing noted before it is out of date, so it
    // is read again.
    if (moved && pm)
        focus = pm->GetSafeCurrentThing();
    {
        SLIDER_DATA unused;
        auto* dialog = new SliderSettingDialog(unused, this, count, static_cast<short>(kind));
        dialog->ExecuteFlush(true, false);
        delete dialog;
    }
    nestedRun = 0;
    if (wasShown)
        Show(true);
    if (pm && focus)
        pm->MoveFocusTree(focus);
}
