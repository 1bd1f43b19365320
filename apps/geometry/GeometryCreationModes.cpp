#include "apps/geometry/GeometryCreationModes.h"

#include <cmath>

#include "apps/geometry/GeometryModuleWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/SystemState.h"

void SnappablePointMode::OnMouseEnterEvent(SCEvent& e) { SCWRubberBandMode::OnLButtonUpEvent(e); }

void SnappablePointMode::OnMouseExitEvent(SCEvent& e) { SCWRubberBandMode::OnLButtonUpEvent(e); }

void SnappablePointMode::OnLButtonDownEvent(SCEvent& e) {
    SCWRubberBandMode::OnLButtonDownEvent(e);
    if (geometry) {
        geometry->HighlightSnapEntities(e.point);
        geometry->UpdateStatusBar(e.point);
    }
}

void SnappablePointMode::OnMouseMoveEvent(SCEvent& e) {
    SCWRubberBandMode::OnMouseMoveEvent(e);
    if (geometry) {
        geometry->HighlightSnapEntities(e.point);
        geometry->UpdateStatusBar(e.point);
    }
}

void SnappablePointMode::DrawXOR() {
    if (window) window->DrawXORPoint(end);
}

void CreatePointMode::OnLButtonUpEvent(SCEvent& e) {
    const bool wasDragging = dragging != 0;
    SCWRubberBandMode::OnLButtonUpEvent(e);
    if (wasDragging && geometry) geometry->CreatePoint(e.point);
}

void DoubleSnappablePointMode::OnLButtonDownEvent(SCEvent& e) {
    if (!dragging) {
        if (state == kFirst) {
            RestoreOverwritten();
            state = kSecond;
            if (window) window->CapturePointer();
        } else {
            state = kFirst;
        }
    }
    SnappablePointMode::OnLButtonDownEvent(e);
}

void DoubleSnappablePointMode::OnLButtonUpEvent(SCEvent& e) {
    if (!dragging) return;
    SCWRubberBandMode::OnLButtonUpEvent(e);
    if (state == kFirst) {
        WriteOver();
        first = e.point;
    } else if (state == kSecond) {
        if (AfterLButtonUp(first, e.point)) {
            state = kIdle;
            if (window) window->ReleasePointer();
        } else {
            WriteOver();
        }
    }
}

void DoubleSnappablePointMode::OnMouseExitEvent(SCEvent& e) {
    SCWRubberBandMode::OnLButtonUpEvent(e);
    state = kIdle;
}

void DoubleSnappablePointMode::DrawXOR() {
    if (!window) return;
    if (state == kSecond) window->DrawXOR(QDLine(first, end), false);
    else window->DrawXORPoint(end);
}

void CreateLineMode::OnLButtonDownEvent(SCEvent& e) {
    if (!dragging && geometry) geometry->SaveStateForUndo();
    DoubleSnappablePointMode::OnLButtonDownEvent(e);
}

bool CreateLineMode::AfterLButtonUp(QDPoint a, QDPoint b) {
    CalcBusyDispON();
    if (geometry) geometry->CreateLine(a, b, kind);
    return true;
}

void CreateCircleMode::OnLButtonDownEvent(SCEvent& e) {
    if (!dragging && geometry) geometry->SaveStateForUndo();
    DoubleSnappablePointMode::OnLButtonDownEvent(e);
}

bool CreateCircleMode::AfterLButtonUp(QDPoint centre, QDPoint p) {
    CalcBusyDispON();
    if (geometry) geometry->CreateCircle(centre, p);
    return true;
}

int CreateCircleMode::PreviewRadius(QDPoint centre, QDPoint p) {
    const long dx = p.x - centre.x, dy = p.y - centre.y;
    const long squared = dx * dx + dy * dy;
    if (squared < 4) return 2;
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(squared))));
}

void CreateCircleMode::DrawXOR() {
    if (!window) return;
    if (state != kSecond) {
        window->DrawXORPoint(end);
        return;
    }
    window->DrawXORCircle(first, PreviewRadius(first, end), false);
    window->DrawXORPoint(first);
}
