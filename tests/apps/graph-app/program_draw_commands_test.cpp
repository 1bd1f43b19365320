// The graph window's drawing entry for programs: pixels and figures land in
// the graph layer, log axes skip lines and circles, Inverse and DrawGraph
// draw stored functions, and a window that cannot be brought up to date
// answers 135.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/graph-app/GraphModifyDialogs.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ProgramTangentLine.h"
#include "apps/graph-app/SketchFigures.h"
#include "apps/graph/DrawShadePopUp.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/GraphComFunction.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Also the colour that the word \xE9\x3D gives in the program commands further down, which is why
// those tests count kRed.
constexpr unsigned short kRed = 0xF986;
constexpr unsigned short kBlue = 0x633F;

std::vector<std::string> gShown;
// Takes the place of the error window: it keeps the text and answers 1002 at once. A null text is
// stored as an empty string, so it still counts as a message.
int record(const char*, const char* text, bool) {
    gShown.push_back(text ? text : "");
    return 1002;
}

obcd V(const char* t) { return graphbcd::Text(t); }

// An entry line evaluated by the CAS: the printed result or "error N".
std::string Eval(const char* text) {
    alg_expr_node* tree = nullptr;
    int position = 0;
    // The tree and the printed text are both allocated with malloc, so both are given back through
    // free.
    const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
    // An error can come from here or from the printing below. Both are turned into the same form,
    // so a test compares a single string.
    if (code) return "error " + std::to_string(code);
    int printed = 0;
    char* result = extern_as_string(tree, std::malloc, 0, &printed);
    extern_delete(tree, std::free);
    // A null result counts as an error even when the status is 0; it would otherwise be used to
    // build a string. The text is copied before it is freed.
    std::string out = printed || !result ? "error " + std::to_string(printed) : std::string(result);
    std::free(result);
    return out;
}

// The fixture opens a graph window in a fresh toolkit and lets tests look at the pixels of its
// graph layer. Error windows go to gShown, and the set-up flags that the tests change are saved
// and put back. The window lives as long as the toolkit, so graph must not be used once kit is
// reset.
class ProgramDraw : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        for (unsigned short code : {0xE41A, 0xE41B, 0xE41C, 0xE41D, 0xE41E, 0xE41F, 0xE420, 0xE4D0, 0xE421, 0xE422,
                                    0xE423, 0xE424, 0xE425, 0xE4DB}) {
            // The code is split into its two bytes, high byte first, with a closing zero: 0xE41A
            // becomes E4 1A 00.
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        gShown.clear();
        previous = SetErrorWindowPresenter(record);
        // The flags are kept outside the fixture's objects, so the old values are noted before
        // they are changed and TearDown restores them.
        savedAxes = GetGSETUP_FLAG(GSETUP_AXES);
        savedSketch = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
        SetGSETUP_FLAG(GSETUP_AXES, 1);
        // Setting 0 draws without showing an equation; the tests that want the equation switch to
        // 1 or 2 themselves.
        SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 0);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_GRAPHT(kit->pm);
        kit->queue->Flush();
        graph = CreateGraphWindow();
        // A failure here ends SetUp and the test body is skipped, so the tests may use graph
        // without checking it. TearDown still runs.
        ASSERT_NE(graph, nullptr);
        // Lets the messages that creating the window has posted be handled before a test starts.
        kit->queue->Flush();
    }
    void TearDown() override {
        // The toolkit goes while the presenter is still in place, so an error shown during closing
        // would land in gShown.
        kit.reset();
        SetGSETUP_FLAG(GSETUP_AXES, savedAxes);
        SetGSETUP_FLAG(GSETUP_SKETCH_MODE, savedSketch);
        // The log axes are switched off whatever the test left behind.
        SetXLog(0);
        SetYLog(0);
        SetErrorWindowPresenter(previous);
        GraphAppTest::TearDown();
    }
    unsigned short Layer(int x, int y) { return graph->bitmapWindow->LayerPixel(GraphLayerGraph, x, y); }
    // Scans the whole layer and not just the visible plot, so a count of 1 also proves that no
    // other pixel took the colour.
    int Count(unsigned short colour) {
        int n = 0;
        for (int y = 0; y < graph->bitmapWindow->LayerHeight(); ++y)
            for (int x = 0; x < graph->bitmapWindow->LayerWidth(); ++x)
                n += Layer(x, y) == colour;
        return n;
    }

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    GraphWindow* graph = nullptr;
    ErrorWindowPresenter previous = nullptr;
    int savedAxes = 0;
    int savedSketch = 0;
};

TEST_F(ProgramDraw, PixelsLandOneColumnRightOfTheirCoordinates) {
    // The half-height window shows rows 107 further down the layer.
    const int row = graph->fullHeight ? 20 : 20 + 107;
    EXPECT_EQ(CommandPxlOn(10, 20, kRed), 0);
    // Column 10 lands in layer column 11.
    EXPECT_EQ(Layer(11, row), kRed);
    EXPECT_EQ(Count(kRed), 1);
    EXPECT_EQ(CommandPxlOff(10, 20), 0);
    EXPECT_EQ(Layer(11, row), 0xFFFF);
    // The last column and rows beyond the plot are refused without a word.
    EXPECT_EQ(CommandPxlOn(graph->drawEngine->clientRight, 20, kRed), 0);
    EXPECT_EQ(CommandPxlOn(5, 5000, kRed), 0);
    EXPECT_EQ(Count(kRed), 0);
}

TEST_F(ProgramDraw, LinesAndCirclesOnALogAxisDrawNothing) {
    obcd x1 = V("1"), y1 = V("1"), x2 = V("5"), y2 = V("3"), r = V("2");
    SetXLog(1);
    // The same line is drawn again once the axis is linear, which shows that the log axis and not
    // the coordinates kept the layer empty.
    EXPECT_EQ(CommandLine(x1, y1, x2, y2, kRed, false, false), 0);
    EXPECT_EQ(CommandCircle(x1, y1, r, kRed), 0);
    EXPECT_EQ(Count(kRed), 0);
    SetXLog(0);
    EXPECT_EQ(CommandLine(x1, y1, x2, y2, kRed, false, false), 0);
    const int line = Count(kRed);
    EXPECT_GT(line, 3 * 60) << "three pixels wide";
    obcd negative = V("-2");
    EXPECT_EQ(CommandCircle(x1, y1, negative, kBlue), 0);
    // The radius is passed by reference and the caller's own variable is changed from -2 to 2.
    EXPECT_EQ(graphbcd::IsPositive(negative), true) << "the radius is taken as its size";
    EXPECT_GT(Count(kBlue), 100);
}

TEST_F(ProgramDraw, SketchModeShowsTheLineEquation) {
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 1);
    // Both points have x = 1, so a slope would divide by x2 - x1 = 0. The equation has to come out
    // as x=1 instead.
    obcd x1 = V("1"), y1 = V("2"), x2 = V("1"), y2 = V("3");
    ASSERT_EQ(CommandLine(x1, y1, x2, y2, kRed, true, true), 0);
    EXPECT_STREQ(graph->entryLine->GetText(), "x=1") << "a vertical line needs no division";
    // In setting 2 the line is drawn at once but its equation waits; coordRecord is set for as
    // long as it does.
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 2);
    obcd x = V("2");
    ASSERT_EQ(CommandVertical(x, kRed), 0);
    EXPECT_EQ(graph->penMode, kSketchVerticalStep);
    ASSERT_NE(graph->drawEngine->coordRecord, nullptr);
    // EXE shows the equation that waited and ends the step.
    KitMessage exe(31, graph->bitmapWindow, nullptr, 13);
    graph->bitmapWindow->Message(exe);
    EXPECT_STREQ(graph->entryLine->GetText(), "x=2");
    EXPECT_EQ(graph->drawEngine->coordRecord, nullptr);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
}

TEST_F(ProgramDraw, InverseNeedsAFunctionOfXOrY) {
    // The two refusals differ: 16 when no function has that number, 32 when there is one but it is
    // not a function of x or y, as with r1.
    EXPECT_EQ(Inverse(3, kRed), 16);
    ASSERT_EQ(Store("r1", "2", 3124, 1, kBlue), 0);
    EXPECT_EQ(Inverse(1, kRed), 32);
    ASSERT_EQ(Store("y2", "x^2", 3123, 1, kBlue), 0);
    ASSERT_EQ(Inverse(2, kRed), 0);
    GraphDraw& g = *graph->drawEngine;
    // Inverse draws the stored function as well as its mirror: y = x^2 first, then x = y^2.
    ASSERT_EQ(g.count, 2);
    EXPECT_TRUE(g.items[0]->kindFlags & GK_X);
    EXPECT_TRUE(g.items[1]->kindFlags & GK_Y) << "the mirror is a function of y";
    EXPECT_GT(Count(kRed), 50);
}

TEST_F(ProgramDraw, DrawGraphInOneColourKeepsTheStoredColours) {
    ASSERT_EQ(Store("y1", "x", 3123, 1, kBlue), 0);
    ASSERT_EQ(DrawGraph(kRed, true, false, nullptr, true, false), 0);
    EXPECT_GT(Count(kRed), 100);
    // The function is stored in blue but no blue pixel appears, as the colour given to DrawGraph
    // takes its place for this drawing.
    EXPECT_EQ(Count(kBlue), 0);
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags{};
    // GetMCSGraph answers 1 when it finds a record and 0 when it does not, unlike the calls around
    // it, for which 0 is success.
    ASSERT_EQ(GetMCSGraph(1, &first, &second, &flags), 1);
    EXPECT_EQ(flags.color, kBlue);
    EXPECT_EQ(graph->lastCommand, 3097);
}

TEST_F(ProgramDraw, AWindowThatCannotBeBroughtUpToDateAnswers135) {
    ASSERT_EQ(Store("y1", "x", 3123, 1, kBlue), 0);
    ASSERT_EQ(DrawGraph(kRed, false, false, nullptr, true, false), 0);
    // The function must be deleted after it was drawn: the window remembers a drawing that it can
    // no longer repeat.
    ASSERT_EQ(BMCSDeleteVariable("system", "y1"), 0);
    // A changed setting makes the window repeat its drawing, which now
    // finds nothing to draw.
    SetGSETUP_FLAG(GSETUP_AXES, 0);
    EXPECT_EQ(CommandPxlOn(10, 20, kRed), 135);
    EXPECT_EQ(Layer(11, 20), 0xFFFF);
}

TEST_F(ProgramDraw, TextOutsideThePlotIsRefused) {
    // Row 0 and column clientRight are outside for text. Unlike CommandPxlOn, which stays quiet,
    // Text reports this with 8.
    EXPECT_EQ(Text(10, 0, "A", kRed), 8);
    EXPECT_EQ(Text(graph->drawEngine->clientRight, 30, "A", kRed), 8);
    EXPECT_EQ(Text(10, 30, "A", kRed), 0);
    EXPECT_GT(Count(kRed), 3);
}

TEST_F(ProgramDraw, GraphTypeCodes) {
    // 0x108 is the kind used for functions of x in the tangent tests below and 0x208 the one for
    // functions of y. A type that has no kind gives 0.
    EXPECT_EQ(GraphTypeConvert(3123), 0x108);
    EXPECT_EQ(GraphTypeConvert(3126), 0x208);
    EXPECT_EQ(GraphTypeConvert(3122), 0);
    EXPECT_EQ(GraphTypeConvert(3135), 0);
}

} // namespace

namespace {

TEST(DrawShadeText, PiecesFollowTheFilledFields) {
    struct Case {
        const char *f1, *f2, *a, *b, *text;
    };
    // Limits are added behind '|' and depend on the lower one: with 0 alone the text ends in
    // "|0<x", with 1 alone the limit is left out, and with both it is "|0<x<1".
    const Case cases[] = {
        {"x", "x^2", "0", "1", "{x,x^2}|0<x<1"},
        {"x", "x^2", "", "", "{x,x^2}"},
        {"x", "x^2", "0", "", "{x,x^2}|0<x"},
        {"x", "x^2", "", "1", "{x,x^2}"},
        {"x", "", "0", "1", "{x,|0<x<1"},
        {"", "x^2", "", "", "{x^2}"},
        {"", "", "0", "1", "{|0<x<1"},
        {"", "", "", "1", ""},
    };
    for (const Case& c : cases) {
        // The strings start as "old" to show which of them are written: an empty field leaves its
        // string as it was.
        QDString f1("old"), f2("old"), a("old"), b("old");
        EXPECT_STREQ(DrawShadeText(c.f1, c.f2, c.a, c.b, &f1, &f2, &a, &b).Text(), c.text) << c.text;
        EXPECT_STREQ(b.Text(), *c.a && *c.b ? c.b : "old") << "x max counts only after x min";
        EXPECT_STREQ(f1.Text(), *c.f1 ? c.f1 : "old");
    }
}

std::vector<std::string> gShadeRounds;
int gShadeRound = 0;
// The script for scriptedShade, one expression for each round. A null ends it, so a test has to
// place one within the three entries.
const char* gShadeExpressions[3] = {};

// Plays the shade dialog. It notes the lower entry as it is on opening and then overwrites it with
// "kept", so the note of the next round tells whether the caller hands the entries back in. The
// test has to set gShadeRound to 0 first.
unsigned short scriptedShade(ShadeEntries& entries) {
    gShadeRounds.push_back(entries.lower.Text());
    const char* next = gShadeExpressions[gShadeRound++];
    if (!next)
        return 1003;
    entries.lower = QDString("kept");
    entries.expression = QDString(next);
    return 1002;
}

TEST_F(ProgramDraw, DrawShadeAsksAgainAfterAnEmptyOrBadExpression) {
    gShadeRounds.clear();
    gShadeRound = 0;
    // The first round answers with an empty expression, the second with an unbalanced bracket, and
    // the third cancels.
    gShadeExpressions[0] = "";
    gShadeExpressions[1] = "{x,(x}";
    gShadeExpressions[2] = nullptr;
    // The hook is shared state that the fixture does not restore, so the test takes it out again
    // right after the message.
    graphModifyDialogHooks().shade = scriptedShade;
    KitMessage m(SignalType(3197), graph, nullptr, 3197);
    graph->Message(m);
    graphModifyDialogHooks().shade = nullptr;
    // Three openings: the first one, one after the empty text and one after the bad text. The
    // second shown message is printed on failure to tell why the rounds went wrong.
    ASSERT_EQ(gShadeRounds.size(), 3u) << (gShown.size() > 1 ? gShown[1] : "");
    EXPECT_EQ(gShadeRounds[1], "kept") << "each round shows the last entries";
    ASSERT_GE(gShown.size(), 1u);
    EXPECT_EQ(gShown[0], "Invalid Syntax");
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags{};
    EXPECT_EQ(GetMCSGraph(1, &first, &second, &flags), 0) << "a text that does not convert is not stored";
}

TEST_F(ProgramDraw, DrawShadeStoresAndDrawsTheShade) {
    gShadeRound = 0;
    // Shades between 0 and x for x from 0 to 2.
    gShadeExpressions[0] = "{0,x}|0<x<2";
    gShadeExpressions[1] = nullptr;
    graphModifyDialogHooks().shade = scriptedShade;
    KitMessage m(SignalType(3197), graph, nullptr, 3197);
    graph->Message(m);
    graphModifyDialogHooks().shade = nullptr;
    EXPECT_TRUE(gShown.empty()) << (gShown.empty() ? "" : gShown[0]);
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags{};
    ASSERT_EQ(GetMCSGraph(1, &first, &second, &flags), 1);
    // The shade is stored as a record of its own type, while lastCommand is 3097 as after an
    // ordinary DrawGraph.
    EXPECT_EQ(flags.type, 3199);
    EXPECT_EQ(graph->lastCommand, 3097);
    EXPECT_GT(Count(0x633F), 20);
}

} // namespace

namespace {

// The command receives the address of a text pointer, not the text itself. The string is taken by
// value, so it can be given its closing zero here and stays alive until the command returns.
int RunCommand(int (*command)(void*), std::string arguments) {
    arguments.push_back(0);
    const char* cursor = arguments.data();
    return command(&cursor);
}

TEST_F(ProgramDraw, ProgramDrawGraphAndClrGraph) {
    EXPECT_EQ(RunCommand(Com_DrawGraph, "x,\xE9\x3D"), 0);
    EXPECT_GT(Count(kRed), 100) << "the colour word colours the graph";
    EXPECT_EQ(graph->drawEngine->count, 1);
    // A second argument has to be a colour word, and there may be just one of them; a number or a
    // second colour word gives 8.
    EXPECT_EQ(RunCommand(Com_DrawGraph, "x,1"), 8);
    EXPECT_EQ(RunCommand(Com_DrawGraph, "x,\xE9\x3D,\xE9\x3D"), 8);
    EXPECT_EQ(RunCommand(Com_ClrGraph, ""), 0);
    EXPECT_EQ(graph->drawEngine->count, 0);
    EXPECT_EQ(Count(kRed), 0);
    // ZAuto succeeds even though ClrGraph has left no graph to fit.
    EXPECT_EQ(RunCommand(Com_ZAuto, ""), 0);
}

TEST_F(ProgramDraw, ProgramShadeAndInverse) {
    // The blank after the comma is not part of the shade's text.
    EXPECT_EQ(RunCommand(Com_DrawShade, "0, x,0,2,1,\xE9\x3D"), 0);
    GraphDraw& g = *graph->drawEngine;
    ASSERT_EQ(g.count, 1);
    // The item's text holds the two functions alone; the limits 0 and 2 are not part of it.
    EXPECT_STREQ(g.items[0]->text, "{0,x}");
    EXPECT_GT(Count(kRed), 20);
    EXPECT_EQ(RunCommand(Com_ClrGraph, ""), 0);

    EXPECT_EQ(RunCommand(Com_Inverse, "2"), 16) << "no function 2";
    ASSERT_EQ(Store("y2", "x^2", 3123, 1, kBlue), 0);
    EXPECT_EQ(RunCommand(Com_Inverse, "2,\xE9\x3D"), 0);
    // The function and its mirror. The shade drawn earlier no longer counts, since ClrGraph
    // removed it.
    ASSERT_EQ(g.count, 2);
    EXPECT_TRUE(g.items[1]->kindFlags & GK_Y);
    EXPECT_GT(Count(kRed), 50) << "the mirror in the colour word's colour";
    // A value outside the x range is refused before anything is drawn.
    EXPECT_EQ(RunCommand(Com_TangentLine, "2,1000"), 16);
    EXPECT_EQ(g.count, 2);
}

} // namespace

namespace {

TEST_F(ProgramDraw, PrimitiveLimitsAndWidths) {
    GraphDraw& g = *graph->drawEngine;
    // Column clientLeft - 1 is still accepted and clientRight is already refused, which agrees
    // with the shift of one column that CommandPxlOn shows.
    EXPECT_EQ(CommadPlot1Px(g.clientLeft - 1, 10, graph, kRed, 1, 0), 0);
    EXPECT_EQ(CommadPlot1Px(g.clientRight, 10, graph, kRed, 1, 0), 16);
    EXPECT_EQ(CommadPlot1Px(g.clientRight, 10, graph, kRed, 0, 0), 0) << "not strict: refused quietly";
    // Of the three calls above one has drawn; the two refused ones left the layer alone.
    EXPECT_EQ(Count(kRed), 1);
    EXPECT_EQ(CommadPlot(g.clientRight + 1, 10, graph, kRed, 1, 0), 16);
    obcd off = V("1E50"), zero = V("0");
    EXPECT_EQ(CommadCircle(zero, zero, off, graph, kRed, 1), 16) << "a radius wider than any window";
    EXPECT_EQ(CommadCircle(zero, zero, zero, graph, kRed, 1), 16) << "no radius";

    // Horizontal lines: one row with both shifts off, three rows without.
    obcd x1 = V("-3"), x2 = V("3"), y = V("1");
    EXPECT_EQ(CommadLine(x1, y, x2, y, graph, kBlue, 1, true, true), 0);
    // Counted before the wide line is drawn, because that line runs over the same place and covers
    // these pixels.
    const int thin = Count(kBlue);
    EXPECT_EQ(CommadLine(x1, y, x2, y, graph, 0x0660, 1, false, false), 0);
    // Three rows of the same length would give three times the thin count; the 6 leaves room for
    // small differences at the ends.
    EXPECT_GE(Count(0x0660), 3 * thin - 6);
}

TEST_F(ProgramDraw, TheThreeEquationSettings) {
    obcd x = V("2");
    // The entry line is emptied and the pen mode noted, so that setting 0 can be shown to change
    // neither.
    graph->entryLine->DataSet("");
    const int mode = graph->penMode;
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 0);
    ASSERT_EQ(CommandVertical(x, kRed), 0);
    EXPECT_EQ(graph->entryLine->Length(), 0);
    EXPECT_EQ(graph->penMode, mode);
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 1);
    ASSERT_EQ(CommandVertical(x, kRed), 0);
    EXPECT_STREQ(graph->entryLine->GetText(), "x=2");
    // Setting 1 writes the equation without starting a step, so the pen mode stays as it was.
    EXPECT_EQ(graph->penMode, mode) << "the equation shows at once";
    obcd cx = V("0"), cy = V("0"), r = V("1");
    ASSERT_EQ(CommandCircle(cx, cy, r, kRed), 0);
    // Only parts of the equation are checked: an x^2 term and the squared radius, 1^2 = 1.
    const std::string circle = graph->entryLine->GetText();
    EXPECT_NE(circle.find("x^2"), std::string::npos) << circle;
    EXPECT_NE(circle.find("=1"), std::string::npos) << circle;
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 2);
    ASSERT_EQ(CommandCircle(cx, cy, r, kRed), 0);
    // In setting 2 the circle has its own waiting step, different from the kSketchVerticalStep of
    // a vertical line.
    EXPECT_EQ(graph->penMode, kSketchCircleStep);
}

// plotTest and pxlTest read the open graph window: 0 unset, 1 black, 2..7
// the colour of a set pixel, error 16 outside the graph, error 21 once the
// window is gone.
TEST_F(ProgramDraw, PlotTestAndPxlTestReadTheGraphWindow) {
    ASSERT_EQ(CommandPxlOn(10, 20, kRed), 0);
    obcd x = V("3"), y = V("2");
    ASSERT_EQ(CommandPlotOn(x, y, 0x0000), 0);
    // The column clientRight is known only at run time, so this input is put together here. It is
    // the first column that pxlTest refuses.
    const std::string right = "pxlTest(" + std::to_string(graph->drawEngine->clientRight) + ",20)";
    // The four neighbours of the set pixel must read 0. They also show that pxlTest shifts columns
    // as CommandPxlOn does: without the shift, column 10 would read an unset pixel and column 11
    // would answer 3. The arguments are evaluated first, so 6/2 reads the point at 3, and a name
    // without a value gives 43.
    const struct {
        std::string input;
        const char* expected;
    } rows[] = {
        {"pxlTest(10,20)", "3"},
        {"pxlTest(11,20)", "0"},
        {"pxlTest(9,20)", "0"},
        {"pxlTest(10,21)", "0"},
        {"pxlTest(10,19)", "0"},
        {right, "error 16"},
        {"pxlTest(-5,20)", "error 16"},
        {"pxlTest(10,5000)", "error 16"},
        {"plotTest(3,2)", "1"},
        {"plotTest(6/2,2)", "1"},
        {"plotTest(-3,-2)", "0"},
        {"plotTest(3,-2)", "0"},
        {"plotTest(1000,2)", "error 16"},
        {"plotTest(3,-1000)", "error 16"},
        {"plotTest(a,2)", "error 43"},
    };
    for (const auto& r : rows) EXPECT_EQ(Eval(r.input.c_str()), r.expected) << r.input;

    ASSERT_EQ(CommandPxlOff(10, 20), 0);
    EXPECT_EQ(Eval("pxlTest(10,20)"), "0") << "a pixel turned off again";

    // Resetting the toolkit takes the window away, so this has to be the last part of the test;
    // graph no longer points to anything after it.
    kit.reset();
    EXPECT_EQ(Eval("pxlTest(10,20)"), "error 21");
    EXPECT_EQ(Eval("plotTest(3,2)"), "error 21");
}

} // namespace

namespace {

// The clear requests of other applications reach the graph window as a
// settings-changed message it takes in its own turn: a table plot is
// dropped, any other drawing stays; without a graph window the background
// picture's names are removed directly.
TEST_F(ProgramDraw, ClearRequestsArePostedToTheGraphWindow) {
    struct Case {
        unsigned short lastCommand;
        bool cleared;
    };
    // The commands 3110 and 3183 stand for table plots, which are cleared, and 3097 for an
    // ordinary drawing, which stays.
    for (const Case c : {Case{3110, true}, Case{3183, true}, Case{3097, false}}) {
        ASSERT_EQ(DrawGraph(kRed, false, false, "x", true, false), 0);
        // Each case draws the same graph and then overwrites the command that the window
        // remembers, since that alone decides whether the request clears.
        graph->lastCommand = c.lastCommand;
        // Empties the queue, so that the messages counted below come from GraphClearScreen.
        kit->Drain();
        GraphClearScreen();
        EXPECT_EQ(graph->drawEngine->count, 1) << "nothing happens before the window's turn";
        int posted = 0;
        for (const KitMessage& m : kit->Drain()) {
            if (m.type != 3841)
                continue;
            ++posted;
            EXPECT_EQ(m.target, graph);
            EXPECT_EQ(m.data, 1914);
            // The drained message is delivered by hand; this is the window's turn, and the graph
            // goes now and not before.
            graph->Message(m);
        }
        EXPECT_EQ(posted, 1);
        EXPECT_EQ(graph->drawEngine->count, c.cleared ? 0 : 1) << c.lastCommand;
        EXPECT_EQ(Count(kRed) == 0, c.cleared) << c.lastCommand;
        EXPECT_EQ(graph->lastCommand, c.cleared ? 0 : c.lastCommand);
        // An uncleared case leaves its graph and pixels behind, and the next one expects to count
        // from nothing.
        graph->drawEngine->DeleteAllGraph();
        graph->drawEngine->ClearScreen();
    }

    kit->Drain();
    GraphClearBackground();
    const std::vector<KitMessage> posted = kit->Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].type, 3841);
    EXPECT_EQ(posted[0].data, 1955);

    const char folder[] = "pics";
    ASSERT_EQ(BMCSCreateVariable("system", "PICT_FLD", 5, 264, nullptr), 0);
    // sizeof includes the closing zero, so five bytes are written for "pics".
    ASSERT_EQ(BMCSOverWriteData("system", "PICT_FLD", 0, sizeof folder, folder), 0);
    ASSERT_EQ(BMCSCreateVariable("system", "PICT_FIL", 5, 264, nullptr), 0);
    // From here on there is no graph window to post to, so the same call has to delete the two
    // variables itself; a search that answers other than 0 did not find them.
    kit.reset();
    GraphClearBackground();
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    EXPECT_NE(BMCSSearchVariable("system", "PICT_FLD", &type, &entry, &data, &size), 0);
    EXPECT_NE(BMCSSearchVariable("system", "PICT_FIL", &type, &entry, &data, &size), 0);
}

} // namespace

namespace {

// Inverse by set-up flag 26: the mirror alone, its equation at once on the
// entry line, or "Inverse" shown while the equation waits for EXE.
TEST_F(ProgramDraw, InverseShowsItsEquationByTheStepSetting) {
    ASSERT_EQ(Store("y2", "x^2", 3123, 1, kBlue), 0);
    struct Case {
        int display;
        const char* entry;
        bool waits;
    };
    // With y2 = x^2 the mirror is x = y^2. Setting 0 shows nothing, 1 puts that text on the entry
    // line, and 2 leaves the line empty and waits.
    for (const Case c : {Case{0, "", false}, Case{1, "x=y^2", false}, Case{2, "", true}}) {
        SetGSETUP_FLAG(GSETUP_SKETCH_MODE, c.display);
        // Removes a prompt that is still showing, so that formulaLines tells about this case
        // alone.
        graph->RemoveFormulaPrompts();
        ASSERT_EQ(Inverse(2, kRed), 0) << c.display;
        // GetText may give null for an empty line, so null is treated as an empty string here.
        const char* shown = graph->entryLine->GetText();
        EXPECT_STREQ(shown ? shown : "", c.entry) << c.display;
        EXPECT_EQ(graph->penMode == GraphWindow::SelectGraph, c.waits) << c.display;
        EXPECT_EQ(graph->formulaLines > 0 && std::string(graph->formulaLine[0].Text()) == GetLangText(697), c.waits)
            << c.display;
        if (c.waits) {
            // EXE ends the waiting step.
            KitMessage exe(31, graph, nullptr, 13);
            graph->Message(exe);
            EXPECT_NE(graph->penMode, GraphWindow::SelectGraph);
        }
        // Ends what the case left open and drops its graphs, so that the next setting starts
        // without them; y2 itself stays stored.
        graph->CloseEvent(0, true, false, false);
        graph->drawEngine->DeleteAllGraph();
    }
}

} // namespace

namespace {

// The line through a graph's point: its kind and two of its values.
TEST_F(ProgramDraw, TangentAndNormalLinesThroughThePoint) {
    struct Case {
        unsigned kind;
        const char *first, *second, *value;
        bool tangent;
        int status;
        unsigned short lineKind;
        double at0, at1;  // y at x = 0 and 1 (x = ... lines: the x)
    };
    const Case cases[] = {
        {0x108, "x^2", "", "3", true, 0, 0x108, -9, -3},
        {0x108, "x^2", "", "3", false, 0, 0x108, 9.5, 9.5 - 1.0 / 6},
        {0x108, "x^2", "", "0", true, 0, 0x108, 0, 0},
        {0x108, "x^2", "", "0", false, 0, 0x208, 0, 0},
        {0x108, "x^(1/3)", "", "0", true, 0, 0x208, 0, 0},
        {0x208, "y^2", "", "0", true, 0, 0x208, 0, 0},
        {0x208, "y^2", "", "1", true, 0, 0x108, 0.5, 1},
        {0x409, "cos(t)", "sin(t)", "0", true, 0, 0x208, 1, 1},
        {0x108, "1/x", "", "0", true, 18, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TangentPoint point;
        const std::string label = std::string(c.first) + " at " + c.value;
        ASSERT_EQ(TangentPointOf(c.kind, c.first, c.second, V(c.value), point), c.status) << label;
        // Without a point there is no line to check, so a refused case ends here.
        if (c.status)
            continue;
        unsigned short kind = 0;
        const std::string text = TangentLineText(point, c.tangent, &kind);
        ASSERT_FALSE(text.empty()) << label;
        EXPECT_EQ(kind, c.lineKind) << label << ": " << text;
        obcd y0, y1;
        // The line is checked by its values, not by its spelling: the text is bracketed and
        // evaluated under the condition x=0, then x=1. The text of a vertical line contains no x,
        // so both give the same number.
        ASSERT_EQ(ExecuteToOBCD(("(" + text + ")|x=0").c_str(), y0, 1), 0) << text;
        ASSERT_EQ(ExecuteToOBCD(("(" + text + ")|x=1").c_str(), y1, 1), 0) << text;
        EXPECT_NEAR(NormalOBCDToDouble_(&y0), c.at0, 1e-9) << label << ": " << text;
        EXPECT_NEAR(NormalOBCDToDouble_(&y1), c.at1, 1e-9) << label << ": " << text;
    }
}

TEST_F(ProgramDraw, TangentLineDrawsTheLineAndShowsItsEquation) {
    ASSERT_EQ(Store("y1", "x^2", 3123, 1, kBlue), 0);
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 1);
    obcd x = V("1");
    ASSERT_EQ(TangentLine(1, x, kRed), 0);
    GraphDraw& g = *graph->drawEngine;
    ASSERT_EQ(g.count, 2) << "the function and its tangent";
    EXPECT_TRUE(g.items[1]->kindFlags & GK_X);
    EXPECT_GT(Count(kRed), 100);
    const char* shown = graph->entryLine->GetText();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::string(shown).substr(0, 2), "y=") << shown;

    // y = x^2 at 1: the tangent y = 2x - 1, worked out from the traced point.
    obcd at2;
    // The first two characters, "y=", are skipped to leave the right side, which at x = 2 is 2*2 -
    // 1 = 3.
    ASSERT_EQ(ExecuteToOBCD(("(" + std::string(shown + 2) + ")|x=2").c_str(), at2, 1), 0) << shown;
    EXPECT_NEAR(NormalOBCDToDouble_(&at2), 3, 1e-6) << shown;
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode) << "the point stays traced";

    // Ends the trace and removes both graphs, so the count of 2 below means the function and its
    // normal, drawn anew.
    graph->CloseEvent(0, true, false, false);
    g.DeleteAllGraph();
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, 2);
    ASSERT_EQ(NormalLine(1, x, kRed), 0);
    EXPECT_EQ(g.count, 2);
    // The normal waits on its point for the EXE that shows its equation.
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
    ASSERT_NE(g.coordRecord, nullptr);
    // stepFlag 1 marks the traced point as still owing its equation; until EXE the entry line has
    // to stay empty.
    EXPECT_EQ(g.coordRecord->stepFlag, 1);
    const char* waiting = graph->entryLine->GetText();
    EXPECT_EQ(std::string(waiting ? waiting : ""), "");
    KitMessage exe(31, graph->bitmapWindow, nullptr, 13);
    graph->bitmapWindow->Message(exe);
    // EXE may post further messages, so the queue is worked off before the entry line is read.
    kit->queue->Flush();
    const std::string normal = graph->entryLine->GetText();
    ASSERT_EQ(normal.substr(0, 2), "y=") << normal;
    obcd at3;
    ASSERT_EQ(ExecuteToOBCD(("(" + normal.substr(2) + ")|x=3").c_str(), at3, 1), 0) << normal;
    EXPECT_NEAR(NormalOBCDToDouble_(&at3), 0, 1e-6) << normal << ": y = (3 - x)/2";
    EXPECT_EQ(g.count, 2) << "the second EXE draws nothing more";
    ASSERT_EQ(Store("y3", "1/x", 3123, 1, kBlue), 0);
    graph->CloseEvent(0, true, false, false);
    obcd zero = V("0");
    // 1/x has no value at 0, so the command answers with the same 18 that TangentPointOf gives for
    // this function.
    EXPECT_EQ(TangentLine(3, zero, kRed), 18);
}

} // namespace
