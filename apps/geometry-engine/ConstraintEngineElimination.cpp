// The solver of the constraint engine: elimination into a construction
// sequence, relaxation of held points, and the replay.
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"

namespace {

bool Holdable(const gobject* o) { return o->type() == gtype::kPoint; }

// Deletes a step that is not used.
void Drop(construction* c) { delete c; }

} // namespace

int constraint_engine::resolve_constraints() {
    if (dirty) {
        reset_temporary_fixed_points();
        create_construction_sequence();
        dirty = 0;
    }
    if (status != 0) return status;
    sequence->do_constructions();
    return status;
}

int constraint_engine::create_construction_sequence() {
    construction_list* kept = sequence;
    sequence = new construction_list;
    const int a = test_or_create_construction_sequence(1);
    if (a != 0) {
        delete sequence;
        sequence = kept;
    } else {
        delete kept;
        sequence->set_output_dof();
        sequence->prepare_constructions();
    }
    status = a;
    return a;
}

void constraint_engine::reset_for_constraint_solution() {
    elim_list.clear();
    const std::vector<gobject*> all = object_list.live();
    for (gobject* o : all) o->reset_for_constraint_solution();
    // An animated point is always placed by its animation.
    for (gobject* o : all) {
        if (o->type() != gtype::kAnimation) continue;
        gobject* p = static_cast<edge*>(o)->first;
        if (p && p->temporarily_fixed() && !p->locked()) {
            p->set_temporarily_fixed(false);
            p->set_load(p->load() - 2);
        }
    }
}

void constraint_engine::insert_elim(gobject* o, construction* c) {
    if (c->seek_early_resolution()) elim_list.add_to_head(o);
    else elim_list.add(o);
    o->set_queued(true);
}

bool constraint_engine::perhaps_add_to_elim_list(gobject* o, bool force) {
    construction* c = nullptr;
    if (!o->match_construction(c, true) || !c) {
        Drop(c);
        return false;
    }
    c->prepare_construction();
    const bool ok = force || !o->defined() || c->is_constructible();
    if (ok) insert_elim(o, c);
    Drop(c);
    return ok;
}

void constraint_engine::create_elim_list(bool force) {
    for (gobject* o : object_list.live())
        if (!o->eliminated()) perhaps_add_to_elim_list(o, force);
}

void constraint_engine::on_eliminated_adjacent_edge(gobject* v, gobject* e, int) {
    if (!v || v->eliminated()) return;
    v->set_load(v->load() - e->dof());
    if (!v->eliminated() && !v->queued()) perhaps_add_to_elim_list(v, false);
}

void constraint_engine::eliminate_object(gobject* o, int create) {
    o->set_eliminated(true);
    if (o->is_edge()) {
        auto* e = static_cast<edge*>(o);
        on_eliminated_adjacent_edge(e->first, e, create);
        if (e->second != e->first) on_eliminated_adjacent_edge(e->second, e, create);
    }
    for (edge* e : o->adjacent_edges_now())
        if (!e->eliminated()) eliminate_object(e, create);
    // The two edges of an image pair go together: placing either end frees
    // the other end and the transformation of both.
    if (o->type() == gtype::kImage)
        if (edge* partner = static_cast<edge*>(o)->partner_edge())
            if (!partner->eliminated()) eliminate_object(partner, create);
}

void constraint_engine::add_construction(gobject* o) {
    construction* c = nullptr;
    if (o->match_construction(c, true) && c) sequence->add_to_head(c);
    else Drop(c);
}

void constraint_engine::eliminate_vertex(gobject* o, int create) {
    if (create) add_construction(o);
    eliminate_object(o, create);
}

int constraint_engine::test_or_create_construction_sequence(int create) {
    reset_for_constraint_solution();
    for (gobject* o : object_list.live())
        if (!o->eliminated()) perhaps_add_to_elim_list(o, false);
    for (;;) {
        SCGObject held;
        gobject* o = nullptr;
        if (elim_list.pop(held)) {
            o = as_gobject(held);
        } else {
            o = relax_eliminable_point(false, 2);
            if (!o) {
                // Forced: every object that matches, without the
                // constructibility test.
                for (gobject* x : object_list.live()) {
                    if (x->eliminated()) continue;
                    construction* c = nullptr;
                    if (x->match_construction(c, true) && c) {
                        c->prepare_construction();
                        insert_elim(x, c);
                    }
                    Drop(c);
                }
                if (elim_list.pop(held)) o = as_gobject(held);
            }
            if (!o) {
                o = next_object_to_eliminate();
                if (!o || o->eliminated() || o->is_deleted()) break;
            }
            held = o;
        }
        if (o->eliminated() || o->is_deleted()) continue;
        // An object that no longer fits a construction would never be
        // placed: the drawing has no sequence.
        construction* c = nullptr;
        if (!o->match_construction(c, create != 0) || (create && !c)) {
            Drop(c);
            elim_list.clear();
            return 1;
        }
        if (create) sequence->add_to_head(c);
        else Drop(c);
        eliminate_object(o, create);
    }
    elim_list.clear();
    for (gobject* o : object_list.live())
        if (!o->eliminated()) return 1;
    return 0;
}

gobject* constraint_engine::relax_eliminable_point(bool force, int level) {
    for (gobject* o : object_list.live()) {
        if (o->eliminated() || !o->temporarily_fixed() || o->locked()) continue;
        const int load = o->load();
        if (!(load <= 4 || (load == 5 && o->ce_type() == cetype::kCircle))) continue;
        if (relax_point_value(o) < level) continue;
        if (gobject* r = relax_this_point(o, force)) return r;
    }
    if (level > 0) return relax_eliminable_point(force, level - 1);
    if (!force) return relax_eliminable_point(true, 2);
    return nullptr;
}

gobject* constraint_engine::relax_this_point(gobject* p, bool force) {
    p->set_temporarily_fixed(false);
    p->set_load(p->load() - 2);
    construction* c = nullptr;
    bool ok = false;
    if (p->match_construction(c, true) && c) {
        c->prepare_construction();
        ok = force || !p->defined() || c->is_constructible();
    }
    Drop(c);
    if (ok) return p;
    p->set_temporarily_fixed(true);
    p->set_load(p->load() + 2);
    return nullptr;
}

int constraint_engine::relax_point_value(gobject* p) {
    if (high_value_relax_point(p)) return 2;
    if (low_value_relax_point(p)) return 0;
    return 1;
}

bool constraint_engine::high_value_relax_point(gobject* p) {
    if (p->type() != gtype::kPoint) return false;
    const std::vector<edge*> edges = p->adjacent_edges_now();
    if (edges.size() < 2) return false;
    gobject* a = edges[0]->other_vertex(p);
    gobject* b = edges[1]->other_vertex(p);
    return a && b && a->is_tangent_to(b);
}

bool constraint_engine::low_value_relax_point(gobject* p) {
    if (p->type() != gtype::kPoint) return false;
    const std::vector<edge*> edges = p->adjacent_edges_now();
    if (edges.size() < 2 || edges[0]->type() != gtype::kIncidence || edges[1]->type() != gtype::kIncidence)
        return false;
    gobject* a = edges[0]->other_vertex(p);
    gobject* b = edges[1]->other_vertex(p);
    return a && b && a->type() == gtype::kSegment && b->type() == gtype::kSegment &&
           a->has_constraint_with(b, gtype::kAngle);
}

void constraint_engine::reset_temporary_fixed_points() {
    for (gobject* o : object_list.live())
        if (Holdable(o) && o->kept_in_place() && !o->locked()) o->set_temporarily_fixed(true);
}

void constraint_engine::remove_tfp() {
    bool any = false;
    for (gobject* o : object_list.live())
        if (!Holdable(o) && o->temporarily_fixed()) {
            o->set_temporarily_fixed(false);
            any = true;
        }
    if (any) dirty = 1;
}

void constraint_engine::make_vertex_old(gobject* v) {
    if (!v || !object_list.contains(v)) return;
    for (gobject* o : object_list.live())
        if (!Holdable(o)) o->set_temporarily_fixed(false);
    v->AddReference();
    object_list.remove(v);
    object_list.add(v);
    QDLinkableObject::Release(v);
    if (!v->locked()) v->set_temporarily_fixed(true);
    dirty = 1;
    v->on_made_old(this);
}
