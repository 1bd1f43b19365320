// A stored picture of any bytes as the bitmap editor opens it: the stored
// size is checked (1 to 1000 a side) before anything is allocated, and a
// picture that reads has that size and all its pixel bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/KitBitmap.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "toolkit/widgets/QDBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (BMCSInitial(), true);
    (void)started;
    if (size == 0 || size > 65536)
        return 0;
    BMCSDeleteVariable("system", "BMSave");
    std::vector<unsigned char> bytes(data, data + size);
    bytes.resize((size + 3) / 4 * 4);
    if (BMCSCreateVariable("system", "BMSave", MCS_TYPE_PICTURE, static_cast<uint32_t>(bytes.size()), bytes.data()))
        return 0;
    QDReadMCSFile file("BMSave", "system", MCS_TYPE_PICTURE);
    file.SetBitmapSideLimit(1000);
    QDBitmap picture;
    picture.ReadData(file);
    if (picture.HasPixels()) {
        if (picture.Width() < 1 || picture.Width() > 1000 || picture.Height() < 1 || picture.Height() > 1000)
            std::abort();
        // Every stored byte of the picture can be read.
        const auto* p = static_cast<const volatile unsigned char*>(picture.bitmap->data);
        unsigned sum = 0;
        for (int i = 0; i < picture.dataSize; ++i)
            sum += p[i];
        (void)sum;
    }
    return 0;
}
