/*
 * Puts up the error box only while showMessage is set, hands the view-window calls straight to the
 * graph's own functions, and tests an x against the stored window.
 */
#include "apps/diffcalc/IADiffCalcBaseWindow.h"

#include "apps/diffcalc/IADiffCalcMisc.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace {
constexpr int kErrorTitle = 340;  // "ERROR!"
constexpr unsigned short kOkStyle = 0x20;
} // namespace

int IADiffCalcBaseWindow::ShowNoCompleteMessage() {
    if (!showMessage)
        return 0;
    const char* text = GetLangText(kErrorTitle);
    KitMessageWindow box(text, text, kOkStyle, 0, nullptr, this);
    return box.Execute();
}

void IADiffCalcBaseWindow::InitViewWinValue() { InitialViewWin(); }

int IADiffCalcBaseWindow::LoadViewWinValue(_ViewWindow& w) { return LoadVWin(w); }

int IADiffCalcBaseWindow::IsViewWinRange(const obcd& x) {
    _ViewWindow w{};
    // Read at each call, so a changed window counts at once.
    LoadVWin(w);
    return IADiffCalcMisc::IsRange(true, w.xmin, x, w.xmax);
}
