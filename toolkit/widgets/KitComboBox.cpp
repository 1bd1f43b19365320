#include "toolkit/widgets/KitComboBox.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitFieldArt.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/kit/KitSignal.h"

namespace {
constexpr unsigned short kOpenButtonStyle = 0x8010;
constexpr unsigned short kPromptStyle = 0x2041;
constexpr unsigned short kNormalInk = 0x5ACB, kFocusedInk = 0x0000;
// Below the closed line an open list needs the gap to its first entry, one
// 24-pixel entry and its bottom edge.
constexpr short kFittedEntryRoom = 5 + 24 + 6;

void comboLine(KitScreen* scr, KitThing* t, int x1, int y1, int x2, int y2, unsigned short c, short width = 1) {
    scr->Line(t, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), width, 0);
}

void comboFrame(KitScreen* scr, KitThing* t, int l, int top, int r, int b, unsigned short edge, unsigned short fill) {
    scr->Rectangle(t, KitRect((short)l, (short)top, (short)r, (short)b), KitColor(edge, fill, KitColor::Fill), 1, 0,
                   0);
}

// The text of a combo line: vertically centred, aligned by style, in the
// lit colour without shadow or in the normal colour with it.
void drawLineText(KitPrompt* p, bool lit) {
    KitScreen* scr = KitThing::Screen();
    if (!p->text) return;
    const KitRect& c = p->clientRect;
    const int tw = scr->TextWidth(p->text, p->font, -1), th = scr->TextHeight(p->text, p->font);
    const int y = c.top + (c.Height() - th) / 2;
    int x;
    if (p->style & KitPrompt::StyleLeftAligned) x = c.left + 1;
    else if (p->style & KitPrompt::StyleRightAligned) x = c.right - tw - 1;
    else x = c.left + (c.Width() - tw) / 2;
    KitColor ink(lit ? kFocusedInk : kNormalInk, 0xFFFF, 0);
    const int keep = p->shadowMode;
    p->shadowMode = lit ? 0 : 1;
    const KitRect clip = p->clipRect;
    p->clipRect &= c;
    p->DrawText(KitPoint((short)x, (short)y), p->text, ink, p->font, -1);
    p->clipRect = clip;
    p->shadowMode = keep;
}
}

// ---- open button ------------------------------------------------------------

KitComboBoxOpenButton::KitComboBoxOpenButton(KitRect& rect, unsigned short idValue)
    : KitBitmapButton(rect, &gbArrowDown, idValue, kOpenButtonStyle, TypeBitmapButton, 0) {
    RemoveStatus(StatusAcceptsFocus);
}

void KitComboBoxOpenButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    if (IsLocked()) style |= StylePressed;
    const bool pressed = IsShownPressed();
    scr->BeginDraw(this);
    scr->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    scr->Bitmap(this, KitPoint(fullRect.left, fullRect.top), pressed ? &gbComboBoxOpenBtn_select : &gbComboBoxOpenBtn,
                0, 0);
    if (bitmap) {
        const int x = clientRect.left + (clientRect.Width() - bitmap->width) / 2;
        const int y = clientRect.top + (clientRect.Height() - bitmap->height) / 2;
        KitBitmap arrow = *bitmap;
        if (!pressed) {
            arrow.colorWord = 0xE71C;
            scr->Bitmap(this, KitPoint((short)x, (short)(y + 2)), &arrow, 0, 0);
        }
        arrow.colorWord = pressed ? 0x0000 : 0x5ACB;
        scr->Bitmap(this, KitPoint((short)x, (short)y), &arrow, 0, 0);
    }
    scr->EndDraw();
}

// ---- prompt -----------------------------------------------------------------

KitComboBoxPrompt::KitComboBoxPrompt(const KitRect& rect, unsigned short styleValue)
    : KitPrompt(rect, nullptr, 0, styleValue, nullptr, nullptr, 1, 0xE71C, ShadowDown) {
    clientRect.left = (short)(fullRect.left + 11);
    font = GetDefaultFont(3);
    AddStatus(StatusNonClient);
}

void KitComboBoxPrompt::DrawBk(const KitRect& r, int focused) {
    KitScreen* scr = Screen();
    if (!scr) return;
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    auto px = [&](int x, int y, unsigned short c) { scr->PutPixel(this, (short)x, (short)y, c, 0); };
    if (!focused) {
        comboFrame(scr, this, L, T, R, B, 0x8410, 0xFFFF);
        px(L, T, 0xFFFF);
        px(L, B, 0xFFFF);
        px(L + 1, T, 0xC618);
        px(L, T + 1, 0xC618);
        px(L + 1, B, 0xC618);
        px(L, B - 1, 0xC618);
        const int l = L + 1, t = T + 1, rr = R - 1, b = B - 1;
        comboLine(scr, this, l, t, l, b, 0xE73C);
        comboLine(scr, this, l, b, rr, b, 0xEF7D);
        comboLine(scr, this, rr, t, rr, b, 0xDEFB);
        comboLine(scr, this, l, t, rr, t, 0xDEDB, 3);
        comboLine(scr, this, l + 3, t + 1, rr - 3, t + 1, 0xFFFF);
        comboLine(scr, this, l + 1, t + 2, rr - 1, t + 2, 0xF7BE);
        comboLine(scr, this, l + 1, t + 3, rr - 1, t + 3, 0xEF7D);
        comboLine(scr, this, l + 1, t + 4, rr - 1, t + 4, 0xF79E);
        comboLine(scr, this, l + 1, t + 5, rr - 1, t + 5, 0xF7BE);
        comboLine(scr, this, l + 1, t + 6, l + 1, b - 1, 0xF7BE);
        comboLine(scr, this, rr - 1, t + 6, rr - 1, b - 1, 0xF7BE);
        px(l + 1, t + 1, 0xEF5D);
        px(l + 2, t + 1, 0xEF5D);
        px(l, t, 0x8410);
        px(l, b, 0x8410);
        px(l + 1, t, 0xD69A);
        px(l, t + 1, 0xD69A);
        px(l + 1, b, 0xD69A);
        px(l, b - 1, 0xD69A);
        return;
    }
    comboFrame(scr, this, L, T, R, B, 0x2C15, 0x2C15);
    comboLine(scr, this, L, B, R, B, 0xBDB7);
    px(L, T, 0xFFFF);
    px(L, B, 0xFFFF);
    px(L + 1, T, 0x9E5C);
    px(L, T + 1, 0x9E5C);
    px(L + 1, B, 0x6DDB);
    px(L, B - 1, 0x6DDB);
    comboLine(scr, this, L + 2, T + 1, R - 2, T + 1, 0x66FF);
    comboFrame(scr, this, L + 1, T + 2, R - 1, B - 2, 0x34D9, 0x2C15);
    px(L + 1, B - 2, 0x2C15);
    comboFrame(scr, this, L + 2, T + 3, R - 2, B - 3, 0x3D7B, 0x2C15);
    comboFrame(scr, this, L + 3, T + 4, R - 3, B - 4, 0x4E3D, 0x2C15);
    comboFrame(scr, this, L + 4, T + 5, R - 4, B - 5, 0x5EBF, 0x5EBF);
    comboFrame(scr, this, L + 4, T + 7, R - 4, B - 7, 0x66FF, 0x66FF);
}

void KitComboBoxPrompt::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    scr->BeginDraw(this);
    DrawBk(fullRect, focusedLook);
    drawLineText(this, focusedLook != 0);
    if (first) DrawChildren();
    scr->EndDraw();
}

// ---- item line --------------------------------------------------------------

KitComboBoxItemPrompt::KitComboBoxItemPrompt(const KitRect& rect, const char* s, unsigned short idValue,
                                             unsigned short styleValue)
    : KitPrompt(rect, s, idValue, styleValue, nullptr, nullptr, 1, 0xE71C, ShadowDown) {
    font = GetDefaultFont(3);
    InitItem();
}

KitComboBoxItemPrompt::KitComboBoxItemPrompt(short x, short y, short width, const char* s, unsigned short idValue,
                                             unsigned short styleValue, KitFont* f)
    : KitPrompt(x, y, width, s, idValue, styleValue, f ? f : GetDefaultFont(3), nullptr, nullptr, 1, 0xE71C,
                ShadowDown) {
    InitItem();
}

KitComboBoxItemPrompt::KitComboBoxItemPrompt(short x, short y, const char* s, unsigned short idValue,
                                             unsigned short styleValue, KitFont* f)
    : KitPrompt(x, y, s, idValue, styleValue, f ? f : GetDefaultFont(3), nullptr, nullptr, 1, 0xE71C, ShadowDown) {
    InitItem();
}

void KitComboBoxItemPrompt::InitItem() {
    fullRect.bottom = (short)(fullRect.top + Height - 1);
    clientRect = clipRect = fullRect;
    clientRect.left = (short)(fullRect.left + 10);
}

void KitComboBoxItemPrompt::DrawBk(const KitRect& r, int selected) {
    KitScreen* scr = Screen();
    if (!scr) return;
    if (selected) {
        scr->InversionBkQD(this, r);
        return;
    }
    scr->Rectangle(this, r, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    comboLine(scr, this, r.left, r.top, r.left, r.bottom, 0xF79E);
    comboLine(scr, this, r.right, r.top, r.right, r.bottom, 0xF79E);
}

void KitComboBoxItemPrompt::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr) return;
    const bool lit = (status & StatusCurrent) != 0;
    scr->BeginDraw(this);
    DrawBk(fullRect, lit);
    drawLineText(this, lit);
    if (first) DrawChildren();
    scr->EndDraw();
}

// ---- combo box --------------------------------------------------------------

KitComboBox::KitComboBox(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitVertList(rect, idValue, styleValue) {
    InitCombo();
}

void KitComboBox::InitCombo() {
    type = TypeComboBox;
    isOpen = 0;
    openHeight = fullRect.Height();
    pressing = 0;
    pressedItemId = 0;
    KitRect none(0, 0, 0, 0);
    openButton = new KitComboBoxOpenButton(none, KitComboBoxOpenButton::IdFor(id));
    openButton->AddStatus(StatusNonClient);
    prompt = new KitComboBoxPrompt(none, kPromptStyle);
    KitThing::Add(openButton, 0);
    KitThing::Add(prompt, 0);
    CalcCloseHeight();
    clientRect.left = (short)(fullRect.left + 1);
    clientRect.right = (short)(fullRect.right - 3);
    // An open list longer than its height shows its bar, however it was
    // filled: entries added one by one (the list editor's sort counts) came
    // without one, and those below the edge were out of the pen's reach.
    // Closed, the line shows none (WithoutAutoBarWhileClosed).
    scrollMode |= ScrollVerticalAuto;
}

void KitComboBox::CalcCloseHeight() {
    closedHeight = ClosedHeight;
    if (isOpen) return;
    const short T = fullRect.top;
    fullRect.bottom = (short)(T + 25);
    clientRect.top = (short)(T + 31);
    clientRect.bottom = (short)(T + openHeight - 6);
    KitRect button((short)(fullRect.right - 26), T, fullRect.right, (short)(T + 25));
    openButton->Resize(button);
    KitRect line(fullRect.left, T, (short)(openButton->fullRect.left - 1), (short)(T + 25));
    prompt->Resize(line);
    prompt->clientRect.left = (short)(line.left + 11);
}

void KitComboBox::AutoFitHeight(bool byFont) {
    openHeight = 36;
    if (byFont) openHeight = (short)(openHeight + KitStringTextHeight(7));
    for (KitThing* c = first; c; c = c->next)
        if (c->type == KitPrompt::TypePrompt && c != prompt) openHeight = (short)(openHeight + c->fullRect.Height());
    Resize(KitRect(fullRect.left, fullRect.top, fullRect.right, (short)(fullRect.top + openHeight)));
}

KitRect KitComboBox::ClosedRect() const {
    return KitRect(fullRect.left, fullRect.top, fullRect.right, (short)(fullRect.top + closedHeight - 1));
}

template <class F>
void KitComboBox::WithoutAutoBarWhileClosed(F f) {
    const unsigned char keep = scrollMode;
    if (!isOpen) scrollMode &= (unsigned char)~ScrollVerticalAuto;
    f();
    scrollMode = keep;
}

void KitComboBox::Add(KitThing* thing, int redraw) {
    if (!thing) return;
    WithoutAutoBarWhileClosed([&] { KitVertList::Add(thing, redraw); });
}

void KitComboBox::AddToEnd(KitThing* thing, int redraw) {
    if (!thing) return;
    WithoutAutoBarWhileClosed([&] { KitVertList::AddToEnd(thing, redraw); });
}

int KitComboBox::Clear() {
    if (prompt) {
        prompt->DataSet("");
        if (prompt->IsVisible()) prompt->Draw();
    }
    return KitVertList::Clear();
}

void KitComboBox::FitEntriesToClient() {
    for (KitThing* c = first; c; c = c->next) {
        if (c->type != KitPrompt::TypePrompt || (c->status & StatusNonClient)) continue;
        KitRect line = c->fullRect;
        line.right = clientRect.right;
        c->Resize(line);
    }
}

void KitComboBox::Resize(KitRect r) {
    if (r.left == fullRect.left && r.right == fullRect.right) {
        WithoutAutoBarWhileClosed([&] { KitVertList::Resize(r); });
        FitEntriesToClient();
        return;
    }
    KitVertList::Resize(r);
    if (openButton) {
        KitRect b((short)(r.right - 26), openButton->fullRect.top, r.right, openButton->fullRect.bottom);
        openButton->Resize(b);
    }
    if (prompt && openButton) {
        KitRect p(fullRect.left, prompt->fullRect.top, (short)(openButton->fullRect.left - 1), prompt->fullRect.bottom);
        prompt->Resize(p);
    }
    PositionChildren();
}

void KitComboBox::TakeCurrentItem() {
    auto* item = dynamic_cast<KitPrompt*>(selected);
    if (!item || !prompt) return;
    prompt->DataSet(item->GetText());
    prompt->SetFont(item->font);
    if (prompt->IsVisible()) prompt->Draw();
}

void KitComboBox::Open() {
    isOpen = 1;
    openedIndex = GetSelectedIndex();
    if (parent) parent->Add(this, 0);
    // The open list ends where its parent shows no more (a pane above a tab
    // strip cut its last entries and its frame off); its bar then reaches
    // the entries below. A list with no room there for one entry keeps its
    // height.
    short bottom = (short)(fullRect.top + openHeight - 1);
    fittedFrom = 0;
    if (parent && bottom > parent->clipRect.bottom &&
        parent->clipRect.bottom - fullRect.top + 1 >= closedHeight + kFittedEntryRoom) {
        fittedFrom = openHeight;
        bottom = parent->clipRect.bottom;
    }
    Resize(KitRect(fullRect.left, fullRect.top, fullRect.right, bottom));
    clientRect.bottom = (short)(fullRect.bottom - 5);
    UpdateChildClipping();
    // The scroll bar took its place from the client as the resize left it,
    // which ran as far below the list as the closed client did: placed again
    // along the open client, its down arrow and thumb stay inside the list.
    MessageChildren(KitMessage(MsgParentResized, nullptr, this));
    // A press on the line's text gave the focus to the box itself: the
    // current entry takes it back, so that it shows lit and the keys go on
    // from it (before the box is marked for drawing, which the entry's own
    // drawing would take up).
    if (selected && (status & StatusCurrent) && !(selected->status & StatusCurrent)) MoveFocusTree(selected);
    if (Screen()) Screen()->Invalidate(fullRect);
    // A bar that comes now narrows the client: the entries' clipping
    // follows, or an entry drawn alone (lit by a key) would cover the bar.
    if (CheckAutoScroll()) {
        // The entries end at the bar instead of running on under it.
        FitEntriesToClient();
        UpdateChildClipping();
    }
    ScrollCurrentIntoView(0);
    CapturePointer();
    Draw();
}

void KitComboBox::Close() {
    if (!isOpen) return;
    ReleasePointer();
    isOpen = 0;
    // An entry reached with the keys while open is chosen now.
    if (keyChoice) {
        keyChoice = 0;
        TellParent();
    }
    openHeight = fittedFrom ? fittedFrom : fullRect.Height();
    fittedFrom = 0;
    Resize(ClosedRect());
    if (parent && parent->IsVisible() && Screen()) {
        Screen()->BeginDraw(parent);
        parent->Draw();
        Screen()->EndDraw();
    }
}

void KitComboBox::Toggle() {
    if (isOpen) Close();
    else Open();
}

bool KitComboBox::KeyInOpenList(unsigned short key) {
    if (!isOpen) return false;
    if (key == 27 && keyChoice) {
        // Esc takes back what the keys moved to: the entry of the opening
        // is current again.
        ReleasePointer();
        keyChoice = 0;
        SetSelected(openedIndex);
        TakeCurrentItem();
    }
    if (key == 13 || key == 27) {
        Close();
        return true;
    }
    if (key < 604 || key > 607 || !selected) return false;
    // The open list holds the pointer, and with it the input: the focus
    // goes to the entry with the hold let go (else letting go later would
    // give the input back to the entry current at the opening), then the
    // list holds the pointer again, so that a press outside still closes it.
    ReleasePointer();
    KitThing* to = key == 604 ? PageUp() : key == 605 ? PageDown() : key == 606 ? SelectPrevious() : SelectNext();
    CapturePointer();
    if (!to) return true;
    // The entry is current at once (its focus signal comes later, through
    // the queue), so a second key goes on from it; the list follows it and
    // stays open. The parent hears of the choice when the list closes: told
    // now, it could rebuild its rows under the open list.
    selected = to;
    keyChoice = 1;
    ScrollCurrentIntoView(1);
    TakeCurrentItem();
    return true;
}

unsigned short KitComboBox::Message(const KitMessage& m) {
    if (openButton && m.type == SignalType(openButton->id, 8)) {
        Message(KitMessage(MsgToggle, this, this));
        return 0;
    }
    switch (m.type) {
    case MsgToggle: Toggle(); return 0;
    case MsgShow:
        isOpen = 0;
        CalcCloseHeight();
        Resize(ClosedRect());
        if (!selected) SetSelected((short)0);
        TakeCurrentItem();
        return KitVertList::Message(m);
    case MsgPointerDown: {
        const bool captured = isOpen && (status & StatusOwnsPointer);
        ReleasePointer();
        if (captured && !fullRect.Contains(m.point)) {
            Close();
            KitMessage again = m;
            again.target = nullptr;
            if (MessageQueue()) MessageQueue()->Push(&again);
            return 0;
        }
        pressing = 1;
        // A press inside the open list goes again to the line or bar under
        // the pen, now that the box no longer holds the pointer; at once,
        // not behind the queue, where the release of a quick tap, queued
        // with its press, would come first and the entry would be lost.
        if (captured) {
            if (KitPresentationManager* pm = Presentation()) {
                KitMessage again = m;
                again.target = nullptr;
                // The same press: no release is made up for a pen down.
                pm->penDown = 0;
                pm->DispatchMessage(pm, &again);
            }
        }
        return 0;
    }
    case MsgPointerUp: {
        ReleasePointer();
        // A tap on the line's text opens and closes the list as its arrow
        // does. The focus reaching the current entry on the press signals
        // like a tap on that entry: that is taken as before, then the list
        // opens or closes unless that already did it.
        const bool onLine = pressing && prompt && prompt->fullRect.Contains(m.point);
        const int wasOpen = isOpen;
        pressing = 0;
        if (pressedItemId) {
            KitThing* item = Find((unsigned short)pressedItemId, 0);
            if (item) {
                // Another entry than the one the keys reached: the list tells
                // its parent of it itself.
                if (item != selected) keyChoice = 0;
                KitMessage clicked(SignalType(item->id, 1), this, item, item->id);
                KitVertList::Message(clicked);
            }
            TakeCurrentItem();
            if (isOpen) Close();
            pressedItemId = 0;
        } else if (selected && selected->fullRect.Contains(m.point)) {
            Message(KitMessage(MsgToggle, this, this));
        }
        const unsigned short answer = KitVertList::Message(m);
        if (onLine && isOpen == wasOpen) Message(KitMessage(MsgToggle, this, this));
        return answer;
    }
    case MsgGainFocus:
        KitVertList::Message(m);
        if (Screen()) Screen()->Invalidate(fullRect);
        Draw();
        return 0;
    case MsgLoseFocus:
        ReleasePointer();
        KitVertList::Message(m);
        if (isOpen) {
            Close();
        } else {
            // Marked for drawing, or the line keeps its lit look: a draw
            // paints only what is marked.
            if (Screen()) Screen()->Invalidate(fullRect);
            Draw();
        }
        return 0;
    case MsgKeyDown:
        if (KeyInOpenList(m.data)) return 0;
        if (m.data >= 604 && m.data <= 607) ReleasePointer();
        break;
    default: break;
    }
    if (m.type >= 128 && m.type <= 16383 && m.source && m.source->parent == this) {
        unsigned short signalId = 0, n = 0;
        SeparateSignal((short)m.type, signalId, n);
        if (pressing && n == 1) {
            pressedItemId = m.source->id;
            return 0;
        }
        // The focus signal of the current entry of an open list, not pressed
        // (the keys moved to it, or the opening gave it the focus): nothing
        // was chosen, and the list stays open.
        if (n == 1 && isOpen && m.source == selected && !pendingSignal) return 0;
    }
    const unsigned short answer = KitVertList::Message(m);
    if (answer == 1) {
        TakeCurrentItem();
        if (isOpen) Close();
    }
    return answer;
}

// ---- drawing ----------------------------------------------------------------

void KitComboBox::DrawBk(const KitRect& r) { DrawPopupPanel(this, r, (short)(clientRect.top - 6), false); }

void KitComboBox::DrawFrame(int) { DrawBk(fullRect); }

void KitComboBox::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    scr->Rectangle(this, clientRect, KitColor(colors[0], colors[0], KitColor::Fill), 0, 0, 0);
    if (isOpen) {
        DrawChildren();
        DrawFrame(0);
    } else {
        if (openButton) openButton->Draw();
        if (prompt) {
            prompt->focusedLook = (status & StatusCurrent) ? 1 : 0;
            prompt->Draw();
        }
    }
    scr->EndDraw();
}
