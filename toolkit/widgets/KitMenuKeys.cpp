/*
 * Steers bars and pop-up menus by keyboard, mainly by sending entries the same messages that the
 * pen would cause. It keeps no state of its own: the current entry is looked up for each key from
 * the highlighted and subMenuOpen flags. The two MenuKeyHandler methods pick a target with the
 * search functions, send MsgPointerExit to the old entry and MsgPointerEnter to the new one, and
 * open or close submenus on the way. The searches follow open submenus alone, so an owner must be
 * found before its submenu is closed.
 */
#include "toolkit/widgets/KitMenuKeys.h"

#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"

namespace {
enum : short { kEnter = 13, kEsc = 27, kUp = 606, kDown = 607, kLeft = 608, kRight = 609, kMenuKey = 650 };


KitMenuButton* firstOf(KitMenu* menu) { return menu ? menu->FirstEntry() : nullptr; }

// Null when the submenu is not open, which lets callers try an opening first and move the
// highlight only if it worked.
KitMenuButton* openSubmenuFirst(KitMenuButton* b) {
    return b && b->subMenuOpen ? firstOf(b->subMenu) : nullptr;
}

void tell(KitThing* t, unsigned short type) {
    if (t) t->Message(KitMessage(type, t, nullptr));
}

// Moves the highlight one step within a list.
void step(KitMenuButton* from, KitMenuButton* to) {
    if (!to) return;
    // The exit comes first so that two entries of a list are not lit together;
    // MenuFindActiveButton would stop at the first one it meets.
    tell(from, MsgPointerExit);
    tell(to, MsgPointerEnter);
    to->Highlight();
}

// A press by key has no position (the launcher then chooses at once) and
// no pen that will be lifted, so the entry gives a captured pointer back.
void keyPress(KitMenuButton* b) {
    KitMessage press(MsgPointerDown, b, nullptr);
    press.point = KitPoint(-1, -1);
    b->Message(press);
    if (b->status & KitThing::StatusOwnsPointer) b->ReleasePointer();
}

// The bar entry at the top of the chain of open submenus that holds entry.
KitMenuButton* barEntryOf(KitMenuButton* entry, KitMenuButton* barFirst) {
    KitMenuButton* b = entry;
    while (b && !b->OnBar()) b = MenuFindOwnerButton(b, barFirst);
    return b;
}
}

// The rule for which entries Next and Previous may land on; disabled entries, separators and the
// close button are passed over.
bool MenuIsSelectable(const KitMenuButton* b) {
    return b && (b->style & KitMenuButton::MenuStyleEnabled) && !(b->style & KitMenuButton::MenuStyleSeparator) &&
           b->id != kMenuCloseId;
}

// Returns the deepest lit entry of an open chain, so a lit bar entry gives way to a lit entry in
// its pull-down. A lit entry is also found below one that is not lit itself.
KitMenuButton* MenuFindActiveButton(KitMenuButton* first) {
    for (KitThing* t = first; t; t = t->next) {
        KitMenuButton* b = KitMenuEntryOf(t);
        if (!b) continue;
        KitMenuButton* deeper = b->subMenuOpen ? MenuFindActiveButton(firstOf(b->subMenu)) : nullptr;
        if (b->highlighted) return deeper ? deeper : b;
        if (deeper) return deeper;
    }
    return nullptr;
}

KitMenuButton* MenuFindOpenMenuButton(KitMenuBar* bar) {
    KitMenuButton* found = nullptr;
    for (KitThing* t = bar ? bar->first : nullptr; t;) {
        KitMenuButton* b = KitMenuEntryOf(t);
        if (b && b->subMenuOpen && b->subMenu) {
            // Goes down into the open submenu and does not return to the list above, so the last
            // entry found is the deepest open one.
            found = b;
            t = b->subMenu->first;
            continue;
        }
        t = t->next;
    }
    return found;
}

KitMenuButton* MenuFindOwnerButton(KitMenuButton* entry, KitMenuButton* first) {
    if (!entry) return nullptr;
    for (KitThing* t = first; t; t = t->next) {
        KitMenuButton* b = KitMenuEntryOf(t);
        if (!b || !b->subMenuOpen || !b->subMenu) continue;
        // Compares the parent with open submenus, so an entry lying on the bar itself has no owner
        // and yields null.
        if (entry->parent == b->subMenu) return b;
        if (KitMenuButton* deeper = MenuFindOwnerButton(entry, firstOf(b->subMenu))) return deeper;
    }
    return nullptr;
}

KitMenuButton* MenuNextButton(KitMenuButton* entry) {
    if (!entry) return nullptr;
    KitThing* t = entry->next;
    for (int wrapped = 0;; t = t->next) {
        if (!t) {
            // Wraps round once. With A, a disabled B and C, the step from C passes the end and
            // finds A. Coming back to the start means there is no other selectable entry.
            if (wrapped++ || !entry->parent) return nullptr;
            t = entry->parent->first;
        }
        if (t == entry) return nullptr;
        if (KitMenuButton* b = KitMenuEntryOf(t))
            if (MenuIsSelectable(b)) return b;
    }
}

KitMenuButton* MenuPreviousButton(KitMenuButton* entry) {
    if (!entry) return nullptr;
    const bool fromFirst = entry->prev == nullptr;
    // Wraps to the last child when the entry is the first one; otherwise the walk simply runs
    // towards the front.
    KitThing* t = fromFirst ? (entry->parent ? entry->parent->Last() : nullptr) : entry->prev;
    for (; t && t != entry; t = t->prev)
        if (KitMenuButton* b = KitMenuEntryOf(t))
            if (MenuIsSelectable(b)) return b;
    return nullptr;
}

void MenuMoveToButton(KitMenuButton* from, KitThing* to) {
    // Without a target the old entry keeps its highlight, so the keys still have a place to start
    // from.
    if (!to) return;
    tell(from, MsgPointerExit);
    tell(to, MsgPointerEnter);
    if (KitMenuButton* b = KitMenuEntryOf(to)) b->Highlight();
}

// A null except closes all entries of the holder. A closed submenu leaves its own parent and not
// this list, so the walk can go on.
void CloseMenuEntries(KitThing* holder, KitMenuButton* except) {
    for (KitThing* c = holder ? holder->first : nullptr; c; c = c->next) {
        KitMenuButton* b = KitMenuEntryOf(c);
        if (!b || b == except) continue;
        b->CloseMenu();
        b->UnHighlight();
    }
}

// ---- keys on a bar --------------------------------------------------------------------

void KitMenuBar::MenuKeyHandler(short key) {
    KitMenuButton* barFirst = FirstEntry();
    KitMenuButton* a = MenuFindActiveButton(barFirst);
    if (key == kMenuKey) {
        if (!barFirst) return;
        tell(a, MsgPointerExit);
        tell(barFirst, MsgPointerEnter);
        return;
    }
    // With nothing lit, only Esc has an effect: it closes the deepest open submenu and lights the
    // entry it belonged to.
    if (!a) {
        if (key != kEsc) return;
        if (KitMenuButton* open = MenuFindOpenMenuButton(this)) {
            tell(open, MsgPointerEnter);
            open->Highlight();
            open->CloseMenu();
        }
        return;
    }
    const bool onBar = a->OnBar();
    switch (key) {
    case kEnter:
        // For a lit command this is the choice itself. For an entry with a submenu inside a menu
        // it also opens that submenu, and the branches below then move into it.
        tell(a, MsgPointerUp);
        if (!a->HasSubMenu()) return;
        if (onBar && a->subMenuOpen) {
            tell(a, MsgPointerExit);
            if (a->type == KitMenuButton::TypeThinMenuButton) static_cast<KitThinMenuButton*>(a)->AllocateSubMenu();
            tell(firstOf(a->subMenu), MsgPointerEnter);
        } else if (!onBar && a->subMenuOpen) {
            MenuMoveToButton(a, firstOf(a->subMenu));
        } else {
            a->OpenSubmenu();
            // An inactive bar opens nothing: the highlight stays.
            if (KitMenuButton* into = openSubmenuFirst(a)) MenuMoveToButton(a, into);
        }
        return;
    case kEsc: {
        // Esc goes back one step at a time: first the entry's own submenu closes, then the menu
        // around the entry, and on the bar the input is given back.
        if (a->subMenuOpen) {
            a->CloseMenu();
            return;
        }
        tell(a, MsgPointerExit);
        if (onBar) {
            if (Presentation()) Presentation()->RestoreSavedInputThing();
            return;
        }
        // Looked up while the menu is still open, as the search sees no closed one. After
        // CloseMenu the old entry is not used again, because a thin owner has given up the menu
        // holding it.
        KitMenuButton* owner = MenuFindOwnerButton(a, barFirst);
        if (!owner) return;
        tell(a, MsgPointerExit);
        owner->CloseMenu();
        tell(owner, MsgPointerEnter);
        if (Presentation()) Presentation()->PresentationMoveFocusTree(owner);
        owner->Highlight();
        return;
    }
    case kUp:
        if (onBar) return;
        if (a->subMenuOpen) a->CloseMenu();
        step(a, MenuPreviousButton(a));
        return;
    case kDown:
        if (onBar) {
            if (!a->HasSubMenu()) return;
            if (!a->subMenuOpen) a->OpenSubmenu();
            if (KitMenuButton* into = openSubmenuFirst(a)) MenuMoveToButton(a, into);
            return;
        }
        if (KitMenuButton* next = MenuNextButton(a)) {
            // Closed only once a next entry is known, so a lone entry keeps its submenu open.
            if (a->subMenuOpen) a->CloseMenu();
            step(a, next);
        }
        return;
    case kLeft: {
        if (onBar) {
            if (KitMenuButton* previous = MenuPreviousButton(a)) {
                // On an active bar this also closes the pull-down of the entry being left; on an
                // inactive one just the highlight moves.
                previous->OpenSubmenu();
                MenuMoveToButton(a, previous);
            }
            return;
        }
        KitMenuButton* owner = MenuFindOwnerButton(a, barFirst);
        if (!owner) return;
        tell(a, MsgPointerExit);
        tell(owner, MsgPointerEnter);
        owner->Highlight();
        // Inside nested menus Left closes one level. From a first-level pull-down it goes on to
        // the previous bar entry, or closes the pull-down when there is no other.
        if (!owner->OnBar()) {
            owner->CloseMenu();
        } else if (KitMenuButton* previous = MenuPreviousButton(owner)) {
            previous->OpenSubmenu();
            MenuMoveToButton(owner, previous);
        } else {
            owner->CloseMenu();
        }
        return;
    }
    case kRight: {
        if (onBar) {
            if (KitMenuButton* next = MenuNextButton(a)) {
                next->OpenSubmenu();
                MenuMoveToButton(a, next);
            }
            return;
        }
        if (a->HasSubMenu()) {
            if (!a->subMenuOpen) a->OpenSubmenu();
            if (KitMenuButton* into = openSubmenuFirst(a)) MenuMoveToButton(a, into);
            return;
        }
        KitMenuButton* top = barEntryOf(a, barFirst);
        if (KitMenuButton* next = top ? MenuNextButton(top) : nullptr) {
            // The old entry gets its exit before the next pull-down opens, because that opening
            // closes the menu it lies in. From an entry under A on a bar with A and B, top is A
            // and next is B.
            MenuMoveToButton(a, next);
            next->OpenSubmenu();
        }
        return;
    }
    default: return;
    }
}

// ---- keys in a pop-up -------------------------------------------------------------------

void KitMenu::MenuKeyHandler(short key) {
    KitMenuButton* a = MenuFindActiveButton(FirstEntry());
    // A pop-up without a lit entry ignores the keys, Esc included.
    if (!a) return;
    switch (key) {
    case kEnter: keyPress(a); return;
    case kEsc: {
        tell(a, MsgPointerExit);
        KitScreen* scr = Screen();
        const bool launcher = isMainMenu() != 0;
        if (launcher && scr) scr->BeginDraw(this);
        // For the launcher the removal is enclosed in one drawing bracket and uses the other flag.
        if (parent) parent->Remove(this, launcher ? 0 : 1);
        if (launcher && scr) scr->EndDraw();
        if (a->owner && Presentation()) Presentation()->RestoreSavedInputThing();
        return;
    }
    case kUp:
        if (KitMenuButton* previous = MenuPreviousButton(a)) {
            tell(a, MsgPointerExit);
            tell(previous, MsgPointerEnter);
        }
        return;
    case kDown:
        if (KitMenuButton* next = MenuNextButton(a)) {
            tell(a, MsgPointerExit);
            tell(next, MsgPointerEnter);
        }
        return;
    case kLeft:
        // The search starts at this pop-up's own entries, so Left does nothing on its top level.
        if (KitMenuButton* owner = MenuFindOwnerButton(a, FirstEntry())) {
            tell(a, MsgPointerExit);
            tell(owner, MsgPointerEnter);
            // The owner's submenu is already open, so the press leaves it shown and folds what
            // lies deeper; Right can then move back in.
            keyPress(owner);
        }
        return;
    case kRight:
        // Right enters a submenu that is already open; opening it takes Enter.
        if (KitMenuButton* into = openSubmenuFirst(a)) MenuMoveToButton(a, into);
        return;
    default: return;
    }
}
