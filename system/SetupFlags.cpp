/*
 * Keeps each setting in memory and in a byte-string variable of main memory. A flag number is
 * turned into a folder, a record and a byte offset, and a store changes the memory copy first and
 * the record second, so a failed record write still leaves the new value in the copy. Reads of the
 * low numbers use the copy alone, while the higher ones ask the record first and fall back.
 * Start-up of the program also hands the getter to the number formatter.
 */
#include "system/SetupFlags.h"

#include "core/SystemHooks.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/FormatHooks.h"
#include "system/OsHooks.h"

namespace {

constexpr int kCopySize = GSETUP_FLAG_COPY_SIZE;
constexpr int kFirstRecordFlags = 40;
constexpr int kColorFirst = 52;
constexpr unsigned char kColorRecord[4] = {2, 0, 0, 0};
// Byte 1 of the record belongs to no flag: flag 52 is byte 0, 53 is byte 2 and 54 is byte 3.
constexpr int kColorPosition[3] = {0, 2, 3};

// The global copy of flags 0-51, and flags 52-54 for a system without main
// memory (bare tools and tests); calculator thread only.
unsigned char gSetupCopy[kCopySize];
unsigned char gColorCopy[4] = {2, 0, 0, 0};

struct FlagPlace {
    const char* folder;
    const char* record;
    int byte;
};

// Needs a number that validFlag accepts, since the last case indexes kColorPosition unchecked.
// Flag 45 gives byte 5 of "StupFLG2".
FlagPlace placeOf(int n) {
    if (n < kFirstRecordFlags)
        return {"system", "StupFLG1", n};
    if (n < kCopySize)
        return {"@REV3", "StupFLG2", n - kFirstRecordFlags};
    return {"system", "StupFLG3", kColorPosition[n - kColorFirst]};
}

bool validFlag(int n) { return n >= 0 && n < GSETUP_FLAG_COUNT; }

// Makes "StupFLG3" when not even its first byte can be read; 0 or the error.
int makeColorRecord() {
    unsigned char first = 0;
    if (BMCSReadData("system", "StupFLG3", 0, 1, &first) == 0)
        return 0;
    return BMCSCreateVariable("system", "StupFLG3", MCS_TYPE_STRING, sizeof kColorRecord, kColorRecord);
}

// Writes the record byte of flag n: 1 same, 0 changed, -1 failed.
int writeRecordByte(int n, unsigned char value) {
    // Comes before the old byte is read, so storing 2 in flag 52 answers 1 (same) even when the
    // record was made just now.
    if (n >= kColorFirst && makeColorRecord() != 0)
        return -1;
    const FlagPlace p = placeOf(n);
    unsigned char old = 0;
    // An old byte that cannot be read counts as changed.
    const bool known = BMCSReadData(p.folder, p.record, p.byte, 1, &old) == 0;
    if (BMCSOverWriteData(p.folder, p.record, p.byte, 1, &value) != 0)
        return -1;
    return known && old == value ? 1 : 0;
}

int storeFlag(int n, unsigned char value) {
    if (n < kCopySize)
        gSetupCopy[n] = value;
    else
        gColorCopy[kColorPosition[n - kColorFirst]] = value;
    QD_Clib_RimonInfoRenew(n, value);
    return writeRecordByte(n, value);
}

struct FlagDefault {
    int n;
    unsigned char value;
};

// Flags 40 and 50 are not reset.
constexpr FlagDefault kDefaults[] = {
    {0, 0},  {1, 1},  {2, 1},  {3, 1},  {4, 0},  {5, 0},  {6, 1},  {7, 0},  {8, 0},  {9, 0},     {10, 1},
    {11, 0}, {12, 0}, {13, 1}, {14, 1}, {15, 2}, {16, 2}, {17, 1}, {18, 0}, {19, 0}, {20, 0},    {21, 0},
    {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 1}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 0},    {32, 0},
    {33, 1}, {34, 0}, {35, 0x81}, {36, 0}, {37, 0}, {38, 0x45}, {39, 0x0D}, {41, 0}, {42, 0}, {43, 0},
    {44, 4}, {45, 1}, {46, 0}, {47, 2}, {48, 2}, {49, 1}, {51, 0},
};

} // namespace

int GetGSETUP_FLAG(int n) {
    if (!validFlag(n))
        return -1;
    if (n < kFirstRecordFlags)
        return gSetupCopy[n];
    const FlagPlace p = placeOf(n);
    unsigned char byte = 0;
    if (BMCSReadData(p.folder, p.record, p.byte, 1, &byte) == 0)
        return byte;
    if (n < kCopySize)
        return gSetupCopy[n];
    // Without main memory no record can be made, so the value last stored in this process is
    // answered.
    if (!MCSGetMCSTopAddress())
        return gColorCopy[kColorPosition[n - kColorFirst]];
    return CreateColorSETUP(n);
}

int SetGSETUP_FLAG(int n, int value) {
    if (!validFlag(n))
        return -1;
    // The cast keeps the low byte: 256 is stored as 0 and -1 as 255.
    return storeFlag(n, static_cast<unsigned char>(value));
}

int GetGSETUP_FLAG_SIZE() { return kCopySize; }

unsigned char* GetGSETUP_FLAG_BUFFER() { return gSetupCopy; }

int Initial_GSYSTEM_FLAG() {
    bool failed = false;
    // Clears the copy alone. Flags 40 and 50 get no default below, so their copies stay 0 while
    // GetGSETUP_FLAG still answers their record bytes where it can read them.
    for (unsigned char& b : gSetupCopy)
        b = 0;
    QD_Clib_RimonInfoRenew(0, 0);
    for (const FlagDefault& d : kDefaults) {
        const unsigned char value = d.n == GSETUP_Q1Q3_ON_DATA ? (ModelTypeFR() ? 1 : 0) : d.value;
        // The store runs whatever failed before it, so one bad write does not stop the remaining
        // defaults.
        failed |= storeFlag(d.n, value) < 0;
    }
    failed |= SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, kColorRecord[0]) < 0;
    const SystemHooks& hooks = systemHooks();
    hooks.SetFinSETUP_FLAGDEFAULTS();
    // Number format index 5, measure angle 2, function angle 1, axes 3,
    // grid 2, length unit 0.
    failed |= hooks.SetGeometrySETUP_FLAG(0, 5) < 0;
    failed |= hooks.SetGeometrySETUP_FLAG(2, 2) < 0;
    failed |= hooks.SetGeometrySETUP_FLAG(3, 1) < 0;
    failed |= hooks.SetGeometrySETUP_FLAG(4, 3) < 0;
    failed |= hooks.SetGeometrySETUP_FLAG(5, 2) < 0;
    const int last = hooks.SetGeometrySETUP_FLAG(1, 0);
    return failed || last < 0 ? -1 : last;
}

int GetColorSETUP_FlagPosition(int n) {
    return n >= kColorFirst && n < GSETUP_FLAG_COUNT ? kColorPosition[n - kColorFirst] : -1;
}

// The answer comes from the constant, not from the record, so it can differ from the bytes of a
// record that already exists. It is also given when the record could not be made.
int CreateColorSETUP(int n) {
    makeColorRecord();
    const int position = GetColorSETUP_FlagPosition(n);
    return position < 0 ? 0 : kColorRecord[position];
}

namespace {

// The formatter has its own constants for these two flags; the build stops if the numbers drift
// apart.
static_assert(kNumberFormatFlag == GSETUP_NUMBER_FORMAT && kNumberDigitsFlag == GSETUP_NUMBER_DIGITS);

// The number formatting below reads the flags through its hook.
[[maybe_unused]] const bool formatHooksInstalled = [] {
    numberFormatHooks().GetGSETUP_FLAG = &GetGSETUP_FLAG;
    return true;
}();

} // namespace
