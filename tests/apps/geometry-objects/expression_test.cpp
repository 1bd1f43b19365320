// Expressions over measurements: typed text split into pieces and checked
// as it is typed, values through the CAS at each draw, deletion with the
// measurements used, and records that are checked like typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "apps/geometry/PairGeometrySelections.h"
#include "apps/geometry/PointGeometrySelection.h"
#include "cas/kernel/QDExpression.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;
using namespace curvetest;

namespace {

std::string Txt(const QDString& s) { return s.Text() ? s.Text() : ""; }

class Expressions : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        for (int f = 0; f < 4; ++f) saved[f] = GetGeometrySETUP_FLAG(f);
        SetGeometrySETUP_FLAG(1, 1);
        // Measurement 3: a length of 5; 4: a length of 2; 12: the point
        // (1.5, -2).
        length3 = Length("3", "0", "0", "3", "4");
        length4 = Length("4", "1", "1", "1", "3");
        gpoint* p = Pt("1.5", "-2");
        e.add(p);
        auto* at = new PointGeometrySelection(p);
        at->SetDisplayType(kSelectCoordinates);
        point12 = new gmeasurement(at, planetest::P("0", "0"), gmeasurement::kNoAttachment);
        point12->name(QDString("12"));
        e.add(point12);
    }
    void TearDown() override {
        for (int f = 0; f < 4; ++f) SetGeometrySETUP_FLAG(f, saved[f]);
        ResetGeometryStaticGlobals();
        castest::NumericTest::TearDown();
    }
    gmeasurement* Length(const char* name, const char* x1, const char* y1, const char* x2, const char* y2) {
        gpoint* a = Pt(x1, y1);
        gpoint* b = Pt(x2, y2);
        e.add(a);
        e.add(b);
        auto* s = new gsegment(a, b);
        e.add(s);
        e.resolve_constraints();
        auto* selection = new SegmentGeometrySelection(s);
        selection->SetDisplayType(kSelectLength);
        auto* m = new gmeasurement(selection, planetest::P("1", "1"), gmeasurement::kNoAttachment);
        m->name(QDString(name));
        e.add(m);
        return m;
    }
    gexpression* Expression(const char* name, const char* text = nullptr) {
        auto* x = new gexpression(planetest::P("0", "5"));
        x->name(QDString(name));
        e.add(x);
        if (text) {
            QDString error;
            EXPECT_EQ(x->SetExpressionString(&e, QDString(text), error), -1) << text << ": " << Txt(error);
        }
        return x;
    }
    static std::vector<std::string> Pieces(const gexpression* x) {
        std::vector<std::string> out;
        for (const auto& p : x->current().items) out.push_back(Txt(p->GetExpressionText()));
        return out;
    }
    static std::string Shown(gexpression* x) {
        x->create_display_object();
        return Txt(x->DisplayString());
    }
    constraint_engine e;
    gmeasurement* length3 = nullptr;
    gmeasurement* length4 = nullptr;
    gmeasurement* point12 = nullptr;
    int saved[4] = {};
};

} // namespace

TEST_F(Expressions, TypedTextIsSplitIntoPiecesAndEvaluatedByTheCas) {
    gexpression* x = Expression("1", "@3 + @4");
    EXPECT_EQ(Pieces(x), (std::vector<std::string>{"@3", "+", "@4", ""}));
    EXPECT_EQ(x->current().items[0]->GetMeasurement(), length3);
    EXPECT_EQ(Txt(x->GetExpressionString()), "@3+@4");
    EXPECT_EQ(Txt(x->GetEvaluationString()), "approx((5)+(2))");
    x->set_display_format(1, 2);
    EXPECT_EQ(Shown(x), "7.00");
    x->SetCaption(QDString("EXPR="));
    EXPECT_EQ(Shown(x), "EXPR=7.00");

    // A text that ends with a plain piece gets no empty piece; "X" picks
    // the x of a point; on a length it stays a letter after the value.
    gexpression* y = Expression("2", "2*@12X-1");
    EXPECT_EQ(Pieces(y), (std::vector<std::string>{"2*", "@12X", "-1"}));
    EXPECT_EQ(Txt(y->GetEvaluationString()), "approx(2*(1.5)-1)");
    y->set_display_format(1, 1);
    EXPECT_EQ(Shown(y), "2.0");
    gexpression* z = Expression("5", "@3X");
    EXPECT_EQ(Txt(z->GetEvaluationString()), "approx((5)X)");

    // An expression of an expression, and the value following the figure.
    gexpression* w = Expression("6", "@1/@4");
    w->set_display_format(1, 2);
    EXPECT_EQ(Shown(w), "3.50");
    // Values enter with 12 significant digits.
    Length("7", "0", "0", "1", "1");
    EXPECT_EQ(Txt(Expression("8", "@7")->GetEvaluationString()), "approx((1.41421356237))");
    EXPECT_EQ(Txt(gexpression::CreateMeasurementToken(length4)), "@4");
    EXPECT_EQ(Txt(gexpression::CreateMeasurementToken(nullptr)), "");
}

TEST_F(Expressions, RefusedTextLeavesTheExpressionAsItWas) {
    gexpression* x = Expression("1", "@3");
    Expression("2", "@1+1");
    struct Case {
        const char* text;
        int position;
        const char* error;
    };
    for (const Case& c : {
             Case{"@3+@9", 5, "Invalid Measurement @9"},       // no such name, at the end
             Case{" @3 + @9 ", 5, "Invalid Measurement @9"},   // counted without spaces
             Case{"@9+@3", 2, "Invalid Measurement @9"},       // ended by "+"
             Case{"@12", 3, "Invalid Measurement @12"},        // a point needs X or Y
             Case{"@1*2", 2, "Invalid Measurement @1"},        // itself
             Case{"@2", 2, "Invalid Measurement @2"},          // 2 refers back to 1
             Case{"@12X1", 5, "Invalid Measurement @12X1"},    // the digit stays in the name
             // The parser's position in the text it reads.
             Case{"@3+", 0, "Invalid Syntax"},
             Case{"@3+*2", 0, "Invalid Syntax"},
         }) {
        QDString error;
        const int at = x->SetExpressionString(&e, QDString(c.text), error);
        if (c.position > 0) EXPECT_EQ(at, c.position) << c.text;
        else EXPECT_GT(at, 0) << c.text;
        EXPECT_EQ(Txt(error), c.error) << c.text;
        EXPECT_EQ(Pieces(x), (std::vector<std::string>{"@3", ""})) << c.text;
    }
    QDString error;
    EXPECT_EQ(x->SetExpressionString(&e, QDString("   "), error), -1);
    EXPECT_EQ(Txt(x->GetExpressionString()), "@3");
    // Without a name check a chain could still lead back: 7 refers to 8,
    // which refers to 7 under a name the check does not look for.
    gexpression* a = Expression("7", "1");
    gexpression* b = Expression("8", "@7+1");
    a->name(QDString(""));
    EXPECT_NE(a->SetExpressionString(&e, QDString("@8"), error), -1);
    EXPECT_EQ(Txt(a->GetExpressionString()), "1");
    (void)b;
}

TEST_F(Expressions, DeletedWithWhatTheyUseAndUndone) {
    gexpression* x = Expression("1", "@3+@4");
    gexpression* y = Expression("2", "@1*2");
    x->set_old_value();
    QDString error;
    ASSERT_EQ(x->SetExpressionString(&e, QDString("@4"), error), -1);
    x->swap_old_and_new_values();
    EXPECT_EQ(Txt(x->GetExpressionString()), "@3+@4");
    x->swap_old_and_new_values();
    EXPECT_EQ(Txt(x->GetExpressionString()), "@4");
    x->swap_old_and_new_values();

    e.delete_object(length3);
    EXPECT_TRUE(x->is_deleted());
    EXPECT_TRUE(y->is_deleted());
    EXPECT_FALSE(length4->is_deleted());
}

TEST_F(Expressions, RecordsAreCheckedLikeTypedText) {
    gexpression* x = Expression("1", "@3+@12Y");
    Expression("2", "@1^2");
    ExpectEngineRoundTrip(e);
    {
        const Bytes bytes = Record([&](QDWriteFile& f) { e.Write(f); });
        GeometryReader in(bytes);
        constraint_engine back;
        back.Read(in.file());
        ASSERT_FALSE(in.file().ErrorFlag());
        for (gobject* o : OfType(back, gtype::kExpression)) {
            auto* read = static_cast<gexpression*>(o);
            read->set_display_format(1, 2);
            EXPECT_EQ(Shown(read), Txt(read->get_name()) == "1" ? "3.00" : "9.00");
        }
    }

    // A stored text is taken only as one expression: a piece that would
    // store into a variable, or pieces that do not fit together, make the
    // record damaged; and nothing is stored.
    struct Damage {
        const char* name;
        const char* text;
    };
    for (const Damage& d : {Damage{"store", "1\xE0\x09" "a+"}, Damage{"syntax", ")+"}, Damage{"at sign", "@+"}}) {
        constraint_engine one;
        gexpression* copy = new gexpression(planetest::P("0", "0"));
        one.add(copy);
        copy->copy_data(x);
        auto& pieces = const_cast<gexpression::SubExpList&>(copy->current());
        pieces.items[2] = std::make_unique<gexpression::SubExp>(QDString(d.text));
        const Bytes bytes = Record([&](QDWriteFile& f) { one.Write(f); });
        GeometryReader in(bytes);
        constraint_engine back;
        back.Read(in.file());
        EXPECT_TRUE(in.file().ErrorFlag()) << d.name;
        EXPECT_EQ(Txt(QDExpression("a", 1).AsString()), "a") << d.name;
    }
}

TEST_F(Expressions, AStoredChainThatLeadsBackIsRefusedAndNeverRecurses) {
    // 1 refers to 2 and 2 to 1: only a damaged file can hold this.
    gexpression* one = Expression("1", "@3");
    gexpression* two = Expression("2", "@1+1");
    auto& pieces = const_cast<gexpression::SubExpList&>(one->current());
    pieces.items[0] = std::make_unique<gexpression::SubExp>(QDString("@2"));
    pieces.items[0]->SetMeasurement(two);
    EXPECT_TRUE(one->ReferencesItself());
    EXPECT_TRUE(two->ReferencesItself());
    // Drawn, it gives up at a fixed depth instead of overflowing.
    Shown(one);
    Shown(two);
    EXPECT_FALSE(one->links_within(e.object_list));

    const Bytes bytes = Record([&](QDWriteFile& f) { e.Write(f); });
    {
        GeometryReader in(bytes);
        constraint_engine back;
        back.Read(in.file());
        EXPECT_TRUE(in.file().ErrorFlag());
        EXPECT_TRUE(OfType(back, gtype::kExpression).empty());
    }
    // The forged chain is broken again so that both can go.
    one->clean_for_deletion();

    // The same through a measurement whose measured object is the
    // expression that uses it.
    constraint_engine loop;
    auto* x = new gexpression(planetest::P("0", "0"));
    auto* m = new gmeasurement(new PointGeometrySelection(x), planetest::P("0", "0"), gmeasurement::kNoAttachment);
    loop.add(m);
    loop.add(x);
    auto& via = const_cast<gexpression::SubExpList&>(x->current());
    via.items.push_back(std::make_unique<gexpression::SubExp>(QDString("@0X")));
    via.items.back()->SetMeasurement(m);
    via.items.push_back(std::make_unique<gexpression::SubExp>());
    EXPECT_TRUE(x->ReferencesItself());
    const Bytes looped = Record([&](QDWriteFile& f) { loop.Write(f); });
    {
        GeometryReader in(looped);
        constraint_engine back;
        back.Read(in.file());
        EXPECT_TRUE(in.file().ErrorFlag());
    }
    x->clean_for_deletion();
}

// The same loop through a measurement of two objects, the looping one in
// either place or after a gap: read back, it is refused and every object
// read goes (a hold left in the loop would keep them all alive).
TEST_F(Expressions, ALoopThroughAPairMeasurementIsBrokenOnRead) {
    for (int variant = 0; variant < 6; ++variant) {
        const int place = variant % 3;
        // The expression filed in the drawing, or reached only through the
        // measurement.
        const bool filed = variant < 3;
        SCOPED_TRACE(variant);
        constraint_engine loop;
        auto* x = new gexpression(planetest::P("0", "0"));
        gpoint* p = Pt("1", "1");
        gobject* first = place == 0 ? static_cast<gobject*>(x) : place == 1 ? static_cast<gobject*>(p) : nullptr;
        auto* m = new gmeasurement(new PointAndPointGeometrySelection(first, place == 0 ? static_cast<gobject*>(p) : x),
                                   planetest::P("0", "0"), gmeasurement::kNoAttachment);
        loop.add(p);
        SCGObject hold(x);
        loop.add(m);
        if (filed) loop.add(x);
        auto& via = const_cast<gexpression::SubExpList&>(x->current());
        via.items.push_back(std::make_unique<gexpression::SubExp>(QDString("@0X")));
        via.items.back()->SetMeasurement(m);
        via.items.push_back(std::make_unique<gexpression::SubExp>());
        EXPECT_TRUE(x->ReferencesItself());
        const Bytes looped = Record([&](QDWriteFile& f) { loop.Write(f); });
        {
            GeometryReader in(looped);
            constraint_engine back;
            back.Read(in.file());
            EXPECT_TRUE(in.file().ErrorFlag());
        }
        x->clean_for_deletion();
    }
}
