// Text pasted into a differential-equation graph: equations with primes
// become the equations of their field kind, lists the n-th order system
// (ten at most), a matrix initial conditions, other expressions the slope
// field's equation; texts that assign or call a program are refused whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VFieldPaste.h"
#include "cas/support/NumericFixture.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSVariables.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitTestSupport.h"

using namespace diffeqtest;

namespace {

class Paste : public castest::NumericTest {
protected:
    std::vector<std::string> Equations(VFieldGraph& g) {
        std::vector<std::string> out;
        for (int i = 0; i < g.GetCount(); ++i) {
            VGraphEquation* e = g.GetVGraphEquation(i);
            out.push_back(e ? std::string(e->expression.AsString().Text()) + (e->IsSelected() ? "" : " (off)") : "-");
        }
        return out;
    }
};

// Another window's drag source: it hands over its text when asked.
class DragSource : public kittest::RecorderWindow {
public:
    DragSource(const KitRect& r, const char* text) : RecorderWindow(r), text(text) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == VFieldGraphWindow::kDragObjectRequest && m.pointer)
            static_cast<QDDragAndDropObject*>(m.pointer)->Replace(new QDTextClipboard(text));
        return RecorderWindow::Message(m);
    }
    const char* text;
};

} // namespace

TEST_F(Paste, EquationsBecomeTheirFieldKind) {
    struct Case {
        const char* text;
        int kind;
        std::vector<std::string> equations;
    } const cases[] = {
        {"y'=x-y", 1, {"x-y"}},
        {"{x'=y,y'=-x}", 2, {"y", "-x"}},
        {"{y'=-x,x'=y}", 2, {"y", "-x"}},
        {"y''+y=0", 0, {"y2", "-y1"}},
        {"y'''=y", 0, {"y2", "y3", "y1"}},
        {"x^2", 1, {"x^2"}},
        {"{x,y1+1}", 0, {"x", "y1+1"}},
    };
    for (const Case& c : cases) {
        VFieldGraph g;
        g.SetType(c.kind == 1 ? 2 : 1);
        ASSERT_TRUE(PasteIntoVFieldGraph(g, c.text)) << c.text;
        EXPECT_EQ(g.GetType(), c.kind) << c.text;
        EXPECT_EQ(Equations(g), c.equations) << c.text;
    }
}

TEST_F(Paste, AListOfTwelveKeepsTheFirstTen) {
    VFieldGraph g;
    ASSERT_TRUE(PasteIntoVFieldGraph(g, "{1,2,3,4,5,6,7,8,9,10,11,12}"));
    EXPECT_EQ(g.GetType(), 0);
    const std::vector<std::string> want = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    EXPECT_EQ(Equations(g), want);
}

TEST_F(Paste, AMatrixAddsConditionsWithoutDrawingThem) {
    for (const char* text : {"[[0,1][0,2]]", "[[0,1],[0,2]]"}) {
        VFieldGraph g;
        ASSERT_TRUE(PasteIntoVFieldGraph(g, text)) << text;
        ASSERT_EQ(g.conditions.GetSize(), 2) << text;
        SCReal x, y;
        g.GetICPoint(1, x, y);
        EXPECT_EQ(S(x) + " " + S(y), "0 2") << text;
        EXPECT_EQ(g.FlowLinePointCount(0), 0) << "no curve until the next redraw";
    }
}

// A fraction over 0 beside other numbers, as pasted text keeps it (it is
// not evaluated): writing the equations folds the numbers of a product or
// a sum, and a fraction over 0 is no real to fold; the product is
// undefined, the sum stays as written.
TEST_F(Paste, AFractionOverZeroBesideNumbersIsWritten) {
    struct Case {
        const char* text;
        int kind;
        std::vector<std::string> equations;
    } const cases[] = {
        {"{1,5.10*11/0}", 0, {"1", "Undefined"}},
        {"{x,2.5+11/0}", 0, {"x", "11/0+2.5"}},
        {"Z{1,4,3,44,5.10*11/0}", 1, {"Undefined"}},
    };
    for (const Case& c : cases) {
        VFieldGraph g;
        ASSERT_TRUE(PasteIntoVFieldGraph(g, c.text)) << c.text;
        EXPECT_EQ(g.GetType(), c.kind) << c.text;
        EXPECT_EQ(Equations(g), c.equations) << c.text;
    }
}

// Nothing is stored, and the equations stay, for what makes no equation.
TEST_F(Paste, OtherFormsStoreNothing) {
    for (const char* text : {"", "x+", "{x=1,y}", "z=x^2", "{{1,2},3}"}) {
        VFieldGraph g;
        ASSERT_TRUE(PasteIntoVFieldGraph(g, "x-y"));
        EXPECT_FALSE(PasteIntoVFieldGraph(g, text)) << text;
        EXPECT_EQ(Equations(g), std::vector<std::string>{"x-y"}) << text;
    }
}

// An assignment inside pasted text would store a variable as it is
// evaluated: such a text is refused before any evaluation.
TEST_F(Paste, AssignmentsAreNeverEvaluated) {
    BMCSDeleteVariable("main", "pz");
    for (const char* text : {"3\xEE\x0Fpz", "{y'=x,3\xEE\x0Fpz}", "y'=(3\xEE\x0Fpz)*x"}) {
        VFieldGraph g;
        const std::vector<std::string> before = Equations(g);
        EXPECT_FALSE(PasteIntoVFieldGraph(g, text)) << text;
        EXPECT_NE(BMCSSearchVariable("main", "pz", nullptr, nullptr, nullptr, nullptr), 0) << text;
        EXPECT_EQ(Equations(g), before) << text;
    }
}

// The window pastes a text clipboard and tells its parent twice: the data
// changed, and the editor must follow.
TEST_F(Paste, TheWindowTellsItsParent) {
    kittest::Toolkit kit;
    auto* parent = new kittest::RecorderWindow(KitRect(0, 0, 319, 300));
    kit.pm->Add(parent, 0);
    auto* window = new VFieldGraphWindow(KitRect(0, 28, 308, 212), 0);
    parent->Add(window, 0);
    VFieldGraph g;
    window->AttachGraph(&g);
    QDTextClipboard text("y'=x");
    EXPECT_TRUE(window->PasteClipboard(&text));
    EXPECT_EQ(parent->Count(VFieldGraphWindow::kSignalBase + 16 * VFieldGraphWindow::kDataChanged), 1);
    EXPECT_EQ(parent->Count(VFieldGraphWindow::kSignalBase + 16 * VFieldGraphWindow::kEditorChanged), 1);
    QDTextClipboard nothing("x+");
    EXPECT_FALSE(window->PasteClipboard(&nothing));
    EXPECT_FALSE(window->PasteClipboard(nullptr));
    kit.pm->Destroy(parent);
    kit.Drain();
    CalcBusyDispOFF();
}

// Text dragged from another window is pasted where the pen is released;
// a release without a drag is an ordinary tap.
TEST_F(Paste, ADropPastesTheDraggedText) {
    kittest::Toolkit kit;
    auto* parent = new kittest::RecorderWindow(KitRect(0, 0, 319, 300));
    kit.pm->Add(parent, 0);
    auto* source = new DragSource(KitRect(0, 250, 319, 300), "{x'=y,y'=-x}");
    kit.pm->Add(source, 0);
    auto* window = new VFieldGraphWindow(KitRect(0, 28, 308, 212), 0);
    parent->Add(window, 0);
    VFieldGraph g;
    window->AttachGraph(&g);
    const KitMessage up = kittest::Pen(MsgPointerUp, 100, 100);
    window->Message(up);
    EXPECT_NE(g.GetType(), 2) << "nothing dragged";
    kit.pm->SetDragObject(source);
    window->Message(up);
    EXPECT_EQ(g.GetType(), 2);
    EXPECT_EQ(Equations(g), (std::vector<std::string>{"y", "-x"}));
    kit.pm->SetDragObject(nullptr);
    kit.pm->Destroy(parent);
    kit.pm->Destroy(source);
    kit.Drain();
    CalcBusyDispOFF();
}
