// The measurement box's selector button of each kind: the display types it
// offers in order (by the conic's kind, by the transformation between two
// points), and a segment pair at a common end giving up the fold.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <memory>
#include <string>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry/CircleGeometrySelection.h"
#include "apps/geometry/EllipseGeometrySelection.h"
#include "apps/geometry/GeometrySelectorArt.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PairGeometrySelections.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "apps/geometry/PolygonGeometrySelection.h"
#include "cas/support/NumericFixture.h"
#include "numbers/format/RealConstants.h"
#include "toolkit/widgets/QDDropDownButton.h"

using namespace geomtest;

namespace {

// "2074 2060 ..." for the button's items; "none" without a button.
std::string Items(GeometrySelection& s) {
    // The caller owns the button, and a kind with nothing to offer returns null, which is why the
    // pointer is tested before its items are read.
    std::unique_ptr<QDDropDownButton> b(s.GetSelectorButton());
    if (!b) return "none";
    std::string out;
    // The item array carries no count: an entry with a null bitmap ends it.
    for (const QDMultiButtonDescription* i = b->items; i->bitmap; ++i)
        out += (out.empty() ? "" : " ") + std::to_string(i->id);
    return out;
}

class SelectorButton : public seltest::Drawing {
protected:
    // a, b and f are the coefficients of x^2, y^2 and the constant. 1, 4, -4 gives the ellipse
    // x^2+4y^2=4, and 1, -1, -1 gives the hyperbola x^2-y^2=1.
    gellipse* Conic(const char* a, const char* b, const char* f) {
        auto* o = new gellipse(s_ellipse(R(a), R(b), R("0"), R("0"), R("0"), R(f)));
        e.add(o);
        return o;
    }
};

} // namespace

TEST_F(SelectorButton, OneObjectKinds) {
    gpoint* p = Point("0", "0");
    gpoint* q = Point("1", "0");
    auto* s = new gsegment(p, q);
    auto* v = new gvector(p, q);
    auto* c = new gbasic_circle(s_circle(R("0"), R("0"), R("1")));
    auto* polygon = new gpolygon;
    // The casts give the braced list one element type. Without them the four different pointer
    // types would not compile in this loop.
    for (gobject* o : {static_cast<gobject*>(s), static_cast<gobject*>(v), static_cast<gobject*>(c),
                       static_cast<gobject*>(polygon)})
        e.add(o);
    EXPECT_EQ(Items(*std::make_unique<PointGeometrySelection>(p)), "2063 2073");
    // The same segment is wrapped as a line and then as a segment, so the selection's class, not
    // the object, adds 2070 and 2299.
    EXPECT_EQ(Items(*std::make_unique<LineGeometrySelection>(s)), "2076 2066 2067 2073");
    EXPECT_EQ(Items(*std::make_unique<SegmentGeometrySelection>(s)), "2070 2076 2066 2067 2073 2299");
    EXPECT_EQ(Items(*std::make_unique<VectorGeometrySelection>(v)), "2070 2076 2066 2067 2073 2299");
    EXPECT_EQ(Items(*std::make_unique<CircleGeometrySelection>(c)), "2074 2060 2059 2067 2073 2299");
    EXPECT_EQ(Items(*std::make_unique<EllipseGeometrySelection>(Conic("1", "4", "-4"))), "2060 2059 2067 2073");
    // The hyperbola loses 2060 and 2059, which the ellipse above offers through the same selection
    // class.
    EXPECT_EQ(Items(*std::make_unique<EllipseGeometrySelection>(Conic("1", "-1", "-1"))), "2067 2073");
    EXPECT_EQ(Items(*std::make_unique<PolygonGeometrySelection>(polygon, true)), "2060 2059");

    // Circles and polygons show their perimeters with pictures of their own.
    std::unique_ptr<QDDropDownButton> round(CircleGeometrySelection(c).GetSelectorButton());
    std::unique_ptr<QDDropDownButton> sides(PolygonGeometrySelection(polygon, true).GetSelectorButton());
    // items[1] of the circle and items[0] of the polygon both have the id 2060. Only the bitmap
    // differs, and it is compared by address.
    EXPECT_EQ(round->items[1].bitmap, &gbb_0178Bitmap);
    EXPECT_EQ(sides->items[0].bitmap, &gbb_lengthBitmap);
    EXPECT_STREQ(round->items[0].label, "SelectRadius");
}

TEST_F(SelectorButton, PairKinds) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("2", "0");
    gpoint* far = Point("5", "5");
    auto* ab = new gsegment(a, b);
    auto* bf = new gsegment(b, far);
    auto* other = new gsegment(far, Point("7", "5"));
    for (gobject* o : {ab, bf, other}) e.add(o);
    SegmentAndSegmentGeometrySelection apart(ab, other, true);
    EXPECT_EQ(Items(apart), "2057 2077 2062 2070 2299");
    EXPECT_TRUE(apart.m_acute);
    // Both segments end in the same point object b. The rays from b to a and to far open about 121
    // degrees, which a fold would turn into about 59. The items stay the same as for the pair
    // apart, but m_acute ends up false although true was passed.
    SegmentAndSegmentGeometrySelection atAnEnd(ab, bf, true);
    EXPECT_EQ(Items(atAnEnd), "2057 2077 2062 2070 2299");
    EXPECT_FALSE(atAnEnd.m_acute) << "no fold at a common end";
    EXPECT_EQ(Items(*std::make_unique<LineAndLineGeometrySelection>(ab, other, true)), "2057 2077 2070 2299");
    EXPECT_EQ(Items(*std::make_unique<PointAndLinearGeometrySelection>(far, ab)), "2070 2069 2299");

    // The images are placed by hand where the maps take b (2,0): a quarter turn about the origin
    // gives (0,2), and the factor 2 gives (4,0).
    auto* turn = new grotation(planetest::P("0", "0"), SCReal(piby2));
    auto* grow = new gdilatation(planetest::P("0", "0"), R("2"));
    gpoint* turned = Point("0", "2");
    gpoint* grown = Point("4", "0");
    e.add(turn);
    e.add(grow);
    // This link between b and its image is what the pair's button looks for: a rotation adds 2075
    // and a dilatation 2065. The points a and far have no such link and get neither.
    e.add_transformation_image(turn, b, turned);
    e.add_transformation_image(grow, b, grown);
    EXPECT_EQ(Items(*std::make_unique<PointAndPointGeometrySelection>(b, turned)), "2070 2075 2299");
    EXPECT_EQ(Items(*std::make_unique<PointAndPointGeometrySelection>(b, grown)), "2070 2065 2299");
    EXPECT_EQ(Items(*std::make_unique<PointAndPointGeometrySelection>(a, far)), "2070 2299");

    gellipse* ellipse = Conic("1", "4", "-4");
    auto* c = new gbasic_circle(s_circle(R("0"), R("0"), R("1")));
    e.add(c);
    EXPECT_EQ(Items(*std::make_unique<PointAndCurveGeometrySelection>(a, ellipse)), "2069");
    EXPECT_EQ(Items(*std::make_unique<LineAndConicGeometrySelection>(ab, ellipse)), "2078");
    // A circle adds 2070 and 2299 to what a line offers with a general conic.
    EXPECT_EQ(Items(*std::make_unique<LineAndCircleGeometrySelection>(ab, c)), "2078 2070 2299");
    EXPECT_EQ(Items(*std::make_unique<CircleAndCircleGeometrySelection>(c, c)), "2078 2070 2299");
    // This pair has no button at all, so it covers the null branch of Items.
    EXPECT_EQ(Items(*std::make_unique<CircleAndConicGeometrySelection>(c, ellipse)), "none");
    // This selection takes the engine's whole display list instead of picked objects. No polygon
    // was added in this test, and the two items are offered all the same.
    EXPECT_EQ(Items(*std::make_unique<MultiPolygonGeometrySelection>(&e.display_list)), "2060 2059");
}
