/*
 * Keeps one overlay on the graph bitmap that shows the current point's coordinates, or a picture,
 * beside the point. GraphDispIntersection picks the variant from the item's kind flags; that
 * variant creates the overlay on first use, stores the point record in it, works out a rectangle
 * and hands it to MoveOverlay, which repaints the plot at the old and new places. Draw works from
 * the stored point, not from the live record, so the record must be stored again whenever it
 * changes. A rectangle at the origin means parked, and both Draw and MoveOverlay test for it.
 */
#include "apps/graph/GraphIntersectionVariable.h"

#include <algorithm>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphPromptTexts.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr unsigned char kOverlayType = 12;
constexpr int kSequenceWindowKind = 3000;
// Half the trace cursor's width.
constexpr int kCursorHalf = 9;

} // namespace

GraphIntersectionVariable::GraphIntersectionVariable(const _COORD_& p)
    : KitThing(KitRect(0, 0, 0, 0), 0, BorderNone), point(p) {
    type = kOverlayType;
    status = static_cast<unsigned short>((status | StatusInFront) & ~StatusAcceptsFocus);
}

void GraphIntersectionVariable::Draw() {
    if (hidden || (fullRect.left == 0 && fullRect.top == 0))
        return;
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    // In picture mode a missing image draws nothing; there is no falling back to the coordinates.
    if (displayMode & 0xFF) {
        if (image && image->data)
            screen->Bitmap(this, KitPoint(clientRect.left, clientRect.top), image, 0, 0);
    } else if (displayMode >= 256) {
        const QDString text = MakeDispString(&point.x, &point.y);
        KitColor ink(0x0000, 0xFFFF, 0);
        DrawText(KitPoint(clientRect.left, clientRect.top), text.Text(), ink, KitTextThing::GetDefaultFont(32),
                 -1);
    }
    screen->EndDraw();
}

void GraphDraw::MoveOverlay(KitThing* overlay, const KitRect& r) {
    // The overlay paints on the plot without a background of its own: the
    // plot is composed again where it was and where it goes, or its earlier
    // text stays under the new one. A scrolling trace step composes the
    // whole plot at its end anyway.
    // A rectangle at the origin is the parked, hidden overlay.
    const auto placed = [](const KitRect& q) { return (q.left != 0 || q.top != 0) && q.right > q.left; };
    // Must be read before Resize, because the place being left has to be repainted too.
    const KitRect before = overlay->fullRect;
    overlay->Resize(r);
    if (traceScrolling || !overlay->IsVisible())
        return;
    // Two real places are repainted as one enclosing rectangle: a move from (10,10)-(50,20) to
    // (30,15)-(70,25) repaints (10,10)-(70,25). When the overlay is being parked or brought back,
    // only the one real place needs it.
    if (placed(before) && placed(r))
        RedrawScreenArea(KitRect(std::min(before.left, r.left), std::min(before.top, r.top),
                                 std::max(before.right, r.right), std::max(before.bottom, r.bottom)));
    else if (placed(before))
        RedrawScreenArea(before);
    else if (placed(r))
        RedrawScreenArea(r);
}

// Answers a rectangle in the same coordinates as the bitmap's fullRect, while the tests inside run
// in layer pixels. The bitmap and owner are used without a check, so the caller must have tested
// both. When no place is usable the first one is answered anyway, so the text is still shown.
KitRect GraphDraw::OverlayPlace(const _COORD_& point, short w, short h, int top) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    const short right = static_cast<short>(bitmap->fullRect.left + point.column + kCursorHalf + 1);
    const KitRect first(right, static_cast<short>(top), static_cast<short>(right + w),
                        static_cast<short>(top + h));
    // The graph as the window shows it, in layer pixels.
    const int originRow = bitmap->OriginRow();
    const int band = owner->fullHeight ? 0 : BandOffset();
    int shownTop = clientTop + band, shownBottom = clientBottom + band;
    // The plot area is cut down to the rows the window shows: with clientRect.top 20 and originRow
    // -30, rows above layer row 50 are out of view. A client rectangle without height leaves the
    // plot area uncut.
    if (bitmap->clientRect.bottom > bitmap->clientRect.top) {
        shownTop = std::max(shownTop, bitmap->clientRect.top - originRow);
        shownBottom = std::min(shownBottom, bitmap->clientRect.bottom - originRow);
    }
    const auto inLayer = [&](const KitRect& r) {
        return KitRect(static_cast<short>(r.left - bitmap->fullRect.left), static_cast<short>(r.top - originRow),
                       static_cast<short>(r.right - bitmap->fullRect.left),
                       static_cast<short>(r.bottom - originRow));
    };
    const auto usable = [&](const KitRect& r) {
        const KitRect l = inLayer(r);
        if (l.left < clientLeft || l.right > clientRight || l.top < shownTop || l.bottom > shownBottom)
            return false;
        const auto clear = [&](const std::vector<KitRect>& boxes) {
            return std::none_of(boxes.begin(), boxes.end(), [&](const KitRect& n) {
                // The added 1 demands a free pixel to the right of and below a number: with
                // n.right 40 a text starting at 40 is refused and one starting at 41 fits. On the
                // other two sides touching is allowed.
                return l.left < n.right + 1 && n.left < l.right && l.top < n.bottom + 1 && n.top < l.bottom;
            });
        };
        return clear(scaleNumberBoxes) && clear(axisLabelBoxes);
    };
    if (usable(first))
        return first;
    // Right of the cursor or left of it, below the point or above it: the
    // first place that stays on the graph clear of the numbers and covers
    // the least of the drawing.
    const short left = static_cast<short>(bitmap->fullRect.left + point.column - kCursorHalf - 1 - w);
    // Mirrors the place below the point. With h 32 and the point at row 100, the text below covers
    // 116 to 148 and the text above 52 to 84.
    const short above = static_cast<short>(originRow + point.row + band - h / 2 - h);
    const KitRect others[3] = {KitRect(right, above, static_cast<short>(right + w), static_cast<short>(above + h)),
                               KitRect(left, first.top, static_cast<short>(left + w), first.bottom),
                               KitRect(left, above, static_cast<short>(left + w), static_cast<short>(above + h))};
    const KitRect* best = &first;
    unsigned least = 0;
    for (const KitRect& r : others) {
        if (!usable(r))
            continue;
        const KitRect l = inLayer(r);
        const unsigned ink = bitmap->InkIn(l.left, l.right, l.top, l.bottom);
        // While best is still first, no other place has been accepted, so the first usable one is
        // taken whatever its ink. Later ones need strictly less ink, so a tie keeps the earlier
        // entry of others.
        if (best == &first || ink < least) {
            best = &r;
            least = ink;
        }
    }
    return *best;
}

void GraphDraw::GraphDispIntersectionVariable() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    // Leaving here does not touch an overlay that already exists; it keeps its place and its
    // point.
    if (!owner || !bitmap || !coordRecord || owner->windowKind == kSequenceWindowKind ||
        GetGSETUP_FLAG(GSETUP_COORDINATES) != 1)
        return;
    _COORD_& rec = *coordRecord;
    const QDString text = MakeDispString(&rec.x, &rec.y);
    KitFont* font = KitTextThing::GetDefaultFont(32);
    const short w = static_cast<short>(KitTextThing::TextWidth(text.Text(), font));
    const short h = static_cast<short>(KitTextThing::TextHeight(text.Text(), font));
    auto* overlay = dynamic_cast<GraphIntersectionVariable*>(intersectionOverlay);
    if (!overlay) {
        overlay = new GraphIntersectionVariable(rec);
        overlay->SetShadowKind(2);
        intersectionOverlay = overlay;
        bitmap->Add(overlay, 1);
    }
    overlay->point = rec;
    KitRect r(0, 0, w, h);
    // Any other position leaves r at the origin, which parks the overlay.
    if (rec.position == 0) {
        const int row = bitmap->OriginRow() + rec.row + (owner->fullHeight ? 0 : BandOffset());
        r = OverlayPlace(rec, w, h, row + h / 2);
    }
    MoveOverlay(overlay, r);
    // Comes after the move because it compares the stored point and repaints the overlay's current
    // rectangle.
    HideOverlayOnFoundPoint();
}

void GraphDraw::GraphDispIntersectionImage() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!pointImage || !owner || !bitmap || !coordRecord || owner->windowKind == kSequenceWindowKind ||
        GetGSETUP_FLAG(GSETUP_COORDINATES) != 1)
        return;
    _COORD_& rec = *coordRecord;
    const short w = static_cast<short>(pointImage->width), h = static_cast<short>(pointImage->height);
    auto* overlay = dynamic_cast<GraphIntersectionVariable*>(intersectionOverlay);
    if (!overlay) {
        overlay = new GraphIntersectionVariable(rec);
        intersectionOverlay = overlay;
        bitmap->Add(overlay, 1);
    }
    overlay->point = rec;
    // Only the pointer is kept, so the picture must outlive its use by the overlay.
    overlay->image = pointImage;
    overlay->displayMode = pointImageMode;
    KitRect r(0, 0, w, h);
    // The picture has one fixed place; unlike the coordinates it does not go through OverlayPlace
    // to avoid axis numbers.
    if (rec.position == 0) {
        const short left = static_cast<short>(bitmap->fullRect.left + rec.column + kCursorHalf + 1);
        const int row = bitmap->OriginRow() + rec.row + (owner->fullHeight ? 0 : BandOffset());
        const short top = static_cast<short>(row + (h & ~1) / 2);
        r = KitRect(left, top, static_cast<short>(left + w), static_cast<short>(top + h));
    }
    MoveOverlay(overlay, r);
}

void GraphDraw::GraphDispIntersection() {
    if (!coordRecord)
        return;
    ShowAuxiliaryLines();
    GraphFunction* f = graphtrace::Item(*this, coordRecord->item);
    const uint32_t flags = f ? f->kindFlags : 0;
    // The flag for no overlay is tested first and wins over the picture flag. A record without an
    // item has flags 0 and gets the coordinates.
    if (flags & GK_NO_COORD_OVERLAY)
        GraphPopIntersectionVariable();
    else if (flags & GK_IMAGE_OVERLAY)
        GraphDispIntersectionImage();
    else
        GraphDispIntersectionVariable();
}

void GraphDraw::GraphPopIntersectionVariable() { DestroyOverlay(intersectionOverlay); }

// Hides the coordinates while a found point with the same x and y already shows them, and brings
// them back once none does. Pictures are left alone.
void GraphDraw::HideOverlayOnFoundPoint() {
    auto* overlay = dynamic_cast<GraphIntersectionVariable*>(intersectionOverlay);
    if (!overlay || (overlay->displayMode & 0xFF))
        return;
    unsigned char onFoundPoint = 0;
    // The count is limited before it is used to index intersectionData.
    const int n = intersectionCount < kGraphIntersectionsMax ? intersectionCount : kGraphIntersectionsMax;
    for (int i = 0; i < n && !onFoundPoint; ++i) {
        const GraphFoundPoint& p = intersectionData[i];
        // Only a point that shows its coordinates stands in for the overlay.
        const bool labelled = !p.redrawOnly && !p.noMark && !(p.hasImage && p.image);
        onFoundPoint = labelled && graphbcd::Equal(p.x, overlay->point.x) && graphbcd::Equal(p.y, overlay->point.y);
    }
    // Without a change of state there is nothing to repaint.
    if (overlay->hidden == onFoundPoint)
        return;
    overlay->hidden = onFoundPoint;
    if (!traceScrolling && overlay->IsVisible())
        RedrawScreenArea(overlay->fullRect);
}
