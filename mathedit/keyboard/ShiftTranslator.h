// The user's assignments of shifted hard keys: SHIFT then one of 26 keys
// types a text of up to 12 bytes or runs one of eight editing commands.
// They live in main memory as the list "shiftK" of folder "system" (26
// texts of 16 bytes and the shift-active flag), and the translator keeps a
// copy that the presentation manager consults for every shifted key.
#pragma once

struct KitMessage;
class KitThing;

class ShiftKeyTranslator {
public:
    static constexpr int kSlots = 26;
    static constexpr int kSlotBytes = 16;

    virtual ~ShiftKeyTranslator() = default;
    // Reads the stored assignments, making the list with the defaults when
    // it is missing or damaged.
    void Init();
    // Stores and takes the default assignments.
    void Default();
    // The slot of a key code, -1 for a key that has none.
    static int FindKey(short code);
    // 1 when the key was handled (it is then not delivered).
    int InterpretMessage(const KitMessage* m, KitThing* focus);

    char assignments[kSlots][kSlotBytes] = {};
};

extern ShiftKeyTranslator shiftTranslator;

void ShiftTranslatorInit();
// Non-zero when the translator handled the key (it is then not delivered).
int ShiftTranslatorInterpret(const KitMessage* key, KitThing* inputThing);

// Slot 0-25 of the stored list; out (16 bytes) is empty for another slot, a
// missing list or an element that is not a text.
void GetKeyAssignment(int slot, char* out);
// Stores at most 12 bytes of the text (less when the text is shorter) as
// the slot's element; the translator sees it at its next Init. Returns the
// main-memory error, 0 on success (and for a slot outside 0-25, which is
// left alone).
int SetKeyAssignment(int slot, const char* text);
void DefaultKeyAssignment();
void SetShiftActiveFlag(int on);
int GetShiftActiveFlag();
// 1 when the list exists or could be made with the defaults.
int VerifyOrCreateKeyList();

// The names of the 26 keys and then their default assignments, as the
// assignment dialog shows them.
extern const char* const MappableKeyNames[52];
