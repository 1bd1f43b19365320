/*
 * Checks the view window record away from the drawing: the preset tables, the initial parameter
 * range, loading from storage with its error codes, the magnitude limit, the spare previous and
 * original windows, and the combining of side codes. Most tests fill a local record through
 * QuickZoom or LoadVWin and compare its fields as printed text. The angle unit and the log flags
 * are global settings that these functions read, so a test sets them before the call. The upright
 * figures rest on a plot of 308 columns by 184 rows.
 */
#include <array>

#include "GraphTestSupport.h"
#include "apps/graph/GraphBcd.h"

using graphtest::BcdOf;
using graphtest::TextOf;
using graphtest::Screen;
using graphtest::ViewWindowMemory;
using graphtest::Window;

namespace {

// Gathers fields 0 to 7, four for x and then four for y: minimum, maximum, scale, dot. One
// comparison then shows a whole mismatching window.
std::array<std::string, 8> xyFields(const _ViewWindow& w) {
    std::array<std::string, 8> out;
    for (int i = 0; i < 8; ++i)
        out[i] = TextOf(ViewWindowField(w, i));
    return out;
}

// Sends the expected numbers through the same parser and printer as the real ones, so 0.05 in a
// table matches a field printed as 5E-2.
std::array<std::string, 8> texts(std::array<const char*, 8> in) {
    std::array<std::string, 8> out;
    for (int i = 0; i < 8; ++i)
        out[i] = TextOf(BcdOf(in[i]));
    return out;
}

} // namespace

struct ViewWindowTest : ::testing::Test {
    Screen screen{false};
    ViewWindowMemory memory;
};

TEST_F(ViewWindowTest, PresetsKeepTheirTableValuesOnTheUprightScreen) {
    struct Case {
        int code;
        int unit;
        std::array<const char*, 8> expected;
    };
    // The dots are the range over the plot size: 15.4 / 308 = 0.05 for 3045 and 4.2 / 184 =
    // 0.0228... for 3046. Only 3046 is listed under several units, and there unit 7 gives the same
    // row as unit 1, the fallback for a unit outside 0 to 2.
    const Case cases[] = {
        {3045, 1, {"-7.7", "7.7", "1", "0.05", "-4.6", "4.6", "1", "0.05"}},
        {3046, 0, {"-693", "693", "90", "4.5", "-2.1", "2.1", "1", "0.022826086956521739"}},
        {3046, 1, {"-12.0951317163207", "12.0951317163207", "1.5707963267949", "0.078539816339745", "-2.1", "2.1", "1",
                   "0.022826086956521739"}},
        {3046, 7, {"-12.0951317163207", "12.0951317163207", "1.5707963267949", "0.078539816339745", "-2.1", "2.1", "1",
                   "0.022826086956521739"}},
        {3046, 2, {"-770", "770", "100", "5", "-2.1", "2.1", "1", "0.022826086956521739"}},
        {3047, 1, {"-2", "13.4", "2", "0.05", "-4.6", "4.6", "1", "0.05"}},
        {3049, 1, {"-7.7", "7.7", "2", "0.05", "-12", "80", "5", "0.5"}},
        {3050, 1, {"-7.7", "7.7", "2", "0.05", "-80", "12", "5", "0.5"}},
        {3203, 1, {"-4", "4", "1", "0.025974025974025974", "-0.15", "0.5", "0.1", "0.0035326086956521739"}},
    };
    for (const Case& c : cases) {
        SetGSETUP_FLAG(GSETUP_ANGLE, c.unit);
        _ViewWindow w{};
        QuickZoom(w, c.code);
        EXPECT_EQ(xyFields(w), texts(c.expected)) << c.code << " unit " << c.unit;
    }
}

TEST_F(ViewWindowTest, UnknownPresetCodeLeavesTheRecord) {
    _ViewWindow w{};
    w.xmin = BcdOf("3");
    // No preset has this code, so the 3 put in xmin and the zero in xmax must both survive.
    QuickZoom(w, 3044);
    EXPECT_EQ(TextOf(w.xmin), "3");
    EXPECT_EQ(TextOf(w.xmax), "0");
}

TEST_F(ViewWindowTest, InitialRangeFollowsTheAngleUnit) {
    struct Case {
        int unit;
        const char* tmax;
        const char* tstep;
    };
    // A full turn in 120 steps: 360 / 120 = 3, 400 / 120 = 3.333... and 6.2831853... / 120 =
    // 0.0523598...
    for (const Case& c : {Case{0, "360", "3"}, Case{1, "6.2831853071796", "0.05235987755983"},
                          Case{2, "400", "3.33333333333333"}}) {
        SetGSETUP_FLAG(GSETUP_ANGLE, c.unit);
        _ViewWindow w{};
        InitRangeSub(w);
        EXPECT_EQ(TextOf(w.tmin), "0");
        EXPECT_EQ(TextOf(w.tmax), TextOf(BcdOf(c.tmax))) << c.unit;
        EXPECT_EQ(TextOf(w.tstep), TextOf(BcdOf(c.tstep))) << c.unit;
    }
}

TEST_F(ViewWindowTest, InitialWindowIsStoredAndLoadsBack) {
    _ViewWindow w{};
    // Nothing is stored by the test itself: the fixture's memory already holds the initial window.
    EXPECT_EQ(LoadVWin(w), 0);
    EXPECT_EQ(xyFields(w), texts({"-7.7", "7.7", "1", "0.05", "-4.6", "4.6", "1", "0.05"}));
    EXPECT_EQ(TextOf(w.tmax), "6.2831853071796");
    EXPECT_EQ(TextOf(ViewWindowMemory::stored(0)), "-7.7");
}

TEST_F(ViewWindowTest, LoadRebuildsLinearBoundsFromCentreAndDot) {
    // Only the centre and the dot of a linear axis matter.
    ViewWindowMemory::store(0, "3");
    ViewWindowMemory::store(1, "3");
    _ViewWindow w{};
    EXPECT_EQ(LoadVWin(w), 0);
    // The centre is (3 + 3) / 2 = 3, and 154 columns of 0.05 reach 7.7 to each side: -4.7 and
    // 10.7.
    EXPECT_EQ(TextOf(w.xmin), "-4.7");
    EXPECT_EQ(TextOf(w.xmax), "1.07E1");
}

TEST_F(ViewWindowTest, LoadReportsBadStoredWindows) {
    struct Case {
        int field;
        const char* value;
        bool yLog;
        int expected;
    };
    // 48 answers a field that is undefined, infinite, an error value or a zero step; 84 answers a
    // bound past the magnitude limit. The last row shows that 1E997 still loads on the log axis.
    const Case cases[] = {
        {10, "0", false, 48},      // no parameter step
        {3, "undef", false, 48},   // dot undefined
        {8, "err3", false, 48},    // parameter bound an error value
        {2, "+inf", false, 48},    // scale infinite
        {5, "1E998", true, 84},    // y bound too large (log: not recentred)
        {5, "1E997", true, 0},
    };
    for (const Case& c : cases) {
        // Restores the stored window, so that a row has just its own bad field. The log flag is
        // set on every pass too, or it would carry over from the row before.
        ViewWindowMemory::Prepare();
        SetYLog(c.yLog);
        ViewWindowMemory::store(c.field, c.value);
        _ViewWindow w{};
        EXPECT_EQ(LoadVWin(w), c.expected) << c.field << " " << c.value;
    }
}

TEST_F(ViewWindowTest, LoadRescalesTheParameterRangeToTheAngleUnit) {
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    // The unit in force is recorded with the window. The change to radians below then makes
    // LoadVWin multiply by pi / 180: 360 becomes 6.2831... and 3 becomes 0.05235...
    InitialViewWin(); // 0..360 step 3, recorded under degrees
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    _ViewWindow w{};
    EXPECT_EQ(LoadVWin(w), 0);
    // Round brings the scaled values to the fifteen digits written here.
    EXPECT_EQ(TextOf(graphbcd::Round(w.tmax)), "6.28318530717959");
    EXPECT_EQ(TextOf(graphbcd::Round(w.tstep)), "5.23598775598299E-2");
}

TEST(ViewWindowSideways, RecentringAdaptsRangesUnlessTheAxisIsLogarithmic) {
    // The fixture's screen is upright, so this test builds its own sideways one, before the memory
    // that is used with it.
    Screen screen(true);
    ViewWindowMemory memory;
    _ViewWindow w{};
    QuickZoom(w, 3045);
    EXPECT_EQ(TextOf(w.xmin), "-1.29E1"); // 258 columns of 0.05
    EXPECT_EQ(TextOf(w.ymin), "-2");      // 40 rows of 0.05
    // With both axes logarithmic the table values come through unchanged, though the screen is
    // still sideways.
    SetXLog(1);
    SetYLog(1);
    QuickZoom(w, 3045);
    EXPECT_EQ(TextOf(w.xmin), "-7.7");
    EXPECT_EQ(TextOf(w.ymax), "4.6");
    // The trigonometric preset has a sideways row of its own.
    SetXLog(0);
    SetYLog(0);
    QuickZoom(w, 3046);
    EXPECT_EQ(TextOf(w.ydot), "3E-2");
}

TEST_F(ViewWindowTest, CheckOfTheMagnitudeLimit) {
    // The limit lies between 9.9E997 and 1E998 and applies to both signs. Undefined, infinite and
    // error values fail with the same code as a number that is too large.
    for (auto [text, expected] : {std::pair{"1E997", 0}, {"-9.9E997", 0}, {"1E998", 84}, {"-1E999", 84},
                                  {"undef", 84}, {"+inf", 84}, {"err16", 84}, {"0", 0}}) {
        obcd v = BcdOf(text);
        EXPECT_EQ(Check1e98(v), expected) << text;
        // The form with a second argument must agree with the plain one.
        EXPECT_EQ(Check1e98(v, 7), expected) << text;
    }
}

TEST_F(ViewWindowTest, SpareWindows) {
    _ViewWindow w{};
    QuickZoom(w, 3045);
    // 1 means that no original window is held yet.
    EXPECT_EQ(GetOrigVWin(w), 1);
    SetPreVWin(w);
    SetXLog(1);
    // On a log axis the bounds are given here as plain values; with 1 as second argument the
    // window is kept in logarithms, so 100 reads back as 2.
    w.xmin = BcdOf("1");
    w.xmax = BcdOf("100");
    EXPECT_EQ(SetOrigVWin(w, 1), 0);
    _ViewWindow out{};
    EXPECT_EQ(GetPreVWin(out), 1) << "a new base window forgets the previous one";
    EXPECT_EQ(GetOrigVWin(out), 0);
    EXPECT_EQ(TextOf(out.xmax), "2");
    EXPECT_EQ(IsXLog(), 1);

    // Saved while the x log flag is 1. The flag is then cleared, so the 1 found after GetPreVWin
    // can only come from the saved window.
    SetPreVWin(out);
    SetXLog(0);
    EXPECT_EQ(GetPreVWin(out), 0);
    EXPECT_EQ(IsXLog(), 1) << "the previous window brings its log flags back";
}

TEST_F(ViewWindowTest, PlotConditionCheckCombinesSideCodes) {
    struct Case {
        unsigned a, b, expected;
    };
    // The side bits of both codes are joined: 256 and 512 give 768. Equal codes 0, 256 and 8192
    // also set bit 0, so 256 twice gives 257, but 1024 | 256 twice stays 1280. Low bits such as
    // 0x12 and 0x34 do not reach the result.
    const Case cases[] = {{0, 0, 1},           {256, 256, 257},       {8192, 8192, 8193},  {256, 512, 768},
                          {0, 1024, 1024},     {1024 | 256, 1024 | 256, 1280}, {0x12, 0x34, 0}, {4096, 8192, 12288}};
    for (const Case& c : cases)
        EXPECT_EQ(PlotConditionCheck(c.a, c.b), c.expected) << c.a << " " << c.b;
}
