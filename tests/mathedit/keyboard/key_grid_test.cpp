#include <gtest/gtest.h>

#include "KeypadTestSupport.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDKeyboard.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using keypadtest::KeypadScreen;


// A keyboard at (0, 100) holding one grid of 49 x 33 cells at (10, 110).
struct GridScreen : KeypadScreen {
    explicit GridScreen(short columns = 4, short rows = 1, unsigned char focusType = 1) : KeypadScreen(focusType) {
        board = new ShiftKeyboard(KitRect(0, 100, 319, 299));
        kit.pm->Add(board, 0);
        grid = new QDKeyGrid(board, KitPoint(10, 110), KitPoint(columns, rows), KitPoint(49, 33), 0x8001);
        board->Add(grid, 0);
        kit.Drain();
    }
    // The centre of cell (column, row).
    void TapCell(int column, int row) { Tap(10 + 49 * column + 24, 110 + 33 * row + 16); }
    ShiftKeyboard* board;
    QDKeyGrid* grid;
};

// Guards the choice of contents by the latches: Line takes the shift slot,
// caps lock its own slots or, without them, case toggling of the plain ones.
TEST(KeyGrid, LatchesChooseTheContents) {
    const struct {
        bool caps, shift, line, capsSlots;
        const char* shown; // captions of the three cells
        const char* typed; // what a tap on the first cell types
    } cases[] = {
        {false, false, false, false, "abc", "a"}, {false, true, false, false, "XYZ", "X"},
        {true, false, false, false, "ABC", "A"},  {true, true, false, false, "xyz", "x"},
        {true, false, false, true, "123", "1"},   {true, true, false, true, "789", "7"},
        {false, false, true, false, "XYZ", "X"},
    };
    for (const auto& c : cases) {
        GridScreen s(3);
        s.grid->SetContents("abc", QDKeyGrid::ContentsNormal);
        s.grid->SetContents("XYZ", QDKeyGrid::ContentsShift);
        if (c.capsSlots) {
            s.grid->SetContents("123", QDKeyGrid::ContentsCapsLock);
            s.grid->SetContents("789", QDKeyGrid::ContentsCapsLockShift);
        }
        s.board->capsLock = c.caps;
        s.board->shift = c.shift;
        s.board->lineEnabled = c.line;
        QDKeyboardInstance::m_lineMode = c.line;
        std::string shown;
        for (int i = 0; i < 3; ++i) {
            QDKeyGridState saved;
            ASSERT_TRUE(s.grid->SelectKey(KitPoint(static_cast<short>(i), 0), saved));
            shown += s.grid->GetCaption();
            s.grid->SelectAll(saved);
        }
        EXPECT_EQ(shown, c.shown) << c.caps << c.shift << c.line << c.capsSlots;
        s.TapCell(0, 0);
        EXPECT_EQ(s.focus->Text(), c.typed) << c.shown;
        EXPECT_EQ(s.board->shift, 0) << "a key releases shift";
        EXPECT_EQ(s.board->capsLock, c.caps ? 1 : 0) << "caps lock stays";
    }
}

// Guards the press, slide and lift: the value of the cell pressed last is
// sent once, wherever the pen is lifted; a lift with no press sends nothing.
TEST(KeyGrid, PressSlideLiftSendsOnce) {
    GridScreen s(5);
    s.grid->SetContents("abcde", QDKeyGrid::ContentsNormal);
    s.Queue(MsgPointerDown, 10 + 49 * 2 + 5, 120);
    s.Queue(MsgPointerMove, 10 + 49 * 3 + 5, 120);
    s.Queue(MsgPointerUp, 10 + 49 * 3 + 5, 120);
    s.Pump();
    EXPECT_EQ(s.focus->Text(), "d");
    EXPECT_EQ(s.grid->pressedShown, 0);

    s.focus->Clear();
    s.grid->Message(kittest::Pen(MsgPointerUp, 20, 120));
    s.Pump();
    EXPECT_EQ(s.focus->Text(), "") << "a second lift";
    GridScreen fresh(5);
    fresh.grid->SetContents("abcde", QDKeyGrid::ContentsNormal);
    fresh.grid->Message(kittest::Pen(MsgPointerUp, 20, 120));
    fresh.Pump();
    EXPECT_EQ(fresh.focus->Text(), "") << "a lift without a press";
}

// Guards the double-width key: a tab cell and the cell after it are one
// key, drawn across both, and a press on either half sends its value.
TEST(KeyGrid, TabMakesADoubleKey) {
    GridScreen s(3);
    s.grid->SetContents("a\tb", QDKeyGrid::ContentsNormal);
    EXPECT_EQ(s.grid->GetKeyRowCol(KitPoint(10 + 49 + 3, 120)), KitPoint(2, 0));
    EXPECT_EQ(s.grid->GetKeyRowCol(KitPoint(10 + 3, 120)), KitPoint(0, 0));
    EXPECT_EQ(s.grid->GetKeyRowCol(KitPoint(900, 900)), KitPoint(2, 0)) << "clamped";
    s.Paint();
    // Cells 0 and 1 meet at x 59: there the single key's frame shows; in
    // the double key (cells 1 and 2, meeting at 108) the face goes on.
    const uint16_t* art = static_cast<const uint16_t*>(gbSoftkeyBtn_50_34bk.data);
    EXPECT_EQ(s.At(59, 126), art[16 * 50 + 49]);
    EXPECT_NE(s.At(108, 138), 0x8410);
    EXPECT_EQ(s.At(108, 138), s.At(100, 138));
    for (int x : {10 + 49 + 10, 10 + 98 + 10}) {
        s.focus->Clear();
        s.Tap(x, 120);
        EXPECT_EQ(s.focus->Text(), "b") << x;
    }
}

const SOFTKEY_INFO kFraction = {SOFTKEY_TEMPLATE, 0, {0, 0, 0, 0, 0}, nullptr, "/", 0x24, nullptr, 3863};

// Guards the template key: a math window gets the clicked signal with the
// record; any other focus gets the key's text typed; a grid that does not
// send to the focus hands the signal to its parent.
TEST(KeyGrid, TemplateKeyByFocus) {
    GridScreen math(1, 1, keypadtest::kMathWindowType);
    math.grid->SetContents(&kFraction, 1, QDKeyGrid::ContentsNormal);
    math.TapCell(0, 0);
    ASSERT_EQ(math.focus->clicks.size(), 1u);
    EXPECT_EQ(math.focus->clicks[0], 3863);
    EXPECT_EQ(math.focus->records[0], &kFraction);
    EXPECT_EQ(math.focus->Text(), "");

    GridScreen plain(1, 1);
    plain.grid->SetContents(&kFraction, 1, QDKeyGrid::ContentsNormal);
    plain.TapCell(0, 0);
    EXPECT_TRUE(plain.focus->clicks.empty());
    EXPECT_EQ(plain.focus->Text(), "/");

    GridScreen toParent(1, 1, keypadtest::kMathWindowType);
    auto* parent = new kittest::Recorder(KitRect(0, 300, 300, 400));
    toParent.kit.pm->Add(parent, 0);
    auto* grid = new QDKeyGrid(nullptr, KitPoint(10, 310), KitPoint(1, 1), KitPoint(49, 33), 0x8001);
    parent->Add(grid, 0);
    grid->sendToFocus = 0;
    grid->SetContents(&kFraction, 1, QDKeyGrid::ContentsNormal);
    toParent.Tap(30, 320);
    EXPECT_EQ(parent->Count(SignalType(3863)), 1);
    EXPECT_TRUE(toParent.focus->clicks.empty());
}

// Guards drawing: no active contents (Line latched, no Line slot) leaves
// the grid white; a blank cell is a grey key; a grid of no rows is hidden
// and shown again with rows.
TEST(KeyGrid, WhiteBlankAndHidden) {
    GridScreen s(2);
    s.grid->SetContents("a", QDKeyGrid::ContentsNormal); // cell 1 has no caption
    s.Paint();
    EXPECT_EQ(s.At(59 + 24, 126), 0xC618) << "blank key";
    EXPECT_NE(s.At(10 + 24, 113), 0xFFFF);
    s.board->lineEnabled = 1;
    QDKeyboardInstance::m_lineMode = 1;
    s.Paint();
    for (int x : {12, 34, 70, 100})
        EXPECT_EQ(s.At(x, 113), 0xFFFF) << x;
    s.Tap(20, 120);
    EXPECT_EQ(s.focus->Text(), "");
    EXPECT_TRUE(s.focus->clicks.empty());

    s.grid->SetRowsAndCols(0, 10);
    EXPECT_TRUE(s.grid->style & QDKey::StyleEmptyKey);
    s.grid->SetRowsAndCols(1, 10);
    EXPECT_FALSE(s.grid->style & QDKey::StyleEmptyKey);
    EXPECT_EQ(s.grid->fullRect, KitRect(10, 110, 10 + 490, 143));
}

// Guards string contents: a leading byte 8 picks the bold font and is
// neither shown nor sent; captions are sent when no values are given.
TEST(KeyGrid, StringContents) {
    static const char* const captions[] = {"\x08sin", "ab"};
    GridScreen s(2);
    s.grid->SetContents(captions, nullptr, 2, QDKeyGrid::ContentsNormal);
    bool toggled = true;
    QDKeyGridContents* c = s.grid->GetContents(&toggled);
    EXPECT_FALSE(toggled);
    EXPECT_STREQ(c->GetCaption(0, 0), "sin");
    EXPECT_EQ(c->GetFont(0), SoftKeyBoldFont());
    EXPECT_EQ(c->GetFont(1), SoftKeyFont());
    EXPECT_STREQ(c->GetCaption(1, 1), "AB");
    EXPECT_EQ(c->GetCaption(2, 0), nullptr);
    s.TapCell(0, 0);
    EXPECT_EQ(s.focus->Text(), "sin");
}

} // namespace
