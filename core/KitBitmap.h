// The picture record that the toolkit draws and the streams read and write:
// its size, depth, flags and pixels. Plain values, copied freely; owning
// the pixels or not is a flag.
#pragma once

#include <cstdint>

struct KitBitmap {
    enum : unsigned char { NotOwned = 0x20, Transparent = 0x10, ScreenPixels = 0x40, RunLength = 0x01 };
    unsigned char flags = 0;
    unsigned char bitsPerPixel = 0;
    unsigned short width = 0;
    unsigned short height = 0;
    uint32_t colorWord = 0;
    void* data = nullptr;
};

// Records over constant picture data (not owned): 16-bit screen pixels
// with a transparent colour, or one bit a pixel drawn in one colour.
constexpr KitBitmap KitConstBitmap16(const unsigned short* px, int w, int h, unsigned short clear = 0x0410) {
    KitBitmap b;
    b.flags = KitBitmap::ScreenPixels | KitBitmap::NotOwned;
    b.bitsPerPixel = 16;
    b.width = (unsigned short)w;
    b.height = (unsigned short)h;
    b.colorWord = clear;
    b.data = (void*)px;
    return b;
}
constexpr KitBitmap KitConstBitmap1(const unsigned char* bits, int w, int h, unsigned short colour) {
    KitBitmap b;
    b.flags = KitBitmap::NotOwned;
    b.bitsPerPixel = 1;
    b.width = (unsigned short)w;
    b.height = (unsigned short)h;
    b.colorWord = colour;
    b.data = (void*)bits;
    return b;
}
