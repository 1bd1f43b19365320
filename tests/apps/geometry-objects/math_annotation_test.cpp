// Labels holding a two-dimensional math object: made from another label's
// text, drawn on a white box (wider by the unit behind length titles),
// shared by copies, undone with private copies and stored.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "mathedit/StringMathObject.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;

namespace {

class MathAnnotation : public ::testing::Test {
protected:
    void SetUp() override { std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved); }
    void TearDown() override { std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved); }
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
};

std::string Text(const gannotation2D& a) { return a.AsString().Text(); }

CLinearMathObject Math(const char* text) { return CLinearMathObject(new StringMathObject(text)); }

} // namespace

TEST_F(MathAnnotation, MadeFromALabelKeepsTheTextItShowed) {
    gannotation source(P("1", "1"));
    source.SetCaption(QDString("ab12"));
    source.set_kind_title(QDString("Length: "));
    ASSERT_TRUE(source.set_display_format(2, 6));
    gannotation2D copy(P("3", "4"), &source);
    EXPECT_EQ(Text(copy), "ab12");
    EXPECT_EQ(copy.type(), 59);
    EXPECT_EQ(std::string(copy.kind_title().Text()), "");
    int kind = 0, digits = 0;
    copy.get_display_format(kind, digits, false);
    EXPECT_EQ(kind * 100 + digits, 206);
    // The source changing later leaves the copy as it was.
    source.SetCaption(QDString("zz"));
    EXPECT_EQ(Text(copy), "ab12");
    gannotation2D empty(P("0", "0"), static_cast<gannotation*>(nullptr));
    EXPECT_EQ(Text(empty), "");
}

TEST_F(MathAnnotation, DrawnOnAWhiteBoxThatALengthUnitWidens) {
    struct Case {
        const char* title;
        int setting;
        int extra;
    };
    // Setting 1: 1 none, 3 cm (29 pixels), 6 in (20 pixels).
    const Case cases[] = {{"", 3, 0}, {"Length", 1, 0}, {"Length", 3, 29}, {"Length", 6, 20}, {"Area", 3, 29}};
    int bare = -1;
    for (const Case& c : cases) {
        SetGeometrySETUP_FLAG(1, c.setting);
        Canvas canvas;
        gannotation2D label(P("-2", "1"), Math("x+1"));
        const std::string title = *c.title ? std::string(GetLang(std::string(c.title) == "Area" ? 1660 : 1655)) + ": "
                                           : std::string();
        label.set_kind_title(QDString(title.c_str()));
        EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { label.draw(w); }), 0);
        const QDRect box = canvas.world->WorldToScreen(label.text_box());
        const QDPoint anchor = canvas.Screen("-2", "1");
        EXPECT_EQ(box.left, anchor.x) << c.title << c.setting;
        EXPECT_EQ(box.top, anchor.y) << c.title << c.setting;
        if (bare < 0) bare = box.right - box.left;
        EXPECT_EQ(box.right - box.left, bare + c.extra) << c.title << c.setting;
        // Taps on the box pick the label.
        const s_point inside = canvas.world->ScreenToWorld(KitPoint(static_cast<short>(box.left + 2),
                                                                    static_cast<short>(box.top + 2)));
        EXPECT_TRUE(label.is_selected_by_box(s_region(inside, inside), QDRect()));
    }
    // Hidden: nothing.
    Canvas canvas;
    gannotation2D hidden(P("0", "0"), Math("y"));
    hidden.set_visible(false);
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { hidden.draw(w); }), 0);
}

TEST_F(MathAnnotation, CopiesShareUndoKeepsItsOwnCopyAndRecordsRoundTrip) {
    auto* label = new gannotation2D(P("1", "-1"), Math("a/b"));
    label->set_kind_title(QDString("T"));
    label->name(QDString("m"));
    gob_list copies;
    auto* copy = static_cast<gannotation2D*>(label->copy_to_list(&copies));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->AsMathInput().Get(), label->AsMathInput().Get());
    EXPECT_EQ(std::string(copy->kind_title().Text()), "T");
    EXPECT_EQ(std::string(copy->get_name().Text()), "m");
    label->clear_index_pointers();

    gannotation2D other(P("0", "0"), Math("q"));
    label->copy_data(&other);
    EXPECT_EQ(label->AsMathInput().Get(), other.AsMathInput().Get());

    label->set_old_value();
    LinearMathObject* before = label->AsMathInput().Get();
    label->Set(Math("new"));
    label->swap_old_and_new_values();
    EXPECT_EQ(Text(*label), "q");
    EXPECT_NE(label->AsMathInput().Get(), before);
    EXPECT_EQ(Text(other), "q");
    label->swap_old_and_new_values();
    EXPECT_EQ(Text(*label), "new");

    constraint_engine e;
    e.add(label);
    ExpectEngineRoundTrip(e);
    const Bytes bytes = Record([&](QDWriteFile& f) { e.Write(f); });
    GeometryReader in(bytes);
    in.file().SetDocumentVersion(11);
    constraint_engine back;
    back.Read(in.file());
    ASSERT_FALSE(in.file().ErrorFlag());
    gannotation2D* read = nullptr;
    for (gobject* o : back.object_list.live()) read = dynamic_cast<gannotation2D*>(o);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Text(*read), "new");
    EXPECT_EQ(std::string(read->kind_title().Text()), "T");
}
