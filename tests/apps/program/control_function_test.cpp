#include <cstring>
#include <string>
#include <vector>

#include "ProgramFixture.h"

using namespace progtest;

namespace {

class ControlFlow : public ProgramTest {
protected:
    // Saves and runs a program; its run code.
    int Program(const std::string& body, const std::string& arguments = "") {
        EXPECT_EQ(Save("p", body), 0) << body;
        return Run("p", arguments).code;
    }
};

// For loops count to their limit inclusive and leave the last value that
// ran; an empty range stores the start and skips the body.
TEST_F(ControlFlow, ForLoopsRunTheirRangeAndLeaveTheLastValue) {
    struct Case {
        std::string head;
        std::string runs, last;
    };
    const Case cases[] = {
        {"For 1" + kArrow + "i To 3", "3", "3"},
        {"For 3" + kArrow + "i To 1 Step -1", "3", "1"},
        {"For 1" + kArrow + "i To 0", "0", "1"},
        {"For 0" + kArrow + "i To 1 Step 0.25", "5", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Program("0" + kArrow + "n\r" + c.head + "\rn+1" + kArrow + "n\rNext"), SENTENCE_DONE) << c.head;
        EXPECT_EQ(Value("n"), c.runs) << c.head;
        EXPECT_EQ(Value("i"), c.last) << c.head;
    }
    // Changing the loop variable changes the next count.
    EXPECT_EQ(Program("0" + kArrow + "n\rFor 1" + kArrow + "i To 10\rn+1" + kArrow + "n\ri+4" + kArrow + "i\rNext"),
              SENTENCE_DONE);
    EXPECT_EQ(Value("n"), "2");
    EXPECT_EQ(Program("For 1" + kArrow + "i To \"a\"\rNext"), 32); // a limit that is no real
    EXPECT_EQ(Program("For 1" + kArrow + "i To 2 Step \"a\"\rNext"), 32);
}

// Every turn of a For loop reads its limit, step and counter again and
// finds the counter where a store would: limits written in every form,
// limits the body changes, nested loops, jumps out, a local counter.
TEST_F(ControlFlow, ForLoopsReadTheirHeaderEveryTurn) {
    struct Case {
        std::string body;
        std::string runs, last;
    };
    const std::string a = kArrow;
    const Case cases[] = {
        {"For 6" + a + "i To 7\rn+1" + a + "n\rNext", "2", "7"},
        {"For 6" + a + "i To 007\rn+1" + a + "n\rNext", "2", "7"},
        {"For 1" + a + "i To 2.5\rn+1" + a + "n\rNext", "2", "2"},
        {"For 1" + a + "i To 5/2\rn+1" + a + "n\rNext", "2", "2"},
        {"For 0" + a + "i To -2 Step -1\rn+1" + a + "n\rNext", "3", "-2"},
        {"For 1" + a + "i To 10 Step 3\rn+1" + a + "n\rNext", "4", "10"},
        {"For 0" + a + "i To 1 Step 0.1\rn+1" + a + "n\rNext", "11", "1"},
        {"For 99" + a + "i To 10^2\rn+1" + a + "n\rNext", "2", "100"},
        {"For 123456788" + a + "i To 123456789\rn+1" + a + "n\rNext", "2", "123456789"},
        {"For 9999999998" + a + "i To 9999999999\rn+1" + a + "n\rNext", "2", "9999999999"},
        {"For 999999999999998" + a + "i To 999999999999999\rn+1" + a + "n\rNext", "2", "999999999999999"},
        // A limit the body lowers is read again at the next turn.
        {"5" + a + "m\rFor 1" + a + "i To m\rm-1" + a + "m\rn+1" + a + "n\rNext", "3", "3"},
        // Inner loops start again at each outer turn.
        {"For 1" + a + "i To 3\rFor 1" + a + "j To 4\rn+1" + a + "n\rNext\rNext", "12", "3"},
        {"For 1" + a + "i To 3\rFor i" + a + "j To 3\rn+1" + a + "n\rNext\rNext", "6", "3"},
        // A jump out of an open loop leaves it; a later loop runs afresh.
        {"For 1" + a + "i To 10\rIf i=4\rThen\rGoto e\rIfEnd\rn+1" + a + "n\rNext\rLbl e\rFor 1" + a +
             "k To 2\rn+10" + a + "n\rNext",
         "23", "4"},
        {"For 1" + a + "i To 10\rIf i=4\rThen\rBreak\rIfEnd\rn+1" + a + "n\rNext\rFor i" + a + "i To 5\rn+10" +
             a + "n\rNext",
         "23", "5"},
        {"While 1\rFor 1" + a + "i To 3\rn+1" + a + "n\rNext\rBreak\rWhileEnd", "3", "3"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Status("0" + kArrow + "n"), 0);
        EXPECT_EQ(Program(c.body), SENTENCE_DONE) << c.body;
        EXPECT_EQ(Value("n"), c.runs) << c.body;
        EXPECT_EQ(Value("i"), c.last) << c.body;
    }
    // A local counter is the one the loop counts; main memory's stays.
    ASSERT_EQ(Status("100" + kArrow + "i"), 0);
    ASSERT_EQ(Status("0" + kArrow + "n"), 0);
    EXPECT_EQ(Program("Local i\rFor 1" + kArrow + "i To 3\rn+i" + kArrow + "n\rNext"), SENTENCE_DONE);
    EXPECT_EQ(Value("n"), "6");
    EXPECT_EQ(Value("i"), "100");
    // The counter turned into another kind of value stops the loop with an
    // error at the next turn; a locked one cannot count.
    EXPECT_EQ(Program("For 1" + kArrow + "i To 3\r\"a\"" + kArrow + "i\rNext"), 32);
    ASSERT_EQ(BMCSVariableLockOn("main", "i"), 0);
    EXPECT_EQ(Program("For 1" + kArrow + "i To 3\rNext"), 47);
    ASSERT_EQ(BMCSVariableLockOff("main", "i"), 0);
}

// Break reaches a loop at every statement, the loop's own included.
TEST_F(ControlFlow, BreakStopsALoopAtAnyTurn) {
    const struct {
        int poll;
        std::string runs, counter;
    } cases[] = {{4, "0", "1"}, {6, "1", "1"}, {8, "1", "2"}, {20, "3", "4"}};
    for (const auto& c : cases) {
        ASSERT_EQ(Status("0" + kArrow + "n"), 0);
        ScriptedBreak::countdown() = c.poll;
        EXPECT_EQ(Program("For 1" + kArrow + "i To 100\rn+1" + kArrow + "n\rNext"), 1) << c.poll;
        ScriptedBreak::countdown() = -1;
        EXPECT_EQ(Value("n"), c.runs) << c.poll;
        EXPECT_EQ(Value("i"), c.counter) << c.poll;
    }
    // A run after the break counts in full.
    ASSERT_EQ(Status("0" + kArrow + "n"), 0);
    EXPECT_EQ(Program("For 1" + kArrow + "i To 100\rn+1" + kArrow + "n\rNext"), SENTENCE_DONE);
    EXPECT_EQ(Value("n"), "100");
}

// Conditions, loops, Switch with fall-through, Break, Skip and Goto.
TEST_F(ControlFlow, StructuresSteerTheRun) {
    struct Case {
        std::string body;
        std::string result;
    };
    const Case cases[] = {
        {"If 2>1\rThen\r1" + kArrow + "r\rElse\r2" + kArrow + "r\rIfEnd", "1"},
        {"If 2<1\rThen\r1" + kArrow + "r\rElseIf 3>2\rThen\r3" + kArrow + "r\rElse\r2" + kArrow + "r\rIfEnd", "3"},
        {"0" + kArrow + "r\rWhile r<5\rr+2" + kArrow + "r\rWhileEnd", "6"},
        {"0" + kArrow + "r\rDo\rr+1" + kArrow + "r\rLpWhile r<4", "4"},
        // Case bodies fall through unless Break ends the Switch.
        {"0" + kArrow + "r\rSwitch 2\rCase 1\rr+1" + kArrow + "r\rCase 2\rr+10" + kArrow + "r\rCase 3\rr+100" +
             kArrow + "r\rBreak\rDefault\rr+1000" + kArrow + "r\rSwitchEnd",
         "110"},
        {"0" + kArrow + "r\rSwitch 9\rCase 1\r1" + kArrow + "r\rDefault\r5" + kArrow + "r\rSwitchEnd", "5"},
        {"0" + kArrow + "r\rFor 1" + kArrow + "i To 5\rIf i=3\rThen\rBreak\rIfEnd\ri" + kArrow + "r\rNext", "2"},
        {"0" + kArrow + "r\rFor 1" + kArrow + "i To 4\rIf i=2\rThen\rSkip\rIfEnd\rr+i" + kArrow + "r\rNext", "8"},
        {"1" + kArrow + "r\rGoto e\r2" + kArrow + "r\rLbl e", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Program(c.body), SENTENCE_DONE) << c.body;
        EXPECT_EQ(Value("r"), c.result) << c.body;
    }
}

// Run-time errors of the control commands.
TEST_F(ControlFlow, ControlCommandsGiveTheirErrors) {
    EXPECT_EQ(Program("If q>1\rThen\r1\rIfEnd"), 69);
    EXPECT_EQ(Program("Switch \"a\"\rCase 1\rSwitchEnd"), 32);
    EXPECT_EQ(Program("Wait -1"), 16);
    EXPECT_EQ(Save("p", "Wait 1,2"), 45); // the converter counts arguments
    EXPECT_EQ(Program("Wait 0"), SENTENCE_DONE);
    EXPECT_EQ(Program("Stop\r1" + kArrow + "r"), SENTENCE_DONE);
}

class UserFunction : public ProgramTest {};

// Define stores a function variable with the stated bytes and checks its
// definition text.
TEST_F(UserFunction, DefineStoresTheFunctionVariable) {
    ASSERT_EQ(Status("Define f(x)=x^2"), SENTENCE_DONE);
    const auto d = Data("main", "f");
    ASSERT_EQ(d.size(), 28u);
    EXPECT_EQ(Word(d, 0), 0u);
    EXPECT_EQ(Word(d, 4), 6u); // "x", its zero, "x^2", its zero
    EXPECT_EQ(Word(d, 8), 4u);
    EXPECT_EQ(std::memcmp(d.data() + 12, "\0\0\0\0\0\0\0\0", 8), 0);
    EXPECT_EQ(std::memcmp(d.data() + 20, "x\0x^2\0\0\0", 8), 0);
    EXPECT_EQ(Value("f(3)"), "9");
    EXPECT_EQ(Entry("f(a)"), "a^2");
    struct Case {
        std::string line;
        int status;
    };
    // As written in code (the converter closes brackets of typed text).
    const std::string define("\xE9\x17 ", 3);
    const Case cases[] = {
        {define + "gg(x=x", 8},
        {define + "gg(x) x", 2},
        {define + "y1(t)=t", 8}, // y1 has its own fixed parameter
        {define + "gg(x,x)=x", 38},
        {define + "gg(\xE0\x4C)=1", 35},
    };
    for (const Case& c : cases) EXPECT_EQ(RawStatus(c.line), c.status) << c.line;
}

// A failed definition leaves what stood under the name: a number, or the
// function defined before.
TEST_F(UserFunction, AFailedDefinitionKeepsTheExistingVariable) {
    ASSERT_EQ(Status("5" + kArrow + "f"), 0);
    EXPECT_EQ(Status("Define f(x)=f(x)+1"), 75);
    EXPECT_EQ(Value("f"), "5");
    ASSERT_EQ(Status("Define f(x)=x+1"), SENTENCE_DONE);
    EXPECT_EQ(Value("f(1)"), "2");
    const auto before = Data("main", "f");
    EXPECT_EQ(Status("Define f(x)=f(x)*2"), 75);
    EXPECT_EQ(Data("main", "f"), before);
    EXPECT_EQ(Value("f(1)"), "2");
}

// Local names live in the running level's folder only; a function that
// ends without Return yields Undefined.
TEST_F(UserFunction, LocalsBelongToTheirCall) {
    g_cas.variables.CAS_Prog = 1;
    auto function = [](const char* name, const std::string& body, const std::string& parameters) {
        return ClibMakeProgFile("main", name, 3, 72, 2, body.c_str(), parameters.c_str(),
                                static_cast<int>(body.size()) + 1, static_cast<int>(parameters.size()) + 1, nullptr);
    };
    ASSERT_EQ(function("loc", "Local v\r7" + kArrow + "v\rReturn v+x", "x"), 0);
    EXPECT_EQ(Entry("loc(1)"), "8");
    EXPECT_FALSE(Exists("main", "v"));
    EXPECT_EQ(Status("Local v"), 41);
    ASSERT_EQ(function("none", "Local v", "x"), 0);
    EXPECT_EQ(Entry("none(1)"), "Undefined");
    ASSERT_EQ(function("glob", "1" + kArrow + "gv", "x"), 0);
    EXPECT_EQ(Entry("glob(1)"), "error 76");
    EXPECT_EQ(LocalLevel(), 0);
}

} // namespace
