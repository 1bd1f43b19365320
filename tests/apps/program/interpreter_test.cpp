#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "core/storage/ClibList.h"

using namespace progtest;

namespace {

class Interpreter : public ProgramTest {};

// Entry lines outside programs: commands reach the right table slot and the
// outside-program check refuses what belongs to programs.
TEST_F(Interpreter, EntryLineCommandsAndTheirContextCheck) {
    EXPECT_EQ(Status("StrLen \"abc\",n"), SENTENCE_DONE);
    EXPECT_EQ(Value("n"), "3");
    // A command followed by ":" gives 2 after it has run.
    EXPECT_EQ(Status("StrLen \"abcd\",n:1"), 2);
    EXPECT_EQ(Value("n"), "4");
    EXPECT_EQ(Status("Print 1"), 41);
    EXPECT_EQ(Status("Cls"), 41);     // graph commands belong to programs
    EXPECT_EQ(Status("DelVar a"), SENTENCE_DONE); // allowed outside programs
    EXPECT_EQ(RawStatus("\xE8\x25"), 41); // Return
    EXPECT_EQ(RawStatus("\xE8\x27"), 41); // Pause
    // A code without a command does nothing and leaves no value.
    std::string done("\xE8\x55", 2);
    done.push_back(0);
    const char* cursor = done.data();
    std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
    EXPECT_EQ(SentenceMain(&cursor, result.data()), SENTENCE_DONE);
    // The CAS door reaches the same interpreter.
    EXPECT_EQ(Entry("1/3+1/6"), "1/2");
    EXPECT_EQ(Entry("7" + kArrow + "w:w*2"), "14");
    EXPECT_EQ(Entry("Print 1"), "error 41");
}

// Function bodies (context 1): only control codes, Return, Local and
// RandSeed run, and stores reach local variables only.
TEST_F(Interpreter, FunctionBodiesAllowOnlyTheirCommands) {
    auto runBody = [](const std::string& text) {
        std::string code = Code(text);
        code.push_back(0);
        const char* cursor = code.data();
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        SentenceCtr control{};
        SentenceInicialCtr(&control);
        int end = 0;
        return SentenceLineExeMain(&cursor, result.data(), &control, SENTENCE_CONTEXT_FUNCTION, &end, 0);
    };
    unsigned char local[9] = {};
    int previous = 0;
    unsigned char number = 0;
    ASSERT_EQ(ClibCreateLocalFolder(local, &previous, &number), 0);
    EXPECT_EQ(runBody("StrLen \"a\",n"), 42);
    EXPECT_EQ(runBody("Local q"), SENTENCE_DONE);
    EXPECT_EQ(runBody("5" + kArrow + "q"), 0);
    EXPECT_EQ(runBody("5" + kArrow + "g"), 76);     // a global
    EXPECT_EQ(runBody("5" + kArrow + "main\\q"), 76); // a folder
    EXPECT_EQ(runBody("RandSeed 3"), SENTENCE_DONE);
    ClibDeleteLocalFolder(0);
}

// The break test is polled once before every statement and stops the run
// before the statement does anything.
TEST_F(Interpreter, APendingBreakStopsBeforeTheStatement) {
    ScriptedBreak::countdown() = 1;
    EXPECT_EQ(Status("5" + kArrow + "b"), 1);
    EXPECT_EQ(Value("b"), "b");
    EXPECT_EQ(ScriptedBreak::polls(), 2);
}

// Argument readers: commas inside quotes and brackets, escaped quotes and
// the flags of empty and last arguments.
TEST_F(Interpreter, ArgumentReadersSplitArgumentsAtTheirOwnCommas) {
    const char* end = nullptr;
    const std::string text = "\"a,\\\"b\",(1,2),{3,4},[5,6]";
    EXPECT_EQ(SentenceArgCount(text.c_str(), &end), 4);
    EXPECT_EQ(end - text.c_str(), 7);
    EXPECT_EQ(SentenceArgCount(end + 1, &end), 4);
    EXPECT_EQ(SentenceArgCount("a b\x01:", &end), SENTENCE_DELIM_SEPARATOR);

    std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
    struct Case {
        std::string code;
        int flags;
    };
    const Case cases[] = {{",x", 0x00}, {"", 0x10}, {"1+1,x", 0x01}, {"2", 0x11}};
    for (const Case& c : cases) {
        std::string code = c.code;
        code.push_back(0);
        const char* cursor = code.data();
        cbcd value{};
        int type = 0, flags = -1;
        EXPECT_EQ(SentenceArgInEval(&cursor, &value, result.data(), &type, &flags, 1), 0) << c.code;
        EXPECT_EQ(flags, c.flags) << c.code;
    }
    // A missing argument of a command is 2; a quoted comma is no separator.
    EXPECT_EQ(Status("StrLen ,n"), 2);
    EXPECT_EQ(Status("StrLen \"a,b\",n"), SENTENCE_DONE);
    EXPECT_EQ(Value("n"), "3");
}

// Store targets: folder paths, system variables, list and matrix elements,
// indirect names, and their refusals by number.
TEST_F(Interpreter, EveryTargetKindIsStoredOrRefused) {
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    struct Case {
        std::string line;
        int status;
    };
    const Case cases[] = {
        {"5" + kArrow + "work\\a", 0},
        {"2" + kArrow + "xmin", 0},
        {"{1,2,3}" + kArrow + "list1", 0},
        {"9" + kArrow + "list1[0]", 16},
        {"4" + kArrow + "list1[4]", 0}, // appends
        {"9" + kArrow + "list1[6]", 9},
        {"9" + kArrow + "list1[10000]", 9},
        {"9" + kArrow + "list1[1.5]", 16},
        {"9" + kArrow + "list1[i]", 32},
        // Indices of every digit count and form; l2 holds 1 to 12.
        {"{1,2,3,4,5,6,7,8,9,10,11,12}" + kArrow + "l2", 0},
        {"0" + kArrow + "l2[11]", 0},
        {"0" + kArrow + "l2[3.0]", 0},
        {"0" + kArrow + "l2[8/4]", 0},
        {"0" + kArrow + "l2[-1]", 16},
        {"0" + kArrow + "l2[13]", 0}, // appends
        {"0" + kArrow + "l2[999999999]", 9},
        {"0" + kArrow + "l2[10^9]", 9},
        {"0" + kArrow + "l2[2^31]", 16},
        {"0" + kArrow + "l2[10^20]", 16},
        {"0" + kArrow + "l2[1/10^20]", 16},
        {"\"s\"" + kArrow + "list1", 32},
        {"[[1,2,3][4,5,6]]" + kArrow + "m", 0},
        {"7" + kArrow + "m[2,3]", 0},
        {"7" + kArrow + "m[2,3,1]", 8},
        {"7" + kArrow + "m[]", 8},
        {"1" + kArrow + "xc", 47},
        {"1" + kArrow + "FResult", 47},
        {"x+1" + kArrow + "x", 75},
        {"\"tgt\"" + kArrow + "s", 0},
        {"8" + kArrow + "#s", 0},
        {"3" + kArrow + "k", 0},
        {"8" + kArrow + "#k", 32},
    };
    for (const Case& c : cases) EXPECT_EQ(Status(c.line), c.status) << c.line;
    EXPECT_EQ(Value("work\\a"), "5");
    EXPECT_EQ(Value("xmin"), "2");
    EXPECT_EQ(Entry("list1"), "{1,2,3,4}");
    EXPECT_EQ(Entry("m"), "[[1,2,3],[4,5,7]]");
    EXPECT_EQ(Entry("l2"), "{1,0,0,4,5,6,7,8,9,10,0,12,0}");
    EXPECT_EQ(Value("tgt"), "8");
    // An element store leaves the whole list as the line's value.
    EXPECT_EQ(Entry("5" + kArrow + "list1[1]"), "{5,2,3,4}");
}

// A store into a local variable may refer to its own name; into a global
// it may not.
TEST_F(Interpreter, SelfReferenceIsRefusedOnlyOutsideLocalFolders) {
    unsigned char local[9] = {};
    int previous = 0;
    unsigned char number = 0;
    ASSERT_EQ(ClibCreateLocalFolder(local, &previous, &number), 0);
    ASSERT_EQ(ClibCreateLocalVal("x", nullptr, nullptr), 0);
    EXPECT_EQ(Status("x+1" + kArrow + "x"), 0);
    ClibDeleteLocalFolder(0);
    EXPECT_EQ(Status("x+1" + kArrow + "x"), 75);
}

// A damaged stored program can hand the store an expression value whose
// tree has no record: it is refused, and no empty variable is made.
TEST_F(Interpreter, AnExpressionWithoutATreeIsNotStored) {
    SentenceTarget t{};
    ASSERT_EQ(SentenceLetedVar("a", 1, &t, SENTENCE_USAGE_STORE, 1), 0);
    const unsigned char empty[8] = {};
    EXPECT_EQ(SentenceLet(nullptr, empty, &t, 18), 4);
    unsigned char type = 0, *data = nullptr;
    uint32_t size = 0;
    EXPECT_NE(BMCSSearchVariable("main", "a", &type, nullptr, &data, &size), 0);
}

// Usage checks of name arguments.
TEST_F(Interpreter, UsagesDecideWhatANameMayBe) {
    SentenceTarget t{};
    struct Case {
        std::string text;
        int usage, result;
    };
    const Case cases[] = {
        {"main\\a", SENTENCE_USAGE_STORE, 0},
        {"main\\a", SENTENCE_USAGE_INDEXED, 109},
        {"a[1]", SENTENCE_USAGE_NAME, 38},
        {"\xE4\x1A", SENTENCE_USAGE_VARIABLE, 35},  // xmin as a loop variable
        {"main\\\xE4\x1A", SENTENCE_USAGE_VARIABLE, 109},
        {"\xE4\x1A", SENTENCE_USAGE_PARAMETER, 35},
        {"abcdefghi", SENTENCE_USAGE_STORE, 39},
        {"system\\b", SENTENCE_USAGE_STORE, 109},
        {"a\\\\b", SENTENCE_USAGE_STORE, 38},
        {"", SENTENCE_USAGE_STORE, 38},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SentenceLetedVar(c.text.data(), static_cast<int>(c.text.size()), &t, c.usage, 1), c.result)
            << c.text;
    ASSERT_EQ(SentenceLetedVar("work", 4, &t, SENTENCE_USAGE_FOLDER, 1), 0);
    EXPECT_STREQ(t.folder, "work");
    EXPECT_STREQ(t.name, "");
    EXPECT_EQ(SentenceLetAbleSysVarCheck(0xE41A), 0);
    EXPECT_EQ(SentenceLetAbleSysVarCheck(0xE430), 47);
    EXPECT_EQ(SentenceDataTypeSysVarCheck(0xE42F), 10);
    EXPECT_EQ(SentenceDelAbleSysVarCheck("\xE4\x5D"), 2);
}

} // namespace
