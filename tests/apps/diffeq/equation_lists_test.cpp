// The equation lists of the three field kinds: variable names, the plotted
// positions with their collision rule, selection, and the stored form of
// every version.
#include <string>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/VGraphList.h"
#include "cas/support/NumericFixture.h"

using namespace diffeqtest;
using streamtest::Bytes;

namespace {

// Checks the lists on their own, with no graph or window: VGraphList for the n-th order kind,
// VGraphDField for slope fields and VGraphPPlane for phase planes. Fill sets up equations and
// their selection, on which the plotted positions depend, and the tests then compare axis numbers,
// labels and values as text. Storage is tested in memory: Stored collects the written bytes, and
// VersionedReader presents them as a list of a chosen version.
class EquationList : public castest::NumericTest {
protected:
    static void Fill(VGraphList& list, std::initializer_list<std::pair<const char*, bool>> entries) {
        int i = 0;
        for (const auto& e : entries) {
            // The expression comes first, because it creates the entry and because an empty one
            // refuses selection.
            list.SetExpression(i, QDExpression(e.first, 0));
            list.EquationAt(i++)->SetSelected(e.second);
        }
    }
    static std::string Label(const VGraphList& list, int n) {
        QDString s;
        list.GetVarLabel(n, s);
        return s.Text();
    }
    // A missing expression reads "null", which keeps it apart from an empty one.
    static std::string Text(const QDExpression* e) { return e ? e->AsString().Text() : "null"; }
};

} // namespace

TEST_F(EquationList, VariablesAreNamedByNumber) {
    VGraphList list;
    // From 3 on the name is y followed by the number less 2: 12 is y10 and 102 is y100.
    const std::pair<int, const char*> names[] = {{0, "t"}, {1, "x"}, {2, "y"}, {3, "y1"},
                                                 {12, "y10"}, {102, "y100"}};
    for (const auto& n : names) EXPECT_EQ(Label(list, n.first), n.second);
}

// The two axes naming the same state position must be pulled apart, or the
// curve would plot one variable against itself.
TEST_F(EquationList, AxesOnOnePositionArePulledApart) {
    VGraphList list;
    Fill(list, {{"y2", true}, {"-y1", true}, {"y1+y2", true}, {"0", false}});
    // Axis 5 is y3, position 3, and with three equations selected that is the highest. The
    // vertical axis cannot move up, so the horizontal one gives way to 2.
    list.SetXAxis(5);
    list.SetYAxis(5);
    EXPECT_EQ(list.SelectedCount(), 3);
    EXPECT_EQ(list.GetXAxisIndex(), 2);
    EXPECT_EQ(list.GetYAxisIndex(), 3);

    // Axis 3 is y1, position 1 for both, and the vertical one can move to 2.
    list.SetXAxis(3);
    list.SetYAxis(3);
    EXPECT_EQ(list.GetXAxisIndex(), 1);
    EXPECT_EQ(list.GetYAxisIndex(), 2) << "the vertical one moves up while there is room";

    // 200 is clamped to 102, which would be position 100, and then capped at 3. The vertical axis
    // is still on y1, so nothing collides.
    list.SetXAxis(200);
    EXPECT_EQ(list.xAxis, 102) << "axes are clamped to y100";
    EXPECT_EQ(list.GetXAxisIndex(), 3) << "positions are capped at the selected count";
    list.SetIndep(7);
    EXPECT_EQ(list.GetIndep(), 1);
}

TEST_F(EquationList, KindsFixTheirAxes) {
    VGraphList nth;
    VGraphDField slope;
    VGraphPPlane plane;
    struct Row {
        VGraphList* list;
        int type;
        int xIndex;
        int yIndex;
        const char* xLabel;
        const char* yLabel;
        const char* depend1;
    };
    // In a phase plane position 0 is t, so x and y are plotted from 1 and 2, while the other kinds
    // plot the independent variable from position 0. The rows hold base pointers, so each call
    // reaches the kind's own override.
    const Row rows[] = {
        {&nth, 0, 0, 1, "x", "y1", "y2"},
        {&slope, 1, 0, 1, "x", "y", "y"},
        {&plane, 2, 1, 2, "x", "y", "y"},
    };
    for (const Row& r : rows) {
        // Two selected equations are needed, since positions are capped at the selected count and
        // the phase plane expects position 2.
        Fill(*r.list, {{"y", true}, {"x", true}});
        QDString s;
        EXPECT_EQ(r.list->GetType(), r.type);
        EXPECT_EQ(r.list->GetXAxisIndex(), r.xIndex) << r.type;
        EXPECT_EQ(r.list->GetYAxisIndex(), r.yIndex) << r.type;
        r.list->GetXLabel(s);
        EXPECT_STREQ(s.Text(), r.xLabel) << r.type;
        r.list->GetYLabel(s);
        EXPECT_STREQ(s.Text(), r.yLabel) << r.type;
        r.list->GetDependLabel(1, s);
        EXPECT_STREQ(s.Text(), r.depend1) << r.type;
    }
    QDString s;
    plane.SetIndep(1);
    plane.GetInDependLabel(s);
    EXPECT_STREQ(s.Text(), "t") << "a phase plane always runs in t";
    EXPECT_EQ(plane.GetIndep(), 0);
    slope.SetIndep(0);
    slope.GetInDependLabel(s);
    EXPECT_STREQ(s.Text(), "t");
    EXPECT_TRUE(slope.HasField());
    EXPECT_TRUE(plane.HasField());
    EXPECT_FALSE(nth.HasField());
}

TEST_F(EquationList, TheVerticalAxisAvoidsTheHorizontalOne) {
    VGraphList nth;
    nth.SetXAxis(2);
    nth.SetYAxis(2);
    // With false the stored axis is answered as it is, with true the one moved clear of the
    // horizontal axis.
    EXPECT_EQ(nth.GetYAxis(false), 2);
    EXPECT_EQ(nth.GetYAxis(true), 3) << "n-th order moves to y1";
    // Nothing lies above 102, so here the vertical axis moves down instead.
    nth.SetXAxis(102);
    nth.SetYAxis(102);
    EXPECT_EQ(nth.GetYAxis(true), 101);
    // Axis 0 is answered as 1 because x is the independent variable; the vertical axis 1 then
    // collides with it and moves to 3, the first of the y1, y2 names.
    nth.SetXAxis(0);
    nth.SetYAxis(1);
    EXPECT_EQ(nth.GetXAxis(), 1) << "t and x on the horizontal axis stand for the independent variable";
    EXPECT_EQ(nth.GetYAxis(false), 1);
    EXPECT_EQ(nth.GetYAxis(true), 3);

    VGraphPPlane plane;
    plane.SetXAxis(0);
    plane.SetYAxis(0);
    EXPECT_EQ(plane.GetYAxis(true), 1) << "a phase plane may plot t";
    EXPECT_TRUE(VGraphDField().UseTMinMax() == false);
    EXPECT_TRUE(plane.UseTMinMax() == false);
    // The t range counts only when t is on neither axis; with x against y it does.
    plane.SetXAxis(1);
    plane.SetYAxis(2);
    EXPECT_TRUE(plane.UseTMinMax());
}

TEST_F(EquationList, SelectionNeedsAUsableExpression) {
    VGraphDField list;
    // The second entry asks to be selected but is empty, so "x-y" and "y" become the first and
    // second selected expressions.
    Fill(list, {{"x+y", false}, {"", true}, {"x-y", true}, {"y", true}});
    EXPECT_EQ(list.SelectedCount(), 2) << "an empty expression is never selected";
    EXPECT_EQ(Text(list.GetI()), "x-y");
    EXPECT_EQ(Text(list.GetJ()), "y");
    EXPECT_EQ(Text(list.GetSelectedExpression(2)), "null");

    EXPECT_FALSE(list.SetExpression(2, QDExpression("x-y", 0))) << "the same text is no change";
    EXPECT_TRUE(list.SetExpression(2, QDExpression("y-x", 0)));
    // The list has four entries, so writing index 6 also creates 4 and 5.
    EXPECT_TRUE(list.SetExpression(6, QDExpression("1", 0)));
    EXPECT_EQ(list.GetSize(), 7) << "no gaps: the entries before are made empty";
    EXPECT_NE(list.EquationAt(5), nullptr);

    VGraphList empty;
    EXPECT_NE(empty.GetVGraphAt(3), nullptr);
    EXPECT_EQ(empty.GetSize(), 1) << "an empty list gets one entry, the last one is answered";

    // The arguments are t0 and the two ends. Ends given as 9 and -3 are put in order first, so the
    // second call, with -3 and 9, changes nothing and answers false.
    EXPECT_TRUE(list.SetTMinMax(B("1"), B("9"), B("-3")));
    EXPECT_EQ(S(list.tMin) + " " + S(list.tMax), "-3 9");
    EXPECT_FALSE(list.SetTMinMax(B("1"), B("-3"), B("9")));
}

// Lists of version 9 and later carry the axes and the t values; older ones
// keep the defaults of their kind.
TEST_F(EquationList, StoredListsRoundTripAndOlderOnesKeepTheirDefaults) {
    VGraphList list;
    Fill(list, {{"y2", true}, {"-y1", false}});
    list.SetXAxis(4);
    list.SetYAxis(3);
    list.SetIndep(0);
    list.SetTMinMax(B("0.5"), B("-2"), B("8"));
    const Bytes bytes = Stored([&](QDWriteFile& f) { list.Write(f); });

    VersionedReader in(bytes, 20);
    VGraphList back;
    back.Read(in.file());
    EXPECT_EQ(in.file().GetErrorCode(), 0);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(Text(&back.EquationAt(0)->expression), "y2");
    EXPECT_EQ(back.EquationAt(0)->selected, 1);
    EXPECT_EQ(back.EquationAt(1)->selected, 0);
    EXPECT_EQ(back.xAxis, 4);
    EXPECT_EQ(back.yAxis, 3);
    EXPECT_EQ(back.indep, 0);
    EXPECT_EQ(S(back.t0) + " " + S(back.tMin) + " " + S(back.tMax), "5E-1 -2 8");

    // The same bytes read as version 8: the stored axes 4 and 3 are not taken up, and the phase
    // plane keeps 1 and 2.
    VersionedReader old(bytes, 8);
    VGraphPPlane plane;
    plane.Read(old.file());
    EXPECT_EQ(plane.GetSize(), 2);
    EXPECT_EQ(plane.xAxis, 1);
    EXPECT_EQ(plane.yAxis, 2);
    EXPECT_EQ(plane.indep, 0);

    // Equal stored axes are pulled apart on reading.
    const std::pair<int, int> equal[] = {{1, 2}, {0, 2}, {7, 8}, {102, 102}};
    for (const auto& e : equal) {
        // A list built by hand: no equations, the same axis twice, x as independent variable and
        // three t values. The second number of each pair is the vertical axis expected: 7 moves to
        // 8, 0 goes past x to 2, and 102 stays because no higher axis exists.
        const Bytes same = Stored([&](QDWriteFile& f) {
            f.WriteWord(0);
            f.WriteByte(e.first);
            f.WriteByte(e.first);
            f.WriteByte(1);
            for (int k = 0; k < 3; ++k) f.WriteDouble(B("0"));
        });
        VersionedReader r(same, 9);
        VGraphList l;
        l.Read(r.file());
        EXPECT_EQ(l.yAxis, e.second) << e.first;
    }
}

TEST_F(EquationList, CopiesOwnTheirEquations) {
    VGraphDField slope;
    Fill(slope, {{"x-y", true}});
    slope.SetTMinMax(B("0"), B("-1"), B("1"));
    // Building one kind from another takes over the equations and t values, but not the
    // independent variable.
    VGraphPPlane plane(slope);
    EXPECT_EQ(plane.GetSize(), 1);
    EXPECT_EQ(plane.indep, 0) << "the kind sets its own defaults over the copy";
    EXPECT_EQ(S(plane.tMax), "1");
    // Changing the copy must leave the source's equation alone, which fails if the two share
    // entries.
    plane.SetExpression(0, QDExpression("y", 0));
    EXPECT_EQ(Text(&slope.EquationAt(0)->expression), "x-y");
    // Cloned through the base class, the list must still be a slope field; the caller owns the
    // result.
    std::unique_ptr<VGraphList> clone(slope.Clone());
    EXPECT_EQ(clone->GetType(), 1);
    EXPECT_EQ(Text(&clone->EquationAt(0)->expression), "x-y");
}
