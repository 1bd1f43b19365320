/*
 * Keeps ordered lists of shared geometry objects and runs the drawing's rounds of marking,
 * copying, drawing, deletion and undo over them. Additions and removals go through insert_at and
 * remove_at, which keep the reference counts and the built-in iterator right. Deletion takes two
 * stages: make_tentative_deletions_permanent turns marks into the deleted state, which ordinary
 * walks skip, and do_permanent_deletions later cleans those objects and lets them go. Between the
 * two stages undo can still bring an object back by switching its state.
 */
#include "apps/geometry-engine/GobList.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/graphics/SRegion.h"
#include "runtime/SystemState.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

gob_list::~gob_list() { clear(); }

void gob_list::remember_copy(gobject* source, gobject* copy) {
    source->index_pointer = copy;
    m_copied.push_back({source, copy});
}

// Only where the source still leads to the copy made here: a later copy
// into another list may have taken its place.
void gob_list::forget_copies() {
    std::vector<copied> done;
    // Emptied by the swap before the walk, so the list remembers no copies afterwards and a second
    // call does nothing.
    done.swap(m_copied);
    for (copied& c : done) {
        if (c.source->index_pointer == c.copy) c.source->index_pointer = nullptr;
    }
}

void gob_list::insert_at(size_t index, gobject* o) {
    o->AddReference();
    m_items.insert(m_items.begin() + static_cast<long>(index), o);
    // Keeps the walk on its course: with A B C and m_at 2 the next object is C, and after X goes
    // in at 0, m_at 3 still leads to C. An object inserted exactly at m_at is the next one
    // visited.
    if (index < m_at) ++m_at;
}

void gob_list::remove_at(size_t index) {
    gobject* o = m_items[index];
    // The element leaves the vector before its reference is dropped, since Release may destroy the
    // object and the list must not hold a dangling pointer then.
    m_items.erase(m_items.begin() + static_cast<long>(index));
    // Taking out the object that next() has just returned therefore does not make the walk skip
    // its successor.
    if (index < m_at) --m_at;
    QDLinkableObject::Release(o);
}

void gob_list::add(gobject* o) {
    if (o) insert_at(m_items.size(), o);
}

void gob_list::add_to_head(gobject* o) {
    if (o) insert_at(0, o);
}

void gob_list::remove(gobject* o) {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == o) {
            remove_at(i);
            return;
        }
}

SCGObject gob_list::remove2(gobject* o, bool keep) {
    SCGObject handed;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == o) {
            // The caller's handle has to be set before remove_at drops the list's reference, which
            // may be the last one.
            if (keep) handed = o;
            remove_at(i);
            break;
        }
    return handed;
}

void gob_list::replace(gobject* old_object, gobject* new_object) {
    if (!new_object) return;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == old_object) {
            // Referenced before the old object is released, so that replacing an object by itself
            // cannot free it. The new object takes the same place even in a sorted list, where its
            // order is not checked again.
            new_object->AddReference();
            m_items[i] = new_object;
            QDLinkableObject::Release(old_object);
            return;
        }
}

bool gob_list::pop(SCGObject& h) {
    if (m_items.empty()) return false;
    h = m_items.front();
    remove_at(0);
    return true;
}

void gob_list::clear() {
    while (!m_items.empty()) remove_at(m_items.size() - 1);
    m_at = 0;
}

void gob_list::copy(gob_list* target) const {
    if (!target || target == this) return;
    target->clear();
    // Uses insert_at and not the virtual add, so a sorted target takes over this list's order
    // unchanged.
    for (gobject* o : m_items) target->insert_at(target->m_items.size(), o);
}

void gob_list::swap(gob_list& other) {
    // The references move along with the pointers, so no count changes. Both built-in walks go
    // back to the start.
    m_items.swap(other.m_items);
    m_copied.swap(other.m_copied);
    m_at = 0;
    other.m_at = 0;
}

bool gob_list::contains(gobject* o) const {
    for (gobject* x : m_items)
        if (x == o) return true;
    return false;
}

std::vector<gobject*> gob_list::live() const {
    // A snapshot of plain pointers without references: the list may change during a walk over it,
    // but the objects themselves have to stay alive.
    std::vector<gobject*> out;
    for (gobject* o : m_items)
        if (!o->is_deleted()) out.push_back(o);
    return out;
}

gobject* gob_list::head() {
    m_at = 0;
    return next();
}

gobject* gob_list::next() {
    while (m_at < m_items.size()) {
        gobject* o = m_items[m_at++];
        if (!o->is_deleted()) return o;
    }
    return nullptr;
}

gobject* gob_list::head_including_deleted_items() {
    m_at = 0;
    return next_including_deleted_items();
}

gobject* gob_list::next_including_deleted_items() { return m_at < m_items.size() ? m_items[m_at++] : nullptr; }

gobject* gob_list::unelim_head() {
    m_at = 0;
    return unelim_next();
}

gobject* gob_list::unelim_next() {
    while (m_at < m_items.size()) {
        gobject* o = m_items[m_at++];
        if (!o->is_deleted() && !o->eliminated()) return o;
    }
    return nullptr;
}

int gob_list::count_live() const {
    int n = 0;
    for (gobject* o : m_items)
        if (!o->is_deleted()) ++n;
    return n;
}

int gob_list::count_marked_for_deletion() const {
    int n = 0;
    for (gobject* o : m_items)
        if (!o->is_deleted() && o->marked_for_deletion()) ++n;
    return n;
}

bool gob_list::has_duplicate(gobject* candidate) const {
    for (gobject* o : m_items)
        if (!o->is_deleted() && o->is_duplicate(candidate)) return true;
    return false;
}

bool gob_list::have_intersection(gobject* a, gobject* b) const {
    for (gobject* o : m_items) {
        // Reset for each object, because one and the same object must carry both incidences; one
        // object on a and another on b do not count.
        bool withA = false;
        bool withB = false;
        for (edge* e : o->adjacent_edges_now()) {
            if (e->type() != gtype::kIncidence) continue;
            withA = withA || e->other_vertex(o) == a;
            withB = withB || e->other_vertex(o) == b;
        }
        if (withA && withB) return true;
    }
    return false;
}

bool gob_list::has_bounding_box(s_region& region, bool selected_only, bool flag) {
    bool found = false;
    for (gobject* o : live()) {
        if (selected_only && !o->selected()) continue;
        s_region box;
        if (!o->has_bounding_box(box, flag)) continue;
        if (found) region.augment(box);
        else region = box;
        found = true;
    }
    return found;
}

namespace {

bool IsCountedClosedFigure(gobject* o) {
    if (o->is_deleted() || !o->exists() || !o->visible()) return false;
    const geometry_type t = o->type();
    return t == gtype::kPolygon || t == gtype::kCircle || t == gtype::kEllipse3Points || t == gtype::kCentralConic;
}

} // namespace

int gob_list::number_of_polygons() const {
    int n = 0;
    for (gobject* o : m_items)
        if (IsCountedClosedFigure(o)) ++n;
    return n;
}

namespace {

SCReal SumOverClosedFigures(const std::vector<gobject*>& items, SCReal (closed_figure::*measure)()) {
    SCReal sum;
    for (gobject* o : items)
        if (IsCountedClosedFigure(o))
            if (auto* f = dynamic_cast<closed_figure*>(o)) sum = sum + (f->*measure)();
    return sum;
}

} // namespace

SCReal gob_list::total_polygon_area() const { return SumOverClosedFigures(m_items, &closed_figure::area); }

SCReal gob_list::total_polygon_perimeter() const {
    return SumOverClosedFigures(m_items, &closed_figure::perimeter);
}

// The rounds walk a snapshot: an object may change lists it is in.
void gob_list::mark_dependents_for_deletion() {
    for (gobject* o : live()) o->perhaps_mark_for_deletion();
}
void gob_list::clean_for_deletion() {
    for (gobject* o : live()) o->clean_for_deletion();
}
void gob_list::mark_tentative_deletions() {
    for (gobject* o : live()) o->mark_tentative_deletions();
}
void gob_list::unmark_used_tentative_deletions() {
    for (gobject* o : live()) o->unmark_used_tentative_deletions();
}
void gob_list::mark_constraints_for_deletion() {
    for (gobject* o : live()) o->on_mark_constraints_for_deletion();
}
void gob_list::unmark_used_constraints() {
    for (gobject* o : live()) o->unmark_used_constraints();
}
void gob_list::apply_transform(const transform& t) {
    for (gobject* o : live()) o->apply_transform(t);
}

void gob_list::select_dependents() {
    for (gobject* o : live()) o->perhaps_select();
}
void gob_list::set_implied_selections() {
    for (gobject* o : live()) o->set_implied_selections();
}
void gob_list::clear_index_pointers() {
    for (gobject* o : live()) o->clear_index_pointers();
}
void gob_list::draw_highlights(SCWorldWindow* w) {
    for (gobject* o : live()) o->draw_highlights(w);
}
void gob_list::select_all(bool on) {
    for (gobject* o : live()) o->set_selected(on);
}
void gob_list::set_selected_in_consequence(bool on) {
    for (gobject* o : live()) o->set_selected_in_consequence(on);
}

void gob_list::copy_selected_entities(gob_list* target) {
    // Stale pointers from an earlier copy have to go first, because index_pointer is what leads
    // from a source to its copy while this copy is being made.
    clear_index_pointers();
    for (gobject* o : live())
        if (o->selected() || o->selected_in_consequence()) o->copy_to_list(target);
    if (target) target->forget_copies();
}

void gob_list::draw(SCWorldWindow* w) {
    CalcBusyDispON();
    for (gobject* o : live())
        if (o->type() != gtype::kPoint) o->draw(w);
}

void gob_list::draw_point(SCWorldWindow* w) {
    CalcBusyDispON();
    for (gobject* o : live())
        if (o->type() == gtype::kPoint) o->draw(w);
}

void gob_list::draw_shaded(SCWorldWindow* w) {
    CalcBusyDispON();
    for (gobject* o : live()) {
        if (!o->visible()) continue;
        const int m = o->get_m_type();
        // Of the objects with m type 1 or 2, those with a nonzero ellipse_get_m_type are left out;
        // other m types are drawn without that question. So m 1 with ellipse type 0 is drawn, and
        // m 1 with ellipse type 2 is not.
        if ((m != 1 && m != 2) || o->ellipse_get_m_type() == 0) o->draw_shaded(w);
    }
}

void gob_list::unmark_all() {
    for (gobject* o : m_items)
        if (!o->is_deleted()) {
            o->set_marked_for_deletion(false);
            o->set_tentative_deletion(false);
        }
}

void gob_list::clear_index() {
    // Reaches deleted objects too and resets the field directly, whereas clear_index_pointers
    // calls each live object's own method.
    for (gobject* o : m_items) o->index_pointer = nullptr;
}

void gob_list::make_tentative_deletions_permanent() {
    for (gobject* o : live()) {
        // Has to come before the next test, so that a tentative deletion passes through the mark
        // into the deleted state in the same round. The object stays in the list until
        // do_permanent_deletions.
        if (o->tentative_deletion()) o->set_marked_for_deletion(true);
        if (o->marked_for_deletion()) o->set_deletion_state(gobject::kDeleted);
    }
}

bool gob_list::do_permanent_deletions(constraint_engine* engine) {
    std::vector<gobject*> gone;
    for (gobject* o : m_items)
        if (o->is_deleted()) gone.push_back(o);
    if (gone.empty()) return false;
    // Held across the clean-up, which may release other handles to them.
    for (gobject* o : gone) o->AddReference();
    for (gobject* o : gone) {
        // The name is given back before clean_for_deletion runs on the object that owns it.
        if (engine && engine->get_name_listener() && o->name_buffer[0])
            engine->get_name_listener()->ReleaseName(o->get_name());
        o->clean_for_deletion();
        o->MarkForDeletion();
    }
    // Runs from the back so that a removal does not shift the indexes still to be visited. The
    // test comes before the decrement, which lets the unsigned index reach 0 and stop there.
    for (size_t i = m_items.size(); i-- > 0;)
        if (m_items[i]->is_deleted()) remove_at(i);
    for (gobject* o : gone) QDLinkableObject::Release(o);
    return true;
}

bool gob_list::drop_deleted() {
    bool any = false;
    for (size_t i = m_items.size(); i-- > 0;)
        if (m_items[i]->is_deleted()) {
            remove_at(i);
            any = true;
        }
    return any;
}

void gob_list::save_state_for_undo() {
    for (gobject* o : m_items) {
        o->save_state_for_undo();
        // Deleted objects become live here as well, so deletions meant to last must be taken out
        // by do_permanent_deletions first. Added objects lose their state too, and a later undo no
        // longer removes them.
        o->set_deletion_state(gobject::kLive);
    }
}

bool gob_list::undo() {
    bool changed = false;
    for (gobject* o : m_items) {
        const int s = o->deletion_state();
        // Added and deleted trade places, so a second undo acts as a redo: a new object goes from
        // added to deleted and back to added.
        if (s == gobject::kAdded) {
            o->set_deletion_state(gobject::kDeleted);
            changed = true;
        } else if (s == gobject::kDeleted) {
            o->set_deletion_state(gobject::kAdded);
            changed = true;
        } else {
            o->undo();
            o->set_deletion_state(gobject::kLive);
        }
    }
    return changed;
}

void gob_list::Write(QDWriteFile& file) {
    file.WriteByte(kObjectVersion);
    for (gobject* o : live()) file.WriteObject(o);
    file.WriteInt(0);
}

void gob_list::Read(QDReadFile& file, bool restore) {
    const short remembered = file.GetObjectVersion();
    // Streams of object version below 4 carry no version byte here. The cast through unsigned char
    // keeps the value within 0 to 255, so a byte above 127 does not turn negative.
    if (remembered >= 4) file.SetObjectVersion(static_cast<short>(static_cast<unsigned char>(file.ReadByte())));
    while (file.IsNotError()) {
        gobject* o = gobject::read_reference(file);
        if (!o || !file.IsNotError()) break;
        if (contains(o)) {
            file.SetErrorFlag(QDFile::ErrDataError);
            break;
        }
        add(o);
        if (restore) o->on_restored_from_file();
    }
    // Reached from every way out of the loop, so whatever follows the list in the stream is read
    // under the version that was in force before it.
    file.SetObjectVersion(remembered);
}

void sorted_gob_list::add(gobject* o) {
    if (!o) return;
    // With le comparing classes by <=, a new 12 added to 9, 12, 21 fails against 9 and holds
    // against the first 12, so it goes in at index 1, ahead of its equals.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (le(o, m_items[i])) {
            insert_at(i, o);
            return;
        }
    insert_at(m_items.size(), o);
}

gobject* gob_list_iterator::next() {
    // insert_at and remove_at adjust the list's own position but not this one, so the part already
    // walked must not change during the walk. A null list gives null at once.
    while (m_list && m_at < m_list->m_items.size()) {
        gobject* o = m_list->m_items[m_at++];
        if (!o->is_deleted()) return o;
    }
    return nullptr;
}

gobject* gob_list_iterator::next_including_deleted_items() {
    return m_list && m_at < m_list->m_items.size() ? m_list->m_items[m_at++] : nullptr;
}

gobject* gob_list_iterator::unelim_next() {
    while (m_list && m_at < m_list->m_items.size()) {
        gobject* o = m_list->m_items[m_at++];
        if (!o->is_deleted() && !o->eliminated()) return o;
    }
    return nullptr;
}
