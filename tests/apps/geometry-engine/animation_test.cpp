/*
 * Runs a point along the x axis under an animation and checks the parameter t, the position
 * counter and the result of increment after counted steps. AnimatedRun wires point, path and
 * animation edge into an engine; its Step moves the parameter and then resolves, which places the
 * point. Later tests cover traces, undo, removal and records, where the engine is written and read
 * before the animation because the animation's edges and plots are engine objects. Unless a test
 * changes it, the count is 20 positions, so 19 increments lead from start to end.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GPointPlot.h"

using namespace geomtest;

namespace {

// A point animated along the x axis from 0 to 1, in an engine.
struct AnimatedRun {
    // Declared before anim and so destroyed after it; anim is initialized with its address.
    constraint_engine engine;
    animation anim;
    gobject* path = new XAxis;
    gpoint* p = Pt("0", "0");
    ganimation* edge = nullptr;
    // A stored drawing needs a path that records hold: a line.
    explicit AnimatedRun(animation_style s, const char* start = "0", const char* end = "1", bool storable = false)
        : anim(s) {
        if (storable) {
            delete path;
            path = new gline(s_line(R("0"), R("1"), R("0")));
        }
        engine.add(path);
        engine.add(p);
        edge = new ganimation(p, path, SCReal(), R(start), R(end));
        engine.add_no_display(edge);
        anim.add(edge);
        anim.initialize(&engine);
        engine.resolve_constraints();
    }
    bool Step() {
        // The result is kept across the resolve, which runs even when increment returns false.
        const bool moved = anim.increment();
        engine.resolve_constraints();
        return moved;
    }
};

} // namespace

TEST(Animation, TwentyStepsFromZeroToOneRunOnceAndEndAtPositionTwenty) {
    AnimatedRun r(ANIMATE_ONCE);
    // Twenty positions have 19 gaps between them, so a step is (1 - 0) / 19.
    EXPECT_TRUE(Near(r.edge->step, R("1") / R("19")));
    for (int i = 1; i <= 19; ++i) ASSERT_TRUE(r.Step()) << i;
    EXPECT_EQ(r.anim.position, 19);
    EXPECT_TRUE(Near(r.edge->t, "1"));
    EXPECT_TRUE(Near(r.p->as_point().x, "1"));

    // The twentieth increment ends the run: it returns false yet still moves t to 20/19, past the
    // end, while get_position reports 19 for a counter of 20.
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(r.anim.position, 20);
    EXPECT_TRUE(Near(r.edge->t, R("20") / R("19")));
    EXPECT_EQ(r.anim.get_position(), 19);
}

TEST(Animation, RunStylesAtTheFarEndAndBack) {
    struct Case {
        const char* name;
        animation_style style;
        int steps;  // increments after the start
        int direction;
        int position;
        const char* t;
    };
    // On the way back t is (20 - position) / 19: increment 20 turns and lands on position 1 with t
    // = 1, increment 21 gives 18/19, and increment 39 arrives at 0, where direction and position
    // start over at once. Repeat goes from position 19 to 0 on its twentieth increment.
    const Case cases[] = {
        // One step at once after the turn brings t back to the end value.
        {"back and forth, far end", ANIMATE_BACK_AND_FORTH, 20, -1, 1, "1"},
        {"back and forth, once more", ANIMATE_BACK_AND_FORTH, 21, -1, 2, "18/19"},
        // The start is reached exactly and turns without the extra step.
        {"back and forth, start", ANIMATE_BACK_AND_FORTH, 39, 1, 0, "0"},
        {"repeat wraps to the start", ANIMATE_REPEAT, 20, 1, 0, "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AnimatedRun r(k.style);
        for (int i = 0; i < k.steps; ++i) ASSERT_TRUE(r.Step()) << i;
        EXPECT_EQ(r.anim.direction, k.direction);
        EXPECT_EQ(r.anim.position, k.position);
        const std::string t = k.t;
        // 18/19 has no finite decimal form, so it is divided out in SCReal instead of being read
        // from text.
        const SCReal want = t == "18/19" ? R("18") / R("19") : R(k.t);
        EXPECT_TRUE(Near(r.edge->t, want));
    }
}

TEST(Animation, ChangingTheStepCountSkipsExactlyOneStep) {
    AnimatedRun r(ANIMATE_ONCE);
    // Setting the count it already has must not cost a step, as the next increment shows.
    r.anim.set_steps(20);
    EXPECT_TRUE(r.Step());
    r.anim.set_steps(11);
    EXPECT_TRUE(Near(r.edge->step, "0.1"));
    // Read after set_steps, so that the exact comparison covers the skipped increment alone.
    const SCReal before = r.edge->t;
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(r.edge->t, before);
    EXPECT_TRUE(r.Step());
    // Fewer than two steps would divide by zero: refused.
    r.anim.set_steps(1);
    EXPECT_EQ(r.anim.get_steps(), 11);
}

TEST(Animation, PositionsMatchTheCountedSteps) {
    AnimatedRun r(ANIMATE_BACK_AND_FORTH);
    // The direction goes first, because a position means a different t each way: going back,
    // position 1 is the far end, while going forward 0 is the start and 19 the end.
    r.anim.direction = -1;
    r.anim.set_position(1);
    EXPECT_TRUE(Near(r.edge->t, "1"));
    r.anim.direction = 1;
    r.anim.set_position(0);
    EXPECT_TRUE(Near(r.edge->t, "0"));
    r.anim.set_position(19);
    EXPECT_TRUE(Near(r.edge->t, "1"));
}

TEST(Animation, TracesRecordOncePerStepDuringTheFirstRunOnly) {
    AnimatedRun r(ANIMATE_REPEAT);
    r.anim.add_trace(r.p, &r.engine);
    // The constructor initialized the run before the trace existed, so it is started again with
    // the trace in place.
    r.anim.initialize(&r.engine);
    r.engine.resolve_constraints();
    ASSERT_EQ(r.anim.traces().size(), 1u);
    gpointplot* plot = r.anim.traces()[0]->plot();
    EXPECT_TRUE(plot->cache_suspended);
    // 45 increments wrap at 20 and 40, so the plot would hold more than 21 points if later runs
    // recorded too.
    for (int i = 0; i < 45; ++i) r.Step();
    // One point per step of the first run, and the step that ends it.
    EXPECT_EQ(plot->point_count(), 21);
    // The plot's cache is suspended for the recording run and released once that run is over.
    EXPECT_FALSE(plot->cache_suspended);
    EXPECT_FALSE(r.anim.first_run);
    EXPECT_TRUE(Near(plot->point_at(0).x, "0"));
    EXPECT_TRUE(Near(plot->point_at(19).x, "1"));
    EXPECT_TRUE(r.engine.display_list.contains(plot));
}

TEST(Animation, UndoBringsARemovedTraceBackAndASecondUndoRemovesIt) {
    AnimatedRun r(ANIMATE_ONCE);
    r.anim.add_trace(r.p, &r.engine);
    r.anim.save_state_for_undo();
    EXPECT_EQ(r.anim.live_trace_count(), 1);
    r.anim.remove_trace(0, &r.engine);
    EXPECT_EQ(r.anim.live_trace_count(), 0);
    // Undo exchanges the current state with the saved one, so a second call acts as a redo of the
    // removal.
    r.anim.undo();
    EXPECT_EQ(r.anim.live_trace_count(), 1);
    r.anim.undo();
    EXPECT_EQ(r.anim.live_trace_count(), 0);
    // Cleared first so that the check sees what this call sets: index 7 names no trace, yet the
    // animation counts as changed.
    r.anim.changed = false;
    r.anim.remove_trace(7, &r.engine);
    EXPECT_TRUE(r.anim.changed);
}

TEST(Animation, RemovingAnAnimationDeletesItsEdge) {
    AnimatedRun r(ANIMATE_ONCE);
    // Cleared so that a true value below comes from the removal.
    r.anim.skip_next_step = false;
    r.anim.remove_animation(0, &r.engine);
    EXPECT_TRUE(r.edge->is_deleted());
    EXPECT_TRUE(r.anim.skip_next_step);
    EXPECT_TRUE(r.anim.animated().empty());
    EXPECT_TRUE(r.anim.dirty());
    EXPECT_FALSE(r.anim.increment());
}

TEST(Animation, BoundsMustDiffer) {
    AnimatedRun good(ANIMATE_ONCE, "0", "1");
    EXPECT_TRUE(good.anim.valid_bouns());
    // Equal bounds give a step of (2 - 2) / 19 = 0, so the point could not move.
    AnimatedRun flat(ANIMATE_ONCE, "2", "2");
    EXPECT_FALSE(flat.anim.valid_bouns());
}

TEST(AnimationRecord, FollowsTheEngineAndRoundTrips) {
    AnimatedRun r(ANIMATE_ONCE, "0", "1", true);
    r.anim.add_trace(r.p, &r.engine);
    // 30 differs from the default of 20, so the value read back must come from the record.
    r.anim.set_steps(30);
    const Bytes bytes = Record([&](QDWriteFile& f) {
        r.engine.Write(f);
        r.anim.Write(f);
    });

    constraint_engine engine;
    animation anim;
    GeometryReader reader(bytes);
    engine.Read(reader.file());
    anim.Read(reader.file());
    ASSERT_TRUE(reader.file().IsNotError());
    EXPECT_EQ(anim.get_steps(), 30);
    ASSERT_EQ(anim.animated().size(), 1u);
    // The animation has to link to the edge that the engine read, not to a copy of its own; the
    // same holds for the plot below.
    EXPECT_TRUE(engine.object_list.contains(anim.animated()[0]));
    ASSERT_EQ(anim.traces().size(), 1u);
    EXPECT_TRUE(engine.object_list.contains(anim.traces()[0]->plot()));
    const Bytes again = Record([&](QDWriteFile& f) {
        engine.Write(f);
        anim.Write(f);
    });
    EXPECT_EQ(again, bytes);
}

TEST(AnimationRecord, BadCountsAreRefused) {
    AnimatedRun r(ANIMATE_ONCE, "0", "1", true);
    r.anim.add_trace(r.p, &r.engine);
    // The trace is added before this, so the engine part holds its plot; each case then supplies
    // its own animation part behind it.
    const Bytes engineBytes = Record([&](QDWriteFile& f) { r.engine.Write(f); });
    struct Case {
        const char* name;
        Bytes tail;
    };
    const Case cases[] = {
        {"one step", {0, 0, 0, 1, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"101 steps", {0, 0, 0, 101, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"more traces than bytes", {0, 0, 0, 20, 0x0A, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF}},
        {"negative trace count", {0, 0, 0, 20, 0x0A, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Bytes bytes = engineBytes;
        bytes.insert(bytes.end(), k.tail.begin(), k.tail.end());
        constraint_engine engine;
        animation anim;
        // 50 is not the default, so finding 20 after the refusal shows that Read did not leave the
        // old count.
        anim.set_steps(50);
        GeometryReader reader(bytes);
        engine.Read(reader.file());
        // The engine part must read well first, so that the error below belongs to the animation
        // part.
        ASSERT_TRUE(reader.file().IsNotError());
        anim.Read(reader.file());
        EXPECT_FALSE(reader.file().IsNotError());
        EXPECT_EQ(anim.get_steps(), 20);
        EXPECT_TRUE(anim.traces().empty());
        // These calls carry no expectation: an animation emptied by a refused read must still bear
        // being started, stepped and positioned.
        anim.initialize(&engine);
        anim.increment();
        anim.set_position(3);
    }
}
