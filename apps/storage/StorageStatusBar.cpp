/*
 * Builds the one-field path bar and finds a status bar by walking the tree of windows and
 * comparing type bytes.
 */
#include "apps/storage/StorageStatusBar.h"

#include <string>

#include "toolkit/kit/KitPresentationManager.h"

StorageStatusBar::StorageStatusBar() { AddTextField(PathFieldWidth, IdPathField, ""); }

void StorageStatusBar::SetPathField(const char* path) {
    const std::string text = std::string("Dir:") + (path ? path : "");
    SetTextField(IdPathField, text.c_str());
}

KitThing* FindFirstType(KitThing* thing, unsigned char type) {
    for (KitThing* c = thing ? thing->first : nullptr; c; c = c->next) {
        // The child itself is tested before its descendants, and those before its next sibling.
        if (c->type == type) return c;
        if (KitThing* inner = FindFirstType(c, type)) return inner;
    }
    return nullptr;
}

KitStatusBar* FindFirstStatusBar() {
    return static_cast<KitStatusBar*>(FindFirstType(KitThing::Presentation(), KitStatusBar::TypeStatusBar));
}
