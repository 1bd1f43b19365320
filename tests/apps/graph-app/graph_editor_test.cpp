// The graph editor as the Graph&Table application opens it: lines typed and
// confirmed, check boxes, sheets, types, styles and errors at the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphLineDialogs.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using graphtest::U;

// The list is a function-local static because RecordError is a plain function and cannot reach
// fixture members. It outlives a single test, so SetUp clears it, and a test that counts errors in
// several stages clears it again between them.
std::vector<std::string>& ShownErrors() {
    static std::vector<std::string> shown;
    return shown;
}

// Takes the place of the error window and adds one entry per call, so the size of the list is the
// number of errors shown. Null text is kept as an empty entry, since a std::string must not be
// built from a null pointer.
int RecordError(const char*, const char* text, bool) {
    ShownErrors().push_back(text ? text : "");
    return 1002;
}

std::string Text(TabArrowMathWindowQD* w) { return w->GetMathWindow()->GetRawText(false).Text(); }

// Starts the application on a test toolkit and drives it through messages and keys. The window
// pointers are borrowed from the running application. A test that calls GraphFunctionChanged must
// fetch book from the editor again before it uses Line.
class GraphEditor : public graphtest::GraphAppTest {
protected:
    // The recorder is installed before the application starts, so that errors during start-up are
    // caught too. A failed ASSERT here keeps the test body from running, but TearDown still runs.
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        ShownErrors().clear();
        previousPresenter = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_GRAPHT(kit->pm);
        Deliver();
        // There is no break, so if the list held several main frames the last one would be taken.
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        editor = dynamic_cast<GraphEditorWindow*>(frame->BaseWindow());
        ASSERT_NE(editor, nullptr);
        book = editor->Notebook();
        ASSERT_NE(book, nullptr);
    }
    // The dialog hooks and the error presenter are global, so they are put back for the next test.
    // The toolkit goes first, while RecordError is still installed, so an error raised during
    // shutdown is recorded as well.
    void TearDown() override {
        graphLineDialogHooks() = GraphLineDialogHooks();
        kit.reset();
        SetErrorWindowPresenter(previousPresenter);
        GraphAppTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }
    // Line numbers count from 1 as in the labels, while the notebook counts from 0. The number is
    // relative to the sheet shown: on the third sheet Line(1) is y41.
    LineControl* Line(int i) { return book->Line(i - 1); }
    // The focus belongs to the inner math window, not to the control around it. Focused compares
    // with the same inner window.
    void Focus(TabArrowMathWindowQD* w) {
        kit->pm->MoveFocusTree(w->GetMathWindow());
        Deliver();
    }
    void Type(const char* text) {
        kitedit::Type(*kit, text);
        Deliver();
    }
    void Exe() {
        kitedit::Key(*kit, 13);
        Deliver();
    }
    bool Focused(TabArrowMathWindowQD* w) { return kit->pm->inputThing == w->GetMathWindow(); }
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    _GRAPHTYPE Flags(const char* name) {
        _GRAPHTYPE flags;
        EXPECT_EQ(ReadGraphFlags(U(name), &flags), 0) << name;
        return flags;
    }
    // The message goes straight to the editor, whichever window is active. Deliver then handles
    // whatever the command has queued, so the caller sees the finished state.
    void Command(unsigned short code) {
        KitMessage m(SignalType(code), editor, nullptr, code);
        editor->Message(m);
        Deliver();
    }

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    GraphEditorWindow* editor = nullptr;
    GraphNoteBook* book = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
};

TEST_F(GraphEditor, OpensOnTheCurrentSheetWithTwentyEmptyLines) {
    ASSERT_EQ(book->LineCount(), 20);
    EXPECT_STREQ(Line(1)->Label(), "y1:");
    EXPECT_STREQ(Line(20)->Label(), "y20:");
    EXPECT_EQ(Line(2)->Colour(), 0xF986);
    const std::string word = GetLang(774);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(std::string(book->tabTexts[k]), word + std::to_string(k + 1));
}

TEST_F(GraphEditor, ExeStoresTheLineChecksItAndMovesOn) {
    Focus(Line(1)->FirstWindow());
    Type("sin(x)");
    // The label changes from a colon to an equals sign as soon as the line has contents, before
    // anything is stored.
    EXPECT_STREQ(Line(1)->Label(), "y1=");
    Exe();
    EXPECT_TRUE(ShownErrors().empty()) << ShownErrors().front();
    EXPECT_TRUE(Line(1)->IsChecked());
    const _GRAPHTYPE flags = Flags("y1");
    EXPECT_EQ(flags.type, 3123);
    EXPECT_EQ(flags.checked, 1);
    EXPECT_EQ(flags.color, 0x633F);
    EXPECT_TRUE(Focused(Line(2)->FirstWindow()));

    // A line that does not parse shows its error and stays where it is.
    Type("x+");
    Exe();
    ASSERT_EQ(ShownErrors().size(), 1u);
    // The error number is mapped to a language text number first, so the comparison holds for
    // whichever language is set.
    EXPECT_EQ(ShownErrors()[0], GetLang(GetLanNoFromErrorNo(2)));
    EXPECT_FALSE(Line(2)->IsChecked());
    EXPECT_FALSE(Exists("y2"));
    EXPECT_TRUE(Focused(Line(2)->FirstWindow()));

    // Leaving the sheet is refused while a line does not save.
    ShownErrors().clear();
    // One tab width plus 2 pixels from the left edge falls in the second tab. The result 0 means
    // the click was refused, and the page must stay at 0.
    EXPECT_EQ(book->CheckTabClick(KitPoint(static_cast<short>(book->fullRect.left + book->tabWidth + 2),
                                           static_cast<short>(book->fullRect.top + 3))),
              0);
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_EQ(ShownErrors().size(), 1u);

    // The last line of the sheet leaves the focus in the editor.
    Focus(Line(20)->FirstWindow());
    Type("x");
    Exe();
    EXPECT_TRUE(Line(20)->IsChecked());
    EXPECT_FALSE(Focused(Line(1)->FirstWindow()));
}

TEST_F(GraphEditor, ClearingALineDeletesItsFunction) {
    ASSERT_EQ(Store("y3", "x^2", 3123, 1, 0x001F, LINE_THICK), 0);
    // Store writes the function without going through the editor, so the lines show it only after
    // a refresh.
    Command(kCommandRefreshEditor);
    LineControl* line = Line(3);
    EXPECT_STREQ(line->Label(), "y3=");
    EXPECT_TRUE(line->IsChecked());
    EXPECT_EQ(line->Colour(), 0x001F);
    EXPECT_EQ(line->LineType(), LINE_THICK);
    Focus(line->FirstWindow());
    line->FirstWindow()->GetMathWindow()->SelectAll();
    kitedit::Key(*kit, 127); // delete the selection
    Deliver();
    line->FirstWindow()->GetMathWindow()->SetMathObject(QDString(""), false);
    // The line updates its label, check mark and stored function when it handles this message. It
    // is sent by hand once the field is certainly empty.
    KitMessage changed(MathMsgContentsChanged, line, line->FirstWindow()->GetMathWindow());
    line->Message(changed);
    EXPECT_STREQ(line->Label(), "y3:");
    EXPECT_FALSE(line->IsChecked());
    // The stored colour 0x001F is dropped with the function, and the line returns to the default
    // of the third position.
    EXPECT_EQ(line->Colour(), 0x0660);
    EXPECT_FALSE(Exists("y3"));
}

TEST_F(GraphEditor, CheckBoxFollowsTheStoredFunction) {
    ASSERT_EQ(Store("y1", "x", 3123, 0), 0);
    Command(kCommandRefreshEditor);
    LineControl* line = Line(1);
    const short y = static_cast<short>((line->fullRect.top + line->fullRect.bottom) / 2);
    // The check box begins 2 pixels from the line's left edge, so 4 pixels in lands on it. The
    // sums are of type int and need the cast back to short.
    kitedit::Tap(*kit, static_cast<short>(line->fullRect.left + 4), y);
    EXPECT_TRUE(line->IsChecked());
    EXPECT_EQ(Flags("y1").checked, 1);
    kitedit::Tap(*kit, static_cast<short>(line->fullRect.left + 4), y);
    EXPECT_EQ(Flags("y1").checked, 0);
    // An empty line cannot be checked.
    LineControl* empty = Line(2);
    empty->SetChecked(1);
    EXPECT_FALSE(empty->IsChecked());
}

TEST_F(GraphEditor, SheetsSaveBeforeSwitching) {
    Focus(Line(1)->FirstWindow());
    Type("x+1");
    // Not confirmed: the sheet change stores it.
    const KitPoint tab3(static_cast<short>(book->fullRect.left + 2 * book->tabWidth + 2),
                        static_cast<short>(book->fullRect.top + 3));
    // Two tab widths plus 2 pixels is the third tab, which is sheet index 2. With 20 lines a
    // sheet, its first line is 2 * 20 + 1 = 41.
    EXPECT_EQ(book->CheckTabClick(tab3), 1);
    EXPECT_EQ(Sheet(), 2);
    EXPECT_TRUE(Exists("y1"));
    EXPECT_STREQ(Line(1)->Label(), "y41:");
    Focus(Line(1)->FirstWindow());
    Type("x");
    Exe();
    EXPECT_TRUE(Exists("y41"));
}

TEST_F(GraphEditor, LongExpressionsAreShownCutButKeptWhole) {
    std::string text = "x";
    // The text grows from 1 character by 2 at a time and stops at 621, well above the 500
    // characters the field shows.
    while (text.size() < 620)
        text += "+x";
    ASSERT_EQ(Store("y2", text.c_str(), 3123, 1), 0);
    Command(kCommandRefreshEditor);
    EXPECT_EQ(Text(Line(2)->FirstWindow()).size(), 500u);
    // Saving must not write the shortened text of the field back over the stored function, or the
    // last 121 characters would be lost.
    ASSERT_EQ(book->SaveFunction(false, true), 0);
    const unsigned char* first = nullptr;
    // Success is 1 here, unlike the 0 that Store and SaveFunction give.
    ASSERT_EQ(GetMCSGraph(2, &first, nullptr, nullptr), 1);
    EXPECT_EQ(std::string(ConvertToAscii(first).Text()), text);
}

TEST_F(GraphEditor, TypesOfNewLinesAndOfStoredOnes) {
    Command(3124);
    // The setup flag holds a small index and not the command code: 3124 gives 1 and 3199 gives 12.
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE), 1);
    EXPECT_STREQ(Line(1)->Label(), "xt1:");
    EXPECT_EQ(Line(1)->SecondLabel(), "yt1:");
    ASSERT_NE(Line(1)->SecondWindow()->parent, nullptr);
    // Down goes from x(t) to y(t) of the same line, up comes back.
    Focus(Line(1)->FirstWindow());
    kitedit::Key(*kit, 607);
    Deliver();
    EXPECT_TRUE(Focused(Line(1)->SecondWindow()));
    kitedit::Key(*kit, 606);
    Deliver();
    EXPECT_TRUE(Focused(Line(1)->FirstWindow()));

    Command(3199);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE), 12);
    // The literal is split because a hex escape takes in every hex digit that follows. Written in
    // one piece, the digit 1 would become part of the second escape.
    EXPECT_STREQ(Line(1)->Label(), "\xED\xB9" "1:");
    Command(3127);
    EXPECT_EQ(Line(4)->LineType(), LINE_DOTTED);
    Command(3123);
    EXPECT_EQ(Line(4)->LineType(), LINE_NORMAL);

    // A stored function moves within its family through the type dialog.
    ASSERT_EQ(Store("y5", "x", 3123, 1), 0);
    Command(kCommandRefreshEditor);
    // The hook answers in place of the dialog. It checks that the line offers its present type,
    // and its choice is expected to reach the stored flags.
    graphLineDialogHooks().typeChange = [](short code, short* chosen) {
        EXPECT_EQ(code, 3123);
        *chosen = 3129;
        return 1002;
    };
    LineControl* line = Line(5);
    const short y = static_cast<short>((line->fullRect.top + line->fullRect.bottom) / 2);
    // Five pixels to the left of the expression field is the relation sign at the end of the
    // label, and a tap there opens the type dialog.
    kitedit::Tap(*kit, static_cast<short>(line->FirstWindow()->fullRect.left - 5), y);
    EXPECT_STREQ(line->Label(), "y5<");
    EXPECT_EQ(Flags("y5").type, 3129);
    EXPECT_EQ(Flags("y5").lineType, LINE_DOTTED);

    const short* codes = nullptr;
    // Choices returns the number of codes and points codes at the list, so the last of five is
    // codes[4].
    EXPECT_EQ(TypeChangeDialog::Choices(3126, &codes), 5);
    EXPECT_EQ(codes[4], 3134);
    EXPECT_EQ(TypeChangeDialog::Choices(3199, &codes), 6);
}

TEST_F(GraphEditor, StylePickerWritesColourAndLineStyle) {
    const uint16_t* colours = nullptr;
    ASSERT_EQ(GraphLineColours(&colours), 7);
    // White is the background of the lines, so a function drawn in it could not be seen.
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(colours[i], 0xFFFF);
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    Command(kCommandRefreshEditor);
    graphLineDialogHooks().styleSetting = [](uint16_t, unsigned char, uint16_t* colour, unsigned char* type) {
        *colour = 0xF986;
        *type = LINE_BROKEN;
        return 1002;
    };
    LineControl* line = Line(1);
    const short y = static_cast<short>((line->fullRect.top + line->fullRect.bottom) / 2);
    // Three pixels in from the right edge is the style picture. The choice must reach both the
    // stored flags and the line on screen.
    kitedit::Tap(*kit, static_cast<short>(line->fullRect.right - 3), y);
    EXPECT_EQ(Flags("y1").color, 0xF986);
    EXPECT_EQ(Flags("y1").lineType, LINE_BROKEN);
    EXPECT_EQ(line->Colour(), 0xF986);
}

TEST_F(GraphEditor, RenamingASheet) {
    graphLineDialogHooks().sheetName = [](const char*, std::string* answer) {
        *answer = "Mine";
        return 1002;
    };
    const short x = static_cast<short>(book->fullRect.left + 5), y = static_cast<short>(book->fullRect.top + 3);
    // The first sheet is already the one shown, so a tap on its tab asks for a name instead of
    // switching sheets.
    kitedit::Tap(*kit, x, y);
    Deliver();
    char name[kSheetNameSize];
    GetSheetNameElement("Sheet", 0, name);
    EXPECT_STREQ(name, "Mine");
    EXPECT_STREQ(book->tabTexts[0], "Mine");
    // An empty name gives the default one back.
    graphLineDialogHooks().sheetName = [](const char*, std::string* answer) {
        answer->clear();
        return 1002;
    };
    kitedit::Tap(*kit, x, y);
    Deliver();
    GetSheetNameElement("Sheet", 0, name);
    EXPECT_EQ(std::string(name), std::string(GetLang(774)) + "1");
}

TEST_F(GraphEditor, BuiltInFunctionsAreInsertedWithoutTheirName) {
    Focus(Line(1)->FirstWindow());
    Command(3143);
    // The x after the second escape is not a hex digit, so this literal needs no split.
    EXPECT_EQ(Text(Line(1)->FirstWindow()), "a\xEE\x92x+b");
}

} // namespace

namespace {

// What the user sees of a line: the check box at the left (ticked when the
// function is drawn), the name, the expression and the line style at the right.
TEST_F(GraphEditor, LinesShowCheckBoxNameAndStyleOnScreen) {
    Focus(Line(1)->FirstWindow());
    Type("sin(x)");
    Exe();
    ASSERT_TRUE(Line(1)->IsChecked());
    ASSERT_FALSE(Line(2)->IsChecked());

    // Works out where the box should be from the layout: 2 pixels from the left and centred on the
    // expression field. Rectangle edges are inclusive, hence the size minus 1.
    auto checkBox = [](LineControl* line) {
        const KitRect& f = line->FirstWindow()->fullRect;
        const short mid = static_cast<short>((f.top + f.bottom) / 2);
        const short left = static_cast<short>(line->fullRect.left + 2);
        const short top = static_cast<short>(mid - LineControl::CheckBoxSize / 2);
        return KitRect(left, top, static_cast<short>(left + LineControl::CheckBoxSize - 1),
                       static_cast<short>(top + LineControl::CheckBoxSize - 1));
    };
    auto inside = [](KitRect r) {
        r -= 1;
        return r;
    };
    // Counts the pixels of a one-pixel outline: two full rows, and two columns without their
    // corners. A box of 11 by 11 gives 22 + 18 = 40.
    auto border = [](const KitRect& r) { return 2 * (r.right - r.left + 1) + 2 * (r.bottom - r.top - 1); };
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        const KitRect box = checkBox(Line(k));
        const int dark = kitedit::CountColour(*kit, box, 0x0000);
        const int darkInside = kitedit::CountColour(*kit, inside(box), 0x0000);
        // Taking the inner count from the whole leaves the outline alone, so this holds only if
        // the entire outline is black. What is dark inside is then the tick.
        EXPECT_EQ(dark - darkInside, border(box));
        if (k == 1)
            EXPECT_GT(darkInside, 6);
        else
            EXPECT_EQ(darkInside, 0);
        // The style picture in the line's colour, only for a line that holds a function.
        const KitRect& r = Line(k)->fullRect;
        // A few pixels are left out at both sides so that only the picture itself is counted.
        const KitRect style(static_cast<short>(r.right - LineControl::StylePictureWidth + 3), r.top,
                            static_cast<short>(r.right - 2), r.bottom);
        const int styled = kitedit::CountColour(*kit, style, Line(k)->Colour());
        if (k == 1)
            EXPECT_GT(styled, 10);
        else
            EXPECT_EQ(styled, 0);
    }

    // "y1:" became "y1=" and the expression moved: nothing of the old label
    // or of the old field edge is left between the name and the expression.
    ASSERT_STREQ(Line(1)->Label(), "y1=");
    const KitRect& r = Line(1)->fullRect;
    const short labelEnd = static_cast<short>(r.left + LineControl::CheckBoxSize + 3 +
                                              KitTextThing::TextWidth(Line(1)->Label(), Line(1)->font));
    const KitRect gap(labelEnd, r.top, static_cast<short>(Line(1)->FirstWindow()->fullRect.left + 1), r.bottom);
    // With an empty gap the count below would prove nothing, so the test first makes sure there is
    // at least one column to look at.
    ASSERT_LE(gap.left, gap.right);
    EXPECT_EQ(kitedit::CountColour(*kit, gap, 0xFFFF), (gap.right - gap.left + 1) * (gap.bottom - gap.top + 1));
    // And the line looks the same as when drawn afresh on a blank screen.
    std::vector<uint16_t> shown;
    // The pixels are kept row by row, and the comparison at the end walks them in the same order
    // with a single index.
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            shown.push_back(kit->At(x, y));
    // The right edge is inclusive, so one more gives the length of a row, and y * width + r.left
    // is the first pixel of the line in row y.
    const int width = kit->screen->screenRect.right + 1;
    for (int y = r.top; y <= r.bottom; ++y)
        std::fill_n(kit->screen->Pixels() + static_cast<size_t>(y) * width + r.left, r.right - r.left + 1,
                    static_cast<uint16_t>(0xFFFF));
    kit->Begin();
    // Only this line is drawn, on white. Anything an earlier drawing left behind is in the saved
    // pixels but not in these, and so counts as a difference.
    Line(1)->Draw();
    kit->End();
    size_t i = 0;
    int differ = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            differ += kit->At(x, y) != shown[i++];
    EXPECT_EQ(differ, 0);
}

class ModuleSwitch : public GraphEditor {};

TEST_F(ModuleSwitch, DrawReusesTheGraphWindowBesideTheEditor) {
    QDModuleWindow* graph = frame->BottomWindow();
    ASSERT_NE(dynamic_cast<GraphWindow*>(graph), nullptr);
    Focus(Line(1)->FirstWindow());
    Type("x");
    // The line was typed but not confirmed with EXE, so y1 can exist afterwards only if the
    // command saved the sheet.
    Command(3097);
    EXPECT_TRUE(Exists("y1")) << "the sheet is saved before the graph opens";
    // The same pointer as before shows that the window was reused and not replaced by a new one.
    EXPECT_EQ(frame->BottomWindow(), graph);
    EXPECT_EQ(frame->GetModuleOfType(204), graph);

    // The graph window asked for while it is active is itself.
    frame->ShowWindow(graph, true);
    Deliver();
    ASSERT_EQ(frame->ActiveWindow(), graph);
    EXPECT_EQ(ReplaceModuleWindow(204, nullptr, 0, false), graph);
    EXPECT_EQ(ReplaceModuleWindow(3089, nullptr, 0, false), graph);

    // A line that does not save keeps the graph window from opening.
    ShownErrors().clear();
    frame->ShowWindow(editor, true);
    Focus(Line(2)->FirstWindow());
    Type("x+");
    // The false result says that the graph was not opened, and the one recorded error is the
    // reason given to the user.
    EXPECT_FALSE(editor->SaveAndOpen(3097));
    EXPECT_EQ(ShownErrors().size(), 1u);
}

TEST_F(ModuleSwitch, AnUncheckedLineIsNotDrawnAgain) {
    auto* graph = dynamic_cast<GraphWindow*>(frame->BottomWindow());
    ASSERT_NE(graph, nullptr);
    Focus(Line(1)->FirstWindow());
    Type("sin(x)");
    Exe();
    ASSERT_TRUE(Line(1)->IsChecked());
    Command(3097);
    // Only checked functions count, so the number is 1 here and 0 once the box has been unticked.
    EXPECT_EQ(graph->drawEngine->count, 1);
    EXPECT_TRUE(ShownErrors().empty());

    // A tap on the check box unchecks the line; drawing again says that
    // nothing is checked.
    frame->ShowWindow(editor, true);
    Deliver();
    ASSERT_EQ(frame->ActiveWindow(), editor);
    const KitRect& r = Line(1)->fullRect;
    // A tap is a press and a release at the same point, handed directly to the line. The casts
    // give both list entries one type, which the loop needs.
    for (unsigned short type : {static_cast<unsigned short>(MsgPointerDown), static_cast<unsigned short>(MsgPointerUp)}) {
        KitMessage m(type, Line(1), nullptr);
        m.point = KitPoint(static_cast<short>(r.left + 8), static_cast<short>((r.top + r.bottom) / 2));
        Line(1)->Message(m);
        Deliver();
    }
    ASSERT_FALSE(Line(1)->IsChecked());
    Command(3097);
    EXPECT_EQ(graph->drawEngine->count, 0);
    ASSERT_EQ(ShownErrors().size(), 1u);
}

TEST_F(ModuleSwitch, CodesWantTheirWindows) {
    struct Case {
        short code;
        int type, kind;
    };
    const Case cases[] = {{204, 204, 204},   {3097, 204, 204},  {3000, 204, 3000}, {222, 204, 3001},
                          {3002, 204, 3002}, {3102, 205, 205},  {3198, 205, 0},    {3003, 205, 3003},
                          {208, 208, 0},     {3204, 208, 0},    {3103, 218, 0},    {3150, 0, 0}};
    for (const Case& c : cases) {
        // No case expects -1, so a result the function fails to write is noticed. Code 3150 has no
        // window, and must still set both results to 0.
        int type = -1, kind = -1;
        ReplaceModuleWindowWants(c.code, &type, &kind);
        EXPECT_EQ(type, c.type) << c.code;
        EXPECT_EQ(kind, c.kind) << c.code;
    }
}

} // namespace

namespace {

class EditorNotices : public GraphEditor {};

TEST_F(EditorNotices, ChangedFunctionsRebuildTheEditor) {
    ASSERT_EQ(Store("y7", "x^3", 3123, 1, 0x0660), 0);
    // Storing alone does not touch the editor. Its labels change only after GraphFunctionChanged.
    EXPECT_STREQ(Line(7)->Label(), "y7:");
    GraphFunctionChanged(1);
    book = editor->Notebook();
    ASSERT_NE(book, nullptr);
    EXPECT_STREQ(Line(7)->Label(), "y7=");
    EXPECT_TRUE(Line(7)->IsChecked());

    // A function stored on another sheet by a program shows that sheet.
    ASSERT_EQ(Store("y45", "x", 3123, 1), 0);
    // With 20 functions a sheet, y45 lies on index (45 - 1) / 20 = 2, as the fifth line there.
    // Store already moves the current sheet, and the editor follows at the notice.
    EXPECT_EQ(Sheet(), 2);
    GraphFunctionChanged(1);
    book = editor->Notebook();
    EXPECT_EQ(book->currentPage, 2);
    EXPECT_STREQ(Line(5)->Label(), "y45=");
}

TEST_F(EditorNotices, ClearAllEmptiesEverySheet) {
    ASSERT_EQ(Store("y3", "x", 3123, 1), 0);
    ASSERT_EQ(Store("y64", "x", 3123, 1), 0);
    ASSERT_EQ(SetSheetNameElement("Sheet", 2, "Mine"), 0);
    // The type is moved away from 3123 first, so that the check further down shows it was reset.
    Command(3124);
    // The notebook itself handles this message, so it is sent there and not through Command, which
    // addresses the editor.
    KitMessage clear(SignalType(1914), book, editor, 1914);
    book->Message(clear);
    Deliver();
    EXPECT_FALSE(Exists("y3"));
    EXPECT_FALSE(Exists("y64"));
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_EQ(book->CurrentType(), 3123);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(std::string(Line(i)->Label()), "y" + std::to_string(i) + ":");
    char name[kSheetNameSize];
    GetSheetNameElement("Sheet", 2, name);
    // The name "Mine" is gone too. The default name counts from 1, so index 2 ends in 3.
    EXPECT_EQ(std::string(name), std::string(GetLang(774)) + "3");
}

} // namespace

namespace {

class GraphStatus : public GraphEditor {};

TEST_F(GraphStatus, FieldsFollowAndSwitchTheModes) {
    GraphStatusBar bar(0);
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    // The flag was set directly, so the bar has to be told to read it again.
    bar.UpdateStatus();
    EXPECT_STREQ(bar.FieldText(GraphStatusBar::FieldAngle), GetLang(68));
    EXPECT_STREQ(bar.FieldText(GraphStatusBar::FieldResult), GetLang(76));
    // Pressing the angle field cycles Deg, Gra, Rad.
    const unsigned short press = SignalType(GraphStatusBar::FieldAngle, 8);
    std::string seen[3];
    for (std::string& text : seen) {
        bar.Message(KitMessage(press, &bar, nullptr, 0));
        // The text is copied into a string, because the next press changes what the field shows.
        text = bar.FieldText(GraphStatusBar::FieldAngle);
    }
    EXPECT_EQ(seen[0], GetLang(67));
    EXPECT_EQ(seen[1], GetLang(1526));
    EXPECT_EQ(seen[2], GetLang(68));

    bar.PointStatusBar();
    EXPECT_TRUE(bar.IsPointForm());
    // In point form the field gives a null pointer and not an empty text.
    EXPECT_EQ(bar.FieldText(GraphStatusBar::FieldAngle), nullptr);
    bar.DefaultStatusBar();
    EXPECT_FALSE(bar.IsPointForm());
    EXPECT_STREQ(bar.FieldText(GraphStatusBar::FieldAngle), GetLang(68));

    GraphStatusBar stat(1);
    // The expected text depends on the flag found at run time: text 114 when it is 0, otherwise an
    // empty text, but not null.
    EXPECT_STREQ(stat.FieldText(GraphStatusBar::FieldAuto), GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 0 ? GetLang(114) : "");
}

} // namespace
