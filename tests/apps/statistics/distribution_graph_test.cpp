// The distribution graphs' pieces that do not need a window: the operation
// table, the degrees of freedom read or derived, the F density's beta term
// and the texts the graphs are made of. (The graphs themselves are drawn by
// the wizard's tests through its graph button.)
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StatListFixture.h"
#include "apps/statistics/Distribution.h"

namespace {

// Result lines and arguments by label.
class Lines : public DistributionSource {
public:
    std::map<std::string, std::string> results, arguments;
    QDString ResultText(const QDString& label) override { return Find(results, label); }
    QDString ArgumentText(const QDString& label, int) override { return Find(arguments, label); }
    int Condition() override { return 0; }
    int FileArgInfo(int, unsigned char*, unsigned char*) override { return 0; }
    int OptionalListInfo(int, unsigned char*, unsigned char*) override { return 0; }

private:
    static QDString Find(const std::map<std::string, std::string>& m, const QDString& label) {
        const auto it = m.find(label.Text());
        return QDString(it == m.end() ? "" : it->second.c_str());
    }
};

using DistributionGraph = statlisttest::StatListTest;

TEST_F(DistributionGraph, OperationsMapToTheirDistributionAndGraphKinds) {
    struct Case {
        int op, type, graph;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{6, 2, 9}, Case{8, 4, 1}, Case{9, 8, 0}, Case{10, 0, 0},
                          Case{19, 1, 8}, Case{33, 0, 0}, Case{53, 9, 2}, Case{55, 0, 0}, Case{56, 3, 0}}) {
        int type = -1, graph = -1;
        ASSERT_TRUE(FindOperation(c.op, type, graph)) << c.op;
        EXPECT_EQ(type, c.type) << c.op;
        EXPECT_EQ(graph, c.graph) << c.op;
    }
    int type = 0, graph = 0;
    EXPECT_FALSE(FindOperation(57, type, graph));
    EXPECT_FALSE(FindOperation(-1, type, graph));
    DistributionFactory factory;
    EXPECT_EQ(factory.MakeDistribution(kDistNone, kGraphTest, nullptr), nullptr);
}

TEST_F(DistributionGraph, TheDegreesOfFreedomFallBackOnTheSampleSize) {
    Lines lines;
    TDistribution t(kDistT, kGraphTest, &lines);
    lines.results = {{"df", "7"}};
    EXPECT_STREQ(t.GetDOF().Text(), "7");
    for (const char* missing : {"Undefined", "Error", ""}) {
        lines.results = {{"df", missing}, {"n", "12"}};
        EXPECT_STREQ(t.GetDOF().Text(), "11.0") << missing;
    }
    // An argument serves when no result line has the label.
    lines.results = {};
    lines.arguments = {{"df", "4"}};
    EXPECT_STREQ(t.GetDOF().Text(), "4");
}

TEST_F(DistributionGraph, TheFBetaTermOfOneDegreeOfFreedomIsTheLogarithmOfPi) {
    EXPECT_STREQ(FDistribution::GetFGraphBetaLogarithm(QDString("1.0"), QDString("1.0")).Text(), "log(\xEE\x04)");
    // A Norm text "1" is no Fix text: the general term.
    const std::string general = FDistribution::GetFGraphBetaLogarithm(QDString("1"), QDString("1")).Text();
    EXPECT_EQ(general.rfind("(", 0), 0u);
    EXPECT_NE(general.find("/ln(10))"), std::string::npos);
    // ln B(1/2, 1/2) = ln π either way.
    EXPECT_NEAR(std::stod(general.substr(1)), 1.1447298858, 1e-9);
}

TEST_F(DistributionGraph, TextsAndValues) {
    EXPECT_STREQ(SubstituteChar("#+#", '#', QDString("3")).Text(), "3+3");
    EXPECT_STREQ(SubstituteChar("x+1", '#', QDString("3")).Text(), "x+1");
    EXPECT_STREQ(ConvertLnStringToLog(QDString("2")).Text(), "(2/ln(10))");
    EXPECT_STREQ(QDString(StrToOBCD(""), 0).Text(), "Undefined");
    EXPECT_STREQ(QDString(StrToOBCD("2*3+1"), 0).Text(), "7");
    for (int c : {0, 53}) EXPECT_TRUE(IsTwoTailed(c)) << c;
    for (int c : {1, 2, 52, 54}) EXPECT_FALSE(IsTwoTailed(c)) << c;
    EXPECT_TRUE(NeedsLeftTail(52));
    EXPECT_FALSE(NeedsLeftTail(2));
    EXPECT_TRUE(NeedsRightTail(54));
    EXPECT_FALSE(NeedsRightTail(1));
}

} // namespace
