#include "apps/system/PresentationRecords.h"

#include <cstdint>
#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

namespace {

constexpr char kPresentationFolder[] = "Presystm";
constexpr char kNumberItem[] = "PreFilNo";
constexpr char kNamesList[] = "PreFiles";
constexpr char kPagesList[] = "FilKanri";
constexpr char kNumberOfPages[] = "FilNumbr";
constexpr int kNameBytes = 8;
constexpr unsigned char kNoPresentation = 255;

bool hasType(const char* folder, const char* name, int type) {
    unsigned char found = 0;
    return BMCSSearchVariable(folder, name, &found, nullptr, nullptr, nullptr) == 0 && found == type;
}

} // namespace

int GetPresentationNumber(unsigned char* n) {
    unsigned char byte = 0;
    if (BMCSReadData(kPresentationFolder, kNumberItem, 0, 1, &byte) != 0)
        return 0;
    if (n)
        *n = byte;
    return 1;
}

int SetPresentationNumber(unsigned char n) {
    PreserveRedrawFlags keep;
    const int flag = SetGSETUP_FLAG(GSETUP_SCREEN_COPY_TO, n != kNoPresentation ? 1 : 0);
    const int written = BMCSOverWriteData(kPresentationFolder, kNumberItem, 0, 1, &n);
    return flag >= 0 && written == 0 ? 1 : 0;
}

int GetPresentationName(int n, char* name) {
    char bytes[kNameBytes];
    int kind = 0;
    if (n < 0 || ClibGetListData(kPresentationFolder, kNamesList, kNameBytes, static_cast<uint32_t>(n), &kind, bytes))
        return 0;
    std::memcpy(name, bytes, kNameBytes);
    name[kNameBytes] = '\0';
    return 1;
}

int SetPresentationName(int n, const char* name) {
    char bytes[kNameBytes] = {};
    // A name of the full width fills the field with no terminator.
    std::memcpy(bytes, name, strnlen(name, kNameBytes));
    return n >= 0 && ClibSetListData(kPresentationFolder, kNamesList, kNameBytes, static_cast<uint32_t>(n),
                                     MCS_TYPE_STRING, bytes) == 0
               ? 1
               : 0;
}

int IsValidPresentation(const char* folder) {
    if (BMCSSearchFolder(folder, nullptr, nullptr) != 0)
        return 0;
    return hasType(folder, kPagesList, MCS_TYPE_LIST) && hasType(folder, kNumberOfPages, MCS_TYPE_STRING) ? 1 : 0;
}

int IsPresentationLocked(const char* folder) {
    return ClibVariableLockChk(folder, kPagesList) || ClibVariableLockChk(folder, kNumberOfPages) ? 1 : 0;
}

int GetPresentationPageCount(const char* folder, int* count) {
    uint32_t elements = 0;
    if (ClibGetListInfo(folder, kPagesList, nullptr, nullptr, nullptr, &elements) != 0)
        return 0;
    if (count)
        *count = static_cast<int>(elements) - 1;
    return 1;
}

int GetPresentationPageName(const char* folder, int i, char* name) {
    int kind = 0;
    return i >= 0 && ClibGetListData(folder, kPagesList, kNameBytes, static_cast<uint32_t>(i), &kind, name) == 0 ? 1
                                                                                                                 : 0;
}

int IsPresentationPageValid(const char* folder, const char* name) {
    return hasType(folder, name, MCS_TYPE_PICTURE) ? 1 : 0;
}
