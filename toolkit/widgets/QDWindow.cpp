/*
 * Routes a window's messages and offers services that its subclasses share. Message sends pointer
 * and key events to virtual handlers, scroll messages through ScrollMessage, timer ticks to the
 * drag scrolling and setup commands to their dialogs; what is left goes to KitWindow. Scrolling,
 * setup and memory errors reach the main frame through GetMainFrame, which may find none. Memory
 * is checked before a setup dialog opens, and a shortage is reported at once or through the
 * message queue.
 */
#include "toolkit/widgets/QDWindow.h"

#include "core/SystemHooks.h"
#include "core/storage/SystemHeap.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDSetupDialogs.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr uint32_t SetupMemoryNeed = 10240;
constexpr short AutoScrollBand = 7;

bool isSetupCommand(unsigned short id) {
    switch (id) {
    case 1904: case 1905: case 1907: case 1908: case 1909: case 1910:
    case 1911: case 1912: case 1950: case 1952: case 1953:
        return true;
    default:
        return false;
    }
}

KitMessage clickOf(KitThing* button) {
    KitMessage m(SignalType(button->id), nullptr, button, button->id);
    return m;
}

} // namespace

// The pointer handlers are empty, and Message returns 0 after calling them, so KitWindow does not
// see these events unless an override passes them on. Keys do reach it by default.
void QDWindow::OnLButtonDown(const KitPoint&) {}
void QDWindow::OnLButtonUp(const KitPoint&) {}
void QDWindow::OnPointerMove(const KitPoint&) {}
void QDWindow::OnChar(const KitMessage& m) { KitWindow::Message(m); }

unsigned short QDWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerMove:
        OnPointerMove(GetMessageLocation(m));
        return 0;
    case MsgPointerDown:
        OnLButtonDown(GetMessageLocation(m));
        return 0;
    case MsgPointerUp:
        OnLButtonUp(GetMessageLocation(m));
        return 0;
    case MsgKeyDown:
        OnChar(m);
        return 0;
    case MsgVScroll:
    case MsgHScroll:
        return ScrollMessage(m);
    case MsgTimer:
        if (m.data == DragScrollTimer)
            DragScrollStep();
        return 0;
    case MsgShowRect:
        if (m.source && m.source->IsVisible() && IsChild(m.source))
            ScrollRectOnScreen(m.rect);
        return 0;
    case 3848:
    case 3850:
    case 3851:
        if (m.source && m.source->IsVisible() && IsChild(m.source))
            RequestCursorOnScreen(m.source);
        return 0;
    default:
        break;
    }
    unsigned short id = 0, n = 0;
    // Only signals whose second part is 8 and whose id is in the setup list are taken here; the
    // same id with another second part goes on to KitWindow.
    if (SeparateSignal(static_cast<short>(m.type), id, n) && n == 8 && isSetupCommand(id))
        return SetupCommand(m, id);
    return KitWindow::Message(m);
}

// The floating slider window stays on top of the scrolled content.
unsigned short QDWindow::ScrollMessage(const KitMessage& m) {
    KitScreen* screen = Screen();
    // One BeginDraw and EndDraw pair encloses both the scrolling and the slider window's redraw.
    if (screen)
        screen->BeginDraw(this);
    const unsigned short result = KitWindow::Message(m);
    if (QDMainFrame* frame = GetMainFrame())
        frame->RedrawSliderWindow();
    if (screen)
        screen->EndDraw();
    return result;
}

void QDWindow::DragScrollStep() {
    KitPresentationManager* pm = Presentation();
    KitMessageQueue* queue = MessageQueue();
    // The timer ends itself on the first tick after the pen is lifted.
    if (!pm || !pm->penDown) {
        if (queue)
            queue->KillTimer(this, DragScrollTimer);
        return;
    }
    KitThing* bar = vScroll ? vScroll : FindVScroll(this);
    auto* scroll = dynamic_cast<KitScrollBar*>(bar);
    if (!scroll || !scroll->parent)
        return;
    const KitPoint pen = pm->lastPointer;
    const KitThing* area = scroll->parent;
    const KitScrollInfo& info = scroll->info;
    KitThing* button = nullptr;
    // The cast to unsigned makes one comparison test both limits. With the bottom at 200, a pen at
    // 195 gives 5 and scrolls; a pen at 203 gives -3, which wraps to 65533 and does not. Scrolling
    // down also needs room: with maximum 20 and 5 visible, it stops at 15.
    if (static_cast<unsigned short>(area->fullRect.bottom - pen.y) <= AutoScrollBand &&
        info.current < info.maximum - info.visible)
        button = scroll->Find(901, 1);
    else if (static_cast<unsigned short>(pen.y - area->fullRect.top) <= AutoScrollBand && info.current > info.minimum)
        button = scroll->Find(900, 1);
    else {
        if (queue)
            queue->KillTimer(this, DragScrollTimer);
        return;
    }
    if (button)
        scroll->Message(clickOf(button));
    // The pen may be resting while the content moves beneath it, so a pointer move at the same
    // spot is dispatched to let the handlers catch up.
    KitMessage move(MsgPointerMove);
    move.point = pen;
    pm->DispatchMessage(pm, &move);
}

unsigned short QDWindow::SetupCommand(const KitMessage& m, unsigned short command) {
    // The sideways refusal comes before the memory check, so these two commands show their own
    // message whatever memory is left.
    if ((command == 1950 || command == 1953) && IsSideway()) {
        systemHooks().SidewayErrWin(4);
        return 0;
    }
    if (SkipSetupMessageCheck())
        return KitWindow::Message(m);
    if (command == 1904) {
        DoVariableManager();
        return 0;
    }
    const int result = RunSetupDialog(command);
    // Command 1907 counts as a change only when its dialog returns 1002; for the others any result
    // that is not a dismissal does. The variable manager returned earlier and announces nothing
    // from here.
    const bool changed = command == 1907 ? result == 1002 : !ModalRunDismissed(result);
    if (changed)
        PushSysChangedMessage(static_cast<short>(command));
    return 0;
}

// More than a test: when memory is short it also shows the error. A true answer makes SetupCommand
// open no dialog and hand the message to KitWindow, as it does for the two tabbed window types.
bool QDWindow::SkipSetupMessageCheck() {
    if (!CheckMalloc(SetupMemoryNeed)) {
        DisplayMemoryError(false);
        return true;
    }
    return type == TypeTabbedPanel || type == TypeTabbedWindow;
}

int QDWindow::RequestCursorOnScreen(KitThing* child) {
    if (!child || !child->IsVisible() || !IsChild(child))
        return 0;
    KitRect r = child->clientRect;
    KitMessage ask(MsgCursorRect, child, this);
    // The child answers by writing into r, which starts as its client rect. The pointer is to a
    // local and is good only during this call; a zero reply means there is nothing to scroll to.
    ask.pointer = &r;
    if (!child->Message(ask))
        return 0;
    ScrollRectOnScreen(r);
    return 1;
}

void QDWindow::AddToolbarButton(KitThing* button, int where) {
    if (!button)
        return;
    clientRect = fullRect;
    if (button->type == 12 || button->type == 30) {
        button->type = 30;
        button->RemoveStatus(StatusAcceptsFocus);
        button->Resize(GetToolbarButtonRect());
    }
    // Measured before the button is added, so it covers the earlier children only. If they end at
    // x 48, a button of 0 to 23 moves to 48 to 71, and its bottom is stretched to the window's.
    const KitRect u = ChildrenRect();
    KitRect r = button->fullRect;
    const short w = static_cast<short>(r.right - r.left);
    r.left = u.right;
    r.right = static_cast<short>(u.right + w);
    r.top = u.top;
    r.bottom = fullRect.bottom;
    button->Resize(r);
    KitWindow::Add(button, where);
}

void QDWindow::ResetDropDownButtons() {
    for (KitThing* t = first; t; t = t->next)
        if (t->type == TypeDropDownButton)
            if (auto* button = dynamic_cast<QDDropDownButton*>(t))
                button->SetIndex(0);
}

QDMainFrame* QDWindow::GetMainFrame() {
    KitPresentationManager* pm = Presentation();
    // Searches the presentation manager's direct children. Null is a normal answer, without a
    // manager or before a frame is added, so callers have to test for it.
    for (KitThing* t = pm ? pm->first : nullptr; t; t = t->next)
        if (t->type == QDMainFrame::kWindowType)
            if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                return frame;
    return nullptr;
}

bool QDWindow::MemoryCheck(unsigned size, bool show, bool queued) {
    if (CheckMalloc(size))
        return true;
    if (show)
        DisplayMemoryError(queued);
    return false;
}

void QDWindow::DisplayMemoryError(bool queued) {
    QDMainFrame* frame = GetMainFrame();
    FreeAllCaptures();
    // Without a main frame the error goes to the queue even if the caller asked for it at once.
    // Captures have been freed by then on both paths.
    if (frame && !queued) {
        frame->DisplayMemoryError();
        return;
    }
    KitMessage m(MsgMemoryError, frame);
    if (KitMessageQueue* queue = MessageQueue())
        queue->Fold(&m);
}
