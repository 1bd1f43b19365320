// The worksheet in files and in the automatic save: what is written when,
// what a start loads, and that a failed open or save loses nothing.
#include "EZettelWindowFixture.h"

#include "core/streams/QDFlashFiles.h"
#include "core/streams/QDMCSFiles.h"

namespace ezettel_files_tests {

using ezwin::Errors;
using ezwin::EZettelWindowTest;
using ezwin::FileDialog;
using ezwin::TapButton;
using ezwin::TapLine;
using ezwin::TypeName;

constexpr const char* kAutoSave = "main.ZET\\eZettel Save.EZE";
// The File menu and its items, and the tool bar's save button.
constexpr uint32_t kFileMenu = 53;
constexpr unsigned short kOpen = 1040, kSave = 1041, kReload = 2510, kSaveButton = 1038;
constexpr unsigned short kYes = 1002;

using Files = EZettelWindowTest;
using AutoSave = EZettelWindowTest;

std::string NotFound() { return std::string(GetLangText(340)) + ": " + GetLangText(370); }

std::string Name(EZettelModuleWindow* window) {
    return std::string(window->Document()->GetPathName().Text()) + "\\" + window->Document()->GetFileName().Text();
}

// What the file dialog shows when it opens: the folder it is in and the
// name in its name field.
std::function<void()> NoteOffered(std::string& offered) {
    return [&offered] {
        StorageManager* d = FileDialog();
        offered = std::string(d->storageFolder) + "\\" + d->GetArrowWinString().Text();
    };
}

// Guards File > Save, Save As (the tool bar's save button) and File > Open
// as the user meets them: the name typed on the keys and the dialog's Save
// button write the worksheet into the chosen folder; the next save offers
// that folder and name, and another name typed over it saves a second file
// and leaves the first; after a restart that found no automatic save, Open
// reads each file back, and Reload reads the file again over changes.
TEST_F(Files, SaveSaveAsAndOpenThroughTheDialog) {
    ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);  // made by the user earlier
    Keys("kept text");
    ASSERT_EQ(Texts(), std::vector<std::string>({"kept text"}));
    ChooseMenu(kFileMenu, kSave, {TapLine("work"), TypeName("doc1"), TapButton(StorageManager::IdSave)});
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    const std::string first = FlashBytes("work.ZET\\doc1.EZE");
    EXPECT_NE(first, "<missing>");
    EXPECT_EQ(Name(window), "work.ZET\\doc1.EZE");
    EXPECT_FALSE(window->IsModified());

    Type(window->GetFirst(), "kept text, more");
    std::string offered;
    TapToolbar(kSaveButton, {NoteOffered(offered), TypeName("doc2"), TapButton(StorageManager::IdSave)});
    EXPECT_EQ(offered, "work\\doc1");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(FlashBytes("work.ZET\\doc1.EZE"), first) << "the first file is left as it was";
    EXPECT_NE(FlashBytes("work.ZET\\doc2.EZE"), "<missing>");
    EXPECT_EQ(Name(window), "work.ZET\\doc2.EZE");
    EXPECT_FALSE(window->IsModified());

    Restart([] { cFile_RemoveEntry(kAutoSave); });
    ASSERT_EQ(Texts(), std::vector<std::string>({""}));
    // Over a worksheet that holds only an empty row nothing is asked.
    ChooseMenu(kFileMenu, kOpen, {TapLine("work"), TapLine("doc1"), TapButton(StorageManager::IdOpen)});
    EXPECT_EQ(Texts(), std::vector<std::string>({"kept text"}));
    EXPECT_EQ(Name(window), "work.ZET\\doc1.EZE");
    EXPECT_FALSE(window->IsModified());
    ChooseMenu(kFileMenu, kOpen, {TapLine("doc2"), TapButton(StorageManager::IdOpen), TapButton(kYes)});
    EXPECT_EQ(Texts(), std::vector<std::string>({"kept text, more"}));
    EXPECT_EQ(Name(window), "work.ZET\\doc2.EZE");

    Type(window->GetFirst(), "changed");
    ChooseMenu(kFileMenu, kReload, {TapButton(kYes)});
    EXPECT_EQ(Texts(), std::vector<std::string>({"kept text, more"}));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Guards the open of a file this version cannot read (and of a missing
// one): the rows and the worksheet's name stay, so the next Save offers
// the worksheet's own file and never the unreadable one.
TEST_F(Files, AFileThatCannotBeReadLeavesTheWorksheetAndItsName) {
    ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
    Type(window->GetFirst(), "mine");
    ChooseMenu(kFileMenu, kSave, {TapLine("work"), TypeName("mine"), TapButton(StorageManager::IdSave)});
    std::string bytes = FlashBytes("work.ZET\\mine.EZE");
    ASSERT_GE(bytes.size(), 10u);
    ASSERT_EQ(bytes.substr(4, 6), std::string("\0\0\0\xC9\0\x14", 6)) << "type 201, version 20";
    bytes[9] = 21;
    PutFlash("work.ZET\\newer.EZE", bytes);

    Type(window->GetFirst(), "mine, edited");
    const struct {
        const char* name;
        std::vector<std::function<void()>> steps;
        std::string error;
    } cases[] = {
        // Picked from the list; the rows are replaced only after a yes.
        {"newer", {TapLine("newer"), TapButton(StorageManager::IdOpen), TapButton(kYes)},
         std::string(GetLangText(340)) + ": " + GetLangText(1511)},
        // Typed: a name the folder does not hold.
        {"gone", {TypeName("gone"), TapButton(StorageManager::IdOpen)}, NotFound()},
    };
    for (const auto& c : cases) {
        Errors().clear();
        ChooseMenu(kFileMenu, kOpen, c.steps);
        ASSERT_FALSE(Errors().empty()) << c.name;
        EXPECT_EQ(Errors().back(), c.error) << c.name;
        EXPECT_EQ(Texts(), std::vector<std::string>({"mine, edited"})) << c.name;
        EXPECT_EQ(Name(window), "work.ZET\\mine.EZE") << c.name;
    }

    std::string offered;
    ChooseMenu(kFileMenu, kSave, {NoteOffered(offered), TapButton(StorageManager::IdCancel)});
    EXPECT_EQ(offered, "work\\mine");
    EXPECT_EQ(FlashBytes("work.ZET\\newer.EZE"), bytes) << "the unreadable file is untouched";
}

// Guards a save that fails (the flash is full): the previous copy stays
// whole, the error is shown, the worksheet keeps its name and stays marked
// as modified.
TEST_F(Files, AFailedSaveKeepsThePreviousCopy) {
    ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
    Type(window->GetFirst(), "a");
    ChooseMenu(kFileMenu, kSave, {TapLine("work"), TypeName("kept"), TapButton(StorageManager::IdSave)});
    const std::string previous = FlashBytes("work.ZET\\kept.EZE");
    ASSERT_NE(previous, "<missing>");

    PutFlash("work.ZET\\filler", std::string(static_cast<size_t>(cFile_GetFreeSize()) - 16, 'f'));
    // Text that does not compress, longer than the old file and the room.
    std::string longText;
    for (unsigned i = 0, x = 7; i < 600; ++i, x = x * 1103515245u + 12345u)
        longText += static_cast<char>('a' + (x >> 16) % 26);
    Type(window->GetFirst(), longText.c_str());
    Errors().clear();
    ChooseMenu(kFileMenu, kSave, {TypeName("other"), TapButton(StorageManager::IdSave)});
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(FlashBytes("work.ZET\\other.EZE"), "<missing>") << "no partial file is left";
    EXPECT_EQ(Name(window), "work.ZET\\kept.EZE");
    EXPECT_TRUE(window->IsModified());

    // Over the file itself, after the question whether to replace it.
    Errors().clear();
    ChooseMenu(kFileMenu, kSave, {TapButton(StorageManager::IdSave), TapButton(kYes)});
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(FlashBytes("work.ZET\\kept.EZE"), previous);
    EXPECT_TRUE(window->IsModified());
}

TEST_F(Files, ReloadOfAWorksheetNeverSavedSaysNotFound) {
    Type(window->GetFirst(), "draft");
    ChooseMenu(kFileMenu, kReload);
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
