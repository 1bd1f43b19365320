/*
 * Evaluates flat trees at given points and checks both the status and the numbers that come back.
 * The graph_calc functions read the point from the same variables that receive the result, so the
 * tests also see what a failed call leaves there. InputDataConvert goes the other way, from typed
 * text to a number or a flat tree, and FlatToDispCode turns a flat tree into text. The calls share
 * global calculation flags, which must be cleared once a call is over.
 */
#include "cas/kernel/GraphEval.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cas/support/NumericFixture.h"
#include "numbers/Cal.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

namespace {

class GraphEval : public NumericTest {
protected:
    // graph_calc of the tree at x = value: "status value".
    static std::string Calc(alg_expr_node* tree, const std::string& value, int index = 0, int exact = 0) {
        std::vector<uint8_t> e = FlatOf(tree);
        // v carries x in and the result out. After a failure it still holds the input, which is
        // why failing cases expect strings such as "9 1.5".
        obcd v = X(value);
        const int st = graph_calc(e.data(), "x", &v, exact, index);
        return std::to_string(st) + " " + T(v);
    }
    static std::string Calc2(alg_expr_node* tree, const std::string& value) {
        std::vector<uint8_t> e = FlatOf(tree);
        obcd v = X(value);
        // The start value -7 is no result of these tests, so finding it afterwards shows that the
        // second output was not written.
        obcd w = X("-7");
        const int st = graph_calc2(e.data(), "t", &v, &w, 0);
        return std::to_string(st) + " " + T(v) + " " + T(w);
    }
};

TEST_F(GraphEval, ValuesOfGraphFunctions) {
    EXPECT_EQ(Calc(N(TAG_POWER, {Sym("x"), Int("2")}), "3"), "0 9");
    EXPECT_EQ(Calc(N(TAG_POWER, {Sym("x"), Int("2")}), "3", 0, 1), "0 9");
    // A one-element list stands for its element; an index picks one.
    EXPECT_EQ(Calc(N(TAG_LIST, {N(TAG_TIMES, {Int("3"), Sym("x")})}), "2"), "0 6");
    // Built for each call: a failed evaluation resets the heap.
    const auto pair = [] { return N(TAG_LIST, {Sym("x"), N(TAG_TIMES, {Int("2"), Sym("x")})}); };
    EXPECT_EQ(Calc(pair(), "1.5", 2), "0 3");
    // Index 3 is past the end of a two-element list and gives status 9. Index 0 on the same list,
    // in the next check, gives 43, because only a one-element list can stand for its element.
    EXPECT_EQ(Calc(pair(), "1.5", 3), "9 1.5");
    EXPECT_EQ(Calc(pair(), "1.5"), "43 1.5");
    // q has no value here, so the sum is no number; status 65 reports it and x keeps its 1.
    EXPECT_EQ(Calc(N(TAG_PLUS, {Sym("x"), Sym("q")}), "1"), "65 1");
    EXPECT_EQ(Calc(exCreateString2("abc"), "1"), "43 1");
}

TEST_F(GraphEval, FactorialsGiveUndefinedValuesNonRealResultsTheirStatus) {
    EXPECT_EQ(Calc(N(TAG_FACTORIAL, {Sym("x")}), "-1"), "0 undef");
    // The square root of -1 is not real, so with complex results switched off it ends in status 17
    // and the input stays. The factorial above differs: its status is 0 and the value itself is
    // undefined.
    set_complex_result_ok(0);
    EXPECT_EQ(Calc(N(TAG_POWER, {Sym("x"), Rat("1", "2")}), "-1"), "17 -1");
}

TEST_F(GraphEval, ContextIsSetForTheCallAndResetAfterwards) {
    // The flag is set to 1 before the call and expected to be 0 after it: the call clears it and
    // does not restore the caller's setting.
    set_to_frac_flag(1);
    EXPECT_EQ(Calc(N(TAG_PLUS, {Sym("x"), Int("1")}), "1"), "0 2");
    EXPECT_EQ(get_decimal_calc_ok(), 0);
    EXPECT_EQ(alg_is_verify_flag(), 0);
    EXPECT_EQ(alg_get_graph_calc_ok(), 0);
    EXPECT_EQ(get_to_frac_flag(), 0);
    // Inside a caller's frame an error goes there.
    std::vector<uint8_t> e = FlatOf(N(TAG_PLUS, {Sym("x"), Int("1")}));
    obcd v = X("1");
    // The pending break leaves graph_calc as an error and ends in this frame, whose code is 1.
    // Without a frame, in the block further down, the same break is returned by graph_calc as
    // status 1 and no error remains set.
    const int raised = alg_run_guarded([&] {
        PendingBreak pending;
        graph_calc(e.data(), "x", &v, 0, 0);
    });
    EXPECT_EQ(raised, 1);
    // At the top level it is the status.
    {
        PendingBreak pending;
        EXPECT_EQ(graph_calc(e.data(), "x", &v, 0, 0), 1);
    }
    EXPECT_EQ(has_error_set(), 0);
}

TEST_F(GraphEval, ParametricPairs) {
    EXPECT_EQ(Calc2(N(TAG_LIST, {N(TAG_PLUS, {Int("1"), Sym("t")}), N(TAG_TIMES, {Int("2"), Sym("t")})}), "0"), "0 1 0");
    // A pair needs two elements: a list of one gives 9, a tree that is no list gives 43, and both
    // outputs keep their values. A tree that is undefined as a whole counts as success with two
    // undefined parts.
    EXPECT_EQ(Calc2(N(TAG_LIST, {Sym("t")}), "0"), "9 0 -7");
    EXPECT_EQ(Calc2(Sym("t"), "0"), "43 0 -7");
    EXPECT_EQ(Calc2(alg_create_tagged(TAG_UNDEFINED, 0), "0"), "0 undef undef");
    // A part that is no number is undefined; the status is the second part's.
    EXPECT_EQ(Calc2(N(TAG_LIST, {Sym("q"), Sym("t")}), "2"), "0 undef 2");
}

TEST_F(GraphEval, SurfacesOfTwoVariables) {
    std::vector<uint8_t> e = FlatOf(N(TAG_TIMES, {Sym("x"), Sym("y")}));
    // a brings x in and takes the value out, so it must be set again before the next surface is
    // evaluated.
    obcd a = X("2");
    obcd b = X("3");
    EXPECT_EQ(graph_calc_3d(e.data(), "x", "y", &a, &b, 0), 0);
    EXPECT_EQ(T(a), "6");
    // E2 = 0 takes the other order of substitution: the same value.
    a = X("2");
    b = X("0");
    EXPECT_EQ(graph_calc_3d(e.data(), "x", "y", &a, &b, 0), 0);
    EXPECT_EQ(T(a), "0");
    EXPECT_EQ(graph_calc_3d(e.data(), "abcdefghi", "y", &a, &b, 0), 39);
    EXPECT_EQ(graph_calc_3d(nullptr, "x", "y", &a, &b, 0), 4);
    // Even a one-element list is refused here with 43, although graph_calc accepts one for its
    // element.
    std::vector<uint8_t> list = FlatOf(N(TAG_LIST, {Sym("x")}));
    EXPECT_EQ(graph_calc_3d(list.data(), "x", "y", &a, &b, 0), 43);
}

TEST_F(GraphEval, InputTextsBecomeValuesOrFlatTrees) {
    cbcd v = Cb("0");
    // The pointer starts as a non-null dummy that must not be read; only a write by the call can
    // make the null check below succeed.
    unsigned char* flat = reinterpret_cast<unsigned char*>(1);
    int status = -1;
    EXPECT_EQ(InputDataConvert("1/3", &v, &flat, &status, 1), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(T(v.re), "3.33333333333333E-1");
    EXPECT_EQ(flat, nullptr);

    // Without approximation 1/3 has to stay exact, so the answer is 1 with a flat tree. The same
    // text gave 0 and a decimal above. 2^3 further down gives 0 in exact mode too, because 8 is a
    // plain number.
    EXPECT_EQ(InputDataConvert("1/3", &v, &flat, &status, 0), 1);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(Hex(std::vector<uint8_t>(flat, flat + alg_get_size_flat(flat))), Hex(FlatOf(Rat("1", "3"))));

    // The expected bytes come from the evaluated sum, since the tree handed back is the evaluated
    // form and not the one typed.
    EXPECT_EQ(InputDataConvert("x+1", &v, &flat, &status, 0), 1);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(Hex(std::vector<uint8_t>(flat, flat + alg_get_size_flat(flat))),
              Hex(FlatOf(alg_evaluate(N(TAG_PLUS, {Sym("x"), Int("1")})))));

    EXPECT_EQ(InputDataConvert("2^3", &v, &flat, &status, 0), 0);
    EXPECT_EQ(T(v.re), "8");

    EXPECT_EQ(InputDataConvert(nullptr, &v, &flat, &status, 0), 3);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(InputDataConvert("1+", &v, &flat, &status, 0), 3);
    EXPECT_NE(status, 0);
    EXPECT_EQ(flat, nullptr);
    EXPECT_EQ(get_decimal_calc_ok(), 0);
}

// A number typed into a dialog's field reaches the top of the number range:
// an integral value past the exact integers stays a number, and the snap of
// the last digits never carries the largest ones out of the range.
TEST_F(GraphEval, InputNumbersReachTheTopOfTheRange) {
    // Kept as a string of its own because a hexadecimal escape takes in every hex digit that
    // follows; written in one literal, the digits of 999 would become part of the last escape.
    const std::string exp = "\xE4\x04";
    struct Case {
        std::string text;
        int result, status;
        const char* value;
    };
    // The last case lies beyond the range and must give result 3 with status 15; its null value
    // tells the loop to skip the number.
    const Case cases[] = {
        {"9.99999999999999" + exp + "999", 0, 0, "9.99999999999999E999"},
        {"-9" + exp + "999", 0, 0, "-9E999"},
        {"9" + exp + "998", 0, 0, "9E998"},
        {"1" + exp + "700", 0, 0, "1E700"},
        {"1" + exp + "1000", 3, 15, nullptr},
    };
    for (const Case& c : cases)
        for (int approximate : {0, 1}) {
            cbcd v = Cb("0");
            unsigned char* flat = nullptr;
            int status = -1;
            EXPECT_EQ(InputDataConvert(c.text.c_str(), &v, &flat, &status, approximate), c.result) << c.text;
            EXPECT_EQ(status, c.status) << c.text << " " << approximate;
            if (c.value) {
                EXPECT_EQ(T(v.re), c.value) << c.text << " " << approximate;
            }
        }
}

TEST_F(GraphEval, TheCallersTextIsNeverWritten) {
    const char text[] = "2E3+1";
    char copy[sizeof text];
    std::memcpy(copy, text, sizeof text);
    cbcd v = Cb("0");
    unsigned char* flat = nullptr;
    int status = 0;
    // The result does not matter here, only that the buffer passed in still equals text
    // afterwards.
    InputDataConvert(copy, &v, &flat, &status, 1);
    EXPECT_STREQ(copy, text);
}

TEST_F(GraphEval, DisplayTextOfFlatTrees) {
    std::vector<uint8_t> empty = {2, 0};
    EXPECT_EQ(FlatToDispCode(empty.data()), nullptr);
    EXPECT_EQ(FlatToDispCode(nullptr), nullptr);
    std::vector<uint8_t> e = FlatOf(N(TAG_PLUS, {Sym("x"), Int("1")}));
    const char* text = FlatToDispCode(e.data());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "x+1");
}

} // namespace
