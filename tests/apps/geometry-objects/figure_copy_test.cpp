// Copies of curved figures into another list: a figure held by points is
// rebuilt over the copies of its points, each point copied once however
// many figures share it, and the copy solves like the original.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GEllipse3Points.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GTie.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

// The defining points of a copied figure, in the order they were given.
std::vector<gobject*> PointsOf(gobject* o) {
    if (auto* a = dynamic_cast<garc*>(o)) return {a->point(), a->end_point(), a->centre_point()};
    if (auto* c = dynamic_cast<gcircle*>(o)) return {c->centre_point(), c->point()};
    if (auto* k = dynamic_cast<gellipse3points*>(o)) return {k->center(), k->axis_point1(), k->axis_point2()};
    if (auto* k = dynamic_cast<gcentral_conic*>(o))
        return {as_gobject(k->m_focus1), as_gobject(k->m_focus2), as_gobject(k->m_curve_point)};
    return {};
}

} // namespace

TEST(FigureCopy, FiguresAreRebuiltOverTheCopiesOfTheirPoints) {
    struct Case {
        const char* name;
        geometry_type type;
        std::function<gobject*(gpoint*, gpoint*, gpoint*)> make;
    };
    const Case cases[] = {
        {"circle", gtype::kCircle, [](gpoint* a, gpoint* b, gpoint*) { return new gcircle(a, b); }},
        {"arc", gtype::kArc, [](gpoint* a, gpoint* b, gpoint* c) { return new garc(a, b, c); }},
        {"three-point ellipse", gtype::kEllipse3Points,
         [](gpoint* a, gpoint* b, gpoint* c) { return new gellipse3points(a, b, c); }},
        {"central conic", gtype::kCentralConic,
         [](gpoint* a, gpoint* b, gpoint* c) { return new gcentral_conic(a, b, c, CONIC_ELLIPSE); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        constraint_engine e;
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("2", "0");
        gpoint* c = Pt("0", "2");
        if (k.type == gtype::kArc) {
            // Start, end, centre.
            a->set_point(P("2", "0"));
            b->set_point(P("0", "2"));
            c->set_point(P("0", "0"));
        } else if (k.type == gtype::kCentralConic) {
            // Foci and a point between them on neither axis end.
            a->set_point(P("-1", "0"));
            b->set_point(P("1", "0"));
            c->set_point(P("0", "1"));
        }
        for (gpoint* p : {a, b, c}) e.add(p);
        gobject* figure = k.make(a, b, c);
        figure->name(QDString("f"));
        e.add(figure);
        const std::vector<gobject*> originals = PointsOf(figure);

        gob_list copies;
        // A point copied first (as when it comes earlier in the selection)
        // is the one the figure's copy takes.
        gobject* first = b->copy_to_list(&copies);
        gobject* copy = figure->copy_to_list(&copies);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->type(), k.type);
        EXPECT_EQ(std::string(copy->get_name().Text()), "f");
        EXPECT_EQ(figure->copy_to_list(&copies), copy);
        const std::vector<gobject*> points = PointsOf(copy);
        ASSERT_EQ(points.size(), originals.size());
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_NE(points[i], nullptr) << i;
            EXPECT_NE(points[i], originals[i]) << i;
            EXPECT_EQ(points[i], originals[i]->index_pointer) << i;
            EXPECT_TRUE(copies.contains(points[i])) << i;
            EXPECT_EQ(XY(points[i]), XY(originals[i])) << i;
        }
        EXPECT_NE(std::find(points.begin(), points.end(), first), points.end());

        // Filed in a second drawing, the copy gets its own edges and follows
        // its own points, not the originals.
        constraint_engine other;
        for (gobject* o : copies.items()) other.add(o);
        const std::string before = XY(originals[0]);
        static_cast<gpoint*>(points[0])->set_point(P("-1", "-1"));
        static_cast<gpoint*>(points[0])->SetChangedByUser(true);
        const std::string figure_before = At(figure->evaluate(R("0.1")));
        ASSERT_EQ(other.resolve_constraints(), 0);
        EXPECT_EQ(XY(originals[0]), before);
        EXPECT_EQ(At(figure->evaluate(R("0.1"))), figure_before);
        EXPECT_NE(At(copy->evaluate(R("0.1"))), figure_before);
        figure->clear_index_pointers();
        EXPECT_EQ(figure->index_pointer, nullptr);
        for (gobject* p : originals) EXPECT_EQ(p->index_pointer, nullptr);
    }
}

// Guards against a copy that takes a part from an earlier copy already
// freed: a figure built on others (a tie, a polygon, an n-gon) copied out
// of a list that does not hold its parts, after the whole drawing was
// copied to a clipboard that has gone since.
TEST(FigureCopy, ACopyNeverTakesPartsOfAnEarlierCopyThatIsGone) {
    struct Case {
        const char* name;
        // Builds the figure in e as the drawing's tools do; returns it.
        std::function<gobject*(constraint_engine&)> make;
        std::function<std::vector<gobject*>(gobject*)> parts;
    };
    const Case cases[] = {
        {"angle bisector",
         [](constraint_engine& e) -> gobject* {
             auto* h = new gline(s_line(R("0"), R("1"), R("-1")));
             auto* v = new gline(s_line(R("1"), R("0"), R("-1")));
             e.add(h);
             e.add(v);
             // The tie is kept out of the display; it makes its line.
             auto* tie = new gangle_bisector(h, v, 1);
             e.add_no_display(tie);
             return tie;
         },
         [](gobject* o) {
             auto* t = static_cast<gtie*>(o);
             return std::vector<gobject*>{t->object1(), t->object2(), t->result()};
         }},
        {"midpoint",
         [](constraint_engine& e) -> gobject* {
             gpoint* a = Pt("0", "0");
             gpoint* b = Pt("4", "2");
             gpoint* m = Pt("2", "1");
             for (gpoint* p : {a, b, m}) e.add(p);
             auto* tie = new gmidpoint(a, b, m);
             e.add_no_display(tie);
             return tie;
         },
         [](gobject* o) {
             auto* t = static_cast<gtie*>(o);
             return std::vector<gobject*>{t->object1(), t->object2(), t->result()};
         }},
        {"polygon",
         [](constraint_engine& e) -> gobject* {
             auto* polygon = new gpolygon;
             for (gpoint* p : {Pt("0", "0"), Pt("2", "0"), Pt("0", "2")}) {
                 e.add(p);
                 polygon->vertices.add(p);
             }
             e.add(polygon);
             return polygon;
         },
         [](gobject* o) { return static_cast<gpolygon*>(o)->vertices.items(); }},
        {"n-gon", [](constraint_engine& e) -> gobject* { return add_regular_ngon(e, P("0", "0"), P("2", "0"), 5); },
         [](gobject* o) {
             auto* n = static_cast<gngon*>(o);
             return std::vector<gobject*>{n->centre(), n->corner()};
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        constraint_engine e;
        gobject* figure = k.make(e);
        e.object_list.set_selected_in_consequence(true);
        {
            gob_list clipboard;
            e.object_list.copy_selected_entities(&clipboard);
            ASSERT_GT(clipboard.count_live(), 0);
        }
        gob_list alone;
        alone.add(figure);
        // A polygon is chosen only by implication.
        alone.set_selected_in_consequence(true);
        gob_list copies;
        alone.copy_selected_entities(&copies);
        ASSERT_FALSE(copies.items().empty());
        gobject* copy = copies.items().back();
        ASSERT_EQ(copy->type(), figure->type());
        const std::vector<gobject*> originals = k.parts(figure);
        const std::vector<gobject*> parts = k.parts(copy);
        ASSERT_EQ(parts.size(), originals.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_NE(parts[i], originals[i]) << i;
            EXPECT_TRUE(copies.contains(parts[i])) << i;
        }
    }
}
