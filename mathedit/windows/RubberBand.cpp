/*
 * Limits a dragged line to its window and draws the rubber rectangle as four separate XOR lines.
 */
#include "mathedit/windows/RubberBand.h"

#include "mathedit/windows/SCWindow.h"

void ClipRubberBand(SCWindow* w, QDPoint& start, QDPoint& end) {
    if (!w)
        return;
    QDRect own;
    // The points count from the window's own corner, so a client area from 100 to 300 becomes 0 to
    // 200.
    own.SetLeft(0);
    own.SetTop(0);
    own.SetRight(static_cast<short>(w->clientRect.right - w->clientRect.left));
    own.SetBottom(static_cast<short>(w->clientRect.bottom - w->clientRect.top));
    int visible = 0;
    const QDLine clipped = QDLine(start, end).Clip(own, visible);
    if (visible) {
        start = clipped.start;
        end = clipped.end;
    }
}

void DrawRubberRectangle(SCWindow* w, const QDPoint& start, const QDPoint& end) {
    if (!w)
        return;
    // Sorting the corners makes the drag direction irrelevant: (50,10) to (20,40) gives left 20,
    // top 10, right 50, bottom 40.
    const short left = start.x < end.x ? start.x : end.x, right = start.x < end.x ? end.x : start.x;
    const short top = start.y < end.y ? start.y : end.y, bottom = start.y < end.y ? end.y : start.y;
    w->DrawXOR(QDLine(QDPoint(left, top), QDPoint(right, top)), false);
    w->DrawXOR(QDLine(QDPoint(right, bottom), QDPoint(right, top)), false);
    w->DrawXOR(QDLine(QDPoint(left, bottom), QDPoint(right, bottom)), false);
    w->DrawXOR(QDLine(QDPoint(left, bottom), QDPoint(left, top)), false);
}
