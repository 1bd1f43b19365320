// Function, polar and parametric graph objects of a differential-equation
// graph: kinds changed with their default intervals (a full turn for
// polar, 0 .. 1 for parametric), texts kept across kinds, the graph-object
// page (ten objects at most, new ones switched off), and y = f(x) pasted as
// a function object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/GObListDocument.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldPaste.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GGraphFunctions.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"

using namespace diffeqtest;

namespace {

// Exercises graph objects from two sides. The first tests call free functions that build a new
// object from an old one or from four texts, and own each result in a unique_ptr. The later ones
// put objects into a page or a graph and look at them through it. Most results are compared
// through one joined string of an object's four texts. The angle unit is a global setting that the
// polar defaults depend on, so the fixture saves it before each test and restores it afterwards.
class GraphObjects : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        Qd_SetLangNo(1);
        saved = GetGSETUP_FLAG(GSETUP_GEOMETRY2);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_GEOMETRY2, saved);
        castest::NumericTest::TearDown();
    }
    // Joins the four texts with bars so that empty ones still show: a polar x^2 in degrees gives
    // "x^2||0|360", with formula, unused text, minimum and maximum in that order, and a plain
    // function gives "x+2|||".
    static std::string Texts(ggraph* g) {
        QDString t[4];
        GFunctionTexts(g, t);
        return std::string(t[0].Text()) + "|" + t[1].Text() + "|" + t[2].Text() + "|" + t[3].Text();
    }
    int saved = 0;
};

} // namespace

// Stored graph angle 2 is degrees, 1 radians, 3 grads.
TEST_F(GraphObjects, AFunctionTurnsPolarOverAFullTurnOfTheAngleUnit) {
    const struct {
        int stored;
        const char* texts;
    } cases[] = {
        {1, "x^2||0|6.283185307"},
        {2, "x^2||0|360"},
        {3, "x^2||0|400"},
    };
    // One source serves all three cases, because a change of kind returns a separate object and
    // leaves this one as it was.
    std::unique_ptr<ggraph> f(new gfunction(QDString("x^2")));
    for (const auto& c : cases) {
        // The unit must be set before the change, since the upper limit is worked out during it:
        // stored 2 gives 360.
        SetGSETUP_FLAG(GSETUP_GEOMETRY2, c.stored);
        std::unique_ptr<ggraph> polar(ChangeGFunctionType(f.get(), gtype::kPolar));
        ASSERT_NE(polar, nullptr);
        EXPECT_EQ(polar->type(), gtype::kPolar);
        EXPECT_EQ(Texts(polar.get()), c.texts) << c.stored;
    }
    EXPECT_EQ(ChangeGFunctionType(f.get(), gtype::kFunction), nullptr) << "its own kind";
    EXPECT_EQ(ChangeGFunctionType(nullptr, gtype::kPolar), nullptr);
}

TEST_F(GraphObjects, APolarGraphTurnsParametricKeepingItsFormula) {
    SetGSETUP_FLAG(GSETUP_GEOMETRY2, 1);
    // The interval 0 .. 3 differs from the parametric default, so finding 0 .. 1 after the change
    // proves that the limits were replaced and not carried over.
    const QDString texts[4] = {QDString("1+cos(\xED\x6E)"), QDString(""), QDString("0"), QDString("3")};
    std::unique_ptr<ggraph> polar(CreateGFunction(gtype::kPolar, texts));
    ASSERT_NE(polar, nullptr);
    std::unique_ptr<ggraph> curve(ChangeGFunctionType(polar.get(), gtype::kParametric));
    ASSERT_NE(curve, nullptr);
    QDString t[4];
    GFunctionTexts(curve.get(), t);
    EXPECT_EQ(std::string(t[0].Text()), std::string(texts[0].Text())) << "r becomes x(t)";
    EXPECT_EQ(std::string(t[2].Text()) + ".." + t[3].Text(), "0..1");
    // A text typed in column 1 is y(t); column 2 t min.
    std::unique_ptr<ggraph> edited(ChangeGFunctionEquation(curve.get(), QDString("t^2"), 1));
    ASSERT_NE(edited, nullptr);
    GFunctionTexts(edited.get(), t);
    EXPECT_EQ(std::string(t[1].Text()), "t^2");
    // Columns count from 0, so -1 names no text and yields null instead of an object.
    EXPECT_EQ(ChangeGFunctionEquation(curve.get(), QDString("t"), -1), nullptr);
}

// Objects typed on the page's last line start switched off; an eleventh
// is refused; deleting takes the object out of the graph.
TEST_F(GraphObjects, ThePageHoldsTenObjectsAtMost) {
    auto* main = new VFieldDocument();
    PQDDocument held(main);
    auto* page = new GObListDocument(main);
    // Handles are released in reverse order of declaration, so the page goes before the document
    // it was built on.
    PQDDocument pageHeld(page);
    for (int line = 1; line <= 10; ++line) {
        ASSERT_TRUE(page->CanAddToEnd()) << line;
        // Lines count from 1, and writing to the line just past the last one appends an object.
        page->SetExpression(QDExpression(("x+" + std::to_string(line)).c_str(), 0), line, 0, true);
        ASSERT_EQ(page->GetCount(), line);
        EXPECT_FALSE(page->ObjectAt(line)->visible()) << "new objects start off";
    }
    EXPECT_FALSE(page->CanAddToEnd());
    // The refusal gives no result to test, so the unchanged count has to show it.
    page->SetExpression(QDExpression("x+11", 0), 11, 0, true);
    EXPECT_EQ(page->GetCount(), 10);
    page->SelectAt(true, 3);
    EXPECT_TRUE(page->ObjectAt(3)->visible());
    EXPECT_TRUE(page->ChangeGraphType(3, gtype::kParametric));
    EXPECT_EQ(page->GetGraphType(3), gtype::kParametric);
    // The object is fetched again, because a change of kind may put a new one in its place.
    EXPECT_TRUE(page->ObjectAt(3)->visible()) << "the switch stays with a new kind";
    EXPECT_TRUE(page->DeleteExpression(1, -1));
    EXPECT_EQ(page->GetCount(), 9);
    EXPECT_EQ(Texts(page->ObjectAt(1)), "x+2|||");
}

TEST_F(GraphObjects, PastingYEqualsAddsAFunctionAndKeepsTheEquations) {
    VFieldGraph g;
    ASSERT_TRUE(PasteIntoVFieldGraph(g, "x-y"));
    ASSERT_TRUE(PasteIntoVFieldGraph(g, "y=sin(x)"));
    ASSERT_NE(g.GetGGraphObject(0), nullptr);
    EXPECT_EQ(g.GetGGraphObject(0)->type(), gtype::kFunction);
    // The leading "y=" decides where the text goes and is dropped from the stored formula. Indexes
    // here count from 0, unlike the lines of the page.
    EXPECT_EQ(Texts(g.GetGGraphObject(0)), "sin(x)|||");
    EXPECT_EQ(std::string(g.GetVGraphEquation(0)->expression.AsString().Text()), "x-y");
}
