/*
 * Reads and writes the blocks of a q2d or q2k file held in memory. Writers append to a byte
 * vector, so they must be called in file order; readers take the whole file and check its size
 * before they touch a block. The body header comes before the picture data and view window,
 * because its flags tell whether they are present and its lengths where the window starts. Readers
 * return 0 on success, 1 for an absent block and a negative number for bad arguments or data.
 */
#include "apps/shared/Q2dBlocks.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "apps/shared/Q2dFormat.h"

namespace {

using q2d::kBodyHeader;
using q2d::kCommonHeader;
using q2d::kPictureHeader;
using q2d::kPictureStart;
using q2d::kViewWindow;

// Window bits of 11 limit back references to 2048 bytes; the default inflateInit in the reader
// accepts any smaller window.
constexpr int kLevel = 6, kWindowBits = 11, kMemLevel = 5;
// Eleven values of 12 bytes, two log flags and six filler bytes: 132 + 2 + 6 = 140.
constexpr uint32_t kViewWindowLength = 140;

int readCommon(const unsigned char* file, size_t size, q2d::CommonHeader* out, bool sequence) {
    if (!file || !out)
        return -1;
    if (size < kCommonHeader)
        return -2;
    // The header is decoded in place, so a copy is used and the caller's file stays as it was.
    unsigned char h[kCommonHeader];
    std::memcpy(h, file, kCommonHeader);
    q2d::CommonHeader read;
    ReverseAngoukaHederProtect(h, read.checks);
    // The signature can be compared only after decoding. The third kind letter is checked for
    // sequences alone, so ReadCommonHeader also accepts a q2k file.
    if (std::memcmp(h, "KORAX", 5) != 0 || h[8] != 'q' || h[9] != '2' || (sequence && h[10] != 'k'))
        return -2;
    std::memcpy(read.kind, h + 8, 3);
    read.fileSize = q2d::Be32(h + 22);
    *out = read;
    return 0;
}

} // namespace

namespace q2d {

uint32_t Be32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}
uint16_t Be16(const unsigned char* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
void PutBe32(std::vector<unsigned char>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(static_cast<unsigned char>(x >> s));
}
void PutBe16(std::vector<unsigned char>& v, unsigned x) {
    v.push_back(static_cast<unsigned char>(x >> 8));
    v.push_back(static_cast<unsigned char>(x));
}
void PutText(std::vector<unsigned char>& v, const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        v.push_back(static_cast<unsigned char>(s[i]));
}
// Swapping the last two bytes is its own inverse, so the same call serves both directions.
void UtlSwapOBCD(unsigned char* value) { std::swap(value[10], value[11]); }
void ObcdToFile(const obcd& v, unsigned char* out) {
    std::memcpy(out, v.b, 12);
    UtlSwapOBCD(out);
}
void ObcdFromFile(const unsigned char* in, obcd& v) {
    std::memcpy(v.b, in, 12);
    UtlSwapOBCD(v.b);
}

} // namespace q2d

int ReadCommonHeader(const unsigned char* file, size_t size, q2d::CommonHeader* out) {
    return readCommon(file, size, out, false);
}

int ReadCommonHeaderQ2K(const unsigned char* file, size_t size, q2d::CommonHeader* out) {
    return readCommon(file, size, out, true);
}

void MakeCommonFileHeader(std::vector<unsigned char>& file, bool sequence, uint32_t fileSize) {
    // The hex escapes end where they should because q is not a hex digit. The explicit length, 16,
    // makes the text end at offset 16.
    q2d::PutText(file, sequence ? "KORAX\xFF\xFF\xFFq2k\xFF\xFF\xFF\xFF\xFF" : "KORAX\xFF\xFF\xFFq2d\xFF\xFF\xFF\xFF\xFF", 16);
    for (unsigned char b : {0x00, 0x01, 0x00, 0x10, 0x00, 0x01})
        file.push_back(b);
    // After 16 bytes of text and 6 of constants the size lands at offset 22, where readCommon
    // looks for it.
    q2d::PutBe32(file, fileSize);
    file.push_back(0x00);
    for (int i = 0; i < 5; ++i)
        file.push_back(0xFF);
}

void WriteCommonHeader(std::vector<unsigned char>& file, bool sequence, uint32_t fileSize) {
    MakeCommonFileHeader(file, sequence, fileSize);
    // Only the 32 bytes just appended are encoded, after all fields are in place; the file size
    // must therefore be final by now.
    AngoukaHederProtect(file.data() + file.size() - kCommonHeader);
}

int GetBodyHeader(const unsigned char* file, size_t size, q2d::BodyHeader* out) {
    if (!file || !out)
        return -1;
    if (size < kCommonHeader + kBodyHeader || file[32] != 'C' || file[33] != 'C')
        return -2;
    const unsigned char* b = file + kCommonHeader;
    out->bodyLength = q2d::Be32(b + 16);
    out->flags = q2d::Be16(b + 22);
    for (int i = 0; i < 32; ++i)
        out->lengths[i] = q2d::Be32(b + 24 + 4 * i);
    return 0;
}

void PutBodyHeader(std::vector<unsigned char>& file, const q2d::BodyHeader& h) {
    // The length is passed because the text holds zero bytes: 11 characters and 5 zeros.
    q2d::PutText(file, "CC0100KORAX\0\0\0\0\0", 16);
    q2d::PutBe32(file, h.bodyLength);
    q2d::PutBe16(file, 0);
    q2d::PutBe16(file, h.flags);
    for (uint32_t slot : h.lengths)
        q2d::PutBe32(file, slot);
}

int GetGeneralPictureHeader(const unsigned char* file, size_t size, q2d::PictureHeader* out) {
    if (!file || !out)
        return -1;
    if (size < kPictureStart || file[32] != 'C' || file[33] != 'C')
        return -2;
    const unsigned char* p = file + kCommonHeader + kBodyHeader;
    out->dataLength = q2d::Be32(p + 4);
    out->kind = q2d::Be16(p + 8);
    out->width = q2d::Be16(p + 10);
    out->height = q2d::Be16(p + 12);
    out->depth = q2d::Be16(p + 14);
    out->left = q2d::Be16(p + 16);
    out->top = q2d::Be16(p + 18);
    out->screenWidth = q2d::Be16(p + 20);
    out->screenHeight = q2d::Be16(p + 22);
    out->sideways = p[24];
    out->compression = p[25];
    out->appByte = p[26];
    out->count = p[27];
    std::memcpy(out->tail, p + 28, 4);
    return 0;
}

void PutGeneralPictureHeader(std::vector<unsigned char>& file, const q2d::PictureHeader& h) {
    q2d::PutText(file, "0100", 4);
    q2d::PutBe32(file, h.dataLength);
    for (unsigned field : {h.kind, h.width, h.height, h.depth, h.left, h.top, h.screenWidth, h.screenHeight})
        q2d::PutBe16(file, field);
    for (uint8_t b : {h.sideways, h.compression, h.appByte, h.count})
        file.push_back(b);
    file.insert(file.end(), h.tail, h.tail + 4);
}

int GetGeneralPictureData(const unsigned char* file, size_t size, const q2d::BodyHeader& body,
                          const q2d::PictureHeader& h, int index, unsigned char* out, size_t outSize) {
    if (!file || !out)
        return -1;
    // Bit 0 of the flags marks a picture; without it the result is 1 and out is untouched.
    if (!(body.flags & 1))
        return 1;
    // The size is tested first so that the subtraction cannot wrap.
    if (size < kPictureStart || h.dataLength > size - kPictureStart)
        return -2;
    const unsigned char* at = file + kPictureStart;
    const unsigned char* end = at + h.dataLength;
    // Uncompressed data is one plain block that must fill the whole output; index is not used.
    if (h.compression != 1) {
        if (h.dataLength < outSize)
            return -2;
        std::memcpy(out, at, outSize);
        return 0;
    }
    // A negative index means the first record and skips the count check. Otherwise the count must
    // be 2 to 30 and index below it.
    if (index >= 0 && (h.count < 2 || h.count > 30 || index >= h.count))
        return -2;
    // Each record: a length, then that many bytes; the ones before the
    // wanted picture are skipped by their lengths.
    for (int k = 0;; ++k) {
        if (end - at < 4)
            return -2;
        const uint32_t c = q2d::Be32(at);
        // The length is checked against what is left before it is used, so neither inflate nor the
        // skip below can run past the data.
        if (c > static_cast<size_t>(end - at) - 4)
            return -2;
        if (k >= std::max(index, 0)) {
            z_stream z{};
            if (inflateInit(&z) != Z_OK)
                return -3;
            z.next_in = const_cast<unsigned char*>(at + 4);
            z.avail_in = c;
            z.next_out = out;
            z.avail_out = static_cast<uInt>(outSize);
            // With Z_FINISH a single call must reach the end of the stream; a picture larger than
            // outSize does not, and gives -3.
            const int rc = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            return rc == Z_STREAM_END ? 0 : -3;
        }
        at += 4 + c;
    }
}

int PutGeneralPictureDataEx(std::vector<unsigned char>& file, const unsigned char* pixels, size_t bytes,
                            bool* outOfMemory) {
    if (outOfMemory)
        *outOfMemory = false;
    if (!pixels)
        return -1;
    z_stream z{};
    const int init = deflateInit2(&z, kLevel, Z_DEFLATED, kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY);
    if (init != Z_OK) {
        if (outOfMemory)
            *outOfMemory = init == Z_MEM_ERROR;
        return -3;
    }
    // deflateBound needs the initialised stream, and its size lets one deflate call finish.
    std::vector<unsigned char> stream(deflateBound(&z, static_cast<uLong>(bytes)));
    z.next_in = const_cast<unsigned char*>(pixels);
    z.avail_in = static_cast<uInt>(bytes);
    z.next_out = stream.data();
    z.avail_out = static_cast<uInt>(stream.size());
    const int rc = deflate(&z, Z_FINISH);
    stream.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) {
        if (outOfMemory)
            *outOfMemory = rc == Z_MEM_ERROR;
        return -3;
    }
    // The length goes before the stream, the record form GetGeneralPictureData walks. Nothing is
    // appended on the failure paths above.
    q2d::PutBe32(file, static_cast<uint32_t>(stream.size()));
    file.insert(file.end(), stream.begin(), stream.end());
    return 0;
}

int GetGeneralVWindow(const unsigned char* file, size_t size, const q2d::BodyHeader& body, viewwindowdata* out) {
    if (!file || !out)
        return -1;
    if (!(body.flags & 0x38))
        return 1;
    // The window follows the first three sections. The sum is 64-bit because three 32-bit lengths
    // could wrap and pass the range check.
    const uint64_t at =
        static_cast<uint64_t>(kCommonHeader + kBodyHeader) + body.lengths[0] + body.lengths[1] + body.lengths[2];
    if (at > size || size - at < kViewWindow || q2d::Be32(file + at + 4) != kViewWindowLength)
        return -2;
    // Values start after the 8-byte block head; the last one ends at 8 + 132 = 140, where the two
    // log flags follow.
    for (int i = 0; i < 11; ++i)
        q2d::ObcdFromFile(file + at + 8 + 12 * i, out->values[i]);
    out->xlog = file[at + 140] == 1;
    out->ylog = file[at + 141] == 1;
    out->present = 1;
    return 0;
}

void PutGeneralVWindow(std::vector<unsigned char>& file, const viewwindowdata& w, int xlog, int ylog) {
    q2d::PutText(file, "0100", 4);
    q2d::PutBe32(file, kViewWindowLength);
    for (const obcd& v : w.values) {
        unsigned char b[12];
        q2d::ObcdToFile(v, b);
        file.insert(file.end(), b, b + 12);
    }
    file.push_back(xlog ? 1 : 0);
    file.push_back(ylog ? 1 : 0);
    for (int i = 0; i < 6; ++i)
        file.push_back(0xFF);
}

int GetTimeTableHeader(const unsigned char* file, size_t size, size_t at, q2d::TimeTableHeader* out) {
    if (!file || !out)
        return -1;
    if (at > size || size - at < q2d::kTimeTableHeader)
        return -2;
    out->dataLength = q2d::Be32(file + at + 4);
    // The count follows 4 bytes of version text, the length, 2 zero bytes and 8 of name: 4 + 4 + 2
    // + 8 = 18, as PutTimeTableHeader writes it.
    out->count = q2d::Be16(file + at + 18);
    return 0;
}

int GetTimeTableData(const unsigned char* file, size_t size, size_t at, const q2d::TimeTableHeader& h,
                     obcd* values, int max, int* taken) {
    if (!file || !values || !taken)
        return -1;
    *taken = 0;
    if (at > size || h.dataLength > size - at)
        return -2;
    // The smallest of the stated count, the caller's room and the values the data can hold wins: a
    // count of 10 with 60 bytes of data gives 5. The cap keeps the cast to int in range.
    const int take = std::min({static_cast<int>(h.count), max, static_cast<int>(std::min<uint32_t>(h.dataLength / 12, 0x7FFF))});
    for (int i = 0; i < take; ++i)
        q2d::ObcdFromFile(file + at + 12 * i, values[i]);
    *taken = std::max(take, 0);
    return 0;
}

void PutTimeTableHeader(std::vector<unsigned char>& file, uint32_t dataLength, uint16_t count) {
    q2d::PutText(file, "0100", 4);
    q2d::PutBe32(file, dataLength);
    q2d::PutBe16(file, 0);
    q2d::PutText(file, "PGTime\0\0", 8);
    q2d::PutBe16(file, count);
}

void PutTimeTableData(std::vector<unsigned char>& file, const obcd* values, int count) {
    for (int i = 0; i < count; ++i) {
        unsigned char t[12];
        q2d::ObcdToFile(values[i], t);
        file.insert(file.end(), t, t + 12);
    }
}

void PutGeneral3DVWindow(std::vector<unsigned char>& file, const unsigned char* block) {
    // block must hold at least k3DBlock bytes; no length is passed to check it.
    file.insert(file.end(), block, block + Q2dPlotBlocks::k3DBlock);
}

void PutExtSetting(std::vector<unsigned char>& file, const unsigned char* settings, size_t n) {
    q2d::PutText(file, "0100", 4);
    // This length goes low byte first, unlike those written with PutBe32: 300 becomes 2C 01 00 00.
    for (int s = 0; s < 32; s += 8)
        file.push_back(static_cast<unsigned char>(n >> s));
    file.insert(file.end(), settings, settings + n);
}
