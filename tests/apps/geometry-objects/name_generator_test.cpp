#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GeometryNameGenerator.h"

using namespace geomtest;

namespace {

std::string S(const QDString& s) { return s.Text(); }

Bytes Be32(int v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Simple(const char* prefix, int counter) {
    const std::string p(prefix);
    return Cat({Be32(1), Be32(static_cast<int>(p.size())), Bytes(p.begin(), p.end()), Be32(counter)});
}

Bytes Alphabet(int next, char first, int count) {
    return Cat({Be32(2), Be32(next), Bytes{static_cast<unsigned char>(first)}, Be32(count)});
}

} // namespace

TEST(NameGenerator, AlphabetNamesByIndex) {
    AlphabetNameGenerator g('A', 26);
    const std::pair<int, const char*> cases[] = {
        {0, "A"},   {25, "Z"},   {26, "AA"},   {51, "AZ"},  {52, "BA"},
        {675, "YZ"}, {676, "AAA"}, {701, "AAZ"}, {702, "ABA"},
    };
    for (const auto& [index, name] : cases) EXPECT_EQ(S(g.Name(index)), name) << index;
    AlphabetNameGenerator vectors('r', 6);
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) names.push_back(S(vectors.NewName()));
    EXPECT_EQ(names, (std::vector<std::string>{"r", "s", "t", "u", "v", "w", "rr", "rs"}));
}

TEST(NameGenerator, OnlyTheMostRecentNameIsTakenBack) {
    GeometryNameGenerator g;
    using T = GeometryNameGenerator;
    EXPECT_EQ(S(g.NewName(T::kPointName)), "A");
    EXPECT_EQ(S(g.NewName(T::kPointName)), "B");
    EXPECT_EQ(S(g.NewName(T::kPointName)), "C");
    EXPECT_EQ(S(g.NewName(T::kVectorName)), "r");
    // B and C deleted together: B is offered while C is the newest.
    g.ReleaseName(QDString("B"));
    g.ReleaseName(QDString("C"));
    EXPECT_EQ(S(g.NewName(T::kPointName)), "C");
    g.ReleaseName(QDString("C"));
    EXPECT_EQ(S(g.NewName(T::kPointName)), "C");
    EXPECT_EQ(S(g.NewName()), "v0");
    EXPECT_EQ(S(g.NewName(T::kMeasurementName)), "1");
}

TEST(NameGenerator, SimpleAndMeasurementReleases) {
    struct Case {
        const char* name;
        int before;
        int after;
    };
    const Case simple[] = {{"L4", 5, 4}, {"L3", 5, 5}, {"M4", 5, 5}, {"L", 5, 5}, {"L4x", 5, 5}};
    for (const Case& c : simple) {
        SimpleNameGenerator g("L", c.before);
        g.ReleaseName(QDString(c.name));
        EXPECT_EQ(g.counter, c.after) << c.name;
    }
    MeasurementNameGenerator m;
    m.ReleaseName(QDString("0"));
    EXPECT_EQ(m.counter, 1);
    m.ReleaseName(QDString("1"));
    EXPECT_EQ(m.counter, 1);
    // x and y names are neither released nor reset.
    GeometryNameGenerator g;
    EXPECT_EQ(S(g.NewName(GeometryNameGenerator::kXName)), "x0");
    g.ReleaseName(GeometryNameGenerator::kXName, QDString("x0"));
    g.Reset();
    EXPECT_EQ(S(g.NewName(GeometryNameGenerator::kXName)), "x1");
}

TEST(NameGenerator, RecordOfAFreshGenerator) {
    GeometryNameGenerator g;
    const Bytes expected = Cat({Be32(3), Simple("v", 0), Alphabet(0, 'r', 6), Alphabet(0, 'A', 26), Simple("L", 0),
                                Simple("C", 0), Simple("u", 0), Simple("x", 0), Simple("y", 0), Be32(4), Be32(1)});
    EXPECT_EQ(Hex(Record([&](QDWriteFile& f) { g.Write(f); })), Hex(expected));
}

TEST(NameGenerator, ReadContinuesWhereTheRecordLeftOff) {
    GeometryNameGenerator g;
    for (int i = 0; i < 28; ++i) g.NewName(GeometryNameGenerator::kPointName);
    g.NewName(GeometryNameGenerator::kMeasurementName);
    const Bytes record = Record([&](QDWriteFile& f) { g.Write(f); });
    streamtest::Reader r(record);
    r.file.SetObjectVersion(10);
    GeometryNameGenerator back;
    back.Read(r.file);
    ASSERT_TRUE(r.file.IsNotError());
    EXPECT_EQ(S(back.NewName(GeometryNameGenerator::kPointName)), "AC");
    EXPECT_EQ(S(back.NewName(GeometryNameGenerator::kMeasurementName)), "2");
}

TEST(NameGenerator, OldRecordsGetAFreshMeasurementGenerator) {
    GeometryNameGenerator g;
    g.NewName(GeometryNameGenerator::kMeasurementName);
    Bytes record = Record([&](QDWriteFile& f) { g.Write(f); });
    record.resize(record.size() - 8);
    streamtest::Reader r(record);
    r.file.SetObjectVersion(2);
    GeometryNameGenerator back;
    back.Read(r.file);
    EXPECT_TRUE(r.file.IsNotError());
    EXPECT_EQ(S(back.NewName(GeometryNameGenerator::kMeasurementName)), "1");
}

// Damaged kinds and alphabets are stream errors; every slot still names.
TEST(NameGenerator, DamagedRecordsLeaveNoEmptySlot) {
    const Bytes tail = Cat({Simple("L", 0), Simple("C", 0), Simple("u", 0), Simple("x", 0), Simple("y", 0),
                            Be32(4), Be32(1)});
    const Bytes cases[] = {
        Cat({Be32(3), Be32(9), tail}),                                        // unknown kind
        Cat({Be32(3), Be32(3), Be32(3), tail}),                               // nested geometry kind
        Cat({Be32(3), Simple("v", 0), Alphabet(0, 'r', 1), tail}),            // one-letter alphabet
        Cat({Be32(3), Simple("v", 0), Alphabet(0, 'r', 0), tail}),            // no letters
        Cat({Be32(3), Simple("v", 0), Alphabet(-5, 'r', 6), tail}),           // negative index
        Cat({Be32(3), Simple("v", 0)}),                                       // cut short
    };
    for (const Bytes& bytes : cases) {
        streamtest::Reader r(bytes);
        r.file.SetObjectVersion(10);
        GeometryNameGenerator g;
        g.Read(r.file);
        EXPECT_FALSE(r.file.IsNotError()) << Hex(bytes);
        for (int t = 0; t < GeometryNameGenerator::kSubGenerators; ++t) {
            ASSERT_NE(g.SubGenerator(t), nullptr) << Hex(bytes);
            g.NewName(static_cast<GeometryNameGenerator::NameType>(t));
        }
        g.ReleaseName(QDString("A"));
        g.Reset();
        Record([&](QDWriteFile& f) { g.Write(f); });
    }
    auto* made = [] {
        streamtest::Reader r(Be32(77));
        return NameGenerator::CreateFromFile(r.file);
    }();
    EXPECT_EQ(made, nullptr);
}
