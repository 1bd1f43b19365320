// The store of one geometry drawing: every object and constraint, the
// display list of what the user added, congruence classes, transformations
// and their images, the automatic scaling of a free drawing by its first
// length, deletion with dependents, undo that redoes, and the engine's
// record. The solver (resolve_constraints and what it calls) builds a
// construction sequence by eliminating objects one at a time and replays it
// after every change.
#pragma once

#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-engine/GobList.h"

class GeometryTransformHandler;
class gcongruence;
class gdilatation;
class gline;
class gperpendicular_bisector;
class greflection;
class grotation;
class gsegment;
class gtranslation;
class gvector;
class QDReadFile;
class QDWriteFile;

// Told the name of every object removed for good.
class GeometryNameListener {
public:
    virtual void ReleaseName(const QDString& name) = 0;

protected:
    ~GeometryNameListener() = default;
};

class constraint_engine {
public:
    constraint_engine();
    virtual ~constraint_engine();
    constraint_engine(const constraint_engine&) = delete;
    constraint_engine& operator=(const constraint_engine&) = delete;

    void clear();
    int count() const { return object_list.count_live(); }

    // Adding; null is ignored, add and add_to_head refuse duplicates.
    void add_no_display(gobject* o);
    void add(gobject* o);
    void add_to_head(gobject* o);
    // An edge with the same ce_type between the same two objects exists.
    bool is_duplicate(gobject* o);
    gobject* HaveConstraint(edge* e);
    // The members that make or look for figures (congruence marks,
    // transformations and images, perpendicular bisectors, the graphs'
    // caches) are defined beside the figures, in
    // apps/geometry-objects/ConstraintEngineFigures.cpp; nothing of the
    // engine calls them.
    // The mark is returned also when an equal one exists (then it is not
    // filed and belongs to the caller).
    gcongruence* add_congruence(gsegment* a, gsegment* b);
    gcongruence* get_congruence(gsegment* a, gsegment* b);
    void fix_radius(gobject* circle, SCReal r);
    void set_draggable(gobject* o, int on);

    // Transformations and images.
    gtranslation* add_translation(gobject* v);
    grotation* add_rotation(gpoint* c, SCReal angle);
    gdilatation* add_dilatation(gpoint* c, SCReal factor);
    greflection* add_reflection(gline* l);
    void add_transformation_image(gtransform* t, gobject* a, gobject* b);
    gobject* create_or_get_transformed_object(gtransform* t, gobject* o, gpoint* p, unsigned short s1,
                                              unsigned short s2, unsigned short s3);
    gobject* create_or_get_transformed_point(gtransform* t, gpoint* o, gpoint* p, unsigned short s1,
                                             unsigned short s2, unsigned short s3);
    void add_transformed_object(gtransform* t, gobject* o, gpoint* p, unsigned short s1, unsigned short s2,
                                unsigned short s3);

    // Scaling and moving the whole drawing.
    void perhaps_transform_geometry(SCReal wanted, SCReal measured);
    gobject* get_scaling_information(int& locked, int& fixing);
    void translate_if_possible(s_vector v);

    // Deletion.
    void unmark_all() { object_list.unmark_all(); }
    void delete_object(gobject* o);
    void delete_selected_objects();
    void delete_marked_objects();
    void totally_delete_object(gobject* o);
    void delete_object_only(gobject* o);
    void delete_marked_objects_only();
    void totally_delete_object_only(gobject* o);
    void clear_constraints();
    bool has_newly_inconstructible_member();

    // A perpendicular bisector whose line is one of the two lines and whose
    // two points lie on the other.
    bool have_perpendicular_bisector(gline* a, gline* b);
    // The bisector's line is a and both its points lie on b.
    bool is_perpendicular_bisector(gperpendicular_bisector* pb, gline* a, gline* b);

    // Congruence classes of segments and vectors.
    void compute_congruence_classes();
    void set_congruence_numbers();
    void merge_congruence_numbers();
    void compress_congruence_numbers();
    int highest_congruence_number();

    void save_state_for_undo();
    void undo();
    void reset_caches();

    // The object list, then the display list. The stream's object version
    // must be 4 or more (the document sets it) for the version bytes.
    void Write(QDWriteFile& file);
    void Read(QDReadFile& file);

    // Solving.
    int resolve_constraints();
    int create_construction_sequence();
    int test_or_create_construction_sequence(int create);
    void reset_for_constraint_solution();
    bool perhaps_add_to_elim_list(gobject* o, bool force);
    void create_elim_list(bool force);
    void eliminate_object(gobject* o, int create);
    void on_eliminated_adjacent_edge(gobject* v, gobject* e, int create);
    void eliminate_vertex(gobject* o, int create);
    void add_construction(gobject* o);
    gobject* relax_eliminable_point(bool force, int level);
    gobject* relax_this_point(gobject* p, bool force);
    int relax_point_value(gobject* p);
    bool high_value_relax_point(gobject* p);
    bool low_value_relax_point(gobject* p);
    void reset_temporary_fixed_points();
    void remove_tfp();
    void make_vertex_old(gobject* v);
    // Asked for a further object when nothing else can be eliminated.
    virtual gobject* next_object_to_eliminate() { return nullptr; }

    // Listeners: the transformation listener is owned, the name listener
    // is not.
    void set_transform_handler(GeometryTransformHandler* h);
    void set_name_listener(GeometryNameListener* l) { name_listener = l; }
    GeometryNameListener* get_name_listener() const { return name_listener; }

    int get_status() const { return status; }
    bool is_dirty() const { return dirty != 0; }
    void set_dirty() { dirty = 1; }
    int get_scale_counter() const { return scale_counter; }
    int get_undo_state() const { return undo_state; }
    const transform& get_drawing_transformation() const { return drawing_transformation; }
    construction_list* get_sequence() const { return sequence; }

    int undo_state = 0;
    int status = 0;
    int dirty = 0;
    gob_list object_list;
    gob_list display_list;
    gob_list undo_display_list;
    sorted_by_ce_type_gob_list elim_list;

private:
    void insert_elim(gobject* o, construction* c);
    // Objects read from a record that no list took (or that a damaged
    // record linked wrongly): kept alive for the reader's object table,
    // freed with the engine.
    gob_list unheld;
    std::vector<QDSequenceableObject*> foreign;

    construction_list* sequence = nullptr;
    transform drawing_transformation;
    bool transformation_stored = false;
    GeometryTransformHandler* transform_handler = nullptr;
    int scale_counter = 0;
    int saved_scale_counter = 0;
    GeometryNameListener* name_listener = nullptr;
};
