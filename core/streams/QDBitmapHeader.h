// The 20-byte stored header of a bitmap: flags, bits per pixel,
// width and height (16-bit, little-endian as the desktop's memory order),
// two padding bytes, the colour word and four padding bytes, and four bytes
// that once held part of the pixel pointer (written as zeros, ignored when
// read). Flag bit 7 in a stored header announces a compression flag byte.
#pragma once

struct KitBitmap;

namespace qdbitmap {

constexpr int kHeaderSize = 20;
constexpr unsigned char kCompressedFlag = 0x80;
constexpr unsigned char kRefusedFlag = 0x40;

void PackHeader(const KitBitmap& bitmap, unsigned char flags, unsigned char (&header)[kHeaderSize]);
void UnpackHeader(const unsigned char (&header)[kHeaderSize], KitBitmap& bitmap);
// Signed 16-bit dimensions of a stored header.
int StoredWidth(const unsigned char (&header)[kHeaderSize]);
int StoredHeight(const unsigned char (&header)[kHeaderSize]);
// Bytes of pixel data: two a pixel for a 16-bit bitmap; one bit a pixel,
// (width + 7) / 8 a row, for every other depth.
long long PixelBytes(int width, int height, int bitsPerPixel = 1);

} // namespace qdbitmap
