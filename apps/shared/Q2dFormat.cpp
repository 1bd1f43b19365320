#include "apps/shared/Q2dFormat.h"

#include <algorithm>
#include <cstring>

#include "apps/shared/Q2dBlocks.h"
#include "core/NoCoverage.h"
#include "toolkit/kit/KitScreen.h"

namespace {

using q2d::kBodyHeader;
using q2d::kCommonHeader;
using q2d::kPictureHeader;
using q2d::kPictureStart;
using q2d::kViewWindow;

using q2d::Be16;

unsigned char key(size_t offset) { return static_cast<unsigned char>(0xA5 + 29 * offset); }
unsigned char rotl3(unsigned char b) { return static_cast<unsigned char>(b << 3 | b >> 5); }
unsigned char rotr3(unsigned char b) { return static_cast<unsigned char>(b >> 3 | b << 5); }

// The check bytes from the size's low byte and the fixed neighbours.
unsigned char check20(const unsigned char* h) { return static_cast<unsigned char>((h[25] + 0x41) ^ 0x00); }
unsigned char check29(const unsigned char* h) { return static_cast<unsigned char>((h[25] + 0xB8) ^ h[28]); }

// Per-pixel work, out of the fuzzers' coverage (see NoCoverage.h).
QD_NO_COVERAGE_BEGIN
uint16_t fade(uint16_t pixel, int p) {
    if (p <= 0)
        return pixel;
    return MakeSemiTransColor(pixel, 0xFFFF, p);
}
QD_NO_COVERAGE_END

// The common, body and picture headers of a file image; 32 when the common
// header is not one of the kind asked for, 95 when the others are missing.
int readHeaders(const unsigned char* file, size_t size, bool sequence, q2d::BodyHeader& body,
                q2d::PictureHeader& picture) {
    q2d::CommonHeader common;
    if ((sequence ? ReadCommonHeaderQ2K : ReadCommonHeader)(file, size, &common) != 0)
        return q2d::kBadType;
    if (GetBodyHeader(file, size, &body) != 0 || GetGeneralPictureHeader(file, size, &picture) != 0)
        return q2d::kDataError;
    return 0;
}

bool sideInRange(int side) { return side >= 1 && side <= q2d::kMaxSide; }

// The lowest set bit among first..last of the flags; first when none is.
int lowestSlot(uint16_t flags, int first, int last) {
    for (int b = first; b <= last; ++b)
        if (flags & (1u << b))
            return b;
    return first;
}

constexpr size_t kTimeHeader = q2d::kTimeTableHeader;
constexpr size_t kTimeValues = 24;  // two obcd values
constexpr size_t kSettingsHead = 8;

// The body header of a one-picture file whose picture record (data length
// word and compressed data) takes L bytes: the picture, and the view window
// when the capture has one.
q2d::BodyHeader InitBodyHeader(const Q2dCapture& c, uint32_t L) {
    const bool vw = c.viewWindow != nullptr;
    q2d::BodyHeader body;
    body.bodyLength = static_cast<uint32_t>(kBodyHeader + kPictureHeader + L + (vw ? kViewWindow : 0));
    body.flags = vw ? 0x0009 : 0x0001;
    body.lengths[0] = static_cast<uint32_t>(kPictureHeader) + L;
    body.lengths[3] = vw ? static_cast<uint32_t>(kViewWindow) : 0;
    return body;
}

// The picture header of a capture: its size, where it was taken on screen
// and how, and the record length L.
q2d::PictureHeader InitGeneralPictureHeader(const Q2dCapture& c, uint32_t L) {
    q2d::PictureHeader picture;
    picture.dataLength = L;
    picture.kind = c.viewWindow ? 2 : 1;
    picture.width = static_cast<uint16_t>(c.width);
    picture.height = static_cast<uint16_t>(c.height);
    picture.left = static_cast<uint16_t>(c.screen.left);
    picture.top = static_cast<uint16_t>(c.screen.top);
    picture.screenWidth = static_cast<uint16_t>(c.screen.Width());
    picture.screenHeight = static_cast<uint16_t>(c.screen.Height());
    picture.sideways = c.sideways ? 1 : 0;
    picture.appByte = static_cast<uint8_t>(c.appByte);
    return picture;
}

} // namespace

void AngouSyori(unsigned char* bytes, size_t count, size_t firstOffset, bool reverse) {
    for (size_t i = 0; i < count; ++i) {
        const unsigned char k = key(firstOffset + i);
        bytes[i] = reverse ? static_cast<unsigned char>(rotr3(bytes[i]) ^ k) : rotl3(static_cast<unsigned char>(bytes[i] ^ k));
    }
}

void AngoukaHederProtect(unsigned char* header) {
    header[20] = check20(header);
    header[29] = check29(header);
    AngouSyori(header, kCommonHeader, 0, false);
}

void ReverseAngoukaHederProtect(unsigned char* header, int checks[2]) {
    AngouSyori(header, kCommonHeader, 0, true);
    checks[0] = header[20] == check20(header) ? 0 : 1;
    checks[1] = header[29] == check29(header) ? 0 : 1;
}

QD_NO_COVERAGE_BEGIN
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

void ChangeScale(int width, int height, int s, int p, unsigned char* pixels) {
    if (width <= 0 || height <= 0 || !pixels)
        return;
    s = std::max(s, 1);
    auto in = [&](int x, int y) { return Be16(pixels + (static_cast<size_t>(y) * width + x) * 2); };
    const int ow = width / s, oh = height / s;
    std::vector<uint16_t> out(static_cast<size_t>(ow) * oh);
    for (int r = 0; r < oh; ++r) {
        const int y0 = r == 0 ? 0 : (r - 1) * s + 1, y1 = r == 0 ? 0 : r * s;
        for (int k = 0; k < ow; ++k) {
            const int x0 = k == 0 ? 0 : (k - 1) * s + 1, x1 = k == 0 ? 0 : k * s;
            uint16_t v;
            if (s == 1) {
                v = in(k, r);
            } else {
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

void PictuireDataConvert(const uint16_t* pixels, size_t count, unsigned char* bytes) {
    for (size_t i = 0; i < count; ++i) {
        bytes[2 * i] = static_cast<unsigned char>(pixels[i] >> 8);
        bytes[2 * i + 1] = static_cast<unsigned char>(pixels[i]);
    }
}

QD_NO_COVERAGE_END

bool BuildQ2dFile(const Q2dCapture& c, std::vector<unsigned char>& file, bool* outOfMemory) {
    if (outOfMemory)
        *outOfMemory = false;
    if (!sideInRange(c.width) || !sideInRange(c.height) || !c.pixels)
        return false;
    std::vector<unsigned char> raw(static_cast<size_t>(c.width) * c.height * 2);
    PictuireDataConvert(c.pixels, raw.size() / 2, raw.data());
    // The record first: every header carries its final length.
    std::vector<unsigned char> record;
    if (PutGeneralPictureDataEx(record, raw.data(), raw.size(), outOfMemory) != 0)
        return false;
    const auto L = static_cast<uint32_t>(record.size());
    const q2d::BodyHeader body = InitBodyHeader(c, L);
    const uint32_t fileSize = static_cast<uint32_t>(kCommonHeader) + body.bodyLength;
    const q2d::PictureHeader picture = InitGeneralPictureHeader(c, L);

    file.clear();
    file.reserve(fileSize);
    WriteCommonHeader(file, false, fileSize);
    PutBodyHeader(file, body);
    PutGeneralPictureHeader(file, picture);
    file.insert(file.end(), record.begin(), record.end());
    if (c.viewWindow)
        PutGeneralVWindow(file, *c.viewWindow, c.viewWindow->xlog, c.viewWindow->ylog);
    return file.size() == fileSize;
}

int RecallPictureFileMain(const unsigned char* file, size_t size, int index, int scale, const KitRect& window,
                          int fadePercent, KitBitmap* bitmap, viewwindowdata* viewWindow) {
    if (viewWindow)
        *viewWindow = viewwindowdata();
    if (!bitmap)
        return q2d::kDataError;
    scale = scale <= 0 ? 1 : scale;
    q2d::BodyHeader body;
    q2d::PictureHeader picture;
    if (const int rc = readHeaders(file, size, index >= 0, body, picture))
        return rc;
    const int width = picture.width, height = picture.height;
    if (!(body.flags & 1) || !sideInRange(width) || !sideInRange(height))
        return q2d::kDataError;
    const size_t bytes = static_cast<size_t>(width) * height * 2;
    std::vector<unsigned char> pixels(bytes, 0xFF);
    if (GetGeneralPictureData(file, size, body, picture, index, pixels.data(), bytes) != 0)
        return q2d::kDataError;
    viewwindowdata stored = viewwindowdata();
    const int vw = GetGeneralVWindow(file, size, body, &stored);
    if (vw < 0)
        return q2d::kDataError;
    if (vw == 0 && viewWindow)
        *viewWindow = stored;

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
        from = start == 0 ? (extent - wanted + 1) / 2 : std::clamp(start, 0, extent - wanted);
    };
    int x0, w, y0, h;
    span(width, window.Width(), window.left, x0, w);
    span(height, window.Height(), window.top, y0, h);
    if (w != width || h != height) {
        std::vector<unsigned char> cropped(static_cast<size_t>(w) * h * 2);
        for (int y = 0; y < h; ++y)
            std::memcpy(&cropped[static_cast<size_t>(y) * w * 2],
                        &pixels[(static_cast<size_t>(y0 + y) * width + x0) * 2], static_cast<size_t>(w) * 2);
        pixels.swap(cropped);
    }
    ChangeScale(w, h, scale, fadePercent, pixels.data());
    const int ow = w / scale, oh = h / scale;
    // Bytes, as every owner of a bitmap's pixels releases them.
    auto* out = new unsigned char[static_cast<size_t>(std::max(ow * oh, 1)) * 2];
    std::memcpy(out, pixels.data(), static_cast<size_t>(ow) * oh * 2);
    bitmap->flags = 0;
    bitmap->bitsPerPixel = 16;
    bitmap->width = static_cast<unsigned short>(ow);
    bitmap->height = static_cast<unsigned short>(oh);
    bitmap->colorWord = 255;
    bitmap->data = out;
    return q2d::kOk;
}

int PictureNumFromImage(const unsigned char* file, size_t size, int& dataLength, int& settingsLength) {
    dataLength = settingsLength = 0;
    q2d::BodyHeader body;
    q2d::PictureHeader picture;
    if (readHeaders(file, size, false, body, picture) != 0)
        return 0;
    if (body.flags & 0x0F) {
        dataLength = static_cast<int>(std::min<uint32_t>(picture.dataLength, 0x7FFFFFFF));
        settingsLength = static_cast<int>(std::min<uint32_t>(body.lengths[15], 0x7FFFFFFF));
    }
    return picture.count >= 2 && picture.count <= 30 ? picture.count : 0;
}

bool BuildPicturePlotFile(const Q2dPlotBlocks& b, const viewwindowdata& viewWindow, std::vector<unsigned char>& file) {
    const uint64_t L = b.data.size(), n = b.settings.size();
    if (L > 0x7FFF0000u || n > 0x7FFF0000u)
        return false;
    const int count = b.pictureHeader[27];
    const bool sequence = count >= 2 && count <= 30;
    const uint16_t flags = static_cast<uint16_t>(b.flags | 0x8000);
    q2d::BodyHeader header;
    header.flags = flags;
    header.lengths[lowestSlot(flags, 0, 2)] = static_cast<uint32_t>(L + kPictureHeader);
    header.lengths[lowestSlot(flags, 3, 5)] = static_cast<uint32_t>(kViewWindow + Q2dPlotBlocks::k3DBlock);
    if (sequence)
        header.lengths[7] = static_cast<uint32_t>(kTimeValues + kTimeHeader);
    header.lengths[15] = static_cast<uint32_t>(n + kSettingsHead);
    const uint64_t body = kBodyHeader + (L + kPictureHeader) + kViewWindow + Q2dPlotBlocks::k3DBlock +
                          (sequence ? kTimeHeader + kTimeValues : 0) + (n + kSettingsHead);
    if (body + kCommonHeader > 0xFFFFFFFFu)
        return false;
    file.clear();
    file.reserve(static_cast<size_t>(body + kCommonHeader));
    header.bodyLength = static_cast<uint32_t>(body);
    WriteCommonHeader(file, sequence, static_cast<uint32_t>(body + kCommonHeader));
    PutBodyHeader(file, header);
    file.insert(file.end(), b.pictureHeader, b.pictureHeader + kPictureHeader);
    file.insert(file.end(), b.data.begin(), b.data.end());
    // This path stores the view window with linear axes.
    PutGeneralVWindow(file, viewWindow, 0, 0);
    PutGeneral3DVWindow(file, b.block3D);
    if (sequence) {
        PutTimeTableHeader(file, static_cast<uint32_t>(kTimeValues), 2);
        PutTimeTableData(file, b.times, 2);
    }
    PutExtSetting(file, b.settings.data(), b.settings.size());
    return file.size() == body + kCommonHeader;
}

int RecallPictureFileDataFromImage(const unsigned char* file, size_t size, int index, Q2dPlotBlocks& out) {
    out = Q2dPlotBlocks();
    q2d::BodyHeader body;
    q2d::PictureHeader picture;
    if (readHeaders(file, size, index >= 0, body, picture) != 0)
        return q2d::kBadType;
    out.flags = body.flags;
    std::memcpy(out.pictureHeader, file + kCommonHeader + kBodyHeader, kPictureHeader);
    if (!sideInRange(picture.width) || !sideInRange(picture.height))
        return q2d::kDataError;
    // Every length comes from the file: nothing is taken or allocated
    // beyond what the file holds.
    const uint64_t L = picture.dataLength;
    if (L > size - kPictureStart)
        return -2;
    out.data.assign(file + kPictureStart, file + kPictureStart + L);
    uint64_t at = kPictureStart + L + kViewWindow;
    if (at > size || size - at < Q2dPlotBlocks::k3DBlock)
        return 0;
    std::memcpy(out.block3D, file + at, Q2dPlotBlocks::k3DBlock);
    at += Q2dPlotBlocks::k3DBlock;
    if (index >= 0) {
        q2d::TimeTableHeader times;
        if (GetTimeTableHeader(file, size, at, &times) != 0)
            return -2;
        at += kTimeHeader;
        if (GetTimeTableData(file, size, at, times, out.times, 2, &out.timeCount) != 0)
            return -2;
        at += times.dataLength;
    }
    if (body.flags & 0x8000) {
        const uint32_t slot = body.lengths[15];
        if (slot < kSettingsHead || slot > size - at)
            return -2;
        std::memcpy(out.settingsHead, file + at, kSettingsHead);
        out.settings.assign(file + at + kSettingsHead, file + at + slot);
    }
    return 0;
}
