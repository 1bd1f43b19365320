#include <gtest/gtest.h>

#include "KeypadTestSupport.h"
#include "mathedit/keyboard/CatalogueKeyboard.h"
#include "mathedit/keyboard/GridKeyboards.h"
#include "mathedit/keyboard/KeyboardTables.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDSoftKeyboadTabWindow.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "mathedit/keyboard/SoftkeyGlyphs.h"

namespace {

using keypadtest::KeypadScreen;


// An upright tab window of the given type where the keypad puts its pages.
struct PageScreen : KeypadScreen {
    explicit PageScreen(short type, int portrait = 1, unsigned char focusType = 1) : KeypadScreen(focusType) {
        const KitRect r = portrait ? KitRect(64, 285, 317, 495) : KitRect(64, 177, 464, 317);
        page = new QDSoftKeyboad_tabwindow(r, type, portrait, 1);
        kit.pm->Add(page, 0);
        kit.Drain();
        L = static_cast<short>(page->keyboard->clientRect.left);
        T = static_cast<short>(page->keyboard->clientRect.top);
    }
    // Taps the key at row and column of 49 x 33 keys from the keyboard's
    // corner (the math keyboards' Line key is row 0, column 0).
    void TapKey(int row, int column, int pitchX = 49) { Tap(L + pitchX * column + 20, T + 33 * row + 16); }
    template <class K>
    K* Keyboard() {
        return dynamic_cast<K*>(page->keyboard);
    }
    QDSoftKeyboad_tabwindow* page;
    short L = 0, T = 0;
};

// Guards the fraction key of Math1: a math window inserts the template, any
// other focus and a latched Line type "/".
TEST(GridKeyboards, Math1FractionKey) {
    PageScreen math(0, 1, keypadtest::kMathWindowType);
    ASSERT_NE(math.Keyboard<Math1Keyboard>(), nullptr);
    math.TapKey(0, 1);
    ASSERT_EQ(math.focus->clicks.size(), 1u);
    EXPECT_EQ(math.focus->clicks[0], 3863);
    ASSERT_NE(math.focus->records[0], nullptr);
    EXPECT_EQ(static_cast<SOFTKEY_INFO*>(math.focus->records[0])->id, 3863);

    math.focus->Clear();
    math.TapKey(0, 0); // Line
    EXPECT_EQ(QDKeyboardInstance::m_lineMode, 1);
    math.TapKey(0, 1);
    EXPECT_TRUE(math.focus->clicks.empty());
    EXPECT_EQ(math.focus->Text(), "/");

    PageScreen plain(0);
    plain.TapKey(0, 1);
    EXPECT_TRUE(plain.focus->clicks.empty());
    EXPECT_EQ(plain.focus->Text(), "/");
}

// Guards what keys of every upright math keyboard type into a text field,
// cell by cell against the layout tables.
TEST(GridKeyboards, UprightKeysType) {
    const struct {
        short type;
        int row, column;
        const char* typed;
    } cases[] = {
        {0, 1, 1, "\xEE\x02^("}, {0, 2, 1, "^2"},     {0, 2, 3, "log(10,"}, {0, 4, 3, "\xEE\x06"},
        {1, 2, 3, "\xEE\x53("},  {1, 3, 2, "[[,],[,]]"}, {1, 4, 4, "\xED\xB4"},
        {2, 1, 0, "Define "},    {2, 2, 1, "dSolve("}, {2, 4, 4, "\xEE\x0B("},
        {3, 2, 0, "sin\xED\xFC("}, {3, 4, 2, "tanh\xED\xFC("}, {3, 4, 4, ""},
        {7, 0, 0, "int("},       {7, 1, 4, ""},        {7, 4, 2, "heaviside("}, {7, 2, 0, "\xEC\xFA\xEC\xF1"},
        {5, 0, 2, "\xEE\x04"}, // type 5 falls back to Math1
    };
    for (const auto& c : cases) {
        PageScreen s(c.type);
        // Row 0 starts after the Line key.
        s.TapKey(c.row, c.row == 0 ? c.column + 1 : c.column);
        EXPECT_EQ(s.focus->Text(), c.typed) << c.type << " " << c.row << "/" << c.column;
    }
}

// Guards the tool row: delete sends character 8, copy and paste their
// signals to the focus, "ans" pastes the three letters, EXE sends 13.
TEST(GridKeyboards, ToolRow) {
    PageScreen s(1);
    const int y = s.page->clientRect.bottom - 20;
    const int x0 = s.page->clientRect.left + 3 + 24;
    for (int i = 0; i < 5; ++i)
        s.Tap(x0 + 49 * i, y);
    EXPECT_EQ(s.focus->typed, (std::vector<unsigned short>{8, 13}));
    EXPECT_EQ(s.focus->clicks, (std::vector<unsigned short>{1027, 1028}));
    EXPECT_EQ(s.focus->pasted, (std::vector<std::string>{"ans"}));

    PageScreen catalogue(6);
    EXPECT_NE(catalogue.Keyboard<CATKeyboard>(), nullptr);
    int keys = 0;
    for (KitThing* t = catalogue.page->first; t; t = t->next)
        keys += dynamic_cast<QDKey*>(t) != nullptr;
    EXPECT_EQ(keys, 0) << "the catalogue has no tool row";
}

// Guards the Var keyboard: caps lock turns the letters to capitals, shown
// and typed, and releasing it brings them back.
TEST(GridKeyboards, VarCapsLock) {
    PageScreen s(4);
    auto* var = s.Keyboard<VarKeyboard>();
    ASSERT_NE(var, nullptr);
    s.TapKey(0, 0, 41);
    EXPECT_EQ(s.focus->Text(), "\xED\xA1");
    const KitRect caps(static_cast<short>(var->clientRect.right - 41), static_cast<short>(s.T + 132),
                       var->clientRect.right, static_cast<short>(s.T + 165));
    s.Tap(caps.left + 20, caps.top + 16);
    EXPECT_EQ(var->capsLock, 1);
    s.focus->Clear();
    s.TapKey(0, 0, 41);
    EXPECT_EQ(s.focus->Text(), "\xEC\xA1") << "capital a";
    s.Tap(caps.left + 20, caps.top + 16);
    s.focus->Clear();
    s.TapKey(3, 5, 41);
    EXPECT_EQ(s.focus->Text(), "\xED\xB8");
    s.focus->Clear();
    s.Tap(s.L + 82 + 20, s.T + 132 + 16);
    EXPECT_EQ(s.focus->Text(), "()");
}

// Guards the sideways tables: each holds the upright records in its own
// order with blank keys where the table has them.
TEST(GridKeyboards, SidewaysTables) {
    const struct {
        KeyTableKind kind;
        int index;
        const char* text; // null: a blank key
    } cases[] = {
        {KeyTableKind::Math1, 4, nullptr},  {KeyTableKind::Math1, 5, "log("},   {KeyTableKind::Math1, 15, "sin("},
        {KeyTableKind::Math1, 25, "()"},    {KeyTableKind::Math2, 6, nullptr},  {KeyTableKind::Math2, 23, "\xED\x6E"},
        {KeyTableKind::Trig, 24, nullptr},  {KeyTableKind::Advance, 0, nullptr}, {KeyTableKind::Advance, 7, "int("},
        {KeyTableKind::Number, 0, "7"},     {KeyTableKind::Number, 7, nullptr}, {KeyTableKind::Number, 20, "\xEE\x32"},
        {KeyTableKind::Number, 26, "\xEE\x03"},
    };
    for (const auto& c : cases) {
        const KeyTable t = SidewaysKeyTable(c.kind, false);
        EXPECT_EQ(t.count, c.kind == KeyTableKind::Number ? 27 : 26);
        const SOFTKEY_INFO& k = t.keys[c.index];
        const char* text = k.kind == SOFTKEY_CHARACTER ? (k.inlineText[0] ? k.inlineText : nullptr) : k.text;
        if (!c.text)
            EXPECT_EQ(text, nullptr) << int(c.kind) << " " << c.index;
        else
            EXPECT_STREQ(text, c.text) << int(c.kind) << " " << c.index;
    }
    // Number's first key in the upright table is the character "=", which
    // the sideways table keeps at the end of its third row.
    EXPECT_EQ(SidewaysKeyTable(KeyTableKind::Number, false).keys[23].character, '=');
    // The Line form changes template keys only.
    const KeyTable line = UprightKeyTable(KeyTableKind::Math2, true);
    const KeyTable normal = UprightKeyTable(KeyTableKind::Math2, false);
    for (int i = 0; i < 24; ++i) {
        const uint16_t kind = normal.keys[i].kind;
        EXPECT_EQ(line.keys[i].kind, kind == SOFTKEY_TEMPLATE ? static_cast<uint16_t>(SOFTKEY_TEXT) : kind);
        EXPECT_EQ(line.keys[i].text, normal.keys[i].text);
    }
}

// Guards the sideways keyboards' geometry: rows of 7, 8, 8, 3 after the
// Line key, the tool keys right of the last row, the Var caps-lock key at
// the end of the third row.
TEST(GridKeyboards, SidewaysLayout) {
    PageScreen s(0, 0);
    auto* board = s.Keyboard<HMath1Keyboard>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->grids[0]->columns, 7);
    EXPECT_EQ(board->grids[3]->columns, 3);
    EXPECT_EQ(board->grids[0]->fullRect.left, s.L + 49);
    s.Tap(s.L + 147 + 4 * 49 + 20, board->clientRect.bottom - 15);
    EXPECT_EQ(s.focus->typed, (std::vector<unsigned short>{13}));

    PageScreen n(8, 0);
    n.Tap(n.L + 20, n.T + 16);
    EXPECT_EQ(n.focus->Text(), "7");
    PageScreen v(4, 0);
    v.Tap(v.L + 49 * 7 + 20, v.T + 16);
    EXPECT_EQ(v.focus->Text(), "\xED\xA8");
    auto* hv = v.Keyboard<HVarKeyboard>();
    ASSERT_NE(hv, nullptr);
    v.Tap(hv->clientRect.right - 20, v.T + 66 + 16);
    EXPECT_EQ(hv->capsLock, 1);
}

// Guards the Number keyboard: digits as characters, "(-)" as the negative
// sign (the minus key with shift state 3).
TEST(GridKeyboards, NumberKeys) {
    PageScreen s(8);
    s.TapKey(1, 1);
    s.TapKey(4, 0);
    s.TapKey(1, 4);
    ASSERT_EQ(s.focus->typed.size(), 3u);
    EXPECT_EQ(s.focus->typed[0], '7');
    EXPECT_EQ(s.focus->typed[1], '-');
    EXPECT_EQ(s.focus->typed[2], '/');
}

// Guards the key faces of template and function keys: a picture of this
// project's own (the fraction's bar in the text colour, centred on the key)
// or a short text, never the bare glyph code.
TEST(GridKeyboards, GlyphCaptions) {
    PageScreen s(0);
    s.Paint();
    auto* math1 = s.Keyboard<Math1Keyboard>();
    ASSERT_NE(math1, nullptr);
    QDKeyGridState saved;
    ASSERT_TRUE(math1->grids[0]->SelectKey(KitPoint(0, 0), saved));
    EXPECT_EQ(math1->grids[0]->bitmap, SoftkeyGlyph(0x24));
    math1->grids[0]->SelectAll(saved);
    EXPECT_EQ(math1->grids[0]->bitmap, nullptr);
    const KitRect key = math1->grids[0]->GetKeyRect(KitPoint(0, 0));
    const KitBitmap* fraction = SoftkeyGlyph(0x24);
    const int x = key.left + (key.Width() - fraction->width) / 2;
    const int y = key.top + (key.Height() - fraction->height) / 2;
    for (int dx = 0; dx < fraction->width; ++dx)
        EXPECT_EQ(s.At(x + dx, y + 7), 0x5ACB) << dx;
    EXPECT_EQ(s.At(x, y + 6), s.At(key.left + 3, y + 6)) << "the face beside the bar";

    PageScreen m3(2);
    auto* math3 = m3.Keyboard<Math3Keyboard>();
    ASSERT_NE(math3, nullptr);
    ASSERT_TRUE(math3->grids[1]->SelectKey(KitPoint(0, 0), saved));
    EXPECT_STREQ(math3->grids[1]->GetCaption(), "Define");
    EXPECT_EQ(math3->grids[1]->bitmap, nullptr);
    math3->grids[1]->SelectAll(saved);
    for (unsigned char code = 0x21; code <= 0x47; ++code)
        if (code != 0x2A && code != 0x3B) {
            EXPECT_TRUE(SoftkeyGlyph(code) || SoftkeyGlyphText(code)) << int(code);
        }
}

} // namespace
