/*
 * Sorts document lines against the vertical range of a drag and selects the covered part of each.
 * Walk feeds the lines to Apply, which remembers the line just above the range, acts on covered
 * ones and stops at the first line below. The state carries over from line to line, so lines must
 * come from top to bottom.
 */
#include "mathedit/windows/SelectVisitor.h"

#include <algorithm>

#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/AbstractMathWindowQD.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

SelectVisitor::SelectVisitor(const KitPoint& a, const KitPoint& b) {
    // The points swap as wholes: (10,50) and (80,20) give a start of (80,20), so start.x may be
    // greater than end.x.
    if (a.y < b.y) {
        start = a;
        end = b;
    } else {
        start = b;
        end = a;
    }
}

MathWindowQD* SelectVisitor::MathWindowOf(KitThing* line) {
    if (!line)
        return nullptr;
    if (auto* container = dynamic_cast<AbstractMathWindowQD*>(line))
        return container->GetMathWindow();
    return dynamic_cast<MathWindowQD*>(line);
}

int SelectVisitor::Walk(KitThing* const* lines, int count) {
    int visited = 0;
    for (int i = 0; i < count; ++i) {
        ++visited;
        if (Apply(lines[i]))
            break;
    }
    return visited;
}

int SelectVisitor::Apply(KitThing* line) {
    if (!line)
        return 0;
    // Touching edges do not count as covered. For a range from 100 to 200, a line ending at 100 is
    // above it and a line starting at 200 is below it.
    if (start.y >= line->fullRect.bottom) {
        lineBefore = line;
        return 0;
    }
    MathWindowQD* w = MathWindowOf(line);
    if (line->fullRect.top >= end.y) {
        ActionAfter(w);
        return 1;
    }
    // Only the nearest line above is reported, once, when the first covered line turns up.
    if (lineBefore) {
        ActionBefore(MathWindowOf(lineBefore));
        lineBefore = nullptr;
    }
    Action(w);
    if (firstWindow) {
        singleLine = false;
    } else {
        singleLine = true;
        firstWindow = w;
    }
    return 0;
}

void SelectVisitor::Action(MathWindowQD* w) {
    if (!w)
        return;
    const KitRect& r = w->fullRect;
    if (r.top >= start.y && r.bottom <= end.y) {
        w->SelectAll();
        return;
    }
    // A range that begins above the window selects it from its left edge,
    // one that ends below it up to its right edge.
    KitPoint s = start, e = end;
    // If the drag starts above a window at x 90 and the window's left edge is 10, s.x becomes 10.
    if (start.y < r.top)
        s.x = std::min(start.x, r.left);
    if (end.y > r.bottom)
        e.x = std::max(end.x, r.right);
    // This return comes before BeginDraw, so the bracket is not left open.
    if (!w->content.IsValidObject())
        return;
    KitScreen* screen = KitThing::Screen();
    if (screen)
        screen->BeginDraw(w);
    // The content measures from the client area's corner, so the screen points are converted.
    const QDPoint sp(static_cast<short>(s.x - w->clientRect.left), static_cast<short>(s.y - w->clientRect.top));
    const QDPoint ep(static_cast<short>(e.x - w->clientRect.left), static_cast<short>(e.y - w->clientRect.top));
    const CursorLocation a = w->content->ClosestCursorLocation(sp);
    const CursorLocation b = w->content->ClosestCursorLocation(ep);
    // Both ends fall on one cursor position, so there is nothing to select.
    if (a == b) {
        w->UnSelectAll();
    } else {
        w->StopScrolling();
        if (w->IsReadOnly()) {
            w->SelectAll();
        } else {
            // The anchor goes to a (dropping any shown selection), then the
            // moving end to b.
            w->SetCursorLocation(a);
            w->SetSelection(b);
        }
    }
    if (screen)
        screen->EndDraw();
}

int SelectRangeVisitor::Apply(KitThing* line) {
    if (!line)
        return 0;
    if (start.y >= line->fullRect.bottom)
        return 0;
    if (line->fullRect.top >= end.y)
        return 1;
    // lineBefore serves here as the first covered line, not the line above the range.
    if (!lineBefore)
        lineBefore = line;
    lastLine = line;
    return 0;
}
