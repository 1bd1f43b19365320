// The worksheet in files and in the automatic save: what is written when,
// what a start loads, and that a failed open or save loses nothing.
#include "EZettelWindowFixture.h"

#include "core/streams/QDFlashFiles.h"
#include "core/streams/QDMCSFiles.h"

namespace ezettel_files_tests {

using ezwin::Dialog;
using ezwin::Errors;
using ezwin::EZettelWindowTest;

constexpr const char* kAutoSave = "main.ZET\\eZettel Save.EZE";

using Files = EZettelWindowTest;
using AutoSave = EZettelWindowTest;

std::string NotFound() { return std::string(GetLangText(340)) + ": " + GetLangText(370); }

// Guards the round trip of File > Save and File > Open, and that opening
// over a worksheet that holds only an empty row asks nothing.
TEST_F(Files, SaveAndOpenThroughTheDialog) {
    Type(window->GetFirst(), "kept text");
    Dialog().answer = 1006;
    Dialog().name = "sheet.EZE";
    Dialog().folder = "work.ZET";
    Command(EZettelModuleWindow::MsgFileSave);
    EXPECT_EQ(Dialog().actions, std::vector<int>({11}));
    EXPECT_NE(FlashBytes("work.ZET\\sheet.EZE"), "<missing>");
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(std::string(window->Document()->GetFileName().Text()), "sheet.EZE");

    ezwin::IdleSteps().push_back(Press(1002));  // yes, clear the rows
    Command(EZettelModuleWindow::MsgFileNew);
    EXPECT_TRUE(ezwin::IdleSteps().empty());
    EXPECT_EQ(Texts(), std::vector<std::string>({""}));
    EXPECT_TRUE(window->Document()->GetFileName().IsEmpty());

    // Over an empty worksheet nothing is asked.
    Dialog().answer = 1002;
    Command(EZettelModuleWindow::MsgFileOpen);
    EXPECT_EQ(Texts(), std::vector<std::string>({"kept text"}));
    EXPECT_EQ(std::string(window->Document()->GetFileName().Text()), "sheet.EZE");
    EXPECT_EQ(std::string(window->Document()->GetPathName().Text()), "work.ZET");
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // Reload reads the file again over the changed rows, after asking.
    Type(window->GetFirst(), "changed");
    ezwin::IdleSteps().push_back(Press(1002));
    Command(EZettelModuleWindow::MsgReload);
    EXPECT_EQ(Texts(), std::vector<std::string>({"kept text"}));
}

// Guards the open of a file this version cannot read (and of a missing
// one): the rows and the worksheet's name stay, so the next Save goes to
// the worksheet's own file and never over the unreadable one.
TEST_F(Files, AFileThatCannotBeReadLeavesTheWorksheetAndItsName) {
    Type(window->GetFirst(), "mine");
    Dialog().answer = 1006;
    Dialog().name = "mine.EZE";
    Dialog().folder = "work.ZET";
    Command(EZettelModuleWindow::MsgFileSave);
    std::string bytes = FlashBytes("work.ZET\\mine.EZE");
    ASSERT_GE(bytes.size(), 10u);
    ASSERT_EQ(bytes.substr(4, 6), std::string("\0\0\0\xC9\0\x14", 6)) << "type 201, version 20";
    bytes[9] = 21;
    PutFlash("work.ZET\\newer.EZE", bytes);

    Type(window->GetFirst(), "mine, edited");
    const struct {
        const char* name;
        std::string error;
    } cases[] = {
        {"newer.EZE", std::string(GetLangText(340)) + ": " + GetLangText(1511)},
        {"gone.EZE", NotFound()},
    };
    for (const auto& c : cases) {
        Errors().clear();
        Dialog().answer = 1002;
        Dialog().name = c.name;
        ezwin::IdleSteps().push_back(Press(1002));  // yes, replace the rows
        Command(EZettelModuleWindow::MsgFileOpen);
        ASSERT_FALSE(Errors().empty()) << c.name;
        EXPECT_EQ(Errors().back(), c.error) << c.name;
        EXPECT_EQ(Texts(), std::vector<std::string>({"mine, edited"})) << c.name;
        EXPECT_EQ(std::string(window->Document()->GetFileName().Text()), "mine.EZE") << c.name;
        ezwin::IdleSteps().clear();
    }

    Dialog() = ezwin::DialogScript();
    Dialog().answer = 1003;
    Command(EZettelModuleWindow::MsgFileSave);
    EXPECT_EQ(Dialog().offered, std::vector<std::string>({"work.ZET\\mine.EZE"}));
    EXPECT_EQ(FlashBytes("work.ZET\\newer.EZE"), bytes) << "the unreadable file is untouched";
}

// Guards a save that fails (the flash is full): the previous copy stays
// whole, the error is shown, the worksheet keeps its name and stays marked
// as modified.
TEST_F(Files, AFailedSaveKeepsThePreviousCopy) {
    Type(window->GetFirst(), "a");
    Dialog().answer = 1006;
    Dialog().name = "kept.EZE";
    Dialog().folder = "work.ZET";
    Command(EZettelModuleWindow::MsgFileSave);
    const std::string previous = FlashBytes("work.ZET\\kept.EZE");
    ASSERT_NE(previous, "<missing>");

    PutFlash("work.ZET\\filler", std::string(static_cast<size_t>(cFile_GetFreeSize()) - 16, 'f'));
    // Text that does not compress, longer than the old file and the room.
    std::string longText;
    for (unsigned i = 0, x = 7; i < 600; ++i, x = x * 1103515245u + 12345u)
        longText += static_cast<char>('a' + (x >> 16) % 26);
    Type(window->GetFirst(), longText.c_str());
    Dialog().name = "other.EZE";
    Errors().clear();
    Command(EZettelModuleWindow::MsgFileSave);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(FlashBytes("work.ZET\\other.EZE"), "<missing>") << "no partial file is left";
    EXPECT_EQ(std::string(window->Document()->GetFileName().Text()), "kept.EZE");
    EXPECT_TRUE(window->IsModified());

    Dialog().name = "kept.EZE";
    Errors().clear();
    Command(EZettelModuleWindow::MsgFileSave);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(FlashBytes("work.ZET\\kept.EZE"), previous);
    EXPECT_TRUE(window->IsModified());
}

TEST_F(Files, ReloadOfAWorksheetNeverSavedSaysNotFound) {
    Type(window->GetFirst(), "draft");
    Command(EZettelModuleWindow::MsgReload);
    EXPECT_EQ(Errors(), std::vector<std::string>({NotFound()}));
    EXPECT_EQ(Texts(), std::vector<std::string>({"draft"}));
}

// Guards the automatic save: a quit writes the worksheet to the flash file
// and the next start shows it again; a second quit without a change writes
// nothing.
TEST_F(AutoSave, QuitSavesOnceAndTheNextStartRestores) {
    Type(window->GetFirst(), "remember me");
    frame->Message(KitMessage(MsgQuit, frame));
    const std::string saved = FlashBytes(kAutoSave);
    ASSERT_NE(saved, "<missing>");
    cFile_RemoveEntry(kAutoSave);
    window->Message(KitMessage(EZettelModuleWindow::MsgStore, window));
    EXPECT_EQ(FlashBytes(kAutoSave), "<missing>") << "nothing changed since the last automatic save";
    PutFlash(kAutoSave, saved);

    Restart();
    EXPECT_EQ(Texts(), std::vector<std::string>({"remember me"}));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Guards the order of the saved states at start: main memory's state wins
// over the flash file, and is deleted once it was loaded.
TEST_F(AutoSave, MainMemoryStateWinsOverTheFlashFile) {
    Type(window->GetFirst(), "from flash");
    ASSERT_EQ(window->SaveLast(true), 0);
    Type(window->GetFirst(), "from memory");
    ASSERT_EQ(window->SaveLast(false), 0);
    ASSERT_TRUE(HasVariable("@REV1", "eZetSave"));

    Reopen();
    EXPECT_EQ(Texts(), std::vector<std::string>({"from memory"}));
    EXPECT_FALSE(HasVariable("@REV1", "eZetSave"));
    EXPECT_FALSE(HasVariable("main", "eZetLoad"));
    EXPECT_TRUE(window->IsModified()) << "restored state still has to be saved";
}

// Guards the only saved copy: a main-memory state that does not read is
// reported and kept (as "eZetLoad"), and the flash file is loaded instead.
TEST_F(AutoSave, AStateThatDoesNotReadIsKept) {
    Type(window->GetFirst(), "from flash");
    ASSERT_EQ(window->SaveLast(true), 0);
    {
        // A worksheet of a version from the future.
        const unsigned char junk[] = {0, 0, 0, 1, 0, 0, 0, 0xC9, 0, 99};
        QDWriteMCSFile file("eZetSave", "@REV1", 78);
        file.WriteBytes(junk, sizeof junk);
        file.Realize();
        file.WriteBytes(junk, sizeof junk);
        file.Close();
        ASSERT_EQ(file.GetErrorCode(), 0);
    }
    ASSERT_TRUE(HasVariable("@REV1", "eZetSave"));
    Reopen();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(HasVariable("main", "eZetLoad"));
    EXPECT_EQ(Texts(), std::vector<std::string>({"from flash"}));
}

// Guards the progress bar of a save: the sizing pass and the writing pass
// fill one bar, which ends at 100 %, never beyond.
TEST_F(AutoSave, ProgressOfASaveEndsAtOneHundredPercent) {
    for (int i = 0; i < 30; ++i) window->AddTextWindow(QDString("row"));
    int last = -1;
    for (bool toFlash : {true, false}) {
        window->SetDirtyDocument();
        ASSERT_EQ(window->SaveLast(toFlash), 0);
        last = window->progress.lastPercent;
        EXPECT_EQ(last, 100) << (toFlash ? "flash" : "main memory");
        EXPECT_FALSE(window->HasProgressWindow());
    }
}

} // namespace ezettel_files_tests
