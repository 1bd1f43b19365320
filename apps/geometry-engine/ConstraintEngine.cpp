#include "apps/geometry-engine/ConstraintEngine.h"

#include <algorithm>
#include <map>

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/GeometryTransformHandler.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDSequenceableObject.h"
#include "core/streams/QDWriteFile.h"

namespace {

bool IsMark(const gobject* o) { return o->type() == gtype::kCongruence3 || o->type() == gtype::kCongruence4; }

// The class numbers of the two segments a congruence mark ties (null for
// a missing segment); false for any object other than a mark.
bool MarkNumbers(gobject* o, int*& a, int*& b) {
    gobject* s0 = nullptr;
    gobject* s1 = nullptr;
    if (!IsMark(o) || !o->congruent_segments(s0, s1)) return false;
    a = s0 ? s0->congruence_number_slot() : nullptr;
    b = s1 ? s1->congruence_number_slot() : nullptr;
    return true;
}

// Cleans every object of a list, deleted ones included, before any is freed.
void CleanAll(gob_list& list) {
    for (gobject* o : list.items()) o->clean_for_deletion();
}

// Renumbers the objects' class numbers 1, 2, ..., keeping their order.
void MakeClassNumbersDense(const std::vector<gobject*>& objects) {
    std::map<int, int> renumber;
    for (gobject* o : objects)
        if (const int* number = o->congruence_number_slot())
            if (*number > 0) renumber[*number] = 0;
    int k = 0;
    for (auto& entry : renumber) entry.second = ++k;
    for (gobject* o : objects)
        if (int* number = o->congruence_number_slot())
            if (*number > 0) *number = renumber[*number];
}

} // namespace

constraint_engine::constraint_engine() : sequence(new construction_list) {}

// Objects that left the object list were cleaned when they left; objects
// kept for a reader are never cleaned (their ends may be gone).
constraint_engine::~constraint_engine() {
    CleanAll(object_list);
    elim_list.clear();
    object_list.clear();
    display_list.clear();
    undo_display_list.clear();
    unheld.clear();
    for (QDSequenceableObject* o : foreign) delete o;
    delete sequence;
    delete transform_handler;
}

void constraint_engine::clear() {
    CleanAll(object_list);
    object_list.clear();
    display_list.clear();
    undo_display_list.clear();
    undo_state = 0;
    scale_counter = 0;
    transformation_stored = false;
}

void constraint_engine::set_transform_handler(GeometryTransformHandler* h) {
    if (h == transform_handler) return;
    delete transform_handler;
    transform_handler = h;
}

void constraint_engine::add_no_display(gobject* o) {
    if (!o) return;
    o->set_deletion_state(gobject::kAdded);
    switch (o->type()) {
    case gtype::kTransform:
        ++scale_counter;
        break;
    case gtype::kVectorDifference: {
        auto* d = static_cast<edge*>(o);
        const SCReal measured =
            d->first && d->second ? (d->second->as_point() - d->first->as_point()).length() : SCReal();
        perhaps_transform_geometry(o->as_vector().length(), measured);
        ++scale_counter;
        break;
    }
    case gtype::kDistance: {
        auto* d = static_cast<gdistance*>(o);
        if (d->should_use_for_scaling_drawing()) perhaps_transform_geometry(d->value(), d->measured_distance());
        break;
    }
    default:
        break;
    }
    object_list.add_to_head(o);
    o->on_added_to_constraint_engine(this);
    dirty = 1;
    if (IsMark(o)) compute_congruence_classes();
}

void constraint_engine::add(gobject* o) {
    if (!o || is_duplicate(o)) return;
    add_no_display(o);
    display_list.add(o);
}

void constraint_engine::add_to_head(gobject* o) {
    if (!o || is_duplicate(o)) return;
    add_no_display(o);
    display_list.add_to_head(o);
}

bool constraint_engine::is_duplicate(gobject* o) {
    if (!o || !o->is_edge()) return false;
    return HaveConstraint(static_cast<edge*>(o)) != nullptr;
}

gobject* constraint_engine::HaveConstraint(edge* e) {
    if (!e) return nullptr;
    for (gobject* o : object_list.live()) {
        if (o == e || !o->is_edge() || o->ce_type() != e->ce_type()) continue;
        auto* x = static_cast<edge*>(o);
        if ((x->first == e->first && x->second == e->second) || (x->first == e->second && x->second == e->first))
            return x;
    }
    return nullptr;
}

void constraint_engine::fix_radius(gobject* circle, SCReal r) {
    auto* c = dynamic_cast<gbasic_geomobj*>(circle);
    if (!c) return;
    perhaps_transform_geometry(r, c->radius());
    c->set_radius(r);
    c->set_radius_fixed(true);
    dirty = 1;
}

void constraint_engine::set_draggable(gobject* o, int on) {
    if (!o) return;
    o->set_locked((on & 1) != 0);
    dirty = 1;
}

void constraint_engine::perhaps_transform_geometry(SCReal wanted, SCReal measured) {
    if (scale_counter != 0) {
        ++scale_counter;
        return;
    }
    int locked = 0;
    gobject* centre = nullptr;
    for (gobject* o : object_list.live())
        if (o->type() == gtype::kPoint && o->locked()) {
            ++locked;
            centre = o;
        }
    if (locked > 1) {
        ++scale_counter;
        return;
    }
    if (!istiny(wanted) && !istiny(measured)) {
        const SCReal factor = wanted / measured;
        if (factor.IsFinite() && !istiny(factor)) {
            const transform t = centre ? dilate(factor, centre->as_point()) : dilate(factor);
            drawing_transformation = t;
            transformation_stored = true;
            object_list.apply_transform(t);
            if (transform_handler) transform_handler->TransformApplied(t);
        }
    }
    ++scale_counter;
}

gobject* constraint_engine::get_scaling_information(int& locked, int& fixing) {
    locked = 0;
    fixing = 0;
    gobject* last = nullptr;
    for (gobject* o : object_list.live()) {
        const geometry_type t = o->type();
        if (t == gtype::kPoint && o->locked()) {
            ++locked;
            last = o;
        }
        if (((t == gtype::kBasicCircle || t == gtype::kCircle) && o->radius_fixed()) || t == gtype::kTransform ||
            t == gtype::kVectorDifference ||
            (t == gtype::kDistance && static_cast<gdistance*>(o)->should_use_for_scaling_drawing()))
            ++fixing;
    }
    return last;
}

void constraint_engine::translate_if_possible(s_vector v) {
    for (gobject* o : object_list.live())
        if (o->locked() || o->type() == gtype::kOnCurve) return;
    object_list.apply_transform(translate(v));
}

void constraint_engine::delete_object(gobject* o) {
    unmark_all();
    if (o) o->set_marked_for_deletion(true);
    delete_marked_objects();
}

void constraint_engine::delete_selected_objects() {
    unmark_all();
    for (gobject* o : object_list.live())
        if (o->selected()) o->set_marked_for_deletion(true);
    delete_marked_objects();
}

void constraint_engine::delete_marked_objects() {
    for (int round = 0; round < 3; ++round) {
        int n = object_list.count_marked_for_deletion();
        int passes = 0;
        bool changed = false;
        do {
            object_list.mark_dependents_for_deletion();
            object_list.mark_tentative_deletions();
            const int m = object_list.count_marked_for_deletion();
            changed = m != n;
            n = m;
            ++passes;
        } while (passes < 2 || changed);
        object_list.unmark_used_tentative_deletions();
        object_list.make_tentative_deletions_permanent();
    }
    dirty = 1;
}

void constraint_engine::totally_delete_object(gobject* o) {
    delete_object(o);
    object_list.do_permanent_deletions(nullptr);
}

void constraint_engine::delete_object_only(gobject* o) {
    unmark_all();
    if (o) o->set_marked_for_deletion(true);
    delete_marked_objects_only();
}

void constraint_engine::delete_marked_objects_only() {
    for (int i = 0; i < 4; ++i) object_list.mark_dependents_for_deletion();
    object_list.make_tentative_deletions_permanent();
    dirty = 1;
}

void constraint_engine::totally_delete_object_only(gobject* o) {
    delete_object_only(o);
    object_list.do_permanent_deletions(nullptr);
}

void constraint_engine::clear_constraints() {
    unmark_all();
    object_list.mark_constraints_for_deletion();
    object_list.unmark_used_constraints();
    for (int i = 0; i < 4; ++i) object_list.mark_dependents_for_deletion();
    object_list.make_tentative_deletions_permanent();
    for (gobject* o : object_list.live()) {
        o->set_locked(false);
        o->set_radius_fixed(false);
        o->after_clear_constraints(this);
    }
    set_congruence_numbers();
}

bool constraint_engine::has_newly_inconstructible_member() {
    for (gobject* o : object_list.live())
        if (!o->exists() && (o->old_ui_flags & gobject::kExists)) return true;
    return false;
}

void constraint_engine::compute_congruence_classes() {
    set_congruence_numbers();
    merge_congruence_numbers();
    compress_congruence_numbers();
}

void constraint_engine::set_congruence_numbers() {
    const std::vector<gobject*> all = object_list.live();
    for (gobject* o : all)
        if (int* number = o->congruence_number_slot()) *number = 0;
    int n = 0;
    for (gobject* o : all) {
        int* a = nullptr;
        int* b = nullptr;
        if (!MarkNumbers(o, a, b)) continue;
        ++n;
        if (a) *a = n;
        if (b) *b = n;
    }
}

void constraint_engine::merge_congruence_numbers() {
    const std::vector<gobject*> all = object_list.live();
    bool changed = true;
    while (changed) {
        changed = false;
        for (gobject* o : all) {
            int* a = nullptr;
            int* b = nullptr;
            if (!MarkNumbers(o, a, b) || !a || !b) continue;
            if (*a == *b) continue;
            *a = *b = std::min(*a, *b);
            changed = true;
        }
    }
}

void constraint_engine::compress_congruence_numbers() { MakeClassNumbersDense(object_list.live()); }

int constraint_engine::highest_congruence_number() {
    int h = 0;
    for (gobject* o : object_list.live())
        if (const int* number = o->congruence_number_slot()) h = std::max(h, *number);
    return h;
}

void constraint_engine::save_state_for_undo() {
    // Names go back in the order their objects were filed (the list keeps
    // the newest first): of B and C deleted together, B is offered while C
    // is still the latest name, so only C is taken back and named again.
    if (name_listener) {
        const std::vector<gobject*>& items = object_list.items();
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if ((*it)->is_deleted() && (*it)->name_buffer[0]) name_listener->ReleaseName((*it)->get_name());
    }
    object_list.do_permanent_deletions(nullptr);
    // Every displayed object is in the object list too: it was cleaned and
    // its name told there already. Cleaning it again would reach ends the
    // object list has freed since.
    display_list.drop_deleted();
    object_list.save_state_for_undo();
    undo_state = 1;
    saved_scale_counter = scale_counter;
    transformation_stored = false;
    display_list.copy(&undo_display_list);
}

void constraint_engine::undo() {
    if (undo_state == 0) return;
    if (object_list.undo()) dirty = 1;
    if (transformation_stored && transform_handler)
        transform_handler->TransformApplied(undo_state == 1 ? drawing_transformation.inverse()
                                                            : drawing_transformation);
    undo_state = undo_state == 1 ? 2 : 1;
    std::swap(scale_counter, saved_scale_counter);
    display_list.swap(undo_display_list);
}

void constraint_engine::Write(QDWriteFile& file) {
    object_list.clear_index();
    display_list.clear_index();
    object_list.Write(file);
    display_list.Write(file);
}

void constraint_engine::Read(QDReadFile& file) {
    clear();
    unheld.clear();
    gobject::begin_read_collection();
    object_list.Read(file, true);
    display_list.Read(file, false);
    for (QDSequenceableObject* o : gobject::take_foreign()) foreign.push_back(o);
    const std::vector<gobject*> created = gobject::end_read_collection();

    // A damaged record may link objects outside the drawing: such objects
    // leave the lists (kept for the stream's object table) and the stream
    // is put in error.
    for (bool changed = true; changed;) {
        changed = false;
        for (gobject* o : object_list.items()) {
            if (o->links_within(object_list)) continue;
            file.SetErrorFlag(QDFile::ErrDataError);
            o->clean_for_deletion();
            if (o->is_edge()) {
                // Kept, never used: it must not reach objects that go.
                static_cast<edge*>(o)->first = nullptr;
                static_cast<edge*>(o)->second = nullptr;
            }
            unheld.add(o);
            display_list.remove(o);
            object_list.remove(o);
            changed = true;
            break;
        }
    }
    for (gobject* o : display_list.items()) {
        if (object_list.contains(o)) continue;
        file.SetErrorFlag(QDFile::ErrDataError);
        unheld.add(o);
    }
    for (gobject* o : unheld.items()) display_list.remove(o);
    for (gobject* o : created)
        if (o->referenceCount == 0) unheld.add(o);
    // The segments' class numbers are filed as they stood; a damaged record
    // may hold any number, and a mark draws as many ticks as its number.
    // Every object read counts, held or not (a mark may reach a segment the
    // live list leaves out); the numbers of a record the engine wrote, dense
    // over its live objects, stay as they are.
    MakeClassNumbersDense(created);

    undo_state = 0;
    dirty = 1;
    status = 0;
    delete sequence;
    sequence = new construction_list;
    transformation_stored = true;
    name_listener = nullptr;
    int locked = 0, fixing = 0;
    get_scaling_information(locked, fixing);
    scale_counter = fixing;
}
