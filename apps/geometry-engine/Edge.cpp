#include "apps/geometry-engine/Edge.h"

#include <utility>
#include <vector>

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

// Ends are followed this deep through ends that are edges (the engine joins
// figures; no drawing it builds has an edge at an end of an edge).
constexpr int kMaxEdgeChain = 32;

// Whether the ends of e, followed through ends that are edges, come back to
// e, or run deeper or wider than kMaxEdgeChain allows (taken as coming back):
// copies and deletion rounds follow these ends, and a damaged record may make
// them a cycle.
bool EndsLeadBack(const edge* e) {
    std::vector<std::pair<const edge*, int>> stack{{e, 0}};
    int visits = 0;
    while (!stack.empty()) {
        const auto [at, depth] = stack.back();
        stack.pop_back();
        if (++visits > kMaxEdgeChain * kMaxEdgeChain) return true;
        for (const gobject* end : {at->first, at->second}) {
            if (!end || !end->is_edge()) continue;
            if (end == e || depth + 1 >= kMaxEdgeChain) return true;
            stack.emplace_back(static_cast<const edge*>(end), depth + 1);
        }
    }
    return false;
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
    if (EndsLeadBack(this)) return false;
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

void edge::perhaps_select() {
    auto chosen = [](gobject* o) { return o->selected() || o->selected_in_consequence(); };
    if (first && chosen(first) && (!second || chosen(second))) set_selected_in_consequence(true);
}

gobject* edge::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    gobject* a = first ? first->copy_to_list(target) : nullptr;
    gobject* b = second ? second->copy_to_list(target) : nullptr;
    if ((first && !a) || (second && !b)) return nullptr;
    edge* copy = copy_edge(a, b);
    if (!copy) return nullptr;
    copy->copy_flags_and_colours(this);
    target->add(copy);
    keep_copy(target, copy);
    return copy;
}

void edge::offset_perpendicular(s_point p1, s_point p2, SCReal d, s_point& q1, s_point& q2) {
    const s_vector along(p2.x - p1.x, p2.y - p1.y);
    s_vector offset(d, SCReal());
    if (!istiny(along.length()) && !istiny(d)) {
        const s_vector n = along.perpendicular();
        offset = s_vector(n.x * d, n.y * d);
    }
    q1 = s_point(p1.x + offset.x, p1.y + offset.y);
    q2 = s_point(p2.x + offset.x, p2.y + offset.y);
}
