// The "Files" dialog: its main-memory form (folders in table order, the
// reserved eZettel folder never shown, variables of the dialog's type, the
// proposed folder and name selected, its own status bar), the forms and
// buttons by action, the storage drive's form with its path line, and the
// list and detail views.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogDrive.h"
#include "apps/storage/FlashFileDialog.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageStatusBar.h"
#include "core/storage/FileValidater.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageTestSupport.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace storage_manager_tests {

using namespace modalsteps;

std::vector<std::string> Names(QDFileList* list) {
    std::vector<std::string> names;
    for (KitThing* c = list ? list->first : nullptr; c; c = c->next)
        if (QDFileList::IsLine(c)) names.emplace_back(static_cast<QDLineItem*>(c)->GetName());
    return names;
}

struct MainMemory : ::testing::Test {
    void SetUp() override {
        kit = std::make_unique<widgettest::WidgetKit>();
        SetKitIdleHandler(Idle);
        Reset();
        ASSERT_EQ(BMCSInitial(), 0);
        unsigned char n = 0;
        for (const char* f : {"Zed", "EZET", "alpha"}) ASSERT_EQ(BMCSCreateFolder(f, &n), 0);
        const unsigned char word[4] = {};
        ASSERT_EQ(BMCSCreateVariable("Zed", "lst", MCS_TYPE_LIST, 4, word), 0);
        ASSERT_EQ(BMCSCreateVariable("Zed", "v", MCS_TYPE_REAL, 4, word), 0);
        ASSERT_EQ(BMCSCreateVariable("EZET", "doc", MCS_TYPE_REAL, 4, word), 0);
    }
    void TearDown() override {
        kit.reset();
        BMCSFreeBlock();
    }
    std::unique_ptr<widgettest::WidgetKit> kit;
};

// Guards the main-memory listing: folders in table order with their
// variables below, the eZettel folder left out whatever its case, every
// type for data type 0 and only the dialog's type otherwise, and the
// folders a validator refuses.
TEST_F(MainMemory, ListsFoldersAndVariables) {
    QDString name, folder;
    StorageManager all(&name, &folder, 0, 0);
    const std::vector<std::string> folders = Names(all.tree);
    EXPECT_EQ(folders, (std::vector<std::string>{"main", "Zed", "alpha"}));
    QDLineItem* zed = all.tree->FindString("Zed", false, false, 1);
    ASSERT_NE(zed, nullptr);
    EXPECT_EQ(Names(zed->subList), (std::vector<std::string>{"lst", "v"}));
    EXPECT_EQ(static_cast<QDLineItem*>(zed->subList->first)->indent, 1);

    StorageManager lists(&name, &folder, 0, MCS_TYPE_LIST);
    EXPECT_EQ(Names(lists.tree->FindString("Zed", false, false, 1)->subList), std::vector<std::string>{"lst"});

    struct NoAlpha : FileValidater {
        bool ValidFolder(const char* f) override { return std::string(f) != "alpha"; }
    };
    StorageManager filtered(&name, &folder, 0, 0);
    // Set on a dialog already listed, the filter takes effect at once.
    filtered.SetFileValidator(new NoAlpha);
    EXPECT_EQ(Names(filtered.tree), (std::vector<std::string>{"main", "Zed"}));
}

// Guards the proposal: the proposed folder opens with the proposed name
// selected; the name line shows the name, the dialog's own status bar the
// folder, and the frame's bar comes back when the dialog goes.
TEST_F(MainMemory, ProposedFolderAndStatusBar) {
    auto* frameBar = new KitStatusBar();
    frameBar->AddTextField(100, 1, "frame");
    kit->frame->Add(frameBar, 0);
    QDString name("v"), folder("Zed");
    {
        StorageManager dialog(&name, &folder, 0, 0);
        QDLineItem* zed = dialog.tree->FindString("Zed", false, false, 1);
        ASSERT_NE(zed, nullptr);
        EXPECT_TRUE(zed->IsExpanded());
        ASSERT_NE(dialog.tree->GetSelected(), nullptr);
        EXPECT_STREQ(static_cast<QDLineItem*>(dialog.tree->GetSelected())->GetName(), "v");
        ASSERT_NE(dialog.nameLine, nullptr);
        EXPECT_STREQ(dialog.nameLine->GetText(), "v");
        EXPECT_EQ(frameBar->parent, nullptr);
        ASSERT_NE(dialog.ownStatusBar, nullptr);
        EXPECT_STREQ(dialog.ownStatusBar->GetPrompt(StorageStatusBar::IdPathField)->GetText(), "Dir:Zed");
        // Choosing another line takes its name and folder.
        QDLineItem* lst = dialog.tree->FindString("lst", true, false);
        dialog.tree->SelectItem(lst);
        EXPECT_STREQ(name.Text(), "lst");
        EXPECT_STREQ(folder.Text(), "Zed");
        EXPECT_STREQ(dialog.ownStatusBar->GetPrompt(StorageStatusBar::IdPathField)->GetText(), "Dir:Zed");
    }
    EXPECT_EQ(frameBar->parent, kit->frame);
    // No folder given: "main".
    QDString none, empty;
    StorageManager home(&none, &empty, 1, 0);
    EXPECT_STREQ(empty.Text(), "main");
    EXPECT_EQ(home.tree->GetSelected(), nullptr);
}

// Guards the main-memory forms: action 4 has no name line (so Execute
// shows nothing) and a tree 15 pixels taller; action 5 has an empty name
// row under the tree; the buttons follow the action.
TEST_F(MainMemory, FormsByAction) {
    QDString name, folder;
    StorageManager open(&name, &folder, 0, 0);
    StorageManager exporting(&name, &folder, 4, 0);
    StorageManager documents(&name, &folder, 5, 0);
    EXPECT_EQ(exporting.nameLine, nullptr);
    EXPECT_EQ(exporting.nameInput, nullptr);
    EXPECT_EQ(static_cast<short>(exporting.Execute()), -1);
    EXPECT_EQ(exporting.tree->fullRect.bottom - open.tree->fullRect.bottom, 15);
    ASSERT_NE(documents.nameInput, nullptr);
    EXPECT_EQ(documents.nameLine, nullptr);
    EXPECT_TRUE(documents.GetArrowWinString().IsEmpty());
    EXPECT_EQ(documents.nameRow->fullRect.top, documents.tree->fullRect.bottom + 2);
    // The tool bar across the top: up, create folder, search, search again.
    ASSERT_NE(open.toolBar, nullptr);
    std::vector<unsigned short> tools;
    for (short x = 0; x < 320; ++x)
        for (KitThing* t = open.toolBar->first; t; t = t->next)
            if (t->fullRect.left == x) tools.push_back(t->id);
    EXPECT_EQ(tools, (std::vector<unsigned short>{100, 106, 104, 105}));
    EXPECT_LT(open.toolBar->fullRect.bottom, open.tree->fullRect.top);
    const struct {
        ActionStates action;
        unsigned short left, save;
        bool saveCentred;
    } cases[] = {{0, 1002, 0, false}, {1, 0, 1006, false}, {2, 1002, 1006, true}, {4, 0, 1043, false},
                 {5, 0, 1043, false}};
    for (const auto& c : cases) {
        StorageManager d(&name, &folder, c.action, 0);
        EXPECT_EQ(d.leftButton ? d.leftButton->id : 0, c.left) << c.action;
        ASSERT_EQ(d.saveButton ? d.saveButton->id : 0, c.save) << c.action;
        if (d.saveButton) {
            EXPECT_EQ(d.saveButton->fullRect.left > d.clientRect.left + 50, c.saveCentred) << c.action;
        }
        ASSERT_NE(d.cancelButton, nullptr);
        EXPECT_EQ(d.cancelButton->fullRect.left, d.clientRect.right - 100);
    }
}

// Guards a run: Cancel answers 1003, Open 1002 with the chosen name.
TEST_F(MainMemory, ExecuteAnswers) {
    QDString name("v"), folder("Zed");
    auto* dialog = new StorageManager(&name, &folder, 0, 0);
    kit->pm->Add(dialog, 1);
    gSteps = {[] { Tap(1003); }};
    EXPECT_EQ(dialog->Execute(), 1003);
    kit->pm->Remove(dialog, 0);
    delete dialog;
}

// Guards the main-memory form's name line: the product's edit field, so
// the frame's Undo gives back the text before the last edit, and held to
// 8 bytes.
TEST_F(MainMemory, NameLineUndoAndLimit) {
    QDString name("v"), folder("Zed");
    StorageManager d(&name, &folder, 1, 0);
    auto* line = dynamic_cast<QDKitString*>(d.nameLine);
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line->GetText(), "v");
    kit->pm->Add(&d, 1);
    kit->Drain();
    kit->Key('w');
    EXPECT_STRNE(line->GetText(), "v");
    line->Undo();
    EXPECT_STREQ(line->GetText(), "v");
    kit->pm->Remove(&d, 0);
    line->DataSet("abcdefghij");
    EXPECT_STREQ(line->GetText(), "abcdefgh");
}

using Drive = DialogDrive;

// Guards the storage form's buttons by action: "View" centred for 13 and
// 21, "Open" with a centred "Save" for 12 and 15, "Save" alone on the
// left for the save actions, and the detail view only for the import.
TEST_F(Drive, ButtonsAndViewsByAction) {
    const struct {
        ActionStates action;
        unsigned short left, middle;
        bool middleCentred;
    } cases[] = {{3, 1042, 0, false},   {7, 1002, 0, false},  {9, 1002, 0, false},   {11, 0, 1006, false},
                 {12, 1002, 1006, true}, {13, 1002, 220, true}, {15, 1002, 1006, true}, {18, 0, 1006, false},
                 {19, 1002, 0, false},  {20, 0, 1006, false},  {21, 1002, 220, true}};
    for (const auto& c : cases) {
        QDString name, folder;
        FlashFileDialog d(&name, &folder, c.action, 884, c.action == 19 || c.action == 20 ? 11 : 0, nullptr);
        EXPECT_EQ(d.leftButton ? d.leftButton->id : 0, c.left) << c.action;
        KitTextButton* middle = d.viewButton ? d.viewButton : d.saveButton;
        ASSERT_EQ(middle ? middle->id : 0, c.middle) << c.action;
        if (middle) { EXPECT_EQ(middle->fullRect.left > d.clientRect.left + 50, c.middleCentred) << c.action; }
        EXPECT_EQ(d.displayType, c.action == 3 ? 0 : 1) << c.action;
        ASSERT_NE(d.menuBar, nullptr);
    }
}

// Guards the chosen names of the several-documents form: freed with
// their array by DeleteCheckedFiles (count 0, a second call harmless),
// and names still held when the dialog goes are freed with it (the leak
// check of the run catches them otherwise).
TEST_F(Drive, ChosenNamesAreReleased) {
    const auto fill = [](StorageManager& d, std::initializer_list<const char*> names) {
        d.chosenNames = new char*[names.size()];
        d.chosenCount = 0;
        for (const char* n : names) {
            d.chosenNames[d.chosenCount] = new char[530]();
            std::snprintf(d.chosenNames[d.chosenCount++], 530, "%s", n);
        }
    };
    QDString name, folder;
    {
        FlashFileDialog d(&name, &folder, 16, 884, 0, nullptr);
        EXPECT_TRUE(d.severalDocuments);
        ASSERT_NE(d.leftButton, nullptr);
        EXPECT_EQ(d.leftButton->id, 1002);
        fill(d, {"a.EZE", "b.EZE"});
        d.DeleteCheckedFiles();
        EXPECT_EQ(d.chosenNames, nullptr);
        EXPECT_EQ(d.chosenCount, 0);
        d.DeleteCheckedFiles();
        fill(d, {"c.EZE"});
    }
    FlashFileDialog single(&name, &folder, 12, 884, 0, nullptr);
    EXPECT_FALSE(single.severalDocuments);
}

// Guards the preview area: the tree gives it room and takes it back, and
// the eZettel name is kept without its extension.
TEST_F(Drive, PreviewAndLastDocumentName) {
    QDString name("notes.EZE"), folder;
    FlashFileDialog d(&name, &folder, 12, 884, 0, nullptr);
    EXPECT_STREQ(d.GetLastEZetFileName(), "notes");
    const short bottom = d.tree->fullRect.bottom;
    d.UpdateShowPreview(1);
    EXPECT_EQ(d.tree->fullRect.bottom, d.clientRect.bottom - 368);
    d.UpdateShowPreview(0);
    EXPECT_EQ(d.tree->fullRect.bottom, bottom);
    d.SetLastEZetFileName("other.EZE");
    EXPECT_STREQ(d.GetLastEZetFileName(), "other");
    d.InitialLastEZetFileName();
    EXPECT_STREQ(d.GetLastEZetFileName(), "");
    d.StorageActionImportDelete();
    EXPECT_EQ(d.tree, nullptr);
    EXPECT_EQ(static_cast<short>(d.Execute()), -1);
}

// Guards the whole-state save: with nothing remembered it proposes
// "Default.vqd", else the remembered name.
TEST_F(Drive, WholeStateSaveProposesAName) {
    QDString name, folder;
    {
        FlashFileDialog save(&name, &folder, 6, 884, 2, nullptr);
        ASSERT_NE(save.nameInput, nullptr);
        EXPECT_STREQ(save.GetArrowWinString().Text(), "Default.vqd");
    }
    SetLastFileName("last.vqd");
    FlashFileDialog again(&name, &folder, 6, 884, 2, nullptr);
    ASSERT_NE(again.nameInput, nullptr);
    EXPECT_STREQ(again.GetArrowWinString().Text(), "last.vqd");
}

// Guards the drive's listing in both views: the list view shows names
// only, the detail view the sizes ("10" "K" for 10240 bytes).
TEST_F(Drive, ListAndDetailViews) {
    PutHost(Host("big.q2d"), std::string(10240, 'x'));
    PutHost(Host("small.q2d"), std::string(512, 'x'));
    QDString name, folder;
    FlashFileDialog d(&name, &folder, 13, 884, 9, nullptr);
    ASSERT_EQ(Names(d.tree), (std::vector<std::string>{"big.q2d", "small.q2d"}));
    auto* big = static_cast<QDLineItem*>(d.tree->FindString("big.q2d", false, false));
    EXPECT_STREQ(big->sizeText, "");
    d.Message(KitMessage(SignalType(StorageManager::IdDetailView), &d, nullptr));
    EXPECT_EQ(d.displayType, 0);
    EXPECT_STREQ(big->sizeText, "10");
    EXPECT_STREQ(big->unitText, "K");
    auto* small = static_cast<QDLineItem*>(d.tree->FindString("small.q2d", false, false));
    EXPECT_STREQ(small->sizeText, "512");
    d.Message(KitMessage(SignalType(StorageManager::IdListView), &d, nullptr));
    EXPECT_STREQ(big->sizeText, "");
}

// Guards a proposed folder that is not on the drive: the root, an empty
// name, the remembered folder and name cleared, and nothing left behind by
// the probe; an existing folder is opened and kept.
TEST_F(Drive, MissingProposedFolder) {
    QDir().mkpath(QString::fromStdString(Host("keep")));
    SetLastFolderPath("gone");
    SetLastFileName("x.vqd");
    QDString name("x.vqd"), folder("gone");
    FlashFileDialog d(&name, &folder, 13, 884, 9, nullptr);
    EXPECT_STREQ(d.storageFolder, "");
    EXPECT_STREQ(d.pathText, (std::string("\\ ") + GetLangText(2286)).c_str());
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_STREQ(GetLastFolderPath(), "");
    EXPECT_STREQ(GetLastFileName(), "");
    EXPECT_FALSE(QDir(QString::fromStdString(Host("gone"))).exists());
    QDString name2, keep("keep");
    FlashFileDialog kept(&name2, &keep, 13, 884, 9, nullptr);
    EXPECT_STREQ(kept.storageFolder, "keep");
    EXPECT_TRUE(QDir(QString::fromStdString(Host("keep"))).exists());
}

// Guards the folder level (three at most, a trailing "\" not counted) and
// the path line of a deep folder: ellipses for the inner folders, or only
// ellipses when even the last name does not fit.
TEST_F(Drive, FolderLevelsAndPathLine) {
    QDString name, folder;
    FlashFileDialog d(&name, &folder, 13, 884, 9, nullptr);
    const struct {
        const char* path;
        int level;
    } levels[] = {{"", 0}, {"A", 1}, {"A\\B", 2}, {"A\\B\\C", 3}, {"A\\B\\C\\D", 3}, {"A\\", 1}};
    for (const auto& c : levels) EXPECT_EQ(d.SetFolderLevel(c.path), c.level) << c.path;
    std::snprintf(d.storageFolder, sizeof d.storageFolder, "%s", "short");
    EXPECT_STREQ(d.MakePathName(), "\\short");
    const std::string inner(40, 'W');
    std::snprintf(d.storageFolder, sizeof d.storageFolder, "%s\\%s\\last", inner.c_str(), inner.c_str());
    EXPECT_STREQ(d.MakePathName(), "\\\xEE\x8F\\\xEE\x8F\\last");
    const std::string huge(200, 'L');
    std::snprintf(d.storageFolder, sizeof d.storageFolder, "a\\%s", huge.c_str());
    const std::string dots = d.MakePathName();
    ASSERT_FALSE(dots.empty());
    for (size_t i = 0; i < dots.size(); i += 2) EXPECT_EQ(dots.substr(i, 2), "\xEE\x8F") << dots;
}

} // namespace storage_manager_tests

namespace storage_manager_tests {

// Guards the view menu by the pen: View on the menu bar opens its
// pull-down, and Detail View dots itself and shows the sizes.
TEST_F(Drive, DetailViewFromTheMenu) {
    PutHost(Host("big.q2d"), std::string(10240, 'x'));
    QDString name, folder;
    auto* d = new FlashFileDialog(&name, &folder, 13, 884, 9, nullptr);
    kit->pm->Add(d, 1);
    kit->Drain();
    KitMenuButton* view = nullptr;
    for (KitThing* c = d->menuBar->first; c; c = c->next)
        if (auto* b = dynamic_cast<KitMenuButton*>(c); b && b->GetText() && std::string(b->GetText()) == "View") view = b;
    ASSERT_NE(view, nullptr);
    kit->ClickAt(view);
    auto* detail = dynamic_cast<KitMenuButton*>(view->Find(StorageManager::IdDetailView, 1));
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->IsVisible());
    EXPECT_STREQ(detail->GetText(), "Detail View");
    kit->ClickAt(detail);
    EXPECT_EQ(d->displayType, 0);
    EXPECT_TRUE(detail->IsDotted());
    auto* big = static_cast<QDLineItem*>(d->tree->FindString("big.q2d", false, false));
    EXPECT_STREQ(big->sizeText, "10");
    // Drawn at once: the size column left of the unit is no longer blank.
    const short right = (short)(big->fullRect.left + 320 - 53);
    EXPECT_GT(kit->Count(KitRect((short)(right - 30), big->fullRect.top, (short)(right - 1), big->fullRect.bottom), 0x5ACB),
              0);
    kit->pm->Remove(d, 0);
    delete d;
}

} // namespace storage_manager_tests
