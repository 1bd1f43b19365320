// Conics on the graph window: the CAS's classification turns an equation
// into conic items of the draw list (parametric for ellipses and
// hyperbolas, two functions for a line pair), a drop draws them over the
// graph and never leaves the list longer than before its last 30, and
// anything that is not one equation is refused before the CAS sees it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/graph-app/ConicSliderText.h"
#include "apps/graph-app/GraphConics.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/launcher/AppStartFunctions.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Global because the error presenter is a plain function and can carry no state of its own. Each
// fixture clears it in SetUp.
std::vector<std::string> gConicErrors;
// Stands in for the error box. A null text is recorded as an empty one, so the number of entries
// is still the number of errors shown, and the call returns at once with 1002 as its answer.
int recordConicError(const char*, const char* text, bool) {
    gConicErrors.push_back(text ? text : "");
    return 1002;
}

class GraphConics : public graphtest::GraphAppTest {
protected:
    // The recorder is installed before the application starts, so errors raised during the start
    // are caught as well. The queue is flushed after the start and again after the window is
    // created, so that no test begins with messages still waiting.
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        gConicErrors.clear();
        previous = SetErrorWindowPresenter(recordConicError);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_GRAPHT(kit->pm);
        kit->queue->Flush();
        graph = CreateGraphWindow();
        ASSERT_NE(graph, nullptr);
        kit->queue->Flush();
    }
    // The toolkit goes first, while the recorder is still in place, and the base fixture goes
    // last, undoing SetUp in reverse.
    void TearDown() override {
        kit.reset();
        SetErrorWindowPresenter(previous);
        GraphAppTest::TearDown();
    }
    GraphDraw& D() { return *graph->drawEngine; }
    // Pads the list with constant functions up to n items; a longer list is left alone. The loop
    // ends only because each AddGraph raises the count, so n must stay within what the list
    // accepts.
    void Fill(int n) {
        while (D().count < n)
            D().AddGraph(new GraphFunction(0x108 | GK_OWNS_TEXT, "1", 0, 0, 0x0660));
    }

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    GraphWindow* graph = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST(GraphConicText, OnlyOneEquationPasses) {
    struct Case {
        const char* text;
        bool single;
    };
    // Commas and equals signs count only at the outer level: the comma in f(x,2) and the = inside
    // quotes are accepted, while "x=1,y=2" and "x=1=2" are not. Both sides must be filled,
    // brackets must balance, and a second relation such as < is refused.
    const Case cases[] = {
        {"x^2+y^2=4", true},
        {"y=f(x,2)", true},
        {"x=\"a=b\"", true},
        {"x^2+y^2", false},
        {"x=1=2", false},
        {"x=1,y=2", false},
        {"x=1:y=2", false},
        {"{x=1}", false},
        {"x=(1", false},
        {"x=1)", false},
        {"=x", false},
        {"x=", false},
        {"x<1=y", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSingleEquation(c.text), c.single) << c.text;
    EXPECT_FALSE(IsSingleEquation(nullptr));
}

TEST_F(GraphConics, TheConicTypeDecidesTheItems) {
    struct Case {
        const char* text;
        int items;
        unsigned kind;
        int display;
        int type;
    };
    // The circle and the hyperbola share the parametric kind 0x1409 and differ only in their type,
    // 7 and 11. The parabolas are plain functions, 0x1108 for y= and 0x1208 for x=. The last
    // equation factors into y=x and y=-x, hence two items.
    const Case cases[] = {
        {"x^2+y^2=4", 1, 0x1409, 20, 7},
        {"x^2-y^2=1", 1, 0x1409, 20, 11},
        {"y=x^2", 1, 0x1108, 4, 4},
        {"x=y^2", 1, 0x1208, 4, 2},
        {"x^2-y^2=0", 2, 0x1108, 4, 17},
    };
    for (const Case& c : cases) {
        // Empties the list so that items[0] and the count belong to this case alone.
        D().DeleteAllGraph();
        ASSERT_EQ(AddConicsGraph(QDString(c.text), &D()), 0) << c.text;
        ASSERT_EQ(D().count, c.items) << c.text;
        const GraphFunction& f = *D().items[0];
        EXPECT_EQ(f.kindFlags, c.kind) << c.text;
        EXPECT_EQ((f.styleWord >> 8) & 0xFF, static_cast<unsigned>(c.display)) << c.text;
        EXPECT_EQ(f.NameKind(), 13);
        EXPECT_EQ(f.itemNumber, c.type) << c.text;
        EXPECT_EQ(f.colour, 0x633F);
        ASSERT_NE(f.nameText, nullptr);
        EXPECT_NE(std::string(f.nameText).find('='), std::string::npos) << f.nameText;
        // A parametric item needs a second formula beside its first.
        if (c.kind == 0x1409) {
            EXPECT_NE(f.text2, nullptr);
        }
        if (c.items == 2) {
            // The second branch keeps a colour of its own when only added; DropConics gives both
            // branches 0x633F, as the drop test below shows.
            EXPECT_EQ(D().items[1]->colour, 0xBDE0) << "until dropped";
        }
    }
    // The streamed gConicErrors[0] is evaluated only when the check fails, that is, when there is
    // an entry to read.
    EXPECT_TRUE(gConicErrors.empty()) << gConicErrors[0];
}

TEST_F(GraphConics, RefusedTextsAddNothingAndTheModeComesBack) {
    // Set to 1 so that a refusal which left the mode at 0 would be noticed.
    alg_set_calc_mode(1);
    // Two equations, no equation at all, and one that has the form of an equation but holds no
    // variable. Each must show exactly one error.
    for (const char* text : {"x^2+y^2=4,y=1", "x^2+y^2", "1=1"}) {
        gConicErrors.clear();
        EXPECT_EQ(AddConicsGraph(QDString(text), &D()), 1) << text;
        EXPECT_EQ(D().count, 0) << text;
        EXPECT_EQ(gConicErrors.size(), 1u) << text;
        EXPECT_EQ(alg_get_calc_mode(), 1) << text;
    }
    alg_set_calc_mode(0);
}

TEST_F(GraphConics, ALinePairNeedsRoomForBothBranches) {
    // With 31 items in place the two lines would make 33. The call must fail as a whole, without
    // keeping the first line.
    Fill(31);
    EXPECT_EQ(AddConicsGraph(QDString("x^2-y^2=0"), &D()), 1);
    EXPECT_EQ(D().count, 31) << "no half conic stays";
    ASSERT_EQ(gConicErrors.size(), 1u);
    EXPECT_EQ(gConicErrors[0], GetLang(GetLanNoFromErrorNo(4)));
}

TEST_F(GraphConics, DropsDrawTheNewItemsOnly) {
    ASSERT_EQ(graph->DropConics(QDString("x^2-y^2=0")), 0);
    ASSERT_EQ(D().count, 2);
    EXPECT_EQ(D().items[0]->colour, 0x633F);
    EXPECT_EQ(D().items[1]->colour, 0x633F);
    // Counts the pixels in the conic's colour on the graph layer. More than 200 means that lines
    // were really drawn, not just a few stray dots.
    int ink = 0;
    for (int y = 0; y < graph->bitmapWindow->LayerHeight(); ++y)
        for (int x = 0; x < graph->bitmapWindow->LayerWidth(); ++x)
            ink += graph->bitmapWindow->LayerPixel(GraphLayerGraph, x, y) == 0x633F;
    EXPECT_GT(ink, 200);

    D().DeleteAllGraph();
    // One conic on top of 30 items makes 31, and the drop trims the list back to 30.
    Fill(30);
    ASSERT_EQ(graph->DropConics(QDString("x^2+y^2=4")), 0);
    EXPECT_EQ(D().count, 30);
    EXPECT_EQ(graph->DropConics(QDString("x^2+y^2")), 1);
    EXPECT_EQ(D().count, 0) << "a failed drop empties the list";
}


// The conic handed to the slider window: written with room for its zero
// byte, and absent when the conics editor holds no equation.
TEST_F(GraphConics, TheSliderConicIsKeptOnlyWhenThereIsOne) {
    // The two-byte name of the record in "system" that StoreConicSliderText writes.
    const char name[3] = {'\xE4', '\x5C', 0};
    // Returns the stored size, or -1 when there is no record. The text is built with its size, so
    // the zero bytes at its end are kept and can be checked.
    auto read = [&](std::string* text) {
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("system", name, &type, &entry, &data, &size) != 0)
            return -1;
        *text = std::string(reinterpret_cast<const char*>(data), size);
        return static_cast<int>(size);
    };
    std::string text;
    ASSERT_EQ(StoreConicSliderText(QDString("x^2+y^2=a")), 0);
    // Nine characters and the zero byte need 10 bytes and take up 12; the five characters of
    // "x=y^2" need 6 and take up 8.
    ASSERT_EQ(read(&text), 12);
    EXPECT_EQ(text, std::string("x^2+y^2=a\0\0\0", 12));
    ASSERT_EQ(StoreConicSliderText(QDString("x=y^2")), 0);
    ASSERT_EQ(read(&text), 8);
    // Compares only the text and its zero byte, leaving the two bytes after them unchecked.
    EXPECT_EQ(text.substr(0, 6), std::string("x=y^2\0", 6));
    // A record from the call before still exists here, so -1 shows that it was removed and not
    // merely left unwritten.
    ASSERT_EQ(StoreConicSliderText(QDString("")), 0);
    EXPECT_EQ(read(&text), -1) << "an empty equation leaves it absent";
    EXPECT_STREQ(ConicEditorText(nullptr).Text(), "");
    EXPECT_STREQ(ConicEditorText(graph).Text(), "") << "no math window below";
}

// Dynamic Graph beside the conics editor: the slider window gets the
// editor's equation, and an empty editor leaves none behind.
class GraphConicsApp : public graphtest::GraphAppTest {
protected:
    // Starts the conics application, whose frame holds the editor as its base window and the graph
    // as its bottom window. Both casts are checked, since the tests use the pointers directly.
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        gConicErrors.clear();
        previous = SetErrorWindowPresenter(recordConicError);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_CONICS(kit->pm);
        kit->queue->Flush();
        QDMainFrame* frame = QDWindow::GetMainFrame();
        ASSERT_NE(frame, nullptr);
        editor = dynamic_cast<ConicsEditorWindow*>(frame->BaseWindow());
        graph = dynamic_cast<ConicsGraphWindow*>(frame->BottomWindow());
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(graph, nullptr);
    }
    void TearDown() override {
        kit.reset();
        SetErrorWindowPresenter(previous);
        GraphAppTest::TearDown();
    }
    // Reads the record up to its first zero byte, so the padding does not show in the result; this
    // relies on the record being stored with that byte.
    static std::string Stored() {
        const char name[3] = {'\xE4', '\x5C', 0};
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("system", name, nullptr, nullptr, &data, &size) != 0)
            return "<absent>";
        return std::string(reinterpret_cast<const char*>(data));
    }
    // Sends command 3226 straight to the graph window, then flushes the queue so that whatever the
    // command posted is done before the record is read.
    void Dynamic() {
        graph->Message(KitMessage(SignalType(3226), graph, nullptr, 3226));
        kit->queue->Flush();
    }

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    ConicsEditorWindow* editor = nullptr;
    ConicsGraphWindow* graph = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(GraphConicsApp, DynamicGraphHandsTheEditorsEquationToTheSliders) {
    editor->SetEquation(QDString("x^2+y^2=a"));
    Dynamic();
    EXPECT_EQ(Stored(), "x^(2)+y^(2)=a") << "the editor's linear text";
    // The slider window is closed before the command is sent a second time.
    graph->SliderClose(false);
    // The first equation is still stored at this point, so "<absent>" below proves that the empty
    // editor clears it.
    editor->SetEquation(QDString(""));
    Dynamic();
    EXPECT_EQ(Stored(), "<absent>");
    graph->SliderClose(false);
}

} // namespace
