// The animation editor beside a drawing: typed step counts and bounds reach
// the animation only when they are valid (the stored values come back
// otherwise), and each Remove button removes exactly its own line's point
// or trace, however the lists have changed before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/EditAnimationWindow.h"
#include "apps/geometry/GeometryDocument.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitSignal.h"

using namespace geomtest;

namespace {

class AnimationEditor : public seltest::Drawing {
protected:
    void SetUp() override {
        seltest::Drawing::SetUp();
        Qd_SetLangNo(1);
        d = new GeometryDocument;
        gpoint* a = File(Pt("0", "0"));
        gpoint* b = File(Pt("10", "0"));
        path = File(new gsegment(a, b));
    }
    void TearDown() override {
        editor.reset();
        kit.Drain();
        CalcBusyDispOFF();
        seltest::Drawing::TearDown();
    }
    template <typename T>
    T* File(T* o) {
        d->engine.add(o);
        return o;
    }
    // A named point animated along the path.
    gpoint* Animated(const char* name, const char* x) {
        gpoint* p = File(Pt(x, "0"));
        p->name(QDString(name));
        edge* run = d->CreateAnimation(p, path);
        d->engine.add_no_display(run);
        d->anim.add(run);
        d->engine.resolve_constraints();
        return p;
    }
    void Open() {
        editor = std::make_unique<EditAnimationWindow>(KitRect(0, 30, 319, 500), nullptr, d, nullptr);
    }
    KitThing* Child(int id) { return editor->Find(static_cast<unsigned short>(id), 1); }
    std::string Text(int id) {
        auto* t = dynamic_cast<KitTextThing*>(Child(id));
        return t && t->GetText() ? t->GetText() : "(none)";
    }
    void Type(int id, const char* text) {
        auto* t = dynamic_cast<KitTextThing*>(Child(id));
        ASSERT_NE(t, nullptr) << id;
        t->DataSet(text);
    }
    std::vector<std::string> AnimatedNames() {
        std::vector<std::string> out;
        for (ganimation* g : d->anim.animated()) out.push_back(g->first_object()->get_name().Text());
        return out;
    }
    void Tap(int id) {
        KitMessage m(SignalType(id, 8), editor.get(), nullptr);
        editor->Message(m);
    }

    kittest::Toolkit kit;
    GeometryDocument* d = nullptr;
    gobject* path = nullptr;
    std::unique_ptr<EditAnimationWindow> editor;
};

} // namespace

// Counts from 2 to 100 are taken; 1, 101, an empty field or text bring the
// stored count back into the field.
TEST_F(AnimationEditor, StepCountsOutside2To100AreRefused) {
    Animated("P", "2");
    Open();
    EXPECT_EQ(Text(EditAnimationWindow::kStepsId), "20");
    struct Case {
        const char* typed;
        int steps;
        const char* shown;
    };
    for (const Case& c : {Case{"1", 20, "20"}, Case{"101", 20, "20"}, Case{"100", 100, "100"}, Case{"", 100, "100"},
                          Case{"+7", 7, "7"}, Case{"2x", 7, "7"}, Case{"2", 2, "2"}}) {
        Type(EditAnimationWindow::kStepsId, c.typed);
        editor->OnLoseFocus();
        EXPECT_EQ(d->anim.get_steps(), c.steps) << c.typed;
        EXPECT_EQ(Text(EditAnimationWindow::kStepsId), c.shown) << c.typed;
    }
}

// Bounds that are numbers are taken (evaluated); a bound that is not is
// refused and the stored pair shows again.
TEST_F(AnimationEditor, BoundsAreTakenOnlyWhenBothAreNumbers) {
    Animated("P", "2");
    Open();
    const int t0 = EditAnimationWindow::kFirstAnimationId, t1 = t0 + 1;
    const std::string before0 = Text(t0), before1 = Text(t1);
    Type(t0, "0.25");
    Type(t1, "1/2");
    editor->UpdateDocumentFromWindow();
    ganimation* g = d->anim.animated().at(0);
    EXPECT_TRUE(Near(g->t0, R("0.25")));
    EXPECT_TRUE(Near(g->t1, R("0.5")));

    const std::string kept0 = Text(t0), kept1 = Text(t1);
    Type(t0, "0.1");
    Type(t1, "1+");
    editor->UpdateDocumentFromWindow();
    EXPECT_TRUE(Near(g->t0, R("0.25")));
    EXPECT_EQ(Text(t0), kept0);
    EXPECT_EQ(Text(t1), kept1);
}

// Removing the second animated point removes exactly that one; the lines
// after it move up and get their ids anew.
TEST_F(AnimationEditor, RemoveTakesExactlyItsOwnAnimatedPoint) {
    Animated("P", "1");
    Animated("Q", "2");
    Animated("R", "3");
    Open();
    const int first = EditAnimationWindow::kFirstAnimationId;
    EXPECT_EQ(editor->lastId, first + 9 - 1);
    int kind = 0;
    EXPECT_EQ(editor->AnimationFromButtonID(static_cast<unsigned short>(first + 5), kind), 1);
    EXPECT_EQ(kind, EditAnimationWindow::kRemoveAnimation);
    EXPECT_EQ(editor->AnimationFromButtonID(static_cast<unsigned short>(first + 6), kind), 2);
    EXPECT_EQ(kind, EditAnimationWindow::kStartField);

    Tap(first + 5); // Q's Remove
    EXPECT_EQ(AnimatedNames(), (std::vector<std::string>{"P", "R"}));
    EXPECT_EQ(editor->lastId, first + 6 - 1);
    Tap(first + 5); // now R's
    EXPECT_EQ(AnimatedNames(), (std::vector<std::string>{"P"}));
    EXPECT_EQ(Child(first + 5), nullptr);
}

// A name of 4 characters takes a line of its own above its fields.
TEST_F(AnimationEditor, LongNamesStandAboveTheirFields) {
    Animated("P", "1");
    Animated("ABCD", "2");
    Open();
    const int first = EditAnimationWindow::kFirstAnimationId;
    KitThing* short1 = Child(first);
    KitThing* long1 = Child(first + 3);
    ASSERT_NE(short1, nullptr);
    ASSERT_NE(long1, nullptr);
    EXPECT_EQ(long1->fullRect.top - short1->fullRect.top, 70 + 18);
}

// Traces removed earlier still stand in the animation's list; each shown
// Remove removes the trace of its own line.
TEST_F(AnimationEditor, TraceRemoveSkipsTracesRemovedBefore) {
    gpoint* p = Animated("P", "1");
    gpoint* q = File(Pt("5", "5"));
    q->name(QDString("Q"));
    gpoint* r = File(Pt("6", "6"));
    r->name(QDString("R"));
    d->anim.add_trace(p, &d->engine);
    d->anim.add_trace(q, &d->engine);
    d->anim.add_trace(r, &d->engine);
    d->anim.remove_trace(0, &d->engine);
    Open();
    // Lines: Q (first trace id), R.
    Tap(editor->firstTraceId + 1);
    std::vector<std::string> left;
    for (trace* t : d->anim.traces())
        if (t->state != trace::kRemoved) left.push_back(t->point()->get_name().Text());
    EXPECT_EQ(left, (std::vector<std::string>{"Q"}));
    EXPECT_EQ(editor->lastId, editor->firstTraceId);
}
