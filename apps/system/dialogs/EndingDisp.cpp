/*
 * Shows a picture across a 320 x 528 window by way of one bitmap button, and builds the default
 * picture in memory the first time it is asked for.
 */
#include "apps/system/dialogs/EndingDisp.h"

#include <array>
#include <cstddef>

#include "core/KitBitmap.h"
#include "toolkit/kit/KitBitmapButton.h"

EndingDisp::EndingDisp(KitBitmap* picture) : KitWindow(KitRect(0, 0, 320, 528), 16) {
    Resize(KitRect(0, 0, 320, 528));
    KitRect r(0, 0, 320, 528);
    Add(new KitBitmapButton(r, picture, 0, 0x80, 12, 1), 0);
}

const KitBitmap* QD_Bdisp_GraphicGetPointer() {
    // A dark band with a light border: the pixels are the system's own.
    static std::array<unsigned short, 173 * 32> pixels = [] {
        std::array<unsigned short, 173 * 32> p{};
        // The border is two pixels wide: columns 0, 1, 171 and 172 and rows 0, 1, 30 and 31.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 173; ++x)
                p[static_cast<size_t>(y * 173 + x)] = (x < 2 || y < 2 || x > 170 || y > 29) ? 0xFFFF : 0x18C3;
        return p;
    }();
    // Static like its pixels, so the returned address stays valid between calls.
    static KitBitmap picture = KitConstBitmap16(pixels.data(), 173, 32, 0x0001);
    return &picture;
}
