// Text labels of a drawing: number formats, units behind the text, the
// box the text covers (picks and highlights), pins that hold a label on the
// screen, copies, undo and records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GAnnotation.h"
#include "mathedit/windows/UnitNames.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

class Annotation : public ::testing::Test {
protected:
    void SetUp() override { std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved); }
    void TearDown() override { std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved); }
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
};

std::string Format(gannotation& a, bool use_default) {
    int kind = 0, digits = 0;
    a.get_display_format(kind, digits, use_default);
    return std::to_string(kind) + "/" + std::to_string(digits);
}

// A small box around a world point, as a tap gives.
s_region Tap(const s_point& p) { return s_region(p - s_point(R("0.1"), R("0.1")), p + s_point(R("0.1"), R("0.1"))); }

std::string Box(const s_region& r) { return S(r.xmin) + "," + S(r.ymin) + "," + S(r.xmax) + "," + S(r.ymax); }

} // namespace

TEST_F(Annotation, DisplayFormatsAreKeptOnlyWhenValid) {
    struct Case {
        int kind, digits;
        bool taken;
        const char* after;
    };
    // Each from a label set to sci 5 first.
    const Case cases[] = {
        {0, 0, true, "0/0"},         {1, 9, true, "1/9"},     {2, 12, true, "2/12"},
        {1, -1, false, "2/5"},       {3, 7, true, "-999/-999"}, {-999, -999, true, "-999/-999"},
        {-999, 3, false, "2/5"},     {4, 1, false, "2/5"},    {-1, 0, false, "2/5"},
    };
    for (const Case& c : cases) {
        gannotation a(P("0", "0"));
        ASSERT_TRUE(a.set_display_format(2, 5));
        EXPECT_EQ(a.set_display_format(c.kind, c.digits), c.taken) << c.kind << "," << c.digits;
        EXPECT_EQ(Format(a, false), c.after) << c.kind << "," << c.digits;
    }
    // A new label shows fix 2; a cleared one takes the drawing's format.
    gannotation fresh(P("1", "2"));
    EXPECT_EQ(Format(fresh, false), "1/2");
    fresh.clear_display_format();
    int kind = 0, digits = 0;
    GetGeometryNumberFormat(&kind, &digits);
    EXPECT_EQ(Format(fresh, true), std::to_string(kind) + "/" + std::to_string(digits));
    EXPECT_FALSE(fresh.has_display_format());
    EXPECT_EQ(fresh.type(), 58);
    EXPECT_EQ(XY(&fresh), "1,2");
}

TEST_F(Annotation, UnitTitlesBareOrWithColon) {
    const std::string area = GetLang(1660), length = GetLang(1655);
    struct Case {
        std::string text;
        bool unit;
    };
    const Case cases[] = {
        {area, true}, {area + ": ", true}, {length + ": ", true}, {std::string(GetLang(2125)), true},
        {area + ":", false}, {area + "s", false}, {"", false}, {"Angle: ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(gannotation::IsUnit(QDString(c.text.c_str())), c.unit) << c.text;
}

TEST_F(Annotation, DrawnTextGivesTheBoxThatPicksAndHighlights) {
    Canvas canvas;
    gannotation label(P("-2", "1"));
    label.SetCaption(QDString("Note"));

    // Never drawn: the box is the point (0, 0); a highlight does nothing,
    // pin included, and only a tap centred on the origin hits.
    EXPECT_EQ(Box(label.text_box()), "0,0,0,0");
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { label.highlight(w, true); }), 0);
    EXPECT_FALSE(label.is_selected_by_box(Tap(P("-2", "1")), QDRect()));
    EXPECT_TRUE(label.is_selected_by_box(Tap(P("0", "0")), QDRect()));

    const int ink = canvas.InkOf([&](SCWorldWindow* w) { label.draw(w); });
    EXPECT_GT(ink, 0);
    // The text runs right and down from the anchor's pixel.
    const QDPoint anchor = canvas.Screen("-2", "1");
    int width = 0, height = 0;
    canvas.window->GetTextSize(QDString("Note"), width, height, nullptr);
    EXPECT_GT(canvas.Ink(anchor.x, anchor.y, anchor.x + width, anchor.y + height), 0);
    EXPECT_EQ(canvas.Ink(anchor.x - 20, anchor.y - 20, anchor.x - 1, anchor.y - 1), 0);
    const QDRect box = canvas.world->WorldToScreen(label.text_box());
    EXPECT_EQ(box.left, anchor.x);
    EXPECT_EQ(box.top, anchor.y);
    EXPECT_EQ(box.right, anchor.x + width);
    EXPECT_EQ(box.bottom, anchor.y + height);

    // A tap on the text hits; one beside it does not; regions crossing it do.
    const s_point middle = canvas.world->ScreenToWorld(KitPoint(static_cast<short>(anchor.x + width / 2),
                                                                static_cast<short>(anchor.y + height / 2)));
    EXPECT_TRUE(label.is_selected_by_box(Tap(middle), QDRect()));
    EXPECT_FALSE(label.is_selected_by_box(Tap(P("-3", "1")), QDRect()));
    EXPECT_TRUE(label.intersects_region(Tap(middle)));
    EXPECT_FALSE(label.intersects_region(Tap(P("5", "5"))));

    // Highlighted: the box XOR-filled in the text colour, and undone.
    canvas.Pass([&] { label.highlight(canvas.world.get(), true); });
    const int lit = canvas.Ink(box.left, box.top, box.right, box.bottom);
    EXPECT_GT(lit, ink / 2);
    canvas.Pass([&] { label.highlight(canvas.world.get(), false); });

    // Selected, the pin shows left of the text.
    label.set_selected(true);
    canvas.InkOf([&](SCWorldWindow* w) { label.draw(w); });
    EXPECT_GT(canvas.Ink(anchor.x - 25, anchor.y - 12, anchor.x - 2, anchor.y + 12), 0);
    label.set_selected(false);
    canvas.InkOf([&](SCWorldWindow* w) { label.draw(w); });
    EXPECT_EQ(canvas.Ink(anchor.x - 25, anchor.y - 12, anchor.x - 2, anchor.y + 12), 0);

    // Hidden or not existing: nothing drawn.
    label.set_visible(false);
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { label.draw(w); }), 0);
}

TEST_F(Annotation, UnitTitlesAppendTheDrawingsUnit) {
    struct Case {
        int title;
        int setting;
        std::string suffix;
    };
    // Setting 1 is the unit number plus one: 1 none, 3 cm.
    const Case cases[] = {
        {1660, 3, "cm\xED\xF2 "}, {1660, 1, " "}, {1655, 3, "cm"}, {1654, 4, "m"}, {1655, 1, ""}, {0, 3, ""},
    };
    for (const Case& c : cases) {
        SetGeometrySETUP_FLAG(1, c.setting);
        ASSERT_EQ(GetGeometrySETUP_FLAG(1), c.setting);
        Canvas canvas;
        gannotation label(P("0", "0"));
        const std::string title = c.title ? std::string(GetLang(c.title)) + ": " : std::string("Note: ");
        label.SetCaption(QDString(title.c_str()));
        label.set_kind_title(QDString(title.c_str()));
        canvas.InkOf([&](SCWorldWindow* w) { label.draw(w); });
        int width = 0, height = 0;
        canvas.window->GetTextSize(QDString((title + c.suffix).c_str()), width, height, nullptr);
        const QDRect box = canvas.world->WorldToScreen(label.text_box());
        EXPECT_EQ(box.right - box.left, width) << title << " " << c.setting;
    }
}

TEST_F(Annotation, PinsHoldTheScreenPlaceWhileTheViewMoves) {
    Canvas canvas;
    gannotation label(P("1", "1"));
    label.SetCaption(QDString("P"));
    const QDPoint pixel = canvas.Screen("1", "1");
    label.set_pinned(canvas.world.get(), true);
    EXPECT_TRUE(label.is_pinned());
    int x = 0, y = 0;
    ASSERT_TRUE(label.pin_point(x, y));
    EXPECT_EQ(x, pixel.x);
    EXPECT_EQ(y, pixel.y);
    s_region fit;
    EXPECT_FALSE(label.has_bounding_box(fit, true));

    // The view pans by 4 units: the label stays on its pixel, so its anchor
    // is 4 units further.
    SCWorldWindow panned(canvas.window, s_region(R("-6"), R("-10"), R("14"), R("10")), 1);
    canvas.Pass([&] { label.draw(&panned); });
    EXPECT_TRUE(Near(label.as_point().x, "5", "0.1")) << XY(&label);
    EXPECT_TRUE(Near(label.as_point().y, "1", "0.1")) << XY(&label);
    // Moved by pixels, then unpinned: the anchor is the world point under
    // the pin.
    label.move_pinned(15, 0);
    label.set_pinned(&panned, false);
    EXPECT_FALSE(label.is_pinned());
    EXPECT_FALSE(label.pin_point(x, y));
    EXPECT_TRUE(Near(label.as_point().x, "6", "0.1")) << XY(&label);
    EXPECT_TRUE(label.has_bounding_box(fit, true));
    EXPECT_EQ(Box(fit), S(label.as_point().x) + "," + S(label.as_point().y) + "," + S(label.as_point().x) + "," +
                            S(label.as_point().y));
    // An unpinned label ignores pixel moves.
    label.move_pinned(30, 30);
    EXPECT_TRUE(Near(label.as_point().x, "6", "0.1"));
}

TEST_F(Annotation, CopiesDataAndUndo) {
    gannotation label(P("1", "2"));
    label.SetCaption(QDString("Side"));
    label.set_kind_title(QDString("Side"));
    label.clear_display_format();
    label.name(QDString("t1"));
    label.chara_color = 0x001F;
    Canvas canvas;
    label.set_pinned(canvas.world.get(), true);

    // A copy gets the drawing's format as its own; not the kind title.
    gob_list copies;
    auto* copy = static_cast<gannotation*>(label.copy_to_list(&copies));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(label.copy_to_list(&copies), copy);
    EXPECT_TRUE(copies.contains(copy));
    EXPECT_EQ(std::string(copy->Caption().Text()), "Side");
    EXPECT_EQ(std::string(copy->get_name().Text()), "t1");
    EXPECT_EQ(copy->chara_color, 0x001F);
    EXPECT_EQ(Format(*copy, false), Format(label, true));
    EXPECT_TRUE(copy->is_pinned());
    EXPECT_EQ(copy->pin(), label.pin());
    EXPECT_EQ(std::string(copy->kind_title().Text()), "");
    label.clear_index_pointers();

    gannotation other(P("0", "0"));
    ASSERT_TRUE(other.set_display_format(2, 3));
    other.SetCaption(QDString("Other"));
    label.copy_data(&other);
    EXPECT_EQ(std::string(label.Caption().Text()), "Other");
    EXPECT_EQ(XY(&label), "0,0");
    EXPECT_EQ(Format(label, false), "2/3");
    EXPECT_FALSE(label.is_pinned());

    // Undo swaps caption, format, pin and value back.
    label.set_old_value();
    label.SetCaption(QDString("New"));
    label.set_display_format(0, 1);
    label.set_pinned(canvas.world.get(), true);
    label.set_point(P("7", "7"));
    label.swap_old_and_new_values();
    EXPECT_EQ(std::string(label.Caption().Text()), "Other");
    EXPECT_EQ(Format(label, false), "2/3");
    EXPECT_FALSE(label.is_pinned());
    EXPECT_EQ(XY(&label), "0,0");
    label.swap_old_and_new_values();
    EXPECT_EQ(std::string(label.Caption().Text()), "New");
    EXPECT_TRUE(label.is_pinned());

    // Free, it stays where it is.
    SCGObject held(new gannotation(P("1", "1")));
    construction* step = nullptr;
    EXPECT_TRUE(as_gobject(held)->match_construction(step, true));
    ASSERT_NE(step, nullptr);
    EXPECT_NE(dynamic_cast<null_construction*>(step), nullptr);
    delete step;
}

TEST_F(Annotation, RecordsRoundTripAndOldDocumentsTakeTheCaptionAsTitle) {
    constraint_engine e;
    auto* label = new gannotation(P("1.5", "-2"));
    label->SetCaption(QDString("Area: "));
    label->set_kind_title(QDString("Title"));
    label->set_display_format(2, 4);
    Canvas canvas;
    label->set_pinned(canvas.world.get(), true);
    label->move_pinned(-400, 0);
    e.add(label);
    ExpectEngineRoundTrip(e);

    // Before version 10 the common record has no colour codes (its second
    // bit group is one word shorter) and no kind title follows the pin.
    // Black label, no fill: the colour bits are all zero.
    label->chara_color = label->line_color = label->area_color = static_cast<unsigned short>(gobject::ToColor(0));
    label->fill_pattern = label->spare_style = 0;
    const Bytes v10 = Record([&](QDWriteFile& f) { f.WriteObject(label); });
    // Object number, type, the 2-byte first group, then the second group.
    constexpr size_t kThirdWord = 4 + 4 + 2 + 4;
    ASSERT_GT(v10.size(), kThirdWord + 2);
    ASSERT_EQ(v10[kThirdWord], 0);
    ASSERT_EQ(v10[kThirdWord + 1], 0);
    Bytes v9 = v10;
    v9.erase(v9.begin() + kThirdWord, v9.begin() + kThirdWord + 2);
    for (int version : {10, 9}) {
        GeometryReader in(version == 10 ? v10 : v9);
        in.file().SetDocumentVersion(static_cast<unsigned short>(version));
        gobject::begin_read_collection();
        SCGObject back(gobject::read_reference(in.file()));
        for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
        auto* read = dynamic_cast<gannotation*>(as_gobject(back));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(std::string(read->Caption().Text()), "Area: ");
        EXPECT_EQ(std::string(read->kind_title().Text()), version >= 10 ? "Title" : "Area: ");
        EXPECT_EQ(Format(*read, false), "2/4");
        EXPECT_TRUE(read->is_pinned());
        EXPECT_EQ(read->pin(), label->pin());
        EXPECT_LT(read->pin().x, 0);
        EXPECT_TRUE(Near(read->as_point().x, "1.5") && Near(read->as_point().y, "-2")) << XY(read);
    }
}
