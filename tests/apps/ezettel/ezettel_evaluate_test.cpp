// Evaluating the worksheet: EXE in an input row shows its result below it
// and walks on through the rows below with the previous answer, the cursor
// lands in the next input row, the decimal button evaluates one row, and a
// failing row stops the walk.
#include "EZettelWindowFixture.h"

#include "apps/main/EZettelMathWindowQD.h"
#include "cas/kernel/Modes.h"
#include "toolkit/widgets/QDMultiButton.h"

namespace ezettel_evaluate_tests {

using ezwin::EZettelWindowTest;

// The Insert menu's Math Row and the Edit menu's Undo.
constexpr uint32_t kInsertMenu = 754, kEditMenu = 41;
constexpr unsigned short kMathRow = 2304, kUndo = 3846;

class Evaluate : public EZettelWindowTest {
protected:
    // A worksheet of rows given as kind and text: 'R' input, '=' result,
    // '[' text.
    void Sheet(std::vector<std::pair<char, const char*>> rows) {
        window->DeleteAllMathWindow(true);
        KitThing* after = nullptr;
        for (auto [kind, text] : rows) {
            KitThing* row = kind == '[' ? window->NewTextWindow(QDString(text))
                                        : window->NewMathWindow(QDString(text), kind == '=' ? 1 : 0);
            ASSERT_NE(row, nullptr);
            window->InsertAfter(after, row, true, false);
            after = row;
        }
        Flush();
    }
    // EXE in the row as the keyboard gives it: the row's math window sends
    // its signal to the worksheet.
    void Exe(KitThing* row) {
        MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row);
        window->MoveFocusTree(w);
        Flush();
        KitMessage key(MsgKeyDown, w, nullptr);
        key.SetKeyMessage(13);
        Post(key);
    }
    // Kinds with result rows as '='.
    std::string Shape() const {
        std::string out;
        for (KitThing* r : Rows()) out += EZettelModuleWindow::IsOutputMathWindow(r) ? '=' : static_cast<char>(r->type);
        return out;
    }
};

// Guards the main path: the result below the row, a new empty input row
// after it with the cursor, and the whole evaluation one undo step.
TEST_F(Evaluate, ExeShowsTheResultAndOpensANewInputRow) {
    Sheet({{'R', "1/3+1/6"}});
    Exe(Rows()[0]);
    EXPECT_EQ(Shape(), "R=R");
    EXPECT_EQ(Text(Rows()[1]), "((1)/(2))");
    EXPECT_EQ(Text(Rows()[2]), "");
    EXPECT_EQ(FocusedRow(), Rows()[2]);
    EXPECT_TRUE(ezwin::Errors().empty());

    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Shape(), "R");
    EXPECT_EQ(Text(Rows()[0]), "((1)/(3))+((1)/(6))");
}

// Guards Undo of an evaluation that replaced a result: a row typed and
// evaluated, edited and evaluated again; Edit > Undo brings back the
// result the row showed before together with the input it came from, and
// Undo once more (the redo) the new input and result.
TEST_F(Evaluate, UndoOfAnEvaluationBringsBackTheResultItReplaced) {
    ChooseMenu(kInsertMenu, kMathRow);
    Keys("5*5+1");
    Key(13);
    ASSERT_EQ(Shape(), "[R=R");
    ASSERT_EQ(Text(Rows()[2]), "26");
    // Up twice: to the result, then to the row, whose content is then
    // selected and typed over.
    Key(606);
    Key(606);
    Keys("5*5+2");
    Key(13);
    ASSERT_EQ(Texts(), std::vector<std::string>({"", "5*5+2", "27", ""}));

    ChooseMenu(kEditMenu, kUndo);
    EXPECT_EQ(Texts(), std::vector<std::string>({"", "5*5+1", "26", ""}));
    ChooseMenu(kEditMenu, kUndo);
    EXPECT_EQ(Texts(), std::vector<std::string>({"", "5*5+2", "27", ""}));
    EXPECT_TRUE(ezwin::Errors().empty()) << ezwin::Errors().front();
}

// The input Undo brings back with a result is the one the result came
// from: of a row read with its result and never evaluated here, and of a
// row changed and left without EXE before it was evaluated.
TEST_F(Evaluate, UndoBringsBackTheInputTheResultCameFrom) {
    Sheet({{'R', "20+6"}, {'=', "26"}});
    window->SetFocus(Rows()[0], false);
    Type(Rows()[0], "20+7");
    Exe(Rows()[0]);
    ASSERT_EQ(Texts(), std::vector<std::string>({"20+7", "27", ""}));
    ChooseMenu(kEditMenu, kUndo);
    EXPECT_EQ(Texts(), std::vector<std::string>({"20+6", "26"})) << "a row read with its result";

    Sheet({{'R', "20+6"}});
    Exe(Rows()[0]);
    ASSERT_EQ(Texts(), std::vector<std::string>({"20+6", "26", ""}));
    Type(Rows()[0], "20+8");
    window->SetFocus(Rows()[2], false);
    Exe(Rows()[0]);
    ASSERT_EQ(Texts(), std::vector<std::string>({"20+8", "28", ""}));
    ChooseMenu(kEditMenu, kUndo);
    EXPECT_EQ(Texts(), std::vector<std::string>({"20+6", "26", ""})) << "a row left changed before EXE";
    ChooseMenu(kEditMenu, kUndo);
    EXPECT_EQ(Texts(), std::vector<std::string>({"20+8", "28", ""}));
    EXPECT_TRUE(ezwin::Errors().empty());
}

// Guards Undo of the decimal button: the row's result and the mode it was
// worked out in come back together, and the button shows that mode again.
TEST_F(Evaluate, UndoOfTheDecimalButtonBringsBackResultAndMode) {
    // The CAS mode goes back as it was however the test ends.
    struct KeptMode {
        int mode = alg_get_calc_mode();
        ~KeptMode() { alg_set_calc_mode(mode); }
    } kept;
    alg_set_calc_mode(0);
    ChooseMenu(kInsertMenu, kMathRow);
    Keys("1/4");
    Key(13);
    ASSERT_EQ(Shape(), "[R=R");
    auto* row = static_cast<EZettelMathWindowQD*>(Rows()[1]);
    const std::string exact = Text(Rows()[2]);
    ASSERT_NE(exact, "0.25");
    Key(606);
    Key(606);
    ASSERT_EQ(FocusedRow(), row);
    TapToolbar(EZettelModuleWindow::IdDecimalOff);
    ASSERT_EQ(Text(Rows()[2]), "0.25");
    ASSERT_EQ(row->evalMode, EvalDecimal);
    ASSERT_EQ(window->decimalButton->id, EZettelModuleWindow::IdDecimalOn);

    ChooseMenu(kEditMenu, kUndo);
    EXPECT_EQ(Text(Rows()[2]), exact);
    EXPECT_EQ(row->evalMode, EvalFollowSetup);
    EXPECT_EQ(window->decimalButton->id, EZettelModuleWindow::IdDecimalOff);
    ChooseMenu(kEditMenu, kUndo);
    EXPECT_EQ(Text(Rows()[2]), "0.25");
    EXPECT_EQ(row->evalMode, EvalDecimal);
}

// Guards where the cursor goes: before a text row a new input row is put
// between the result and the text, and an input row below takes the
// cursor without a new row.
TEST_F(Evaluate, TheNextInputRowIsMadeBeforeTextOrTaken) {
    Sheet({{'R', "2+2"}, {'[', "note"}});
    Exe(Rows()[0]);
    EXPECT_EQ(Shape(), "R=R[");
    EXPECT_EQ(FocusedRow(), Rows()[2]);
    EXPECT_EQ(Text(Rows()[3]), "note");

    Sheet({{'R', "2+2"}, {'[', "note"}, {'R', "3"}});
    window->EvaluateSheet(EZettelModuleWindow::GetMathWindow(Rows()[0]), true, true);
    EXPECT_EQ(Shape(), "R=R[R");
}

// Guards the walk: every input row below is evaluated with the result above
// it as ans, so a change at the top runs through; an emptied row loses its
// result and the walk goes on; the rows end up stacked.
TEST_F(Evaluate, TheWalkFeedsEachRowThePreviousResult) {
    Sheet({{'R', "5"}, {'=', "1"}, {'R', "ans*2"}, {'=', "2"}, {'[', "text"}, {'R', ""}, {'=', "old"},
           {'R', "ans+1"}});
    Exe(Rows()[0]);
    EXPECT_EQ(Shape(), "R=R=[RR=R");
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(texts[1], "5");
    EXPECT_EQ(texts[3], "10");
    EXPECT_EQ(texts[5], "") << "the emptied row kept no result";
    EXPECT_EQ(texts[7], "11");
    EXPECT_EQ(texts[8], "");
    EXPECT_EQ(FocusedRow(), Rows()[8]);

    // The result rows made during a walk are laid out with the others, also
    // when the walk ends in an empty row and makes no new one.
    Sheet({{'R', "5"}, {'R', "ans*2"}, {'[', "t"}, {'R', ""}});
    Exe(Rows()[0]);
    ASSERT_EQ(Shape(), "R=R=[R");
    const std::vector<KitThing*> rows = Rows();
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i]->fullRect.top, rows[i - 1]->fullRect.bottom + 1) << i;
}

// Guards the previous answer of a walk from the middle: the result above
// the row, or 0 without one.
TEST_F(Evaluate, AWalkFromTheMiddleStartsFromTheResultAbove) {
    struct Case {
        std::vector<std::pair<char, const char*>> rows;
        size_t start;
        const char* result;
    };
    const Case cases[] = {
        {{{'R', "7"}, {'=', "7"}, {'[', "t"}, {'R', "ans+1"}}, 3, "8"},
        {{{'[', "t"}, {'R', "ans+1"}}, 1, "1"},
        {{{'R', "7"}, {'=', "3"}, {'R', "ans*10"}}, 2, "30"},
    };
    for (const Case& c : cases) {
        Sheet(c.rows);
        window->EvaluateSheet(EZettelModuleWindow::GetMathWindow(Rows()[c.start]), false, true);
        ASSERT_GT(Rows().size(), c.start + 1);
        EXPECT_EQ(Text(Rows()[c.start + 1]), c.result) << Text(Rows()[c.start]);
    }
}

// Guards the decimal button: only the current row is evaluated again, in
// the other mode; the rows below keep their results.
TEST_F(Evaluate, TheDecimalButtonEvaluatesOnlyTheCurrentRow) {
    alg_set_calc_mode(0);
    Sheet({{'R', "1/4"}, {'=', "1/4"}, {'R', "ans*2"}, {'=', "old"}});
    window->SetFocus(Rows()[0], false);
    Command(EZettelModuleWindow::MsgDecimalOff);
    EXPECT_EQ(static_cast<EZettelMathWindowQD*>(Rows()[0])->evalMode, EvalDecimal);
    EXPECT_EQ(Text(Rows()[1]), "0.25");
    EXPECT_EQ(Text(Rows()[3]), "old");
    EXPECT_EQ(alg_get_calc_mode(), 0) << "the row's mode holds only for its own calculation";
}

// Guards the setting change: the current row's decimal result is shown
// again in the number format chosen since (Fix 2 here), without a new
// calculation.
TEST_F(Evaluate, ASettingChangeShowsTheResultInTheNewFormat) {
    const int format = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT), digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
    Sheet({{'R', "1/3"}});
    window->SetFocus(Rows()[0], false);
    Flush();
    static_cast<EZettelMathWindowQD*>(Rows()[0])->evalMode = EvalDecimal;
    window->EvaluateSheet(EZettelModuleWindow::GetMathWindow(Rows()[0]), true, false);
    ASSERT_EQ(Shape(), "R=R");
    window->SetFocus(Rows()[0], false);
    Flush();
    MathWindowQD* result = EZettelModuleWindow::GetMathWindow(Rows()[1]);
    const short before = result->content->m_length;
    const std::string text = Text(Rows()[1]);
    ASSERT_GT(before, 4) << "shown with more digits first";

    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 1);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 2);
    KitMessage changed(EZettelModuleWindow::MsgSettingChanged, window, nullptr);
    changed.data = 1911;
    Post(changed);
    EXPECT_EQ(result->content->m_length, 4) << "0.33 shown, " << before << " characters before";
    EXPECT_EQ(Text(Rows()[1]), text) << "the value itself is kept";
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, format);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, digits);
}

// Guards the failure path: the row that fails stops the walk with the error
// shown once; rows above keep their new results, rows below their old
// ones, and no new row is made.
TEST_F(Evaluate, AFailingRowStopsTheWalk) {
    Sheet({{'R', "1+1"}, {'=', "old"}, {'R', "1/0+"}, {'R', "3"}, {'=', "older"}});
    const int answer = window->EvaluateSheet(EZettelModuleWindow::GetMathWindow(Rows()[0]), false, true);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>({"1+1", "2", "1/0+", "3", "older"}));
    EXPECT_EQ(ezwin::Errors().size(), 1u);
    EXPECT_EQ(FocusedRow(), Rows()[2]);
}

// Guards that a result row that cannot be made is a failure, not a
// success: in a full worksheet EXE on the last input row adds nothing,
// answers 0 and asks for the memory message.
TEST_F(Evaluate, AResultRowThatCannotBeMadeIsAFailure) {
    Sheet({{'R', "6*7"}});
    EZettelDocument* doc = window->Document();
    KitThing* input = Rows()[0];
    while (doc->RowCount() < EZettelModuleWindow::kMaxRows) {
        KitThing* row = new EZettelTextWindowQD(window->DefaultObjectBox(), 0, 0);
        doc->InsertBefore(input, row);
        window->Add(row, 0);
    }
    kit->Drain();
    EXPECT_EQ(window->EvaluateMathWindow(static_cast<EZettelMathWindowQD*>(input)), 0);
    EXPECT_EQ(doc->RowCount(), EZettelModuleWindow::kMaxRows);
    EXPECT_FALSE(EZettelModuleWindow::IsOutputMathWindow(window->GetNext(input)));
    int memoryMessages = 0;
    for (const KitMessage& m : kit->Drain()) memoryMessages += m.type == 3886;
    EXPECT_GE(memoryMessages, 1);
}

} // namespace ezettel_evaluate_tests
