/*
 * Turns a shifted hard key into pasted text or an editing signal and keeps the assignments in a
 * stored list. FindKey maps the key code to a slot, and that number indexes both the list and the
 * translator's copy. InterpretMessage works from the copy alone, while the free functions read and
 * write the list, so the two can differ until Init reads the list again. Default updates both.
 */
#include "mathedit/keyboard/ShiftTranslator.h"

#include <cstring>

#include "core/QDClipboard.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitSignal.h"

ShiftKeyTranslator shiftTranslator;

namespace {

// The 26 key slots plus the flag, which follows them at index 26.
constexpr int kElements = 27;
constexpr int kFlagElement = 26;
constexpr int kTextType = 5;
// Four bytes short of the 16-byte element, so byte 12 is free to hold the terminator.
constexpr int kMaxText = 12;
// A text that opens with this byte is a command: the byte, a space and one letter.
constexpr char kCommand = 1;

// Names are 9-byte buffers for the list functions.
char kFolder[9] = "system";
char kList[9] = "shiftK";

// The position is the slot number, shared with the stored list and MappableKeyNames. Reordering
// the codes would attach saved texts to other keys.
const unsigned short kKeyCodes[ShiftKeyTranslator::kSlots] = {
    '=', 0xEDB8, 0xEDB9, 0xEDBA, '^', '/', '(', ')', ',', '1', '2', '3', '4',
    '5', '6',    '7',    '8',    '9', '0', '.', 0xEE03, 0xEE10, '-', '+', 13, 0xEE32};

struct Command {
    char letter;
    const char* fallback; // pasted for a focus that is not a math window; null: the signal anyway
    unsigned short id;
};
// In the order the texts are compared.
const Command kCommands[8] = {{'X', nullptr, 1026},   {'V', nullptr, 1028},         {'C', nullptr, 1027},
                              {'Z', nullptr, 3846},   {'D', "/", 3863},             {'S', "\xEE\x50(", 3875},
                              {'L', "log(", 3878},    {'E', "\xEE\x02^(", 3862}};

// Pastes the text into the focus through a keyboard clipboard item; the
// user's clipboard is put back.
void paste(const KitMessage* m, KitThing* focus, const char* text) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm || !focus)
        return;
    ClipboardSave save;
    pm->SaveAndSetClipboard(new QDKeyboardClipboard(QDString(text)), save);
    // Works on a copy with only the type changed, so the caller's key message stays as it was.
    KitMessage p = *m;
    p.type = MsgPaste;
    // Delivered by a direct call, because the clipboard is restored on the next line and a queued
    // paste would run after that.
    focus->Message(p);
    pm->RestoreClipboard(save);
}

// Takes a reference to an array of exactly 16 bytes, so passing a shorter buffer does not compile.
int writeElement(int index, const char (&bytes)[ShiftKeyTranslator::kSlotBytes]) {
    return ClibSetListData(kFolder, kList, ShiftKeyTranslator::kSlotBytes, static_cast<uint32_t>(index), kTextType,
                           bytes);
}

int createList() { return ClibCreateList(kFolder, kList, ShiftKeyTranslator::kSlotBytes, kElements, kTextType); }

} // namespace

// The default of slot i is at index 26 + i: key "1" is slot 9, and entry 35 is "sin(".
const char* const MappableKeyNames[52] = {
    "=",    "x",    "y",    "z",    "^",    "\xEE\x15", "(",    ")",    ",",    "1",    "2",    "3",    "4",
    "5",    "6",    "7",    "8",    "9",    "0",        ".",    "EXP",  "\xEE\x10", "-", "+",  "EXE",  "(-)",
    "\x01 C", "\x01 X", "\x01 V", "\x01 Z", "\x01 S", "\x01 D", "\xED\xB4", "\xED\x6E", "|", "sin(", "cos(", "tan(",
    "\x01 E", "ln(", "\x01 L", "",     "",     "",         "\xEE\x04", "\xEE\x01", "\xEE\x05", "", "", "", "ans",
    "\xEE\x0F"};

int ShiftKeyTranslator::FindKey(short code) {
    // Codes above 0x7FFF arrive as negative shorts; 0xEE03, for example, comes in as -4605. The
    // cast makes them comparable with the table again.
    const auto key = static_cast<unsigned short>(code);
    for (int i = 0; i < kSlots; ++i)
        if (kKeyCodes[i] == key)
            return i;
    return -1;
}

void ShiftKeyTranslator::Init() {
    std::memset(assignments, 0, sizeof assignments);
    int type = 0;
    char element[kSlotBytes] = {};
    // Reading element 0 serves as the test of the list; any error leads to deleting and rebuilding
    // it.
    if (ClibGetListData(kFolder, kList, kSlotBytes, 0, &type, element) != 0) {
        BMCSDeleteVariable(kFolder, kList);
        if (createList() == 0)
            Default();
        // Drops the copy that Default made, so the loop below takes what was really stored.
        std::memset(assignments, 0, sizeof assignments);
    }
    for (int i = 0; i < kSlots; ++i) {
        char bytes[kSlotBytes] = {};
        // An element that is unreadable, of another type or empty leaves its slot zeroed, and the
        // key then has no assignment.
        if (ClibGetListData(kFolder, kList, kSlotBytes, static_cast<uint32_t>(i), &type, bytes) == 0 &&
            type == kTextType && bytes[0]) {
            bytes[kMaxText] = 0;
            std::memcpy(assignments[i], bytes, kSlotBytes);
        }
    }
}

void ShiftKeyTranslator::Default() {
    std::memset(assignments, 0, sizeof assignments);
    SetShiftActiveFlag(1);
    for (int i = 0; i < kSlots; ++i) {
        const char* text = MappableKeyNames[kSlots + i];
        // Skipped slots are not written, so an old text would stay in the list; that is why
        // callers make a new list before calling this.
        if (!*text)
            continue;
        char bytes[kSlotBytes] = {};
        // The buffer is zeroed and longer than the limit, so the text is terminated even when
        // strncpy fills all 12 bytes.
        std::strncpy(bytes, text, kMaxText);
        std::memcpy(assignments[i], bytes, kSlotBytes);
        writeElement(i, bytes); // a failed write leaves the translator's copy
    }
}

int ShiftKeyTranslator::InterpretMessage(const KitMessage* m, KitThing* focus) {
    if (!m)
        return 0;
    const int slot = FindKey(static_cast<short>(m->data));
    // Returning 0 lets the key go on as an ordinary one.
    if (slot < 0 || !assignments[slot][0])
        return 0;
    const char* text = assignments[slot];
    if (text[0] != kCommand) {
        paste(m, focus, text);
        return 1;
    }
    for (const Command& c : kCommands) {
        // The match is exact: with anything after the letter it fails. Reading up to index 3 stays
        // inside the 16-byte slot even for a shorter text.
        if (text[1] != ' ' || text[2] != c.letter || text[3] != 0)
            continue;
        // Example: the 'L' command pastes "log(" into a focus that is not a math window, but sends
        // signal 3878 to one that is.
        if (c.fallback && !(focus && IsMathInputWindowType(focus->type))) {
            paste(m, focus, c.fallback);
            return 1;
        }
        // Without a focus nothing is sent, yet the key still counts as handled.
        if (focus) {
            KitMessage signal = *m;
            signal.type = SignalType(c.id);
            focus->Message(signal);
        }
        return 1;
    }
    return 0;
}

void ShiftTranslatorInit() { shiftTranslator.Init(); }

int ShiftTranslatorInterpret(const KitMessage* key, KitThing* inputThing) {
    return shiftTranslator.InterpretMessage(key, inputThing);
}

void GetKeyAssignment(int slot, char* out) {
    if (!out)
        return;
    std::memset(out, 0, ShiftKeyTranslator::kSlotBytes);
    if (slot < 0 || slot >= ShiftKeyTranslator::kSlots)
        return;
    int type = 0;
    char bytes[ShiftKeyTranslator::kSlotBytes] = {};
    if (ClibGetListData(kFolder, kList, sizeof bytes, static_cast<uint32_t>(slot), &type, bytes) == 0 &&
        type == kTextType) {
        // An imported list may fill the element: the text ends where the
        // translator's own copy ends, so callers always get a terminated text.
        bytes[kMaxText] = 0;
        // Copies no terminator; the clearing of out above has already supplied it.
        std::memcpy(out, bytes, std::strlen(bytes));
    }
}

int SetKeyAssignment(int slot, const char* text) {
    if (slot < 0 || slot >= ShiftKeyTranslator::kSlots)
        return 0;
    // Only the text itself is read, however short the caller's buffer.
    char bytes[ShiftKeyTranslator::kSlotBytes] = {};
    // A null text leaves the buffer zeroed, which stores an empty element and so removes the
    // assignment.
    if (text)
        std::memcpy(bytes, text, strnlen(text, kMaxText));
    return writeElement(slot, bytes);
}

void DefaultKeyAssignment() {
    // Deleting the list first also removes texts in slots whose default is empty, which Default
    // itself would not overwrite.
    BMCSDeleteVariable(kFolder, kList);
    createList();
    shiftTranslator.Default();
}

void SetShiftActiveFlag(int on) {
    char bytes[ShiftKeyTranslator::kSlotBytes] = {};
    bytes[0] = on ? 1 : 0;
    writeElement(kFlagElement, bytes);
}

int GetShiftActiveFlag() {
    int type = 0;
    char bytes[ShiftKeyTranslator::kSlotBytes] = {};
    // A failed read or any first byte other than 1 counts as off.
    return ClibGetListData(kFolder, kList, sizeof bytes, kFlagElement, &type, bytes) == 0 && bytes[0] == 1;
}

int VerifyOrCreateKeyList() {
    uint32_t count = 0;
    // Only the list's existence is checked; unlike Init, this does not read an element.
    if (ClibGetListInfo(kFolder, kList, nullptr, nullptr, nullptr, &count) == 0)
        return 1;
    if (createList() != 0)
        return 0;
    shiftTranslator.Default();
    return 1;
}
