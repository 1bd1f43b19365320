// The exported-data reader and installer: a damaged or hostile file is
// refused and changes nothing; no length it states is trusted, and no item
// lands outside its folder.
#include "FuzzSupport.h"
#include "core/storage/FlashFileSystem.h"
#include "host/CalculatorExportedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FlashFileSystem& image = *GetActiveFlashImage();
    static const bool started = [&image] {
        image.DestroyImage();
        image.NewImage();
        return true;
    }();
    (void)started;
    CalculatorExportedData exported;
    exported.Read(fuzz::writeTemp(data, size));
    // Installed items pile up in storage; a fresh state keeps runs alike.
    if (exported.Install()) {
        image.DestroyImage();
        image.NewImage();
    }
    return 0;
}
