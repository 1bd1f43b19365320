/*
 * Passes the pen events of the uncounted modes to the shared band templates, which call back
 * through WriteOver and RestoreOverwritten into the mode's DrawXOR.
 */
#include "mathedit/windows/SCMode.h"

#include "mathedit/windows/RubberBand.h"
#include "mathedit/windows/SCWindow.h"

void SCRubberBandMode::OnLButtonDownEvent(SCEvent& e) { RubberBandDown(*this, e.point); }

void SCRubberBandMode::OnMouseMoveEvent(SCEvent& e) { RubberBandMove(*this, screen, e.point); }

void SCRubberBandMode::OnLButtonUpEvent(SCEvent& e) { RubberBandUp(*this, e.point); }

void SCRubberRectangleMode::DrawXOR() { DrawRubberRectangle(screen, start, end); }
