// The pen handling of a rubber band, shared by the counted and the plainly
// owned rubber-band modes: the band is shown and removed by drawing it
// twice in XOR, and a dragged end never leaves the window's client area.
#pragma once

#include "toolkit/kit/QDGeometry.h"

class SCWindow;

// Clips the line start-end to w's client area (moved to the origin); the
// ends become those of the part that shows. Nothing changes when no part
// shows or without a window.
void ClipRubberBand(SCWindow* w, QDPoint& start, QDPoint& end);
// The outline of the rectangle spanned by the two points, by XOR.
void DrawRubberRectangle(SCWindow* w, const QDPoint& start, const QDPoint& end);

// Band: fields start, end, dragging and WriteOver()/RestoreOverwritten().
template <class Band>
void RubberBandDown(Band& band, const QDPoint& p) {
    if (band.dragging)
        return;
    band.dragging = 1;
    band.start = band.end = p;
    band.WriteOver();
}

template <class Band>
void RubberBandMove(Band& band, SCWindow* w, const QDPoint& p) {
    if (!band.dragging)
        return;
    band.RestoreOverwritten();
    band.end = p;
    ClipRubberBand(w, band.start, band.end);
    band.WriteOver();
}

template <class Band>
void RubberBandUp(Band& band, const QDPoint& p) {
    if (!band.dragging)
        return;
    band.RestoreOverwritten();
    band.end = p;
    band.dragging = 0;
}
