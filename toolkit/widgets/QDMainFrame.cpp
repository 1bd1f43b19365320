/*
 * Manages a top and a bottom module window, and a base window that closing falls back to, sharing
 * the application area with the keypad. layoutState tells what is shown: 0 no window, 1 one window
 * over the whole area, 2 one window with the keypad, 3 both halves, 4 the keypad with the bottom
 * window hidden, 5 the keypad with the top one hidden. Placing methods must keep handles, children
 * and layoutState in step; ActivateWindowUI then switches bars and the active window. Message
 * handles the frame's own commands and passes others to the active window.
 */
#include "toolkit/widgets/QDMainFrame.h"

#include <initializer_list>
#include <vector>

#include "core/QDClipboard.h"
#include "core/SystemHooks.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitHooks.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/KitWindowsDropHandler.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDUndo.h"

namespace {

constexpr unsigned short ItemStyle = 0x8000;
// A separator has this style and the id 0, so GetFindMenuId can never match it.
constexpr unsigned short SeparatorStyle = 0x0100;
constexpr unsigned int NoText = 0xFFFFFFFF;

// Listed in the reverse of their display order: "Variable Manager" shows
// at the top, "Close" at the bottom.
KitMenuDescriptionML kFrameSubMenu[] = {
    {nullptr, 40, KitMenuIdStyle(3845, ItemStyle), nullptr},
    {nullptr, NoText, KitMenuIdStyle(0, SeparatorStyle), nullptr},
    {nullptr, 984, KitMenuIdStyle(46, ItemStyle), nullptr},
    {nullptr, NoText, KitMenuIdStyle(0, SeparatorStyle), nullptr},
    {nullptr, 223, KitMenuIdStyle(1907, ItemStyle), nullptr},
    {nullptr, 1568, KitMenuIdStyle(1950, ItemStyle), nullptr},
    {nullptr, 1631, KitMenuIdStyle(1952, ItemStyle), nullptr},
    {nullptr, 1679, KitMenuIdStyle(1953, ItemStyle), nullptr},
    {nullptr, 221, KitMenuIdStyle(1910, ItemStyle), nullptr},
    {nullptr, 220, KitMenuIdStyle(1911, ItemStyle), nullptr},
    {nullptr, NoText, KitMenuIdStyle(0, SeparatorStyle), nullptr},
    {nullptr, 155, KitMenuIdStyle(1905, ItemStyle), nullptr},
    {nullptr, 154, KitMenuIdStyle(1904, ItemStyle), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kFrameMenu[] = {
    {nullptr, 39, KitMenuIdStyle(1900, ItemStyle), kFrameSubMenu},
    {nullptr, 0, 0, nullptr},
};

// What is left for each half once the 107 rows for the bars, borders and gap are taken off; an odd
// rest loses one row. A height of 240 gives 133 / 2 = 66.
int halfHeight() { return (KIT_VIRTUAL_YSIZE - 107) / 2; }
short W() { return static_cast<short>(KIT_VIRTUAL_XSIZE); }
short H() { return static_cast<short>(KIT_VIRTUAL_YSIZE); }

// The commands for which OpenMenuCheck gives the keys back first. Each stands here twice, as its
// plain id and as the signal 136 + 16 * id: 42 and 808, 43 and 824, up to 3845 and 61656. A new
// command needs both numbers.
bool isFrameCommand(unsigned short type) {
    switch (type) {
    case 42: case 43: case 46: case 55: case 3842: case 3843: case 3845:
    case 808: case 824: case 872: case 1016: case 61608: case 61624: case 61656:
        return true;
    default:
        return false;
    }
}

// Pairs BeginDraw with EndDraw over a scope, so a method with several returns cannot leave a draw
// open. The screen is remembered, so both calls go to the same one, and without a screen the pass
// does nothing.
class DrawPass {
public:
    explicit DrawPass(KitThing* thing) : screen(KitThing::Screen()) {
        if (screen)
            screen->BeginDraw(thing);
    }
    ~DrawPass() {
        if (screen)
            screen->EndDraw();
    }
    DrawPass(const DrawPass&) = delete;
    DrawPass& operator=(const DrawPass&) = delete;

private:
    KitScreen* screen;
};

void flushQueue() {
    if (KitMessageQueue* queue = KitThing::MessageQueue())
        queue->Flush();
}

} // namespace

// ---- geometry ------------------------------------------------------------------

KitRect QDMainFrame::MenuUIRectangle() { return KitRect(0, 0, W(), 63); }
KitRect QDMainFrame::FrameUIRectangle() const { return KitRect(0, 28, static_cast<short>(toolbarSplit - 1), 63); }
KitRect QDMainFrame::AppUIRectangle() const { return KitRect(static_cast<short>(toolbarSplit), 28, W(), 63); }
KitRect QDMainFrame::FullAppRectangle() { return KitRect(3, 69, static_cast<short>(W() - 4), static_cast<short>(H() - 33)); }
// For a height of 240 this covers rows 69 to 135. The bottom half starts at 141, which leaves room
// between them for the active border.
KitRect QDMainFrame::TopAppRectangle() {
    return KitRect(3, 69, static_cast<short>(W() - 4), static_cast<short>(69 + halfHeight()));
}
// The bottom half ends on the application area's last row, also when
// H - 107 is even and the two halves would otherwise reach one row into
// the status strip.
KitRect QDMainFrame::BottomAppRectangle() {
    // With a height of 240, h is 66 and the half covers rows 141 to 207. With 241, h is 67 and 75
    // + 134 = 209 is cut to 208.
    const int h = halfHeight();
    const int bottom = std::min(75 + 2 * h, static_cast<int>(H()) - 33);
    return KitRect(3, static_cast<short>(75 + h), static_cast<short>(W() - 4), static_cast<short>(bottom));
}
// Covers both halves together with the 3 pixels that DrawActiveBorder goes beyond them: rows 66 to
// 210 for a height of 240. Invalidating it therefore clears the old border and makes room for the
// new one, whichever half is active.
KitRect QDMainFrame::ActiveBorderRectangle() {
    return KitRect(0, 66, static_cast<short>(W() - 1), static_cast<short>(78 + 2 * halfHeight()));
}
KitRect QDMainFrame::KeyboardRectangle() { return kitHooks().keypadRectangle(); }
KitRect QDMainFrame::TopAppKeyboardRectangle() { return kitHooks().topAppKeypadRectangle(); }
KitRect QDMainFrame::ActualTopWindowRect() const { return topWindow ? topWindow->fullRect : FullAppRectangle(); }
KitRect QDMainFrame::ActualBottomWindowRect() const {
    return bottomWindow ? bottomWindow->fullRect : BottomAppRectangle();
}

KitMenuDescriptionML* QDMainFrame::StandardMenu() { return kFrameMenu; }
KitMenuDescriptionML* QDMainFrame::GetMenuDescriptionML() { return StandardMenu(); }

// ---- life --------------------------------------------------------------------

QDMainFrame::QDMainFrame(const KitRect& rect, int split) : KitDecoratedWindow(rect, BorderNone), toolbarSplit(split) {
    // Made in advance, since DisplayMemoryError only shows an existing popup and never makes one.
    memoryPopup = systemHooks().MakeHeapErrorPopup(false);
    kitHooks().createNullMathObject();
    KitPresentationManager* pm = Presentation();
    if (pm)
        pm->SetMainFrame(this);
    AddMenuBar();
    if (QDClipboard* clip = QDClipboard::ClipboardFromMCS())
        if (pm)
            pm->SetClipboard(clip, false);
    type = kWindowType;
    AddStatus(StatusNoPenFocus);
    if (KitScreen* screen = Screen())
        screen->BeginDraw(this);
}

// This bar serves until a window with its own menu is activated or SetMenu is called; either one
// deletes it for good.
void QDMainFrame::AddMenuBar() {
    defaultMenuBar = new KitMenuBar(StandardMenu(), KitMenuBar::TypeBar);
    Add(defaultMenuBar, 0);
}

QDMainFrame::~QDMainFrame() {
    if (memoryPopup) {
        SafeRemove(memoryPopup);
        delete memoryPopup;
        memoryPopup = nullptr;
    }
    KitPresentationManager* pm = Presentation();
    // Another frame may have registered itself meanwhile, and its entry must stay.
    if (pm && pm->mainFrame == this)
        pm->SetMainFrame(nullptr);
    // The status-bar progress bar lies over this frame: it goes with it.
    RemoveProgressStatusBar();
    // The shown windows own their bars and toolbar strip; a window held
    // elsewhere must neither find them deleted nor delete them twice.
    for (QDModuleWindow* w : {topWindow.Get(), bottomWindow.Get(), activeWindow.Get()}) {
        if (!w)
            continue;
        for (KitThing* owned : {static_cast<KitThing*>(w->menuBar), static_cast<KitThing*>(w->statusBar), w->uiWindow})
            if (owned && owned->parent == this)
                SafeRemove(owned);
    }
    SafeRemove(topWindow.Get());
    SafeRemove(bottomWindow.Get());
    // The clipboard is written out while the presentation manager still holds it; only then is the
    // scratch pad cleared.
    if (pm && pm->GetClipboard()) {
        QDClipboard::ClipboardToMCS(pm->GetClipboard());
        pm->ClearScratchPad();
    }
    // Cleared first, so that an undo item asking the frame to forget it finds nothing. An item
    // with another owner is left to that owner.
    if (QDUndoThing* u = undoThing) {
        undoThing = nullptr;
        if (!u->HasOwner()) {
            u->Release();
            if (!u->HasOwner())
                delete u;
        }
    }
    undoWindow = nullptr;
    // A drop target that still has a parent is left to that parent; only a detached one is deleted
    // here.
    if (dropTarget && !dropTarget->parent)
        delete dropTarget;
    dropTarget = nullptr;
    kitHooks().destroyNullMathObject();
    // The handles are let go last, because the steps above still reach the windows through them.
    activeWindow = nullptr;
    bottomWindow = nullptr;
    topWindow = nullptr;
    baseWindow = nullptr;
}

// ---- helpers -------------------------------------------------------------------

void QDMainFrame::MoveWindow(QDModuleWindow* window, const KitRect& r) {
    if (window)
        window->Resize(r);
}

// The parent check lets callers show a window without knowing whether it is shown already.
// RemoveChild does the same for hiding, and both accept null.
void QDMainFrame::AddChild(KitThing* window) {
    if (window && window->parent != this)
        KitDecoratedWindow::Add(window, 0);
}

void QDMainFrame::RemoveChild(KitThing* window) {
    if (window && window->parent == this)
        KitDecoratedWindow::Remove(window, 0);
}

void QDMainFrame::AnnounceAdded(QDModuleWindow* w) {
    KitMessage added(MsgWindowAdded, w, this);
    w->Message(added);
}

void QDMainFrame::ShowPlacement(bool redraw) {
    if (!IsVisible())
        return;
    if (KitScreen* screen = Screen())
        screen->Invalidate(clientRect);
    if (redraw)
        Draw();
}

void QDMainFrame::Redraw(const KitRect& r) {
    if (KitScreen* screen = Screen())
        screen->Invalidate(r);
    Draw();
}

// ---- windows -------------------------------------------------------------------

void QDMainFrame::SetTopWindowAddFrame(QDModuleWindow* w, bool redraw, bool addToFrame) {
    // Puts w in the top place and takes the old top window out. With addToFrame false, and the old
    // window not active, w is only stored and stays hidden. Asking for the top window that is
    // already visible does nothing, but a hidden one goes through the whole course again.
    if (!w || (w == topWindow.Get() && w->IsVisible()))
        return;
    // In these states the top place is on screen or about to be, so w has to be shown as well.
    if (layoutState == 0 || layoutState == 3 || layoutState == 4)
        addToFrame = true;
    // The base window is being covered: as the owner of w it is what CloseWindow brings back
    // later.
    if (w != topWindow.Get() && topWindow.Get() && topWindow.Get() == baseWindow.Get() && !w->GetOwnerWindow())
        w->SetOwnerWindow(baseWindow.Get());
    MoveWindow(w, topWindow ? topWindow->fullRect : FullAppRectangle());
    // Stays true when there was no top window, so the first window in an empty frame is activated.
    bool wasActive = true;
    // Keeps w referenced through the flush and the callbacks, while topWindow still names the old
    // window.
    PQDModuleWindow hold(w);
    if (QDModuleWindow* old = topWindow.Get()) {
        wasActive = old == activeWindow.Get();
        old->OnRemoveFromFrame();
        RemoveChild(old);
        flushQueue();
    }
    w->OnAddToFrame();
    topWindow = w;
    if (!addToFrame && !wasActive)
        return;
    // A hidden top half (keypad shown over the bottom window) stays hidden.
    if (layoutState != 5) {
        AddChild(w);
        if (wasActive)
            ActivateWindowUI(w);
    }
    AnnounceAdded(w);
    if (layoutState == 0)
        layoutState = 1;
    // A bottom window placed earlier is fitted to its half; if it is visible, both halves are now
    // on screen.
    if (layoutState == 1 && bottomWindow) {
        MoveWindow(bottomWindow.Get(), BottomAppRectangle());
        if (bottomWindow->IsVisible())
            layoutState = 3;
    }
    ShowPlacement(redraw);
}

// Puts w in the bottom place. An empty frame has no use for a bottom window, so w then becomes the
// top one. Otherwise the course is that of SetTopWindowAddFrame, except that a keypad in the way
// is hidden and the top window gives up half of the area.
void QDMainFrame::SetBottomWindowAddFrame(QDModuleWindow* w, bool redraw, bool addToFrame) {
    if (!w || (w == bottomWindow.Get() && w->IsVisible()))
        return;
    if (layoutState == 0) {
        SetTopWindowAddFrame(w, redraw, addToFrame);
        return;
    }
    if (layoutState == 3 || layoutState == 5)
        addToFrame = true;
    // Taken before the keypad is hidden and the old window leaves, so w gets the very place the
    // old one had.
    const KitRect target = bottomWindow ? bottomWindow->fullRect : BottomAppRectangle();
    if (!(bottomWindow && bottomWindow->IsVisible()) && addToFrame)
        kitHooks().hideKeypad();
    if (w != bottomWindow.Get() && bottomWindow.Get() && bottomWindow.Get() == baseWindow.Get() && !w->GetOwnerWindow())
        w->SetOwnerWindow(baseWindow.Get());
    MoveWindow(w, target);
    bool wasActive = false;
    // Read after hideKeypad, which may have changed the layout.
    const int stateBefore = layoutState;
    PQDModuleWindow hold(w);
    if (QDModuleWindow* old = bottomWindow.Get()) {
        wasActive = old == activeWindow.Get();
        old->OnRemoveFromFrame();
        RemoveChild(old);
    }
    w->OnAddToFrame();
    bottomWindow = w;
    if (!addToFrame && !wasActive)
        return;
    // The top window had the whole area until now. If the old bottom window was active, it was the
    // one covering the area, and the top window stays as it is.
    if (layoutState == 1 && topWindow && !wasActive)
        MoveWindow(topWindow.Get(), TopAppRectangle());
    if (layoutState == 1 || layoutState == 3) {
        AddChild(w);
        if (wasActive)
            ActivateWindowUI(w);
    }
    AnnounceAdded(w);
    // The window shown over the whole area was replaced: the new one takes
    // its place.
    if (stateBefore == 1 && !wasActive)
        layoutState = 3;
    ShowPlacement(redraw);
}

// Puts n where o is. Anything but the top window as o, null included, means the bottom place.
// Activation forces n into the frame and comes after the placing, since the focus can only move to
// a window that is there.
void QDMainFrame::ReplaceWindowAddFrame(QDModuleWindow* o, QDModuleWindow* n, bool activate, bool addToFrame) {
    if (o == n || !n)
        return;
    if (o && o == topWindow.Get())
        SetTopWindowAddFrame(n, true, activate || addToFrame);
    else
        SetBottomWindowAddFrame(n, true, activate || addToFrame);
    if (activate) {
        flushQueue();
        ActivateWindowUI(n);
        MoveFocusTree(n);
    }
}

// Shows w beside the active window. With keepLayout only a window already in the frame, or the
// base window, is brought up: ShowWindow turns others down and nothing more is done.
void QDMainFrame::AddWindow(QDModuleWindow* w, bool keepLayout) {
    ShowWindow(w, false);
    if (keepLayout)
        return;
    HideKeypad();
    ShowTopAndBottomWindows();
    AccompanyWindow(activeWindow.Get(), w, 0);
}

// Brings up a window that the frame already knows: the active one, the one beside it or the base
// window. Any other gives false and changes nothing. With activate false the window is shown but
// the keys stay where they are.
bool QDMainFrame::ShowWindow(QDModuleWindow* w, bool activate) {
    if (!w)
        return false;
    if (w == activeWindow.Get())
        return true;
    if (w != InactiveWindow()) {
        if (w != baseWindow.Get())
            return false;
        flushQueue();
        QDModuleWindow* inactive = InactiveWindow();
        // A companion standing alone in front of the base window is closed first. That may already
        // put the base window in its place and activate it, which the next test catches.
        if (activeWindow && activeWindow->IsCompanion() && !(inactive && inactive->IsCompanion()))
            CloseWindow(activeWindow.Get());
        if (w == activeWindow.Get())
            return true;
    }
    ShowTopAndBottomWindows();
    if (w != InactiveWindow()) {
        ReplaceWindowAddFrame(InactiveWindow(), w, activate, true);
    } else if (activate) {
        ActivateWindowUI(w);
        MoveFocusTree(w);
    }
    return true;
}

// Fills an empty half with the base window unless that stands in the other half. The result tells
// whether both halves were filled on entry, so a call that has just filled one still gives false.
bool QDMainFrame::ShowTopAndBottomWindows() {
    const bool bothFilled = topWindow && bottomWindow;
    if (!topWindow && baseWindow.Get() != bottomWindow.Get())
        SetTopWindowAddFrame(baseWindow.Get(), false, true);
    else if (!bottomWindow && baseWindow.Get() != topWindow.Get())
        SetBottomWindowAddFrame(baseWindow.Get(), false, true);
    if (!bothFilled)
        return false;
    if (KeypadOn())
        HideKeypad();
    if (layoutState == 1)
        ShowSecondWindow();
    return true;
}

// Places c in the half that w does not have: below when w is the top window, above in all other
// cases, also when w is null.
void QDMainFrame::AccompanyWindow(QDModuleWindow* w, QDModuleWindow* c, int drawLater) {
    if (!c)
        return;
    HideKeypad();
    const bool wIsTop = w && w == topWindow.Get();
    if (wIsTop)
        SetBottomWindowAddFrame(c, drawLater == 0, true);
    else
        SetTopWindowAddFrame(c, drawLater == 0, true);
    if (QDIsResizeable()) {
        if (wIsTop)
            MoveWindow(c, BottomAppRectangle());
        else if (c != topWindow.Get())
            MoveWindow(c, TopAppRectangle());
    }
    // With drawLater set, the placing above was not asked to draw; c is activated and the frame
    // drawn within one pass. With 0 this method does not itself activate c.
    if (drawLater) {
        DrawPass pass(this);
        if (KitScreen* screen = Screen())
            screen->Invalidate(clientRect);
        ActivateWindowUI(c);
        MoveFocusTree(c);
        Draw();
    }
}

KitRect QDMainFrame::AccompanyWindowRectangle(QDModuleWindow* w) const {
    return w && w == topWindow.Get() ? BottomAppRectangle() : TopAppRectangle();
}

// Takes w out of the frame and gives its room to the remaining window. Only the bottom place is
// ever emptied, so a top window is swapped down first. With A active above B in state 3, removing
// A swaps them, drops A and leaves B over the whole area in state 1. The base window and a window
// without a partner at the top give false.
bool QDMainFrame::RemoveWindow(QDModuleWindow* w) {
    if (!w || w == baseWindow.Get())
        return false;
    PQDModuleWindow hold(w);
    DrawPass pass(this);
    KitMessage removed(MsgWindowRemoved, w, this);
    w->Message(removed);
    flushQueue();
    // Brings a hidden partner into the layout first, so that the states left to handle below are
    // those with two windows.
    if ((layoutState == 1 || layoutState == 2) && bottomWindow)
        ShowSecondWindow();
    if (w == topWindow.Get() && bottomWindow) {
        SwapWindows();
        flushQueue();
    }
    if (w != bottomWindow.Get())
        return false;
    w->OnRemoveFromFrame();
    RemoveChild(w);
    // activeWindow goes on naming w until ActivateWindowUI below, which needs it to take w's bars
    // off the frame.
    const bool wasActive = w == activeWindow.Get();
    bottomWindow = nullptr;
    if (topWindow) {
        // The keypad stays on, so the remaining window goes above it, and it is added again
        // because in state 5 it was hidden.
        if (layoutState == 4 || layoutState == 5) {
            layoutState = 2;
            MoveWindow(topWindow.Get(), TopAppRectangle());
            AddChild(topWindow.Get());
        } else if (layoutState == 3) {
            layoutState = 1;
            MoveWindow(topWindow.Get(), FullAppRectangle());
        }
        if (wasActive) {
            flushQueue();
            ActivateWindowUI(topWindow.Get());
            MoveFocusTree(topWindow.Get());
        }
    } else {
        layoutState = 0;
        if (wasActive)
            activeWindow = nullptr;
    }
    return true;
}

// Closes w and brings back its owner, or the base window when it has none. If that window already
// stands beside w, it becomes the base window and w is only removed; otherwise it takes w's place
// and is activated. Without any window to go back to, this is a plain RemoveWindow.
bool QDMainFrame::CloseWindow(QDModuleWindow* w) {
    if (!w || w == baseWindow.Get())
        return false;
    PQDModuleWindow hold(w);
    if (w == undoWindow)
        undoWindow = nullptr;
    flushQueue();
    // A companion does not outlive the window it accompanies. The call goes one level deep, as a
    // companion skips this block.
    if (!w->IsCompanion()) {
        QDModuleWindow* other = OtherWindow(w);
        if (other && other->IsCompanion())
            CloseWindow(other);
    }
    flushQueue();
    QDModuleWindow* r = w->GetOwnerWindow() ? w->GetOwnerWindow() : baseWindow.Get();
    if (!r)
        return RemoveWindow(w);
    if (r == w)
        return false;
    if (r == OtherWindow(w)) {
        // The replacement is already shown beside the window: it stays, and
        // the window goes.
        if (r != baseWindow.Get())
            baseWindow = r;
        return RemoveWindow(w);
    }
    // Both places are laid out first, so the replacement below gets the rectangle of a half.
    const bool changed = ShowSecondWindow();
    flushQueue();
    DrawPass pass(this);
    ReplaceWindowAddFrame(w, r, true, true);
    (void)changed;
    Redraw(fullRect);
    return true;
}

// With a base window, any window but that one can be closed. Without one, the last window in the
// frame has to stay: the top window can go only while there is a bottom one.
bool QDMainFrame::CanCloseWindow(QDModuleWindow* w) const {
    if (baseWindow)
        return w && w != baseWindow.Get();
    if (topWindow)
        return w != topWindow.Get() || bottomWindow;
    return w != bottomWindow.Get();
}

// Closes the companion shown beside a primary window and leaves w itself open. False means there
// was no such companion and the caller still has to deal with w.
bool QDMainFrame::ClosePrimaryWindow(QDModuleWindow* w) {
    if (!w || w->IsCompanion())
        return false;
    QDModuleWindow* other = OtherWindow(w);
    if (!other || !other->IsCompanion())
        return false;
    CloseWindow(other);
    return true;
}

void QDMainFrame::SwapWindows() {
    if (!topWindow || !bottomWindow)
        return;
    // These handles keep both windows referenced while the members are exchanged.
    PQDModuleWindow oldTop = topWindow;
    PQDModuleWindow oldBottom = bottomWindow;
    const KitRect topRect = oldTop->fullRect;
    const KitRect bottomRect = oldBottom->fullRect;
    topWindow = oldBottom;
    bottomWindow = oldTop;
    MoveWindow(topWindow.Get(), topRect);
    MoveWindow(bottomWindow.Get(), bottomRect);
    // With both halves on screen the exchange of rectangles is enough. In the other states only
    // one window shows, so the hidden one is brought up and activated below.
    if (layoutState == 3)
        return;
    QDModuleWindow* shown = InactiveWindow();
    // Remembered now, because ActivateWindowUI changes activeWindow before this window is taken
    // out.
    QDModuleWindow* hidden = activeWindow.Get();
    if (!shown)
        return;
    AddChild(shown);
    ActivateWindowUI(shown);
    MoveFocusTree(shown);
    RemoveChild(hidden);
}

// Also moves the activation across in state 3; in the other states SwapWindows has done that
// already.
void QDMainFrame::SwapActiveWindows() {
    SwapWindows();
    if (layoutState == 3)
        if (QDModuleWindow* other = InactiveWindow()) {
            ActivateWindowUI(other);
            MoveFocusTree(other);
        }
}

bool QDMainFrame::ShowSecondWindow() {
    if (layoutState == 1 && topWindow && bottomWindow) {
        MoveWindow(topWindow.Get(), TopAppRectangle());
        MoveWindow(bottomWindow.Get(), BottomAppRectangle());
        AddChild(InactiveWindow() ? InactiveWindow() : bottomWindow.Get());
        layoutState = 3;
        return true;
    }
    // The keypad covers the lower half, so only the state changes: the bottom window appears when
    // ReallyHideKeypad leaves state 4.
    if (layoutState == 2 && bottomWindow) {
        layoutState = 4;
        return true;
    }
    return false;
}

// The active window gets the whole area, whichever half it had. The other one keeps its handle, so
// ShowSecondWindow can bring it back.
bool QDMainFrame::HideSecondWindow() {
    if (layoutState != 3)
        return false;
    RemoveChild(InactiveWindow());
    MoveWindow(activeWindow.Get(), FullAppRectangle());
    layoutState = 1;
    return true;
}

bool QDMainFrame::ToggleSecondWindow() {
    if (layoutState == 1)
        return ShowSecondWindow();
    if (layoutState == 3)
        return HideSecondWindow();
    return false;
}

// Null when w stands in neither half, which is different from the inactive window.
QDModuleWindow* QDMainFrame::OtherWindow(QDModuleWindow* w) const {
    if (!w)
        return nullptr;
    if (w == topWindow.Get())
        return bottomWindow.Get();
    if (w == bottomWindow.Get())
        return topWindow.Get();
    return nullptr;
}

// Looks at the active window first, then the one beside it, then the base window, so with two of a
// type the active one is found.
QDModuleWindow* QDMainFrame::GetModuleOfType(unsigned char moduleType) const {
    QDModuleWindow* active = activeWindow.Get();
    for (QDModuleWindow* w : {active, OtherWindow(active), baseWindow.Get()})
        if (w && w->type == moduleType)
            return w;
    return nullptr;
}

// Shows an existing window of the candidate's type in preference to the candidate. The candidate
// is deleted if nobody references it, so callers must go on with the returned window and forget
// the one they passed.
QDModuleWindow* QDMainFrame::UniqueAccompanyWindow(QDModuleWindow* w, QDModuleWindow* candidate, int drawLater) {
    if (!candidate)
        return nullptr;
    if (QDModuleWindow* existing = GetModuleOfType(candidate->type)) {
        if (existing != candidate && candidate->referenceCount == 0)
            delete candidate;
        AccompanyWindow(w, existing, drawLater);
        return existing;
    }
    AccompanyWindow(w, candidate, drawLater);
    return candidate;
}

// Takes the window off the screen but leaves topWindow and layoutState as they are, so the caller
// has to place something or restore it. True tells the caller that the active window was taken.
bool QDMainFrame::DetachTopWindow() {
    if (!topWindow)
        return false;
    topWindow->OnRemoveFromFrame();
    RemoveChild(topWindow.Get());
    return topWindow.Get() == activeWindow.Get();
}

bool QDMainFrame::DetachBottomWindow() {
    if (!bottomWindow)
        return false;
    bottomWindow->OnRemoveFromFrame();
    RemoveChild(bottomWindow.Get());
    return bottomWindow.Get() == activeWindow.Get();
}

void QDMainFrame::SendAddMessage(QDModuleWindow* w) {
    if (!w)
        return;
    AddChild(w);
    AnnounceAdded(w);
}

void QDMainFrame::SendRemoveMessage(QDModuleWindow* w) {
    if (!w)
        return;
    KitMessage removed(MsgWindowRemoved, w, this);
    w->Message(removed);
}

// Exchanges the bars and tool strip of the old active window for those of w. The old bars are only
// removed, as they belong to their window. It moves no keyboard focus: callers follow it with
// MoveFocusTree where they want that.
void QDMainFrame::ActivateWindowUI(QDModuleWindow* w) {
    if (!w || w == activeWindow.Get())
        return;
    if (QDModuleWindow* old = activeWindow.Get()) {
        old->OnLoseFocus();
        old->HideUIWindow();
        SafeRemove(old->menuBar);
        SafeRemove(old->statusBar);
    }
    if (w->menuBar) {
        if (defaultMenuBar) {
            SafeRemove(defaultMenuBar);
            delete defaultMenuBar;
            defaultMenuBar = nullptr;
        }
        Add(w->menuBar, 0);
    }
    if (w->statusBar)
        Add(w->statusBar, 0);
    w->ShowUIWindow();
    w->OnGetFocus();
    // Set only now, so OnLoseFocus, OnGetFocus and the tool strip calls all run while activeWindow
    // still names the old window.
    activeWindow = w;
    if (IsVisible()) {
        if (KitScreen* screen = Screen())
            screen->Invalidate(MenuUIRectangle());
        Draw();
    }
}

void QDMainFrame::SetMenu(KitMenuBar* bar) {
    if (defaultMenuBar) {
        SafeRemove(defaultMenuBar);
        delete defaultMenuBar;
        defaultMenuBar = nullptr;
    }
    Add(bar, 0);
}

void QDMainFrame::SetStatusBar(KitStatusBar* bar) { Add(bar, 0); }

KitStatusBar* QDMainFrame::GetActiveStatusBar() const { return activeWindow ? activeWindow->statusBar : nullptr; }

bool QDMainFrame::ActivateMenuItem(unsigned short id) { return activeWindow && activeWindow->ActivateMenuItem(id); }

// Checks the base window against a short list of types and the two halves against a longer one; an
// empty place is no obstacle. Type 204 also depends on the code that systemHooks reports for its
// opener.
bool QDMainFrame::CheckModuleTypeForSideway() const {
    if (QDModuleWindow* base = baseWindow.Get()) {
        const unsigned char t = base->type;
        if (t != 203 && t != 208 && t != 211 && t != 247)
            return false;
    }
    auto allowed = [](QDModuleWindow* w) {
        switch (w->type) {
        case 203: case 205: case 208: case 211: case 218: case 222: case 230: case 247: case 248: case 249: case 250:
            return true;
        case 204: {
            const int opener = systemHooks().GraphWindowOpenerCode(w);
            return opener == 3001 || opener == 204;
        }
        default:
            return false;
        }
    };
    QDModuleWindow* active = activeWindow.Get();
    for (QDModuleWindow* w : {active, OtherWindow(active)})
        if (w && !allowed(w))
            return false;
    return true;
}

// ---- keypad ----------------------------------------------------------------------

bool QDMainFrame::KeypadOn() const { return kitHooks().isKeypadOn(); }
void QDMainFrame::ShowKeypad() { kitHooks().showKeypad(); }
void QDMainFrame::HideKeypad() { kitHooks().hideKeypad(); }
void QDMainFrame::ToggleKeypad() { kitHooks().toggleKeypad(); }
KitThing* QDMainFrame::Keypad() { return kitHooks().keypad(); }
void QDMainFrame::SetKeypad(QDKeyboardManager* keypad) { kitHooks().setKeypad(keypad); }
void QDMainFrame::OnKeypadDestroyed(QDKeyboardManager* keypad) { kitHooks().keypadDestroyed(keypad); }

// With no window in the frame there is nothing to move: the state stays 0.
void QDMainFrame::ReallyShowKeypad() {
    // KeypadOn must still report the old state here: once it says on, the layout is no longer
    // changed. ReallyHideKeypad needs the opposite in the same way.
    if (KeypadOn())
        return;
    if (layoutState == 1) {
        MoveWindow(activeWindow.Get(), TopAppRectangle());
        layoutState = 2;
    } else if (layoutState == 3) {
        // The active window is the one kept in view. If it is the bottom one, it moves to the
        // upper half and the top window is hidden, which is state 5; otherwise the bottom window
        // is hidden, which is state 4.
        if (activeWindow.Get() == bottomWindow.Get()) {
            RemoveChild(topWindow.Get());
            MoveWindow(bottomWindow.Get(), TopAppRectangle());
            layoutState = 5;
        } else {
            MoveWindow(topWindow.Get(), TopAppRectangle());
            RemoveChild(bottomWindow.Get());
            layoutState = 4;
        }
    }
}

// A half shown again takes the keys (a notebook in it moves the focus to its
// page as it is shown): the window that had them, its menu and tool bar, and
// the control with the keys stay as they were.
void QDMainFrame::AddBackHidden(QDModuleWindow* window) {
    KitPresentationManager* pm = Presentation();
    PQDModuleWindow active(activeWindow.Get());
    KitThing* input = pm ? pm->inputThing : nullptr;
    AddChild(window);
    // Adding the window may have removed the earlier control, so it gets the keys back only if it
    // is still in the tree.
    if (pm && input && pm->inputThing != input && pm->IsChild(input))
        pm->MoveFocusTree(input);
    if (active && active.Get() != activeWindow.Get() && active->parent == this)
        ActivateWindowUI(active.Get());
}

void QDMainFrame::ReallyHideKeypad() {
    if (!KeypadOn())
        return;
    // Undoes what ReallyShowKeypad did: 5 and 4 go back to both halves, 2 to one window over the
    // whole area. In state 5 the bottom window leaves the upper half before the top window returns
    // to it.
    if (layoutState == 5) {
        MoveWindow(bottomWindow.Get(), BottomAppRectangle());
        AddBackHidden(topWindow.Get());
        layoutState = 3;
    } else if (layoutState == 4) {
        AddBackHidden(bottomWindow.Get());
        layoutState = 3;
    } else if (layoutState == 2) {
        MoveWindow(activeWindow.Get(), FullAppRectangle());
        layoutState = 1;
    }
}

KitMessage QDMainFrame::MakeKeyboardToggledMessage() const {
    KitMessage m(MsgKeypadToggled, nullptr, nullptr, KeypadOn() ? 1 : 0);
    m.rect = HasFrameKeyboard() ? TopAppRectangle() : FullAppRectangle();
    return m;
}

// ---- undo and clipboard ------------------------------------------------------------

// The item is forgotten before it is released, so that its destructor,
// which asks the frame to forget it, finds nothing to do.
void QDMainFrame::dropUndo(QDUndoThing* item) {
    item->Release();
    if (!item->HasOwner())
        delete item;
}

// Remembers the window that was active, since Undo works only through that window. The new item is
// in place before the old one is dropped. Setting the current item again changes nothing, so it is
// not released by mistake.
void QDMainFrame::SetUndoThing(QDUndoThing* item) {
    if (item == undoThing)
        return;
    QDUndoThing* previous = undoThing;
    undoThing = item;
    undoWindow = item ? activeWindow.Get() : nullptr;
    if (previous)
        dropUndo(previous);
}

// An item that is no longer the current one is ignored, so a late call cannot drop its successor.
void QDMainFrame::ReleaseUndoThing(QDUndoThing* item) {
    if (!item || item != undoThing)
        return;
    undoThing = nullptr;
    undoWindow = nullptr;
    dropUndo(item);
}

// Hands the item out without releasing it; from then on the caller has to do so.
QDUndoThing* QDMainFrame::TakeOwnershipUndoThing() {
    QDUndoThing* item = undoThing;
    undoThing = nullptr;
    undoWindow = nullptr;
    return item;
}

void QDMainFrame::SetClipboard(QDClipboard* clipboard) {
    if (KitPresentationManager* pm = Presentation())
        pm->SetClipboard(clipboard, true);
}

QDClipboard* QDMainFrame::GetClipboard() const {
    KitPresentationManager* pm = Presentation();
    return pm ? pm->GetClipboard() : nullptr;
}

void QDMainFrame::ClipboardToMCS(bool clearScratchPad) {
    KitPresentationManager* pm = Presentation();
    if (!pm)
        return;
    if (QDClipboard* clip = pm->GetClipboard())
        QDClipboard::ClipboardToMCS(clip);
    if (clearScratchPad)
        pm->ClearScratchPad();
}

// Types text into target by way of a paste, with the user's clipboard set aside meanwhile. The
// message is sent directly and not queued, because the clipboard is restored straight after it.
// Empty text does nothing.
void QDMainFrame::PasteStringInput(KitThing* target, const char* text) {
    KitPresentationManager* pm = Presentation();
    if (!target || !text || !*text || !pm)
        return;
    ClipboardSave save;
    pm->SaveAndSetClipboard(text, save);
    KitMessage paste(MsgPaste, target, this);
    target->Message(paste);
    pm->RestoreClipboard(save);
}

// A nested request while the popup runs finds no popup and does nothing.
void QDMainFrame::DisplayMemoryError() {
    KitWindow* popup = memoryPopup;
    if (!popup)
        return;
    memoryPopup = nullptr;
    systemHooks().FlushHeapErrorPopup(popup);
    memoryPopup = popup;
}

void QDMainFrame::ActivateDropTarget(const char* text) {
    if (!dropTarget)
        dropTarget = new KitWindowsDropHandler();
    // The handler is made once and kept. DeactivateDropTarget only takes it out of the frame, so
    // it has to be added again here.
    if (dropTarget->parent != this) {
        dropTarget->AddStatus(StatusVisible);
        Add(dropTarget, 1);
    }
    dropTarget->Activate(text);
}

void QDMainFrame::DeactivateDropTarget() {
    if (!dropTarget)
        return;
    if (dropTarget->parent == this)
        Remove(dropTarget, 0);
    dropTarget->RemoveStatus(StatusVisible | StatusSelectable);
}

KitThing* QDMainFrame::GetDefaultFocus() {
    if (QDModuleWindow* active = activeWindow.Get()) {
        KitThing* focus = active->GetDefaultFocus();
        return focus ? focus : active;
    }
    return KitWindow::GetDefaultFocus();
}

// Tells the window beside w that shares its document; w itself is not told. The overload taking a
// document tells both halves, the active one included.
void QDMainFrame::OnChangedData(QDModuleWindow* w) {
    if (!w || (w != topWindow.Get() && w != bottomWindow.Get()))
        return;
    QDModuleWindow* other = OtherWindow(w);
    if (other && other->GetDocument() == w->GetDocument())
        other->OnDataChanged();
}

void QDMainFrame::OnChangedData(QDDocument* document) {
    QDModuleWindow* active = activeWindow.Get();
    for (QDModuleWindow* w : {active, OtherWindow(active)})
        if (w && w->GetDocument() == document)
            w->OnDataChanged();
}

// ---- messages ----------------------------------------------------------------------

bool QDMainFrame::BroadcastMessage(const KitMessage& m) {
    // A message the frame itself has sent round is not sent round again. The copies carry the
    // frame as their source for this test.
    if (m.source == this)
        return false;
    KitMessage copy = m;
    copy.source = this;
    QDModuleWindow* base = baseWindow.Get();
    const bool eZettelQuit = m.type == MsgQuit && base && base->type == 201;
    for (QDModuleWindow* w : {topWindow.Get(), bottomWindow.Get()}) {
        // The base window may also stand in one of the halves. It is skipped here and served last,
        // so it gets the message once.
        if (!w || w == base)
            continue;
        PQDModuleWindow hold(w);
        copy.target = w;
        if (eZettelQuit && (w->type == 208 || w->type == 209)) {
            DrawPass pass(w);
            w->Message(copy);
        } else {
            w->Message(copy);
        }
    }
    if (base) {
        PQDModuleWindow hold(base);
        copy.target = base;
        base->Message(copy);
    }
    if (KeypadOn())
        if (KitThing* keypad = Keypad())
            keypad->MessageChildren(copy);
    return true;
}

// Gives the keys back to the saved control before a frame command runs, so that the command finds
// the focus as it was. Message calls this first for every message; other types pass without
// effect.
void QDMainFrame::OpenMenuCheck(const KitMessage& m) {
    if (isFrameCommand(m.type))
        if (KitPresentationManager* pm = Presentation())
            pm->RestoreSavedInputThing();
}

// Searches a menu and its submenus for a command, either by plain id or by signal number, which is
// 136 + 16 * id: 3846 becomes 61672. Separators have the id 0 and never match.
bool QDMainFrame::GetFindMenuId(const KitMenuDescriptionML* menu, unsigned short id, bool asSignal) {
    for (const KitMenuDescriptionML* item = menu; item && !KitMenuIsEndRecord(item->idStyle); ++item) {
        if (item->subMenu && GetFindMenuId(item->subMenu, id, asSignal))
            return true;
        const unsigned short itemId = KitMenuRecordId(item->idStyle);
        const unsigned int compared = asSignal ? 136u + 16u * itemId : itemId;
        if (itemId && compared == id)
            return true;
    }
    return false;
}

// Fits the frame to its parent and then lays everything out again for the current layoutState,
// which it does not change. Bars and tool strips are resized through the queue, the module windows
// directly.
void QDMainFrame::NewLayout() {
    if (parent)
        Resize(parent->clientRect);
    if (menuBar) {
        KitRect r = menuBar->fullRect;
        const short before = r.right;
        r.left = fullRect.left;
        r.right = static_cast<short>(fullRect.right - 1);
        PushSizeDraw(menuBar, r);
        // The column the bar gives up is the frame's again: drawn once the
        // bar has its new size, or the bar's old pixels stay there until a
        // window closed over them shows what lies beneath.
        if (before > r.right)
            if (KitMessageQueue* queue = MessageQueue()) {
                KitMessage redraw(MsgRedraw, this);
                queue->Push(&redraw);
            }
    }
    QDModuleWindow* active = activeWindow.Get();
    QDModuleWindow* other = OtherWindow(active);
    for (QDModuleWindow* w : {active, other})
        if (w && w->uiWindow)
            PushSizeDraw(w->uiWindow, AppUIRectangle());
    switch (layoutState) {
    case 1: MoveWindow(active, FullAppRectangle()); break;
    case 2: MoveWindow(active, TopAppRectangle()); break;
    case 3:
        MoveWindow(topWindow.Get(), TopAppRectangle());
        MoveWindow(bottomWindow.Get(), BottomAppRectangle());
        break;
    case 4: MoveWindow(topWindow.Get(), TopAppRectangle()); break;
    case 5: MoveWindow(bottomWindow.Get(), TopAppRectangle()); break;
    default: break;
    }
    // The window not on screen also gets the rectangle of its half, so it fits when it is shown
    // later.
    if (layoutState != 3 && other)
        MoveWindow(other, active == topWindow.Get() ? BottomAppRectangle() : TopAppRectangle());
}

void QDMainFrame::PushSizeDraw(KitThing* thing, const KitRect& r) {
    KitMessageQueue* queue = MessageQueue();
    if (!queue || !thing)
        return;
    // The resize is pushed ahead of the redraw, so the thing is drawn at its new size.
    KitMessage size(MsgResize, thing);
    size.rect = r;
    queue->Push(&size);
    KitMessage redraw(MsgRedraw, thing);
    queue->Push(&redraw);
}

void QDMainFrame::KeypadToggle() {
    KitPresentationManager* pm = Presentation();
    // While a thing owns the pointer the keypad stays as it is, so a drag does not lose its
    // surroundings.
    if (pm && pm->GetPointerOwner())
        return;
    DrawPass pass(this);
    kitHooks().forceToggleKeypad();
    if (KitScreen* screen = Screen()) {
        KitRect r = clientRect;
        if (IsSideway())
            r.bottom = fullRect.bottom;
        screen->Invalidate(r);
    }
    // Built after the toggle, as it reports the new keypad state.
    const KitMessage toggled = MakeKeyboardToggledMessage();
    if (!pm)
        return;
    // The children are collected first, because handling the message may change the sibling list.
    // Each is checked again before its turn, as an earlier one may have removed it.
    std::vector<KitThing*> children;
    for (KitThing* t = pm->first; t; t = t->next) children.push_back(t);
    for (KitThing* t : children) {
        if (!pm->IsChild(t))
            continue;
        KitMessage copy = toggled;
        copy.target = t;
        t->Message(copy);
    }
    pm->Draw();
}

void QDMainFrame::CloseRequest() {
    // The window may ask the user something before it answers; a second close request arriving
    // meanwhile is dropped.
    if (frameFlags & FlagClosing)
        return;
    frameFlags |= FlagClosing;
    if (QDModuleWindow* active = activeWindow.Get()) {
        PQDModuleWindow hold(active);
        KitMessage ask(MsgCloseRequest, active, this);
        unsigned short veto;
        if (active->type == 248 || active->type == 249) {
            DrawPass pass(active);
            veto = active->Message(ask);
        } else {
            veto = active->Message(ask);
        }
        flushQueue();
        // A result other than 0 from the window keeps it open.
        if (!veto && CloseWindow(active))
            Redraw(fullRect);
    }
    frameFlags &= static_cast<unsigned char>(~FlagClosing);
}

void QDMainFrame::Undo() {
    QDModuleWindow* active = activeWindow.Get();
    if (!undoThing || !undoWindow || !active)
        return;
    // The item belongs to another window. It is undone only if that window is visible beside the
    // active one and the active window's menu offers 3846; the owner is then activated first.
    if (undoWindow != active) {
        if (undoWindow != InactiveWindow() || !undoWindow->IsVisible() ||
            !GetFindMenuId(active->GetMenuDescriptionML(), 3846, false))
            return;
        ActivateWindowUI(undoWindow);
        MoveFocusTree(undoWindow);
    }
    // Tested again, since the activation may have dropped the item.
    if (!undoThing)
        return;
    DrawPass pass(this);
    undoThing->Undo();
}

// Passes a message from one module window on to the window beside it and to the base window, each
// at most once and never back to the sender. Messages without a pointer, or from anything but a
// module window, are ignored.
void QDMainFrame::Relay(const KitMessage& m) {
    if (m.target != this || !m.pointer)
        return;
    auto* s = dynamic_cast<QDModuleWindow*>(m.source);
    if (!s)
        return;
    QDModuleWindow* other = OtherWindow(s);
    if (other) {
        KitMessage copy = m;
        copy.target = other;
        other->Message(copy);
    }
    QDModuleWindow* base = baseWindow.Get();
    if (base && base != other && base != s) {
        KitMessage copy = m;
        copy.target = base;
        base->Message(copy);
    }
}

unsigned short QDMainFrame::Message(const KitMessage& m) {
    OpenMenuCheck(m);
    switch (m.type) {
    case MsgClose: case MsgHide: case MsgPointerDown: case MsgRedraw: case MsgGainFocus: case MsgLoseFocus:
    case MsgPointerEnter: case MsgPointerExit: case MsgKeyUp: case MsgFocusArriving: case MsgRotate:
    case 3855: case 3856: case MsgWindowAdded: case MsgWindowRemoved:
        return KitDecoratedWindow::Message(m);
    case MsgShow:
        // The tool bar is added at the first show only; the flag keeps later shows from adding
        // another.
        if (!(frameFlags & FlagToolbarAdded)) {
            AddToolbar();
            frameFlags |= FlagToolbarAdded;
        }
        return KitDecoratedWindow::Message(m);
    case MsgParentResized:
        NewLayout();
        return 0;
    case 41: case 792:
        // Opens the entry 1900, the id of the frame menu, or 1901 when the active window has no
        // 1900.
        if ((status & StatusCurrent) && activeWindow)
            if (!activeWindow->ActivateMenuItem(1900))
                activeWindow->ActivateMenuItem(1901);
        return 0;
    case 42: case 808: {
        DrawPass pass(this);
        const bool changed = layoutState == 1 ? ShowSecondWindow() : layoutState == 3 ? HideSecondWindow() : false;
        if (changed)
            Redraw(fullRect);
        return 0;
    }
    case 43: case 824:
        if (topWindow && bottomWindow) {
            DrawPass pass(this);
            SwapWindows();
            Redraw(fullRect);
        }
        return 0;
    // The windows hear of it first, then the clipboard is written out, then the undo item goes.
    // The scratch pad is cleared on quitting but kept when the power goes off.
    case MsgQuit: case MsgPowerOff:
        BroadcastMessage(m);
        ClipboardToMCS(m.type == MsgQuit);
        if (QDUndoThing* u = undoThing) {
            undoThing = nullptr;
            undoWindow = nullptr;
            dropUndo(u);
        }
        undoWindow = nullptr;
        return KitDecoratedWindow::Message(m);
    case 46: case 872:
        KeypadToggle();
        return 0;
    case MsgKeyCommand2:
        // The copy sent to the control with the keys has the frame as its source, so if it comes
        // back up it ends here.
        if (m.source != this) {
            KitPresentationManager* pm = Presentation();
            if (pm && pm->inputThing) {
                KitMessage copy = m;
                copy.source = this;
                return pm->inputThing->Message(copy);
            }
        }
        return 0;
    case 55: case 1016: case 3845: case 61656:
        CloseRequest();
        return 0;
    case 456:
        return 20;
    case 3841:
        BroadcastMessage(m);
        return KitDecoratedWindow::Message(m);
    case 3842: case 61608:
        if (HideSecondWindow())
            Redraw(fullRect);
        return 0;
    case 3843: case 61624:
        if (ShowSecondWindow())
            Redraw(fullRect);
        return 0;
    case 3846: case 61672:
        Undo();
        return 0;
    case MsgCloseRequest:
        return 0;
    case 3884: case 62280: {
        DrawPass pass(this);
        ShowWindow(baseWindow.Get(), true);
        return 0;
    }
    case 3886: {
        KitScreen* screen = Screen();
        // The popup is shown only outside any drawing; a request during a draw is dropped.
        if (!screen || screen->drawNesting <= 0)
            DisplayMemoryError();
        return 0;
    }
    case 3887:
        if (m.pointer)
            OnChangedData(static_cast<QDDocument*>(m.pointer));
        return 0;
    case 3888:
        ErrorWindow(systemHooks().GetLang(340), systemHooks().GetLang(m.data), true);
        return 0;
    case 3889: {
        DrawPass pass(this);
        if (KitStatusBar* bar = GetActiveStatusBar())
            bar->SetTextField(1, systemHooks().GetLang(m.data));
        return 0;
    }
    case 3914:
        Relay(m);
        return 0;
    case 30744:
        KitAppReset();
        return 0;
    // The signals of the ids 1026 to 1028 turn the busy display on and then go to the active
    // window like any other message.
    case 16552: case 16568: case 16584:
        systemHooks().CalcBusyDispON();
        break;
    default:
        break;
    }
    // The active window may hand a message it does not use back to its frame. The flag then sends
    // it to the base class, where it would otherwise circle between the two. The handle keeps the
    // window referenced even if the message closes it.
    if (!(frameFlags & FlagForwarding) && activeWindow) {
        PQDModuleWindow hold = activeWindow;
        frameFlags |= FlagForwarding;
        const unsigned short result = hold->Message(m);
        frameFlags &= static_cast<unsigned char>(~FlagForwarding);
        return result;
    }
    return KitDecoratedWindow::Message(m);
}

// ---- drawing -------------------------------------------------------------------------

void QDMainFrame::Draw() {
    DrawPass pass(this);
    DrawFrame(1);
    DrawChildren();
    DrawFrameBorder();
    if (layoutState == 3)
        DrawActiveBorder();
}

// Draws a line in the row just below each shown window. A base window that also fills a half gets
// the same line twice, which changes nothing.
void QDMainFrame::DrawFrameBorder() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    for (QDModuleWindow* w : {baseWindow.Get(), topWindow.Get(), bottomWindow.Get()}) {
        if (!w || !w->IsVisible() || w->parent != this)
            continue;
        const short y = static_cast<short>(w->fullRect.bottom + 1);
        screen->Line(this, w->fullRect.left, y, w->fullRect.right, y, KitColor(0xDEFB, 0xDEFB, 0), 1, 0);
    }
}

void QDMainFrame::DrawActiveBorder() {
    KitScreen* screen = Screen();
    QDModuleWindow* active = activeWindow.Get();
    if (!screen || !active || layoutState != 3)
        return;
    // Goes 3 pixels beyond the window on each side, into the space the application rectangles
    // leave free: rows 69 to 135 get a border from 66 to 138.
    KitRect r = active->fullRect;
    r.left = static_cast<short>(r.left - 3);
    r.top = static_cast<short>(r.top - 3);
    r.right = static_cast<short>(r.right + 3);
    r.bottom = static_cast<short>(r.bottom + 3);
    screen->Rectangle(this, r, KitColor(0x45BC, 0x45BC, 0), 3, 0, 0);
}

void QDMainFrame::InvalidateActiveBorder() {
    if (KitScreen* screen = Screen())
        screen->Invalidate(ActiveBorderRectangle());
}

void QDMainFrame::DrawActiveAppBorder() {
    InvalidateActiveBorder();
    Draw();
}

// Redraws the frame and then the first slider found, which has to come last to lie on top. Type
// 204 is asked first and its slider is taken without asking whether it is shown; for 243 and 206
// it must be reported as shown. Without a slider nothing is drawn.
void QDMainFrame::RedrawSliderWindow() {
    KitWindow* slider = nullptr;
    if (QDModuleWindow* graph = GetModuleOfType(204))
        slider = systemHooks().FloatSliderOfOwner(graph, nullptr);
    for (unsigned char t : {static_cast<unsigned char>(243), static_cast<unsigned char>(206)}) {
        if (slider)
            break;
        if (QDModuleWindow* w = GetModuleOfType(t)) {
            bool shown = false;
            KitWindow* s = systemHooks().FloatSliderOfOwner(w, &shown);
            if (s && shown)
                slider = s;
        }
    }
    if (!slider)
        return;
    Draw();
    slider->Draw();
}
