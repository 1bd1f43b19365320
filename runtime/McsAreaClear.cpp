#include "runtime/McsAreaClear.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/SystemHooks.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/SystemState.h"

namespace {

struct Kept {
    const char* name;
    int type = 0;
    std::vector<unsigned char> bytes{};
    bool present = false;
};

} // namespace

int Glib_ClearMcsAreaAndSave() {
    unsigned char* block = mcsState().block;
    if (!block) return BMCSInitial();
    Kept kept[] = {{"softkey"}, {"fontset"}, {"ICONBOOT"}};
    for (Kept& k : kept) {
        unsigned char type = 0;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("@REV3", k.name, &type, nullptr, &data, &size) == 0 && data) {
            k.type = type;
            k.bytes.assign(data, data + size);
            k.present = true;
        }
    }
    // The block belongs to the flash image: format a fresh one and copy it
    // over, so every holder of the block keeps a valid pointer.
    const int error = BMCSInitial();
    unsigned char* fresh = mcsState().block;
    if (error == 0 && fresh && fresh != block) std::memcpy(block, fresh, MCS_TOTAL_SIZE);
    if (fresh != block) std::free(fresh);
    mcsState().block = block;
    mcsState().topAddress = MCS_TOP_ADDRESS;
    MCSForgetFolderIndex();
    if (error) return error;
    // Every application's system data (set-up, sheets, view windows, lists)
    // is made anew, as for a new memory: without it the applications would
    // open on nothing.
    systemHooks().Resist_CheckMakeFile();
    systemHooks().RegistryDataInitialize();
    for (const Kept& k : kept)
        if (k.present)
            BMCSCreateVariable("@REV3", k.name, k.type, static_cast<uint32_t>(k.bytes.size()), k.bytes.data());
    return 0;
}

void Glib_McsAreaClearAndGotoICONMENU() {
    Glib_ClearMcsAreaAndSave();
    LaunchIconMenu();
}
