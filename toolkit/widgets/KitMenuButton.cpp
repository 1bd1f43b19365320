/*
 * Builds the entries of bars and menus from description records, draws them, places their submenus
 * and carries out a choice. Pointer messages arrive in Message, which highlights the entry, closes
 * its siblings' submenus and opens its own or, for an entry without one, ends in SendOwnerMessage.
 * A choice is posted through the message queue before the input is given back, since giving it
 * back may close the menu that holds the entry. What an entry does depends largely on its parent's
 * type and on the highlighted and subMenuOpen flags. A thin entry builds its submenu shortly
 * before showing it and gives it up on closing.
 */
#include "toolkit/widgets/KitMenuButton.h"

#include <cstring>

#include "core/SystemHooks.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitControlArt.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/kit/KitSignal.h"

const char* KitMenuRecordText(const KitMenuDescriptionML* r) {
    if (r->textNumber != 0xFFFFFFFFu)
        if (const char* t = systemHooks().GetLang((int)r->textNumber)) return t;
    return r->text;
}

// A record with a submenu passes whatever its id, because SendOwnerMessage posts nothing for such
// an entry. For a command the highest signal counts: id 4087 reaches 128 + 65392 + 12 = 65532,
// while 4088 would reach 65548 and wrap to 12.
bool KitMenuRecordRefused(uint32_t idStyle, bool hasSubMenu) {
    return !hasSubMenu && KitMenuRecordId(idStyle) > kMenuMaxCommandId;
}

bool IsKitMenuBarType(unsigned char t) {
    return t == KitMenuBar::TypeBar || t == KitMenuBar::TypeDialogBar || t == KitMenuBar::TypeLowBar;
}

// The type byte is what makes the static_cast in KitMenuEntryOf valid, so a new entry class must
// carry one of these two types. Null gives false.
bool IsKitMenuEntry(const KitThing* t) {
    return t && (t->type == KitMenuButton::TypeMenuButton || t->type == KitMenuButton::TypeThinMenuButton);
}

KitMenuButton* KitMenuEntryOf(KitThing* t) { return IsKitMenuEntry(t) ? static_cast<KitMenuButton*>(t) : nullptr; }

bool KitMenuIsIconText(const char* t) {
    // The casts matter where char is signed, as a byte 0xFF would then compare as -1. The tests
    // run in order and stop at the first mismatch, so a shorter string is not read past its end.
    return t && (unsigned char)t[0] == 0xFF && (unsigned char)t[1] == 0xFF && t[2] == 0;
}

namespace {
void lineIn(KitScreen* scr, KitThing* t, int x1, int y1, int x2, int y2, unsigned short c, short width = 1) {
    scr->Line(t, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), width, 0);
}

// A one-bit picture drawn in one colour; the shared record stays as it is.
void drawInk(KitScreen* scr, KitThing* t, int x, int y, const KitBitmap& b, unsigned short colour) {
    KitBitmap ink = b;
    ink.colorWord = colour;
    scr->Bitmap(t, KitPoint((short)x, (short)y), &ink, 0, 0);
}

void post(unsigned short type, KitThing* target, KitThing* source, unsigned short data) {
    KitMessageQueue* q = KitThing::MessageQueue();
    // Without a queue the signal is dropped; the caller's change of state stays in place.
    if (!q) return;
    KitMessage m(type, target, source, data);
    q->Push(&m);
}
}

// ---- construction -------------------------------------------------------------

KitMenuButton::KitMenuButton(const KitMenuDescription* r)
    : KitThing(KitRect(0, 0, 100, 18), KitMenuRecordId(r->idStyle), KitMenuRecordStyle(r->idStyle)),
      KitTextThing(r->text, (unsigned short)(KitMenuRecordStyle(r->idStyle) & MenuStyleCopyText), 2) {
    // InitEntry comes first because it fixes the type and status bits that InitSignals may then
    // reduce. An entry given a submenu here skips InitSignals.
    InitEntry();
    if (r->subMenu) SetSubMenu(new KitMenu(r->subMenu, 0));
    else InitSignals();
}

KitMenuButton::KitMenuButton(const KitMenuDescriptionML* r, unsigned char buildSubMenu)
    : KitThing(KitRect(0, 0, 100, 18), KitMenuRecordId(r->idStyle), KitMenuRecordStyle(r->idStyle)),
      KitTextThing(KitMenuRecordText(r), (unsigned short)(KitMenuRecordStyle(r->idStyle) & MenuStyleCopyText), 2) {
    InitEntry();
    if (r->subMenu && buildSubMenu) SetSubMenu(new KitMenu(r->subMenu, 0, 0));
    else InitSignals();
}

KitMenuButton::~KitMenuButton() {
    // A shown submenu is a child of the presentation manager: it leaves the
    // screen with its entry rather than outliving it.
    if (subMenu && subMenu->parent) subMenu->parent->Remove(subMenu, 0);
    delete subMenu;
}

// Sets what all entries share. Draw takes colors[2] as the ink of an enabled entry at rest and
// colors[3] as the ink of a lit one.
void KitMenuButton::InitEntry() {
    type = TypeMenuButton;
    colors[2] = 0x5ACB;
    colors[3] = 0;
    AddStatus(StatusNonClient | StatusSizeable | StatusTransientInput | StatusInFront);
    RemoveStatus(StatusAcceptsFocus);
}

void KitMenuButton::InitSignals() {
    // Bit n of the mask stands for signal n: 0x0800 is 11, 0x0600 is 9 and 10, 0x0100 is 8. Bit 12
    // is not set here, so dots cleared in a group stay silent unless other code adds it.
    if (style & MenuStyleDotable) signalMask = 0x0800;
    else if (style & MenuStyleCheckable) signalMask = 0x0600;
    else if (style & MenuStyleEnabled) signalMask = 0x0100;
    else RemoveStatus(StatusSelectable);
}

KitThinMenuButton::KitThinMenuButton(const KitMenuDescriptionML* r) : KitMenuButton(r, 0) {
    // The base constructor has already stored TypeMenuButton through InitEntry, so this must come
    // after it. The close button inherits this constructor and therefore has the thin type too.
    type = TypeThinMenuButton;
    subMenuDescription = r->subMenu;
}

// ---- where the entry lies -------------------------------------------------------

bool KitMenuButton::InMenu() const { return parent && parent->type == KitMenu::TypeMenu; }

// A true result also vouches for the cast of parent to KitMenuBar that callers make next. An entry
// without a parent is neither on a bar nor in a menu.
bool KitMenuButton::OnBar() const { return parent && IsKitMenuBarType(parent->type); }

// Searches depth first: a child is compared before its own submenu is entered, so with duplicate
// ids the first one met wins. A thin entry is left out because its submenu goes away on closing,
// and a pointer into it would not last.
KitThing* KitMenuButton::Find(unsigned short idValue, int recursive) {
    if (type == TypeThinMenuButton || !subMenu) return nullptr;
    for (KitThing* c = subMenu->first; c; c = c->next) {
        if (c->id == idValue) return c;
        if (recursive)
            if (KitThing* f = c->Find(idValue, recursive)) return f;
    }
    return nullptr;
}

KitMenuButton* KitMenuButton::FindButton(const char* t) {
    if (!t) return nullptr;
    // The entry's own text is tried before its submenu, by an exact comparison that heeds case.
    if (text && std::strcmp(text, t) == 0) return this;
    if (type == TypeThinMenuButton || !subMenu) return nullptr;
    return subMenu->FindButton(t);
}

// ---- state -------------------------------------------------------------------------

void KitMenuButton::SetEnabled(int on) {
    if (on) {
        style |= MenuStyleEnabled;
        // Style and status change together: the style bit governs drawing and choice, the status
        // bit whether the entry is selectable.
        AddStatus(StatusSelectable);
    } else {
        style &= (unsigned short)~MenuStyleEnabled;
        RemoveStatus(StatusSelectable);
    }
}

void KitMenuButton::SetChecked(int on) {
    if (on) style |= MenuStyleChecked;
    else style &= (unsigned short)~MenuStyleChecked;
    // The mark has already changed here; an entry without an id or owner just has nobody to tell.
    // The old state is not compared, so checking a checked entry posts signal 9 again.
    if (!id || !owner) return;
    if (on && (signalMask & 0x0200)) post(SignalType(id, 9), owner, this, id);
    if (!on && (signalMask & 0x0400)) post(SignalType(id, 10), owner, this, id);
}

void KitMenuButton::SetDotted(int on) {
    if (on) {
        // The siblings are cleared before this entry is dotted, which keeps the group at one dot
        // at most. They are cleared through SetDotted(0), which does not come back here.
        RemoveSiblingDots();
        style |= MenuStyleDotted;
    } else {
        style &= (unsigned short)~MenuStyleDotted;
    }
    if (!id || !owner) return;
    if (on && (signalMask & 0x0800)) post(SignalType(id, 11), owner, this, id);
    if (!on && (signalMask & 0x1000)) post(SignalType(id, 12), owner, this, id);
}

// Finds the group by walking back to the entry after the previous separator, then forward to the
// next one. With A, B, separator, C, D, a dot on D clears C and leaves A and B alone. Siblings
// that are not entries are skipped and do not end the group.
void KitMenuButton::RemoveSiblingDots() {
    auto separator = [](KitThing* t) {
        return IsKitMenuEntry(t) && static_cast<KitMenuButton*>(t)->IsSeparator();
    };
    KitThing* from = this;
    while (from->prev && !separator(from->prev)) from = from->prev;
    for (KitThing* t = from; t && !separator(t); t = t->next)
        if (t != this && IsKitMenuEntry(t)) static_cast<KitMenuButton*>(t)->SetDotted(0);
}

void KitMenuButton::SetDot(bool on) {
    const unsigned short keep = signalMask;
    // Bits 11 and 12 are masked while the dot changes and restored afterwards, so this entry's own
    // signals stay quiet without losing its settings.
    signalMask &= (unsigned short)~0x1800;
    SetDotted(on ? 1 : 0);
    signalMask = keep;
}

void KitMenuButton::SetCheck(bool on) {
    const unsigned short keep = signalMask;
    signalMask &= (unsigned short)~0x0600;
    SetChecked(on ? 1 : 0);
    signalMask = keep;
}

void KitMenuButton::SetOwner(KitThing* o) {
    owner = o;
    // A thin entry usually has no submenu at this point; AllocateSubMenu hands the stored owner on
    // when it builds one.
    if (subMenu) subMenu->SetOwner(o);
}

// Takes ownership of the menu and disposes of the previous one, which is taken off its parent
// first. During construction the owner is still null; a later SetOwner passes the real one down.
void KitMenuButton::SetSubMenu(KitMenu* menu) {
    if (subMenu) {
        if (subMenu->parent) subMenu->parent->Remove(subMenu, 1);
        Destroy(subMenu);
    }
    subMenu = menu;
    subMenuOpen = 0;
    if (subMenu) subMenu->SetOwner(owner);
}

// ---- highlight and submenus ---------------------------------------------------------

void KitMenuButton::Highlight() {
    highlighted = 1;
    if (Screen()) Screen()->Invalidate(clipRect);
    Draw();
}

void KitMenuButton::UnHighlight() {
    // Returning early spares a redraw for entries that were not lit, which matters as
    // CloseMenuEntries calls this on a whole list.
    if (!highlighted) return;
    highlighted = 0;
    if (Screen()) Screen()->Invalidate(clipRect);
    Draw();
}

void KitMenuButton::CloseMenu() {
    if (!subMenuOpen) return;
    // Cleared before the submenu is removed, so that a nested call returns at once, and before
    // Draw, which paints an entry with an open submenu as lit.
    subMenuOpen = 0;
    if (subMenu) {
        // Hiding the submenu closes the submenus of its own entries.
        if (subMenu->parent) subMenu->parent->Remove(subMenu, 1);
        if (type == TypeThinMenuButton) {
            // Deleted after the messages already queued: a choice made in it
            // is queued with its entry as the source and would be purged.
            KitMenu* gone = subMenu;
            // Forgetting the pointer now lets AllocateSubMenu build a fresh menu on the next
            // opening, even while the old one still waits in the queue.
            subMenu = nullptr;
            KitPresentationManager* pm = Presentation();
            if (pm && MessageQueue()) {
                KitMessage d(MsgDestroy, pm, gone);
                MessageQueue()->Push(&d);
            } else {
                delete gone;
            }
        }
    }
    if (Screen()) Screen()->Invalidate(clipRect);
    Draw();
}

// This entry's submenu stays open; just the levels below it close.
void KitMenuButton::CloseSubSubMenus() {
    if (subMenu) subMenu->CloseSiblings(nullptr);
}

void KitMenuButton::OpenSubmenu() {
    // On a bar that is not active nothing happens, not even to the siblings. An entry that lies
    // neither on a bar nor in a menu goes straight to ShowSubmenu.
    if (OnBar()) {
        auto* bar = static_cast<KitMenuBar*>(parent);
        if (!bar->IsActive()) return;
        bar->CloseSiblings(this);
    } else if (InMenu()) {
        static_cast<KitMenu*>(parent)->CloseSiblings(this);
    }
    ShowSubmenu();
}

void KitThinMenuButton::OpenSubmenu() {
    // An inactive bar opens nothing, so nothing is built either.
    if (OnBar() && !static_cast<KitMenuBar*>(parent)->IsActive()) return;
    // Must precede the base call, because ShowSubmenu gives up when there is no submenu.
    if (subMenuDescription) AllocateSubMenu();
    KitMenuButton::OpenSubmenu();
}

void KitThinMenuButton::AllocateSubMenu() {
    // An existing submenu is kept, so repeated calls are harmless: a press and an opening can both
    // ask for it.
    if (!subMenuDescription || subMenu) return;
    subMenu = new KitMenu(const_cast<KitMenuDescriptionML*>(subMenuDescription), 0, 1);
    subMenu->SetOwner(owner);
}

// Places the submenu against the screen area S and then adds it to the presentation manager. It
// does nothing when there is no submenu, when it is already open or when no presentation manager
// is at hand.
void KitMenuButton::ShowSubmenu() {
    KitPresentationManager* pm = Presentation();
    if (!subMenu || subMenuOpen || !pm) return;
    const bool below = OnBar();
    const KitRect& e = fullRect;
    const KitRect S = pm->clientRect;
    KitRect r = subMenu->GetMinSize();
    if (below) r.MoveTo(e.left, (short)(e.bottom + 2));
    else r.MoveTo(e.right, (short)(e.top - 1));
    // The lowest 22 pixels are kept free. With S.bottom at 479, a side menu ending at 500 moves up
    // 44 to end at 456. A pull-down from a bar instead flips above its entry, and just when its
    // height is less than e.top - 1; otherwise it stays below.
    if (r.bottom >= S.bottom - 22) {
        if (!below) r.Shift(0, (short)(S.bottom - 23 - r.bottom));
        else if (r.bottom - r.top < e.top - 1) r.Shift(0, (short)(e.top - 2 - r.bottom));
    }
    if (r.right > S.right) {
        if (below) {
            r.Shift((short)(S.right - r.right), 0);
        } else {
            // A side menu that is too wide for the right flips to the left of its entry. With
            // S.right at 639 and an entry from 500 to 620, a menu 150 wide would end at 770, so it
            // moves to end at 497 and starts at 347.
            r.Shift((short)(e.left - 3 - r.right), 0);
            if (r.left < S.left) {
                // No room on the left either: the menu is set against the right edge, covering the
                // entry, or cut to the screen width when it is wider than the screen.
                if (r.right - r.left < S.right - S.left) {
                    r.Shift((short)(S.right - 3 - r.right), 0);
                } else {
                    r.left = (short)(S.left + 2);
                    r.right = (short)(S.right - 2);
                }
            }
        }
    }
    // The rectangle is sent before the menu is added, so it already has its place when it joins
    // the shown widgets.
    KitMessage resize(MsgResize, subMenu, this);
    resize.rect = r;
    subMenu->Message(resize);
    pm->Add(subMenu, 1);
    subMenuOpen = 1;
}

// ---- choosing -----------------------------------------------------------------------

void KitMenuButton::SendOwnerMessage() {
    if (HasSubMenu() || !owner) return;
    // A disabled entry posts nothing, yet the code below still gives the input back and closes the
    // menu.
    if (IsEnabled()) {
        if (style & MenuStyleCheckable) SetChecked(!IsChecked());
        else if (style & MenuStyleDotable) SetDotted(1);
        else if (id) post(SignalType(id), owner, this, id);
    }
    KitPresentationManager* pm = Presentation();
    if (!pm) return;
    // Read before the restore, since afterwards this entry may be gone; from there on the code
    // uses just the locals pm and menu.
    KitThing* menu = InMenu() ? parent : nullptr;
    pm->RestoreSavedInputThing();
    // A pop-up that does not take the focus never became the input thing,
    // so the restore does not tell it: it closes here. The restore may have
    // deleted a thin entry's menu (and this entry): it is looked for among
    // the shown widgets before it is touched.
    for (KitThing* c = pm->first; c && menu; c = c->next)
        if (c == menu) {
            menu->Message(KitMessage(MsgClose, menu, nullptr));
            break;
        }
}

// ---- messages -----------------------------------------------------------------------

unsigned short KitMenuButton::Message(const KitMessage& m) {
    KitScreen* scr = Screen();
    auto begin = [&] {
        if (scr) scr->BeginDraw(this);
    };
    // Works on the local scr and not on a member, so it can still run after SendOwnerMessage has
    // led to this entry being deleted.
    auto end = [&] {
        if (scr) scr->EndDraw();
    };
    switch (m.type) {
    case MsgHide:
        KitThing::Message(m);
        UnHighlight();
        CloseMenu();
        return 0;
    case MsgPointerDown: {
        begin();
        if (InMenu()) {
            static_cast<KitMenu*>(parent)->CloseSiblings(this);
        } else if (OnBar()) {
            auto* bar = static_cast<KitMenuBar*>(parent);
            // A press wakes the bar; from then on moving onto another bar entry opens its
            // pull-down through MsgPointerEnter.
            bar->SetActive(1);
            bar->CloseSiblings(this);
        }
        Highlight();
        if (HasSubMenu()) {
            // A second press on an open entry does not close its submenu, it folds the deeper
            // levels back.
            if (subMenuOpen) CloseSubSubMenus();
            else ShowSubmenu();
            if (InMenu()) CapturePointer();
        }
        // The launcher chooses by a press that comes with no real position.
        if (isMainMenu() && InMenu() && m.point.x < 0 && m.point.y < 0) SendOwnerMessage();
        end();
        return 0;
    }
    case MsgPointerUp:
        begin();
        if (status & StatusOwnsPointer) ReleasePointer();
        // Lifting the pen chooses only while the entry is still lit, so sliding off it first
        // cancels the choice. A bar entry with a submenu has nothing to do here, as the press has
        // opened it.
        if (highlighted) {
            if (!HasSubMenu()) {
                SendOwnerMessage();
            } else if (InMenu()) {
                static_cast<KitMenu*>(parent)->CloseSiblings(this);
                Highlight();
                if (subMenuOpen) CloseSubSubMenus();
                else ShowSubmenu();
            }
        }
        end();
        return 0;
    case MsgPointerEnter:
        begin();
        Highlight();
        // In a menu, entering an entry just lights it; its submenu waits for a press.
        if (OnBar()) OpenSubmenu();
        end();
        return 0;
    case MsgPointerExit:
        begin();
        highlighted = 0;
        // With its submenu open the entry is still drawn lit, so a redraw would change nothing.
        if (!subMenuOpen) {
            if (scr) scr->Invalidate(clipRect);
            Draw();
        }
        end();
        return 0;
    case MsgKeyDown: return 0;
    default: return KitThing::Message(m);
    }
}

unsigned short KitThinMenuButton::Message(const KitMessage& m) {
    // The submenu has to exist before the base handles the press, which shows it at once.
    if (m.type == MsgPointerDown && subMenuDescription) AllocateSubMenu();
    return KitMenuButton::Message(m);
}

// ---- drawing ------------------------------------------------------------------------

KitRect KitMenuButton::GetMinSize(unsigned char parentType) {
    KitScreen* scr = Screen();
    // For a text 50 pixels wide this gives 82 in a menu, 58 on a bar and 82 for a dotable entry on
    // an ordinary bar. A missing text counts as 0.
    int w = (scr && text ? scr->TextWidth(text, font, -1) : 0) + (parentType == KitMenu::TypeMenu ? 32 : 8);
    if (parentType == KitMenuBar::TypeBar && (style & MenuStyleDotable)) w += 24;
    return KitRect(0, 0, (short)w, IsSeparator() ? 0 : 23);
}

void KitMenuButton::DrawSliderButton(KitRect& r, KitBitmap* bitmap) {
    KitScreen* scr = Screen();
    if (!scr || !bitmap) return;
    const KitRect keep = clipRect;
    // The clip is narrowed to r for this one picture and then put back, so later drawing is not
    // cut.
    clipRect &= r;
    scr->Bitmap(this, KitPoint(r.left, r.top), bitmap, 0, 0);
    clipRect = keep;
}

void KitMenuButton::DrawMarks(bool lit) {
    KitScreen* scr = Screen();
    const KitRect& f = fullRect;
    // The submenu arrow takes the place of the check or dot mark. Its pale copy, two pixels lower,
    // is drawn first so that the arrow lies over it; a lit entry has none.
    if (InMenu() && HasSubMenu()) {
        const int x = f.right - 8, y = f.top + (f.Height() - gbdiamondBitmap.height) / 2;
        if (!lit) drawInk(scr, this, x, y + 2, gbdiamondBitmap, 0xE71C);
        drawInk(scr, this, x, y, gbdiamondBitmap, lit ? 0x0000 : 0x5ACB);
        return;
    }
    const bool on = (style & MenuStyleCheckable) ? IsChecked() : IsDotted();
    KitBitmap* mark = nullptr;
    if (style & MenuStyleCheckable) {
        if (IsEnabled()) mark = on ? &gbCheckBoxOnBitmap : &gbCheckBoxOffBitmap;
        else mark = on ? &gbCheckBoxOnDisBitmap : &gbCheckBoxOffDisBitmap;
    } else if (style & MenuStyleDotable) {
        if (IsEnabled()) mark = on ? &gbRadioButtonOnBitmap : &gbRadioButtonOffBitmap;
        else mark = on ? &gbRadioButtonOnDisBitmap : &gbRadioButtonOffDisBitmap;
    }
    if (!mark) return;
    int offset = (f.Height() - mark->height) / 2;
    // Rounds the offset down to an even number: height 23 and a mark of 13 give 5, which becomes
    // 4.
    offset -= offset & 1;
    scr->Bitmap(this, KitPoint((short)(f.left + 1), (short)(f.top + offset)), mark, 0, 0);
}

void KitMenuButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    const KitRect& f = fullRect;
    if (IsSeparator()) {
        const int y = (f.top + f.bottom) / 2;
        lineIn(scr, this, f.left, y, f.right, y, 0xB596);
        scr->EndDraw();
        return;
    }
    if (KitMenuIsIconText(text)) {
        scr->Bitmap(this, KitPoint(f.left, f.top), &gbSliderIconMenuNormalBitmap, 0, 0);
        scr->EndDraw();
        return;
    }
    // An open submenu keeps the entry lit after the pointer has moved into it, even if the entry
    // is disabled.
    const bool lit = (highlighted && IsEnabled()) || subMenuOpen;
    // The entry directly under the menu's top edge gets a shaded band instead of a plain fill.
    const bool first = InMenu() && f.top == parent->fullRect.top + 1;
    if (lit) {
        scr->InversionBkQD(this, f);
    } else if (OnBar() && parent->type != KitMenuBar::TypeDialogBar) {
        // The pattern is laid over the bar's full height, not just the entry's.
        scr->MenubarPatternBkQD(this, KitRect(f.left, parent->fullRect.top, f.right, parent->fullRect.bottom));
    } else if (first) {
        scr->Rectangle(this, f, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
        lineIn(scr, this, f.left, f.top, f.right, f.top, 0xE71C, 3);
        lineIn(scr, this, f.left + 3, f.top + 1, f.right - 3, f.top + 1, 0xFFFF);
        lineIn(scr, this, f.left + 2, f.top + 2, f.right - 2, f.top + 2, 0xF79E);
        lineIn(scr, this, f.left, f.top + 3, f.right, f.top + 3, 0xEF7D);
        lineIn(scr, this, f.left, f.top + 4, f.right, f.top + 4, 0xF7BE);
    } else {
        scr->Rectangle(this, f, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    }
    if (f.bottom >= KIT_VIRTUAL_YSIZE - 1) lineIn(scr, this, f.left, f.bottom, f.right, f.bottom, 0x8410);
    if (text) {
        KitColor ink(lit ? colors[3] : (IsEnabled() ? colors[2] : 0xE71C), 0xFFFF, 0);
        const int tw = scr->TextWidth(text, font, -1), th = scr->TextHeight(text, font);
        int x;
        if (OnBar()) {
            // Leaves the room on the left for the dot that GetMinSize has added. Other bar texts
            // are centred: a text of 50 in an entry of 80 starts 15 in, and one that does not fit
            // starts at 3.
            if (style & MenuStyleDotable) x = f.left + 25;
            else if (tw < f.Width()) x = f.left + (f.Width() - tw) / 2;
            else x = f.left + 3;
        } else {
            x = markColumn ? f.left + 25 : clientRect.left + 5;
        }
        const int y = clientRect.top + (clientRect.Height() - th) / 2 + 1;
        shadowMode = IsEnabled() && !lit ? 1 : 0;
        DrawText(KitPoint((short)x, (short)y), text, ink, font, -1);
    }
    DrawMarks(lit);
    scr->EndDraw();
}

void KitMenuCloseButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    // Disabled outranks highlighted, so a disabled button does not look pushed.
    const KitBitmap* face = !IsEnabled() ? &gbMenuCloseDisBitmap
                            : highlighted ? &gbMenuClosePushBitmap
                                          : &gbMenuCloseBitmap;
    scr->Bitmap(this, KitPoint(fullRect.left, fullRect.top), face, 0, 0);
    scr->EndDraw();
}
