// Names, lookups, deletions and sheet names of the stored 3D functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../graph-app/GraphAppFixture.h"
#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/storage/MCSData.h"
#include "system/Messages.h"

namespace {

// Text turns a stored expression into readable text. A null pointer becomes "(null)", so an
// expression that was not found fails its comparison with a message instead of being dereferenced.
class DDDRecords : public graphtest::GraphAppTest {
protected:
    static std::string Text(const unsigned char* code) { return code ? ConvertToAscii(code).Text() : "(null)"; }
};

TEST_F(DDDRecords, NamesBySheetAndKind) {
    struct Case {
        int n, type;
        const char* name;
    };
    // Line 20 of the third sheet is function 60.
    const Case cases[] = {{1, 3123, "z1"}, {60, 3123, "z60"}, {60, 3124, "Xst60"}, {100, 3124, "Xst100"},
                          {7, 3000, "z7"}};
    for (const Case& c : cases) {
        unsigned char name[9];
        zn(c.n, name, c.type);
        EXPECT_STREQ(reinterpret_cast<char*>(name), c.name) << c.n;
    }
}

TEST_F(DDDRecords, LookupOfSurfacesAndParametricParts) {
    unsigned char *a, *b, *c;
    _GRAPHTYPE g;
    // Set to values the lookup must replace: even when it finds nothing and returns 0, it has to
    // reset the block and null all three pointers.
    g.checked = 1;
    g.reserved = 0x1234;
    EXPECT_EQ(DDDGetMCSGraph(6, a, b, c, g), 0);
    EXPECT_TRUE(a == nullptr && b == nullptr && c == nullptr);
    EXPECT_EQ(g.checked, 0);
    EXPECT_EQ(g.color, 0x633F);
    EXPECT_EQ(g.reserved, 0);

    ASSERT_EQ(Store("z3", "x^2+y^2", 3123, 1, 0xF986), 0);
    ASSERT_EQ(DDDGetMCSGraph(3, a, b, c, g), 1);
    EXPECT_EQ(Text(a), "x^2+y^2");
    EXPECT_TRUE(b == nullptr && c == nullptr);
    EXPECT_EQ(g.type, 3123);
    EXPECT_EQ(g.checked, 1);
    EXPECT_EQ(g.color, 0xF986);

    // Only Yst5: found, with the other two missing; no Zst, so default colours.
    ASSERT_EQ(Store("Yst5", "t", 3124, 1, 0xF99B), 0);
    ASSERT_EQ(DDDGetMCSGraph(5, a, b, c, g), 1);
    EXPECT_TRUE(a == nullptr && c == nullptr);
    EXPECT_EQ(Text(b), "t");
    EXPECT_EQ(g.checked, 1);
    // The flag comes from the Yst5 record but its stored colour 0xF99B does not.
    EXPECT_EQ(g.color, SetDefaultGraphColor(5));
    EXPECT_EQ(g.reserved, 0);

    // All three: the last one found gives the block.
    ASSERT_EQ(Store("Xst5", "s", 3124, 0, 0x0660), 0);
    ASSERT_EQ(Store("Zst5", "s+t", 3124, 0, 0x0660), 0);
    ASSERT_EQ(DDDGetMCSGraph(5, a, b, c, g), 1);
    EXPECT_EQ(Text(a), "s");
    EXPECT_EQ(Text(b), "t");
    EXPECT_EQ(Text(c), "s+t");
    EXPECT_EQ(g.checked, 0);
    EXPECT_EQ(g.color, 0x0660);
}

TEST_F(DDDRecords, OlderRecordsTakeDefaultColours) {
    ASSERT_EQ(Store("z2", "x", 3123, 1, 0x1234), 0);
    // Four bytes inside the stored record are overwritten with 3. The lookup still succeeds, but
    // the stored 0x1234 must give way to the default colour of function 2.
    const uint32_t older = 3;
    ASSERT_EQ(BMCSOverWriteData("system", "z2", 8, 4, &older), 0);
    unsigned char *a, *b, *c;
    _GRAPHTYPE g;
    ASSERT_EQ(DDDGetMCSGraph(2, a, b, c, g), 1);
    EXPECT_EQ(g.color, 0xF986);
    EXPECT_EQ(g.reserved, 0);
}

TEST_F(DDDRecords, DeletionRemovesAllFourForms) {
    // All are stored with type 3123, even the parametric names, so deletion has to go by name. z9
    // is the neighbour that must survive.
    for (const char* name : {"z8", "Xst8", "Yst8", "Zst8", "z9"})
        ASSERT_EQ(Store(name, "1", 3123), 0) << name;
    DDDDeleteMCSGraph(8);
    for (const char* name : {"z8", "Xst8", "Yst8", "Zst8"})
        EXPECT_FALSE(Exists(name)) << name;
    EXPECT_TRUE(Exists("z9"));
    unsigned char *a, *b, *c;
    _GRAPHTYPE g;
    EXPECT_EQ(DDDGetMCSGraph(8, a, b, c, g), 0);
    DDDDeleteMCSGraph(8); // missing ones are passed over
}

TEST_F(DDDRecords, SheetNamesFitTheirElement) {
    unsigned char name[16];
    // The non-zero filling makes the last loop meaningful: every byte after the text, up to the
    // sixteenth, must have been zeroed by the call.
    std::memset(name, 0xAA, sizeof name);
    SetSheetName(3, name);
    // Built from the same message text, so the check holds in whatever language is loaded; the
    // sheet number is appended as passed.
    const std::string expected = std::string(GetLang(774)) + "3";
    EXPECT_STREQ(reinterpret_cast<char*>(name), expected.c_str());
    for (size_t i = expected.size(); i < 16; ++i)
        EXPECT_EQ(name[i], 0) << i;
}

} // namespace
