// The variable manager as the user runs it: the folder screen's lines
// tapped and checked, its menu commands and their messages, a folder
// opened on the variable screen, INPUT handing a name back, and the
// export of checked folders through the drive's folder choice.
#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <string>
#include <vector>

#include "DialogDrive.h"
#include "VariableScreens.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/RenameWin.h"
#include "apps/storage/ValLineControl.h"
#include "apps/storage/VariableDispList.h"
#include "apps/storage/VariableManager.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace variable_manager_tests {

using namespace modalsteps;

std::vector<std::string> gQuestions;
int Confirm(const char* title, const char* question) {
    gQuestions.push_back(std::string(title) + "|" + question);
    return 1002;
}

struct Manager : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        previous = SetConfirmationWindowPresenter(Confirm);
        gQuestions.clear();
        ASSERT_EQ(BMCSInitial(), 0);
        unsigned char n = 0;
        for (const char* f : {"Alpha", "Beta"}) ASSERT_EQ(BMCSCreateFolder(f, &n), 0);
        for (const char* v : {"a", "b"}) ASSERT_EQ(BMCSCreateVariable("Alpha", v, 1, 12, std::string(12, '\0').data()), 0);
        ASSERT_EQ(BMCSCreateVariable("Beta", "b", 1, 12, std::string(12, '\0').data()), 0);
    }
    void TearDown() override {
        SetConfirmationWindowPresenter(previous);
        BMCSFreeBlock();
        DialogDrive::TearDown();
    }
    unsigned short Run(std::vector<Step> steps, int exportMode = 0) {
        Reset();
        gSteps = std::move(steps);
        SmartKitWindow screen(exportMode ? new VariableManagerMain(exportMode, 2300) : new VariableManagerMain());
        return screen.DoModal();
    }
    static bool Has(const char* folder, const char* name) {
        return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    static unsigned char FolderAttr(const char* name) {
        MCSFolderRecord* r = nullptr;
        return BMCSSearchFolder(name, &r, nullptr) == 0 && r ? r->attr : 0xFF;
    }
    ConfirmationWindowPresenter previous = nullptr;
};

// Guards INPUT on the folder screen: without a folder under the cursor it
// does nothing; with one the manager ends with 1022 and the folder's name
// lands in the entry field that had the focus. The marks are gone after
// the screen.
TEST_F(Manager, InputHandsTheFolderBack) {
    auto* entry = new KitString(KitRect(10, 40, 200, 65), "", 77, 0x0201 | KitString::StyleEditable, 40, 1);
    kit->frame->Add(entry, 0);
    kit->pm->MoveFocusTree(entry);
    kit->Drain();
    EXPECT_EQ(Run({[] { PressFront(VariableManagerMain::IdInput); }, TapName("Beta"),
                   [] { PressFront(VariableManagerMain::IdInput); }}),
              1022);
    kit->Drain();
    EXPECT_STREQ(entry->GetText(), "Beta");
    EXPECT_EQ(FolderAttr("Beta") & 0xC0, 0);
}

// Guards delete and rename on the folder screen: a cursor folder holding
// unchecked variables is "Not an Empty Folder"; a checked one is emptied
// and goes; "main" is "Locked or Protected", to delete and to rename; a
// user folder takes a new name.
TEST_F(Manager, DeleteAndRenameFolders) {
    std::vector<Step> steps{TapName("Alpha"), Command(VariableManagerMain::IdDelete),
                            TapCheck("Beta"), Command(VariableManagerMain::IdDelete),
                            TapName("main"), Command(VariableManagerMain::IdDelete),
                            TapName("main"), Command(VariableManagerMain::IdRename), Type("other", 1002),
                            TapName("Alpha"), Command(VariableManagerMain::IdRename), Type("Fold2", 1002),
                            [] { PressFront(VariableManagerMain::IdClose); }};
    EXPECT_EQ(Run(std::move(steps)), 1000);
    EXPECT_TRUE(Has("Fold2", "a") && Has("Fold2", "b"));
    EXPECT_NE(BMCSSearchFolder("Beta", nullptr, nullptr), 0);
    EXPECT_EQ(BMCSSearchFolder("main", nullptr, nullptr), 0);
    ASSERT_EQ(gQuestions.size(), 5u);
    EXPECT_EQ(gQuestions[0], "Delete|Delete folders?");
    EXPECT_NE(gQuestions[1].find("Not an Empty Folder"), std::string::npos) << gQuestions[1];
    EXPECT_NE(gQuestions[4].find("Locked or Protected"), std::string::npos) << gQuestions[4];
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0], "Can't Rename|main\rLocked or Protected");
}

// Guards search and lock: a name two folders hold marks both; a name none
// holds says "Not Found"; Lock locks the checked folder and its checked
// variables.
TEST_F(Manager, SearchMarksAndLock) {
    std::vector<int> found;
    std::vector<Step> steps{Command(VariableManagerMain::IdSearch), Type("b", 1002),
                            [&found] {
                                auto* screen = static_cast<VariableManagerMain*>(FrontDialog());
                                for (int i = 0; i < screen->listedCount; ++i)
                                    if (screen->list[i].secondAttribute & 1) found.push_back(i);
                                Command(VariableManagerMain::IdSearch)();
                            },
                            Type("zz", 1002), TapCheck("Alpha"), Command(VariableManagerMain::IdLock),
                            [] { PressFront(VariableManagerMain::IdClose); }};
    EXPECT_EQ(Run(std::move(steps)), 1000);
    EXPECT_EQ(found.size(), 2u);
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0], "Search|zz\rNot Found");
    EXPECT_EQ(FolderAttr("Alpha") & 0x01, 0x01);
    unsigned char* data = nullptr;
    MCSDirEntry* entry = nullptr;
    ASSERT_EQ(BMCSSearchVariable("Alpha", "a", nullptr, &entry, &data, nullptr), 0);
    EXPECT_EQ(entry->attr & 0x01, 0x01) << "checking the folder checked its variables";
}

// Guards the variable screen: a folder line tapped twice opens it with its
// variables; a checked one is deleted after the question; INPUT on another
// hands "folder\name" back (the folder is not the current one) and both
// screens end.
TEST_F(Manager, VariableScreenDeleteAndInput) {
    auto* entry = new KitString(KitRect(10, 40, 200, 65), "", 77, 0x0201 | KitString::StyleEditable, 40, 1);
    kit->frame->Add(entry, 0);
    kit->pm->MoveFocusTree(entry);
    kit->Drain();
    std::vector<std::string> shown;
    std::vector<Step> steps{TapName("Alpha"), TapName("Alpha"),
                            [&shown] {
                                auto* screen = dynamic_cast<VariableDispMain*>(FrontDialog());
                                if (!screen) kittest::failOnIdle();
                                for (int i = 0; i < screen->listedCount; ++i) shown.emplace_back(screen->list[i].name);
                                TapCheck("a")();
                            },
                            Command(VariableDispMain::IdDelete), TapName("b"),
                            [] { PressFront(VariableDispMain::IdInput); }};
    EXPECT_EQ(Run(std::move(steps)), 1022);
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(Has("Alpha", "a"));
    EXPECT_TRUE(Has("Alpha", "b"));
    EXPECT_EQ(gQuestions, std::vector<std::string>{"Delete|Delete variables?"});
    kit->Drain();
    EXPECT_STREQ(entry->GetText(), "Alpha\\b");
}

// Guards the export mode: the checked folder's variables go to the drive
// folder chosen in the storage dialog, each as an exported-data file, and
// the manager ends.
TEST_F(Manager, ExportOfCheckedFolders) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host("OUT"))));
    std::vector<Step> steps{TapCheck("Beta"), [] { PressFront(VariableManagerMain::IdExport); },
                            [] {
                                auto* chooser = dynamic_cast<FlashFileDialog*>(FrontDialog());
                                if (!chooser) kittest::failOnIdle();
                                QDLineItem* out = chooser->tree->FindString("OUT", false, false);
                                if (!out) kittest::failOnIdle();
                                out->suppressFolderEntry = 1;
                                chooser->tree->SelectItem(out);
                                PressFront(1002);
                            }};
    EXPECT_EQ(Run(std::move(steps), 1), 1022);
    const QStringList files = QDir(QString::fromStdString(Host("OUT"))).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 1) << files.join(",").toStdString();
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0], "Export|Complete!");
}

// Guards the way in every application takes (the variable-manager command
// of the frame's menu): the real folder screen shows "main", a tap on its
// line and a second one open it, and the variable stored there is listed;
// Close on both screens returns.
TEST_F(Manager, TheCommandOpensTheRealScreens) {
    ASSERT_EQ(BMCSCreateVariable("main", "abc", 1, 12, std::string(12, '\0').data()), 0);
    std::vector<std::string> folders, variables;
    Reset();
    gSteps = {[&folders] {
                  auto* screen = dynamic_cast<VariableManagerMain*>(FrontDialog());
                  if (!screen) kittest::failOnIdle();
                  for (ValLineControl* line : screen->lines)
                      if (line && line->folderRecord) folders.emplace_back(line->folderRecord->name);
                  TapName("main")();
              },
              TapName("main"),
              [&variables] {
                  auto* screen = dynamic_cast<VariableDispMain*>(FrontDialog());
                  if (!screen) kittest::failOnIdle();
                  for (ValLineControl* line : screen->lines)
                      if (line && line->variableRecord) variables.emplace_back(line->variableRecord->name);
                  PressFront(VariableDispMain::IdClose);
              },
              [] { PressFront(VariableManagerMain::IdClose); }};
    DoVariableManager();
    EXPECT_EQ(folders, (std::vector<std::string>{"Alpha", "Beta", "main"}));
    EXPECT_EQ(variables, std::vector<std::string>{"abc"});
}

} // namespace variable_manager_tests
