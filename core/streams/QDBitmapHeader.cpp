/*
 * Converts a KitBitmap's fields to and from their stored header byte by byte, so the layout
 * depends neither on struct padding nor on the host's byte order. The caller of PackHeader
 * supplies the flags byte, and UnpackHeader leaves the pixel pointer null for its caller to set.
 */
#include "core/streams/QDBitmapHeader.h"

#include <cstring>

#include "core/KitBitmap.h"

namespace qdbitmap {

void PackHeader(const KitBitmap& bitmap, unsigned char flags, unsigned char (&header)[kHeaderSize]) {
    std::memset(header, 0, sizeof header);
    header[0] = flags;
    header[1] = bitmap.bitsPerPixel;
    header[2] = static_cast<unsigned char>(bitmap.width);
    header[3] = static_cast<unsigned char>(bitmap.width >> 8);
    header[4] = static_cast<unsigned char>(bitmap.height);
    header[5] = static_cast<unsigned char>(bitmap.height >> 8);
    for (int i = 0; i < 4; ++i) header[8 + i] = static_cast<unsigned char>(bitmap.colorWord >> (8 * i));
}

void UnpackHeader(const unsigned char (&header)[kHeaderSize], KitBitmap& bitmap) {
    bitmap.flags = header[0];
    bitmap.bitsPerPixel = header[1];
    bitmap.width = static_cast<unsigned short>(header[2] | (header[3] << 8));
    bitmap.height = static_cast<unsigned short>(header[4] | (header[5] << 8));
    bitmap.colorWord = 0;
    for (int i = 0; i < 4; ++i) bitmap.colorWord |= static_cast<uint32_t>(header[8 + i]) << (8 * i);
    bitmap.data = nullptr;
}

int StoredWidth(const unsigned char (&header)[kHeaderSize]) {
    // The cast to short turns stored bytes FF FF into -1, where UnpackHeader gives 65535.
    return static_cast<short>(header[2] | (header[3] << 8));
}

int StoredHeight(const unsigned char (&header)[kHeaderSize]) {
    return static_cast<short>(header[4] | (header[5] << 8));
}

long long PixelBytes(int width, int height, int bitsPerPixel) {
    if (bitsPerPixel == 16) return 2LL * width * height;
    // Rows are padded to whole bytes: 10 pixels take (10 + 7) / 8 = 2 bytes, so 5 rows take 10.
    return static_cast<long long>((width + 7) / 8) * height;
}

} // namespace qdbitmap
