/*
 * Turns pen presses, moves and releases into new figures, with a preview drawn in XOR while the
 * figure is unfinished. The handlers pass an event to the rubber band beneath them and then
 * advance their own state, and the window makes the figure once enough points are known. In the
 * two-point modes a release ends in AfterLButtonUp: true finishes the figure and frees the
 * pointer, false keeps both for a third point. DrawXOR chooses its picture from that same state,
 * so a shown picture has to come off before the state changes.
 */
#include "apps/geometry/GeometryCreationModes.h"

#include <cmath>

#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/SystemState.h"

namespace creation_modes {

// A world position on the view, relative to its client area as the pen's.
QDPoint ScreenOf(GeometryModuleWindow* g, const s_point& p) {
    // The view's corner is subtracted: a screen position of (130, 90) with the client area at (10,
    // 20) gives (120, 70). Without a view or its world window the answer is a default point.
    GeomWindow* v = g ? g->View() : nullptr;
    if (!v || !v->worldWindow) return QDPoint();
    const QDPoint s = v->worldWindow->WorldToScreen(p);
    return QDPoint(static_cast<short>(s.x - v->clientRect.left), static_cast<short>(s.y - v->clientRect.top));
}

// A pen position as the document cleans a new point's: within half a
// pixel.
s_point Cleaned(GeometryModuleWindow* g, QDPoint pen) {
    GeometryDocument* d = g ? g->Document() : nullptr;
    if (!d) return g ? g->ToWorld(pen) : s_point();
    // The tolerance is half the world width of one pixel, so where a pixel spans 0.02 units it is
    // 0.01.
    return d->CleanPoint(g->ToWorld(pen), g->PixelsToWorld(1, 0).x / plane::Int(2));
}

} // namespace creation_modes

// Entering and leaving call the rubber band's release by its qualified name, not the virtual one.
// Crossing the border therefore ends a drag without running a derived release, which would create
// a figure.
void SnappablePointMode::OnMouseEnterEvent(SCEvent& e) { SCWRubberBandMode::OnLButtonUpEvent(e); }

void SnappablePointMode::OnMouseExitEvent(SCEvent& e) { SCWRubberBandMode::OnLButtonUpEvent(e); }

void SnappablePointMode::OnLButtonDownEvent(SCEvent& e) {
    SCWRubberBandMode::OnLButtonDownEvent(e);
    if (geometry) {
        // What the last gesture snapped to is forgotten before the search at the new position.
        geometry->snapObject = geometry->snapPartner = nullptr;
        geometry->snapCode = 0;
        geometry->HighlightSnapEntities(e.point);
        geometry->UpdateStatusBar(e.point);
    }
}

void SnappablePointMode::OnMouseMoveEvent(SCEvent& e) {
    SCWRubberBandMode::OnMouseMoveEvent(e);
    if (geometry) {
        geometry->HighlightSnapEntities(e.point);
        geometry->UpdateStatusBar(e.point);
    }
}

void SnappablePointMode::OnLButtonUpEvent(SCEvent& e) {
    SCWRubberBandMode::OnLButtonUpEvent(e);
    if (geometry) {
        // The snap is looked up once more at the release position, before a derived mode builds
        // its figure from the same point.
        geometry->HighlightSnapEntities(e.point);
        geometry->ClearStatusBar();
    }
}

void SnappablePointMode::DrawXOR() {
    if (window) window->DrawXORPoint(end);
}

void CreatePointMode::OnLButtonUpEvent(SCEvent& e) {
    // A release without a drag, such as one after the pen has left the view, makes no point.
    if (!dragging) return;
    SnappablePointMode::OnLButtonUpEvent(e);
    if (geometry) geometry->CreatePoint(e.point, true);
}

void DoubleSnappablePointMode::OnLButtonDownEvent(SCEvent& e) {
    if (!dragging) {
        if (state == kFirst) {
            // The marker left by the first release comes off while state is still kFirst, since
            // DrawXOR would draw a band and not a marker in kSecond.
            RestoreOverwritten();
            state = kSecond;
            if (window) window->CapturePointer();
        } else {
            // Starts a new figure. Modes with a third point also stay in kSecond after their
            // second release, but they handle the next press themselves and so do not arrive here.
            state = kFirst;
        }
    }
    SnappablePointMode::OnLButtonDownEvent(e);
}

void DoubleSnappablePointMode::OnLButtonUpEvent(SCEvent& e) {
    if (!dragging) return;
    SnappablePointMode::OnLButtonUpEvent(e);
    if (state == kFirst) {
        WriteOver();
        if (geometry) geometry->UnhighlightSnapEntities();
        first = e.point;
    } else if (state == kSecond) {
        // False means that the mode wants another point: state stays kSecond, the pointer stays
        // captured and the picture is put back.
        if (AfterLButtonUp(first, e.point)) {
            state = kIdle;
            if (window) window->ReleasePointer();
        } else {
            WriteOver();
        }
    }
}

void DoubleSnappablePointMode::OnMouseExitEvent(SCEvent& e) {
    SCWRubberBandMode::OnLButtonUpEvent(e);
    // The figure is given up; a pointer kept captured would take every
    // later tap.
    if (state == kSecond && window) window->ReleasePointer();
    state = kIdle;
}

void DoubleSnappablePointMode::DrawXOR() {
    if (!window) return;
    if (state == kSecond) window->DrawXOR(QDLine(first, end), false);
    else window->DrawXORPoint(end);
}

void CreateLineMode::OnLButtonDownEvent(SCEvent& e) {
    // Tested before the base handler sees the press, while dragging still tells whether a new drag
    // is starting.
    if (!dragging && geometry) geometry->SaveStateForUndo();
    DoubleSnappablePointMode::OnLButtonDownEvent(e);
}

bool CreateLineMode::AfterLButtonUp(QDPoint a, QDPoint b) {
    CalcBusyDispON();
    if (geometry) geometry->CreateLine(a, b, kind);
    return true;
}

void CreateCircleMode::OnLButtonDownEvent(SCEvent& e) {
    if (!dragging && geometry) geometry->SaveStateForUndo();
    DoubleSnappablePointMode::OnLButtonDownEvent(e);
}

bool CreateCircleMode::AfterLButtonUp(QDPoint centre, QDPoint p) {
    CalcBusyDispON();
    if (geometry) geometry->CreateCircle(centre, p);
    return true;
}

int CreateCircleMode::PreviewRadius(QDPoint centre, QDPoint p) {
    const long dx = p.x - centre.x, dy = p.y - centre.y;
    const long squared = dx * dx + dy * dy;
    // The length is rounded up, with a floor of 2 pixels. Offsets (3, 4) give 5 and (2, 1) give 3,
    // while (1, 1) has a square of 2 and gives 2.
    if (squared < 4) return 2;
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(squared))));
}

void CreateCircleMode::DrawXOR() {
    if (!window) return;
    if (state != kSecond) {
        window->DrawXORPoint(end);
        return;
    }
    window->DrawXORCircle(first, PreviewRadius(first, end), false);
    window->DrawXORPoint(first);
}

// ---- arcs

void CreateArcMode::OnLButtonDownEvent(SCEvent& e) {
    if (!secondSet) {
        CreateCircleMode::OnLButtonDownEvent(e);
        return;
    }
    if (dragging) return;
    // The figure comes off, and back with its end at the pen.
    WriteOver();
    // Goes straight to the rubber band, because the two-point handler would take this press as the
    // start of a new figure. The arc's end therefore gets a status line but no snap highlight.
    SCWRubberBandMode::OnLButtonDownEvent(e);
    if (geometry) geometry->UpdateStatusBar(e.point);
}

void CreateArcMode::OnMouseMoveEvent(SCEvent& e) {
    if (!secondSet) {
        CreateCircleMode::OnMouseMoveEvent(e);
        return;
    }
    SCWRubberBandMode::OnMouseMoveEvent(e);
    if (geometry) geometry->UpdateStatusBar(e.point);
}

void CreateArcMode::OnLButtonUpEvent(SCEvent& e) {
    if (!secondSet) {
        CreateCircleMode::OnLButtonUpEvent(e);
        return;
    }
    if (!dragging) return;
    SCWRubberBandMode::OnLButtonUpEvent(e);
    // With the start already set this call makes the arc and clears secondSet. Its answer is not
    // needed, as the lines below do the tidying that the two-point handler would do.
    AfterLButtonUp(first, e.point);
    state = kIdle;
    if (window) window->ReleasePointer();
    if (geometry) geometry->ClearStatusBar();
}

void CreateArcMode::OnMouseExitEvent(SCEvent& e) {
    // Between the start and the end nothing is being dragged, but the
    // circle is shown.
    if (secondSet && !dragging) RestoreOverwritten();
    CreateCircleMode::OnMouseExitEvent(e);
    // Cleared last, so that DrawXOR still knows the arc picture while it is being taken off.
    secondSet = false;
}

// Runs twice for each arc. The first call, from the two-point release, stores the start and
// answers false; the second has all three points and makes the arc.
bool CreateArcMode::AfterLButtonUp(QDPoint centre, QDPoint p) {
    if (!secondSet) {
        second = p;
        secondSet = true;
        return false;
    }
    CalcBusyDispON();
    if (geometry) geometry->CreateArc(centre, second, p);
    secondSet = false;
    return true;
}

void CreateArcMode::DrawXOR() {
    if (!secondSet) {
        CreateCircleMode::DrawXOR();
        return;
    }
    if (!window) return;
    window->DrawXORCircle(first, PreviewRadius(first, second), false);
    window->DrawXORPoint(first);
    window->DrawXOR(QDLine(first, second), false);
    window->DrawXOR(QDLine(first, end), false);
}

// ---- polygons

void CreatePolygonMode::OnLButtonDownEvent(SCEvent& e) {
    // For a triangle the four presses set state to 0, 1, 2 and 3. The fourth drag ends on the
    // first vertex, and its release sets state back to -1.
    if (!dragging) {
        if (state == 0) {
            RestoreOverwritten();
            state = 1;
            if (window) window->CapturePointer();
        } else if (state == -1) {
            if (geometry) geometry->SaveStateForUndo();
            state = 0;
            firstVertex = nullptr;
        } else {
            if (window) window->CapturePointer();
            ++state;
        }
    }
    SnappablePointMode::OnLButtonDownEvent(e);
}

void CreatePolygonMode::OnLButtonUpEvent(SCEvent& e) {
    if (!dragging) return;
    if (window) window->ReleasePointer();
    SnappablePointMode::OnLButtonUpEvent(e);
    if (state == 0) {
        WriteOver();
        if (geometry) geometry->UnhighlightSnapEntities();
        first = e.point;
        return;
    }
    if (state < 1 || !geometry) return;
    gobject* made = geometry->CreateLine(first, e.point, 10);
    // Without a new side, first stays where it was, so the next drag starts from the same vertex.
    if (!made) return;
    if (made->type() == gtype::kSegment) {
        auto* side = static_cast<gsegment*>(made);
        sides.add(side);
        // The side may end at a snapped or cleaned position instead of under the pen, so the next
        // side starts from the end point's real place on the screen.
        if (gpoint* to = side->p2()) first = creation_modes::ScreenOf(geometry, to->as_point());
        if (!firstVertex.Get()) firstVertex = side->p1();
        // The chain closes when both are the same point object. Another point that merely lies at
        // the same position does not close it.
        if (side->p2() == firstVertex.Get()) {
            state = -1;
            sides.clear();
        }
    } else if (made->type() == gtype::kPoint && !firstVertex.Get()) {
        // CreateLine can also answer with a point. If no first vertex is known yet, that point
        // becomes the one the chain must return to.
        firstVertex = made;
    }
}

void CreatePolygonMode::OnMouseExitEvent(SCEvent& e) {
    SCWRubberBandMode::OnLButtonUpEvent(e);
    if (state >= 1 && window) window->ReleasePointer();
    state = -1;
}

void CreatePolygonMode::DrawXOR() {
    if (!window || state == -1) return;
    if (state == 0) window->DrawXORPoint(end);
    else window->DrawXOR(QDLine(first, end), false);
}

// ---- three-point figures

bool CreateThirdPointMode::FollowPen(QDPoint pen) {
    // Drawing the figure twice in XOR erases it, so it is drawn once at the old point, moved, and
    // drawn again. An unchanged pixel is skipped to spare both drawings.
    if (pen.x == thirdPoint.x && pen.y == thirdPoint.y) return false;
    XOR();
    thirdPoint = pen;
    XOR();
    return true;
}

void CreateThirdPointMode::OnLButtonDownEvent(SCEvent& e) {
    if (!third_phase) {
        CreateLineMode::OnLButtonDownEvent(e);
        return;
    }
    // Set by hand because the base handler is bypassed in this phase; the release below ignores a
    // pen that was not pressed.
    dragging = 1;
    FollowPen(e.point);
    if (geometry) geometry->UpdateStatusBar(e.point);
}

void CreateThirdPointMode::OnMouseMoveEvent(SCEvent& e) {
    if (!third_phase) {
        CreateLineMode::OnMouseMoveEvent(e);
        return;
    }
    // There is no test of dragging, so the third point also follows a pen that moves without being
    // pressed.
    FollowPen(e.point);
    if (geometry) geometry->UpdateStatusBar(e.point);
}

void CreateThirdPointMode::OnLButtonUpEvent(SCEvent& e) {
    if (!third_phase) {
        CreateLineMode::OnLButtonUpEvent(e);
        return;
    }
    if (!dragging) return;
    FollowPen(e.point);
    // Takes the preview off while third_phase is still true. Once it is false, DrawXOR would draw
    // the two-point picture and leave the old one standing.
    XOR();
    dragging = 0;
    third_phase = false;
    state = kIdle;
    if (window) window->ReleasePointer();
    if (!geometry) return;
    CalcBusyDispON();
    // Reached only with a window, so Finish may use geometry without testing it.
    Finish(e.point);
    geometry->ClearStatusBar();
}

void CreateThirdPointMode::OnMouseExitEvent(SCEvent& e) {
    if (third_phase) {
        XOR();
        third_phase = false;
        dragging = 0;
    }
    // state is still kSecond here, which makes the base handler release the captured pointer.
    CreateLineMode::OnMouseExitEvent(e);
}

// ---- ellipses

bool CreateEllipseMode::FollowPen(QDPoint pen) {
    if (!geometry) return false;
    const s_vector along = geometry->ToWorld(pen) - worldCentre;
    // Projects the pen onto the minor axis, which holds as long as minorAxis has length one. With
    // centre (0, 0), axis (0, 1) and the pen at (3, 2) the product is 2 and the third point (0,
    // 2).
    worldThird = worldCentre + (along * minorAxis) * minorAxis;
    return CreateThirdPointMode::FollowPen(creation_modes::ScreenOf(geometry, worldThird));
}

// Ignores the pen and uses the projected world point, which has not been rounded to pixels.
void CreateEllipseMode::Finish(QDPoint) { geometry->CreateEllipse(worldCentre, worldSecond, worldThird); }

bool CreateEllipseMode::AfterLButtonUp(QDPoint c, QDPoint p) {
    if (!geometry) return true;
    // Cleaned as the new points will be, so that the minor axis is square
    // to the axis the drawing gets.
    worldCentre = creation_modes::Cleaned(geometry, c);
    worldSecond = creation_modes::Cleaned(geometry, p);
    minorAxis = (worldSecond - worldCentre).perpendicular();
    centre = c;
    secondPoint = p;
    // The minor axis starts with length zero and grows as the pen moves.
    thirdPoint = c;
    worldThird = worldCentre;
    third_phase = true;
    return false;
}

void CreateEllipseMode::DrawXOR() {
    if (!third_phase) {
        CreateLineMode::DrawXOR();
        return;
    }
    if (!window) return;
    window->DrawXOR(QDLine(centre, secondPoint), false);
    window->DrawXOR(QDLine(centre, thirdPoint), false);
}

// ---- central conics

void CreateCentralConicMode::Finish(QDPoint pen) {
    geometry->CreateCentralConic(worldFirst, worldSecond, geometry->ToWorld(pen), conicType);
}

bool CreateCentralConicMode::AfterLButtonUp(QDPoint a, QDPoint b) {
    if (!geometry) return true;
    firstPoint = a;
    secondPoint = b;
    // Starting at the second point makes one of the two lines empty and the other equal to the
    // band just shown, so the picture does not jump when the third phase begins.
    thirdPoint = b;
    worldFirst = geometry->ToWorld(a);
    worldSecond = geometry->ToWorld(b);
    third_phase = true;
    return false;
}

void CreateCentralConicMode::DrawXOR() {
    if (!third_phase) {
        CreateLineMode::DrawXOR();
        return;
    }
    if (!window) return;
    if (conicType == 2) {
        window->DrawXOR(QDLine(firstPoint, secondPoint), false);
        window->DrawXORPoint(thirdPoint);
    } else {
        window->DrawXOR(QDLine(firstPoint, thirdPoint), false);
        window->DrawXOR(QDLine(secondPoint, thirdPoint), false);
    }
}
