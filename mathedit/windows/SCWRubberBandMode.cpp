/*
 * Passes the pen events of the counted modes to the shared band templates, with the mode's window
 * as the clipping area for moves.
 */
#include "mathedit/windows/SCWRubberBandMode.h"

#include "mathedit/windows/RubberBand.h"
#include "mathedit/windows/SCWindow.h"

void SCWRubberBandMode::OnLButtonDownEvent(SCEvent& e) { RubberBandDown(*this, e.point); }

void SCWRubberBandMode::OnMouseMoveEvent(SCEvent& e) { RubberBandMove(*this, window, e.point); }

void SCWRubberBandMode::OnLButtonUpEvent(SCEvent& e) { RubberBandUp(*this, e.point); }

void SCWRubberRectangleMode::DrawXOR() { DrawRubberRectangle(window, start, end); }
