#include "apps/geometry-engine/GobList.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

gob_list::~gob_list() { clear(); }

void gob_list::insert_at(size_t index, gobject* o) {
    o->AddReference();
    m_items.insert(m_items.begin() + static_cast<long>(index), o);
    if (index < m_at) ++m_at;
}

void gob_list::remove_at(size_t index) {
    gobject* o = m_items[index];
    m_items.erase(m_items.begin() + static_cast<long>(index));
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
    for (gobject* o : m_items) target->insert_at(target->m_items.size(), o);
}

void gob_list::swap(gob_list& other) {
    m_items.swap(other.m_items);
    m_at = 0;
    other.m_at = 0;
}

bool gob_list::contains(gobject* o) const {
    for (gobject* x : m_items)
        if (x == o) return true;
    return false;
}

std::vector<gobject*> gob_list::live() const {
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

void gob_list::unmark_all() {
    for (gobject* o : m_items)
        if (!o->is_deleted()) {
            o->set_marked_for_deletion(false);
            o->set_tentative_deletion(false);
        }
}

void gob_list::clear_index() {
    for (gobject* o : m_items) o->index_pointer = nullptr;
}

void gob_list::make_tentative_deletions_permanent() {
    for (gobject* o : live()) {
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
        if (engine && engine->get_name_listener() && o->name_buffer[0])
            engine->get_name_listener()->ReleaseName(o->get_name());
        o->clean_for_deletion();
        o->MarkForDeletion();
    }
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
        o->set_deletion_state(gobject::kLive);
    }
}

bool gob_list::undo() {
    bool changed = false;
    for (gobject* o : m_items) {
        const int s = o->deletion_state();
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
    file.SetObjectVersion(remembered);
}

void sorted_gob_list::add(gobject* o) {
    if (!o) return;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (le(o, m_items[i])) {
            insert_at(i, o);
            return;
        }
    insert_at(m_items.size(), o);
}
