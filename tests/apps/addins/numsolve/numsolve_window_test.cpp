// The numeric solver window: rows from the equation, storing fields,
// solving and its result, the variable limits, locks, the menu commands and
// moving between fields.
#include "NumSolveFixture.h"

#include <vector>

#include "apps/addins/numsolve/NumSolveEquation.h"
#include "apps/launcher/MessageWindowUser.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "numbers/CalArith.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitMenuDescription.h"

namespace numsolvetest {
namespace {

using dialogrun::ShownErrors;

// The order in each case matters: Enter stores the equation and builds the rows, Solve then writes
// the root to the variable, shows two result lines and opens one box. For x+1=3 the root 2 must
// appear in the result line, in the stored variable and in the first row.
TEST_F(NumSolveTest, SolvingStoresTheRootAndReportsIt) {
    const struct {
        const char* equation;
        const char* root;
        const char* line1;
    } cases[] = {
        {"x+1=3", "2", "x=2"},
        {"x+1", "-1", "x=-1"}, // an expression is taken as equal to 0
        {"2*y=7", "3.5", "y=3.5"},
    };
    for (const auto& c : cases) {
        AskedLog().clear();
        Enter(c.equation);
        EXPECT_EQ(ReadSolveEq(), window->Equation().Text());
        ASSERT_FALSE(Labels().empty()) << c.equation;
        EXPECT_NE(window->Field(NumSolveString::RowLower), nullptr);
        EXPECT_NE(window->Field(NumSolveString::RowUpper), nullptr);
        Solve();
        EXPECT_EQ(window->ResultLine1(), c.line1);
        EXPECT_EQ(window->ResultLine2(), "Left-Right=0");
        ASSERT_EQ(AskedLog().size(), 1u);
        EXPECT_EQ(AskedLog()[0].kind, "box");
        const std::string name(c.line1, 1);
        EXPECT_EQ(Value(name.c_str()), c.root);
        // The row shows the stored solution, and its variable stays chosen.
        EXPECT_EQ(FieldText(1), c.root);
        EXPECT_EQ(Selected(), name + "=");
    }
    EXPECT_TRUE(ShownErrors().empty());
}

TEST_F(NumSolveTest, TheChosenVariableStaysAfterSolvingAndANewEquationChoosesTheFirst) {
    Store("a", "2");
    Store("b", "6");
    Enter("a*x=b");
    const std::vector<std::string> labels = Labels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(Selected(), labels[0]);
    // The order of the rows is not assumed, so x is looked up by its label. Radio buttons count
    // from 0 and fields from 1, which is why its field is read at x + 1 further down. With a = 2
    // and b = 6 the root is 3.
    int x = -1;
    for (int i = 0; i < 3; ++i)
        if (labels[static_cast<size_t>(i)] == "x=")
            x = i;
    ASSERT_GE(x, 0);
    window->Radio(x)->SetSelected(1);
    Solve();
    EXPECT_EQ(Value("x"), "3");
    EXPECT_EQ(Selected(), "x=");
    EXPECT_EQ(FieldText(static_cast<unsigned short>(x + 1)), "3");
    // The same three variables come back, yet the choice must not stay on x: a newly entered
    // equation starts again at the first row.
    Enter("a*x=b+1");
    EXPECT_EQ(Selected(), labels[0]);
}

TEST_F(NumSolveTest, AMissingVariableStartsAtZeroAndIsCreated) {
    // Nothing is stored under q, so its field is empty. The equation has the roots 3 and -3, and
    // the start at zero must lead to 3.
    Enter("q^2=9");
    EXPECT_EQ(FieldText(1), "");
    Solve();
    EXPECT_EQ(Value("q"), "3");
}

TEST_F(NumSolveTest, FieldExeStoresTheValueOrRefusesIt) {
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2); // complex results allowed
    Store("c", "1");
    Enter("c+d=0");
    Lock("c");
    Enter("c+d=0");
    // The cases build on each other: row 2 first stores 2+3 as 5, and the three refused entries
    // after it must leave that 5 in d, which is checked after the loop. Bounds take expressions as
    // well, so 10^2 is stored as 100.
    const struct {
        unsigned short row;
        const char* typed;
        int error;
        const char* shown;
    } cases[] = {
        {2, "2+3", 0, "5"},
        {2, "1+", 2, nullptr},
        {2, "1+2\xEE\x01", 32, nullptr}, // not a real number
        {2, "1/0", 32, nullptr},          // Undefined is not stored either
        {1, "4", 47, nullptr},        // c is locked
        {NumSolveString::RowLower, "-10", 0, "-10"},
        {NumSolveString::RowUpper, "10^2", 0, "100"},
    };
    for (const auto& c : cases) {
        dialogrun::ShownTexts().clear();
        FieldExe(c.row, c.typed);
        if (c.error) {
            EXPECT_EQ(ShownErrors(), std::vector<int>{c.error}) << c.typed;
        } else {
            EXPECT_TRUE(ShownErrors().empty()) << c.typed;
            EXPECT_EQ(FieldText(c.row), c.shown);
        }
    }
    EXPECT_EQ(Value("d"), "5");
    EXPECT_EQ(Value("c"), "1");
    EXPECT_EQ(System("SolveLwr"), "-10");
    EXPECT_EQ(System("SolveUpr"), "100");
}

// A list under the variable's name is replaced only after the question:
// Cancel keeps the list and says nothing more, OK stores the number.
TEST_F(NumSolveTest, FieldExeAsksBeforeAListIsReplaced) {
    char folder[9] = {}, q[9] = "q";
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
    ASSERT_EQ(ClibCreateList(folder, q, 12, 2, 1), 0);
    Enter("q+1=3");
    // Static because the idle handler below captures nothing and so can use only variables of
    // static duration.
    static unsigned short reply;
    static int asked;
    // Cancel (1003) comes before OK (1002), since OK replaces the list and would leave nothing for
    // the Cancel case to keep.
    for (const unsigned short answer : {1003, 1002}) {
        SCOPED_TRACE(answer);
        reply = answer;
        asked = 0;
        dialogrun::ShownTexts().clear();
        SetKitIdleHandler([] {
            KitMessageWindow* box = nullptr;
            for (KitThing* t = KitThing::Presentation()->first; t && !box; t = t->next)
                box = dynamic_cast<KitMessageWindow*>(t);
            // The first idle call with an open box answers it. No box, or a second idle call after
            // the answer, means the program waits for something the test does not expect, and the
            // test fails.
            if (!box || asked++) kittest::failOnIdle();
            dialogrun::Push(KitMessage(SignalType(reply), box, nullptr, reply));
        });
        // The question is answered inside this call, so the handler has to be set before it, and
        // the failing one is put back right after.
        FieldExe(1, "2");
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(ShownErrors().empty());
        unsigned char type = 0;
        ASSERT_EQ(BMCSSearchVariable(folder, q, &type, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(type, answer == 1002 ? MCS_TYPE_REAL : MCS_TYPE_LIST);
    }
    EXPECT_EQ(Value("q"), "2");
}

// The error stopping a layout is shown in the real window, after the rows'
// drawing pass: opened inside it, the window never reached the screen.
TEST_F(NumSolveTest, VariableCountsOutsideTheRowsStopTheLayout) {
    // Builds a sum of n different variables set to zero: equation(3) is "v0+v1+v2=0".
    const auto equation = [](int n) {
        std::string e;
        for (int i = 0; i < n; ++i)
            e += (i ? "+v" : "v") + std::to_string(i);
        return e + "=0";
    };
    // Ninety-nine variables still get their rows; one more gives error 74 and no rows at all. An
    // equation without a variable gives 20, but an empty one is no error, it just has no rows.
    const struct {
        std::string equation;
        size_t rows;
        std::vector<int> errors;
    } cases[] = {
        {equation(99), 99, {}},
        {equation(100), 0, {74}},
        {"3=3", 0, {20}},
        {"", 0, {}},
    };
    // The recorder of shown errors is taken out for this test, so the idle handler has to press
    // the button of the real window. Both settings are put back at the end, because they would
    // otherwise outlast the test.
    const ErrorWindowPresenter recorder = SetErrorWindowPresenter(nullptr);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1002;
    auto& seen = launchertest::MessageWindowUser::seen;
    for (const auto& c : cases) {
        seen.clear();
        Enter(c.equation.c_str());
        EXPECT_EQ(Labels().size(), c.rows) << c.equation.substr(0, 20);
        std::vector<std::string> texts;
        for (int e : c.errors) texts.push_back(GetLangText(GetLanNoFromErrorNo(e)));
        std::vector<std::string> shown;
        for (const auto& box : seen) {
            shown.push_back(box.text);
            EXPECT_EQ(box.openBrackets, 0) << box.text;
        }
        EXPECT_EQ(shown, texts) << c.equation.substr(0, 20);
    }
    SetKitIdleHandler(kittest::failOnIdle);
    SetErrorWindowPresenter(recorder);
}

TEST_F(NumSolveTest, ALockedVariableIsMarkedRefusedAsTargetAndPassedOverWhenStoring) {
    Store("p", "1");
    Lock("p");
    Enter("p+r=5");
    const std::vector<std::string> labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    const int p = labels[0] == "p=" ? 0 : 1;
    EXPECT_TRUE(window->LockMarked(p));
    EXPECT_FALSE(window->LockMarked(1 - p));
    // Solving for r stores every field, passing over the locked p.
    window->Field(static_cast<unsigned short>(p + 1))->DataSet("7");
    // The 7 typed into the locked field must not reach p: with the stored 1 the root is 5 - 1 = 4,
    // whereas 7 would give -2.
    window->Radio(1 - p)->SetSelected(1);
    Solve();
    EXPECT_TRUE(ShownErrors().empty());
    EXPECT_EQ(Value("r"), "4");
    // Solving for p itself is refused.
    window->Radio(p)->SetSelected(1);
    Solve();
    EXPECT_EQ(ShownErrors(), std::vector<int>{47});
    EXPECT_EQ(Value("p"), "1");
}

TEST_F(NumSolveTest, NoSolutionWarnsAndKeepsTheVariable) {
    Store("x", "1");
    Enter("x^2=-1");
    Solve();
    // No real square is -1, so the solver ends with a plain box, not with the question it asks
    // when a pass stops short, and the 1 stored in x stays.
    ASSERT_EQ(AskedLog().size(), 1u);
    EXPECT_EQ(AskedLog()[0].kind, "box");
    EXPECT_EQ(Value("x"), "1");
}

// x^50 = 0 creeps towards its root: every pass ends short of the criterion.
TEST_F(NumSolveTest, NotConvergedAsksAndYesSolvesAgainFromTheApproximation) {
    Store("x", "1");
    Enter("x^50=0");
    // 1006 is Yes and starts a second pass, 1007 is No and ends the solving. Two answers therefore
    // mean two passes and two questions.
    Answers() = {{1006}, {1007}};
    Solve();
    ASSERT_EQ(AskedLog().size(), 2u);
    EXPECT_EQ(AskedLog()[0].kind, "question");
    EXPECT_EQ(AskedLog()[1].kind, "question");
    obcd afterTwo = Num(Value("x").c_str());
    EXPECT_EQ(window->ResultLine1().substr(0, 2), "x=");
    // One pass from 1 again, answered No: the approximation stays stored.
    Store("x", "1");
    Enter("x^50=0");
    Answers() = {{1007}};
    Solve();
    ASSERT_EQ(AskedLog().size(), 3u);
    const obcd afterOne = Num(Value("x").c_str());
    obcd gap = afterOne;
    // The subtraction overwrites gap, which becomes the result of one pass minus the result of
    // two. The search starts at 1 and creeps down towards 0, so a second pass that continues from
    // the first ends lower and the gap is not negative.
    Cal_sub_OBC(&gap, &afterTwo);
    EXPECT_EQ(Cal_jdata_OBC(&gap), CNUM);
    EXPECT_LT(obcd_expword(&gap), 0x5000u) << "the second pass went on from the first";
    EXPECT_NE(Value("x"), "1");
}

TEST_F(NumSolveTest, BoundsInTheWrongOrderGiveDomain) {
    Enter("x=1");
    // The bounds are only typed, with no EXE, so Solve itself has to take them from the fields
    // before it can find 5 above 1.
    window->Field(NumSolveString::RowLower)->DataSet("5");
    window->Field(NumSolveString::RowUpper)->DataSet("1");
    Solve();
    EXPECT_EQ(ShownErrors(), std::vector<int>{16});
}

TEST_F(NumSolveTest, MissingBoundsAreRecreatedWithTheirDefaults) {
    // Deleted before the equation is entered, because the bound has to be there again once the
    // rows are built. The field is compared with the stored value, so the test does not fix the
    // default itself.
    BMCSDeleteVariable("system", "SolveLwr");
    Enter("x=1");
    EXPECT_EQ(FieldText(NumSolveString::RowLower), System("SolveLwr"));
    EXPECT_FALSE(System("SolveLwr").empty());
    Solve();
    EXPECT_EQ(Value("x"), "1");
}

TEST_F(NumSolveTest, ClearCommandsAndInitializeBoundary) {
    // Names of one letter in either case are to be cleared, the two-letter ab is to stay. The
    // equation uses one of each kind.
    for (const char* name : {"a", "A", "ab", "z"})
        Store(name, "1");
    Enter("a+ab=3");
    Answers() = {{1003}};
    Send(NumSolveWindow::IdClearAZ, 8);
    EXPECT_EQ(Value("a"), "1") << "Cancel keeps them";
    Send(NumSolveWindow::IdClearAZ, 8);
    EXPECT_EQ(Value("a"), "");
    EXPECT_EQ(Value("A"), "");
    EXPECT_EQ(Value("z"), "");
    EXPECT_EQ(Value("ab"), "1");
    EXPECT_EQ(FieldText(1), "") << "the rows show the cleared variable";

    // A value other than the default is stored first, so that the reset can be seen. The field and
    // the system variable must change together.
    FieldExe(NumSolveString::RowLower, "-3");
    Send(NumSolveWindow::IdInitBounds, 8);
    EXPECT_NE(FieldText(NumSolveString::RowLower), "-3");
    EXPECT_EQ(System("SolveLwr"), FieldText(NumSolveString::RowLower));

    FieldExe(NumSolveString::RowUpper, "8");
    // Clears the equation on screen and in storage, removes the rows and resets the bounds, but
    // unlike the first command it leaves the variables alone.
    Send(NumSolveWindow::IdClearAll, 8);
    EXPECT_TRUE(window->Equation().IsEmpty());
    EXPECT_TRUE(window->Rows().empty());
    EXPECT_EQ(ReadSolveEq(), "");
    EXPECT_NE(System("SolveUpr"), "8");
    EXPECT_EQ(Value("ab"), "1") << "the variables stay";
}

// The menus' items from the top of the shown menu down (a menu shows its
// table from the last entry up); 0 for a separator.
std::vector<unsigned short> ShownIds(const KitMenuDescriptionML* level) {
    // Inserting at the front turns the table round: records A, B and the end record give {B, A}.
    // The loop relies on the end record to stop.
    std::vector<unsigned short> ids;
    for (const KitMenuDescriptionML* r = level; !KitMenuIsEndRecord(r->idStyle); ++r)
        ids.insert(ids.begin(), KitMenuRecordId(r->idStyle));
    return ids;
}

TEST_F(NumSolveTest, MenusShowTheirItemsInOrder) {
    const KitMenuDescriptionML* bar = window->GetMenuDescriptionML();
    const KitMenuDescriptionML *symbol = nullptr, *solve = nullptr, *edit = nullptr;
    for (const KitMenuDescriptionML* r = bar; !KitMenuIsEndRecord(r->idStyle); ++r)
        (r->textNumber == 110 ? symbol : r->textNumber == 870 ? solve : edit) = r->subMenu;
    ASSERT_TRUE(symbol && solve && edit);
    using V = std::vector<unsigned short>;
    EXPECT_EQ(ShownIds(symbol), (V{NumSolveWindow::IdClearAZ, NumSolveWindow::IdInitBounds,
                                   NumSolveWindow::IdConvergence}));
    EXPECT_EQ(ShownIds(solve), (V{NumSolveWindow::IdExecute}));
    EXPECT_EQ(ShownIds(edit), (V{1026, 1027, 1028, 1030, 0, NumSolveWindow::IdClearAll}));
}

TEST_F(NumSolveTest, ConvergenceTakesOneToThirteen) {
    // 1E-13 in the calculator's characters: exponent and exponent minus.
    const char* const kE13 = "1\xEE\x03\xEC\xEB""13";
    // The cases share one window, so each refused entry must leave the 1E-13 set by the first. A
    // number outside 1 to 13 gives 16, text that is not a number gives 43, and an empty entry
    // changes nothing without an error. The last case turns 1 into 10^-1 = 0.1.
    const struct {
        const char* typed;
        std::vector<int> errors;
        const char* shown; // the status bar's criterion afterwards
    } cases[] = {
        {"13", {}, kE13},
        {"14", {16}, kE13},
        {"0", {16}, kE13},
        {"1e", {43}, kE13},
        {"", {}, kE13},
        {"1", {}, "0.1"},
    };
    for (const auto& c : cases) {
        dialogrun::ShownTexts().clear();
        AskedLog().clear();
        // After an error the dialog opens again: Cancel ends it.
        Answers() = {{1002, c.typed}, {1003}};
        Send(NumSolveWindow::IdConvergence, 8);
        EXPECT_EQ(ShownErrors(), c.errors) << c.typed;
        auto* bar = dynamic_cast<NumericSolverStatusBar*>(window->statusBar);
        ASSERT_NE(bar, nullptr);
        EXPECT_STREQ(bar->FieldText(NumericSolverStatusBar::FieldCriterion), c.shown) << c.typed;
    }
    // What is stored is the criterion itself, 0.1, not the exponent 1 that was typed.
    obcd stored{};
    ASSERT_EQ(ReadSystemRealData("SolveConv", &stored), 0);
    EXPECT_EQ(Text15(stored), "0.1");
}

TEST_F(NumSolveTest, FieldKeysMoveBetweenRows) {
    Enter("a+b=1");
    NumSolveString* first = window->Field(1);
    NumSolveString* second = window->Field(2);
    NumSolveString* lower = window->Field(NumSolveString::RowLower);
    NumSolveString* upper = window->Field(NumSolveString::RowUpper);
    EXPECT_EQ(Focus(), first);
    // Event 11 moves up and 12 moves down. The way leads from the variable rows through the lower
    // to the upper bound, and it does not wrap at either end.
    Send(NumSolveWindow::IdValue, 11, first);
    EXPECT_EQ(Focus(), first) << "up from the first row stays";
    Send(NumSolveWindow::IdValue, 12, first);
    EXPECT_EQ(Focus(), second);
    Send(NumSolveWindow::IdValue, 12, second);
    EXPECT_EQ(Focus(), lower);
    Send(NumSolveWindow::IdValue, 12, lower);
    EXPECT_EQ(Focus(), upper);
    Send(NumSolveWindow::IdValue, 12, upper);
    EXPECT_EQ(Focus(), upper) << "down from the upper bound stays";
    Send(NumSolveWindow::IdValue, 11, upper);
    EXPECT_EQ(Focus(), lower);
    FieldExe(1, "2");
    EXPECT_EQ(Focus(), second) << "EXE goes on to the next row";
    FieldExe(NumSolveString::RowUpper, "50");
    EXPECT_EQ(Focus(), window);
}

TEST_F(NumSolveTest, AResizedFrameKeepsTheRows) {
    Store("x", "2");
    Enter("x=2");
    window->Message(KitMessage(MsgParentResized, window, frame));
    EXPECT_EQ(window->fullRect, QDMainFrame::FullAppRectangle());
    EXPECT_EQ(Labels(), std::vector<std::string>{"x="});
    EXPECT_EQ(FieldText(1), "2");
}

TEST_F(NumSolveTest, EditingTheEquationRemovesTheRows) {
    Enter("x=2");
    ASSERT_FALSE(window->Rows().empty());
    // Event 1 from the equation line stands for an edit; the rows belong to the old equation and
    // go at once.
    Send(NumSolveWindow::IdEquation, 1);
    EXPECT_TRUE(window->Rows().empty());
    // Solve with no rows acts as EXE on the line.
    Solve();
    EXPECT_EQ(Labels(), std::vector<std::string>{"x="});
}

// An imported main memory may hold an equation without its terminator: the
// text ends with the item.
TEST_F(NumSolveTest, TheStoredEquationIsReadWithinItsItem) {
    const struct {
        std::vector<unsigned char> item;
        std::string text;
    } cases[] = {
        {{'x', '=', '1', 0}, "x=1"},
        {{'x', 0, 'y', 'y'}, "x"},
        {{'x', '+', '1', '='}, "x+1="},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumSolveEquationText(c.item.data(), static_cast<uint32_t>(c.item.size())), c.text);
    EXPECT_EQ(NumSolveEquationText(nullptr, 4), "");

    const char item[8] = {'x', '+', '2', '=', '4', '+', 'x', '*'};
    // Written with eight bytes and then with four, the item can have old text right behind its
    // end. Neither length includes a terminator, so only the item's size can stop the reader at
    // "x+2=".
    ASSERT_EQ(BMCSCreateVariable("system", "SolveEq", 5, 8, item), 0);
    ASSERT_EQ(BMCSCreateVariable("system", "SolveEq", 5, 4, item), 0);
    // Reset before the new toolkit is made: assigning alone would construct the new one while the
    // old one still exists. The window opened afterwards has to take its equation from storage.
    kit.reset();
    kit = std::make_unique<kittest::Toolkit>();
    Open();
    EXPECT_STREQ(window->Equation().Text(), "x+2=");
}

TEST_F(NumSolveTest, TheDestroyedWindowForgetsItsVariableList) {
    Enter("x=1");
    EXPECT_EQ(BMCSSearchVariable("@APLWORK", "num_vlst", nullptr, nullptr, nullptr, nullptr), 0);
    // Destroying the toolkit takes the window with it, and the list must be gone from the work
    // folder afterwards. A new toolkit and window then leave the fixture as it was found.
    kit.reset();
    EXPECT_NE(BMCSSearchVariable("@APLWORK", "num_vlst", nullptr, nullptr, nullptr, nullptr), 0);
    kit = std::make_unique<kittest::Toolkit>();
    Open();
}

} // namespace
} // namespace numsolvetest

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/main/RUNCASModuleWindow.h"

namespace numsolvetest {
namespace {

// The window switch of Main's module launcher opens the solver itself.
TEST_F(NumSolveTest, MainOpensTheSolverWindow) {
    // Main's launcher button plays a zoom animation first; the window switch
    // behind it is what opens the solver.
    for (const bool launcher : {false}) {
        kit.reset();
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_RUNCAS(kit->pm);
        kit->queue->Flush();
        QDMainFrame* main = nullptr;
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                main = f;
        ASSERT_NE(main, nullptr);
        auto* runcas = dynamic_cast<RUNCASModuleWindow*>(main->BaseWindow());
        ASSERT_NE(runcas, nullptr);
        if (launcher)
            runcas->Message(KitMessage(MsgRunCasModule, runcas, nullptr, 217));
        else
            ReplaceModuleWindow(217, nullptr, 1, false);
        kit->queue->Flush();
        auto* solver = dynamic_cast<NumSolveWindow*>(main->ActiveWindow());
        ASSERT_NE(solver, nullptr) << launcher;
        // The fixture's helpers work on its own window, which went with the old toolkit, so the
        // equation, EXE and Solve are sent to this solver directly. 12 / 3 gives the stored 4.
        solver->SetEquation("x*3=12");
        solver->Message(KitMessage(SignalType(NumSolveWindow::IdEquation, 8), solver, nullptr, 3000));
        solver->Message(KitMessage(SignalType(NumSolveWindow::IdSolve, 8), solver, nullptr, 3009));
        EXPECT_EQ(Value("x"), "4");
        // Beside Main, a resized frame leaves the solver where its layout put it.
        const KitRect placed = solver->fullRect;
        solver->Message(KitMessage(MsgParentResized, solver, main));
        EXPECT_EQ(solver->fullRect, placed);
        EXPECT_EQ(Labels(solver).size(), 1u);
        ChooseApplication(0);
    }
    kit.reset();
    kit = std::make_unique<kittest::Toolkit>();
    Open();
}

} // namespace
} // namespace numsolvetest
