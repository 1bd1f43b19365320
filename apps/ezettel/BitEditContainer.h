// The interactive-document strip of the bitmap editor (module type 232): its
// picture lives in the strip's main-memory variable, which the container
// creates blank when it is missing before it opens the editor on it.
#pragma once

#include "apps/ezettel/EZettelContainer.h"

// The bitmap editor is an add-in beside this application, so the launcher,
// which sees both, fills this when the program loads; left empty, the strip
// opens no window.
struct BitEditHooks {
    // The editor embedded on the picture variable folder/name, over rect.
    QDModuleWindow* (*OpenEditor)(const KitRect& rect, QDMainFrame* frame, const char* folder,
                                  const char* name) = nullptr;
};
BitEditHooks& bitEditHooks();

class BitEditContainer : public EZettelContainer {
public:
    using EZettelContainer::EZettelContainer;

    unsigned char ModuleType() const override { return 232; }
    bool IsMCSDoc() const override { return true; }
    QDModuleWindow* CreateModuleWindow(const KitRect& rect) override;
};
