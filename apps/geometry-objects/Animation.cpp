/*
 * Advances a set of animation edges together by adding each edge's step to its parameter t, while
 * traces record the positions of chosen points into plots. A run starts with initialize, which
 * sets t, position and direction to the start and empties the live traces' plots; increment then
 * does the work of each tick, with position counting the ticks of the current leg. Removing edges
 * and plots goes through the engine, and traces are at first only flagged as removed so that undo
 * can flip them back. save_state_for_undo makes the flags final. Read and Write carry the step
 * count, the edges and the unremoved traces, and the position is worked out again after reading.
 */
#include "apps/geometry-objects/Animation.h"

#include <algorithm>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/graphics/PlaneReals.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDSequenceableObject.h"
#include "core/streams/QDWriteFile.h"

trace::trace(gpoint* p, constraint_engine* e, int n) : m_point(p) {
    auto* plot = new gpointplot(n);
    m_plot = plot;
    if (e) e->add(plot);
}

trace::trace() : m_point(new gpoint()), m_plot(new gpointplot(3)) {}

// The static casts hold because the constructors and Read store nothing but a gpoint in m_point
// and a gpointplot in m_plot.
gpoint* trace::point() const { return static_cast<gpoint*>(as_gobject(m_point)); }
gpointplot* trace::plot() const { return static_cast<gpointplot*>(as_gobject(m_plot)); }

bool trace::live() const { return state != kRemoved && point() && !point()->is_deleted(); }

void trace::reset(constraint_engine* e, int n) {
    gpointplot* p = plot();
    if (!p || p->adjacent_count() > 0 || p->is_deleted()) {
        p = new gpointplot(n);
        m_plot = p;
        if (e) e->add(p);
    }
    p->resize(n);
    p->clear();
    if (gpoint* q = point()) {
        p->chara_color = q->chara_color;
        p->line_color = q->line_color;
        // Replaces the thickness bits alone, so the plot keeps its other ui flags.
        p->ui_flags = (p->ui_flags & ~gobject::kThicknessMask) | (q->ui_flags & gobject::kThicknessMask);
    }
}

void trace::record_point() {
    if (!point() || !plot()) return;
    const s_point at = point()->as_point();
    plot()->add_point(at.x, at.y);
}

// The trace keeps its reference to the plot; callers set the state to kRemoved themselves.
void trace::remove(constraint_engine* e) {
    if (e && plot()) e->delete_object(plot());
}

void trace::Write(QDWriteFile& file) {
    file.WriteObject(point());
    file.WriteObject(plot());
}

// A null reference leaves the placeholder in place without an error, while an object of the wrong
// type puts the stream in error.
void trace::Read(QDReadFile& file) {
    if (file.ErrorFlag()) return;
    gobject* p = gobject::read_reference(file);
    if (auto* q = dynamic_cast<gpoint*>(p)) m_point = q;
    else if (p) file.SetErrorFlag(QDFile::ErrDataError);
    if (file.ErrorFlag()) return;
    gobject* l = gobject::read_reference(file);
    if (auto* q = dynamic_cast<gpointplot*>(l)) m_plot = q;
    else if (l) file.SetErrorFlag(QDFile::ErrDataError);
}

// steps is still 0 here, so set_steps sees a change and sets skip_next_step: without
// initialize_run, the first increment would be skipped.
animation::animation(animation_style s) : style(s) { set_steps(kDefaultSteps); }

animation::~animation() {
    clear_traces();
    for (QDSequenceableObject* o : m_foreign) delete o;
}

void animation::clear_traces() {
    for (trace* t : m_traces) delete t;
    m_traces.clear();
}

std::vector<ganimation*> animation::animated() const {
    std::vector<ganimation*> out;
    for (gobject* o : live())
        if (auto* a = dynamic_cast<ganimation*>(o)) out.push_back(a);
    return out;
}

int animation::live_trace_count() const {
    int n = 0;
    for (trace* t : m_traces)
        if (t->live()) ++n;
    return n;
}

// Both ends of the range count as positions, so n steps divide it by n - 1: with 20 steps and t
// from 0 to 1, each step is 1/19. The minimum of 2 keeps the divisor from being zero. Step sizes
// are recomputed even when n is unchanged, which picks up edited t0 and t1.
void animation::set_steps(int n) {
    if (n < kMinSteps) return;
    const SCReal divisor = plane::Int(n - 1);
    for (ganimation* a : animated()) a->step = (a->t1 - a->t0) / divisor;
    if (n != steps) {
        steps = n;
        skip_next_step = true;
    }
}

void animation::add(gobject* o) {
    if (!o) return;
    if (!dynamic_cast<ganimation*>(o)) {
        // Read clears this flag before loading the list and turns it into a data error afterwards.
        m_rejected = true;
        return;
    }
    gob_list::add(o);
    restore_initial_t();
    changed = true;
}

// Puts all edges at the mean of their initial relative positions and derives position from it.
// Edges at 0.2 and 0.6 with 20 steps give r = 0.4 and position floor(0.4 * 19) = 7. A result that
// is not finite gives position 0.
int animation::restore_initial_t() {
    direction = 1;
    const std::vector<ganimation*> all = animated();
    SCReal r;
    if (!all.empty()) {
        SCReal sum;
        for (ganimation* a : all) sum = sum + a->initial_t_relative();
        r = sum / plane::Int(static_cast<int>(all.size()));
    }
    for (ganimation* a : all) a->set_t_relative(r);
    const SCReal at = floor(r * plane::Int(steps - 1));
    int p = at.IsFinite() ? at.AsInt() : 0;
    position = std::min(steps, std::max(0, p));
    return steps;
}

void animation::set_t_relative(SCReal r) {
    for (ganimation* a : animated()) a->set_t_relative(r);
}

bool animation::increment() {
    // The flag is used up by one call, so a false result does not by itself mean that the run has
    // ended.
    if (skip_next_step) {
        skip_next_step = false;
        return false;
    }
    const SCReal sign = plane::Int(direction);
    for (ganimation* a : animated()) a->t = a->t + a->step * sign;
    if (first_run) record_trace_points();
    // Recording stops one increment after the wrap that set end_of_first_run. With 20 steps that
    // makes 21 recorded points, which is why the plots are sized steps + 1.
    if (end_of_first_run) {
        first_run = false;
        suspend_cache_on_traces(false);
        end_of_first_run = false;
    }
    ++position;
    if (position >= steps) {
        switch (style) {
        case ANIMATE_ONCE:
            return false;
        case ANIMATE_BACK_AND_FORTH: {
            const int old = direction;
            direction = -direction;
            // Must be reset before the nested increment, which then leaves position at 1 and
            // cannot wrap again. That nested call also records the last point of the first run.
            position = 0;
            end_of_first_run = true;
            // At the far end one more step at once brings t back to the end.
            if (old == 1) increment();
            break;
        }
        case ANIMATE_REPEAT:
        default:
            set_steps(steps);
            for (ganimation* a : animated()) a->t = a->t0;
            position = 0;
            direction = 1;
            skip_next_step = false;
            end_of_first_run = true;
            break;
        }
    }
    return true;
}

// The clamped value is stored, not just returned, so position is changed by reading it here.
int animation::get_position() {
    position = std::max(0, std::min(position, steps - 1));
    return position;
}

void animation::set_position(int p) {
    position = p;
    const SCReal divisor = plane::Int(steps - 1);
    // The return leg starts counting at 1 because of the extra step at the turn. With 20 steps, p
    // = 1 gives 19/19, the far end, and p = 20 gives 0.
    const SCReal r = direction == 1 ? plane::Int(p) / divisor : plane::Int(steps - p) / divisor;
    set_t_relative(r);
}

void animation::initialize_run() {
    set_steps(steps);
    for (ganimation* a : animated()) a->t = a->t0;
    position = 0;
    direction = 1;
    skip_next_step = false;
}

void animation::initialize(constraint_engine* e) {
    initialize_run();
    for (trace* t : m_traces)
        if (t->live()) t->reset(e, steps + 1);
    first_run = true;
    suspend_cache_on_traces(true);
    end_of_first_run = false;
}

void animation::set_first_run(bool on) { first_run = on; }

void animation::suspend_cache_on_traces(bool on) {
    for (trace* t : m_traces)
        if (t->plot()) t->plot()->cache_suspended = on;
}

void animation::reset_cache() {
    for (trace* t : m_traces)
        if (t->plot()) t->plot()->reset_cache();
}

void animation::record_trace_points() {
    for (trace* t : m_traces)
        if (t->live()) t->record_point();
}

// The kAdded state lets undo turn the new trace into a removed one.
void animation::add_trace(gpoint* p, constraint_engine* e) {
    if (!p || !e) return;
    auto* t = new trace(p, e, steps + 1);
    t->state = trace::kAdded;
    m_traces.push_back(t);
    changed = true;
    skip_next_step = true;
}

void animation::reset_traces(constraint_engine* e) {
    for (trace* t : m_traces)
        if (t->live()) t->reset(e, steps + 1);
}

// The index counts live edges only, as animated() returns them, not entries of the underlying
// list.
void animation::remove_animation(int i, constraint_engine* e) {
    const std::vector<ganimation*> all = animated();
    if (i >= 0 && i < static_cast<int>(all.size()) && e) {
        // Clears marks left by earlier work, since delete_marked_objects acts on whatever is
        // marked.
        e->unmark_all();
        if (e->object_list.contains(all[static_cast<size_t>(i)]))
            all[static_cast<size_t>(i)]->replace_needed_incidences(e);
        all[static_cast<size_t>(i)]->set_marked_for_deletion(true);
        e->delete_marked_objects();
        skip_next_step = true;
    }
    changed = true;
}

void animation::remove_all_animations(constraint_engine* e) {
    if (e) {
        e->unmark_all();
        for (ganimation* a : animated()) {
            // Only the engine's own edges are known to have live ends.
            if (e->object_list.contains(a)) a->replace_needed_incidences(e);
            a->set_marked_for_deletion(true);
        }
        e->delete_marked_objects();
    }
    skip_next_step = true;
    changed = true;
}

// The entry stays in m_traces, so the indices of the other traces do not shift.
void animation::remove_trace(int i, constraint_engine* e) {
    if (i >= 0 && i < static_cast<int>(m_traces.size())) {
        m_traces[static_cast<size_t>(i)]->remove(e);
        m_traces[static_cast<size_t>(i)]->state = trace::kRemoved;
    }
    changed = true;
}

void animation::remove_traces(constraint_engine* e) {
    for (trace* t : m_traces) {
        t->remove(e);
        t->state = trace::kRemoved;
    }
    skip_next_step = true;
    changed = true;
}

void animation::clear(constraint_engine* e) {
    remove_all_animations(e);
    remove_traces(e);
}

void animation::clear_and_remove(constraint_engine* e) {
    clear(e);
    gob_list::clear();
}

void animation::remove_deleted_traces() {
    std::vector<trace*> kept;
    for (trace* t : m_traces) {
        if (t->state == trace::kRemoved || !t->point() || t->point()->is_deleted()) delete t;
        else kept.push_back(t);
    }
    m_traces.swap(kept);
    changed = true;
}

// Comparing counts updates the remembered ones, so a changed count is reported once; the changed
// flag is not cleared here and keeps the answer true.
bool animation::dirty() {
    const int a = static_cast<int>(animated().size());
    const int t = live_trace_count();
    if (a != m_remembered_animations || t != m_remembered_traces) {
        m_remembered_animations = a;
        m_remembered_traces = t;
        return true;
    }
    return changed;
}

// Compares with the count last remembered by dirty and leaves it alone, so repeated calls agree
// until dirty runs.
bool animation::animation_count_changed(int& n) {
    n = static_cast<int>(animated().size());
    return n != m_remembered_animations;
}

bool animation::valid_bouns() {
    for (ganimation* a : animated())
        if (istiny(a->t1 - a->t0)) return false;
    return true;
}

// Sets the new baseline for undo: traces removed before this point are freed and can no longer
// come back, and added ones become kept.
void animation::save_state_for_undo() {
    // The engine cleans its deleted edges (their ends may be gone by now):
    // the animation only lets go of them.
    if (drop_deleted()) changed = true;
    std::vector<trace*> kept;
    for (trace* t : m_traces) {
        if (t->state == trace::kRemoved) {
            delete t;
            continue;
        }
        t->state = trace::kKept;
        kept.push_back(t);
    }
    m_traces.swap(kept);
}

// Swaps added and removed, so a second call restores the first state and works as redo. Kept
// traces are untouched, and the plots themselves are not changed here.
void animation::undo() {
    changed = true;
    for (trace* t : m_traces) {
        if (t->state == trace::kRemoved) t->state = trace::kAdded;
        else if (t->state == trace::kAdded) t->state = trace::kRemoved;
    }
}

void animation::Write(QDWriteFile& file) {
    file.WriteInt(steps);
    gob_list::Write(file);
    // The count must use the same filter as the loop that writes, or Read would take the wrong
    // number of traces.
    int kept = 0;
    for (trace* t : m_traces)
        if (t->state != trace::kRemoved) ++kept;
    file.WriteInt(kept);
    for (trace* t : m_traces)
        if (t->state != trace::kRemoved) t->Write(file);
    changed = true;
}

void animation::Read(QDReadFile& file) {
    if (file.ErrorFlag()) return;
    const int n = file.ReadInt();
    if (n < kMinSteps || n > kMaxSteps) {
        file.SetErrorFlag(QDFile::ErrDataError);
        set_steps(kDefaultSteps);
        clear_traces();
        changed = true;
        return;
    }
    steps = n;
    gobject::begin_read_collection();
    m_rejected = false;
    gob_list::Read(file, false);
    if (m_rejected) file.SetErrorFlag(QDFile::ErrDataError);
    const int count = file.ReadInt();
    // Each trace takes at least two object entries of four bytes.
    if (!file.IsNotError() || count < 0 || !file.EnoughLeft(8LL * count)) {
        file.SetErrorFlag(QDFile::ErrDataError);
        steps = kDefaultSteps;
        clear_traces();
    } else {
        for (int i = 0; i < count && file.IsNotError(); ++i) {
            auto* t = new trace();
            t->Read(file);
            // Stored even if its Read failed, so that clear_traces frees it later.
            m_traces.push_back(t);
        }
    }
    // Runs after failures too, so that the collection begun above is closed and the objects it
    // gathered find an owner.
    for (QDSequenceableObject* o : gobject::take_foreign()) m_foreign.push_back(o);
    for (gobject* o : gobject::end_read_collection())
        if (o->referenceCount == 0) m_unheld.add(o);
    changed = true;
    restore_initial_t();
}
