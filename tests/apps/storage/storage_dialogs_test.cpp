// What the storage dialogs share: the remembered folder and file, the
// action groups, path names and their checks, the message popup, the
// status bar's path field and the folder chooser.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModalSteps.h"
#include "apps/storage/GetSelectedFolderName.h"
#include "apps/storage/StorageArrowDialog.h"
#include "mathedit/windows/MathWindowQD.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageNameChecks.h"
#include "apps/storage/StoragePopup.h"
#include "apps/storage/StorageStatusBar.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "system/Messages.h"
#include "tests/support/TextFit.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace storage_dialogs_tests {

using namespace modalsteps;

// Guards the bounds of the remembered folder (264 characters) and file
// (255): anything longer leaves the old value, and what fits is kept
// whole.
TEST(LastData, TooLongKeepsTheOldValue) {
    InitialLastData();
    SetLastFileName("old.vqd");
    SetLastFileName(std::string(256, 'n').c_str());
    EXPECT_STREQ(GetLastFileName(), "old.vqd");
    const std::string longest(255, 'f');
    SetLastFileName(longest.c_str());
    EXPECT_EQ(GetLastFileName(), longest);
    SetLastFolderPath("A\\B");
    SetLastFolderPath(std::string(265, 'p').c_str());
    EXPECT_STREQ(GetLastFolderPath(), "A\\B");
    SetLastFolderPath(std::string(264, 'p').c_str());
    EXPECT_EQ(std::string(GetLastFolderPath()).size(), 264u);
    InitialLastFileName();
    EXPECT_STREQ(GetLastFileName(), "");
    EXPECT_EQ(std::string(GetLastFolderPath()).size(), 264u);
    InitLastData();
    EXPECT_STREQ(GetLastFolderPath(), "");
}

TEST(ActionGroups, Membership) {
    const struct {
        int group, action, member;
    } cases[] = {{1, 5, 1},  {1, 6, 0},  {1, 12, 1}, {1, 13, 0}, {2, 6, 1},  {2, 8, 0},  {2, 21, 1}, {3, 0, 1},
                 {3, 1, 0},  {3, 21, 1}, {4, 1, 1},  {4, 0, 0},  {4, 21, 0}, {4, 20, 1}, {0, 5, 0},  {5, 5, 0},
                 {2, 5, 0},  {3, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(CheckActionGroup(c.group, c.action), c.member) << c.group << "/" << c.action;
}

TEST(Paths, SelectedFilepathAndPathNames) {
    StorageChar out[StorageAPI::kPathUnits];
    std::string text;
    for (StorageChar* p = GetSelectedFilepath("", "a.vqd", out); *p; ++p) text += static_cast<char>(*p);
    EXPECT_EQ(text, "\\\\fls0\\a.vqd");
    text.clear();
    for (StorageChar* p = GetSelectedFilepath("A\\B", "c", out); *p; ++p) text += static_cast<char>(*p);
    EXPECT_EQ(text, "\\\\fls0\\A\\B\\c");
    const struct {
        const char* name;
        bool error;
    } names[] = {{"plain", false}, {"a\\b", false}, {"a/b", true}, {"\xEC\x41x", true}, {"what?", true}, {".hidden", true},
                 {"a b", false}};
    for (const auto& c : names) EXPECT_EQ(IsErrorPathName(c.name, 3), c.error) << c.name;
    // A single name: no separator of either kind.
    const struct {
        const char* name;
        bool error;
    } single[] = {{"plain", false}, {"a\\b", true}, {"a/b", true}, {"..", true}, {"a b", false}, {"what?", true}};
    for (const auto& c : single) EXPECT_EQ(IsErrorName(c.name, 3), c.error) << c.name;
}

struct Popups : ::testing::Test {
    void SetUp() override {
        kit = std::make_unique<widgettest::WidgetKit>();
        SetKitIdleHandler(Idle);
        Reset();
    }
    void TearDown() override { kit.reset(); }
    std::unique_ptr<widgettest::WidgetKit> kit;
};

// Guards the popup's buttons by kind and their answers, and the sub text
// cut to the popup's width.
TEST_F(Popups, ButtonsByKind) {
    const struct {
        int kind;
        std::vector<unsigned short> ids;
        unsigned short pressed;
    } cases[] = {{0, {1002, 1009}, 1009}, {1, {1002, 1009, 1003}, 1003}, {2, {1002, 1003}, 1002}, {3, {1002}, 1002}};
    for (const auto& c : cases) {
        std::vector<unsigned short> shown;
        short okLeft = 0;
        std::string sub;
        gSteps.push_back([&] {
            // Left to right.
            for (short x = 0; x < 320; ++x)
                for (KitThing* t = TopDialog()->first; t; t = t->next)
                    if (t->id >= 1002 && t->id <= 1009 && t->fullRect.left == x) shown.push_back(t->id);
            okLeft = TopDialog()->Find(1002, 1)->fullRect.left;
            for (KitThing* t = TopDialog()->first; t; t = t->next)
                if (t->type == KitPrompt::TypePrompt && t->id == 0 && static_cast<KitPrompt*>(t)->GetText())
                    sub = static_cast<KitPrompt*>(t)->GetText();
            Tap(c.pressed);
        });
        EXPECT_EQ(DispNameErrWin("WARNING!", std::string(80, 'W').c_str(), "Overwrite?", c.kind), c.pressed) << c.kind;
        EXPECT_EQ(shown, c.ids) << c.kind;
        // OK alone is centred; otherwise it is on the left.
        if (c.kind == 3)
            EXPECT_GT(okLeft, 100);
        else
            EXPECT_LT(okLeft, 20);
        EXPECT_LT(sub.size(), 80u);
        EXPECT_EQ(sub.substr(sub.size() - 2), "\xEE\x8F") << "shortened with the ellipsis";
    }
}

// The popup's buttons, Skip among them, read whole in each language.
TEST_F(Popups, ButtonTextsFitInEachLanguage) {
    std::vector<std::string> faults;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (int kind = 0; kind < 4; ++kind) {
            const std::string where = std::to_string(language) + " kind " + std::to_string(kind);
            gSteps.push_back([&] {
                textfit::CutTexts(TopDialog(), where, faults);
                textfit::PastTheFrame(TopDialog(), where, faults);
                Tap(1002);
            });
            EXPECT_EQ(DispNameErrWin(GetLangText(340), "name", GetLangText(515), kind), 1002) << where;
        }
    }
    Qd_SetLangNo(1);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Guards the import and export error box: the name with its kind's suffix
// and the extension, and the error's message.
TEST_F(Popups, ImportExportError) {
    std::string text;
    gSteps.push_back([&] {
        for (KitThing* t = TopDialog()->first; t; t = t->next)
            if (t->type == KitPrompt::TypePrompt && t->id == 0 && static_cast<KitPrompt*>(t)->GetText())
                text = static_cast<KitPrompt*>(t)->GetText();
        Tap(1002);
    });
    ImportExportErrWin("abc", 4, 4, 1);
    EXPECT_EQ(text, "abc-(List).xqd");
}

// Guards the status bar search (descendants only, depth first) and the
// path field's text.
TEST_F(Popups, StatusBarPathField) {
    auto* outer = new KitWindow(KitRect(0, 0, 319, 300), KitThing::BorderNone);
    auto* bar = new StorageStatusBar();
    outer->Add(bar, 0);
    kit->frame->Add(outer, 0);
    EXPECT_EQ(FindFirstType(outer, KitStatusBar::TypeStatusBar), bar);
    EXPECT_EQ(FindFirstType(bar, KitStatusBar::TypeStatusBar), nullptr);
    EXPECT_EQ(FindFirstStatusBar(), bar);
    bar->SetPathField("main");
    ASSERT_NE(bar->GetPrompt(StorageStatusBar::IdPathField), nullptr);
    EXPECT_STREQ(bar->GetPrompt(StorageStatusBar::IdPathField)->GetText(), "Dir:main");
}

// Guards the search input: Search with an empty field leaves the dialog
// open; a typed name is handed back with the button that ended it.
TEST_F(Popups, SearchInput) {
    char text[21] = "";
    bool stillOpen = false;
    gSteps = {[] { Tap(1006); },
              [&] {
                  stillOpen = TopDialog()->Find(StorageArrowDialog::IdField, 1) != nullptr;
                  static_cast<StorageArrowDialog*>(TopDialog())->input->SetMathObject(QDString("abc"), false);
                  Tap(1007);
              }};
    SmartKitWindow d(new StorageArrowDialog("Search", "", text, StorageArrowDialog::TypeSearch, 20,
                                            QDDialog::KeypadLeave, false));
    EXPECT_EQ(d.DoModal(), 1007);
    EXPECT_TRUE(stillOpen);
    EXPECT_STREQ(text, "abc");
}

// Guards the name input's byte limit: keys past it are refused, a
// two-byte character that would cross it too, and the name handed back is
// what the field shows, never half a character.
TEST_F(Popups, NameInputKeepsItsByteLimit) {
    const struct {
        std::vector<unsigned short> keys;
        const char* handedBack;
    } cases[] = {{{'a', 'b', 'c', 'd', 'e'}, "abcd"},
                 {{'a', 'b', 'c', 0xEE8F, 'd'}, "abcd"},
                 {{'a', 'b', 0xEE8F, 'c'}, "ab\xEE\x8F"}};
    for (const auto& c : cases) {
        char text[5] = "";
        Reset();
        // One key at a time, as typed: each edit is seen before the next.
        for (unsigned short key : c.keys)
            gSteps.push_back([key] {
                KitMessage m(MsgKeyDown);
                m.data = key;
                Post(m);
            });
        gSteps.push_back([] { Tap(1002); });
        SmartKitWindow d(new StorageArrowDialog("Rename", "", text, StorageArrowDialog::TypeRename, 4,
                                                QDDialog::KeypadLeave, false));
        EXPECT_EQ(d.DoModal(), 1002);
        EXPECT_STREQ(text, c.handedBack);
    }
}

// Guards the rename input: with select-all the old name is selected when
// the line takes the focus, so the first key replaces it; an empty line
// takes the focus with the cursor at its start, ready for a tap.
TEST_F(Popups, NameInputFocus) {
    char text[9] = "old";
    int emptyTapState = -1;
    gSteps = {[] {
                  KitMessage m(MsgKeyDown);
                  m.data = 'x';
                  Post(m);
              },
              [] { Tap(1002); }};
    {
        SmartKitWindow d(new StorageArrowDialog("Rename", "old", text, StorageArrowDialog::TypeRename, 8,
                                                QDDialog::KeypadLeave, true));
        EXPECT_EQ(d.DoModal(), 1002);
    }
    EXPECT_STREQ(text, "x");

    Reset();
    char none[9] = "";
    gSteps = {[&] {
                  auto* top = static_cast<StorageArrowDialog*>(TopDialog());
                  emptyTapState = top->input->tapState;
                  Tap(1003);
              }};
    SmartKitWindow e(new StorageArrowDialog("Search", "", none, StorageArrowDialog::TypeSearch, 20,
                                            QDDialog::KeypadLeave, false));
    EXPECT_EQ(e.DoModal(), 1003);
    EXPECT_EQ(emptyTapState, 3);
    EXPECT_STREQ(none, "");
}

struct Chooser : Popups {
    void SetUp() override {
        Popups::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        unsigned char n = 0;
        ASSERT_EQ(BMCSCreateFolder("Zed", &n), 0);
    }
    void TearDown() override {
        BMCSFreeBlock();
        Popups::TearDown();
    }
    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        auto* combo = static_cast<KitComboBox*>(TopDialog()->Find(GetSelectedFolderName::IdList, 1));
        for (KitThing* c = combo->first; c; c = c->next)
            if (c->type == KitPrompt::TypePrompt && c->id) names.emplace_back(static_cast<KitPrompt*>(c)->GetText());
        return names;
    }
};

// Guards the folder chooser: "library" only with all folders; the current
// folder is proposed at once; a choice lands in the 9 bytes.
TEST_F(Chooser, AllFoldersOrNot) {
    char out[10] = "xxxxxxxxx";
    out[9] = '#';
    std::vector<std::string> some, all;
    gSteps = {[&] {
                  some = Offered();
                  Tap(1002);
              }};
    {
        SmartKitWindow d(new GetSelectedFolderName3(out, "Move", "To", 0));
        EXPECT_EQ(d.DoModal(), 1002);
    }
    EXPECT_STREQ(out, "main");
    Reset();
    gSteps = {[&] {
                  all = Offered();
                  Post(KitMessage(GetSelectedFolderName::MsgChosen, TopDialog(), nullptr, 1));
              },
              [] { Tap(1002); }};
    {
        SmartKitWindow d(new GetSelectedFolderName3(out, "Move", "To", 1));
        EXPECT_EQ(d.DoModal(), 1002);
    }
    EXPECT_EQ(some, (std::vector<std::string>{"Zed", "main"}));
    EXPECT_EQ(all, (std::vector<std::string>{"Zed", "library", "main"}));
    EXPECT_STREQ(out, "Zed");
    EXPECT_EQ(out[9], '#');
}

} // namespace storage_dialogs_tests
