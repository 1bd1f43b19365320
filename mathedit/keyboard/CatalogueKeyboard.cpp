/*
 * Runs the catalogue page: a list box reads entries through CatListBoxContents, which keeps one
 * page of them in a buffer and loads another when an index falls outside it. Clicks on the arrows,
 * category box, list and INPUT all reach CATKeyboard::Message under one signal and are told apart
 * by their source. Jump letters arrive there as key-down messages and move the list. A picked
 * entry is put into a hidden text key, which then sends it. The filter and jumpPage fields hold
 * the state from which the Update methods rebuild the widgets.
 */
#include "mathedit/keyboard/CatalogueKeyboard.h"

#include <cstdlib>

#include "core/SystemHooks.h"
#include "mathedit/keyboard/KeyText.h"
#include "mathedit/keyboard/KeypadStyles.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kCatId = 3000;
constexpr unsigned short kCatClicked = SignalType(kCatId);
constexpr unsigned short kSettingsChanged = 3841;
constexpr short kJump = 29;

// Letter pages of the jump row; a missing letter shows a blank key.
const char* const kJumpUpright[] = {"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZ*"};
// Neither array has an end mark, so the page count set in the constructor, 5 upright and 4
// sideways, must change along with them.
const char* const kJumpSideways[] = {"ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ*"};

// The texts are looked up again on each call into one shared array. Their order must match the
// filters table in CatComboIndexToFilter, and the closing null is needed because the array is
// passed on without a count.
const char* const* categoryTexts() {
    static const char* texts[6];
    texts[0] = KeyText(112, "All");
    texts[1] = KeyText(330, "Func");
    texts[2] = KeyText(331, "Cmd");
    texts[3] = KeyText(332, "Sys");
    texts[4] = KeyText(333, "User");
    texts[5] = nullptr;
    return texts;
}


} // namespace

// ---- the list's contents ----------------------------------------------------------

CatListBoxContents::CatListBoxContents(int category) : catalogue(category) { LoadItems(0, 'A'); }

// The page buffer is copied along with the counts, so a clone starts with the same entries loaded
// and fetches nothing.
CatListBoxContents::CatListBoxContents(const CatListBoxContents& other) = default;

// Replaces the loaded page. firstLoaded goes in as the wanted start and comes back as the position
// found, so it must be set before the call and read only after it. With firstLoaded 14 and seven
// filled slots, endLoaded becomes 21, one past the last entry held.
void CatListBoxContents::LoadItems(int start, int letter) {
    firstLoaded = start;
    char* names = CatalogueFirstProcess();
    char* userFunctions = catalogue == CAT_USER ? systemHooks().CatalogueUserFuncProcess() : nullptr;
    totalItems = GetCatalogue(buffer, names, userFunctions, catalogue, letter, &firstLoaded);
    int loaded = 0;
    // A slot starting with a zero byte ends a short page; the count is tested first so that a full
    // page is not read past its end.
    while (loaded < CATALOGUE_SLOTS && buffer[loaded * CATALOGUE_SLOT_SIZE])
        ++loaded;
    endLoaded = firstLoaded + loaded;
    // Both name lists are given back only once GetCatalogue has used them. For categories other
    // than CAT_USER the second is null, which std::free accepts.
    CatalogueLastProcess(names);
    std::free(userFunctions);
}

// Looking up a letter also replaces the loaded page, so pointers obtained earlier from GetItemAt
// no longer show the same entries.
int CatListBoxContents::GetStartOffset(int letter) {
    LoadItems(0, letter);
    return firstLoaded;
}

// The result points into the page buffer and holds only until the next load. With entries 14 to 20
// loaded, index 21 loads a page from 21 on, and index 13 loads one from 13.
const char* CatListBoxContents::GetItemAt(short index) {
    if (index < 0)
        return nullptr;
    if (index < firstLoaded || index >= endLoaded)
        LoadItems(index, 0);
    // Still outside after loading means that there is no such entry, for instance an index past
    // the end of the catalogue.
    if (index < firstLoaded || index >= endLoaded)
        return nullptr;
    return buffer + (index - firstLoaded) * CATALOGUE_SLOT_SIZE;
}

// ---- the keyboard ----------------------------------------------------------------------

CATKeyboard::CATKeyboard(const KitRect& rect, bool sideways)
    : QDKeyboard(rect, 0x21), jumpPages(sideways ? kJumpSideways : kJumpUpright) {
    const KitRect c = clientRect;
    const int L = c.left, T = c.top, R = c.right;
    const int columns = sideways ? 8 : 6;

    // This key has no area and is never clicked by the user; it only carries the text of a picked
    // entry, which Message puts into it.
    hiddenTextKey = new QDTextKey(KitRect(0, 0, 0, 0), nullptr, nullptr, kCatId, keypad::KeyStyle);
    Add(hiddenTextKey, 0);
    hiddenTextKey->style |= QDKey::StyleEmptyKey;

    leftArrowKey = new QDKey(keypad::Box(L, T, L + kJump, T + kJump), "", kCatId, keypad::KeyStyle);
    leftArrowKey->SetBitmap(&gbSmallLArrowBitmap);
    leftArrowKey->sendToFocus = 0;
    leftArrowKey->keyFlags |= QDKey::FlagFitNarrower | QDKey::FlagGridCellSelected;
    AddToEnd(leftArrowKey, 0);

    jumpGrid = new QDKeyGrid(nullptr, KitPoint(static_cast<short>(L + kJump), static_cast<short>(T)),
                             KitPoint(static_cast<short>(columns), 1), KitPoint(kJump, kJump), 0x8001);
    jumpGrid->keyFlags |= QDKey::FlagFitNarrower | QDKey::FlagGridCellSelected;
    // With this cleared the letters come to this page's own Message, where they move the list,
    // rather than being typed into the focused window.
    jumpGrid->sendToFocus = 0;
    AddToEnd(jumpGrid, 0);

    // The right arrow stands after the left arrow and the letters: L + 29 * 7 = L + 203 with six
    // columns, L + 29 * 9 = L + 261 with eight.
    const int arrowLeft = L + kJump * (columns + 1);
    rightArrowKey = new QDKey(keypad::Box(arrowLeft, T, arrowLeft + kJump, T + kJump), "", kCatId, keypad::KeyStyle);
    rightArrowKey->SetBitmap(&gbSmallRArrowBitmap);
    rightArrowKey->sendToFocus = 0;
    rightArrowKey->keyFlags |= QDKey::FlagFitNarrower;
    AddToEnd(rightArrowKey, 0);

    {
        TemporaryFontOverride listFont(8, 18);
        CatListBoxContents all(CAT_ALL);
        listBox = new QDListBox(sideways ? keypad::Box(L, T + 33, L + 310, T + 132) : keypad::Box(L, T + 33, L + 163, T + 202), &all,
                                kCatId, 0x8048);
        listBox->listFlags |= QDListBox::TwoClickMode;
    }
    Add(listBox, 0);

    if (!sideways) {
        KitColor grey(0x0000, 0xE71C, 0); // black on the grey of the prompt
        Add(new KitPrompt(keypad::Box(R - 80, T + 30, R, T + 52), KeyText(130, "Form"), 0, 0x81, &grey), 0);
    }

    {
        TemporaryFontOverride comboFont6(6, 18);
        TemporaryFontOverride comboFont8(8, 18);
        QDListBoxConstantContents categories(categoryTexts());
        categoryBox = new QDComboBox(sideways ? keypad::Box(R - 80, T + 2, R, T + 123) : keypad::Box(R - 80, T + 52, R, T + 173),
                                     kCatId, categories);
    }
    categoryBox->AddStatus(StatusTransientInput);
    Add(categoryBox, 0);
    categoryBox->AddStatus(StatusAcceptsFocus);

    KitFont* small = KitTextThing::GetDefaultFont(3);
    inputKey = new QDKey(sideways ? keypad::Box(R - 80, T + 54, R - 2, T + 87) : keypad::Box(R - 80, T + 118, R - 2, T + 151),
                         KeyText(97, "INPUT"), kCatId, keypad::KeyStyle);
    inputKey->SetFont(small);
    inputKey->sendToFocus = 0;
    Add(inputKey, 0);

    auto* exe = new QDTextKey(sideways ? keypad::Box(R - 80, T + 98, R - 2, T + 131) : keypad::Box(R - 80, T + 169, R - 2, T + 202),
                              KeyText(95, "EXE"), "\r", kCatId, keypad::KeyStyle);
    exe->SetFont(small);
    Add(exe, 0);

    // These fields must be set before the three updates below, which read them. The updates draw a
    // widget only if it is visible.
    jumpPage = 0;
    jumpPageCount = sideways ? 4 : 5;
    filter = CAT_ALL;
    UpdateArrowBitmaps();
    UpdateKeyGridContents();
    UpdateListBox();
}

// Gives null if there is no list yet or its contents are of another type, so callers test the
// result.
CatListBoxContents* CATKeyboard::ListContents() const {
    return listBox ? dynamic_cast<CatListBoxContents*>(listBox->contents) : nullptr;
}

// Translates a line of the category box; -1 for a line outside 0 to 4 tells Message to keep the
// current filter.
int CATKeyboard::CatComboIndexToFilter(int index) {
    static const int filters[5] = {CAT_ALL, CAT_FUNCTION, CAT_COMMAND, CAT_SYSVAR, CAT_USER};
    return index >= 0 && index <= 4 ? filters[index] : -1;
}

int CATKeyboard::CatFilterToComboIndex(int f) {
    static const int indexes[5] = {1, 3, 2, 4, 0};
    return f >= 0 && f <= 4 ? indexes[f] : 4;
}

void CATKeyboard::DrawJumpKeysTopLine() {
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    const KitRect c = clientRect;
    const short y = static_cast<short>(c.top + 204);
    screen->BeginDraw(this);
    screen->Line(this, c.left, y, c.right, y, KitColor(0x0000, 0x0000, 0), 1, 0);
    screen->EndDraw();
}

void CATKeyboard::UpdateArrowBitmaps() {
    // The arrows go dead at the ends: with five pages, page 0 disables the left one and page 4 the
    // right one, as 4 >= 5 - 1.
    leftArrowKey->disabled = jumpPage < 1;
    rightArrowKey->disabled = jumpPage >= jumpPageCount - 1;
    for (QDKey* k : {leftArrowKey, rightArrowKey})
        if (k->IsVisible()) {
            if (KitScreen* screen = Screen())
                screen->Invalidate(k->fullRect);
            k->Draw();
        }
    DrawJumpKeysTopLine();
}

void CATKeyboard::UpdateKeyGridContents() {
    const bool inRange = jumpPage >= 0 && jumpPage < jumpPageCount;
    jumpGrid->SetContents(inRange ? jumpPages[jumpPage] : nullptr, KitTextThing::GetDefaultFont(3),
                          QDKeyGrid::ContentsNormal);
    if (jumpGrid->IsVisible()) {
        if (KitScreen* screen = Screen())
            screen->Invalidate(jumpGrid->fullRect);
        jumpGrid->Draw();
    }
    DrawJumpKeysTopLine();
}

void CATKeyboard::UpdateListBox() {
    CatListBoxContents fresh(filter);
    // The old position means nothing in another category, so the list returns to its first line
    // before it gets the new contents.
    listBox->SetTopLine(0);
    listBox->markedLine = 0;
    listBox->SetContents(fresh);
    if (listBox->IsVisible())
        listBox->Redraw();
}

void CATKeyboard::Draw() {
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    QDKeyboard::Draw();
    screen->EndDraw();
    DrawJumpKeysTopLine();
}

unsigned short CATKeyboard::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgShow:
        // Forgetting empties the loaded range, so any index misses and the next read fetches
        // entries that may have changed while the page was hidden. The total stays as it was until
        // that read.
        if (CatListBoxContents* c = ListContents())
            c->Forget();
        return QDKeyboard::Message(m);
    case MsgKeyDown: {
        const unsigned short ch = m.data;
        CatListBoxContents* c = ListContents();
        if (c && (ch == '*' || (ch >= 'A' && ch <= 'Z'))) {
            c->LoadItems(0, ch);
            const int top = c->firstLoaded >= 0 ? c->firstLoaded : c->totalItems - 1;
            listBox->SetTopLine(static_cast<short>(top));
            listBox->markedLine = static_cast<short>(top);
            if (listBox->IsVisible())
                listBox->Redraw();
        }
        return 0; // the jump row's letters stop here
    }
    case kSettingsChanged:
        if (categoryBox->list && categoryBox->list->markedLine == 4) {
            filter = CAT_USER;
            UpdateListBox();
        }
        return QDKeyboard::Message(m);
    case kCatClicked:
        if (m.source == leftArrowKey || m.source == rightArrowKey) {
            const short page = m.source == leftArrowKey ? (jumpPage > 0 ? jumpPage - 1 : jumpPage)
                                                        : (jumpPage < jumpPageCount - 1 ? jumpPage + 1 : jumpPage);
            // At either end the page stays the same, and nothing needs redrawing.
            if (page != jumpPage) {
                jumpPage = page;
                UpdateKeyGridContents();
                UpdateArrowBitmaps();
            }
            return 0;
        }
        if (m.source == categoryBox) {
            const int f = CatComboIndexToFilter(categoryBox->list ? categoryBox->list->markedLine : 0);
            if (f >= 0) {
                filter = f;
                UpdateListBox();
            }
            return 0;
        }
        if (m.source == inputKey || m.source == listBox) {
            if (const char* entry = listBox->GetSelectedItem()) {
                // The text must be in the hidden key before the signal is sent. With nothing
                // selected the click is used up without effect.
                hiddenTextKey->SetAlphaMemKey(entry, nullptr);
                hiddenTextKey->SendSignal(8);
            }
            return 0;
        }
        // EXE has the same id but none of the sources above, so its click ends up in the base
        // class.
        return QDKeyboard::Message(m);
    default: return QDKeyboard::Message(m);
    }
}
