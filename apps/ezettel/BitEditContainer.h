// The interactive-document strip of the bitmap editor (module type 232): its
// picture lives in the strip's own main-memory variable of "@REV2", on which
// the editor opens embedded beside the worksheet.
#pragma once

#include "apps/ezettel/EZettelStrips.h"

// The bitmap editor is an add-in beside this application, so the launcher,
// which sees both, fills this when the program loads; left empty, the strip
// opens no window.
struct BitEditHooks {
    // The editor embedded on the picture variable folder/name, over rect.
    QDModuleWindow* (*OpenEditor)(const KitRect& rect, QDMainFrame* frame, const char* folder,
                                  const char* name) = nullptr;
};
BitEditHooks& bitEditHooks();

class BitEditContainer : public EZettelReferenceContainer {
public:
    static constexpr unsigned char kModuleType = 232;

    BitEditContainer();
    unsigned char ModuleType() const override { return kModuleType; }

protected:
    QDModuleWindow* BuildOn(const KitRect& rect, const char* folder, const char* item) override;
};
