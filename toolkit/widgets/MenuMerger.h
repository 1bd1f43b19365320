// The combined menu description of an application window's bar: the close
// item, then the application's menus, then its main frame's menus, as one
// multilingual table. Single-language parts are converted, their submenus
// copied into arrays the merger owns; multilingual submenus are shared.
// The bar built over the merged table copies what it needs, so the merger
// may go right after.
#pragma once

#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDList.h"

class MenuMerger {
public:
    // Of each part, the multilingual description is used when given.
    MenuMerger(KitMenuDescription* appMenu, KitMenuDescription* frameMenu, KitMenuDescriptionML* appMenuML,
               KitMenuDescriptionML* frameMenuML);
    ~MenuMerger();
    MenuMerger(const MenuMerger&) = delete;
    MenuMerger& operator=(const MenuMerger&) = delete;

    // Entries before the terminator; 0 for null.
    static int MenuSize(const KitMenuDescription* menu);
    static int MenuSizeML(const KitMenuDescriptionML* menu);
    // A terminator: id and style 0, no submenu, and no or an empty text
    // (the text number does not count).
    static bool NullItem(const KitMenuDescription* item);
    static bool NullItemML(const KitMenuDescriptionML* item);
    // Converts one entry; a submenu is converted into a new array that the
    // merger keeps.
    void MenuItemCopy(KitMenuDescriptionML* to, const KitMenuDescription* from);
    void MenuArrayCopy(KitMenuDescriptionML* to, const KitMenuDescription* from, int n);
    // Field by field: submenus are shared.
    static void MenuArrayCopy(KitMenuDescriptionML* to, const KitMenuDescriptionML* from, int n);

    static const KitMenuDescriptionML CloseItem;
    static const KitMenuDescriptionML Terminator;

    KitMenuDescriptionML* merged = nullptr;
    // The converted submenu arrays.
    QDList allocations;
};
