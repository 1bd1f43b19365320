// The tools that build a map (or a tangent) from one object picked with the
// pen: only the tool's kinds can be picked, the map takes the selection to
// the right place, the number dialogs propose a right angle in the
// drawing's unit and a value that makes nothing makes nothing, and the tool
// goes back to selecting after one pick.
#include "PenSupport.h"

#include "apps/geometry/GeometrySelectionModes.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"

using namespace geomwin;

namespace {

using W = GeometryModuleWindow;

class PenPicks : public PenDriver<CasWindow> {
protected:
    void SetUp() override {
        PenDriver<CasWindow>::SetUp();
        SetGSETUP_FLAG(GSETUP_GEOMETRY1, 2 << 5);  // degrees
    }
    std::vector<std::string> Places() {
        std::vector<std::string> out;
        for (gobject* o : OfType(gtype::kPoint)) out.push_back(XY(o));
        return out;
    }
    // The number the dialog shows, then the text typed and OK (or Cancel
    // when typed is null).
    std::vector<std::function<void()>> Answer(std::string* proposed, const char* typed) {
        std::vector<std::function<void()>> steps{[proposed, typed] {
            auto* field = FindIn<QDOBCDEdit>(ModalWindow());
            ASSERT_NE(field, nullptr);
            if (proposed) *proposed = field->GetText() ? field->GetText() : "";
            if (typed) field->DataSet(typed);
        }};
        steps.push_back(geomwin::Press(typed ? 1002 : 1003));
        return steps;
    }
};

} // namespace

// Each tool's pick maps the selected point P(2,1) and nothing else.
TEST_F(PenPicks, EachToolMapsTheSelectionByThePickedObject) {
    struct Case {
        unsigned short command;
        const char* status;
        const char* typed;  // the dialog's entry, or null without a dialog
        const char* image;
    };
    const Case cases[] = {
        {2127, "Select Axis", nullptr, "-2,1"},
        {2125, "Tap Dilation Center", "0.5", "1,5E-1"},
        {2128, "Tap Rotation Center", "90", "-1,2"},
    };
    for (const Case& c : cases) {
        w->OnClear();
        gpoint* p = Point("2", "1");
        Point("0", "0");
        Segment(Point("0", "-2"), Point("0", "-1"));
        Select({p});
        Click(c.command);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(ModeId(), c.command);
        // The axis is the segment on the y axis; the centre is the origin.
        const s_point at = c.command == 2127 ? P("0", "-1.5") : P("0", "0");
        if (c.typed) WithDialog(Answer(nullptr, c.typed), [&] { Tap(at); });
        else Tap(at);
        const std::vector<std::string> after = Places();
        EXPECT_EQ(std::count(after.begin(), after.end(), c.image), 1) << c.command << " " << ::testing::PrintToString(after);
        EXPECT_EQ(ModeId(), W::CmdSelect) << "one pick per choice of the tool";
    }
}

// A point is no axis: the reflection tool picks nothing on it and makes
// nothing.
TEST_F(PenPicks, OnlyTheToolsKindsArePicked) {
    gpoint* p = Point("2", "1");
    Point("0", "0");
    Select({p});
    Click(2127);
    const size_t before = Order().size();
    Tap(P("0", "0"));
    EXPECT_EQ(Order().size(), before);
    EXPECT_EQ(ModeId(), W::CmdSelect);
}

// The rotation proposes a right angle in the drawing's unit; 0 or Cancel
// make nothing, not even the centre the tap would have made.
TEST_F(PenPicks, TheRotationProposesARightAngleAndZeroMakesNothing) {
    gpoint* p = Point("2", "1");
    struct Case {
        int unitBits;
        const char* proposed;
    };
    for (const Case& c : {Case{2 << 5, "90"}, Case{3 << 5, "100"}}) {
        SetGSETUP_FLAG(GSETUP_GEOMETRY1, static_cast<unsigned char>(c.unitBits));
        Select({p});
        Click(2128);
        std::string shown;
        WithDialog(Answer(&shown, "0"), [&] { Tap(P("-3", "-3")); });
        EXPECT_EQ(shown, c.proposed);
        EXPECT_EQ(Order().size(), 1u) << "0 makes nothing";
    }
    Select({p});
    Click(2128);
    WithDialog(Answer(nullptr, nullptr), [&] { Tap(P("-3", "-3")); });
    EXPECT_EQ(Order().size(), 1u) << "Cancel makes nothing";
}

// A dilatation about empty space makes its centre where the pen tapped.
TEST_F(PenPicks, ADilatationAboutEmptySpaceMakesItsCentre) {
    gpoint* p = Point("2", "2");
    Select({p});
    Click(2125);
    std::string shown;
    WithDialog(Answer(&shown, "2"), [&] { Tap(P("1", "1")); });
    EXPECT_EQ(shown, "0.5");
    const std::vector<std::string> after = Places();
    EXPECT_EQ(std::count(after.begin(), after.end(), "1,1"), 1) << "the centre";
    EXPECT_EQ(std::count(after.begin(), after.end(), "3,3"), 1) << "the image";
}

// Construct > Translation's "Select Vector": the pen picks the vector; a
// tap beside every vector ends the pick too, and the window takes focus
// changes again either way.
TEST_F(PenPicks, TheTranslationsVectorIsPickedWithThePen) {
    gpoint* p = Point("2", "1");
    gobject* v = Doc()->CreateVector(P("-4", "-2"), P("-3", "-2"), R("0.1"), R("0.01"));
    ASSERT_NE(v, nullptr);
    for (bool onVector : {false, true}) {
        Select({p});
        WithDialog({geomwin::Press(1006)}, [&] { Click(2129); });
        EXPECT_EQ(Status(), "Select Vector");
        EXPECT_TRUE(w->dialogOpen);
        EXPECT_EQ(ModeId(), 2129);
        Tap(onVector ? P("-3.5", "-2") : P("3", "-3"));
        EXPECT_FALSE(w->dialogOpen);
        const std::vector<std::string> after = Places();
        EXPECT_EQ(std::count(after.begin(), after.end(), "3,1"), onVector ? 1 : 0);
    }
}

// The tangent tool picks a curve and makes the tangent where the pen is.
TEST_F(PenPicks, TheTangentToolMakesTheTangentAtThePen) {
    Doc()->CreateCircle(P("0", "0"), P("2", "0"), R("0.1"), R("0.01"));
    Click(2026);
    EXPECT_EQ(Status(), "Tap Function/Curve");
    const size_t lines = OfType(gtype::kLine).size();
    Tap(P("0", "2"));
    EXPECT_EQ(OfType(gtype::kLine).size(), lines + 1);
    EXPECT_EQ(ModeId(), W::CmdSelect);
}
