// Measurements: the value of a selection in the label's own number format,
// the plain 12-digit value expressions use, copies as math labels with the
// unit, deletion with the measured objects, and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;
using namespace curvetest;

namespace {

std::string Str(const QDString& s) { return s.Text() ? s.Text() : ""; }

// A selection whose value is a given number.
class FixedValue : public GeometrySelection {
public:
    explicit FixedValue(const char* v) : value(R(v)) {}
    bool IsScalar() override { return true; }
    SCReal AsScalar(uint16_t) override { return value; }
    SCReal value;
};

class Measurements : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        for (int f = 0; f < 4; ++f) saved[f] = GetGeometrySETUP_FLAG(f);
        SetGeometrySETUP_FLAG(1, 1); // no unit
    }
    void TearDown() override {
        for (int f = 0; f < 4; ++f) SetGeometrySETUP_FLAG(f, saved[f]);
        ResetGeometryStaticGlobals();
        castest::NumericTest::TearDown();
    }
    gsegment* Segment(const char* x1, const char* y1, const char* x2, const char* y2) {
        gpoint* a = Pt(x1, y1);
        gpoint* b = Pt(x2, y2);
        e.add(a);
        e.add(b);
        auto* s = new gsegment(a, b);
        e.add(s);
        e.resolve_constraints();
        return s;
    }
    gmeasurement* Length(gsegment* s, const char* caption = "") {
        auto* selection = new SegmentGeometrySelection(s);
        selection->SetDisplayType(kSelectLength);
        auto* m = new gmeasurement(selection, planetest::P("1", "1"), gmeasurement::kNoAttachment);
        m->SetCaption(QDString(caption));
        e.add(m);
        return m;
    }
    gmeasurement* Coordinates(gpoint* p) {
        auto* selection = new PointGeometrySelection(p);
        selection->SetDisplayType(kSelectCoordinates);
        auto* m = new gmeasurement(selection, planetest::P("2", "2"), gmeasurement::kNoAttachment);
        e.add(m);
        return m;
    }
    std::string Shown(gmeasurement* m) {
        m->create_display_object();
        return Str(m->DisplayString());
    }
    constraint_engine e;
    int saved[4] = {};
};

} // namespace

TEST_F(Measurements, ValuesShowInTheLabelsOwnFormat) {
    gmeasurement* length = Length(Segment("0", "0", "3", "4"), "Length: ");
    EXPECT_EQ(Str(length->get_name()), "0");
    EXPECT_TRUE(length->has_display_format());
    struct Case {
        int kind, digits;
        const char* shown;
    };
    for (const Case& c : {Case{1, 2, "Length: 5.00"}, Case{1, 0, "Length: 5."}, Case{0, 1, "Length: 5"}}) {
        ASSERT_TRUE(length->set_display_format(c.kind, c.digits));
        EXPECT_EQ(Shown(length), c.shown) << c.kind << "/" << c.digits;
    }

    // A length of 1E-11 shows as 0 in every format, like a true 0.
    auto* tiny = new gmeasurement(new FixedValue("1E-11"), planetest::P("0", "0"), gmeasurement::kNoAttachment);
    auto* zero = new gmeasurement(new FixedValue("0"), planetest::P("0", "0"), gmeasurement::kNoAttachment);
    e.add(tiny);
    e.add(zero);
    for (int kind : {0, 1, 2}) {
        tiny->set_display_format(kind, 3);
        zero->set_display_format(kind, 3);
        EXPECT_EQ(Shown(tiny), Shown(zero)) << kind;
    }

    // A point: "(x,y)" without a space, in the format; the plain value has
    // 12 significant digits.
    gpoint* p = Pt("0.333333333333333", "-2");
    e.add(p);
    gmeasurement* at = Coordinates(p);
    at->set_display_format(1, 3);
    EXPECT_EQ(Shown(at), "(0.333,-2.000)");
    EXPECT_EQ(Str(at->GetValueAsString()), "(0.333333333333,-2)");

    // The text follows the objects; a change marks the label changed.
    at->SetChangedByUser(false);
    Shown(at);
    EXPECT_FALSE(at->IsChangedByUser());
    p->set_point(planetest::P("1", "2"));
    EXPECT_EQ(Shown(at), "(1.000,2.000)");
    EXPECT_TRUE(at->IsChangedByUser());
}

TEST_F(Measurements, CopiesAreMathLabelsOfTheTextWithItsUnit) {
    SetGeometrySETUP_FLAG(1, 3); // cm
    gmeasurement* length = Length(Segment("0", "0", "3", "4"), "Length: ");
    length->set_kind_title(QDString("Length: "));
    length->create_display_object();
    gob_list copies;
    gobject* copy = length->copy_to_list(&copies);
    auto* label = dynamic_cast<gannotation2D*>(copy);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->selected());
    EXPECT_EQ(Str(label->AsString()), "Length: 5.00cm");
    EXPECT_EQ(length->index_pointer, nullptr);
    // Without a unit title nothing is appended.
    gmeasurement* plain = Length(Segment("0", "0", "0", "2"), "d=");
    plain->create_display_object();
    EXPECT_EQ(Str(static_cast<gannotation2D*>(plain->copy_to_list(&copies))->AsString()), "d=2.00");
}

TEST_F(Measurements, DeletedWithTheirObjectsAndStored) {
    gsegment* s = Segment("0", "0", "3", "4");
    gmeasurement* length = Length(s, "Length: ");
    gpoint* p = Pt("1", "-1");
    e.add(p);
    gmeasurement* at = Coordinates(p);
    length->set_display_format(2, 4);
    // Half of an angle mark whose behaviour nothing has asked for yet: its
    // record is written all the same, as the reader expects one.
    e.add(new gmeasurement(new SegmentGeometrySelection(s), planetest::P("0", "0"), gmeasurement::kAngleLabel));
    ExpectEngineRoundTrip(e);

    // The record keeps the selection: read back, the label shows the same.
    const Bytes bytes = Record([&](QDWriteFile& f) { e.Write(f); });
    GeometryReader in(bytes);
    constraint_engine back;
    back.Read(in.file());
    ASSERT_FALSE(in.file().ErrorFlag());
    const std::vector<gobject*> read = OfType(back, gtype::kMeasurement);
    ASSERT_EQ(read.size(), 3u);
    std::vector<std::string> shown;
    for (gobject* o : read)
        if (static_cast<gmeasurement*>(o)->attachment() == gmeasurement::kNoAttachment)
            shown.push_back(Shown(static_cast<gmeasurement*>(o)));
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> before{Shown(length), Shown(at)};
    std::sort(before.begin(), before.end());
    EXPECT_EQ(shown, before);

    e.delete_object(s);
    EXPECT_TRUE(length->is_deleted());
    EXPECT_FALSE(at->is_deleted());
    e.delete_object(p);
    EXPECT_TRUE(at->is_deleted());
}
