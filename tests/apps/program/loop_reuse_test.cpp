// A loop's statements keep their parsed form and its names their places
// from turn to turn. These programs change what such a kept form or place
// would stand for while the loop runs (a variable deleted, retyped, made
// local, changed by a called program; the program edited between runs) and
// check that every turn still sees main memory as it is.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"

using namespace progtest;

namespace {

std::string P(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '>')
            out += kArrow;
        else if (c == '\n')
            out += '\r';
        else
            out += c;
    }
    return out;
}

class LoopReuse : public ProgramTest {};

// Each program runs to its end or its error: the status, the value
// returned, the error's line and the global w afterwards (5 before each).
TEST_F(LoopReuse, KeptFormsFollowMainMemory) {
    const struct {
        const char* what;
        std::string body;
        int code;          // SENTENCE_DONE, 0 with a value, or an error
        const char* value; // the returned value for code 0
        int line;          // the error's line
        const char* w;     // the global w afterwards
    } cases[] = {
        {"nested loops", P("0>s\nFor 1>i To 3\nFor 1>j To 4\ns+1>s\nNext\nNext\nReturn s"), 0, "12", 0, "5"},
        {"a counter stepped by a called program", P("0>n\nFor 1>i To 20\nbump()\nn+1>n\nNext\nn>w"), SENTENCE_DONE, nullptr, 0, "4"},
        {"a variable deleted in the body", P("0>a\nFor 1>i To 3\na+1>a\nDelVar a\nNext\nReturn a"), 75, nullptr, 3, "5"},
        {"a variable retyped in the body",
         P("0>a\nFor 1>i To 3\na+1>a\n\"x\">a\ni>a\nNext\nReturn a+10"), 0, "13", 0, "5"},
        {"a real and a whole number of one size", P("2.5>a\nFor 1>i To 2\na*2>a\nNext\nReturn a"), 0, "10", 0, "5"},
        {"a local made in the loop shadows the global",
         P("0>w\nFor 1>i To 3\nw+1>w\nIf i=2\nThen\nLocal w\n100>w\nIfEnd\nNext\nReturn w"), 0, "101", 0, "2"},
        {"an error in a statement already kept", P("{1,2}>l\nFor 1>i To 5\nl[i]>b\nNext"), 16, nullptr, 3, "5"},
        {"Break leaves the loop with its value", P("0>a\nFor 1>i To 9\na+1>a\nIf i=4\nThen\nBreak\nIfEnd\nNext\nReturn a*10+i"), 0, "44", 0, "5"},
        // The head of a loop (counter, limit, step) is kept with the
        // counter's last value: the body may change the counter in any way.
        {"a whole step", P("0>s\nFor 1>i To 20 Step 3\ns+i>s\nNext\nReturn s*100+i"), 0, "7019", 0, "5"},
        {"a counter made a fraction in the body", P("0>n\nFor 1>i To 5\ni+0.5>i\nn+1>n\nNext\nReturn n*100+i*2"), 0,
         "309", 0, "5"},
        {"a counter deleted in the body", P("0>n\nFor 1>i To 5\nn+1>n\nIf i=3\nThen\nDelVar i\nIfEnd\nNext"), 65,
         nullptr, 2, "5"},
        {"a counter retyped in the body", P("For 1>i To 5\nIf i=3\nThen\n\"x\">i\nIfEnd\nNext"), 32, nullptr, 1, "5"},
        {"a local counter made in the body", P("For 1>i To 5\nIf i=2\nThen\nLocal i\n10>i\nIfEnd\nNext\nReturn i"), 0,
         "10", 0, "5"},
        // A loop's jump back keeps where its program lies: a called
        // program's own loop jumps within the other program between two
        // of the caller's turns.
        {"a called program that loops", P("0>n\nFor 1>i To 4\nspin()\nn+w>n\nNext\nn>w"), SENTENCE_DONE, nullptr, 0,
         "22"},
        {"an inner loop entered again", P("Local i,s\n0>s\nFor 1>k To 3\nFor k>i To 4\ns+i>s\nNext\nNext\nReturn s"), 0,
         "26", 0, "5"},
    };
    ASSERT_EQ(Save("bump", P("i+4>i")), 0);
    ASSERT_EQ(Save("spin", P("For 1>j To i\nNext\nj+3>w")), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Save("setw", "5" + kArrow + "w"), 0);
        ASSERT_EQ(Run("setw").code, SENTENCE_DONE);
        ASSERT_EQ(Save("loop", c.body), 0);
        const RunOutcome r = Run("loop");
        EXPECT_EQ(r.code, c.code);
        if (c.code == 0) {
            EXPECT_EQ(r.value, c.value);
        }
        if (c.line) {
            EXPECT_EQ(r.line, c.line);
        }
        EXPECT_EQ(LocalLevel(), 0);
        EXPECT_EQ(Value("w"), c.w);
    }
}

// A program edited between runs (same length, so its statements sit where
// the old ones did) runs as edited.
TEST_F(LoopReuse, AnEditedProgramRunsAsEdited) {
    ASSERT_EQ(Save("loop", P("0>a\nFor 1>i To 3\na+1>a\nNext\nReturn a")), 0);
    EXPECT_EQ(Run("loop").value, "3");
    ASSERT_EQ(Save("loop", P("0>a\nFor 1>i To 3\na+2>a\nNext\nReturn a")), 0);
    EXPECT_EQ(Run("loop").value, "6");
    ASSERT_EQ(Save("loop", P("0>a\nFor 1>i To 3\na+2>b\nNext\nReturn a")), 0);
    EXPECT_EQ(Run("loop").value, "0");
    EXPECT_EQ(Value("b"), "2");
}

// An empty statement (a blank line, the one after a loop's exit jump) is tested for a break as any statement is: a
// break there stops the run on its line, before the statements after it.
TEST_F(LoopReuse, EmptyStatementsTestForABreak) {
    ASSERT_EQ(Save("loop", P("1>a\n\n2>a\n3>a\nFor 1>i To 2:a+1>a:Next")), 0);
    const struct {
        int breakAt; // the poll that answers a break (0: none)
        int code, line;
        const char* a;
    } cases[] = {{0, SENTENCE_DONE, 0, "5"}, {2, 1, 2, "1"}, {3, 1, 3, "1"},
                 {8, 1, 5, "3"},             {9, 1, 5, "3"}, {13, 1, 5, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breakAt);
        ScriptedBreak::polls() = 0;
        ScriptedBreak::countdown() = c.breakAt ? c.breakAt : -1;
        const RunOutcome r = Run("loop");
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.line, c.line);
        if (!c.breakAt) {
            EXPECT_EQ(ScriptedBreak::polls(), 19); // one a statement
        }
        EXPECT_EQ(Value("a"), c.a);
        EXPECT_EQ(LocalLevel(), 0);
    }
}

// Control statements (tests, jumps, loop heads, Switch and Case) are each
// tested for a break once, as any statement is; a break at any of them
// stops the run there, with the values of the statements before it.
TEST_F(LoopReuse, ControlStatementsTestForABreakOnce) {
    const struct {
        const char* what;
        std::string body;
        const char* s; // s after a run without a break
        int polls;     // of that run
    } cases[] = {
        {"If, Then, Else", P("0>s\nFor 1>i To 4\nIf i<3\nThen\ns+1>s\nElse\ns+10>s\nIfEnd\nNext"), "22", 46},
        {"While", P("0>s\nWhile s<5\ns+2>s\nWhileEnd"), "6", 20},
        {"Do, LpWhile", P("0>s\nDo\ns+3>s\nLpWhile s<7"), "9", 15},
        {"Switch, Case",
         P("0>s\nFor 1>i To 3\nSwitch i\nCase 1\ns+1>s\nBreak\nCase 2\ns+5>s\nBreak\nDefault\ns+100>s\n"
           "SwitchEnd\nNext"),
         "106", 48},
        {"a step down", P("0>s\nFor 9>i To 1 Step -4\ns+i>s\nNext"), "15", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Save("loop", c.body), 0);
        ScriptedBreak::polls() = 0;
        ScriptedBreak::countdown() = -1;
        ASSERT_EQ(Run("loop").code, SENTENCE_DONE);
        const int polls = ScriptedBreak::polls();
        EXPECT_EQ(polls, c.polls);
        EXPECT_EQ(Value("s"), c.s);
        // A break at every statement in turn: the run stops with the break's
        // status, and the next break-free run sees every statement again.
        for (int k = 1; k <= polls; ++k) {
            ScriptedBreak::polls() = 0;
            ScriptedBreak::countdown() = k;
            const RunOutcome r = Run("loop");
            EXPECT_EQ(r.code, 1) << k;
            EXPECT_EQ(ScriptedBreak::polls(), k) << k;
            EXPECT_GE(r.line, 1) << k;
            EXPECT_EQ(LocalLevel(), 0);
        }
    }
}

} // namespace

// A counter's next value may be found as a whole-number sum and compared
// with the limit as a whole number: the bytes it leaves must be those the
// decimal sum gives, across digit counts, zero, both directions and loops
// that never turn.
TEST_F(LoopReuse, CountersHoldTheBytesOfDecimalSums) {
    const struct {
        int start, limit, step;
    } cases[] = {{1, 10, 1}, {1, 100, 1}, {95, 1001, 1}, {1, 1000, 9}, {-12, 0, 1}, {-12, -1, 1}, {-205, 30, 1},
                 {9999990, 10000004, 1}, {10, 1, -1}, {5, -7, -3}, {3, -3, -2}, {5, 1, 1}, {1, 5, -1},
                 {0, 12, 1}, {999999990, 1000000005, 1}, {2147483630, 2147483647, 1}, {2147483640, 2147483647, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.limit));
        const std::string head = "For " + std::to_string(c.start) + ">i To " + std::to_string(c.limit) +
                                 (c.step == 1 ? "" : " Step " + std::to_string(c.step));
        ASSERT_EQ(Save("loop", P(head + "\nNext")), 0);
        ASSERT_EQ(Run("loop").code, SENTENCE_DONE);
        obcd counter{}, step{}, limit{};
        Cal_longto_OBC(c.start, &counter);
        Cal_longto_OBC(c.step, &step);
        Cal_longto_OBC(c.limit, &limit);
        for (;;) {
            obcd next = counter, s = step, l = limit;
            ASSERT_EQ(Cal_add_OBC(&next, &s), 0);
            if (Cal_relat(&l, &next) == (c.step > 0 ? RLT : RGT)) break;
            counter = next;
        }
        const std::vector<unsigned char> held = Data("main", "i");
        ASSERT_EQ(held.size(), sizeof counter);
        EXPECT_EQ(std::memcmp(held.data(), &counter, sizeof counter), 0);
    }
}

// A value stored over a variable of the same size is written where it lies;
// its bytes must be those a store into a new variable writes, for whole
// numbers of several digit-byte counts (trees of 12 and 16 bytes),
// negative ones, reals and a value whose size differs from the old one.
TEST_F(LoopReuse, StoresInPlaceHoldTheBytesOfAFreshStore) {
    const struct {
        const char* start; // a's value before the loop
        const char* body;  // stored into a at each of three turns
    } cases[] = {{"0", "a+1"},        {"250", "a+1"},      {"254", "a+1"},         {"65000", "a+1"},
                 {"16777200", "a+1"}, {"4294967300", "a+1"}, {"99999999999990", "a+1"}, {"-3", "a-1"},
                 {"-70000", "a*2"},   {"2.5", "a*2"},       {"0.25", "a+0.5"},      {"7", "a*100000"},
                 {"1", "-a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " then " + c.body);
        // b is made afresh at each turn from the a that a's store reads.
        ASSERT_EQ(Save("loop", P(std::string(c.start) + ">a\nFor 1>i To 3\n0>b\nDelVar b\n" + c.body + ">b\n" +
                                 c.body + ">a\nNext")),
                  0);
        ASSERT_EQ(Run("loop").code, SENTENCE_DONE);
        const std::vector<unsigned char> kept = Data("main", "a");
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept, Data("main", "b"));
    }
}
