/*
 * Builds a menu from a description table, sizes and stacks its entries, and handles its opening,
 * focus and closing. The constructors turn table records into child buttons; the menu then
 * measures those buttons for its own size and lays them out again whenever it is shown. Opening at
 * a point resizes the menu first, then adds it to the presentation manager and saves the input
 * thing. Closing and losing the focus take the same path: the entries shut their submenus before
 * the menu leaves its parent.
 */
#include "toolkit/widgets/KitMenu.h"

#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuKeys.h"

namespace {

bool wantsMarks(uint32_t idStyle) {
    return (KitMenuRecordStyle(idStyle) & (KitMenuButton::MenuStyleCheckable | KitMenuButton::MenuStyleDotable)) != 0;
}

}

void KitMenu::InitMenu(int focusFlag) {
    type = TypeMenu;
    // Keeps the entries inside the panel's frame, which Draw puts two pixels left of the full
    // right edge: for the initial width of 100 the frame is at 98 and the entries end at 97.
    clientRect = KitRect(1, 1, 97, 13);
    AddStatus(StatusViewport | StatusNonClient | StatusMoveable | StatusSizeable | StatusTransientInput |
              StatusInFront);
    if (focusFlag == 0) RemoveStatus(StatusAcceptsFocus);
}

KitMenu::KitMenu(KitMenuDescription* table, int focusFlag) : KitThing(KitRect(0, 0, 100, 20), 0, BorderNone) {
    InitMenu(focusFlag);
    bool marks = false;
    for (const KitMenuDescription* r = table; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        // Tested before the refusal, so a refused record that can be checked or dotted still gives
        // the other entries a mark column.
        marks |= wantsMarks(r->idStyle);
        if (KitMenuRecordRefused(r->idStyle, r->subMenu != nullptr)) continue;
        Add(new KitMenuButton(r), 0);
    }
    MarkColumns(marks);
}

KitMenu::KitMenu(KitMenuDescriptionML* table, int focusFlag, unsigned char thin)
    : KitThing(KitRect(0, 0, 100, 20), 0, BorderNone) {
    InitMenu(focusFlag);
    bool marks = false;
    int height = 5;
    for (const KitMenuDescriptionML* r = table; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        marks |= wantsMarks(r->idStyle);
        if (KitMenuRecordRefused(r->idStyle, r->subMenu != nullptr)) continue;
        // The height is reckoned before the button is created, so the entry that goes over the
        // limit is never allocated. Starting from 5, 21 ordinary entries reach 509; the 22nd would
        // make 533, past 528, and ends the menu there.
        height += (KitMenuRecordStyle(r->idStyle) & KitMenuButton::MenuStyleSeparator) ? 1 : 24;
        if (height > MaxHeight) break;
        KitMenuButton* entry = thin ? new KitThinMenuButton(r) : new KitMenuButton(r, 1);
        Add(entry, 0);
    }
    MarkColumns(marks);
}

void KitMenu::MarkColumns(bool marks) {
    if (!marks) return;
    for (KitThing* c = first; c; c = c->next)
        if (KitMenuButton* b = KitMenuEntryOf(c)) b->markColumn = 1;
}

KitMenuButton* KitMenu::FirstEntry() const { return KitMenuEntryOf(first); }

KitRect KitMenu::GetMinSize() {
    int width = 0, height = 5;
    bool arrows = false;
    for (KitThing* c = first; c; c = c->next) {
        KitMenuButton* b = KitMenuEntryOf(c);
        if (!b) continue;
        const KitRect m = b->GetMinSize(TypeMenu);
        if (m.right - m.left > width) width = m.right - m.left;
        // Rectangles include both edges, hence the added 1. Two entries measuring 0 to 23 give 5 +
        // 24 + 24 = 53.
        height += m.bottom - m.top + 1;
        arrows |= b->HasSubMenu() != 0;
    }
    // One entry with a submenu widens the whole menu: a widest entry of 80 gives 92 instead of 83.
    return KitRect(0, 0, (short)(width + (arrows ? 12 : 3)), (short)height);
}

void KitMenu::PositionButtons() {
    short y = clientRect.top;
    for (KitThing* c = first; c; c = c->next) {
        KitMenuButton* b = KitMenuEntryOf(c);
        if (!b) continue;
        const KitRect m = b->GetMinSize(TypeMenu);
        const KitRect r(clientRect.left, y, clientRect.right, (short)(y + m.bottom - m.top));
        b->Resize(r);
        // The next entry starts on the row after this one's last: from 1 to 24, then from 25.
        y = (short)(r.bottom + 1);
    }
}

void KitMenu::Popup(short x, short y) {
    KitPresentationManager* pm = Presentation();
    if (parent || !pm) return;
    KitRect r = GetMinSize();
    r.Shift(x, y);
    KitMessage resize(MsgResize, this, this);
    resize.rect = r;
    // Sent before the menu is added, so that it already has its place and size when the manager
    // takes it in.
    Message(resize);
    pm->Add(this, 1);
    pm->SaveCurrentInputThing(this);
}

void KitMenu::SetOwner(KitThing* o) {
    for (KitThing* c = first; c; c = c->next)
        if (KitMenuButton* b = KitMenuEntryOf(c)) b->SetOwner(o);
}

KitMenuButton* KitMenu::FindButton(const char* t) {
    if (!t) return nullptr;
    for (KitThing* c = first; c; c = c->next)
        if (KitMenuButton* b = KitMenuEntryOf(c))
            if (KitMenuButton* found = b->FindButton(t)) return found;
    return nullptr;
}

void KitMenu::CloseSiblings(KitMenuButton* except) { CloseMenuEntries(this, except); }

unsigned short KitMenu::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgClose:
    case MsgLoseFocus:
        // The base handles the message while the menu is still attached. Removal from the parent
        // comes last, and is skipped when there is no parent.
        KitThing::Message(m);
        for (KitThing* c = first; c; c = c->next)
            if (KitMenuButton* b = KitMenuEntryOf(c)) b->CloseMenu();
        // The launcher redraws its own screen.
        if (parent) parent->Remove(this, isMainMenu() ? 0 : 1);
        return 0;
    case MsgShow:
        // The entries need their rectangles before the base handles the show.
        PositionButtons();
        return KitThing::Message(m);
    case MsgGainFocus:
        KitThing::Message(m);
        for (KitThing* c = first; c; c = c->next) {
            KitMenuButton* b = KitMenuEntryOf(c);
            // Highlights the first entry that can be chosen by sending it the message of an
            // entering pointer; separators and disabled entries are passed over. If none
            // qualifies, nothing is highlighted.
            if (b && b->IsEnabled() && !b->IsSeparator()) {
                b->Message(KitMessage(MsgPointerEnter, b, this));
                break;
            }
        }
        return 0;
    case MsgParentResized:
        if (QDIsResizeable() && parent) {
            KitRect r = fullRect;
            MoveIntoParentRect(r, parent->clientRect);
            KitMessage resize(MsgResize, this, this);
            resize.rect = r;
            KitThing::Message(resize);
        }
        return 0;
    case MsgKeyDown: MenuKeyHandler((short)m.data); return 0;
    case MsgSidewayError:
        // SetOwner gives each entry the same owner, so the first entry's owner is enough to find
        // the receiver. In other menus the message ends here.
        if (isMainMenu())
            if (KitMenuButton* b = FirstEntry())
                if (b->owner) return b->owner->Message(m);
        return 0;
    default: return KitThing::Message(m);
    }
}

void KitMenu::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
    // The shadow fades outwards, and each lower row starts one pixel further right. In a menu from
    // (0, 0) to (100, 60) the panel takes 0 to 98 by 0 to 56, leaving rows 57 to 60 and columns 99
    // and 100 for the shadow.
    line(L + 1, B - 3, R, B - 3, 0x7BCF);
    line(L + 2, B - 2, R, B - 2, 0x9CD3);
    line(L + 3, B - 1, R, B - 1, 0xCE59);
    line(L + 4, B, R, B, 0xEF5D);
    line(R - 1, T + 1, R - 1, B - 1, 0xCE59);
    line(R, T + 2, R, B, 0xEF5D);
    scr->Rectangle(this, KitRect(L, T, (short)(R - 2), (short)(B - 4)), KitColor(0x8410, 0xFFFF, KitColor::Fill), 1, 0,
                   0);
    DrawChildren();
    scr->EndDraw();
}

void MoveIntoParentRect(KitRect& r, KitRect parent) {
    // The bottom edge is looked at only once the right edge has been found too far out. With a
    // parent right of 319, a menu from 280 to 340 shifts by -23 to 257 to 317.
    if (r.right <= parent.right) return;
    r.Shift((short)(parent.right - 2 - r.right), 0);
    if (r.bottom > parent.bottom) r.Shift(0, (short)(parent.bottom - 23 - r.bottom));
}
