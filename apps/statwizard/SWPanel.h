// The base of the wizard's pages: a window over the page area with a
// layout cursor, the page's help texts and the focus of its current
// control.
#pragma once

#include "toolkit/kit/KitWindow.h"

class SWPanel : public KitWindow {
public:
    // Page messages to the wizard: the help text may have changed.
    static constexpr unsigned short kRefreshHelp = 14;

    explicit SWPanel(const KitRect& r);

    // The page's help text ("" for none).
    virtual const char* GetDescription() { return ""; }
    // At most a status-bar field's worth of the help text.
    virtual void GetShortDescription(char* out) { *out = 0; }
    virtual void FocusCurrentThing() {}
    // Keeps each combo's list within the page when it opens.
    virtual void ResetComboBoxHeights() {}

    void Resize(KitRect r) override;
    unsigned short Message(const KitMessage& m) override;
    // Tells the wizard to refresh its help box.
    void RedrawParent();

    // Where the page places its next row.
    int layoutY = 0;
};
