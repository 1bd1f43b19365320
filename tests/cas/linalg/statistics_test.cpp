#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/linalg/Statistics.h"
#include "cas/support/EntryFixture.h"
#include "system/SetupFlags.h"

using namespace castest;

#define Q1 "Q\xEC\xF1"
#define Q3 "Q\xEC\xF3"

class StatisticsTest : public EntryTest {
protected:
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_Q1Q3_ON_DATA, 0);
        EntryTest::TearDown();
    }
    static void ExpectReal(std::initializer_list<std::pair<const char*, const char*>> rows) {
        for (const auto& [input, result] : rows) EXPECT_EQ(Entry(input), result) << input;
    }
};

// Guards the median by odd and even counts, with frequencies (weighted
// position, zero frequencies dropped) and the frequency domain.
TEST_F(StatisticsTest, Median) {
    ExpectReal({
        {"median({3,1,2})", "2"},
        {"median({4,1,3,2})", "5/2"},
        {"median({2,1},{3,1})", "2"},
        {"median({1,2,3},{1,0,1})", "2"},
        {"median({1,2},{1,1})", "3/2"},
        {"median({1,2},{0,0})", "(#85)"},
        {"median({1,2},{1})", "error 9"},
        {"median({1,x})", "error 16"},
        {"median({1,{2}})", "error 43"},
        {"median({1,2},{1,-1})", "error 16"},
        {"median({1,2},{10^(-11),1})", "error 16"},
        {"median({1,2},{10^10,1})", "error 16"},
    });
}

// Guards both quartile rules on every count modulo 4, and that the
// frequency forms agree with the one-list forms.
TEST_F(StatisticsTest, QuartilesOfHalves) {
    ExpectReal({
        {Q1 "({1,2,3,4})", "3/2"},          {Q3 "({1,2,3,4})", "7/2"},
        {Q1 "({1,2,3,4,5})", "3/2"},        {Q3 "({1,2,3,4,5})", "9/2"},
        {Q1 "({1,2,3,4,5,6})", "2"},        {Q3 "({1,2,3,4,5,6})", "5"},
        {Q1 "({1,2,3,4,5,6,7})", "2"},      {Q3 "({1,2,3,4,5,6,7})", "6"},
        {Q1 "({7})", "7"},                  {Q3 "({7})", "7"},
        {Q1 "({1,2,3,4,5},{1,1,1,1,1})", "3/2"},
        {Q3 "({1,2,3,4,5,6},{1,1,1,1,1,1})", "5"},
        {Q1 "({1,2,3},{1,2,1})", "3/2"},    {Q3 "({1,2,3},{1,2,1})", "5/2"},
        {Q1 "({1,2,3,4},{1/2,1/2,1/2,1/2})", "3/2"},
    });
}

TEST_F(StatisticsTest, QuartilesOnData) {
    SetGSETUP_FLAG(GSETUP_Q1Q3_ON_DATA, 1);
    ExpectReal({
        {Q1 "({1,2,3,4})", "1"},            {Q3 "({1,2,3,4})", "3"},
        {Q1 "({1,2,3,4,5})", "2"},          {Q3 "({1,2,3,4,5})", "4"},
        {Q1 "({1,2,3,4},{1,1,1,1})", "1"},  {Q3 "({1,2,3,4},{1,1,1,1})", "3"},
    });
}

// Guards the quartiles' edge cases: a lone zero frequency, nothing left
// after dropping zeros, and frequencies too large to count (Overflow as an
// answer, not a failed calculation).
TEST_F(StatisticsTest, QuartileEdges) {
    ExpectReal({
        {Q1 "({5},{0})", "(#85)"},
        {Q1 "({x},{0})", "error 16"},
        {Q1 "({5},{3})", "5"},
        {Q1 "({1,2},{0,0})", "(#85)"},
        {Q3 "({1,2},{0,0})", "(#85)"},
        {Q3 "({1,2},{40000,1})", "error 15"},
        {Q3 "({1,2},{20000,20000})", "error 15"},
        {Q1 "({1,2},{1,-1})", "error 16"},
    });
}

TEST_F(StatisticsTest, Percentile) {
    ExpectReal({
        {"percentile({1,2,3,4},50)", "5/2"},
        {"percentile({4,3,2,1},25)", "7/4"},
        {"percentile({1,2,3,4},100)", "4"},
        {"percentile({1,2,3,4},0)", "1"},
        {"percentile({1,2},101)", "error 16"},
        {"percentile({1,2},-1)", "error 16"},
        {"percentile({1,2},25/2)", "error 43"},
        {"percentile({1,2},{1,3},50)", "2"},
        {"percentile({1,2},{1,1},50)", "3/2"},
        {"percentile({1,2},{0,0},50)", "(#85)"},
        {"percentile({1,2},{1,1/2},50)", "error 16"},
        {"percentile({1,2},{1},50)", "error 9"},
        {"percentile({1,2},{40000,1},50)", "error 15"},
    });
}

// Guards the mean with and without frequencies and the refusals of
// negative, complex and relation operands.
TEST_F(StatisticsTest, Mean) {
    ExpectReal({
        {"mean({1,2,4})", "7/3"},
        {"mean({1,2},{3,1})", "5/4"},
        {"mean({1,2},{0,1})", "2"},
        {"mean({a,b})", "(* 1/2 (+ b a))"},
        {"mean({1,2},{1,-1})", "error 16"},
        {"mean({1,x=2})", "error 43"},
        {"mean({x=2,1})", "error 43"},
        {"mean({1,2},{1})", "error 9"},
    });
    EXPECT_EQ(Entry("mean({1,2},{1," CT_I "})", CplxMode), "error 16");
}

// Guards mode's merging of equal values, ties kept in order of first
// occurrence, and an all-zero frequency list.
TEST_F(StatisticsTest, Mode) {
    ExpectReal({
        {"mode({1,2,2,3,3})", "(list 2 3)"},
        {"mode({3,1,2})", "(list 3 1 2)"},
        {"mode({7})", "7"},
        {"mode({2,1/2+1/2,1})", "1"},
        {"mode({1,2},{2,5})", "2"},
        {"mode({1,2},{0,0})", "(#85)"},
        {"mode({1,2},{1,-1})", "error 16"},
        {"mode({1,{2}})", "error 43"},
    });
}

// Guards the sample variance, its square root, and the two-element
// minimum of data. The population switch is reached below the entry line, whose
// variance takes a list alone.
TEST_F(StatisticsTest, Variance) {
    ExpectReal({
        {"variance({1,2,3,4})", "5/3"},
        {"variance({a,b})", "(+ (* -1 b a) (* 1/2 (^ b 2)) (* 1/2 (^ a 2)))"},
        {"stdDev({1,3})", "(^ 2 1/2)"},
        {"variance({5})", "error 9"},
        {"variance({1,x=2})", "error 43"},
    });
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (const char* v : {"1", "2", "3", "4"}) alg_append(list, Int(v));
    EXPECT_EQ(TextFree(alg_variance_main(alg_create_binary(154, alg_copy(list), Int("1")))), "5/4");
    EXPECT_EQ(TextFree(alg_variance_main(alg_create_binary(154, alg_copy(list), Int("0")))), "5/3");
    EXPECT_EQ(TextFree(alg_variance_main(alg_create_binary(154, list, Rat("1", "2")))), "(err 43)");
}

// Guards max and min over a list, element by element, a list against a
// value and undecidable pairs.
TEST_F(StatisticsTest, Extremes) {
    ExpectReal({
        {"max({3,1,2})", "3"},
        {"min({3,1,2})", "1"},
        {"max({1,5},{4,2})", "(list 4 5)"},
        {"max({1,5},3)", "(list 3 5)"},
        {"min(3,{1,5})", "(list 1 3)"},
        {"max(x,y)", "(#99 x y)"},
        {"max({1,2},{1})", "error 9"},
        {"max([[1]])", "error 43"},
        {"max(x=1,2)", "error 43"},
    });
}
