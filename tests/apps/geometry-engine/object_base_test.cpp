// The common base of geometry objects: defaults, names, colour codes, the
// common record and its version rules, undo of the display block, the
// adjacency queries and the counted strings.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GTransform.h"

using namespace geomtest;

namespace {

// The common record of an object (type code first).
Bytes CommonRecord(gobject& o) {
    // The qualified call runs the base class's own Write even when o is a derived object, so the
    // bytes hold the common part and nothing a derived class appends.
    return Record([&](QDWriteFile& f) { o.gobject::Write(f); });
}

// Reads a common record (after its type code) into o with the given
// object and document versions.
bool ReadCommon(gobject& o, const Bytes& b, short objectVersion = 10, unsigned short documentVersion = 10) {
    // Both versions are set before Read because they decide the layout: a document version of 9
    // has shorter display data than 10. The result reports only the stream's state, so callers
    // still have to check what was stored in o.
    streamtest::Reader r(b);
    r.file.SetObjectVersion(objectVersion);
    r.file.SetDocumentVersion(documentVersion);
    o.gobject::Read(r.file);
    return r.file.IsNotError();
}

// Write puts the four-byte type code first but Read does not consume it, so a written record has
// to lose it before it is read back. The input must hold at least four bytes, or the iterator
// range is invalid.
Bytes WithoutTypeCode(const Bytes& b) { return Bytes(b.begin() + 4, b.end()); }

// Records which highlight calls an object receives.
class Highlighted : public Figure {
public:
    // The window is ignored, which lets a test pass null. Appending text instead of counting keeps
    // the order as well as the number of the calls.
    void highlight(SCWorldWindow*, bool on) override { calls += on ? "on " : "off "; }
    std::string calls;
};

} // namespace

TEST(GeometryObjectBase, NewObjectsStartWithTheDefaults) {
    Figure o;
    EXPECT_EQ(o.solver_flags, 9);
    EXPECT_EQ(o.ui_flags, 0x49064u);
    EXPECT_TRUE(o.placed());
    EXPECT_EQ(o.dof(), 2);
    EXPECT_EQ(o.thickness(), 1);
    EXPECT_TRUE(o.exists() && o.visible() && o.name_shown() && o.radius_fixed());
    EXPECT_EQ(o.chara_color, 0);
    EXPECT_EQ(o.line_color, 0);
    EXPECT_EQ(o.area_color, 254);
    EXPECT_EQ(o.fill_pattern, 0);
    EXPECT_EQ(o.spare_style, 0);
    EXPECT_STREQ(o.name_buffer, "");
    EXPECT_EQ(o.adjacent_edges, nullptr);
    EXPECT_EQ(o.load(), 0);
}

TEST(GeometryObjectBase, NamesKeepFourteenBytesOfWholeCharacters) {
    // The limit counts bytes, but a cut never splits a character. Thirteen letters and a two-byte
    // character make 15 bytes, so the whole character goes and 13 bytes stay. Twelve letters and
    // the same character make exactly 14, so only the Z behind them is lost. Eight two-byte
    // characters come down to seven.
    struct Case {
        const char* given;
        const char* kept;
    };
    // \xEC starts a two-byte character of the calculator's character set.
    const Case cases[] = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMN"},
        {"ABCDEFGHIJKLM\xEC\x41", "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKL\xEC\x41Z", "ABCDEFGHIJKL\xEC\x41"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"},
        {"\xED\x42\xED\x42\xED\x42\xED\x42\xED\x42\xED\x42\xED\x42\xED\x42", "\xED\x42\xED\x42\xED\x42\xED\x42\xED\x42\xED\x42\xED\x42"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Figure o;
        // An earlier, longer name shows that the new one replaces it completely; with the empty
        // case nothing of it may remain readable.
        o.name(QDString("previous"));
        o.name(QDString(c.given));
        EXPECT_STREQ(o.name_buffer, c.kept) << c.given;
        // The byte at index kNameBytes lies behind the last name byte and holds the terminator. A
        // full name occupies indexes 0 to 13, so this byte alone ends it.
        EXPECT_EQ(o.name_buffer[gobject::kNameBytes], 0);
    }
}

TEST(GeometryObjectBase, ColourCodesCoverTheTableAndNothingElse) {
    const int colours[] = {0x0000, 0x633F, 0x0660, 0x07FF, 0xF986, 0xF99B, 0xFFE0, 0xFFFF, 0x00FC, 0x00FE, 0x00FF};
    // The two directions are not symmetric. Code 10 can be read and gives 0x00FF, but ToCode turns
    // 0x00FF into 0, so the loop for the way back stops at 9.
    for (int code = 0; code <= 10; ++code) EXPECT_EQ(gobject::ToColor(code), colours[code]) << code;
    // Negative codes matter as much as large ones: a check of the upper bound alone would let -1
    // and INT_MIN index in front of the table.
    for (int code : {11, 15, -1, INT_MIN}) EXPECT_EQ(gobject::ToColor(code), 0) << code;
    for (int code = 0; code <= 9; ++code) EXPECT_EQ(gobject::ToCode(colours[code]), code) << code;
    // 255 is not written: it and colours outside the table become black.
    for (int colour : {0x00FF, 0x1234, -1}) EXPECT_EQ(gobject::ToCode(colour), 0) << colour;
}

TEST(GeometryObjectBase, CommonRecordOfADefaultObjectIsExact) {
    Figure o;
    o.name(QDString("A"));
    // Type 7; solver group 88 48; display group of 40 bits padded to six
    // bytes with the area colour's code 9; the name as a counted string.
    EXPECT_EQ(Hex(CommonRecord(o)), "00000007" "8848" "200320090000" "00000001" "41");
}

TEST(GeometryObjectBase, RecordKeepsEveryStoredBit) {
    struct Case {
        uint16_t solver;
        uint32_t ui;
    };
    const Case cases[] = {
        {0x0009, 0x49064},
        // Every stored solver bit (12 is never set in memory).
        {0xEFFF, 0x00000},
        // Every display bit, transient 7 and 8 included.
        {0x0000, 0xFFFFF},
        {0x2A0D, 0x2A5A5},
    };
    for (const Case& c : cases) {
        Figure o;
        o.solver_flags = c.solver;
        o.ui_flags = c.ui;
        // Colours have to come from the table to survive, since the record holds codes: 0xF986
        // travels as 4, 0x07FF as 3 and 0x00FC as 8. Any other colour would come back as 0.
        o.chara_color = 0xF986;
        o.line_color = 0x07FF;
        o.area_color = 0x00FC;
        // The fill pattern has more bits set than the record keeps. Only its lowest four are
        // stored, so 0xFFF5 comes back as 5.
        o.fill_pattern = 0xFFF5;
        o.spare_style = 0x0003;
        o.name(QDString("Q1"));
        Figure back;
        // ASSERT ends the test at a failed read, so the comparisons below never run on a
        // half-filled object.
        ASSERT_TRUE(ReadCommon(back, WithoutTypeCode(CommonRecord(o))));
        EXPECT_EQ(back.solver_flags, c.solver) << c.solver;
        // The mask 0x180 is bits 7 and 8, which do not survive the trip. 0xFFFFF comes back as
        // 0xFFE7F, and 0x2A5A5 as 0x2A425.
        EXPECT_EQ(back.ui_flags, c.ui & ~0x180u) << c.ui;
        EXPECT_EQ(back.chara_color, 0xF986);
        EXPECT_EQ(back.line_color, 0x07FF);
        EXPECT_EQ(back.area_color, 0x00FC);
        EXPECT_EQ(back.fill_pattern, 5);
        EXPECT_EQ(back.spare_style, 3);
        EXPECT_STREQ(back.name_buffer, "Q1");
    }
}

TEST(GeometryObjectBase, OlderDocumentsSetTheDisplayWordsByKind) {
    // The last bit of the 20 is the only difference between 20033 and 20032, and its meaning
    // depends on the kind. For a point a set bit gives area colour 0 and a clear one 254, and the
    // object is not shaded either way. A polygon keeps the bit as its shaded state and gets area
    // colour 0 in both cases. The two congruence kinds get 0 even with the bit clear.
    struct Case {
        geometry_type type;
        const char* group2;  // 20 bits: shaded is the last
        int area;
        bool shaded;
    };
    const Case cases[] = {
        {gtype::kPoint, "20033000", 0, false},
        {gtype::kPoint, "20032000", 254, false},
        {gtype::kPolygon, "20032000", 0, false},
        {gtype::kPolygon, "20033000", 0, true},
        {gtype::kCongruence3, "20032000", 0, false},
        {gtype::kCongruence4, "20032000", 0, false},
    };
    for (const Case& c : cases) {
        Figure o(c.type);
        // New objects already have colour 0, so other values are put in first; the zeros found
        // afterwards must then come from Read.
        o.chara_color = o.line_color = 0xF986;
        // The object version stays at 10 and only the document version drops to 9, so it is the
        // document version that selects the short display group of four bytes. The final 42 is the
        // name "B".
        ASSERT_TRUE(ReadCommon(o, FromHex(std::string("8848") + c.group2 + "00000001" "42"), 10, 9));
        EXPECT_EQ(o.area_color, c.area) << c.type << c.group2;
        EXPECT_EQ(o.shaded(), c.shaded) << c.type << c.group2;
        EXPECT_EQ(o.chara_color, 0);
        EXPECT_EQ(o.line_color, 0);
        // No style words are stored at this document version, so Read supplies them. The pattern
        // becomes 1, which differs from the 0 of a new object.
        EXPECT_EQ(o.fill_pattern, 1);
        EXPECT_EQ(o.spare_style, 0);
        EXPECT_STREQ(o.name_buffer, "B");
    }
}

TEST(GeometryObjectBase, ObjectVersionTwoHasNoShadedBit) {
    // 19 bits of the display group in four bytes, then the name at once.
    Figure o;
    // Groups of 19 and of 20 bits both fill up to four bytes, so the name starts at the same
    // offset as in the newer layout.
    ASSERT_TRUE(ReadCommon(o, FromHex("8848" "20032000" "00000001" "43"), 2, 9));
    EXPECT_STREQ(o.name_buffer, "C");
    EXPECT_FALSE(o.shaded());
    EXPECT_EQ(o.area_color, 254);
    EXPECT_TRUE(o.visible());
}

TEST(GeometryObjectBase, RawLittleEndianRecordsMoveBitTwelveToTheName) {
    // Solver word with bit 12, display block, then the name; every word as
    // it lay in memory.
    const Bytes raw = FromHex("0910" "64900400" "8619" "FF07" "FE00" "0100" "0000" "02000000" "4142");
    streamtest::Reader r(raw);
    r.file.ReadBytes(nullptr, 0);  // opens the stream, which resets byte order
    // This must follow the opening read, which would otherwise undo it. The setting is made on the
    // class and not on this one file, so it also affects reads through other files until it is
    // reset.
    QDFile::DisableReadByteSwapping(true);
    Figure o;
    // A new object shows its name already. Clearing that first means the true value checked below
    // was set by the read.
    o.set_name_shown(false);
    o.gobject::Read(r.file);
    // The reset comes before the ASSERT because a failing ASSERT returns at once, and the changed
    // byte order would then carry over into later tests.
    QDFile::ResetByteSwapping();
    ASSERT_TRUE(r.file.IsNotError());
    // The bytes 09 10 are the word 0x1009 in little-endian order; without bit 12, which is 0x1000,
    // 0x0009 remains.
    EXPECT_EQ(o.solver_flags, 0x0009);
    EXPECT_EQ(o.ui_flags, 0x49064u);
    EXPECT_TRUE(o.name_shown());
    // Raw records hold the colours themselves and not codes. 0x1986 is not in the colour table and
    // still arrives unchanged.
    EXPECT_EQ(o.chara_color, 0x1986);
    EXPECT_EQ(o.line_color, 0x07FF);
    EXPECT_EQ(o.area_color, 254);
    EXPECT_EQ(o.fill_pattern, 1);
    EXPECT_STREQ(o.name_buffer, "AB");
}

TEST(GeometryObjectBase, UndoExchangesTheDisplayBlockAndName) {
    Figure o;
    o.name(QDString("P"));
    o.save_state_for_undo();
    o.name(QDString("Q"));
    o.line_color = 0xF986;
    o.set_thickness(3);
    o.set_visible(false);
    o.solver_flags = 0x0401;
    // Undo swaps the current state with the saved one instead of just restoring it. That is why a
    // second undo brings back "Q", thickness 3 and the hidden state, and so acts as a redo.
    o.undo();
    EXPECT_STREQ(o.name_buffer, "P");
    EXPECT_EQ(o.line_color, 0);
    EXPECT_EQ(o.thickness(), 1);
    EXPECT_TRUE(o.visible());
    // The solver word is not part of the saved state.
    EXPECT_EQ(o.solver_flags, 0x0401);
    o.undo();
    EXPECT_STREQ(o.name_buffer, "Q");
    EXPECT_EQ(o.line_color, 0xF986);
    EXPECT_EQ(o.thickness(), 3);
    EXPECT_FALSE(o.visible());
}

TEST(GeometryObjectBase, PropertiesAndDataFollowTheirRules) {
    Figure source;
    source.set_thickness(4);
    source.set_visible(false);
    source.set_name_shown(false);
    source.set_locked(true);
    source.line_color = 0xF986;
    Figure target;
    // Thickness, visibility and the showing of the name are copied. The lock and the line colour
    // stay with the target, so copying a look neither locks an object nor recolours its lines.
    target.copy_properties(&source);
    EXPECT_EQ(target.thickness(), 4);
    EXPECT_FALSE(target.visible());
    EXPECT_FALSE(target.name_shown());
    EXPECT_FALSE(target.locked());
    EXPECT_EQ(target.line_color, 0);

    Figure line(gtype::kLine, cetype::kLine);
    Figure point;
    EXPECT_TRUE(target.accepts_data(&point));
    EXPECT_FALSE(target.accepts_data(&line));
    // A lock overrides the match of kinds: the same point that was accepted a moment ago is now
    // refused.
    target.set_locked(true);
    EXPECT_FALSE(target.accepts_data(&point));
}

TEST(GeometryObjectBase, HighlightsOnlyWhatExistsShowsAndIsChosen) {
    struct Case {
        bool exists, visible, selected, highlighted;
        const char* calls;
    };
    // The rule is exists and visible and (selected or highlighted). Either of the last two is
    // enough, but neither helps an object that is absent or hidden. When the rule fails nothing is
    // called at all, not even with off.
    const Case cases[] = {
        {true, true, true, false, "on "},   {true, true, false, true, "on "},
        {true, true, false, false, ""},     {false, true, true, true, ""},
        {true, false, true, true, ""},
    };
    for (const Case& c : cases) {
        Highlighted o;
        o.set_exists(c.exists);
        o.set_visible(c.visible);
        o.set_selected(c.selected);
        o.set_ui(gobject::kHighlighted, c.highlighted);
        o.draw_highlights(nullptr);
        EXPECT_EQ(o.calls, c.calls);
    }
}

TEST(GeometryObjectBase, AdjacencyIsSortedAndQueried) {
    Figure a;
    Figure b;
    Figure c;
    TestEdge* first = new TestEdge(&a, &b, gtype::kIncidence, cetype::kDistance, 1);
    TestEdge* line = new TestEdge(&a, &c, gtype::kDirection, cetype::kLine, 1);
    TestEdge* newest = new TestEdge(&a, &c, gtype::kTangency, cetype::kDistance, 1);
    // Constructing an edge does not enter it in the lists of its ends; this call does, so the
    // order of the calls decides which edge is newest.
    for (edge* e : {static_cast<edge*>(first), static_cast<edge*>(line), static_cast<edge*>(newest)})
        e->add_to_adjacent_lists();
    const std::vector<edge*> order = a.adjacent_edges_now();
    ASSERT_EQ(order.size(), 3u);
    // The line edge comes first although it was added second, so position depends on the
    // constraint class. Within the distance class the later edge stands in front of the earlier
    // one.
    EXPECT_EQ(order[0], line);
    EXPECT_EQ(order[1], newest);
    EXPECT_EQ(order[2], first);

    // Two distance edges qualify and the first in list order is returned, which is the newest.
    EXPECT_EQ(a.get_adjacent_object(cetype::kDistance), newest);
    EXPECT_EQ(a.get_adjacent_object(cetype::kAngle), nullptr);
    EXPECT_TRUE(a.has_constraint_with(&b, gtype::kIncidence));
    EXPECT_FALSE(a.has_constraint_with(&b, gtype::kTangency));
    EXPECT_TRUE(a.is_tangent_to(&c));
    EXPECT_TRUE(a.is_adjacent_to(&b));
    // An eliminated edge stays in the list, but is_adjacent_to passes over it. Deletion, set two
    // lines further on, also hides the edge from has_constraint_with.
    first->set_eliminated(true);
    EXPECT_FALSE(a.is_adjacent_to(&b));
    first->set_deletion_state(gobject::kDeleted);
    EXPECT_FALSE(a.has_constraint_with(&b, gtype::kIncidence));
}

TEST(GeometryObjectBase, GraphDegreeCountsEdgesAndHolds) {
    gpoint p(planetest::P("0", "0"));
    p.set_temporarily_fixed(false);
    Figure line(gtype::kLine, cetype::kLine);
    auto* on = new gincidence(&p, &line);
    on->add_to_adjacent_lists();
    EXPECT_EQ(p.set_graph_degree(), 1);
    p.set_locked(true);
    // The edge counts 1 and the lock adds 2, which makes 3. set_graph_degree also stores its
    // result as the load.
    EXPECT_EQ(p.set_graph_degree(), 3);
    EXPECT_EQ(p.load(), 3);
    on->set_eliminated(true);
    // With its only edge eliminated, just the 2 of the lock remain. This query leaves the load
    // alone, so that still holds the 3 stored earlier.
    EXPECT_EQ(p.unelim_graph_degree(), 2);
    EXPECT_EQ(p.load(), 3);
}

TEST(GeometryObjectBase, TransformIsFoundThroughTheLinkedImageEdge) {
    gtransform t;
    Figure source;
    Figure image;
    Figure other;
    auto* from = new gimage(&t, &source, 1);
    auto* to = new gimage(&t, &image, 0);
    // The two image edges must name each other, because the search goes from the source's edge to
    // its partner and there compares the image. An object without such edges, like other, gives
    // null.
    from->set_image(to);
    to->set_image(from);
    from->add_to_adjacent_lists();
    to->add_to_adjacent_lists();
    EXPECT_EQ(source.get_transform(&image), &t);
    EXPECT_EQ(source.get_transform(&other), nullptr);
    EXPECT_EQ(other.get_transform(&image), nullptr);
}

TEST(GeometryCountedStrings, ReadingKeepsWhatFitsAndSkipsTheRest) {
    struct Case {
        const char* stored;
        const char* kept;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMN"},
        {"ABCDEFGHIJKLM\xEC\x41XY", "ABCDEFGHIJKLM"},
        {"AB", "AB"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const Bytes b = Record([&](QDWriteFile& f) {
            gobject::WriteString(f, reinterpret_cast<const unsigned char*>(c.stored));
            // The number behind the string shows where reading stopped. If the cut part of a long
            // string were left in the stream, ReadInt would return text bytes instead.
            f.WriteInt(0x12345678);
        });
        ASSERT_EQ(b.size(), 2 + std::strlen(c.stored) + 4);
        streamtest::Reader r(b);
        // A name's room and a guard behind it.
        unsigned char buffer[gobject::kNameBytes + 1 + 4];
        // The fill value makes a write past the permitted size visible. The size passed to
        // ReadString includes the terminator, so 15 leaves room for 14 bytes of text and the four
        // guard bytes must keep 0x5A.
        std::memset(buffer, 0x5A, sizeof buffer);
        gobject::ReadString(r.file, buffer, gobject::kNameBytes + 1);
        EXPECT_STREQ(reinterpret_cast<char*>(buffer), c.kept);
        for (size_t i = gobject::kNameBytes + 1; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 0x5A) << c.stored;
        EXPECT_EQ(r.file.ReadInt(), 0x12345678) << c.stored;
    }
}

TEST(GeometryCountedStrings, EmptyAndFailedReadsLeaveAnEmptyBuffer) {
    EXPECT_EQ(Hex(Record([](QDWriteFile& f) { gobject::WriteString(f, reinterpret_cast<const unsigned char*>("")); })),
              "0000");
    // A null pointer is written like an empty string, as a zero count with no text.
    EXPECT_EQ(Hex(Record([](QDWriteFile& f) { gobject::WriteString(f, nullptr); })), "0000");
    // A length past the end of the stream.
    streamtest::Reader r(FromHex("0010" "4142"));
    // The count announces 16 bytes but only two follow. The old text in the buffer shows that a
    // failed read empties it, so a caller never takes stale or partial text for a name.
    unsigned char buffer[16] = "old";
    gobject::ReadString(r.file, buffer, sizeof buffer);
    EXPECT_EQ(buffer[0], 0);
}
