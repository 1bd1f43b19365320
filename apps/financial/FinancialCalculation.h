// The fields and settings of one financial calculation page: numbered
// fields holding zero or more values, and the set-up flags the page depends
// on with the values it uses. The financial document stores one per page.
//
// Stream form (ints big-endian, values 12 bytes): the field count K + 1,
// then K times key, value count m and m values; the flag count F + 1, then F
// times flag index and value. The counts include an end marker, so an empty
// calculation writes 1 and 1.
#pragma once

#include <cstdint>
#include <vector>

#include "apps/financial/FinancialInfo.h"
#include "numbers/obcd.h"

class QDReadFile;
class QDWriteFile;

class FinancialCalculation {
public:
    struct FieldData {
        int key = -1;
        std::vector<obcd> values;
    };
    struct FlagData {
        int flag = -1;
        int value = 0;
    };

    FinancialCalculation() = default;
    virtual ~FinancialCalculation() = default;
    FinancialCalculation(const FinancialCalculation&) = default;
    FinancialCalculation& operator=(const FinancialCalculation&) = default;

    // Whether the stream was free of errors. Counts are trusted only as far
    // as the stream holds entries: nothing is sized from a count before its
    // entries are read.
    virtual bool Read(QDReadFile& file);
    virtual void Write(QDWriteFile& file) const;

    // Catalogue registration happens once: a calculation read from a
    // document keeps the keys and flag values that were written.
    void RegisterFields(const FinancialInfo::FieldInfo* catalogue);
    // The flag values start from the system flags.
    void RegisterSettings(const FinancialInfo::SettingsInfo* catalogue);

    // Entries including the end marker (1 when empty).
    int GetFieldCount() const { return static_cast<int>(fields.size()) + 1; }
    int GetFlagCount() const { return static_cast<int>(flags.size()) + 1; }
    // The key at a position; -1 at the end marker or outside.
    int GetField(int index) const;
    FieldData* FindData(int key);
    const FieldData* FindData(int key) const;
    // An unknown key is ignored.
    void SetValue(int key, const obcd* values, int count);
    // The values of key, null when it has none or is unknown.
    const obcd* GetValue(int key) const;
    int GetValueCount(int key) const;
    void ClearValue(int key);
    // Empties every field.
    void ClearData();
    // Empties every field and takes every flag value from the system flags.
    void Clear();

    // A registered flag is set here and in the system flags; others are
    // ignored. A new value empties the answers worked out with the old.
    void SetFlag(int flag, int value);
    FlagData* FindFlag(int flag);
    // The value, -1 for an unregistered flag.
    int GetFlag(int flag) const;
    // The flag index at a position, -1 at the end marker or outside.
    int EnumFlag(int index) const;
    // Writes every registered flag's value into the system flags at once.
    void UpdateSystemFlags() const;

    // Takes over the values of every field other has that this one has too;
    // other fields and the flags stay as they are.
    void InheritDataFrom(const FinancialCalculation* other);

    // What the answers shown were worked out from, so that none stays
    // beside an input changed since. Kept in memory only: the stream form
    // has no room for it. Keys and flags are bits (key k is 1 << k).
    static uint64_t FieldBit(int key) { return key >= 0 && key < 64 ? uint64_t(1) << key : 0; }
    // The fields of answers were solved from the fields and flags given.
    void NoteAnswers(uint64_t answers, uint64_t fromFields, uint32_t fromFlags);
    // The user changed key: it is an answer no more, and the answers worked
    // out from it are emptied, with those worked out from them in turn.
    void DropAnswersFrom(int key);
    // The fields emptied since the last call, whose texts are to go.
    uint64_t TakeDropped();
    // Read from a document: what its answers were worked out from is not
    // known until the page says which of its fields only ever hold answers.
    bool AnswersUnknown() const { return answersUnknown; }
    void AnswersKnown() { answersUnknown = false; }

    // An answer's field and the fields and flags it was worked out from.
    struct AnswerSource {
        int key;
        uint64_t fields;
        uint32_t flags;
    };
    const std::vector<AnswerSource>& Answers() const { return answers; }
    // What the answers were worked out from, known from outside the stream
    // (the same values saved earlier in this run).
    void SetAnswers(const std::vector<AnswerSource>& known) {
        answers = known;
        answersUnknown = false;
    }

private:
    void DropAnswers(uint64_t changedFields, uint32_t changedFlags);

    std::vector<AnswerSource> answers;
    uint64_t dropped = 0;
    bool answersUnknown = false;
    bool fieldsRegistered = false;
    bool flagsRegistered = false;
    std::vector<FieldData> fields;
    std::vector<FlagData> flags;
};
