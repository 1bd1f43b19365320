// The least of the drop-down list that the toolkit core relies on: a
// vertical list of thing type 164 that knows whether its list is open and
// how far the open list reaches below the box, and closes it again; and its
// one-line text entries. The full control (drop button, choosing, fitting
// the height) is the controls' subsystem's to build on this.
#pragma once

#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPrompt.h"

class KitComboBox : public KitVertList {
public:
    KitComboBox(const KitRect& rect, unsigned short id, unsigned short style);

    // Returns to the closed height; nothing while closed.
    virtual void Close();

    // Non-zero while the list is shown below the box.
    int open = 0;
    // How far the open list reaches below the closed box.
    short dropHeight = 0;
};

// A text entry of a list, 23 pixels high.
class KitComboBoxItemPrompt : public KitPrompt {
public:
    static constexpr short Height = 23;
    KitComboBoxItemPrompt(short x, short y, const char* text, unsigned short id, unsigned short style,
                          KitFont* font);
};
