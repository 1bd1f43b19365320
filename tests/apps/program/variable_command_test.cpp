// The commands that manage variables and folders, run through the entry
// line's interpreter as a user types them, and checked in main memory.
#include <cstring>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "apps/program/VariableCommands.h"
#include "core/storage/MCSStore.h"

using namespace progtest;

namespace {

class VariableCommand : public ProgramTest {
protected:
    // The value is source text, so a string needs its own quotes and a list its braces; the name
    // may carry a folder. A failed ASSERT here leaves only this helper, and the calling test runs
    // on.
    void Store(const std::string& value, const std::string& name) {
        ASSERT_EQ(Status(value + kArrow + name), 0) << name;
    }
    static std::string Current() {
        char name[9] = {};
        BMCSGetCurrentFolder(name, nullptr, nullptr);
        return name;
    }
    static bool Locked(const char* folder, const char* name) {
        unsigned char attr = 0;
        BMCSGetVariableAttribute(folder, name, &attr);
        return (attr & MCS_ATTR_LOCKED) != 0;
    }
};

TEST(ConvMCSErr2ErrWin, MapsMainMemoryErrorsToProgramErrors) {
    // Many codes fall back to 104, including -1 and 240. Rows such as 47 and 48, 83 and 84, or 94,
    // 95 and 96 pin the places where the fallback ends or begins again.
    const std::pair<int, int> cases[] = {
        {0, 104},  {47, 104}, {48, 65}, {49, 24},  {50, 47},  {51, 32},  {52, 64},  {53, 47},
        {54, 104}, {62, 104}, {63, 35}, {64, 111}, {65, 38},  {66, 66},  {67, 91},  {68, 104},
        {69, 59},  {70, 47},  {71, 47}, {72, 67},  {73, 64},  {74, 104}, {78, 104}, {79, 35},
        {80, 4},   {83, 4},   {84, 104}, {94, 104}, {95, 4},  {96, 104}, {240, 104}, {-1, 104},
    };
    for (const auto& [mcs, program] : cases) EXPECT_EQ(ConvMCSErr2ErrWin(mcs), program) << mcs;
}

// DelVar handles its names in order: a missing one is passed over, a
// locked one ends the command and leaves the rest alone.
TEST_F(VariableCommand, DelVarGoesOnPastMissingNamesAndStopsAtLockedOnes) {
    // Only b exists here, so its removal shows that the missing a did not end the command.
    Store("2", "b");
    EXPECT_EQ(Status("DelVar a,b"), SENTENCE_DONE);
    EXPECT_FALSE(Exists("main", "b"));

    Store("1", "a");
    Store("2", "b");
    ASSERT_EQ(BMCSVariableLockOn("main", "a"), 0);
    EXPECT_EQ(Status("DelVar a,b"), 47);
    EXPECT_TRUE(Exists("main", "a"));
    EXPECT_TRUE(Exists("main", "b"));

    // A name with its folder; a name in another folder is not touched.
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    Store("3", "work\\cc");
    Store("4", "cc");
    EXPECT_EQ(Status("DelVar work\\cc"), SENTENCE_DONE);
    EXPECT_FALSE(Exists("work", "cc"));
    EXPECT_TRUE(Exists("main", "cc"));

    // The system lists stay, emptied; other system variables may not go.
    Store("{1,2}", "list1");
    EXPECT_EQ(Status("DelVar list1"), SENTENCE_DONE);
    EXPECT_EQ(Entry("list1"), "{}");
    EXPECT_EQ(Status("DelVar xmin"), 47);
}

// Argument counts the converter already refuses in typed text, as raw code.
TEST_F(VariableCommand, ArgumentCountsAreChecked) {
    std::string names;
    // Builds v0,v1 up to v98, which is 99 names with no comma before the first. None of them is
    // stored, so the accepted call has nothing to delete and still finishes.
    for (int i = 0; i < 99; ++i) names += (i ? ",v" : "v") + std::to_string(i);
    EXPECT_EQ(RawStatus("\xE8\xE8" + names), SENTENCE_DONE);
    EXPECT_EQ(RawStatus("\xE8\xE8" + names + ",w"), 2); // a 100th name
    Store("1", "a");
    // Some literals are split before the letter a because it is a hex digit and would otherwise
    // join the escape. The second text only names the row when a check fails.
    const std::pair<const char*, const char*> cases[] = {
        {"\xE8\xEC", "Lock"},          {"\xE8\xEA" "a", "GetType a"},
        {"\xE8\xED" "a,main", "MoveVar a,main"}, {"\xE8\xEF" "a", "Rename a"},
        {"\xE8\xF2" "a", "CopyVar a"},    {"\xE8\xEE" "x,y", "NewFolder x,y"},
        {"\xE8\xE9", "GetFolder"},     {"\xE9\x1D" "main,x", "Clear_a_z main,x"},
    };
    for (const auto& [code, line] : cases) EXPECT_EQ(RawStatus(code), 2) << line;
}

TEST_F(VariableCommand, NewFolderAndDelFolder) {
    // The rows run in order on one memory: the second NewFolder work meets the folder the first
    // one made, and work is still there for the steps after the loop.
    const std::pair<const char*, int> cases[] = {
        {"NewFolder main", 35},   {"NewFolder library", 35}, {"NewFolder system", 35},
        {"NewFolder work", SENTENCE_DONE}, {"NewFolder work", SENTENCE_DONE}, // exists: still fine
        {"DelFolder none", SENTENCE_DONE}, {"DelFolder system", 47}, {"DelFolder main", 47},
    };
    for (const auto& [line, status] : cases) EXPECT_EQ(Status(line), status) << line;
    Store("1", "work\\vv");
    EXPECT_EQ(Status("DelFolder work"), 59);
    EXPECT_EQ(Status("DelVar work\\vv"), SENTENCE_DONE);
    EXPECT_EQ(Status("SetFolder work"), SENTENCE_DONE);
    EXPECT_EQ(Status("DelFolder work"), 67); // the current folder
    EXPECT_EQ(Status("SetFolder main"), SENTENCE_DONE);
    EXPECT_EQ(Status("DelFolder work"), SENTENCE_DONE);
    // The status alone would not prove the deletion, since DelFolder also reports success for a
    // folder that does not exist, as the row with none shows.
    EXPECT_NE(BMCSSearchFolder("work", nullptr, nullptr), 0);
}

TEST_F(VariableCommand, SetFolderCreatesAMissingFolderAndReportsTheFormerOne) {
    EXPECT_EQ(Status("SetFolder library"), 111);
    EXPECT_EQ(Status("SetFolder system"), 111);
    EXPECT_EQ(Current(), "main");
    // The former folder's name is stored after the switch, so old lands in newf and not in main.
    // GetFolder writes now there too, which is why both are read back below with their folder.
    EXPECT_EQ(Status("SetFolder newf,old"), SENTENCE_DONE);
    EXPECT_EQ(Current(), "newf");
    EXPECT_EQ(Status("GetFolder now"), SENTENCE_DONE);
    EXPECT_EQ(Status("SetFolder main"), SENTENCE_DONE);
    EXPECT_EQ(Entry("newf\\old"), "\"main\"");
    EXPECT_EQ(Entry("newf\\now"), "\"newf\"");
    EXPECT_EQ(Current(), "main");
}

TEST_F(VariableCommand, GetTypeNamesTheTypeOrNone) {
    Store("5", "r");
    Store("\"t\"", "s");
    EXPECT_EQ(Status("GetType r,ty"), SENTENCE_DONE);
    EXPECT_EQ(Entry("ty"), "\"NUM\"");
    EXPECT_EQ(Status("GetType s,ty"), SENTENCE_DONE);
    EXPECT_EQ(Entry("ty"), "\"STR\"");
    EXPECT_EQ(Status("GetType zz,ty"), SENTENCE_DONE);
    EXPECT_EQ(Entry("ty"), "\"NONE\"");
}

TEST_F(VariableCommand, LockRenameAndMove) {
    Store("1", "a");
    Store("2", "b");
    EXPECT_EQ(Status("Lock a,b"), SENTENCE_DONE);
    EXPECT_TRUE(Locked("main", "a"));
    EXPECT_TRUE(Locked("main", "b"));
    EXPECT_EQ(Status("Rename a,c"), 47);
    EXPECT_EQ(Status("Unlock a,b"), SENTENCE_DONE);
    EXPECT_FALSE(Locked("main", "a"));
    // With the lock gone the refusal changes from 47 to 24, because the name b is taken; c is
    // free, so the next rename goes through.
    EXPECT_EQ(Status("Rename a,b"), 24);
    EXPECT_EQ(Status("Rename a,c"), SENTENCE_DONE);
    EXPECT_FALSE(Exists("main", "a"));
    EXPECT_EQ(Value("c"), "1");

    // Moving a variable into the folder it is already in must leave it there; a plain copy
    // followed by a delete would lose it.
    EXPECT_EQ(Status("MoveVar c,main,main"), SENTENCE_DONE);
    EXPECT_TRUE(Exists("main", "c"));
    EXPECT_EQ(Status("MoveVar c,main,nofolder"), 111);
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    EXPECT_EQ(Status("MoveVar c,main,work"), SENTENCE_DONE);
    EXPECT_FALSE(Exists("main", "c"));
    EXPECT_EQ(Entry("work\\c"), "1");
}

TEST_F(VariableCommand, CopyVarReplacesTheTargetButNotALockedOne) {
    Store("7", "a");
    Store("3", "b");
    EXPECT_EQ(Status("CopyVar a,b"), SENTENCE_DONE);
    EXPECT_EQ(Value("b"), "7");
    EXPECT_EQ(Status("CopyVar a,a"), SENTENCE_DONE);
    // A new value in a makes an unwanted copy visible: b would read 9 instead of the 7 from the
    // first copy.
    Store("9", "a");
    ASSERT_EQ(BMCSVariableLockOn("main", "b"), 0);
    EXPECT_EQ(Status("CopyVar a,b"), 47);
    EXPECT_EQ(Value("b"), "7");
    // b is still locked, so 65 instead of 47 shows that the missing source is reported ahead of
    // the locked target.
    EXPECT_EQ(Status("CopyVar zz,b"), 65);
}

// A copy that does not fit leaves the target it would have replaced.
TEST_F(VariableCommand, CopyVarThatRunsOutOfMemoryKeepsTheTarget) {
    const std::vector<unsigned char> big(4000, 0x11), small(8, 0x22);
    ASSERT_EQ(BMCSCreateVariable("main", "src", 12, static_cast<uint32_t>(big.size()), big.data()), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "dst", 12, static_cast<uint32_t>(small.size()), small.data()), 0);
    uint32_t total = 0, used = 0, free = 0;
    ASSERT_EQ(BMCSGetCapacity(&total, &used, &free), 0);
    // Rounded down to a multiple of 4. With 50003 bytes free, 49003 becomes 49000 and at most 1003
    // are left, while src holds 4000; giving up the 8 bytes of dst would not help. At least 1000
    // bytes must be free, or the unsigned subtraction wraps.
    const uint32_t fill = (free - 1000) & ~3u; // leaves less than the copy needs
    ASSERT_EQ(BMCSCreateVariable("main", "filler", 12, fill, nullptr), 0);
    EXPECT_EQ(Status("CopyVar src,dst"), 4);
    EXPECT_EQ(Data("main", "dst"), small);
    BMCSDeleteVariable("main", "filler");
    EXPECT_EQ(Status("CopyVar src,dst"), SENTENCE_DONE);
    EXPECT_EQ(Data("main", "dst"), big);
}

TEST_F(VariableCommand, FolderLocksReachEveryVariable) {
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    Store("1", "work\\p");
    Store("2", "work\\q");
    EXPECT_EQ(Status("LockFolder work"), SENTENCE_DONE);
    EXPECT_TRUE(Locked("work", "p"));
    EXPECT_TRUE(Locked("work", "q"));
    EXPECT_EQ(Status("DelVar work\\p"), 47);
    EXPECT_EQ(Status("UnlockFolder work"), SENTENCE_DONE);
    EXPECT_FALSE(Locked("work", "q"));
    EXPECT_EQ(Status("LockFolder system"), 111);
    EXPECT_EQ(Status("UnlockFolder system"), 111);
}

TEST_F(VariableCommand, ClearAZDeletesOneLetterNamesAndKeepsLockedOnes) {
    for (const char* n : {"a", "z", "A", "Z", "ab"}) Store("1", n);
    ASSERT_EQ(Status("Lock z"), SENTENCE_DONE);
    EXPECT_EQ(Status("Clear_a_z"), SENTENCE_DONE);
    // A name without a value evaluates to itself, so getting a back means it was deleted.
    EXPECT_EQ(Entry("a"), "a");
    EXPECT_EQ(Entry("A"), "A");
    EXPECT_EQ(Entry("Z"), "Z");
    // The locked name is skipped and the command still finishes, unlike DelVar, which stops there
    // with 47.
    EXPECT_EQ(Entry("z"), "1");
    EXPECT_EQ(Entry("ab"), "1");

    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    Store("1", "work\\b");
    // The same name in the current folder shows that a folder argument confines the clearing to
    // that folder.
    Store("1", "b");
    EXPECT_EQ(Status("Clear_a_z work"), SENTENCE_DONE);
    EXPECT_FALSE(Exists("work", "b"));
    EXPECT_EQ(Entry("b"), "1");
    EXPECT_EQ(Status("Clear_a_z nofolder"), 111);
}

} // namespace
