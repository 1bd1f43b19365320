// Edit > CSV of the list editor on a storage drive of the test's own: a
// file chosen in the open dialog fills the lists column by column, a file
// that cannot be read changes nothing, and the lists are written back as
// the save dialog names the file.
#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <string>
#include <vector>

#include "ListEditorFixture.h"
#include "ResultDialogRun.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/storage/CSVFormatDialog.h"
#include "apps/storage/CSVModule.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "tests/core/storage/StorageTestSupport.h"
#include "toolkit/kit/KitString.h"

namespace {

using launchertest::MessageWindowUser;
using listeditortest::ListEditorWindowTest;
using statlisttest::kArrow;
using statlisttest::ListName;
using LE = ListEditorWindowMW;

// A drive of the test's own for the file dialogs.
struct TestDrive : storagetest::Drive {
    void TestBody() override {}
};

class ListEditorCsv : public ListEditorWindowTest {
protected:
    void SetUp() override {
        drive.SetUp();
        ListEditorWindowTest::SetUp();
        CSVModule::SetFormat(',', '.');
    }
    void TearDown() override {
        CSVModule::SetFormat(',', '.');
        ListEditorWindowTest::TearDown();
        drive.TearDown();
    }
    static KitThing* TopDialog() {
        KitThing* top = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeDialog)
                top = c;
        if (!top)
            kittest::failOnIdle();
        return top;
    }
    static void Press(unsigned short id) {
        KitThing* b = TopDialog()->Find(id, 1);
        if (!b)
            kittest::failOnIdle();
        kittest::QueueTap(b);
    }
    // The entry showing the text of message number text, on the screen
    // below root: on a bar or in an open menu.
    static KitMenuButton* ShownEntry(KitThing* root, int text) {
        for (KitThing* t = root ? root->first : nullptr; t; t = t->next) {
            if (!t->IsVisible())
                continue;
            auto* entry = dynamic_cast<KitMenuButton*>(t);
            if (entry && entry->GetText() && std::string(entry->GetText()) == GetLangText(text))
                return entry;
            if (KitMenuButton* inside = ShownEntry(t, text))
                return inside;
        }
        return nullptr;
    }
    // Edit > CSV > the entry, tapped as a hand taps them; the command runs
    // within the last tap.
    void FromCsvMenu(int entry) {
        const auto tap = [this](KitThing* root, int text) {
            KitMenuButton* shown = ShownEntry(root, text);
            if (!shown)
                ADD_FAILURE() << "no entry " << GetLangText(text) << " shown";
            kittest::QueueTap(shown);
            Deliver();
        };
        tap(editor->menuBar, 41);            // "Edit"
        tap(KitThing::Presentation(), 3176); // "CSV"
        tap(KitThing::Presentation(), entry);
    }
    // Opens the file through Edit > CSV > Open CSV, picked by the pen; then
    // the steps for what follows (an error box).
    void Open(const std::string& file, std::vector<resultrun::Step> after = {}) {
        std::vector<resultrun::Step> steps{
            [file] {
                auto* tree = static_cast<QDFileList*>(TopDialog()->Find(StorageManager::IdTree, 1));
                QDLineItem* line = nullptr;
                for (KitThing* c = tree ? tree->first : nullptr; c; c = c->next)
                    if (QDFileList::IsLine(c) && std::string(static_cast<QDLineItem*>(c)->GetName()).rfind(file, 0) == 0)
                        line = static_cast<QDLineItem*>(c);
                if (!line)
                    kittest::failOnIdle();
                const short x = static_cast<short>(line->TextLeft() + 2);
                const short y = static_cast<short>(line->fullRect.top + 4);
                KitMessage down = kittest::Pen(MsgPointerDown, x, y), up = kittest::Pen(MsgPointerUp, x, y);
                KitThing::MessageQueue()->Push(&down);
                KitThing::MessageQueue()->Push(&up);
            },
            [] { Press(StorageManager::IdOpen); }};
        for (resultrun::Step& s : after)
            steps.push_back(std::move(s));
        resultrun::Script([&] { FromCsvMenu(2818); }, std::move(steps)); // "Open CSV"
    }
    // Edit > CSV > Save CSV under the name typed; a file of that name on the
    // drive is replaced after OK to the dialog's "Overwrite?".
    void Save(const std::string& name, bool replacing = false) {
        std::vector<std::function<void()>> steps{[name] {
            auto* field = dynamic_cast<StorageManager*>(TopDialog());
            if (!field || !field->nameInput)
                kittest::failOnIdle();
            field->SetNameText(name.c_str());
            Press(StorageManager::IdSave);
        }};
        if (replacing)
            steps.push_back([] {
                // The question stands in front of the Files dialog.
                for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
                    if (c->type == KitThing::TypeDialog) {
                        if (KitThing* ok = c->Find(1002, 1)) {
                            kittest::QueueTap(ok);
                            return;
                        }
                        break;
                    }
                kittest::failOnIdle();
            });
        resultrun::Script([&] { Command(LE::kSaveCSV); }, steps);
    }
    void Put(const std::string& name, const std::string& bytes) { drive.PutHost(drive.Host(name), bytes); }
    std::string Read(const std::string& name) { return drive.ReadHost(drive.Host(name)); }
    static std::vector<std::string> Main(const char* name) { return List("main", name); }

    TestDrive drive;
};

TEST_F(ListEditorCsv, OpenFillsOneListPerColumn) {
    Numbers(3, 4);
    Put("data.csv", "1,2\r\n3,4\r\n");
    Open("data");
    EXPECT_EQ(List(1), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(List(2), (std::vector<std::string>{"2", "4"}));
    EXPECT_TRUE(List(3).empty()) << "the list editor starts afresh";
    EXPECT_TRUE(statlisttest::Shown().empty());

    // Beyond six columns: list7 and list8 of the current folder, shown.
    Put("wide.csv", "1,,3,4,5,6,7,8\r\n1.5E-3,2,,,,,,-8\r\n");
    Open("wide");
    EXPECT_EQ(Column(7), "main\\list7");
    EXPECT_EQ(Column(8), "main\\list8");
    EXPECT_EQ(Main("list8"), (std::vector<std::string>{"8", "-8"}));
    obcd v{};
    ASSERT_EQ(DispListData::GetListDataOBCD("system", ListName(1).c_str(), 2, &v), 0);
    EXPECT_EQ(statlisttest::ToDouble(v), 0.0015);
    ASSERT_EQ(List(2).size(), 2u);
    EXPECT_EQ(List(2)[1], "2");
    ASSERT_EQ(DispListData::GetListDataOBCD("system", ListName(2).c_str(), 1, &v), 0);
    EXPECT_NE(Cal_jdata_OBC(&v), CNUM) << "an empty cell before a later line is undefined";
    EXPECT_EQ(List(3).size(), 1u) << "an empty cell at the end adds nothing";
}

TEST_F(ListEditorCsv, SeparatorAndDecimalMarkComeFromTheFormat) {
    ASSERT_TRUE(CSVModule::SetFormat(';', ','));
    Put("semi.csv", "1,5;2\r\n");
    Open("semi");
    EXPECT_EQ(List(1), (std::vector<std::string>{"1.5"}));
    EXPECT_EQ(List(2), (std::vector<std::string>{"2"}));
    Save("back");
    EXPECT_EQ(Read("back.csv"), "1,5;2\r\n");
}

TEST_F(ListEditorCsv, AFileThatCannotBeReadChangesNothing) {
    Numbers(1, 3);
    ASSERT_EQ(RunLine("{1,2}" + kArrow + "data"), 0);
    ASSERT_TRUE(DispListData::SetListName(7, "main", "data"));
    ASSERT_EQ(RunLine("OneVariable list1"), 0);
    struct Case {
        const char* file;
        const char* shown; // the start of the error's text
    };
    ASSERT_EQ(RunLine("7" + kArrow + "list9"), 0);
    unsigned char realType = 0;
    ASSERT_EQ(BMCSSearchVariable("main", "list9", &realType, nullptr, nullptr, nullptr), 0);
    const Case cases[] = {
        {"1,2\r\nx,4\r\n", "Invalid Data Type\r\rLine 2"},
        {"1,2\r\n3,\"4\"\r\n", "Invalid Data Type\r\rLine 2"},
        {"1,2\r\nlist1,4\r\n", "Invalid Data Type\r\rLine 2"},
        // list9 is a real of the current folder: not replaced by a list.
        {"1,2,3,4,5,6,7,8,9\r\n", "Invalid Data Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        statlisttest::Shown().clear();
        Put("bad.csv", c.file);
        Open("bad");
        ASSERT_EQ(statlisttest::Shown().size(), 1u);
        EXPECT_EQ(statlisttest::Shown()[0].rfind(c.shown, 0), 0u) << statlisttest::Shown()[0];
        EXPECT_EQ(List(1), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(Column(7), "main\\data");
        EXPECT_EQ(StatCalcData::GetCalcType(), 1) << "the results stay";
        unsigned char type = 0;
        ASSERT_EQ(BMCSSearchVariable("main", "list9", &type, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(type, realType);
    }
}

// Guards the lists against a file refused part-way: one beyond the limits
// (10,000 lines, 100 columns, a 10,000th line of two cells) or larger than
// main memory holds shows its error box and leaves every list, the
// columns' lists and the results exactly as they were (before, the part
// that fit replaced them); the largest file that fits is stored whole.
TEST_F(ListEditorCsv, ARefusedFileLeavesTheListsAsTheyWere) {
    SetErrorWindowPresenter(nullptr); // the error box itself, answered by a tap
    Numbers(1, 3);
    Numbers(2, 2);
    ASSERT_EQ(RunLine("{7,8}" + kArrow + "data"), 0);
    ASSERT_TRUE(DispListData::SetListName(7, "main", "data"));
    ASSERT_EQ(RunLine("OneVariable list1"), 0);
    const auto lines = [](int count, const std::string& line) {
        std::string file;
        for (int i = 0; i < count; ++i)
            file += line + "\r\n";
        return file;
    };
    std::string wide;
    for (int c = 1; c <= 100; ++c)
        wide += std::to_string(c) + (c < 100 ? "," : "\r\n");
    struct Case {
        const char* what;
        std::string file;
        int error;
    };
    const Case cases[] = {
        {"10,000 lines", lines(10000, "5"), 155},
        {"100 columns", wide, 155},
        // Line 10,000 has not ended at its first cell: no list holds it.
        {"10,000 lines of two cells", lines(10000, "5,6"), 4},
        // Four lists of 9,999 elements are more than main memory holds.
        {"four full columns", lines(9999, "5,6,7,8"), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageWindowUser::seen.clear();
        MessageWindowUser::button = 1002; // OK
        Put("big.csv", c.file);
        Open("big", {[] { MessageWindowUser::Press(); }});
        ASSERT_EQ(MessageWindowUser::seen.size(), 1u) << "one error box";
        EXPECT_EQ(MessageWindowUser::seen[0].text, GetLangText(GetLanNoFromErrorNo(c.error)));
        EXPECT_EQ(List(1), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(List(2), (std::vector<std::string>{"1", "2"}));
        EXPECT_TRUE(List(3).empty());
        EXPECT_EQ(Column(7), "main\\data");
        EXPECT_EQ(Main("data"), (std::vector<std::string>{"7", "8"}));
        EXPECT_EQ(Column(8), "");
        EXPECT_EQ(StatCalcData::GetCalcType(), 1) << "the results stay";
    }

    Put("big.csv", lines(9999, "5,6"));
    Open("big");
    EXPECT_EQ(List(1), std::vector<std::string>(9999, "5"));
    EXPECT_EQ(List(2), std::vector<std::string>(9999, "6"));
    EXPECT_EQ(Column(7), "") << "the list editor starts afresh";
    EXPECT_EQ(StatCalcData::GetCalcType(), 0);
}

TEST_F(ListEditorCsv, SaveWritesEveryElementItHolds) {
    MakeList(ListName(1), {"1", "2", "3"});
    MakeList(ListName(2), {"4"});
    // An exact value, a complex value and a text.
    ASSERT_EQ(RunLine("{1/3}" + kArrow + "list3"), 0);
    cbcd z{};
    Cal_setn_OBC(1, &z.re);
    Cal_setn_OBC(2, &z.im);
    const ListData complex(&z);
    ASSERT_TRUE(DispListData::SetListData("system", ListName(3).c_str(), 2, &complex));
    const ListData text(reinterpret_cast<const unsigned char*>("ab"), false);
    ASSERT_TRUE(DispListData::SetListData("system", ListName(3).c_str(), 3, &text));
    Save("out");
    EXPECT_EQ(Read("out.csv"), "1,4,0.333333333333333\r\n2,,1+2i\r\n3,,\"ab\"\r\n");
    // What was written reads back, texts aside.
    MakeList(ListName(3), {});
    Save("plain");
    EXPECT_EQ(Read("plain.csv"), "1,4\r\n2,\r\n3,\r\n");
    Open("plain");
    EXPECT_EQ(List(1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(List(2).size(), 1u);
}

// A save needs room for its text and 4096 bytes more, counting the room
// the file it replaces holds.
TEST_F(ListEditorCsv, SaveNeedsRoomForTheTextAndAPage) {
    MakeList(ListName(1), {"1", "2", "3", "4", "5"});
    const std::string text = "1\r\n2\r\n3\r\n4\r\n5\r\n";
    // The drive's free space is what the flash image leaves.
    const auto leaveFree = [](int bytes) {
        cFile_RemoveEntry("fill.ZET");
        ASSERT_EQ(cFile_MkFolder("fill.ZET"), 0);
        const std::vector<char> fill(static_cast<size_t>(cFile_GetFreeSize() - bytes));
        ASSERT_EQ(cFile_CreateEntry("fill.ZET\\fill.EZE", static_cast<int>(fill.size())), 0);
        const cFileHandle h = cFile_Open("fill.ZET\\fill.EZE", 2);
        ASSERT_GT(h, 0);
        ASSERT_EQ(cFile_Write(h, fill.data(), static_cast<int>(fill.size())), static_cast<int>(fill.size()));
        cFile_Close(h);
        ASSERT_EQ(cFile_GetFreeSize(), bytes);
    };
    leaveFree(static_cast<int>(text.size()) + 4096);
    statlisttest::Shown().clear();
    Save("room");
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0].rfind("Insufficient Storage Memory", 0), 0u) << statlisttest::Shown()[0];
    EXPECT_EQ(Read("room.csv"), "<missing>");
    // One byte of an old file to replace is enough.
    Put("room.csv", "x");
    statlisttest::Shown().clear();
    Save("room", true);
    EXPECT_TRUE(statlisttest::Shown().empty());
    EXPECT_EQ(Read("room.csv"), text);
    cFile_RemoveEntry("fill.ZET");
}

TEST_F(ListEditorCsv, TheFormatDialogChoosesSeparatorAndMark) {
    auto dialog = [] { return dynamic_cast<CSVFormatDialog*>(TopDialog()); };
    auto choose = [&](std::vector<resultrun::Step>& steps, bool separatorBox, int index) {
        for (resultrun::Step& s : resultrun::Choose(
                 [=]() -> KitComboBox* {
                     CSVFormatDialog* d = dialog();
                     if (!d)
                         kittest::failOnIdle();
                     return separatorBox ? d->SeparatorBox() : d->MarkBox();
                 },
                 index))
            steps.push_back(std::move(s));
    };
    // Semicolon and comma.
    std::vector<resultrun::Step> steps;
    choose(steps, true, 1);
    choose(steps, false, 1);
    steps.push_back([] { Press(1002); });
    resultrun::Script([&] { Command(LE::kCSVFormat); }, std::move(steps));
    EXPECT_EQ(CSVModule().Separator(), ';');
    EXPECT_EQ(CSVModule().DecimalMark(), ',');
    // A comma for both is refused and the dialog stays; Cancel keeps the
    // format as it was.
    steps.clear();
    choose(steps, true, 0);
    steps.push_back([] { Press(1002); });
    steps.push_back([&] { EXPECT_NE(dialog(), nullptr) << "the dialog stays open"; });
    steps.push_back([] { Press(1003); });
    resultrun::Script([&] { Command(LE::kCSVFormat); }, std::move(steps));
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(157)));
    EXPECT_EQ(CSVModule().Separator(), ';');
    EXPECT_EQ(CSVModule().DecimalMark(), ',');
}

TEST_F(ListEditorCsv, NothingToSaveOpensNoDialog) {
    // No step is scripted: a dialog would fail the test.
    resultrun::Script([&] { Command(LE::kSaveCSV); }, {});
    EXPECT_TRUE(QDir(QString::fromStdString(drive.flash)).entryList(QDir::Files).isEmpty());
}

} // namespace
