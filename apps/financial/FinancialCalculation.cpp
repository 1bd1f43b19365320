/*
 * Keeps a page's field values and flag values in two lists searched by key, and in a third which
 * fields are answers and what each was worked out from. Registration or Read fills the first two.
 * A changed field or flag leads to DropAnswers, which empties the answers that depend on it and
 * gathers their keys in dropped until TakeDropped hands them over. SetValue and ClearValue leave
 * the third list alone, so a user's change has to be reported through DropAnswersFrom.
 */
#include "apps/financial/FinancialCalculation.h"

#include <utility>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "system/FinancialFormat.h"

bool FinancialCalculation::Read(QDReadFile& file) {
    fields.clear();
    flags.clear();
    answers.clear();
    answersUnknown = true;
    // Set before the first read, so a later RegisterFields or RegisterSettings adds nothing, even
    // when the read fails halfway.
    fieldsRegistered = flagsRegistered = true;
    // Entries are read one at a time and kept only when whole, so a count
    // larger than the stream stops at the stream's end instead of sizing
    // anything from it; the writer's counts are never below 1.
    const int fieldCount = file.ReadInt();
    if (!file.IsNotError() || fieldCount < 1)
        return false;
    // Starts at 1 because the count includes the end marker: a count of 4 reads three entries.
    for (int k = 1; k < fieldCount; ++k) {
        FieldData entry;
        entry.key = file.ReadInt();
        const int count = file.ReadInt();
        if (!file.IsNotError() || count < 0)
            return false;
        for (int v = 0; v < count; ++v) {
            const obcd value = file.ReadDouble();
            if (!file.IsNotError())
                return false;
            entry.values.push_back(value);
        }
        // Reached only with a complete entry. After a failure the entries before it stay in
        // fields, and the caller learns of it from the false returned.
        fields.push_back(std::move(entry));
    }
    const int flagCount = file.ReadInt();
    if (!file.IsNotError() || flagCount < 1)
        return false;
    for (int k = 1; k < flagCount; ++k) {
        FlagData entry;
        entry.flag = file.ReadInt();
        entry.value = file.ReadInt();
        if (!file.IsNotError())
            return false;
        flags.push_back(entry);
    }
    return true;
}

void FinancialCalculation::Write(QDWriteFile& file) const {
    file.WriteInt(GetFieldCount());
    for (const FieldData& f : fields) {
        file.WriteInt(f.key);
        file.WriteInt(static_cast<int>(f.values.size()));
        for (const obcd& v : f.values)
            file.WriteDouble(v);
    }
    file.WriteInt(GetFlagCount());
    for (const FlagData& f : flags) {
        file.WriteInt(f.flag);
        file.WriteInt(f.value);
    }
}

void FinancialCalculation::RegisterFields(const FinancialInfo::FieldInfo* catalogue) {
    if (fieldsRegistered)
        return;
    fieldsRegistered = true;
    // A null catalogue adds nothing but still counts as registered.
    for (const FinancialInfo::FieldInfo* f = catalogue; f && f->key != -1; ++f)
        fields.push_back(FieldData{f->key, {}});
}

void FinancialCalculation::RegisterSettings(const FinancialInfo::SettingsInfo* catalogue) {
    if (flagsRegistered)
        return;
    flagsRegistered = true;
    const SystemFinancialFormat system;
    for (const FinancialInfo::SettingsInfo* s = catalogue; s && s->flag != -1; ++s)
        flags.push_back(FlagData{s->flag, system.GetFlag(s->flag)});
}

int FinancialCalculation::GetField(int index) const {
    // The cast turns a negative index into a huge one, so one comparison covers both ends. An
    // index equal to the size stands for the end marker and gives -1 too.
    return static_cast<unsigned>(index) < fields.size() ? fields[static_cast<size_t>(index)].key : -1;
}

FinancialCalculation::FieldData* FinancialCalculation::FindData(int key) {
    for (FieldData& f : fields)
        if (f.key == key)
            return &f;
    return nullptr;
}

const FinancialCalculation::FieldData* FinancialCalculation::FindData(int key) const {
    return const_cast<FinancialCalculation*>(this)->FindData(key);
}

void FinancialCalculation::SetValue(int key, const obcd* values, int count) {
    FieldData* f = FindData(key);
    if (!f)
        return;
    if (!values || count <= 0) {
        f->values.clear();
        return;
    }
    // Copies the values and resizes the list to count. The source must not lie in this same field,
    // as a pointer from GetValue would, because assign does not allow a vector's own elements as
    // its source.
    f->values.assign(values, values + count);
}

const obcd* FinancialCalculation::GetValue(int key) const {
    const FieldData* f = FindData(key);
    // The pointer leads into the field's own storage and can go stale as soon as its values
    // change.
    return f && !f->values.empty() ? f->values.data() : nullptr;
}

int FinancialCalculation::GetValueCount(int key) const {
    const FieldData* f = FindData(key);
    return f ? static_cast<int>(f->values.size()) : 0;
}

void FinancialCalculation::ClearValue(int key) {
    if (FieldData* f = FindData(key))
        f->values.clear();
}

void FinancialCalculation::ClearData() {
    for (FieldData& f : fields)
        f.values.clear();
    answers.clear();
}

void FinancialCalculation::Clear() {
    ClearData();
    if (flags.empty())
        return;
    const SystemFinancialFormat system;
    for (FlagData& f : flags)
        f.value = system.GetFlag(f.flag);
}

void FinancialCalculation::SetFlag(int flag, int value) {
    FlagData* f = FindFlag(flag);
    if (!f)
        return;
    SetFinSETUP_FLAG(flag, value);
    // Only a changed value empties answers. The range check keeps the shift within 32 bits; flag 5
    // gives the mask 32.
    if (f->value != value && flag >= 0 && flag < 32)
        DropAnswers(0, uint32_t(1) << flag);
    f->value = value;
}

FinancialCalculation::FlagData* FinancialCalculation::FindFlag(int flag) {
    for (FlagData& f : flags)
        if (f.flag == flag)
            return &f;
    return nullptr;
}

int FinancialCalculation::GetFlag(int flag) const {
    for (const FlagData& f : flags)
        if (f.flag == flag)
            return f.value;
    return -1;
}

int FinancialCalculation::EnumFlag(int index) const {
    return static_cast<unsigned>(index) < flags.size() ? flags[static_cast<size_t>(index)].flag : -1;
}

void FinancialCalculation::UpdateSystemFlags() const {
    if (flags.empty())
        return;
    SystemFinancialFormat system;
    for (const FlagData& f : flags)
        system.SetFlag(f.flag, f.value);
}

void FinancialCalculation::InheritDataFrom(const FinancialCalculation* other) {
    if (!other || other == this)
        return;
    // A field that is empty in other becomes empty here too.
    for (const FieldData& from : other->fields)
        if (FieldData* to = FindData(from.key))
            to->values = from.values;
}

void FinancialCalculation::NoteAnswers(uint64_t keys, uint64_t fromFields, uint32_t fromFlags) {
    for (const FieldData& f : fields) {
        if (!(keys & FieldBit(f.key)))
            continue;
        bool known = false;
        // Solving a field again overwrites its record, so the earlier sources no longer count.
        for (AnswerSource& a : answers)
            if (a.key == f.key) {
                a = {f.key, fromFields, fromFlags};
                known = true;
            }
        if (!known)
            answers.push_back({f.key, fromFields, fromFlags});
    }
}

void FinancialCalculation::DropAnswersFrom(int key) {
    // The record goes first so that the value just entered survives. Say PRF was worked out from
    // QBE, and QBE is still listed as worked out from PRF: changing QBE empties PRF, which would
    // then empty QBE as well. The break is needed because erase invalidates the iterator.
    for (auto a = answers.begin(); a != answers.end(); ++a)
        if (a->key == key) {
            answers.erase(a);
            break;
        }
    DropAnswers(FieldBit(key), 0);
}

void FinancialCalculation::DropAnswers(uint64_t changedFields, uint32_t changedFlags) {
    // An emptied answer is a changed input of the answers worked out from
    // it: round again until none is left to go.
    for (bool more = true; more;) {
        // Another round follows only if this one erased a record, so the list shrinks each time
        // and the loop ends. The extra round catches answers that stand earlier in the list than
        // the answer they depend on.
        more = false;
        for (auto a = answers.begin(); a != answers.end();) {
            if (!(a->fields & changedFields) && !(a->flags & changedFlags)) {
                ++a;
                continue;
            }
            ClearValue(a->key);
            dropped |= FieldBit(a->key);
            changedFields |= FieldBit(a->key);
            a = answers.erase(a);
            more = true;
        }
    }
}

uint64_t FinancialCalculation::TakeDropped() {
    const uint64_t keys = dropped;
    dropped = 0;
    return keys;
}
