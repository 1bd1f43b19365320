/*
 * Binds the pen modes of calculated graphs to the picture plot's two graph windows. Select and
 * drag create each other: NewDragMode makes the drag mode for a picked box, and ResumedSelectMode
 * makes the select mode that follows it, so both are overridden to stay within these classes. Plot
 * mode builds on select and splits a tap into a press and a release.
 */
#include "apps/pictureplot/PicturePlotGraphModes.h"

#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "mathedit/windows/SCWindow.h"

// ---- the x-y graph -----------------------------------------------------------------------

PicturePlotGraphSelectMode::PicturePlotGraphSelectMode(PicturePlotGraphModuleWindow* w, int pressedAlready)
    : CalcGraphSelectMode(w, pressedAlready != 0), window(w) {}

SCWMode* PicturePlotGraphSelectMode::NewDragMode(const QDRect& b, unsigned short directions) {
    return new PicturePlotGraphDragMode(window, b, directions);
}

// Pen-down writes no row; that waits for pen-up. A second press before the release is ignored.
void PicturePlotGraphPlotMode::OnLButtonDownEvent(SCEvent& e) {
    if (pressed || !window) return;
    window->SetPointerStatus(QDString());
    pressed = true;
    window->OfferDragSource();
    lastPoint = e.point;
    // The picked point can still be dragged; that ends plotting.
    if (window->HighlightSelectEntity(e.point, false)) StartDragOn(e);
}

// A release with no press on record writes no row.
void PicturePlotGraphPlotMode::OnLButtonUpEvent(SCEvent& e) {
    if (!pressed || !window) return;
    pressed = false;
    window->HighlightPlotEntity(e.point, true);
}

PicturePlotGraphDragMode::PicturePlotGraphDragMode(PicturePlotGraphModuleWindow* w, const QDRect& b,
                                                   unsigned short d)
    : CalcGraphDragMode(w, b, d), window(w) {}

// The 1 starts the new select mode as already pressed.
SCWMode* PicturePlotGraphDragMode::ResumedSelectMode() { return new PicturePlotGraphSelectMode(window, 1); }

PicturePlotGraphWaitForDropMode::PicturePlotGraphWaitForDropMode(PicturePlotGraphModuleWindow* w)
    : CalcGraphWaitForDropMode(w) {}

// ---- the t-x / t-y window ----------------------------------------------------------------

PicturePlotTXTYSelectMode::PicturePlotTXTYSelectMode(PicturePlotTXTYWindow* w, int pressedAlready)
    : CalcGraphSelectMode(w, pressedAlready != 0) {}

// The constructor accepts only a PicturePlotTXTYWindow as owner, which makes the cast valid.
SCWMode* PicturePlotTXTYSelectMode::NewDragMode(const QDRect& b, unsigned short directions) {
    return new PicturePlotTXTYDragMode(static_cast<PicturePlotTXTYWindow*>(owner), b, directions);
}

PicturePlotTXTYDragMode::PicturePlotTXTYDragMode(PicturePlotTXTYWindow* w, const QDRect& b, unsigned short d)
    : CalcGraphDragMode(w, b, d) {}

SCWMode* PicturePlotTXTYDragMode::ResumedSelectMode() {
    return new PicturePlotTXTYSelectMode(static_cast<PicturePlotTXTYWindow*>(owner), 1);
}

PicturePlotTXTYWaitForDropMode::PicturePlotTXTYWaitForDropMode(PicturePlotTXTYWindow* w)
    : CalcGraphWaitForDropMode(w) {}
