// The Files dialog's rename, move, search and create-folder commands as a
// user reaches them: the dialog runs, a line is tapped, the command is
// chosen from the menu bar or the tool bar, and its own popup answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <string>
#include <vector>

#include "DialogDrive.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/GetSelectedFolderName.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageArrowDialog.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace storage_entry_commands_tests {

using namespace modalsteps;
using Step = std::function<void()>;

StorageManager* Files() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (auto* d = dynamic_cast<StorageManager*>(c)) return d;
    kittest::failOnIdle();
    return nullptr;
}

// A tap on the line of that name in the Files dialog's tree.
Step TapLine(const char* name) {
    return [name] {
        StorageManager* d = Files();
        QDLineItem* line = d->tree->FindString(name, true, false);
        if (!line) kittest::failOnIdle();
        const short x = (short)(line->TextLeft() + 2), y = (short)(line->fullRect.top + 4);
        Post(kittest::Pen(MsgPointerDown, x, y));
        Post(kittest::Pen(MsgPointerUp, x, y));
    };
}

// A button of the Files dialog's tool bar.
Step Tool(unsigned short id) {
    return [id] { TapThing(Files()->toolBar->Find(id, 1)); };
}

// The menu's title, then its entry, from the Files dialog's menu bar.
void Choose(std::vector<Step>& steps, int menu, int item) {
    steps.push_back([menu] { TapThing(Files()->menuBar->FindButton(GetLangText(menu))); });
    steps.push_back([item] { TapThing(Files()->menuBar->FindButton(GetLangText(item))); });
}

// Types text into the popup on top (its entry line or its text field) and
// presses a button there.
Step Answer(const char* text, unsigned short button) {
    return [text, button] {
        if (auto* arrow = dynamic_cast<StorageArrowDialog*>(FrontDialog()))
            arrow->input->SetMathObject(QDString(text), false);
        else if (auto* files = dynamic_cast<StorageManager*>(FrontDialog()))
            files->SetNameText(text);
        else if (auto* field = dynamic_cast<KitString*>(FrontDialog()->Find(3002, 1)))
            field->DataSet(text);
        else
            kittest::failOnIdle();
        PressFront(button);
    };
}

struct EntryCommands : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        unsigned char n = 0;
        ASSERT_EQ(BMCSCreateFolder("Zed", &n), 0);
        ASSERT_EQ(BMCSCreateVariable("Zed", "v", 10, 4, "\0\0\0\0"), 0);
        ASSERT_EQ(BMCSCreateVariable("Zed", "w", 10, 4, "\0\0\0\0"), 0);
        Reset();
    }
    void TearDown() override {
        BMCSFreeBlock();
        DialogDrive::TearDown();
    }
    // Runs the main-memory Files dialog through the steps, then Cancel.
    unsigned short Run(std::vector<Step> steps) {
        steps.push_back([] { PressFront(1003); });
        gSteps = std::move(steps);
        gNext = 0;
        // The folder of the variables is proposed, so it shows open.
        folder = QDString("Zed");
        dialog = new StorageManager(&file, &folder, 0, 0);
        SmartKitWindow run(dialog);
        return run.DoModal();
    }
    static bool Exists(const char* folder, const char* name) {
        return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    QDString file, folder;
    StorageManager* dialog = nullptr;
};

// Guards rename in main memory from File > Rename: a variable takes the
// typed name and its line shows it; a name in use is refused with "Can't
// Rename" and both variables stay; a folder is renamed as a folder.
TEST_F(EntryCommands, RenameFromTheMenu) {
    std::vector<Step> steps{TapLine("v")};
    Choose(steps, 53, 175);
    steps.push_back(Answer("x", 1002));
    steps.push_back([] { EXPECT_NE(Files()->tree->FindString("x", true, false), nullptr); });
    steps.push_back(TapLine("w"));
    Choose(steps, 53, 175);
    steps.push_back(Answer("x", 1002));
    steps.push_back(TapLine("Zed"));
    Choose(steps, 53, 175);
    steps.push_back(Answer("Yon", 1002));
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_TRUE(Exists("Yon", "x"));
    EXPECT_TRUE(Exists("Yon", "w"));
    EXPECT_FALSE(Exists("Yon", "v"));
    EXPECT_NE(BMCSSearchFolder("Zed", nullptr, nullptr), 0);
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0].substr(0, 12), "Can't Rename") << gErrors[0];
}

// Guards move from File > Move: the checked variable goes into the folder
// chosen in the folder popup; with only a folder selected nothing is moved
// and "No Items Selected" is shown.
TEST_F(EntryCommands, MoveFromTheMenu) {
    std::vector<Step> steps{TapLine("Zed")};
    Choose(steps, 53, 136);
    steps.push_back([] {
        StorageManager* d = Files();
        d->tree->FindString("v", true, false)->SetItemChecked(1);
    });
    Choose(steps, 53, 136);
    // The chooser proposes the current folder "main".
    steps.push_back([] { PressFront(1002); });
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_TRUE(Exists("main", "v"));
    EXPECT_FALSE(Exists("Zed", "v"));
    EXPECT_TRUE(Exists("Zed", "w"));
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_NE(gErrors[0].find("No Items Selected"), std::string::npos) << gErrors[0];
    EXPECT_STREQ(folder.Text(), "main");
}

// Guards search from the tool bar: the name part is found in any case and
// its line selected (its folder opened); Next finds the following one;
// search again after the last says "Not Found" and then starts at the top.
TEST_F(EntryCommands, SearchAndSearchAgain) {
    std::vector<std::string> selected;
    const auto note = [&selected] {
        QDLineItem* line = Files()->GetCurrentSelection();
        selected.push_back(line ? line->GetName() : "-");
    };
    std::vector<Step> steps{Tool(104), Answer("V", 1006), note, Tool(104), Answer("W", 1007), note,
                            Tool(105), note, Tool(105), note};
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_EQ(selected, (std::vector<std::string>{"v", "w", "w", "w"}));
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_NE(gErrors[0].find("Not Found"), std::string::npos) << gErrors[0];
    EXPECT_STREQ(file.Text(), "w");
}

// Guards create folder from the tool bar: the new folder's line is added
// to the tree at once, empty; Cancel adds nothing.
TEST_F(EntryCommands, CreateFolderAddsItsLine) {
    int lines = 0;
    std::vector<Step> steps{Tool(106), Answer("neu", 1002), [&lines] {
                                QDLineItem* made = Files()->tree->FindString("neu", false, false, 1);
                                EXPECT_NE(made, nullptr);
                                if (made) { EXPECT_TRUE(made->IsDirectory()); }
                                for (KitThing* c = Files()->tree->first; c; c = c->next) lines += QDFileList::IsLine(c);
                            },
                            Tool(106), [] { PressFront(1003); }};
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_EQ(BMCSSearchFolder("neu", nullptr, nullptr), 0);
    EXPECT_EQ(lines, 3) << "main, Zed and the new folder";
}

// Guards the tool bar's up-one-folder in main memory: the tree from the
// top with "main" chosen and the name gone.
TEST_F(EntryCommands, UpOneFolderChoosesMain) {
    std::string chosen;
    std::vector<Step> steps{TapLine("v"), Tool(100), [&chosen] {
                                QDLineItem* line = Files()->GetCurrentSelection();
                                chosen = line ? line->GetName() : "-";
                            }};
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_EQ(chosen, "main");
    EXPECT_STREQ(folder.Text(), "main");
    EXPECT_TRUE(file.IsEmpty());
}

struct DriveEntries : DialogDrive {
    void Folder(const std::string& rest) const { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host(rest)))); }
    // The CSV open dialog (or save, action 20) through the steps; Cancel
    // ends it unless a step does.
    unsigned short Run(std::vector<Step> steps, ActionStates action = 19) {
        steps.push_back([] { PressFront(1003); });
        Reset();
        gSteps = std::move(steps);
        dialog = new FlashFileDialog(&file, &folder, action, 884, 11, nullptr);
        SmartKitWindow run(dialog);
        return run.DoModal();
    }
    QDString file, folder;
    FlashFileDialog* dialog = nullptr;
};

// Guards rename on the drive: a file line asks nothing; a folder takes the
// new name; a name whose whole path passes 264 characters is refused with
// "Invalid file or folder name" and asked for again.
TEST_F(DriveEntries, RenameFolderOnly) {
    static const std::string outer(100, 'p'), inner(30, 'q'), tooLong(130, 'n');
    const std::string here = outer + "/" + inner + "/";
    Folder(here + "sub");
    PutHost(Host(here + "a.csv"), "1\n");
    std::vector<Step> steps{[] {
                                Files()->StorageMoveFolder(outer.c_str());
                                Files()->StorageMoveFolder(inner.c_str());
                            },
                            TapLine("a.csv")};
    Choose(steps, 53, 175);
    steps.push_back([] {
        EXPECT_EQ(dynamic_cast<StorageArrowDialog*>(FrontDialog()), nullptr);
        // The folder line is chosen without entering it.
        StorageManager* d = Files();
        QDLineItem* sub = d->tree->FindString("sub", false, false);
        sub->suppressFolderEntry = 1;
        d->tree->SelectItem(sub);
    });
    Choose(steps, 53, 175);
    steps.push_back(Answer(tooLong.c_str(), 1002));
    steps.push_back(Answer("dir", 1002));
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_TRUE(QDir(QString::fromStdString(Host(here + "dir"))).exists());
    EXPECT_FALSE(QDir(QString::fromStdString(Host(here + "sub"))).exists());
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_NE(gErrors[0].find("Invalid file or folder name"), std::string::npos) << gErrors[0];
}

// Guards create folder on the drive: the folder is listed at once, at the
// root too; three levels down it is refused with "Too many path levels".
TEST_F(DriveEntries, CreateFolderAndItsLevels) {
    Folder("a/b/c");
    std::vector<Step> steps{Tool(106), Answer("neu", 1002),
                            [] { EXPECT_NE(Files()->tree->FindString("neu", false, false), nullptr); },
                            [] {
                                StorageManager* d = Files();
                                d->StorageMoveFolder("a");
                                d->StorageMoveFolder("b");
                                d->StorageMoveFolder("c");
                                Tool(106)();
                            }};
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_TRUE(QDir(QString::fromStdString(Host("neu"))).exists());
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_NE(gErrors[0].find("Too many path levels"), std::string::npos) << gErrors[0];
}

// Guards save: the extension is added to a plain name; a name of a folder
// is "Invalid Name" and the dialog stays; a file that is there is replaced
// only after "Overwrite?" is answered OK, also when the listing does not
// show it (here: written after the dialog listed the folder).
TEST_F(DriveEntries, SaveChecksAndAsks) {
    Folder("box.csv");
    PutHost(Host("old.csv"), "1\n");
    const auto save = [](const char* name) { return Answer(name, StorageManager::IdSave); };
    std::vector<std::string> asked;
    const auto question = [&asked](unsigned short button) {
        return [&asked, button] {
            KitThing* const front = FrontDialog();
            asked.emplace_back(typeid(*front).name());
            PressFront(button);
        };
    };
    struct Case {
        const char* typed;
        std::vector<Step> more;
        unsigned short result;
        const char* file;
    };
    std::vector<Case> cases;
    std::vector<std::string> errors;
    cases.push_back({"data", {}, StorageManager::IdSave, "data.csv"});
    cases.push_back({"old", {question(1003)}, 1003, ""});
    cases.push_back({"OLD.CSV", {question(1002)}, StorageManager::IdSave, "OLD.CSV"});
    cases.push_back({"box.csv", {}, 1003, ""});
    cases.push_back({"late", {question(1003)}, 1003, ""});
    for (Case& c : cases) {
        file = QDString();
        std::vector<Step> steps;
        if (std::string(c.typed) == "late") steps.push_back([this] { PutHost(Host("late.csv"), "2\n"); });
        steps.push_back(save(c.typed));
        for (Step& s : c.more) steps.push_back(s);
        EXPECT_EQ(Run(std::move(steps), 20), c.result) << c.typed;
        EXPECT_STREQ(file.Text(), c.file) << c.typed;
        errors.insert(errors.end(), gErrors.begin(), gErrors.end());
    }
    EXPECT_EQ(asked.size(), 3u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Invalid Name"), std::string::npos) << errors[0];
}

// Guards open: a name reaching another folder is "Invalid Name", a
// missing file "Not Found", and the dialog stays for both; the name of the
// selected folder enters it; a file there closes the dialog with its name.
TEST_F(DriveEntries, OpenChecksTheName) {
    Folder("sub");
    PutHost(Host("sub/in.csv"), "1\n");
    const auto open = [](const char* name) { return Answer(name, StorageManager::IdOpen); };
    std::vector<Step> steps{open("..\\x.csv"), open("none.csv"),
                            [] {
                                StorageManager* d = Files();
                                QDLineItem* sub = d->tree->FindString("sub", false, false);
                                sub->suppressFolderEntry = 1;
                                d->tree->SelectItem(sub);
                                Answer("sub", StorageManager::IdOpen)();
                            },
                            open("in.csv")};
    EXPECT_EQ(Run(std::move(steps)), 1002);
    EXPECT_STREQ(file.Text(), "in.csv");
    EXPECT_STREQ(folder.Text(), "sub");
    ASSERT_EQ(gErrors.size(), 2u);
    EXPECT_NE(gErrors[0].find("Invalid Name"), std::string::npos) << gErrors[0];
    EXPECT_NE(gErrors[1].find("Not Found"), std::string::npos) << gErrors[1];
}

// Guards Escape: it closes the dialog as Cancel does.
TEST_F(DriveEntries, EscapeCancels) {
    std::vector<Step> steps{[] {
        KitMessage key(MsgKeyDown);
        key.data = 27;
        Post(key);
    }};
    EXPECT_EQ(Run(std::move(steps)), 1003);
}

// A key that the dialog's parts leave to the dialog.
Step Key(unsigned short code) {
    return [code] {
        KitMessage key(MsgKeyDown, Files(), nullptr, code);
        Post(key);
    };
}

// Guards the dialog's keys on the drive: left goes up one folder; delete
// deletes the selected file of a CSV dialog after the question, but not in
// a picture dialog (storage type 9), whose files it leaves alone.
TEST_F(DriveEntries, KeysUpAndDelete) {
    Folder("sub");
    PutHost(Host("sub/in.csv"), "1\n");
    PutHost(Host("x.csv"), "1\n");
    PutHost(Host("p.q2d"), "1\n");
    static std::vector<std::string> asked;
    asked.clear();
    const ConfirmationWindowPresenter previous = SetConfirmationWindowPresenter([](const char* title, const char*) {
        asked.emplace_back(title);
        return 1002;
    });
    int levelInside = -1, levelAfter = -1;
    std::vector<Step> steps{TapLine("sub"), [&levelInside] { levelInside = Files()->folderLevel; Key(608)(); },
                            [&levelAfter] {
                                levelAfter = Files()->folderLevel;
                                TapLine("x.csv")();
                            },
                            Key(8)};
    EXPECT_EQ(Run(std::move(steps)), 1003);
    EXPECT_EQ(asked, std::vector<std::string>{"Delete"});
    EXPECT_EQ(levelInside, 1);
    EXPECT_EQ(levelAfter, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Host("x.csv"))));

    Reset();
    gSteps = {TapLine("p.q2d"), Key(8), Key(600), [] { PressFront(1003); }};
    {
        SmartKitWindow run(new FlashFileDialog(&file, &folder, 13, 1523, 9, nullptr));
        EXPECT_EQ(run.DoModal(), 1003);
    }
    SetConfirmationWindowPresenter(previous);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Host("p.q2d"))));
    EXPECT_EQ(asked.size(), 1u);
}

// Guards Enter in the name input of a CSV save: it saves as the Save
// button does, the extension added.
TEST_F(DriveEntries, EnterSavesACsv) {
    std::vector<Step> steps{[] {
        StorageManager* d = Files();
        d->SetNameText("data");
        Post(KitMessage(StorageArrowDialog::MsgTextEnter, d->nameInput, d, 0));
    }};
    EXPECT_EQ(Run(std::move(steps), 20), StorageManager::IdSave);
    EXPECT_STREQ(file.Text(), "data.csv");
}

// Guards the picture save: a plain name gets ".q2d".
TEST_F(DriveEntries, PictureSaveAddsTheExtension) {
    Reset();
    gSteps = {Answer("pic", StorageManager::IdSave), [] { PressFront(1003); }};
    {
        SmartKitWindow run(new FlashFileDialog(&file, &folder, 14, 1523, 9, nullptr));
        EXPECT_EQ(run.DoModal(), StorageManager::IdSave);
    }
    EXPECT_STREQ(file.Text(), "pic.q2d");
}

} // namespace storage_entry_commands_tests
