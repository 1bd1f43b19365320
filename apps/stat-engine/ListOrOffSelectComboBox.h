// The list choice box with "Off" in front: every list, shown with its
// folder, after an "Off" item (id 5000) that is the first choice. The
// statistics wizard's labelled rows offer a list that may be left out.
#pragma once

#include "apps/stat-engine/ListSelectComboBox.h"

class ListOrOffSelectComboBox : public ListSelectComboBox {
public:
    static constexpr unsigned short kOffItemId = 5000;

    // The last argument is kept for the callers that pass it; it changes
    // nothing.
    ListOrOffSelectComboBox(const KitRect& r, unsigned short id, bool);
};
