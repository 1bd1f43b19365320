// An off-screen 16-bit toolkit screen that the rich-text writer draws a
// widget into, and whose rows it reads back as 24-bit pixels. Its width
// must be even, so that a row holds exactly width x 2 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/kit/L16Screen.h"

class BufferScreen : public L16Screen {
public:
    explicit BufferScreen(KitRect& r);

    void Clear();
    // One row as blue, green, red bytes; empty outside the screen. White
    // stays 255, 255, 255; other colours scale their 5 and 6 bits up.
    std::vector<unsigned char> GetScanLine(int row);
    // width x 2 rounded up to a multiple of 4.
    int GetBytesPerRow() const;

    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
};
