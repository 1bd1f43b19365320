#include "PlaneTestSupport.h"

#include "apps/graphics/SCircle.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector3D.h"
#include "core/streams/MemoryFileSystem.h"

using namespace planetest;

namespace {

const std::string kTimes = "\xEE\x92";

TEST(PlaneVector, NormaliseFallsBackToTheXDirection) {
    struct Case {
        const char *x, *y, *nx, *ny;
    } cases[] = {
        {"0", "0", "1", "0"},      // zero vector
        {"1E-8", "0", "1", "0"},   // length 0 by the square-root threshold
        {"1E-6", "0", "1", "0"},   // ordinary scaling
        {"0", "-2", "0", "-1"},    {"3", "4", "0.6", "0.8"},
        {"undef", "1", "1", "0"},  // no length at all
    };
    for (const Case& c : cases) {
        s_vector v(R(c.x), R(c.y));
        v.normalise();
        EXPECT_TRUE(Near(v.x, c.nx) && Near(v.y, c.ny)) << c.x << "," << c.y << " -> " << S(v.x) << "," << S(v.y);
    }
    // normalise2 has no fall-back: the zero vector is no longer real.
    s_vector zero;
    zero.normalise2();
    EXPECT_FALSE(zero.IsReal());
    s_vector v(R("3"), R("4"));
    v.normalise2();
    EXPECT_TRUE(v.IsReal());
    EXPECT_EQ(S(v.x), "6E-1");
}

TEST(PlaneVector, LengthsComponentsAndProducts) {
    EXPECT_EQ(S(s_vector(R("3"), R("4")).length()), "5");
    EXPECT_EQ(S(s_vector(R("3"), R("4")).length2()), "5");
    EXPECT_EQ(S(s_vector(R("undef"), R("4")).length2()), "0");
    EXPECT_EQ(S(s_vector(R("1E-8"), R("0")).length()), "0");
    EXPECT_EQ(S(s_vector(R("1"), R("2")).component(2)), "0");
    EXPECT_EQ(s_vector(R("3"), R("-3")).mincomponent(), 0);
    EXPECT_EQ(s_vector(R("-5"), R("5")).maxcomponent(), 0);
    EXPECT_EQ(s_vector(R("1"), R("-5")).maxcomponent(), 1);
    EXPECT_EQ(S(s_vector(R("1"), R("-5")).infinitynorm()), "5");

    const s_vector a(R("3"), R("4")), b(R("1"), R("2"));
    EXPECT_EQ(S(a ^ b), "2");
    EXPECT_EQ(S(a * b), "1.1E1");
    s_vector c = a;
    EXPECT_EQ(c += b, 1);
    EXPECT_EQ(S(c.x), "4");
    EXPECT_EQ(c *= R("2"), 1);
    EXPECT_EQ(S(c.y), "1.2E1");
    const s_vector p = a.perpendicular();
    EXPECT_TRUE(Near(p.x, "-0.8") && Near(p.y, "0.6"));
    const s_vector q = s_vector().perpendicular();
    EXPECT_EQ(S(q.x), "1");
    // A product with an infinity takes its sign from the factor on the left.
    const s_vector inf = R("-2") * s_vector(R("+inf"), R("1"));
    EXPECT_EQ(S(inf.x), "-inf");
}

TEST(PlaneVector, EqualityIsExactAndIgnoresUndefined) {
    EXPECT_TRUE(P("1", "2") == P("1", "2"));
    EXPECT_FALSE(P("1", "2") == P("1", "2.0000000001"));
    EXPECT_TRUE(P("undef", "2") == P("undef", "2"));
}

TEST(PlaneVector, TextAndIntegerPoints) {
    EXPECT_EQ(Text(P("1.23456", "2").as_string()), "(1.235,2)");
    EXPECT_EQ(Text(P("1E-11", "undef").as_string()), "(0,indeterminate)");
    const struct {
        const char *x, *y;
        bool integer;
    } cases[] = {{"2", "-3", true}, {"2.5", "1", false}, {"1E-11", "4", true},
                 {"-1E-11", "4", false}, {"2.99999999999", "1", false}, {"undef", "1", false}};
    for (const auto& c : cases) EXPECT_EQ(P(c.x, c.y).IsIntegerPoint(), c.integer) << c.x << "," << c.y;
}

TEST(PlaneVector, StoredFormIsTwoRealsInFieldOrder) {
    using namespace streamtest;
    const s_point p = P("-0.5", "3");
    const Bytes bytes = WriteTwoPass([&](QDWriteFile& f) { p.Write(f); });
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes[0], 0x05);
    EXPECT_EQ(bytes[12], 0x03);
    Reader r(bytes);
    s_point q;
    q.Read(r.file);
    EXPECT_TRUE(p == q);
}

TEST(SpaceVector, ThresholdsAndPerpendicular) {
    s_vector3D tiny(R("1E-6"), R("0"), R("0"));
    tiny.normalise();
    EXPECT_EQ(S(tiny.x), "1E-6");
    s_vector3D v(R("3"), R("0"), R("4"));
    v.normalise();
    EXPECT_TRUE(Near(v.x, "0.6") && Near(v.z, "0.8"));
    EXPECT_EQ(s_vector3D(R("2"), R("1"), R("1")).mincomponent(), 1);
    EXPECT_EQ(s_vector3D(R("2"), R("1"), R("-3")).maxcomponent(), 2);
    EXPECT_EQ(S(s_vector3D(R("2"), R("1"), R("1")).component(3)), "0");
    const s_vector3D p = s_vector3D(R("0"), R("0"), R("5")).perpendicular();
    EXPECT_EQ(S(p.x), "0");
    EXPECT_EQ(S(p.y), "-1");
    EXPECT_EQ(S(p.z), "0");
    const s_vector3D z = s_vector3D().perpendicular();
    EXPECT_EQ(S(z.x) + S(z.y) + S(z.z), "000");
    const s_vector3D c = s_vector3D(R("1"), R("0"), R("0")) ^ s_vector3D(R("0"), R("1"), R("0"));
    EXPECT_EQ(S(c.z), "1");
}

TEST(PlaneLine, NormaliseKeepsSigns) {
    const struct {
        const char *a, *b, *c, *na, *nb, *nc;
    } cases[] = {{"3", "4", "10", "0.6", "0.8", "2"},
                 {"-3", "-4", "10", "-0.6", "-0.8", "2"},
                 {"0", "0", "5", "0", "0", "5"}};
    for (const auto& c : cases) {
        s_line l(R(c.a), R(c.b), R(c.c));
        l.normalise();
        EXPECT_TRUE(Near(l.a, c.na) && Near(l.b, c.nb) && Near(l.c, c.nc)) << c.a << " " << c.b << " " << c.c;
    }
    const s_line n = -s_line(R("1"), R("2"), R("3"));
    EXPECT_EQ(S(n.a) + S(n.b) + S(n.c), "-1-2-3");
}

TEST(PlaneLine, EquationTexts) {
    const struct {
        const char *a, *b, *c;
        std::string homogeneous, slope;
    } cases[] = {
        {"-2", "1", "-1", "-2" + kTimes + "x+1" + kTimes + "y-1=0", "y=2" + kTimes + "x+1"},
        {"1", "1", "0", "1" + kTimes + "x+1" + kTimes + "y=0", "y=-x"},
        {"-1", "1", "3", "-1" + kTimes + "x+1" + kTimes + "y+3=0", "y=x-3"},
        {"0", "2", "-5", "2" + kTimes + "y-5=0", "y=2.5"},
        {"4", "0", "-2", "4" + kTimes + "x-2=0", "x=0.5"},
        {"2", "-3", "0", "2" + kTimes + "x-3" + kTimes + "y=0", "y=0.6667" + kTimes + "x"},
        {"0", "1", "-4", "1" + kTimes + "y-4=0", "y=4"},
        {"1", "0", "0", "1" + kTimes + "x=0", "x=0"},
        {"0", "0", "7", "+7=0", ""},
        // Small and large numbers read with the calculator's exponent sign.
        {"1E-11", "0.00001", "1", "1\xEE\x03\xEC\xEB" "5" + kTimes + "y+1=0", ""},
        {"1", "1E-12", "2", "1" + kTimes + "x+2=0", "x=-2"},
    };
    for (const auto& c : cases) {
        s_line l(R(c.a), R(c.b), R(c.c));
        EXPECT_EQ(Text(l.equation_as_string(0)), c.homogeneous) << c.a << " " << c.b << " " << c.c;
        if (!c.slope.empty()) {
            EXPECT_EQ(Text(l.equation_as_string(1)), c.slope) << c.a << " " << c.b << " " << c.c;
        }
    }
}

TEST(PlaneCircle, TripleAndEquation) {
    const s_vector3D v = s_circle(s_vector3D(R("1"), R("2"), R("3"))).as_vector3D();
    EXPECT_EQ(S(v.x) + " " + S(v.y) + " " + S(v.z), "1 2 -4");
    EXPECT_EQ(Text(s_circle(R("1"), R("-2"), R("3")).equation_as_string(0)),
              "x^2+y^2-2" + kTimes + "x+4" + kTimes + "y-4=0");
    EXPECT_EQ(Text(s_circle().equation_as_string(1)), "x^2+y^2-1=0");
}

} // namespace
