// The Stat group's system data: the six statistics lists, the statistics
// records and the result variables of the last calculation.
#include <cstring>

#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/registry/Registry.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"

namespace {

// Resets, measures and marks the statistics lists, the statistics records and the 97 result
// variables. The results have no list of names: an index is turned into a code, the code into a
// three-byte name, and eachResult hands each name to the deletion, the size sum or the mark. The
// special handlers act only on the "Stat Result" entry and treat the two record files along with
// the variables.
constexpr int kResultCount = 97;

unsigned short resultCode(int index) {
    static const unsigned short kTail[] = {0xE4E0, 0xE4E2, 0xE4E1, 0xE4E3, 0xE4E4,
                                           0xE4E5, 0xE4E6, 0xE4DD, 0xE4DE, 0xE4DF};
    if (index < 0 || index >= kResultCount)
        return 0;
    // The first 87 codes run without a gap, from 0xE476 at index 0 to 0xE4CC at 86. The next
    // codes, 0xE4CD and 0xE4CE, are the random seeds of the Calc group, so the last ten come from
    // the table: 87 gives 0xE4E0 and 96 gives 0xE4DF.
    if (index < 87)
        return static_cast<unsigned short>(0xE476 + index);
    return kTail[index - 87];
}

bool isStatResult(const unsigned char* item, const unsigned char* word) {
    return RegistryNameEquals(item, "Stat Result") && RegistryNameEquals(word, "IntrnalCodeS");
}

template <class Visit>
void eachResult(Visit visit) {
    // The same three bytes are refilled for each result, so visit must not keep the pointer.
    unsigned char name[3];
    for (int i = 0; i < kResultCount; ++i) {
        Regist_GetStatInitTokubetuTable(i, name);
        visit(name);
    }
}

} // namespace

unsigned short Regist_GetStatInitTokubetuTable(int index, unsigned char* out) {
    const unsigned short code = resultCode(index);
    // A null out asks for the code alone. Outside the table out is still filled, from code 0, so
    // test the returned code before using the name.
    if (out)
        RegistryCodeName(code, out);
    return code;
}

void Regist_StatInitCode(unsigned short code, const unsigned char* name) {
    // These six codes are the statistics lists. They are made again with no elements, not deleted
    // like the rest, and the first two bytes of the name are the list's name.
    if (code >= 0xE45D && code <= 0xE462) {
        char folder[9] = "system";
        char list[9] = {};
        std::memcpy(list, name, 2);
        ClibCreateList(folder, list, 12, 0, 1);
        return;
    }
    RegistryDelete(kRegistrySystemFolder, name);
}

int Regist_StatInitFile(const unsigned char* folder, const unsigned char* name) {
    // Both records belong to the system folder; the same name elsewhere is not claimed.
    if (!RegistryNameEquals(folder, kRegistrySystemFolder))
        return 0;
    if (RegistryNameEquals(name, "STATSYS")) {
        StatMCSSystemData::ReMakeMCS(10);
        return 1;
    }
    if (RegistryNameEquals(name, "LISTSYS")) {
        DispListData::ReMakeMCS();
        return 1;
    }
    return 0;
}

void Regist_StatInitTokubetuCode(const unsigned char* item, const unsigned char* word) {
    if (!isStatResult(item, word))
        return;
    SystemStatOBCDdata::DelFile();
    StatCalcData::MakeMCS();
    // This must come before the two writes below: 0xE494 and 0xE495 are themselves results
    // (indexes 30 and 31) and would be deleted again.
    eachResult([](const unsigned char* name) { RegistryDelete(kRegistrySystemFolder, name); });
    obcd zero = {}, one = {};
    // Builds the number 1 by hand: leading digit 1 with the exponent word 0x1000.
    one.b[0] = 0x01;
    obcd_setexpword(&one, 0x1000);
    SystemVars::SetOBCD(0xE494, &zero);
    SystemVars::SetOBCD(0xE495, &one);
}

unsigned Regist_StatSizeTokubetuCode(const unsigned char* item, const unsigned char* word) {
    if (!isStatResult(item, word))
        return 0;
    // The total covers the two record files as well as the variables, the same set that the link
    // handler marks.
    unsigned size = SystemStatOBCDdata::GetFileSize() + StatCalcData::GetFileSize();
    eachResult([&size](const unsigned char* name) { size += RegistryVariableSize(kRegistrySystemFolder, name); });
    return size;
}

void Regist_StatLinkTokubetuCode(const unsigned char* item, const unsigned char* word) {
    if (!isStatResult(item, word))
        return;
    SystemStatOBCDdata::SetLinkFlag();
    StatCalcData::SetLinkFlag();
    eachResult([](const unsigned char* name) { RegistryMark(kRegistrySystemFolder, name); });
}
