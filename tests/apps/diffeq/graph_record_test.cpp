// The stored record of a differential-equation graph in the newest and the
// older layouts, and the settings snapshot the view-window dialog edits.
#include <string>

#include "GraphFixture.h"
#include "apps/diffeq/VFieldWindowSettings.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitComboBox.h"

using namespace diffeqtest;
using streamtest::Bytes;

namespace {

// Builds stored graph records, reads them back under a chosen version number and compares the
// restored fields, then checks the window settings and axis choosers made from a graph. The newest
// record comes from the graph's own Write, while the older ones are put together field by field,
// so the order of the write calls is the layout under test. The version is not part of the bytes
// written here; it is handed to the reader separately. Equations are compared as short texts in
// which a star marks a selected one and "null" a missing one.
std::string Text(const VGraphList* list, int i) {
    const VGraphEquation* e = list->EquationAt(i);
    return e ? std::string(e->expression.AsString().Text()) + (e->selected ? "*" : "") : "null";
}

// The fields after the equations and objects, shared by the older layouts
// built below: ranges, steps, direction, field-type word, conditions (one,
// in the layout of the object version: before 7 its two plotted values and
// its state).
void WriteTail(QDWriteFile& f, int xSteps, int ySteps, int direction, int typeWord, int objectVersion) {
    SWInterval(R("-3"), R("3")).Write(f);
    SWInterval(R("-2"), R("2")).Write(f);
    f.WriteWord(static_cast<unsigned short>(xSteps));
    f.WriteWord(static_cast<unsigned short>(ySteps));
    f.WriteWord(static_cast<unsigned short>(direction));
    f.WriteWord(static_cast<unsigned short>(typeWord));
    if (objectVersion < 7) {
        f.WriteWord(1);
        f.WriteByte(1);
        f.WriteDouble(B("1"));
        f.WriteDouble(B("2"));
        f.WriteByte(IC::On);
        return;
    }
    // From version 7 on the condition list writes itself, including the t range that the older
    // form above has no room for.
    ICList conditions;
    conditions.SetAt(0, B("1"), B("2"), B("0"), 2);
    conditions.Write(f);
}

} // namespace

TEST_F(GraphTest, ANewestRecordRestoresEveryField) {
    VFieldGraph& g = *graph;
    g.SetExpression(0, QDExpression("x-y", 0));
    // SetExpression fills the list of the current kind, so each SetType decides where the next
    // equations land: "x-y" in slopeList, "y" and "-x" in planeList, "y2" and "-y1" in nthList.
    g.SetType(2);
    g.SetExpression(0, QDExpression("y", 0));
    g.SetExpression(1, QDExpression("-x", 0));
    g.SetType(0);
    g.SetExpression(0, QDExpression("y2", 0));
    g.SetExpression(1, QDExpression("-y1", 0));
    g.SetSelected(0, true);
    g.SetSelected(1, true);
    // The kind goes back to 2 before the flow is added, as the condition is expected to read back
    // with fieldType 2.
    g.SetType(2);
    g.AddFlow(R("1"), R("0.5"), false);
    g.SetArrowStyle(3);
    g.SetUnitVectors(true);
    g.fieldOn = 0;
    // Steps of 20 and 7 differ from each other and from the default 12, so a skipped or swapped
    // field would show.
    g.SetXSteps(20);
    g.SetYSteps(7);
    g.SetFlowDirection(2);
    g.axesStyle = 1;
    g.domain = SWInterval(R("-2"), R("9"));
    g.range = SWInterval(R("-1"), R("1"));
    kit->Begin();
    // Drawing must come before writing, because it sets the cache key that the record stores and
    // that is compared with the world's scales below.
    g.DrawGraph(*world);
    kit->End();

    const Bytes bytes = Stored([&](QDWriteFile& f) { g.Write(f); });
    VersionedReader in(bytes, 20);
    VFieldGraph back;
    back.Read(in.file());
    EXPECT_EQ(in.file().GetErrorCode(), 0);
    EXPECT_EQ(back.GetType(), 2);
    EXPECT_EQ(Text(back.slopeList, 0), "x-y*");
    EXPECT_EQ(Text(back.planeList, 0) + " " + Text(back.planeList, 1), "y* -x*");
    EXPECT_EQ(Text(back.nthList, 0) + " " + Text(back.nthList, 1), "y2* -y1*");
    EXPECT_EQ(back.arrowStyle, 3);
    EXPECT_EQ(back.unitVectors, 1);
    EXPECT_EQ(back.fieldOn, 0);
    EXPECT_EQ(back.xSteps, 20);
    EXPECT_EQ(back.ySteps, 7);
    EXPECT_EQ(back.solutionDirection, 2);
    EXPECT_EQ(back.axesStyle, 1);
    EXPECT_EQ(S(back.domain.lo) + " " + S(back.domain.hi) + " " + S(back.range.lo) + " " + S(back.range.hi),
              S(g.domain.lo) + " " + S(g.domain.hi) + " " + S(g.range.lo) + " " + S(g.range.hi));
    EXPECT_EQ(S(back.keyXScale), S(world->xPixelsPerUnit)) << "the cache key of the last mapping";
    EXPECT_EQ(S(back.keyOrigin.y), S(world->origin.y));
    ASSERT_EQ(back.FlowLineCount(), 1);
    SCReal x;
    SCReal y;
    EXPECT_EQ(back.GetICPoint(0, x, y), 1);
    EXPECT_EQ(S(x) + "," + S(y), "1,5E-1");
    EXPECT_EQ(back.conditions.fieldType, 2);

    VFieldGraph fresh;
    const Bytes defaults = Stored([&](QDWriteFile& f) { fresh.Write(f); });
    VersionedReader din(defaults, 20);
    VFieldGraph again;
    // Kind 0 is set first so that the 1 found after reading must come from the record and not from
    // a new graph's default.
    again.SetType(0);
    again.Read(din.file());
    EXPECT_EQ(again.GetType(), 1);
    EXPECT_EQ(S(again.domain.lo) + " " + S(again.range.hi), "-7.7 4.6");
    // Packs both step counts into one number: 12 * 100 + 12 = 1212.
    EXPECT_EQ(again.xSteps * 100 + again.ySteps, 1212);
    EXPECT_EQ(again.solutionDirection, 0);
    EXPECT_EQ(again.arrowStyle, 1);
    EXPECT_EQ(again.fieldOn, 1);
    EXPECT_EQ(again.axesStyle, 2);
}

// Version 11 has no field switch and no cache key: the field is on and the
// first redraw computes it.
TEST_F(GraphTest, AVersion11RecordReadsWithTheFieldOnAndNoCacheKey) {
    const Bytes bytes = Stored([&](QDWriteFile& f) {
        f.WriteWord(1);
        f.WriteByte(7);  // arrow style out of range
        f.WriteByte(1);
        VGraphDField slope;
        slope.SetExpression(0, QDExpression("y", 0));
        slope.EquationAt(0)->SetSelected(true);
        slope.Write(f);
        VGraphPPlane().Write(f);
        VGraphList().Write(f);
        gob_list().Write(f);
        // Three values are out of range on purpose: 30000 steps come back as 40, 0 steps as 1 and
        // direction 9 as 2.
        WriteTail(f, 30000, 0, 9, 0x10, 11);
        f.WriteByte(0);
    });
    VersionedReader in(bytes, 11);
    // Both fields get values the reader has to overwrite; otherwise the checks for a zero key and
    // a switched-on field could pass on leftovers.
    graph->keyXScale = R("5");
    graph->fieldOn = 0;
    graph->Read(in.file());
    EXPECT_EQ(in.file().GetErrorCode(), 0);
    EXPECT_EQ(graph->fieldOn, 1);
    EXPECT_EQ(S(graph->keyXScale) + " " + S(graph->keyYScale), "0 0");
    EXPECT_EQ(graph->arrowStyle, 0);
    EXPECT_EQ(Text(graph->CurrentList(), 0), "y*");
    EXPECT_EQ(graph->xSteps, 40) << "stored steps are held to 1 .. 40";
    EXPECT_EQ(graph->ySteps, 1);
    EXPECT_EQ(graph->solutionDirection, 2);
    EXPECT_EQ(graph->axesStyle, 0);
    EXPECT_EQ(S(graph->domain.hi), "3");
    ASSERT_EQ(graph->FlowLineCount(), 1);
    // The condition was stored with a zero t range, which must survive although the x range is -3
    // .. 3.
    EXPECT_EQ(S(graph->ICGetAt(0)->tMax), "0") << "version 9 and later keep the condition's own range";

    Draw();
    // 40 x steps times 1 y step makes 40 cached values.
    EXPECT_EQ(graph->cacheCount, 40) << "the field is computed for the clamped steps";
}

// The oldest layout keeps pairs of equations; each pair becomes two
// equations of the current list, the stored index selected.
TEST_F(GraphTest, AVersion3RecordSplitsItsPairs) {
    const Bytes bytes = Stored([&](QDWriteFile& f) {
        f.WriteWord(1);
        f.WriteWord(2);
        // The first pair has an empty second half and yields one equation, the second yields two,
        // hence a list of three. Stored index 1 picks the second pair, so "y" and "-x" come back
        // selected and "x" does not.
        const char* pairs[2][2] = {{"x", ""}, {"y", "-x"}};
        for (auto& p : pairs) {
            f.WriteByte(1);
            // A pair has four expression slots, and the last two are written empty to keep the
            // fields behind them in place.
            QDExpression(p[0], 0).Write(f);
            QDExpression(p[1], 0).Write(f);
            QDExpression().Write(f);
            QDExpression().Write(f);
            // Each pair carries its own kind, 2 when its second half has text and 1 otherwise. The
            // graph takes the kind of the selected pair, here 2.
            f.WriteWord(p[1][0] ? 2 : 1);
        }
        f.WriteInt(0);  // no graph objects
        WriteTail(f, 12, 12, 0, 0x20, 3);
    });
    VersionedReader in(bytes, 3);
    graph->Read(in.file());
    EXPECT_EQ(in.file().GetErrorCode(), 0);
    EXPECT_EQ(graph->GetType(), 2) << "the kind of the stored index";
    const VGraphList* list = graph->CurrentList();
    ASSERT_EQ(list->GetSize(), 3);
    EXPECT_EQ(Text(list, 0) + " " + Text(list, 1) + " " + Text(list, 2), "x y* -x*");
    ASSERT_EQ(graph->FlowLineCount(), 1);
    EXPECT_EQ(S(graph->ICGetAt(0)->tMin) + " " + S(graph->ICGetAt(0)->tMax), "-3 3")
        << "old conditions take the x range as their t range";
}

TEST_F(GraphTest, SettingsGoBackInOrder) {
    graph->SetType(2);
    // The snapshot copies the graph's values, so the edits below reach the graph only through
    // CopyToGraph.
    VFieldWindowSettings s(*graph);
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(S(s.xMin) + " " + S(s.yMax), "-7.7 4.6");
    EXPECT_EQ(s.steps, 12);
    EXPECT_TRUE(s.UseTMinMax()) << "t on neither axis of the phase plane";
    // The limits are given in reverse to show that they are put in order on the way back: 5 .. -5
    // becomes -5 .. 5.
    s.xMin = R("5");
    s.xMax = R("-5");
    // 41 is one past the limit. It is dropped on its own, and the other fields are still taken
    // over.
    s.steps = 41;
    s.direction = 1;
    s.t0 = B("1");
    s.tMin = B("0");
    s.tMax = B("4");
    s.CopyToGraph(*graph);
    EXPECT_EQ(S(graph->domain.lo) + " " + S(graph->domain.hi), "-5 5");
    EXPECT_EQ(graph->xSteps, 12) << "steps outside 1 .. 40 are ignored";
    EXPECT_EQ(graph->solutionDirection, 1);
    // The t values go to the equation list of the current kind, not to the graph itself.
    EXPECT_EQ(S(graph->CurrentList()->t0) + " " + S(graph->CurrentList()->tMax), "1 4");

    graph->SetType(1);
    VFieldWindowSettings slope(*graph);
    slope.independent = 0;
    EXPECT_FALSE(slope.UseTMinMax()) << "never in the slope field";
}

// The n-th order system offers the independent variable and y1..y10 as
// axes; the other kinds show their fixed axis as a text.
TEST_F(GraphTest, TheAxisChoosersFollowTheKind) {
    graph->SetType(0);
    struct Case {
        int axis;
        int independent;
        unsigned short selected;
    };
    // In the first four rows the selected id is the axis number plus one, as 5 gives 6 and 12
    // gives 13. With independent 1, axes 2 and 50 both end up on id 13.
    const Case cases[] = {{5, 1, 6}, {1, 1, 2}, {0, 0, 1}, {12, 0, 13}, {2, 1, 13}, {50, 1, 13}};
    for (const Case& c : cases) {
        // The chooser is a new object that the caller owns, so it is held in a unique_ptr.
        std::unique_ptr<KitThing> chooser(graph->AxisList(c.axis, c.independent, 5));
        auto* box = dynamic_cast<KitComboBox*>(chooser.get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetSelectedId(), c.selected) << c.axis << " " << c.independent;
        EXPECT_EQ(box->id, 5);
    }
    std::unique_ptr<KitThing> independent(graph->IndependList(1));
    auto* box = dynamic_cast<KitComboBox*>(independent.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetSelectedId(), 2) << "x";

    graph->SetType(2);
    std::unique_ptr<KitThing> fixed(graph->AxisList(2, 0, 5));
    // A null cast tells the fixed text from a combo box; the text is then read as a KitPrompt.
    EXPECT_EQ(dynamic_cast<KitComboBox*>(fixed.get()), nullptr);
    EXPECT_STREQ(static_cast<KitPrompt*>(fixed.get())->GetText(), "y");
    // The same argument that selected x for the n-th order system gives a fixed "t" here, because
    // the phase plane leaves no choice.
    std::unique_ptr<KitThing> t(graph->IndependList(1));
    EXPECT_STREQ(static_cast<KitPrompt*>(t.get())->GetText(), "t");
}
