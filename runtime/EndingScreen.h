// The ending screen (what the display shows when the system powers off: a
// white screen with the built-in picture in the middle) and the module
// picture of the version details, a 159 x 65 one-bit bitmap.
#pragma once

#include <cstdint>

struct KitBitmap;

constexpr int kEndingPictureWidth = 173;
constexpr int kEndingPictureHeight = 32;
constexpr int kEndingPictureBytes = kEndingPictureWidth * kEndingPictureHeight * 2;  // 11,072
constexpr int kEndingFrameWidth = 320;
constexpr int kEndingFrameHeight = 528;
constexpr int kEndingFrameBytes = kEndingFrameWidth * kEndingFrameHeight * 2;  // 337,920
constexpr int kEndingPictureLeft = 74;
constexpr int kEndingPictureTop = 248;

// The built-in picture, row by row, 16-bit pixels.
const uint16_t* EndingScreenPicture();

// Paints the ending frame (320 x 528 16-bit pixels): white, the picture at
// column 74, row 248.
void SetEndingScreen(void* frame);
// Copies the picture's 11,072 bytes into buffer.
void SetEndingScreenFile(void* buffer, ...);

// The stored choice of ending screen: there is none, the built-in picture
// is always shown. Answers 0 and leaves both buffers as they are.
struct EndingScreenFile {
    static int Read(unsigned char* picture, unsigned char* extra);
};

constexpr int kModulePictureWidth = 159;
constexpr int kModulePictureHeight = 65;
constexpr int kModulePictureRowBytes = 20;
constexpr int kModulePictureBytes = kModulePictureHeight * kModulePictureRowBytes;  // 1,300

// Makes bitmap a 159 x 65 one-bit picture over its own buffer (which must
// hold 1,300 bytes) from raw (16-bit width and height, then the rows):
// mode 1 inverts the bits, mode 2 adds a dotted frame. A raw picture that is
// missing or not 159 x 65 leaves the picture blank.
void BitmapToKitBitmap(KitBitmap* bitmap, const unsigned char* raw, int mode);
