/*
 * Builds polygons from selected segments, arcs or points, and computes their outline, area,
 * perimeter and deletion marks. The corners stand in order in vertices, and each side runs from
 * one corner to the next and from the last to the first. A side is straight unless get_arc finds
 * an arc for it. The flag arcs_only marks the special figure of two arcs that run the same way
 * between two corners, and the outline and measuring methods branch on it first. compute_arcs_only
 * therefore has to run after both lists are filled.
 */
#include "apps/geometry-objects/GPolygon.h"

#include <algorithm>
#include <vector>

#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SegmentCrossing.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

garc* ArcAt(const gob_list& arcs, size_t i) { return static_cast<garc*>(arcs.items()[i]); }

// Radius times the swept angle in radians: radius 2 over a quarter turn gives pi.
SCReal ArcLength(const garc* a) {
    SCReal a1, a2;
    a->end_point_angles(a1, a2);
    return a->radius() * (a2 - a1);
}

} // namespace

gpoint* gpolygon::vertex_at(size_t i) const { return static_cast<gpoint*>(vertices.items()[i]); }

// With two corners, get_arc tells the two sides apart by direction alone. If no arc runs from the
// second corner back to the first, that lookup would miss a side, so the flag is set and the arcs
// are taken straight from their list.
void gpolygon::compute_arcs_only() {
    arcs_only = 0;
    if (vertex_count() != 2 || arcs.items().size() != 2) return;
    gpoint* second = vertex_at(1);
    gpoint* first = vertex_at(0);
    for (size_t i = 0; i < 2; ++i)
        if (ArcAt(arcs, i)->point() == second && ArcAt(arcs, i)->end_point() == first) return;
    arcs_only = 1;
}

// Beyond two corners an arc may be stored against the direction of the outline, so both directions
// match. With two corners both sides have the same ends, and only an arc from v to w is the right
// one.
garc* gpolygon::get_arc(gpoint* v, gpoint* w) {
    const bool either_way = vertex_count() > 2;
    for (gobject* o : arcs.items()) {
        auto* a = static_cast<garc*>(o);
        if (a->point() == v && a->end_point() == w) return a;
        if (either_way && a->point() == w && a->end_point() == v) return a;
    }
    return nullptr;
}

// ---- outline

int gpolygon::get_point_count(ARC_MODE mode, SCWorldWindow* w) {
    if (arcs_only) {
        int n = 0;
        // Neighbouring arcs share a joint, so each counts one point less and the closing point is
        // added once: two arcs of 10 points give 9 + 9 + 1 = 19.
        for (size_t i = 0; i < arcs.items().size(); ++i) n += ArcAt(arcs, i)->get_point_count(w) - 1;
        return n + 1;
    }
    const size_t count = vertex_count();
    int n = 0;
    // Each side counts its points without its far end, and the closing point comes last. A
    // triangle gives 3 + 1 = 4; with one side an arc of 10 points, ARC_POINTS gives 1 + 1 + 9 + 1
    // = 12.
    for (size_t i = 0; i < count; ++i) {
        garc* a = get_arc(vertex_at(i), vertex_at((i + 1) % count));
        if (mode == ARC_MIDPOINT) n += a ? 2 : 1;
        else if (mode == ARC_POINTS && a) n += a->get_point_count(w) - 1;
        else n += 1;
    }
    return n + 1;
}

// The array should be sized with get_point_count for the same mode and window; a smaller capacity
// cuts the outline short instead of writing past the end.
int gpolygon::get_points(s_point* points, int capacity, ARC_MODE mode, SCWorldWindow* w) {
    if (!points || capacity <= 0) return 0;
    if (arcs_only) {
        int f = 0;
        for (size_t i = 0; i < arcs.items().size(); ++i) {
            garc* a = ArcAt(arcs, i);
            const int k = std::min(a->get_point_count(w), capacity - f);
            // Both arcs run the same way, so the second is asked for in reverse to lead back to
            // the start. Stepping on by written - 1 lets it overwrite the shared joint.
            const int written = k > 0 ? a->get_points(points + f, k, i > 0) : 0;
            if (written > 0) f += written - 1;
        }
        return f;
    }
    const size_t count = vertex_count();
    int i = 0;
    // The loop stops one short of the capacity, which keeps a place for the closing point.
    for (size_t k = 0; k < count && i < capacity - 1; ++k) {
        gpoint* v = vertex_at(k);
        garc* a = get_arc(v, vertex_at((k + 1) % count));
        if (mode == ARC_POINTS && a) {
            const int n = std::min(a->get_point_count(w), capacity - i);
            // An arc that ends at v is stored against the outline and is fetched in reverse. Its
            // last point is the next corner, which the next side or the closing point writes
            // again.
            const int written = n > 0 ? a->get_points(points + i, n, a->end_point() == v) : 0;
            if (written > 0) i += written - 1;
            continue;
        }
        points[i++] = v->as_point();
        if (mode == ARC_MIDPOINT && a && i < capacity - 1) points[i++] = a->evaluate(plane::Real(plane::kHalf));
    }
    if (count == 0) return 0;
    points[i] = vertex_at(0)->as_point();
    return i + 1;
}

// A hidden or missing corner makes the area 0.
SCReal gpolygon::area() {
    for (gobject* v : vertices.items())
        if (!v->visible() || !v->exists()) return SCReal();
    SCReal s;
    if (arcs_only) {
        for (size_t i = 0; i < arcs.items().size(); ++i) {
            // Both arcs bulge from the same chord to the same side, so the area is the difference
            // of their segments: 5 and 2 give 3.
            const SCReal a = ArcAt(arcs, i)->segment_area();
            if (s == SCReal()) s = s + a;
            else s = s - a;
        }
        return fabs(s);
    }
    const SCReal half = plane::Real(plane::kHalf);
    const size_t count = vertex_count();
    for (size_t k = 0; k < count; ++k) {
        gpoint* v = vertex_at(k);
        gpoint* w = vertex_at((k + 1) % count);
        const s_point p = v->as_point(), q = w->as_point();
        // Signed trapezoid under each side. For (0,0), (1,0), (0,1) the terms are 0, -0.5 and 0,
        // and the absolute value at the end gives 0.5 for either direction.
        s = s + half * (q.x - p.x) * (q.y + p.y);
        // The arc's segment is added or taken away by its direction relative to the outline,
        // because the running sum is negative for a counter-clockwise outline.
        if (garc* a = get_arc(v, w)) s = a->point() == v ? s - a->segment_area() : s + a->segment_area();
    }
    return fabs(s);
}

SCReal gpolygon::perimeter() {
    SCReal sum;
    if (arcs_only) {
        for (size_t i = 0; i < arcs.items().size(); ++i) sum = sum + ArcLength(ArcAt(arcs, i));
        return sum;
    }
    const size_t count = vertex_count();
    for (size_t k = 0; k < count; ++k) {
        gpoint* v = vertex_at(k);
        gpoint* w = vertex_at((k + 1) % count);
        // A side with a missing end is left out and the others still count; hidden corners do not
        // matter here, unlike in area().
        if (!v->exists() || !w->exists()) continue;
        if (garc* a = get_arc(v, w)) sum = sum + ArcLength(a);
        else sum = sum + distance(v->as_point(), w->as_point());
    }
    return sum;
}

bool gpolygon::self_intersects() {
    const int n = get_point_count(ARC_POINTS, nullptr);
    if (n < 4) return false;
    std::vector<s_point> p(static_cast<size_t>(n));
    const int got = get_points(p.data(), n, ARC_POINTS, nullptr);
    if (got < 4) return false;
    for (int i = 0; i + 3 < got; ++i)
        for (int j = i + 2; j + 1 < got; ++j) {
            // Neighbouring sides touch at their common corner and must not count as crossing.
            // Starting j at i + 2 skips most of these, and this line skips the first side against
            // the last. For a quadrilateral (5 points) that leaves the pairs 0 with 2 and 1 with
            // 3.
            if (i == 0 && j == got - 2) continue;
            if (line_intersects_line(p[i], p[i + 1], p[j], p[j + 1])) return true;
        }
    return false;
}

// Compares the lists as sets of the same objects; the order of the corners plays no part.
bool gpolygon::same_polygon(gpolygon* other) {
    if (!other || other->vertex_count() != vertex_count() || other->arcs.items().size() != arcs.items().size())
        return false;
    for (gobject* v : vertices.items())
        if (!other->vertices.contains(v)) return false;
    for (gobject* a : arcs.items())
        if (!other->arcs.contains(a)) return false;
    return true;
}

// Recognises a sector: one arc whose centre and two ends are the three corners, in any order.
garc* gpolygon::is_arc_polygon() {
    if (arcs.items().size() != 1 || vertex_count() != 3) return nullptr;
    garc* a = ArcAt(arcs, 0);
    for (gobject* v : vertices.items())
        if (v != a->centre_point() && v != a->point() && v != a->end_point()) return nullptr;
    return a;
}

// ---- display

bool gpolygon::has_bounding_box(s_region& r, bool selected_only) {
    return vertices.has_bounding_box(r, selected_only, false);
}

bool gpolygon::IsDrawShaded() {
    if (!exists() || !visible()) return false;
    for (gobject* v : vertices.items())
        if (!v->visible()) return false;
    return true;
}

void gpolygon::draw_shaded(SCWorldWindow* w) {
    if (!w || !IsDrawShaded()) return;
    const int n = get_point_count(ARC_POINTS, w);
    // Fewer than 4 points means fewer than three sides, as the closing point is counted.
    if (n < 4) return;
    std::vector<s_point> points(static_cast<size_t>(n));
    const int got = get_points(points.data(), n, ARC_POINTS, w);
    w->DrawPolygon_inner(points.data(), got, area_color, fill_pattern);
}

// ---- selection, deletion, solving, copies

void gpolygon::perhaps_select() {
    // Without this test a polygon with no corners would pass the loop and be selected.
    if (vertices.items().empty()) return;
    for (gobject* v : vertices.items())
        if (!v->selected() && !v->selected_in_consequence()) return;
    set_selected_in_consequence(true);
}

// A polygon that stays needs its corners, so it withdraws their tentative deletion, and they do
// the same for what they depend on. One that is itself marked leaves them as they are.
void gpolygon::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    for (gobject* v : vertices.items()) {
        v->set_tentative_deletion(false);
        v->unmark_used_tentative_deletions();
    }
}

// The corners settle their own marks first, then the polygon follows if a corner or a side is
// going. A side is looked up through shares_line, which can return an arc as well as a line; a
// pair of corners that shares no figure adds nothing.
void gpolygon::perhaps_mark_for_deletion() {
    bool marked = false;
    for (gobject* v : vertices.items()) {
        v->perhaps_mark_for_deletion();
        marked = marked || v->marked_for_deletion();
    }
    const size_t count = vertex_count();
    if (count == 2 && arcs_only) {
        for (gobject* a : arcs.items()) {
            a->perhaps_mark_for_deletion();
            marked = marked || a->marked_for_deletion();
        }
    } else if (count == 2) {
        // k and 1 - k ask for both directions, since with two corners get_arc matches only one at
        // a time.
        for (size_t k = 0; k < 2; ++k)
            if (garc* a = get_arc(vertex_at(k), vertex_at(1 - k))) marked = marked || a->marked_for_deletion();
        if (gobject* side = vertex_at(0)->shares_line(vertex_at(1))) marked = marked || side->marked_for_deletion();
    } else {
        for (size_t k = 0; k < count; ++k)
            if (gobject* side = vertex_at(k)->shares_line(vertex_at((k + 1) % count)))
                marked = marked || side->marked_for_deletion();
    }
    if (marked) set_marked_for_deletion(true);
}

// No edge is ever solved for here: the corners carry the position, so any load other than 0 is
// refused.
bool gpolygon::match_construction(construction*& out, bool create) {
    out = nullptr;
    if (load() != 0) return false;
    if (create) out = new null_construction(this);
    return true;
}

gobject* gpolygon::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    auto* copy = new gpolygon;
    // Corners and arcs are copied through their own copy_to_list, so figures shared with other
    // copied objects stay shared. They are copied before the polygon itself is added to the
    // target.
    for (gobject* v : vertices.items())
        if (gobject* c = v->copy_to_list(target)) copy->vertices.add(c);
    for (gobject* a : arcs.items())
        if (gobject* c = a->copy_to_list(target)) copy->arcs.add(c);
    copy->copy_flags_and_colours(this);
    copy->arcs_only = arcs_only;
    if (target) target->add(copy);
    keep_copy(target, copy);
    return copy;
}

// ---- record

void gpolygon::Write(QDWriteFile& file) {
    gobject::Write(file);
    file.WriteInt(static_cast<int>(vertex_count()));
    for (gobject* v : vertices.items()) file.WriteObject(v);
    file.WriteInt(static_cast<int>(arcs.items().size()));
    for (gobject* a : arcs.items()) file.WriteObject(a);
}

namespace {

// n references of one class into a list; a count past what the record can
// hold or an object of another class puts the stream in error.
template <typename T>
void ReadReferences(QDReadFile& file, gob_list& list) {
    const int n = file.ReadInt();
    if (n < 0 || n > 0xFFFF) {
        file.SetErrorFlag(QDFile::ErrDataError);
        return;
    }
    for (int i = 0; i < n && file.IsNotError(); ++i) {
        // A null reference is skipped without an error, so the list can end up shorter than n.
        gobject* o = gobject::read_reference(file);
        auto* t = dynamic_cast<T*>(o);
        if (o && !t) file.SetErrorFlag(QDFile::ErrDataError);
        if (t) list.add(t);
    }
}

} // namespace

void gpolygon::Read(QDReadFile& file) {
    gobject::Read(file);
    vertices.clear();
    arcs.clear();
    ReadReferences<gpoint>(file, vertices);
    // Records below version 3 hold no arcs, and the list stays empty. arcs_only is not stored, so
    // it is worked out again once both lists are there.
    if (file.GetObjectVersion() >= 3) ReadReferences<garc>(file, arcs);
    compute_arcs_only();
}

// ---- creation from a selection

gpolygon* gpolygon::create_from_selection(gob_list* list) {
    // Segments are tried first; a selection of points alone fails there and falls through to the
    // second method. The new polygon is not added to the list here.
    if (gpolygon* p = create_from_segment_selection(list)) return p;
    return create_from_point_selection(list);
}

namespace {

gpoint* CommonEnd(gsegment* a, gsegment* b) { return a && b ? a->shared_point(b) : nullptr; }

} // namespace

gpolygon* gpolygon::create_from_segment_selection(gob_list* list) {
    if (!list) return nullptr;
    std::vector<gsegment*> segments;
    std::vector<garc*> chosen_arcs;
    int ends = 0, points = 0;
    for (gobject* o : list->live()) {
        if (!o->selected()) continue;
        const geometry_type t = o->type();
        gsegment* s = nullptr;
        if (t == gtype::kArc) {
            auto* a = static_cast<garc*>(o);
            chosen_arcs.push_back(a);
            // The arc takes part in the chaining below as a segment, and is also kept itself for
            // the polygon's arcs.
            s = a->as_segment();
        } else if (t == gtype::kSegment || t == gtype::kVector) {
            s = static_cast<gsegment*>(o);
            for (gpoint* e : {s->p1(), s->p2()})
                if (e && e->selected()) ++ends;
        } else if (t == gtype::kPoint) {
            ++points;
        } else if (t == gtype::kCongruence3 || t == gtype::kCongruence4) {
            continue;
        } else if (o->visible() && t != gtype::kNGon) {
            // Another visible figure in the selection rules a polygon out, while hidden ones and
            // n-gons are passed over.
            return nullptr;
        }
        if (s) segments.push_back(s);
    }
    const size_t n = segments.size();
    // In a closed chain of segments each corner is an end of two, so a selected corner is counted
    // twice: a triangle with all corners selected has 6 ends and 3 points. A stray selected point
    // breaks the balance.
    if (ends != 2 * points) return nullptr;
    // Two pieces can enclose an area only if at least one of them is an arc.
    if (n < 3 && !(n == 2 && !chosen_arcs.empty())) return nullptr;
    std::vector<gpoint*> corners;
    if (n == 2) {
        gsegment *a = segments[0], *b = segments[1];
        if (!a || !b || !a->p1() || !a->p2()) return nullptr;
        const bool both = (a->p1() == b->p1() && a->p2() == b->p2()) || (a->p1() == b->p2() && a->p2() == b->p1());
        if (!both) return nullptr;
        corners = {a->p1(), a->p2()};
    } else {
        // Moves a piece that shares an end with piece m to place m + 1. AB, CD, BC, DA becomes AB,
        // BC, CD, DA; a piece without a successor ends the attempt.
        for (size_t m = 0; m + 1 < n; ++m) {
            size_t found = n;
            for (size_t k = m + 1; k < n && found == n; ++k)
                if (CommonEnd(segments[m], segments[k])) found = k;
            if (found == n) return nullptr;
            std::swap(segments[m + 1], segments[found]);
        }
        gpoint* closing = CommonEnd(segments[0], segments[n - 1]);
        if (!closing) return nullptr;
        // The corner between the last and the first piece goes in front, so that side m runs from
        // corner m to corner m + 1: the example gives A, B, C, D.
        corners.push_back(closing);
        for (size_t m = 0; m + 1 < n; ++m) corners.push_back(CommonEnd(segments[m], segments[m + 1]));
    }
    auto* polygon = new gpolygon;
    for (gpoint* c : corners) polygon->vertices.add(c);
    for (garc* a : chosen_arcs) polygon->arcs.add(a);
    polygon->compute_arcs_only();
    return polygon;
}

gpolygon* gpolygon::create_from_point_selection(gob_list* list) {
    if (!list) return nullptr;
    std::vector<gpoint*> points;
    for (gobject* o : list->live()) {
        if (!o->selected()) continue;
        if (o->type() != gtype::kPoint) return nullptr;
        points.push_back(static_cast<gpoint*>(o));
    }
    const size_t n = points.size();
    if (n < 3) return nullptr;
    // Three points form a triangle in any order and need no lines between them. From four on the
    // order matters, so the points are chained along the figures they share, and the last must
    // lead back to the first.
    if (n >= 4) {
        for (size_t m = 0; m + 1 < n; ++m) {
            size_t found = n;
            for (size_t k = m + 1; k < n && found == n; ++k)
                if (points[m]->shares_line(points[k])) found = k;
            if (found == n) return nullptr;
            std::swap(points[m + 1], points[found]);
        }
        if (!points[0]->shares_line(points[n - 1])) return nullptr;
    }
    auto* polygon = new gpolygon;
    for (gpoint* p : points) polygon->vertices.add(p);
    for (size_t k = 0; k < n; ++k) {
        gpoint *v = points[k], *w = points[(k + 1) % n];
        // Every arc of the list that joins two neighbouring corners, in either direction, becomes
        // a side, although it was not selected.
        for (gobject* o : list->live())
            if (o->type() == gtype::kArc) {
                auto* a = static_cast<garc*>(o);
                if ((a->point() == v && a->end_point() == w) || (a->point() == w && a->end_point() == v))
                    polygon->arcs.add(a);
            }
    }
    polygon->compute_arcs_only();
    return polygon;
}
