/*
 * Stores and loads the application's values in the calculator's variable storage, each found by
 * folder and key. Texts, integers, decimal numbers and view windows have their own pair of
 * methods, which convert between the C++ value and the stored bytes. Loading sets the target even
 * on failure: to empty, zero or a given fallback. Apart from RemoveFunctionDependents the methods
 * return a storage code, 0 for success, though a load with write-back returns the code of the
 * save.
 */
#include "apps/diffcalc/IADiffCalcMcs.h"

#include <cstring>
#include <vector>

#include "apps/graph/ViewWindow.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"

// These strings identify stored data: changing one leaves values saved under the old key
// unreachable. RemoveFunctionDependents spells five of them out again and must be changed along
// with them.
const char gStrFunctionKey[] = "iadcfunc";
const char gStrDeterminedKey[] = "iadcdete";
const char gStrRegressionKey[] = "iadcregr";
const char gStrCoordDxKey[] = "iadccddx";
const char gStrCoordExKey[] = "iadccdex";
const char gStrCoordDyKey[] = "iadccddy";
const char gStrCoordEyKey[] = "iadccdey";
const char gStrEqSecantKey[] = "iadceqsc";
const char gStrTableXKey[] = "iadctblx";
const char gStrTableYKey[] = "iadctbly";
const char gStrTableKey[] = "iadctble";
const char gStrTableTraceKey[] = "iadctblt";
const char gStrTableChangeKey[] = "iadctcng";
const char gStrTableInputStartKey[] = "iadctist";
const char gStrTableInputEndKey[] = "iadctied";
const char gStrTableInputPitchKey[] = "iadctipt";
const char gStrViewWindowKey[] = "iadctvew";
const char gStrOldFunctionKey[] = "iadctofx";
const char gStrCusrorValueKey[] = "iadctcur";

namespace {

constexpr int kNoVariable = 48;
constexpr int kWrongType = 16;

} // namespace

int IADiffCalcMcs::LoadString(const char* folder, const char* key, std::string& out) {
    out.clear();
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const int e = BMCSSearchVariable(folder, key, &type, nullptr, &data, &size);
    if (e != 0 || !data)
        return e;
    // Only a text that ends inside its variable is read.
    if (type != TypeString)
        return 0;
    const void* end = std::memchr(data, 0, size);
    if (end)
        out.assign(reinterpret_cast<const char*>(data), static_cast<const unsigned char*>(end) - data);
    return 0;
}

int IADiffCalcMcs::SaveString(const char* folder, const char* key, const std::string& text) {
    // Rounds up to a multiple of four with room for at least one zero: 3 characters take 4 bytes,
    // 4 take 8, and an empty text takes 4. LoadString needs that zero, as it takes no text without
    // one.
    const uint32_t length = static_cast<uint32_t>(text.size() + 4) & ~3u;
    std::vector<unsigned char> bytes(length, 0);
    std::memcpy(bytes.data(), text.data(), text.size());
    int e = BMCSOverWriteData(folder, key, 0, length, bytes.data());
    if (e == kNoVariable)
        e = BMCSCreateVariable(folder, key, TypeString, length, bytes.data());
    // For these two codes the variable is deleted and made anew with the length now needed.
    if (e == 19 || e == 20) {
        BMCSDeleteVariable(folder, key);
        e = BMCSCreateVariable(folder, key, TypeString, length, bytes.data());
    }
    return e;
}

int IADiffCalcMcs::RemoveKey(const char* key) { return BMCSDeleteVariable(CONST_MCS_SYSTEM_FOLDER_NAME, key); }

// Drops the stored points and table data that belong to the previous function. The codes are
// ignored, so a key that is already absent does not stop the rest.
void IADiffCalcMcs::RemoveFunctionDependents() {
    for (const char* key : {"iadccddx", "iadccdex", "iadctblx", "iadctbly", "iadctble"})
        RemoveKey(key);
}

int IADiffCalcMcs::RemoveKeyToAppWork(const char* key) {
    return BMCSDeleteVariable(CONST_MCS_APLWORK_FOLDER_NAME, key);
}

int IADiffCalcMcs::SaveInteger(const char* folder, const char* key, int32_t value) {
    // Stored with the high byte first, whatever the processor's order: 258 becomes 0, 0, 1, 2. The
    // unsigned copy makes the shifts well defined for negative values too.
    const uint32_t v = static_cast<uint32_t>(value);
    const unsigned char bytes[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    return BMCSCreateVariable(folder, key, TypeInteger, 4, bytes);
}

int IADiffCalcMcs::LoadInteger(const char* folder, const char* key, int32_t& value, int32_t fallback,
                               bool writeBack) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    int e = BMCSSearchVariable(folder, key, &type, nullptr, &data, &size);
    // Size and type are checked before the four bytes are read, so a short or foreign variable
    // yields the fallback.
    if (e == 0 && (!data || size < 4 || type != TypeInteger))
        e = 16;
    value = e == 0 ? static_cast<int32_t>(static_cast<uint32_t>(data[0]) << 24 | static_cast<uint32_t>(data[1]) << 16 |
                                          static_cast<uint32_t>(data[2]) << 8 | data[3])
                   : fallback;
    // With write-back the load error is dropped and the fallback becomes the stored value.
    return writeBack ? SaveInteger(folder, key, value) : e;
}

int IADiffCalcMcs::SaveObcd(const char* folder, const char* key, const obcd& value) {
    // The bytes of the obcd are stored as they lie in memory, so its layout is part of the storage
    // format.
    return BMCSCreateVariable(folder, key, TypeReal, sizeof(obcd), &value);
}

int IADiffCalcMcs::LoadObcd(const char* folder, const char* key, obcd& value) {
    // Cleared first, so that every failure leaves a zero and not the caller's old value.
    std::memset(&value, 0, sizeof value);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const int e = BMCSSearchVariable(folder, key, &type, nullptr, &data, &size);
    if (e != 0)
        return e;
    if (!data || type != TypeReal || size < sizeof(obcd))
        return kWrongType;
    std::memcpy(&value, data, sizeof value);
    return 0;
}

int IADiffCalcMcs::LoadObcd(const char* folder, const char* key, obcd& value, const obcd& fallback,
                            bool writeBack) {
    // Any error other than the two tested below leaves the zero from the plain load, not the
    // fallback.
    int e = LoadObcd(folder, key, value);
    // A value of another type (a text an older state left) counts as
    // missing, so the default replaces it rather than a zero.
    if (e == kNoVariable || e == kWrongType)
        value = fallback;
    return writeBack ? SaveObcd(folder, key, value) : e;
}

int IADiffCalcMcs::SaveViewWin(const char* folder, const char* key, const _ViewWindow& window) {
    int e = BMCSOverWriteData(folder, key, 0, ViewWindowSize, &window);
    // The variable is created only if it does not exist yet; any other error goes to the caller.
    if (e == kNoVariable)
        e = BMCSCreateVariable(folder, key, TypeViewWindow, ViewWindowSize, &window);
    return e;
}

// The type is not checked here. A failed read is reported by the code, so a caller that ignores it
// may work with a cleared window.
int IADiffCalcMcs::LoadViewWin(const char* folder, const char* key, _ViewWindow& window) {
    std::memset(&window, 0, sizeof window);
    return BMCSReadData(folder, key, 0, ViewWindowSize, &window);
}
