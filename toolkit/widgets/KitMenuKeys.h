// Walks over the entries of a bar, its pull-downs and submenus for the key
// handlers: the active entry is the deepest highlighted one along the open
// submenus; a selectable entry is enabled, not a separator and not the
// close button.
#pragma once

class KitThing;
class KitMenuBar;
class KitMenuButton;

// The deepest highlighted entry from first along the open submenus; null
// when nothing is highlighted.
KitMenuButton* MenuFindActiveButton(KitMenuButton* first);
// The deepest entry whose submenu is open, following open submenus from
// the bar.
KitMenuButton* MenuFindOpenMenuButton(KitMenuBar* bar);
// The entry, searched from first through the open submenus, whose submenu
// holds entry.
KitMenuButton* MenuFindOwnerButton(KitMenuButton* entry, KitMenuButton* first);
// The nearest selectable entry after the given one, wrapping to the start
// of its list.
KitMenuButton* MenuNextButton(KitMenuButton* entry);
// The nearest selectable entry before the given one; only from the first
// entry does the search wrap to the last.
KitMenuButton* MenuPreviousButton(KitMenuButton* entry);
// Pointer-leave to from, pointer-enter to to, and to highlighted.
void MenuMoveToButton(KitMenuButton* from, KitThing* to);
bool MenuIsSelectable(const KitMenuButton* entry);
// Every entry of a bar or menu but except closes its submenu and loses its
// highlight.
void CloseMenuEntries(KitThing* holder, KitMenuButton* except);
