// The "abc" page of the keypad: a notebook of four alphabet keyboards
// (letters in the user's layout with shift and caps lock, extended letters,
// math characters, symbols) with keys of its own to go back to the math
// pages, delete, type a space and EXE.
#pragma once

#include <memory>

#include "mathedit/keyboard/QDKeyboard.h"
#include "toolkit/widgets/QDLayout.h"

class QDKey;
class QDKeyGrid;
class QDCapsLockKey;
class KitNotebook;

// The letters of the keyboard type setting: 1 QWERTY (and any value but 2-4),
// 2 AZERTY, 3 QWERTZ, 4 ABC.
class AbcKeyboard : public ShiftKeyboard {
public:
    AbcKeyboard(const KitRect& rect, int portrait);
    void Resize(KitRect r) override;
    void CreateABCLayout();
    void UpdateABCLayout();

    int portrait;
    std::unique_ptr<QDLayout> layout;
    QDKeyGrid* grids[4] = {};
};

// A page table: pages of four rows of up to ten characters.
struct AbcCharPage {
    const char* rows[4];
};

// Pages of forty characters, paged with two keys.
class AbcCharKeyboard : public ShiftKeyboard {
public:
    AbcCharKeyboard(const KitRect& rect, int portrait);
    void Resize(KitRect r) override;
    unsigned short Message(const KitMessage& m) override;

    void CreateCharacterLayout();
    void UpdateCharKeyGridContents();
    void UpdateCharPageKeyBitmaps();

    int portrait;
    const AbcCharPage* pages = nullptr;
    std::unique_ptr<QDLayout> layout;
    QDKeyGrid* grids[4] = {};
    QDKey* pageDownKey = nullptr;
    QDKey* pageUpKey = nullptr;
    QDCapsLockKey* capsLockKey = nullptr;
    short page = 0;
    short pageCount = 0;

protected:
    // Fills the first page and adds the widgets.
    void Finish(const AbcCharPage* table, short count);
};

class AbcMathKeyboard : public AbcCharKeyboard {
public:
    AbcMathKeyboard(const KitRect& rect, int portrait);
};

class AbcAbrKeyboard : public AbcCharKeyboard {
public:
    AbcAbrKeyboard(const KitRect& rect, int portrait);
};

class AbcSymbolKeyboard : public AbcCharKeyboard {
public:
    AbcSymbolKeyboard(const KitRect& rect, int portrait);
};

// One page of the alphabet notebook: 3 symbols, 2 math characters, 1
// extended letters, any other the letters.
class QDAbcSoftKeyboad_tabwindow : public QDKeyboard {
public:
    QDAbcSoftKeyboad_tabwindow(const KitRect& rect, short type, int portrait, unsigned short style);
    void DrawFrame(int fill) override;

    int portrait;
    ShiftKeyboard* keyboard = nullptr;
};

class QDSoftKeyboad_window : public QDKeyboard {
public:
    QDSoftKeyboad_window(const KitRect& rect, int portrait, int singlePage);
    // The back key's click goes on to the keypad notebook.
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawFrame(int fill) override;
    void InitClient() override {}

    KitNotebook* notebook = nullptr;
};
