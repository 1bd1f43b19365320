// The Catalog page of the keypad: the command catalogue as a list that the
// user narrows by category (combo box) and jumps through by first letter
// (a row of letter keys), typing the chosen name into the focused window
// with INPUT or a pick.
#pragma once

#include "mathedit/keyboard/QDKeyboard.h"
#include "mathedit/intermediate/Catalogue.h"
#include "toolkit/widgets/QDListBox.h"

class QDComboBox;
class QDKey;
class QDKeyGrid;
class QDTextKey;

// The catalogue fed to a list box seven entries at a time.
class CatListBoxContents : public QDListBoxContents {
public:
    explicit CatListBoxContents(int category);
    CatListBoxContents(const CatListBoxContents& other);

    QDListBoxContents* Clone() const override { return new CatListBoxContents(*this); }
    short GetTotalItems() const override { return static_cast<short>(totalItems); }
    const char* GetItemAt(short index) override;

    // Loads the page from `start`, or with a letter ('A'-'Z', '*') from the
    // first entry at or after it (firstLoaded -1 when none).
    void LoadItems(int start, int letter);
    int GetStartOffset(int letter);
    // The next read loads afresh.
    void Forget() { endLoaded = firstLoaded; }

    int catalogue;
    int totalItems = 0;
    int firstLoaded = 0;
    int endLoaded = 0;
    char buffer[CATALOGUE_PAGE_SIZE] = {};
};

class CATKeyboard : public QDKeyboard {
public:
    explicit CATKeyboard(const KitRect& rect) : CATKeyboard(rect, false) {}

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    void UpdateArrowBitmaps();
    void UpdateKeyGridContents();
    void UpdateListBox();
    void DrawJumpKeysTopLine();
    CatListBoxContents* ListContents() const;

    static int CatFilterToComboIndex(int filter);
    static int CatComboIndexToFilter(int index);

    int filter = CAT_ALL;
    QDTextKey* hiddenTextKey = nullptr;
    QDKey* leftArrowKey = nullptr;
    QDKeyGrid* jumpGrid = nullptr;
    QDKey* rightArrowKey = nullptr;
    QDListBox* listBox = nullptr;
    QDKey* inputKey = nullptr;
    QDComboBox* categoryBox = nullptr;
    short jumpPage = 0;
    short jumpPageCount = 5;

protected:
    CATKeyboard(const KitRect& rect, bool sideways);
    const char* const* jumpPages;
};

class HCATKeyboard : public CATKeyboard {
public:
    explicit HCATKeyboard(const KitRect& rect) : CATKeyboard(rect, true) {}
};
