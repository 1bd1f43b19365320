#include <cstring>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "apps/program/SentenceUserFunc.h"

using namespace progtest;

namespace {

class ProgramRun : public ProgramTest {
protected:
    // The bytes of a variable as a hex text.
    static std::string Hex(const std::vector<unsigned char>& d) {
        std::string out;
        char b[4];
        for (unsigned char c : d) {
            std::snprintf(b, sizeof b, "%02X ", c);
            out += b;
        }
        if (!out.empty()) out.pop_back();
        return out;
    }
};

// Program variables keep their byte layout: header words, source area with
// its end byte, fill bytes 0x11.
TEST_F(ProgramRun, ProgramVariablesHaveTheirByteLayout) {
    ASSERT_EQ(ClibCreateProg("main", "p5", 71, 1, 5, "abcde"), 0);
    EXPECT_EQ(Hex(Data("main", "p5")), "06 00 00 00 00 00 00 00 01 00 00 00 61 62 63 64 65 FF 11 11");
    ASSERT_EQ(Save("empty", "", "", 2), 0);
    EXPECT_EQ(Hex(Data("main", "empty")), "03 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 11");
    // A compressed program keeps no source; its code starts at offset 12
    // with the normalised parameters, and it runs.
    ASSERT_EQ(Save("cp", "Return a+b", "a, b", 1), 0);
    const auto d = Data("main", "cp");
    EXPECT_EQ(Word(d, 0), 0u);
    EXPECT_EQ(Word(d, 8), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.data() + 12)), "a,b");
    EXPECT_EQ(d[12 + Word(d, 4) - 1], 0xFF);
    EXPECT_EQ(Run("cp", "2,3").value, "5");
    // Inserting and deleting source bytes move the rest and keep the size a
    // multiple of 4.
    ASSERT_EQ(ClibInsertProgData("main", "p5", 1, 3, "XYZ"), 0);
    EXPECT_EQ(Hex(Data("main", "p5")), "09 00 00 00 00 00 00 00 01 00 00 00 61 58 59 5A 62 63 64 65 FF 11 11 11");
    ASSERT_EQ(ClibDeleteProgData("main", "p5", 1, 3), 0);
    EXPECT_EQ(Hex(Data("main", "p5")), "06 00 00 00 00 00 00 00 01 00 00 00 61 62 63 64 65 FF 11 11");
    EXPECT_EQ(ClibDeleteProgData("main", "p5", 2, 9), 23);
    EXPECT_EQ(ClibInsertProgData("main", "p5", 6, 1, "Q"), 144);
}

// A save converts in a trial first: a conversion error keeps the program
// that was stored and names its line.
TEST_F(ProgramRun, AFailedSaveKeepsTheStoredProgram) {
    ASSERT_EQ(Save("p", "1" + kArrow + "a"), 0);
    const auto before = Data("main", "p");
    int line = 0;
    EXPECT_EQ(Save("p", "2" + kArrow + "a\rIf 1", "", 0, "main", &line), 2);
    EXPECT_GT(line, 0);
    EXPECT_EQ(Data("main", "p"), before);
    EXPECT_FALSE(Exists("@APLWORK", "p"));
    EXPECT_EQ(Save("f", "1:2", "x", 3), 42);
    EXPECT_EQ(Save("f", "", "x", 3), 2);
}

// Collecting program names stops at the caller's room and at 300.
TEST_F(ProgramRun, CollectingNamesNeverPassesTheCallersList) {
    for (int i = 0; i < 301; ++i) {
        const std::string name = "p" + std::to_string(i);
        ASSERT_EQ(ClibCreateProg("main", name.c_str(), 71, 1, 1, "1"), 0) << i;
    }
    std::vector<unsigned char> names(9 * 6, 0xAB);
    EXPECT_EQ(GetProgTypeCountValList("main", 1, names.data(), 1, 5), 5);
    EXPECT_EQ(names[9 * 5], 0xAB);
    std::vector<unsigned char> all(9 * 301, 0);
    EXPECT_EQ(GetProgTypeCountValList("main", 1, all.data(), 1, 301), 300);
    EXPECT_EQ(GetProgTypeCountValList("main", 1, nullptr, 0, 0), 301);
    EXPECT_EQ(GetProgTypeCountValList("main", 0, nullptr, 0, 0), 0);
    EXPECT_EQ(GetProgTypeCountValList("nofolder", 1, nullptr, 0, 0), 0);
}

// Calls run in local folders with their arguments bound; the levels are
// gone after the run.
TEST_F(ProgramRun, CallsBindArgumentsInLocalFolders) {
    ASSERT_EQ(Save("sq", "x*x" + kArrow + "main\\r", "x"), 0);
    ASSERT_EQ(Save("top", "sq(a+1)\rReturn r", "a"), 0);
    const RunOutcome r = Run("top", "4");
    EXPECT_EQ(r.code, SENTENCE_DONE); // Return after a call: done
    EXPECT_EQ(Value("r"), "25");
    EXPECT_EQ(LocalLevel(), 0);
    EXPECT_FALSE(Exists("main", "x"));
    // Return with a value before any call gives the value.
    ASSERT_EQ(Save("ret", "Return a*2", "a"), 0);
    EXPECT_EQ(Run("ret", "21").value, "42");
    EXPECT_EQ(Run("ret", "1,2").code, 45);
    ASSERT_EQ(Save("two", "sq(1,2,3)"), 0);
    EXPECT_EQ(Run("two").code, 45);
}

// Errors unwind every level and are reported once with the folder, name
// and line of the program they happened in.
TEST_F(ProgramRun, ErrorsNameTheProgramAndLine) {
    ASSERT_EQ(Save("inner", "1" + kArrow + "a\rStrLeft \"abc\",-1,s"), 0);
    ASSERT_EQ(Save("outer", "0" + kArrow + "b\rinner()\r2" + kArrow + "b"), 0);
    const RunOutcome r = Run("outer");
    EXPECT_EQ(r.code, 16);
    EXPECT_EQ(r.name, "inner");
    EXPECT_EQ(r.folder, "main");
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(Value("b"), "0");
    EXPECT_EQ(LocalLevel(), 0);
    // A 41st level is refused; a self-call naming its own parameter is
    // circular.
    ASSERT_EQ(Save("deep", "deep()"), 0);
    const RunOutcome d = Run("deep");
    EXPECT_EQ(d.code, 6);
    EXPECT_EQ(d.line, 1);
    ASSERT_EQ(Save("self", "self(n)", "n"), 0);
    EXPECT_EQ(Run("self", "n").code, 75);
    // Stop in a called program ends the whole run as done.
    ASSERT_EQ(Save("stopper", "Stop\r1" + kArrow + "c"), 0);
    ASSERT_EQ(Save("caller", "stopper()\r1" + kArrow + "c"), 0);
    EXPECT_EQ(Run("caller").code, SENTENCE_DONE);
    EXPECT_EQ(Value("c"), "c");
}

// A name read as a store target is read again where another use of it has
// other rules: a graph function's name is refused as a loop variable (35)
// after a store into it was refused as a store (47), and a plain name
// stays a plain name for both.
TEST_F(ProgramRun, TargetsAreJudgedByTheirUse) {
    const struct {
        std::string body;
        int code;
    } cases[] = {
        {"1" + kArrow + "y1", 47},
        {"For 1" + kArrow + "y1 To 2\rNext", 35},
        {"1" + kArrow + "y1", 47},
        {"For 1" + kArrow + "k To 2\rNext\r5" + kArrow + "k\rReturn k", 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Save("use", c.body), 0) << c.body;
        EXPECT_EQ(Run("use").code, c.code) << c.body;
    }
    EXPECT_EQ(Value("k"), "5");
}

// Break is polled once per statement and unwinds like an error.
TEST_F(ProgramRun, BreakIsPolledPerStatement) {
    ASSERT_EQ(Save("p", "1" + kArrow + "a\r2" + kArrow + "a\r3" + kArrow + "a\r4" + kArrow + "a"), 0);
    ScriptedBreak::countdown() = 3;
    const RunOutcome r = Run("p");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(Value("a"), "2");
}

// Pause keeps the level and its control record; resuming continues after
// the Pause inside the open loop.
TEST_F(ProgramRun, PauseAndResumeContinueTheOpenLoop) {
    ASSERT_EQ(Save("p", "0" + kArrow + "k\rFor 1" + kArrow + "i To 3\rk+i" + kArrow +
                            "k\rIf i=2\rThen\rPause\rIfEnd\rNext\rReturn k"),
              0);
    EXPECT_EQ(Run("p").code, SENTENCE_PAUSED);
    EXPECT_EQ(Value("k"), "3");
    EXPECT_TRUE(Exists("@APLWORK", "prg_kADR"));
    EXPECT_EQ(LocalLevel(), 1);
    // A run resumed counts no activation, so its Return with a value ends
    // it as done.
    const RunOutcome r = Resume();
    EXPECT_EQ(r.code, SENTENCE_DONE);
    EXPECT_EQ(Value("k"), "6");
    EXPECT_FALSE(Exists("@APLWORK", "prg_kADR"));
    EXPECT_EQ(LocalLevel(), 0);
}

// A stored program comes from documents: one whose header, end byte or
// jumps do not fit its variable is refused before any statement runs.
TEST_F(ProgramRun, ABrokenStoredProgramIsRefused) {
    ASSERT_EQ(Save("p", "1" + kArrow + "a\rWhile a<3\ra+1" + kArrow + "a\rWhileEnd"), 0);
    const auto good = Data("main", "p");
    ASSERT_EQ(Run("p").code, SENTENCE_DONE);
    ASSERT_EQ(Value("a"), "3");
    const uint32_t text = Word(good, 0), code = Word(good, 4);
    auto patched = [&](auto change) {
        std::vector<unsigned char> d = good;
        change(d);
        BMCSDeleteVariable("main", "p");
        ASSERT_EQ(BMCSCreateVariable("main", "p", 71, static_cast<uint32_t>(d.size()), d.data()), 0);
        ASSERT_EQ(Status("0" + kArrow + "a"), 0);
        EXPECT_EQ(Run("p").code, 104);
        EXPECT_EQ(Value("a"), "0");
    };
    patched([&](std::vector<unsigned char>& d) { // code length past the variable
        const uint32_t big = code + 64;
        std::memcpy(d.data() + 4, &big, 4);
    });
    patched([&](std::vector<unsigned char>& d) { d[12 + text + code - 1] = 0x00; });
    patched([&](std::vector<unsigned char>& d) { // a jump beyond the code
        for (uint32_t i = 12 + text; i + 5 < 12 + text + code; ++i)
            if (d[i] == 0xE8 && d[i + 1] == 0x04) d[i + 5] = 0xF0;
    });
}

// A program named in an expression runs for the CAS; a function body may
// not call a program.
TEST_F(ProgramRun, ProgramsAndFunctionsNamedInExpressions) {
    g_cas.variables.CAS_Prog = 1;
    ASSERT_EQ(Save("dbl", "Return 2*v", "v"), 0);
    EXPECT_EQ(Entry("dbl(4)+1"), "9");
    // Functions with several statements come only from documents.
    auto function = [](const char* name, const std::string& body, const std::string& parameters) {
        return ClibMakeProgFile("main", name, 3, 72, 2, body.c_str(), parameters.c_str(),
                                static_cast<int>(body.size()) + 1, static_cast<int>(parameters.size()) + 1, nullptr);
    };
    ASSERT_EQ(function("gg", "Local t\rx+1" + kArrow + "t\rReturn t*10", "x"), 0);
    EXPECT_EQ(Entry("gg(2)"), "30");
    EXPECT_FALSE(Exists("main", "t"));
    ASSERT_EQ(function("hh", "dbl(1)", "x"), 0);
    EXPECT_EQ(Entry("hh(1)"), "error 107");
    EXPECT_EQ(LocalLevel(), 0);
}

} // namespace
