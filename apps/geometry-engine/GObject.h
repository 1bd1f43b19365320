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

class constraint_engine;
class construction;
class edge;
class gob_list;
class gpoint;
class gtransform;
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
    virtual bool exists() const { return (ui_flags & kExists) != 0; }
    virtual bool selected() const { return (ui_flags & kSelected) != 0; }
    virtual graph_element_type ce_type() const { return cetype::kGeneral; }
    virtual graph_element_type ce_basic_type() const { return ce_type(); }
    virtual void perhaps_mark_for_deletion() {}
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
    virtual void on_added_to_constraint_engine(constraint_engine*) {}
    virtual void on_restored_from_file() {}
    // True when the object's load and un-eliminated edges fit a
    // construction; with create, a new one (the caller owns it) in out.
    virtual bool match_construction(construction*& out, bool create);
    virtual int reset_for_constraint_solution();
    virtual bool is_duplicate(gobject*) { return false; }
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
    virtual bool is_edge() const { return false; }
    virtual s_point evaluate(SCReal) { return s_point(); }
    // The point of the curve nearest p; t is the starting parameter and
    // receives the parameter of the answer.
    virtual s_point project_point_on_curve(s_point, SCReal&) { return as_point(); }
    // The objects this one points to without holding them are in the list
    // (checked on objects read from a record).
    virtual bool links_within(const gob_list&) { return true; }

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

    // Names: at most 14 bytes, cut by whole characters.
    void name(const QDString& text);
    QDString get_name() const { return QDString(name_buffer); }
    void copy_name_added_dash(gobject* source);
    void copy_properties(gobject* source);
    void set_style(unsigned short chara, unsigned short line, unsigned short area);

    static int ToCode(int colour);
    static int ToColor(int code);

    // Adjacency: the live edges that touch this object, by ce_type.
    void add_adjacent_edge(edge* e);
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
class vertex : public gobject {};

// A counted handle typed for geometry objects.
using SCGObject = PQDLinkableObject;
inline gobject* as_gobject(const PQDLinkableObject& h) { return static_cast<gobject*>(h.Get()); }
