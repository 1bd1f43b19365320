#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/geometry-objects/Alg2Geom.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Nodes.h"
#include "cas/support/CasTestText.h"
#include "cas/support/NumericFixture.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"

namespace {

std::string A2gNumber(const obcd& v) {
    char t[QD_TEXT_SIZE];
    QD_15digit_OBC(&v, t, sizeof t);
    return t;
}

class Alg2GeomTest : public castest::NumericTest {
protected:
    // The record of a text, parsed without evaluation into a caller-owned tree.
    static Alg2GeomRecord Of(const std::string& text, bool asGraphs = false, bool equationAsConic = false) {
        alg_expr_node* tree = nullptr;
        int position = 0;
        EXPECT_EQ(extern_parse_process(text.c_str(), &tree, &position), 0) << text;
        return alg2geom(tree, asGraphs, equationAsConic);
    }
    // "kind: slot, slot, ..." for the number kinds, "kind: tree[; tree]" for
    // the others; the record is released.
    static std::string Shown(Alg2GeomRecord r) {
        std::string s = std::to_string(r.kind);
        const int numbers = r.kind == a2g::kLine ? 3 : r.kind == a2g::kConic ? 6 : r.kind == a2g::kPoint ? 2 : 0;
        for (int i = 0; i < numbers; ++i) s += (i ? "," : ": ") + A2gNumber(Alg2GeomSlot(r, i));
        if (HasExp0(r.kind)) s += ": " + castest::Text(Alg2GeomTree(r, 0));
        if (HasExp1(r.kind)) s += "; " + castest::Text(Alg2GeomTree(r, 1));
        Alg2GeomRelease(r);
        return s;
    }
};

// Guards the detection of every kind from its expression: lines from one
// or two unknowns and from a constant, conics, function and polar graphs,
// parametric curves, points, polygons and data plots, and kind 0 for what
// describes none.
TEST_F(Alg2GeomTest, KindsFromExpressions) {
    struct Row {
        const char* text;
        const char* shown;
    };
    for (const Row& row : std::vector<Row>{
             {"2x+1", "1: 2,-1,1"},
             {"2x+1=0", "1: 2,0,1"},
             {"3", "1: 0,-1,3"},
             {"y=3", "1: 0,1,-3"},
             {"2x+3y=6", "1: 2,3,-6"},
             {"x^2+y^2=4", "3: 1,1,0,0,0,-4"},
             {"x*y+x=1", "3: 0,0,1,1,0,-1"},
             {"y=x^2", "4: (^ x 2)"},
             {"x^3", "4: (^ x 3)"},
             {"y=2x^2+1", "4: (+ 1 (* 2 (^ x 2)))"},
             {"r=2\xED\x6E", "5: (* 2 \xED\x6E)"},
             {"sin(\xED\x6E)", "5: (#21 \xED\x6E)"},
             {"[[1][2]]", "7: 1,2"},
             {"[[1,2]]", "7: 1,2"},
             {"[[t][t^2]]", "6: t; (^ t 2)"},
             {"[[1,2,3][4,5,6]]", "9: (#129 (#129 1 2 3) (#129 4 5 6))"},
             {"[[1,2][3,4][5,6]]", "10: (#129 (#129 1 2) (#129 3 4) (#129 5 6))"},
             {"[[1,2][3,4]]", "0"},
             {"x^2+a", "0"},
             {"x<1", "0"},
             {"{1,2}", "0"},
             {"x+\xEE\x01", "0"},
             {"x^2+y^3=1", "0"},
         }) {
        EXPECT_EQ(Shown(Of(row.text)), row.shown) << row.text;
    }
}

// Guards the two switches: graphs only, and y = f(x) of degree 2 read as a
// conic.
TEST_F(Alg2GeomTest, GraphAndConicSwitches) {
    EXPECT_EQ(Shown(Of("2x+1", true)), "4: (+ 1 (* 2 x))");
    EXPECT_EQ(Shown(Of("y=x^2", false, true)), "3: -1,0,0,0,1,0");
    EXPECT_EQ(Shown(Of("y=2x+1", true)), "4: (+ 1 (* 2 x))");
}

// Guards the readers of polygons and data plots and the tree ownership of
// every kind.
TEST_F(Alg2GeomTest, PolygonAndDataPlotReaders) {
    Alg2GeomRecord polygon = Of("[[1,2,3][4,5,6]]");
    ASSERT_EQ(get_polygon_size(&polygon), 3);
    EXPECT_EQ(Shown(get_polygon_point(&polygon, 2)), "7: 3,6");
    EXPECT_EQ(Shown(get_polygon_point(&polygon, 3)), "0");
    EXPECT_EQ(Shown(get_polygon_point(&polygon, -1)), "0");
    EXPECT_EQ(get_dataplot_size(&polygon), 0);
    Alg2GeomRelease(polygon);
    Alg2GeomRecord plot = Of("[[1,2][3,4][5,1/2]]");
    ASSERT_EQ(get_dataplot_size(&plot), 3);
    EXPECT_EQ(Shown(get_dataplot_point(&plot, 2)), "7: 5,0.5");
    EXPECT_EQ(get_polygon_size(&plot), 0);
    Alg2GeomRelease(plot);
    for (int kind = -1; kind <= 11; ++kind) {
        const bool tree = kind == 4 || kind == 5 || kind == 6 || kind == 9 || kind == 10;
        EXPECT_EQ(HasExp0(kind), tree ? 1 : 0) << kind;
        EXPECT_EQ(HasExp1(kind), kind == 6 ? 1 : 0) << kind;
    }
}

// Guards the angle unit of the geometry graphs: in degrees the function is
// analysed with the degree rewriting and comes back in x.
TEST_F(Alg2GeomTest, DegreeGraphsComeBackInX) {
    const int saved = GetGSETUP_FLAG(GSETUP_ANGLE);
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    const std::string shown = Shown(Of("sin(x)"));
    SetGSETUP_FLAG(GSETUP_ANGLE, saved);
    EXPECT_EQ(shown, "4: (#21 x)");
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), saved);
}

// Mended: inside an open CAS calculation the caller's trees survive the
// call.
TEST_F(Alg2GeomTest, AnOpenCalculationKeepsItsTrees) {
    std::string kept;
    const int code = alg_run_guarded([&] {
        alg_expr_node* mine = alg_create_binary(TAG_PLUS, alg_default_var(), alg_two());
        Alg2GeomRecord r = Of("2x+1");
        EXPECT_EQ(r.kind, a2g::kLine);
        // A reset heap would hand the caller's nodes out again here.
        alg_expr_node* other = alg_create_binary(TAG_TIMES, alg_from_short(7), alg_from_short(9));
        kept = castest::Text(mine);
        alg_delete(other);
        alg_delete(mine);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(kept, "(+ x 2)");
}

} // namespace
