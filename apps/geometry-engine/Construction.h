// One step of the construction sequence: it places one output object from
// its inputs by a closed-form computation. The engine calls, in this order:
// match_construction makes a step, prepare_construction fixes its side and
// branch choices from the present positions (so replays keep the figure on
// one branch), is_constructible and seek_early_resolution steer the
// elimination; a finished sequence gets set_output_dof then
// prepare_construction once, and every replay runs do_construction when
// inputs_exist, else make_outputs_non_existant. Steps never raise errors:
// a step that finds no value makes its output non-existent.
#pragma once

#include "apps/geometry-engine/GObject.h"

class construction {
public:
    virtual bool seek_early_resolution() { return false; }
    virtual bool inputs_exist() { return true; }
    virtual void make_outputs_non_existant() {}
    virtual void do_construction() {}
    virtual bool is_constructible() { return true; }
    virtual void set_output_dof() {}
    virtual void prepare_construction() {}
    virtual ~construction() = default;

    // do_construction when the inputs exist, else the output goes.
    void perhaps_do_construction();
};

// The step of an object that nothing determines: it stays where it is.
class null_construction : public construction {
public:
    explicit null_construction(gobject* output) : m_output(output) {}
    void prepare_construction() override;
    void set_output_dof() override;
    gobject* output() const { return as_gobject(m_output); }

private:
    SCGObject m_output;
};

// The sequence: owns its steps, front to back in construction order.
class construction_list {
public:
    construction_list() = default;
    virtual ~construction_list();
    construction_list(const construction_list&) = delete;
    construction_list& operator=(const construction_list&) = delete;

    void add_to_head(construction* c);
    construction* head();
    construction* next();
    void clear();
    int count() const { return static_cast<int>(m_steps.size()); }

    void set_output_dof();
    void prepare_constructions();
    void do_constructions();

private:
    std::vector<construction*> m_steps;
    size_t m_at = 0;
};
