/*
 * Builds the text-entry soft keyboard: a notebook of up to four tabs, one with letters and three
 * with paged characters, beside fixed keys for delete, space, EXE and the way back to the math
 * pages. The window creates a tab window per page, and the tab's type number picks the keyboard
 * put inside it. Keyboards place their keys in a QDLayout and swap it in once the grids have
 * contents. Page key signals are handled in the character keyboard, while the back key's signal is
 * handed to the window's parent.
 */
#include "mathedit/keyboard/AbcKeyboards.h"

#include "core/SystemHooks.h"
#include "mathedit/keyboard/AbcLayouts.h"
#include "mathedit/keyboard/KeyText.h"
#include "mathedit/keyboard/KeypadStyles.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDHNotebook.h"
#include "toolkit/widgets/QDVNotebook.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Shared by the page, Shift and Caps Lock keys, so a signal with this id doesn't tell which key
// sent it; the receiver has to compare the source.
constexpr unsigned short kAbcKeyId = 3000;
constexpr unsigned short kAbcPageClicked = SignalType(kAbcKeyId);
constexpr short kAbcRowPitch = 33;
// Must match the id given to the home key in QDSoftKeyboad_window, or its signal is no longer
// passed to the parent.
constexpr unsigned short kBackToMathPages = SignalType(777);

// Eleven keys fill a row of the tab window's keyboard rectangle: 11 * 28 = 308 in portrait and 11
// * 30 = 330 in landscape.
short abcKeyWidth(int portrait) { return portrait ? 28 : 30; }


} // namespace

// ---- letters ---------------------------------------------------------------------

AbcKeyboard::AbcKeyboard(const KitRect& rect, int isPortrait)
    : ShiftKeyboard(rect), portrait(isPortrait), layout(new QDLayout(this)) {
    CreateABCLayout();
    layout->SwapIn(QDLayout::SwapInFront, 0);
}

// The layout is moved by the difference between the new and the old corner, so it has to shift
// before the base class replaces fullRect. Keys are moved but not scaled: going from left 3 to
// left 10 shifts them by 7.
void AbcKeyboard::Resize(KitRect r) {
    layout->Shift(static_cast<short>(r.left - fullRect.left), static_cast<short>(r.top - fullRect.top));
    ShiftKeyboard::Resize(r);
}

void AbcKeyboard::CreateABCLayout() {
    const KitRect c = GetKeysRect();
    const short w = abcKeyWidth(portrait);
    // The last row has nine letter keys, starting one key further right, because Shift and Caps
    // Lock take its two ends: 1 + 9 + 1 = 11.
    static const short counts[4] = {11, 11, 11, 9};
    for (int i = 0; i < 4; ++i) {
        const short y = static_cast<short>(c.top + kAbcRowPitch * i);
        const short x = static_cast<short>(i == 3 ? c.left + w : c.left);
        grids[i] = new QDKeyGrid(this, KitPoint(x, y), KitPoint(counts[i], 1), KitPoint(w, kAbcRowPitch), keypad::GridStyle);
        layout->Add(grids[i]);
    }
    const short y = static_cast<short>(c.top + kAbcRowPitch * 3);
    layout->Add(new QDShiftKey(this, keypad::Box(c.left, y, c.left + w, y + kAbcRowPitch), kAbcKeyId, keypad::KeyStyle));
    // Taken from the finished grid, so Caps Lock starts where the ninth key ends.
    const short right = grids[3]->fullRect.right;
    layout->Add(new QDCapsLockKey(this, keypad::Box(right, y, right + w, y + kAbcRowPitch), kAbcKeyId, keypad::KeyStyle));
    UpdateABCLayout();
}

// Reads the softkey type on each call, so a keyboard that already exists shows a changed type only
// after this runs again. The table is indexed by contents slot first and row second.
void AbcKeyboard::UpdateABCLayout() {
    const AbcLetterLayout& letters = AbcLetters(systemHooks().GetSoftkeyType());
    for (int i = 0; i < 4; ++i)
        for (int slot = 0; slot < 4; ++slot)
            grids[i]->SetContents(letters.slots[slot][i], slot);
}

// ---- pages of characters ------------------------------------------------------------

AbcCharKeyboard::AbcCharKeyboard(const KitRect& rect, int isPortrait)
    : ShiftKeyboard(rect), portrait(isPortrait), layout(new QDLayout(this)) {
    CreateCharacterLayout();
}

void AbcCharKeyboard::Resize(KitRect r) {
    layout->Shift(static_cast<short>(r.left - fullRect.left), static_cast<short>(r.top - fullRect.top));
    ShiftKeyboard::Resize(r);
}

// Ten character columns leave the eleventh for the page keys and Caps Lock, hence x is 10 * 28 =
// 280 or 10 * 30 = 300. The grids stay without contents until Finish supplies a table.
void AbcCharKeyboard::CreateCharacterLayout() {
    const KitRect c = GetKeysRect();
    const short w = abcKeyWidth(portrait);
    for (int i = 0; i < 4; ++i) {
        grids[i] = new QDKeyGrid(this, KitPoint(c.left, static_cast<short>(c.top + kAbcRowPitch * i)), KitPoint(10, 1),
                                 KitPoint(w, kAbcRowPitch), keypad::GridStyle);
        layout->Add(grids[i]);
    }
    const int x = c.left + (portrait ? 280 : 300);
    pageUpKey = new QDKey(keypad::Box(x, c.top, x + w, c.top + 66), "", kAbcKeyId, keypad::KeyStyle);
    pageUpKey->SetBitmap(&gbDoubleUpBitmap);
    pageUpKey->sendToFocus = 0;
    pageDownKey = new QDKey(keypad::Box(x, c.top + 66, x + w, c.top + 132), "", kAbcKeyId, keypad::KeyStyle);
    pageDownKey->SetBitmap(&gbDoubleDownBitmap);
    pageDownKey->sendToFocus = 0;
    // This box covers the lower half of the page-down key (99 to 132 within 66 to 132). The
    // derived constructors settle the overlap, either by shortening the page keys or by giving
    // this key StyleEmptyKey.
    capsLockKey = new QDCapsLockKey(this, keypad::Box(x, c.top + 99, x + w, c.top + 132), kAbcKeyId, keypad::KeyStyle);
    layout->Add(pageUpKey);
    layout->Add(pageDownKey);
    layout->Add(capsLockKey);
}

// Called at the end of the derived constructors, since the table isn't known while the base is
// being built. count must not exceed the entries in table, as it is the sole upper limit on the
// page index.
void AbcCharKeyboard::Finish(const AbcCharPage* table, short count) {
    pages = table;
    pageCount = count;
    UpdateCharKeyGridContents();
    UpdateCharPageKeyBitmaps();
    layout->SwapIn(QDLayout::SwapInFront, 0);
}

void AbcCharKeyboard::UpdateCharKeyGridContents() {
    if (!pages || page < 0 || page >= pageCount)
        return;
    for (int i = 0; i < 4; ++i) {
        grids[i]->SetContents(pages[page].rows[i], QDKeyGrid::ContentsNormal);
        grids[i]->SetRowsAndCols(1, 10);
    }
}

// Sets the disabled flags from the current page, so it must follow every change of page. With 5
// pages, page 0 disables up and page 4 disables down; a single page disables both.
void AbcCharKeyboard::UpdateCharPageKeyBitmaps() {
    pageUpKey->disabled = page == 0;
    pageDownKey->disabled = page >= pageCount - 1;
}

unsigned short AbcCharKeyboard::Message(const KitMessage& m) {
    if (m.type == kAbcPageClicked) {
        short next = page;
        if (m.source == pageUpKey && page > 0)
            next = static_cast<short>(page - 1);
        else if (m.source == pageDownKey && page < pageCount - 1)
            next = static_cast<short>(page + 1);
        // Reached at the first or last page and for other keys with the same id. The signal then
        // goes straight to KitWindow, passing over ShiftKeyboard's handler.
        if (next == page)
            return KitWindow::Message(m);
        // A hidden keyboard still changes its page, but without drawing; the null screen skips
        // both drawing blocks.
        KitScreen* screen = IsVisible() ? Screen() : nullptr;
        if (screen) {
            screen->Invalidate(clientRect);
            screen->BeginDraw(this);
        }
        page = next;
        UpdateCharKeyGridContents();
        UpdateCharPageKeyBitmaps();
        if (screen) {
            Draw();
            screen->EndDraw();
        }
    }
    return ShiftKeyboard::Message(m);
}

AbcMathKeyboard::AbcMathKeyboard(const KitRect& rect, int isPortrait) : AbcCharKeyboard(rect, isPortrait) {
    capsLockKey->style |= QDKey::StyleEmptyKey;
    Finish(kAbcMathPages, 4);
}

AbcAbrKeyboard::AbcAbrKeyboard(const KitRect& rect, int isPortrait) : AbcCharKeyboard(rect, isPortrait) {
    const KitRect up = pageUpKey->fullRect;
    // Makes room for a usable Caps Lock: heights of 50 and 49 end the page keys at 99, where that
    // key begins.
    pageUpKey->Resize(keypad::Box(up.left, up.top, up.right, up.top + 50));
    pageDownKey->Resize(keypad::Box(up.left, up.top + 50, up.right, up.top + 99));
    Finish(kAbcAbrPages, 5);
}

AbcSymbolKeyboard::AbcSymbolKeyboard(const KitRect& rect, int isPortrait) : AbcCharKeyboard(rect, isPortrait) {
    capsLockKey->style |= QDKey::StyleEmptyKey;
    Finish(kAbcSymbolPages, 3);
}

// ---- the notebook's pages and the window ------------------------------------------------

QDAbcSoftKeyboad_tabwindow::QDAbcSoftKeyboad_tabwindow(const KitRect& rect, short type, int isPortrait,
                                                       unsigned short styleBits)
    : QDKeyboard(rect, styleBits), portrait(isPortrait) {
    const int L = clientRect.left, T = clientRect.top;
    // The height of 132 holds four rows of 33.
    const KitRect r = keypad::Box(L + 3, T + 4, L + (portrait ? 311 : 333), T + 136);
    // The type is the tab index from QDSoftKeyboad_window, so these cases must stay in step with
    // the tab texts there. Any other value gives the letters.
    switch (type) {
    case 3: keyboard = new AbcSymbolKeyboard(r, portrait); break;
    case 2: keyboard = new AbcMathKeyboard(r, portrait); break;
    case 1: keyboard = new AbcAbrKeyboard(r, portrait); break;
    default: keyboard = new AbcKeyboard(r, portrait); break;
    }
    Add(keyboard, 0);
}

void QDAbcSoftKeyboad_tabwindow::DrawFrame(int) {
    keypad::DrawPageFrame(this, portrait ? keypad::EdgeLeft | keypad::EdgeRight : keypad::EdgeTop | keypad::EdgeBottom);
}

QDSoftKeyboad_window::QDSoftKeyboad_window(const KitRect& rect, int portrait, int singlePage)
    : QDKeyboard(rect, 0x21) {
    KitRect client = rect;
    if (portrait) {
        client.left = static_cast<short>(client.left + 2);
        client.right = static_cast<short>(client.right - 2);
    }
    Resize(rect);
    // Assigned after Resize so that the client rectangle inset by 2 on both sides in portrait is
    // the one that remains.
    clientRect = client;
    const int L = client.left, B = client.bottom;
    const int pages = singlePage ? 1 : 4;
    if (portrait) {
        KitRect area = rect;
        // Keeps a strip of 42 at the bottom for the fixed keys; landscape keeps a column of 63 at
        // the left instead. The space is set aside for a single page too, although the keys are
        // then not created.
        area.bottom = static_cast<short>(area.bottom - 42);
        area.Shift(2, 0);
        notebook = new QDHNotebook(area, 0x0501, static_cast<unsigned char>(pages), 8);
        notebook->id = singlePage ? 2003 : 2002;
    } else {
        KitRect area = rect;
        area.left = static_cast<short>(area.left + 63);
        notebook = new QDVRNotebook(area, 0x0501, static_cast<unsigned char>(pages), 8);
        notebook->id = singlePage ? 2005 : 2004;
    }
    notebook->CalculateTabPositions();
    // Falls back to the notebook's whole client area when it reports an empty page rectangle.
    const KitRect pageArea = notebook->pageRect.IsEmpty() ? notebook->clientRect : notebook->pageRect;
    // Both arrays are indexed by tab, and the same index is passed on as the page type, so
    // reordering one means reordering the other and the switch above.
    static const char* const english[4] = {"abc", "\xED\x67\xED\x68\xED\x69", "Math", "Symbol"};
    static const int messages[4] = {318, 335, 2678, 2679};
    for (int i = 0; i < pages; ++i) {
        notebook->SetPageClient(static_cast<unsigned char>(i),
                                new QDAbcSoftKeyboad_tabwindow(pageArea, static_cast<short>(i), portrait, 1));
        notebook->SetTabString(static_cast<unsigned char>(i), KeyText(messages[i], english[i]));
    }
    Add(notebook, 0);

    if (singlePage)
        return;
    auto* home = new QDCKey(keypad::Box(L, B - 35, L + 62, B), "\xEE\x9E", 777, keypad::KeyStyle);
    home->SetFont(KitTextThing::GetDefaultFont(3));
    Add(home, 0);
    KitFont* small = KitTextThing::GetDefaultFont(3);
    // In portrait the three keys run side by side from L + 66 to L + 311; in landscape they stack
    // from B - 136 to B - 37, just above the home key.
    auto* del = new QDTextKey(portrait ? keypad::Box(L + 66, B - 37, L + 115, B - 2) : keypad::Box(L + 4, B - 136, L + 62, B - 103),
                              "\xEE\xA1", "\x08", 2264, keypad::KeyStyle);
    auto* space = new QDTextKey(portrait ? keypad::Box(L + 115, B - 37, L + 262, B - 2) : keypad::Box(L + 4, B - 103, L + 62, B - 70),
                                KeyText(2681, "Space"), " ", 2251, keypad::KeyStyle);
    space->SetFont(small);
    auto* exe = new QDTextKey(portrait ? keypad::Box(L + 262, B - 37, L + 311, B - 2) : keypad::Box(L + 4, B - 70, L + 62, B - 37),
                              KeyText(2680, "EXE"), "\r", 2250, keypad::KeyStyle);
    exe->SetFont(small);
    for (QDKey* k : {static_cast<QDKey*>(del), static_cast<QDKey*>(space), static_cast<QDKey*>(exe)})
        Add(k, 0);
}

unsigned short QDSoftKeyboad_window::Message(const KitMessage& m) {
    // The parent's result is returned directly, so QDKeyboard doesn't see this signal unless the
    // window has no parent.
    if (m.type == kBackToMathPages && parent)
        return parent->Message(m);
    return QDKeyboard::Message(m);
}

void QDSoftKeyboad_window::DrawFrame(int) {
    if (KitScreen* screen = Screen())
        screen->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
}

// Paints from back to front: the frame fills the full rectangle, the client area covers it, and
// the children come last, since either fill would otherwise hide them.
void QDSoftKeyboad_window::Draw() {
    KitScreen* screen = Screen();
    if (!screen || !IsVisible())
        return;
    screen->BeginDraw(this);
    DrawFrame(1);
    screen->Rectangle(this, clientRect, KitColor(0x8410, 0xFFFF, KitColor::Fill), 1, 0, 0);
    DrawChildren();
    screen->EndDraw();
}
