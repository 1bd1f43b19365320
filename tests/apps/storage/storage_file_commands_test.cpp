// The Files dialog's delete, lock and select-all commands on the storage
// drive: what is asked, what goes, and the answers for an empty list.
#include <gtest/gtest.h>

#include <QDir>

#include <string>
#include <vector>

#include "DialogDrive.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/ConfirmationWindow.h"

namespace storage_file_commands_tests {

using namespace modalsteps;

std::vector<std::string> gQuestions;
int gAnswer = 1002;
int Answer(const char* title, const char* question) {
    gQuestions.push_back(std::string(title) + "|" + question);
    return gAnswer;
}

struct Commands : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        previousQuestion = SetConfirmationWindowPresenter(Answer);
        gQuestions.clear();
        gAnswer = 1002;
    }
    void TearDown() override {
        SetConfirmationWindowPresenter(previousQuestion);
        DialogDrive::TearDown();
    }
    static QDLineItem* Line(QDFileList* list, const char* name) { return list->FindString(name, false, false); }
    void Folder(const std::string& rest) const { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host(rest)))); }
    ConfirmationWindowPresenter previousQuestion = nullptr;
};

// Guards delete on the drive: after the question only the checked file
// goes (the selected one stays); Cancel deletes nothing; select all then
// takes every file; an empty listing answers "No Data" to delete and to
// select all.
TEST_F(Commands, DeleteAndSelectAllOnTheDrive) {
    for (const char* n : {"a.csv", "b.csv", "c.csv"}) PutHost(Host(n), "1,2\n");
    QDString file, path;
    FlashFileDialog d(&file, &path, 19, 884, 11, nullptr);
    ASSERT_NE(Line(d.tree, "a.csv"), nullptr);
    Line(d.tree, "a.csv")->SetItemChecked(1);
    d.tree->SelectItem(Line(d.tree, "b.csv"));
    d.OnDelete();
    ASSERT_EQ(gQuestions.size(), 1u);
    EXPECT_EQ(gQuestions[0], "Delete|Delete selected items?");
    EXPECT_FALSE(Exists(Host("a.csv")));
    EXPECT_TRUE(Exists(Host("b.csv")));
    EXPECT_EQ(d.deleted, 1);

    d.SetAllChecked(1);
    gAnswer = 1003;
    d.OnDelete();
    EXPECT_TRUE(Exists(Host("b.csv")) && Exists(Host("c.csv")));
    gAnswer = 1002;
    d.SetAllChecked(1);
    d.OnDelete();
    EXPECT_FALSE(Exists(Host("b.csv")));
    EXPECT_FALSE(Exists(Host("c.csv")));
    EXPECT_TRUE(gErrors.empty());

    d.OnDelete();
    d.SetAllChecked(1);
    ASSERT_EQ(gErrors.size(), 2u);
    for (const std::string& e : gErrors) EXPECT_NE(e.find("No Data"), std::string::npos) << e;
    EXPECT_EQ(gQuestions.size(), 3u) << "nothing to delete asks nothing";
}

// Guards the counts the commands size their progress with: checked lines,
// else 1 for a selected line, else 0.
TEST_F(Commands, SelectedCounts) {
    for (const char* n : {"a.csv", "b.csv", "c.csv"}) PutHost(Host(n), "1\n");
    QDString file, path;
    FlashFileDialog d(&file, &path, 19, 884, 11, nullptr);
    EXPECT_EQ(d.GetSelectNum(d.tree, 0, false), 0);
    EXPECT_FALSE(d.HasCheckOrSelected());
    d.tree->SelectItem(Line(d.tree, "c.csv"));
    EXPECT_EQ(d.GetSelectNum(d.tree, 0, false), 1);
    EXPECT_EQ(d.GetStorageSelectNum(), 1);
    EXPECT_TRUE(d.HasNonDirectoryCheckOrSelected());
    EXPECT_FALSE(d.HasCheck());
    Line(d.tree, "a.csv")->SetItemChecked(1);
    Line(d.tree, "b.csv")->SetItemChecked(1);
    EXPECT_EQ(d.GetSelectNum(d.tree, 0, false), 2);
    EXPECT_EQ(d.GetStorageSelectNum(), 2);
    EXPECT_TRUE(d.HasCheck());
}

// Guards the main-memory create folder: the reserved eZettel folder in
// any case, an existing name and an invalid one are refused with their
// messages; a good name is made and handed back; Cancel makes nothing.
TEST_F(Commands, CreateMainMemoryFolder) {
    ASSERT_EQ(BMCSInitial(), 0);
    unsigned char n = 0;
    ASSERT_EQ(BMCSCreateFolder("Zed", &n), 0);
    QDString file, path;
    StorageManager d(&file, &path, 0, 0);
    const auto enter = [](const char* text) {
        return [text] {
            auto* field = dynamic_cast<KitString*>(TopDialog()->Find(3002, 1));
            if (!field) kittest::failOnIdle();
            field->DataSet(text);
            Tap(1002);
        };
    };
    const struct {
        const char* name;
        int expected;
        const char* message;
    } cases[] = {{"EZET", 361, "Reserved Name or System Variable"},
                 {"eZet", 361, "Reserved Name or System Variable"},
                 {"main", 361, "Reserved Name or System Variable"},
                 {"Zed", 66, "This name already exists."},
                 {"new1", 0, nullptr}};
    for (const auto& c : cases) {
        Reset();
        gSteps = {enter(c.name)};
        EXPECT_EQ(d.CreateFolder(), c.expected) << c.name;
        if (c.message) {
            ASSERT_EQ(gErrors.size(), 1u) << c.name;
            EXPECT_NE(gErrors[0].find(c.message), std::string::npos) << gErrors[0];
            EXPECT_EQ(gErrors[0].substr(0, 12), "Can't Create") << gErrors[0];
        }
    }
    EXPECT_EQ(BMCSSearchFolder("new1", nullptr, nullptr), 0);
    EXPECT_NE(BMCSSearchFolder("EZET", nullptr, nullptr), 0);
    EXPECT_EQ(path.Text(), std::string("new1"));
    Reset();
    gSteps = {[] { Tap(1003); }};
    EXPECT_EQ(d.CreateFolder(), 0);
    EXPECT_TRUE(path.IsEmpty());
    BMCSFreeBlock();
}

// Guards the small helpers of the commands: the drive path of a folder,
// lower case byte by byte, the name check of the open command (a name
// that would reach another folder is refused with the error box), and
// opening the selected closed folder.
TEST_F(Commands, PathAndNameHelpers) {
    char folder[257] = "A\\B";
    EXPECT_STREQ(StorageManager::ConvertPath(folder), "\\\\fls0\\A\\B");
    char root[257] = "";
    EXPECT_STREQ(StorageManager::ConvertPath(root), "\\\\fls0");
    char mixed[] = "AbC\xEC\x41z";
    StorageManager::String_ToLower(mixed);
    EXPECT_STREQ(mixed, "abc\xEC\x61z");

    Folder("sub");
    PutHost(Host("sub/x.csv"), "1\n");
    QDString file, path;
    FlashFileDialog d(&file, &path, 19, 884, 11, nullptr);
    const struct {
        const char* name;
        bool accepted;
    } names[] = {{"a.csv", true}, {"", false}, {"..\\a.csv", false}, {"a/b.csv", false}, {"x\\y", false}};
    for (const auto& c : names) {
        gErrors.clear();
        EXPECT_EQ(d.CheckIconName(c.name), c.accepted) << c.name;
        EXPECT_EQ(gErrors.size(), c.accepted || !*c.name ? 0u : 1u) << c.name;
    }
    EXPECT_FALSE(d.OpenDirectory()) << "nothing selected";

    ASSERT_EQ(BMCSInitial(), 0);
    unsigned char n = 0;
    ASSERT_EQ(BMCSCreateFolder("Zed", &n), 0);
    ASSERT_EQ(BMCSCreateVariable("Zed", "v", 10, 4, "\0\0\0\0"), 0);
    {
        StorageManager memory(&file, &path, 0, 0);
        QDLineItem* zed = Line(memory.tree, "Zed");
        ASSERT_NE(zed, nullptr);
        if (zed->IsExpanded()) zed->SetExpanded(0);
        memory.tree->SelectItem(zed);
        zed = Line(memory.tree, "Zed");
        ASSERT_NE(zed, nullptr);
        ASSERT_FALSE(zed->IsExpanded());
        EXPECT_TRUE(memory.OpenDirectory());
        EXPECT_TRUE(Line(memory.tree, "Zed")->IsExpanded());
        EXPECT_FALSE(memory.OpenDirectory()) << "already open";
    }
    BMCSFreeBlock();
}

} // namespace storage_file_commands_tests
