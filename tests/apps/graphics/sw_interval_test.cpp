/*
 * Checks SWInterval with tables of cases: picking a member, combining, scaling, the plotting
 * limits and the stored form. Ends are given as text through R and most results are compared as
 * text through S, so expected numbers pass through the same formatting.
 */
#include "PlaneTestSupport.h"

#include "apps/graphics/SWInterval.h"
#include "core/streams/MemoryFileSystem.h"

using namespace planetest;

namespace {

SWInterval I(const char* lo, const char* hi) { return SWInterval(R(lo), R(hi)); }

TEST(Interval, FindMemberTakesTheMiddleMultiple) {
    const struct {
        const char *lo, *hi, *step;
        bool found;
        const char* member;
    } cases[] = {
        {"1", "1.5", "1", false, ""},  // the only multiple is lo itself
        {"0.5", "3.5", "1", true, "2"},
        {"0.5", "4.5", "1", true, "3"},  // even count: the upper middle
        {"-3.5", "-0.5", "1", true, "-2"},
        {"0", "1", "0", false, ""},      // no step
        {"0", "1", "undef", false, ""},
    };
    for (const auto& c : cases) {
        // The 99 shows whether the output was written: when nothing is found it must stay as it
        // was.
        SCReal m = R("99");
        EXPECT_EQ(I(c.lo, c.hi).FindMember(R(c.step), m), c.found) << c.lo << " " << c.hi;
        EXPECT_EQ(S(m), c.found ? S(R(c.member)) : "9.9E1") << c.lo << " " << c.hi;
    }
}

// Zero wins when it lies inside, as in -7 to 93, but not as the lower end: 0 to 1 gives 1. The
// last row gives the exact midpoint.
TEST(Interval, CleanestMember) {
    const struct {
        const char *lo, *hi, *member;
    } cases[] = {
        {"0", "1", "1"},        {"2.13", "2.97", "2.5"},   {"0.37", "0.62", "0.5"},
        {"1234.5", "1234.6", "1234.6"}, {"-7", "93", "0"}, {"0.1234561", "0.1234562", "0.12345615"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(I(c.lo, c.hi).CleanestMember()), S(R(c.member))) << c.lo << " " << c.hi;
}

TEST(Interval, SetOperationsAndScaling) {
    // Disjoint intervals meet in a single point, here the larger low end, instead of giving a high
    // end below the low one.
    const SWInterval meet = Intersection(I("0", "1"), I("2", "3"));
    EXPECT_EQ(S(meet.lo) + " " + S(meet.hi), "2 2");
    const SWInterval inner = Intersection(I("0", "5"), I("1", "2"));
    EXPECT_EQ(S(inner.lo) + " " + S(inner.hi), "1 2");
    // The union also covers the gap from 1 to 3.
    const SWInterval both = Union(I("0", "1"), I("3", "4"));
    EXPECT_EQ(S(both.lo) + " " + S(both.hi), "0 4");
    // Scaling keeps the midpoint 3 and multiplies the half width 1, so a factor of -1 swaps the
    // ends.
    const struct {
        const char *k, *lo, *hi;
    } scales[] = {{"0.5", "2.5", "3.5"}, {"2", "1", "5"}, {"-1", "4", "2"}};
    for (const auto& s : scales) {
        const SWInterval r = I("2", "4") * R(s.k);
        EXPECT_EQ(S(r.lo) + " " + S(r.hi), S(R(s.lo)) + " " + S(R(s.hi))) << s.k;
    }
    const SWInterval d;
    EXPECT_EQ(S(d.lo) + " " + S(d.hi), "0 1");
}

TEST(Interval, PlottingRange) {
    // Each end must be below 1E7 in size, whatever the width, and the width must be at least
    // 1E-10.
    const struct {
        const char *lo, *hi;
        bool valid;
    } cases[] = {{"0", "1E7", false}, {"3", "3", false}, {"5", "1", false}, {"-9999999", "9999999", true},
                 {"0", "1E-10", true}, {"0", "9E-11", false}, {"undef", "1", false}, {"-inf", "1", false}};
    for (const auto& c : cases) EXPECT_EQ(I(c.lo, c.hi).IsValidPlottingRange(), c.valid) << c.lo << " " << c.hi;
}

TEST(Interval, StoredFormIsLoThenHi) {
    using namespace streamtest;
    const SWInterval a = I("-2", "7");
    const Bytes bytes = WriteTwoPass([&](QDWriteFile& f) { a.Write(f); });
    // Two numbers of 12 bytes each, with nothing before or between them.
    ASSERT_EQ(bytes.size(), 24u);
    Reader r(bytes);
    SWInterval b;
    b.Read(r.file);
    EXPECT_EQ(S(b.lo) + " " + S(b.hi), "-2 7");
}

} // namespace
