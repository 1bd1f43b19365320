// The geometry object factory: which codes it builds, what it refuses
// (and the stream error a refused code leaves), and records that come back.
#include <gtest/gtest.h>

#include <memory>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GTransform.h"

using namespace geomtest;

TEST(GeometryFactory, RefusedCodesGiveNoObjectAndStreamErrorUnknownType) {
    gobject_factory factory;
    EXPECT_EQ(factory.Type(), 2);
    // The list mixes gaps between valid codes with values outside the range: 0, 64, -1 and the
    // largest int.
    for (int code : {0, 9, 12, 14, 16, 26, 30, 35, 45, 52, 64, -1, 0x7FFFFFFF}) {
        EXPECT_EQ(factory.CreateObjectOfType(code), nullptr) << code;
        // A list that meets the code stops with the error on the stream.
        Bytes b = FromHex("0A" "00000001");
        // The code is appended with its high byte first, as the stream stores ints, so 0x7FFFFFFF
        // becomes 7F FF FF FF.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(code >> (24 - 8 * i)));
        GeometryReader in(b);
        gob_list list;
        list.Read(in.file(), true);
        EXPECT_EQ(in.file().GetErrorCode(), QDFile::ErrUnknownType) << code;
        // The refused object leaves no empty entry behind, so a list stays usable after the error.
        EXPECT_EQ(list.size(), 0);
    }
}

TEST(GeometryFactory, EveryBuiltObjectWritesItsOwnCodeFirst) {
    gobject_factory factory;
    int built = 0;
    for (int code = 1; code <= 63; ++code) {
        // The caller owns what the factory returns, and the unique_ptr frees it even when an
        // ASSERT leaves the test early.
        std::unique_ptr<QDSequenceableObject> made(factory.CreateObjectOfType(code));
        if (!made) continue;
        ++built;
        auto* o = dynamic_cast<gobject*>(made.get());
        ASSERT_NE(o, nullptr) << code;
        EXPECT_EQ(o->type(), code);
        EXPECT_EQ(o->Type(), code);
        // Degrees of freedom differ from kind to kind, so their bits are masked out before the
        // flags are compared.
        EXPECT_EQ(o->solver_flags & ~gobject::kDofMask, 1) << code;
        const Bytes b = Record([&](QDWriteFile& f) { o->Write(f); });
        ASSERT_GE(b.size(), 4u);
        EXPECT_EQ((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3], code);
    }
    // Codes that give null are skipped above, so a factory that built nothing would pass the loop
    // unnoticed without this check.
    EXPECT_GT(built, 0);
    std::unique_ptr<QDSequenceableObject> general(factory.CreateObjectOfType(gtype::kTransform));
    EXPECT_EQ(dynamic_cast<gcentral_transform*>(general.get()), nullptr);
    std::unique_ptr<QDSequenceableObject> rotation(factory.CreateObjectOfType(gtype::kRotation));
    EXPECT_NE(dynamic_cast<grotation*>(rotation.get()), nullptr);
}

TEST(GeometryFactory, BuiltObjectsBelongToTheirConstraintClasses) {
    // Code, constraint class, and its basic class where that differs.
    struct Case {
        int code, ce, basic;
    };
    const Case table[] = {
        {1, 10, 10},  {2, 11, 11},  {3, 11, 11},  {4, 10, 10},  {5, 10, 10},  {6, 9, 9},    {7, 12, 10},
        {8, 0, 14},   {10, 9, 9},   {11, 9, 9},   {13, 9, 9},   {15, 16, 16}, {17, 13, 13}, {18, 13, 13},
        {19, 13, 13}, {20, 13, 13}, {21, 0, 0},   {22, 0, 0},   {23, 0, 0},   {24, 7, 7},   {25, 6, 6},
        {27, 21, 21}, {28, 21, 21}, {29, 21, 21}, {31, 1, 1},   {32, 1, 1},   {33, 22, 22}, {34, 23, 23},
        {36, 27, 27}, {37, 18, 18}, {38, 19, 19}, {39, 20, 20}, {40, 25, 25}, {41, 26, 26}, {42, 0, 2},
        {43, 0, 2},   {44, 0, 2},   {46, 24, 24}, {47, 28, 28}, {48, 29, 29}, {49, 30, 30}, {50, 32, 32},
        {51, 0, 2},   {53, 31, 31}, {54, 14, 14}, {55, 33, 33}, {56, 34, 34}, {57, 15, 15}, {58, 16, 16},
        {59, 16, 16}, {60, 35, 35}, {61, 11, 11}, {62, 36, 36}, {63, 37, 37},
    };
    gobject_factory factory;
    for (const Case& c : table) {
        std::unique_ptr<QDSequenceableObject> made(factory.CreateObjectOfType(c.code));
        if (!made) continue;  // a kind not built yet
        auto* o = static_cast<gobject*>(made.get());
        EXPECT_EQ(o->ce_type(), c.ce) << c.code;
        EXPECT_EQ(o->ce_basic_type(), c.basic) << c.code;
    }
}

TEST(GeometryFactory, DefinitionEdgesComeBackFixingTheStoredValue) {
    // Stored with a definition edge, the drawing reads on past it; the edge
    // holds the value its end was stored with.
    gob_list list;
    auto* p = new gpoint(planetest::P("3", "-2"));
    list.add(p);
    basic_geomobj v;
    v.set_point(planetest::P("3", "-2"));
    auto* d = new gdefinition(p, v);
    list.add(d);
    // This point is stored behind the edge on purpose. If the edge's record were read one byte too
    // short or too long, the coordinates 5,5 would not come back.
    auto* q = new gpoint(planetest::P("5", "5"));
    list.add(q);
    d->add_to_adjacent_lists();
    const Bytes bytes = Record([&](QDWriteFile& f) { list.Write(f); });
    // The edge is taken off the point's adjacency list before the objects go away; the same is
    // done for the edge that was read back.
    d->clean_for_deletion();

    GeometryReader in(bytes);
    gob_list back;
    back.Read(in.file(), true);
    ASSERT_TRUE(in.file().IsNotError());
    ASSERT_EQ(back.size(), 3);
    auto* def = dynamic_cast<gdefinition*>(back.at(1));
    ASSERT_NE(def, nullptr);
    // The end refers to the point in the new list and not to the original. The second end is null,
    // since this edge concerns a single object.
    EXPECT_EQ(def->first, back.at(0));
    EXPECT_EQ(def->second, nullptr);
    EXPECT_EQ(def->dof(), 2);
    EXPECT_TRUE(def->definition == v);
    // No call to add_to_adjacent_lists is made for the list that was read, so reading has entered
    // the edge with its point.
    EXPECT_EQ(back.at(0)->get_adjacent_object(cetype::kDefinition), def);
    EXPECT_EQ(XY(back.at(2)), "5,5");
    def->clean_for_deletion();
}
