// The status bar the storage dialogs show in place of the frame's: one
// text field (id 2) with the folder, and the search for the bar on screen.
#pragma once

#include "toolkit/widgets/KitStatusBar.h"

class StorageStatusBar : public KitStatusBar {
public:
    enum : unsigned short { IdPathField = 2 };
    static constexpr short PathFieldWidth = 144;

    StorageStatusBar();
    // "Dir:" and the path in the path field.
    void SetPathField(const char* path);
};

// The first descendant of thing (not thing itself), depth first in child
// order, of that type; null when none.
KitThing* FindFirstType(KitThing* thing, unsigned char type);
// The first status bar under the presentation manager.
KitStatusBar* FindFirstStatusBar();
