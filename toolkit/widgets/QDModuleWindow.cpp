/*
 * Keeps application windows alive by counting their handles, and builds the toolbar, merged menu
 * bar and status bar that go with a window. OnAddToFrame creates these parts and OnRemoveFromFrame
 * frees the toolbar and menu again. Incoming messages are first tried as edit commands for the
 * focused edit widget, then handled as focus or relay messages, and otherwise passed to QDWindow.
 * The free functions at the end send messages to windows or the frame, and run a single progress
 * bar through one shared pointer.
 */
#include "toolkit/widgets/QDModuleWindow.h"

#include "core/SystemHooks.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/MenuMerger.h"
#include "toolkit/widgets/QDInputSimulation.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDProgressBar.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {

constexpr unsigned short StyleChecked = 0x0400;

// The one progress bar over a status bar.
QDProgressBar* gStatusProgress = nullptr;

bool isEditWidget(const KitThing* t) {
    return t && (t->type == 22 || t->type == 88 || t->type == 154 || t->type == 165);
}

} // namespace

// ---- counted handle --------------------------------------------------------

PQDModuleWindow::PQDModuleWindow(QDModuleWindow* w) : window(w) {
    if (window)
        ++window->referenceCount;
}

// Delegates to the pointer constructor, so a copied handle counts as one more holder.
PQDModuleWindow::PQDModuleWindow(const PQDModuleWindow& other) : PQDModuleWindow(other.window) {}

PQDModuleWindow::~PQDModuleWindow() { Release(); }

PQDModuleWindow& PQDModuleWindow::operator=(const PQDModuleWindow& other) { return *this = other.window; }

PQDModuleWindow& PQDModuleWindow::operator=(QDModuleWindow* w) {
    if (w == window)
        return *this;
    // The new window is counted before the old one is let go, because the old one may hold the
    // last other handle to it. Example: this handle holds A, and A's ownerWindow is the only
    // holder of B. Assigning B raises it to 2, and when A goes B drops to 1 and survives.
    if (w)
        ++w->referenceCount;
    Release();
    window = w;
    return *this;
}

void PQDModuleWindow::Release() {
    if (!window)
        return;
    QDModuleWindow* w = window;
    // Counts of 0 and 1 both take the deleting path below; a count of 3 just becomes 2.
    if (w->referenceCount >= 2) {
        --w->referenceCount;
        window = nullptr;
        return;
    }
    // The handle is emptied before the window goes, so code run by the window's destructor finds
    // null here and not a half-destroyed window.
    window = nullptr;
    w->referenceCount = 0;
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->Delete(w, 0);
    else
        delete w;
}

void PQDModuleWindow::DeleteQDModuleWindow() {
    if (!window)
        return;
    if (window->referenceCount >= 2) {
        --window->referenceCount;
        return;
    }
    Release();
}

// ---- window ----------------------------------------------------------------

QDModuleWindow::QDModuleWindow(KitRect rect, QDModuleWindow* owner, QDDocument* doc, QDMainFrame* frame)
    : QDWindow(rect, BorderThin), document(doc), ownerWindow(owner), mainFrame(frame) {
    AddStatus(StatusNonClient);
}

// Takes the thing out of its parent before deleting it and clears the caller's pointer, so a
// second call does nothing. The destructor relies on this when OnRemoveFromFrame has already freed
// the toolbar.
void QDModuleWindow::RemoveOwned(KitThing*& thing) {
    if (!thing)
        return;
    SafeRemove(thing);
    delete thing;
    thing = nullptr;
}

QDModuleWindow::~QDModuleWindow() {
    RemoveOwned(uiWindow);
    // RemoveOwned needs a reference to a KitThing pointer, which a KitMenuBar pointer can't bind
    // to. It therefore works on a local copy, and the member has to be cleared by hand.
    KitThing* bar = menuBar;
    RemoveOwned(bar);
    menuBar = nullptr;
    KitThing* status = statusBar;
    RemoveOwned(status);
    statusBar = nullptr;
    systemHooks().FreeAllCas();
}

KitThing* QDModuleWindow::CreateUIWindow() {
    // Without a frame there is no layout to ask, so a fixed strip is used.
    const KitRect r = mainFrame ? mainFrame->AppUIRectangle() : KitRect(0, 28, 320, 63);
    return new QDResizableTabbedWindow(r);
}

KitStatusBar* QDModuleWindow::CreateStatusBar() { return new KitStatusBar(); }

void QDModuleWindow::AddStatusBarFields(KitStatusBar* bar) {
    if (bar)
        bar->AddTextField(200, 1, "");
}

void QDModuleWindow::OnAddToFrame() {
    // An existing toolbar is kept. Toolbar, menu and status bar are set up before AddUI, so an
    // override of AddUI can already use them.
    if (!uiWindow) {
        uiWindow = CreateUIWindow();
        if (uiWindow)
            uiWindow->AddStatus(StatusNonClient);
    }
    ConstructMenu();
    AddUI();
}

// The status bar stays: ConstructMenu creates one only when it is missing, and the destructor
// frees it.
void QDModuleWindow::OnRemoveFromFrame() {
    RemoveOwned(uiWindow);
    KitThing* bar = menuBar;
    RemoveOwned(bar);
    menuBar = nullptr;
    // The frame keeps its undo window as a plain uncounted pointer, so it must be told to drop
    // this one.
    if (mainFrame)
        mainFrame->ReleaseUndoWindow(this);
}

void QDModuleWindow::ShowUIWindow() {
    if (uiWindow && mainFrame)
        mainFrame->Add(uiWindow, 0);
}

void QDModuleWindow::HideUIWindow() {
    if (uiWindow && mainFrame)
        mainFrame->Remove(uiWindow, 0);
}

void QDModuleWindow::ResetUIDropDownButtons() {
    // CreateUIWindow may be overridden to return another kind of KitThing, hence the checked cast;
    // other kinds are left alone.
    if (auto* ui = dynamic_cast<QDWindow*>(uiWindow))
        ui->ResetDropDownButtons();
}

void QDModuleWindow::ConstructMenu() {
    KitMenuDescriptionML* appML = GetMenuDescriptionML();
    KitMenuDescription* app = GetMenuDescription();
    KitMenuDescriptionML* frameML = mainFrame ? mainFrame->GetMenuDescriptionML() : nullptr;
    KitMenuDescription* frame = mainFrame ? mainFrame->GetMenuDescription() : nullptr;
    // When the frame supplies its own plain description, the standard multi-language menu is left
    // out of the merge. A multi-language menu other than the standard one is still merged in.
    if (frame && frameML == QDMainFrame::StandardMenu())
        frameML = nullptr;
    if (menuBar) {
        KitThing* old = menuBar;
        RemoveOwned(old);
    }
    {
        // The merger owns the scope of this block: the menu bar is built from its merged
        // description while it still exists.
        MenuMerger merger(app, frame, appML, frameML);
        menuBar = new KitMenuBar(merger.merged, KitMenuBar::TypeBar);
    }
    if (!statusBar) {
        statusBar = CreateStatusBar();
        if (statusBar) {
            statusBar->RemoveStatus(StatusAcceptsFocus);
            AddStatusBarFields(statusBar);
        }
    }
}

// Searches depth first and stops at the first match. Only the style bit changes here; nothing is
// redrawn.
bool QDModuleWindow::CheckMenuItem(KitThing* menu, unsigned short id, int check) {
    if (!menu)
        return false;
    if (menu->type == KitMenu::TypeMenu || menu->type == KitMenuBar::TypeBar) {
        for (KitThing* t = menu->first; t; t = t->next)
            if (CheckMenuItem(t, id, check))
                return true;
        return false;
    }
    if (menu->type != KitMenuButton::TypeMenuButton)
        return false;
    auto* button = static_cast<KitMenuButton*>(menu);
    // A button that opens a submenu is never matched by its own id, only searched below.
    if (button->subMenu)
        return CheckMenuItem(button->subMenu, id, check);
    if (button->id != id)
        return false;
    button->style = check ? (button->style | StyleChecked) : (button->style & static_cast<unsigned short>(~StyleChecked));
    return true;
}

bool QDModuleWindow::CheckMenu(unsigned short id, int check) { return CheckMenuItem(menuBar, id, check); }

// The leading :: is needed to reach the free function, since this member hides its name.
bool QDModuleWindow::ActivateMenuItem(unsigned short id) { return ::ActivateMenuItem(menuBar, id); }

void QDModuleWindow::LabelMenu(short id, char* text) {
    if (menuBar)
        menuBar->SetText(id, text);
}

void QDModuleWindow::DotMenu(short id, bool on) {
    if (menuBar)
        menuBar->SetDot(id, on);
}

// The second argument chooses the overload: CheckMenu(55, true) comes here, while CheckMenu(55, 1)
// takes the int version that walks the menu itself.
void QDModuleWindow::CheckMenu(short id, bool on) {
    if (menuBar)
        menuBar->SetCheck(id, on);
}

void QDModuleWindow::EnableMenu(short id, bool on) {
    if (menuBar)
        menuBar->SetEnabled(id, on);
}

bool QDModuleWindow::RouteEditMessage(const KitMessage& m) {
    const bool button = m.type == 16552 || m.type == 16568 || m.type == 16584 || m.type == 16616;
    if (!button && m.type != MsgCut && m.type != MsgCopy && m.type != MsgPaste && m.type != MsgKeyCommand2)
        return false;
    if (button)
        systemHooks().CalcBusyDispON();
    KitPresentationManager* pm = Presentation();
    KitThing* input = pm ? pm->inputThing : nullptr;
    if (!isEditWidget(input))
        return false;
    // The queued copy carries this window as its source. If it comes back here it is reported as
    // handled but not queued again, which keeps it from circulating forever.
    if (m.source != this) {
        KitMessage copy = m;
        copy.target = input;
        copy.source = this;
        copy.type = TranslateEditClick(m.type);
        if (KitMessageQueue* queue = MessageQueue())
            queue->Push(&copy);
    }
    return true;
}

KitThing* QDModuleWindow::GetDefaultFocus() {
    // The remembered widget is used only while it is still below this window; otherwise it is
    // forgotten and the base class chooses.
    if (defaultFocus && IsChild(defaultFocus))
        return defaultFocus;
    defaultFocus = nullptr;
    return KitWindow::GetDefaultFocus();
}

void QDModuleWindow::NotifyChildRemoved(KitThing* child) {
    // The remembered focus may sit deeper inside the removed child, so the child's own subtree is
    // checked too.
    if (defaultFocus && child && (defaultFocus == child || child->IsChild(defaultFocus)))
        defaultFocus = nullptr;
    KitThing::NotifyChildRemoved(child);
}

unsigned short QDModuleWindow::Message(const KitMessage& m) {
    if (RouteEditMessage(m))
        return 0;
    switch (m.type) {
    case MsgGainFocus:
        // Skipped when the window already has the focus flag, so the frame's bars are not switched
        // again.
        if (!(flags & FlagFocus) && mainFrame) {
            mainFrame->ActivateWindowUI(this);
            mainFrame->DrawActiveAppBorder();
        }
        if (menuBar && mainFrame) {
            const bool closable = mainFrame->CanCloseWindow(this);
            menuBar->SetEnabled(55, closable);
            menuBar->SetEnabled(3845, closable);
            if (KitThing* close = menuBar->Find(55, 1)) {
                if (KitScreen* screen = Screen()) {
                    screen->BeginDraw(close);
                    close->Draw();
                    screen->EndDraw();
                }
            }
        }
        return QDWindow::Message(m);
    case MsgQuit:
    case MsgPowerOff:
        return 0;
    case MsgFocusLeaving: {
        auto* next = static_cast<KitThing*>(m.pointer);
        // Focus moving between widgets inside this window is not recorded. Only when it leaves the
        // window is the widget losing it kept for GetDefaultFocus.
        if (!next || !IsChild(next))
            defaultFocus = m.target;
        return 0;
    }
    case MsgRelay:
        if (m.target == this && ownerWindow && !ownerWindow->IsVisible()) {
            KitMessage copy = m;
            // The target must be changed to the owner, because its handler compares the target
            // with itself before passing the message on to its own hidden owner.
            copy.target = ownerWindow.Get();
            ownerWindow->Message(copy);
        }
        return 0;
    default:
        return QDWindow::Message(m);
    }
}

void QDModuleWindow::Draw() {
    KitPresentationManager* pm = Presentation();
    // While a message is pending, only the background and border are drawn and the contents are
    // skipped.
    if (pm && pm->pendingMessage) {
        if (KitScreen* screen = Screen()) {
            screen->BeginDraw(this);
            DrawFrame(1);
            screen->EndDraw();
        }
        return;
    }
    KitWindow::Draw();
}

void QDModuleWindow::DrawFrame(int fill) {
    KitScreen* screen = Screen();
    if (!fill || !screen)
        return;
    // The low five bits of the style hold the border kind.
    const unsigned short border = style & 0x1F;
    if (border == BorderThin)
        screen->Rectangle(this, fullRect, KitColor(0x8410, colors[0], KitColor::Fill), 1, 0, 0);
    else if (border == BorderThick)
        screen->Rectangle(this, fullRect, KitColor(0xC618, colors[0], KitColor::Fill), 5, 0, 0);
    else
        screen->Rectangle(this, fullRect, KitColor(0xC618, colors[0], KitColor::Fill), 0, 0, 0);
}

// ---- module messages ---------------------------------------------------------

void SendModuleMessage(KitMessage& m, bool queued) {
    // A queued message is dropped when there is no queue; a direct one is dropped when it has no
    // target.
    if (queued) {
        if (KitMessageQueue* queue = KitThing::MessageQueue())
            queue->Fold(&m);
        return;
    }
    if (m.target)
        m.target->Message(m);
}

void PushErrorMessage(int n) {
    KitMessage m(MsgShowError, nullptr, nullptr, static_cast<unsigned short>(n));
    if (KitMessageQueue* queue = KitThing::MessageQueue())
        queue->FoldEnd(&m);
}

void PushWarningMessage(int n) {
    KitMessage m(MsgShowWarning, nullptr, nullptr, static_cast<unsigned short>(n));
    if (KitMessageQueue* queue = KitThing::MessageQueue())
        queue->FoldEnd(&m);
}

void BroadCastDocumentMessage(QDModuleWindow* sender, QDDocument* doc, KitMessage m, bool queued) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    QDModuleWindow* active = frame->ActiveWindow();
    QDModuleWindow* other = frame->OtherWindow(active);
    QDModuleWindow* base = frame->BaseWindow();
    // The base window is listed only when it is neither the active nor the other window, so it
    // does not get the message twice. A null document matches windows that hold none.
    QDModuleWindow* candidates[3] = {active, other, base != active && base != other ? base : nullptr};
    for (QDModuleWindow* w : candidates) {
        if (!w || w == sender || w->GetDocument() != doc)
            continue;
        KitMessage copy = m;
        copy.target = w;
        SendModuleMessage(copy, queued);
    }
}

void AddProgressStatusBar() {
    if (gStatusProgress)
        return;
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return;
    // Without a main frame, the status bar is looked for in the whole presentation.
    KitThing* holder = QDWindow::GetMainFrame();
    if (!holder)
        holder = pm;
    KitThing* status = holder->FindThingOfType(KitStatusBar::TypeStatusBar);
    if (!status)
        return;
    KitRect r = status->fullRect;
    r.top = static_cast<short>(r.top + 1);
    r.right = static_cast<short>(KIT_VIRTUAL_XSIZE - 51);
    auto* bar = new QDProgressBar(r, 2, 0x1101, 0, 100, 0);
    bar->RemoveStatus(KitThing::StatusAcceptsFocus);
    bar->AddStatus(0xC000);
    gStatusProgress = bar;
    pm->Add(bar, 1);
}

void UpdateProgressStatusBar(int value) {
    if (!gStatusProgress)
        return;
    KitScreen* screen = KitThing::Screen();
    if (screen)
        screen->BeginDraw(gStatusProgress);
    gStatusProgress->Update(static_cast<short>(value), 1);
    if (screen)
        screen->EndDraw();
}

void RemoveProgressStatusBar() {
    if (!gStatusProgress)
        return;
    QDProgressBar* bar = gStatusProgress;
    // Cleared before removal and deletion, so a ForgetProgressStatusBar call made meanwhile finds
    // nothing to match.
    gStatusProgress = nullptr;
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->Remove(bar, 0);
    delete bar;
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitThing* status = frame ? frame->FindThingOfType(KitStatusBar::TypeStatusBar) : nullptr;
    KitScreen* screen = KitThing::Screen();
    // The area the progress bar covered is invalidated and the status bar drawn again.
    if (status && screen) {
        screen->Invalidate(status->clientRect);
        status->Draw();
    }
}

void ForgetProgressStatusBar(KitThing* bar) {
    if (bar && bar == gStatusProgress)
        gStatusProgress = nullptr;
}

bool IsMathInputMessage(const KitMessage& m) {
    // Both ranges include their ends; 62300, for example, lies in the gap between them and gives
    // false.
    return (m.type >= 61928 && m.type <= 62216) || (m.type >= 62376 && m.type <= 62744);
}
