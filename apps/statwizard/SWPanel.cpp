#include "apps/statwizard/SWPanel.h"

SWPanel::SWPanel(const KitRect& r) : KitWindow(r, BorderThin), layoutY(r.top) { AddStatus(StatusNonClient); }

void SWPanel::Resize(KitRect r) {
    // The combos' open heights depend on the page's size, and a combo
    // refitted may change what the window lays out.
    KitWindow::Resize(r);
    ResetComboBoxHeights();
    KitWindow::Resize(r);
}

void SWPanel::RedrawParent() {
    if (parent) parent->Message(KitMessage(kRefreshHelp, parent, this));
}
