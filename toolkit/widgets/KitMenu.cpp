#include "toolkit/widgets/KitMenu.h"

#include <cstring>

#include "apps/system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {
const char* menuText(const KitMenuDescriptionML* r) {
    if (r->textNumber != 0xFFFFFFFFu)
        if (const char* t = GetLang((int)r->textNumber)) return t;
    return r->text;
}

bool isEndRecord(uint32_t idStyle) { return idStyle == 0; }
}

// ---- entries ------------------------------------------------------------------

KitMenuButton::KitMenuButton(const KitMenuDescription* r)
    : KitThing(KitRect(0, 0, 100, 18), (unsigned short)(r->idStyle & 0xFFFF), (unsigned short)(r->idStyle >> 16)),
      KitTextThing(r->text, (unsigned short)((r->idStyle >> 16) & MenuStyleCopyText), 2) {
    InitEntry(id, style);
}

KitMenuButton::KitMenuButton(const KitMenuDescriptionML* r, unsigned char)
    : KitThing(KitRect(0, 0, 100, 18), (unsigned short)(r->idStyle & 0xFFFF), (unsigned short)(r->idStyle >> 16)),
      KitTextThing(menuText(r), (unsigned short)((r->idStyle >> 16) & MenuStyleCopyText), 2) {
    InitEntry(id, style);
}

void KitMenuButton::InitEntry(unsigned short, unsigned short) {
    type = TypeMenuButton;
    colors[2] = 0x5ACB;
    colors[3] = 0;
    AddStatus(StatusNonClient | StatusSizeable | StatusTransientInput | StatusInFront);
    RemoveStatus(StatusAcceptsFocus);
    if (style & MenuStyleEnabled) signalMask = 0x0100;
    else RemoveStatus(StatusSelectable);
}

void KitMenuButton::SetEnabled(int on) {
    if (on) {
        style |= MenuStyleEnabled;
        AddStatus(StatusSelectable);
    } else {
        style &= (unsigned short)~MenuStyleEnabled;
        RemoveStatus(StatusSelectable);
    }
}

KitRect KitMenuButton::GetMinSize(unsigned char parentType) {
    if (IsSeparator()) return KitRect(0, 0, 0, 0);
    KitScreen* scr = Screen();
    const int w = (scr && text ? scr->TextWidth(text, font, -1) : 0) + (parentType == KitMenu::TypeMenu ? 32 : 8);
    return KitRect(0, 0, (short)w, 23);
}

void KitMenuButton::SendOwnerMessage() {
    if (subMenu || !owner) return;
    if ((style & MenuStyleEnabled) && id) {
        KitMessage m((unsigned short)(128 + id * 16 + 8), owner, this, id);
        if (MessageQueue()) MessageQueue()->Push(&m);
    }
    if (Presentation()) Presentation()->RestoreSavedInputThing();
    // A pop-up that never became the input thing is not told by the
    // restore: it closes here.
    if (parent && parent->type == KitMenu::TypeMenu && parent->parent)
        parent->Message(KitMessage(MsgClose, parent, this));
}

unsigned short KitMenuButton::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
    case MsgPointerEnter:
        highlighted = 1;
        if (Screen()) Screen()->Invalidate(clipRect);
        Draw();
        return 0;
    case MsgPointerExit:
        highlighted = 0;
        if (Screen()) Screen()->Invalidate(clipRect);
        Draw();
        return 0;
    case MsgPointerUp:
        if (status & StatusOwnsPointer) ReleasePointer();
        if (highlighted) SendOwnerMessage();
        return 0;
    case MsgKeyDown: return 0;
    default: return KitThing::Message(m);
    }
}

void KitMenuButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    const KitRect& f = fullRect;
    if (IsSeparator()) {
        const short y = (short)((f.top + f.bottom) / 2);
        scr->Line(this, f.left, y, f.right, y, KitColor(0xB596, 0xB596, 0), 1, 0);
        scr->EndDraw();
        return;
    }
    const bool lit = highlighted && (style & MenuStyleEnabled);
    if (lit) scr->InversionBkQD(this, f);
    else scr->Rectangle(this, f, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    if (text) {
        KitColor ink(lit ? colors[3] : ((style & MenuStyleEnabled) ? colors[2] : 0xE71C), 0xFFFF, 0);
        const int th = scr->TextHeight(text, font);
        const short x = (short)(markColumn ? f.left + 25 : clientRect.left + 5);
        const short y = (short)(clientRect.top + (clientRect.Height() - th) / 2 + 1);
        shadowMode = (style & MenuStyleEnabled) && !lit ? 1 : 0;
        DrawText(KitPoint(x, y), text, ink, font, -1);
    }
    scr->EndDraw();
}

// ---- menus --------------------------------------------------------------------

void KitMenu::InitMenu(int focusFlag) {
    type = TypeMenu;
    clientRect = KitRect(1, 1, 97, 13);
    AddStatus(StatusViewport | StatusNonClient | StatusMoveable | StatusSizeable | StatusTransientInput |
              StatusInFront);
    if (focusFlag == 0) RemoveStatus(StatusAcceptsFocus);
}

KitMenu::KitMenu(KitMenuDescription* table, int focusFlag) : KitThing(KitRect(0, 0, 100, 20), 0, BorderNone) {
    InitMenu(focusFlag);
    for (const KitMenuDescription* r = table; r && !isEndRecord(r->idStyle); ++r) Add(new KitMenuButton(r), 0);
}

KitMenu::KitMenu(KitMenuDescriptionML* table, int focusFlag, unsigned char)
    : KitThing(KitRect(0, 0, 100, 20), 0, BorderNone) {
    InitMenu(focusFlag);
    int height = 5;
    for (const KitMenuDescriptionML* r = table; r && !isEndRecord(r->idStyle); ++r) {
        const bool separator = ((r->idStyle >> 16) & KitMenuButton::MenuStyleSeparator) != 0;
        height += separator ? 1 : 24;
        if (height > 528) break;
        Add(new KitMenuButton(r, 1), 0);
    }
}

KitRect KitMenu::GetMinSize() {
    int width = 0, height = 5;
    for (KitThing* c = first; c; c = c->next) {
        const KitRect m = static_cast<KitMenuButton*>(c)->GetMinSize(TypeMenu);
        if (m.right - m.left > width) width = m.right - m.left;
        height += m.bottom - m.top + 1;
    }
    return KitRect(0, 0, (short)(width + 3), (short)height);
}

void KitMenu::StackEntries() {
    short y = clientRect.top;
    for (KitThing* c = first; c; c = c->next) {
        const KitRect m = static_cast<KitMenuButton*>(c)->GetMinSize(TypeMenu);
        const KitRect r(clientRect.left, y, clientRect.right, (short)(y + m.bottom - m.top));
        c->Resize(r);
        c->clientRect = r;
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
    Message(resize);
    clientRect = KitRect((short)(r.left + 1), (short)(r.top + 1), (short)(r.right - 3), (short)(r.bottom - 7));
    pm->Add(this, 1);
    pm->SaveCurrentInputThing(this);
}

void KitMenu::SetOwner(KitThing* o) {
    for (KitThing* c = first; c; c = c->next)
        if (c->type == KitMenuButton::TypeMenuButton) static_cast<KitMenuButton*>(c)->SetOwner(o);
}

KitMenuButton* KitMenu::FindButton(const char* t) {
    if (!t) return nullptr;
    for (KitThing* c = first; c; c = c->next) {
        auto* b = static_cast<KitMenuButton*>(c);
        if (b->text && std::strcmp(b->text, t) == 0) return b;
    }
    return nullptr;
}

unsigned short KitMenu::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgClose:
    case MsgLoseFocus:
        KitThing::Message(m);
        if (parent) parent->Remove(this, 1);
        return 0;
    case MsgShow: {
        StackEntries();
        return KitThing::Message(m);
    }
    default: return KitThing::Message(m);
    }
}

void KitMenu::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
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
