/*
 * Turns keys, zoom requests and pen offsets into a new world region for the graph and redraws it.
 * Zooming runs through Zoom and ZoomAndTest, which may refuse the region; panning goes straight to
 * ShowRegion, where both paths meet to set domain, range and grids before drawing. The owner is
 * told of view changes made by keys. A view with a nonzero viewKind has no owner, so its graph
 * gets no picture.
 */
#include "apps/pictureplot/PicturePlotGeomWindow.h"

#include <optional>

#include "apps/graphics/Graph.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotSetupBracket.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// The widest view: a million units; a half-height view only as many as
// its pixels can still tell apart.
SCReal Widest() { return plane::Int(1000000); }
SCReal WidestHalfHeight() { return plane::Int(490566); }

constexpr unsigned short kViewChanged = 3849;

// Keys that the owner handles (the variable slider's and the solve's).
bool OwnerKey(short k) {
    switch (k) {
    case 40:
    case 41:
    case 44:
    case 13:
    case 61:
    case 120:
    case -4680: return true;
    default: return false;
    }
}

} // namespace

PicturePlotGeomWindow::PicturePlotGeomWindow(const KitRect& rect, int kind, int view)
    : GeomWindow(rect, 0, kind), viewKind(view) {}

PicturePlotGraphModuleWindow* PicturePlotGeomWindow::Owner() const {
    return viewKind == 0 ? dynamic_cast<PicturePlotGraphModuleWindow*>(parent) : nullptr;
}

// Runs before a zoom or pan redraws, so the graph takes the bitmap the owner holds at that moment.
void PicturePlotGeomWindow::GivePicture() {
    if (!graph) return;
    PicturePlotGraphModuleWindow* owner = Owner();
    graph->background = owner ? owner->pictureBitmap : nullptr;
}

void PicturePlotGeomWindow::Draw() {
    // The graph's own style decides its grid wherever the drawing starts (a
    // plot, a pen step, the reopened window's first picture), not only
    // inside the graph window's messages.
    if (viewKind != 0) return GeomWindow::Draw();
    const PicturePlotSetupBracket bracket(graphStyle);
    GeomWindow::Draw();
}

unsigned short PicturePlotGeomWindow::Message(const KitMessage& m) {
    if (m.type == 34) return 0;
    // Declared outside the if so that the bracket, once made, lasts through every later return,
    // including the calls to the parent.
    std::optional<PicturePlotSetupBracket> bracket;
    if (viewKind == 0) bracket.emplace(graphStyle);
    if (m.type != MsgKeyDown) return GeomWindow::Message(m);
    // Narrowing to short lets a negative code match: 60856 in the data becomes -4680, the last
    // case of OwnerKey.
    const short k = static_cast<short>(m.data);
    if (k == 43 || k == 45) {
        PicturePlotGraphModuleWindow* owner = Owner();
        // This comes before the view changes; SetViewWindow follows even when the limits refused
        // the zoom.
        if (owner) owner->CloseEvent(0, false, false);
        if (k == 43) OnZoomIn();
        else OnZoomOut();
        if (owner) owner->SetViewWindow();
        return 0;
    }
    if (OwnerKey(k)) {
        if (parent) parent->Message(m);
        return 0;
    }
    if (k >= 606 && k <= 609) {
        // The parent has first claim on these keys. Only a zero answer lets the base class act,
        // and then the parent hears of the change.
        if (parent && parent->Message(m)) return 0;
        GeomWindow::Message(m);
        if (parent) {
            KitMessage changed(kViewChanged, parent, this);
            parent->Message(changed);
        }
        return 0;
    }
    return GeomWindow::Message(m);
}

void PicturePlotGeomWindow::ZoomBy(bool in) {
    if (!graph || !worldWindow) return;
    const s_region& v = worldWindow->world;
    // Zooming in, a width of 8 loses 2 at each side and becomes 4; zooming out it gains 4 at each
    // side and becomes 16.
    const SCReal f = in ? SCReal(plane::kQuarter) : SCReal(plane::kHalf);
    const SCReal dx = (v.xmax - v.xmin) * f, dy = (v.ymax - v.ymin) * f;
    Zoom(in ? s_region(v.xmin + dx, v.ymin + dy, v.xmax - dx, v.ymax - dy)
            : s_region(v.xmin - dx, v.ymin - dy, v.xmax + dx, v.ymax + dy));
}

void PicturePlotGeomWindow::OnZoomIn() { ZoomBy(true); }

void PicturePlotGeomWindow::OnZoomOut() { ZoomBy(false); }

void PicturePlotGeomWindow::Zoom(s_region region) { ZoomAndTest(region); }

bool PicturePlotGeomWindow::ZoomAndTest(s_region region) {
    if (traceLock) return false;
    GivePicture();
    if (!graph) return false;
    const int H = KIT_VIRTUAL_YSIZE;
    const bool tall = clientRect.bottom + 1 - clientRect.top >= (H - 107) / 2 + 69;
    const SCReal w = region.xmax - region.xmin, h = region.ymax - region.ymin;
    const SCReal narrowest(plane::kMillionth);
    // The bounds are exclusive, so a width of exactly a million is refused. The negated form also
    // refuses a value for which every comparison is false.
    if (!(w > narrowest) || !(h > narrowest) || !(w < Widest())) return false;
    if (!(h < (tall ? Widest() : WidestHalfHeight()))) return false;
    ShowRegion(region);
    return true;
}

void PicturePlotGeomWindow::Pan(QDPoint offset) {
    if (traceLock || !graph || !worldWindow) return;
    GivePicture();
    // The client rectangle is shifted in pixels and then converted at the present scale, so the
    // region keeps its size and needs no limit test.
    QDRect r(clientRect);
    QDRectTranslate(&r, offset);
    const s_region v = worldWindow->ScreenToWorld(r);
    ShowRegion(v);
}

// The graph is used untested here, so callers check it first.
void PicturePlotGeomWindow::ShowRegion(const s_region& v) {
    graph->domain = SWInterval(v.xmin, v.xmax);
    graph->AutoGridIntervals();
    graph->range = SWInterval(v.ymin, v.ymax);
    graph->AutoGridIntervals();
    AdjustOutDomainRange(false);
    KitScreen* screen = Screen();
    if (screen) screen->BeginDraw(this);
    FullRedraw();
    if (screen) screen->EndDraw();
}

void PicturePlotGeomWindow::AdjustOutDomainRange(bool widenX) {
    if (!graph || !worldWindow || !graph->Flag(Graph::equalScales)) return;
    const KitRect& s = clientRect;
    // p is the window's height over its width, q the same ratio in world units. With a window 200
    // by 100 and a region 10 by 10, p is 0.5 and q is 1: widenX stretches the domain to 20,
    // otherwise the range shrinks to 5.
    const SCReal p = plane::Int(s.bottom - s.top) / plane::Int(s.right - s.left);
    const SCReal q = (graph->range.hi - graph->range.lo) / (graph->domain.hi - graph->domain.lo);
    // A window or domain without width would make a ratio unusable; the view then stays as set.
    if (!p.IsFinite() || !q.IsFinite() || !(q > SCReal(obcd{})) || !(p > SCReal(obcd{}))) return;
    if (widenX && p < q) graph->domain = graph->domain * (q / p);
    else graph->range = graph->range * (p / q);
    graph->AutoGridIntervals();
}
