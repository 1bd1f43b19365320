#include <gtest/gtest.h>

#include "KeypadTestSupport.h"
#include "core/SystemHooks.h"
#include "mathedit/keyboard/AbcKeyboards.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using keypadtest::KeypadScreen;

// Puts the keyboard type setting back however a test ends.
struct SoftkeyType {
    explicit SoftkeyType(int type) : saved(systemHooks().GetSoftkeyType) {
        chosen = type;
        systemHooks().GetSoftkeyType = [] { return chosen; };
    }
    ~SoftkeyType() { systemHooks().GetSoftkeyType = saved; }
    static inline int chosen = 1;
    int (*saved)();
};

// The alphabet window on the upright keypad's rectangle.
struct AbcScreen : KeypadScreen {
    explicit AbcScreen(int type = 1) : type(type) {
        window = new QDSoftKeyboad_window(KitRect(2, 285, 317, 495), 1, 0);
        kit.pm->Add(window, 0);
        kit.Drain();
    }
    template <class K>
    K* Page(int i) {
        window->notebook->SelectTab(static_cast<unsigned char>(i));
        auto* page = dynamic_cast<QDAbcSoftKeyboad_tabwindow*>(window->notebook->GetPageClient(static_cast<unsigned char>(i)));
        return page ? dynamic_cast<K*>(page->keyboard) : nullptr;
    }
    void TapCell(QDKeyGrid* g, int column) { Tap(g->fullRect.left + g->keyWidth * column + g->keyWidth / 2, g->fullRect.top + 16); }
    std::string Caption(QDKeyGrid* g, int column) {
        QDKeyGridState saved;
        std::string s;
        if (g->SelectKey(KitPoint(static_cast<short>(column), 0), saved) && g->GetCaption())
            s = g->GetCaption();
        g->SelectAll(saved);
        return s;
    }
    SoftkeyType type;
    QDSoftKeyboad_window* window;
};

// Guards the QWERTY letters: 28-pixel keys, shift and caps-lock keys around
// row 3; shift gives one capital and is released, caps lock stays.
TEST(Alphabet, QwertyShiftAndCapsLock) {
    AbcScreen s;
    auto* abc = s.Page<AbcKeyboard>(0);
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->grids[0]->keyWidth, 28);
    EXPECT_EQ(abc->grids[3]->fullRect.left, abc->clientRect.left + 28);
    QDKey* shiftKey = nullptr;
    QDKey* capsKey = nullptr;
    for (KitThing* t = abc->first; t; t = t->next) {
        if (dynamic_cast<QDCapsLockKey*>(t))
            capsKey = static_cast<QDKey*>(t);
        else if (dynamic_cast<QDShiftKey*>(t))
            shiftKey = static_cast<QDKey*>(t);
    }
    ASSERT_NE(shiftKey, nullptr);
    ASSERT_NE(capsKey, nullptr);
    EXPECT_EQ(shiftKey->fullRect.left, abc->clientRect.left);
    EXPECT_EQ(capsKey->fullRect.left, abc->grids[3]->fullRect.right);

    s.TapCell(abc->grids[1], 0);
    s.TapCentre(shiftKey);
    EXPECT_EQ(s.Caption(abc->grids[1], 0), "Q");
    s.TapCell(abc->grids[1], 0);
    EXPECT_EQ(abc->shift, 0);
    s.TapCentre(capsKey);
    s.TapCell(abc->grids[1], 0);
    s.TapCell(abc->grids[0], 0);
    EXPECT_EQ(s.focus->Text(), "qQQ1");
    EXPECT_EQ(abc->capsLock, 1);
}

// Guards the four layouts: the first keys of each row, and AZERTY's own
// caps-lock strings (digits in row 0, not case toggling).
TEST(Alphabet, Layouts) {
    const struct {
        int type;
        bool caps;
        const char* rows[4]; // captions of the first cell of rows 0-3
    } cases[] = {
        {1, false, {"1", "q", "a", "z"}}, {2, false, {"&", "a", "q", "w"}}, {2, true, {"1", "A", "Q", "W"}},
        {3, false, {"1", "q", "a", "y"}}, {3, true, {"1", "Q", "A", "Y"}},  {4, false, {"1", "a", "k", "t"}},
        {7, false, {"1", "q", "a", "z"}},
    };
    for (const auto& c : cases) {
        AbcScreen s(c.type);
        auto* abc = s.Page<AbcKeyboard>(0);
        ASSERT_NE(abc, nullptr);
        abc->capsLock = c.caps;
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(s.Caption(abc->grids[r], 0), c.rows[r]) << c.type << c.caps << r;
    }
}

// Guards the character pages: paging stops at both ends with the key shown
// greyed, an empty row is ten blank keys, and the symbols' last page has
// three double keys before 0xEEAD.
TEST(Alphabet, CharacterPages) {
    AbcScreen s;
    auto* math = s.Page<AbcMathKeyboard>(2);
    ASSERT_NE(math, nullptr);
    EXPECT_TRUE(math->capsLockKey->style & QDKey::StyleEmptyKey);
    EXPECT_TRUE(math->pageUpKey->disabled);
    s.TapCentre(math->pageUpKey);
    EXPECT_EQ(math->page, 0);
    for (int i = 0; i < 5; ++i)
        s.TapCentre(math->pageDownKey);
    EXPECT_EQ(math->page, 3);
    EXPECT_TRUE(math->pageDownKey->disabled);
    EXPECT_FALSE(math->pageUpKey->disabled);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(s.Caption(math->grids[3], c), "") << c;
    s.TapCell(math->grids[3], 4);
    s.TapCell(math->grids[0], 4);
    EXPECT_EQ(s.focus->Text(), "~");

    auto* symbols = s.Page<AbcSymbolKeyboard>(3);
    ASSERT_NE(symbols, nullptr);
    s.TapCentre(symbols->pageDownKey);
    s.TapCentre(symbols->pageDownKey);
    QDKeyGrid* row = symbols->grids[2];
    EXPECT_TRUE(row->IsFirstOfDoubleKey(0));
    EXPECT_EQ(s.Caption(row, 1), "\xEE\x9E");
    EXPECT_EQ(s.Caption(row, 6), "\xEE\xAD");
    s.focus->Clear();
    s.TapCell(row, 2);
    s.TapCell(row, 3);
    EXPECT_EQ(s.focus->Text(), "\xEE\x9F\xEE\x9F");

    auto* letters = s.Page<AbcAbrKeyboard>(1);
    ASSERT_NE(letters, nullptr);
    EXPECT_FALSE(letters->capsLockKey->style & QDKey::StyleEmptyKey);
    EXPECT_EQ(letters->pageDownKey->fullRect.bottom, letters->clientRect.top + 99);
    EXPECT_EQ(letters->pageCount, 5);
}

// Guards the window's own keys: back to the math pages, delete, space and
// EXE, and the four tabs.
TEST(Alphabet, WindowKeysAndTabs) {
    AbcScreen s;
    KitNotebook* n = s.window->notebook;
    EXPECT_EQ(n->id, 2002);
    EXPECT_STREQ(n->tabTexts[0], "abc");
    EXPECT_STREQ(n->tabTexts[1], "\xED\x67\xED\x68\xED\x69");
    EXPECT_STREQ(n->tabTexts[3], "Symbol");
    const KitRect c = s.window->clientRect;
    s.Tap(c.left + 66 + 20, c.bottom - 20);
    s.Tap(c.left + 115 + 60, c.bottom - 20);
    s.Tap(c.left + 262 + 20, c.bottom - 20);
    EXPECT_EQ(s.focus->typed, (std::vector<unsigned short>{8, ' ', 13}));
    auto* parent = new kittest::Recorder(KitRect(0, 0, 479, 527));
    s.kit.pm->Remove(s.window, 0);
    parent->Add(s.window, 0);
    s.kit.pm->Add(parent, 0);
    s.Tap(c.left + 20, c.bottom - 10);
    EXPECT_EQ(parent->Count(SignalType(777)), 1) << "the keypad goes back to a math page";
}

} // namespace
