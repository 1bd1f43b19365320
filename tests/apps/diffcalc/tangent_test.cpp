// The Tangent tab: the module switch builds the graph and the tangent
// module beside it; the page computes D's and E's y, rise, run, slope and
// the secant, refuses a coordinate outside the view window and an empty
// D, stores D and E as reals (a text left there by an older state reads
// as missing), and Fix Point E makes E read-only. The frame's close
// request returns to the Function tab.
#include <gtest/gtest.h>

#include <string>

#include "apps/diffcalc/IADiffCalcEditBox.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "tests/apps/diffcalc/TangentFixture.h"
#include "tests/support/BcdText.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using diffcalctest::Shown;
using diffcalctest::StoredText;

constexpr const char* kTangentWork = CONST_MCS_APLWORK_FOLDER_NAME;

unsigned char TypeOf(const char* folder, const char* key) {
    unsigned char type = 0;
    BMCSSearchVariable(folder, key, &type, nullptr, nullptr, nullptr);
    return type;
}

std::string Real(const char* folder, const char* key) {
    obcd v{};
    IADiffCalcMcs::LoadObcd(folder, key, v);
    return bcdtest::T(v);
}

class DiffCalcTangent : public diffcalctest::AppFixture {
protected:
    void OpenTangent(const char* f) {
        ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", f), 0);
        Open();
        SelectTab(1);
        ASSERT_NE(Graph(), nullptr);
        ASSERT_NE(Page(), nullptr);
        // The graph's first focus has the tangent module ask for the first
        // drawing, which places D and E.
        kit->pm->MoveDefaultFocusTree(Graph());
        Drain();
        ASSERT_EQ(Graph()->Tool()->PlotCount(), 2);
    }
    // Types x of D and E and accepts them as EXE in E's field does.
    void Enter(const char* d, const char* e) {
        Page()->FieldBox(IADiffCalcTangentWindow::DX)->SetText(d);
        Page()->FieldBox(IADiffCalcTangentWindow::EX)->SetText(e);
        Page()->UpdateGraph(KitMessage(SignalType(IADiffCalcTangentWindow::kFirstId + 2, 13)));
        Drain();
    }
    std::string Field(int i) { return Page()->FieldText(i); }
};

TEST_F(DiffCalcTangent, TheTabShowsTheGraphBesideTheTangentModule) {
    OpenTangent("x^2");
    EXPECT_EQ(Graph()->ModuleType(), 255);
    EXPECT_EQ(Graph()->Kind(), IADiffCalcGraphModule::KindTangent);
    EXPECT_EQ(Tangent()->ModuleType(), 198);
    EXPECT_EQ(frame->OtherWindow(Graph()), Tangent());
    // Without stored points D is 1 and E is 2, and both are kept as reals.
    EXPECT_EQ(Real("system", gStrCoordDxKey), "1");
    EXPECT_EQ(Real("system", gStrCoordExKey), "2");
    EXPECT_EQ(TypeOf("system", gStrCoordDxKey), IADiffCalcMcs::TypeReal);
    // The close request of the frame goes back to Function.
    EXPECT_EQ(Tangent()->Message(KitMessage(IADiffCalc::kCloseRequest, Tangent())), 0);
    Drain();
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 0);
    EXPECT_EQ(Graph(), nullptr);
}

TEST_F(DiffCalcTangent, SecantThroughDAndE) {
    OpenTangent("x^2");
    Enter("1", "3");
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    EXPECT_EQ(Field(IADiffCalcTangentWindow::DY), "1");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::EY), "9");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Rise), "8");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Run), "2");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Slope), "4");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Equation), "y=4*x+(-3)");
    EXPECT_EQ(StoredText(kTangentWork, gStrEqSecantKey), "4*x+(-3)");
    EXPECT_EQ(Real("system", gStrCoordExKey), "3");
    EXPECT_EQ(Real(kTangentWork, gStrCoordEyKey), "9");
    EXPECT_EQ(TypeOf("system", gStrCoordExKey), IADiffCalcMcs::TypeReal);
}

TEST_F(DiffCalcTangent, CoincidentPointsHaveNoSlope) {
    OpenTangent("x^2");
    Enter("2", "2");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Rise), "0");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Run), "0");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Slope), "");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::Equation), "");
}

TEST_F(DiffCalcTangent, RefusedInputsKeepTheLastAcceptedPoint) {
    OpenTangent("x^2");
    Enter("1", "3");
    Shown().clear();
    // Outside [xmin, xmax] of the view window: "Domain", E shows 3 again.
    Enter("1", "1000");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "Domain");
    EXPECT_EQ(Field(IADiffCalcTangentWindow::EX), "3");
    EXPECT_EQ(Real("system", gStrCoordExKey), "3");
    // An empty D is "Invalid Data Type"; an empty E passes the check.
    Page()->FieldBox(IADiffCalcTangentWindow::DX)->SetText("");
    short next = 0;
    EXPECT_FALSE(Page()->IsComplete(&next));
    EXPECT_EQ(Page()->LastCheck(), 32);
    Page()->FieldBox(IADiffCalcTangentWindow::DX)->SetText("1");
    Page()->FieldBox(IADiffCalcTangentWindow::EX)->SetText("");
    EXPECT_TRUE(Page()->IsComplete(&next));
}

TEST_F(DiffCalcTangent, StoredPointsOutsideTheWindowOrOfAnotherTypeStartAfresh) {
    // D far outside the view window, E left as text by an older state.
    ASSERT_EQ(IADiffCalcMcs::SaveObcd("system", gStrCoordDxKey, bcdtest::X("500")), 0);
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", gStrCoordExKey, "1.5"), 0);
    OpenTangent("x^2");
    EXPECT_EQ(Real("system", gStrCoordDxKey), "1");
    EXPECT_EQ(Real("system", gStrCoordExKey), "2");
    EXPECT_EQ(TypeOf("system", gStrCoordExKey), IADiffCalcMcs::TypeReal);
}

TEST_F(DiffCalcTangent, AZoomInBringsAPointOutsideBackIntoView) {
    OpenTangent("x^2");
    Enter("6", "2");
    ASSERT_EQ(Real("system", gStrCoordDxKey), "6");
    KitMessage zoom(SignalType(IADiffCalcTangentMenu::ZoomIn), Graph(), Tangent(), IADiffCalcTangentMenu::ZoomIn);
    Graph()->Message(zoom);
    Drain();
    _ViewWindow w{};
    LoadVWin(w);
    obcd d{};
    IADiffCalcMcs::LoadObcd("system", gStrCoordDxKey, d);
    EXPECT_TRUE(IADiffCalcMisc::IsRange(true, w.xmin, d, w.xmax)) << bcdtest::T(d);
    EXPECT_TRUE(graphbcd::Less(w.xmax, bcdtest::X("6"))) << "the zoom left 6 outside";
    EXPECT_EQ(Real("system", gStrCoordExKey), "2") << "E was inside and stays";
    // The page heard of it and shows the new D.
    EXPECT_EQ(bcdtest::T(Page()->DValue()), bcdtest::T(d));
}

TEST_F(DiffCalcTangent, KeysOnTheGraphSwitchAndMoveTheActivePoint) {
    OpenTangent("x^2");
    auto key = [&](unsigned short k) {
        KitMessage m(31, Graph());
        m.data = k;
        Graph()->Message(m);
        Drain();
    };
    ASSERT_EQ(Graph()->ActivePoint(), 1) << "E active after the first drawing";
    key(606);
    EXPECT_EQ(Graph()->ActivePoint(), 0);
    EXPECT_EQ(Tangent()->Menu()->GetActivePointIndex(), 0) << "the editor's button follows";
    key(608);
    obcd d{};
    IADiffCalcMcs::LoadObcd("system", gStrCoordDxKey, d);
    EXPECT_TRUE(graphbcd::Less(d, bcdtest::X("1"))) << "D moved left: " << bcdtest::T(d);
    EXPECT_EQ(bcdtest::T(Page()->DValue()), bcdtest::T(d)) << "and the page heard of it";
    EXPECT_EQ(Real("system", gStrCoordExKey), "2");
    // Under Fix Point E the graph keeps D active: up does not reach E.
    KitMessage fix(SignalType(IADiffCalcTangentMenu::FixPointE), nullptr, Tangent());
    Tangent()->Message(fix);
    Drain();
    key(606);
    EXPECT_EQ(Graph()->ActivePoint(), 0);
}

TEST_F(DiffCalcTangent, FixPointEMakesEReadOnly) {
    OpenTangent("x^2");
    IADiffCalcString* e = Page()->FieldBox(IADiffCalcTangentWindow::EX)->GetEditor();
    ASSERT_TRUE(e->IsEditable());
    // As a toolbar click: the module gets the command with a source.
    KitMessage fix(SignalType(IADiffCalcTangentMenu::FixPointE), nullptr, Tangent());
    Tangent()->Message(fix);
    Drain();
    EXPECT_EQ(Tangent()->Menu()->GetMovePointEIndex(), 1);
    EXPECT_FALSE(e->IsEditable());
    KitMessage move(SignalType(IADiffCalcTangentMenu::MovePointE), nullptr, Tangent());
    Tangent()->Message(move);
    Drain();
    EXPECT_TRUE(e->IsEditable());
}

} // namespace

namespace {
// Columns of r that hold at least one pixel of the colour.
int ColumnsOf(kittest::Toolkit& kit, const KitRect& r, uint16_t colour) {
    int columns = 0;
    for (int x = r.left; x <= r.right; ++x)
        for (int y = r.top; y <= r.bottom; ++y)
            if (kit.At(x, y) == colour) {
                ++columns;
                break;
            }
    return columns;
}
} // namespace

// What the user sees on the tab: the secant through D and E in its colour
// and the tangent at E as a slanted line across the graph. The tangent once
// came out as the vertical line x = 2 (a reciprocal slope left at 0 in E's
// record read as a vertical tangent), and drawing it emptied the layer the
// secant lay on.
TEST_F(DiffCalcTangent, TheGraphShowsTheSecantAndTheTangentAtE) {
    OpenTangent("x^2");
    kit->Begin();
    frame->Draw();
    kit->End();
    const KitRect r = Graph()->clientRect;
    // Over the view window -7.7..7.7 by -4.6..4.6 the steep lines still
    // cross tens of columns; a vertical line would hold three.
    EXPECT_GT(ColumnsOf(*kit, r, IADiffCalcGraphTool::kSecantColour), 30) << "the secant y=3x-2";
    EXPECT_GT(ColumnsOf(*kit, r, 0x0660), 30) << "the tangent y=4x-4";
    EXPECT_GT(ColumnsOf(*kit, r, IADiffCalcGraphTool::kFunctionColour), 50) << "f itself";
}
