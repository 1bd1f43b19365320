/*
 * Lets the base class fill the box with the lists, then puts the Off item at position 0.
 */
#include "apps/stat-engine/ListOrOffSelectComboBox.h"

#include "system/Messages.h"

ListOrOffSelectComboBox::ListOrOffSelectComboBox(const KitRect& r, unsigned short idValue, bool)
    : ListSelectComboBox(r, 0, false, idValue, true, nullptr) {
    const short width = static_cast<short>(r.Width() > 2 ? r.Width() - 2 : 1);
    // Add puts it above the lists.
    Add(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1), GetLangText(140),
                                  kOffItemId, 0xA041),
        0);
    // The base constructor has already made a selection, so it is set again after Off is added.
    SetSelected(static_cast<short>(0));
}
