#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDir>

#include "DialogDrive.h"
#include "apps/storage/FlashFileDialog.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageArrowDialog.h"
#include "mathedit/windows/MathWindowQD.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/StorageTestSupport.h"
#include "core/storage/cFile.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace flash_dialog_tests {

using namespace modalsteps;

// Types text into the top dialog's field and taps a button.
std::function<void()> Enter(const char* text, unsigned short button) {
    return [text, button] {
        // The one-line popup has a text field, the name input an entry line.
        if (auto* field = dynamic_cast<KitString*>(TopDialog()->Find(3002, 1))) {
            field->DataSet(text);
        } else {
            auto* dialog = dynamic_cast<StorageArrowDialog*>(TopDialog());
            if (!dialog || !dialog->input) kittest::failOnIdle();
            dialog->input->SetMathObject(QDString(text), false);
        }
        Tap(button);
    };
}

struct Dialogs : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        image.DestroyImage();
        image.NewImage();
        for (const char* folder : {"beta.ZET", "Alpha.ZET"}) ASSERT_EQ(cFile_MkFolder(folder), 0);
        for (const char* doc : {"main.ZET\\eZettel Save.EZE", "main.ZET\\b.EZE", "main.ZET\\A.EZE", "beta.ZET\\x.EZE"})
            ASSERT_EQ(cFile_CreateEntry(doc, 0), 0);
    }
    void TearDown() override {
        image.DestroyImage();
        DialogDrive::TearDown();
    }
    static std::vector<std::string> Names(QDFileList* list) {
        std::vector<std::string> names;
        for (KitThing* c = list->first; c; c = c->next)
            if (QDFileList::IsLine(c)) names.emplace_back(static_cast<QDLineItem*>(c)->GetName());
        return names;
    }
    static QDLineItem* Line(QDFileList* list, const char* name) { return list->FindString(name, false, false); }
    // The pen on a line's name; entering a folder replaces the line.
    void PressLine(QDLineItem* line) {
        KitMessage m = kittest::Pen(MsgPointerDown, (short)(line->TextLeft() + 2), (short)(line->fullRect.top + 4));
        line->Message(m);
    }
    FlashFileSystem& image = *GetActiveFlashImage();
};

// Guards the flash image's tree: folders and documents sorted without
// their extensions, the application's own save file hidden, and a chosen
// document handed back with its extensions (the user forms without).
TEST_F(Dialogs, FlashImageTree) {
    QDString file, path;
    FlashFileDialog dialog(&file, &path, 0);
    EXPECT_EQ(dialog.storageType, 0);
    EXPECT_EQ(dialog.MaxNameLength(), 20);
    EXPECT_EQ(Names(dialog.tree), (std::vector<std::string>{"Alpha", "beta", "main"}));
    QDLineItem* main = Line(dialog.tree, "main");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->IsDirectory());
    EXPECT_EQ(Names(main->subList), (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(main->subList->first->id, 6);  // numbered across the tree from 2: Alpha, beta, x, main, A
    dialog.tree->SelectItem(Line(main->subList, "b"));
    EXPECT_STREQ(file.Text(), "b.EZE");
    EXPECT_STREQ(path.Text(), "main.ZET");
    EXPECT_STREQ(dialog.GetUserFileName().Text(), "b");
    EXPECT_STREQ(dialog.GetUserPathName().Text(), "main");
}

// Guards the eZettel documents through the storage drive: one level at a
// time, a folder entered by the pen and left by the left key, the path
// line and the name field following, the names handed back with their
// extensions.
TEST_F(Dialogs, DocumentsOneLevelAtATime) {
    QDString file("A.EZE"), path;
    FlashFileDialog dialog(&file, &path, 10, 0, 0, nullptr);
    EXPECT_EQ(dialog.storageType, 8);
    EXPECT_EQ(Names(dialog.tree), (std::vector<std::string>{"Alpha", "beta", "main"}));
    EXPECT_STREQ(dialog.nameLine->GetText(), "\\ (Root Directory)");
    dialog.tree->PositionAndSize();
    PressLine(Line(dialog.tree, "main"));
    EXPECT_EQ(dialog.folderLevel, 1);
    EXPECT_STREQ(dialog.nameLine->GetText(), "\\main");
    EXPECT_STREQ(path.Text(), "main.ZET");
    EXPECT_EQ(Names(dialog.tree), (std::vector<std::string>{"A", "b"}));
    dialog.tree->SelectItem(Line(dialog.tree, "b"));
    EXPECT_STREQ(dialog.GetArrowWinString().Text(), "b");
    EXPECT_STREQ(file.Text(), "b.EZE");
    KitMessage left(MsgKeyDown);
    left.data = 608;
    Line(dialog.tree, "b")->Message(left);
    EXPECT_EQ(dialog.folderLevel, 0);
    EXPECT_EQ(Names(dialog.tree), (std::vector<std::string>{"Alpha", "beta", "main"}));
}

// Guards the proposed folder: an existing one opens inside it; a missing
// one opens at the root with no name and is not left behind by the probe.
TEST_F(Dialogs, ProposedFolder) {
    QDString file("A"), path("main");
    FlashFileDialog inside(&file, &path, 10, 0, 0, nullptr);
    EXPECT_STREQ(inside.storageFolder, "main");
    EXPECT_EQ(Names(inside.tree), (std::vector<std::string>{"A", "b"}));
    QDString file2("A"), missing("nothere");
    FlashFileDialog root(&file2, &missing, 10, 0, 0, nullptr);
    EXPECT_STREQ(root.storageFolder, "");
    EXPECT_TRUE(file2.IsEmpty());
    EXPECT_EQ(image.FindFolder("nothere.ZET"), nullptr);
}

// Guards the folder maker's answers on the flash image and on the drive:
// no name, names the storage rules refuse, a name already listed, and a
// new folder that then exists.
TEST_F(Dialogs, CreateFolderCodes) {
    QDString file, path;
    FlashFileDialog flash(&file, &path, 0);
    char none[] = "", dotted[] = ".x", fresh[] = "fresh";
    EXPECT_EQ(flash.CreateFolder(nullptr), -2);
    EXPECT_EQ(flash.CreateFolder(none), -2);
    EXPECT_EQ(flash.CreateFolder(dotted), -3);
    EXPECT_EQ(flash.CreateFolder(fresh), 0);
    EXPECT_NE(image.FindFolder("fresh.ZET"), nullptr);

    QDir().mkpath(QString::fromStdString(Host("data")));
    QDString csv, csvPath;
    FlashFileDialog drive(&csv, &csvPath, 19, 884, 11, nullptr);
    EXPECT_EQ(drive.storageType, 11);
    EXPECT_EQ(Names(drive.tree), (std::vector<std::string>{"data"}));
    char trailingDot[] = "x.", data[] = "data", more[] = "more";
    EXPECT_EQ(drive.CreateFolder(trailingDot), -2);
    EXPECT_EQ(drive.CreateFolder(data), -13);
    EXPECT_EQ(drive.CreateFolder(more), 0);
    EXPECT_TRUE(Exists(Host("more")));
}

// Guards the create-folder command on the flash image: the input popup's
// name becomes the new folder and the dialog's folder; an existing name is
// reported under "Can't Create"; Cancel makes nothing.
TEST_F(Dialogs, CreateFolderCommandOnTheImage) {
    QDString file, path;
    FlashFileDialog dialog(&file, &path, 0);
    gSteps = {Enter("notes", 1002)};
    EXPECT_EQ(dialog.CreateFolder(), 0);
    EXPECT_NE(image.FindFolder("notes.ZET"), nullptr);
    EXPECT_STREQ(path.Text(), "notes.ZET");
    gSteps.push_back(Enter("beta", 1002));
    EXPECT_EQ(dialog.CreateFolder(), -13);
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0].substr(0, 13), "Can't Create|");
    gSteps.push_back([] { Tap(1003); });
    EXPECT_EQ(dialog.CreateFolder(), 1);
    EXPECT_EQ(gNext, gSteps.size());
}

// Guards the create-folder command on the drive: a refused name shows the
// invalid-name error and asks again; the next name is made; an existing
// name is reported and asked again until Cancel.
TEST_F(Dialogs, CreateFolderCommandOnTheDrive) {
    QDString file, path;
    FlashFileDialog dialog(&file, &path, 19, 884, 11, nullptr);
    gSteps = {Enter("", 1002), Enter(".bad", 1002), Enter("good", 1002)};
    EXPECT_EQ(dialog.OnCreateFolder(), 0);
    EXPECT_TRUE(Exists(Host("good")));
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_NE(gErrors[0].find("Invalid Name"), std::string::npos);
    EXPECT_EQ(Names(dialog.tree), (std::vector<std::string>{"good"}));
    gSteps.push_back(Enter("good", 1002));
    gSteps.push_back([] { Tap(1003); });
    EXPECT_EQ(dialog.CreateFolder(), 1);
    ASSERT_EQ(gErrors.size(), 2u);
    EXPECT_EQ(gErrors[1].substr(0, 13), "Can't Create|");
}

// Guards the dialog's run: a document picked by the pen and Open end it
// with 1002 and the caller's strings naming it; Open with no name does
// nothing; Cancel answers 1003.
TEST_F(Dialogs, RunToOpenADocument) {
    QDString file, path("main");
    auto* dialog = new FlashFileDialog(&file, &path, 10, 0, 0, nullptr);
    gSteps = {[] {
                  auto* tree = static_cast<QDFileList*>(TopDialog()->Find(StorageManager::IdTree, 1));
                  QDLineItem* b = tree ? tree->FindString("b", false, false) : nullptr;
                  if (!b) kittest::failOnIdle();
                  Post(kittest::Pen(MsgPointerDown, (short)(b->TextLeft() + 2), (short)(b->fullRect.top + 4)));
                  Post(kittest::Pen(MsgPointerUp, (short)(b->TextLeft() + 2), (short)(b->fullRect.top + 4)));
              },
              [] { Tap(1002); }};
    {
        SmartKitWindow run(dialog);
        EXPECT_EQ(run.DoModal(), 1002);
        EXPECT_STREQ(dialog->GetArrowWinString().Text(), "b");
    }
    EXPECT_STREQ(file.Text(), "b.EZE");
    EXPECT_STREQ(path.Text(), "main.ZET");

    QDString none, root;
    auto* empty = new FlashFileDialog(&none, &root, 10, 0, 0, nullptr);
    gSteps.push_back([] { Tap(1002); });
    gSteps.push_back([] { Tap(1003); });
    SmartKitWindow cancel(empty);
    EXPECT_EQ(cancel.DoModal(), 1003);
    EXPECT_EQ(gNext, gSteps.size());
}

// Guards the eZettel folder chooser: the list offers the folders without
// ".ZET" in the dialog's order, starting on the first; a choice and OK
// answer it; Cancel answers false with an empty name.
TEST_F(Dialogs, FolderChooser) {
    std::vector<std::string> offered;
    gSteps = {[&] {
                  auto* combo = static_cast<KitComboBox*>(TopDialog()->Find(2503, 1));
                  for (KitThing* c = combo->first; c; c = c->next)
                      if (c->type == KitPrompt::TypePrompt && c->id) offered.emplace_back(static_cast<KitPrompt*>(c)->GetText());
                  Post(KitMessage(GetSelectedFolderName::MsgChosen, TopDialog(), combo, 2));
              },
              [] { Tap(1002); }};
    QDString result;
    EXPECT_TRUE(SelectFolderNamePop(&result, 136, 1365));
    EXPECT_EQ(offered, (std::vector<std::string>{"Alpha", "beta", "main"}));
    EXPECT_STREQ(result.Text(), "beta");
    gSteps.push_back([] { Tap(1003); });
    EXPECT_FALSE(SelectFolderNamePop(&result, 136, 1365));
    EXPECT_TRUE(result.IsEmpty());
}

// The name field under the list shows the chosen line's name: a shorter
// name after a longer one leaves none of the longer one behind.
TEST_F(Dialogs, TheNameFieldShowsOnlyTheLatestName) {
    QDString file, path;
    auto* dialog = new FlashFileDialog(&file, &path, 10, 0, 0, nullptr);
    kit->pm->Add(dialog, 1);
    ASSERT_NE(dialog->nameRow, nullptr);
    // The field as it is drawn empty (its frame and shading included).
    dialog->nameRow->Draw();
    const KitRect r = dialog->nameRow->fullRect;
    std::vector<uint16_t> empty;
    for (int y = r.top + 1; y < r.bottom; ++y)
        for (int x = r.left; x < r.right - 4; ++x) empty.push_back(kit->At(x, y));
    dialog->SetNameText("WWWWWWWWWWWW");
    dialog->nameRow->Draw();
    auto inked = [&](int fromX) {
        int n = 0;
        for (int y = r.top + 1; y < r.bottom; ++y)
            for (int x = fromX; x < r.right - 4; ++x)
                n += kit->At(x, y) != empty[static_cast<size_t>((y - r.top - 1) * (r.right - 4 - r.left) + (x - r.left))];
        return n;
    };
    ASSERT_GT(inked(r.left + 20), 0) << "the long name is drawn";
    dialog->SetNameText("i");
    dialog->nameRow->Draw();
    EXPECT_EQ(inked(r.left + 20), 0) << "the long name still shows behind the short one";
    kit->pm->Remove(dialog, 0);
    delete dialog;
}

// A tap on a line's check box of the storage list shows at once: the box
// is drawn ticked, a second tap takes the tick away; the tapped line is
// drawn as the chosen one.
TEST_F(Dialogs, TappedCheckBoxesAndLinesShowTheirState) {
    PutHost(Host("one.Q2E"), std::string(96, 'a'));
    PutHost(Host("two.Q2E"), std::string(96, 'b'));
    QDString file, path;
    auto* dialog = new FlashFileDialog(&file, &path, static_cast<ActionStates>(3), 2298, 1, nullptr);
    kit->pm->Add(dialog, 1);
    dialog->tree->PositionAndSize();
    dialog->Draw();
    QDLineItem* one = Line(dialog->tree, "one.Q2E");
    ASSERT_NE(one, nullptr);
    const KitRect row = one->fullRect;
    auto pixels = [&](short left, short right) {
        std::vector<uint16_t> v;
        for (int y = row.top; y < row.top + 20; ++y)
            for (int x = left; x <= right; ++x) v.push_back(kit->At(x, y));
        return v;
    };
    const short boxLeft = one->CheckLeft(), boxRight = (short)(boxLeft + 16);
    const auto emptyBox = pixels(boxLeft, boxRight);
    const auto plainName = pixels(one->TextLeft(), (short)(one->TextLeft() + 40));
    const short x = (short)(boxLeft + 5), y = (short)(row.top + 8);
    kit->Run({kittest::Pen(MsgPointerDown, x, y), kittest::Pen(MsgPointerUp, x, y)});
    ASSERT_TRUE(one->IsChecked());
    const auto ticked = pixels(boxLeft, boxRight);
    EXPECT_NE(ticked, emptyBox) << "the tick is not drawn";
    EXPECT_NE(pixels(one->TextLeft(), (short)(one->TextLeft() + 40)), plainName) << "the chosen line looks unchosen";
    kit->Run({kittest::Pen(MsgPointerDown, x, y), kittest::Pen(MsgPointerUp, x, y)});
    ASSERT_FALSE(one->IsChecked());
    EXPECT_NE(pixels(boxLeft, boxRight), ticked) << "the tick stays drawn";
    kit->pm->Remove(dialog, 0);
    delete dialog;
}

// Guards OK in the flash image's tree: the chosen document is checked
// before the dialog closes - one gone meanwhile is "Not Found" and the
// dialog stays; one that is there closes it with its name.
TEST_F(Dialogs, OpenChecksTheChosenDocument) {
    QDString file, path;
    auto* dialog = new FlashFileDialog(&file, &path, 0, 0, -2, nullptr);
    ASSERT_EQ(dialog->storageType, 0);
    const auto choose = [](const char* name) {
        return [name] {
            auto* d = dynamic_cast<StorageManager*>(TopDialog());
            QDLineItem* line = d ? d->tree->FindString(name, true, false) : nullptr;
            if (!line) kittest::failOnIdle();
            d->tree->SelectItem(line);
            Tap(StorageManager::IdOpen);
        };
    };
    gSteps = {[] {
                  ASSERT_EQ(cFile_RemoveEntry("beta.ZET\\x.EZE"), 0);
                  auto* d = dynamic_cast<StorageManager*>(TopDialog());
                  QDLineItem* line = d ? d->tree->FindString("x", true, false) : nullptr;
                  if (!line) kittest::failOnIdle();
                  d->tree->SelectItem(line);
                  Tap(StorageManager::IdOpen);
              },
              choose("b")};
    SmartKitWindow run(dialog);
    EXPECT_EQ(run.DoModal(), 1002);
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_NE(gErrors[0].find("Not Found"), std::string::npos) << gErrors[0];
    EXPECT_STREQ(file.Text(), "b.EZE");
    EXPECT_STREQ(path.Text(), "main.ZET");
}

// Guards Save over a document that is there: the typed name's question
// "Overwrite?" comes first; Cancel there leaves the dialog open, OK closes
// it with 1006.
TEST_F(Dialogs, SaveOverAnExistingDocumentAsks) {
    static std::vector<std::string> asked;
    static int answer;
    answer = 1003;
    asked.clear();
    const ConfirmationWindowPresenter previous = SetConfirmationWindowPresenter([](const char* title, const char* q) {
        asked.push_back(std::string(title) + "|" + q);
        const int a = answer;
        answer = 1002;
        return a;
    });
    QDString file, path;
    auto* dialog = new FlashFileDialog(&file, &path, 1, 0, -2, nullptr);
    const auto save = [] {
        auto* d = dynamic_cast<StorageManager*>(TopDialog());
        QDLineItem* line = d ? d->tree->FindString("b", true, false) : nullptr;
        if (!line) kittest::failOnIdle();
        d->tree->SelectItem(line);
        Tap(StorageManager::IdSave);
    };
    gSteps = {save, save};
    SmartKitWindow run(dialog);
    EXPECT_EQ(run.DoModal(), StorageManager::IdSave);
    SetConfirmationWindowPresenter(previous);
    EXPECT_EQ(asked, (std::vector<std::string>{"b|Overwrite?", "b|Overwrite?"}));
    EXPECT_EQ(gNext, 2u);
    EXPECT_STREQ(file.Text(), "b.EZE");
}

// Guards the document save's names: at the root it asks for a folder
// first ("Select Folder"); the eZettel application's own document name,
// in any case, is "Invalid Name" in the folder "main" only; elsewhere it
// is saved with its extensions.
TEST_F(Dialogs, DocumentSaveNames) {
    struct Case {
        const char* folder;
        const char* typed;
        unsigned short result;
        const char* error;
    } cases[] = {
        {"", "new", 1003, "ERROR!|Select Folder"},
        {"main", "EZETTEL save", 1003, "Invalid Name"},
        {"beta", "eZettel Save", StorageManager::IdSave, nullptr},
    };
    for (const Case& c : cases) {
        Reset();
        QDString file, path;
        auto* dialog = new FlashFileDialog(&file, &path, 11, 0, 0, nullptr);
        ASSERT_EQ(dialog->storageType, 8);
        const std::string folder = c.folder, typed = c.typed;
        gSteps = {[folder, typed] {
                      auto* d = static_cast<StorageManager*>(TopDialog());
                      if (!folder.empty()) d->StorageMoveFolder(folder.c_str());
                      d->SetNameText(typed.c_str());
                      Tap(StorageManager::IdSave);
                  },
                  [] { Tap(1003); }};
        SmartKitWindow run(dialog);
        EXPECT_EQ(run.DoModal(), c.result) << c.typed;
        if (c.error) {
            ASSERT_EQ(gErrors.size(), 1u) << c.typed;
            EXPECT_NE(gErrors[0].find(c.error), std::string::npos) << gErrors[0];
        } else {
            EXPECT_TRUE(gErrors.empty()) << c.typed;
            EXPECT_STREQ(file.Text(), "eZettel Save.EZE");
            EXPECT_STREQ(path.Text(), "beta.ZET");
        }
    }
}

} // namespace flash_dialog_tests
