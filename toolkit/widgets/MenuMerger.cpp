/*
 * Builds one flat table from two menu descriptions, each in either of two forms. The constructor
 * counts the entries, allocates once and fills the table in order. Converting a single-language
 * entry recurses through its submenus and records each new array in the allocations list, which
 * the destructor frees together with the table.
 */
#include "toolkit/widgets/MenuMerger.h"

const KitMenuDescriptionML MenuMerger::CloseItem = {"x", 0xFFFFFFFFu, KitMenuIdStyle(kMenuCloseId, 0x8000), nullptr};
const KitMenuDescriptionML MenuMerger::Terminator = {"", 0xFFFFFFFFu, 0, nullptr};

MenuMerger::MenuMerger(KitMenuDescription* appMenu, KitMenuDescription* frameMenu, KitMenuDescriptionML* appMenuML,
                       KitMenuDescriptionML* frameMenuML) {
    const int appCount = appMenuML ? MenuSizeML(appMenuML) : MenuSize(appMenu);
    const int frameCount = frameMenuML ? MenuSizeML(frameMenuML) : MenuSize(frameMenu);
    // The two extra entries are the close item and the terminator. With 3 application and 2 frame
    // entries the table has 7: the close item at 0, the parts at 1 to 3 and 4 to 5, the terminator
    // at 6.
    merged = new KitMenuDescriptionML[appCount + frameCount + 2];
    merged[0] = CloseItem;
    KitMenuDescriptionML* at = merged + 1;
    if (appMenuML) MenuArrayCopy(at, appMenuML, appCount);
    else MenuArrayCopy(at, appMenu, appCount);
    at += appCount;
    if (frameMenuML) MenuArrayCopy(at, frameMenuML, frameCount);
    else MenuArrayCopy(at, frameMenu, frameCount);
    at[frameCount] = Terminator;
}

MenuMerger::~MenuMerger() {
    QDListIterator it(allocations);
    // Nested arrays are listed individually, so no recursion is needed. Shared multilingual
    // submenus are not in the list and stay with their owner.
    for (void* p = it.Head(); p; p = it.Next()) delete[] static_cast<KitMenuDescriptionML*>(p);
    delete[] merged;
}

bool MenuMerger::NullItem(const KitMenuDescription* item) {
    return item && item->idStyle == 0 && !item->subMenu && (!item->text || !*item->text);
}

bool MenuMerger::NullItemML(const KitMenuDescriptionML* item) {
    return item && item->idStyle == 0 && !item->subMenu && (!item->text || !*item->text);
}

int MenuMerger::MenuSize(const KitMenuDescription* menu) {
    int n = 0;
    while (menu && !NullItem(menu + n)) ++n;
    return n;
}

int MenuMerger::MenuSizeML(const KitMenuDescriptionML* menu) {
    int n = 0;
    while (menu && !NullItemML(menu + n)) ++n;
    return n;
}

void MenuMerger::MenuItemCopy(KitMenuDescriptionML* to, const KitMenuDescription* from) {
    // Only the pointer is taken, so the source strings must outlive the merged table.
    to->text = from->text;
    to->textNumber = 0xFFFFFFFFu;
    to->idStyle = from->idStyle;
    to->subMenu = nullptr;
    const int n = MenuSize(from->subMenu);
    if (!from->subMenu) return;
    auto* sub = new KitMenuDescriptionML[n + 1];
    // This calls MenuItemCopy again for each entry, so a submenu must not contain itself.
    MenuArrayCopy(sub, from->subMenu, n);
    sub[n] = Terminator;
    to->subMenu = sub;
    allocations.Append(sub);
}

void MenuMerger::MenuArrayCopy(KitMenuDescriptionML* to, const KitMenuDescription* from, int n) {
    for (int i = 0; i < n; ++i) MenuItemCopy(to + i, from + i);
}

void MenuMerger::MenuArrayCopy(KitMenuDescriptionML* to, const KitMenuDescriptionML* from, int n) {
    for (int i = 0; i < n; ++i) to[i] = from[i];
}
