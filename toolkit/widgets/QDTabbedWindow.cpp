/*
 * Keeps toolbar buttons in two panes and shows a pane by making it a child of the window; a pane
 * that is not shown is held by its pointer alone. The tab button's click swaps the panes, and the
 * swap is signalled as 9 for the second and 10 for the first. activePane holds 0 or 1, or -1 when
 * neither is shown. The resizable window answers a resize message by building new panes and
 * distributing the buttons again, while the panel group keeps its panes and shows both when their
 * buttons fit side by side.
 */
#include "toolkit/widgets/QDTabbedWindow.h"

#include <vector>

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// 9 x 9 arrows, two bytes a row.
const unsigned char kRightBits[18] = {0x10, 0, 0x18, 0, 0x1C, 0, 0x1E, 0, 0x1F, 0,
                                      0x1E, 0, 0x1C, 0, 0x18, 0, 0x10, 0};
const unsigned char kLeftBits[18] = {0x04, 0, 0x0C, 0, 0x1C, 0, 0x3C, 0, 0x7C, 0,
                                     0x3C, 0, 0x1C, 0, 0x0C, 0, 0x04, 0};

// Set on the tab button by EnableTab and cleared by DisableTab.
constexpr unsigned short TabStyle = 0x8000;
// Bits 9 and 10, matching the signals sent when the second or the first pane is activated.
constexpr unsigned short SignalMaskPanes = 0x0600;
constexpr unsigned short MsgTabClicked = SignalType(QDTabbedWindow::TabButtonId);

const unsigned short kBandTop[8] = {0x4A8B, 0x4ACB, 0x5B0D, 0x638F, 0x7C52, 0x8CD4, 0x9536, 0x9D77};
const unsigned short kBandBottom[4] = {0xA5B8, 0xADF9, 0xBE39, 0xCE9B};

// Takes the children off a pane, last first.
std::vector<KitThing*> takeChildren(KitThing* pane) {
    std::vector<KitThing*> out;
    if (!pane)
        return out;
    // The loop ends only because Remove unlinks the child, which moves Last() on. A pane holding
    // A, B, C yields C, B, A and is left empty; the caller must give the children a new parent.
    while (KitThing* last = pane->Last()) {
        pane->Remove(last, 1);
        out.push_back(last);
    }
    return out;
}

} // namespace

KitBitmap gbRArrowBitmap = KitConstBitmap1(kRightBits, 9, 9, 0x5ACB);
KitBitmap gbLArrowBitmap = KitConstBitmap1(kLeftBits, 9, 9, 0x5ACB);
KitBitmap gbRArrowDisabledBitmap = KitConstBitmap1(kRightBits, 9, 9, 0xE71C);

void DrawToolbarBand(KitThing* thing, const KitRect& r) {
    KitScreen* screen = KitThing::Screen();
    if (!screen)
        return;
    screen->Rectangle(thing, r, KitColor(0x9DB8, 0x9DB8, KitColor::Fill), 0, 0, 0);
    // Rows outside the rectangle are skipped, so a low rectangle is never painted past its edges.
    auto row = [&](int y, unsigned short c) {
        if (y >= r.top && y <= r.bottom)
            screen->Line(thing, r.left, static_cast<short>(y), r.right, static_cast<short>(y), KitColor(c, c, 0), 1, 0);
    };
    // For a rectangle from 10 to 44 the top colours fill rows 10-17 and the bottom ones rows
    // 41-44, with the plain fill between. In a rectangle too low for both, the bottom rows are
    // painted over the top ones.
    for (int k = 0; k < 8; ++k) row(r.top + k, kBandTop[k]);
    for (int k = 0; k < 4; ++k) row(r.bottom - 3 + k, kBandBottom[k]);
}

// ---- panel -----------------------------------------------------------------

QDTabbedPanel::QDTabbedPanel(const KitRect& rect, unsigned short style) : QDWindow(rect, style) {
    type = TypeTabbedPanel;
}

QDTabbedPanel::QDTabbedPanel(unsigned short style) : QDWindow(style) { type = TypeTabbedPanel; }

void QDTabbedPanel::DrawFrame(int) { DrawToolbarBand(this, fullRect); }

// ---- tabbed window -------------------------------------------------------------

QDTabbedWindow::QDTabbedWindow(KitRect rect) : QDWindow(rect, BorderNone) { Construct(); }

// Whether a pane is deleted here depends on its parent, not on activePane: after DeactivatePanes
// both are deleted here, and with both shown neither is.
QDTabbedWindow::~QDTabbedWindow() {
    // The shown pane goes with the children.
    if (firstPane && !IsOwnChild(firstPane))
        delete firstPane;
    if (secondPane && !IsOwnChild(secondPane))
        delete secondPane;
}

// The new pane has no parent yet, so it belongs to this window's pointers until it is added.
QDTabbedPanel* QDTabbedWindow::MakePane(const KitRect& r) {
    auto* pane = new QDTabbedPanel(r, BorderThin);
    pane->RemoveStatus(StatusAcceptsFocus);
    return pane;
}

void QDTabbedWindow::Construct() {
    type = TypeTabbedWindow;
    const short l = clientRect.left, t = clientRect.top, r = clientRect.right, b = clientRect.bottom;
    // The client area gives up its right 24 units to the tab button. With a right edge of 799 the
    // button spans 775-799 and the panes end at 774.
    clientRect.right = static_cast<short>(r - 24);
    RemoveStatus(StatusAcceptsFocus);
    AddStatus(StatusNonClient);
    KitRect tab(static_cast<short>(r - 24), t, r, static_cast<short>(t + 35));
    tabButton = new KitToolbarTabButton(tab, &gbRArrowBitmap, TabButtonId, TabStyle, KitBitmapButton::TypeBitmapButton, 1);
    tabButton->greyed = 0;
    tabButton->AddStatus(StatusNonClient);
    tabButton->RemoveStatus(StatusAcceptsFocus);
    tabButton->type = KitBitmapButton::TypeToolbarButton;
    QDWindow::Add(tabButton, 0);
    activePane = -1;
    const KitRect paneRect(l, t, static_cast<short>(r - 25), b);
    firstPane = MakePane(paneRect);
    secondPane = MakePane(paneRect);
    // The base class's Add must be named here. This class's own Add sends anything that is not yet
    // a child into firstPane, which would add the pane to itself.
    QDWindow::Add(firstPane, 0);
    activePane = 0;
    signalMask = SignalMaskPanes;
}

void QDTabbedWindow::Redraw() {
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    screen->Invalidate(fullRect);
    Draw();
    screen->EndDraw();
}

void QDTabbedWindow::EnableTab() {
    if (!tabButton)
        return;
    // With no pane active (-1) the bitmap stays as it was; only the style and the greyed flag
    // change.
    if (activePane == 0)
        tabButton->SetBitmap(&gbRArrowBitmap);
    else if (activePane == 1)
        tabButton->SetBitmap(&gbLArrowBitmap);
    tabButton->style |= TabStyle;
    tabButton->greyed = 0;
}

void QDTabbedWindow::DisableTab() {
    if (!tabButton)
        return;
    // The bitmap, the style bit and the greyed flag change together, and EnableTab undoes them.
    // Neither method redraws; DisableTabButton does that for its callers.
    tabButton->SetBitmap(&gbRArrowDisabledBitmap);
    tabButton->style &= static_cast<unsigned short>(~TabStyle);
    tabButton->greyed = 1;
}

void QDTabbedWindow::DisableTabButton(int disable) {
    if (disable)
        DisableTab();
    else
        EnableTab();
    Redraw();
}

void QDTabbedWindow::ActivateFirstPane() {
    // An empty pane is never switched to, and activating the pane that is already active sends no
    // second signal.
    if (!firstPane || !firstPane->first || activePane == 0)
        return;
    tabButton->SetBitmap(&gbRArrowBitmap);
    tabButton->greyed = 0;
    // The other pane is only taken out of the window; its pointer stays valid for the next switch
    // and for the destructor.
    if (IsOwnChild(secondPane))
        QDWindow::Remove(secondPane, 0);
    QDWindow::Add(firstPane, 0);
    // Set before the signal goes out, so a receiver that reads activePane sees the new state.
    activePane = 0;
    SendSignal(10);
}

void QDTabbedWindow::ActivateSecondPane() {
    if (!secondPane || !secondPane->first || activePane == 1)
        return;
    tabButton->SetBitmap(&gbLArrowBitmap);
    tabButton->greyed = 0;
    if (IsOwnChild(firstPane))
        QDWindow::Remove(firstPane, 0);
    QDWindow::Add(secondPane, 0);
    activePane = 1;
    SendSignal(9);
}

void QDTabbedWindow::TogglePanes() {
    // From the state with no pane active (-1) this goes to the first pane.
    if (activePane != 0)
        ActivateFirstPane();
    else
        ActivateSecondPane();
}

void QDTabbedWindow::ActivatePane(short) {
    ActivateSecondPane();
    Redraw();
}

void QDTabbedWindow::DeactivatePanes() {
    if (IsOwnChild(firstPane))
        QDWindow::Remove(firstPane, 0);
    if (IsOwnChild(secondPane))
        QDWindow::Remove(secondPane, 0);
    // With -1 neither activation method takes its pane for the active one, so either pane can be
    // brought back if it has children.
    activePane = -1;
    DisableTab();
}

void QDTabbedWindow::ClearPanes() {
    for (QDTabbedPanel* pane : {firstPane, secondPane}) {
        if (!pane)
            continue;
        // The next pointer is read before the links are cleared. The children are not deleted, and
        // emptying the pane's list afterwards keeps them apart from the pane's own lifetime.
        for (KitThing* c = pane->first; c;) {
            KitThing* next = c->next;
            c->parent = nullptr;
            c->next = c->prev = nullptr;
            c = next;
        }
        pane->first = nullptr;
    }
}

void QDTabbedWindow::Add(KitThing* w, int redraw) {
    if (!w)
        return;
    // Existing children, and anything added before the first pane exists, go to the window itself.
    // Everything else goes into the first pane, even while the second is shown.
    if (IsOwnChild(w) || !firstPane)
        QDWindow::Add(w, redraw);
    else
        firstPane->Add(w, redraw);
}

KitThing* QDTabbedWindow::Remove(KitThing* w, int redraw) {
    if (!w)
        return nullptr;
    if (IsOwnChild(w) || !firstPane)
        return QDWindow::Remove(w, redraw);
    return firstPane->Remove(w, redraw);
}

void QDTabbedWindow::AddToolbarButton(KitThing* button, int redraw) { AddToolbarButton(button, redraw, 0); }

void QDTabbedWindow::AddToolbarButton(KitThing* button, int redraw, int pane) {
    if (!button)
        return;
    // The button gets its toolbar size before its width is measured below; the old size could
    // choose the wrong pane.
    if (button->type == KitBitmapButton::TypeToolbarButton || button->type == KitBitmapButton::TypeBitmapButton) {
        button->type = KitBitmapButton::TypeToolbarButton;
        button->Resize(GetToolbarButtonRect());
    }
    QDTabbedPanel* target = pane == 1 ? secondPane : pane == 0 ? firstPane : nullptr;
    // Once there is a first pane, the room left in it decides and overrides the pane argument.
    // With the tab button at 775 and a button 47 wide, children ending at 700 give 746 and the
    // first pane, while children ending at 740 give 786 and the second.
    if (firstPane) {
        const KitRect u = firstPane->ChildrenRect();
        const short width = static_cast<short>(button->fullRect.right - button->fullRect.left + 1);
        target = u.right + (width - 1) > tabButton->fullRect.left ? secondPane : firstPane;
    }
    if (target)
        target->AddToolbarButton(button, redraw);
}

void QDTabbedWindow::RefreshToolbarContents(KitWindow* source, int pane) {
    // AddPaneButton exists only from the resizable class down. Going through it lets the panel
    // group's override honour the requested pane.
    auto* resizable = dynamic_cast<QDResizableTabbedWindow*>(this);
    for (KitThing* child : takeChildren(source)) {
        if (resizable)
            resizable->AddPaneButton(child, 1, pane);
        else
            AddToolbarButton(child, 1, pane);
    }
}

void QDTabbedWindow::ResetDropDownButtons() {
    if (firstPane)
        firstPane->ResetDropDownButtons();
    if (secondPane)
        secondPane->ResetDropDownButtons();
}

void QDTabbedWindow::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    // The tab button's face leaves its corner pixels undrawn, as every
    // toolbar button's does: they show the toolbar's band, here drawn by no
    // pane, and would keep whatever a closed dialog left there.
    if (tabButton && tabButton->IsVisible())
        DrawToolbarBand(this, tabButton->fullRect);
    DrawChildren();
    screen->EndDraw();
}

unsigned short QDTabbedWindow::Message(const KitMessage& m) {
    if (m.type == MsgShow) {
        // With nothing in the second pane there is nothing to switch to, so the tab button is
        // disabled before the base class handles the show message.
        if (!secondPane || !secondPane->first)
            DisableTab();
        return QDWindow::Message(m);
    }
    if (m.type == MsgTabClicked) {
        // These calls are virtual, so the panel group can refuse the switch; the redraw follows
        // either way.
        if (activePane != 0)
            ActivateFirstPane();
        else
            ActivateSecondPane();
        Redraw();
        return 0;
    }
    return QDWindow::Message(m);
}

// ---- resizable -------------------------------------------------------------

void QDResizableTabbedWindow::AddToolbarButton(KitThing* button, int redraw) { AddPaneButton(button, redraw, 0); }

void QDResizableTabbedWindow::AddPaneButton(KitThing* button, int redraw, int pane) {
    if (button && (button->type == KitBitmapButton::TypeToolbarButton || button->type == KitBitmapButton::TypeBitmapButton))
        button->Resize(GetToolbarButtonRect());
    // The class name is required: the two-argument AddToolbarButton declared in this class hides
    // the base class's three-argument one.
    QDTabbedWindow::AddToolbarButton(button, redraw, pane);
}

unsigned short QDResizableTabbedWindow::Message(const KitMessage& m) {
    if (m.type != MsgResize)
        return QDTabbedWindow::Message(m);
    // The base window handles the resize first, and the client rectangle is read only afterwards.
    // Its right edge is where the tab button starts, so the panes stop one short of it, as in
    // Construct.
    const unsigned short result = QDWindow::Message(m);
    const short l = clientRect.left, t = clientRect.top, r = clientRect.right, b = clientRect.bottom;
    tabButton->Resize(KitRect(r, t, static_cast<short>(r + 24), static_cast<short>(t + 35)));
    // The old panes are kept aside because the buttons are placed by measuring firstPane, which
    // must already be the new, empty pane of the new width.
    QDTabbedPanel* oldFirst = firstPane;
    QDTabbedPanel* oldSecond = secondPane;
    if (IsOwnChild(oldFirst))
        QDWindow::Remove(oldFirst, 1);
    if (IsOwnChild(oldSecond))
        QDWindow::Remove(oldSecond, 1);
    const KitRect paneRect(l, t, static_cast<short>(r - 1), b);
    firstPane = MakePane(paneRect);
    secondPane = MakePane(paneRect);
    // Both old panes are emptied through the same width test, so buttons that had overflowed can
    // return to the first pane when the window has grown.
    for (KitThing* child : takeChildren(oldFirst)) AddPaneButton(child, 1, 0);
    for (KitThing* child : takeChildren(oldSecond)) AddPaneButton(child, 1, 0);
    // The second pane stays active only if it still has buttons. The pane is added directly, so no
    // 9 or 10 is signalled for a resize.
    if (secondPane->first) {
        EnableTab();
        QDWindow::Add(activePane == 1 ? secondPane : firstPane, 0);
    } else {
        activePane = 0;
        DisableTab();
        QDWindow::Add(firstPane, 0);
    }
    // The old panes may go only now that their buttons have been moved out of them.
    delete oldFirst;
    delete oldSecond;
    return result;
}

// ---- panel group -------------------------------------------------------------

void QDPanelGroupTabWindow::AddPaneButton(KitThing* button, int redraw, int pane) {
    // The caller alone chooses the pane here: no width is measured, nothing overflows, and a pane
    // number other than 0 or 1 is ignored.
    if (!button || (pane != 0 && pane != 1))
        return;
    (pane == 1 ? secondPane : firstPane)->AddToolbarButton(button, redraw);
}

void QDPanelGroupTabWindow::ActivateFirstPane() {
    if (IsOwnChild(firstPane) && IsOwnChild(secondPane))
        return;
    QDResizableTabbedWindow::ActivateFirstPane();
}

void QDPanelGroupTabWindow::ActivateSecondPane() {
    // With both panes shown activePane is 0, so the base class's test would let the switch through
    // and take the first pane away. This check prevents that.
    if (IsOwnChild(secondPane))
        return;
    QDResizableTabbedWindow::ActivateSecondPane();
}

void QDPanelGroupTabWindow::Resize(KitRect r) {
    QDResizableTabbedWindow::Resize(r);
    ArrangePanelFit();
}

void QDPanelGroupTabWindow::ArrangePanelFit() {
    if (!secondPane || !secondPane->first || !firstPane)
        return;
    QDTabbedPanel* shown = activePane == 1 ? secondPane : firstPane;
    QDTabbedPanel* hidden = shown == firstPane ? secondPane : firstPane;
    const int clientWidth = clientRect.right - clientRect.left;
    const KitRect shownKids = shown->ChildrenRect();
    const KitRect hiddenKids = hidden->ChildrenRect();
    // With a client width of 775 and shown buttons 400 wide, 375 is free, so hidden buttons 300
    // wide fit. An exact fit does not count, as the test is strict.
    const int freeWidth = clientWidth - (shownKids.right - shownKids.left + 1);
    const int need = hiddenKids.right - hiddenKids.left + 1;
    if (freeWidth > need) {
        if (!IsOwnChild(hidden))
            QDWindow::Add(hidden, 0);
        const KitRect firstKids = firstPane->ChildrenRect();
        // The first pane shrinks to the width of its buttons and the second starts at that same
        // edge, running on to the window's full right edge, over the tab button's place.
        const short split = static_cast<short>(firstPane->fullRect.left + (firstKids.right - firstKids.left + 1));
        firstPane->Resize(KitRect(firstPane->fullRect.left, firstPane->fullRect.top, split, firstPane->fullRect.bottom));
        secondPane->Resize(KitRect(split, secondPane->fullRect.top, fullRect.right, secondPane->fullRect.bottom));
        DisableTab();
        // Side by side counts as first pane active, so that pane is the one that stays when the
        // two no longer fit.
        activePane = 0;
        return;
    }
    firstPane->Resize(clientRect);
    secondPane->Resize(clientRect);
    // The second pane can be a child while activePane is 0 only after a side-by-side layout. It is
    // taken out again, and the tab button, disabled by that layout, is enabled.
    if (activePane == 0 && IsOwnChild(secondPane)) {
        QDWindow::Remove(secondPane, 1);
        EnableTab();
    }
}

unsigned short QDPanelGroupTabWindow::Message(const KitMessage& m) {
    if (m.type == MsgResize) {
        // Goes straight to QDWindow, past the resizable class, whose rebuilding would put buttons
        // into panes by width and lose the caller's choice.
        const unsigned short result = QDWindow::Message(m);
        tabButton->Resize(KitRect(clientRect.right, clientRect.top, static_cast<short>(clientRect.right + 24),
                                  static_cast<short>(clientRect.top + 35)));
        ArrangePanelFit();
        return result;
    }
    if (m.type == MsgShow) {
        // The base class may disable the tab button first; the fit is worked out afterwards, so
        // its layout has the last word.
        QDResizableTabbedWindow::Message(m);
        ArrangePanelFit();
        return 0;
    }
    return QDResizableTabbedWindow::Message(m);
}
