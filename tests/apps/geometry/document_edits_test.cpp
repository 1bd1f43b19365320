// Edits of a drawing's selection: copy and paste within a drawing and into
// another, pasted text, moves the drawing cannot follow, counts.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "GeometryDocumentSupport.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry/GeometryClipboard.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/QDMathInputClipboard.h"

using namespace geomdoc;

namespace document_edits_tests {

class Edits : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        d.grid_shown = false;
    }
    std::set<std::string> Segments(GeometryDocument& doc) {
        std::set<std::string> out;
        for (gobject* o : doc.engine.display_list.live())
            if (o->type() == gtype::kSegment) {
                auto* s = static_cast<gsegment*>(o);
                out.insert(Name(s->p1()) + "(" + XY(s->p1()) + ")" + Name(s->p2()) + "(" + XY(s->p2()) + ")");
            }
        return out;
    }
    static std::string Name(gobject* o) { return o->get_name().Text() ? o->get_name().Text() : ""; }
    GeometryDocument d;
    const SCReal pick = R("0.2"), tol = R("0.05");
};

// Copying a segment takes its ends along; pasted into its own drawing the
// copies are shifted and renamed, into another drawing they keep their
// places.
TEST_F(Edits, CopiedSegmentsPasteWithTheirEnds) {
    auto* ab = static_cast<gsegment*>(d.CreateSegment(P("0", "0"), P("2", "0"), pick, tol));
    ab->set_selected(true);
    std::unique_ptr<QDClipboard> copied(d.Copy());
    ASSERT_TRUE(copied->FormatIsAvailable(GeometryClipboard::kFormatGeometry));
    EXPECT_TRUE(copied->FormatIsAvailable(QDClipboard::FormatText));
    QDString text;
    EXPECT_TRUE(copied->AsString(text));
    EXPECT_FALSE(text.IsEmpty());

    d.SelectAll0();
    d.Paste(copied.get(), s_vector(R("1"), R("3")));
    EXPECT_EQ(Segments(d), (std::set<std::string>{"A(0,0)B(2,0)", "C(1,3)D(3,3)"}));

    GeometryDocument other;
    other.grid_shown = false;
    other.Paste(copied.get(), s_vector(R("1"), R("3")));
    EXPECT_EQ(Segments(other), (std::set<std::string>{"A(0,0)B(2,0)"}));
    EXPECT_EQ(other.engine.resolve_constraints(), 0);

    // Unnamed points stay unnamed.
    GeometryDocument vectors;
    gobject* v = vectors.CreateVector(P("0", "0"), P("1", "1"), pick, tol);
    v->set_selected(true);
    std::unique_ptr<QDClipboard> vector(vectors.Copy());
    vectors.Paste(vector.get(), s_vector(R("5"), R("0")));
    int unnamed = 0;
    std::set<std::string> names;
    for (gobject* o : vectors.engine.display_list.live()) {
        if (o->type() == gtype::kPoint && Name(o).empty()) ++unnamed;
        if (o->type() == gtype::kVector) names.insert(Name(o));
    }
    EXPECT_EQ(unnamed, 4);
    EXPECT_EQ(names, (std::set<std::string>{"r", "s"}));
}

// Text that describes a figure makes it; any other text becomes a label at
// the paste position counted from the region's top left corner.
TEST_F(Edits, PastedText) {
    QDTextClipboard circle("x^2+y^2=4");
    const s_region region(R("-5"), R("-3"), R("5"), R("3"));
    d.Paste(&circle, s_vector(R("1"), R("-1")), region);
    int circles = 0;
    for (gobject* o : d.engine.display_list.live()) circles += o->type() == gtype::kCircle || o->type() == gtype::kBasicCircle;
    EXPECT_EQ(circles, 1);

    QDTextClipboard note("hello there");
    d.Paste(&note, s_vector(R("1"), R("-1")), region);
    gannotation2D* label = nullptr;
    for (gobject* o : d.engine.display_list.live())
        if (auto* a = dynamic_cast<gannotation2D*>(o)) label = a;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->AsString().Text()), "hello there");
    EXPECT_EQ(XY(label), "-4,2");
    EXPECT_TRUE(label->IsChangedByUser());

    // Math input: a figure when it describes one, else a math label.
    QDMathInputClipboard equation(CLinearMathObject(new StringMathObject("x^2+y^2=9")));
    d.Paste(&equation, s_vector(R("0"), R("0")), region);
    circles = 0;
    for (gobject* o : d.engine.display_list.live()) circles += o->type() == gtype::kCircle || o->type() == gtype::kBasicCircle;
    EXPECT_EQ(circles, 2);
    QDMathInputClipboard words(CLinearMathObject(new StringMathObject("ab+c")));
    d.Paste(&words, s_vector(R("2"), R("-2")), region);
    int labels = 0;
    for (gobject* o : d.engine.display_list.live())
        if (auto* a = dynamic_cast<gannotation2D*>(o)) {
            ++labels;
            if (a != label) { EXPECT_EQ(XY(a), "-3,1"); }
        }
    EXPECT_EQ(labels, 2);

    // Keyboard input is no paste at all: not even an undo state.
    QDKeyboardClipboard keys("1");
    const int before = d.engine.count();
    d.Paste(&keys, s_vector(R("0"), R("0")), region);
    EXPECT_EQ(d.engine.count(), before);
}

// A drag that would make a figure stop existing is taken back whole; a drag
// of a segment moves it and its ends by the cleaned offset.
TEST_F(Edits, MovesTheDrawingCannotFollowAreUndone) {
    auto* c1 = static_cast<gcircle*>(d.CreateCircle(P("0", "0"), P("2", "0"), pick, tol));
    auto* c2 = static_cast<gcircle*>(d.CreateCircle(P("3", "0"), P("5", "0"), pick, tol));
    // Where the circles meet above the axis, and a segment from there.
    gpoint* meet = d.CreatePoint(P("1.5", "1.3229"), pick, tol);
    ASSERT_EQ(meet->adjacent_count(), 2);
    d.CreateSegment(P("1.5", "1.3229"), P("0", "0"), pick, tol);
    ASSERT_EQ(d.NonexistentObjectCount(), 0);

    gpoint* centre = c2->centre_point();
    d.SelectAll0();
    centre->set_selected(true);
    d.FindCurrentSelection();
    Movement away;
    away.start = P("3", "0");
    away.end = P("9", "0");
    away.tolerance = R("0.01");
    d.MoveSelectedEntities(away);
    EXPECT_EQ(XY(centre), "3,0") << "the circles would no longer meet";
    EXPECT_EQ(d.NonexistentObjectCount(), 0);
    EXPECT_TRUE(c1->exists());

    Movement near;
    near.start = P("3", "0");
    near.end = P("3.5", "0");
    near.tolerance = R("0.01");
    d.MoveSelectedEntities(near);
    EXPECT_EQ(XY(centre), "3.5,0");

    GeometryDocument e;
    e.grid_shown = false;
    auto* s = static_cast<gsegment*>(e.CreateSegment(P("0", "0"), P("2", "0"), pick, tol));
    s->set_selected(true);
    e.FindCurrentSelection();
    Movement drag;
    drag.start = P("1", "0");
    drag.end = P("2.004", "1.003");
    drag.tolerance = R("0.01");
    e.MoveSelectedEntities(drag);
    EXPECT_EQ(XY(s->p1()), "1,1");
    EXPECT_EQ(XY(s->p2()), "3,1");
}

TEST_F(Edits, DuplicatingAndCounting) {
    auto* ab = static_cast<gsegment*>(d.CreateSegment(P("0", "0"), P("2", "0"), pick, tol));
    ab->set_selected(true);
    d.FindCurrentSelection();
    // The segment and the two incidence edges that tie its ends to it.
    EXPECT_EQ(d.SelectedObjectsCount(), 3);
    d.CopySelectedEntities(R("0.996"), R("2.003"), R("0.01"));
    EXPECT_EQ(Segments(d), (std::set<std::string>{"A(0,0)B(2,0)", "C(1,2)D(3,2)"}));
    // The copies come selected, as their originals were.
    d.SelectAll0();
    ab->set_selected(true);
    d.FindCurrentSelection();
    EXPECT_EQ(d.ShadeSelectedEntities(), 1);
    EXPECT_TRUE(ab->shaded());
    d.DeleteSelectedEntities();
    EXPECT_EQ(Segments(d), (std::set<std::string>{"C(1,2)D(3,2)"}));
}

} // namespace document_edits_tests

namespace document_edits_tests {

int CountOf(GeometryDocument& d, geometry_type kind) {
    int n = 0;
    for (gobject* o : d.engine.display_list.live()) n += o->type() == kind;
    return n;
}

// Images of the selection under a translation; with nothing selected, of
// everything but the vector that defines the map and its ends.
TEST_F(Edits, ImagesOfTheSelection) {
    auto* v = static_cast<gvector*>(d.CreateVector(P("0", "-3"), P("1", "-3"), pick, tol));
    auto* ab = static_cast<gsegment*>(d.CreateSegment(P("0", "0"), P("2", "0"), pick, tol));
    gpoint* c = d.CreatePoint(P("5", "5"), true);
    gtranslation* shift = d.engine.add_translation(v);
    ASSERT_NE(shift, nullptr);

    ab->set_selected(true);
    d.FindCurrentSelection();
    d.CreateTransformOfSelection(shift, v);
    ASSERT_EQ(d.engine.resolve_constraints(), 0);
    ASSERT_EQ(CountOf(d, gtype::kSegment), 2);
    gsegment* image = nullptr;
    for (gobject* o : d.engine.display_list.live())
        if (o->type() == gtype::kSegment && o != ab) image = static_cast<gsegment*>(o);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(XY(image->p1()), "1,0");
    EXPECT_EQ(XY(image->p2()), "3,0");
    EXPECT_EQ(image->line_color, GeometryDocument::GetNextObjectColor(ab->line_color));
    EXPECT_TRUE(ab->selected()) << "the selection stays";

    d.SelectAll(false);
    d.CreateTransformOfSelection(shift, v);
    ASSERT_EQ(d.engine.resolve_constraints(), 0);
    // C is mapped; the vector and its ends are not.
    EXPECT_EQ(CountOf(d, gtype::kVector), 1);
    int atC = 0, vectorEnd = 0;
    for (gobject* o : d.engine.display_list.live()) {
        atC += o->type() == gtype::kPoint && XY(o) == "6,5";
        vectorEnd += o->type() == gtype::kPoint && XY(o) == "2,-3";
    }
    EXPECT_EQ(atC, 1);
    EXPECT_EQ(vectorEnd, 0);
    EXPECT_EQ(XY(c), "5,5");
}

// The image of a polygon the drawing holds as a polygon is one too, in the
// next fill colour; nothing stays marked.
TEST_F(Edits, AnExplicitPolygonMapsToAPolygon) {
    auto* v = static_cast<gvector*>(d.CreateVector(P("0", "-3"), P("4", "-3"), pick, tol));
    static const char* const sides[3][4] = {{"0", "0", "2", "0"}, {"2", "0", "1", "2"}, {"1", "2", "0", "0"}};
    for (const auto& side : sides) {
        gobject* s = d.CreateSegment(P(side[0], side[1]), P(side[2], side[3]), pick, tol);
        s->set_selected(true);
    }
    gpolygon* polygon = gpolygon::create_from_selection(&d.engine.display_list);
    ASSERT_NE(polygon, nullptr);
    d.engine.add(polygon);
    d.SelectAll0();
    polygon->set_selected(true);
    for (gobject* vertex : polygon->vertices.live()) vertex->set_selected(true);
    d.FindCurrentSelection();
    ASSERT_NE(d.current_selection.Get(), nullptr);
    ASSERT_EQ(d.current_selection->type(), 6);
    gtranslation* shift = d.engine.add_translation(v);
    d.CreateTransformOfSelection(shift, v);
    ASSERT_EQ(d.engine.resolve_constraints(), 0);
    gpolygon* image = nullptr;
    for (gobject* o : d.engine.display_list.live())
        if (o->type() == gtype::kPolygon && o != polygon) image = static_cast<gpolygon*>(o);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->area_color, GeometryDocument::GetNextObjectColor(polygon->area_color));
    EXPECT_EQ(image->fill_pattern, polygon->fill_pattern);
    for (gobject* o : d.engine.display_list.live()) EXPECT_FALSE(o->marked_for_deletion());
    // The source's corners are chosen again, the image's are not.
    for (gobject* vertex : polygon->vertices.live()) EXPECT_TRUE(vertex->selected());
    for (gobject* vertex : image->vertices.live()) EXPECT_FALSE(vertex->selected());
}

} // namespace document_edits_tests
