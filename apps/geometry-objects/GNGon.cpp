/*
 * Keeps a regular n-gon as a relation among points, chooses the construction that can place it,
 * and builds complete n-gons in an engine. The object holds its centre and first corner directly;
 * the other corners are reached through the kNGonPoint edges, which Corners collects for deletion
 * and selection. match_construction works from the current load and the edges not yet eliminated.
 * add_regular_ngon creates the points first, then the relation, its edges and the segments, since
 * each step takes pointers made by the one before.
 */
#include "apps/geometry-objects/GNGon.h"

#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/NGonConstructions.h"
#include "apps/graphics/PlaneReals.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

// Fewer than 3 sides are raised to 3, so m_n is at least 3 however the object is made; Read
// applies the same limit.
gngon::gngon(gpoint* centre, gpoint* corner, int n) : m_centre(centre), m_corner(corner), m_n(n < 3 ? 3 : n) {}

namespace {

gpoint* ReadCorner(QDReadFile& file) {
    gobject* o = gobject::read_reference(file);
    auto* p = dynamic_cast<gpoint*>(o);
    if (o && !p) file.SetErrorFlag(QDFile::ErrDataError);
    return p;
}

} // namespace

void gngon::Write(QDWriteFile& file) {
    gobject::Write(file);
    file.WriteObject(centre());
    file.WriteObject(corner());
    file.WriteInt(m_n);
}

void gngon::Read(QDReadFile& file) {
    gobject::Read(file);
    m_centre = ReadCorner(file);
    m_corner = ReadCorner(file);
    const int n = file.ReadInt();
    // A polygon has at least three sides; the turns divide by n.
    if (n < 3) file.SetErrorFlag(QDFile::ErrDataError);
    m_n = n < 3 ? 3 : n;
}

namespace {

// The corners tied to the n-gon, by its corner edges (eliminated or not).
std::vector<gobject*> Corners(gngon* g) {
    // In these edges first is the point and the n-gon is the other end. Eliminated edges count
    // too, so the answer does not depend on how far solving has gone.
    std::vector<gobject*> out;
    for (edge* e : g->adjacent_edges_now())
        if (e->type() == gtype::kNGonPoint && e->first) out.push_back(e->first);
    return out;
}

} // namespace

void gngon::perhaps_mark_for_deletion() {
    bool marked = (centre() && centre()->marked_for_deletion()) || (corner() && corner()->marked_for_deletion());
    for (gobject* p : Corners(this)) marked = marked || p->marked_for_deletion();
    if (marked) set_marked_for_deletion(true);
}

void gngon::mark_tentative_deletions() {
    if (!marked_for_deletion()) return;
    // Works as a pair with unmark_used_tentative_deletions. If an n-gon marked for deletion shares
    // its centre with one that stays, the first call flags the centre and the second, run
    // afterwards on the survivor, clears it again.
    for (gpoint* p : {centre(), corner()})
        if (p) p->set_tentative_deletion(true);
}

void gngon::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    for (gpoint* p : {centre(), corner()})
        if (p) p->set_tentative_deletion(false);
}

void gngon::perhaps_select() {
    const std::vector<gobject*> corners = Corners(this);
    // Without this test an empty list would pass the loop below and select the n-gon.
    if (corners.empty()) return;
    for (gobject* p : corners)
        if (!p->selected() && !p->selected_in_consequence()) return;
    set_selected_in_consequence(true);
}

void gngon::set_implied_selections() {
    // Tests selected() alone, so an n-gon that perhaps_select chose in consequence does not pull
    // in its centre.
    if (selected() && centre()) centre()->set_selected_in_consequence(true);
}

gobject* gngon::create_same_type(gobject* c, gobject* v) {
    return new gngon(dynamic_cast<gpoint*>(c), dynamic_cast<gpoint*>(v), m_n);
}

gobject* gngon::copy_to_list(gob_list* target) {
    // An object already copied returns that copy, so one reached along several paths is not
    // duplicated. The points are copied first because the new n-gon is built over their copies.
    if (index_pointer) return index_pointer;
    gobject* c = centre() ? centre()->copy_to_list(target) : nullptr;
    gobject* v = corner() ? corner()->copy_to_list(target) : nullptr;
    gobject* copy = create_same_type(c, v);
    copy->copy_flags_and_colours(this);
    if (target) target->add(copy);
    keep_copy(target, copy);
    return copy;
}

void gngon::copy_data(gobject* other) {
    if (auto* g = dynamic_cast<gngon*>(other)) m_n = g->m_n;
}

// The static_cast holds because the constructor and Read store nothing but a gpoint or null in
// these handles.
gpoint* gngon::centre() const { return static_cast<gpoint*>(as_gobject(m_centre)); }
gpoint* gngon::corner() const { return static_cast<gpoint*>(as_gobject(m_corner)); }

bool gngon::match_construction(construction*& out, bool create) {
    out = nullptr;
    std::vector<edge*> edges;
    for (edge* e : adjacent_edges_now())
        if (!e->eliminated() && e->dof() > 0) edges.push_back(e);
    construction* made = nullptr;
    switch (load()) {
    case 0:
        made = new null_construction(this);
        break;
    case 2:
        if (edges.empty()) return false;
        if (edges[0]->type() == gtype::kNGonPoint) made = new construct_ngon_p(this, edges[0]);
        else if (edges[0]->type() == gtype::kNGonCenter) made = new null_construction(this);
        break;
    case 4:
        if (edges.size() < 2) return false;
        if (edges[0]->type() == gtype::kNGonPoint) made = new construct_ngon_p_p(this, edges[0], edges[1]);
        else if (edges[0]->type() == gtype::kNGonCenter) made = new construct_ngon_p(this, edges[1]);
        break;
    default:
        break;
    }
    if (!made) return false;
    // With create false the construction is built just to learn whether one exists, then deleted,
    // and out stays null.
    if (create) out = made;
    else delete made;
    return true;
}

gngon* add_regular_ngon(constraint_engine& e, s_point centre, s_point first, int n, std::vector<gpoint*>* corners) {
    if (n < 3) return nullptr;
    auto* c = new gpoint(centre);
    auto* v0 = new gpoint(first);
    e.add(c);
    e.add(v0);
    auto* g = new gngon(c, v0, n);
    e.add_no_display(g);
    e.add_no_display(new gngon_center(c, g));
    e.add_no_display(new gngon_point(v0, g, 0));
    std::vector<gpoint*> all{v0};
    // For n = 4 the step is a quarter turn. With the centre at (0, 0) and the first corner at (1,
    // 0), corner 1 lands at (0, -1), corner 2 at (-1, 0) and corner 3 at (0, 1).
    const SCReal step = plane::Int(2) * SCReal(real_Pi) / plane::Int(n);
    for (int i = 1; i < n; ++i) {
        auto* p = new gpoint(rotate(-(step * plane::Int(i)), centre) * first);
        // Only the first corner and the centre are held; the others follow.
        p->set_temporarily_fixed(false);
        e.add(p);
        e.add_no_display(new gngon_point(p, g, i));
        all.push_back(p);
    }
    // The modulo closes the outline: for n = 5 the last segment, i = 4, runs from corner 4 back to
    // corner 0.
    for (int i = 0; i < n; ++i) e.add(new gsegment(all[static_cast<size_t>(i)], all[static_cast<size_t>((i + 1) % n)]));
    if (corners) *corners = all;
    return g;
}
