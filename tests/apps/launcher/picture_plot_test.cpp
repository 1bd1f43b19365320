#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "apps/shared/Q2dFileIO.h"
#include "apps/shared/Q2dFormat.h"
#include "core/storage/StorageTestSupport.h"

namespace picture_plot_test {

using Bytes = std::vector<unsigned char>;

uint32_t be32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A picture-plot application's blocks: a 20 x 10 picture of `count`
// pictures, 10 data bytes, 5 settings bytes, patterned 3D block and times.
Q2dPlotBlocks Blocks(int count) {
    Q2dPlotBlocks b;
    b.flags = 0x0009;
    std::memcpy(b.pictureHeader, "0100", 4);
    b.pictureHeader[7] = 10;  // L, the data area's length
    b.pictureHeader[11] = 20;
    b.pictureHeader[13] = 10;
    b.pictureHeader[27] = static_cast<unsigned char>(count);
    b.data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (size_t i = 0; i < Q2dPlotBlocks::k3DBlock; ++i) b.block3D[i] = static_cast<unsigned char>(i);
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 12; ++i) b.times[t].b[i] = static_cast<unsigned char>(0x40 + 12 * t + i);
    b.settings = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    return b;
}

void ExpectSameBlocks(const Q2dPlotBlocks& a, const Q2dPlotBlocks& b, bool times) {
    EXPECT_EQ(a.flags, b.flags | 0x8000);
    EXPECT_EQ(0, std::memcmp(a.pictureHeader, b.pictureHeader, 32));
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(0, std::memcmp(a.block3D, b.block3D, Q2dPlotBlocks::k3DBlock));
    EXPECT_EQ(a.settings, b.settings);
    EXPECT_EQ(a.timeCount, times ? 2 : 0);
    if (times) {
        for (int t = 0; t < 2; ++t) EXPECT_EQ(0, std::memcmp(a.times[t].b, b.times[t].b, 12));
    }
}

// Guards the picture-plot layout: block order and the lengths in the
// headers agree with the bytes written, for a sequence and a single
// picture, and the blocks read back unchanged.
TEST(PicturePlotFile, LayoutAndRoundTrip) {
    struct Case {
        int count;
        bool sequence;
    };
    for (const Case c : {Case{3, true}, Case{30, true}, Case{0, false}, Case{31, false}}) {
        SCOPED_TRACE(c.count);
        const Q2dPlotBlocks in = Blocks(c.count);
        viewwindowdata vw;
        vw.xlog = 1;
        Bytes file;
        ASSERT_TRUE(BuildPicturePlotFile(in, vw, file));
        const size_t body = 152 + 42 + 380 + (c.sequence ? 44 : 0) + 13;
        EXPECT_EQ(file.size(), 32 + body);
        EXPECT_EQ(be32(file, 32 + 16), body);
        EXPECT_EQ(file[32 + 22], 0x80);
        EXPECT_EQ(file[32 + 23], 0x09);
        EXPECT_EQ(be32(file, 32 + 24 + 4 * 0), 42u);
        EXPECT_EQ(be32(file, 32 + 24 + 4 * 3), 380u);
        EXPECT_EQ(be32(file, 32 + 24 + 4 * 7), c.sequence ? 44u : 0u);
        EXPECT_EQ(be32(file, 32 + 24 + 4 * 15), 13u);
        // The view window with linear axes, then the 3D block unchanged.
        EXPECT_EQ(file[226 + 140], 0);
        EXPECT_EQ(file[226 + 148 + 5], 5);
        const size_t settings = 596 + 10 + (c.sequence ? 44 : 0);
        EXPECT_EQ(Bytes(file.begin() + settings, file.begin() + settings + 8),
                  (Bytes{'0', '1', '0', '0', 5, 0, 0, 0}));
        Q2dPlotBlocks out;
        EXPECT_EQ(RecallPictureFileDataFromImage(file.data(), file.size(), c.sequence ? 0 : -1, out), 0);
        ExpectSameBlocks(out, in, c.sequence);
        // A single picture is not a sequence.
        if (!c.sequence) { EXPECT_EQ(RecallPictureFileDataFromImage(file.data(), file.size(), 0, out), 32); }
    }
}

// Guards reading a damaged file: lengths are checked against the file, a
// short 3D block ends the read without error, a bad picture size is 95.
TEST(PicturePlotFile, DamagedFiles) {
    Bytes file;
    ASSERT_TRUE(BuildPicturePlotFile(Blocks(3), viewwindowdata(), file));
    Q2dPlotBlocks out;
    struct Case {
        size_t keep;
        int result;
        size_t settings;
    };
    for (const Case c : {Case{216 + 5, -2, 0}, Case{226 + 148 + 100, 0, 0}, Case{606 + 10, -2, 0},
                         Case{file.size() - 1, -2, 0}, Case{file.size(), 0, 5}, Case{20, 32, 0}}) {
        SCOPED_TRACE(c.keep);
        EXPECT_EQ(RecallPictureFileDataFromImage(file.data(), c.keep, 0, out), c.result);
        EXPECT_EQ(out.settings.size(), c.settings);
    }
    Bytes huge = file;
    huge[32 + 152 + 4] = 0x7F;  // data length far past the end
    EXPECT_EQ(RecallPictureFileDataFromImage(huge.data(), huge.size(), 0, out), -2);
    EXPECT_TRUE(out.data.empty());
    Bytes settings = file;
    settings[32 + 24 + 4 * 15] = 0x10;  // settings slot past the end
    EXPECT_EQ(RecallPictureFileDataFromImage(settings.data(), settings.size(), 0, out), -2);
    Bytes wide = file;
    wide[32 + 152 + 10] = 0x03;  // 788 pixels wide
    EXPECT_EQ(RecallPictureFileDataFromImage(wide.data(), wide.size(), 0, out), 95);
}

// Guards the store and read on the drive.
class PicturePlotDrive : public storagetest::Drive {};

TEST_F(PicturePlotDrive, StoreAndReadBack) {
    Q2dFileIO io;
    const auto path = storagetest::D("Plot\\run.q2k");
    const Q2dPlotBlocks in = Blocks(4);
    ASSERT_EQ(io.StorePictureFile(path.data(), in, viewwindowdata()), 0);
    Q2dPlotBlocks out;
    ASSERT_EQ(io.RecallPictureFileData(path.data(), out, 1), 0);
    ExpectSameBlocks(out, in, true);
    int dataLength = 0, settingsLength = 0;
    EXPECT_EQ(io.GetPictureNum(path.data(), dataLength, settingsLength), 4);
    EXPECT_EQ(dataLength, 10);
    EXPECT_EQ(settingsLength, 13);
    EXPECT_EQ(io.RecallPictureFileData(storagetest::D("Plot\\none.q2k").data(), out, 1), 146);
}

} // namespace picture_plot_test
