#include <gtest/gtest.h>

#include <string>

#include "GeometryDocumentSupport.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry/GeometryCreationModes.h"
#include "apps/geometry-objects/GSegment.h"

using namespace geomdoc;

namespace {

class Document : public FlagsKept {};

std::string Properties(const GeometryDocument& d) {
    std::string s;
    for (const auto& p : d.properties) s += std::to_string(p[0]) + " ";
    return s;
}

// A record of an old version written field by field, with an empty drawing.
Bytes OldRecord(unsigned short version, int viewStyle, int gridShown) {
    GeometryDocument fresh;
    return Record([&](QDWriteFile& f) {
        f.WriteInt(206);
        f.WriteWord(version);
        f.WriteInt(0);
        if (version >= 3) f.WriteByte(0);
        f.WriteInt(viewStyle);
        f.WriteInt(gridShown);
        if (version >= 5) {
            f.WriteWord(3);
            f.WriteWord(3);
            f.WriteInt(7);
        }
        for (const char* v : {"-2", "-1", "2", "1"}) f.WriteDouble(R(v).Value());
        if (version >= 10) {
            for (int v : {1, 3, 4, 0, 2, 0, 254, 1}) f.WriteInt(v);
        }
        fresh.generator.Write(f);
        fresh.engine.Write(f);
        fresh.anim.Write(f);
    });
}

} // namespace

TEST_F(Document, AFreshDocumentWritesTheFixedHeadAndReadsBack) {
    SetGeometrySETUP_FLAG(5, 3);
    SetGeometryAxesSetting(2);
    GeometryDocument d;
    EXPECT_EQ(d.grid_setting, 3);
    EXPECT_TRUE(d.grid_shown);
    EXPECT_EQ(d.view_style, 2);
    const Bytes b = DocumentRecord(d);
    ASSERT_GE(b.size(), 11u);
    // Type 206, version 12, no hot links, then the no-compression byte.
    EXPECT_EQ(Hex(Bytes(b.begin(), b.begin() + 11)), "000000CE000C0000000000");

    SetGeometrySETUP_FLAG(5, 2);
    SetGeometryAxesSetting(0);
    GeometryDocument back;
    ASSERT_EQ(ReadInto(back, b), 0);
    EXPECT_EQ(Bounds(back.view_window), "-5 5 5 -5");
    EXPECT_EQ(back.grid_setting, 3);
    EXPECT_TRUE(back.grid_shown);
    EXPECT_EQ(back.view_style, 2);
    EXPECT_EQ(Properties(back), "0 1 0 254 1 ");
    EXPECT_EQ(back.record_integer, 1);
    EXPECT_EQ(Hex(DocumentRecord(back)), Hex(b));
}

TEST_F(Document, ADrawingSurvivesTheRecord) {
    GeometryDocument d;
    gpoint* a = d.CreatePoint(P("1", "2"), true);
    gpoint* b = d.CreatePoint(P("3", "-1"), true);
    d.engine.add(d.CreateSegment(a, b));
    d.slider_value = R("2.5");
    d.slider_max[3] = R("9");
    d.slider_rect[2] = -7;
    d.properties[GeometryDocument::kLineColor][0] = 0xF986;
    const Bytes record = DocumentRecord(d);

    GeometryDocument back;
    ASSERT_EQ(ReadInto(back, record), 0);
    std::string names;
    for (gobject* o : back.engine.display_list.live()) names += o->get_name().Text() + std::string("/");
    EXPECT_EQ(names, "A/B//");
    EXPECT_EQ(S(back.slider_value), "2.5");
    EXPECT_EQ(S(back.slider_max[3]), "9");
    EXPECT_EQ(back.slider_rect[2], -7);
    EXPECT_EQ(back.properties[GeometryDocument::kLineColor][0], 0xF986);
    EXPECT_EQ(Hex(DocumentRecord(back)), Hex(record));
    // The names go on where they left off.
    EXPECT_EQ(std::string(back.generator.NewName(GeometryNameGenerator::kPointName).Text()), "C");
}

TEST_F(Document, OldVersionsTakeTheirDefaults) {
    struct Case {
        unsigned short version;
        int gridShown;
        int angle, graphAngle, format, gridSetting;
    };
    const Case cases[] = {
        {4, 1, 2, 1, 5, 1},   // no angle settings and number format
        {9, 0, 3, 3, 7, 2},   // no grid setting, unit or defaults
    };
    for (const Case& c : cases) {
        GeometryDocument d;
        d.properties[GeometryDocument::kAreaColor][0] = 5;
        ASSERT_EQ(ReadInto(d, OldRecord(c.version, 1, c.gridShown)), 0) << c.version;
        EXPECT_EQ(d.angle_unit_setting, c.angle) << c.version;
        EXPECT_EQ(d.graph_angle_unit_setting, c.graphAngle) << c.version;
        EXPECT_EQ(d.number_format_index, c.format) << c.version;
        EXPECT_EQ(d.grid_setting, c.gridSetting) << c.version;
        EXPECT_EQ(d.length_unit_setting, 1) << c.version;
        EXPECT_EQ(Properties(d), "0 1 0 254 1 ") << c.version;
        EXPECT_EQ(Bounds(d.view_window), "-2 2 1 -1") << c.version;
    }
    // Version 11 has the settings and defaults but no sliders.
    GeometryDocument d;
    d.slider_value = R("4");
    ASSERT_EQ(ReadInto(d, OldRecord(11, 1, 0)), 0);
    EXPECT_EQ(d.grid_setting, 3);
    EXPECT_TRUE(d.grid_shown);
    EXPECT_EQ(d.length_unit_setting, 4);
    EXPECT_EQ(Properties(d), "0 2 0 254 1 ");
    EXPECT_EQ(S(d.slider_value), "4");
}

TEST_F(Document, ANewerRecordLeavesTheDrawingAlone) {
    GeometryDocument d;
    d.CreatePoint(P("1", "1"), true);
    Bytes newer = DocumentRecord(d);
    newer[5] = 13;
    GeometryDocument target;
    target.CreatePoint(P("4", "4"), true);
    EXPECT_EQ(ReadInto(target, newer), QDFile::ErrNewerVersion);
    ASSERT_EQ(target.engine.count(), 1);
    EXPECT_EQ(XY(target.engine.display_list.live().front()), "4,4");
}

// Writing with the hot links off still gives a count of 0.
TEST_F(Document, WithoutHotLinksTheCountIsZero) {
    GeometryDocument d;
    d.write_hot_links = false;
    const Bytes b = DocumentRecord(d);
    EXPECT_EQ(Hex(Bytes(b.begin(), b.begin() + 10)), "000000CE000C00000000");
}

TEST_F(Document, SettingsFollowAndGoBackToTheSetUpFlags) {
    const int before[6] = {4, 3, 1, 2, 1, 1};
    for (unsigned i = 0; i < 6; ++i) SetGeometrySETUP_FLAG(i, before[i]);
    GeometryDocument d;
    EXPECT_EQ(d.number_format_index, 4);
    EXPECT_EQ(d.length_unit_setting, 3);
    EXPECT_EQ(d.angle_unit_setting, 1);
    EXPECT_EQ(d.graph_angle_unit_setting, 2);
    EXPECT_EQ(d.view_style, 1);
    EXPECT_EQ(d.grid_setting, 1);
    d.grid_setting = 3;
    d.view_style = 4;
    d.angle_unit_setting = 3;
    d.DocumentToFlags();
    EXPECT_EQ(GetGeometrySETUP_FLAG(5), 3);
    EXPECT_EQ(GetGeometryAxesSetting(), 2);
    EXPECT_EQ(GetGeometrySETUP_FLAG(2), 3);
    d.RestoreGeometryFlags();
    for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(GetGeometrySETUP_FLAG(i), before[i]) << i;
}

TEST_F(Document, ToggleNumbersAndColourCycle) {
    GeometryDocument d;
    struct Toggle {
        int style, grid, next;
    };
    for (const Toggle& t : {Toggle{0, 3, 0}, Toggle{1, 3, 1}, Toggle{2, 2, 2}, Toggle{3, 1, 3}, Toggle{2, 3, 4}}) {
        d.view_style = t.style;
        d.grid_setting = t.grid;
        EXPECT_EQ(d.GetNextToggleNumber(), t.next) << t.style << " " << t.grid;
    }
    const std::pair<unsigned short, unsigned short> colours[] = {
        {0x0000, 0x0660}, {0x0660, 0x633F}, {0x633F, 0x07FF}, {0x07FF, 0xF986}, {0xF986, 0xFFE0},
        {0xFFE0, 0xF99B}, {0xF99B, 0x0000}, {254, 254},       {255, 255},       {0xFFFF, 0x0000},
    };
    for (const auto& [from, to] : colours) EXPECT_EQ(GeometryDocument::GetNextObjectColor(from), to) << from;
}

TEST_F(Document, UndoSwapsTheDefaultProperties) {
    GeometryDocument d;
    d.SaveStateForUndo();
    d.properties[GeometryDocument::kThickness][0] = 3;
    d.Undo();
    EXPECT_EQ(Properties(d), "0 1 0 254 1 ");
    d.Undo();
    EXPECT_EQ(Properties(d), "0 3 0 254 1 ");
}

TEST_F(Document, StringsStopAtTheTerminator) {
    // A lead byte right before the terminator: the count is that of the
    // stored bytes, never the terminator.
    const uint8_t text[] = {'A', 0xEC, 0};
    const Bytes b = Record([&](QDWriteFile& f) { GeometryDocument::WriteString(f, text); });
    EXPECT_EQ(Hex(b), "000241EC");
    const uint8_t two[] = {0xEC, 0x41, 'B', 0};
    EXPECT_EQ(Hex(Record([&](QDWriteFile& f) { GeometryDocument::WriteString(f, two); })), "0003EC4142");
    EXPECT_EQ(Hex(Record([&](QDWriteFile& f) { GeometryDocument::WriteString(f, nullptr); })), "0000");

    // A stored text longer than the buffer is cut and the rest skipped.
    const Bytes longer = Record([&](QDWriteFile& f) {
        const uint8_t t[] = "ABCDEFGHIJKLMNOPQRST";
        GeometryDocument::WriteString(f, t);
        f.WriteInt(99);
    });
    streamtest::Reader r(longer);
    uint8_t buffer[15];
    std::memset(buffer, 0x55, sizeof buffer);
    GeometryDocument::ReadString(r.file, buffer, sizeof buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), "ABCDEFGHIJKLMN");
    EXPECT_EQ(r.file.ReadInt(), 99);
}

TEST_F(Document, PenPointsAndSegments) {
    GeometryDocument d;
    const SCReal pick = R("0.2"), tol = R("0.05");
    gobject* ab = d.CreateSegment(P("0.013", "0"), P("2", "1.02"), pick, tol);
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->type(), gtype::kSegment);
    EXPECT_EQ(std::string(ab->StringInfo().Text()), "AB");
    auto* s = static_cast<gsegment*>(ab);
    EXPECT_EQ(XY(s->p1()), "0,0");
    EXPECT_EQ(XY(s->p2()), "2,1");
    // From B back to A: the same segment, no new points.
    EXPECT_EQ(d.CreateSegment(P("2.1", "1"), P("0", "0.1"), pick, tol), ab);
    // Both ends on one point give the point.
    EXPECT_EQ(d.CreateSegment(P("2", "1"), P("2.05", "1"), pick, tol), s->p2());
    // A, B, AB and the incidences that tie A and B to it.
    EXPECT_EQ(d.engine.count(), 5);
    // With the grid shown and a fine tolerance, positions snap to it.
    d.grid_shown = true;
    gpoint* c = d.CreatePoint(P("0.62", "-1.49"), pick, R("0.1"));
    EXPECT_EQ(XY(c), "1,-1");
    EXPECT_EQ(std::string(c->get_name().Text()), "C");
}

TEST_F(Document, PenCircles) {
    GeometryDocument d;
    const SCReal pick = R("0.2"), tol = R("0.05");
    gobject* made = d.CreateCircle(P("1.01", "1"), P("4", "5.02"), pick, tol);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->type(), gtype::kCircle);
    auto* c = static_cast<gcircle*>(made);
    EXPECT_EQ(XY(c->centre_point()), "1,1");
    EXPECT_EQ(std::string(c->centre_point()->get_name().Text()), "A");
    EXPECT_EQ(std::string(c->point()->get_name().Text()), "B");
    EXPECT_TRUE(Near(c->radius(), "5"));
    EXPECT_EQ(c->line_color, d.properties[GeometryDocument::kLineColor][0]);
    // The circle's edges came with it; a second circle reuses the points.
    EXPECT_NE(c->incidence_edge(), nullptr);
    gobject* again = d.CreateCircle(P("4", "5"), P("1", "1"), pick, tol);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<gcircle*>(again)->centre_point(), c->point());
    // Both positions on one point give the point.
    EXPECT_EQ(d.CreateCircle(P("1", "1"), P("1.05", "1"), pick, tol), c->centre_point());
}

TEST(CircleTool, PreviewRadiusNeverBelowTwoPixels) {
    struct Case {
        short dx, dy;
        int radius;
    };
    for (const Case& c : {Case{0, 0, 2}, Case{1, 1, 2}, Case{2, 0, 2}, Case{2, 1, 3}, Case{3, 4, 5}, Case{-3, 4, 5},
                          Case{10, 1, 11}}) {
        EXPECT_EQ(CreateCircleMode::PreviewRadius(QDPoint(10, 10), QDPoint(static_cast<short>(10 + c.dx),
                                                                          static_cast<short>(10 + c.dy))),
                  c.radius)
            << c.dx << "," << c.dy;
    }
}

namespace {

// The edges of a kind that tie p to figure.
int Ties(gobject* p, gobject* figure, geometry_type kind) {
    int n = 0;
    for (edge* e : p->adjacent_edges_now())
        if (e->type() == kind && e->first == p && e->second == figure) ++n;
    return n;
}

} // namespace

TEST_F(Document, PenPointsSnapToWhatIsUnderThePen) {
    GeometryDocument d;
    d.grid_shown = false;
    const SCReal pick = R("0.2"), tol = R("0.05");
    // AB along y = 0 from 0 to 4, CD along x = 3 from -2 to 2.
    auto* ab = static_cast<gsegment*>(d.CreateSegment(P("0", "0"), P("4", "0"), pick, tol));
    auto* cd = static_cast<gsegment*>(d.CreateSegment(P("3", "-2"), P("3", "2"), pick, tol));
    const int figures = d.engine.count();

    // On an end point, with AB under the pen too: the point itself.
    EXPECT_EQ(d.CreatePoint(P("0.1", "0.05"), pick, tol), ab->p1());
    EXPECT_EQ(d.engine.count(), figures);

    // Near AB only: a new point on it.
    gpoint* e = d.CreatePoint(P("1.02", "0.1"), pick, tol);
    EXPECT_EQ(Ties(e, ab, gtype::kIncidence), 1);
    EXPECT_EQ(XY(e), "1,0");
    EXPECT_EQ(std::string(e->get_name().Text()), "E");

    // Where AB and CD cross: a point on both, placed where they meet.
    gpoint* f = d.CreatePoint(P("3.1", "0.12"), pick, tol);
    EXPECT_EQ(Ties(f, ab, gtype::kIncidence), 1);
    EXPECT_EQ(Ties(f, cd, gtype::kIncidence), 1);
    EXPECT_EQ(XY(f), "3,0");

    // Dragging an end of AB takes the points on it along.
    ab->p2()->set_point(P("4", "4"));
    d.engine.set_dirty();
    ASSERT_EQ(d.engine.resolve_constraints(), 0);
    EXPECT_TRUE(Near(e->as_point().y - e->as_point().x, "0", "1E-14")) << XY(e);
    EXPECT_TRUE(Near(f->as_point().x, "3") && Near(f->as_point().y, "3")) << XY(f);

    // Without the segment kind, a position near a segment gives a free point.
    d.snap_kinds = 511 & ~0x008u;
    gpoint* free = d.CreatePoint(P("2.93", "-1"), pick, tol);
    EXPECT_EQ(free->adjacent_count(), 0);
    EXPECT_EQ(XY(free), "2.9,-1");
}

TEST_F(Document, WithoutMeetingsASegmentWhoseMiddleIsUnderThePenWins) {
    GeometryDocument d;
    const SCReal pick = R("0.2"), tol = R("0.05");
    gobject* first = nullptr;
    gobject* second = nullptr;
    auto* ab = static_cast<gsegment*>(d.CreateSegment(P("-2", "0"), P("2", "0"), pick, tol));
    auto* cd = static_cast<gsegment*>(d.CreateSegment(P("0", "-1"), P("0", "3"), pick, tol));
    s_region box;
    box.MakePickBox(P("0", "0"), pick);
    EXPECT_EQ(d.GetSnapObjects(box, first, second), 4);
    EXPECT_EQ(first, ab);
    EXPECT_EQ(second, cd);

    d.snap_kinds = 511 & ~0x001u;
    // CD's middle (0, 1) is not in the box: AB stays.
    EXPECT_EQ(d.GetSnapObjects(box, first, second), 3);
    EXPECT_EQ(first, ab);
    EXPECT_EQ(second, nullptr);
    box.MakePickBox(P("0", "0.95"), R("0.2"));
    auto* ef = static_cast<gsegment*>(d.CreateSegment(P("-2", "1"), P("3", "1"), pick, tol));
    EXPECT_EQ(d.GetSnapObjects(box, first, second), 3);
    EXPECT_EQ(first, cd);
    (void)ef;
    // A hidden figure is never snapped to.
    cd->set_visible(false);
    EXPECT_EQ(d.GetSnapObjects(box, first, second), 3);
    EXPECT_EQ(first, ef);
}

namespace {

// A label pinned at a screen point, of a type the test chooses.
class PinnedLabel : public vertex {
public:
    PinnedLabel(geometry_type t, int x, int y, bool pinned) : m_type(t), x(x), y(y), pinned(pinned) {}
    geometry_type type() const override { return m_type; }
    bool is_pinned() override { return pinned; }
    bool pin_point(int& px, int& py) override {
        px = x;
        py = y;
        return pinned;
    }
    // The pin point is 16 bits wide.
    void move_pinned(int dx, int dy) override {
        x = static_cast<int16_t>(x + dx);
        y = static_cast<int16_t>(y + dy);
    }

    geometry_type m_type;
    int x, y;
    bool pinned;
};

// A polygon whose sides include the arcs it lists.
class SidedPolygon : public vertex {
public:
    geometry_type type() const override { return gtype::kPolygon; }
    gob_list* arc_sides() override { return &arcs; }
    gob_list arcs;
};

} // namespace

TEST_F(Document, OldDrawingsTakeThePresentScreenAndStyles) {
    GeometryDocument d;
    struct Label {
        geometry_type type;
        bool pinned;
        int x, y;
        int wantX, wantY;
    };
    const Label labels[] = {
        {gtype::kMeasurement, true, 10, 20, 20, 64},  {gtype::kAnnotation, true, 0, 0, 0, 24},
        {gtype::kMathAnnotation, true, 5, -3, 10, 18}, {gtype::kExpression, true, 100, 7, 200, 38},
        {gtype::kAnnotation, false, 10, 20, 10, 20},  {gtype::kPoint, true, 10, 20, 10, 20},
        // Kept to 16 bits.
        {gtype::kAnnotation, true, 20000, 20000, -25536, -25512},
    };
    std::vector<PinnedLabel*> made;
    for (const Label& l : labels) {
        made.push_back(new PinnedLabel(l.type, l.x, l.y, l.pinned));
        d.engine.add(made.back());
    }
    const struct {
        int before, after;
    } widths[] = {{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 5}, {5, 5}};
    std::vector<gpoint*> points;
    for (const auto& w : widths) {
        points.push_back(d.CreatePoint(P("0", "0"), false));
        points.back()->set_thickness(w.before);
    }
    // A sector: its arc side loses fill and shading, the polygon itself its
    // fill, shading and existence. A polygon of straight sides stays.
    auto* sector = new SidedPolygon;
    auto* arc = new geomtest::Figure(gtype::kArc, cetype::kCircle);
    arc->area_color = 0x001F;
    arc->set_shaded(true);
    sector->arcs.add(arc);
    sector->area_color = 0x07E0;
    sector->set_shaded(true);
    auto* straight = new SidedPolygon;
    straight->area_color = 0x07E0;
    for (gobject* o : std::vector<gobject*>{arc, sector, straight}) d.engine.add(o);

    d.ConvertOldObjects();
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->x, labels[i].wantX) << i;
        EXPECT_EQ(made[i]->y, labels[i].wantY) << i;
    }
    for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i]->thickness(), widths[i].after) << i;
    EXPECT_EQ(arc->area_color, 0);
    EXPECT_FALSE(arc->shaded());
    EXPECT_EQ(sector->area_color, 254);
    EXPECT_FALSE(sector->shaded());
    EXPECT_FALSE(sector->exists());
    EXPECT_EQ(straight->area_color, 0x07E0);
    EXPECT_TRUE(straight->exists());
    EXPECT_FALSE(GeometryDocument::IsArcPolygon(straight));
    EXPECT_FALSE(GeometryDocument::IsArcPolygon(points[0]));
}

TEST_F(Document, AFailedReadConvertsNothingOfTheDrawingItKeeps) {
    GeometryDocument d;
    gpoint* p = d.CreatePoint(P("1", "1"), true);
    p->set_thickness(2);
    // Nothing but a type word: the version cannot be read.
    const Bytes cut = Record([&](QDWriteFile& f) { f.WriteInt(206); });
    EXPECT_NE(ReadInto(d, cut), 0);
    EXPECT_EQ(d.engine.count(), 1);
    EXPECT_EQ(p->thickness(), 2);
}
