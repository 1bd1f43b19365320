/*
 * Shows one graph in a world window and turns keys, commands and pen drags into new domain and
 * range intervals. A change of view ends in RedrawSequence, which marks the picture dirty and
 * calls Draw; Draw then either draws the graph and captures the pixels or copies an earlier
 * capture back. Box zoom and pan share one path: a pixel rectangle becomes a world region, is
 * checked against the limits and is written to the graph's intervals. The world window's overflow
 * flag is cleared before a zoom and read after it, to decide whether the zoom is undone or
 * repeated.
 */
#include "apps/graphics/GeomWindow.h"

#include "apps/graphics/Graph.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWInterval.h"
#include "apps/graphics/SliderWindowHooks.h"
#include "numbers/CalExponential.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned char kGeometryModule = 206;
constexpr unsigned short kMsgFrameFocus = 71;
// The widest and narrowest view a zoom may give, and the ends of a zoom out.
const char kNarrowest[] = "0.00005";
const int kWidest = 1000000;
const int kZoomOutLimit = 100000;
constexpr int kMaxZoomOutSteps = 1000;

// Text that does not convert gives the undefined value.
SCReal Real(const char* text) {
    obcd v;
    if (QD_codech_OBC(text, &v) == 0)
        Cal_setundef_OBC(&v);
    return SCReal(v);
}

obcd Log10(obcd v) {
    Cal_log10_OBC(&v);
    return v;
}
SCReal Whole(int n) { return plane::Int(n); }
SCReal Width(const SWInterval& i) { return i.hi - i.lo; }

// |log10 |a| - log10 w| > 10: the end lies more than ten decades above the
// width, and halving it again would lose its digits.
bool TooFarFromWidth(const SCReal& end, const SCReal& width) {
    // Zero has no logarithm, so it is settled before the comparison.
    if (end == SCReal(obcd{}))
        return false;
    const obcd a = Log10(fabs(end).Value());
    const obcd w = Log10(width.Value());
    // An end of 2000000 with a width of 0.0001 gives 6.3 + 4 = 10.3, which is too far; an end of
    // 50000 gives 8.7, which is not.
    SCReal d = fabs(SCReal(a) - SCReal(w));
    return d > Whole(10);
}

} // namespace

// The graph comes later through SetGraph; until then Draw paints only the frame and the children.
GeomWindow::GeomWindow(const KitRect& rect, int isotropic, int tag)
    : SCWindowWithPMode(rect, 0, 0, 1), initialDomain(Whole(0), Whole(1)), windowTag(tag) {
    worldWindow = new SCWorldWindow(this, s_region(Whole(-10), Whole(-10), Whole(10), Whole(10)), isotropic);
    SetMode(new GraphZoomBoxMode());
    dirty = 1;
}

GeomWindow::~GeomWindow() {
    delete worldWindow;
    worldWindow = nullptr;
    delete graph;
    graph = nullptr;
    capture.Reset();
}

// Both marks are needed: dirty makes Draw pass over the capture, and the cleared valid makes
// RestoreScreen refuse it when called by itself.
void GeomWindow::SetDirtyFlag() {
    dirty = 1;
    capture.valid = 0;
}

void GeomWindow::Move(KitRect& rect) {
    const short w = static_cast<short>(rect.right - rect.left + 1), h = static_cast<short>(rect.bottom - rect.top + 1);
    // Sizes are compared before the base class moves the window, while fullRect still holds the
    // old rectangle. A move that keeps the size keeps the capture too, since RestoreScreen can
    // shift it.
    if (w != static_cast<short>(fullRect.right - fullRect.left + 1) ||
        h != static_cast<short>(fullRect.bottom - fullRect.top + 1))
        SetDirtyFlag();
    KitThing::Move(rect);
    worldWindow->Move(rect, 0);
    if (graph)
        graph->AdjustMapping(*worldWindow);
}

// Takes ownership of g. It must not be the graph already held, because that one is deleted first.
// The parameter domain is remembered for OnZoomRestore; null empties the window and leaves the
// remembered domain as it was.
void GeomWindow::SetGraph(Graph* g) {
    delete graph;
    graph = g;
    if (graph)
        initialDomain = graph->ParameterDomain();
    SetDirtyFlag();
}

void GeomWindow::OnContentsChanged() {
    if (!parent)
        return;
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage m(MsgViewChanged, parent, this, 0);
        q->Push(&m);
    }
}

// The dirty mark is set before Draw, so Draw cannot answer with the old capture. A hidden window
// is only marked, and is drawn afresh when it is next shown.
void GeomWindow::RedrawSequence() {
    KitScreen* screen = Screen();
    if (IsVisible() && screen)
        screen->Invalidate(clientRect);
    SetDirtyFlag();
    if (IsVisible())
        Draw();
}

void GeomWindow::FullRedraw() { RedrawSequence(); }

bool GeomWindow::CaptureScreen() {
    if (!IsVisible() || !worldWindow)
        return false;
    // Along with the pixels go the place of the view and what covered it, which RestoreScreen and
    // Draw need to judge whether the copy still serves. Clearing dirty here is what lets a later
    // Draw copy instead of drawing.
    worldWindow->CaptureScreen(&capture);
    captureRect = clientRect;
    captureCover = FrontCover();
    dirty = 0;
    return true;
}

KitRect GeomWindow::FrontCover() const {
    KitRect cover(0, 0, -1, -1);
    // Climbs from this window towards the root. At each level the siblings listed before the
    // current window count as lying in front of it, so the inner loop stops on reaching it.
    for (const KitThing* t = this; t->parent; t = t->parent)
        for (const KitThing* s = t->parent->first; s && s != t; s = s->next) {
            if (!s->IsVisible() || !(s->status & StatusViewport) || !s->fullRect.Overlap(clientRect))
                continue;
            const KitRect part = s->fullRect & clientRect;
            // The first overlap is assigned, so the empty starting rectangle never enters a union.
            // Further ones extend the bounds: parts spanning 0 to 10 and 50 to 60 give 0 to 60,
            // gap included.
            if (cover.IsEmpty())
                cover = part;
            else
                cover |= part;
        }
    return cover;
}

// False means that nothing was copied and the caller has to draw.
bool GeomWindow::RestoreScreen() {
    if (!capture.valid || !worldWindow)
        return false;
    if (clientRect.right - clientRect.left != captureRect.right - captureRect.left ||
        clientRect.bottom - clientRect.top != captureRect.bottom - captureRect.top)
        return false;
    // A capture of the same size is moved with the view: if the left edge went from 10 to 30, dx
    // is 20 and the capture shifts 20 pixels right. captureRect is brought up to date as well, or
    // the next call would add the same shift again.
    const short dx = static_cast<short>(clientRect.left - captureRect.left);
    const short dy = static_cast<short>(clientRect.top - captureRect.top);
    captureRect = clientRect;
    capture.MoveTo(static_cast<short>(capture.rect.left + dx), static_cast<short>(capture.rect.top + dy));
    // Only where the screen is being drawn and no window lies in front: the
    // axes, highlights and mode feedback drawn over the picture afterwards
    // reach no further, and a copy over the whole view would wipe them where
    // nothing draws them again (a menu or dialog that covered part of a
    // chart took its axes and numbers with it when it closed).
    worldWindow->RestoreScreen(&capture, 0);
    return true;
}

void GeomWindow::Resize(KitRect r) {
    SCWindowWithPMode::Resize(r);
    SetDirtyFlag();
}

void GeomWindow::Draw() {
    if (graph) {
        // Cleared before and after each pass, so that a grid or area drawn in one pass does not
        // count as drawn in the next.
        graph->SetGridDrawn(false);
        graph->SetAreaDrawn(false);
    }
    KitScreen* screen = Screen();
    if (!IsVisible() || !screen)
        return;
    screen->BeginDraw(this);
    DrawFrame(1);
    if (graph && worldWindow) {
        // A picture captured while a window in front covered the view (a
        // dialog, as the keypad beside it came or went) holds that window
        // where it is gone now: the view is drawn afresh instead.
        const KitRect cover = FrontCover();
        // Only a former cover that is no longer fully covered spoils the copy. With columns 0 to
        // 50 covered at capture, a cover of 0 to 80 now still allows it, while 0 to 30 or none
        // forces a fresh drawing.
        const bool uncovered = !captureCover.IsEmpty() && (cover.IsEmpty() || !cover.Contains(captureCover));
        if (dirty || uncovered || !RestoreScreen()) {
            worldWindow->redrawRequested = 0;
            graph->DrawGraph(*worldWindow);
            // A first pass that leaves the request at 1 gets one more pass. There is no third, so
            // repeated requests cannot loop.
            if (worldWindow->redrawRequested == 1) {
                graph->SetGridDrawn(false);
                graph->SetAreaDrawn(false);
                graph->DrawGraph(*worldWindow);
            }
            if (PSCMode held = mode)
                held->Draw();
            // The mode's feedback is drawn before the capture and becomes part of it. The
            // highlights follow outside this branch, so they are drawn anew after a copy as well.
            CaptureScreen();
        }
        graph->DrawHighlights2(*worldWindow);
    }
    DrawChildren();
    screen->EndDraw();
    if (graph) {
        graph->SetGridDrawn(false);
        graph->SetAreaDrawn(false);
    }
    if (parent)
        if (KitMessageQueue* q = MessageQueue()) {
            KitMessage drawn(MsgViewDrawn, parent, this, 0);
            q->Fold(&drawn);
        }
}

void GeomWindow::UpdateStyle() {
    if (!graph || graphStyle < 0 || graphStyle >= kStyles)
        return;
    // Style 0 shows neither axes nor tick labels, style 1 the axes alone, and higher styles both.
    // The grid is off in every style.
    graph->SetFlag(Graph::axesShown, graphStyle >= 1);
    graph->SetFlag(Graph::gridShown, false);
    graph->SetFlag(Graph::tickLabelsShown, graphStyle >= 2);
}

void GeomWindow::OnGraphStyle() {
    // The last style, 4, is followed by 0.
    graphStyle = (graphStyle + 1) % kStyles;
    UpdateStyle();
    RedrawSequence();
}

// Scales one of the graph's intervals so that its height-to-width ratio g matches the ratio a of
// the world window. With a = 0.5 and a 10 by 10 graph, g is 1: allowX doubles the domain to 20,
// and without it the range shrinks to 5.
void GeomWindow::AdjustOutDomainRange(bool allowX) {
    if (!graph || !worldWindow)
        return;
    const s_region& w = worldWindow->world;
    const SCReal a = (w.ymax - w.ymin) / (w.xmax - w.xmin);
    const SCReal g = (graph->range.hi - graph->range.lo) / (graph->domain.hi - graph->domain.lo);
    // An interval without width or an undefined end gives a ratio that is not finite or not
    // positive; the graph is then left alone.
    if (!a.IsFinite() || !g.IsFinite() || !(a > SCReal(obcd{})) || !(g > SCReal(obcd{})))
        return;
    if (allowX && a < g)
        graph->domain = graph->domain * (g / a);
    else
        graph->range = graph->range * (a / g);
    graph->AutoGridIntervals();
}

bool GeomWindow::CanShow(const s_region& region) {
    const SCReal w = region.xmax - region.xmin, h = region.ymax - region.ymin;
    const SCReal lo = Real(kNarrowest), hi = Whole(kWidest);
    // The limits are exclusive: a width of exactly 1000000 is refused.
    return w > lo && h > lo && w < hi && h < hi;
}

// A region that CanShow refuses leaves the graph as it was, with no redraw.
void GeomWindow::Zoom(s_region region) {
    CalcBusyDispON();
    if (!graph || !CanShow(region))
        return;
    // The region was passed by value, so rounding its edges does not touch the caller's copy.
    for (SCReal* edge : {&region.xmin, &region.xmax, &region.ymin, &region.ymax})
        edge->RoundFP(10);
    graph->domain = SWInterval(region.xmin, region.xmax);
    graph->AutoGridIntervals();
    graph->range = SWInterval(region.ymin, region.ymax);
    graph->AutoGridIntervals();
    // With false the chosen domain stands and only the range is fitted. A box 4 wide and 1 high in
    // a square world has a = 1 and g = 0.25, so its range grows fourfold.
    AdjustOutDomainRange(false);
    RedrawSequence();
}

void GeomWindow::Zoom(QDRect rect) {
    if (!worldWindow)
        return;
    // Taken before the zoom replaces it, since it is the way back if the new view overflows.
    const s_region before = worldWindow->world;
    worldWindow->overflow = 0;
    // The outer bracket spans both the attempt and its undoing.
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    Zoom(worldWindow->ScreenToWorld(rect));
    if (worldWindow->overflow) {
        worldWindow->overflow = 0;
        Zoom(before);
    }
    if (screen)
        screen->EndDraw();
}

// Panning is a zoom to the client rectangle shifted by delta pixels; its size is unchanged, and so
// is the scale. A delta of (20, 0) shows what lay 20 pixels further right.
void GeomWindow::Pan(QDPoint delta) {
    QDRect r(clientRect);
    QDRectTranslate(&r, delta);
    CalcBusyDispON();
    Zoom(r);
}

// A negative direction halves both sides, any other doubles them. The work is done on copies, so
// an early return leaves the graph's view untouched.
void GeomWindow::OnZoomFactor(int direction) {
    if (!graph || !worldWindow)
        return;
    worldWindow->overflow = 0;
    SWInterval X = graph->domain, Y = graph->range;
    const SCReal minimum(plane::kTenThousandth);
    if (direction < 0) {
        X = X * SCReal(plane::kHalf);
        Y = Y * SCReal(plane::kHalf);
        const SCReal height = Y.hi - Y.lo;
        // A height that would become too small refuses the whole step, whereas a width that would
        // is held at the minimum below.
        if (height < minimum || TooFarFromWidth(Y.lo, height) || TooFarFromWidth(Y.hi, height))
            return;
        if (X.hi - X.lo < minimum) {
            // Rebuilds the domain around its middle at the least width: a middle of 3 gives
            // 2.99995 to 3.00005.
            const SCReal m = (X.lo + X.hi) * SCReal(plane::kHalf);
            const SCReal half = Real(kNarrowest);
            X = SWInterval(m - half, m + half);
        }
    } else {
        const SWInterval shownX = X, shownY = Y;
        X = X * SCReal(plane::kTwo);
        Y = Y * SCReal(plane::kTwo);
        // A side that passes the ends is held to them, unless that shows
        // no more than before (a view at the ends, or past them after a
        // fit or a typed window): that side doubles up to the widest view.
        const SCReal limit = Whole(kZoomOutLimit), widest = Whole(kWidest);
        const SWInterval ends(-limit, limit);
        // Returns false to refuse the step. A side at ±80000 doubles to ±160000 and is held to
        // ±100000, which still shows more than before. From ±100000 it may go to ±200000 and
        // ±400000, but ±800000 is wider than 1000000 and is refused.
        auto hold = [&](SWInterval& side, const SWInterval& shown) {
            if (!(side.lo < -limit) && !(side.hi > limit)) return true;
            if (!(shown.lo < -limit) && !(shown.hi > limit) && Width(ends) > Width(shown)) {
                side = ends;
                return true;
            }
            return Width(side) < widest;
        };
        // Both sides must pass. If only Y fails, the change already made to X is dropped with the
        // local copy.
        if (!hold(X, shownX) || !hold(Y, shownY))
            return;
    }
    graph->domain = X;
    graph->AutoGridIntervals();
    graph->range = Y;
    graph->AutoGridIntervals();
    RedrawSequence();
}

void GeomWindow::OnZoomRestore() {
    if (!graph)
        return;
    graph->SetParameterDomain(initialDomain);
    graph->AutoScale();
    // Allowing the domain to change means that whichever side is too small is widened and neither
    // shrinks, so nothing of the fitted view is cut off.
    AdjustOutDomainRange(true);
    RedrawSequence();
}

void GeomWindow::OnZoomBox() { SetMode(new GraphZoomBoxMode()); }

void GeomWindow::OnPan() { SetMode(new GraphPanMode()); }

void GeomWindow::OnAnnotationMode() { SetMode(new GraphAnnotateMode()); }

void GeomWindow::OnPoint() {
    if (graph)
        graph->SetFlag(Graph::traceShown, !graph->Flag(Graph::traceShown));
    RedrawSequence();
}

void GeomWindow::OnTangent() {
    if (!graph)
        return;
    // A style other than 1 becomes 1, and 1 goes back to 0.
    graph->SetTraceStyle(graph->TraceStyle() == 1 ? 0 : 1);
    RedrawSequence();
}

// Sign 1 looks for a maximum and -1 for a minimum, as OnCommand passes them. When none is found
// the trace point is marked invalid, so the former point does not pass for the result.
void GeomWindow::OnMin(int sign) {
    if (!graph)
        return;
    SCReal t(obcd{});
    if (graph->GetMin(sign, t) == Graph::Found)
        graph->SetTracePointAndParameter(t);
    else
        graph->SetFlag(Graph::traceValid, false);
    RedrawSequence();
}

// Handles success and failure as OnMin does.
void GeomWindow::OnRoot() {
    if (!graph)
        return;
    SCReal t(obcd{});
    if (graph->GetRoot(t) == Graph::Found)
        graph->SetTracePointAndParameter(t);
    else
        graph->SetFlag(Graph::traceValid, false);
    RedrawSequence();
}

int GeomWindow::OnCommand(SCEvent& e) {
    switch (e.code) {
    case CmdZoomIn: OnZoomFactor(-1); return 0;
    case CmdZoomOut: OnZoomFactor(1); return 0;
    case CmdZoomBox: OnZoomBox(); return 0;
    case CmdPoint: OnPoint(); return 0;
    case CmdStyle: OnGraphStyle(); return 0;
    case CmdTangent: OnTangent(); return 0;
    case CmdMaximum: OnMin(1); return 0;
    case CmdMinimum: OnMin(-1); return 0;
    case CmdRoot: OnRoot(); return 0;
    case CmdPan: OnPan(); return 0;
    default: return 1;
    }
}

bool GeomWindow::ParentAnimating() const {
    // The hooks are handed the parent itself, so they are asked only when its type is that of the
    // geometry window.
    if (!parent || parent->type != kGeometryModule)
        return false;
    return sliderWindowHooks().animating(parent);
}

bool GeomWindow::SliderShown() const {
    if (!parent || parent->type != kGeometryModule)
        return false;
    return sliderWindowHooks().shown(parent);
}

// False leaves the key to the caller, which then applies its own meaning.
bool GeomWindow::SliderKey(unsigned short code) {
    if (!SliderShown())
        return false;
    return sliderWindowHooks().key(parent, this, code);
}

unsigned short GeomWindow::Message(const KitMessage& m) {
    // While the animation runs every other message is dropped here, before modes or children can
    // see it.
    if (ParentAnimating() && m.type != kMsgFrameFocus)
        return 0;
    switch (m.type) {
    case MsgPointerEnter: {
        SCEvent e;
        e.type = SCEvent::PenEntered;
        // Messages carry screen points, while events are relative to the client area.
        e.point = QDPoint(static_cast<short>(m.point.x - clientRect.left), static_cast<short>(m.point.y - clientRect.top));
        OnMouseEnterEvent(e);
        return 0;
    }
    case MsgPointerExit: {
        SCEvent e;
        e.type = SCEvent::PenLeft;
        e.point = QDPoint(static_cast<short>(m.point.x - clientRect.left), static_cast<short>(m.point.y - clientRect.top));
        OnMouseExitEvent(e);
        return 0;
    }
    case MsgParentResized:
        if (parent) {
            // Move takes a reference it may change, so it gets a copy of the parent's rectangle.
            KitRect r = parent->clientRect;
            Move(r);
        }
        return 0;
    case MsgDropped:
        // A waiting mode is taken up first, so that the drop goes to the mode then current. The
        // message's pointer must be a QDDragAndDropObject, as the cast does not check it.
        TakePendingMode();
        if (PSCMode held = mode)
            held->OnGetDragObject(static_cast<QDDragAndDropObject*>(m.pointer));
        return 0;
    default:
        return SCWindowWithPMode::Message(m);
    }
}

int GeomWindow::OnKeyEvent(SCEvent& e) {
    if (SCWindowWithPMode::OnKeyEvent(e))
        return 1;
    KitScreen* screen = Screen();
    // The codes are ASCII: 27 is Esc, 40 an opening parenthesis, 43 plus, 45 minus, 61 the equals
    // sign and 120 x.
    switch (e.code) {
    case 27:
        if (parent) {
            KitMessage esc(MsgKeyDown, parent, this, 27);
            parent->Message(esc);
        }
        return 1;
    case 40:
        if (SliderKey(40))
            return 1;
        return SCWindowWithPMode::OnKeyEvent(e);
    case 43:
        SCWindowWithPMode::OnKeyEvent(e);
        CalcBusyDispON();
        if (screen)
            screen->BeginDraw(this);
        OnZoomFactor(-1);
        // Zooming in that overflowed is taken back by one step out.
        if (worldWindow && worldWindow->overflow) {
            worldWindow->overflow = 0;
            OnZoomFactor(1);
        }
        if (screen)
            screen->EndDraw();
        return 1;
    case 45:
        SCWindowWithPMode::OnKeyEvent(e);
        CalcBusyDispON();
        if (screen)
            screen->BeginDraw(this);
        // Steps outward until a view is drawn without overflow. A step refused at the limits ends
        // the loop too, because OnZoomFactor clears the flag before it refuses; the cap bounds the
        // loop in any case.
        for (int n = 0; n < kMaxZoomOutSteps; ++n) {
            OnZoomFactor(1);
            CalcBusyDispON();
            if (!worldWindow || !worldWindow->overflow)
                break;
        }
        if (screen)
            screen->EndDraw();
        return 1;
    case 61:
        // The slider window has first claim on this key, and the view is restored only if it
        // declines.
        if (SliderKey(61))
            return 1;
        SCWindowWithPMode::OnKeyEvent(e);
        OnZoomRestore();
        return 1;
    case 120:
        if (SliderKey(120))
            return 1;
        SCWindowWithPMode::OnKeyEvent(e);
        OnGraphStyle();
        return 1;
    default:
        return SCWindowWithPMode::OnKeyEvent(e);
    }
}

int GeomWindow::OnExtendedKeyEvent(SCEvent& e) {
    if (SCWindowWithPMode::OnExtendedKeyEvent(e))
        return 1;
    const unsigned short code = static_cast<unsigned short>(e.code);
    switch (code) {
    // Both codes reach the parent as key 8.
    case 600:
    case 8:
        if (parent) {
            KitMessage back(MsgKeyDown, parent, this, 8);
            parent->Message(back);
        }
        return 1;
    case 606:
        // Codes 606 and 607 do nothing while the slider window is shown, yet count as handled.
        // Codes 608 and 609 are offered to it and pan only if it declines.
        if (!SliderShown())
            Pan(QDPoint(0, static_cast<short>(-kPanStep)));
        return 1;
    case 607:
        if (!SliderShown())
            Pan(QDPoint(0, kPanStep));
        return 1;
    case 608:
        if (!SliderKey(608))
            Pan(QDPoint(static_cast<short>(-kPanStep), 0));
        return 1;
    case 609:
        if (!SliderKey(609))
            Pan(QDPoint(kPanStep, 0));
        return 1;
    case 0xEDB8:
        // Offered to the slider window as key 120; if declined, it goes to the base class and does
        // not cycle the style here.
        if (SliderKey(120))
            return 1;
        return SCWindowWithPMode::OnExtendedKeyEvent(e);
    default:
        return SCWindowWithPMode::OnExtendedKeyEvent(e);
    }
}
