/*
 * Builds the math, variable and number pages out of key grids placed on a fixed pitch. Each
 * constructor first runs CreateLayout, which collects widgets in the layout and gives the grids
 * their keys, and then Build, which puts the collected widgets into the keyboard. Sideways pages
 * also get a row of tool keys, added to the keyboard directly instead of through the layout. Math
 * pages fill a normal and a shift slot from two tables, while the others fill only the normal one.
 */
#include "mathedit/keyboard/GridKeyboards.h"

#include "mathedit/keyboard/KeyText.h"
#include "mathedit/keyboard/KeypadStyles.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

// Five columns of this pitch take 245 pixels and eight take 392; the literal offsets 49, 66, 99,
// 132, 147 and 196 below are multiples of these two and must change with them.
constexpr short kPitchX = 49;
constexpr short kPitchY = 33;
constexpr unsigned short kLineKeyId = 2263;
constexpr unsigned short kCapsLockKeyId = 2265;

// The variable letters a to z, as calculator characters.
const char kVarLetters[] =
    "\xED\xA1\xED\xA2\xED\xA3\xED\xA4\xED\xA5\xED\xA6\xED\xA7\xED\xA8\xED\xA9\xED\xAA\xED\xAB\xED\xAC"
    "\xED\xAD\xED\xAE\xED\xAF\xED\xB0\xED\xB1\xED\xB2\xED\xB3\xED\xB4\xED\xB5\xED\xB6\xED\xB7\xED\xB8";
const char kVarYZ[] = "\xED\xB9\xED\xBA";

KitRect keyAt(short x, short y, short w, short h) {
    return KitRect(x, y, static_cast<short>(x + w), static_cast<short>(y + h));
}

// Gives grids their slots from one table, each continuing where the one
// before ended.
template <size_t N>
void fillGrids(QDKeyGrid* (&grids)[N], KeyTable table, int slot) {
    // Grids of 4, 5, 5, 5 and 5 cells start at table entries 0, 4, 9, 14 and 19. The last grid may
    // get fewer keys than it has cells: a table of 22 leaves it 3. The table must reach the start
    // of each grid, or the count turns negative. A null grid takes no entries.
    int start = 0;
    for (QDKeyGrid* g : grids) {
        if (!g)
            continue;
        const int cells = g->rows * g->columns;
        g->SetContents(table.keys + start, table.count - start < cells ? table.count - start : cells, slot);
        start += cells;
    }
}

} // namespace

GridKeyboard::GridKeyboard(const KitRect& rect) : ShiftKeyboard(rect), layout(new QDLayout(this)) {}

void GridKeyboard::Resize(KitRect r) {
    // The shift is the new corner minus the old one, so it must be worked out while fullRect still
    // holds the old place, before the base class takes the new rectangle. Keys are moved, not
    // scaled.
    layout->Shift(static_cast<short>(r.left - fullRect.left), static_cast<short>(r.top - fullRect.top));
    ShiftKeyboard::Resize(r);
}

// Call this after CreateLayout, since it hands over what the layout holds at that moment.
void GridKeyboard::Build() { layout->SwapIn(QDLayout::SwapInFront, 0); }

QDKeyGrid* GridKeyboard::AddGrid(KitPoint origin, KitPoint size, KitPoint keySize) {
    auto* grid = new QDKeyGrid(this, origin, size, keySize, keypad::GridStyle);
    layout->Add(grid);
    return grid;
}

// Delete, ans and EXE are text keys with a string to send; copy and paste have only a bitmap and
// an id. The labels of ans and EXE come from KeyText, but what they send is fixed.
void AddToolKeys(KitThing* owner, KitRect first) {
    auto* keys = owner;
    auto next = [&first](int i) {
        KitRect r = first;
        // Counting from first, the keys start at 0, 49, 98, 147 and 196 pixels.
        r.Shift(static_cast<short>(i * kPitchX), 0);
        return r;
    };
    KitFont* small = KitTextThing::GetDefaultFont(3);
    keys->Add(new QDTextKey(next(0), "\xEE\xA1", "\x08", 2264, keypad::KeyStyle), 0);
    auto* copy = new QDKey(next(1), "", 1027, keypad::KeyStyle);
    copy->SetBitmap(&gbCopyArrowKeyPadBitmap);
    keys->Add(copy, 0);
    auto* paste = new QDKey(next(2), "", 1028, keypad::KeyStyle);
    paste->SetBitmap(&gbPasteArrowKeyPadBitmap);
    keys->Add(paste, 0);
    auto* ans = new QDTextKey(next(3), KeyText(2682, "ans"), "ans", 2266, keypad::KeyStyle);
    ans->SetFont(small);
    keys->Add(ans, 0);
    auto* exe = new QDTextKey(next(4), KeyText(2680, "EXE"), "\r", 2250, keypad::KeyStyle);
    exe->SetFont(small);
    keys->Add(exe, 0);
}

void HGridKeyboard::AddToolKeyboard() {
    const KitRect c = GetKeysRect();
    // The row starts 147 pixels in, after three keys of 49, which is why the last grid of each
    // sideways page has three columns: 3 + 5 tool keys fill eight. It is placed from the bottom
    // edge, so it lines up with the fourth row when the key area is 132 high.
    AddToolKeys(this, KitRect(static_cast<short>(c.left + 147), static_cast<short>(c.bottom - 33),
                              static_cast<short>(c.left + 196), c.bottom));
}

// ---- math keyboards -------------------------------------------------------------

UprightMathKeyboard::UprightMathKeyboard(const KitRect& rect, KeyTableKind k) : GridKeyboard(rect), kind(k) {
    // The kind must already be set here, because CreateLayout picks the tables by it. Called from
    // a constructor, CreateLayout and UpdateLayout run as this class defines them, even if a
    // derived class overrides them.
    CreateLayout();
    Build();
}

void UprightMathKeyboard::CreateLayout() {
    lineEnabled = 1;
    const KitRect c = GetKeysRect();
    layout->Add(new QDLineKey(this, keyAt(c.left, c.top, kPitchX, kPitchY), kLineKeyId, keypad::KeyStyle));
    // The Line key occupies the first cell, so the first grid starts one pitch in and has four
    // keys instead of five. The Line key uses no table entry: entry 0 belongs to the key beside
    // it.
    static const short offsets[5] = {49, 0, 0, 0, 0};
    static const short counts[5] = {4, 5, 5, 5, 5};
    for (int i = 0; i < 5; ++i)
        grids[i] = AddGrid(KitPoint(static_cast<short>(c.left + offsets[i]), static_cast<short>(c.top + kPitchY * i)),
                           KitPoint(counts[i], 1), KitPoint(kPitchX, kPitchY));
    UpdateLayout();
}

// Both passes start from entry 0, so the normal and shift tables must list their keys in the same
// order of positions.
void UprightMathKeyboard::UpdateLayout() {
    fillGrids(grids, UprightKeyTable(kind, false), QDKeyGrid::ContentsNormal);
    fillGrids(grids, UprightKeyTable(kind, true), QDKeyGrid::ContentsShift);
}

SidewaysMathKeyboard::SidewaysMathKeyboard(const KitRect& rect, KeyTableKind k) : HGridKeyboard(rect), kind(k) {
    CreateLayout();
    Build();
}

void SidewaysMathKeyboard::CreateLayout() {
    lineEnabled = 1;
    const KitRect c = GetKeysRect();
    layout->Add(new QDLineKey(this, keyAt(c.left, c.top, kPitchX, kPitchY), kLineKeyId, keypad::KeyStyle));
    static const short offsets[4] = {49, 0, 0, 0};
    // With the Line key the first row has 1 + 7 keys. The grids start at table entries 0, 7, 15
    // and 23, and use 26 in all.
    static const short counts[4] = {7, 8, 8, 3};
    for (int i = 0; i < 4; ++i)
        grids[i] = AddGrid(KitPoint(static_cast<short>(c.left + offsets[i]), static_cast<short>(c.top + kPitchY * i)),
                           KitPoint(counts[i], 1), KitPoint(kPitchX, kPitchY));
    AddToolKeyboard();
    UpdateLayout();
}

void SidewaysMathKeyboard::UpdateLayout() {
    fillGrids(grids, SidewaysKeyTable(kind, false), QDKeyGrid::ContentsNormal);
    fillGrids(grids, SidewaysKeyTable(kind, true), QDKeyGrid::ContentsShift);
}

// ---- Var --------------------------------------------------------------------------

VarKeyboard::VarKeyboard(const KitRect& rect) : GridKeyboard(rect) {
    CreateLayout();
    Build();
}

void VarKeyboard::CreateLayout() {
    const KitRect c = GetKeysRect();
    // The narrower cell fits six columns in 246 pixels, against five of 49 on the math pages. The
    // bottom row is the fifth, at 4 * 33 = 132, and its grids start at multiples of 41.
    const KitPoint cell(41, kPitchY);
    const short bottomRow = static_cast<short>(c.top + 132);
    auto grid = [&](short x, short y, short columns, short rows) {
        QDKeyGrid* g = AddGrid(KitPoint(x, y), KitPoint(columns, rows), cell);
        g->keyFlags |= QDKey::FlagFitNarrower;
        return g;
    };
    // The 24 characters of kVarLetters fill this 6 by 4 grid exactly; the remaining two go into
    // the row below.
    grid(c.left, c.top, 6, 4)->SetContents(kVarLetters, QDKeyGrid::ContentsNormal);
    grid(c.left, bottomRow, 2, 1)->SetContents(kVarYZ, QDKeyGrid::ContentsNormal);
    grid(static_cast<short>(c.left + 82), bottomRow, 1, 1)->SetContents(&kVarParenthesesKey, 1, QDKeyGrid::ContentsNormal);
    grid(static_cast<short>(c.left + 123), bottomRow, 1, 1)->SetContents(",", QDKeyGrid::ContentsNormal);
    grid(static_cast<short>(c.left + 164), bottomRow, 1, 1)->SetContents("\xEE\x0F", QDKeyGrid::ContentsNormal);
    layout->Add(new QDCapsLockKey(this, KitRect(static_cast<short>(c.right - 41), bottomRow, c.right,
                                                 static_cast<short>(bottomRow + kPitchY)),
                                  kCapsLockKeyId, keypad::KeyStyle));
}

HVarKeyboard::HVarKeyboard(const KitRect& rect) : HGridKeyboard(rect) {
    CreateLayout();
    Build();
}

void HVarKeyboard::CreateLayout() {
    const KitRect c = GetKeysRect();
    const KeyTable letters = SidewaysVarTable();
    // The rows take entries 0, 8, 16 and 23 onward, 26 in all. Unlike fillGrids, this loop does
    // not check the table's length, so the table must have that many.
    static const short counts[4] = {8, 8, 7, 3};
    int start = 0;
    for (int i = 0; i < 4; ++i) {
        QDKeyGrid* g = AddGrid(KitPoint(c.left, static_cast<short>(c.top + kPitchY * i)), KitPoint(counts[i], 1),
                               KitPoint(kPitchX, kPitchY));
        g->SetContents(letters.keys + start, counts[i], QDKeyGrid::ContentsNormal);
        start += counts[i];
    }
    AddToolKeyboard();
    // The third row has only seven letters, which leaves its eighth cell, 66 to 99 below the top,
    // for caps lock. The key must join the layout before Build runs.
    layout->Add(new QDCapsLockKey(this, KitRect(static_cast<short>(c.right - 49), static_cast<short>(c.top + 66),
                                                 c.right, static_cast<short>(c.top + 99)),
                                  kCapsLockKeyId, keypad::KeyStyle));
}

// ---- Number -------------------------------------------------------------------------

NumberKeyboard::NumberKeyboard(const KitRect& rect) : GridKeyboard(rect) {
    CreateLayout();
    Build();
}

void NumberKeyboard::CreateLayout() {
    const KitRect c = GetKeysRect();
    QDKeyGrid* g = AddGrid(KitPoint(c.left, c.top), KitPoint(5, 5), KitPoint(kPitchX, kPitchY));
    g->keyFlags |= QDKey::FlagFitNarrower;
    const KeyTable t = UprightKeyTable(KeyTableKind::Number, false);
    g->SetContents(t.keys, t.count, QDKeyGrid::ContentsNormal);
}

HNumberKeyboard::HNumberKeyboard(const KitRect& rect) : HGridKeyboard(rect) {
    CreateLayout();
    Build();
}

void HNumberKeyboard::CreateLayout() {
    const KitRect c = GetKeysRect();
    const KeyTable t = SidewaysKeyTable(KeyTableKind::Number, false);
    // These add up to 27 entries, starting at 0, 8, 16 and 24. The table's count is not consulted,
    // so a shorter table would be read past its end.
    static const short counts[4] = {8, 8, 8, 3};
    int start = 0;
    for (int i = 0; i < 4; ++i) {
        QDKeyGrid* g = AddGrid(KitPoint(c.left, static_cast<short>(c.top + kPitchY * i)), KitPoint(counts[i], 1),
                               KitPoint(kPitchX, kPitchY));
        g->SetContents(t.keys + start, counts[i], QDKeyGrid::ContentsNormal);
        start += counts[i];
    }
    AddToolKeyboard();
}
