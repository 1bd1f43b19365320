// The curves of statistical graphs (regressions, normal distribution, the
// previous regression), normal probability plots, the hidden lists and the
// automatic view window around them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "StatListFixture.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/stat-engine/DrawStatGraph.h"
#include "apps/stat-engine/StatCalculation.h"
#include "system/SystemReals.h"

namespace {

using statlisttest::ListName;
using statlisttest::Shown;
using statlisttest::ToDouble;
using statlisttest::ToDoubles;

class StatGraphCurves : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        // The interval dialog answers OK with the values it was shown.
        statPreparationHooks().runInterval = [](bool) -> unsigned short { return 1002; };
    }
    void TearDown() override {
        DeleteDrawStatGraphData(&set);
        statPreparationHooks() = StatPreparationHooks{};
        StatListTest::TearDown();
    }
    bool Make() {
        DeleteDrawStatGraphData(&set);
        error = -1;
        return MakeDrawStatGraphData(&set, true, &error, false);
    }
    static double Real(unsigned char second) {
        const char name[3] = {'\xE4', static_cast<char>(second), 0};
        obcd v{};
        EXPECT_EQ(ReadSystemRealData(name, &v), 0);
        return ToDouble(v);
    }
    static void SetReal(unsigned short code, const char* value) {
        const obcd v = graphbcd::Text(value);
        ASSERT_TRUE(SystemVars::SetOBCD(code, &v));
    }
    // y of a curve's formula at x, evaluated as the graph engine draws it.
    static double CurveAt(const StatGraphData& d, double x) {
        auto* copy = new StatGraphData(d);
        GraphFunction curve(copy, 0, false, 0);
        obcd at = graphbcd::Text(std::to_string(x).c_str()), y{};
        EXPECT_EQ(curve.XY(y, at, 0, 0, 0), 0) << d.formula;
        return ToDouble(y);
    }
    static std::vector<double> Hidden(int n, bool y) {
        const char name[3] = {'\xE4', static_cast<char>(0x64 + 2 * (n - 1) + (y ? 1 : 0)), 0};
        std::vector<double> out;
        uint32_t size = 0, count = 0;
        unsigned char* data = nullptr;
        MCSDirEntry* entry = nullptr;
        if (ClibGetListInfo("system", name, &size, &data, &entry, &count) != 0) return {-999};
        for (uint32_t i = 0; i < count; ++i) {
            obcd v{};
            int type = 0;
            ClibGetListData("system", name, 12, i, &type, &v);
            out.push_back(ToDouble(v));
        }
        return out;
    }
    static CalcResression Record(std::vector<const char*> values) {
        CalcResression r{};
        for (size_t i = 0; i < values.size(); ++i) r.value[i] = graphbcd::Text(values[i]);
        return r;
    }

    StatGraphData** set = nullptr;
    int error = -1;
};

TEST_F(StatGraphCurves, EveryRegressionFormDrawsItsOwnFunction) {
    struct Case {
        short type;
        std::vector<const char*> record;
        double (*f)(double);
    };
    const Case cases[] = {
        {9, {"2", "1"}, [](double x) { return 2 * x + 1; }},
        {10, {"-0.5", "-3"}, [](double x) { return -0.5 * x - 3; }},
        {11, {"1", "-2", "3"}, [](double x) { return x * x - 2 * x + 3; }},
        {12, {"1", "0", "-1", "2"}, [](double x) { return x * x * x - x + 2; }},
        {13, {"0.5", "1", "0", "-1", "4"}, [](double x) { return 0.5 * std::pow(x, 4) + x * x * x - x + 4; }},
        {14, {"1.5", "-2"}, [](double x) { return 1.5 - 2 * std::log(x); }},
        {15, {"3", "-0.25"}, [](double x) { return 3 * std::exp(-0.25 * x); }},
        {16, {"2", "1.5"}, [](double x) { return 2 * std::pow(1.5, x); }},
        {17, {"2", "-1.5"}, [](double x) { return 2 * std::pow(x, -1.5); }},
        {18, {"2", "0.5", "-1", "3"}, [](double x) { return 2 * std::sin(0.5 * x - 1) + 3; }},
        {19, {"4", "-0.5", "10"}, [](double x) { return 10 / (1 + 4 * std::exp(0.5 * x)); }},
        // a + b·x keeps the slope first in its record, as y = ax + b does.
        {23, {"-2", "5"}, [](double x) { return 5 - 2 * x; }},
        // Coefficients far from 1, written in exponent form, are read back.
        {9, {"0.000000125", "-300000000000000000000"}, [](double x) { return 1.25e-7 * x - 3e20; }},
    };
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    SetGSETUP_FLAG(GSETUP_ANGLE, 1); // radians
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        StatGraphData d;
        d.graphType = c.type;
        const CalcResression r = Record(c.record);
        ASSERT_TRUE(DrawStatGraph::MakeFunction(c.type, &r, &d));
        for (double x : {0.5, 2.0, 3.25}) EXPECT_NEAR(CurveAt(d, x), c.f(x), 1e-9 * (1 + std::fabs(c.f(x)))) << x;
    }
    SetGSETUP_FLAG(GSETUP_ANGLE, angle);
    StatGraphData d;
    const CalcResression r = Record({"2", "1"});
    ASSERT_TRUE(DrawStatGraph::MakeFunction(9, &r, &d));
    EXPECT_EQ(d.formula, "2*x+1");
    // Another type, or a coefficient that is no number, writes nothing.
    EXPECT_FALSE(DrawStatGraph::MakeFunction(5, &r, &d));
    CalcResression bad = Record({"2"});
    Cal_setundef_OBC(&bad.value[1]);
    EXPECT_FALSE(DrawStatGraph::MakeFunction(9, &bad, &d));
    EXPECT_EQ(d.formula, "2*x+1");
}

TEST_F(StatGraphCurves, ThePreviousRegressionReadsTheStoredCoefficientsOfItsOwnType) {
    // y = ax + b stored with a = 2, b = 1; a + b·x stores the intercept as a.
    struct Case {
        int stored, asked;
        bool found;
        double slope, intercept;
    };
    const Case cases[] = {
        {3, 3, true, 2, 1},
        {3, 14, true, 2, 1},
        {14, 14, true, 1, 2},
        {14, 3, true, 1, 2},
        {5, 3, false, 0, 0},
        {3, 5, false, 0, 0},
    };
    SetReal(0xE486, "2");
    SetReal(0xE487, "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " asked as " << c.asked);
        ASSERT_TRUE(StatCalcData::SetCalcType(c.stored, 0));
        CalcResression r{};
        ASSERT_EQ(DrawStatGraph::SetSystemVariable(&r, c.asked), c.found);
        if (!c.found) continue;
        EXPECT_DOUBLE_EQ(ToDouble(r.value[0]), c.slope);
        EXPECT_DOUBLE_EQ(ToDouble(r.value[1]), c.intercept);
    }
    // A quadratic needs c too.
    ASSERT_TRUE(StatCalcData::SetCalcType(5, 0));
    CalcResression r{};
    SystemVars::DelFile(0xE488);
    EXPECT_FALSE(DrawStatGraph::SetSystemVariable(&r, 5));
    SetReal(0xE488, "3");
    EXPECT_TRUE(DrawStatGraph::SetSystemVariable(&r, 5));
}

TEST_F(StatGraphCurves, ThePreviousRegressionIsDrawnOrQuietlyLeftOut) {
    MakeList(ListName(1), {"1", "2", "3"});
    MakeList(ListName(2), {"3", "5", "7"});
    StatMCSSystemData previous;
    ASSERT_EQ(previous.ReadMCS(0), 0);
    previous.draw = 1;
    previous.type = 9;
    ASSERT_EQ(previous.SaveMCS(0), 0);
    SetReal(0xE486, "2");
    SetReal(0xE487, "1");

    // Stored by another calculation: no curve, no error, StatGraph1 drawn.
    ASSERT_TRUE(StatCalcData::SetCalcType(5, 0));
    Graph(1, 1);
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(set[0]->on, 0);
    EXPECT_EQ(set[1]->on, 1);
    EXPECT_TRUE(Shown().empty());

    ASSERT_TRUE(StatCalcData::SetCalcType(3, 0));
    Off(1);
    ASSERT_TRUE(Make()) << "the previous regression alone is something to draw";
    EXPECT_EQ(set[0]->on, 1);
    EXPECT_EQ(set[0]->formula, "2*x+1");
    EXPECT_EQ(set[0]->name, "y=2\xEE\x92x+1") << "shown with the multiplication sign";
    EXPECT_EQ(set[0]->colour, 0x633F);
}

TEST_F(StatGraphCurves, RegressionGraphsFitTheirDataAndFrameIt) {
    MakeList(ListName(1), {"0", "1", "2", "3", "10"});
    MakeList(ListName(2), {"1", "3", "5", "7", "21"});
    Graph(1, 9);
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(set[1]->name, "StatGraph1");
    EXPECT_NEAR(CurveAt(*set[1], 4), 9, 1e-9);
    // x 0..10 gives -1..11; y 1..21 widened by a fifth.
    EXPECT_DOUBLE_EQ(Real(0x1A), -1);
    EXPECT_DOUBLE_EQ(Real(0x1B), 11);
    EXPECT_DOUBLE_EQ(Real(0x1E), -3);
    EXPECT_DOUBLE_EQ(Real(0x1F), 25);
    EXPECT_EQ(Hidden(1, false), std::vector<double>{-999}) << "a regression leaves no hidden lists";

    // SinR and LogisticR take X and Y of one length only.
    MakeList(ListName(2), {"1", "3", "5", "7"});
    for (int type : {18, 19}) {
        Graph(1, type);
        EXPECT_FALSE(Make());
        EXPECT_EQ(error, 9);
    }
    // A calculation's own error is passed on (no fit through a single point).
    MakeList(ListName(1), {"1"});
    MakeList(ListName(2), {"1"});
    Graph(1, 11);
    EXPECT_FALSE(Make());
    EXPECT_NE(error, 0);
}

TEST_F(StatGraphCurves, TheNormalDistributionCurvePeaksOverTheMean) {
    MakeList(ListName(1), {"2", "4", "4", "4", "5", "5", "7", "9"}); // mean 5, σ 2
    Graph(1, 7);
    ASSERT_TRUE(Make()) << error;
    const double peak = 1 / (std::sqrt(2 * M_PI) * 2);
    ASSERT_EQ(set[1]->x.size(), 1u);
    EXPECT_NEAR(ToDouble(set[1]->x[0]), peak, 1e-12);
    EXPECT_NEAR(CurveAt(*set[1], 5), peak, 1e-12);
    EXPECT_NEAR(CurveAt(*set[1], 7), peak * std::exp(-0.5), 1e-12);
    EXPECT_NEAR(Hidden(1, false)[0], peak, 1e-12);
    // y from 0 to the peak, widened by a fifth.
    EXPECT_NEAR(Real(0x1E), -peak / 5, 1e-12);
    EXPECT_NEAR(Real(0x1F), peak * 6 / 5, 1e-12);

    MakeList(ListName(1), {"3", "3"});
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 53) << "no spread, no curve";
}

TEST_F(StatGraphCurves, ANormalProbabilityPlotPairsTheSortedDataWithNormalQuantiles) {
    MakeList(ListName(1), {"3", "1", "2"});
    Graph(1, 3);
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{1, 2, 3}));
    ASSERT_EQ(set[1]->y.size(), 3u);
    EXPECT_NEAR(ToDouble(set[1]->y[0]), -0.967421566, 1e-7);
    EXPECT_NEAR(ToDouble(set[1]->y[1]), 0, 1e-12);
    EXPECT_NEAR(ToDouble(set[1]->y[2]), 0.967421566, 1e-7);
    EXPECT_EQ(Hidden(1, false), ToDoubles(set[1]->x));
}

TEST_F(StatGraphCurves, PreparedPointsAreLeftAsTheHiddenListsOfTheirStatGraph) {
    MakeList(ListName(1), {"1", "2", "3"});
    MakeList(ListName(2), {"4", "5", "6"});
    MakeList(ListName(3), {"1", "0", "1"});
    Graph(1, 1);
    Graph(3, 2, 2, 1, 3);
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(Hidden(1, false), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Hidden(1, true), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(Hidden(3, false), (std::vector<double>{4, 6}));
    EXPECT_EQ(Hidden(3, true), (std::vector<double>{1, 3}));
    EXPECT_EQ(Hidden(2, false), std::vector<double>{-999});
    // A failed preparation leaves none.
    Graph(2, 1, 5, 1);
    EXPECT_FALSE(Make());
    EXPECT_EQ(Hidden(1, false), std::vector<double>{-999});
}

TEST_F(StatGraphCurves, TheAutomaticWindowGivesBarsTheirAxisAndLeavesBoxesYAlone) {
    // The interval dialog answers start 0, step 1. Bars 2, 2 and the empty
    // last one: y from 0 to 2 before the margins.
    statPreparationHooks().runInterval = [](bool) -> unsigned short {
        SetReal(0xE494, "0");
        SetReal(0xE495, "1");
        return 1002;
    };
    MakeList(ListName(1), {"0.5", "0.5", "1.5", "1.5"});
    Graph(1, 4);
    ASSERT_TRUE(Make()) << error;
    EXPECT_DOUBLE_EQ(Real(0x1E), -0.4);
    EXPECT_DOUBLE_EQ(Real(0x1F), 2.4);
    EXPECT_NEAR(Real(0xD0), 2.8 / 184, 1e-9);

    // Only box plots: x is framed and y is left as it was.
    SetReal(0xE41E, "-7");
    SetReal(0xE41F, "7");
    MakeList(ListName(1), {"1", "2", "3", "4", "5"});
    Graph(1, 5);
    ASSERT_TRUE(Make()) << error;
    EXPECT_DOUBLE_EQ(Real(0x1A), 0.6);
    EXPECT_DOUBLE_EQ(Real(0x1E), -7);
    EXPECT_DOUBLE_EQ(Real(0x1F), 7);

    // Data of a single x value: no range.
    MakeList(ListName(1), {"2", "2"});
    MakeList(ListName(2), {"1", "3"});
    Graph(1, 1);
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 53);
    // Bounds the view window cannot hold: the margins reach 1E998.
    MakeList(ListName(1), {"0", "9"});
    obcd huge = graphbcd::Text("9");
    for (int i = 0; i < 997; ++i) huge = graphbcd::Mul(huge, graphbcd::Num(10));
    const obcd negative = graphbcd::Sub(graphbcd::Num(0), huge);
    ASSERT_EQ(ClibSetListData("system", ListName(1).c_str(), 12, 0, MCS_TYPE_REAL, &negative), 0);
    ASSERT_EQ(ClibSetListData("system", ListName(1).c_str(), 12, 1, MCS_TYPE_REAL, &huge), 0);
    SetReal(0xE41A, "-5");
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 84);
    EXPECT_DOUBLE_EQ(Real(0x1A), -5) << "nothing stored";
}

TEST_F(StatGraphCurves, BoxValuesAreReadByWhatTheyAre) {
    // Nothing beyond the fences: a five-value box list, whose second value
    // is Q1, not a whisker end.
    MakeList(ListName(1), {"1", "2", "3", "4", "5"});
    Graph(1, 6);
    ASSERT_TRUE(Make()) << error;
    const auto box = [&](int kind) {
        obcd v{};
        return set[1]->GetMedBoxData(kind, &v) ? ToDouble(v) : -999.0;
    };
    EXPECT_EQ((std::vector<double>{box(1), box(2), box(3), box(4), box(5), box(6), box(7), box(8)}),
              (std::vector<double>{1, 1.5, 3, 4.5, 5, -999, -999, -999}));
    // The maximum alone beyond the upper fence: the whisker end is kept.
    MakeList(ListName(1), {"1", "2", "3", "4", "5", "30"});
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ((std::vector<double>{box(1), box(2), box(3), box(4), box(5), box(6), box(7)}),
              (std::vector<double>{1, 2, 3.5, 5, 30, -999, 5}));
    EXPECT_EQ(Hidden(1, false), (std::vector<double>{1, 2, 3.5, 5, 5, 30}));
    // Outliers of a ModBox are its hidden Y list, lower ones first.
    // Q1 1.5, Q3 7.5: the fences are -7.5 and 16.5.
    MakeList(ListName(1), {"-50", "-20", "1", "2", "3", "4", "5", "6", "7", "8", "30", "50"});
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(ToDoubles(set[1]->y), (std::vector<double>{-20, 30}));
}

// Settings made by a caller (the box plots of an analysis of variance):
// prepared into their own items, framed whatever the window setting says.
TEST_F(StatGraphCurves, SettingsOfACallerArePreparedAndFramedTheirOwnWay) {
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    MakeList(ListName(1), {"1", "2", "3", "4", "5"});
    MakeList(ListName(2), {"4", "6", "8", "10", "12"});
    StatMCSSystemData entries[3];
    for (int i = 0; i < 3; ++i) {
        entries[i].draw = 1;
        entries[i].type = 5;
        std::strcpy(entries[i].xFolder, "system");
        std::strcpy(entries[i].xName, ListName(i + 1).c_str());
        entries[i].fName[0] = 0;
    }
    entries[2].draw = 0;
    set = new StatGraphData*[10];
    for (int j = 0; j < 10; ++j) set[j] = new StatGraphData;
    ASSERT_EQ(PrepareStatGraphs(entries, set, 3), 0);
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{1, 1.5, 3, 4.5, 5}));
    EXPECT_EQ(ToDoubles(set[2]->x), (std::vector<double>{4, 5, 8, 11, 12}));
    EXPECT_EQ(set[3]->on, 0);
    EXPECT_EQ(Hidden(2, false), ToDoubles(set[2]->x));
    // x 1..12 with a tenth each side, although the window is the user's.
    EXPECT_DOUBLE_EQ(Real(0x1A), -0.1);
    EXPECT_DOUBLE_EQ(Real(0x1B), 13.1);

    // A histogram takes the stored start and step, up to its own maximum.
    SetReal(0xE494, "0");
    SetReal(0xE495, "2");
    entries[0].type = 4;
    ASSERT_EQ(PrepareStatGraphs(entries, set, 1), 0);
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{0, 2, 4, 6}));
    EXPECT_EQ(ToDoubles(set[1]->y), (std::vector<double>{1, 2, 2, 0}));

    // A missing list: the error is shown and nothing is left to draw.
    BMCSDeleteVariable("system", ListName(2).c_str());
    entries[0].type = 5;
    EXPECT_EQ(PrepareStatGraphs(entries, set, 2), 9);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Invalid Dimension"});
    EXPECT_EQ(set[1]->on, 0);
    EXPECT_EQ(Hidden(1, false), std::vector<double>{-999});
}

} // namespace
