// The conics application inside its frame: the editor's equation stored and
// handed to the conics graph window, the G-Solve menu enabled by conic
// type, the solve results and their key stepping, and the form dialog's
// template and fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DragSource.h"
#include "apps/conics3d/ConicFeatures.h"
#include "apps/conics3d/ConicsDialog.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsFormPictures.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/conics3d/ConicsSolve.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph-app/DialogRunSupport.h"
#include "apps/graph-app/GraphAppFixture.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "core/KitBitmap.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {


int gChosenForm = -1;
int ChosenForm() { return gChosenForm; }

class ConicsApp : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        // Results show in the coordinate box, which this switch turns on.
        savedCoordinates = GetGSETUP_FLAG(GSETUP_COORDINATES);
        SetGSETUP_FLAG(GSETUP_COORDINATES, 1);
        kit = std::make_unique<kittest::Toolkit>();
        dialogrun::ResetGraphSystemReals();
        const obcd zero{};
        for (const char* name : {"\xE4" "0", "\xE4" "1"}) CreateSystemReal(name, &zero);
        KitAppInitialize_CONICS(kit->pm);
        kit->queue->Flush();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        editor = dynamic_cast<ConicsEditorWindow*>(frame->BaseWindow());
        graph = dynamic_cast<ConicsGraphWindow*>(frame->BottomWindow());
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(graph, nullptr);
        if (!graph->menuBar)
            graph->ConstructMenu();
        savedChooser = ConicsEditorWindow::formChooser;
        ConicsEditorWindow::formChooser = &ChosenForm;
    }
    void TearDown() override {
        ConicsEditorWindow::formChooser = savedChooser;
        kit.reset();
        SetGSETUP_FLAG(GSETUP_COORDINATES, savedCoordinates);
        GraphAppTest::TearDown();
    }
    // Types the equation into the editor and presses its draw button.
    void Draw(const char* equation) {
        editor->SetEquation(QDString(equation));
        editor->Message(KitMessage(SignalType(3098), editor, nullptr, 3098));
        kit->queue->Flush();
    }
    void Solve(int mode) { graph->Message(KitMessage(SignalType(static_cast<unsigned short>(mode)), graph, nullptr, static_cast<unsigned short>(mode))); }
    void Key(unsigned key) { graph->Message(KitMessage(31, graph, nullptr, key)); }
    std::string Field(int i) {
        auto* f = dynamic_cast<OBCDPrompt*>(graph->coordFields[i]);
        return f ? f->DataGet15() : "";
    }
    static double Stored(const char* name) {
        obcd v{};
        ReadSystemRealData(name, &v);
        char text[64];
        Cal_toascii_OBC_(&v, text);
        return std::atof(text);
    }
    // Sketch-coloured pixels of the graph within a pixel of the line y.
    int SketchPixelsAlong(const char* y) {
        GraphDraw& g = *graph->drawEngine;
        int row = 0;
        if (g.Yotoi(row, graphbcd::Text(y)) != 0)
            return -1;
        // The layers are full-height; the half-frame window shows a band of them.
        if (!graph->fullHeight)
            row += GraphDraw::BandOffset();
        const unsigned short sketch = GraphDraw::GetSketchColor();
        int n = 0;
        for (int x = g.clientLeft; x <= g.clientRight; ++x)
            for (int r = row - 1; r <= row + 1; ++r)
                n += graph->bitmapWindow->LayerPixel(GraphLayerGraph, x, r) == sketch;
        return n;
    }
    // Picks an entry of the G-Solve menu as the pen does.
    void PickSolve(int text) {
        KitMenuButton* solve = graph->menuBar->FindButton(GetLangText(706));
        KitMenuButton* item = solve ? solve->FindButton(GetLangText(text)) : nullptr;
        ASSERT_NE(item, nullptr) << text;
        item->SendOwnerMessage();
        kit->queue->Flush();
    }
    // The share of points along the middle of a segment (world ends) that
    // have a sketch-coloured pixel of the graph layer within a pixel.
    double SketchShareAlong(const std::array<const char*, 4>& s) {
        GraphDraw& g = *graph->drawEngine;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (g.Xotoi(x1, graphbcd::Text(s[0])) | g.Yotoi(y1, graphbcd::Text(s[1])) | g.Xotoi(x2, graphbcd::Text(s[2])) |
            g.Yotoi(y2, graphbcd::Text(s[3])))
            return -1;
        const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
        const unsigned short sketch = GraphDraw::GetSketchColor();
        int hit = 0, n = 0;
        for (int i = 20; i <= 80; ++i, ++n) {
            const int x = x1 + (x2 - x1) * i / 100, y = y1 + (y2 - y1) * i / 100 + band;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = graph->bitmapWindow->LayerPixel(GraphLayerGraph, x + dx, y + dy) == sketch;
            hit += found;
        }
        return static_cast<double>(hit) / n;
    }
    int Enabled(int text) {
        KitMenuButton* solve = graph->menuBar->FindButton(GetLangText(706));
        KitMenuButton* item = solve ? solve->FindButton(GetLangText(text)) : nullptr;
        return item ? (item->IsEnabled() ? 1 : 0) : -1;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    ConicsEditorWindow* editor = nullptr;
    ConicsGraphWindow* graph = nullptr;
    int (*savedChooser)() = nullptr;
    int savedCoordinates = 0;
    dialogrun::ErrorRecorder errors;
};

TEST_F(ConicsApp, TheDrawButtonStoresTheEquationAndDrawsIt) {
    Draw("x^2+y^2=1");
    QDString stored;
    ASSERT_TRUE(ConicsRecordRead(stored));
    EXPECT_STREQ(stored.Text(), editor->Equation().Text());
    EXPECT_EQ(graph->lastCommand, 3098);
    EXPECT_EQ(graph->SelectedConicType(), 7);
    // No drawable conic: Invalid Syntax, and nothing drawn.
    Draw("x^2+y^2+1=0");
    EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{2});
    EXPECT_EQ(graph->drawEngine->count, 0);
    EXPECT_EQ(graph->SelectedConicType(), 0);
}

TEST_F(ConicsApp, GSolveEntriesFollowTheConicType) {
    const struct {
        const char* equation;
        std::vector<int> on, off;
    } cases[] = {
        {"x^2+y^2=1", {841, 840, 844, 714}, {836, 837, 838, 839, 846, 842, 843}},
        {"x^2/25+y^2/16=1", {836, 837, 840, 843, 844}, {838, 839, 846, 841, 842}},
        {"y=x^2", {836, 837, 838, 839, 846, 843}, {840, 841, 842}},
        {"x^2/4-y^2/9=1", {836, 837, 840, 842, 843}, {838, 839, 846, 841}},
        {"2x+3y=6", {844, 714}, {836, 837, 838, 839, 846, 840, 841, 842, 843}},
    };
    for (const auto& c : cases) {
        Draw(c.equation);
        for (int t : c.on) EXPECT_EQ(Enabled(t), 1) << c.equation << " " << t;
        for (int t : c.off) EXPECT_EQ(Enabled(t), 0) << c.equation << " " << t;
        EXPECT_EQ(Enabled(712), 1);
    }
    EXPECT_EQ(ConicsGraphWindow::SolveMask(0), 0u);
    EXPECT_EQ(ConicsGraphWindow::SolveMask(1), 0u);
}

TEST_F(ConicsApp, CircleRadiusAndInterceptsStepWithTheKeys) {
    Draw("x^2+y^2=1");
    Solve(ConicRadius);
    EXPECT_EQ(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    EXPECT_EQ(Field(0), "r=1");
    // A number does not step.
    Key(609);
    EXPECT_EQ(Field(0), "r=1");
    Solve(ConicXIntercept);
    EXPECT_EQ(Stored("\xE4" "0"), -1);
    EXPECT_EQ(Field(0), "xc=-1");
    const double order[] = {1, -1};
    for (double x : order) {
        Key(609);
        EXPECT_EQ(Stored("\xE4" "0"), x);
    }
    Key(608);
    EXPECT_EQ(Stored("\xE4" "0"), 1) << "left from the first wraps to the last";
    // EXE keeps the point; ESC ends the solve.
    const int found = graph->drawEngine->intersectionCount;
    Key(13);
    EXPECT_EQ(graph->drawEngine->intersectionCount, found + 1);
    Key(27);
    EXPECT_NE(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    Solve(ConicYIntercept);
    EXPECT_EQ(Stored("\xE4" "1"), -1);
    EXPECT_EQ(Stored("\xE4" "0"), 0);
}

TEST_F(ConicsApp, EllipseAndParabolaFeaturesAreShown) {
    Draw("x^2/25+y^2/16=1");
    Solve(ConicFocus);
    EXPECT_EQ(Field(0), "xc=3");
    Key(609);
    EXPECT_EQ(Field(0), "xc=-3");
    Solve(ConicVertex);
    std::vector<std::string> vertices;
    for (int i = 0; i < 4; ++i, Key(609)) vertices.push_back(Field(0) + " " + Field(1));
    EXPECT_EQ(vertices, (std::vector<std::string>{"xc=5 yc=0", "xc=0 yc=4", "xc=-5 yc=0", "xc=0 yc=-4"}));
    Solve(ConicEccentricity);
    EXPECT_EQ(Field(0), "e=0.6");
    // EXE keeps no number.
    const int found = graph->drawEngine->intersectionCount;
    Key(13);
    EXPECT_EQ(graph->drawEngine->intersectionCount, found);

    Draw("y=x^2");
    Solve(ConicFocus);
    EXPECT_EQ(Field(0) + " " + Field(1), "xc=0 yc=0.25");
    Solve(ConicLatusRectum);
    EXPECT_EQ(Field(0), "L=1");
    Solve(ConicDirectrix);
    EXPECT_STREQ(graph->EntryText().Text(), "y=-1/4");
    EXPECT_TRUE(dialogrun::ShownErrors().empty()) << dialogrun::ShownErrors()[0];
}

TEST_F(ConicsApp, NothingDrawnStartsNoSolve) {
    Solve(ConicRadius);
    EXPECT_NE(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    EXPECT_EQ(Enabled(841), 0);
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

TEST_F(ConicsApp, NoInterceptIsNotFound) {
    Draw("x^2+(y-3)^2=1");
    Solve(ConicXIntercept);
    EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{21});
    EXPECT_NE(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
}

TEST_F(ConicsApp, SolveTextsAroundTheStandardForm) {
    EXPECT_EQ(ConicSolveText(ConicXIntercept, "x^2+y^2=1", ""), "approx(solve(x^2+y^2=1|y=0,x))");
    EXPECT_EQ(ConicSolveText(ConicYIntercept, "x^2+y^2=1", ""), "approx(solve(x^2+y^2=1|x=0,y))");
    EXPECT_EQ(ConicSolveText(ConicYCal, "y=x^2", "2"), "approx(solve(y=x^2|x=2,y))");
    EXPECT_EQ(ConicSolveText(ConicXCal, "y=x^2", "4"), "approx(solve(y=x^2|y=4,x))");
}

TEST_F(ConicsApp, FormDialogInsertsAndFits) {
    // A template goes into the line; the record waits for EXE.
    ASSERT_EQ(ConicsRecordStore(QDString("y=x^2")), 0);
    gChosenForm = 4;
    editor->Message(KitMessage(SignalType(3099), editor, nullptr, 3099));
    EXPECT_STREQ(editor->Equation().Text(), "(x-H)^(2)+(y-K)^(2)=R^(2)");
    QDString stored;
    ASSERT_TRUE(ConicsRecordRead(stored));
    EXPECT_STREQ(stored.Text(), "y=x^2");
    // Fit into a vertex form.
    editor->SetEquation(QDString("y=x^2+2x+3"));
    gChosenForm = 2;
    editor->Message(KitMessage(SignalType(3100), editor, nullptr, 3100));
    EXPECT_STREQ(editor->Equation().Text(), "y=(x+1)^(2)+2");
    // A circle has no ellipse form: 72, and the line stays.
    editor->SetEquation(QDString("x^2+y^2=1"));
    gChosenForm = 6;
    editor->Message(KitMessage(SignalType(3100), editor, nullptr, 3100));
    EXPECT_STREQ(editor->Equation().Text(), "x^(2)+y^(2)=1");
    EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{72});
    // Cancel changes nothing; an empty line opens no dialog.
    gChosenForm = -1;
    editor->Message(KitMessage(SignalType(3099), editor, nullptr, 3099));
    EXPECT_STREQ(editor->Equation().Text(), "x^(2)+y^(2)=1");
    QDString text("x^2+y^2=1");
    EXPECT_EQ(ConicsEditorWindow::ConicsConvert(text, 4), 0);
    EXPECT_STREQ(text.Text(), "x^2+y^2=1");
}

TEST_F(ConicsApp, LosingTheFocusStoresOnlyAChange) {
    editor->SetEquation(QDString("y=x^2"));
    editor->OnLoseFocus();
    ASSERT_TRUE(ConicsRecordExists());
    editor->SetEquation(QDString(""));
    editor->OnLoseFocus();
    EXPECT_FALSE(ConicsRecordExists()) << "an emptied line deletes the record";
    // After a hand-over the next loss of focus stores nothing.
    editor->SetEquation(QDString("x^2+y^2=4"));
    editor->storeOnLeave = 0;
    editor->OnLoseFocus();
    EXPECT_FALSE(ConicsRecordExists());
    EXPECT_EQ(editor->storeOnLeave, 1);
}

// The dialog of x-Cal and y-Cal, found while it runs.
InputDialog* OpenDialog() {
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* d = dynamic_cast<InputDialog*>(t))
            return d;
    return nullptr;
}

// Runs a solve command while its dialog takes value, or is cancelled. The
// one-value box takes its value with one EXE, as OK would.
void SolveWithDialog(ConicsGraphWindow* graph, int mode, const char* value) {
    dialogrun::Steps() = {[value] {
        InputDialog* d = OpenDialog();
        ASSERT_NE(d, nullptr);
        if (value)
            dialogrun::Enter(d->Field(0), value)();
        else
            dialogrun::Cancel(d)();
    }};
    dialogrun::StepIndex() = 0;
    SetKitIdleHandler(dialogrun::Idle);
    try {
        graph->Message(KitMessage(SignalType(static_cast<unsigned short>(mode)), graph, nullptr,
                                  static_cast<unsigned short>(mode)));
    } catch (...) {
    }
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(dialogrun::StepIndex(), dialogrun::Steps().size());
    dialogrun::Steps().clear();
}

TEST_F(ConicsApp, CalculationsAskTheirValueOnceAndStepThroughTheSolutions) {
    Draw("x^2+y^2=25");
    SolveWithDialog(graph, ConicYCal, "3");
    EXPECT_EQ(Stored("\xE4" "0"), 3);
    EXPECT_EQ(Stored("\xE4" "1"), -4);
    // The key asks nothing again: the value given before is used.
    Key(609);
    EXPECT_EQ(Stored("\xE4" "0"), 3);
    EXPECT_EQ(Stored("\xE4" "1"), 4);
    SolveWithDialog(graph, ConicXCal, "4");
    EXPECT_EQ(Stored("\xE4" "0"), -3);
    EXPECT_EQ(Stored("\xE4" "1"), 4);
    // Cancel ends the solve without a message.
    SolveWithDialog(graph, ConicXCal, nullptr);
    EXPECT_NE(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

TEST_F(ConicsApp, LinesAreDrawnInTheSketchColourAndDropsGetTheirEquals) {
    Draw("y=x^2");
    GraphDraw& g = *graph->drawEngine;
    EXPECT_EQ(SketchPixelsAlong("-0.25"), 0);
    Solve(ConicDirectrix);
    EXPECT_GT(SketchPixelsAlong("-0.25"), (g.clientRight - g.clientLeft) / 2)
        << "the directrix y=-1/4 runs across the graph";
    // A dropped text without "=" is the conic text = 0.
    EXPECT_EQ(graph->DropConics(QDString("x^2+y^2-4")), 0);
    EXPECT_EQ(graph->SelectedConicType(), 7);
    EXPECT_EQ(graph->DropConics(QDString("x^2+y^2+4")), 1);
    EXPECT_EQ(g.count, 0);
}

TEST_F(ConicsApp, APenLiftedOverTheWindowDropsWhatIsDragged) {
    auto* source = new dragtest::DragSource("x^2+y^2-4");
    kit->pm->Add(source, 0);
    const auto penUp = [&] {
        KitMessage up(MsgPointerUp, graph, nullptr);
        up.point = KitPoint(static_cast<short>((graph->clientRect.left + graph->clientRect.right) / 2),
                            static_cast<short>((graph->clientRect.top + graph->clientRect.bottom) / 2));
        graph->Message(up);
        kit->queue->Flush();
    };
    // While the window has the focus nothing is taken from the source.
    kit->pm->SetDragObject(source);
    graph->inactive = 0;
    penUp();
    EXPECT_EQ(source->asked, 0);
    EXPECT_EQ(graph->drawEngine->count, 0);
    // Dragged from another window: the text, with "=0" added, is drawn.
    graph->inactive = 1;
    penUp();
    EXPECT_EQ(source->asked, 1);
    EXPECT_EQ(graph->SelectedConicType(), 7);
    // Not a conic: nothing drawn, and a tap without a drag draws nothing.
    source->text = "x^2+y^2+4";
    graph->inactive = 1;
    penUp();
    EXPECT_EQ(graph->drawEngine->count, 0);
    kit->pm->SetDragObject(nullptr);
    graph->inactive = 1;
    penUp();
    EXPECT_EQ(graph->drawEngine->count, 0);
}

TEST_F(ConicsApp, ModuleSwitchMessageOpensTheRequestedWindow) {
    // 3512 carries the request code: here Main's window in the graph's
    // place.
    graph->Message(KitMessage(3512, graph, nullptr, 203));
    kit->queue->Flush();
    EXPECT_NE(frame->GetModuleOfType(203), nullptr);
}

TEST_F(ConicsApp, TheRedisplayKeyShowsTheCurrentPointAgain) {
    Draw("x^2+y^2=1");
    Solve(ConicXIntercept);
    Key(609);
    ASSERT_EQ(Stored("\xE4" "0"), 1);
    // 602 comes after the window has drawn itself again: the pointer at
    // the same point, and the solve goes on.
    Key(602);
    EXPECT_EQ(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    EXPECT_EQ(Stored("\xE4" "0"), 1);
    EXPECT_EQ(Field(0), "xc=1");
    Key(609);
    EXPECT_EQ(Stored("\xE4" "0"), -1) << "stepping goes on from the point shown";
    // A resize draws the window again and sends the key itself: the
    // pointer goes back to the point's pixel.
    _COORD_& rec = *graph->drawEngine->coordRecord;
    const int column = rec.column, row = rec.row;
    rec.column = rec.row = -1;
    graph->Resize(graph->fullRect);
    EXPECT_EQ(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    EXPECT_EQ(rec.column, column);
    EXPECT_EQ(rec.row, row);
    EXPECT_EQ(Field(0), "xc=-1");
    // Without a result the key does nothing.
    Solve(ConicRadius);
    Key(602);
    EXPECT_EQ(Field(0), "r=1");
}

TEST_F(ConicsApp, TheSolveKeepsItsResultInTheEnginesPointRecord) {
    Draw("x^2/25+y^2/16=1");
    Solve(ConicFocus);
    const GraphDraw& g = *graph->drawEngine;
    ASSERT_NE(g.coordRecord, nullptr);
    const _COORD_& rec = *g.coordRecord;
    EXPECT_EQ(rec.command, ConicFocus);
    ASSERT_EQ(rec.item, 0);
    EXPECT_EQ(rec.itemFlags, g.items[0]->kindFlags);
    EXPECT_EQ(rec.displayType, 20) << "a parametric conic";
    EXPECT_EQ(rec.position, 0);
    // The pointer stands at the record's pixel: the focus (3,0).
    int column = 0, row = 0;
    ASSERT_EQ(graph->drawEngine->Xotoi(column, graphbcd::Num(3)) | graph->drawEngine->Yotoi(row, graphbcd::Num(0)), 0u);
    EXPECT_EQ(rec.column, column);
    EXPECT_EQ(rec.row, row);
    ASSERT_NE(graph->traceCursor, nullptr);
    EXPECT_EQ((graph->traceCursor->fullRect.left + graph->traceCursor->fullRect.right) / 2,
              graph->bitmapWindow->fullRect.left + column);
    // EXE keeps a copy of the record as a found point; ESC ends the solve
    // with its record and box.
    Key(13);
    ASSERT_EQ(g.intersectionCount, 1);
    EXPECT_EQ(g.intersectionData[0].point.command, ConicFocus);
    Key(27);
    EXPECT_EQ(g.coordRecord, nullptr);
    EXPECT_EQ(graph->coordFields[0], nullptr);
}

TEST_F(ConicsApp, APointOffTheAxesGetsGuideLinesToThem) {
    const int axes = GetGSETUP_FLAG(GSETUP_AXES);
    SetGSETUP_FLAG(GSETUP_AXES, 1);
    Draw("(x-1)^2+(y-2)^2=4");
    Solve(ConicCenter);
    const GraphDraw& g = *graph->drawEngine;
    EXPECT_NE(g.auxiliaryLineH, nullptr);
    EXPECT_NE(g.auxiliaryLineV, nullptr);
    // A number has no point, and the lines go with the solve.
    Solve(ConicRadius);
    EXPECT_EQ(g.auxiliaryLineH, nullptr);
    EXPECT_EQ(g.auxiliaryLineV, nullptr);
    SetGSETUP_FLAG(GSETUP_AXES, axes);
}

TEST_F(ConicsApp, ReDrawShowsTheRunningSolveAgain) {
    const unsigned short redraw = 3014;
    const KitMessage reDraw(SignalType(redraw), graph, nullptr, redraw);
    // Lines go with the old drawing and are drawn again.
    Draw("y=x^2");
    Solve(ConicDirectrix);
    graph->Message(reDraw);
    kit->queue->Flush();
    EXPECT_EQ(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    EXPECT_GT(SketchPixelsAlong("-0.25"), (graph->drawEngine->clientRight - graph->drawEngine->clientLeft) / 2);
    EXPECT_STREQ(graph->EntryText().Text(), "y=-1/4");
    // A point stays the one shown, and the keys go on from it.
    Draw("x^2+y^2=1");
    Solve(ConicXIntercept);
    Key(609);
    graph->Message(reDraw);
    kit->queue->Flush();
    EXPECT_EQ(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    EXPECT_EQ(Field(0), "xc=1");
    ASSERT_NE(graph->drawEngine->coordRecord, nullptr);
    EXPECT_EQ(graph->drawEngine->coordRecord->position, 0);
    Key(609);
    EXPECT_EQ(Stored("\xE4" "0"), -1);
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

// Asymptotes draws the box on its corners as well as the lines: every side
// of it lies where its ends map to on the graph as the half-height window
// shows it (the sides were drawn a band's height too high, mostly off the
// plot).
TEST_F(ConicsApp, TheAsymptotesBoxLiesOnItsCorners) {
    const struct {
        const char* equation;
        // The sides as corner pairs (x1, y1, x2, y2).
        std::vector<std::array<const char*, 4>> sides;
    } cases[] = {
        {"x^2/4-y^2/9=1", {{"2", "3", "2", "-3"}, {"2", "-3", "-2", "-3"}, {"-2", "-3", "-2", "3"}, {"-2", "3", "2", "3"}}},
        // Turned: the box is the square on the vertices' frame.
        {"x*y=1", {{"0", "2", "2", "0"}, {"2", "0", "0", "-2"}, {"0", "-2", "-2", "0"}, {"-2", "0", "0", "2"}}},
    };
    ASSERT_FALSE(graph->fullHeight);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation);
        Draw(c.equation);
        PickSolve(842);
        ASSERT_EQ(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
        for (const auto& side : c.sides)
            EXPECT_GT(SketchShareAlong(side), 0.3) << side[0] << "," << side[1] << " to " << side[2] << "," << side[3];
    }
}

// A conics window that notes where the solve's point stood when the found
// points were drawn again.
struct NotingConicsWindow : ConicsGraphWindow {
    using ConicsGraphWindow::ConicsGraphWindow;
    void DrawIntersection() override {
        columnsSeen.push_back(drawEngine && drawEngine->coordRecord ? drawEngine->coordRecord->column : -2);
        ConicsGraphWindow::DrawIntersection();
    }
    std::vector<int> columnsSeen;
};

TEST_F(ConicsApp, AResizePutsThePointBackBeforeTheFoundPoints) {
    auto* noting = new NotingConicsWindow(graph->fullRect, frame);
    frame->ReplaceWindow(graph, noting, false);
    kit->queue->Flush();
    graph = noting;
    if (!graph->menuBar)
        graph->ConstructMenu();
    Draw("x^2+y^2=1");
    Solve(ConicXIntercept);
    ASSERT_EQ(graph->penMode, ConicsGraphWindow::ConicsSolveMode);
    _COORD_& rec = *graph->drawEngine->coordRecord;
    const int column = rec.column;
    rec.column = -1;
    noting->columnsSeen.clear();
    graph->Resize(graph->fullRect);
    EXPECT_EQ(rec.column, column);
    EXPECT_EQ(noting->columnsSeen, std::vector<int>{column});
}

// The set pixels of a one-bit picture within columns [from, to).
std::vector<std::pair<int, int>> Ink(const KitBitmap& b, int from, int to) {
    std::vector<std::pair<int, int>> ink;
    const auto* p = static_cast<const unsigned char*>(b.data);
    const int rowBytes = (b.width + 7) / 8;
    for (int y = 0; y < b.height; ++y)
        for (int x = from; x < to && x < b.width; ++x)
            if (p[y * rowBytes + x / 8] & (0x80 >> (x % 8)))
                ink.emplace_back(x, y);
    return ink;
}

TEST_F(ConicsApp, TheFormDialogShowsEachFormAsAPicture) {
    int form = -1;
    auto* dialog = new ConicsDialog(form);
    ASSERT_NE(dialog->list, nullptr);
    for (int i = 0; i < ConicsDialog::kForms; ++i) {
        ASSERT_NE(dialog->pictures[i], nullptr) << i;
        KitBitmap* picture = ConicsFormPicture(i);
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_EQ(dialog->pictures[i]->bitmap, picture) << i;
        // It fits the row's picture area, 260 by 33 pixels.
        EXPECT_LE(picture->width, 260) << i;
        EXPECT_LE(picture->height, 33) << i;
        EXPECT_EQ(dialog->buttons[i]->parent, dialog->list) << i;
        // The picture stands beside its button, a row of 32 pixels each.
        EXPECT_EQ(dialog->pictures[i]->fullRect.top - dialog->pictures[0]->fullRect.top, 32 * i) << i;
        EXPECT_GT(dialog->pictures[i]->fullRect.left, dialog->buttons[i]->fullRect.left) << i;
    }
    delete dialog;
    EXPECT_EQ(ConicsFormPicture(ConicsDialog::kForms), nullptr);

    // Each picture is a sketch of its curve, then its template. The sketch
    // shows the kind of conic: the forms of one kind share it, and no two
    // kinds look alike.
    const int text = kConicsSketchSide + kConicsSketchGap;
    auto sketch = [](int i) { return Ink(*ConicsFormPicture(i), 0, kConicsSketchSide); };
    EXPECT_EQ(sketch(0), sketch(1)) << "parabolas in y";
    EXPECT_EQ(sketch(2), sketch(3)) << "parabolas in x";
    EXPECT_EQ(sketch(4), sketch(5)) << "circles";
    const int kinds[] = {0, 2, 4, 6, 7, 8, 9};
    for (int a : kinds)
        for (int b : kinds)
            if (a < b) {
                EXPECT_NE(sketch(a), sketch(b)) << a << " " << b;
            }
    // The circle's sketch is round: as wide as it is tall.
    int left = kConicsSketchSide, right = -1, top = 100, bottom = -1;
    for (auto [x, y] : sketch(4)) {
        // The dotted axes are left out: the curve alone.
        const int c = kConicsSketchSide / 2;
        if (x == c || y - (ConicsFormPicture(4)->height - kConicsSketchSide) / 2 == c)
            continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    EXPECT_EQ(right - left, bottom - top);
    // The templates are drawn in two dimensions: a fraction form's template
    // is taller than a line's.
    auto rows = [&](int i) {
        int lo = 100, hi = -1;
        for (auto [x, y] : Ink(*ConicsFormPicture(i), text, ConicsFormPicture(i)->width)) {
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        return hi - lo;
    };
    EXPECT_GT(rows(0), 5);
    EXPECT_GT(rows(6), rows(0));
}

TEST_F(ConicsApp, TheFormDialogAnswersTheChosenRow) {
    int form = -1;
    auto* dialog = new ConicsDialog(form);
    EXPECT_TRUE(dialog->buttons[0]->IsSelected()) << "the first form starts chosen";
    EXPECT_EQ(dialogrun::RunModal(dialog, {[&] { dialog->buttons[4]->SetSelected(1); }, dialogrun::Ok(dialog)}), 1002);
    delete dialog;
    EXPECT_EQ(form, 4);
    EXPECT_STREQ(ConicsFormTemplate(form), "(x-H)^2+(y-K)^2=R^2");
    EXPECT_EQ(ConicsFormMode(6), 9);
    EXPECT_EQ(ConicsFormMode(12), 12) << "a form beyond the table is its own mode";
    form = -1;
    dialog = new ConicsDialog(form);
    EXPECT_EQ(dialogrun::RunModal(dialog, {dialogrun::Cancel(dialog)}), 1003);
    delete dialog;
    EXPECT_EQ(form, -1);
}

} // namespace
