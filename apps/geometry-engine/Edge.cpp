#include "apps/geometry-engine/Edge.h"

#include "apps/geometry-engine/GobList.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

edge::edge(gobject* a, gobject* b) : first(a), second(b) { set_dof(1); }

void edge::Write(QDWriteFile& file) {
    gobject::Write(file);
    file.WriteObject(first);
    file.WriteObject(second);
}

namespace {

// An end read from a record: a geometry object, or null (and the stream in
// error for anything else).
gobject* ReadEnd(QDReadFile& file) {
    return gobject::read_reference(file);
}

} // namespace

void edge::Read(QDReadFile& file) {
    gobject::Read(file);
    first = ReadEnd(file);
    second = ReadEnd(file);
}

bool edge::links_within(const gob_list& list) {
    if (!first || first == this || second == this || !list.contains(first) || (second && !list.contains(second)))
        return false;
    // A live edge never outlives an end: the end would be freed under it.
    return is_deleted() || (!first->is_deleted() && !(second && second->is_deleted()));
}

void edge::perhaps_mark_for_deletion() {
    if ((first && first->marked_for_deletion()) || (second && second->marked_for_deletion()))
        set_marked_for_deletion(true);
}

void edge::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    if (first) first->set_tentative_deletion(false);
    if (second) second->set_tentative_deletion(false);
}

void edge::clean_for_deletion() {
    if (first) first->remove_from_adjacent_list(this);
    if (second) second->remove_from_adjacent_list(this);
}

void edge::add_to_adjacent_lists() {
    if (first) first->add_adjacent_edge(this);
    if (second && second != first) second->add_adjacent_edge(this);
}
