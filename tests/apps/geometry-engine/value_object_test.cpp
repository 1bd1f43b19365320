// Geometric values and the figures that own one: the value record, the
// comparisons, transforms, setters, undo, and the colour cycle.
#include <gtest/gtest.h>

#include <cstring>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/BasicGeomobj.h"

using namespace geomtest;
using planetest::P;

namespace {

// Smallest concrete figure that owns a value. Its type stays a line even when a test stores a
// circle in it; what is stored is told by value.kind.
class Value : public gbasic_geomobj {
public:
    geometry_type type() const override { return gtype::kLine; }
    graph_element_type ce_type() const override { return cetype::kLine; }
};

} // namespace

TEST(GeometryValues, PointRecordIsByteExact) {
    basic_geomobj v;
    v.set_point(P("1", "2"));
    // A leftover third number would show up in the last decimal of the record, so the zero there
    // proves that set_point clears it.
    v.c = R("5");
    v.set_point(P("1", "2"));  // and the third number back to 0
    // The group byte, three zero bytes, the fixed word, the kind, then the
    // twelve-byte decimals 1, 2 and 0 (digits, then the exponent word).
    EXPECT_EQ(Hex(Record([&](QDWriteFile& f) { v.Write(f); })),
              "40" "000000" "D03696B0" "00000007" "01000000000000000000" "1000"
              "02000000000000000000" "1000" "00000000000000000000" "0000");
}

TEST(GeometryValues, RecordsComeBackForEveryKind) {
    basic_geomobj values[4];
    values[0].set_point(P("-1.5", "2E-7"));
    values[1].set_line(s_line(R("0.6"), R("0.8"), R("-3")));
    values[2].set_circle(s_circle(R("1"), R("2"), R("4")));
    values[3].set_vector3D(s_vector3D(R("1"), R("2"), R("3")));
    for (const basic_geomobj& v : values) {
        streamtest::Reader r(Record([&](QDWriteFile& f) { v.Write(f); }));
        basic_geomobj back;
        back.Read(r.file);
        ASSERT_TRUE(r.file.IsNotError());
        EXPECT_EQ(back.kind, v.kind);
        // The numbers are compared one by one because the record's own comparisons answer false
        // for a 3D vector, even against equal numbers.
        EXPECT_TRUE(Near(back.a, v.a) && Near(back.b, v.b) && Near(back.c, v.c)) << v.kind;
    }
}

// The image is 56 bytes long: the kind sits at offset 12 and the three reals at 16, 28 and 40,
// each taking 12 bytes. The rest stays zero.
TEST(GeometryValues, RawRecordsCarryTheOlderMemoryImage) {
    basic_geomobj stored;
    stored.set_circle(s_circle(R("1"), R("-2"), R("3")));
    // The reals as the stream writes them, with the exponent word as it lay
    // in memory (little-endian).
    unsigned char image[56] = {};
    const int kind = gtype::kCircle;
    std::memcpy(image + 12, &kind, 4);
    const SCReal* reals[3] = {&stored.a, &stored.b, &stored.c};
    for (int i = 0; i < 3; ++i) {
        const Bytes r = Record([&](QDWriteFile& f) { reals[i]->Write(f); });
        // The ten digit bytes are copied as written, then the two bytes of the exponent word are
        // exchanged, since the stream has the high byte first.
        std::memcpy(image + 16 + 12 * i, r.data(), 10);
        image[16 + 12 * i + 10] = r[11];
        image[16 + 12 * i + 11] = r[10];
    }
    streamtest::Reader in(Bytes(image, image + 56));
    in.file.ReadBytes(nullptr, 0);
    QDFile::DisableReadByteSwapping(true);
    basic_geomobj back;
    back.Read(in.file);
    // The swapping switch is static and outlives this reader. It is reset before the first ASSERT,
    // which leaves the function on failure and would otherwise carry the setting into later tests.
    QDFile::ResetByteSwapping();
    ASSERT_TRUE(in.file.IsNotError());
    EXPECT_EQ(back.kind, gtype::kCircle);
    EXPECT_EQ(planetest::S(back.a) + " " + planetest::S(back.b) + " " + planetest::S(back.c), "1 -2 3");
}

// A point ignores its third number, so 0 against 7 is still equal, while a line and a circle use
// all three. Two 3D vectors compare unequal even with the same numbers.
TEST(GeometryValues, ComparisonsFollowTheKind) {
    struct Case {
        int kind;
        const char *a1, *b1, *c1, *a2, *b2, *c2;
        bool equal;
    };
    const Case cases[] = {
        {gtype::kPoint, "1", "2", "0", "1", "2", "7", true},
        {gtype::kVector, "1", "2", "0", "1", "2.5", "0", false},
        {gtype::kLine, "1", "0", "2", "1", "0", "3", false},
        {gtype::kCircle, "1", "2", "3", "1", "2", "3", true},
        {gtype::kVector3D, "1", "2", "3", "1", "2", "3", false},
    };
    for (const Case& c : cases) {
        basic_geomobj x;
        basic_geomobj y;
        x.kind = y.kind = c.kind;
        x.a = R(c.a1), x.b = R(c.b1), x.c = R(c.c1);
        y.a = R(c.a2), y.b = R(c.b2), y.c = R(c.c2);
        EXPECT_EQ(x == y, c.equal) << c.kind;
        EXPECT_EQ(x.is_close(y), c.equal) << c.kind;
    }
    basic_geomobj p;
    basic_geomobj q;
    p.set_point(P("1", "2"));
    // A difference of 1E-11 is enough to break equality but falls within the tolerance of
    // is_close.
    q.set_point(P("1.00000000001", "2"));
    EXPECT_FALSE(p == q);
    EXPECT_TRUE(p.is_close(q));
    // The numbers match those of p again, so the kind alone makes the two differ.
    q.set_vector(s_vector(R("1"), R("2")));
    EXPECT_FALSE(p == q);
}

// The dilatation is about the origin: the centre (1,1) goes to (2,2) and the radius grows from 3
// to 6.
TEST(GeometryValues, DilatationDoublesARadiusAndMovesTheCentre) {
    basic_geomobj c;
    c.set_circle(s_circle(R("1"), R("1"), R("3")));
    c.apply_transform(dilate(R("2")));
    EXPECT_TRUE(Near(c.a, "2") && Near(c.b, "2") && Near(c.c, "6"));
}

TEST(GeometryValues, NegativeRadiiClearExistence) {
    Value v;
    v.set_circle(s_circle(R("0"), R("0"), R("-1")));
    EXPECT_FALSE(v.exists() || v.placed());
    // A valid radius alone does not bring the figure back; setting a whole valid circle does.
    v.set_radius(R("2"));
    EXPECT_FALSE(v.exists());
    v.set_circle(s_circle(R("0"), R("0"), R("2")));
    EXPECT_TRUE(v.exists() && v.placed());
    v.set_radius(R("-0.5"));
    EXPECT_FALSE(v.exists());
    // The previous value still holds the radius 2 of the last valid circle, not the rejected -0.5.
    EXPECT_TRUE(Near(v.previous_value.c, "2"));
}

TEST(GeometryValues, UndoRestoresValueAndDisplayTogether) {
    Value v;
    v.set_line(s_line(R("1"), R("0"), R("0")));
    // The saved state covers the display attributes too, here the line colour 0 the figure starts
    // with.
    v.save_state_for_undo();
    v.set_line(s_line(R("0"), R("1"), R("-4")));
    v.line_color = 0xF986;
    v.undo();
    EXPECT_TRUE(Near(v.as_line().a, "1") && Near(v.as_line().c, "0"));
    EXPECT_EQ(v.line_color, 0);
    // Undo exchanges the current and the saved state, so a second call works as a redo and brings
    // back both the later line and its colour.
    v.undo();
    EXPECT_TRUE(Near(v.as_line().b, "1") && Near(v.as_line().c, "-4"));
    EXPECT_EQ(v.line_color, 0xF986);
}

TEST(GeometryValues, DataIsComparedAndCopiedBetweenFigures) {
    Value a;
    Value b;
    a.set_line(s_line(R("1"), R("0"), R("2")));
    // The last number is off by 1E-11, so same_data has to compare with a tolerance.
    b.set_line(s_line(R("1"), R("0"), R("2.00000000001")));
    EXPECT_TRUE(a.same_data(&b));
    b.set_line(s_line(R("0"), R("1"), R("0")));
    EXPECT_FALSE(a.same_data(&b));
    Figure plain;
    // A figure that owns no value never matches, whatever the line holds.
    EXPECT_FALSE(a.same_data(&plain));
    a.copy_data(&b);
    EXPECT_TRUE(a.value == b.value);
    // Copying moves the old value into previous_value, so a still has its former third number 2
    // there.
    EXPECT_TRUE(Near(a.previous_value.c, "2"));
    EXPECT_EQ(a.get_linkable_object(), &a);
}

TEST(GeometryValues, ImagesTakeTheTransformedValue) {
    Value source;
    Value image;
    source.set_line(s_line(R("1"), R("0"), R("-1")));
    // Clearing the flag first shows that the update itself marks the image as placed.
    image.set_placed(false);
    // The source is the line x - 1 = 0. Dilated by 2 it is x - 2 = 0, and the last argument -1
    // flips the signs to (-1, 0, 2).
    source.update_transformed_object(&image, dilate(R("2")), 0, -1);
    EXPECT_TRUE(image.exists() && image.placed());
    EXPECT_EQ(image.value.kind, gtype::kLine);
    // x = 2 after the dilatation, then the line negated.
    EXPECT_TRUE(Near(image.as_line().a, "-1") && Near(image.as_line().c, "2"));
}

TEST(GeometryColours, SelectedObjectsTakeTheNextColourOfTheCycle) {
    struct Case {
        unsigned short colour, next;
    };
    // Seven colours form a ring that starts and ends at 0. The values 254 and 255 map to
    // themselves, and the other values tried, which are outside the ring, go to 0.
    const Case cases[] = {{0x0000, 0x0660}, {0x0660, 0x633F}, {0x633F, 0x07FF}, {0x07FF, 0xF986},
                          {0xF986, 0xFFE0}, {0xFFE0, 0xF99B}, {0xF99B, 0x0000}, {254, 254},
                          {255, 255},       {0xFFFF, 0x0000}, {252, 0x0000},    {0x1234, 0x0000}};
    for (const Case& c : cases) EXPECT_EQ(vertex::GetNextObjectColor(c.colour), c.next) << c.colour;
    Figure o;
    o.line_color = 0xF986;
    o.chara_color = 0x0660;
    o.area_color = 254;
    EXPECT_EQ(vertex::Get_line_color(&o), 0xF986);
    o.set_selected(true);
    // Selection shifts the colour that is reported: 0xF986 reads as its successor 0xFFE0, and the
    // area's 254 stays because it is its own successor.
    EXPECT_EQ(vertex::Get_line_color(&o), 0xFFE0);
    EXPECT_EQ(vertex::Get_chara_color(&o), 0x633F);
    EXPECT_EQ(vertex::Get_area_color(&o), 254);
}
