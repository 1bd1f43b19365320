// The animated points of a drawing and its traces. Each animated point
// moves along its path through its animation edge; the animation advances
// them all together, one step per increment, in one of three run styles,
// and during the first run records each traced point's position into a
// point plot that is itself an object of the drawing.
#pragma once

#include <vector>

#include "apps/geometry-engine/GobList.h"

class constraint_engine;
class ganimation;
class gpoint;
class gpointplot;

enum animation_style { ANIMATE_ONCE = 0, ANIMATE_REPEAT = 1, ANIMATE_BACK_AND_FORTH = 2 };

class trace {
public:
    enum State { kKept = 0, kRemoved = 1, kAdded = 2 };

    // A new point plot of n positions, filed in the engine.
    trace(gpoint* p, constraint_engine* e, int n);
    // For reading: placeholders until the objects read replace them.
    trace();

    // A plot that others were built on, or that is deleted, is replaced by
    // a new one; the plot is emptied for n positions and takes the point's
    // colours and thickness.
    void reset(constraint_engine* e, int n);
    void record_point();
    void remove(constraint_engine* e);
    bool live() const;
    gpoint* point() const;
    gpointplot* plot() const;

    void Write(QDWriteFile& file);
    void Read(QDReadFile& file);

    int state = kKept;

private:
    SCGObject m_point;
    SCGObject m_plot;
};

class animation : public gob_list {
public:
    static constexpr int kDefaultSteps = 20;
    static constexpr int kMinSteps = 2;
    static constexpr int kMaxSteps = 100;

    explicit animation(animation_style s = ANIMATE_ONCE);
    ~animation() override;

    // Fewer than 2 steps are refused.
    void set_steps(int n);
    int get_steps() const { return steps; }
    void add(gobject* o) override;
    int restore_initial_t();
    void set_t_relative(SCReal r);
    // One step; false when nothing moved (the run is over, or the step was
    // skipped).
    bool increment();
    int get_position();
    void set_position(int p);
    void initialize(constraint_engine* e);
    void initialize_run();
    void set_first_run(bool on);
    void suspend_cache_on_traces(bool on);
    void reset_cache();
    void record_trace_points();
    void add_trace(gpoint* p, constraint_engine* e);
    void reset_traces(constraint_engine* e);
    void remove_animation(int i, constraint_engine* e);
    void remove_all_animations(constraint_engine* e);
    void remove_trace(int i, constraint_engine* e);
    void remove_traces(constraint_engine* e);
    void clear(constraint_engine* e);
    void clear_and_remove(constraint_engine* e);
    void remove_deleted_traces();
    bool dirty();
    bool animation_count_changed(int& n);
    // False when some animated range is shorter than 1e-10.
    bool valid_bouns();
    void save_state_for_undo();
    void undo();

    // Written after the engine's record, so its objects are back-references.
    void Write(QDWriteFile& file);
    // A step count outside 2..100 or more traces than the stream can hold
    // put the stream in error, leaving 20 steps and no traces.
    void Read(QDReadFile& file);

    // The animation edges that are not deleted, in order.
    std::vector<ganimation*> animated() const;
    const std::vector<trace*>& traces() const { return m_traces; }
    int live_trace_count() const;

    animation_style style;
    int direction = 1;
    int steps = 0;
    int position = 0;
    bool first_run = false;
    bool end_of_first_run = false;
    bool changed = false;
    bool skip_next_step = false;

private:
    void clear_traces();

    std::vector<trace*> m_traces;
    int m_remembered_animations = 0;
    int m_remembered_traces = 0;
    // Objects read that no list took, kept for the stream's object table.
    gob_list m_unheld;
    bool m_rejected = false;
    std::vector<QDSequenceableObject*> m_foreign;
};
