/*
 * Builds a dialog on the decorated window and takes it from showing to its result. Message offers
 * each message to the action keys first, then handles showing, resizing and the signals of the
 * buttons. A closing signal goes to the base class during a modal run; otherwise the owner gets
 * the result and the dialog destroys itself. The port closed during construction is opened again
 * on that way out. The rest picks the child that gets the focus, paints the panel with its
 * bevelled edges and closes open drop-downs.
 */
#include "toolkit/kit/KitDialog.h"

#include "core/SystemHooks.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/kit/KitSignal.h"

namespace {
constexpr unsigned char kPromptType = 17;


// Signal 8 of the buttons that end a dialog ("COPY" and "Apply" are not
// among them).
bool isClosingSignal(unsigned short type, unsigned short& buttonId) {
    // KitDialog::ApplyId (1004) is left out on purpose: Message handles it apart, as it does not
    // end the dialog. buttonId is written just when an id matches.
    static constexpr unsigned short kIds[] = {1000, 1002, 1003, 1005, 1006, 1007, 1008, 1009,
                                              1020, 1021, 1022, 1023, 1024, 1042, 1043};
    for (unsigned short id : kIds)
        if (type == SignalType(id)) {
            buttonId = id;
            return true;
        }
    return false;
}

short heightOf(const KitThing* t) { return t ? (short)(t->fullRect.bottom - t->fullRect.top + 1) : 0; }
} // namespace

// ---- construction -------------------------------------------------------------------------

KitDialog::KitDialog(const KitRect& rect, const char* titleText, KitThing* ownerThing, unsigned short s)
    : KitDecoratedWindow(rect, s) {
    // InitDialog calls Add while the object is still being constructed, so an override of Add in a
    // derived class is not reached.
    InitDialog(titleText, TitleStyle, ownerThing);
}

KitDialog::KitDialog(const char* titleText, KitThing* ownerThing, unsigned short s) : KitDecoratedWindow(s) {
    fullRect = clipRect = KitRect();
    // Has to come before InitDialog, whose Add of the title takes room from the client area set up
    // here.
    KitWindow::InitClient();
    InitDialog(titleText, TitleStyle, ownerThing);
    if (IsSideway()) {
        // Centres the client area across the screen and scales its top from a height of 528 to one
        // of 320: a top of 66 becomes 66 * 320 / 528 = 40.
        clientRect.left = (short)((KIT_VIRTUAL_XSIZE - clientRect.Width() - 2 * clientRect.left) / 2);
        clientRect.top = (short)(clientRect.top * 320 / 528);
    }
}

KitDialog::KitDialog(const char* titleText, KitThing* ownerThing, unsigned short s, unsigned short titleStyle)
    : KitDecoratedWindow(s) {
    fullRect = clipRect = KitRect();
    KitWindow::InitClient();
    InitDialog(titleText, titleStyle, ownerThing);
}

void KitDialog::InitDialog(const char* titleText, unsigned short titleStyle, KitThing* ownerThing) {
    type = TypeDialog;
    colors[0] = 0xFFFF;
    // A null text gives a dialog without a title, and the client area then keeps its full size.
    if (titleText) {
        Add(new KitTitle(titleText, titleStyle), 1);
        clientRect.right = (short)(clientRect.right - 1);
        clientRect.bottom = (short)(clientRect.bottom - 1);
    }
    owner = ownerThing;
    executing = 0;
    // The counterpart is LinkOpen38kPort, which Message calls on MsgClose and on a closing signal.
    systemHooks().LinkClose38kPort();
}

// ---- ending -------------------------------------------------------------------------------

void KitDialog::SendResult(unsigned short buttonId) {
    if (!owner) return;
    owner->Message(KitMessage(MsgDialogResult, owner, this, buttonId));
}

unsigned short KitDialog::ExecuteFlush(bool flush, bool destroyAfter) {
    // Clears the pushed state of the action keys before the modal run starts; MsgFocusArriving
    // does the same.
    actionKeys.ResetKeyPushedStatus();
    return KitWindow::ExecuteFlush(flush, destroyAfter);
}

unsigned short KitDialog::Message(const KitMessage& m) {
    if (actionKeys.DoActionKey(m)) return 0;
    KitPresentationManager* pm = Presentation();
    switch (m.type) {
    case MsgClose:
        systemHooks().LinkOpen38kPort();
        return KitDecoratedWindow::Message(m);
    case MsgShow:
        KitDecoratedWindow::Message(m);
        // The keys are looked up at show time, when the buttons have been added; the title is
        // searched by a call of its own.
        actionKeys.FindKeys(this);
        if (title) actionKeys.FindKeys(title);
        // A dialog made without an owner reports to its parent, which is known by the time it is
        // shown.
        if (!owner) owner = parent;
        return 0;
    case MsgParentResized: {
        CloseAnyMenus(this);
        CloseAnyComboBoxs(this);
        if (QDIsResizeable() && pm) {
            // Half the growth of the client area keeps the dialog centred: from 320 to 480 wide it
            // moves right by 80. When the area shrinks, the move stops at the edge: with left 10
            // and dx -30, dx becomes -10.
            int dx = (pm->clientRect.Width() - pm->previousClient.Width()) / 2;
            int dy = (pm->clientRect.Height() - pm->previousClient.Height()) / 2;
            if (fullRect.left + dx < 0) dx = -fullRect.left;
            if (fullRect.top + dy < 0) dy = -fullRect.top;
            if (dx || dy) {
                KitRect moved = fullRect;
                moved.Shift((short)dx, (short)dy);
                Resize(moved);
            }
        }
        if (pm && pm->inputThing && pm->inputThing->type == KitString::TypeString) pm->inputThing->Message(m);
        return KitDecoratedWindow::Message(m);
    }
    case MsgFocusArriving: actionKeys.ResetKeyPushedStatus(); return KitDecoratedWindow::Message(m);
    default: break;
    }
    unsigned short buttonId = 0;
    if (isClosingSignal(m.type, buttonId)) {
        systemHooks().LinkOpen38kPort();
        // In a modal run the base class takes the signal, and the owner gets no message.
        if (executing) return KitDecoratedWindow::Message(m);
        // The result message carries this dialog's pointer, so it is sent before Destroy. After
        // Destroy no member may be touched, hence the immediate return.
        SendResult(buttonId);
        Destroy(this);
        return 0;
    }
    if (m.type == SignalType(ApplyId)) {
        if (!executing) SendResult(ApplyId);
        return 0;
    }
    return KitDecoratedWindow::Message(m);
}

// ---- focus --------------------------------------------------------------------------------

int KitDialog::HasDefaultFocus() {
    KitThing* f = defaultFocus;
    if (!f && Presentation()) f = Presentation()->inputThing;
    // A drop-down list inside the dialog keeps the focus it has.
    if (f && FindThing(f) && f->ChildOfType(KitList::TypeComboBox)) return 0;
    return 1;
}

KitThing* KitDialog::GetDefaultFocus() {
    // The remembered child may have left the dialog: it is only compared,
    // never used, until it is found inside.
    if (defaultFocus && FindThing(defaultFocus)) return defaultFocus;
    defaultFocus = nullptr;
    KitThing* candidate = nullptr;
    KitThing* remembered = nullptr;
    for (KitThing* level = this; level && !candidate;) {
        KitThing* found = nullptr;
        // At each level the first child that accepts the focus and lies in the client area is
        // taken. The search goes down into it unless it has no children or keeps the focus for
        // itself. If a level offers nothing, the container entered last is the candidate; at the
        // top level that is null.
        for (KitThing* c = level->first; c; c = c->next)
            if ((c->status & StatusAcceptsFocus) && !(c->status & StatusNonClient)) {
                found = c;
                break;
            }
        if (!found) {
            candidate = remembered;
            break;
        }
        if ((found->status & StatusKeepsChildFocus) || !found->first) candidate = found;
        else remembered = level = found;
    }
    // Null tells the caller there is no child to move to, here because the candidate already is
    // the current one.
    if (candidate && (candidate->status & StatusCurrent)) return nullptr;
    return candidate;
}

// ---- drawing ------------------------------------------------------------------------------

void KitDialog::DrawFrame(int) {
    KitRect r = fullRect;
    r.top = (short)(r.top + heightOf(title));
    DrawBk(r);
}

void KitDialog::DrawBk(const KitRect& r) {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The white fill covers all of fullRect, the title's strip included; r places just the edges.
    scr->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 1, 0, 0);
    KitDrawPanelEdges(this, r);
}

void KitDrawPanelEdges(KitThing* thing, const KitRect& r) {
    KitScreen* scr = KitThing::Screen();
    if (!scr) return;
    const short L = r.left, T = r.top, R = r.right, B = r.bottom;
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(thing, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
    const unsigned short edge[5] = {0x5ACB, 0xBDD7, 0xDEDB, 0xEF5D, 0xF79E};
    // The sides are drawn first and the rows afterwards over them, so the order decides the corner
    // pixels.
    for (int i = 0; i < 5; ++i) line(L + i, T, L + i, B, edge[i]);
    for (int i = 0; i < 5; ++i) line(R - i, T, R - i, B, edge[i]);
    line(L + 1, T, R - 1, T, 0xBDD7);
    const unsigned short top[4] = {0xAD55, 0xCE59, 0xE71C, 0xF79E};
    // Each row is one pixel shorter at both ends than the one above: row T + 2 runs from L + 2 to
    // R - 2, which mitres the corners.
    for (int i = 1; i <= 4; ++i) line(L + i, T + i, R - i, T + i, top[i - 1]);
    line(L + 1, B - 6, R - 1, B - 6, 0xB596);
    line(L + 1, B - 5, R - 1, B - 5, 0x5ACB);
    const unsigned short bottom[5] = {0x9492, 0xA514, 0xBDD7, 0xDEDB, 0xF79E};
    for (int i = 0; i < 5; ++i) line(L, B - 4 + i, R, B - 4 + i, bottom[i]);
}

// ---- open drop-downs ------------------------------------------------------------------------

void CloseAnyMenus(KitThing* t) {
    if (!t) return;
    if (auto* bar = dynamic_cast<KitMenuBar*>(t->FindThingOfType(KitMenuBar::TypeDialogBar))) bar->CloseSiblings(nullptr);
}

void CloseAnyComboBoxs(KitThing*) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm) return;
    KitThing* t = pm->inputThing;
    // When an entry of the list has the input focus, its parent is the thing to test.
    if (t && t->type == kPromptType && t->parent) t = t->parent;
    if (!t || t->type != KitList::TypeComboBox) return;
    if (auto* combo = dynamic_cast<KitComboBox*>(t); combo && combo->isOpen) combo->Close();
}
