/*
 * Holds the list names and state of a statistics calculation and drives it from those names to a
 * finished result. Calculation drops old hidden copies, then ToOBCD checks each list the type
 * needs; a list whose elements must be evaluated first gets a copy made of reals from
 * MakeHideListStatCalc. From then on Ref picks the list the kernel reads, guided by the hidden
 * flags these steps share. calcType selects the numeric routine. A failure there clears valid and
 * the copies, while a success leaves the copies until DelAllOBCDfile runs.
 */
#include "apps/stat-engine/StatCalculation.h"

#include <array>
#include <cstring>

#include "apps/stat-engine/StatHideLists.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "kernel/statistics/StatLists.h"
#include "runtime/SystemState.h"

namespace {

const char kScWorkFolder[] = "@APLWORK";
const char* const kScHiddenNames[3] = {"staHCALX", "staHCALY", "staHCALF"};

// The parts fill the array exactly: 1 + 30 + 44 + 6 + 8 = 89. Nothing checks i against the size,
// so a code added here needs the 89 raised wherever it is written, or the writes run past the end.
std::array<unsigned short, 89> scBuildCodes() {
    std::array<unsigned short, 89> codes{};
    size_t i = 0;
    codes[i++] = 0xE463;
    for (unsigned short c = 0xE476; c <= 0xE493; ++c)
        codes[i++] = c;
    for (unsigned short c = 0xE496; c <= 0xE4C1; ++c)
        codes[i++] = c;
    for (unsigned short c = 0xE4C7; c <= 0xE4CC; ++c)
        codes[i++] = c;
    for (unsigned short c : {0xE4DE, 0xE4E1, 0xE4E3, 0xE4E0, 0xE4E2, 0xE4E4, 0xE4E5, 0xE4E6})
        codes[i++] = c;
    return codes;
}

const std::array<unsigned short, 89>& scCodes() {
    static const std::array<unsigned short, 89> codes = scBuildCodes();
    return codes;
}

// folder\name into the 9-byte buffers; a null or over-long name empties
// both.
void scSetName(char* folder, char* name, const char* f, const char* n) {
    // Cleared before the checks, so a refused name leaves no old text behind. f and n must
    // therefore not point into the target buffers.
    folder[0] = name[0] = 0;
    // 8 bytes plus the terminator just fill the 9-byte buffers.
    if (!f || !n || std::strlen(f) > 8 || std::strlen(n) > 8)
        return;
    std::strcpy(folder, f);
    std::strcpy(name, n);
}

// The check of a list that holds only reals, read in place: an empty list
// gives 9 and an element that is no ordinary finite number 43.
int scCheckPlainList(const CalListRef& list) {
    uint32_t count = 0;
    if (StatListCount(list, &count) != 0)
        return 4;
    if (count == 0)
        return 9;
    obcd* values = nullptr;
    if (StatListValues(list, count, &values) != 0 || !values)
        return 4;
    for (uint32_t i = 0; i < count; ++i) {
        // The check gets a copy, because it takes a writable pointer and values points at the
        // list's own elements.
        obcd v = values[i];
        if (Cal_jdata_OBC(&v) != CNUM)
            return 43;
    }
    return 0;
}

} // namespace

// The pointer leads into a static array, so it stays valid for the rest of the run and the caller
// must not free it.
const unsigned short* StatCalculation::ResultCodes(int* count) {
    *count = static_cast<int>(scCodes().size());
    return scCodes().data();
}

// Being static, this touches no object's valid flag; DropResults clears that flag as well.
void StatCalculation::ResetCalc() {
    for (unsigned short code : scCodes())
        SystemVars::DelFile(code);
    SystemStatOBCDdata::DelFile();
    StatCalcData::SetCalcType(0, 0);
    // An open display would otherwise show the dropped regression again
    // on a switch of the linear form.
    if (const auto forget = statCalculationHooks().forgetResults)
        forget();
}

StatCalculationHooks& statCalculationHooks() {
    // Built on first use, so code that runs while the program loads can fill the table whatever
    // the order of static initialisation.
    static StatCalculationHooks hooks;
    return hooks;
}

// The frequency names stay empty and noFrequency starts at 1, so a new object calculates without
// frequencies.
StatCalculation::StatCalculation() {
    std::strcpy(xFolder, "system");
    std::strcpy(yFolder, "system");
    const char list1[3] = {'\xE4', '\x5D', 0}, list2[3] = {'\xE4', '\x5E', 0};
    std::strcpy(xName, list1);
    std::strcpy(yName, list2);
}

// The numbers in the result area stay as they were; only valid tells whether they count.
void StatCalculation::DropResults() {
    valid = 0;
    ResetCalc();
}

void StatCalculation::SetFileNameX(const char* folder, const char* name, bool reset) {
    if (reset)
        DropResults();
    // A hidden copy made from the former list stays in force in Ref until ToOBCDfileAccess drops
    // it, which Calculation does at its start.
    scSetName(xFolder, xName, folder, name);
}

void StatCalculation::SetFileNameY(const char* folder, const char* name, bool reset) {
    if (reset)
        DropResults();
    scSetName(yFolder, yName, folder, name);
}

void StatCalculation::SetFileNameF(const char* folder, const char* name, bool noFreq, bool reset) {
    if (reset)
        DropResults();
    if (!folder || !name) {
        fFolder[0] = fName[0] = 0;
        noFrequency = 1;
        return;
    }
    // An over-long name ends up empty here, and UsesFrequency then reports no frequency list even
    // if noFrequency is 0.
    scSetName(fFolder, fName, folder, name);
    noFrequency = noFreq ? 1 : 0;
}

void StatCalculation::GetFileNameX(char* folder, char* name) const {
    // All 9 bytes are copied whatever the name's length, so the caller's buffers must hold at
    // least 9.
    std::memcpy(folder, xFolder, 9);
    std::memcpy(name, xName, 9);
}

void StatCalculation::GetFileNameY(char* folder, char* name) const {
    std::memcpy(folder, yFolder, 9);
    std::memcpy(name, yName, 9);
}

void StatCalculation::GetFileNameF(char* folder, char* name, bool* noFreq) const {
    std::memcpy(folder, fFolder, 9);
    std::memcpy(name, fName, 9);
    if (noFreq)
        *noFreq = noFrequency != 0;
}

void StatCalculation::SetCalcType(short type, bool reset) {
    calcType = type;
    if (reset)
        DropResults();
}

// The name "1" counts as no frequency list, just like an empty name.
bool StatCalculation::UsesFrequency() const {
    return !noFrequency && fName[0] && std::strcmp(fName, "1") != 0;
}

// The kernel reads a list's hidden copy once one was made; the names the
// caller gave stay as they were, so the previous-regression StatGraph and
// the display name the user's lists.
CalListRef StatCalculation::Ref(int kind) const {
    if (hidden[kind])
        return CalListRef{kScWorkFolder, kScHiddenNames[kind]};
    switch (kind) {
    case 0: return CalListRef{xFolder, xName};
    case 1: return CalListRef{yFolder, yName};
    default: return CalListRef{fFolder, fName};
    }
}

// Answers 0 when the list can be used or there is nothing to do. Otherwise it gives 65 when the
// list or its state can't be read, 43 for a wrong type or element, 32 for refused contents, or an
// error of the copying or the plain check.
int StatCalculation::ToOBCDfileAccess(int kind, int op) {
    if (kind < 0 || kind > 2)
        return 0;
    if (op != 0) {
        if (hidden[kind])
            BMCSDeleteVariable(kScWorkFolder, kScHiddenNames[kind]);
        hidden[kind] = false;
        return 0;
    }
    if (kind == 2 && !UsesFrequency())
        return 0;
    // Must come before Ref, which would otherwise return the old hidden copy instead of the list
    // the caller named.
    hidden[kind] = false;
    const CalListRef list = Ref(kind);
    unsigned char type = 0;
    if (BMCSSearchVariable(list.folder, list.name, &type, nullptr, nullptr, nullptr) != 0)
        return 65;
    if (type != MCS_TYPE_LIST)
        return 43;
    unsigned char state = 0;
    if (ClibChkListState(list.folder, list.name, &state) != 0)
        return 65;
    if (state & 0x0E)
        return 32; // complex values, strings or stored expression texts
    // Without bit 0x10 the kernel can read the list itself. For example, state 0 is checked in
    // place, 0x10 leads to a copy, and 0x12 has already been refused with 32.
    if (!(state & 0x10))
        return scCheckPlainList(list);
    StatListName from, work;
    std::memcpy(from.folder, list.folder, std::strlen(list.folder) + 1);
    std::memcpy(from.name, list.name, std::strlen(list.name) + 1);
    std::strcpy(work.folder, kScWorkFolder);
    std::strcpy(work.name, kScHiddenNames[kind]);
    bool copied = false;
    const int e = MakeHideListStatCalc(from, work, &copied);
    if (e != 0)
        return e;
    // Recorded before the copy is checked: Ref then yields the copy, and if the check fails
    // DelAllOBCDfile still knows there is something to delete.
    hidden[kind] = copied;
    return copied ? scCheckPlainList(Ref(kind)) : 0;
}

void StatCalculation::DelAllOBCDfile() {
    for (int kind = 0; kind < 3; ++kind)
        ToOBCDfileAccess(kind, 1);
}

int StatCalculation::ToOBCD(int type) {
    int e = ToOBCDfile(0);
    // X is prepared for every type and the first error stops the rest. Type 12 takes X and Y
    // without frequencies, type 20 takes X and frequencies without Y.
    const bool withY = (type >= 2 && type <= 14);
    const bool withF = (type >= 1 && type <= 11) || type == 14 || type == 20 || type == 21;
    if (e == 0 && withY)
        e = ToOBCDfile(1);
    if (e == 0 && withF)
        e = ToOBCDfile(2);
    return e;
}

int StatCalculation::Calculation(bool reset) {
    DelAllOBCDfile();
    // A refused list returns before DropResults and before valid is touched, so the former results
    // survive the failed attempt.
    if (const int e = ToOBCD(calcType)) {
        DelAllOBCDfile();
        return e;
    }
    CalcBusyDispON();
    if (reset)
        DropResults();
    int e = 0;
    switch (calcType) {
    case kOneVariable: e = CalculationOneVer(true); break;
    case kTwoVariable: e = CalculationTwoVer(); break;
    // Both linear types run the same fit; CalculationRegression sets calcType again from the setup
    // flag, so the type may change between 3 and 14 here.
    case kLinear:
    case kLinearAB: e = CalculationRegression(1); break;
    case kMedMed: e = CalculationMedMedLine(); break;
    case kQuadratic: e = CalculationRegression(2); break;
    case kCubic: e = CalculationRegression(3); break;
    case kQuartic: e = CalculationRegression(4); break;
    case kLogarithmic: e = CalculationLogRegression(); break;
    case kExponential: e = CalculationExpRegression(); break;
    case kPowerBase: e = CalculationBExpRegression(); break;
    case kPower: e = CalculationPowerRegression(); break;
    case kSinusoidal: e = CalculationSinRegression(); break;
    case kLogistic: e = CalculationLogisticRegression(); break;
    case kMedBox: e = CalculationMedBox(false); break;
    case kModBox: e = CalculationMedBox(true); break;
    default: break;
    }
    if (e != 0) {
        valid = 0;
        DelAllOBCDfile();
    }
    return e;
}

bool StatCalculation::NoPassErrCheck(const obcd* value, unsigned short* err) {
    obcd v = *value;
    *err = Cal_werror_OBC(&v);
    return *err == 1 || *err == 4;
}

int StatCalculation::GetApStatCondition(int flags) {
    // Only three bits count: 0x0A00 shifted gives 0x0A, masked 2, and so condition 3.
    switch ((flags >> 8) & 7) {
    case 1: return 2;
    case 2: return 3;
    default: return 1;
    }
}
