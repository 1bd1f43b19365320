#include "mathedit/windows/SCWRubberBandMode.h"

#include "mathedit/windows/SCWindow.h"

void SCWRubberBandMode::OnLButtonDownEvent(SCEvent& e) {
    if (dragging)
        return;
    dragging = 1;
    start = end = e.point;
    WriteOver();
}

void SCWRubberBandMode::OnMouseMoveEvent(SCEvent& e) {
    if (!dragging)
        return;
    RestoreOverwritten();
    end = e.point;
    if (window) {
        // The band stays inside the window: both ends may move to its edge.
        QDRect own;
        own.SetLeft(0);
        own.SetTop(0);
        own.SetRight(window->clientRect.right - window->clientRect.left);
        own.SetBottom(window->clientRect.bottom - window->clientRect.top);
        int visible = 0;
        const QDLine clipped = QDLine(start, end).Clip(own, visible);
        if (visible) {
            start = clipped.start;
            end = clipped.end;
        }
    }
    WriteOver();
}

void SCWRubberBandMode::OnLButtonUpEvent(SCEvent& e) {
    if (!dragging)
        return;
    RestoreOverwritten();
    end = e.point;
    dragging = 0;
}

void SCWRubberRectangleMode::DrawXOR() {
    if (!window)
        return;
    const short left = start.x < end.x ? start.x : end.x, right = start.x < end.x ? end.x : start.x;
    const short top = start.y < end.y ? start.y : end.y, bottom = start.y < end.y ? end.y : start.y;
    window->DrawXOR(QDLine(QDPoint(left, top), QDPoint(right, top)), false);
    window->DrawXOR(QDLine(QDPoint(right, bottom), QDPoint(right, top)), false);
    window->DrawXOR(QDLine(QDPoint(left, bottom), QDPoint(right, bottom)), false);
    window->DrawXOR(QDLine(QDPoint(left, bottom), QDPoint(left, top)), false);
}
