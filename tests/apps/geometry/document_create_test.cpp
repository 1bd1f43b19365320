// The document's creating operations from pen positions and existing
// objects: names, reused and snapped points, the points a refused or failed
// arc leaves behind, tangents, labels, expressions and figures from text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GeometryDocumentSupport.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GEllipse3Points.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/StringMathObject.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

using namespace geomdoc;

namespace document_create_tests {

class Create : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved);
        Qd_SetLangNo(1);
        d.grid_shown = false;
    }
    void TearDown() override {
        std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved);
        castest::NumericTest::TearDown();
    }
    int Count(geometry_type kind) {
        int n = 0;
        for (gobject* o : d.engine.object_list.live())
            if (o->type() == kind) ++n;
        return n;
    }
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
    GeometryDocument d;
    const SCReal pick = R("0.2"), tol = R("0.05");
};

std::string Name(gobject* o) { return o->get_name().Text() ? o->get_name().Text() : ""; }

// Two-position figures: both positions on one point give the point and no
// figure; a vector's ends stay unnamed while the vector takes "r".
TEST_F(Create, TwoPositionFigures) {
    gobject* v = d.CreateVector(P("0", "0"), P("3", "4"), pick, tol);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->type(), gtype::kVector);
    auto* vector = static_cast<gvector*>(v);
    EXPECT_EQ(Name(vector), "r");
    EXPECT_TRUE(vector->name_shown());
    EXPECT_EQ(Name(vector->p1()), "");
    EXPECT_EQ(Name(vector->p2()), "");

    gobject* ray = d.CreateRay(P("0", "0"), P("1", "1"), pick, tol);
    ASSERT_EQ(ray->type(), gtype::kRay);
    EXPECT_EQ(static_cast<gsegment*>(ray)->p1(), vector->p1()) << "the vector's start is reused";
    EXPECT_EQ(Name(static_cast<gsegment*>(ray)->p2()), "A");

    const int before = d.engine.count();
    gobject* line = d.CreateLine(P("5", "0"), P("5", "2"), pick, tol);
    ASSERT_EQ(line->type(), gtype::kLine);
    // Two points, the line and an incidence edge from each point.
    EXPECT_EQ(d.engine.count(), before + 5);
    EXPECT_TRUE(Near(line->as_line().b, "0", "1E-12"));

    for (gobject* same : {d.CreateVector(P("3", "4"), P("3.05", "4"), pick, tol),
                          d.CreateRay(P("3", "4"), P("3", "4.05"), pick, tol),
                          d.CreateLine(P("3", "4"), P("3.1", "4"), pick, tol)})
        EXPECT_EQ(same, vector->p2());
}

// An arc's centre comes first; one that the drawing has already is refused
// and leaves the drawing as it was.
TEST_F(Create, ArcsAndTheirDuplicates) {
    gobject* made = d.CreateArc(P("0", "0"), P("2", "0"), P("0", "2"), pick, tol);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->type(), gtype::kArc);
    auto* arc = static_cast<garc*>(made);
    EXPECT_EQ(XY(arc->centre_point()), "0,0");
    EXPECT_EQ(Name(arc->point()), "B");
    EXPECT_EQ(Name(arc->end_point()), "C");
    const int points = Count(gtype::kPoint);
    const int everything = d.engine.count();

    // The same centre and start, and an end that lands on the same point.
    EXPECT_EQ(d.CreateArc(P("0", "0"), P("2", "0"), P("0.05", "2"), pick, tol), nullptr);
    EXPECT_EQ(d.engine.count(), everything);
    // The other way round it is another arc, on the same points.
    gobject* other = d.CreateArc(P("0", "0"), P("0", "2"), P("2", "0"), pick, tol);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, arc);
    EXPECT_EQ(Count(gtype::kPoint), points);

    // Start on the centre: the start becomes a point of its own.
    GeometryDocument e;
    e.grid_shown = false;
    gobject* own = e.CreateArc(P("1", "1"), P("1.05", "1"), P("1", "3"), pick, tol);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(static_cast<garc*>(own)->point(), static_cast<garc*>(own)->centre_point());
}

// An arc over three points the drawing holds where they are fails to
// solve; it is made again with a free end point, and the arc that failed
// goes.
TEST_F(Create, AnArcTheDrawingCannotHoldGetsAFreeEndPoint) {
    gpoint* held[3] = {d.CreatePoint(P("0", "0"), true), d.CreatePoint(P("2", "0"), true),
                       d.CreatePoint(P("0", "3"), true)};
    for (gpoint* p : held) p->set_locked(true);
    ASSERT_EQ(d.engine.resolve_constraints(), 0);
    gobject* made = d.CreateArc(P("0", "0"), P("2", "0"), P("0", "3"), pick, tol);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->type(), gtype::kArc);
    auto* arc = static_cast<garc*>(made);
    EXPECT_EQ(arc->centre_point(), held[0]);
    EXPECT_EQ(arc->point(), held[1]);
    EXPECT_NE(arc->end_point(), held[2]);
    EXPECT_EQ(Name(arc->end_point()), "D");
    EXPECT_EQ(Count(gtype::kArc), 1) << "the arc that failed is gone";
    EXPECT_EQ(Count(gtype::kPoint), 4);
    EXPECT_EQ(d.engine.resolve_constraints(), 0);
}

TEST_F(Create, EllipsesAndConics) {
    gpoint* a = d.CreatePoint(P("4", "4"), true);
    // The third position is on A, but an ellipse never snaps it: a centre,
    // an axis point and a third point of its own.
    gobject* e = d.CreateEllipse(P("0", "0"), P("4", "0"), P("4", "4"), pick, tol);
    ASSERT_EQ(e->type(), gtype::kEllipse3Points);
    EXPECT_EQ(Count(gtype::kPoint), 4);
    EXPECT_EQ(XY(a), "4,4");
    EXPECT_EQ(d.CreateEllipse(P("0", "0"), P("0.05", "0"), P("1", "1"), pick, tol)->type(), gtype::kPoint);

    // Foci on existing points; a third position on a focus is a new point.
    const int points = Count(gtype::kPoint);
    gobject* c = d.CreateCentralConic(P("0", "0"), P("4", "0"), P("4", "0.05"), CONIC_ELLIPSE, pick, tol);
    ASSERT_EQ(c->type(), gtype::kCentralConic);
    EXPECT_EQ(Count(gtype::kPoint), points + 1);

    gobject* parabola = d.CreateParabola(P("-5", "-1"), P("5", "-1"), P("0", "1"), pick, tol);
    ASSERT_EQ(parabola->type(), gtype::kCentralConic);
}

// The tangent at a point of a circle is perpendicular to the radius there
// and tied to the circle; the point goes onto the circle once.
TEST_F(Create, CircleTangents) {
    auto* circle = static_cast<gcircle*>(d.CreateCircle(P("0", "0"), P("3", "4"), pick, tol));
    gpoint* p = circle->point();
    const int incidences = Count(gtype::kIncidence);
    gobject* t = d.CreateCircleTangent(circle, p);
    ASSERT_EQ(t->type(), gtype::kLine);
    const s_line l = t->as_line();
    // 0.6x + 0.8y - 5 = 0.
    EXPECT_TRUE(Near(l.a, "0.6") && Near(l.b, "0.8") && Near(l.c, "-5")) << S(l.a) << " " << S(l.b) << " " << S(l.c);
    EXPECT_EQ(Count(gtype::kTangency), 1);
    // The point lay on the circle already: only its tie to the line is new.
    EXPECT_EQ(Count(gtype::kIncidence), incidences + 1);
}

TEST_F(Create, LabelsExpressionsAndTextFigures) {
    auto math = CLinearMathObject(new StringMathObject(QDString("hello")));
    auto* label = dynamic_cast<gannotation2D*>(d.CreateAnnotation2D(P("1", "2"), math));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(XY(label), "1,2");
    EXPECT_EQ(std::string(label->AsString().Text()), "hello");
    EXPECT_NE(label->AsMathInput().Get(), math.Get()) << "the label holds its own copy";
    auto* note = dynamic_cast<gannotation2D*>(d.CreateAnnotation(P("0", "0"), QDString("note")));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::string(note->AsString().Text()), "note");

    auto* x = dynamic_cast<gexpression*>(d.CreateExpression(P("3", "3")));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(Name(x), "1");
    EXPECT_EQ(std::string(x->Caption().Text()), GetLangText(2193));
    EXPECT_EQ(std::string(x->kind_title().Text()), GetLangText(2193));
    EXPECT_EQ(Name(d.CreateExpression(P("3", "4"))), "2");

    const int before = d.engine.count();
    EXPECT_TRUE(d.CreateObject(QDString("x^2+y^2=4")));
    EXPECT_GT(d.engine.count(), before);
    EXPECT_FALSE(d.CreateObject(QDString("2+")));
}

// Each figure made from pen positions is one step for Undo.
TEST_F(Create, EveryFigureFromPositionsIsOneUndoStep) {
    using Make = gobject* (*)(GeometryDocument&, const SCReal&, const SCReal&);
    const Make makers[] = {
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) { return g.CreateSegment(P("0", "0"), P("2", "0"), p, t); },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) { return g.CreateCircle(P("0", "0"), P("2", "0"), p, t); },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) { return g.CreateVector(P("0", "0"), P("2", "0"), p, t); },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) { return g.CreateRay(P("0", "0"), P("2", "0"), p, t); },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) { return g.CreateLine(P("0", "0"), P("2", "0"), p, t); },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) {
            return g.CreateArc(P("0", "0"), P("2", "0"), P("0", "2"), p, t);
        },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) {
            return g.CreateEllipse(P("0", "0"), P("2", "0"), P("0", "1"), p, t);
        },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) {
            return g.CreateCentralConic(P("0", "0"), P("2", "0"), P("1", "3"), CONIC_ELLIPSE, p, t);
        },
        [](GeometryDocument& g, const SCReal& p, const SCReal& t) {
            return g.CreateParabola(P("-2", "-1"), P("2", "-1"), P("0", "1"), p, t);
        },
    };
    int i = 0;
    for (Make make : makers) {
        GeometryDocument g;
        g.grid_shown = false;
        g.CreatePoint(P("7", "7"), true);
        const int before = g.engine.count();
        ASSERT_NE(make(g, pick, tol), nullptr) << i;
        EXPECT_GT(g.engine.count(), before) << i;
        g.Undo();
        EXPECT_EQ(g.engine.count(), before) << i;
        ++i;
    }
}

} // namespace document_create_tests
