// The bitmap editor's options record "BMPOpt" of any bytes: whatever it
// holds, the flags read as 0 or 1, and the options written back read the
// same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "apps/addins/bitmapedit/BitEditOptions.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (BMCSInitial(), true);
    (void)started;
    if (size > 8192)
        return 0;
    BMCSDeleteVariable("system", "BMPOpt");
    std::vector<unsigned char> bytes(data, data + size);
    bytes.resize((size + 3) / 4 * 4);
    if (!bytes.empty())
        BMCSCreateVariable("system", "BMPOpt", MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data());
    BitEditOptions options;
    if (options.floatingToolbar > 1 || options.drawOpaque > 1 || options.thirdFlag > 1)
        std::abort();
    if (!options.Save())
        return 0;
    BitEditOptions again;
    if (again.floatingToolbar != options.floatingToolbar || again.drawOpaque != options.drawOpaque ||
        again.thirdFlag != options.thirdFlag || again.toolbarX != options.toolbarX ||
        again.toolbarY != options.toolbarY || std::strcmp(again.lastFolder.Text(), options.lastFolder.Text()) != 0 ||
        std::strcmp(again.lastName.Text(), options.lastName.Text()) != 0)
        std::abort();
    return 0;
}
