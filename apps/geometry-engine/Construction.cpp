/*
 * Holds the construction steps in an owning list and runs each pass over it front to back, so a
 * step that feeds another must stand ahead of it.
 */
#include "apps/geometry-engine/Construction.h"

void construction::perhaps_do_construction() {
    if (inputs_exist()) do_construction();
    else make_outputs_non_existant();
}

void null_construction::prepare_construction() {
    if (gobject* o = output()) o->set_placed(true);
}

void null_construction::set_output_dof() {
    if (gobject* o = output()) o->set_dof(2);
}

construction_list::~construction_list() { clear(); }

void construction_list::add_to_head(construction* c) {
    if (!c) return;
    m_steps.insert(m_steps.begin(), c);
    // Insertion shifts every index up by one, so a cursor at 2 moves to 3 and next() still returns
    // the same step.
    if (m_at > 0) ++m_at;
}

construction* construction_list::head() {
    m_at = 0;
    return next();
}

construction* construction_list::next() { return m_at < m_steps.size() ? m_steps[m_at++] : nullptr; }

void construction_list::clear() {
    // The steps are moved out first, so the list is already empty while they are deleted.
    std::vector<construction*> steps;
    steps.swap(m_steps);
    m_at = 0;
    for (construction* c : steps) delete c;
}

void construction_list::set_output_dof() {
    for (construction* c : m_steps) c->set_output_dof();
}

void construction_list::prepare_constructions() {
    for (construction* c : m_steps) c->prepare_construction();
}

void construction_list::do_constructions() {
    for (construction* c : m_steps) c->perhaps_do_construction();
}
