/*
 * Exercises the Clib calls that sit on top of the BMCS store: the tests build folders and
 * variables in one block of main memory, act through a Clib function, then check the returned code
 * and the names, bytes or pointers that come back. Name resolution is the common thread, since a
 * call given an empty folder buffer writes there the folder it settled on. State lives in the
 * block itself, in the global hook table, in the setup flags and in the places kept for names, so
 * the order of calls inside a test matters.
 */
#include "McsFixture.h"

#include <functional>

#include "core/CoreHooks.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/ClibMemVariable.h"
#include "core/storage/ClibPlainVar.h"
#include "core/storage/ClibSystemFolder.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"

namespace {

// A 9-byte folder or name buffer as the typed functions take them.
struct Buf {
    // Nine bytes hold eight characters and a terminator. The zero fill matters, because the
    // constructor copies at most eight characters and so leaves b[8] as it was.
    char b[9] = {};
    // A longer name is cut to eight characters without notice, so a test of over-long names needs
    // a buffer of its own, as NameChecks has. Without an argument the buffer is an empty string,
    // which leaves the choice of the folder to the callee.
    explicit Buf(const char* s = "") { std::strncpy(b, s, 8); }
    // Hands out the buffer itself, so what a callee writes there, such as the resolved folder, can
    // be read through str() afterwards. A buffer used once may already name a folder, hence the
    // fresh pairs f2, n2 and so on in the tests.
    operator char*() { return b; }
    // strnlen stops at nine, so the result stays inside the buffer even if a callee filled it
    // without a terminator.
    std::string str() const { return std::string(b, strnlen(b, 9)); }
};

// Builds the bytes of a memory variable: 4 leading bytes with the two field lengths in bytes 0 and
// 1, the app field of l1 bytes, the type field of l2 bytes and 8 zero bytes of data. With 8 and 4
// that is 4 + 8 + 4 + 8 = 24 bytes, the data starting at 16. The copies check nothing, so app must
// fit in l1 and type in l2; a name that fills its field leaves no terminator.
std::vector<unsigned char> memHeader(unsigned char l1, unsigned char l2, const char* app, const char* type) {
    std::vector<unsigned char> h(4 + l1 + l2 + 8, 0);
    h[0] = l1;
    h[1] = l2;
    h[2] = 1;
    std::memcpy(h.data() + 4, app, std::strlen(app));
    std::memcpy(h.data() + 4 + l1, type, std::strlen(type));
    return h;
}

} // namespace

// Follows typed writes and reads from an empty folder buffer to the folder they pick. A new plain
// name goes to main, a read that finds nothing there goes on to library, and the later part checks
// that stored type and size must suit the reader.
TEST_F(McsTest, WritesAndReadsResolveTheirFolder) {
    Buf f, n("x");
    obcd value;
    Cal_setn_OBC(7, &value);
    ASSERT_EQ(ClibWriteValOBCD(f, n, &value), 0);
    EXPECT_EQ(f.str(), "main");
    EXPECT_EQ(read("main", "x").size(), 12u);

    // main has no y in this test, so the read has to go on to library. With a y in both, main's
    // would win, as the next test shows.
    ASSERT_EQ(create("library", "y", 12, 0, MCS_TYPE_REAL), 0);
    Buf f2, n2("y");
    obcd got;
    EXPECT_EQ(ClibReadValOBCD(f2, n2, &got), 0);
    EXPECT_EQ(f2.str(), "library");
    Buf f3, n3("none");
    // A name found in none of the searched folders gives 48, the code of a missing variable.
    EXPECT_EQ(ClibReadValOBCD(f3, n3, &got), 48);

    // A system variable's name takes the folder "system".
    Buf f4, n4("Y1");
    ASSERT_EQ(ClibWriteValINT(f4, n4, 5), 0);
    EXPECT_EQ(f4.str(), "system");
    EXPECT_EQ(n4.str(), "Y1");

    // Types and sizes must match the reader.
    ASSERT_EQ(create("main", "i", 4, 0, MCS_TYPE_INTEGER), 0);
    // rr has the type an obcd needs but 4 bytes instead of 12, and gets 129. The integer i is
    // wrong in type and in size, and its 128 shows that the type is judged first.
    ASSERT_EQ(create("main", "rr", 4, 0, MCS_TYPE_REAL), 0);
    Buf fi, ni("i"), fr, nr("rr");
    EXPECT_EQ(ClibReadValOBCD(fi, ni, &got), 128);
    EXPECT_EQ(ClibReadValOBCD(fr, nr, &got), 129);
    int32_t iv = 0;
    Buf fi2, ni2("i");
    EXPECT_EQ(ClibReadValINT(fi2, ni2, &iv), 0);

    Buf fc, nc("c");
    cbcd z{};
    ASSERT_EQ(ClibWriteValCBCD(fc, nc, &z), 0);
    Buf fl, nl("fl");
    ASSERT_EQ(ClibWriteValFLOAT(fl, nl, 1.5f), 0);
    float fv = 0;
    Buf fl2, nl2("fl");
    EXPECT_EQ(ClibReadValFLOAT(fl2, nl2, &fv), 0);
    EXPECT_EQ(fv, 1.5f);
    Buf fv1, nv1("v");
    // Sizes must be multiples of 4: 6 is refused with 16, while 8 is taken by the next call.
    EXPECT_EQ(ClibWriteVARIABLE(fv1, nv1, MCS_TYPE_STRING, 6, "abcdef"), 16);
    ASSERT_EQ(ClibWriteVARIABLE(fv1, nv1, MCS_TYPE_STRING, 8, "abcdefgh"), 0);
    unsigned char type = 0;
    // The 8 bytes read back carry no terminator. The zero fill of this larger buffer supplies the
    // one that the std::string below relies on.
    char text[16] = {};
    Buf fv2, nv2("v");
    // Asking for 12 bytes of an 8-byte variable is refused with 25 instead of being cut short.
    EXPECT_EQ(ClibReadVARIABLE(fv2, nv2, &type, 12, text), 25);
    EXPECT_EQ(ClibReadVARIABLE(fv2, nv2, &type, 8, text), 0);
    EXPECT_EQ(type, MCS_TYPE_STRING);
    EXPECT_EQ(std::string(text), "abcdefgh");
}

// One search resolves a name for reading and finds the variable: the
// folder, the entry and the data are those of a resolution followed by a
// search, and so are the errors.
TEST_F(McsTest, OneSearchResolvesAndFindsForReading) {
    ASSERT_EQ(create("main", "x", 12, 1, MCS_TYPE_REAL), 0);
    // This s has 8 bytes and the local one made below has 12, so mixing up the two would show in
    // the size as well as in the pointers.
    ASSERT_EQ(create("main", "s", 8, 2), 0);
    ASSERT_EQ(create("library", "y", 12, 3, MCS_TYPE_REAL), 0);
    ASSERT_EQ(create("main", "y", 12, 4, MCS_TYPE_REAL), 0); // the current folder comes first
    Buf local;
    int previous = 0;
    unsigned char number = 0;
    ASSERT_EQ(ClibCreateLocalFolder(local, &previous, &number), 0);
    ASSERT_EQ(create("@LOCAL1", "s", 12, 5, MCS_TYPE_REAL), 0); // a local shadows main's
    Buf f0, n0("Y1");
    ASSERT_EQ(ClibWriteValINT(f0, n0, 5), 0);
    // Each row holds what the caller passes and the folder expected back. A named folder is taken
    // at its word: main with s yields main's own s, although the local s shadows it when the
    // folder is left empty.
    const struct {
        const char* folder;
        const char* name;
        const char* found; // folder, empty for an error
    } cases[] = {
        {"", "x", "main"},     {"", "s", "@LOCAL1"},   {"", "y", "main"},   {"", "Y1", "system"},
        {"", "none", ""},      {"main", "s", "main"},  {"main", "q", ""},   {"nofold", "x", ""},
        {"library", "y", "library"},
    };
    for (const auto& c : cases) {
        // Two pairs of buffers, since either call may rewrite its own. The first pair goes the
        // two-step way, the second through the single search.
        Buf f1(c.folder), n1(c.name), f2(c.folder), n2(c.name);
        const int resolved = ClibSetFolderNameRead(f1, n1);
        unsigned char type = 0, type2 = 0;
        MCSDirEntry *entry = nullptr, *entry2 = nullptr;
        unsigned char *data = nullptr, *data2 = nullptr;
        uint32_t size = 0, size2 = 0;
        const int found = ClibSearchVariableRead(f2, n2, &type, &entry, &data, &size);
        EXPECT_EQ(found, resolved) << c.folder << "\\" << c.name;
        // Compared before the error rows leave the loop, so a failed search must also leave the
        // same names behind as a failed resolution.
        EXPECT_EQ(f2.str(), f1.str()) << c.name;
        EXPECT_EQ(n2.str(), n1.str()) << c.name;
        if (!*c.found) {
            EXPECT_NE(found, 0) << c.folder << "\\" << c.name;
            continue;
        }
        ASSERT_EQ(found, 0) << c.name;
        EXPECT_EQ(f2.str(), c.found) << c.name;
        // f1 and n1 hold the resolved names by now, which completes the two-step way. Nothing
        // changes main memory between the two searches, so entry and data can be compared as
        // pointers.
        ASSERT_EQ(BMCSSearchVariable(f1, n1, &type2, &entry2, &data2, &size2), 0);
        EXPECT_EQ(entry, entry2) << c.name;
        EXPECT_EQ(data, data2) << c.name;
        EXPECT_EQ(type, type2) << c.name;
        EXPECT_EQ(size, size2) << c.name;
    }
    EXPECT_EQ(ClibDeleteLocalFolder(0), 0);
}

// A variable just found is replaced in place as a create over it would
// replace it: the same refusals, bytes, type and redraw flags; a value of
// another size is refused and leaves it alone.
TEST_F(McsTest, AFoundVariableIsReplacedAsACreateWould) {
    const unsigned char value[12] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
    // attr and type describe the variable about to be overwritten; the new value is a 12-byte Real
    // in each row. The refusals are 50 for a lock, 52 for in use or used and 53 for a type with
    // the keep bit.
    const struct {
        const char* what;
        unsigned char attr, type;
        int code;
    } cases[] = {
        {"plain", 0, MCS_TYPE_REAL, 0},
        {"another type", 0, MCS_TYPE_STRING, 0},
        {"locked", MCS_ATTR_LOCKED, MCS_TYPE_REAL, 50},
        {"in use", MCS_ATTR_IN_USE, MCS_TYPE_REAL, 52},
        {"used", MCS_ATTR_USED, MCS_TYPE_REAL, 52},
        {"type kept", 0, MCS_TYPE_REAL | MCS_TYPE_KEEP_BIT, 53},
    };
    for (const auto& c : cases) {
        // a and b start as twins of twelve 0x11 bytes. a is then overwritten by BMCSCreateVariable
        // and b by BMCSReplaceFound, so a difference afterwards comes from the way of replacing.
        for (const char* name : {"a", "b"}) {
            // The result is ignored because the names do not exist in the first round. In later
            // rounds the delete works because the loop's last line took the attributes away; a
            // leftover lock would refuse it.
            BMCSDeleteVariable("main", name);
            ASSERT_EQ(create("main", name, 12, 0x11, c.type), 0) << c.what;
            ASSERT_EQ(BMCSSetVariableAttribute("main", name, c.attr), 0) << c.what;
        }
        // Cleared before each of the two operations, so the flag read afterwards tells what that
        // one operation signalled.
        BMCSSetReDrawOff();
        EXPECT_EQ(BMCSCreateVariable("main", "a", MCS_TYPE_REAL, 12, value), c.code) << c.what;
        const uint32_t redrawByCreate = BMCSChkReDrawFlag(0);
        BMCSSetReDrawOff();
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        // The search comes directly before the replacement because entry and data are pointers
        // into main memory, and a create or delete in between could move what they point to.
        ASSERT_EQ(BMCSSearchVariable("main", "b", &type, &entry, &data, &size), 0);
        EXPECT_EQ(BMCSReplaceFound(entry, data, MCS_TYPE_REAL, 12, value), c.code) << c.what;
        EXPECT_EQ(BMCSChkReDrawFlag(0), redrawByCreate) << c.what;
        // This holds for the refused rows too: there both variables must still be twelve 0x11
        // bytes.
        EXPECT_EQ(read("main", "b"), read("main", "a")) << c.what;
        unsigned char typeA = 0, typeB = 0;
        ASSERT_EQ(BMCSSearchVariable("main", "a", &typeA, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(BMCSSearchVariable("main", "b", &typeB, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(typeB, typeA) << c.what;
        for (const char* name : {"a", "b"}) ASSERT_EQ(BMCSSetVariableAttribute("main", name, 0), 0);
    }
    unsigned char* data = nullptr;
    MCSDirEntry* entry = nullptr;
    ASSERT_EQ(BMCSSearchVariable("main", "b", nullptr, &entry, &data, nullptr), 0);
    const auto before = read("main", "b");
    // b comes out of the last row with the keep bit still in its type, which alone would give 53.
    // The answer 16, for 8 bytes against the stored 12, shows that the size is compared first.
    EXPECT_EQ(BMCSReplaceFound(entry, data, MCS_TYPE_REAL, 8, value), 16);
    EXPECT_EQ(read("main", "b"), before);
}

// The answer to "is this a system variable's name" is kept per name: a
// loop resolving a handful of names must get each name's own answer, and
// the one-letter names must not push each other's answers out (each one
// asked again would cost a name check at every turn).
TEST_F(McsTest, SystemNameAnswersAreKeptPerName) {
    // Static so that the lambda below can count without a capture. It is zeroed in a separate
    // statement because a static keeps its value when the test runs again in the same process.
    static int asked;
    asked = 0;
    CoreHooks& hooks = coreHooks();
    // The hook table is shared by the whole program, so the check found here is saved and put back
    // before the counts are judged.
    const auto saved = hooks.SysVarCheck;
    hooks.SysVarCheck = [](const char* name, char* out) {
        ++asked;
        // "Y1".."Y9" are stored as themselves, everything else is a user's.
        if (name[0] != 'Y' || name[1] < '1' || name[1] > '9' || name[2]) return 0;
        // Three bytes take the letter, the digit and the terminator along; the test above has made
        // sure that the name ends there.
        std::memcpy(out, name, 3);
        return 1;
    };
    // These six may share a slot with another name, which the bound at the end of the test allows
    // for. With the 26 letters added the list has 32 names.
    const std::vector<std::string> longer = {"Y1", "Y3", "Y9", "total", "sum", "xy"};
    std::vector<std::string> names = longer;
    for (char c = 'a'; c <= 'z'; ++c) names.emplace_back(1, c);
    // Answers kept from an earlier run of this test (same check, same
    // names) are pushed out first by another check's answers.
    const auto counting = hooks.SysVarCheck;
    hooks.SysVarCheck = [](const char*, char*) { return 0; };
    for (const std::string& name : names) {
        Buf f, n(name.c_str());
        ASSERT_EQ(ClibSetFolderNameWrite(f, n), 0) << name;
    }
    hooks.SysVarCheck = counting;
    int askedInFirstRound = 0;
    // The first round may have to ask for each name and fills the kept answers; the two later
    // rounds should live on them.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& name : names) {
            Buf f, n(name.c_str());
            ASSERT_EQ(ClibSetFolderNameWrite(f, n), 0) << name;
            EXPECT_EQ(f.str(), name[0] == 'Y' ? "system" : "main") << name << " in round " << round;
            EXPECT_EQ(n.str(), name);
        }
        if (round == 0) askedInFirstRound = asked;
    }
    hooks.SysVarCheck = saved;
    // The other check has just taken over the kept answers, so the 26 letters at least must be
    // asked afresh; fewer would mean that one check's answer was used for another. The bound below
    // works out as 2 rounds x 2 names x 6 longer names = 24 further questions.
    EXPECT_GE(askedInFirstRound, 26);
    // In the two later rounds only a longer name sharing a slot with another
    // name makes both be asked again.
    EXPECT_LE(asked - askedInFirstRound, 2 * 2 * static_cast<int>(longer.size()));
}

// Walks local folders through their life as a stack: creating opens the next level,
// ClibDeleteLocalFolder drops the newest. A plain write goes to a local variable that already
// exists, while a new name goes on to main unless the local switch forbids it.
TEST_F(McsTest, LocalFoldersTakeWritesOfTheirNames) {
    Buf name;
    int previous = -1;
    unsigned char number = 0;
    ASSERT_EQ(ClibCreateLocalFolder(name, &previous, &number), 0);
    ASSERT_EQ(ClibCreateLocalFolder(name, &previous, &number), 0);
    // After two calls the level is 2: previous gives the level that was left, 1, and the folder
    // number is 89 + 2 = 91.
    EXPECT_EQ(name.str(), "@LOCAL2");
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(number, 91);
    ASSERT_EQ(create("@LOCAL2", "x", 12, 0, MCS_TYPE_REAL), 0);

    obcd value{};
    Buf f1, n1("x");
    ASSERT_EQ(ClibWriteValOBCD(f1, n1, &value), 0);
    EXPECT_EQ(f1.str(), "@LOCAL2");
    // With the switch on, a write may not go past the local folder. z does not exist there, so it
    // is refused with 115 instead of being made in main; with the switch off the same write
    // succeeds.
    ClibSetLocalOn();
    EXPECT_EQ(ClibChkLocalOnOff(), 1);
    Buf f2, n2("z");
    EXPECT_EQ(ClibWriteValOBCD(f2, n2, &value), 115);
    ClibSetLocalOff();
    Buf f3, n3("z");
    ASSERT_EQ(ClibWriteValOBCD(f3, n3, &value), 0);
    EXPECT_EQ(f3.str(), "main");

    Buf f4, n4("x");
    unsigned char type;
    unsigned char* data;
    uint32_t size;
    // x exists only in @LOCAL2 and this search does not report it. z was written to main above and
    // is found.
    EXPECT_EQ(ClibCASSearchVariable(f4, n4, &type, &data, &size), -1);
    Buf f5, n5("z");
    EXPECT_EQ(ClibCASSearchVariable(f5, n5, &type, &data, &size), 0);

    // A declared local is a Real holding error 31.
    int level = 0;
    // The declaration goes into the newest local folder, and level comes back as 2 to tell which
    // one that was.
    ASSERT_EQ(ClibCreateLocalVal("a", &level, &number), 0);
    EXPECT_EQ(level, 2);
    obcd err31{};
    Cal_seterr_OBC(31, &err31);
    const auto a = read("@LOCAL2", "a");
    ASSERT_EQ(a.size(), 12u);
    // The expected bytes come from Cal_seterr_OBC, so the 12 stored bytes are compared without
    // spelling out here how an error is encoded.
    EXPECT_EQ(std::memcmp(a.data(), err31.b, 12), 0);

    unsigned char* active = nullptr;
    // level works both ways: 0 asks for the active folder and is overwritten with its level, here
    // 2. The 41 tried below lies beyond the forty levels there can be and is refused with 68.
    level = 0;
    EXPECT_EQ(ClibGetActiveLocalFolder(&active, &level), 0);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(active), 7), "@LOCAL2");
    level = 41;
    EXPECT_EQ(ClibGetActiveLocalFolder(&active, &level), 68);

    // Two deletions undo the two creations. The third finds no level open and gives 113, and so
    // does declaring a local variable from then on.
    ASSERT_EQ(ClibDeleteLocalFolder(0), 0);
    // Dropping the folder took its x along, and read gives an empty vector for a variable that is
    // not there.
    EXPECT_EQ(read("@LOCAL2", "x").size(), 0u);
    ASSERT_EQ(ClibDeleteLocalFolder(0), 0);
    EXPECT_EQ(ClibDeleteLocalFolder(0), 113);
    EXPECT_EQ(ClibCreateLocalVal("a", &level, &number), 113);
}

// Checks both ends of the level counter: forty folders can be open at once, the next is refused
// with 112, and after ClibInitLocalFolder none is active. The rest turns to names built from
// numbers and to a level byte outside its range.
TEST_F(McsTest, LocalLevelStopsAtForty) {
    Buf name;
    int previous = 0;
    unsigned char number = 0;
    for (int k = 0; k < 40; ++k)
        ASSERT_EQ(ClibCreateLocalFolder(name, &previous, &number), 0);
    // The name takes up exactly the eight characters a folder name can have, and the number is 89
    // + 40 = 129.
    EXPECT_EQ(name.str(), "@LOCAL40");
    EXPECT_EQ(number, 129);
    EXPECT_EQ(ClibCreateLocalFolder(name, &previous, &number), 112);
    // The refused call still reports a level: 40, the one now active. The fortieth successful call
    // would have reported 39, the level before its own.
    EXPECT_EQ(previous, 40);
    // @LOCAL7 lies in the middle of the stack, so its loss shows that the reset reaches older
    // levels and not just the newest.
    ASSERT_EQ(create("@LOCAL7", "v", 4), 0);
    ASSERT_EQ(ClibInitLocalFolder(), 0);
    EXPECT_EQ(read("@LOCAL7", "v").size(), 0u);
    unsigned char* active = nullptr;
    int level = 0;
    EXPECT_EQ(ClibGetActiveLocalFolder(&active, &level), 113);

    ClibSetLocalFolderName(name, 12);
    EXPECT_EQ(name.str(), "@LOCAL12");
    // A level above 40 yields the name for 0 and no error, whereas ClibSetArgvName takes 64 as its
    // last number and reports 114 for 65.
    ClibSetLocalFolderName(name, 41);
    EXPECT_EQ(name.str(), "@LOCAL0");
    EXPECT_EQ(ClibSetArgvName(name, 64), 0);
    EXPECT_EQ(name.str(), "@argv64");
    EXPECT_EQ(ClibSetArgvName(name, 65), 114);

    // The calls below take the active level from this byte. 200 is above 40, so both must stop
    // with 68 instead of deriving a folder from it.
    blk()[MCS_HDR_LOCAL_LEVEL] = 200; // a damaged level byte
    level = 0;
    EXPECT_EQ(ClibGetActiveLocalFolder(&active, &level), 68);
    EXPECT_EQ(ClibDeleteLocalFolder(0), 68);
}

// Compares how far the emptying calls reach: ClibCleanAPLWORKFolder spares three names,
// ClibDeleteValAll empties one folder, and ClibClearAllUserFolder removes user folders and empties
// main. BMCSMemoryCheck confirms after the two larger ones that the block is still consistent.
TEST_F(McsTest, EmptyingFoldersAndTheWorkFolder) {
    for (const char* n : {"Answer", "History", "ClipData", "tmp1", "tmp2"})
        ASSERT_EQ(create("@APLWORK", n, 4), 0);
    // The lock does not save tmp1: the cleaning removes it along with tmp2.
    ASSERT_EQ(BMCSVariableLockOn("@APLWORK", "tmp1"), 0);
    ASSERT_EQ(ClibCleanAPLWORKFolder(), 0);
    // names follows the directory, which is sorted by name, so ClipData comes before History
    // although it was made after it.
    EXPECT_EQ(names("@APLWORK"), (std::vector<std::string>{"Answer", "ClipData", "History"}));
    EXPECT_EQ(ClibValSelectChk("@APLWORK"), 0);
    ASSERT_EQ(create("@APLWORK", "busy", 4), 0);
    ASSERT_EQ(BMCSVariableUsingOn("@APLWORK", "busy"), 0);
    // An in-use mark is respected, unlike the lock above, and the call ends with 52.
    EXPECT_EQ(ClibCleanAPLWORKFolder(), 52);

    ASSERT_EQ(create("main", "a", 8), 0);
    ASSERT_EQ(create("main", "b", 8), 0);
    // The lock on a and the used mark on b would make BMCSDeleteVariable refuse them with 50 and
    // 52. ClibDeleteValAll removes both all the same.
    ASSERT_EQ(BMCSVariableLockOn("main", "a"), 0);
    ASSERT_EQ(BMCSVariableUsedOn("main", "b"), 0);
    ASSERT_EQ(create("library", "keep", 4, 3), 0);
    ASSERT_EQ(ClibDeleteValAll("main"), 0);
    EXPECT_TRUE(names("main").empty());
    EXPECT_EQ(read("library", "keep"), std::vector<unsigned char>(4, 3));
    EXPECT_EQ(read("@APLWORK", "Answer").size(), 4u);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);

    unsigned char number;
    ASSERT_EQ(BMCSCreateFolder("u1", &number), 0);
    ASSERT_EQ(BMCSCreateFolder("u2", &number), 0);
    ASSERT_EQ(create("u2", "v", 4), 0);
    ASSERT_EQ(create("main", "m", 4), 0);
    // A variable costs a 20-byte directory entry plus its data, so 24 bytes for 4. u2 and main
    // hold one each, which makes 48, and the empty u1 adds nothing. library is left to the call
    // below, which counts 24 for keep.
    EXPECT_EQ(ClibGetUserFolderSize(), 48u);
    EXPECT_EQ(ClibGetLibraryFolderSize(), 24u);
    EXPECT_EQ(ClibClearAllUserFolder(), 0);
    // u2 is gone although it still held v, a state in which BMCSDeleteFolder refuses with 69.
    EXPECT_EQ(BMCSSearchFolder("u2", nullptr, nullptr), 64);
    EXPECT_TRUE(names("main").empty());
    EXPECT_EQ(ClibGetUserFolderSize(), 0u);
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

// Packs the system folder into a variable of main, changes the folder and restores it. The image
// is a plain copy of the folder's area, directory first and data behind it, followed by 8 bytes
// that begin with the number of entries.
TEST_F(McsTest, PackAndUnpackTheSystemFolder) {
    ASSERT_EQ(create("system", "StupFLG1", 40, 2), 0);
    ASSERT_EQ(create("system", "alpha", 12, 0xA), 0);
    ASSERT_EQ(create("@REV3", "StupFLG2", 12, 3), 0);
    MCSFolderRecord* sys = nullptr;
    BMCSSearchFolder("system", &sys, nullptr);
    // system's area starts at offset 2400 here. Two entries of 20 bytes and 40 + 12 bytes of data
    // make 92 bytes, so the packed variable must have 92 + 8 = 100.
    const std::vector<unsigned char> area(blk() + 2400, blk() + 2400 + 2 * 20 + 52);
    const uint16_t count = sys->count;
    ASSERT_EQ(ClibPackSystemFolder("main", "snap"), 0);
    const auto packed = read("main", "snap");
    ASSERT_EQ(packed.size(), area.size() + 8);
    EXPECT_EQ(std::vector<unsigned char>(packed.begin(), packed.begin() + area.size()), area);
    EXPECT_EQ(packed[area.size()], 2);

    ASSERT_EQ(create("system", "zzz", 4), 0); // changed after the snapshot
    ASSERT_EQ(ClibUnPackSystemFolder("main", "snap"), 0);
    EXPECT_EQ(std::vector<unsigned char>(blk() + 2400, blk() + 2400 + area.size()), area);
    EXPECT_EQ(sys->count, count);
    // StupFLG1 has 40 bytes of value 2 for flags 0 to 39, and StupFLG2 continues with value 3 at
    // flag 40. These two numbers therefore test the seam between the variables.
    EXPECT_EQ(GetGSETUP_FLAG(39), 2);
    EXPECT_EQ(GetGSETUP_FLAG(40), 3);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);

    // A damaged image is refused before "system" changes.
    unsigned char* data = nullptr;
    ASSERT_EQ(BMCSSearchVariable("main", "snap", nullptr, nullptr, &data, nullptr), 0);
    // The word behind the area holds the count. Seven entries would need 7 x 20 = 140 bytes of
    // directory, more than the 92 bytes stored, so this count cannot be true.
    const uint32_t badCount = 7;
    std::memcpy(data + area.size(), &badCount, 4);
    const auto before = snapshot();
    EXPECT_EQ(ClibUnPackSystemFolder("main", "snap"), 255);
    EXPECT_TRUE(snapshot() == before);
    // Four bytes are fewer than the 8 that follow the area in an image, so this variable cannot be
    // one.
    ASSERT_EQ(BMCSCreateVariable("main", "tiny", MCS_TYPE_CONTAINER, 4, nullptr), 0);
    EXPECT_EQ(ClibUnPackSystemFolder("main", "tiny"), 255);
    EXPECT_EQ(ClibUnPackSystemFolder("main", "none"), 48);
}

// Creates a memory variable from a valid block, reads its header and data back, then offers
// damaged blocks and unsuitable names. It rests on the layout built by memHeader, where the first
// two bytes decide how far the fields reach.
TEST_F(McsTest, MemoryVariables) {
    auto good = memHeader(8, 4, "GeoApp", "dat");
    EXPECT_EQ(ClibMCSChkMemVariableHeader(good.data(), static_cast<uint32_t>(good.size())), 1);
    ASSERT_EQ(ClibMCSCreateMemVariable("main", "geo", static_cast<uint32_t>(good.size()), good.data()), 0);
    unsigned char app[20] = {}, type[20] = {};
    ASSERT_EQ(ClibMCSGetMemVariableAppName("main", "geo", app, type), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(app), "GeoApp");
    EXPECT_STREQ(reinterpret_cast<char*>(type), "dat");
    // 16 bytes cover the header, 4 + 8 + 4, and match. A length of 0 without reference bytes
    // counts as a match too, while 100 is more than the 24 bytes stored and gives 0.
    EXPECT_EQ(ClibMCSCompMemVariableHeader("main", "geo", 16, good.data()), 1);
    EXPECT_EQ(ClibMCSCompMemVariableHeader("main", "geo", 0, nullptr), 1);
    EXPECT_EQ(ClibMCSCompMemVariableHeader("main", "geo", 100, good.data()), 0);
    unsigned char header[44];
    ASSERT_EQ(ClibMCSGetMemVariableHeader("main", "geo", header), 0);
    EXPECT_EQ(std::memcmp(header, good.data(), good.size()), 0);
    EXPECT_EQ(header[good.size()], 0); // the variable is shorter than 44 bytes

    const unsigned char more[4] = {1, 2, 3, 4};
    // The last argument is the header's length, 16. Insertion and reading pass the same value, so
    // that offset 0 means the same byte to both.
    ASSERT_EQ(ClibMCSInsertMemData("main", "geo", 0, 4, more, 16), 0);
    unsigned char back[4] = {};
    ASSERT_EQ(ClibMCSReadMemData("main", "geo", 0, 4, back, 16), 0);
    EXPECT_EQ(std::memcmp(back, more, 4), 0);

    struct Bad { std::vector<unsigned char> h; int error; };
    // Three damaged headers: a length of 6, which is no multiple of 4; names that are blank or
    // empty; and ABCD, which fills its 4-byte field and leaves no room for a terminator.
    auto l1six = memHeader(8, 4, "A", "b");
    l1six[0] = 6;
    auto blankNames = memHeader(4, 4, " ", "");
    auto noTerminator = memHeader(4, 4, "ABCD", "x");
    const Bad bads[] = {{l1six, 161}, {blankNames, 161}, {noTerminator, 161}};
    for (const Bad& b : bads)
        EXPECT_EQ(ClibMCSCreateMemVariable("main", "m", static_cast<uint32_t>(b.h.size()), b.h.data()), b.error);
    EXPECT_EQ(ClibMCSChkMemVariableHeader(good.data(), 10), 0); // fields beyond the data
    // The folder is refused with 79 when it is system or starts with a digit. In the permitted
    // folder main it is the variable's own name, 1m, that is refused, with 63.
    EXPECT_EQ(ClibMCSCreateMemVariable("system", "m", static_cast<uint32_t>(good.size()), good.data()), 79);
    EXPECT_EQ(ClibMCSCreateMemVariable("1abc", "m", static_cast<uint32_t>(good.size()), good.data()), 79);
    EXPECT_EQ(ClibMCSCreateMemVariable("main", "1m", static_cast<uint32_t>(good.size()), good.data()), 63);
    ASSERT_EQ(create("main", "plain", 4), 0);
    EXPECT_EQ(ClibMCSGetMemVariableHeader("main", "plain", header), 51);
}

// ClibMCSNameChk judges a name and may rewrite it in place: a two-byte letter standing alone
// becomes its one-byte form. Next to another character the same pair is refused with 38, as is a
// leading digit, and nine characters give 39.
TEST_F(McsTest, NameChecks) {
    struct Case { const char* name; int result; const char* stored; };
    const Case cases[] = {
        {"abc", 0, "abc"},       {"a_1", 0, "a_1"},        {"1abc", 38, nullptr},
        {"abcdefghi", 39, nullptr}, {"\xEC\xA1", 0, "A"}, {"\xED\xA2", 0, "b"},
        {"x\xEC\xA1", 38, nullptr}, {"\xEC\xA1x", 38, nullptr},
    };
    for (const Case& c : cases) {
        // Sixteen bytes let the nine-character name arrive uncut. The copy is needed because the
        // check writes into the text it is given.
        char buf[16] = {};
        std::strcpy(buf, c.name);
        EXPECT_EQ(ClibMCSNameChk(buf), c.result) << c.name;
        if (c.stored) {
            EXPECT_STREQ(buf, c.stored);
        }
    }
    for (const char* n : {"main", "system", "library", "eZet"})
        EXPECT_EQ(ClibSytemFolderNameChk(n), 1) << n;
    // Case matters: Main does not count as a system folder's name.
    EXPECT_EQ(ClibSytemFolderNameChk("Main"), 0);
}

// Follows select, cursor and lock marks through the calls that act on them in bulk. Marks stay in
// main memory between calls, so each section clears what it set, or deletes the marked items,
// before the next one counts again.
TEST_F(McsTest, MarksForTheVariableManager) {
    unsigned char number;
    ASSERT_EQ(BMCSCreateFolder("u", &number), 0);
    for (const char* n : {"a", "b", "c"})
        ASSERT_EQ(create("u", n, 4), 0);
    ASSERT_EQ(ClibVariableSelectOn("u", "a"), 0);
    ASSERT_EQ(ClibVariableSelectOn("u", "c"), 0);
    EXPECT_EQ(ClibValSelectChk("u"), 2);
    // Acts on the selected a and c. Deleting a then fails with 50 until the matching call has
    // taken the lock off again.
    ASSERT_EQ(ClibLockOnSelectVal("u"), 0);
    EXPECT_EQ(BMCSDeleteVariable("u", "a"), 50);
    ASSERT_EQ(ClibLockOffSelectVal("u"), 0);
    // The selected a and c are deleted, but b keeps the folder from being empty, so the result is
    // 69 although variables have gone. A caller must not read this code as nothing having changed.
    EXPECT_EQ(ClibDeleteFolder("u"), 69); // b is not selected
    EXPECT_EQ(names("u"), std::vector<std::string>{"b"});
    // Now the folder itself is selected, and its deletion takes the remaining b along.
    ASSERT_EQ(ClibFolderSelectOn("u"), 0);
    EXPECT_EQ(ClibDeleteSelectFolder(), 0);
    EXPECT_EQ(BMCSSearchFolder("u", nullptr, nullptr), 64);

    ASSERT_EQ(create("main", "p", 4), 0);
    ASSERT_EQ(create("main", "q", 4), 0);
    ASSERT_EQ(ClibVariableCursorOn("main", "q"), 0);
    Buf name;
    EXPECT_EQ(ClibGetCursorValName("main", name), 0);
    EXPECT_EQ(name.str(), "q");
    ASSERT_EQ(ClibVariableCursorOffAll("main"), 0);
    EXPECT_EQ(ClibGetCursorValName("main", name), 48);

    ASSERT_EQ(BMCSCreateFolder("w", &number), 0);
    ASSERT_EQ(ClibFolderCursorOn("w"), 0);
    ClibFolderSelectOnAll();
    EXPECT_EQ(ClibChkFolderDsipState(name), 2);
    EXPECT_EQ(name.str(), "w");
    // Selecting the folders marked their variables as well: p and q in main were not selected one
    // by one, yet they count as 2.
    EXPECT_EQ(ClibValSelectChk("main"), 2);
    ClibFolderSelectOffAll();
    ClibFolderCursorOffAll();
    EXPECT_EQ(ClibChkFolderDsipState(name), 0);
    EXPECT_EQ(name.str(), "");

    ASSERT_EQ(BMCSVariableUsingOn("main", "q"), 0);
    // The call reports 52 because q is in use, yet p has been locked all the same.
    // BMCSFolderLockOn spares such a variable too, but returns 0.
    EXPECT_EQ(ClibFolderLockOn("main"), 52);
    unsigned char attr = 0;
    BMCSGetVariableAttribute("main", "p", &attr);
    EXPECT_EQ(attr, MCS_ATTR_LOCKED);
    ClibMCSFlagClear(MCS_ATTR_LOCKED | MCS_ATTR_IN_USE);
    BMCSGetVariableAttribute("main", "q", &attr);
    EXPECT_EQ(attr, 0);
    BMCSGetFolderAttribute("main", &attr);
    EXPECT_EQ(attr, 0);
}

TEST_F(McsTest, TypeListsAndRedrawCheck) {
    ASSERT_EQ(create("main", "p2", 4, 0, MCS_TYPE_PROGRAM), 0);
    ASSERT_EQ(create("main", "r", 12, 0, MCS_TYPE_REAL), 0);
    ASSERT_EQ(create("main", "p1", 4, 0, MCS_TYPE_PROGRAM), 0);
    EXPECT_EQ(ClibGetTypeCount("main", MCS_TYPE_PROGRAM), 2);
    EXPECT_EQ(ClibGetTypeCount("none", MCS_TYPE_PROGRAM), 0);
    // Each name takes nine bytes, so the second starts at names9 + 9. They come in directory
    // order: p1 first, although p2 was made before it.
    unsigned char names9[9 * 3] = {};
    EXPECT_EQ(ClibGetTypeValList("main", MCS_TYPE_PROGRAM, names9), 2);
    EXPECT_STREQ(reinterpret_cast<char*>(names9), "p1");
    EXPECT_STREQ(reinterpret_cast<char*>(names9 + 9), "p2");

    BMCSSetReDrawOff();
    // One bit is set and no other, so the 1 below shows that 204 is answered from it. Asking also
    // clears it, hence the 0 of the second call.
    const uint32_t only3[4] = {1u << 3, 0, 0, 0};
    BMCSWriteReDrawFlag(only3);
    EXPECT_EQ(ClibReDrawCheck(204), 1u);
    EXPECT_EQ(ClibReDrawCheck(204), 0u);
    EXPECT_EQ(ClibValExistChk("main", "r"), 1);
    EXPECT_EQ(ClibVariableLockChk("main", "r"), 0);
    unsigned char* data = nullptr;
    // Hands back the address of the new variable's zeroed data for the caller to fill in place.
    // The address holds only until something moves main memory, so nothing may be created or
    // deleted before it is used.
    ASSERT_EQ(ClibCreateVariableArea("main", "area", MCS_TYPE_STRING, 8, &data), 0);
    unsigned char* found = nullptr;
    ASSERT_EQ(BMCSSearchVariable("main", "area", nullptr, nullptr, &found, nullptr), 0);
    EXPECT_EQ(data, found);
    EXPECT_EQ(read("main", "area"), std::vector<unsigned char>(8, 0));
}

// A kept place must never outlive what it stands for: after each change to
// main memory a plain name is found where a search from scratch finds it
// (or not at all), and a name with its folder as BMCSSearchVariable finds it.
TEST_F(McsTest, KeptPlacesFollowEveryChange) {
    // Drops places kept by earlier tests, so that the first step really has to resolve the name.
    ClibForgetPlainVars();
    ASSERT_EQ(create("main", "x", 12, 1, MCS_TYPE_REAL), 0);
    unsigned char number = 0;
    ASSERT_EQ(BMCSCreateFolder("lib", &number), 0);
    Buf local;
    int previous = 0;
    // Each change applies to the memory left by the rows above it, so the order of the rows is
    // part of the test. std::function is used because some of the changes capture local variables.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* folder; // where x is found, empty for nowhere
    } steps[] = {
        {"first found", [] {}, "main"},
        {"a name sorting before it moves its entry", [] { ASSERT_EQ(create("main", "a", 12, 2, MCS_TYPE_REAL), 0); }, "main"},
        {"deleted", [] { ASSERT_EQ(BMCSDeleteVariable("main", "x"), 0); }, ""},
        {"made again with another type and size", [] { ASSERT_EQ(create("main", "x", 8, 3), 0); }, "main"},
        {"a local folder without it", [&] { ASSERT_EQ(ClibCreateLocalFolder(local, &previous, &number), 0); }, "main"},
        {"a new local of its name", [] { ASSERT_EQ(create("@LOCAL1", "x", 12, 4, MCS_TYPE_REAL), 0); }, "@LOCAL1"},
        {"the local folder dropped", [] { ASSERT_EQ(ClibDeleteLocalFolder(0), 0); }, "main"},
        {"another current folder", [] { ASSERT_EQ(BMCSSetCurrentFolder("lib", nullptr, nullptr), 0); }, ""},
        {"made in that folder", [] { ASSERT_EQ(create("lib", "x", 12, 5, MCS_TYPE_REAL), 0); }, "lib"},
        {"the first folder current again", [] { ASSERT_EQ(BMCSSetCurrentFolder("main", nullptr, nullptr), 0); }, "main"},
        {"a local folder again", [&] { ASSERT_EQ(ClibCreateLocalFolder(local, &previous, &number), 0); }, "main"},
        {"a local of another name", [] { ASSERT_EQ(create("@LOCAL1", "y", 12, 6, MCS_TYPE_REAL), 0); }, "main"},
        // Nothing is made or deleted and nothing before it moves: only the
        // rename itself tells.
        {"that local renamed to its name", [] { ASSERT_EQ(BMCSRenameVariable("@LOCAL1", "y", "x"), 0); }, "@LOCAL1"},
        {"renamed back", [] { ASSERT_EQ(BMCSRenameVariable("@LOCAL1", "x", "y"), 0); }, "main"},
        // Only the header's switch changes: a write would now stop at the
        // local folder, so the place past it is refused.
        {"local-only switched on", [] { ClibSetLocalOn(); }, ""},
        {"local-only switched off", [] { ClibSetLocalOff(); }, "main"},
        {"another variable grown before it", [] { ASSERT_EQ(BMCSInsertArea("main", "a", 0, 8, 0), 0); }, "main"},
        {"the local folder dropped again", [] { ASSERT_EQ(ClibDeleteLocalFolder(0), 0); }, "main"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // The place kept in the previous step is still there when the change runs. Making a, for
        // instance, moves x's entry by 20 bytes and its data by 20 + 12 = 32, so pointers used
        // again unchecked would be off by that much.
        step.change();
        // Asked twice: once resolving, once through the place just kept.
        for (int round = 0; round < 2; ++round) {
            char folder[9] = {};
            MCSDirEntry* entry = nullptr;
            unsigned char* data = nullptr;
            const int found = ClibFindPlainVar("x", folder, &entry, &data);
            if (!*step.folder) {
                EXPECT_EQ(found, -1);
                continue;
            }
            ASSERT_EQ(found, 0);
            EXPECT_STREQ(folder, step.folder);
            MCSDirEntry* expected = nullptr;
            unsigned char* expectedData = nullptr;
            // The reference is a search in the expected folder, made after the plain lookup so
            // that it cannot help it along.
            ASSERT_EQ(BMCSSearchVariable(step.folder, "x", nullptr, &expected, &expectedData, nullptr), 0);
            EXPECT_EQ(entry, expected);
            EXPECT_EQ(data, expectedData);
            MCSDirEntry* named = nullptr;
            unsigned char* namedData = nullptr;
            ASSERT_EQ(ClibFindFolderVar(step.folder, "x", &named, &namedData), 0);
            EXPECT_EQ(named, expected);
            EXPECT_EQ(namedData, expectedData);
        }
        // The name with its folder: main's x, whatever the current folder.
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        // main lacks x just once, after the step that deletes it. In the other steps its x must be
        // found by folder and name, also while lib is current or a local x shadows it.
        const bool inMain = BMCSSearchVariable("main", "x", nullptr, nullptr, nullptr, nullptr) == 0;
        EXPECT_EQ(ClibFindFolderVar("main", "x", &entry, &data), inMain ? 0 : -1);
    }
}

// Each name keeps its own place, whatever its length and whichever names
// share its slot: more names than slots, asked in turn, each find their own
// entry; a name past eight characters or an empty one is declined.
TEST_F(McsTest, KeptPlacesBelongToTheirOwnNames) {
    ClibForgetPlainVars();
    // The first five are prefixes of one another, so a comparison that stops early would mix them
    // up. With 26 x 3 = 78 more there are 83 distinct names.
    std::vector<std::string> names = {"abcdefgh", "abcdefg", "abc", "ab", "a"};
    for (char c = 'a'; c <= 'z'; ++c)
        for (char d : {'q', 'w', 'k'})
            names.push_back(std::string{c, 'z', d});
    // The names are made before the first lookup, since a new one moves entries and data of those
    // sorted behind it. k ends at 82 and so fits the fill byte, which makes each variable's
    // content its own.
    for (size_t k = 0; k < names.size(); ++k)
        ASSERT_EQ(create("main", names[k].c_str(), 12, static_cast<unsigned char>(k), MCS_TYPE_REAL), 0) << names[k];
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name + " in round " + std::to_string(round));
            char folder[9] = {};
            MCSDirEntry* entry = nullptr;
            unsigned char* data = nullptr;
            // Read from a buffer as long as the name, so that a read past
            // its end shows under the sanitizer.
            const std::vector<char> text(name.c_str(), name.c_str() + name.size() + 1);
            ASSERT_EQ(ClibFindPlainVar(text.data(), folder, &entry, &data), 0);
            EXPECT_STREQ(folder, "main");
            MCSDirEntry* expected = nullptr;
            unsigned char* expectedData = nullptr;
            ASSERT_EQ(BMCSSearchVariable("main", name.c_str(), nullptr, &expected, &expectedData, nullptr), 0);
            EXPECT_EQ(entry, expected);
            EXPECT_EQ(data, expectedData);
        }
    }
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    // main holds abcdefgh, so a lookup that cut these nine characters to eight would find
    // something.
    EXPECT_EQ(ClibFindPlainVar("abcdefghi", nullptr, &entry, &data), -1);
    EXPECT_EQ(ClibFindPlainVar("", nullptr, &entry, &data), -1);
    EXPECT_EQ(ClibFindPlainVar(nullptr, nullptr, &entry, &data), -1);
}
