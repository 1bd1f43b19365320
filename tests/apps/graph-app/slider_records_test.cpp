// The slider records in main memory: their stored bytes, the angle records'
// degrees, the range a new slider takes from its variable, the three graph
// slots, and the slider-able names of graph expressions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "GraphAppFixture.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graph/GraphBcd.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/RealConstants.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"

namespace sliderrecordstest {

using graphbcd::Num;
using graphbcd::Text;

// Converts a decimal number to a double so that the checks can compare it with plain literals.
double D(const obcd& v) { return NormalOBCDToDouble_(&v); }

class SliderRecordsTest : public graphtest::GraphAppTest {
protected:
    // The set-up flag is read after the base fixture has started and put back before it shuts
    // down, since the angle test changes the geometry set-up.
    void SetUp() override {
        GraphAppTest::SetUp();
        savedGeometry = GetGSETUP_FLAG(GSETUP_GEOMETRY1);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_GEOMETRY1, savedGeometry);
        GraphAppTest::TearDown();
    }
    // Copies at most eight name bytes and no terminator, so the rest of the name field keeps what
    // SLIDER_DATA's own construction leaves there. An eight-letter name such as "SuppAngl" fills
    // all the bytes copied.
    static SLIDER_DATA Record(const char* name, const char* value, const char* min, const char* max,
                              const char* step, uint16_t color = 0) {
        SLIDER_DATA r;
        std::memcpy(r.name, name, strnlen(name, 8));
        r.value = Text(value);
        r.min = Text(min);
        r.max = Text(max);
        r.step = Text(step);
        r.color = color;
        return r;
    }
    // Reads the stored bytes without MCSGetVarData, so byte order and unit conversion stay visible
    // to the test.
    static std::string Raw(const char* name, size_t n) {
        std::string bytes(n, '\0');
        EXPECT_EQ(BMCSReadData("system", name, 0, static_cast<uint32_t>(n), bytes.data()), 0);
        return bytes;
    }
    // Copying at most 8 characters into a zeroed 9-byte buffer keeps the name terminated. The
    // ASSERT leaves just this helper on failure; the calling test carries on.
    static void SetVariable(const char* name, const char* value) {
        char f[9] = "main", n[9] = {};
        std::strncpy(n, name, 8);
        obcd v = Text(value);
        ASSERT_EQ(ClibWriteValOBCD(f, n, &v), 0);
    }
    // The lister works on the internal code, so the expression is converted first. The result has
    // a comma after every name, the last one too: "a,b,".
    static std::string Variables(const char* expression, int type) {
        int status = -1;
        const QDString code = ConvertToInterMediate(QDString(expression), &status);
        EXPECT_EQ(status, 0) << expression;
        QDString out;
        EXPECT_EQ(GetVariablesFromExpression(reinterpret_cast<const unsigned char*>(code.Text()), out, type), 0);
        return out.Text();
    }
    int savedGeometry = 0;
};

TEST_F(SliderRecordsTest, RecordBytesInMainMemory) {
    SLIDER_DATA r = Record("a", "1.5", "-10", "10", "0.5", 0x7F2F);
    // Nonzero reserved bytes show that they are stored and read back as well.
    r.reserved[0] = 0x11;
    r.reserved2 = 0x2233;
    ASSERT_EQ(MCSSetVarData("SLD_GRA1", r), 0);
    unsigned char type = 0;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable("system", "SLD_GRA1", &type, nullptr, nullptr, &size), 0);
    EXPECT_EQ(type, 78);
    EXPECT_EQ(size, 64u);
    // The offsets checked are 9 for the first reserved byte, 12 to 21 for the value's digits, 22
    // and 23 for its exponent word, 60 and 61 for the colour, and 62 for the second reserved
    // field.
    const std::string bytes = Raw("SLD_GRA1", 64);
    // The value's exponent word 0x1000 and the colour are big-endian; every
    // other byte is stored as it is.
    EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 0x10);
    EXPECT_EQ(static_cast<unsigned char>(bytes[23]), 0x00);
    EXPECT_EQ(static_cast<unsigned char>(bytes[60]), 0x7F);
    EXPECT_EQ(static_cast<unsigned char>(bytes[61]), 0x2F);
    EXPECT_EQ(std::memcmp(bytes.data() + 12, r.value.b, 10), 0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[9]), 0x11);
    // The low byte of 0x2233 comes first, so unlike the colour this field is not swapped.
    EXPECT_EQ(static_cast<unsigned char>(bytes[62]), 0x33);
    EXPECT_EQ(r.color, 0x7F2F) << "the caller's record is not changed";

    SLIDER_DATA back;
    ASSERT_EQ(MCSGetVarData("SLD_GRA1", &back), 0);
    // Comparing the whole struct also covers the reserved fields and the name bytes after the
    // terminator.
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);

    // Overwriting keeps one 64-byte variable.
    r.value = Num(3);
    ASSERT_EQ(MCSSetVarData("SLD_GRA1", r), 0);
    ASSERT_EQ(MCSGetVarData("SLD_GRA1", &back), 0);
    EXPECT_TRUE(graphbcd::Equal(back.value, Num(3)));

    EXPECT_EQ(MCSDeleteVarData("SLD_GRA1"), 0);
    // Deleting a record that is gone gives 4, the same code as reading one.
    EXPECT_EQ(MCSDeleteVarData("SLD_GRA1"), 4);
    EXPECT_EQ(MCSGetVarData("SLD_GRA1", &back), 4);
}

TEST_F(SliderRecordsTest, SliderInfoBytes) {
    SLIDER_INFO i;
    i.left = 10;
    i.top = 100;
    i.right = 176;
    i.bottom = -2;
    i.open = 1;
    ASSERT_EQ(MCSSetSliderInfo("SLD_INFO", i), 0);
    const std::string bytes = Raw("SLD_INFO", 12);
    // The four coordinates are big-endian signed 16-bit words: 176 is 0x00, 0xB0 and -2 is 0xFF,
    // 0xFE. The open flag is the single byte after them, and the last 3 of the 12 bytes are not
    // compared.
    const unsigned char expected[9] = {0, 10, 0, 100, 0, 176, 0xFF, 0xFE, 1};
    EXPECT_EQ(std::memcmp(bytes.data(), expected, 9), 0);
    SLIDER_INFO back;
    ASSERT_EQ(MCSGetSliderInfo("SLD_INFO", &back), 0);
    EXPECT_EQ(std::memcmp(&back, &i, sizeof i), 0);
    EXPECT_EQ(MCSGetSliderInfo("SLD_NONE", &back), 4);
}

// Records are outside input: garbage bytes read safely.
TEST_F(SliderRecordsTest, GarbageRecordsReadSafely) {
    // With no zero byte anywhere in the record, the name would run on into the value if the reader
    // did not end it.
    std::string junk(64, 'Z');
    ASSERT_EQ(BMCSCreateVariable("system", "SLD_GRA2", 78, 64, junk.data()), 0);
    SLIDER_DATA r;
    ASSERT_EQ(MCSGetVarData("SLD_GRA2", &r), 0);
    EXPECT_EQ(std::string(r.name), "ZZZZZZZZ") << "the name ends at byte 8";
    // A record too short to hold one is missing.
    ASSERT_EQ(BMCSCreateVariable("system", "SLD_GRA3", 78, 12, junk.data()), 0);
    EXPECT_EQ(MCSGetVarData("SLD_GRA3", &r), 4);
    // And it never matches a variable.
    SLIDER_DATA out;
    // The result is the number of the slot whose record names the variable, here 2 for SLD_GRA2,
    // or 0 when no slot does. The short SLD_GRA3 is passed over.
    EXPECT_EQ(GetVarSliderData(&out, "ZZZZZZZZ", nullptr), 2);
    EXPECT_EQ(GetVarSliderData(&out, "q", nullptr), 0);
}

TEST_F(SliderRecordsTest, AngleReductions) {
    // Reduction keeps 180 itself for 180 and 540, and those are the rows where VarDataMod360
    // returns 1. The negative odd multiples -180 and -540 go to 0 instead. Otherwise multiples of
    // 180 are added or removed: -30 becomes 150 and 200 becomes 20.
    const struct {
        const char* in;
        double out;
        int mod360;
    } cases[] = {{"540", 180, 1}, {"360", 0, 0}, {"-180", 0, 0}, {"-30", 150, 0},
                 {"200", 20, 0},  {"180", 180, 1}, {"30", 30, 0},  {"-540", 0, 0}};
    for (const auto& c : cases) {
        obcd x = Text(c.in);
        // Separate copies keep one reduction from feeding its result into the other.
        obcd y = x;
        EXPECT_EQ(VarDataMod360(y), c.mod360) << c.in;
        VarDataMod180(x);
        EXPECT_DOUBLE_EQ(D(x), c.out) << c.in;
    }
    // An undefined number has to pass through the reduction without turning into a number.
    obcd undefined = graphbcd::Undefined();
    VarDataMod180(undefined);
    EXPECT_FALSE(graphbcd::IsNumber(undefined));
}

TEST_F(SliderRecordsTest, AngleRecordsAreKeptInDegrees) {
    // Radians: pi/6 is stored as 30 and read back as pi/6.
    SetGeometrySETUP_FLAG(2, 1);
    ASSERT_EQ(GetGeometryAngleFormat(), 1);
    obcd sixth = graphbcd::Div(real_Pi, Num(6));
    SLIDER_DATA r = Record("Angle", "400", "0", "1", "0.5");
    r.min = sixth;
    ASSERT_EQ(MCSSetVarData("SLD_GEO1", r), 0);
    SLIDER_DATA stored;
    // MCSGetVarData would convert back to radians, so the raw bytes are copied and only their byte
    // order is undone to see the stored degrees.
    std::string bytes = Raw("SLD_GEO1", 64);
    std::memcpy(&stored, bytes.data(), 64);
    SwapSliderData(stored);
    EXPECT_NEAR(D(stored.min), 30, 1e-9);
    EXPECT_DOUBLE_EQ(D(stored.value), 400) << "the value is neither converted nor reduced";
    SLIDER_DATA back;
    ASSERT_EQ(MCSGetVarData("SLD_GEO1", &back), 0);
    EXPECT_NEAR(D(back.min), M_PI / 6, 1e-12);

    // Degrees: a step of 200 is stored as 20; other records are untouched.
    SetGeometrySETUP_FLAG(2, 2);
    ASSERT_EQ(GetGeometryAngleFormat(), 0);
    // Minimum 30 and maximum 150 already lie below 180; the step of 200 does not and loses 180.
    // The value 400 is left alone here too.
    r = Record("SuppAngl", "400", "30", "150", "200");
    ASSERT_EQ(MCSSetVarData("SLD_GEO2", r), 0);
    ASSERT_EQ(MCSGetVarData("SLD_GEO2", &back), 0);
    EXPECT_DOUBLE_EQ(D(back.step), 20);
    EXPECT_DOUBLE_EQ(D(back.value), 400);
    // The same record under SLD_GEO3 keeps its step of 200, so the name inside the record does not
    // by itself make it an angle record.
    ASSERT_EQ(MCSSetVarData("SLD_GEO3", r), 0);
    ASSERT_EQ(MCSGetVarData("SLD_GEO3", &back), 0);
    EXPECT_DOUBLE_EQ(D(back.step), 200);

    // Grads.
    SetGeometrySETUP_FLAG(2, 3);
    ASSERT_EQ(GetGeometryAngleFormat(), 2);
    // A grad is 0.9 degrees, so 100, 150 and 10 are stored as 90, 135 and 9.
    r = Record("Angle", "0", "100", "150", "10");
    ASSERT_EQ(MCSSetVarData("SLD_GEO1", r), 0);
    bytes = Raw("SLD_GEO1", 64);
    std::memcpy(&stored, bytes.data(), 64);
    SwapSliderData(stored);
    EXPECT_NEAR(D(stored.min), 90, 1e-9);
    EXPECT_NEAR(D(stored.max), 135, 1e-9);
    EXPECT_NEAR(D(stored.step), 9, 1e-9);
}

TEST_F(SliderRecordsTest, NewSliderRangeFollowsTheValue) {
    // Every row spans exactly 20 steps, for example 0 to 1000 by 50. Whole numbers from -3 to 5
    // get -10 to 10, while 7 gets 0 to 20. Fractions get a closer range: 15.5 gives 10 to 20 by
    // 0.5. A value may sit on the limit, as 20 does in 0 to 20.
    const struct {
        const char* value;
        double min, max, step;
    } cases[] = {
        {"-250", -1000, 0, 50}, {"250", 0, 1000, 50},   {"1234", 0, 10000, 500}, {"7", 0, 20, 1},
        {"-7", -20, 0, 1},      {"0.25", -1, 1, 0.1},   {"0", -10, 10, 1},       {"5", -10, 10, 1},
        {"-3", -10, 10, 1},     {"20", 0, 20, 1},       {"50", 0, 100, 5},       {"-20.5", -100, 0, 5},
        {"15.5", 10, 20, 0.5},  {"-15.5", -20, -10, 0.5}, {"3.5", 0, 10, 0.5},  {"-1", -10, 10, 1},
        {"-1.5", -10, 0, 0.5},  {"-0.5", -1, 1, 0.1},
    };
    for (const auto& c : cases) {
        SetVariable("v", c.value);
        SLIDER_DATA r;
        EXPECT_EQ(GetVarSliderData(&r, "v", "main"), 0);
        EXPECT_EQ(std::string(r.name), "v");
        EXPECT_DOUBLE_EQ(D(r.value), std::atof(c.value)) << c.value;
        EXPECT_DOUBLE_EQ(D(r.min), c.min) << c.value;
        EXPECT_DOUBLE_EQ(D(r.max), c.max) << c.value;
        EXPECT_DOUBLE_EQ(D(r.step), c.step) << c.value;
    }
    // No folder, a missing variable, one too large for a range, or one of
    // another type: the defaults.
    SetVariable("big", "5E98");
    char f[9] = "main", n[9] = "text";
    ASSERT_EQ(ClibWriteVARIABLE(f, n, 5, 8, "abcdefg"), 0);
    for (const char* folder : {static_cast<const char*>(nullptr), "main"})
        for (const char* name : {"v", "none", "big", "text"}) {
            // "v" still holds -0.5 in main from the last row above, so with that folder it has a
            // range of its own. Without a folder it must give the defaults.
            if (folder && std::string(name) == "v")
                continue;
            SLIDER_DATA r;
            EXPECT_EQ(GetVarSliderData(&r, name, folder), 0);
            EXPECT_DOUBLE_EQ(D(r.value), 1) << name;
            EXPECT_DOUBLE_EQ(D(r.min), -10) << name;
            EXPECT_DOUBLE_EQ(D(r.max), 10) << name;
            EXPECT_DOUBLE_EQ(D(r.step), 1) << name;
        }
}

TEST_F(SliderRecordsTest, ThreeGraphSlots) {
    // Filling the middle slot first tells the two rules apart: "a" must go back to slot 2 although
    // slot 1 is missing, then "b" takes slot 1 and "c" slot 3.
    ASSERT_EQ(MCSSetVarData("SLD_GRA2", Record("a", "2", "0", "5", "1")), 0);
    SLIDER_DATA r;
    EXPECT_EQ(GetVarSliderData(&r, "a", "main"), 2) << "the slot naming it wins over the variable";
    EXPECT_DOUBLE_EQ(D(r.max), 5);

    // Written into the slot naming it, else the first missing one.
    EXPECT_TRUE(SetVarSliderData(Record("a", "3", "0", "5", "1"), "a"));
    EXPECT_TRUE(SetVarSliderData(Record("b", "1", "0", "5", "1"), "b"));
    EXPECT_TRUE(SetVarSliderData(Record("c", "1", "0", "5", "1"), "c"));
    SLIDER_DATA slot;
    ASSERT_EQ(MCSGetVarData("SLD_GRA2", &slot), 0);
    EXPECT_DOUBLE_EQ(D(slot.value), 3);
    ASSERT_EQ(MCSGetVarData("SLD_GRA1", &slot), 0);
    EXPECT_EQ(std::string(slot.name), "b");
    ASSERT_EQ(MCSGetVarData("SLD_GRA3", &slot), 0);
    EXPECT_EQ(std::string(slot.name), "c");
    // All three hold other variables: nothing is written.
    EXPECT_FALSE(SetVarSliderData(Record("d", "1", "0", "5", "1"), "d"));
    EXPECT_EQ(GetVarSliderData(&r, "d", nullptr), 0);

    // Deletion finds the slot by the variable's name, so the second call finds none and returns
    // false. Slot 1 is then missing again and free for another variable.
    EXPECT_TRUE(DeleteSliderData("b"));
    EXPECT_FALSE(DeleteSliderData("b"));
    EXPECT_FALSE(MCSCheckExistVar("system", "SLD_GRA1"));
}

TEST_F(SliderRecordsTest, SliderableNamesOfExpressions) {
    // Type 0 takes the graph type from the set-up, so the flag is fixed first. With 0 it lists the
    // same names as type 3123.
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
    EXPECT_EQ(Variables("a*x^2+b", 3123), "a,b,");
    EXPECT_EQ(Variables("a*x^2+b", 0), "a,b,");
    EXPECT_EQ(Variables("x+1", 3123), "");
    // Only the graph's own variable is left out: "t" for 3124, which makes "y" an ordinary name,
    // and "y" for 3126, which lets "x" and "T" through.
    EXPECT_EQ(Variables("a*t+y", 3124), "a,y,");
    EXPECT_EQ(Variables("a*y+x+T", 3126), "a,x,T,");
    EXPECT_FALSE(MCSCheckExistVar("@APLWORK", "SLD_LIST"));
    // A listing error is returned, and the work list goes as well.
    int status = -1;
    // The expression converts without error, so the 2 below comes from the listing and not from
    // the conversion.
    const QDString code = ConvertToInterMediate(QDString("a<x"), &status);
    ASSERT_EQ(status, 0);
    QDString out;
    EXPECT_EQ(GetVariablesFromExpression(reinterpret_cast<const unsigned char*>(code.Text()), out, 3123), 2);
    EXPECT_FALSE(MCSCheckExistVar("@APLWORK", "SLD_LIST"));

    // The graph's own variable by type; the polar angle only for polar graphs.
    const char theta[3] = {'\xED', '\x6D', 0};
    // The graph's own variable is refused in either case, as "x" and "X" are for 3123. The
    // two-byte angle name is refused for 3125 but accepted for 3123.
    const struct {
        const char* name;
        int type;
        bool valid;
    } cases[] = {{"x", 3123, false}, {"X", 3123, false}, {"y", 3123, true},  {"t", 3124, false},
                 {"T", 3124, false}, {"x", 3124, true},  {"y", 3126, false}, {"Y", 3126, false},
                 {"x", 3126, true},  {theta, 3125, false}, {theta, 3123, true}, {"am", 3125, true},
                 {"x", 0, false},    {"a", 3127, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckValidVariable(c.name, c.type), c.valid) << c.name << " " << c.type;
    // The default type follows the set-up.
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 3);
    // With the set-up at 3, type 0 acts like 3126: "y" is refused and "x" accepted, the reverse of
    // the set-up at 0.
    EXPECT_FALSE(CheckValidVariable("y", 0));
    EXPECT_TRUE(CheckValidVariable("x", 0));
}

TEST_F(SliderRecordsTest, OneVariableOfAList) {
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 0);
    QDString list("a,b,"), other("a,");
    // The call looks for the first valid name in list that other does not hold yet. It overwrites
    // list with that name, without its comma, and appends the name and a comma to other. Here "a"
    // is already held, so "b" is found.
    EXPECT_TRUE(GetOneVariable(list, other, true));
    EXPECT_STREQ(list.Text(), "b");
    EXPECT_STREQ(other.Text(), "a,b,");
    list = QDString("a,b,");
    // Both names are now in other, so nothing is found and list ends up empty. Callers need a
    // fresh copy of the list for each call.
    EXPECT_FALSE(GetOneVariable(list, other, true));
    EXPECT_STREQ(list.Text(), "");
    // Invalid names are skipped; a run without its comma is what remains.
    list = QDString("x,c,d");
    other = QDString("");
    EXPECT_TRUE(GetOneVariable(list, other, true));
    EXPECT_STREQ(list.Text(), "c");
    list = QDString("x,c,d");
    other = QDString("c,");
    // "x" is invalid and "c" is already held. "d" has no comma after it, so it is not taken as a
    // name and stays in list.
    EXPECT_FALSE(GetOneVariable(list, other, true));
    EXPECT_STREQ(list.Text(), "d");
    // Compare mode leaves other alone.
    list = QDString("a,bb,");
    other = QDString("bb");
    // With false the search is for the name equal to other. "a" is passed over and "bb" matches;
    // below, "b" must not match the start of "bb".
    EXPECT_TRUE(GetOneVariable(list, other, false));
    EXPECT_STREQ(list.Text(), "bb");
    EXPECT_STREQ(other.Text(), "bb");
    list = QDString("a,bb,");
    other = QDString("b");
    EXPECT_FALSE(GetOneVariable(list, other, false));
    // Two-byte names stay whole, also with a comma as second byte.
    list = QDString("\xED\x2C,k,");
    other = QDString("");
    EXPECT_TRUE(GetOneVariable(list, other, true));
    EXPECT_STREQ(list.Text(), "\xED\x2C");
}

TEST_F(SliderRecordsTest, BandColours) {
    // Pairs of a slider colour and its band colour, compared exactly. The close colours 0xF986 and
    // 0xF99B must still give different bands, 0xFCB2 and 0xFCDD.
    const uint16_t cases[][2] = {{0x0000, 0xAD55}, {0x0660, 0x7F2F}, {0x07FF, 0x7F3C}, {0xF986, 0xFCB2},
                                 {0xF99B, 0xFCDD}, {0xFFE0, 0xEF4F}, {0x633F, 0xB59F}};
    for (const auto& c : cases)
        EXPECT_EQ(SliderBandColor(c[0]), c[1]);
}

} // namespace sliderrecordstest
