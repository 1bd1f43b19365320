// The StatGraph entries of "STATSYS" and the descriptions drawn from them.
#include <gtest/gtest.h>

#include <cstring>

#include "StatListFixture.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/EntryLine.h"
#include "core/storage/MCSData.h"
#include "system/SystemReals.h"

namespace {

using statlisttest::ListName;
using statlisttest::Shown;
using statlisttest::ToDouble;
using statlisttest::ToDoubles;

// Tests of the stored "STATSYS" record itself, through ReadMCS, SaveMCS and its raw bytes. No
// graph is prepared here. The class adds nothing to the shared fixture and only gives these tests
// a suite name of their own.
class StatGraphEntries : public statlisttest::StatListTest {};

TEST_F(StatGraphEntries, EntriesPastTheRecordAreRefusedAndReadAsDefaults) {
    // A record of 7 entries: 7 and above do not exist.
    ASSERT_EQ(StatMCSSystemData::ReMakeMCS(7), 0);
    // The copy starts with values that differ from the defaults, so the checks after the refused
    // read show that ReadMCS really overwrites it: draw goes from 1 to 0 and type from 9 to 1. A
    // caller that ignores the -1 therefore holds a switched-off entry on list1 and list2, not
    // stale settings.
    StatMCSSystemData e;
    e.draw = 1;
    e.type = 9;
    EXPECT_EQ(e.ReadMCS(8), -1);
    EXPECT_EQ(e.draw, 0u);
    EXPECT_EQ(e.type, 1);
    EXPECT_EQ(std::string(e.xName), ListName(1));
    EXPECT_EQ(std::string(e.yName), ListName(2));
    EXPECT_EQ(e.fName[0], 0);
    // Comparing the whole record before and after shows that a refused save changes no byte. Index
    // 7 is the first one past a record of 7 entries, and -1 tests the lower bound.
    const auto before = StatSysBytes();
    e.draw = 1;
    EXPECT_EQ(e.SaveMCS(7), -1);
    EXPECT_EQ(e.SaveMCS(-1), -1);
    EXPECT_EQ(StatSysBytes(), before);
    // A new record of 10 replaces it; StatGraph1 is the one switched on.
    ASSERT_EQ(StatMCSSystemData::NewMCS(10), 0);
    // Entry 1 is on in a new record, while entry 0 is off and has type 0. That differs from the
    // type 1 which a refused read fills in, so the two kinds of default must not be mixed up.
    ASSERT_EQ(e.ReadMCS(1), 0);
    EXPECT_EQ(e.draw, 1u);
    ASSERT_EQ(e.ReadMCS(0), 0);
    EXPECT_EQ(e.draw, 0u);
    EXPECT_EQ(e.type, 0);
    EXPECT_EQ(e.ReadMCS(10), -1);
}

TEST_F(StatGraphEntries, AnEntryRoundTripsWithEightByteNamesAndAMissingRecordLeavesTheCopy) {
    StatMCSSystemData e;
    e.draw = 7;
    e.type = 4;
    std::strcpy(e.xFolder, "main");
    // Eight characters fill the stored name completely, leaving no room for a terminator in the
    // record. The field in memory needs a ninth byte, because strcpy writes one and the reading
    // side must supply one too.
    std::strcpy(e.xName, "ABCDEFGH");
    std::strcpy(e.fName, "freq");
    e.mark = 3;
    ASSERT_EQ(e.SaveMCS(5), 0);
    StatMCSSystemData back;
    ASSERT_EQ(back.ReadMCS(5), 0);
    EXPECT_EQ(back.draw, 1u) << "any non-zero draw word reads as on";
    EXPECT_EQ(back.type, 4);
    EXPECT_STREQ(back.xFolder, "main");
    EXPECT_STREQ(back.xName, "ABCDEFGH");
    EXPECT_STREQ(back.fName, "freq");
    EXPECT_EQ(back.mark, 3u);

    // With the record gone, a read fails but keeps the copy. This differs from an index past the
    // end of an existing record, which resets the copy to defaults. Both return non-zero, so the
    // return value alone does not tell a caller what the copy now holds.
    ASSERT_EQ(BMCSDeleteVariable("system", "STATSYS"), 0);
    EXPECT_NE(back.ReadMCS(5), 0);
    EXPECT_STREQ(back.xName, "ABCDEFGH") << "the copy is left as it was";
    EXPECT_NE(back.SaveMCS(5), 0);
    EXPECT_FALSE(StatMCSSystemDataFlags::GraphFuncSelected(true));
    EXPECT_FALSE(StatMCSSystemDataFlags::IsSelectedGraphFunc());
}

TEST_F(StatGraphEntries, ARecordShorterThanItsCountReadsOnlyTheEntriesItHolds) {
    // The count says 10 but only 3 entries follow.
    std::vector<unsigned char> bytes = StatSysBytes();
    // A 4-byte head is followed by 60 bytes for an entry, so this keeps 184 bytes. Entry 2
    // occupies bytes 124 to 183 and is still whole; entry 3 would begin at 184, exactly the end.
    // The bounds check must use the stored size as well as the count.
    bytes.resize(4 + 60 * 3);
    ASSERT_EQ(BMCSDeleteVariable("system", "STATSYS"), 0);
    ASSERT_EQ(BMCSCreateVariable("system", "STATSYS", MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data()),
              0);
    StatMCSSystemData e;
    EXPECT_EQ(e.ReadMCS(2), 0);
    EXPECT_EQ(e.ReadMCS(3), -1);
    EXPECT_EQ(e.SaveMCS(9), -1);
    // A refused save must not lengthen the record to make room for the entry.
    EXPECT_EQ(StatSysBytes().size(), bytes.size());
}

TEST_F(StatGraphEntries, TheGraphFunctionFlagIsTheWordAfterTheCount) {
    EXPECT_FALSE(StatMCSSystemDataFlags::IsSelectedGraphFunc());
    // The return value says whether the flag could be stored, not what it now is: switching it off
    // further down returns true as well. Without a record the same call returns false.
    EXPECT_TRUE(StatMCSSystemDataFlags::GraphFuncSelected(true));
    EXPECT_TRUE(StatMCSSystemDataFlags::IsSelectedGraphFunc());
    EXPECT_EQ(StatSysBytes()[2], 1);
    EXPECT_TRUE(StatMCSSystemDataFlags::GraphFuncSelected(false));
    EXPECT_FALSE(StatMCSSystemDataFlags::IsSelectedGraphFunc());
}

// Fixture for the tests that turn entries and lists into drawable data. A test stores lists,
// describes an entry with Graph, calls Make, then inspects `set` and `error`, or the system reals
// that the preparation wrote.
class StatGraphPreparation : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        // The interval dialog answers OK with the values it was shown.
        statPreparationHooks().runInterval = [](bool) -> unsigned short { return 1002; };
    }
    // The set is freed while the base fixture is still up. The hooks are shared state outside this
    // object, so they are reset here; otherwise the dialog answer chosen by one test would carry
    // over to later ones.
    void TearDown() override {
        DeleteDrawStatGraphData(&set);
        statPreparationHooks() = StatPreparationHooks{};
        StatListTest::TearDown();
    }
    // Quiet preparation: true when something is to be drawn.
    bool Make() {
        // Freeing the previous set lets a test call Make repeatedly. Pointers taken from the
        // earlier `set` are invalid afterwards. On the first call `set` is still null, which the
        // delete function has to accept.
        DeleteDrawStatGraphData(&set);
        // The preset -1 is none of the codes the tests expect, so a preparation that forgets to
        // report its result shows up, even where success should give 0.
        error = -1;
        return MakeDrawStatGraphData(&set, true, &error, false);
    }
    static double Real(unsigned char second) {
        const char name[3] = {'\xE4', static_cast<char>(second), 0};
        obcd v{};
        // EXPECT is used because gtest's ASSERT macros cannot return from a function with a
        // result. When the read fails the test is marked as failed and goes on with the value of
        // `v`.
        EXPECT_EQ(ReadSystemRealData(name, &v), 0);
        return ToDouble(v);
    }
    static void SetReal(unsigned char second, const char* value) {
        // The cast is required: inside braces, turning a non-constant unsigned char into char is a
        // narrowing conversion and does not compile where char is signed.
        const char name[3] = {'\xE4', static_cast<char>(second), 0};
        const obcd v = graphbcd::Text(value);
        // Writing is tried first and the real is created only when that fails, so the helper works
        // whether or not the variable exists. A failed ASSERT leaves this helper only; the calling
        // test continues.
        if (WriteSystemRealData(name, &v) != 0) { ASSERT_EQ(CreateSystemReal(name, &v), 0); }
    }

    // Array of ten descriptions, indexed like the record's entries, so set[1] belongs to
    // StatGraph1. The fixture owns it, and it is null before the first Make and after a failed
    // one.
    StatGraphData** set = nullptr;
    int error = -1;
};

TEST_F(StatGraphPreparation, ScatterPointsFollowTheShorterListAndTheFrequencies) {
    struct Case {
        const char* what;
        std::vector<const char*> frequencies; // empty: no frequency list
        int error;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {"no frequency list: as many points as the shorter list", {}, 0, {1, 2, 3}},
        {"a frequency of 0 hides its point, 2 shows it once", {"1", "0", "2"}, 0, {1, 3}},
        {"every frequency 0", {"0", "0", "0"}, 53, {}},
        {"a negative frequency", {"1", "-1", "1"}, 16, {}},
    };
    // Five x values against three y values: the pairs stop at the third, so 4 and 5 never appear
    // in the expected x lists.
    MakeList(ListName(1), {"1", "2", "3", "4", "5"});
    MakeList(ListName(2), {"10", "20", "30"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.frequencies.empty()) MakeList(ListName(3), c.frequencies);
        // The arguments are the entry, the graph type, the x list, the y list and the frequency
        // list, where 0 means that no frequency list is used.
        Graph(1, 1, 1, 2, c.frequencies.empty() ? 0 : 3);
        EXPECT_EQ(Make(), c.error == 0);
        EXPECT_EQ(error, c.error);
        if (c.error != 0) {
            EXPECT_EQ(set, nullptr) << "the set is freed";
            // The remaining checks dereference `set`, which is null after an error.
            continue;
        }
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set[1]->on, 1);
        EXPECT_EQ(set[1]->graphType, 1);
        EXPECT_EQ(set[1]->name, "StatGraph1");
        EXPECT_EQ(ToDoubles(set[1]->x), c.xs);
        EXPECT_EQ(set[1]->x.size(), set[1]->y.size());
        // Entries that are switched off still have a description; `on` is what tells them apart,
        // so code walking the set must test it.
        for (int j : {0, 2, 9}) EXPECT_EQ(set[j]->on, 0) << "entry " << j;
    }
    EXPECT_TRUE(Shown().empty()) << "a quiet preparation shows nothing";
}

// Lists typed in Main in its standard mode hold exact elements: the
// statistics graph takes them at their decimal values wherever it takes
// decimal lists (they were refused with "Invalid Data Type"), and still
// refuses an element that is no real number.
TEST_F(StatGraphPreparation, ListsTypedInMainAreDrawnAtTheirDecimalValues) {
    const std::string store = "\xEE\x0F";
    // Runs one line as if typed in Main and returns its code, 0 for success. The result tree is
    // built with malloc and must therefore be released with free; the stored list is what the
    // tests use afterwards.
    const auto mainLine = [](const std::string& text) {
        alg_expr_node* result = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &result, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        extern_delete(result, std::free);
        return code;
    };
    ASSERT_EQ(mainLine("{1,2,3,4,5}" + store + "list1"), 0);
    ASSERT_EQ(mainLine("{2,4,1,5,3}" + store + "list2"), 0);
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    ASSERT_EQ(ClibGetListElementInfo("system", ListName(1).c_str(), 0, &size, &data, &type), 0);
    // Guards the purpose of the test: if Main stored decimals here, everything below would pass
    // without ever converting an exact element.
    ASSERT_EQ(type, MCS_TYPE_TREE) << "Main stores exact elements";

    Graph(1, 1);
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ToDoubles(set[1]->y), (std::vector<double>{2, 4, 1, 5, 3}));

    // Fractions and roots at their decimal values, beside a decimal list.
    ASSERT_EQ(mainLine("{1/4,3/4,\xEE\x50(4)}" + store + "list3"), 0);
    MakeList(ListName(4), {"1", "2", "3"});
    Graph(1, 1, 3, 4);
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{0.25, 0.75, 2}));

    // Histograms read the same lists.
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    SetReal(0x94, "0");
    SetReal(0x95, "1");
    Graph(1, 4, 1, 2);
    ASSERT_TRUE(Make()) << error;
    // Bars start at 0, 1, 2, 3, 4 and 5. No element lies in the first, and the values 1 to 5 fill
    // one bar each, hence the leading 0.
    EXPECT_EQ(ToDoubles(set[1]->y), (std::vector<double>{0, 1, 1, 1, 1, 1}));

    // Box plots, whose quartiles the statistics kernel computes, with exact
    // frequencies too; the work copies they read go again.
    Graph(1, 5, 1, 2);
    ASSERT_TRUE(Make()) << error;
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{1, 1.5, 3, 4.5, 5}));
    ASSERT_EQ(mainLine("{1,1,1,1,0}" + store + "list6"), 0);
    Graph(1, 5, 1, 2, 6);
    ASSERT_TRUE(Make()) << error;
    // The last frequency is 0, so the value 5 drops out and the maximum becomes 4.
    EXPECT_DOUBLE_EQ(ToDouble(set[1]->boxMax), 4);
    EXPECT_NE(BMCSSearchVariable("@APLWORK", "sgbox_x", nullptr, nullptr, nullptr, nullptr), 0);

    // An element that is no number.
    ASSERT_EQ(mainLine("{1,x}" + store + "list5"), 0);
    Graph(1, 1, 5, 2);
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 32);
}

TEST_F(StatGraphPreparation, NothingSwitchedOnIsAnErrorUnlessTheGraphFunctionIsSelected) {
    Off(1);
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 50);
    EXPECT_TRUE(Shown().empty());
    // Shown when not quiet.
    ASSERT_FALSE(MakeDrawStatGraphData(&set, false, nullptr, false));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "No Stat Graphs Selected");

    ASSERT_TRUE(StatMCSSystemDataFlags::GraphFuncSelected(true));
    EXPECT_TRUE(Make());
    EXPECT_EQ(error, 0);
    for (int j = 0; j < 10; ++j) EXPECT_EQ(set[j]->on, 0);
}

TEST_F(StatGraphPreparation, MissingListsAndUnknownTypesAreErrors) {
    struct Case {
        const char* what;
        int type;
        bool lists;
        int error;
    };
    const Case cases[] = {
        {"scatter of a missing list", 1, false, 9},
        {"histogram of a missing list", 4, false, 9},
        {"normal probability plot of a missing list", 3, false, 9},
        {"regression of a missing list", 9, false, 9},
        {"a graph type no graph has", 20, true, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleted on each pass, so that a list1 from the fixture or an earlier case cannot hide
        // the missing-list error. The unknown type gets a list1, since otherwise the missing list
        // could be reported instead of the type.
        BMCSDeleteVariable("system", ListName(1).c_str());
        if (c.lists) MakeList(ListName(1), {"1", "2"});
        MakeList(ListName(2), {"1", "2"});
        Graph(1, c.type);
        EXPECT_FALSE(Make());
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(StatGraphPreparation, HistogramBarsRunFromTheStoredStartUntilTheMaximumFallsIntoABar) {
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    SetReal(0x94, "0");
    SetReal(0x95, "1");
    struct Case {
        const char* what;
        std::vector<const char*> data;
        std::vector<double> starts, heights;
    };
    const Case cases[] = {
        {"a maximum inside a bar", {"0", "1", "2", "2.5"}, {0, 1, 2, 3}, {1, 1, 2, 0}},
        {"a maximum on a bar start", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeList(ListName(1), c.data);
        Graph(1, 4);
        ASSERT_TRUE(Make());
        EXPECT_EQ(set[1]->graphType, 4);
        EXPECT_EQ(set[1]->mark, 1);
        EXPECT_DOUBLE_EQ(ToDouble(set[1]->halfClassWidth), 0.5);
        EXPECT_EQ(ToDoubles(set[1]->x), c.starts);
        EXPECT_EQ(ToDoubles(set[1]->y), c.heights);
    }
    // Broken lines count the same way and draw mark 5; frequencies weigh.
    MakeList(ListName(1), {"0", "1"});
    MakeList(ListName(3), {"3", "4"});
    Graph(1, 8, 1, 2, 3);
    ASSERT_TRUE(Make());
    EXPECT_EQ(set[1]->mark, 5);
    EXPECT_EQ(ToDoubles(set[1]->y), (std::vector<double>{3, 4}));
    // A frequency list of another length, and an empty data list.
    MakeList(ListName(3), {"1"});
    // One frequency for two values is refused for this graph type, although the scatter test pairs
    // three frequencies with a five-element x list. An empty data list gives 8 instead, which
    // keeps it distinct from a missing list (9).
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 9);
    MakeList(ListName(1), {});
    Graph(1, 4);
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 8);
}

TEST_F(StatGraphPreparation, MoreThan155BarsOrAStepThatNeverArrivesIsAStatGraphSetting) {
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    SetReal(0x94, "0");
    // With step 1 the starts 0 to 155 make 156 bars, one too many. Steps 0 and -1 never reach the
    // maximum, so without a limit the bar loop would not end.
    for (const char* step : {"1", "0", "-1"}) {
        SCOPED_TRACE(step);
        SetReal(0x95, step);
        MakeList(ListName(1), {"0", "155"});
        Graph(1, 4);
        EXPECT_FALSE(Make());
        EXPECT_EQ(error, 51);
    }
    SetReal(0x95, "1");
    MakeList(ListName(1), {"0", "154"});
    EXPECT_TRUE(Make()) << "155 bars are allowed";
    EXPECT_EQ(set[1]->x.size(), 155u);
}

TEST_F(StatGraphPreparation, TwoHistogramsShareTheAutomaticStartStepAndMaximum) {
    MakeList(ListName(1), {"0.5", "5"});
    MakeList(ListName(2), {"3", "20"});
    // Both graphs must use one start and one step so that their bars line up. The floors are 0 and
    // 3, the steps about 0.556 and 1.889, and the smaller of each is stored. Start number 36, at
    // 36 * 0.556 = 20.016, is the first to reach 20.
    Graph(1, 4, 1);
    Graph(2, 4, 2);
    ASSERT_TRUE(Make());
    EXPECT_DOUBLE_EQ(Real(0x94), 0) << "the lower floor";
    // (5 - 0) / 9 and (20 - 3) / 9 rounded up by the kernel: the smaller.
    EXPECT_DOUBLE_EQ(Real(0x95), 0.556);
    EXPECT_EQ(set[1]->x.size(), set[2]->x.size()) << "both run to the common maximum 20";
    EXPECT_GE(ToDouble(set[1]->x.back()), 20);
}

TEST_F(StatGraphPreparation, TheAutomaticWindowFramesThePointsWithMargins) {
    MakeList(ListName(1), {"1", "2", "5"});
    MakeList(ListName(2), {"4", "4", "4"});
    Graph(1, 2);
    // A logarithmic axis is set beforehand so that the check after Make proves it was reset.
    SetXLog(1);
    ASSERT_TRUE(Make());
    EXPECT_EQ(IsXLog(), 0) << "the automatic window is linear";
    // x: 1..5 widened by a tenth; y: all 4, so 0..4 widened by a fifth.
    EXPECT_DOUBLE_EQ(Real(0x1A), 0.6);
    EXPECT_DOUBLE_EQ(Real(0x1B), 5.4);
    EXPECT_DOUBLE_EQ(Real(0x1E), -0.8);
    EXPECT_DOUBLE_EQ(Real(0x1F), 4.8);
    // The 4.8 is the x span, 5.4 - 0.6, divided into 308 steps; that it equals the upper y limit
    // is chance. The quotient has no short decimal form, hence the tolerance.
    EXPECT_NEAR(Real(0x1D), 4.8 / 308, 1e-9);

    // With the window from the menu nothing is stored, and a histogram on a
    // logarithmic axis cannot be drawn.
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    SetReal(0x1A, "-10");
    ASSERT_TRUE(Make());
    EXPECT_DOUBLE_EQ(Real(0x1A), -10);
    SetYLog(1);
    Graph(1, 4);
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 51);
    // The axis setting lives outside the fixture object, so it is put back by hand.
    SetYLog(0);
}

TEST_F(StatGraphPreparation, ACancelledIntervalDialogFailsWithoutAnError) {
    MakeList(ListName(1), {"1", "2"});
    Graph(1, 4);
    statPreparationHooks().runInterval = [](bool) -> unsigned short { return 1003; };
    EXPECT_FALSE(Make());
    // False together with error 0 is how a cancelled dialog is told from a real failure. Callers
    // must look at both, as the next answer, 1167, also returns false but reports 134.
    EXPECT_EQ(error, 0);
    statPreparationHooks().runInterval = [](bool) -> unsigned short { return 1167; };
    EXPECT_FALSE(Make());
    EXPECT_EQ(error, 134);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StatGraphPreparation, AMedBoxHoldsTheFiveSummaryValues) {
    MakeList(ListName(1), {"7", "1", "3", "5", "9", "11"});
    Graph(1, 5);
    ASSERT_TRUE(Make());
    EXPECT_EQ(set[1]->graphType, 5);
    // Q1 and Q3 the medians of the lower and upper halves.
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{1, 3, 6, 9, 11}));
    EXPECT_DOUBLE_EQ(ToDouble(set[1]->boxMed), 6);
    EXPECT_DOUBLE_EQ(Real(0x1A), 0) << "x framed from 1 to 11 with a tenth each side";
    EXPECT_DOUBLE_EQ(Real(0x1B), 12);
    // Frequencies weigh the values; a value of frequency 0 is left out.
    MakeList(ListName(3), {"1", "1", "1", "1", "1", "0"});
    Graph(1, 5, 1, 2, 3);
    ASSERT_TRUE(Make());
    EXPECT_DOUBLE_EQ(ToDouble(set[1]->boxMax), 9);
}

TEST_F(StatGraphPreparation, AModBoxKeepsTheValuesBeyondItsFencesApart) {
    struct Case {
        const char* what;
        std::vector<const char*> data;
        // `box` has five values, or six when something lies beyond a fence: the whisker end is
        // then added next to the extreme. `below` and `above` run in ascending order and hold the
        // whisker end with the outliers other than the extreme itself, which stays in `box`. Equal
        // outliers appear once: 20, 20 and 30 above a whisker at 5 give {5, 20}.
        std::vector<double> box, below, above;
    };
    const Case cases[] = {
        // Q1 1.5, Q3 4.5 for 1..5: the fences are -3 and 9.
        {"nothing beyond the fences", {"1", "2", "3", "4", "5"}, {1, 1.5, 3, 4.5, 5}, {}, {}},
        // Q1 2, Q3 5: the fences are -2.5 and 9.5.
        {"the maximum alone beyond", {"1", "2", "3", "4", "5", "30"}, {1, 2, 3.5, 5, 5, 30}, {}, {5}},
        // Q1 3, Q3 5: the fences are 0 and 8.
        {"two equal values beyond, below the maximum",
         {"1", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "5", "20", "20", "30"},
         {1, 3, 3, 5, 5, 30}, {}, {5, 20}},
        // The same mirrored: Q1 -5, Q3 -3, fences -8 and 0.
        {"the same below the box",
         {"-1", "-3", "-3", "-3", "-3", "-3", "-3", "-3", "-3", "-3", "-3", "-5", "-20", "-20", "-30"},
         {-30, -5, -5, -3, -3, -1}, {-20, -5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeList(ListName(1), c.data);
        Graph(1, 6);
        ASSERT_TRUE(Make());
        EXPECT_EQ(ToDoubles(set[1]->belowWhisker), c.below);
        EXPECT_EQ(ToDoubles(set[1]->aboveWhisker), c.above);
        EXPECT_EQ(ToDoubles(set[1]->x), c.box);
    }
}

TEST_F(StatGraphPreparation, ClearingSwitchesThePreviousRegressionOff) {
    StatMCSSystemData e;
    ASSERT_EQ(e.ReadMCS(0), 0);
    // Entry 0 is the previous regression. It is switched on and its hidden list created first, so
    // that the checks below can see both being undone.
    e.draw = 1;
    ASSERT_EQ(e.SaveMCS(0), 0);
    const char hidden[3] = {'\xE4', '\x64', 0};
    MakeList(hidden, {"1"});
    ClearStatGraphData();
    ASSERT_EQ(e.ReadMCS(0), 0);
    EXPECT_EQ(e.draw, 0u);
    EXPECT_NE(BMCSSearchVariable("system", hidden, nullptr, nullptr, nullptr, nullptr), 0);
}

} // namespace
