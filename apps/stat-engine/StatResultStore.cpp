// The results of a calculation stored into the result variables of
// "system" and loaded back from them, by calculation type.
#include <cstring>
#include <initializer_list>

#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "system/SetupFlags.h"

namespace {

// Position and result code(s): the second code, when given, holds a copy.
struct SrSlot {
    // Index into the result array of StatCalculation.
    int position;
    unsigned short code;
    // 0 stands for no copy; both storing and loading test for it.
    unsigned short copy;
};

// Null slots mean that the type has no such map, which the callers test before they use count.
struct SrMap {
    const SrSlot* slots;
    int count;
};

// Codes do not follow positions: 6 goes to 0xE47C, 7 to 0xE48E and 10 back to 0xE47D. Each pair
// has to be written out.
constexpr SrSlot kSrOne[] = {{0, 0xE476, 0}, {1, 0xE477, 0},      {2, 0xE478, 0},      {3, 0xE479, 0},  {4, 0xE47A, 0xE4E0},
                             {5, 0xE47B, 0xE4E1}, {6, 0xE47C, 0}, {7, 0xE48E, 0},      {8, 0xE48F, 0},  {9, 0xE490, 0},
                             {10, 0xE47D, 0}, {11, 0xE492, 0},    {12, 0xE493, 0}};
// Many codes are shared with the table above, some at other positions: 0xE47C is position 6 there
// and 12 here. Storing one kind of result therefore replaces values of the other, and the stored
// type is needed to read them back.
constexpr SrSlot kSrTwo[] = {{0, 0xE476, 0},  {1, 0xE477, 0},  {2, 0xE478, 0},      {3, 0xE479, 0},
                             {4, 0xE47A, 0xE4E0}, {5, 0xE47B, 0xE4E1}, {6, 0xE47E, 0}, {7, 0xE47F, 0},
                             {8, 0xE480, 0},  {9, 0xE482, 0xE4E2}, {10, 0xE483, 0xE4E3}, {11, 0xE481, 0},
                             {12, 0xE47C, 0}, {13, 0xE47D, 0}, {14, 0xE484, 0},     {15, 0xE485, 0}};
// Positions 2 to 4 are left out because these forms have two coefficients; 5 to 7 lie at the same
// place in the record for every regression that uses them.
constexpr SrSlot kSrLinear[] = {{0, 0xE486, 0}, {1, 0xE487, 0}, {5, 0xE48B, 0}, {6, 0xE48C, 0}, {7, 0xE48D, 0}};
// y = a + b·x: the record's slope (position 0) is b.
constexpr SrSlot kSrLinearAB[] = {{0, 0xE487, 0}, {1, 0xE486, 0}, {5, 0xE48B, 0}, {6, 0xE48C, 0}, {7, 0xE48D, 0}};
// Loading takes just the first two entries of this table, so the two coefficients must stay in
// front.
constexpr SrSlot kSrMedMed[] = {{0, 0xE486, 0},  {1, 0xE487, 0},  {8, 0xE496, 0},  {9, 0xE497, 0},
                                {10, 0xE498, 0}, {11, 0xE499, 0}, {12, 0xE49A, 0}, {13, 0xE49B, 0}};
// The three polynomial tables differ in the number of coefficients alone, and none of them stores
// position 5.
constexpr SrSlot kSrQuad[] = {{0, 0xE486, 0}, {1, 0xE487, 0}, {2, 0xE488, 0}, {6, 0xE48C, 0}, {7, 0xE48D, 0}};
constexpr SrSlot kSrCubic[] = {{0, 0xE486, 0}, {1, 0xE487, 0}, {2, 0xE488, 0},
                               {3, 0xE489, 0}, {6, 0xE48C, 0}, {7, 0xE48D, 0}};
constexpr SrSlot kSrQuartic[] = {{0, 0xE486, 0}, {1, 0xE487, 0}, {2, 0xE488, 0}, {3, 0xE489, 0},
                                 {4, 0xE48A, 0}, {6, 0xE48C, 0}, {7, 0xE48D, 0}};
// Besides their coefficients the sinusoidal and logistic forms store position 7 alone.
constexpr SrSlot kSrSin[] = {{0, 0xE486, 0}, {1, 0xE487, 0}, {2, 0xE488, 0}, {3, 0xE489, 0}, {7, 0xE48D, 0}};
constexpr SrSlot kSrLogistic[] = {{0, 0xE486, 0}, {1, 0xE487, 0}, {2, 0xE488, 0}, {7, 0xE48D, 0}};

// The count is taken from the array type, so adding a slot to a table needs no second change. The
// map points at the table and does not copy it.
template <size_t N>
constexpr SrMap srMap(const SrSlot (&slots)[N]) {
    return SrMap{slots, static_cast<int>(N)};
}

// Types 3 and 8 to 11 share one table since each has two coefficients and the same three further
// values. Type 14 needs its own because its first two codes are swapped.
SrMap srStoreMap(int type) {
    switch (type) {
    case 1: return srMap(kSrOne);
    case 2: return srMap(kSrTwo);
    case 3:
    case 8:
    case 9:
    case 10:
    case 11: return srMap(kSrLinear);
    case 14: return srMap(kSrLinearAB);
    case 4: return srMap(kSrMedMed);
    case 5: return srMap(kSrQuad);
    case 6: return srMap(kSrCubic);
    case 7: return srMap(kSrQuartic);
    case 12: return srMap(kSrSin);
    case 13: return srMap(kSrLogistic);
    default: return SrMap{nullptr, 0};
    }
}

// The med-med summary points stay in main memory but are not loaded.
SrMap srLoadMap(int type) { return type == 4 ? SrMap{kSrMedMed, 2} : srStoreMap(type); }

// One field of a test record as it is loaded.
enum SrKind : unsigned char { kSrSummary, kSrPooled, kSrOneBound, kSrCondition, kSrAnswer, kSrValue };
// When a value is loaded: always, only for list samples, only when pooled,
// only with two bounds, never (left as it was).
enum SrWhen : unsigned char { kSrAlways, kSrLists, kSrIfPooled, kSrTwoBounds, kSrNever };

// The place of a field in its list decides where it lands in test.value. Only kSrAnswer and
// kSrValue fields take a position; the other kinds are skipped by the loader.
struct SrField {
    SrKind kind;
    unsigned short code = 0;
    unsigned short copy = 0;
    SrWhen when = kSrAlways;
};

using SrFields = std::initializer_list<SrField>;

// For the kinds that are not read by code; code and copy stay 0.
constexpr SrField srF(SrKind k) { return SrField{k}; }
constexpr SrField srV(unsigned short code, unsigned short copy = 0, SrWhen when = kSrAlways) {
    return SrField{kSrValue, code, copy, when};
}

// Gives the field list of a test, interval or distribution type, or false with out untouched. The
// lists must stay static: copying an initializer_list does not copy its elements, so out points
// into them after the return.
bool srTestFields(int type, SrFields* out) {
    // Traced through the loader: the summary and condition fields take no position, the answer
    // goes to 0, 0xE49D to 1, 0xE49C to 2, 0xE477 to 3, 0xE47B to 4 and 0xE476 to 5, for a count
    // of 6. A field inserted in the middle moves all later ones.
    static const SrFields k100 = {srF(kSrSummary), srF(kSrCondition), srF(kSrAnswer), srV(0xE49D), srV(0xE49C),
                                  srV(0xE477), srV(0xE47B, 0xE4E1, kSrLists), srV(0xE476)};
    static const SrFields k101 = {srF(kSrSummary), srF(kSrCondition), srV(0xE49D), srV(0xE49C), srV(0xE49E),
                                  srV(0xE49F), srV(0xE4A0, 0xE4E4, kSrLists), srV(0xE4A1, 0xE4E5, kSrLists),
                                  srV(0xE4A3), srV(0xE4A4)};
    static const SrFields k102 = {srF(kSrCondition), srF(kSrAnswer), srV(0xE49D), srV(0xE49C), srV(0xE4A5),
                                  srV(0xE476)};
    static const SrFields k103 = {srF(kSrCondition), srV(0xE49D), srV(0xE49C), srV(0xE4A6), srV(0xE4A7),
                                  srV(0xE4A5), srV(0xE4A3), srV(0xE4A4)};
    // Unlike type 100, 0xE47B is read here for summary data too.
    static const SrFields k104 = {srF(kSrSummary), srF(kSrCondition), srF(kSrAnswer), srV(0xE4A8), srV(0xE49C),
                                  srV(0xE477), srV(0xE47B, 0xE4E1), srV(0xE476)};
    // 0xE4A2 is read only with the pooled flag, but its position is taken either way, so the two
    // values after it do not move.
    static const SrFields k105 = {srF(kSrSummary), srF(kSrPooled), srF(kSrCondition), srV(0xE4A8), srV(0xE49C),
                                  srV(0xE4A9), srV(0xE49E), srV(0xE49F), srV(0xE4A0, 0xE4E4), srV(0xE4A1, 0xE4E5),
                                  srV(0xE4A2, 0xE4E6, kSrIfPooled), srV(0xE4A3), srV(0xE4A4)};
    static const SrFields k106 = {srF(kSrCondition), srV(0xE4A8), srV(0xE49C), srV(0xE4A9), srV(0xE486),
                                  srV(0xE487), srV(0xE4AA), srV(0xE48B), srV(0xE48C), srV(0xE4DC)};
    static const SrFields k107 = {srV(0xE4AB), srV(0xE49C), srV(0xE4A9)};
    // The conditions are the other way round from type 101: here 0xE49E and 0xE49F depend on list
    // data, and 0xE4A0 and 0xE4A1 are always read.
    static const SrFields k108 = {srF(kSrSummary), srF(kSrCondition), srV(0xE4AD), srV(0xE49C),
                                  srV(0xE49E, 0, kSrLists), srV(0xE49F, 0, kSrLists), srV(0xE4A0, 0xE4E4),
                                  srV(0xE4A1, 0xE4E5), srV(0xE4A3), srV(0xE4A4)};
    static const SrFields k109 = {srV(0xE4AE), srV(0xE4BD), srV(0xE4AF), srV(0xE4BE),
                                  srV(0xE4B0), srV(0xE4BF), srV(0xE4B1), srV(0xE4B2)};
    static const SrFields k110 = {srV(0xE4AE), srV(0xE4B3), srV(0xE4B8), srV(0xE4BD), srV(0xE4AF), srV(0xE4B4),
                                  srV(0xE4B9), srV(0xE4BE), srV(0xE4B0), srV(0xE4B5), srV(0xE4BA), srV(0xE4BF),
                                  srV(0xE4B1), srV(0xE4B6), srV(0xE4BB), srV(0xE4B2), srV(0xE4B7), srV(0xE4BC)};
    // The same 18 codes in the same order as type 110, so both share one layout of test.value. The
    // five marked kSrNever hold their places without being read.
    static const SrFields k111 = {srV(0xE4AE), srV(0xE4B3), srV(0xE4B8, 0, kSrNever), srV(0xE4BD), srV(0xE4AF),
                                  srV(0xE4B4), srV(0xE4B9, 0, kSrNever), srV(0xE4BE), srV(0xE4B0), srV(0xE4B5),
                                  srV(0xE4BA, 0, kSrNever), srV(0xE4BF), srV(0xE4B1), srV(0xE4B6),
                                  srV(0xE4BB, 0, kSrNever), srV(0xE4B2), srV(0xE4B7), srV(0xE4BC, 0, kSrNever)};
    static const SrFields k112 = {srF(kSrSummary), srV(0xE4C0), srV(0xE4C1), srV(0xE477),
                                  srV(0xE47B, 0xE4E1, kSrLists), srV(0xE476)};
    static const SrFields k113 = {srF(kSrSummary), srV(0xE4C0), srV(0xE4C1), srV(0xE49E), srV(0xE49F),
                                  srV(0xE4A0, 0xE4E4, kSrLists), srV(0xE4A1, 0xE4E5, kSrLists), srV(0xE4A3),
                                  srV(0xE4A4)};
    static const SrFields k114 = {srV(0xE4C0), srV(0xE4C1), srV(0xE4A5), srV(0xE476)};
    static const SrFields k115 = {srV(0xE4C0), srV(0xE4C1), srV(0xE4A6), srV(0xE4A7), srV(0xE4A3), srV(0xE4A4)};
    static const SrFields k116 = {srF(kSrSummary), srV(0xE4C0), srV(0xE4C1), srV(0xE477), srV(0xE47B, 0xE4E1),
                                  srV(0xE476)};
    static const SrFields k117 = {srF(kSrSummary), srF(kSrPooled), srV(0xE4C0), srV(0xE4C1), srV(0xE4A9),
                                  srV(0xE49E), srV(0xE49F), srV(0xE4A0, 0xE4E4), srV(0xE4A1, 0xE4E5),
                                  srV(0xE4A2, 0xE4E6, kSrIfPooled), srV(0xE4A3), srV(0xE4A4)};
    static const SrFields kProbability = {srV(0xE49C)};
    static const SrFields k119 = {srV(0xE49C), srV(0xE4C7), srV(0xE4C8)};
    // With one bound the second value is not read, yet the count is still 2.
    static const SrFields k120 = {srF(kSrOneBound), srV(0xE4C9), srV(0xE4CA, 0, kSrTwoBounds)};
    static const SrFields k122 = {srV(0xE49C), srV(0xE4CB), srV(0xE4CC)};
    static const SrFields kInverse = {srV(0xE4DE)};
    switch (type) {
    case 100: *out = k100; return true;
    case 101: *out = k101; return true;
    case 102: *out = k102; return true;
    case 103: *out = k103; return true;
    case 104: *out = k104; return true;
    case 105: *out = k105; return true;
    case 106: *out = k106; return true;
    case 107:
    case 143: *out = k107; return true;
    case 108: *out = k108; return true;
    case 109: *out = k109; return true;
    case 110: *out = k110; return true;
    case 111: *out = k111; return true;
    case 112: *out = k112; return true;
    case 113: *out = k113; return true;
    case 114: *out = k114; return true;
    case 115: *out = k115; return true;
    case 116: *out = k116; return true;
    case 117: *out = k117; return true;
    case 118:
    case 121:
    case 124:
    case 125:
    case 126:
    case 127:
    case 128:
    case 129:
    case 130:
    case 131:
    case 132:
    case 133:
    case 140:
    case 141: *out = kProbability; return true;
    case 119: *out = k119; return true;
    case 120: *out = k120; return true;
    case 122: *out = k122; return true;
    case 134:
    case 135:
    case 136:
    case 137:
    case 138:
    case 139:
    case 142: *out = kInverse; return true;
    default: return false;
    }
}

// A value and then its copy into the same place; true when either read.
bool srLoad(unsigned short code, unsigned short copy, obcd* into) {
    // A failed read still writes to into: GetOBCD leaves an error value there.
    bool any = SystemVars::GetOBCD(code, into);
    if (copy) {
        // The copy is read into a local first, so that a failed read can't replace a good main
        // value with an error value. When both can be read, the copy wins.
        obcd second{};
        if (SystemVars::GetOBCD(copy, &second)) {
            *into = second;
            any = true;
        }
    }
    return any;
}

} // namespace

// Writes the results under the codes of their type. Returns 4 when a variable could not be
// created, otherwise 0, also for a type that has no map.
int StatCalculation::SetSystemMeomory() {
    // The type goes in first, as GetSystemMeomory needs it to choose the map.
    StatCalcData::SetCalcType(calcType, 0);
    const SrMap map = srStoreMap(calcType);
    if (!map.slots)
        return 0;
    bool full = false;
    for (int i = 0; i < map.count && !full; ++i) {
        const SrSlot& s = map.slots[i];
        // Only code 4 stops the storing. A result that holds an error value gives another code and
        // is passed over, its variable already deleted by SetSystemVariableStatAns.
        for (unsigned short code : {s.code, s.copy})
            if (code && SetSystemVariableStatAns(code, &result[s.position]) == 4)
                full = true;
    }
    // A partly written set is given up as a whole, and the results held here are dropped with it,
    // so that stored and held results do not disagree.
    if (full) {
        DelAllOBCDfile();
        DropResults();
        return 4;
    }
    // The setup follows the linear form just calculated: 1 for a + b·x, 0 for the slope-first
    // form. Other types leave it alone.
    if (calcType == kLinear || calcType == kLinearAB)
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, calcType == kLinearAB ? 1 : 0);
    return 0;
}

// Rebuilds the type, flags and values from storage. Types with a map fill result and return 0 even
// if variables are absent; test types fill test and return 33 if nothing could be read.
int StatCalculation::GetSystemMeomory() {
    calcFlags = static_cast<unsigned short>(StatCalcData::GetCalcFlag());
    calcType = static_cast<short>(StatCalcData::GetCalcType());
    const SrMap map = srLoadMap(calcType);
    if (map.slots) {
        for (int i = 0; i < map.count; ++i) {
            const SrSlot& s = map.slots[i];
            srLoad(s.code, s.copy, &result[s.position]);
        }
        return 0;
    }
    SrFields fields;
    if (!srTestFields(calcType, &fields))
        return 33;
    // These flags must be set before the loop, which uses them to choose the values. Flags of 9
    // (binary 01001) give summary 1, pooled 1 and oneBound 0.
    test.summary = calcFlags & 1;
    test.pooled = (calcFlags >> 3) & 1;
    test.oneBound = (calcFlags >> 4) & 1;
    test.condition = GetApStatCondition(calcFlags);
    int position = 0;
    bool any = false;
    for (const SrField& f : fields) {
        // This value comes from its own record instead of a coded variable, and it is required:
        // without it the load ends at once with 33.
        if (f.kind == kSrAnswer) {
            if (!SystemStatOBCDdata::GetData(&test.value[position++]))
                return 33;
            continue;
        }
        if (f.kind != kSrValue)
            continue;
        // The position moves on before the condition is tested. A value that is not wanted keeps
        // its place and whatever it held before, so later values have the same index in every
        // case.
        obcd* into = &test.value[position++];
        const bool wanted = f.when == kSrAlways || (f.when == kSrLists && !test.summary) ||
                            (f.when == kSrIfPooled && test.pooled) || (f.when == kSrTwoBounds && !test.oneBound);
        if (wanted && srLoad(f.code, f.copy, into))
            any = true;
    }
    // Counts the positions of the layout, including those that were not read.
    test.count = position;
    return any ? 0 : 33;
}

// The record's own array sets the length copied, here and in the overloads below, so result must
// be at least as long as the longest of them.
void StatCalculation::GetAnswer(CalcOneVariable* record) const {
    std::memcpy(record->value, result, sizeof record->value);
}

void StatCalculation::GetAnswer(CalcTwoVariable* record) const {
    std::memcpy(record->value, result, sizeof record->value);
}

void StatCalculation::GetAnswer(CalcResression* record) const {
    std::memcpy(record->value, result, sizeof record->value);
}

// Positions of result beyond the end of the record's array keep their old values.
void StatCalculation::SetAnswer(const CalcResression* record) {
    std::memcpy(result, record->value, sizeof record->value);
}

// The outlier flags are kept outside result and have to be copied separately.
void StatCalculation::GetAnswer(CalcMedBox* record) const {
    std::memcpy(record->value, result, sizeof record->value);
    record->lowerOutliers = boxFlags[0];
    record->upperOutliers = boxFlags[1];
}

// Null records are skipped. All are filled from the same result array, whose meaning depends on
// calcType, so the caller must know which record fits.
void StatCalculation::GetAnswer(CalcOneVariable* one, CalcTwoVariable* two, CalcResression* regression) const {
    if (one)
        GetAnswer(one);
    if (two)
        GetAnswer(two);
    if (regression)
        GetAnswer(regression);
}

// Test results live in a record of their own, so result plays no part here.
void StatCalculation::GetAnswer(APCalcRecord* record) const { *record = test; }
