// The program editor: opening and New File, keyword insertion, saving and
// its refusals, search and jumps, kind changes, compress, and unsaved work
// kept across leaving the application and closing the editor.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "ProgramAppFixture.h"
#include "apps/program/ProgEditorMenus.h"
#include "apps/program/ProgStoredText.h"
#include "host/QuandrelFile.h"
#include "host/RTFWriter.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitSignal.h"

using namespace progtest;

namespace {

// Drives a live program editor inside the application frame and checks what it shows, stores and
// refuses. Open puts an editor on a name in folder main, Type replaces its text, and menu commands
// go to it as signals. Outcomes are read from the editor object, from the stored variable through
// Stored, and from the errors gathered in ShownErrors. Those errors pile up until cleared, so a
// test that compares the whole list clears it between steps. Answers to dialogs are queued before
// the command that asks for them.
class Editor_ : public ProgramAppTest {
protected:
    // With create 0 a name that is not stored leaves the editor without a file; with create 1 a
    // new program is begun, and word then decides its kind. The editor is handed to the frame and
    // never deleted here; tests that are done with one early close it through the frame.
    ProgEditor* Open(const char* name, int create = 0, int word = 1) {
        auto* e = new ProgEditor(QDMainFrame::TopAppRectangle(), Loader(), frame, "main", name, Loader()->FileCombo(), 1,
                                 create, word);
        frame->SetTopWindow(e, true);
        frame->MoveFocusTree(e);
        Deliver();
        return e;
    }
    // DataSet replaces the whole text, so typing "2" over "1" leaves "2" and not "12". The edit
    // box signal is then sent by hand, and the tests count on the text being marked as modified
    // afterwards.
    void Type(ProgEditor* e, const std::string& text) {
        e->EditBox()->DataSet(text.c_str());
        e->Message(KitMessage(SignalType(ProgEditor::kEditId, 9), e));
    }
    // The status of the read is dropped, so a name that cannot be read shows up as a mismatch in
    // the caller's comparison.
    static ProgStoredText Stored(const char* name) {
        ProgStoredText s;
        ProgReadStored("main", name, s);
        return s;
    }
    // The message type of a keyword menu item by its text.
    static unsigned short ItemType(const std::string& keyword) {
        // The keyword is matched bare, with a space behind, with a bracket behind, or between two
        // spaces, so the search does not presume the spacing that the test checks afterwards:
        // "and" finds the item whose text is " and ".
        for (unsigned short id = PROG_CTRL_FIRST; id <= PROG_MISC_LAST; ++id) {
            std::string out;
            const unsigned short t = SignalType(id);
            if (GetProgCommandStr(t, &out) && (out == keyword || out == keyword + " " || out == keyword + "(" ||
                                               out == " " + keyword + " "))
                return t;
        }
        // Zero means that no menu item carries the keyword; callers must check for it before they
        // use the type.
        return 0;
    }
};

TEST_F(Editor_, KeywordMenusInsertWithTheCataloguesSpacing) {
    const struct {
        const char* keyword;
        const char* inserted;
    } cases[] = {{"StrLen", "StrLen "}, {"and", " and "}, {"Then", "Then"}, {"pxlTest", "pxlTest("},
                 {"Print", "Print "},   {"ColorRed", "ColorRed "}, {"\xEE\x0F", "\xEE\x0F"}};
    for (const auto& c : cases) {
        const unsigned short t = ItemType(c.keyword);
        ASSERT_NE(t, 0) << c.keyword;
        std::string out;
        ASSERT_EQ(GetProgCommandStr(t, &out), 1);
        EXPECT_EQ(out, c.inserted) << c.keyword;
    }
    std::string out;
    // An id without a keyword must answer 0, as ItemType depends on this to pass over gaps in the
    // id range.
    EXPECT_EQ(GetProgCommandStr(SignalType(3065), &out), 0);
    // Into the edit box at the cursor, marking the text changed.
    ASSERT_EQ(Save("k", "x"), 0);
    ProgEditor* e = Open("k");
    ASSERT_TRUE(e->IsOpen());
    kit->pm->MoveFocusTree(e->EditBox());
    // Index 1 lies behind the single "x", so the keyword must land after it; an insertion at the
    // start would give "StrLen x".
    e->EditBox()->SetCursorRowColFromIndex(1);
    e->Message(KitMessage(ItemType("StrLen"), e));
    EXPECT_EQ(e->Text(), "xStrLen ");
    EXPECT_TRUE(e->Modified());
}

TEST_F(Editor_, NoFileThenNewFile) {
    ProgEditor* e = Open("absent");
    EXPECT_FALSE(e->IsOpen());
    AnswerFile("made");
    Command(e, ProgEditor::kNewFile);
    ASSERT_TRUE(e->IsOpen());
    EXPECT_STREQ(e->Name(), "made");
    Type(e, "Print 7");
    Command(e, ProgEditor::kSave);
    EXPECT_FALSE(e->Modified());
    EXPECT_EQ(Stored("made").text, "Print 7");
}

TEST_F(Editor_, SaveStoresOnlyChangesAndShowsItsErrors) {
    ASSERT_EQ(Save("s", "1"), 0);
    ProgEditor* e = Open("s");
    EXPECT_EQ(e->Text(), "1");
    EXPECT_FALSE(e->Modified());
    // Saving unchanged text must be silent. This comes before the bad text is typed, so the single
    // error counted below belongs to the second save.
    Command(e, ProgEditor::kSave); // nothing to save
    EXPECT_TRUE(ShownErrors().empty());
    // The If is never closed, so the text does not convert. The refused save must leave both sides
    // alone: the editor keeps the new text as modified and the variable keeps "1".
    Type(e, "If 1\r2");
    Command(e, ProgEditor::kSave);
    EXPECT_EQ(ShownErrors().size(), 1u);
    EXPECT_TRUE(e->Modified());
    EXPECT_EQ(Stored("s").text, "1");
}

// The shell asks before a command that would replace the screen: unsaved
// program text makes the application busy for the commands that ask so.
TEST_F(Editor_, UnsavedTextMakesTheApplicationBusyForTheShell) {
    ASSERT_EQ(Save("b", "1"), 0);
    ProgEditor* e = Open("b");
    // Asked once before typing, so the 4 further down can come from nothing but the unsaved text.
    EXPECT_EQ(Qt_GetAppExecuteType(1), 0);
    Type(e, "2");
    ASSERT_TRUE(e->Modified());
    EXPECT_EQ(Qt_GetAppExecuteType(1), 4);
    EXPECT_EQ(Qt_GetAppExecuteType(0), 0);
}

TEST_F(Editor_, SearchFindsForwardWithoutWrapping) {
    ASSERT_EQ(Save("sr", "abc\rxabc\rend"), 0);
    ProgEditor* e = Open("sr");
    kit->pm->MoveFocusTree(e->EditBox());
    // No search text has been given yet, which is error 90; a text that is not found is error 21.
    Command(e, ProgEditor::kSearchNext);
    EXPECT_EQ(ShownErrors(), std::vector<std::string>{ErrorText(90)});
    ShownErrors().clear();
    // The text has "abc" at index 0 and again at 5, after "abc", the line end and "x". A new
    // search accepts a match right at the cursor, so it stays at 0, while each further search
    // starts behind the current match.
    DialogScript::answers().push_back({0, "abc"});
    Command(e, ProgEditor::kNewSearch);
    EXPECT_EQ(e->EditBox()->IndexOf(e->EditBox()->Cursor()), 0);
    Command(e, ProgEditor::kSearchNext);
    EXPECT_EQ(e->EditBox()->IndexOf(e->EditBox()->Cursor()), 5);
    EXPECT_EQ(e->EditBox()->Cursor().row, 1);
    // Nothing follows index 5. A search that wrapped round would go back to 0 and show no error.
    Command(e, ProgEditor::kSearchNext);
    EXPECT_EQ(ShownErrors(), std::vector<std::string>{ErrorText(21)});
    Command(e, ProgEditor::kJumpBottom);
    EXPECT_EQ(e->EditBox()->Cursor().row, 2);
    Command(e, ProgEditor::kJumpTop);
    EXPECT_EQ(e->EditBox()->IndexOf(e->EditBox()->Cursor()), 0);
}

TEST_F(Editor_, ModeChangeAndCompress) {
    // A function with a parameter cannot be turned into text; the program pc below can go to text
    // and back.
    ASSERT_EQ(Save("fn", "x+1", "x", 3), 0);
    ProgEditor* f = Open("fn");
    Command(f, ProgEditor::kModeText);
    EXPECT_EQ(ShownErrors(), std::vector<std::string>{ErrorText(32)});
    frame->CloseWindow(f);
    ShownErrors().clear();

    ASSERT_EQ(Save("pc", "Print 3"), 0);
    ProgEditor* e = Open("pc");
    Command(e, ProgEditor::kModeText);
    EXPECT_EQ(e->GetProgTypeLangStr(), "T");
    Command(e, ProgEditor::kModeNormal);
    EXPECT_EQ(e->GetProgTypeLangStr(), "N");
    // Compress asks for a backup name. The readable text goes there, pc itself becomes kind 1, and
    // its editor closes.
    AnswerFile("pcback");
    Command(e, ProgEditor::kCompress);
    Deliver();
    EXPECT_EQ(Stored("pcback").text, "Print 3");
    EXPECT_EQ(Stored("pc").kind, 1);
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(Editor_, LeavingTheApplicationKeepsUnsavedWork) {
    ProgEditor* e = Open("newone", 1, 1);
    Type(e, "Print 9");
    // Signal 45 is the one for leaving the application. The program was never saved, so its text
    // must go to the temporary variables and must not appear in main yet.
    e->Message(KitMessage(45, e));
    EXPECT_TRUE(Exists("@REV3", "PrgTmpHd"));
    EXPECT_TRUE(Exists("@REV3", "PrgTmpPg"));
    EXPECT_FALSE(Exists("@REV3", "PrgTmpPm"));
    EXPECT_FALSE(Exists("main", "newone"));
    // The next editor writes it back.
    ProgEditor* next = Open("other");
    // Opening an editor on any name is enough to restore the work: "other" does not exist, yet
    // newone is written and the temporary header is gone.
    EXPECT_FALSE(Exists("@REV3", "PrgTmpHd"));
    EXPECT_EQ(Stored("newone").text, "Print 9");
    (void)next;
}

TEST_F(Editor_, ClosingWithTextThatDoesNotConvertKeepsTheProgramRunnable) {
    ASSERT_EQ(Save("run", "Print 1"), 0);
    ProgEditor* e = Open("run");
    Type(e, "If 1\rPrint 2");
    frame->CloseWindow(e); // the editor goes without being asked
    Deliver();
    EXPECT_EQ(Stored("run").text, "Print 1");
    EXPECT_EQ(Stored("run").kind, 0);
    // The text that failed goes to a second variable, named with a 1 appended and stored as kind
    // 2, which is plain text. Neither the typed work nor the runnable program is lost.
    EXPECT_EQ(Stored("run1").text, "If 1\rPrint 2");
    EXPECT_EQ(Stored("run1").kind, 2);
}

TEST_F(Editor_, QuittingAsksAndSaves) {
    ASSERT_EQ(Save("q", "1"), 0);
    ProgEditor* e = Open("q");
    Type(e, "2");
    // The answer has to wait in the queue before signal 44 arrives, because the question is asked
    // while that message is handled.
    Answer(0); // Yes
    unsigned short answer = e->Message(KitMessage(44, e));
    (void)answer;
    EXPECT_EQ(Stored("q").text, "2");
    EXPECT_EQ(Messages(4), std::vector<std::string>{"WARNING!/Save changes?"});
}

TEST_F(Editor_, ALongWrappedLineCountsAsItsDisplayLines) {
    std::string longLine = "1";
    for (int i = 0; i < 70; ++i) longLine += "+1";
    ASSERT_EQ(Save("wrap", longLine + "\rb\rc"), 0);
    ProgEditor* e = Open("wrap");
    KitEditBox* box = e->EditBox();
    // The long line has 141 characters. The text has three lines, so a count above 3 proves that
    // it was wrapped.
    ASSERT_GT(box->lineCount, 3) << "the long line wraps";
    // Text line 2 starts on the display line after the wrapped ones.
    short row = 0;
    while (row < box->lineCount && box->GetLineIndex(row) != longLine.size() + 1) ++row;
    ASSERT_LT(row, box->lineCount);
    EXPECT_EQ(e->ProgLineCountAdjust(2), row + 1);
    EXPECT_EQ(e->ProgLineCountAdjust(3), row + 2);
    EXPECT_EQ(e->ProgLineCountAdjust(1), 1);
    const char text[] = "ab\rc";
    // The scan stops at the line end, or at the closing zero when no line end follows, and does
    // not step over either.
    EXPECT_EQ(ProgLineCountAdjustSub(text), text + 2);
    EXPECT_EQ(ProgLineCountAdjustSub(text + 3), text + 4);
}

TEST_F(Editor_, TheHeaderWordGivesTheKind) {
    const struct {
        // Words 2 to 4 give three different kinds that share the letter F, so the letter alone
        // does not identify the kind. Word 7 is outside the table and falls back to a normal
        // program.
        int word, kind;
        const char* letter;
    } cases[] = {{0, 2, "T"}, {1, 0, "N"}, {2, 3, "F"}, {3, 4, "F"}, {4, 5, "F"}, {7, 0, "N"}};
    for (const auto& c : cases) {
        const std::string name = "new" + std::to_string(c.word);
        ProgEditor* e = Open(name.c_str(), 1, c.word);
        EXPECT_EQ(e->GetDispType(), c.kind) << c.word;
        EXPECT_EQ(e->Kind(), c.kind) << c.word;
        EXPECT_EQ(e->GetProgTypeLangStr(), c.letter) << c.word;
        Command(e, ProgEditor::kCloseFile);
        frame->CloseWindow(e);
        Deliver();
    }
}

TEST_F(Editor_, RichTextCopyHasOnePicturePerPage) {
    std::string text;
    // Line ends go between the lines and not behind the last one, so there are exactly 40 lines.
    for (int i = 1; i <= 40; ++i) text += (i > 1 ? "\r" : "") + std::to_string(i) + kArrow + "a";
    ASSERT_EQ(Save("long", text), 0);
    ProgEditor* e = Open("long");
    RTFWriter one(1, 0, 96, 96);
    EXPECT_EQ(e->OutputToRTF(one), 1);
    const std::string doc = one.Document();
    int pictures = 0;
    for (size_t at = doc.find("{\\pict"); at != std::string::npos; at = doc.find("{\\pict", at + 1)) ++pictures;
    const int perPage = e->EditBox()->visibleLines;
    ASSERT_GT(perPage, 0);
    // Rounds up, so a part-filled last page still gets its picture: with 12 visible lines, 51 / 12
    // gives 4.
    EXPECT_EQ(pictures, (40 + perPage - 1) / perPage) << perPage;
    // A closed editor writes nothing.
    Command(e, ProgEditor::kCloseFile);
    RTFWriter none(1, 0, 96, 96);
    e->OutputToRTF(none);
    EXPECT_EQ(none.Closed(), std::string(RTFWriter::header) + RTFWriter::fontTable + "}");
}

// Printing: the editor filling the application area is the printable
// window; its pages take the printable size (in picture mode, without goal
// sizes), and the document can be written to a file.
TEST_F(Editor_, PrintingUsesThePrintableSizeAndAFile) {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += (i > 1 ? "\r" : "") + std::to_string(i) + kArrow + "a";
    ASSERT_EQ(Save("long", text), 0);
    EXPECT_EQ(QuandrelFile::GetPrintableModule(), nullptr) << "the loader does not print";
    ProgEditor* e = Open("long");
    ASSERT_EQ(e->fullRect, QDMainFrame::FullAppRectangle());
    EXPECT_EQ(QuandrelFile::GetPrintableModule(), e);

    // A 200 x 100 pixel page at either zoom: pictures of 200 x 100 picture
    // pixels, one per 100-pixel page of lines.
    for (int zoom : {1, 2}) {
        RTFWriter w(zoom, 1, 0, 0);
        // Both corners belong to the rectangle: 10 to 209 is 200 pixels and 20 to 119 is 100. At
        // zoom 2 the printable size is 100 x 50, but the picture stays 200 x 100.
        w.SetPrintableSize(KitRect(10, 20, 209, 119));
        EXPECT_EQ(w.PrintableWidth(), 200 / zoom);
        EXPECT_EQ(w.PrintableHeight(), 100 / zoom);
        e->OutputToRTF(w);
        const std::string doc = w.Document();
        // A row takes 600 bytes, 200 pixels of 3 bytes each.
        EXPECT_NE(doc.find("{\\pict\\dibitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes600\\picw200\\pich100 "),
                  std::string::npos)
            << zoom << doc.substr(0, 300);
        EXPECT_EQ(doc.find("goal"), std::string::npos);
    }

    // The file: backslashes read as slashes, an existing file replaced, a
    // folder that does not exist leaves no file and no message.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RTFWriter small(1, 1, 0, 0);
    RTFWriter big(1, 1, 0, 0);
    // The longer document is written first, so an overwrite that did not cut the file would leave
    // its tail behind and fail the comparison.
    big.AddTextLine("longer");
    const std::string path = dir.path().toStdString() + "\\doc.rtf";
    big.OutputToFilename(path.c_str());
    small.OutputToFilename(path.c_str());
    QFile written(dir.filePath("doc.rtf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), std::string(RTFWriter::header) + RTFWriter::fontTable + "}");
    const std::string nowhere = dir.path().toStdString() + "/none/doc.rtf";
    small.OutputToFilename(nowhere.c_str());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));
}

} // namespace
