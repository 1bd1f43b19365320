/*
 * Draws a 16-bit picture from a letter grid at compile time, so that at run time it is only
 * copied: row by row into the middle of a white frame, or whole into a buffer. Separately, it
 * fills a caller's one-bit bitmap from raw bytes, with optional inversion or a dotted frame. No
 * function here allocates memory, so the buffers passed in must already have the full size.
 */
#include "runtime/EndingScreen.h"

#include <array>
#include <cstring>

#include "toolkit/kit/KitScreen.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kInk = 0x18B5;   // deep blue
constexpr uint16_t kRule = 0x8C71;  // grey line under the name

// The product name in a 5 x 7 letter grid, each cell drawn 3 wide and 4 high.
constexpr const char* kLetters[8][7] = {
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},  // N
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
};
constexpr int kCellW = 3, kCellH = 4, kGap = 3;
constexpr int kLetterW = 5 * kCellW;
// 8 * 15 + 7 * 3 = 141 pixels, which leaves a left margin of (173 - 141) / 2 = 16.
constexpr int kTextW = 8 * kLetterW + 7 * kGap;
constexpr int kLeft = (kEndingPictureWidth - kTextW) / 2;
constexpr int kTop = 1;
// 1 + 28 + 1 = 30: the letters fill rows 1 to 28, row 29 stays white, and row 31 remains below the
// line. A taller cell would push the line out of the 32 rows.
constexpr int kRuleRow = kTop + 7 * kCellH + 1;

using Picture = std::array<uint16_t, kEndingPictureWidth * kEndingPictureHeight>;

constexpr Picture drawPicture() {
    Picture p{};
    for (uint16_t& px : p)
        px = kWhite;
    for (int letter = 0; letter < 8; ++letter) {
        const int x0 = kLeft + letter * (kLetterW + kGap);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (kLetters[letter][row][col] != '#')
                    continue;
                for (int dy = 0; dy < kCellH; ++dy)
                    for (int dx = 0; dx < kCellW; ++dx)
                        p[(kTop + row * kCellH + dy) * kEndingPictureWidth + x0 + col * kCellW + dx] = kInk;
            }
    }
    for (int x = kLeft; x < kLeft + kTextW; ++x)
        p[kRuleRow * kEndingPictureWidth + x] = kRule;
    return p;
}

constexpr Picture kEndingPicture = drawPicture();
static_assert(sizeof(kEndingPicture) == kEndingPictureBytes);

} // namespace

const uint16_t* EndingScreenPicture() { return kEndingPicture.data(); }

void SetEndingScreen(void* frame) {
    auto* bytes = static_cast<unsigned char*>(frame);
    std::memset(bytes, 0xFF, kEndingFrameBytes);
    constexpr int rowBytes = kEndingPictureWidth * 2;
    // The target offset counts bytes, hence the factors of 2, while data() counts 16-bit pixels.
    // Row 0 lands at 248 * 640 + 148 = 158,868.
    for (int r = 0; r < kEndingPictureHeight; ++r)
        std::memcpy(bytes + (kEndingPictureTop + r) * kEndingFrameWidth * 2 + kEndingPictureLeft * 2,
                    kEndingPicture.data() + r * kEndingPictureWidth, rowBytes);
}

void SetEndingScreenFile(void* buffer, ...) { std::memcpy(buffer, kEndingPicture.data(), kEndingPictureBytes); }

int EndingScreenFile::Read(unsigned char*, unsigned char*) { return 0; }

void BitmapToKitBitmap(KitBitmap* bitmap, const unsigned char* raw, int mode) {
    bitmap->flags = 0;
    bitmap->bitsPerPixel = 1;
    bitmap->width = kModulePictureWidth;
    bitmap->height = kModulePictureHeight;
    bitmap->colorWord = 0;
    auto* bits = static_cast<unsigned char*>(bitmap->data);
    // Without a buffer the header fields are still set, but no pixels are written.
    if (!bits)
        return;
    // Copied out rather than read through a cast, since raw need not be aligned for 16-bit access.
    // The sizes are taken in the machine's own byte order.
    uint16_t size[2] = {0, 0};
    if (raw)
        std::memcpy(size, raw, sizeof size);
    if (raw && size[0] == kModulePictureWidth && size[1] == kModulePictureHeight) {
        const unsigned char* from = raw + sizeof size;
        for (int i = 0; i < kModulePictureBytes; ++i)
            bits[i] = mode == 1 ? static_cast<unsigned char>(from[i] ^ 0xFF) : from[i];
    } else {
        // The caller shows the picture whatever came: a blank one then.
        std::memset(bits, 0, kModulePictureBytes);
    }
    // The frame is also drawn on a blank picture. 0xAA sets the even columns of the first and last
    // rows, replacing what was there; the loop sets only the two edge pixels of even rows and
    // keeps the rest. Column 158 is bit 0x02 of byte 19, because 158 = 19 * 8 + 6 counted from the
    // high bit.
    if (mode == 2) {
        std::memset(bits, 0xAA, kModulePictureRowBytes);
        std::memset(bits + (kModulePictureHeight - 1) * kModulePictureRowBytes, 0xAA, kModulePictureRowBytes);
        for (int row = 2; row <= 62; row += 2) {
            bits[row * kModulePictureRowBytes] |= 0x80;
            bits[row * kModulePictureRowBytes + 19] |= 0x02;
        }
    }
}
