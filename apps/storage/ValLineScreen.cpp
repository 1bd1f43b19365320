/*
 * Moves a selected line over a window onto a longer list: between lines by passing the focus on,
 * at the ends by shifting firstVisible and filling the lines again.
 */
#include "apps/storage/ValLineScreen.h"

#include "apps/storage/ValLineControl.h"
#include "toolkit/kit/KitPresentationManager.h"

ValLineControl* ValLineScreen::LineOf(unsigned short lineId) {
    return lineId >= 1 && lineId <= visibleLines ? lines[lineId - 1] : nullptr;
}

void ValLineScreen::ScrollTo(int first, int lineId) {
    firstVisible = first;
    ReSetData();
    // Cleared silently on all lines first; a line still selected would otherwise answer
    // SignalChosenAgain instead of SignalSelected.
    for (int k = 0; k < visibleLines; ++k)
        if (lines[k]) lines[k]->SetSelected(0, 0);
    if (ValLineControl* line = LineOf(static_cast<unsigned short>(lineId))) line->SetSelected(1, 1);
    if (IsVisible()) Draw();
}

bool ValLineScreen::LineKey(unsigned short key) {
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    if (!focus || focus->type != ValLineControl::TypeValLine) return false;
    const int lineId = focus->id;
    if (lineId < 1 || lineId > visibleLines) return false;
    ValLineControl* next = nullptr;
    if (key == 606) {
        if (lineId == 1) {
            if (firstVisible > 0) ScrollTo(firstVisible - 1, 1);
            return true;
        }
        next = LineOf(static_cast<unsigned short>(lineId - 1));
    } else {
        if (lineId == visibleLines) {
            // With 20 entries and 14 lines the last start is 6: from 5 the list still scrolls,
            // from 6 it stays.
            if (firstVisible < listedCount - visibleLines) ScrollTo(firstVisible + 1, lineId);
            return true;
        }
        next = LineOf(static_cast<unsigned short>(lineId + 1));
        // A list shorter than the screen stops at its last entry.
        if (next && !Listed(*next)) next = nullptr;
    }
    if (next) {
        maskFocusLost = true;
        MoveFocusTree(next);
        maskFocusLost = false;
        next->SetSelected(1, 1);
    }
    return true;
}
