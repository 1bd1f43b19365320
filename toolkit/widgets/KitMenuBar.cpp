/*
 * Lays a row of menu buttons across the top of a parent window, below its title if it has one, and
 * closes their menus when the focus goes elsewhere. The bar type sets the height, the margins and
 * the way the background is drawn. Showing the bar hands the parent to the entries as their owner,
 * then sizes the bar and places the buttons, in that order, because the button positions are taken
 * from the bar's rectangle. The setters find an entry by id and pass the change on to it.
 */
#include "toolkit/widgets/KitMenuBar.h"

#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuKeys.h"


KitMenuBar::KitMenuBar(KitMenuDescriptionML* table, unsigned char barType) : KitThing(0, BorderNone) {
    InitMenuBar(table, barType);
}

KitMenuBar::KitMenuBar(KitMenuDescription* table, unsigned char barType) : KitThing(0, BorderNone) {
    InitBar(barType);
    for (const KitMenuDescription* r = table; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        if (KitMenuRecordRefused(r->idStyle, r->subMenu != nullptr)) continue;
        Add(new KitMenuButton(r), 0);
    }
}

void KitMenuBar::InitBar(unsigned char barType) {
    // Must be set before the rectangles below, since HeightForType reads it.
    type = barType;
    id = 0;
    // Swaps the border kind held in the low five bits for the raised one and keeps the other bits
    // of BorderNone.
    style = (unsigned short)((BorderNone & ~0x1F) | BorderRaised);
    AddStatus(StatusNonClient | StatusSizeable | StatusMoveable | StatusTransientInput | StatusInFront);
    // A provisional width; SizeToParent replaces it with the parent's once the bar is shown.
    fullRect = clientRect = clipRect = KitRect(0, 0, 319, HeightForType());
    active = 0;
}

void KitMenuBar::InitMenuBar(KitMenuDescriptionML* table, unsigned char barType) {
    InitBar(barType);
    for (const KitMenuDescriptionML* r = table; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        if (KitMenuRecordRefused(r->idStyle, r->subMenu != nullptr)) continue;
        const unsigned short entryId = KitMenuRecordId(r->idStyle);
        KitMenuButton* entry;
        // The record's id chooses the class of the button: two reserved ids get the close button
        // and the thin entry, and other ids an ordinary entry.
        if (entryId == kMenuCloseId) entry = new KitMenuCloseButton(r);
        else if (entryId == kMenuThinId) entry = new KitThinMenuButton(r);
        else entry = new KitMenuButton(r, 1);
        Add(entry, 0);
    }
    active = 0;
}

// The distance from top to bottom edge, not a count of rows: as both edges belong to the bar, 27
// means 28 rows.
short KitMenuBar::HeightForType() const {
    if (type == TypeDialogBar) return 31;
    if (type == TypeLowBar) return 17;
    return 27;
}

KitMenuButton* KitMenuBar::FirstEntry() const { return KitMenuEntryOf(first); }

// ---- layout --------------------------------------------------------------------

void KitMenuBar::SizeToParent() {
    if (!parent) return;
    // The bar spans the parent's full width and starts under the first title found among the
    // parent's children. With a parent top of 50 and a title height of 20, an ordinary bar runs
    // from 70 to 97.
    KitRect r = parent->fullRect;
    for (KitThing* c = parent->first; c; c = c->next)
        if (c->type == KitTitle::TypeTitle) {
            r.top = (short)(r.top + static_cast<KitTitle*>(c)->titleHeight);
            break;
        }
    r.bottom = (short)(r.top + HeightForType());
    KitMessage resize(MsgResize, this, this);
    resize.rect = r;
    Message(resize);
}

void KitMenuBar::PositionButtons() {
    const bool dialog = type == TypeDialogBar;
    short x = (short)(fullRect.left + (dialog ? 4 : 2));
    const short y = (short)(fullRect.top + (dialog ? 5 : 2));
    for (KitThing* c = first; c; c = c->next) {
        KitMenuButton* b = KitMenuEntryOf(c);
        if (!b) continue;
        KitRect r;
        // Pinned to the right end as a 24 x 24 square, the size of its picture. It leaves x alone,
        // so its place in the table does not move the other entries.
        if (b->id == kMenuCloseId) {
            r = KitRect((short)(fullRect.right - 25), (short)(fullRect.top + 2), (short)(fullRect.right - 2),
                        (short)(fullRect.top + 25));
        } else {
            const KitRect m = b->GetMinSize(TypeBar);
            // From x 2, an entry measuring 40 across ends at 44 and occupies 3 to 44; the next one
            // starts at 45. An entry that would run past the client area is cut two pixels before
            // its right edge.
            short right = (short)(x + (m.right - m.left) + 2);
            if (right > clientRect.right - 2) right = (short)(clientRect.right - 2);
            r = KitRect((short)(x + 1), y, right, (short)(y + m.bottom - m.top));
            // An icon entry is 18 rows high, like its picture, whatever its text would measure.
            if (KitMenuIsIconText(b->text)) r.bottom = (short)(y + 17);
            x = right;
        }
        KitMessage resize(MsgResize, b, this);
        resize.rect = r;
        b->Message(resize);
    }
}

// ---- entries by id and text ----------------------------------------------------------

KitMenuButton* KitMenuBar::EntryById(short entryId) { return KitMenuEntryOf(Find((unsigned short)entryId, 1)); }

// Searches the entries in order and lets each look through its own submenu, so the first match in
// table order wins. A null text finds nothing.
KitMenuButton* KitMenuBar::FindButton(const char* t) {
    if (!t) return nullptr;
    for (KitThing* c = first; c; c = c->next)
        if (KitMenuButton* b = KitMenuEntryOf(c))
            if (KitMenuButton* found = b->FindButton(t)) return found;
    return nullptr;
}

// An id that no entry has is ignored, here and in the three setters below.
void KitMenuBar::SetText(short entryId, char* t) {
    if (KitMenuButton* b = EntryById(entryId)) b->DataSet(t);
}

void KitMenuBar::SetDot(short entryId, bool on) {
    if (KitMenuButton* b = EntryById(entryId)) b->SetDot(on);
}

void KitMenuBar::SetCheck(short entryId, bool on) {
    if (KitMenuButton* b = EntryById(entryId)) b->SetCheck(on);
}

void KitMenuBar::SetEnabled(short entryId, bool on) {
    if (KitMenuButton* b = EntryById(entryId)) b->SetEnabled(on ? 1 : 0);
}

void KitMenuBar::CloseSiblings(KitMenuButton* except) { CloseMenuEntries(this, except); }

// ---- messages and drawing ------------------------------------------------------------

unsigned short KitMenuBar::Message(const KitMessage& m) {
    KitScreen* scr = Screen();
    switch (m.type) {
    case MsgShow:
        for (KitThing* c = first; c; c = c->next)
            if (KitMenuButton* b = KitMenuEntryOf(c)) b->SetOwner(parent);
        [[fallthrough]];
    case MsgParentResized:
        // Both showing and a resized parent come through here, so the layout is fresh before the
        // base handles either message.
        SizeToParent();
        PositionButtons();
        return KitThing::Message(m);
    case MsgPointerDown:
    case MsgLoseFocus: {
        // Groups the redrawing of the whole closing into one drawing pass. Without a screen the
        // menus are still closed, just outside any pass.
        if (scr) scr->BeginDraw(this);
        KitThing::Message(m);
        // The active entry hears of it before the closing, which deletes the
        // menus of thin entries with their entries.
        if (KitMenuButton* a = MenuFindActiveButton(FirstEntry())) a->Message(KitMessage(MsgPointerExit, a, this));
        // With no entry excepted, each one is asked to close.
        CloseSiblings(nullptr);
        active = 0;
        if (scr) scr->EndDraw();
        return 0;
    }
    case MsgPointerUp:
        // Releasing the pointer on the bar gives the input back to the thing that was saved
        // earlier.
        if (Presentation()) Presentation()->RestoreSavedInputThing();
        return 0;
    case MsgKeyDown: MenuKeyHandler((short)m.data); return 0;
    default: return KitThing::Message(m);
    }
}

void KitMenuBar::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    const KitRect& f = fullRect;
    if (type == TypeDialogBar) {
        auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
            scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
        };
        // A dialog bar draws only its edges and leaves the ground as it is. The side lines come
        // after the two bottom lines and so own the corner pixels.
        line(f.left, f.bottom - 1, f.right, f.bottom - 1, 0x8410);
        line(f.left, f.bottom, f.right, f.bottom, 0xEF5D);
        line(f.left, f.top, f.left, f.bottom, 0x5ACB);
        line(f.right, f.top, f.right, f.bottom, 0x5ACB);
    } else {
        scr->MenubarPatternBkQD(this, f);
    }
    // Comes after the background, which would otherwise cover the buttons.
    DrawChildren();
    scr->EndDraw();
}
