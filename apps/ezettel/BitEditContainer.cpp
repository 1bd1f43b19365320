#include "apps/ezettel/BitEditContainer.h"

#include "apps/ezettel/StripArt.h"

BitEditHooks& bitEditHooks() {
    static BitEditHooks hooks;
    return hooks;
}

BitEditContainer::BitEditContainer() : EZettelReferenceContainer(&strip_art::gbUnknownModBmpBitmap) {}

// A new strip's variable does not exist yet: the editor starts a blank
// picture of its own size and stores it there when it closes.
QDModuleWindow* BitEditContainer::BuildOn(const KitRect& rect, const char* folder, const char* item) {
    auto open = bitEditHooks().OpenEditor;
    return open ? open(rect, Frame(), folder, item) : nullptr;
}
