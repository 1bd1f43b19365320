// The base of everything a geometry drawing holds: the figures (through
// vertex) and the constraint edges between them (through edge). It carries
// the solver's flag word, the display flag word with five display words, a
// short name, the copies saved for undo, and the adjacency list of the edges
// that touch the object; it writes and reads the common object record with
// which every stored geometry object begins.
#pragma once

#include <cstdint>
#include <vector>

#include "apps/geometry-engine/GeometryTypes.h"
#include "apps/graphics/SCircle.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"
#include "apps/graphics/Transform.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "core/streams/QDLinkableObject.h"

class QDRect;
class SCWorldWindow;
class constraint_engine;
class construction;
class edge;
class gob_list;
class gpoint;
class gtransform;
class s_region;
class sorted_by_ce_type_gob_list;

class gobject : public QDLinkableObject {
public:
    // Solver word.
    enum : uint16_t {
        kPlaced = 1u << 0,
        kEliminated = 1u << 1,
        kDofShift = 2,
        kDofMask = 0xFu << 2,
        kQueued = 1u << 8,
        kMarkedForDeletion = 1u << 10,
        kTentativeDeletion = 1u << 11,
        kDeletionShift = 13,
        kDeletionMask = 7u << 13,
    };
    // Display word.
    enum : uint32_t {
        kExists = 1u << 2,
        kHighlighted = 1u << 3,
        kNameShown = 1u << 5,
        kRadiusFixed = 1u << 6,
        kSelected = 1u << 10,
        kSelectedInConsequence = 1u << 11,
        kThicknessShift = 12,
        kThicknessMask = 7u << 12,
        kVisible = 1u << 15,
        kLocked = 1u << 16,
        kTemporarilyFixed = 1u << 17,
        kKeptInPlace = 1u << 18,
        kShaded = 1u << 19,
    };
    enum DeletionState { kLive = 0, kDeleted = 1, kAdded = 2 };

    static constexpr uint16_t kDefaultSolverFlags = 9;
    static constexpr uint32_t kDefaultUiFlags = 0x49064;
    static constexpr int kNameBytes = 14;

    gobject();
    ~gobject() override;

    // The common object record (the type code first).
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    int Type() override { return type(); }

    virtual geometry_type actual_type() const { return type(); }
    virtual geometry_type type() const { return gtype::kBase; }
    // Conic kinds (4: not a conic).
    virtual int get_m_type() { return 4; }
    virtual int ellipse_get_m_type() { return 4; }
    virtual bool exists() const { return (ui_flags & kExists) != 0; }
    virtual bool selected() const { return (ui_flags & kSelected) != 0; }
    virtual graph_element_type ce_type() const { return cetype::kGeneral; }
    virtual graph_element_type ce_basic_type() const { return ce_type(); }
    virtual bool is_scalar() { return false; }
    virtual void perhaps_mark_for_deletion() {}
    virtual void perhaps_select() {}
    virtual void mark_tentative_deletions() {}
    virtual void unmark_used_tentative_deletions() {}
    virtual void save_state_for_undo();
    virtual void set_scalar(SCReal) {}
    virtual void undo();
    virtual void clean_for_deletion() {}
    virtual void on_mark_constraints_for_deletion() {}
    virtual void after_clear_constraints(constraint_engine*) {}
    virtual void unmark_used_constraints() {}
    virtual void prepare_contents(gobject*) {}
    virtual void on_made_old(constraint_engine*) {}
    virtual gobject* create_transformed_object(gtransform*) { return nullptr; }
    // A copy of this object in target (remembered in index_pointer); null
    // when the object is not copied.
    virtual gobject* copy_to_list(gob_list*) { return nullptr; }
    // A new object of the same kind and value, with the flags of a new
    // object; null for kinds that are not cloned.
    virtual gobject* clone() { return nullptr; }
    virtual void on_added_to_constraint_engine(constraint_engine*) {}
    virtual void on_restored_from_file() {}
    // True when the object's load and un-eliminated edges fit a
    // construction; with create, a new one (the caller owns it) in out.
    virtual bool match_construction(construction*& out, bool create);
    virtual int reset_for_constraint_solution();
    virtual bool is_duplicate(gobject*) { return false; }
    // What the engine asks of figures it does not know: the places of the
    // two ends of a figure drawn between two points (a segment, vector or
    // ray; false for any other or while an end is missing), the number of
    // a segment's class of equal segments (null for a figure that has
    // none), and the two segments a congruence mark ties (false for any
    // other object; either may be null).
    virtual bool end_points(s_point&, s_point&) const { return false; }
    virtual int* congruence_number_slot() { return nullptr; }
    virtual bool congruent_segments(gobject*&, gobject*&) const { return false; }
    virtual SCReal radius() const { return as_circle().r; }
    virtual s_point as_point() const { return s_point(); }
    virtual s_vector as_vector() const;
    virtual s_line as_line() const { return s_line(); }
    virtual s_circle as_circle() const { return s_circle(); }
    virtual SCReal as_scalar() const { return SCReal(); }
    virtual void apply_transform(const transform&) {}
    virtual void add_transformed_object(constraint_engine*, gtransform*, gpoint*, unsigned short, unsigned short,
                                        unsigned short) {}
    virtual void update_transformed_object(gobject*, const transform&, int, int) {}
    virtual bool has_bounding_box(s_region&, bool) { return false; }
    virtual void draw(SCWorldWindow*) {}
    // Highlighted when it exists, is visible and is selected or highlighted.
    virtual void draw_highlights(SCWorldWindow* w);
    virtual void draw_shaded(SCWorldWindow*) {}
    virtual bool intersects_region(const s_region&) { return false; }
    virtual bool intersects_region(const s_region&, const QDRect&) { return false; }
    virtual bool is_selected_by_box(const s_region& r, const QDRect& box) { return intersects_region(r, box); }
    virtual bool is_edge() const { return false; }
    virtual void set_implied_selections() {}
    virtual bool can_copy() { return true; }
    virtual void highlight(SCWorldWindow*, bool) {}
    virtual void special_highlight(SCWorldWindow* w, int) { highlight(w, false); }
    // What the status bar shows of the object: its name here.
    virtual QDString StringInfo() { return get_name(); }
    virtual QDString SnapToString() { return QDString(); }
    virtual bool same_data(gobject*) { return false; }
    virtual void copy_data(gobject*) {}
    // Whether other's data may be copied in: same ce_type, not locked.
    virtual bool accepts_data(gobject* other);
    virtual bool requires_incidence_with(gpoint*) { return false; }
    virtual QDLinkableObject* get_linkable_object() { return nullptr; }
    virtual void clear_index_pointers() { index_pointer = nullptr; }
    virtual s_point evaluate(SCReal) { return s_point(); }
    // The point of the curve nearest p; t is the starting parameter and
    // receives the parameter of the answer.
    virtual s_point project_point_on_curve(s_point, SCReal&) { return as_point(); }
    // The objects this one points to without holding them are in the list
    // (checked on objects read from a record).
    virtual bool links_within(const gob_list&) { return true; }
    // Display formats and pins of labels (annotations, measurements).
    virtual bool has_display_format() { return false; }
    virtual void get_display_format(int&, int&, bool) {}
    virtual bool set_display_format(int, int) { return false; }
    virtual void clear_display_format() {}
    virtual bool is_pinned() { return false; }
    virtual void set_pinned(SCWorldWindow*, bool) {}
    virtual void move_pinned(int, int) {}
    // The screen point a pinned label is pinned at; false when unpinned.
    virtual bool pin_point(int&, int&) { return false; }
    // The arcs that stand in for sides of a polygon; null for other objects.
    virtual gob_list* arc_sides() { return nullptr; }

    // Solver word.
    bool defined() const { return (solver_flags & kPlaced) != 0; }
    void set_defined(bool on) { set_solver(kPlaced, on); }
    bool eliminated() const { return (solver_flags & kEliminated) != 0; }
    void set_eliminated(bool on) { set_solver(kEliminated, on); }
    bool queued() const { return (solver_flags & kQueued) != 0; }
    void set_queued(bool on) { set_solver(kQueued, on); }
    int dof() const { return (solver_flags & kDofMask) >> kDofShift; }
    void set_dof(int n);
    bool marked_for_deletion() const { return (solver_flags & kMarkedForDeletion) != 0; }
    void set_marked_for_deletion(bool on) { set_solver(kMarkedForDeletion, on); }
    bool tentative_deletion() const { return (solver_flags & kTentativeDeletion) != 0; }
    void set_tentative_deletion(bool on) { set_solver(kTentativeDeletion, on); }
    int deletion_state() const { return (solver_flags & kDeletionMask) >> kDeletionShift; }
    void set_deletion_state(int s);
    bool is_deleted() const { return deletion_state() == kDeleted; }
    void set_solver(uint16_t bit, bool on);

    // Display word.
    void set_exists(bool on) { set_ui(kExists, on); }
    bool radius_fixed() const { return (ui_flags & kRadiusFixed) != 0; }
    void set_radius_fixed(bool on) { set_ui(kRadiusFixed, on); }
    void set_selected(bool on) { set_ui(kSelected, on); }
    bool locked() const { return (ui_flags & kLocked) != 0; }
    void set_locked(bool on) { set_ui(kLocked, on); }
    bool temporarily_fixed() const { return (ui_flags & kTemporarilyFixed) != 0; }
    void set_temporarily_fixed(bool on) { set_ui(kTemporarilyFixed, on); }
    bool kept_in_place() const { return (ui_flags & kKeptInPlace) != 0; }
    void set_kept_in_place(bool on) { set_ui(kKeptInPlace, on); }
    void set_ui(uint32_t bit, bool on);
    // Both the defined flag and the exists flag: a step's output.
    void set_placed(bool on) {
        set_defined(on);
        set_exists(on);
    }

    // Bits under the names they have in the solver.
    bool placed() const { return defined(); }
    bool name_shown() const { return (ui_flags & kNameShown) != 0; }
    void set_name_shown(bool on) { set_ui(kNameShown, on); }
    bool visible() const { return (ui_flags & kVisible) != 0; }
    void set_visible(bool on) { set_ui(kVisible, on); }
    bool highlighted() const { return (ui_flags & kHighlighted) != 0; }
    bool selected_in_consequence() const { return (ui_flags & kSelectedInConsequence) != 0; }
    void set_selected_in_consequence(bool on) { set_ui(kSelectedInConsequence, on); }
    bool shaded() const { return (ui_flags & kShaded) != 0; }
    void set_shaded(bool on) { set_ui(kShaded, on); }
    int thickness() const { return static_cast<int>((ui_flags & kThicknessMask) >> kThicknessShift); }
    void set_thickness(int t);

    // Names: at most 14 bytes, cut by whole characters.
    void name(const QDString& text);
    QDString get_name() const { return QDString(name_buffer); }
    void copy_name_added_dash(gobject* source);
    void copy_properties(gobject* source);
    // Both flag words and the five display words (what a copy in a list
    // takes over; not the name).
    void copy_flags_and_colours(const gobject* source);
    // Files copy in target as this object's copy in the running list copy
    // (index_pointer): it takes this object's flag and display words and
    // its name.
    gobject* file_copy(gob_list* target, gobject* copy);
    // Remembers copy as this object's copy in target (see
    // gob_list::remember_copy); without a target, until the next
    // clear_index_pointers.
    void keep_copy(gob_list* target, gobject* copy);
    void set_style(unsigned short chara, unsigned short line, unsigned short area);

    // The display block and name saved for undo, and exchanged with them.
    void set_old_ui_properties();
    void swap_old_and_new_ui_properties();

    static int ToCode(int colour);
    static int ToColor(int code);

    // Counted strings: a 16-bit byte length, then the bytes. ReadString
    // keeps at most `room` - 1 bytes (cut by whole characters) and skips
    // the rest, and always terminates the buffer.
    static void WriteString(QDWriteFile& file, const unsigned char* s);
    static void ReadString(QDReadFile& file, unsigned char* buffer, int room);

    // Adjacency: the live edges that touch this object, by ce_type.
    void add_adjacent_edge(edge* e);
    // A new empty list in place of the pointer (an old list is not freed:
    // objects just read hold none).
    void create_adjacent_edges();
    void remove_from_adjacent_list(edge* e);
    edge* adjacent_head();
    edge* adjacent_next();
    edge* unelim_adjacent_head();
    edge* unelim_adjacent_next();
    // Every live adjacent edge, in list order (a snapshot: safe to change the
    // list while walking it).
    std::vector<edge*> adjacent_edges_now() const;
    int adjacent_count() const;
    bool has_constraint_with(gobject* other, geometry_type kind);
    bool is_tangent_to(gobject* other) { return has_constraint_with(other, gtype::kTangency); }
    // The first live adjacent edge of that class, or null.
    edge* get_adjacent_object(graph_element_type kind);
    // A live, not eliminated edge joins this object and other.
    bool is_adjacent_to(gobject* other);
    // The transformation whose image of this object is other, or null.
    gobject* get_transform(gobject* other);

    // The load: dof counts of the live adjacent edges plus 2 when held.
    int set_graph_degree();
    int unelim_graph_degree();
    int load() const { return graph_degree; }
    void set_load(int n) { graph_degree = n; }

    // Objects that the geometry factory creates while a collection runs;
    // the readers of the engine and animation records keep what no list
    // took, so that nothing the stream's object table names is freed early.
    static void begin_read_collection();
    static std::vector<gobject*> end_read_collection();
    static void note_created(gobject* o);
    // Objects of other kinds that a damaged record made the reader create
    // since the collection began: handed to the caller, who frees them when
    // the stream's object table can no longer name them.
    static std::vector<QDSequenceableObject*> take_foreign();
    // One object-graph entry that should be a geometry object: anything
    // else puts the stream in error and gives null.
    static gobject* read_reference(QDReadFile& file);

private:
    void ReadRaw(QDReadFile& file);

public:
    int graph_degree = 0;
    sorted_by_ce_type_gob_list* adjacent_edges = nullptr;
    uint16_t solver_flags = kDefaultSolverFlags;
    uint32_t ui_flags = kDefaultUiFlags;
    unsigned short chara_color = 0;
    unsigned short line_color = 0;
    unsigned short area_color = 254;
    unsigned short fill_pattern = 0;
    unsigned short spare_style = 0;
    uint32_t old_ui_flags = kDefaultUiFlags;
    unsigned short old_colors[5] = {0, 0, 254, 0, 0};
    char name_buffer[kNameBytes + 1] = {};
    char old_name[kNameBytes + 1] = {};
    gobject* index_pointer = nullptr;
};

// A drawable figure.
class vertex : public gobject {
public:
    bool is_vertex() const { return true; }
    // The colour after c in the cycle of selected objects and new images:
    // black, green, blue, cyan, red, yellow, magenta, black; 254 and 255
    // stay; any other colour gives black.
    static unsigned short GetNextObjectColor(unsigned short c);
    // The object's colour, or the next one of the cycle when it is selected.
    static unsigned short Get_chara_color(gobject* o);
    static unsigned short Get_line_color(gobject* o);
    static unsigned short Get_area_color(gobject* o);
};

// A counted handle typed for geometry objects.
using SCGObject = PQDLinkableObject;
inline gobject* as_gobject(const PQDLinkableObject& h) { return static_cast<gobject*>(h.Get()); }
