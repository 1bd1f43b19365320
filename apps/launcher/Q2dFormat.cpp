/*
 * Builds picture files in memory and reads them back as a run of blocks: a scrambled common
 * header, a body header with flags and 32 slot lengths, a picture header, the picture data and
 * optional blocks behind it. The builders work out the lengths first, append the blocks in order
 * and compare the final size with the announced one. The recall functions start with readHeaders
 * and hold lengths from the file against the bytes left before they follow them. Pixels are
 * 16-bit, high byte first in the file, and turn into native words in ChangeScale.
 */
#include "apps/launcher/Q2dFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "toolkit/kit/KitScreen.h"

namespace {

using q2d::kBodyHeader;
using q2d::kCommonHeader;
using q2d::kPictureHeader;
using q2d::kPictureStart;
using q2d::kViewWindow;

// With window bits 11 zlib looks back at most 2048 bytes. The stream states this in its own zlib
// header, so the plain inflateInit in RecallPictureFromImage can read it.
constexpr int kLevel = 6, kWindowBits = 11, kMemLevel = 5;

// Numbers are put together high byte first, whatever the processor's own order: bytes 00 00 01 2C
// give 300. The casts come before the shifts because a byte promoted to int and shifted by 24
// could reach the sign bit.
uint32_t be32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}
uint16_t be16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
void put32(std::vector<unsigned char>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(static_cast<unsigned char>(x >> s));
}
void put16(std::vector<unsigned char>& v, unsigned x) {
    v.push_back(static_cast<unsigned char>(x >> 8));
    v.push_back(static_cast<unsigned char>(x));
}
// Goes by n and not by a terminator, because the body header's text contains zero bytes that must
// be written too.
void putText(std::vector<unsigned char>& v, const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        v.push_back(static_cast<unsigned char>(s[i]));
}

// Depends only on the offset and wraps at 256: offset 0 gives 0xA5, offset 1 gives 0xC2 and offset
// 4 gives 0x19.
unsigned char key(size_t offset) { return static_cast<unsigned char>(0xA5 + 29 * offset); }
unsigned char rotl3(unsigned char b) { return static_cast<unsigned char>(b << 3 | b >> 5); }
unsigned char rotr3(unsigned char b) { return static_cast<unsigned char>(b >> 3 | b << 5); }

// The check bytes from the size's low byte and the fixed neighbours.
unsigned char check20(const unsigned char* h) { return static_cast<unsigned char>((h[25] + 0x41) ^ 0x00); }
// Reads h[28], so that byte must be final before the check is computed. With h[25] = 0x10 and
// h[28] = 0xFF the result is 0xC8 ^ 0xFF = 0x37.
unsigned char check29(const unsigned char* h) { return static_cast<unsigned char>((h[25] + 0xB8) ^ h[28]); }

// p is the percentage of white mixed in.
uint16_t fade(uint16_t pixel, int p) {
    if (p <= 0)
        return pixel;
    return MakeSemiTransColor(pixel, 0xFFFF, p);
}

// The file holds the last two of the 12 bytes in the opposite order to memory. The swap is its own
// inverse, so obcdFromFile repeats it and a value survives the round trip.
void obcdToFile(const obcd& v, unsigned char* out) {
    std::memcpy(out, v.b, 12);
    std::swap(out[10], out[11]);
}
void obcdFromFile(const unsigned char* in, obcd& v) {
    std::memcpy(v.b, in, 12);
    std::swap(v.b[10], v.b[11]);
}

// The file image's parsed headers, all within the file.
struct Parsed {
    uint16_t flags = 0;
    // lengths[i] goes with bit i of flags: bit 15 announces the settings block and lengths[15] is
    // its size. All stay 0 while body is false.
    uint32_t lengths[32] = {};
    bool body = false;
};

int readHeaders(const unsigned char* file, size_t size, bool sequence, Parsed& p) {
    if (!file || size < kCommonHeader)
        return q2d::kBadType;
    unsigned char h[kCommonHeader];
    std::memcpy(h, file, kCommonHeader);
    int checks[2];
    ReverseAngoukaHederProtect(h, checks);
    if (std::memcmp(h, "KORAX", 5) != 0 || h[8] != 'q' || h[9] != '2' || (sequence && h[10] != 'k'))
        return q2d::kBadType;
    if (size >= kCommonHeader + kBodyHeader && file[32] == 'C' && file[33] == 'C') {
        p.body = true;
        p.flags = be16(file + 32 + 22);
        for (int i = 0; i < 32; ++i)
            p.lengths[i] = be32(file + 32 + 24 + 4 * i);
    }
    return 0;
}

// The size must be in bytes 22 to 25 before the last step, since both check bytes are computed
// from byte 25. The values written here at offsets 20 and 29 are overwritten by
// AngoukaHederProtect, which works on the last kCommonHeader bytes of the file so far.
void putCommonHeader(std::vector<unsigned char>& file, bool sequence, uint32_t fileSize) {
    putText(file, sequence ? "KORAX\xFF\xFF\xFFq2k\xFF\xFF\xFF\xFF\xFF" : "KORAX\xFF\xFF\xFFq2d\xFF\xFF\xFF\xFF\xFF", 16);
    for (unsigned char b : {0x00, 0x01, 0x00, 0x10, 0x00, 0x01})
        file.push_back(b);
    put32(file, fileSize);
    file.push_back(0x00);
    for (int i = 0; i < 5; ++i)
        file.push_back(0xFF);
    AngoukaHederProtect(file.data() + file.size() - kCommonHeader);
}

void putBodyHeader(std::vector<unsigned char>& file, uint32_t bodyLength, uint16_t flags, const uint32_t (&slotLengths)[32]) {
    putText(file, "CC0100KORAX\0\0\0\0\0", 16);
    put32(file, bodyLength);
    put16(file, 0);
    put16(file, flags);
    for (uint32_t slot : slotLengths)
        put32(file, slot);
}

// The 140 counts what follows it: 11 values of 12 bytes, two axis bytes and six fillers.
// RecallPictureFromImage refuses any other number, so layout and length must change together. The
// axis settings are separate parameters because BuildPicturePlotFile does not take them from w.
void putViewWindow(std::vector<unsigned char>& file, const viewwindowdata& w, int xlog, int ylog) {
    putText(file, "0100", 4);
    put32(file, 140);
    for (const obcd& v : w.values) {
        unsigned char b[12];
        obcdToFile(v, b);
        file.insert(file.end(), b, b + 12);
    }
    file.push_back(xlog ? 1 : 0);
    file.push_back(ylog ? 1 : 0);
    for (int i = 0; i < 6; ++i)
        file.push_back(0xFF);
}

// The lowest set bit among first..last of the flags; first when none is.
int lowestSlot(uint16_t flags, int first, int last) {
    // Flags 0x8030 with the range 3 to 5 give 4. Falling back to first keeps the result a valid
    // slot index, so the caller's length is stored even when no bit is set.
    for (int b = first; b <= last; ++b)
        if (flags & (1u << b))
            return b;
    return first;
}

constexpr size_t kTimeHeader = 20;
constexpr size_t kTimeValues = 24;  // two obcd values
// Four text bytes and a four-byte length; slot 15 counts these 8 bytes as well as the settings.
constexpr size_t kSettingsHead = 8;

} // namespace

// Forward is XOR with the key and then a rotation left by 3; reverse undoes the two steps in the
// opposite order. 'K' (0x4B) at offset 0 becomes 0x4B ^ 0xA5 = 0xEE, which rotates to 0x77.
// firstOffset lets a piece from the middle use the same key bytes as a pass over the whole.
void AngouSyori(unsigned char* bytes, size_t count, size_t firstOffset, bool reverse) {
    for (size_t i = 0; i < count; ++i) {
        const unsigned char k = key(firstOffset + i);
        bytes[i] = reverse ? static_cast<unsigned char>(rotr3(bytes[i]) ^ k) : rotl3(static_cast<unsigned char>(bytes[i] ^ k));
    }
}

// The header must hold kCommonHeader plain bytes. The check bytes are computed from plain values,
// so they have to be set before the scrambling.
void AngoukaHederProtect(unsigned char* header) {
    header[20] = check20(header);
    header[29] = check29(header);
    AngouSyori(header, kCommonHeader, 0, false);
}

// Decodes in place and sets each check to 0 for a match and 1 for a mismatch. The comparison must
// follow the decoding, because the check bytes are scrambled too.
void ReverseAngoukaHederProtect(unsigned char* header, int checks[2]) {
    AngouSyori(header, kCommonHeader, 0, true);
    checks[0] = header[20] == check20(header) ? 0 : 1;
    checks[1] = header[29] == check29(header) ? 0 : 1;
}

// p is b's share in percent. The early returns also clamp p, as a value outside 0 to 100 would
// make one weight negative. Half way between 0x0000 and 0xFFFF the channels are 124, 126 and 124,
// which pack to 0x7BEF.
uint16_t MakeSemiTransColor(uint16_t a, uint16_t b, int p) {
    if (p <= 0)
        return a;
    if (p >= 100)
        return b;
    const int ar = (a >> 11 & 31) * 8, ag = (a >> 5 & 63) * 4, ab = (a & 31) * 8;
    const int br = (b >> 11 & 31) * 8, bg = (b >> 5 & 63) * 4, bb = (b & 31) * 8;
    const int r = (ar * (100 - p) + br * p) / 100, g = (ag * (100 - p) + bg * p) / 100,
              bl = (ab * (100 - p) + bb * p) / 100;
    return static_cast<uint16_t>((r & 0xF8) << 8 | (g & 0xFC) << 3 | bl >> 3);
}

// Shrinks and fades in place, and also changes the byte order: pixels are read high byte first and
// stored as native words. It is therefore needed even with s = 1 and p = 0, and must run only once
// on a buffer. The result fills the first (width / s) * (height / s) words; what lies behind them
// is left over.
void ChangeScale(int width, int height, int s, int p, unsigned char* pixels) {
    if (width <= 0 || height <= 0 || !pixels)
        return;
    s = std::max(s, 1);
    auto in = [&](int x, int y) { return be16(pixels + (static_cast<size_t>(y) * width + x) * 2); };
    const int ow = width / s, oh = height / s;
    std::vector<uint16_t> out(static_cast<size_t>(ow) * oh);
    for (int r = 0; r < oh; ++r) {
        // Output row 0 takes input row 0 alone, and row r takes the s rows ending at r * s. With s
        // = 3, row 1 averages rows 1 to 3 and row 2 averages 4 to 6. Columns work the same way.
        const int y0 = r == 0 ? 0 : (r - 1) * s + 1, y1 = r == 0 ? 0 : r * s;
        for (int k = 0; k < ow; ++k) {
            const int x0 = k == 0 ? 0 : (k - 1) * s + 1, x1 = k == 0 ? 0 : k * s;
            uint16_t v;
            if (s == 1) {
                v = in(k, r);
            } else {
                // The channels are summed apart, because an average of packed pixels would carry
                // one colour into the next.
                int red = 0, green = 0, blue = 0, n = 0;
                for (int y = y0; y <= y1 && y < height; ++y)
                    for (int x = x0; x <= x1 && x < width; ++x) {
                        const uint16_t c = in(x, y);
                        red += c >> 11 & 31;
                        green += c >> 5 & 63;
                        blue += c & 31;
                        ++n;
                    }
                n = std::max(n, 1);
                v = static_cast<uint16_t>((red / n & 31) << 11 | (green / n & 63) << 5 | (blue / n & 31));
            }
            out[static_cast<size_t>(r) * ow + k] = fade(v, p);
        }
    }
    // A scale beyond the picture's size leaves no pixel to write.
    if (!out.empty())
        std::memcpy(pixels, out.data(), out.size() * 2);
}

// When it fails before or during compression, file keeps its old contents, since it is cleared
// only afterwards. outOfMemory may be null; it tells zlib's lack of memory from other failures.
bool BuildQ2dFile(const Q2dCapture& c, std::vector<unsigned char>& file, bool* outOfMemory) {
    if (outOfMemory)
        *outOfMemory = false;
    if (c.width <= 0 || c.height <= 0 || c.width > q2d::kMaxSide || c.height > q2d::kMaxSide || !c.pixels)
        return false;
    std::vector<unsigned char> raw(static_cast<size_t>(c.width) * c.height * 2);
    for (size_t i = 0; i < raw.size() / 2; ++i) {
        raw[2 * i] = static_cast<unsigned char>(c.pixels[i] >> 8);
        raw[2 * i + 1] = static_cast<unsigned char>(c.pixels[i]);
    }
    z_stream z{};
    const int init = deflateInit2(&z, kLevel, Z_DEFLATED, kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY);
    if (init != Z_OK) {
        if (outOfMemory)
            *outOfMemory = init == Z_MEM_ERROR;
        return false;
    }
    // deflateBound leaves room for the whole stream, so a single call with Z_FINISH is enough and
    // any result but Z_STREAM_END is a failure.
    std::vector<unsigned char> stream(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = stream.data();
    z.avail_out = static_cast<uInt>(stream.size());
    const int rc = deflate(&z, Z_FINISH);
    stream.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) {
        if (outOfMemory)
            *outOfMemory = rc == Z_MEM_ERROR;
        return false;
    }
    const uint32_t cLen = static_cast<uint32_t>(stream.size());
    // The 4 extra bytes are the stream's own length, written in front of it; the reader uses such
    // lengths to step through a sequence. A 1000-byte stream gives L = 1004 and slotLengths[0] =
    // 1036.
    const uint32_t L = cLen + 4;
    const bool vw = c.viewWindow != nullptr;
    const uint32_t bodyLength = static_cast<uint32_t>(kBodyHeader + kPictureHeader + L + (vw ? kViewWindow : 0));
    const uint32_t fileSize = static_cast<uint32_t>(kCommonHeader) + bodyLength;

    file.clear();
    file.reserve(fileSize);
    putCommonHeader(file, false, fileSize);
    uint32_t slotLengths[32] = {};
    slotLengths[0] = 32 + L;
    slotLengths[3] = vw ? static_cast<uint32_t>(kViewWindow) : 0;
    putBodyHeader(file, bodyLength, vw ? 0x0009 : 0x0001, slotLengths);

    putText(file, "0100", 4);
    put32(file, L);
    put16(file, vw ? 2 : 1);
    put16(file, static_cast<unsigned>(c.width));
    put16(file, static_cast<unsigned>(c.height));
    put16(file, 16);
    put16(file, static_cast<unsigned>(c.screen.left));
    put16(file, static_cast<unsigned>(c.screen.top));
    put16(file, static_cast<unsigned>(c.screen.Width()));
    put16(file, static_cast<unsigned>(c.screen.Height()));
    file.push_back(c.sideways ? 1 : 0);
    file.push_back(1);
    file.push_back(static_cast<unsigned char>(c.appByte));
    // The first of these fillers is byte 27 of the picture header, which the readers take as the
    // picture count. 255 lies outside 2 to 30, so the file counts as a single picture.
    for (int i = 0; i < 5; ++i)
        file.push_back(0xFF);

    put32(file, cLen);
    file.insert(file.end(), stream.begin(), stream.end());

    if (vw)
        putViewWindow(file, *c.viewWindow, c.viewWindow->xlog, c.viewWindow->ylog);
    return file.size() == fileSize;
}

// A negative index takes the first or only picture; from 0 up it picks one of a sequence. bitmap
// is written only on success and then points to a new[] array that passes to the caller; what its
// data pointed to before is not released here. viewWindow may be null, and is reset even when the
// call fails.
int RecallPictureFromImage(const unsigned char* file, size_t size, int index, int scale, const KitRect& window,
                           int fadePercent, KitBitmap* bitmap, viewwindowdata* viewWindow) {
    if (viewWindow)
        *viewWindow = viewwindowdata();
    if (!bitmap)
        return q2d::kDataError;
    scale = scale <= 0 ? 1 : scale;
    Parsed p;
    if (const int rc = readHeaders(file, size, index >= 0, p))
        return rc;
    if (!p.body || !(p.flags & 1) || size < kPictureStart)
        return q2d::kDataError;
    const unsigned char* ph = file + kCommonHeader + kBodyHeader;
    const uint32_t L = be32(ph + 4);
    const int width = be16(ph + 10), height = be16(ph + 12);
    const int count = ph[27];
    if (width < 1 || width > q2d::kMaxSide || height < 1 || height > q2d::kMaxSide)
        return q2d::kDataError;
    if (L > size - kPictureStart)
        return q2d::kDataError;
    const unsigned char* data = file + kPictureStart;
    const unsigned char* end = data + L;
    const size_t bytes = static_cast<size_t>(width) * height * 2;
    // Starts white, so a stream that ends before the picture is full leaves the rest white.
    std::vector<unsigned char> pixels(bytes, 0xFF);

    if (ph[25] == 1) {
        if (index >= 0 && (count < 2 || count > 30 || index >= count))
            return q2d::kDataError;
        const unsigned char* at = data;
        // Each picture is a 4-byte length with its stream, and index of them are skipped. The test
        // for 4 remaining bytes must come before the subtraction, which would otherwise wrap to a
        // huge unsigned value.
        for (int k = 0; k < std::max(index, 0); ++k) {
            if (end - at < 4)
                return q2d::kDataError;
            const uint32_t c = be32(at);
            if (c > static_cast<size_t>(end - at) - 4)
                return q2d::kDataError;
            at += 4 + c;
        }
        if (end - at < 4)
            return q2d::kDataError;
        const uint32_t c = be32(at);
        if (c > static_cast<size_t>(end - at) - 4)
            return q2d::kDataError;
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return q2d::kDataError;
        z.next_in = const_cast<unsigned char*>(at + 4);
        z.avail_in = c;
        z.next_out = pixels.data();
        z.avail_out = static_cast<uInt>(bytes);
        // The output space is exactly one picture, so a stream that unpacks to more never reaches
        // Z_STREAM_END and is refused.
        const int rc = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        if (rc != Z_STREAM_END)
            return q2d::kDataError;
    } else {
        if (L < bytes)
            return q2d::kDataError;
        std::memcpy(pixels.data(), data, bytes);
    }

    if (p.flags & 0x38) {
        // The view window lies behind slots 0 to 2. The sum is 64-bit because three 32-bit lengths
        // could wrap and point back into the file. The block is checked even when viewWindow is
        // null, so the result does not depend on whether the caller wants it.
        const uint64_t at = static_cast<uint64_t>(kCommonHeader + kBodyHeader) + p.lengths[0] + p.lengths[1] + p.lengths[2];
        if (at > size || size - at < kViewWindow || be32(file + at + 4) != 140)
            return q2d::kDataError;
        if (viewWindow) {
            for (int i = 0; i < 11; ++i)
                obcdFromFile(file + at + 8 + 12 * i, viewWindow->values[i]);
            viewWindow->xlog = file[at + 140] == 1;
            viewWindow->ylog = file[at + 141] == 1;
            viewWindow->present = 1;
        }
    }

    // Crop to the window: a larger window keeps the whole extent; a smaller
    // one starts at its own left (top), or centred when that is 0, and never
    // reaches past the picture.
    auto span = [](int extent, int wanted, int start, int& from, int& n) {
        if (wanted <= 0 || wanted >= extent) {
            from = 0;
            n = extent;
            return;
        }
        n = wanted;
        // With an extent of 10 and 7 wanted, start 0 gives (10 - 7 + 1) / 2 = 2, and start 5 is
        // pulled back to 3, the last place that fits.
        from = start == 0 ? (extent - wanted + 1) / 2 : std::clamp(start, 0, extent - wanted);
    };
    int x0, w, y0, h;
    span(width, window.Width(), window.left, x0, w);
    span(height, window.Height(), window.top, y0, h);
    // Cropping comes before scaling, so the window is measured in unscaled pixels. With the whole
    // extent kept the copy is skipped.
    if (w != width || h != height) {
        std::vector<unsigned char> cropped(static_cast<size_t>(w) * h * 2);
        for (int y = 0; y < h; ++y)
            std::memcpy(&cropped[static_cast<size_t>(y) * w * 2],
                        &pixels[(static_cast<size_t>(y0 + y) * width + x0) * 2], static_cast<size_t>(w) * 2);
        pixels.swap(cropped);
    }
    ChangeScale(w, h, scale, fadePercent, pixels.data());
    const int ow = w / scale, oh = h / scale;
    auto* out = new uint16_t[static_cast<size_t>(std::max(ow * oh, 1))];
    std::memcpy(out, pixels.data(), static_cast<size_t>(ow) * oh * 2);
    bitmap->flags = 0;
    bitmap->bitsPerPixel = 16;
    bitmap->width = static_cast<unsigned short>(ow);
    bitmap->height = static_cast<unsigned short>(oh);
    bitmap->colorWord = 255;
    bitmap->data = out;
    return q2d::kOk;
}

// The lengths are reported as the headers state them, capped to fit an int, and are not compared
// with size. They can be set although the result is 0: a single picture has a data length but no
// count.
int PictureNumFromImage(const unsigned char* file, size_t size, int& dataLength, int& settingsLength) {
    dataLength = settingsLength = 0;
    Parsed p;
    if (readHeaders(file, size, false, p) || !p.body || size < kPictureStart)
        return 0;
    const unsigned char* ph = file + kCommonHeader + kBodyHeader;
    if (p.flags & 0x0F) {
        dataLength = static_cast<int>(std::min<uint32_t>(be32(ph + 4), 0x7FFFFFFF));
        settingsLength = static_cast<int>(std::min<uint32_t>(p.lengths[15], 0x7FFFFFFF));
    }
    const int count = ph[27];
    return count >= 2 && count <= 30 ? count : 0;
}

bool BuildPicturePlotFile(const Q2dPlotBlocks& b, const viewwindowdata& viewWindow, std::vector<unsigned char>& file) {
    const uint64_t L = b.data.size(), n = b.settings.size();
    if (L > 0x7FFF0000u || n > 0x7FFF0000u)
        return false;
    const int count = b.pictureHeader[27];
    const bool sequence = count >= 2 && count <= 30;
    // Bit 15 is forced on because the settings block is written even when it is empty, and recall
    // looks for it only with that bit.
    const uint16_t flags = static_cast<uint16_t>(b.flags | 0x8000);
    uint32_t slotLengths[32] = {};
    slotLengths[lowestSlot(flags, 0, 2)] = static_cast<uint32_t>(L + kPictureHeader);
    // The view window and the 3D block behind it share one slot.
    slotLengths[lowestSlot(flags, 3, 5)] = static_cast<uint32_t>(kViewWindow + Q2dPlotBlocks::k3DBlock);
    if (sequence)
        slotLengths[7] = static_cast<uint32_t>(kTimeValues + kTimeHeader);
    slotLengths[15] = static_cast<uint32_t>(n + kSettingsHead);
    // Summed in 64 bits, so a total too large for the 32-bit size field is noticed before file is
    // touched.
    const uint64_t body = kBodyHeader + (L + kPictureHeader) + kViewWindow + Q2dPlotBlocks::k3DBlock +
                          (sequence ? kTimeHeader + kTimeValues : 0) + (n + kSettingsHead);
    if (body + kCommonHeader > 0xFFFFFFFFu)
        return false;
    file.clear();
    file.reserve(static_cast<size_t>(body + kCommonHeader));
    putCommonHeader(file, sequence, static_cast<uint32_t>(body + kCommonHeader));
    putBodyHeader(file, static_cast<uint32_t>(body), flags, slotLengths);
    // Copied as given: bytes 4 to 7 must already hold the size of b.data, because recall finds the
    // end of the data from them.
    file.insert(file.end(), b.pictureHeader, b.pictureHeader + kPictureHeader);
    file.insert(file.end(), b.data.begin(), b.data.end());
    // This path stores the view window with linear axes.
    putViewWindow(file, viewWindow, 0, 0);
    file.insert(file.end(), b.block3D, b.block3D + Q2dPlotBlocks::k3DBlock);
    if (sequence) {
        putText(file, "0100", 4);
        put32(file, static_cast<uint32_t>(kTimeValues));
        put16(file, 0);
        putText(file, "PGTime\0\0", 8);
        put16(file, 2);
        for (const obcd& v : b.times) {
            unsigned char t[12];
            obcdToFile(v, t);
            file.insert(file.end(), t, t + 12);
        }
    }
    // This length is stored low byte first, unlike the numbers from put32. Recall does not read
    // it; it takes the size from slot 15 less the head.
    putText(file, "0100", 4);
    for (int s = 0; s < 32; s += 8)
        file.push_back(static_cast<unsigned char>(n >> s));
    file.insert(file.end(), b.settings.begin(), b.settings.end());
    return file.size() == body + kCommonHeader;
}

// Walks the blocks in the order BuildPicturePlotFile writes them, with at as the running position.
// When it returns -2, out may already hold the blocks read so far.
int RecallPictureFileDataFromImage(const unsigned char* file, size_t size, int index, Q2dPlotBlocks& out) {
    out = Q2dPlotBlocks();
    Parsed p;
    if (const int rc = readHeaders(file, size, index >= 0, p))
        return rc;
    if (!p.body || size < kPictureStart)
        return q2d::kBadType;
    out.flags = p.flags;
    const unsigned char* ph = file + kCommonHeader + kBodyHeader;
    std::memcpy(out.pictureHeader, ph, kPictureHeader);
    const int width = be16(ph + 10), height = be16(ph + 12);
    if (width < 1 || width > q2d::kMaxSide || height < 1 || height > q2d::kMaxSide)
        return q2d::kDataError;
    // Every length comes from the file: nothing is taken or allocated
    // beyond what the file holds.
    const uint64_t L = be32(ph + 4);
    if (L > size - kPictureStart)
        return -2;
    out.data.assign(file + kPictureStart, file + kPictureStart + L);
    uint64_t at = kPictureStart + L + kViewWindow;
    // A file that ends before the 3D block, as one from BuildQ2dFile does, still succeeds with the
    // picture data alone; the later blocks keep their defaults.
    if (at > size || size - at < Q2dPlotBlocks::k3DBlock)
        return 0;
    std::memcpy(out.block3D, file + at, Q2dPlotBlocks::k3DBlock);
    at += Q2dPlotBlocks::k3DBlock;
    if (index >= 0) {
        if (size - at < kTimeHeader)
            return -2;
        const uint32_t T = be32(file + at + 4);
        const int stored = be16(file + at + 18);
        at += kTimeHeader;
        if (T > size - at)
            return -2;
        // Limited by the stored count, by 2 and by the values T has room for: T = 24 with a stored
        // count of 5 gives 2. at still moves on by all of T, so the settings are found behind a
        // longer block.
        const int take = std::min({stored, 2, static_cast<int>(T / 12)});
        for (int i = 0; i < take; ++i)
            obcdFromFile(file + at + 12 * i, out.times[i]);
        out.timeCount = std::max(take, 0);
        at += T;
    }
    if (p.flags & 0x8000) {
        const uint32_t slot = p.lengths[15];
        // The slot includes its own head, so a value below 8 would make the range for assign run
        // backwards.
        if (slot < kSettingsHead || slot > size - at)
            return -2;
        out.settings.assign(file + at + kSettingsHead, file + at + slot);
    }
    return 0;
}
