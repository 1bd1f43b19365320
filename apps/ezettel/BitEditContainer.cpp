#include "apps/ezettel/BitEditContainer.h"

#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/QDBitmap.h"

BitEditHooks& bitEditHooks() {
    static BitEditHooks hooks;
    return hooks;
}

QDModuleWindow* BitEditContainer::CreateModuleWindow(const KitRect& rect) {
    if (!name.IsEmpty() &&
        BMCSSearchVariable(folder.Text(), name.Text(), nullptr, nullptr, nullptr, nullptr) != 0) {
        // A new strip starts with a blank picture of the window's size.
        QDBitmap blank(static_cast<short>(rect.Width()), static_cast<short>(rect.Height()));
        blank.MCSWrite(name.Text(), folder.Text());
    }
    auto open = bitEditHooks().OpenEditor;
    return open ? open(rect, frame, folder.Text(), name.Text()) : nullptr;
}
