// The probability application: the simulation's tables and sample lists,
// the input popup and its parser, and the window's history of runs with
// its store and recall.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/statwizard/probability/ProbabilityEngine.h"
#include "apps/statwizard/probability/ProbabilityInputPopup.h"
#include "tests/support/TextFit.h"
#include "apps/statwizard/probability/ProbabilityWindow.h"
#include "apps/storage/StorageManager.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "kernel/random/Random.h"
#include "mathedit/windows/MathWindowQD.h"
#include "tests/apps/statistics/ListEditorFixture.h"
#include "tests/apps/storage/ModalSteps.h"
#include "tests/support/ScreenText.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/QDKitString.h"

namespace {

using listeditortest::ListEditorWindowTest;

// Row r (0 or 1) of a printed two-row table "[[a,b],[c,d]]".
std::vector<std::string> TableRow(const QDString& table, int r) {
    std::string t = table.Text();
    // The search starts at 1 to skip the outer bracket. For the second row it starts just behind
    // the "]," that ends the first: in "[[1,2],[3,4]]" the text "],[" is found at 5, so the search
    // begins at 7, on the second row's bracket.
    const size_t start = t.find('[', 1 + (r ? t.find("],[") + 1 : 0));
    const size_t end = t.find(']', start);
    std::vector<std::string> out;
    std::string item;
    for (size_t i = start + 1; i < end; ++i) {
        if (t[i] == ',') {
            out.push_back(item);
            item.clear();
        } else {
            item += t[i];
        }
    }
    // No comma follows the last item, so it is still waiting when the loop ends.
    out.push_back(item);
    return out;
}

int Sum(const std::vector<std::string>& counts) {
    int sum = 0;
    for (const std::string& c : counts) sum += std::stoi(c);
    return sum;
}

// The elements of a printed list at its top level.
int ListLength(const QDString& list) {
    const std::string t = list.Text();
    // Handled apart because the count below starts at 1, for the element that has no comma after
    // it.
    if (t == "{}") return 0;
    int depth = 0, n = 1;
    for (char c : t) {
        if (c == '{') ++depth;
        if (c == '}') --depth;
        // Commas inside a pair lie at depth 2 and are passed over: "{{1,2},{3,4}}" has one comma
        // at depth 1 and so two elements.
        if (c == ',' && depth == 1) ++n;
    }
    return n;
}

class ProbabilityTest : public ListEditorWindowTest {
protected:
    void SetUp() override {
        ListEditorWindowTest::SetUp();
        obcd seed{};
        // A fixed seed makes the draws the same in each run of a test, so a failure can be
        // repeated.
        Cal_setn_OBC(3, &seed);
        Cal_RandSeed(&seed);
        // The list of shown messages is shared between tests; emptied here, it holds just the
        // messages of the current one.
        statlisttest::Shown().clear();
    }
    int Simulate(const char* trials, const char* faces, int kind, ProbabilityCounts counts = {}) {
        // Both results are emptied first, so a refused simulation can be checked for having
        // written nothing.
        table = QDString("");
        sample = QDString("");
        return ProbabilitySimulate(trials, faces, kind, counts, &table, &sample);
    }

    // The steps the user takes in each popup the window opens, run when
    // the popup waits for input.
    static std::vector<std::function<void(ProbabilityInputPopup*)>>& Steps() {
        // Static, because the idle handler is a plain function with no object to take the steps
        // from.
        static std::vector<std::function<void(ProbabilityInputPopup*)>> steps;
        return steps;
    }
    static void Idle() {
        // The clear-all question, answered with the button wanted.
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeMessageWindow) {
                launchertest::MessageWindowUser::Press();
                return;
            }
        ProbabilityInputPopup* popup = nullptr;
        // There is no break, so with several popups among the children the last one is used.
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (auto* p = dynamic_cast<ProbabilityInputPopup*>(c)) popup = p;
        // Waiting for input with no popup open or no step left means the test expected something
        // else; it fails here instead of waiting on.
        if (!popup || Steps().empty()) kittest::failOnIdle();
        auto step = Steps().front();
        // The step is taken off the list before it runs, so whenever the handler is called again
        // the next step is in front.
        Steps().erase(Steps().begin());
        step(popup);
    }
    static void Press(ProbabilityInputPopup* popup, unsigned short id) {
        KitMessage m(SignalType(id), popup, nullptr, id);
        // Queued and not delivered directly: the step returns first, and the popup then takes the
        // button press from the queue.
        KitThing::MessageQueue()->Push(&m);
    }
    // A run the user asks for: kind (a radio button for the dice, the
    // container's counts and replace choice), trials and faces, then OK.
    static std::function<void(ProbabilityInputPopup*)> Run(int kind, const char* trials, const char* faces,
                                                            std::vector<const char*> counts = {}) {
        // Runs long after Run has returned, so everything is captured by value. The texts are
        // captured as pointers and must outlive the step, as string literals do.
        return [=](ProbabilityInputPopup* p) {
            // Kinds 3 and 4 share one radio button; the Yes box (3) or the No box (4) tells them
            // apart.
            const bool container = kind >= 3;
            KitRadioButton* button = p->KindButton(container ? 3 : kind);
            button->SetSelected(1);
            KitMessage chosen(SignalType(button->id, 11), p, button, button->id);
            // Selecting the button from code stands in for a tap, so the message that a choice was
            // made is sent by hand as well.
            p->Message(chosen);
            if (container) {
                p->Message(KitMessage(SignalType(kind == 3 ? ProbabilityInputPopup::kYesId
                                                           : ProbabilityInputPopup::kNoId,
                                                 9),
                                      p));
                // Fields beyond the counts given keep what they hold. The faces argument is not
                // used for a container.
                for (size_t i = 0; i < counts.size(); ++i) p->CountField(static_cast<int>(i))->DataSet(counts[i]);
                p->ContainerTrialsField()->DataSet(trials);
            } else {
                p->DiceTrialsField()->DataSet(trials);
                p->FacesField()->DataSet(faces);
            }
            Press(p, 1002);
        };
    }
    static std::function<void(ProbabilityInputPopup*)> Cancel() {
        return [](ProbabilityInputPopup* p) { Press(p, 1003); };
    }
    // The window opened by the window switch, after the given popups.
    ProbabilityWindow* Open(std::vector<std::function<void(ProbabilityInputPopup*)>> steps) {
        // The steps and the handler must be in place before the window is made, since a popup may
        // wait for input while it opens.
        Steps() = std::move(steps);
        SetKitIdleHandler(&Idle);
        // Gives null if the switch brought up another kind of window, which is why callers check
        // the result before using it.
        auto* w = dynamic_cast<ProbabilityWindow*>(ReplaceModuleWindow(231, nullptr, 1, false));
        Deliver();
        SetKitIdleHandler(nullptr);
        // A step left over means fewer popups appeared than the test planned for.
        EXPECT_TRUE(Steps().empty()) << "popups left unanswered";
        return w;
    }
    // More runs added with Edit ▸ Add.
    void Add(ProbabilityWindow* w, std::vector<std::function<void(ProbabilityInputPopup*)>> steps) {
        Steps() = std::move(steps);
        SetKitIdleHandler(&Idle);
        // Sends the menu command straight to the window; the popup it opens is answered by the
        // same steps as in Open.
        w->Message(KitMessage(SignalType(ProbabilityWindow::kAddId), w, nullptr, ProbabilityWindow::kAddId));
        Deliver();
        SetKitIdleHandler(nullptr);
        EXPECT_TRUE(Steps().empty()) << "popups left unanswered";
    }
    static std::string Text(KitThing* line) {
        // A line without a math window gives "", so stored and recalled histories can be compared
        // line by line whatever their kinds.
        auto* math = dynamic_cast<TabArrowMathWindowQD*>(line);
        return math && math->GetMathWindow() ? math->GetMathWindow()->GetRawText(false).Text() : "";
    }
    // The type byte of each line in order, as a compact picture of the history. A dice run reads
    // 91, 82, 82: its text line, then the table and the sample list. A container run reads 91, 82,
    // 91, 82, 82.
    static std::vector<unsigned char> Kinds(ProbabilityWindow* w) {
        std::vector<unsigned char> out;
        for (KitThing* line : w->HistoryLines()) out.push_back(line->type);
        return out;
    }

    QDString table, sample;
};

TEST_F(ProbabilityTest, EachExperimentCountsEveryTrialInItsTableAndListsTheFirstHundred) {
    struct Case {
        int kind;
        const char* trials;
        const char* faces;
        ProbabilityCounts counts;
        std::vector<std::string> outcomes;
        size_t width;
    };
    // The sum of two six-sided dice runs from 2 to 12, which makes 11 columns, and the product has
    // 6 * 6 = 36. A container has a column only for letters with a count above 0: {2, 0, 3, 0, 0,
    // 1} gives A, C and F.
    const Case cases[] = {
        {kProbOneDie, "150", "6", {}, {"1", "2", "3", "4", "5", "6"}, 6},
        {kProbDiceSum, "150", "6", {}, {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 11},
        // Every product up to 36 has a column, also those no throw gives.
        {kProbDiceProduct, "150", "6", {}, {}, 36},
        {kProbWithReplacement, "150", "6", {{2, 0, 3, 0, 0, 1}}, {"A", "C", "F"}, 3},
        {kProbOneDie, "7", "1", {}, {"1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(Simulate(c.trials, c.faces, c.kind, c.counts), 0);
        const std::vector<std::string> outcomes = TableRow(table, 0);
        ASSERT_EQ(outcomes.size(), c.width) << table.Text();
        // The product row leaves its outcomes empty and is checked by its width alone.
        if (!c.outcomes.empty()) { EXPECT_EQ(outcomes, c.outcomes); }
        EXPECT_EQ(Sum(TableRow(table, 1)), std::stoi(c.trials));
        // The table counts all 150 trials while the sample stops at 100; with 7 trials both hold
        // 7.
        EXPECT_EQ(ListLength(sample), std::min(std::stoi(c.trials), 100)) << sample.Text();
    }
    // Two dice list their pairs, not their sums; 7, 11 and 13 are no product.
    ASSERT_EQ(Simulate("3", "6", kProbDiceSum), 0);
    EXPECT_EQ(std::string(sample.Text()).substr(0, 2), "{{");
    ASSERT_EQ(Simulate("500", "6", kProbDiceProduct), 0);
    const std::vector<std::string> counts = TableRow(table, 1);
    // The columns start at product 1, so a product stands at its value less one.
    for (int never : {7, 11, 13}) EXPECT_EQ(counts[static_cast<size_t>(never - 1)], "0");
}

TEST_F(ProbabilityTest, WithoutReplacementEveryBallIsDrawnOnceWhenTrialsTakeThemAll) {
    // The container holds 1 + 2 + 3 = 6 balls and six are drawn, so the counts are certain
    // whatever the random numbers are.
    ASSERT_EQ(Simulate("6", "6", kProbWithoutReplacement, {{1, 2, 0, 3, 0, 0}}), 0);
    EXPECT_EQ(TableRow(table, 0), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(TableRow(table, 1), (std::vector<std::string>{"1", "2", "3"}));
    // A container of one letter gives that letter every time.
    ASSERT_EQ(Simulate("20", "6", kProbWithReplacement, {{0, 2, 0, 0, 0, 0}}), 0);
    EXPECT_EQ(TableRow(table, 0), std::vector<std::string>{"B"});
    EXPECT_EQ(TableRow(table, 1), std::vector<std::string>{"20"});
}

TEST_F(ProbabilityTest, BadTrialsFacesAndContainersAreRefusedWithTheirCodes) {
    struct Case {
        const char* trials;
        const char* faces;
        int kind;
        ProbabilityCounts counts;
        int code;
    };
    // Two codes are expected: 43 for text that is not a number, 16 for a number out of range.
    // Trials of 0 and 1001 and faces of 0 and 21 are refused; empty or missing trials give 16, not
    // 43. A container is refused with 16 if it is empty, if a count is negative, or if more balls
    // are drawn than it holds without replacement, here 5 out of 4.
    const Case cases[] = {
        {"0", "6", kProbOneDie, {}, 16},
        {"1001", "6", kProbOneDie, {}, 16},
        {"10", "21", kProbDiceSum, {}, 16},
        {"10", "0", kProbOneDie, {}, 16},
        {"1a", "6", kProbOneDie, {}, 43},
        {"-", "6", kProbOneDie, {}, 43},
        {"10", "6x", kProbOneDie, {}, 43},
        // Signs toggle: " +-+5" is -5.
        {" +-+5", "6", kProbOneDie, {}, 16},
        {"", "6", kProbOneDie, {}, 16},
        {nullptr, "6", kProbOneDie, {}, 16},
        {"5", "6", kProbWithReplacement, {{0, 0, 0, 0, 0, 0}}, 16},
        {"5", "6", kProbWithReplacement, {{3, -1, 0, 0, 0, 0}}, 16},
        {"5", "6", kProbWithoutReplacement, {{2, 2, 0, 0, 0, 0}}, 16},
    };
    for (const Case& c : cases) {
        // One case has no trials text at all, and a null pointer cannot be printed.
        SCOPED_TRACE(c.trials ? c.trials : "(none)");
        EXPECT_EQ(Simulate(c.trials, c.faces, c.kind, c.counts), c.code);
        EXPECT_STREQ(table.Text(), "");
    }
}

// The popup's texts fit in each language, on the dice and on the container
// page: the choices, the labels and the Yes / No boxes.
TEST_F(ProbabilityTest, PopupTextsFitInEachLanguage) {
    // Faults are collected over all languages and reported at the end, so one cut text does not
    // hide the rest.
    std::vector<std::string> faults;
    int pages = 0;
    for (int language = 0; language < 5; ++language) {
        // Set before the window opens, so that the popup builds its texts in this language.
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        const std::string where = std::to_string(language);
        auto check = [&](ProbabilityInputPopup* p, const std::string& page) {
            ++pages;
            textfit::CutTexts(p, where + page, faults);
            textfit::PastTheFrame(p, where + page, faults);
        };
        // Two steps serve one popup: the first only looks and switches the page without pressing a
        // button, so the popup waits again and the second step cancels it.
        ProbabilityWindow* w = Open({[&](ProbabilityInputPopup* p) {
                                         check(p, " dice");
                                         KitRadioButton* container = p->KindButton(3);
                                         container->SetSelected(1);
                                         p->Message(KitMessage(SignalType(container->id, 11), p, container, container->id));
                                         check(p, " container");
                                     },
                                     Cancel()});
        if (w) {
            // Closed so that the next language starts with a new window and popup.
            frame->CloseWindow(w);
            Deliver();
        }
    }
    // The loop ends on language 4, so the setting is put back to 1.
    Qd_SetLangNo(1);
    // Five languages with two pages each. Without this count, popups that never opened would pass
    // as free of faults.
    EXPECT_EQ(pages, 10);
    for (size_t i = 0; i < faults.size() && i < 200; ++i) ADD_FAILURE() << faults[i];
}

TEST_F(ProbabilityTest, ThePopupSwitchesItsControlsAndReadsTheContainerBack) {
    // Kind 4, 12 trials, 6 faces and the counts 3, 0, 1, 0, 0, 2. Kind 4 opens on the container
    // page with "No" checked.
    ProbabilityInputPopup popup(4, QDString("12"), QDString("6"), 3, 0, 1, 0, 0, 2, 0);
    EXPECT_TRUE(popup.ContainerShown());
    EXPECT_EQ(popup.KindButton(3)->IsSelected(), 1);
    EXPECT_EQ(popup.NoBox()->IsSelected(), 1);
    // The dice page's field still exists but has no parent while the container page is shown.
    EXPECT_EQ(popup.DiceTrialsField()->parent, nullptr);
    // "Yes" puts drawn balls back; checking it clears "No".
    popup.Message(KitMessage(SignalType(ProbabilityInputPopup::kYesId, 9), &popup));
    EXPECT_EQ(popup.Kind(), 3);
    EXPECT_EQ(popup.NoBox()->IsSelected(), 0);
    popup.Message(KitMessage(SignalType(ProbabilityInputPopup::kNoId, 9), &popup));
    EXPECT_EQ(popup.Kind(), 4);
    // An empty count reads 0 with 43; the others are still read.
    popup.CountField(1)->DataSet("");
    popup.CountField(4)->DataSet("x");
    QDString trials, faces;
    int error = 0;
    popup.GetString(&trials, &faces, &error);
    EXPECT_EQ(error, 43);
    EXPECT_STREQ(trials.Text(), "12");
    EXPECT_STREQ(faces.Text(), "6");
    // The two fields spoilt above held 0 before, so the counts come back as they were set; the
    // last one shows that reading went on past both faults.
    EXPECT_EQ(std::vector<int>(popup.Counts(), popup.Counts() + 6), (std::vector<int>{3, 0, 1, 0, 0, 2}));
    // Back to one die: the container's trials come along, faces stay.
    popup.ContainerTrialsField()->DataSet("40");
    popup.Message(KitMessage(SignalType(ProbabilityInputPopup::kOneDieId, 11), &popup));
    EXPECT_FALSE(popup.ContainerShown());
    EXPECT_EQ(popup.Kind(), 0);
    EXPECT_STREQ(popup.DiceTrialsField()->GetText(), "40");
    EXPECT_STREQ(popup.FacesField()->GetText(), "6");
}

TEST_F(ProbabilityTest, EachRunAddsItsLinesAndAWrongEntryAsksAgain) {
    // The first answer is refused, a message is shown and the popup asks again. The second answer
    // is accepted, so two steps leave one run.
    ProbabilityWindow* w = Open({Run(0, "1a", "6"), Run(0, "5", "6")});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ModuleType(), ProbabilityWindow::kModuleType);
    EXPECT_EQ(frame->OtherWindow(w), editor);
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(43)));
    EXPECT_EQ(w->Runs(), 1);
    EXPECT_STREQ(w->Title().Text(), GetLangText(1550));
    ASSERT_EQ(Kinds(w), (std::vector<unsigned char>{91, 82, 82}));
    EXPECT_EQ(Text(w->HistoryLines()[1]).substr(0, 14), "[[1,2,3,4,5,6]");
    EXPECT_EQ(w->HistoryLines()[2]->parent, nullptr) << "the sample list is kept hidden";
    // A container run: title, contents, trials, the two results.
    Add(w, {Run(3, "4", "6", {"2", "0", "1", "0", "0", "0"})});
    EXPECT_EQ(w->Runs(), 2);
    ASSERT_EQ(Kinds(w), (std::vector<unsigned char>{91, 82, 82, 91, 82, 91, 82, 82}));
    // Three lines of the dice run and the container's title come first, so its contents are at 4.
    // The letters without balls are left out.
    EXPECT_EQ(Text(w->HistoryLines()[4]), "[[A,C],[2,1]]");
    EXPECT_EQ(ProbabilityWindow::EvalModeOf(w->HistoryLines()[4]), 3);
    // Cancel adds nothing.
    Add(w, {Cancel()});
    EXPECT_EQ(w->Runs(), 2);
}

TEST_F(ProbabilityTest, TheThirtyFirstRunDropsTheOldest) {
    std::vector<std::function<void(ProbabilityInputPopup*)>> steps;
    // The oldest run is a container run on purpose: it has five lines where a dice run has three,
    // so the line count shows which run was dropped.
    steps.push_back(Run(3, "2", "6", {"1", "1", "0", "0", "0", "0"}));
    ProbabilityWindow* w = Open(steps);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 29; ++i) Add(w, {Run(0, "2", "6")});
    ASSERT_EQ(w->Runs(), 30);
    // 5 + 29 * 3 = 92 lines. The next run adds three and drops the five oldest, which leaves 90 =
    // 30 * 3.
    ASSERT_EQ(w->HistoryLines().size(), 5u + 29 * 3);
    Add(w, {Run(0, "2", "6")});
    // Runs() goes on counting past 30 although the history keeps the lines of 30 runs, so it must
    // not be taken for the number of runs held.
    EXPECT_EQ(w->Runs(), 31);
    EXPECT_EQ(w->HistoryLines().size(), 30u * 3) << "the five lines of the container run went";
    Add(w, {Run(0, "2", "6")});
    EXPECT_EQ(w->Runs(), 32);
    EXPECT_EQ(w->HistoryLines().size(), 30u * 3);
}

TEST_F(ProbabilityTest, DeleteTakesTheWholeRunOfTheFocusedLine) {
    ProbabilityWindow* w = Open({Run(4, "3", "6", {"1", "1", "1", "0", "0", "0"})});
    ASSERT_NE(w, nullptr);
    Add(w, {Run(0, "2", "6")});
    ASSERT_EQ(w->HistoryLines().size(), 8u);
    auto remove = [&](KitThing* line) {
        // The command works on the run that holds the focus, so the focus is set first.
        w->SetFocus(line);
        w->Message(KitMessage(SignalType(ProbabilityWindow::kDeleteId), w, nullptr, ProbabilityWindow::kDeleteId));
        Deliver();
    };
    // The dice run goes whole; the container run of five lines stays.
    remove(w->HistoryLines()[6]);
    EXPECT_EQ(w->Runs(), 1);
    EXPECT_EQ(Kinds(w), (std::vector<unsigned char>{91, 82, 91, 82, 82}));
    remove(w->HistoryLines()[1]);
    EXPECT_EQ(w->Runs(), 0);
    EXPECT_TRUE(w->HistoryLines().empty());
    // Hidden sample lists are kept in a list of their own and must go with their run.
    EXPECT_TRUE(w->HiddenLines().empty());
}

TEST_F(ProbabilityTest, UpAndDownMoveOverTheShownLines) {
    ProbabilityWindow* w = Open({Run(0, "2", "6")});
    ASSERT_NE(w, nullptr);
    KitThing* text = w->HistoryLines()[0];
    KitThing* table = w->HistoryLines()[1];
    // Sends one key and gives the line that has the focus afterwards. As the checks show, 606 goes
    // up and 607 goes down.
    auto key = [&](unsigned short k) {
        w->Message(KitMessage(MsgKeyDown, w, nullptr, k));
        Deliver();
        return w->GetFocus();
    };
    w->SetFocus(table);
    EXPECT_EQ(key(606), text);
    EXPECT_EQ(key(606), text) << "the first line stays";
    EXPECT_EQ(key(607), table);
    EXPECT_EQ(key(607), table) << "the hidden sample list is never reached";
}

TEST_F(ProbabilityTest, ClearAllAsksFirstAndStartsANewHistory) {
    ProbabilityWindow* w = Open({Run(0, "2", "6")});
    ASSERT_NE(w, nullptr);
    Add(w, {Run(1, "2", "6")});
    auto clearAll = [&](unsigned short answer, std::vector<std::function<void(ProbabilityInputPopup*)>> steps) {
        // The answer is kept where the idle handler finds it when the question appears.
        launchertest::MessageWindowUser::button = answer;
        Steps() = std::move(steps);
        SetKitIdleHandler(&Idle);
        w->Message(KitMessage(SignalType(ProbabilityWindow::kClearAllId), w, nullptr, ProbabilityWindow::kClearAllId));
        Deliver();
        SetKitIdleHandler(nullptr);
        EXPECT_TRUE(Steps().empty());
    };
    // No steps are given, so a popup opening after Cancel would make the test fail.
    clearAll(1003, {});
    EXPECT_EQ(w->Runs(), 2) << "Cancel keeps the history";
    // After OK the window asks for a first run. Three faces make its table differ from those of
    // the earlier runs with six.
    clearAll(1002, {Run(0, "4", "3")});
    EXPECT_EQ(w->Runs(), 1);
    ASSERT_EQ(w->HistoryLines().size(), 3u);
    EXPECT_EQ(Text(w->HistoryLines()[1]).substr(0, 8), "[[1,2,3]");
}

TEST_F(ProbabilityTest, TheDisplayMenuSwapsTheFocusedRunsResults) {
    // Two dice are used because their sample prints as pairs: "{{" marks the sample and "[[" the
    // table.
    ProbabilityWindow* w = Open({Run(1, "3", "2")});
    ASSERT_NE(w, nullptr);
    // The line itself stays in place and only its content is exchanged, so this pointer is good
    // for all the checks below.
    KitThing* shown = w->HistoryLines()[1];
    const std::string tableText = Text(shown);
    ASSERT_EQ(tableText.substr(0, 2), "[[");
    w->SetFocus(shown);
    auto command = [&](unsigned short id) {
        w->Message(KitMessage(SignalType(id), w, nullptr, id));
        Deliver();
    };
    command(ProbabilityWindow::kSampleDataId);
    EXPECT_EQ(Text(shown).substr(0, 2), "{{");
    command(ProbabilityWindow::kSampleDataId);
    EXPECT_EQ(Text(shown).substr(0, 2), "{{") << "the same command twice changes nothing";
    command(ProbabilityWindow::kDistributionId);
    EXPECT_EQ(Text(shown), tableText);
}

TEST_F(ProbabilityTest, AStoredHistoryComesBackAndABadOneChangesNothing) {
    ProbabilityWindow* w = Open({Run(0, "5", "6")});
    ASSERT_NE(w, nullptr);
    Add(w, {Run(1, "4", "3")});
    ASSERT_TRUE(w->StoreHistory(QDString("main"), QDString("hist")));
    // Taken before the recalls, as the reference for the line count and, further down, for the
    // texts. Hidden lines are included.
    const std::vector<std::string> texts = [&] {
        std::vector<std::string> out;
        for (KitThing* line : w->HistoryLines()) out.push_back(Text(line));
        return out;
    }();

    // A record whose start byte is not 3.
    {
        QDWriteMCSFile file("bad", "main", ProbabilityWindow::kHistoryType);
        for (int pass = 0; pass < 2; ++pass) {
            // The header is the same as in the next record, so the two differ in the bytes that
            // follow it. The same writes run twice, with Realize between the passes.
            QDMEMFileHeader("Probability", "Prob", 1, 0).Write(file);
            file.WriteByte(2);
            file.WriteByte(0);
            if (pass == 0) file.Realize();
        }
    }
    // A record cut off inside its lines.
    {
        QDWriteMCSFile file("cut", "main", ProbabilityWindow::kHistoryType);
        for (int pass = 0; pass < 2; ++pass) {
            QDMEMFileHeader("Probability", "Prob", 1, 0).Write(file);
            file.WriteByte(3);
            // The start byte is right and a line of type 91 is announced, but nothing follows it.
            file.WriteByte(91);
            if (pass == 0) file.Realize();
        }
    }
    struct Case {
        const char* name;
        int code;
    };
    // 366 stands for a record that cannot be read, 370 for a variable that does not exist. In each
    // case the runs and lines already there must stay.
    for (const Case& c : {Case{"bad", 366}, Case{"cut", 366}, Case{"none", 370}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w->RecallHistory(QDString("main"), QDString(c.name)), c.code);
        EXPECT_EQ(w->Runs(), 2);
        ASSERT_EQ(w->HistoryLines().size(), texts.size());
    }

    // A window opened on the stored history.
    auto* again = new ProbabilityWindow(w->fullRect, frame, QDString("main"), QDString("hist"));
    EXPECT_EQ(again->Runs(), 2);
    EXPECT_EQ(Kinds(again), (std::vector<unsigned char>{91, 82, 82, 91, 82, 82}));
    EXPECT_STREQ(again->Title().Text(), GetLangText(1551)) << "the newest run's experiment";
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Text(again->HistoryLines()[i]), texts[i]) << i;
    // The sample list must come back hidden, as it was before storing.
    EXPECT_EQ(again->HistoryLines()[2]->parent, nullptr);
    delete again;
}

TEST_F(ProbabilityTest, AWindowOpenedWithoutAVariableKeepsItsHistoryAtQuit) {
    // Removes what an earlier test may have left, so a history found later can only come from this
    // quit.
    BMCSDeleteVariable(ProbabilityWindow::kDefaultFolder, ProbabilityWindow::kDefaultName);
    ProbabilityWindow* w = Open({Run(0, "5", "6")});
    ASSERT_NE(w, nullptr);
    // The message that stands for quitting; the window itself stays usable afterwards.
    w->Message(KitMessage(44, w));
    auto* again = new ProbabilityWindow(w->fullRect, frame, QDString(ProbabilityWindow::kDefaultFolder),
                                        QDString(ProbabilityWindow::kDefaultName));
    EXPECT_EQ(again->Runs(), 1);
    delete again;
    BMCSDeleteVariable(ProbabilityWindow::kDefaultFolder, ProbabilityWindow::kDefaultName);
}

// The history kept at quit comes back in the next window opened without a
// variable, without a popup, and only there: the window after it asks for
// a new run. A history emptied before the quit brings the popup too.
TEST_F(ProbabilityTest, TheHistoryKeptAtQuitComesBackOnce) {
    BMCSDeleteVariable(ProbabilityWindow::kDefaultFolder, ProbabilityWindow::kDefaultName);
    // A window as Main's module menu makes it, after the given popups.
    const auto make = [&](std::vector<std::function<void(ProbabilityInputPopup*)>> steps) {
        Steps() = std::move(steps);
        // The popup opens inside the constructor, so the handler is needed only for that call and
        // no messages are delivered afterwards.
        SetKitIdleHandler(&Idle);
        auto* made = new ProbabilityWindow(KitRect(0, 0, 319, 400), frame, QDString(""), QDString(""));
        SetKitIdleHandler(nullptr);
        EXPECT_TRUE(Steps().empty()) << "popups left unanswered";
        return std::unique_ptr<ProbabilityWindow>(made);
    };
    // True if the variable exists: the search gives 0 when it finds one. The other results are not
    // needed.
    const auto kept = [] {
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        return BMCSSearchVariable(ProbabilityWindow::kDefaultFolder, ProbabilityWindow::kDefaultName, &type, &entry,
                                  &data, &size) == 0;
    };
    ProbabilityWindow* w = Open({Run(0, "5", "6")});
    ASSERT_NE(w, nullptr);
    Add(w, {Run(1, "3", "6")});
    ASSERT_EQ(w->Runs(), 2);
    w->Message(KitMessage(44, w));
    ASSERT_TRUE(kept());

    // No steps are given, so a popup would fail the test: the history has to come back without
    // asking.
    auto back = make({});
    EXPECT_EQ(back->Runs(), 2);
    EXPECT_EQ(Kinds(back.get()), Kinds(w));
    EXPECT_EQ(back->Title().Text(), std::string("2 Dice +"));
    // Reading the kept history also deletes it, which is why the next window needs a run from the
    // popup.
    EXPECT_FALSE(kept()) << "the kept history stays for the next window";
    auto fresh = make({Run(0, "2", "6")});
    EXPECT_EQ(fresh->Runs(), 1);

    // Emptied with New (its popup cancelled) and kept so.
    Steps() = {Cancel()};
    SetKitIdleHandler(&Idle);
    // New empties the history and then asks for a run. Cancelling that leaves 0 runs and no new
    // entry.
    w->Message(KitMessage(SignalType(ProbabilityWindow::kNewId), w, nullptr, ProbabilityWindow::kNewId));
    Deliver();
    SetKitIdleHandler(nullptr);
    ASSERT_EQ(w->Runs(), 0);
    w->Message(KitMessage(44, w));
    // An empty history is stored as well, so the window after it finds a variable and must still
    // ask for a run.
    ASSERT_TRUE(kept());
    auto next = make({Run(0, "1", "6")});
    EXPECT_EQ(next->Runs(), 1);
    BMCSDeleteVariable(ProbabilityWindow::kDefaultFolder, ProbabilityWindow::kDefaultName);
}

// The toolbar's save button opens the storage dialog under the
// application's name, not the dialog's own "Files".
TEST_F(ProbabilityTest, TheToolbarsSaveOpensTheStorageDialogTitledProbability) {
    ProbabilityWindow* w = Open({Run(0, "5", "6")});
    ASSERT_NE(w, nullptr);
    KitThing* save = frame->Find(ProbabilityWindow::kToolbarSaveId, 1);
    ASSERT_NE(save, nullptr);
    // Static, so that the step below can reach them without capturing anything. Statics keep their
    // values when the test is repeated, hence the reset that follows.
    static std::string title;
    static bool shown;
    static L16Screen* screen;
    title.clear();
    shown = false;
    screen = kit->screen.get();
    modalsteps::Reset();
    modalsteps::gSteps = {[] {
        KitThing* d = modalsteps::TopDialog();
        // Any other dialog on top means the tap led somewhere else, and the test fails at once.
        if (!dynamic_cast<StorageManager*>(d)) kittest::failOnIdle();
        for (KitThing* t = d->first; t; t = t->next)
            if (auto* bar = dynamic_cast<KitTitle*>(t)) {
                title = bar->GetText() ? bar->GetText() : "";
                // The title is checked twice: as the text the bar holds and as what is drawn
                // inside the bar's rectangle.
                shown = screentext::Shows(*screen, bar->fullRect, "Probability", bar->GetFont(), true);
            }
        // Closes the dialog without storing, so the test leaves no variable behind.
        modalsteps::PressFront(StorageManager::IdCancel);
    }};
    SetKitIdleHandler(&modalsteps::Idle);
    kittest::QueueTap(save);
    Deliver();
    SetKitIdleHandler(nullptr);
    // Counts the steps used. Had no dialog opened, the step would not have run and title would
    // still be empty.
    EXPECT_EQ(modalsteps::gNext, 1u) << "the tap opened the dialog";
    EXPECT_EQ(title, "Probability");
    EXPECT_TRUE(shown);
    EXPECT_EQ(w->Runs(), 1) << "a cancelled save changes nothing";
}

} // namespace
