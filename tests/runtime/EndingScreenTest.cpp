#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/EndingScreen.h"
#include "toolkit/kit/KitScreen.h"

namespace ending_screen_tests {

// The ending frame is white except where the picture lies, and the picture
// is the one the file copy hands out.
TEST(EndingScreen, PictureSitsInAWhiteFrame) {
    std::vector<uint16_t> frame(kEndingFrameWidth * kEndingFrameHeight, 0x1234);
    SetEndingScreen(frame.data());
    const uint16_t* picture = EndingScreenPicture();
    bool inked = false;
    for (int y = 0; y < kEndingFrameHeight; ++y)
        for (int x = 0; x < kEndingFrameWidth; ++x) {
            const bool inside = y >= 248 && y <= 279 && x >= 74 && x <= 246;
            const uint16_t px = frame[y * kEndingFrameWidth + x];
            if (!inside) {
                ASSERT_EQ(px, 0xFFFF) << x << "," << y;
                continue;
            }
            ASSERT_EQ(px, picture[(y - 248) * kEndingPictureWidth + x - 74]) << x << "," << y;
            inked |= px != 0xFFFF;
        }
    EXPECT_TRUE(inked);

    std::vector<unsigned char> file(kEndingPictureBytes + 2, 0);
    SetEndingScreenFile(file.data());
    EXPECT_EQ(std::memcmp(file.data(), picture, kEndingPictureBytes), 0);
    EXPECT_EQ(file[kEndingPictureBytes], 0);
    unsigned char a = 7, b = 8;
    EXPECT_EQ(EndingScreenFile::Read(&a, &b), 0);
    EXPECT_EQ(a, 7);
}

std::vector<unsigned char> rawPicture(uint16_t w, uint16_t h, unsigned char fill) {
    std::vector<unsigned char> raw(4 + kModulePictureBytes, fill);
    std::memcpy(raw.data(), &w, 2);
    std::memcpy(raw.data() + 2, &h, 2);
    return raw;
}

// The module picture is 159 x 65 whatever comes: a raw picture of another
// size is not copied, and the modes invert or frame it.
TEST(EndingScreen, ModulePictureModes) {
    std::vector<unsigned char> bits(kModulePictureBytes, 0x55);
    KitBitmap bitmap;
    bitmap.data = bits.data();
    bitmap.flags = 9;
    const auto zeros = rawPicture(159, 65, 0);
    BitmapToKitBitmap(&bitmap, zeros.data(), 1);
    EXPECT_EQ(bitmap.flags, 0);
    EXPECT_EQ(bitmap.bitsPerPixel, 1);
    EXPECT_EQ(bitmap.width, 159);
    EXPECT_EQ(bitmap.height, 65);
    EXPECT_EQ(bitmap.colorWord, 0u);
    EXPECT_EQ(bits, std::vector<unsigned char>(kModulePictureBytes, 0xFF));

    const auto wrong = rawPicture(160, 65, 0x33);
    BitmapToKitBitmap(&bitmap, wrong.data(), 0);
    EXPECT_EQ(bits, std::vector<unsigned char>(kModulePictureBytes, 0));
    BitmapToKitBitmap(&bitmap, nullptr, 0);
    EXPECT_EQ(bits, std::vector<unsigned char>(kModulePictureBytes, 0));

    BitmapToKitBitmap(&bitmap, zeros.data(), 2);
    EXPECT_EQ(bits[0], 0xAA);
    EXPECT_EQ(bits[19], 0xAA);
    EXPECT_EQ(bits[64 * 20 + 7], 0xAA);
    EXPECT_EQ(bits[1 * 20], 0);
    EXPECT_EQ(bits[2 * 20], 0x80);
    EXPECT_EQ(bits[2 * 20 + 19], 0x02);
    EXPECT_EQ(bits[62 * 20 + 19], 0x02);
    EXPECT_EQ(bits[63 * 20], 0);
}

} // namespace ending_screen_tests
