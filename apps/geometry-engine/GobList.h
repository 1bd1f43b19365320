// Lists of geometry objects. Each element holds one reference to its object,
// so an object lives while any list holds it. Ordinary iteration skips
// deleted objects (deletion state 1). One built-in iterator per list
// (head/next): a nested walk over the same list restarts it, so callers that
// change a list while walking it take items() first.
#pragma once

#include <vector>

#include "apps/geometry-engine/GObject.h"

class QDReadFile;
class QDWriteFile;

class gob_list {
public:
    // Version of the objects that a list record holds.
    static constexpr int kObjectVersion = 10;

    gob_list() = default;
    virtual ~gob_list();
    gob_list(const gob_list&) = delete;
    gob_list& operator=(const gob_list&) = delete;

    // Appends (sorted lists: sorted insertion); null is ignored.
    virtual void add(gobject* o);
    virtual void add_to_head(gobject* o);
    // Takes out the first handle of o and releases it.
    void remove(gobject* o);
    // Takes out the first handle of o. With keep the caller receives it
    // (released once, when the caller's handle goes); without, it is
    // released as by remove and the handle returned is empty.
    SCGObject remove2(gobject* o, bool keep);
    // Puts new_object in the place of the first handle of old_object.
    void replace(gobject* old_object, gobject* new_object);
    // Takes the front object, whatever its state, into h; false when empty.
    bool pop(SCGObject& h);
    void clear();
    // Replaces the target's contents by every object of this list.
    void copy(gob_list* target) const;
    bool contains(gobject* o) const;
    void swap(gob_list& other);
    bool empty() const { return m_items.empty(); }
    int size() const { return static_cast<int>(m_items.size()); }
    gobject* at(int i) const { return m_items[static_cast<size_t>(i)]; }
    // Every object now in the list, deleted ones included.
    const std::vector<gobject*>& items() const { return m_items; }
    // The live objects now in the list.
    std::vector<gobject*> live() const;

    gobject* head();
    gobject* next();
    gobject* head_including_deleted_items();
    gobject* next_including_deleted_items();
    gobject* unelim_head();
    gobject* unelim_next();
    // The list has one built-in iterator: these save nothing.
    void push_iterator() {}
    void pop_iterator() {}

    int count_live() const;
    int count_marked_for_deletion() const;
    bool has_duplicate(gobject* candidate) const;
    // Some object of the list (any state) has incidence edges with a and b.
    bool have_intersection(gobject* a, gobject* b) const;
    // Grows region over the boxes of the live objects (the selected ones
    // only when asked); true when any box was found.
    bool has_bounding_box(s_region& region, bool selected_only, bool flag);
    // Live, existing, visible closed figures, and the sums of their areas
    // and perimeters.
    int number_of_polygons() const;
    SCReal total_polygon_area() const;
    SCReal total_polygon_perimeter() const;

    // Rounds over the live objects.
    void mark_dependents_for_deletion();
    void clean_for_deletion();
    void mark_tentative_deletions();
    void unmark_used_tentative_deletions();
    void mark_constraints_for_deletion();
    void unmark_used_constraints();
    void apply_transform(const transform& t);
    void select_dependents();
    void set_implied_selections();
    void clear_index_pointers();
    void draw_highlights(SCWorldWindow* w);
    void select_all(bool on);
    void set_selected_in_consequence(bool on);
    void unmark_all();
    void clear_index();
    // Copies of the selected (or selected in consequence) live objects into
    // target, each edge after its ends.
    void copy_selected_entities(gob_list* target);
    // A copy of source made into this list. The source's index_pointer
    // leads to it only until forget_copies, which whoever ends a copy runs
    // while the sources still live (copy_selected_entities does): a figure
    // outside the list copied from would otherwise keep pointing at a copy
    // that may be freed before the next copy.
    void remember_copy(gobject* source, gobject* copy);
    void forget_copies();
    // Every live object but points; then every live point on top.
    void draw(SCWorldWindow* w);
    void draw_point(SCWorldWindow* w);
    void draw_shaded(SCWorldWindow* w);

    void make_tentative_deletions_permanent();
    // Removes deleted objects for good; with an engine, its name listener is
    // told each non-empty name. True when something was removed.
    bool do_permanent_deletions(constraint_engine* engine);
    // Lets go of deleted objects without cleaning them (for lists that
    // only share objects the engine cleans). True when any went.
    bool drop_deleted();
    void save_state_for_undo();
    // True when some object went between deleted and added.
    bool undo();

    // A version byte, every live object as an object-graph entry, int 0.
    void Write(QDWriteFile& file);
    // Until the null entry or a stream error; objects that are not
    // geometry objects, or that the list holds already, put the stream in
    // error. With restore each object's on_restored_from_file runs.
    void Read(QDReadFile& file, bool restore);

protected:
    friend class gob_list_iterator;
    void insert_at(size_t index, gobject* o);
    void remove_at(size_t index);

    std::vector<gobject*> m_items;
    size_t m_at = 0;

private:
    struct copied {
        gobject* source;
        gobject* copy;
    };
    std::vector<copied> m_copied;
};

// Sorted insertion: a new object goes before the first listed object for
// which le(new, listed) holds. This class's le is always false.
class sorted_gob_list : public gob_list {
public:
    void add(gobject* o) override;
    virtual bool le(gobject*, gobject*) const { return false; }
};

// Ordered by ce_type; a new object goes before the objects of its own class.
class sorted_by_ce_type_gob_list : public sorted_gob_list {
public:
    bool le(gobject* a, gobject* b) const override { return a->ce_type() <= b->ce_type(); }
};

// A closed figure of the drawing, counted in the polygon sums.
class closed_figure {
public:
    virtual ~closed_figure() = default;
    virtual SCReal area() = 0;
    virtual SCReal perimeter() = 0;
};

// An iterator of its own over a list, started before the first element.
class gob_list_iterator {
public:
    explicit gob_list_iterator(gob_list* list) : m_list(list) {}
    gobject* next();
    gobject* next_including_deleted_items();
    gobject* unelim_next();

private:
    gob_list* m_list;
    size_t m_at = 0;
};
