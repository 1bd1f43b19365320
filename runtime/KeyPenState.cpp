/*
 * Turns key codes into slot numbers and keeps one state byte per slot, together with a pen flag
 * and position, so that one thread can set them while another polls. A write searches the key
 * table first and drops codes it does not find; a read goes straight to the slot by number. The
 * bytes are reached through atomic references, so no lock is needed. The free functions at the end
 * forward to the two classes, except the search for a given state, which scans the slots itself.
 */
#include "runtime/KeyPenState.h"

#include <iterator>

unsigned char QDCalculatorButtons::buttons[QDCalculatorButtons::kSlotCount] = {};
std::atomic<int> QDPen::isPenDown{0};
std::atomic<int> QDPen::x{0};
std::atomic<int> QDPen::y{0};

namespace {

// Several codes may share a slot: 0xEDB8, 120 and 88 all lead to 17.
struct KeySlot {
    unsigned code;
    unsigned char slot;
};

// Searched from the top; the first equal code wins.
constexpr KeySlot kKeyTable[] = {
    {144, 8},     {606, 9},    {608, 11},   {609, 12},   {8, 13},     {607, 14},   {12, 15},
    {61, 16},     {0xEDB8, 17}, {120, 17},  {88, 17},    {0xEDB9, 18}, {121, 18},  {89, 18},
    {0xEDBA, 19}, {122, 19},   {90, 19},    {94, 20},    {47, 21},    {40, 22},    {55, 23},
    {56, 24},     {57, 25},    {0xEE10, 26}, {0xFFFFEE10u, 26}, {42, 26}, {41, 27}, {52, 28},
    {53, 29},     {54, 30},    {45, 31},    {44, 32},    {49, 33},    {50, 34},    {51, 35},
    {43, 36},     {0xEE32, 37}, {48, 38},   {46, 39},    {0xEE03, 40}, {101, 40},  {69, 40},
    {13, 41},     {0xEEB2, 42},
};
static_assert(std::size(kKeyTable) == 44);

std::atomic_ref<unsigned char> slotRef(unsigned slot) {
    return std::atomic_ref<unsigned char>(QDCalculatorButtons::buttons[slot]);
}

} // namespace

int QDCalculatorButtons::SlotOfKey(unsigned key) {
    for (const KeySlot& k : kKeyTable)
        if (k.code == key)
            return k.slot;
    return -1;
}

int QDCalculatorButtons::GetButtonState(unsigned slot) {
    if (slot >= kSlotCount)
        return 0;
    // When the exchange fails it loads the slot's real value into pressed. A slot holding 2
    // therefore answers 2 and keeps it, while a slot holding 1 answers 1 once and 0 after that.
    unsigned char pressed = 1;
    // A pending press is taken by exactly one read; other states stay.
    if (slotRef(slot).compare_exchange_strong(pressed, 0))
        return 1;
    return pressed;
}

// Only the low byte of state is kept, so 256 is stored as 0.
void QDCalculatorButtons::SetButtonPressed(unsigned key, int state) {
    const int slot = SlotOfKey(key);
    if (slot >= 0)
        slotRef(static_cast<unsigned>(slot)).store(static_cast<unsigned char>(state));
}

// Looks without consuming: a pending press is still there for GetButtonState afterwards.
int QDCalculatorButtons::IsAnyKeyPressed() {
    for (unsigned s = kFirstKeySlot; s < kSlotCount; ++s)
        if (slotRef(s).load() != 0)
            return 1;
    return 0;
}

void QDCalculatorButtons::ClearKeys() {
    for (unsigned s = kFirstKeySlot; s < kSlotCount; ++s)
        slotRef(s).store(0);
}

void QDPen::PenDown() { isPenDown = 1; }
void QDPen::PenUp() { isPenDown = 0; }
int QDPen::IsPenDown() { return isPenDown.load(); }

// Either pointer may be null when the caller wants just one coordinate.
void QDPen::GetLocation(int* px, int* py) {
    if (px)
        *px = x.load();
    if (py)
        *py = y.load();
}

void QDPen::SetLocation(int px, int py) {
    x = px;
    y = py;
}

int QuandrelGetButtonState(unsigned slot) { return QDCalculatorButtons::GetButtonState(slot); }
// The cast keeps the bits of a negative key: -4592 becomes 0xFFFFEE10, which the table maps to
// slot 26.
void QuandrelSetButtonPressed(int key, int state) {
    QDCalculatorButtons::SetButtonPressed(static_cast<unsigned>(key), state);
}
int QuandrelIsAnyKeyPressed() { return QDCalculatorButtons::IsAnyKeyPressed(); }
void QuandrelClearKeys() { QDCalculatorButtons::ClearKeys(); }
unsigned char* QuandrelGetButtons() { return QDCalculatorButtons::buttons; }

// Covers slots 0-7 as well and consumes nothing. A value outside 0-255 matches no slot.
int QuandrelKeyboardButtonState(int value) {
    for (unsigned s = 0; s < QDCalculatorButtons::kSlotCount; ++s)
        if (slotRef(s).load() == value)
            return 1;
    return 0;
}

void QuandrelPenDown() { QDPen::PenDown(); }
void QuandrelPenUp() { QDPen::PenUp(); }
int QuandrelIsPenDown() { return QDPen::IsPenDown(); }
void QuandrelGetPenLocation(int* x, int* y) { QDPen::GetLocation(x, y); }
void QuandrelSetPenLocation(int x, int y) { QDPen::SetLocation(x, y); }
