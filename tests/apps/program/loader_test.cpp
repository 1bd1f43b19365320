// The program loader: runs with and without parameters, the end status,
// errors and the editor at their line, text programs (and the text
// window's editable form), pausing, the file commands and Clear All.
#include <gtest/gtest.h>

#include <string>

#include "ProgramAppFixture.h"
#include "apps/program/ProgPageRecord.h"
#include "apps/program/ProgStoredText.h"
#include "apps/program/ProgTextOut.h"
#include "toolkit/kit/KitEditBox.h"

using namespace progtest;

namespace {

class Loader_ : public ProgramAppTest {
protected:
    // Reads the output window's page and returns its texts in order, leaving out entries that are
    // a single blank. Without an output window the list is empty.
    std::vector<std::string> Printed() {
        std::vector<std::string> out;
        ProgPage page;
        if (ProgTxtWindow* w = Output()) w->ReadPage(page);
        for (const ProgPageEntry& e : page.entries)
            if (e.text != " ") out.push_back(e.text);
        return out;
    }
};

TEST_F(Loader_, IsTheProgramApplicationsFirstWindow) {
    ProgLoader* l = Loader();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(frame->BaseWindow(), l);
    EXPECT_EQ(l->ModuleType(), 213);
}

TEST_F(Loader_, RunShowsDoneAndTheOutput) {
    ASSERT_EQ(Save("add", "Print a+b", "a,b"), 0);
    // This answers the Status/Done message that follows a successful run. The parameters 2,3 are
    // bound to a and b in order, so the program prints 5.
    Answer(0);
    RunFromLoader("add", "2,3");
    EXPECT_EQ(Printed(), std::vector<std::string>{"5"});
    EXPECT_EQ(Messages(4), std::vector<std::string>{"Status/Done"});
    EXPECT_TRUE(ShownErrors().empty());
    EXPECT_EQ(Loader()->CurrentName(), "add");
}

TEST_F(Loader_, AnErrorShowsItsWindowThenTheEditorAtItsLine) {
    // The fifth statement fails because StrLen gets a number. A further statement follows it, so
    // the reported line cannot simply be the last one.
    ASSERT_EQ(Save("bad", "1" + kArrow + "a\r2" + kArrow + "b\r3" + kArrow + "c\r4" + kArrow + "d\rStrLen 5,s\r5"), 0);
    RunFromLoader("bad");
    ASSERT_EQ(ShownErrors().size(), 1u);
    EXPECT_EQ(Loader()->ErrorLine(), 5);
    EXPECT_TRUE(Messages(4).empty());
    ProgEditor* e = Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->Name(), "bad");
    EXPECT_EQ(e->EditBox()->Cursor().row, 4);
}

TEST_F(Loader_, ClosingAnInputDialogEndsSilently) {
    ASSERT_EQ(Save("ask", "Input v"), 0);
    Answer(2);
    RunFromLoader("ask");
    // Status 134 suppresses both the Status/Done message and the error window, as the next two
    // checks show.
    EXPECT_EQ(Loader()->LastResult(), 134);
    EXPECT_TRUE(Messages(4).empty());
    EXPECT_TRUE(ShownErrors().empty());
}

TEST_F(Loader_, ATextProgramIsShownNotRun) {
    ASSERT_EQ(Save("notes", "just words\rsecond line", "", PROG_KIND_TEXT), 0);
    RunFromLoader("notes");
    ProgTextOut* t = TextWindow();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Text(), "just words\rsecond line");
    EXPECT_TRUE(Messages(4).empty());
    // Leaving it keeps a copy that "Text File Contents" shows with the name.
    t->Message(KitMessage(7, t));
    frame->CloseWindow(t);
    ProgCom_DispTextOut("@APLWORK", "prg_mTxt");
    ASSERT_NE(TextWindow(), nullptr);
    EXPECT_EQ(TextWindow()->Text(), "just words\rsecond line");
    // The window was opened on the copy prg_mTxt but shows the name of the program the text came
    // from, so that name must be kept with the copy.
    EXPECT_EQ(TextWindow()->ShownName(), "notes");
}

// The text window's editable form (nothing in the system opens it): edits
// are stored back by Save, by leaving the application and, after asking,
// by closing; a Cancel keeps the window; no copy goes to "@APLWORK".
TEST_F(Loader_, TheEditableTextFormStoresItsEdits) {
    ASSERT_EQ(Save("notes", "one", "", PROG_KIND_TEXT), 0);
    // The final false selects the editable form, which has an edit box.
    auto* t = new ProgTextOut(QDMainFrame::TopAppRectangle(), frame, "main", "notes", false);
    frame->SetTopWindow(t, true);
    Deliver();
    ASSERT_NE(t->EditBox(), nullptr);
    EXPECT_EQ(t->Text(), "one");
    // Filling the box is followed by the message that reports an edit, which the window relies on
    // to know that it has something to save.
    auto edit = [&](const char* text) {
        t->EditBox()->DataSet(text);
        t->Message(KitMessage(ProgTextOut::kTextEdited, t));
    };
    // Reads the program back from storage rather than from the window, and checks that saving has
    // kept its kind as text.
    auto stored = [] {
        ProgStoredText s;
        EXPECT_EQ(ProgReadStored("main", "notes", s), 0);
        EXPECT_EQ(s.kind, PROG_KIND_TEXT);
        return s.text;
    };
    edit("two");
    EXPECT_TRUE(t->Modified());
    t->Message(KitMessage(ProgTextOut::kSaveCommand, t));
    EXPECT_EQ(stored(), "two");
    EXPECT_FALSE(t->Modified());

    // Closing asks: Cancel stays, No drops the edit, Yes stores it.
    edit("three");
    // In this question 0 is Yes, 1 is Cancel and 2 is No. The window returns 1 to refuse closing
    // and 0 to allow it; both 44 and 3881 ask when there are unsaved edits.
    Answer(1);
    EXPECT_EQ(t->Message(KitMessage(44, t)), 1);
    EXPECT_TRUE(t->Modified());
    Answer(2);
    EXPECT_EQ(t->Message(KitMessage(3881, t)), 0);
    EXPECT_EQ(stored(), "two");
    edit("four");
    Answer(0);
    EXPECT_EQ(t->Message(KitMessage(44, t)), 0);
    EXPECT_EQ(stored(), "four");
    EXPECT_EQ(Messages(4).size(), 3u);
    // Leaving the application stores without asking.
    edit("five");
    t->Message(KitMessage(45, t));
    EXPECT_EQ(stored(), "five");
    // The count is still 3, one for each closing attempt above, so message 45 stored the edit
    // without a question.
    EXPECT_EQ(Messages(4).size(), 3u);
    EXPECT_FALSE(Exists("@APLWORK", "prg_mTxt"));
    frame->CloseWindow(t);
    Deliver();

    // A compressed program has nothing to edit.
    ASSERT_EQ(Save("comp", "1", "", PROG_KIND_COMPRESSED), 0);
    auto* none = new ProgTextOut(QDMainFrame::TopAppRectangle(), frame, "main", "comp", false);
    EXPECT_FALSE(none->HasContent());
    // No answer is queued, because a window without content closes without asking. It was never
    // handed to the frame, so the test deletes it itself.
    EXPECT_EQ(none->Message(KitMessage(44, none)), 0);
    delete none;
}

TEST_F(Loader_, WhatCannotRunOrOpenIsRefused) {
    ASSERT_EQ(Save("comp", "1"), 0);
    ASSERT_EQ(Save("comp", "1", "", PROG_KIND_COMPRESSED), 0);
    RunFromLoader("comp"); // runs: a compressed program still runs
    // Drops anything the run may have shown, so that the list below holds only the editor's
    // refusal, 108.
    ShownErrors().clear();
    Command(Loader(), ProgLoader::kOpenEditor);
    EXPECT_EQ(ShownErrors(), std::vector<std::string>{ErrorText(108)});
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(Loader_, PausedProgramsLockRunAndEditorUntilContinued) {
    ASSERT_EQ(Save("pz", "Print 1\rPause\rPrint 2"), 0);
    RunFromLoader("pz");
    EXPECT_EQ(Loader()->LastResult(), SENTENCE_PAUSED);
    EXPECT_EQ(CommandPauseSymbolGet(), 1);
    Command(Loader(), ProgLoader::kRun);
    Command(Loader(), ProgLoader::kOpenEditor);
    // While a program is paused, Run is refused with 47 and the editor with 63, in the order the
    // commands were sent.
    EXPECT_EQ(ShownErrors(), (std::vector<std::string>{ErrorText(47), ErrorText(63)}));
    Answer(0);
    // Message 48 continues the paused program. The answer queued before it is for the Status/Done
    // message, which appears only now that the program has reached its end.
    Loader()->Message(KitMessage(48, Loader()));
    EXPECT_EQ(CommandPauseSymbolGet(), 0);
    // The 1 printed before the pause is still there, so continuing adds to the same output instead
    // of starting a new one.
    EXPECT_EQ(Printed(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Messages(4), std::vector<std::string>{"Status/Done"});
}

TEST_F(Loader_, LeavingWhilePausedAbandonsTheRun) {
    ASSERT_EQ(Save("pz", "Pause\rPrint 2"), 0);
    RunFromLoader("pz");
    ASSERT_EQ(CommandPauseSymbolGet(), 1);
    Loader()->Message(KitMessage(3881, Loader()));
    EXPECT_EQ(CommandPauseSymbolGet(), 0);
    // An abandoned run is reported like a break, with error 1, and the pause mark is cleared so
    // that Run and the editor are no longer locked.
    EXPECT_EQ(ShownErrors(), std::vector<std::string>{ErrorText(1)});
}

TEST_F(Loader_, NewFileOpensTheEditorOnANewProgram) {
    AnswerFile("fresh", PROG_KIND_TEXT);
    Command(Loader(), ProgLoader::kNewFile);
    ProgEditor* e = Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->Name(), "fresh");
    EXPECT_EQ(e->GetProgTypeLangStr(), "T");
    // A new program counts as modified before anything is typed.
    EXPECT_TRUE(e->Modified());
    EXPECT_EQ(FileScript::modes(), std::vector<int>{PROG_DIALOG_NEW});

}

TEST_F(Loader_, RunOfAMissingNameAndClearAll) {
    Command(Loader(), ProgLoader::kRun);
    EXPECT_EQ(ShownErrors(), std::vector<std::string>{ErrorText(89)});
    ASSERT_EQ(Save("keep", "1"), 0);
    Loader()->ParameterField()->DataSet("1,2");
    // Confirms the question that Clear All asks. The command then empties the parameter field but
    // leaves the stored programs and the file list alone.
    Answer(0);
    Command(Loader(), ProgLoader::kClearAll);
    // GetText may give a null pointer for an empty field, and EXPECT_STREQ does not treat null as
    // equal to "", so null is turned into an empty text first.
    EXPECT_STREQ(Loader()->ParameterField()->GetText() ? Loader()->ParameterField()->GetText() : "", "");
    EXPECT_TRUE(Exists("main", "keep"));
    EXPECT_EQ(Loader()->FileCombo()->Names(), std::vector<std::string>{"keep"});
}

} // namespace
