/*
 * Clears the 16-bit pixels and turns single rows of them into 24-bit ones.
 */
#include "host/BufferScreen.h"

#include <algorithm>

BufferScreen::BufferScreen(KitRect& r) : L16Screen(r), width(r.Width()), height(r.Height()) {}

void BufferScreen::Clear() { std::fill(Pixels(), Pixels() + static_cast<size_t>(width) * height, uint16_t{0}); }

std::vector<unsigned char> BufferScreen::GetScanLine(int row) {
    std::vector<unsigned char> out;
    if (row < 0 || row >= height) return out;
    out.reserve(static_cast<size_t>(width) * 3);
    const uint16_t* p = Pixels() + static_cast<size_t>(row) * width;
    for (int x = 0; x < width; ++x) {
        const uint16_t c = p[x];
        // Scaling alone would make white 248, 248, 248.
        if (c == 0xFFFF) {
            out.insert(out.end(), {255, 255, 255});
            continue;
        }
        const int red = c >> 11, green = (c >> 5) & 63, blue = c & 31;
        out.push_back(static_cast<unsigned char>(blue * 8));
        // Dropping the lowest bit leaves green in steps of 8 like the others: 33 gives 132, then
        // 128.
        out.push_back(static_cast<unsigned char>((green * 4) & ~7));
        out.push_back(static_cast<unsigned char>(red * 8));
    }
    return out;
}

// Counts the 16-bit row, not GetScanLine's: width 6 gives 12, not 18.
int BufferScreen::GetBytesPerRow() const { return (width * 2 + 3) & ~3; }
