// The Sketch figures of the graph window as the user makes them: the menu
// item names the figure and waits for the pen, the pen's presses and
// releases draw it into the graph with its equation by set-up flag 26 (at
// once, at the next EXE, or not at all), and a key typed while it waits
// asks for the figure's values instead.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GraphWindowFixture.h"
#include "apps/graph-app/CircleInputDialog.h"
#include "apps/graph-app/LineInputDialog.h"
#include "apps/graph/GraphCoord.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

namespace sketch_figures_test {

using namespace graphwindowfixture;

constexpr int kAnalysis = 759, kSketch = 701, kGSolve = 706;

class SketchFiguresTest : public GraphWindowFixture {
protected:
    void SetUp() override {
        GraphWindowFixture::SetUp();
        savedMode = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
        savedColour = GetGSETUP_FLAG(GSETUP_SKETCH_COLOR);
        SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, 4); // 0xF986
        if (!graph->menuBar)
            graph->ConstructMenu();
        // The graph window is the frame's active window, as after a tap on it.
        kit->pm->MoveFocusTree(bitmap);
        Deliver();
        // x from -15.4 to 15.4 at 0.1 a pixel, y at 0.1 a pixel too.
        const double halfRows = GraphHalfClientHeight() / 10.0;
        View("-15.4", "15.4", std::to_string(-halfRows).c_str(), std::to_string(halfRows).c_str());
        ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
        ASSERT_EQ(Command(3097), 0);
    }
    void TearDown() override {
        SetKitIdleHandler(nullptr);
        SetGSETUP_FLAG(GSETUP_SKETCH_MODE, savedMode);
        SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, savedColour);
        GraphWindowFixture::TearDown();
    }

    // Picks the item with message text inside the nested menus, as a tap on
    // it does.
    void Menu(std::vector<int> path) {
        KitMenuButton* item = graph->menuBar->FindButton(GetLangText(path[0]));
        for (size_t i = 1; i < path.size() && item; ++i)
            item = item->FindButton(GetLangText(path[i]));
        ASSERT_NE(item, nullptr) << path.back();
        ASSERT_TRUE(item->IsEnabled()) << path.back();
        item->SendOwnerMessage();
        Deliver();
    }
    // The screen point of world (x, y), as the pen's coordinates map back.
    KitPoint At(double x, double y) {
        int column = 0, row = 0;
        EXPECT_EQ(engine->Xotoi(column, graphbcd::Text(std::to_string(x).c_str())), 0u) << x;
        EXPECT_EQ(engine->Yotoi(row, graphbcd::Text(std::to_string(y).c_str())), 0u) << y;
        return KitPoint(static_cast<short>(bitmap->fullRect.left + column),
                        static_cast<short>(bitmap->fullRect.top + row));
    }
    void Tap(KitPoint p) {
        Pen(10, p.x, p.y);
        Pen(11, p.x, p.y);
    }
    void Drag(KitPoint from, KitPoint to) {
        Pen(10, from.x, from.y);
        Pen(9, (from.x + to.x) / 2, (from.y + to.y) / 2);
        Pen(9, to.x, to.y);
        Pen(11, to.x, to.y);
    }
    // The graph's pixel under the screen point, in the sketch colour.
    bool Inked(KitPoint p) {
        return bitmap->LayerPixel(GraphLayerGraph, p.x - bitmap->fullRect.left, p.y - bitmap->OriginRow()) ==
               kInk;
    }
    // Inked pixels of the graph within 2 pixels of p.
    bool InkedNear(KitPoint p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Inked(KitPoint(static_cast<short>(p.x + dx), static_cast<short>(p.y + dy))))
                    return true;
        return false;
    }
    int InkCount() {
        int n = 0;
        for (int y = 0; y < bitmap->LayerHeight(); ++y)
            for (int x = 0; x < bitmap->LayerWidth(); ++x)
                n += bitmap->LayerPixel(GraphLayerGraph, x, y) == kInk;
        return n;
    }
    std::string EntryLine() {
        const char* t = graph->entryLine ? graph->entryLine->GetText() : nullptr;
        return t ? t : "";
    }
    std::string Prompt() {
        auto* p = dynamic_cast<OBCDPrompt*>(graph->secondPrompt ? graph->secondPrompt : graph->topRightPrompt);
        return p ? p->DataGet15() : "";
    }
    // Answers the next modal window with the texts of its fields and OK.
    template <class Dialog>
    void Answer(std::vector<std::string> texts) {
        static std::function<void()> step;
        step = [this, texts] {
            Dialog* d = nullptr;
            for (KitThing* t = kit->pm->first; t && !d; t = t->next)
                d = dynamic_cast<Dialog*>(t);
            ASSERT_NE(d, nullptr);
            Fill(d, texts);
            KitMessage ok(SignalType(1002), d, nullptr, 1002);
            kit->queue->Push(&ok);
            SetKitIdleHandler(nullptr);
        };
        SetKitIdleHandler([] { step(); });
    }
    static void Fill(InputDialogFields* d, const std::vector<std::string>& texts) {
        for (size_t i = 0; i < texts.size(); ++i)
            d->Field(static_cast<int>(i))->DataSet(texts[i].c_str());
    }
    static void Fill(CMNPUPInputType1* d, const std::vector<std::string>& texts) {
        d->field->DataSet(texts[0].c_str());
    }

    static constexpr unsigned short kInk = 0xF986;
    int savedMode = 0;
    int savedColour = 0;
};

// Each figure's menu item names it and waits; the pen draws it into the
// graph in the sketch colour, its equation shows at once, and the window
// rests again.
TEST_F(SketchFiguresTest, ThePenDrawsEachFigureWithItsEquation) {
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 1);
    struct Case {
        int item;
        const char* prompt;
        std::function<void()> gesture;
        std::vector<KitPoint> inked;
        const char* equation; // "" when the figure has none
    };
    const KitPoint o = At(0, 0), p = At(2, 2), q = At(3, 0), v = At(1, 0), h = At(0, 2);
    const Case cases[] = {
        {700, "Plot", [&] { Tap(p); }, {p}, ""},
        {698, "Line", [&] { Tap(o); Drag(o, p); }, {o, At(1, 1), p}, "y=x"},
        {704, "Circle", [&] { Tap(o); Drag(o, q); }, {q, At(-3, 0), At(0, 3)}, "x^2+y^2=9"},
        {703, "Vertical", [&] { Tap(v); }, {v, At(1, 5), At(1, -5)}, "x=1"},
        {695, "Horizontal", [&] { Tap(KitPoint(h.x, static_cast<short>(h.y + 1))); }, {h, At(5, 2), At(-5, 2)},
         "y=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        ASSERT_EQ(Command(3014), 0) << "a clean graph";
        graph->ClearEditBox();
        Menu({kAnalysis, kSketch, c.item});
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_NE(graph->penMode, GraphWindow::PanWait) << "waiting for the pen";
        c.gesture();
        for (const KitPoint& at : c.inked)
            EXPECT_TRUE(InkedNear(at)) << at.x << "," << at.y;
        EXPECT_EQ(EntryLine(), c.equation);
        EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
        EXPECT_TRUE(Shown().empty()) << Shown()[0];
    }
}

// With the equation left for EXE the figure is drawn, its name waits, and
// EXE shows what the setting 1 shows at once; without equations only the
// figure is drawn.
TEST_F(SketchFiguresTest, TheEquationWaitsForExeOrIsNotShown) {
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 2);
    const KitPoint o = At(0, 0), p = At(2, 2);
    Menu({kAnalysis, kSketch, 698});
    Tap(o);
    Drag(o, p);
    EXPECT_TRUE(InkedNear(At(1, 1)));
    EXPECT_EQ(graph->penMode, GraphWindow::LineStep);
    EXPECT_EQ(Prompt(), "Line");
    EXPECT_EQ(EntryLine(), "");
    Key(13);
    EXPECT_EQ(EntryLine(), "y=x");
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);

    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 0);
    graph->ClearEditBox();
    Menu({kAnalysis, kSketch, 703});
    Tap(At(-1, 0));
    EXPECT_TRUE(InkedNear(At(-1, 3)));
    EXPECT_EQ(EntryLine(), "");
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
}

// Text asks for its text first; the pen then writes it into the graph above
// the point. Distance marks both points and shows how far apart they are.
TEST_F(SketchFiguresTest, TextIsAskedForAndDistanceMeasured) {
    Answer<CMNPUPInputType1>({"HI"});
    Menu({kAnalysis, kSketch, 150});
    EXPECT_EQ(Prompt(), "Text");
    ASSERT_EQ(graph->penMode, GraphWindow::TextWait);
    const int before = InkCount();
    Tap(At(-5, -2));
    EXPECT_GT(InkCount(), before + 10) << "the text's pixels";
    EXPECT_TRUE(InkedNear(At(-4.8, -1.5)));
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
    EXPECT_EQ(graph->sketchText, nullptr);

    SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, 0);
    Menu({kAnalysis, kGSolve, 705});
    EXPECT_EQ(Prompt(), "Distance");
    Tap(At(0, 0));
    EXPECT_EQ(graph->penMode, GraphWindow::DistanceWait2);
    Tap(At(3, 4));
    EXPECT_EQ(EntryLine(), "D=5");
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
    // The crosses are marks over the graph, in the mark colour.
    EXPECT_EQ(bitmap->LayerPixel(GraphLayerGraph, At(3, 4).x - bitmap->fullRect.left,
                                 At(3, 4).y - bitmap->OriginRow() - 1),
              0xF99B);
}

// A digit typed while a figure waits for the pen opens its value dialog with
// that digit; the figure is drawn at the values given, and values off the
// plot area are refused with "Domain".
TEST_F(SketchFiguresTest, TypedValuesDrawTheFigure) {
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 1);
    Menu({kAnalysis, kSketch, 700});
    Answer<InputDialog>({"1", "2"});
    Key('1');
    EXPECT_TRUE(InkedNear(At(1, 2)));

    Menu({kAnalysis, kSketch, 698});
    Answer<LineInputDialog>({"0", "0", "2", "4"});
    Key('0');
    EXPECT_TRUE(InkedNear(At(1, 2)));
    EXPECT_EQ(EntryLine(), "y=2\xEE\x92" "x");

    Menu({kAnalysis, kSketch, 704});
    Answer<CircleInputDialog>({"0", "0", "4"});
    Key('0');
    EXPECT_TRUE(InkedNear(At(0, 4)));
    EXPECT_EQ(EntryLine(), "x^2+y^2=16");

    Menu({kAnalysis, kSketch, 703});
    Answer<InputDialog>({"-2"});
    Key('-');
    EXPECT_TRUE(InkedNear(At(-2, 5)));
    EXPECT_EQ(EntryLine(), "x=-2");

    Menu({kAnalysis, kSketch, 695});
    Answer<InputDialog>({"30"});
    Key('3');
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "Domain");
}

// Esc while a figure waits for the pen ends it without drawing.
TEST_F(SketchFiguresTest, EscEndsTheWait) {
    Menu({kAnalysis, kSketch, 704});
    const int before = InkCount();
    Key(27);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
    Tap(At(0, 0));
    EXPECT_EQ(InkCount(), before);
}

} // namespace sketch_figures_test
