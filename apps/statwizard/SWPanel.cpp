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

unsigned short SWPanel::Message(const KitMessage& m) {
    // A button or field of the page reporting a click or EXE must not end
    // the page, as it would a dialog.
    if (KitIsEndingSignal(m.type)) return 0;
    return KitWindow::Message(m);
}
