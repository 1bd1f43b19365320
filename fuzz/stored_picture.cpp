// A stored picture, as picture variables and the clipboard keep it: read
// from the input bytes (plain or compressed, one or 16 bits a pixel), made
// one bit a pixel and used as the bitmap editor uses it (flips, inversion,
// a resize, a rectangle copy) and written again. A damaged picture must
// give an error, never a crash, an over-read or a huge allocation.
#include "FuzzSupport.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 100000) return 0;
    QDReadFile file(new fuzz::InputBackEnd(data, size, false));
    file.Set("picture", "fuzz");
    QDBitmap picture;
    picture.ReadData(file);
    if (!picture.HasPixels() || !picture.ToOneBit()) return 0;
    picture.FlipHorizontal();
    picture.FlipVertical();
    picture.Inverse();
    KitRect area(-3, 2, static_cast<short>(picture.Width() / 2), static_cast<short>(picture.Height() + 1));
    QDBitmapSelection part;
    part.CopyRect(picture, area);
    picture.Resize(static_cast<short>(picture.Width() / 2 + 1), 3);
    QDWriteFile counter;
    picture.WriteData(counter, COMPRESSION_NONE);
    return 0;
}
