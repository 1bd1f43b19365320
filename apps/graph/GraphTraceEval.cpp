/*
 * Turns an item's kind flags into element counts and list indexes, evaluates the item through
 * those indexes, and picks the coordinate display a trace gets.
 */
#include "apps/graph/GraphTraceEval.h"

#include <cstdint>

#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"

namespace graphtrace {

int ElementCount(const GraphFunction* f) {
    if (!f)
        return 1;
    // Tested before the list flag, so a shaded item that is also a list still counts 2.
    if (f->kindFlags & GK_SHADE)
        return 2;
    if (f->kindFlags & GK_LIST)
        return f->listCount > 0 ? f->listCount : 1;
    return 1;
}

int ListIndex(const GraphFunction* f, int element) {
    if (!f || !(f->kindFlags & (GK_LIST | GK_SHADE)))
        return 0;
    // Raised to 1 but not capped: 0 becomes 1, while 5 stays 5 even in a list of three.
    return element < 1 ? 1 : element;
}

int ValueAt(GraphFunction* f, obcd& out, const obcd& in, int element, int exact) {
    if (!f)
        return 1;
    // The copy lets out and in be the same object.
    obcd at = in;
    return f->XY(out, at, ListIndex(f, element), exact, 0);
}

int PointAt(GraphFunction* f, obcd& x, obcd& y, obcd& r, const obcd& t, int element, int exact) {
    if (!f)
        return 1;
    obcd at = t;
    // XtYtr takes exact before the index, the reverse of XY.
    return f->XtYtr(x, y, r, at, exact, ListIndex(f, element));
}

GraphFunction* Item(const GraphDraw& g, int index) {
    return index >= 0 && index < g.count && g.items ? g.items[index] : nullptr;
}

void ShowTraceOverlay(GraphDraw& g, bool pictureAllowed) {
    if (!g.coordRecord)
        return;
    GraphFunction* f = Item(g, g.coordRecord->item);
    // A missing item has no flags and so takes the last branch.
    const uint32_t flags = f ? f->kindFlags : 0;
    if (flags & GK_NO_COORD_OVERLAY)
        g.GraphPopIntersectionVariable();
    else if (pictureAllowed && (flags & GK_X) && (flags & GK_IMAGE_OVERLAY))
        g.GraphDispIntersectionImage();
    else
        g.GraphDispIntersectionVariable();
}

} // namespace graphtrace
