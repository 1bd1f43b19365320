// A native picture file (.q2d/.q2k) as a whole image: byte 0 picks the
// picture index (0xFF one picture), byte 1 the scale and byte 2 the fade;
// the rest is the file. The picture count reader and the picture-plot
// block reader run on it too.
#include <cstddef>
#include <cstdint>

#include "apps/shared/Q2dFormat.h"
#include "toolkit/kit/KitScreen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    const int index = data[0] == 0xFF ? -1 : data[0] % 32;
    const int scale = data[1] % 5;
    const int fade = data[2] % 110;
    KitBitmap bitmap;
    viewwindowdata vw;
    if (RecallPictureFileMain(data + 3, size - 3, index, scale, KitRect(0, 0, 319, 527), fade, &bitmap, &vw) == 0)
        delete[] static_cast<uint16_t*>(bitmap.data);
    int dataLength = 0, settingsLength = 0;
    PictureNumFromImage(data + 3, size - 3, dataLength, settingsLength);
    Q2dPlotBlocks blocks;
    RecallPictureFileDataFromImage(data + 3, size - 3, index, blocks);
    return 0;
}
