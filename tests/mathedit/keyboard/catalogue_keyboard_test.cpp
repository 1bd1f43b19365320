#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "KeypadTestSupport.h"
#include "core/storage/McsFixture.h"
#include "mathedit/keyboard/CatalogueKeyboard.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "toolkit/widgets/QDComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using keypadtest::KeypadScreen;

// The upright catalogue keyboard where the keypad's Catalog page puts it,
// over a fresh main memory.
class CatalogueKeys : public McsTest {
public:
    void SetUp() override {
        McsTest::SetUp();
        screen = std::make_unique<KeypadScreen>();
        board = new CATKeyboard(KitRect(67, 289, 314, 491));
        screen->kit.pm->Add(board, 0);
        screen->kit.Drain();
    }
    void TearDown() override {
        screen.reset();
        McsTest::TearDown();
    }
    void TapJump(int column) {
        screen->Tap(board->jumpGrid->fullRect.left + 29 * column + 14, board->jumpGrid->fullRect.top + 14);
    }
    std::string Top() {
        const char* t = board->listBox->contents->GetItemAt(board->listBox->topLine);
        return t ? t : "";
    }
    std::string Selected() {
        const char* t = board->listBox->GetSelectedItem();
        return t ? t : "";
    }
    std::unique_ptr<KeypadScreen> screen;
    CATKeyboard* board = nullptr;
};

// Guards the letter row: a letter brings the first entry from it to the top,
// selected; '*' after the last letter; the arrows page the row and grey out
// at the ends.
TEST_F(CatalogueKeys, JumpByLetter) {
    EXPECT_EQ(board->filter, CAT_ALL);
    EXPECT_TRUE(board->leftArrowKey->disabled);
    EXPECT_FALSE(board->rightArrowKey->disabled);
    screen->TapCentre(board->leftArrowKey);
    EXPECT_EQ(board->jumpPage, 0);
    screen->TapCentre(board->rightArrowKey);
    screen->TapCentre(board->rightArrowKey);
    EXPECT_EQ(board->jumpPage, 2);
    TapJump(0); // M
    ASSERT_FALSE(Top().empty());
    EXPECT_EQ(std::toupper(static_cast<unsigned char>(Top()[0])), 'M');
    EXPECT_EQ(Selected(), Top());
    EXPECT_EQ(board->listBox->topLine, board->ListContents()->firstLoaded);
    EXPECT_EQ(screen->focus->Text(), "") << "letters stay on the page";
    screen->TapCentre(board->rightArrowKey);
    screen->TapCentre(board->rightArrowKey);
    screen->TapCentre(board->rightArrowKey);
    EXPECT_EQ(board->jumpPage, 4);
    EXPECT_TRUE(board->rightArrowKey->disabled);
    QDKeyGridState saved;
    EXPECT_FALSE(board->jumpGrid->SelectKey(KitPoint(5, 0), saved) && board->jumpGrid->GetCaption());
    board->jumpGrid->SelectAll(saved);
}

// Guards the category box and INPUT: Sys shows the system category, INPUT
// types the selected entry, nothing without a selection; EXE types "\r".
TEST_F(CatalogueKeys, CategoryInputAndExe) {
    EXPECT_EQ(CATKeyboard::CatComboIndexToFilter(3), CAT_SYSVAR);
    EXPECT_EQ(CATKeyboard::CatComboIndexToFilter(5), -1);
    EXPECT_EQ(CATKeyboard::CatFilterToComboIndex(CAT_USER), 4);
    EXPECT_EQ(CATKeyboard::CatFilterToComboIndex(9), 4);
    board->categoryBox->list->markedLine = 3;
    KitMessage chosen(SignalType(3000), board, board->categoryBox, 3000);
    board->Message(chosen);
    EXPECT_EQ(board->filter, CAT_SYSVAR);
    EXPECT_EQ(board->ListContents()->catalogue, CAT_SYSVAR);
    const std::string first = Selected();
    ASSERT_FALSE(first.empty());
    screen->TapCentre(board->inputKey);
    EXPECT_EQ(screen->focus->Text(), first);

    screen->focus->Clear();
    board->listBox->markedLine = -1;
    screen->TapCentre(board->inputKey);
    EXPECT_EQ(screen->focus->Text(), "");
    KitThing* exe = nullptr;
    for (KitThing* t = board->first; t; t = t->next)
        if (t != board->inputKey && t->fullRect.top == board->clientRect.top + 169)
            exe = t;
    ASSERT_NE(exe, nullptr);
    screen->TapCentre(exe);
    EXPECT_EQ(screen->focus->typed, (std::vector<unsigned short>{13}));
}

// Guards the list's window of seven: reads outside it load the page there,
// a letter with nothing at or after it reads -1, and the copy keeps its
// own buffer.
TEST_F(CatalogueKeys, ListContentsPages) {
    CatListBoxContents all(CAT_ALL);
    EXPECT_EQ(all.GetTotalItems(), 702);
    EXPECT_EQ(all.firstLoaded, 0);
    EXPECT_EQ(all.endLoaded, 7);
    ASSERT_NE(all.GetItemAt(300), nullptr);
    EXPECT_EQ(all.firstLoaded, 300);
    EXPECT_EQ(all.GetItemAt(702), nullptr);
    CatListBoxContents copy(all);
    EXPECT_NE(copy.GetItemAt(301), all.GetItemAt(301));
    EXPECT_STREQ(copy.GetItemAt(301), all.GetItemAt(301));
    CatListBoxContents user(CAT_USER);
    EXPECT_EQ(user.GetTotalItems(), 0);
    EXPECT_EQ(user.GetStartOffset('A'), -1);
    EXPECT_EQ(user.GetItemAt(0), nullptr);
}

// Guards the User category: the user functions of every folder, also after
// a change of the settings while User is shown.
TEST_F(CatalogueKeys, UserFunctionsOfAllFolders) {
    std::vector<unsigned char> body(24, 0);
    ASSERT_EQ(BMCSCreateVariable("main", "myf", MCS_TYPE_FUNCTION, 24, body.data()), 0);
    board->categoryBox->list->markedLine = 4;
    KitMessage chosen(SignalType(3000), board, board->categoryBox, 3000);
    board->Message(chosen);
    EXPECT_EQ(board->filter, CAT_USER);
    ASSERT_EQ(board->listBox->contents->GetTotalItems(), 1);
    EXPECT_EQ(Top(), "myf(");
    ASSERT_EQ(BMCSCreateVariable("main", "myg", MCS_TYPE_FUNCTION, 24, body.data()), 0);
    board->Message(KitMessage(3841, board));
    EXPECT_EQ(board->listBox->contents->GetTotalItems(), 2);
}

} // namespace
