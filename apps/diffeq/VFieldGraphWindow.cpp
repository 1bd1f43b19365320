/*
 * Shows a differential-equation graph in a window and turns keys, messages and pointer positions
 * into changes of its ranges, flow lines and edit mode. Zoom commands such as OnZoomFactor set the
 * graph's ranges and end in Refresh, which drops the graph's cache and marks window and graph
 * dirty. Draw then redraws the graph and captures the screen, or restores the last capture when
 * nothing is dirty. The picking functions go from screen to world, let the graph find the nearest
 * item, and map the answer back. The graph belongs to its owner and must be attached first;
 * without one these operations do nothing to it.
 */
#include "apps/diffeq/VFieldGraphWindow.h"

#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldModes.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDWindowServices.h"

using plane::Int;

namespace {

// The widest view a zoom out may reach, and the narrowest a zoom in.
const SCReal kWidest = Int(200000);
const SCReal kNarrowest(plane::kTenThousandth);

// The modes whose cursor CursorOff has to remove, by mode id.
bool HasCursor(int id) {
    switch (id) {
    case 903: case 910: case 913: case 914: case 915: case 917: case 1018: return true;
    default: return false;
    }
}

} // namespace

VFieldGraphWindow::VFieldGraphWindow(const KitRect& rect, int tag) : GeomWindow(rect, 0, tag) {
    SetMode(new VFieldEditFlowMode(this));
    nextMode.DestroyObject();
}

// The modes were built with a pointer to this window, so they are dropped while it still exists.
VFieldGraphWindow::~VFieldGraphWindow() {
    // The graph is its owner's: the base must not delete it.
    mode.DestroyObject();
    nextMode.DestroyObject();
    graph = nullptr;
}

// worldWindow must exist when g is not null: the graph keeps the pointer and takes the window's
// scales and origin as its key.
void VFieldGraphWindow::AttachGraph(VFieldGraph* g) {
    graph = g;
    if (!g) return;
    g->worldWindow = worldWindow;
    g->keyXScale = worldWindow->xPixelsPerUnit;
    g->keyYScale = worldWindow->yPixelsPerUnit;
    g->keyOrigin = worldWindow->origin;
}

// Null both when no graph is attached and when it is of another class, so one test in the callers
// covers both.
VFieldGraph* VFieldGraphWindow::FieldGraph() const { return dynamic_cast<VFieldGraph*>(graph); }

VFieldMode* VFieldGraphWindow::CurrentMode() const { return dynamic_cast<VFieldMode*>(mode.Get()); }

void VFieldGraphWindow::CursorOff() {
    if (mode && HasCursor(mode->Id()))
        if (VFieldMode* m = CurrentMode()) m->CursorOff();
}

// The cursor goes first, while the mode that drew it is still the current one.
void VFieldGraphWindow::SetVFieldMode(SCWMode* m) {
    CursorOff();
    SetMode(m);
    nextMode.DestroyObject();
}

// With force, edit-flow mode is set unless already on. Otherwise a mode is left only if what it
// works on is gone: tracing with neither flow lines nor graphs, or reading values with no field.
void VFieldGraphWindow::ForceSafeMode(bool force) {
    VFieldGraph* g = FieldGraph();
    if (!g) return;
    if (force) {
        if (!mode || mode->Id() != ModeEditFlow) SetVFieldMode(new VFieldEditFlowMode(this));
        return;
    }
    if (!mode) return;
    const int id = mode->Id();
    const bool lost = (id == ModeTrace && !g->HasFlowLines() && !g->HasGraphs()) || (id == ModeValue && !g->HasField());
    if (!lost) return;
    VFieldMode* old = CurrentMode();
    // The position is copied before the switch, since replacing the mode may destroy the old one;
    // the point mode then starts at the same pixel.
    const QDPoint at = old ? old->screenPoint : QDPoint();
    SetVFieldMode(new VFieldPointMode(this, at));
}

void VFieldGraphWindow::Refresh() {
    SetDirtyFlag();
    if (VFieldGraph* g = FieldGraph()) {
        g->ClearCache();
        g->SetDirty();
    }
    PushSysChangedMessage(1905);
}

void VFieldGraphWindow::SaveWindow() {
    VFieldGraph* g = FieldGraph();
    if (!g) return;
    if (!savedView)
        savedView = std::make_unique<VFieldWindowSettings>(*g);
    else
        savedView->CopyFromGraph(*g);
}

void VFieldGraphWindow::SaveWindowOriginal() {
    if (VFieldGraph* g = FieldGraph()) startingView = std::make_unique<VFieldWindowSettings>(*g);
}

void VFieldGraphWindow::ZoomOriginal() {
    VFieldGraph* g = FieldGraph();
    if (!g || !startingView) return;
    // The present view is saved before it is replaced, so RestoreWindow can bring it back.
    SaveWindow();
    startingView->CopyToGraph(*g);
    Refresh();
}

void VFieldGraphWindow::RestoreWindow() {
    VFieldGraph* g = FieldGraph();
    if (!g || !savedView) return;
    // The current view is copied before the saved one overwrites it, and the two change places.
    // Calling this twice therefore returns to the starting view.
    auto now = std::make_unique<VFieldWindowSettings>(*g);
    savedView->CopyToGraph(*g);
    savedView = std::move(now);
    g->ClearCache();
    SetDirtyFlag();
    Signal(kDataChanged);
}

void VFieldGraphWindow::ZoomInit() {
    VFieldGraph* g = FieldGraph();
    if (!g) return;
    g->domain = VFieldGraph::DefaultXRange();
    g->AutoGridIntervals();
    g->range = VFieldGraph::DefaultYRange();
    g->AutoGridIntervals();
    Refresh();
}

void VFieldGraphWindow::ZoomSquare() {
    VFieldGraph* g = FieldGraph();
    if (!g || !worldWindow) return;
    SaveWindow();
    // Stretches the domain by the ratio of the scales. At 20 pixels per x unit and 10 per y unit r
    // is 2; the doubled domain in the same width then gives 10 pixels per unit both ways.
    SCReal r = worldWindow->xPixelsPerUnit / worldWindow->yPixelsPerUnit;
    r.Round();
    SWInterval x = g->domain * r;
    x.Round();
    g->domain = x;
    g->AutoGridIntervals();
    Refresh();
}

// A positive f doubles both ranges and zooms out; any other value halves them.
void VFieldGraphWindow::OnZoomFactor(int f) {
    VFieldGraph* g = FieldGraph();
    if (!g) return;
    SaveWindow();
    const SCReal factor = f > 0 ? Int(2) : SCReal(plane::kHalf);
    const SWInterval x = g->domain * factor;
    const SWInterval y = g->range * factor;
    const SCReal w = x.hi - x.lo;
    const SCReal h = y.hi - y.lo;
    // The limits are checked on the new ranges before either is stored, so the graph keeps both or
    // changes both. A width of 150000 cannot be doubled, as 300000 is past the widest view.
    if (w < kNarrowest || h < kNarrowest || w > kWidest || h > kWidest) return;
    g->domain = x;
    g->AutoGridIntervals();
    g->range = y;
    g->AutoGridIntervals();
    Refresh();
}

void VFieldGraphWindow::Zoom(s_region region) {
    if (VFieldGraph* g = FieldGraph()) g->ClearCache();
    GeomWindow::Zoom(region);
}

VFieldGraph* VFieldGraphWindow::GraphOf(GeomWindow& w) { return dynamic_cast<VFieldGraph*>(w.graph); }

// Shifts the view just far enough to bring p inside with a 20-pixel margin, and returns whether it
// moved. With ymax = 10, p.y = 12 and 10 pixels per unit, dy is 2 + 2 = 4; the new top is 14, and
// p lies 20 pixels below it.
bool VFieldGraphWindow::PanPointOnScreen(GeomWindow& w, const s_point& p) {
    SCWorldWindow* worldWindow = w.worldWindow;
    if (!worldWindow || worldWindow->world.contains(p)) return false;
    const s_region& r = worldWindow->world;
    const SCReal mx = Int(20) / worldWindow->xPixelsPerUnit;
    const SCReal my = Int(20) / worldWindow->yPixelsPerUnit;
    SCReal dx;
    SCReal dy;
    if (p.y > r.ymax) dy = p.y - r.ymax + my;
    else if (p.y < r.ymin) dy = p.y - r.ymin - my;
    if (p.x < r.xmin) dx = p.x - r.xmin - mx;
    else if (p.x > r.xmax) dx = p.x - r.xmax + mx;
    w.Zoom(s_region(r.xmin + dx, r.ymin + dy, r.xmax + dx, r.ymax + dy));
    return true;
}

s_region VFieldGraphWindow::PickBox(const KitPoint& pt) {
    if (!worldWindow) return s_region();
    const s_point p = worldWindow->ScreenToWorld(pt);
    // Each axis is converted with its own scale, so the box stays square on the screen even when
    // the scales differ.
    const SCReal hx = Int(pickRadius) / worldWindow->xPixelsPerUnit;
    const SCReal hy = Int(pickRadius) / worldWindow->yPixelsPerUnit;
    return s_region(s_point(p.x - hx, p.y - hy), s_point(p.x + hx, p.y + hy));
}

void VFieldGraphWindow::ClosestVector(GeomWindow& w, QDPoint& pt, s_point& p, s_vector& vec) {
    VFieldGraph* g = GraphOf(w);
    SCWorldWindow* worldWindow = w.worldWindow;
    if (!g || !worldWindow) return;
    p = worldWindow->ScreenToWorld(KitPoint(pt.x, pt.y));
    g->ClosestVector(p, vec);
    // pt is taken from p after the graph's search, so the caller's pixel follows any change the
    // search makes to p.
    pt = worldWindow->WorldToScreen(p);
}

void VFieldGraphWindow::MoveToVector(GeomWindow& w, QDPoint& pt, int di, int dj) {
    VFieldGraph* g = GraphOf(w);
    SCWorldWindow* worldWindow = w.worldWindow;
    if (!g || !worldWindow) return;
    s_point p = worldWindow->ScreenToWorld(KitPoint(pt.x, pt.y));
    // Moves by whole field cells and then searches again, so rounding in the pixel position does
    // not build up over many steps.
    p = s_point(p.x + Int(di) * g->XStepSize(), p.y + Int(dj) * g->YStepSize());
    s_vector vec;
    g->ClosestVector(p, vec);
    pt = worldWindow->WorldToScreen(p);
}

// Searches flow lines and plotted graphs from the same starting point and takes the nearer in
// world units; a tie goes to the flow line. When neither is found, pt is left alone, but p, i and
// k are still written.
bool VFieldGraphWindow::ClosestFlowPoint(GeomWindow& w, QDPoint& pt, s_point& p, int& i, int& k) {
    VFieldGraph* g = GraphOf(w);
    SCWorldWindow* worldWindow = w.worldWindow;
    if (!g || !worldWindow) return false;
    const s_point p0 = worldWindow->ScreenToWorld(KitPoint(pt.x, pt.y));
    s_point a = p0;
    int i1 = -1;
    int k1 = -1;
    const bool foundA = g->ClosestFlowPoint(a, i1, k1, false, true);
    s_point b = p0;
    int i2 = -1;
    int k2 = 0;
    const bool foundB = g->ClosestGraphPoint(b, i2, k2);
    auto distance = [&](const s_point& q) {
        const SCReal dx = q.x - p0.x;
        const SCReal dy = q.y - p0.y;
        return sqrt(dx * dx + dy * dy);
    };
    bool found;
    if (foundB && (!foundA || distance(b) < distance(a))) {
        p = b;
        i = i2;
        k = k2;
        found = true;
    } else {
        p = a;
        i = i1;
        k = k1;
        found = foundA;
    }
    if (found) pt = worldWindow->WorldToScreen(p);
    return found;
}

bool VFieldGraphWindow::GetFlowLinePoint(GeomWindow& w, QDPoint& pt, s_point& p, int i, int k) {
    VFieldGraph* g = GraphOf(w);
    SCWorldWindow* worldWindow = w.worldWindow;
    if (!g || !worldWindow || !g->GetFlowPoint(p, i, k)) return false;
    pt = worldWindow->WorldToScreen(p);
    return true;
}

// A nonzero di changes line and makes dk irrelevant. The index wraps: with 3 lines, 2 + 1 gives 0
// and 0 - 1 gives 2. The search then starts from the old point, so the trace stays near where it
// was.
void VFieldGraphWindow::MoveToFlowLine(GeomWindow& w, int& i, int& k, int di, int dk) {
    VFieldGraph* g = GraphOf(w);
    s_point p;
    if (!g || !g->GetFlowPoint(p, i, k)) return;
    if (di != 0) {
        const int count = g->FlowLineCount();
        i += di;
        if (i < 0) i = count - 1;
        if (i >= count) i = 0;
        g->ClosestFlowPoint(p, i, k, true, true);
        return;
    }
    k += dk;
    const int last = g->FlowLinePointCount(i) - 1;
    // The upper limit is applied first, so a line without points, where last is -1, still ends at
    // 0.
    if (k > last) k = last;
    if (k < 0) k = 0;
}

int VFieldGraphWindow::SelectFlowPoint(const QDPoint& pt) {
    VFieldGraph* g = FieldGraph();
    return g ? g->SelectFlowPoint(PickBox(KitPoint(pt.x, pt.y))) : -1;
}

void VFieldGraphWindow::UnSelectAllFlowLines() {
    if (VFieldGraph* g = FieldGraph()) g->UnSelectAllFlowLines();
}

s_vector VFieldGraphWindow::GetFlowline(int i) {
    s_vector v;
    if (VFieldGraph* g = FieldGraph()) g->GetICPoint(i, v.x, v.y);
    return v;
}

void VFieldGraphWindow::AddFlowPoint(const QDPoint& pt, bool draw) {
    VFieldGraph* g = FieldGraph();
    if (!g || !worldWindow) return;
    const s_point p = worldWindow->ScreenToWorld(KitPoint(pt.x, pt.y));
    g->AddFlow(p.x, p.y, draw);
    // A line drawn at once is already on the screen, so the picture is captured again; otherwise
    // the data signal is sent.
    if (draw) {
        CaptureScreen();
        Signal(kEditorChanged);
    } else {
        Signal(kDataChanged);
    }
}

void VFieldGraphWindow::MoveFlowPoint(int i, const s_point& p) {
    if (VFieldGraph* g = FieldGraph()) g->SetICPoint(i, p.x, p.y);
    Signal(kDataChanged);
}

// The id is carried twice, as the last argument and in the type, which is kSignalBase + 16 * id.
// Without a queue or a parent the signal is dropped.
void VFieldGraphWindow::Signal(unsigned short id) {
    KitMessageQueue* queue = MessageQueue();
    if (!queue || !parent) return;
    KitMessage m(static_cast<unsigned short>(kSignalBase + 16 * id), parent, this, id);
    queue->FoldEnd(&m);
}

void VFieldGraphWindow::Draw() {
    // The drawing flag blocks a nested call, so each way out past this point has to clear it.
    if (!IsVisible() || drawing) return;
    drawing = 1;
    VFieldGraph* g = FieldGraph();
    // This must come before held is taken, as it may replace the mode.
    if (g && g->initialPointsChanged) ForceSafeMode(true);
    KitScreen* screen = Screen();
    if (!screen) {
        drawing = 0;
        return;
    }
    screen->BeginDraw(this);
    // A second handle keeps the same mode in use for the cursor removal here and the drawing at
    // the end, even if mode changes in between.
    PSCMode held(mode);
    VFieldMode* m = dynamic_cast<VFieldMode*>(held.Get());
    // Taken off before the screen is captured, so that the cursor does not become part of the
    // saved picture.
    if (m && g && worldWindow) m->CursorOff();
    DrawFrame(1);
    if (g && worldWindow) {
        if (dirty || !RestoreScreen()) {
            g->AdjustMapping(*worldWindow);
            screen->Invalidate(clientRect);
            g->gridDrawn = 0;
            const int style = GetGeometrySETUP_FLAG(5);
            // The flag is 2 just for the highlights and is restored at once, as other geometry
            // code shares it.
            SetGeometrySETUP_FLAG(5, 2);
            g->Graph::DrawHighlights(*worldWindow);
            SetGeometrySETUP_FLAG(5, style);
            // Closes this function's own level, so a nesting count above 0 now means an outer
            // drawing is open. The graph is then put off through message 60, which Message answers
            // by calling Draw.
            screen->EndDraw();
            if (screen->drawNesting != 0) {
                screen->Invalidate(clientRect);
                if (KitMessageQueue* queue = MessageQueue(); queue && parent) {
                    KitMessage later(60, parent, this, 0);
                    queue->FoldEnd(&later);
                }
            } else {
                g->DrawGraph(*worldWindow);
                if (screen->drawNesting == 0) CaptureScreen();
            }
            // Opens the level again to match the EndDraw at the end.
            screen->BeginDraw(this);
        }
        // DrawGraph clears this flag, so it is still set here when the graph was put off; flow
        // points and the mode's marks then wait for that later drawing.
        if (!g->initialPointsChanged) {
            g->DrawFlowPoints(*worldWindow);
            if (held) held->Draw();
        }
    }
    DrawChildren();
    screen->EndDraw();
    drawing = 0;
}

void VFieldGraphWindow::Resize(KitRect r) {
    // Silences Report during the redraws a resize causes, except for a break.
    if (VFieldGraph* g = FieldGraph()) g->reportErrors = 0;
    GeomWindow::Resize(r);
}

int VFieldGraphWindow::OnKeyEvent(SCEvent& e) {
    switch (e.code) {
    case '+': OnZoomFactor(-1); return 1;
    case '-': OnZoomFactor(1); return 1;
    case '=': RestoreWindow(); return 1;
    case 'x': OnGraphStyle(); return 1;
    default: return GeomWindow::OnKeyEvent(e);
    }
}

// Goes past GeomWindow's handling on purpose of the call's qualification, straight to
// SCWindowWithPMode.
int VFieldGraphWindow::OnExtendedKeyEvent(SCEvent& e) { return SCWindowWithPMode::OnExtendedKeyEvent(e); }

unsigned short VFieldGraphWindow::Message(const KitMessage& m) {
    switch (m.type) {
    // Picks up a redraw the graph has asked for; its own drawing clears needsRedraw again.
    case 16:
        if (VFieldGraph* g = FieldGraph(); g && g->needsRedraw) {
            SetDirtyFlag();
            if (KitScreen* screen = Screen()) screen->Invalidate(clientRect);
        }
        break;
    case 17:
        CursorOff();
        UnSelectAllFlowLines();
        break;
    case 23:
        if (parent) {
            // The window fills its parent's client area. The mode is told after the move, so it
            // sees the new size, and the base class does not get this message.
            KitRect r = parent->clientRect;
            GeomWindow::Move(r);
            if (VFieldMode* mode = CurrentMode()) mode->OnResize();
        }
        return 0;
    case 60:
    case 32136: Draw(); break;
    case MsgPointerUp:
        // Something dragged here from another window is dropped on release.
        if (KitPresentationManager* pm = Presentation(); pm && pm->GetDragObject() && pm->GetDragObject() != this &&
                                                          !IsChild(pm->GetDragObject()) && DoDrop())
            return 0;
        break;
    default: break;
    }
    return GeomWindow::Message(m);
}
