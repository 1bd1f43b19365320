/*
 * Keeps the launcher's three settings in a main-memory record, packed byte by byte so that the
 * host's byte order does not matter. The constructor loads them, and SaveMCS and MakeMCS lean on
 * each other: saving a missing record creates it, and creating it ends with a save.
 */
#include "apps/launcher/IconMenuRecord.h"

#include <cstring>

#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"

namespace {
const char kFolder[] = "@REV3";
const char kName[] = "ICONMENP";
constexpr int kBinaryRecord = 78;
constexpr uint32_t kSize = 12;

void pack(const IconScreenMCS& r, unsigned char* out) {
    // A scroll of 258 becomes the bytes 02 01 00 00 at offsets 4 to 7.
    const int32_t fields[3] = {r.mode, r.scroll, r.value};
    for (int i = 0; i < 3; ++i) {
        const uint32_t v = static_cast<uint32_t>(fields[i]);
        for (int b = 0; b < 4; ++b)
            out[i * 4 + b] = static_cast<unsigned char>(v >> (8 * b));
    }
}
} // namespace

IconScreenMCS::IconScreenMCS() {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // A missing or short record leaves the member defaults 0, 1, 1; bytes past the twelfth are
    // ignored.
    if (BMCSSearchVariable(kFolder, kName, nullptr, nullptr, &data, &size) != 0 || !data || size < kSize)
        return;
    int32_t fields[3];
    for (int i = 0; i < 3; ++i) {
        uint32_t v = 0;
        for (int b = 0; b < 4; ++b)
            v |= static_cast<uint32_t>(data[i * 4 + b]) << (8 * b);
        fields[i] = static_cast<int32_t>(v);
    }
    mode = fields[0];
    scroll = fields[1];
    value = fields[2];
}

void IconScreenMCS::InitData() {
    mode = 0;
    scroll = 1;
    value = 1;
}

bool IconScreenMCS::CheckMCS() { return BMCSSearchVariable(kFolder, kName, nullptr, nullptr, nullptr, nullptr) == 0; }

// The folder has to exist before the variable. A failure at either step is returned at once, so
// SaveMCS is reached only after the variable was created.
int IconScreenMCS::MakeMCS() const {
    if (BMCSSearchFolder(kFolder, nullptr, nullptr) != 0) {
        unsigned char number = 0;
        if (const int rc = BMCSCreateFolder(kFolder, &number))
            return rc;
    }
    unsigned char bytes[kSize] = {};
    if (const int rc = BMCSCreateVariable(kFolder, kName, kBinaryRecord, kSize, bytes))
        return rc;
    return SaveMCS();
}

int IconScreenMCS::SaveMCS() const {
    if (!CheckMCS())
        return MakeMCS();
    unsigned char bytes[kSize];
    pack(*this, bytes);
    return BMCSOverWriteData(kFolder, kName, 0, kSize, bytes);
}
