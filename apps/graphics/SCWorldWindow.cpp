/*
 * Maps between world coordinates, where y grows upwards, and window pixels, where y grows
 * downwards. The mapping consists of an origin, the world point shown at pixel (0, 0), and a scale
 * for each axis. The fitting methods set the scales first, then the origin through
 * MakePointsCorrespond, and last read world back through the new mapping. That order matters,
 * because each step uses the results of the one before.
 */
#include "apps/graphics/SCWorldWindow.h"

#include "apps/graphics/PlaneReals.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/LocalOBCDEmulation.h"

namespace {

// The fraction added before truncating a mapped point to a pixel.
constexpr obcd kPixelOffset = ScConstant({0x04, 0x09, 0x09, 0x09, 0x09, 0x09, 0x09, 0x00}, 0x0999);

// A fit needs a region with a positive width and height: anything else
// would give infinite or undefined scales.
bool fits(const s_region& r) {
    const SCReal w = r.xmax - r.xmin;
    const SCReal h = r.ymax - r.ymin;
    return w.IsFinite() && h.IsFinite() && w > plane::kTiny && h > plane::kTiny;
}

} // namespace

SCWorldWindow::SCWorldWindow(SCWindow* w, const s_region& region, int isotropic) {
    if (isotropic) {
        // Different scales, so that the first fit rescales.
        xPixelsPerUnit = SCReal(real_one);
        // The window must be set before the fit, which reads the client rectangle through it.
        window = w;
        MakeWorldInclude(region, false);
    } else {
        window = w;
        FitWorldRectangleAnisotropic(region);
    }
    MappingChanged();
    if (window) window->invertXOR = 1;
    fineCurveSteps = 0;
}

SCWorldWindow::~SCWorldWindow() = default;

KitRect SCWorldWindow::client() const { return window ? window->clientRect : KitRect(); }

// The rectangle passed in is not used. The client area is read from the window, which must
// therefore have its new size before this call.
void SCWorldWindow::Move(const KitRect&, int isotropic) {
    const s_region current = world;
    if (isotropic) MakeWorldInclude(current, false);
    else FitWorldRectangleAnisotropic(current);
    MappingChanged();
}

void SCWorldWindow::FitWorldRectangle(const s_region& region, int isotropic) {
    if (isotropic) MakeWorldInclude(region, false);
    else FitWorldRectangleAnisotropic(region);
}

void SCWorldWindow::FitWorldRectangleAnisotropic(const s_region& region) {
    // A region that cannot be fitted leaves scales, origin and world as they were.
    if (!fits(region)) return;
    LocalOBCDEmulation bcd;
    const KitRect c = client();
    // With a client area of 200 by 100 pixels at (0, 0) and a region from -10 to 10 both ways, the
    // scales become 10 and 5 and the origin (-10, 10). World point (0, 0) then maps to pixel (100,
    // 50), before any offset.
    xPixelsPerUnit = plane::Int(c.right - c.left) / (region.xmax - region.xmin);
    yPixelsPerUnit = plane::Int(c.bottom - c.top) / (region.ymax - region.ymin);
    MakePointsCorrespond(s_point(region.xmin, region.ymax), KitPoint(c.left, c.top));
    world = ScreenToWorld(QDRect(QDCompactRect(c)));
    world.Round();
}

void SCWorldWindow::MakeWorldInclude(const s_region& region, bool keepScale) {
    if (!fits(region)) return;
    const KitRect c = client();
    bool rescale = !keepScale;
    // If the scales already agree and the region is as large as the current world, only a shift
    // can be needed, so the scale is left alone.
    if (rescale && xPixelsPerUnit == yPixelsPerUnit &&
        istiny(fabs((world.xmax - world.xmin) - (region.xmax - region.xmin))) &&
        istiny(fabs((world.ymax - world.ymin) - (region.ymax - region.ymin))))
        rescale = false;
    if (rescale) {
        // The width alone decides the scale, and the visible height follows from the shape of the
        // client area. A region 20 by 20 in 200 by 100 pixels gets scale 10 and shows 10 units of
        // height about its middle.
        const SCReal scale = plane::Int(c.right - c.left) / (region.xmax - region.xmin);
        xPixelsPerUnit = yPixelsPerUnit = scale;
        const SCReal half(plane::kHalf);
        const s_point centre = (s_point(plane::Int(c.left), plane::Int(c.top)) +
                                s_point(plane::Int(c.right), plane::Int(c.bottom))) * half;
        const s_point middle = (s_point(region.xmin, region.ymax) + s_point(region.xmax, region.ymin)) * half;
        MakePointsCorrespond(middle, centre);
        const s_region r = ScreenToWorld(QDRect(QDCompactRect(c)));
        // A result without width is not stored, so world keeps its last region.
        if (!(r.xmin == r.xmax)) world = r;
        return;
    }
    // From here the scale stays. A region whose top left corner is already in place needs nothing;
    // otherwise the origin moves to bring it there.
    if (istiny(fabs(world.xmin - region.xmin)) && istiny(fabs(world.ymax - region.ymax))) return;
    MakePointsCorrespond(s_point(region.xmin, region.ymax), KitPoint(c.left, c.top));
    world = ScreenToWorld(QDRect(QDCompactRect(c)));
}

void SCWorldWindow::ResizeWorldRectangleAnisotropic(const KitRect& newRect) {
    LocalOBCDEmulation bcd;
    const QDRect cur = WorldToScreen(world);
    auto width = [](const KitRect& r) { return static_cast<short>(r.right - r.left + 1); };
    auto height = [](const KitRect& r) { return static_cast<short>(r.bottom - r.top + 1); };
    const SCReal half(plane::kHalf);
    // Half the change in size is taken off each side, so the view keeps its centre. Going from 200
    // to 100 pixels wide gives dx = 50, and a larger rectangle gives a negative dx that widens the
    // view.
    const SCReal dx = plane::Int(width(cur) - width(newRect)) * half;
    const SCReal dy = plane::Int(height(cur) - height(newRect)) * half;
    // The bottom edge goes into the ymin place, because the larger pixel row is the lower world y.
    const s_region screen(plane::Int(cur.left) + dx, plane::Int(cur.bottom) - dy, plane::Int(cur.right) - dx,
                          plane::Int(cur.top) + dy);
    s_region r = ScreenToWorld(screen);
    r.Round();
    // The fit uses the window's client area, not newRect, so the scales are roughly kept only if
    // the window already has the new size.
    FitWorldRectangleAnisotropic(r);
}

QDPoint SCWorldWindow::WorldToScreen(const SCReal& x, const SCReal& y) {
    const SCReal u = (x - origin.x) * xPixelsPerUnit;
    const SCReal v = -((y - origin.y) * yPixelsPerUnit);
    const QDPoint p(u.AsShort(), v.AsShort());
    // A coordinate at either limit of a short is taken as out of range. The flag is raised but not
    // lowered here, so a caller who tests it has to clear it first.
    if (p.x == 32767 || p.x == -32768 || p.y == 32767 || p.y == -32768) overflow = 1;
    return p;
}

QDPoint SCWorldWindow::WorldToScreen(const s_point& w) {
    const SCReal offset(kPixelOffset);
    // Unlike the overload with separate x and y, this one adds the pixel offset, so the two can
    // give neighbouring pixels for the same point.
    const SCReal u = (w.x - origin.x) * xPixelsPerUnit + offset;
    const SCReal v = -((w.y - origin.y) * yPixelsPerUnit) + offset;
    const QDPoint p(u.AsShort(), v.AsShort());
    if (p.x == 32767 || p.x == -32768 || p.y == 32767 || p.y == -32768) overflow = 1;
    return p;
}

QDRect SCWorldWindow::WorldToScreen(const s_region& r) {
    const QDPoint topLeft = WorldToScreen(s_point(r.xmin, r.ymax));
    const QDPoint bottomRight = WorldToScreen(s_point(r.xmax, r.ymin));
    QDRect out;
    out.left = topLeft.x;
    out.top = topLeft.y;
    out.right = bottomRight.x;
    out.bottom = bottomRight.y;
    return out;
}

QDLine SCWorldWindow::WorldToScreen(const SWLine& l) { return QDLine(WorldToScreen(l.start), WorldToScreen(l.end)); }

s_point SCWorldWindow::ScreenToWorld(const s_point& s) {
    // Undoes the mapping without the pixel offset: with scales 10 and 5 and origin (-10, 10),
    // pixel (100, 50) gives 100 / 10 - 10 = 0 and -50 / 5 + 10 = 0.
    return s_point(s.x / xPixelsPerUnit + origin.x, (-s.y) / yPixelsPerUnit + origin.y);
}

s_point SCWorldWindow::ScreenToWorld(const KitPoint& p) { return ScreenToWorld(s_point(plane::Int(p.x), plane::Int(p.y))); }

s_region SCWorldWindow::ScreenToWorld(const s_region& r) {
    return s_region(ScreenToWorld(s_point(r.xmin, r.ymin)), ScreenToWorld(s_point(r.xmax, r.ymax)));
}

s_region SCWorldWindow::ScreenToWorld(const QDRect& r) {
    // Bottom and top are paired with the world's minimum and maximum, so the region comes out with
    // ymin below ymax.
    return s_region(ScreenToWorld(KitPoint(r.left, r.bottom)), ScreenToWorld(KitPoint(r.right, r.top)));
}

SWLine SCWorldWindow::ScreenToWorld(const QDLine& l) {
    return SWLine(ScreenToWorld(KitPoint(l.start)), ScreenToWorld(KitPoint(l.end)));
}

void SCWorldWindow::MakePointsCorrespond(const s_point& w, const s_point& s) {
    // Solves the mapping for the origin that puts w at s. The scales must already be final and not
    // zero: changing them later moves every point except the origin.
    origin.x = w.x - s.x / xPixelsPerUnit;
    origin.y = w.y + s.y / yPixelsPerUnit;
}

void SCWorldWindow::MakePointsCorrespond(const s_point& w, const KitPoint& s) {
    MakePointsCorrespond(w, s_point(plane::Int(s.x), plane::Int(s.y)));
}
