// The critical-point search against a scripted CAS: the commands it builds,
// the points it keeps, the ranges it derives and the errors it gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "../graph-app/GraphAppFixture.h"
#include "../graph/GraphTestSupport.h"
#include "SummaryCasFake.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/table/SolveDerivative.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

using graphtest::BcdOf;
using graphtest::TextOf;
using tabletest::A;
using tabletest::E;
using tabletest::FakeCas;

namespace {

const std::string kSqrt = "\xEE\x50";

// What one search returned. The starting values cannot be mistaken for results: 0 is a valid code
// and a valid undefinedWindow, so both begin at -1.
struct Outcome {
    int code = -1;
    std::string f, d1, d2, list;
    int count = -1;
    std::string lo = "unset", hi = "unset";
    int undefinedWindow = -1;
};

// Tests declare a FakeCas and script its answers by exact command text, so a change in how the
// search words a command shows up as a missing answer. Each test starts with a defined window from
// -10 to 10 and the summary flags at 0.
class Search : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        graphtest::ViewWindowMemory::Prepare(1);
        // The current values are kept before the lines below overwrite them, and TearDown writes
        // them back.
        for (int flag : {GSETUP_SUMMARY_TABLE, GSETUP_SUMMARY_LIST_SET})
            saved.push_back({flag, GetGSETUP_FLAG(flag)});
        SetGSETUP_FLAG(GSETUP_SUMMARY_TABLE, 0);
        SetGSETUP_FLAG(GSETUP_SUMMARY_LIST_SET, 0);
        Window("-10", "10");
    }
    void TearDown() override {
        for (auto [flag, value] : saved)
            SetGSETUP_FLAG(flag, value);
        GraphAppTest::TearDown();
    }
    // A defined view window over xmin..xmax.
    static void Window(const char* xmin, const char* xmax) {
        using M = graphtest::ViewWindowMemory;
        M::store(0, xmin);
        M::store(1, xmax);
        // Slot 3 holds the width divided by 308, so it has to be worked out again whenever the
        // ends change; for -10 to 10 it is 20/308.
        M::store(3, graphbcd::Div(graphbcd::Sub(BcdOf(xmax), BcdOf(xmin)), graphbcd::Num(308)));
        SetUndefined(0);
    }
    static Outcome Run(const std::string& f, int second = 0) {
        Outcome o;
        QDString text(f.c_str()), d1, d2, list;
        // A marker that no test expects as a bound. If lo or hi still reads -12345 after the call,
        // the search did not write it, and the outcome says "unset".
        const obcd unset = BcdOf("-12345");
        obcd lo = unset, hi = unset;
        o.code = SolveDerivative(text, d1, d2, list, o.count, lo, hi, o.undefinedWindow, second);
        o.f = text.Text();
        o.d1 = d1.Text();
        o.d2 = d2.Text();
        o.list = list.Text();
        if (TextOf(lo) != TextOf(unset))
            o.lo = TextOf(lo);
        if (TextOf(hi) != TextOf(unset))
            o.hi = TextOf(hi);
        return o;
    }
    // The answers for x^2 on -10..10 up to the restriction.
    static void Square(FakeCas& cas) {
        // Error 18 from a solve counts as no solution, and the search goes on. RealWhere makes the
        // function real at both window ends, so these pass the imaginary-part check and join the
        // candidate 0.
        cas.On("simplify(diff(x^2,x,1))", A("2x"))
            .On("solve(2x,x)", A("{x=0}"))
            .On("solve(denominator(tCollect(x^2)),x)", E(18))
            .On("dim({x=0})", A("1"))
            .On("subList({x=0},1,1)", A("{x=0}"))
            .On("dim({-10,0,10})", A("3"))
            .On("x^2|x=-10", A("100"))
            .On("x^2|x=0", A("0"))
            .On("x^2|x=10", A("100"))
            .RealWhere("x^2", [](double) { return true; });
    }

private:
    std::vector<std::pair<int, int>> saved;
};

TEST_F(Search, SquareOnADefinedWindowKeepsThePointAndBothEnds) {
    FakeCas cas;
    Square(cas);
    // The solution comes first and the window's ends after it; the CAS's restriction returns them
    // in order.
    cas.On("rangeAppoint({0,-10,10},-10,10)", A("{-10,0,10}"));
    const Outcome o = Run("x^2");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.list, "{-10,0,10}");
    EXPECT_EQ(o.count, 3);
    EXPECT_EQ(o.d1, "2x");
    EXPECT_EQ(o.undefinedWindow, 0);
    // The view window's range stays: lo and hi are not written.
    EXPECT_EQ(o.lo, "unset");
    EXPECT_EQ(o.hi, "unset");
    // The derivative is taken with the verification flag, in this order.
    ASSERT_GE(cas.asked.size(), 3u);
    EXPECT_EQ(cas.asked[0], "simplify(diff(x^2,x,1))");
    // Index 0 is the same question as in asked, so the two lists have to be read in step.
    EXPECT_EQ(cas.verified[0], 1);
    EXPECT_EQ(cas.asked[1], "solve(2x,x)");
    EXPECT_EQ(cas.asked[2], "solve(denominator(tCollect(x^2)),x)");
    EXPECT_TRUE(cas.Asked("approx(im(x^2|x=-10))"));
    EXPECT_TRUE(cas.Asked("approx(im(x^2|x=10))"));
}

TEST_F(Search, UndefinedWindowDerivesTheRange) {
    // With the window undefined, the ends are no candidates and the search has to write lo and hi
    // itself.
    SetUndefined(1);
    {
        // One point: 7.7 either side.
        FakeCas cas;
        Square(cas);
        // The literal is split before 100 because a hex escape takes in every hex digit that
        // follows it.
        cas.On("rangeAppoint({0},-1\xEE\x03" "100,1\xEE\x03" "100)", A("{0}")).On("dim({0})", A("1"));
        const Outcome o = Run("x^2");
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.list, "{0}");
        EXPECT_EQ(o.undefinedWindow, 1);
        EXPECT_EQ(o.lo, TextOf(BcdOf("-7.7")));
        EXPECT_EQ(o.hi, TextOf(BcdOf("7.7")));
        // The window's ends are no candidates now.
        EXPECT_FALSE(cas.Asked("approx(im(x^2|x=-10))"));
    }
    {
        // Two points: one gap beyond each, the f'' equation merged in.
        FakeCas cas;
        // The second argument of Run asks for f'' too. Its solution is appended to those of f',
        // giving -1, 1, 0, and the restriction sorts them.
        cas.On("simplify(diff(x^3-3x,x,1))", A("3x^2-3"))
            .On("simplify(diff(x^3-3x,x,2))", A("6x"))
            .On("solve(3x^2-3,x)", A("{x=-1,x=1}"))
            .On("solve(6x,x)", A("{x=0}"))
            .On("solve(denominator(tCollect(x^3-3x)),x)", E(18))
            .On("dim({x=-1,x=1,x=0})", A("3"))
            .On("subList({x=-1,x=1,x=0},1,1)", A("{x=-1}"))
            .On("subList({x=-1,x=1,x=0},2,2)", A("{x=1}"))
            .On("subList({x=-1,x=1,x=0},3,3)", A("{x=0}"))
            .On("rangeAppoint({-1,1,0},-1\xEE\x03" "100,1\xEE\x03" "100)", A("{-1,0,1}"))
            .On("dim({-1,0,1})", A("3"))
            .On("x^3-3x|x=-1", A("2"))
            .On("x^3-3x|x=0", A("0"))
            .On("x^3-3x|x=1", A("-2"));
        const Outcome o = Run("x^3-3x", 1);
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.d2, "6x");
        EXPECT_EQ(o.list, "{-1,0,1}");
        EXPECT_EQ(o.count, 3);
        // The gap between neighbouring points is 1, so the range runs from -1 - 1 = -2 to 1 + 1 =
        // 2.
        EXPECT_EQ(o.lo, TextOf(BcdOf("-2")));
        EXPECT_EQ(o.hi, TextOf(BcdOf("2")));
    }
}

TEST_F(Search, RestrictionFallsBackOnTheAngleUnitsRange) {
    SetUndefined(1);
    struct Case {
        int unit;
        const char* bounds;
    };
    // For each angle unit, the bounds expected in the second restriction command. The first one,
    // with the very wide bounds, answers with error 43, and only then is the unit's own range
    // tried.
    const Case cases[] = {{0, "-540,540)"}, {1, "-3\xEE\x04,3\xEE\x04)"}, {2, "-600,600)"}};
    for (const Case& c : cases) {
        SetGSETUP_FLAG(GSETUP_ANGLE, c.unit);
        FakeCas cas;
        cas.On("simplify(diff(sin(x),x,1))", A("cos(x)"))
            .On("solve(cos(x),x)", A("{x=a}"))
            .On("solve(denominator(tCollect(sin(x))),x)", E(18))
            .On("dim({x=a})", A("1"))
            .On("subList({x=a},1,1)", A("{x=a}"))
            .On("rangeAppoint({a},-1\xEE\x03" "100,1\xEE\x03" "100)", E(43))
            .On(std::string("rangeAppoint({a},") + c.bounds, A("{-1,1}"))
            .On("dim({-1,1})", A("2"))
            .On("sin(x)|x=-1", A("-0.8"))
            .On("sin(x)|x=1", A("0.8"));
        const Outcome o = Run("sin(x)");
        EXPECT_EQ(o.code, 0) << c.unit;
        EXPECT_EQ(o.list, "{-1,1}") << c.unit;
        // The points -1 and 1 are 2 apart, so the lower end is -1 - 2 = -3. It follows from the
        // points kept and not from the fallback bounds.
        EXPECT_EQ(o.lo, TextOf(BcdOf("-3"))) << c.unit;
    }
}

TEST_F(Search, RealFilterKeepsUndefinedAndInfiniteValues) {
    SetUndefined(1);
    FakeCas cas;
    // Five candidates, one for each kind of value a point can have. The scripted value of g at
    // each decides whether it stays in the list.
    cas.On("simplify(diff(g(x),x,1))", A("h(x)"))
        .On("solve(h(x),x)", A("{x=1,x=2,x=3,x=4,x=5}"))
        .On("solve(denominator(tCollect(g(x))),x)", E(18))
        .On("dim({x=1,x=2,x=3,x=4,x=5})", A("5"))
        .Rule_([](const std::string& c, tabletest::Answer& out) {
            if (c.rfind("subList({x=1,x=2,x=3,x=4,x=5},", 0) != 0)
                return false;
            // The prefix compared above is 30 characters long, so position 30 holds the element
            // number. Element i is x=i, so that digit is also the answer.
            out = A(("{x=" + c.substr(30, 1) + "}").c_str());
            return true;
        })
        .On("rangeAppoint({1,2,3,4,5},-1\xEE\x03" "100,1\xEE\x03" "100)", A("{1,2,3,4,5}"))
        .On("dim({1,2,3,4,5})", A("5"))
        .On("g(x)|x=1", A("7"))                  // a number
        .On("g(x)|x=2", A("Undefined"))          // undefined: kept
        .On("g(x)|x=3", A("\xEE\x05"))           // infinity: kept
        .On("g(x)|x=4", E(17))                   // non-real: dropped
        .On("g(x)|x=5", A("i"));                 // complex: dropped
    const Outcome o = Run("g(x)");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.list, "{1,2,3}");
    // The count is that of the points kept, not the 5 the restriction returned.
    EXPECT_EQ(o.count, 3);
}

TEST_F(Search, EdgeSearchFindsTheRealDomainsEnd) {
    // sqrt(x) on -10..10 with no candidate: xmin is not real, so bisection
    // from -10 toward 10 finds 0 in front of the single value 10.
    FakeCas cas;
    const std::string f = kSqrt + "(x)";
    // Neither solve yields a point and f is not real at -10, so the end 10 is the only candidate
    // left.
    cas.On("simplify(diff(" + f + ",x,1))", A("1/(2" + kSqrt + "(x))"))
        .On("solve(1/(2" + kSqrt + "(x)),x)", E(18))
        .On("solve(denominator(tCollect(" + f + ")),x)", E(18))
        .On("rangeAppoint({10},-10,10)", A("{10}"))
        .On("dim({10})", A("1"))
        .On(f + "|x=10", A("3.16"))
        .RealWhere(f, [](double x) { return x >= 0; });
    const Outcome o = Run(f);
    EXPECT_EQ(o.code, 0);
    // Halving -10 to 10 gives 0, which is real, while the points below it are not. The edge goes
    // in front of 10 and raises the count from 1 to 2.
    EXPECT_EQ(o.list, "{0,10}");
    EXPECT_EQ(o.count, 2);
}

TEST_F(Search, BisectionAndProbing) {
    FakeCas cas;
    // The function is real from 3 upward, so a search between 0 and 8 has exactly one edge to
    // find.
    cas.RealWhere("g(x)", [](double x) { return x >= 3; });
    // Direction 0 walks from the non-real end toward the real one and
    // moves b; direction 1 the other way and moves a.
    obcd a = BcdOf("0"), b = BcdOf("8");
    EXPECT_TRUE(Sol_Search(QDString("g(x)"), a, b, 0));
    EXPECT_EQ(TextOf(a), "0");
    // 8/128 is the starting width after seven halvings, which bounds the distance from the true
    // edge.
    EXPECT_NEAR(std::atof(TextOf(b).c_str()), 3.0, 8.0 / 128);
    // The end returned lies on the real side: a value just below 3 would be near enough but could
    // not be used as a point.
    EXPECT_GE(std::atof(TextOf(b).c_str()), 3.0);
    // Here the real end 8 is passed first and the non-real 0 second, so it is the first argument
    // that moves toward 3.
    obcd c = BcdOf("8"), d = BcdOf("0");
    EXPECT_TRUE(Sol_Search(QDString("g(x)"), c, d, 1));
    EXPECT_NEAR(std::atof(TextOf(c).c_str()), 3.0, 8.0 / 128);
    // Nothing real on the way: false and the ends untouched.
    obcd e = BcdOf("-8"), g = BcdOf("-4");
    // The function is not real anywhere between -8 and -4, the end included.
    EXPECT_FALSE(Sol_Search(QDString("g(x)"), e, g, 0));
    EXPECT_EQ(TextOf(g), "-4");

    // Probing tries the grid's middle first, then the quarters.
    cas.asked.clear();
    obcd p{};
    EXPECT_TRUE(Sol_Anschk(QDString("g(x)"), BcdOf("0"), BcdOf("4"), p));
    // On 0 to 4 the middle is 2 and the quarters are 1 and 3. The first two are not real and 3 is,
    // so the probing stops after three questions.
    EXPECT_EQ(TextOf(p), "3");
    ASSERT_EQ(cas.asked.size(), 3u);
    EXPECT_EQ(cas.asked[0], "approx(im(g(x)|x=2))");
    EXPECT_EQ(cas.asked[1], "approx(im(g(x)|x=1))");
    // All 15 points fail: false.
    cas.asked.clear();
    EXPECT_FALSE(Sol_Anschk(QDString("g(x)"), BcdOf("-4"), BcdOf("0"), p));
    // 15 is 1 + 2 + 4 + 8, the points that four rounds of halving give. This is the most a failed
    // probe costs in CAS calls.
    EXPECT_EQ(cas.asked.size(), 15u);
}

TEST_F(Search, ListSourcesTakeTheValuesGiven) {
    // Source 3 names "list3"; the window counts as undefined and the range
    // follows the first and last values.
    SetGSETUP_FLAG(GSETUP_SUMMARY_TABLE, 3);
    FakeCas cas;
    cas.On("simplify(diff(x^2,x,1))", A("2x"))
        .On("rangeAppoint(list3,-1\xEE\x03" "100,1\xEE\x03" "100)", A("{-4,2}"))
        .On("dim({-4,2})", A("2"))
        .On("x^2|x=-4", A("16"))
        .On("x^2|x=2", A("4"));
    Outcome o = Run("x^2");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.undefinedWindow, 1);
    EXPECT_EQ(o.list, "{-4,2}");
    // The points -4 and 2 are 6 apart, so the range runs from -4 - 6 = -10 to 2 + 6 = 8.
    EXPECT_EQ(o.lo, TextOf(BcdOf("-10")));
    EXPECT_EQ(o.hi, TextOf(BcdOf("8")));
    EXPECT_FALSE(cas.Asked("solve(2x,x)"));

    // Source 7 with a chosen list: folder\name from "StupList".
    SetGSETUP_FLAG(GSETUP_SUMMARY_TABLE, 7);
    SetGSETUP_FLAG(GSETUP_SUMMARY_LIST_SET, 1);
    char sys[9] = "system", stup[9] = "StupList";
    // Four elements of 12 bytes each, of which the search reads element 2 as the folder and
    // element 3 as the list's name.
    ASSERT_EQ(ClibCreateList(sys, stup, 12, 4, 5), 0);
    // Arrays of exactly 12 bytes, since a whole element is copied from them; the bytes after the
    // text are zero.
    const char folder[12] = "main", name[12] = "pts";
    ASSERT_EQ(ClibSetListData("system", "StupList", 12, 2, 5, folder), 0);
    ASSERT_EQ(ClibSetListData("system", "StupList", 12, 3, 5, name), 0);
    // The other answers given to this fake above still hold, so only the restriction with the new
    // list name has to be added.
    cas.On("rangeAppoint(main\\pts,-1\xEE\x03" "100,1\xEE\x03" "100)", A("{-4,2}"));
    o = Run("x^2");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.list, "{-4,2}");

    // A name with no NUL in its 12 bytes, or one that would close the
    // command, is never pasted in: 4.
    for (const char* bad : {"abcdefghijkl", "a),1,2)+(b"}) {
        char element[12] = {};
        // The first name fills all 12 bytes and leaves no NUL. The second has 10 characters, so it
        // ends properly and must be refused for its brackets and commas.
        std::memcpy(element, bad, std::min<std::size_t>(std::strlen(bad), sizeof element));
        ASSERT_EQ(ClibSetListData("system", "StupList", 12, 3, 5, element), 0);
        // Without this the count below would include the questions of earlier runs.
        cas.asked.clear();
        EXPECT_EQ(Run("x^2").code, 4) << bad;
        EXPECT_EQ(cas.asked.size(), 1u) << bad; // the derivative only
    }
}

TEST_F(Search, Failures) {
    struct Case {
        const char* what;
        const char* command; // its answer replaced
        tabletest::Answer answer;
        int code;
    };
    // An answer without an error but marked as numeric. The search does not accept such a solution
    // list and gives 27.
    const tabletest::Answer numeric{0, "{x=0.7390851332}", true};
    // Error 1 is a break and comes back as 1 wherever it occurs. Other failures become 27, with
    // one exception: a time-out (29) while solving f' = 0 only loses those points, and the search
    // carries on with the window's ends. The same time-out in the denominator's solve is 27.
    const Case cases[] = {
        {"derivative breaks", "simplify(diff(x^2,x,1))", E(1), 1},
        {"derivative fails", "simplify(diff(x^2,x,1))", E(5), 27},
        {"derivative unevaluated", "simplify(diff(x^2,x,1))", A("diff(x^2,x,1)"), 27},
        {"derivative that would close the command", "simplify(diff(x^2,x,1))", A("2x),x)+(1"), 27},
        {"numeric solve", "solve(2x,x)", numeric, 27},
        {"solve time-out", "solve(2x,x)", E(29), 0},
        {"solve other error", "solve(2x,x)", E(5), 27},
        {"solve breaks", "solve(2x,x)", E(1), 1},
        {"denominator time-out", "solve(denominator(tCollect(x^2)),x)", E(29), 27},
        {"count breaks", "dim({x=0})", E(1), 1},
        {"element breaks", "subList({x=0},1,1)", E(1), 1},
        {"restriction breaks", "rangeAppoint({0,-10,10},-10,10)", E(1), 1},
        {"restriction not a list", "rangeAppoint({0,-10,10},-10,10)", A("rangeAppoint"), 27},
        {"restriction keeps a family", "rangeAppoint({0,-10,10},-10,10)", A("{constn(1)}"), 27},
        {"point value breaks", "x^2|x=0", E(1), 1},
        // A break while checking an end is a break, not a real point.
        {"real check breaks", "approx(im(x^2|x=-10))", E(1), 1},
    };
    for (const Case& c : cases) {
        FakeCas cas;
        cas.On(c.command, c.answer);
        Square(cas);
        // Set once before and once after the regular answers, so the replacement holds whichever
        // of two answers to one command the fake prefers.
        cas.On(c.command, c.answer);
        cas.On("rangeAppoint({0,-10,10},-10,10)", A("{-10,0,10}"));
        // The line above has just given the regular answer to the restriction, so the cases that
        // replace that very command must set theirs again.
        if (std::string(c.command).rfind("rangeAppoint", 0) == 0)
            cas.On(c.command, c.answer);
        // When solving f' = 0 times out there is no candidate 0, and the restriction is asked for
        // the two ends only.
        cas.On("rangeAppoint({-10,10},-10,10)", A("{-10,10}")).On("dim({-10,10})", A("2"));
        cas.fallBack = true;
        EXPECT_EQ(Run("x^2").code, c.code) << c.what;
    }
}

TEST_F(Search, TextsThatDoNotStandAloneNeverReachTheCas) {
    // Each text would be pasted between the brackets of a CAS command. A closing bracket too many
    // or a comma outside brackets would change the command's arguments, so such a text gives 27.
    for (const char* f : {"x)+(1", "x,1", "(x", "x^2))", "", "x\xEE\x0F" "a"}) {
        FakeCas cas;
        EXPECT_EQ(Run(f).code, 27) << f;
        // The check comes before the derivative, so not even the first command is sent.
        EXPECT_TRUE(cas.asked.empty()) << f;
    }
    // Commas are allowed inside braces and inside quotes, where they do not separate the arguments
    // of the enclosing command.
    for (const char* f : {"x^2", "sin(x)/(x-1)", "{1,2}x", "\"a,b\""})
        EXPECT_TRUE(ParsesAlone(QDString(f))) << f;
}

TEST_F(Search, NoPointAndTooManyPoints) {
    {
        // y = x with the range derived: nothing to derive it from.
        SetUndefined(1);
        FakeCas cas;
        // The derivative is the constant 1 and solving it gives no point. As the window's ends are
        // no candidates either, no range can be built.
        cas.On("simplify(diff(x,x,1))", A("1"))
            .On("solve(1,x)", E(18))
            .On("solve(denominator(tCollect(x)),x)", E(18));
        EXPECT_EQ(Run("x").code, 27);
        SetUndefined(0);
    }
    {
        // 31 real points left: 9.
        SetUndefined(1);
        FakeCas cas;
        std::string candidates = "{", values = "{";
        // Builds the solve's list "{x=1,x=2,...}" and the plain list "{1,2,...}" side by side. The
        // second must match, character for character, what the search makes of the first.
        for (int i = 1; i <= 31; ++i) {
            candidates += (i > 1 ? ",x=" : "x=") + std::to_string(i);
            values += (i > 1 ? "," : "") + std::to_string(i);
        }
        candidates += "}";
        values += "}";
        cas.On("simplify(diff(g(x),x,1))", A("h(x)"))
            .On("solve(h(x),x)", A(candidates.c_str()))
            .On("solve(denominator(tCollect(g(x))),x)", E(18))
            .On("rangeAppoint(" + values + ",-1\xEE\x03" "100,1\xEE\x03" "100)", A(values.c_str()))
            .Rule_([](const std::string& c, tabletest::Answer& out) {
                // Every point gets the value 1, so the filter for real values drops none and all
                // 31 are left.
                if (c.rfind("g(x)|x=", 0) != 0)
                    return false;
                out = A("1");
                return true;
            });
        cas.fallBack = true;
        const Outcome o = Run("g(x)");
        EXPECT_EQ(o.code, 9);
        // The count is written even though the search fails, so a caller has to look at the code
        // before using it.
        EXPECT_EQ(o.count, 31);
        SetUndefined(0);
    }
}

} // namespace

namespace {

// The same search with the CAS itself answering.
TEST_F(Search, WithTheCas) {
    // No FakeCas is declared in this test, so the commands reach the real CAS. The window is the
    // one from SetUp, and both its ends join the critical point 0.
    Outcome o = Run("x^2");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.list, "{-10,0,10}");
    EXPECT_EQ(o.count, 3);
    SetUndefined(1);
    o = Run("x^3-3x");
    EXPECT_EQ(o.code, 0);
    // The second derivative was not asked for, so 0 is not in the list. The gap is then 2 and not
    // 1, and the range becomes -1 - 2 = -3 to 1 + 2 = 3, wider than the -2 to 2 found with f''
    // merged in.
    EXPECT_EQ(o.list, "{-1,1}");
    EXPECT_EQ(o.lo, TextOf(BcdOf("-3")));
    EXPECT_EQ(o.hi, TextOf(BcdOf("3")));
    EXPECT_EQ(Run("x").code, 27);
}

} // namespace
