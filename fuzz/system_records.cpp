// The System application's records of outside origin (whole-state files and
// imports bring them): the shift-key list "shiftK" of any bytes, the user
// name file "resources\qdname" of any bytes, and the display names made
// from storage file names of any length. Byte 0 picks the reader; the rest
// is the record (for names: a folder and a file name separated by a NUL).
//
// The shift-key list is read by the keypad's translator and by every slot
// lookup, then backed up and restored as the Shift Keys command does: the
// restored list must be the list as it was. A user name stored through the
// dialog's writer must read back as stored. A display name must match its
// stated length and keep each part within its 544-byte buffer.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "apps/shared/LinkName.h"
#include "apps/system/EZettelFileList.h"
#include "apps/system/sysapp/QuandrelNameDialog.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "mathedit/keyboard/ShiftTranslator.h"

namespace {

std::vector<unsigned char> variable(const char* folder, const char* name) {
    unsigned char* bytes = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, &bytes, &size)) return {};
    return {bytes, bytes + size};
}

void shiftKeys(const uint8_t* data, size_t size) {
    if (VerifyOrCreateKeyList() != 1) std::abort();
    unsigned char type = 0;
    if (BMCSSearchVariable("system", "shiftK", &type, nullptr, nullptr, nullptr)) std::abort();
    // Sizes are whole words; an exact-size copy catches reads past it.
    std::vector<unsigned char> bytes(data, data + size);
    const size_t words = (bytes.size() + 3) / 4;
    bytes.resize(words != 0 ? words * 4 : 4, 0);
    BMCSDeleteVariable("system", "shiftK");
    if (BMCSCreateVariable("system", "shiftK", type, static_cast<uint32_t>(bytes.size()), bytes.data())) return;
    for (int slot = -1; slot <= ShiftKeyTranslator::kSlots; ++slot) {
        char out[ShiftKeyTranslator::kSlotBytes + 8];
        std::memset(out, 0x55, sizeof out);
        GetKeyAssignment(slot, out);
        if (!std::memchr(out, 0, ShiftKeyTranslator::kSlotBytes)) __builtin_trap();
    }
    GetShiftActiveFlag();
    const std::vector<unsigned char> before = variable("system", "shiftK");
    if (BMCSCopyVariable("system", "shiftK", "system", "@_shiftK") == 0) {
        SetKeyAssignment(0, "\x01 X");
        BMCSCopyVariable("system", "@_shiftK", "system", "shiftK");
        BMCSDeleteVariable("system", "@_shiftK");
        if (variable("system", "shiftK") != before) __builtin_trap();
    }
    ShiftTranslatorInit();
}

void userName(const uint8_t* data, size_t size) {
    cFile_MkFolder("resources");
    if (cFile_CreateEntry("resources\\qdname", static_cast<int>(size)) == 0) {
        const cFileHandle h = cFile_Open("resources\\qdname", 2);
        if (h > 0) {
            if (size) cFile_Write(h, data, static_cast<int>(size));
            cFile_Close(h);
        }
    }
    QDString name;
    LinkNameReadName(&name);
    // Stored anew, a name of up to 79 bytes reads back as it was.
    std::string typed(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    if (typed.size() > 79) typed.resize(79);
    if (!typed.empty() && StoreUserName(typed.c_str()) == 0) {
        LinkNameReadName(&name);
        if (typed != name.Text()) __builtin_trap();
    }
}

void displayName(const uint8_t* data, size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t cut = all.find('\0');
    const std::string folder = all.substr(0, cut);
    const std::string file = cut == std::string::npos ? std::string() : all.substr(cut + 1);
    stFileData entry(folder.c_str(), file.c_str(), static_cast<unsigned>(size));
    char* shown = nullptr;
    if (!entry.GetDispFileName(&shown) || !shown) __builtin_trap();
    const size_t length = std::strlen(shown);
    const int stated = entry.GetDispFileNameLen();
    // The separator always stands between the two parts.
    const char* separator = std::strchr(shown, '\\');
    if (!separator || static_cast<size_t>(separator - shown) > 543 || std::strlen(separator + 1) > 543) __builtin_trap();
    if (stated != 0 && static_cast<size_t>(stated) != length) __builtin_trap();
    char* full = nullptr;
    if (!entry.GetFileName(&full) || std::strlen(full) != folder.size() + 1 + std::strlen(file.c_str())) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    // A fresh storage image with its own main memory for every input.
    fuzz::freshFlashImage();
    switch (data[0] % 3) {
    case 0: shiftKeys(data + 1, size - 1); break;
    case 1: userName(data + 1, size - 1); break;
    default: displayName(data + 1, size - 1); break;
    }
    return 0;
}
