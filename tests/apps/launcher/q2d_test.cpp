/*
 * Checks that pictures survive a round trip through the q2d format and that damaged input gets
 * fixed error numbers. The format tests build a file in memory from a computed pixel pattern, read
 * it back and compare single pixels; bad files are made by changing or cutting a good one. The
 * drive tests go through Q2dFileIO with the kit's frame buffer as the source, so the buffer must
 * be filled before a store. The last test stands apart and checks the button number that ClearAll
 * returns.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "MessageWindowUser.h"
#include "apps/shared/Q2dBlocks.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/shared/Q2dFormat.h"
#include "core/storage/StorageTestSupport.h"
#include "support/FifoWatchdog.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ClearAll.h"

namespace q2d_test {

using storagetest::D;
using Bytes = std::vector<unsigned char>;

// Reads four bytes, highest first, with no bounds check, so at + 3 must lie inside b. The casts
// come before the shifts because a byte promotes to signed int, where a value of 0x80 or more
// would be shifted into the sign bit.
uint32_t be32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A w x h picture whose pixel (x, y) is x * 64 + y (distinct, not white).
std::vector<uint16_t> Gradient(int w, int h) {
    // Widening w first makes the product a size_t multiplication instead of an int one.
    std::vector<uint16_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = static_cast<uint16_t>(x * 64 + y);
    return px;
}

// A null vw builds a file without a view window. The result is tested with EXPECT because ASSERT
// cannot be used in a function that returns a value, so a failed build still returns whatever file
// holds.
Bytes Build(int w, int h, const std::vector<uint16_t>& px, const viewwindowdata* vw) {
    Q2dCapture c;
    c.width = w;
    c.height = h;
    c.pixels = px.data();
    // Rectangle corners are inclusive, hence the - 1: a width of 40 spans columns 0 to 39.
    c.screen = KitRect(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 1));
    c.viewWindow = vw;
    Bytes file;
    EXPECT_TRUE(BuildQ2dFile(c, file));
    return file;
}

// Owns the pixels that a recall hands over and frees them as a uint16_t array; null is fine when
// the recall failed. Do not copy a Picture, since both copies would free the same array. At checks
// no bounds and takes the bitmap's width as the row stride.
struct Picture {
    KitBitmap bitmap;
    ~Picture() { delete[] static_cast<uint16_t*>(bitmap.data); }
    uint16_t At(int x, int y) const { return static_cast<uint16_t*>(bitmap.data)[y * bitmap.width + x]; }
};

// Guards the layout: the sizes in the common header, the body header, the
// length slot and the data record agree, and the header protection undoes.
TEST(Q2dFormat, ACaptureWithViewWindowHasTheStatedSizes) {
    const auto px = Gradient(40, 30);
    viewwindowdata vw;
    // Fills the 132 bytes with 0 to 131, all different, so a swapped or shifted byte shows up in
    // the comparisons below.
    for (int i = 0; i < 11; ++i)
        for (int b = 0; b < 12; ++b)
            vw.values[i].b[b] = static_cast<unsigned char>(i * 12 + b);
    vw.xlog = 1;
    const Bytes file = Build(40, 30, px, &vw);
    // c is the length of the compressed stream, which starts at 220 after its own four-byte
    // length. The total is 32 (common header) + 152 (body header) + 32 (picture header) + 4 + c +
    // 148 (view window) = 368 + c.
    const uint32_t c = be32(file, 216);
    ASSERT_EQ(file.size(), 368 + c);
    unsigned char header[32];
    std::memcpy(header, file.data(), 32);
    // Starts at 9 so that the zeros expected below prove the call wrote both results. The header
    // is a copy because the call undoes the protection in place, and the file is still needed in
    // its protected form.
    int checks[2] = {9, 9};
    ReverseAngoukaHederProtect(header, checks);
    EXPECT_EQ(std::memcmp(header, "KORAX\xFF\xFF\xFFq2d", 11), 0);
    EXPECT_EQ(checks[0], 0);
    EXPECT_EQ(checks[1], 0);
    EXPECT_EQ(uint32_t(header[22]) << 24 | uint32_t(header[23]) << 16 | uint32_t(header[24]) << 8 | header[25],
              file.size());
    EXPECT_NE(std::memcmp(file.data(), "KORAX", 5), 0) << "protected";
    EXPECT_EQ(std::memcmp(&file[32], "CC0100KORAX", 11), 0);
    // The body length leaves out the 32-byte common header: 368 + c - 32 = 336 + c.
    EXPECT_EQ(be32(file, 48), 336 + c);
    // Bit 0x0001 announces a picture and bit 0x0008 a view window.
    EXPECT_EQ(file[54] << 8 | file[55], 0x0009);
    // Counts the 32-byte picture header, the 4-byte record length and the stream. The view
    // window's 148 bytes have their own slot, 12 bytes further on.
    EXPECT_EQ(be32(file, 56), 36 + c);
    EXPECT_EQ(be32(file, 56 + 12), 148u);
    EXPECT_EQ(be32(file, 188), 4 + c);
    // The view window: exponent words swapped, the log bytes, 0xFF fill.
    const size_t v = 220 + c;
    // The length leaves out the first 8 bytes of the 148-byte block: 132 bytes of values and 8
    // bytes that begin with the log settings.
    EXPECT_EQ(be32(file, v + 4), 140u);
    // The first value's last two bytes were 10 and 11 in memory and stand in the file as 11 and
    // 10. The memcmp at the end of the test shows that reading swaps them back.
    EXPECT_EQ(file[v + 8 + 10], 11);
    EXPECT_EQ(file[v + 8 + 11], 10);
    EXPECT_EQ(file[v + 140], 1);
    EXPECT_EQ(file[v + 147], 0xFF);

    Picture p;
    viewwindowdata back;
    ASSERT_EQ(RecallPictureFileMain(file.data(), file.size(), -1, 1, KitRect(0, 0, 319, 527), 0, &p.bitmap, &back),
              0);
    EXPECT_EQ(p.bitmap.bitsPerPixel, 16);
    EXPECT_EQ(p.bitmap.width, 40);
    EXPECT_EQ(p.At(39, 29), px[29 * 40 + 39]);
    EXPECT_EQ(back.present, 1);
    EXPECT_EQ(back.xlog, 1);
    EXPECT_EQ(back.ylog, 0);
    EXPECT_EQ(std::memcmp(back.values, vw.values, sizeof vw.values), 0);
}

// Guards the crop, the reduction and the fade against the stated pixels.
TEST(Q2dFormat, CropScaleAndFade) {
    // Mode 0 crops about the centre: 528 columns into 320 leaves 208 over, 104 on each side.
    const auto wide = Gradient(528, 320);
    const Bytes file = Build(528, 320, wide, nullptr);
    Picture centred;
    ASSERT_EQ(RecallPictureFileMain(file.data(), file.size(), -1, 0, KitRect(0, 0, 319, 527), 0, &centred.bitmap,
                                    nullptr),
              0);
    EXPECT_EQ(centred.bitmap.width, 320);
    EXPECT_EQ(centred.bitmap.height, 320);
    EXPECT_EQ(centred.At(0, 5), wide[5 * 528 + 104]) << "columns 104..423";

    const auto tall = Gradient(320, 528);
    const Bytes tallFile = Build(320, 528, tall, nullptr);
    Picture half;
    ASSERT_EQ(RecallPictureFileMain(tallFile.data(), tallFile.size(), -1, 2, KitRect(0, 0, 319, 527), 0,
                                    &half.bitmap, nullptr),
              0);
    EXPECT_EQ(half.bitmap.width, 160);
    EXPECT_EQ(half.bitmap.height, 264);
    EXPECT_EQ(half.At(0, 0), tall[0]);
    // Reduced pixel (1, 1) is the average of source columns 1 to 2 and rows 1 to 2, taken per
    // colour channel and rounded down. The sources are 65, 129, 66 and 130: green sums to 12 and
    // gives 3, blue sums to 6 and gives 1, so the result is 3 << 5 | 1 = 97.
    int r = 0, g = 0, b = 0;
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x) {
            const uint16_t c = tall[y * 320 + x];
            r += c >> 11 & 31, g += c >> 5 & 63, b += c & 31;
        }
    EXPECT_EQ(half.At(1, 1), (r / 4) << 11 | (g / 4) << 5 | (b / 4));

    const std::vector<uint16_t> black(4, 0x0000);
    const Bytes blackFile = Build(2, 2, black, nullptr);
    // The percentage moves a pixel towards white. Half of the channel maxima 31, 63 and 31,
    // rounded down, is 15, 31 and 15, which packs to 0x7BEF.
    for (auto [percent, expected] : {std::pair{100, 0xFFFF}, std::pair{50, 0x7BEF}, std::pair{0, 0x0000}}) {
        Picture faded;
        ASSERT_EQ(RecallPictureFileMain(blackFile.data(), blackFile.size(), -1, 1, KitRect(0, 0, 1, 1), percent,
                                        &faded.bitmap, nullptr),
                  0);
        EXPECT_EQ(faded.At(1, 1), expected) << percent;
    }
    EXPECT_EQ(MakeSemiTransColor(0x0000, 0xFFFF, 100), 0xFFFF);
    EXPECT_EQ(MakeSemiTransColor(0x0000, 0xFFFF, 0), 0x0000);
}

// Guards the readers of outside input: each damaged field gives its error
// number and never a read past the file or a partial picture.
TEST(Q2dFormat, DamagedFilesGiveTheirErrorNumbers) {
    const auto px = Gradient(20, 10);
    const Bytes good = Build(20, 10, px, nullptr);
    // Takes its own copy of the file; index -1 asks for a one-picture file, as opposed to an entry
    // of a sequence.
    auto recall = [](Bytes f, int index = -1) {
        Picture p;
        const int rc = RecallPictureFileMain(f.data(), f.size(), index, 1, KitRect(0, 0, 319, 527), 0, &p.bitmap,
                                             nullptr);
        // A failed recall must leave the bitmap without data, so a caller never gets half a
        // picture to show or free.
        if (rc) {
            EXPECT_EQ(p.bitmap.data, nullptr);
        }
        return rc;
    };
    // Starts from the good file on every call, so exactly one byte is replaced and an error can be
    // traced to that field.
    auto with = [&](size_t at, unsigned char v) {
        Bytes f = good;
        f[at] = v;
        return f;
    };
    EXPECT_EQ(recall(good), 0);
    EXPECT_EQ(recall(Bytes(good.begin(), good.begin() + 20)), 32) << "short header";
    EXPECT_EQ(recall(with(0, good[0] ^ 1)), 32) << "magic";
    EXPECT_EQ(recall(good, 0), 32) << "a one-picture file read as a sequence";
    EXPECT_EQ(recall(with(55, 0x08)), 95) << "no picture flag";
    // The width is two bytes, high byte first: 20 is 0x0014, and setting its high byte to 3 gives
    // 0x0314 = 788.
    EXPECT_EQ(recall(with(194, 0x03)), 95) << "width 0x0314 > 528";
    EXPECT_EQ(recall(with(197, 0)), 95) << "height 0";
    EXPECT_EQ(recall(with(188, 0x7F)), 95) << "data length past the file";
    EXPECT_EQ(recall(with(216, 0x40)), 95) << "record length past the data";
    EXPECT_EQ(recall(Bytes(good.begin(), good.end() - 3)), 95) << "cut stream";
    EXPECT_EQ(recall(with(good.size() - 5, good[good.size() - 5] ^ 0x55)), 95) << "damaged stream";
    // A view window announced but missing.
    Bytes announced = with(55, 0x09);
    EXPECT_EQ(recall(announced), 95);
    int dataLength = 0, settingsLength = 0;
    EXPECT_EQ(PictureNumFromImage(good.data(), good.size(), dataLength, settingsLength), 0);
    EXPECT_EQ(static_cast<uint32_t>(dataLength), be32(good, 188));
    // Only the count byte differs. A count of 31 is answered with 0, like the 0xFF of a
    // one-picture file, while 2 is returned as it stands.
    Bytes many = with(211, 31);
    EXPECT_EQ(PictureNumFromImage(many.data(), many.size(), dataLength, settingsLength), 0);
    Bytes two = with(211, 2);
    EXPECT_EQ(PictureNumFromImage(two.data(), two.size(), dataLength, settingsLength), 2);
}

// Guards the block readers' answers: a null argument, a short or wrongly
// signed block, an absent block and a stream that does not inflate within
// the buffer are told apart, and the headers read back as written.
TEST(Q2dBlocks, ReadersTellTheirFailuresApart) {
    const auto px = Gradient(20, 10);
    const viewwindowdata window = viewwindowdata();
    const Bytes plain = Build(20, 10, px, nullptr);
    const Bytes withWindow = Build(20, 10, px, &window);

    q2d::CommonHeader common;
    EXPECT_EQ(ReadCommonHeader(nullptr, 0, &common), -1);
    // The common header takes 32 bytes, so 31 is the longest input that is still too short. The
    // sizes 183 and 215 below test the ends of the next two headers in the same way.
    EXPECT_EQ(ReadCommonHeader(plain.data(), 31, &common), -2);
    EXPECT_EQ(ReadCommonHeaderQ2K(plain.data(), plain.size(), &common), -2) << "a one-picture file";
    ASSERT_EQ(ReadCommonHeader(plain.data(), plain.size(), &common), 0);
    EXPECT_EQ(std::string(common.kind, 3), "q2d");
    EXPECT_EQ(common.fileSize, plain.size());
    EXPECT_EQ(common.checks[0] + common.checks[1], 0);

    q2d::BodyHeader body;
    q2d::PictureHeader picture;
    EXPECT_EQ(GetBodyHeader(plain.data(), 183, &body), -2);
    Bytes unsigned_ = plain;
    unsigned_[33] = 'X';
    EXPECT_EQ(GetBodyHeader(unsigned_.data(), unsigned_.size(), &body), -2);
    EXPECT_EQ(GetGeneralPictureHeader(plain.data(), 215, &picture), -2);
    ASSERT_EQ(GetBodyHeader(plain.data(), plain.size(), &body), 0);
    ASSERT_EQ(GetGeneralPictureHeader(plain.data(), plain.size(), &picture), 0);
    EXPECT_EQ(body.flags, 0x0001);
    EXPECT_EQ(body.bodyLength, plain.size() - 32);
    EXPECT_EQ(picture.dataLength, plain.size() - 216);
    EXPECT_EQ(picture.width, 20);
    EXPECT_EQ(picture.height, 10);
    EXPECT_EQ(picture.kind, 1);
    EXPECT_EQ(picture.count, 0xFF);

    Bytes out(20 * 10 * 2);
    // Uses the picture header read from the plain file even when another file is passed, so a
    // shortened file is still measured against the full data length.
    auto data = [&](const Bytes& f, const q2d::BodyHeader& b, size_t room) {
        return GetGeneralPictureData(f.data(), f.size(), b, picture, -1, out.data(), room);
    };
    ASSERT_EQ(data(plain, body, out.size()), 0);
    // Pixel (1, 0) is 1 * 64 + 0 = 0x0040, so its bytes out[2] and out[3] are 0 and 64.
    EXPECT_EQ(out[3], 64) << "pixel (1, 0), high byte first";
    q2d::BodyHeader noPicture = body;
    noPicture.flags = 0x0008;
    EXPECT_EQ(data(plain, noPicture, out.size()), 1);
    EXPECT_EQ(data(Bytes(plain.begin(), plain.end() - 1), body, out.size()), -2) << "data past the file";
    // One pixel less room than the 400 bytes the picture inflates to.
    EXPECT_EQ(data(plain, body, out.size() - 2), -3) << "buffer too small";
    Bytes damaged = plain;
    // Byte 220 is the first of the compressed stream, so the lengths before it remain valid and
    // only inflating can fail.
    damaged[220] ^= 0xFF;
    EXPECT_EQ(data(damaged, body, out.size()), -3);

    viewwindowdata read = viewwindowdata();
    EXPECT_EQ(GetGeneralVWindow(plain.data(), plain.size(), body, &read), 1);
    q2d::BodyHeader windowBody;
    ASSERT_EQ(GetBodyHeader(withWindow.data(), withWindow.size(), &windowBody), 0);
    EXPECT_EQ(GetGeneralVWindow(withWindow.data(), withWindow.size(), windowBody, &read), 0);
    EXPECT_EQ(read.present, 1);
    Bytes wrongLength = withWindow;
    // The window block is the file's last 148 bytes, and its length field ends at byte 7 of the
    // block. This turns 140 into 141.
    wrongLength[wrongLength.size() - 148 + 7] = 141;
    EXPECT_EQ(GetGeneralVWindow(wrongLength.data(), wrongLength.size(), windowBody, &read), -2);

    q2d::TimeTableHeader times;
    // The first offset leaves only 19 bytes and the second lies past the end, where an unsigned
    // "size - offset" would wrap to a huge number.
    EXPECT_EQ(GetTimeTableHeader(plain.data(), plain.size(), plain.size() - 19, &times), -2);
    EXPECT_EQ(GetTimeTableHeader(plain.data(), plain.size(), plain.size() + 1, &times), -2);
}

// Guards the store on the drive: folders made outer first, an overwrite
// that replaces the picture whole, and a failed store that keeps it.
class Q2dDrive : public storagetest::Drive {};

TEST_F(Q2dDrive, StoreRecallAndReplace) {
    kittest::Toolkit kit;
    std::fill(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528, static_cast<uint16_t>(0x1234));
    Q2dFileIO io;
    const auto path = D("Pict\\Sub\\a.q2d");
    ASSERT_EQ(io.StorePictureFile(path.data(), KitRect(0, 0, 99, 49), KitRect(0, 0, 99, 49), KitPoint(), 0, nullptr),
              0);
    EXPECT_TRUE(Exists(Host("Pict/Sub")));
    Picture first;
    ASSERT_EQ(io.RecallPictureFile(path.data(), 1, KitRect(0, 0, 319, 527), 0, &first.bitmap, nullptr), 0);
    EXPECT_EQ(first.bitmap.width, 100);
    EXPECT_EQ(first.At(50, 20), 0x1234);
    // Kept from the 100 x 50 picture; the 10 x 10 one stored next must give a shorter file, which
    // it would not if old bytes remained at the end.
    const std::string before = ReadHost(Host("Pict/Sub/a.q2d"));

    std::fill(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528, static_cast<uint16_t>(0x0F0F));
    ASSERT_EQ(io.StorePictureFile(path.data(), KitRect(0, 0, 9, 9), KitRect(0, 0, 9, 9), KitPoint(), 0, nullptr), 0);
    Picture second;
    ASSERT_EQ(io.RecallPictureFile(path.data(), 1, KitRect(0, 0, 319, 527), 0, &second.bitmap, nullptr), 0);
    EXPECT_EQ(second.bitmap.width, 10);
    EXPECT_EQ(second.At(5, 5), 0x0F0F);
    EXPECT_LT(ReadHost(Host("Pict/Sub/a.q2d")).size(), before.size()) << "no stale bytes";

    // A picture too large to store fails and keeps the file as it was.
    const std::string kept = ReadHost(Host("Pict/Sub/a.q2d"));
    // The second rectangle is 601 pixels wide, over the 528 limit. The earlier picture must stay
    // byte for byte, with no "~new" file left beside it.
    EXPECT_NE(io.StorePictureFile(path.data(), KitRect(0, 0, 9, 9), KitRect(0, 0, 600, 9), KitPoint(), 0, nullptr), 0);
    EXPECT_EQ(ReadHost(Host("Pict/Sub/a.q2d")), kept);
    EXPECT_FALSE(Exists(Host("Pict/Sub/a.q2d~new")));

    Picture none;
    EXPECT_EQ(io.RecallPictureFile(D("Pict\\missing.q2d").data(), 1, KitRect(0, 0, 319, 527), 0, &none.bitmap,
                                   nullptr),
              146);
    // Longer than 32 bytes, so it is refused for its content and not its length.
    PutHost(Host("junk.q2d"), "not a picture at all, but long enough to hold a header");
    EXPECT_EQ(io.RecallPictureFile(D("junk.q2d").data(), 1, KitRect(0, 0, 319, 527), 0, &none.bitmap, nullptr), 32);

    // A FIFO in a picture's place is neither read (its open would wait for
    // a writer) nor replaced.
    ASSERT_EQ(mkfifo(Host("pipe.q2d").c_str(), 0644), 0);
    // Set up before the first open, so that an open which blocks on the FIFO ends as a failed
    // check and not as a hung test.
    testsupport::FifoWatchdog watchdog(Host("pipe.q2d"));
    EXPECT_NE(io.RecallPictureFile(D("pipe.q2d").data(), 1, KitRect(0, 0, 319, 527), 0, &none.bitmap, nullptr), 0);
    EXPECT_EQ(io.StorePictureFile(D("pipe.q2d").data(), KitRect(0, 0, 9, 9), KitRect(0, 0, 9, 9), KitPoint(), 0,
                                  nullptr),
              38);
    EXPECT_FALSE(watchdog.Rescued()) << "the picture's open waited for the FIFO's writer";
    struct stat st;
    // lstat looks at the path itself without following a link, so this shows that the FIFO is
    // still in place.
    ASSERT_EQ(lstat(Host("pipe.q2d").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Guards the sideways capture: the frame buffer is held turned, so the
// screen's pixel (x, y) comes from buffer row (rows - 1 - x), column y, and
// the whole 528-pixel width is captured.
TEST_F(Q2dDrive, SidewaysCaptureReadsTheTurnedBuffer) {
    kittest::Toolkit kit;
    uint16_t* buffer = kit.screen->Pixels();
    // Each value holds its row in full and its column modulo 4; the largest is 527 * 4 + 3 = 2111,
    // well within 16 bits.
    for (int row = 0; row < 528; ++row)
        for (int column = 0; column < 320; ++column)
            buffer[row * 320 + column] = static_cast<uint16_t>(row * 4 + (column & 3));
    QD_SetDisplayOrientation(1, 1);
    Q2dFileIO io;
    const auto path = D("side.q2d");
    const int stored =
        io.StorePictureFile(path.data(), KitRect(0, 0, 527, 319), KitRect(0, 0, 527, 319), KitPoint(), 0, nullptr);
    // Turned back before the ASSERT, because a failing ASSERT leaves the test at once and later
    // tests would run with the display still sideways.
    QD_SetDisplayOrientation(0, 0);
    ASSERT_EQ(stored, 0);
    Picture side;
    ASSERT_EQ(io.RecallPictureFile(path.data(), 1, KitRect(0, 0, 527, 319), 0, &side.bitmap, nullptr), 0);
    // The size must hold before the points are read, as At would otherwise index outside the
    // array.
    ASSERT_EQ(side.bitmap.width, 528);
    ASSERT_EQ(side.bitmap.height, 320);
    // The corners and inner points tell a turn from a mirror image. Point (400, 3) comes from row
    // 527 - 400 = 127, column 3, and so holds 127 * 4 + 3 = 511.
    const std::pair<int, int> points[] = {{0, 0}, {527, 0}, {400, 3}, {527, 319}, {10, 318}};
    for (const auto& [x, y] : points)
        EXPECT_EQ(side.At(x, y), static_cast<uint16_t>((527 - x) * 4 + (y & 3))) << x << "," << y;
}

// Guards the confirmation's answer: callers clear only on OK.
TEST(ClearAllConfirmation, AnswersTheButtonPressed) {
    kittest::Toolkit kit;
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    // Both buttons are tried, so a ClearAll that gave a fixed answer would fail one of the rounds.
    // The button is chosen before the call because the idle handler needs it while ClearAll is
    // running.
    for (unsigned short button : {static_cast<unsigned short>(1003), static_cast<unsigned short>(1002)}) {
        launchertest::MessageWindowUser::button = button;
        EXPECT_EQ(ClearAll(), button);
    }
}

} // namespace q2d_test
