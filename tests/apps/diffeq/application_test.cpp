// The differential-equation application as the launcher starts it: the
// equation editor focused beside the graph, an equation typed and accepted
// with EXE drawing its slope field, the graph-style command, Clear All
// answered with Cancel, and the document stored once at quit and read back
// at the next start.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/diffeq/QDEquationEditorWindow.h"
#include "apps/diffeq/VFieldDocument.h"
#include "apps/diffeq/VFieldEditorWindows.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/geometry-objects/GGraph.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/PositioningWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "cas/support/NumericFixture.h"
#include "support/BcdText.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// Drives the whole application through its message queue: Key, Type and Command put input in, and
// Flush delivers it before the test looks at windows, graph or storage. While Flush runs,
// RunIdleStep serves as the idle handler and takes prepared steps from this list, which is how a
// question that waits inside a command gets its answer. A step must therefore be pushed before the
// command that needs it. The list is static because the handler is a plain function that cannot
// carry the fixture with it.
std::vector<std::function<void()>>& IdleSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
void RunIdleStep() {
    if (IdleSteps().empty())
        kittest::failOnIdle();
    // The step leaves the list before it runs, so if it makes the queue go idle again, the next
    // step is taken and not the same one twice.
    auto step = IdleSteps().front();
    IdleSteps().erase(IdleSteps().begin());
    step();
}
// Answers an error window at once with 1002 and keeps none of its texts, so an error raised during
// a test does not wait for a key.
int RecordError(const char*, const char*, bool) { return 1002; }

// A search result of 0 means the variable was found; the null arguments leave out details that an
// existence check does not need.
bool SaveExists() { return BMCSSearchVariable("system", "VFSave", nullptr, nullptr, nullptr, nullptr) == 0; }

class DiffEqApplication : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        // Installed before Open, so errors raised while the application starts are answered too;
        // the former presenter is kept for TearDown.
        previousPresenter = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    void TearDown() override {
        // Steps may capture the fixture, and the static list outlives it, so leftovers must go
        // before the next test.
        IdleSteps().clear();
        kit.reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        // Restored only after the kit is gone, so an error raised while the windows close still
        // meets RecordError.
        SetErrorWindowPresenter(previousPresenter);
        NumericTest::TearDown();
    }
    // Runs the start function and then finds the main frame among the top-level windows. The
    // assertions return from Open alone: a test that calls it from its own body carries on after a
    // failure here.
    void Open() {
        KitAppInitialize_VFIELD(kit->pm);
        Flush();
        // Cleared first, so that on a second start a pointer from the previous kit cannot pass for
        // a frame that was found.
        frame = nullptr;
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        module = dynamic_cast<VFieldModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(module, nullptr);
    }
    // Prepared steps are allowed only during this call; at other times going idle is handed to
    // failOnIdle.
    void Flush() {
        SetKitIdleHandler(RunIdleStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
    }
    // Asked of the frame anew each time, because switching pages puts another editor beside the
    // graph; a pointer kept across such a command may be stale. Null if the window there is not an
    // equation editor.
    QDEquationEditorWindow* Editor() { return dynamic_cast<QDEquationEditorWindow*>(frame->OtherWindow(module)); }
    // The id travels both inside the signal type and as the last argument. The call returns only
    // when the queue has been flushed, including any question the command asked.
    void Command(unsigned short id, KitThing* target) {
        KitMessage m(SignalType(id, 8), target, nullptr, id);
        kit->queue->Push(&m);
        Flush();
    }
    void Key(unsigned short code) {
        kitedit::Key(*kit, code);
        Flush();
    }
    void Type(const char* text) {
        kitedit::Type(*kit, text);
        Flush();
    }
    int FieldPixels() {
        const KitRect& c = module->graphWindow->clientRect;
        return kitedit::CountColour(*kit, c, VFieldGraph::kFieldColour);
    }
    std::vector<int> LineNumbers() {
        std::vector<int> numbers;
        // Each number goes in at the front, so the result is the page's child order reversed:
        // children 3, 2, 1 give {1, 2, 3}. Children that are not line controls are passed over.
        for (KitThing* c = Editor()->page->first; c; c = c->next)
            if (c->type == QDEquationLineControl::TypeLineControl)
                numbers.insert(numbers.begin(), c->id);
        return numbers;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    kitedit::CursorReset cursorReset;
    // Frame and module are set by Open and not owned here; neither may be used between a reset of
    // the kit and the next Open.
    QDMainFrame* frame = nullptr;
    VFieldModuleWindow* module = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
};

} // namespace

// The editor opens focused beside the graph on the slope field's one line;
// x-y and EXE store the equation, tick the line and draw the field.
TEST_F(DiffEqApplication, AnEquationTypedAndAcceptedDrawsItsSlopeField) {
    QDEquationEditorWindow* editor = Editor();
    ASSERT_NE(dynamic_cast<VFieldEditorWindow*>(editor), nullptr);
    EXPECT_EQ(module->Graph()->GetType(), 1);
    EXPECT_EQ(LineNumbers(), std::vector<int>{1});
    QDEquationLineControl* line = editor->GetControl(1);
    ASSERT_NE(line, nullptr);
    // The first GetMathWindow picks the labelled window by column, the second the edit window
    // inside it, which is the one that receives keys.
    ASSERT_EQ(kit->pm->inputThing, line->GetMathWindow(0)->GetMathWindow()) << "the editor's first line has the keys";
    // Zero beforehand shows that the green pixels counted later come from the typed equation.
    EXPECT_EQ(FieldPixels(), 0);

    Type("x-y");
    Key(13);
    VGraphEquation* e = module->Graph()->GetVGraphEquation(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(e->expression.AsString().Text()), "x-y");
    EXPECT_TRUE(e->IsSelected());
    EXPECT_GT(FieldPixels(), 100) << "the field is drawn in green";
}

TEST_F(DiffEqApplication, GraphStyleCyclesThroughThreeStyles) {
    std::vector<int> seen;
    // Four commands for three styles: the fourth must come back to the first. The starting style
    // is left open, so 2, 0, 1, 2 passes as well as 0, 1, 2, 0.
    for (int i = 0; i < 4; ++i) {
        Command(918, module);
        seen.push_back(module->Graph()->axesStyle);
    }
    const int first = seen[0];
    EXPECT_EQ(seen, (std::vector<int>{first, (first + 1) % 3, (first + 2) % 3, first}));
}

TEST_F(DiffEqApplication, ClearAllAnsweredWithCancelChangesNothing) {
    // Gives Clear All a curve to lose; on an empty graph Cancel and OK would look alike.
    module->Graph()->AddFlow(SCReal(real_zero), SCReal(real_zero), false);
    const int curves = module->Graph()->FlowLineCount();
    ASSERT_GT(curves, 0);
    IdleSteps().push_back([this] {
        // Looked up inside the step, since the question box exists only once the command has
        // opened it.
        KitThing* box = kit->pm->first;
        KitMessage m(SignalType(1003, 8), box, nullptr, 1003);
        kit->queue->Push(&m);
    });
    Command(1031, module);
    EXPECT_TRUE(IdleSteps().empty()) << "the question was asked";
    EXPECT_EQ(module->Graph()->FlowLineCount(), curves);
}

// Quitting stores "VFSave" once; the next start reads the equation back.
TEST_F(DiffEqApplication, QuitStoresTheGraphOnceAndTheNextStartReadsIt) {
    Type("x+y");
    Key(13);
    ASSERT_FALSE(SaveExists());
    module->Message(KitMessage(MsgQuit, module));
    ASSERT_TRUE(SaveExists());
    // With the item removed, a second store would show up as its return; left in place, it could
    // not be told from the first.
    BMCSDeleteVariable("system", "VFSave");
    module->Message(KitMessage(MsgQuit, module));
    EXPECT_FALSE(SaveExists()) << "a second quit stores nothing";
    // Clearing the flag lets quitting store again, which also puts back the item the restart below
    // reads.
    module->closed = 0;
    module->Message(KitMessage(MsgQuit, module));
    ASSERT_TRUE(SaveExists());

    // The old kit is destroyed before the new one is built; assigning directly would have both
    // alive for a moment.
    kit.reset();
    ChooseApplication(0);
    kit = std::make_unique<kittest::Toolkit>();
    Open();
    VGraphEquation* e = module->Graph()->GetVGraphEquation(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(e->expression.AsString().Text()), "x+y");
    QDEquationLineControl* line = Editor()->GetControl(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetMathWindow(0)->RawText(), "x+y");
}

// The n-th order kind lets lines be added and deleted: an accepted line
// adds an empty one below it; deleting a line renumbers those below, whose
// labels follow; the only line is cleared, never removed.
TEST_F(DiffEqApplication, NthOrderLinesGrowAndRenumber) {
    // The same id means different things to different editors: here it selects the n-th order
    // kind, on the Graphs page it makes a curve of a function.
    Command(2259, Editor());
    ASSERT_EQ(module->Graph()->GetType(), 0);
    QDEquationEditorWindow* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->fixedLines);
    EXPECT_EQ(LineNumbers(), std::vector<int>{1});
    // Answers "-" for a missing line, so the comparison fails with a readable value instead of
    // following a null pointer.
    auto label = [&](int n) {
        QDEquationLineControl* l = Editor()->GetControl(n);
        return l && l->GetMathWindow(0) ? std::string(l->GetMathWindow(0)->prompt->GetText()) : std::string("-");
    };
    auto focusLine = [&](int n) {
        kit->pm->MoveFocusTree(Editor()->GetControl(n)->GetMathWindow(0)->GetMathWindow());
        // Delivers what the focus change has queued before any key is typed.
        Flush();
    };
    focusLine(1);
    Type("y2");
    Key(13);
    EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 2}));
    Type("-y1");
    Key(13);
    EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(label(2), "y2'=");
    // Three lines but two equations, as the empty last line does not count.
    EXPECT_EQ(module->Graph()->GetCount(), 2);

    focusLine(1);
    Command(1029, Editor());
    EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(label(1), "y1'=") << "the second equation moved up and took the first name";
    EXPECT_EQ(Editor()->GetControl(1)->GetMathWindow(0)->RawText(), "-y1");
    VGraphEquation* e = module->Graph()->GetVGraphEquation(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(e->expression.AsString().Text()), "-y1");

    focusLine(2);
    Command(1029, Editor());
    focusLine(1);
    Command(1029, Editor());
    EXPECT_EQ(LineNumbers(), std::vector<int>{1}) << "the only line stays";
    EXPECT_EQ(Editor()->GetControl(1)->GetMathWindow(0)->RawText(), "");
}

// The IC page: a condition typed window by window lands at the variables
// its labels name, and a new empty condition line follows it.
TEST_F(DiffEqApplication, AConditionTypedOnTheICPageIsStored) {
    Command(209, module);
    auto* editor = dynamic_cast<VFieldICEditorWindow*>(Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(module->Document()->GetEditorTab(), 1);
    QDEquationLineControl* line = editor->GetControl(1);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetMathCount(), 2);
    EXPECT_EQ(std::string(line->GetMathWindow(0)->prompt->GetText()), "x0:");
    EXPECT_EQ(std::string(line->GetMathWindow(1)->prompt->GetText()), "y0:");
    kit->pm->MoveFocusTree(line->GetMathWindow(0)->GetMathWindow());
    Flush();
    Type("1");
    Key(13);
    // EXE in the first window has moved on to the second, so this value lands at y0.
    Type("-2");
    Key(13);
    ASSERT_EQ(module->Graph()->conditions.GetSize(), 1);
    SCReal x, y;
    module->Graph()->GetICPoint(0, x, y);
    // Puts both checks in one text: "x-" would say that only y is not finite.
    EXPECT_EQ(std::string(SCReal(x).IsFinite() ? "x" : "-") + (SCReal(y).IsFinite() ? "y" : "-"), "xy");
    obcd v{};
    module->Graph()->GetICAt(0, 0, v);
    EXPECT_EQ(bcdtest::T(v), "1");
    module->Graph()->GetICAt(0, 1, v);
    EXPECT_EQ(bcdtest::T(v), "-2");
    EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 2}));
}

// The Graphs page: a function typed and accepted becomes a graph object
// that is switched on with its line; "Parametric" turns it into a curve
// whose line shows x(t), y(t), t min and t max.
TEST_F(DiffEqApplication, TheGraphsPageMakesAndChangesGraphObjects) {
    Command(208, module);
    ASSERT_NE(dynamic_cast<GGraphEditorWindow*>(Editor()), nullptr);
    kit->pm->MoveFocusTree(Editor()->GetControl(1)->GetMathWindow(0)->GetMathWindow());
    Flush();
    Type("x^2");
    Key(13);
    ggraph* g = module->Graph()->GetGGraphObject(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->type(), gtype::kFunction);
    EXPECT_TRUE(g->visible());
    EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 2}));

    kit->pm->MoveFocusTree(Editor()->GetControl(1)->GetMathWindow(0)->GetMathWindow());
    Flush();
    Command(2259, Editor());
    // Fetched again because a curve is an object of another class; the earlier pointer must not be
    // used after the command.
    g = module->Graph()->GetGGraphObject(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->type(), gtype::kParametric);
    QDEquationLineControl* line = Editor()->GetControl(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetMathCount(), 4);
    auto* curve = dynamic_cast<gparametric_curve*>(g);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(std::string(curve->XAsString().Text()), "x^2") << "f(x) becomes x(t)";
}
