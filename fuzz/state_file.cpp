// The whole-state file loader: a damaged or hostile file is refused and
// leaves the state as it was; no length or address it states is trusted.
#include "FuzzSupport.h"
#include "core/storage/FlashFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FlashFileSystem& image = *GetActiveFlashImage();
    static const bool started = [&image] {
        image.DestroyImage();
        image.NewImage();
        return true;
    }();
    (void)started;
    image.OpenImage(fuzz::writeTemp(data, size));
    return 0;
}
