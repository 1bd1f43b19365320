// A registry file in "@REV3": whole-state files and documents carry them,
// so their lines are outside input. Byte 0 picks the operation and the item
// asked for; the rest is the file's data. Every operation reads the lines
// only within the variable and creates, measures or marks only what a line
// names.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "apps/shared/registry/Registry.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    if (BMCSInitial() != 0) std::abort();
    static const char* const items[] = {nullptr, "Setup", "Graph Sheet 2D", "View Window", "Stat Editor", "Calc"};
    const char* item = items[(data[0] >> 2) % (sizeof items / sizeof items[0])];
    const auto* wanted = reinterpret_cast<const unsigned char*>(item);

    // An exact-size copy, so a read past the variable is caught.
    const std::vector<unsigned char> bytes(data + 1, data + size);
    if (BMCSCreateVariable(kRegistryFileFolder, "FUZZ", 85, static_cast<uint32_t>(bytes.size()), bytes.data()) == 0) {
        Registry registry;
        switch (data[0] & 3) {
        case 0: registry.Initialize(wanted); break;
        case 1: registry.GetDataSize(wanted); break;
        case 2: registry.Link(wanted); break;
        default: {
            moduleversion version;
            registry.SetFileName(reinterpret_cast<const unsigned char*>("FUZZ"));
            registry.GetVersion(&version);
            registry.CheckFile();
            unsigned char name[Registry::kLineMax];
            short count = 0;
            registry.SearchCommand(name, 0, &count);
            registry.GetItemNumName(reinterpret_cast<const unsigned char*>("LINK"), nullptr);
            break;
        }
        }
    }
    BMCSFreeBlock();
    return 0;
}
