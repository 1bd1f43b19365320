/*
 * Measures lists of layout boxes and moves them into columns, rows or rows on a common baseline.
 * The Align methods take the measures they need first, then walk the list in index order, shifting
 * each box by the distance from where it stands to where it belongs, and answer a box measured at
 * the origin. Translate is virtual, so a compound box inside a list carries its own members along.
 * A compound reads the edges of its members when it is built, so they are placed first.
 */
#include "mathedit/windows/RectArray.h"

namespace {

int rectWidth(const QDRect* r) { return r->right - r->left; }
int rectHeight(const QDRect* r) { return r->bottom - r->top; }

QDRect rectFrom(int left, int top, int right, int bottom) {
    QDRect r;
    r.SetLeft(left);
    r.SetTop(top);
    r.SetRight(right);
    r.SetBottom(bottom);
    return r;
}

} // namespace

QDRectWithBaseline::QDRectWithBaseline(const QDCompactRect& box, int baseline)
    : m_baseline(QDSaturate16(baseline)) {
    left = box.left;
    top = box.top;
    right = box.right;
    bottom = box.bottom;
}

int RectArray::WidestMember(int& width) const {
    width = 0;
    if (GetSize() == 0)
        return -1;
    int best = 0;
    width = rectWidth(At(0));
    for (int i = 1; i < GetSize(); ++i)
        if (rectWidth(At(i)) > width) {
            width = rectWidth(At(i));
            best = i;
        }
    return best;
}

int RectArray::TallestMember(int& height) const {
    height = 0;
    if (GetSize() == 0)
        return -1;
    int best = 0;
    // Starting from box 0 rather than from 0 keeps inverted boxes right: heights -4 and -2 answer
    // -2 at index 1.
    height = rectHeight(At(0));
    for (int i = 1; i < GetSize(); ++i)
        if (rectHeight(At(i)) > height) {
            height = rectHeight(At(i));
            best = i;
        }
    return best;
}

int RectArray::FurthestBaseline(int& value) const {
    value = 0;
    if (GetSize() == 0)
        return -1;
    int best = 0;
    // Height less descent is the part above the baseline: height 20 with descent 5 gives 15, so a
    // box of height 18 with descent 2 wins with 16.
    value = rectHeight(At(0)) - At(0)->Baseline();
    for (int i = 1; i < GetSize(); ++i)
        if (rectHeight(At(i)) - At(i)->Baseline() > value) {
            value = rectHeight(At(i)) - At(i)->Baseline();
            best = i;
        }
    return best;
}

int RectArray::HighestBaseline(int& value) const {
    value = 0;
    if (GetSize() == 0)
        return -1;
    int best = 0;
    value = At(0)->Baseline();
    for (int i = 1; i < GetSize(); ++i)
        if (At(i)->Baseline() > value) {
            value = At(i)->Baseline();
            best = i;
        }
    return best;
}

int RectArray::TotalWidth() const {
    int sum = 0;
    for (int i = 0; i < GetSize(); ++i)
        sum += rectWidth(At(i));
    return sum;
}

// Unlike TotalWidth this is no sum: it spans from the first top to the last bottom, so the boxes
// must already be stacked in index order, and gaps between them count.
int RectArray::TotalHeight() const {
    if (GetSize() == 0)
        return 0;
    return At(GetSize() - 1)->bottom - At(0)->top;
}

QDRect RectArray::VerticalBoundingBox(const QDPoint& origin) const {
    int widest = 0;
    WidestMember(widest);
    return rectFrom(origin.x, origin.y, origin.x + widest, origin.y + TotalHeight());
}

QDRect RectArray::HorizontalBoundingBox(const QDPoint& origin) const {
    int tallest = 0;
    TallestMember(tallest);
    return rectFrom(origin.x, origin.y, origin.x + TotalWidth(), origin.y + tallest);
}

// Without stack the boxes keep their vertical positions and only the left edges move. A style
// other than right or centre puts the left edges at origin.x.
QDRect RectArray::AlignVertical(const QDPoint& origin, AlignmentStyle style, bool stack) {
    int widest = 0;
    if (style != AlignLeft)
        WidestMember(widest);
    int y = origin.y;
    for (int i = 0; i < GetSize(); ++i) {
        QDRect* box = At(i);
        int dx = origin.x - box->left;
        const int dy = stack ? y - box->top : 0;
        // With a widest box of 40, a box of 25 moves 15 further right, or 7 when centred, as the
        // division drops the half.
        if (style == AlignRight)
            dx += widest - rectWidth(box);
        else if (style == AlignCentre)
            dx += (widest - rectWidth(box)) / 2;
        box->Translate(QDPoint(QDSaturate16(dx), QDSaturate16(dy)));
        if (stack)
            y += rectHeight(box);
    }
    // Has to follow the loop, because TotalHeight reads the edges that the loop has just moved.
    return VerticalBoundingBox(origin);
}

// Without advance all boxes share the left edge origin.x, while the answered box still has the
// summed width.
QDRect RectArray::AlignHorizontal(const QDPoint& origin, AlignmentStyle style, bool advance) {
    int tallest = 0;
    if (style != AlignTopOnly)
        TallestMember(tallest);
    int x = origin.x;
    for (int i = 0; i < GetSize(); ++i) {
        QDRect* box = At(i);
        int dy = origin.y - box->top;
        if (style == AlignBottom)
            dy += tallest - rectHeight(box);
        else if (style == AlignCentre)
            dy += (tallest - rectHeight(box)) / 2;
        box->Translate(QDPoint(QDSaturate16(x - box->left), QDSaturate16(dy)));
        if (advance)
            x += rectWidth(box);
    }
    return HorizontalBoundingBox(origin);
}

QDRectWithBaseline RectArray::AlignHorizontalBaseline(const QDPoint& origin) {
    int ascent = 0;
    int descent = 0;
    FurthestBaseline(ascent);
    HighestBaseline(descent);
    int x = origin.x;
    for (int i = 0; i < GetSize(); ++i) {
        QDRect* box = At(i);
        // The baseline lies at origin.y + ascent. Boxes of height 20, descent 5 and height 12,
        // descent 2 give ascent 15, so their tops land 0 and 5 below the origin and both baselines
        // at 15.
        const int y = origin.y + ascent - (rectHeight(box) - box->Baseline());
        box->Translate(QDPoint(QDSaturate16(x - box->left), QDSaturate16(y - box->top)));
        x += rectWidth(box);
    }
    return QDRectWithBaseline(rectFrom(origin.x, origin.y, origin.x + TotalWidth(), origin.y + ascent + descent),
                              descent);
}

// Keeps the pointer, so the array must outlive this box. The union is taken once; moving a member
// on its own later does not update it.
CompoundRectangle::CompoundRectangle(RectArray* array) : members(array) {
    if (!array || array->GetSize() == 0)
        return;
    // Starts from the first member, since starting from an empty box at 0,0 would pull that point
    // into the union.
    QDCompactRect u = *array->At(0);
    for (int i = 1; i < array->GetSize(); ++i) {
        const QDRect* r = array->At(i);
        if (r->left < u.left)
            u.left = r->left;
        if (r->top < u.top)
            u.top = r->top;
        if (r->right > u.right)
            u.right = r->right;
        if (r->bottom > u.bottom)
            u.bottom = r->bottom;
    }
    left = u.left;
    top = u.top;
    right = u.right;
    bottom = u.bottom;
}

void CompoundRectangle::Translate(QDPoint offset) {
    QDRect::Translate(offset);
    if (!members)
        return;
    for (int i = 0; i < members->GetSize(); ++i)
        members->At(i)->Translate(offset);
}
