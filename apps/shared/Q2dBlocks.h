// The blocks of the native picture files, read from and appended to whole
// file images. Readers look only inside the image and answer 0, 1 when the
// block is absent, -1 for a null argument, -2 for a short block, a wrong
// signature or a wrong length, -3 for data that does not inflate within
// the buffer; writers append the block in file order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numbers/obcd.h"

struct viewwindowdata;

namespace q2d {

// The common header after its protection is undone; checks[i] is 0 when
// the check byte at 20 (29) matches, 1 when not.
struct CommonHeader {
    char kind[3] = {};
    uint32_t fileSize = 0;
    int checks[2] = {};
};

struct BodyHeader {
    uint32_t bodyLength = 0;
    uint16_t flags = 0;
    uint32_t lengths[32] = {};
};

struct PictureHeader {
    uint32_t dataLength = 0;  // L: the records of the picture data
    uint16_t kind = 0;
    uint16_t width = 0, height = 0, depth = 16;
    uint16_t left = 0, top = 0, screenWidth = 0, screenHeight = 0;
    uint8_t sideways = 0;
    uint8_t compression = 1;  // 1 zlib, else raw pixels
    uint8_t appByte = 0;
    uint8_t count = 0xFF;     // 2..30 in a sequence
    uint8_t tail[4] = {0xFF, 0xFF, 0xFF, 0xFF};
};

struct TimeTableHeader {
    uint32_t dataLength = 0;
    uint16_t count = 0;
};

constexpr size_t kTimeTableHeader = 20;

} // namespace q2d

// "KORAX" and kind letters beginning "q2" (ReadCommonHeader) or exactly
// "q2k" (ReadCommonHeaderQ2K).
int ReadCommonHeader(const unsigned char* file, size_t size, q2d::CommonHeader* out);
int ReadCommonHeaderQ2K(const unsigned char* file, size_t size, q2d::CommonHeader* out);
// The plain common header of a one-picture file or a sequence.
void MakeCommonFileHeader(std::vector<unsigned char>& file, bool sequence, uint32_t fileSize);
// MakeCommonFileHeader, then adds the check bytes and the protection step.
void WriteCommonHeader(std::vector<unsigned char>& file, bool sequence, uint32_t fileSize);

// 152 bytes signed "CC" at offset 32.
int GetBodyHeader(const unsigned char* file, size_t size, q2d::BodyHeader* out);
void PutBodyHeader(std::vector<unsigned char>& file, const q2d::BodyHeader& header);

// The picture header at offset 184; the body header must be there.
int GetGeneralPictureHeader(const unsigned char* file, size_t size, q2d::PictureHeader* out);
void PutGeneralPictureHeader(std::vector<unsigned char>& file, const q2d::PictureHeader& header);

// The pixels of picture index (-1 the one picture of the one-picture form)
// into out (the picture's width x height x 2 bytes, high byte first): raw
// data as stored, compressed data inflated from its record. 1 when body
// flag bit 0 is clear.
int GetGeneralPictureData(const unsigned char* file, size_t size, const q2d::BodyHeader& body,
                          const q2d::PictureHeader& header, int index, unsigned char* out, size_t outSize);
// Appends one record: the length of the zlib stream of the bytes, then the
// stream. -3 when the compression fails (outOfMemory set when zlib ran out
// of memory).
int PutGeneralPictureDataEx(std::vector<unsigned char>& file, const unsigned char* pixels, size_t bytes,
                            bool* outOfMemory = nullptr);

// The view-window block after the picture blocks: 1 when body flag bits
// 3-5 are clear, -2 unless it is whole and of length 140. The values and
// the logarithmic bytes go to out, which is marked present.
int GetGeneralVWindow(const unsigned char* file, size_t size, const q2d::BodyHeader& body, viewwindowdata* out);
void PutGeneralVWindow(std::vector<unsigned char>& file, const viewwindowdata& window, int xlog, int ylog);

// The time table of a sequence at offset at: its header, then at most max
// values (the data length bounds them too) into values, their number in
// *taken.
int GetTimeTableHeader(const unsigned char* file, size_t size, size_t at, q2d::TimeTableHeader* out);
int GetTimeTableData(const unsigned char* file, size_t size, size_t at, const q2d::TimeTableHeader& header,
                     obcd* values, int max, int* taken);
// Their writers: the header (data length and value count), then the values.
void PutTimeTableHeader(std::vector<unsigned char>& file, uint32_t dataLength, uint16_t count);
void PutTimeTableData(std::vector<unsigned char>& file, const obcd* values, int count);

// The 3D view-window block, copied unchanged (Q2dPlotBlocks::k3DBlock bytes).
void PutGeneral3DVWindow(std::vector<unsigned char>& file, const unsigned char* block);
// The settings block: "0100", its length low byte first, the bytes.
void PutExtSetting(std::vector<unsigned char>& file, const unsigned char* settings, size_t n);

namespace q2d {

// Big-endian fields and the stored form of an obcd (its exponent word
// high byte first).
uint32_t Be32(const unsigned char* p);
uint16_t Be16(const unsigned char* p);
void PutBe32(std::vector<unsigned char>& file, uint32_t value);
void PutBe16(std::vector<unsigned char>& file, unsigned value);
void PutText(std::vector<unsigned char>& file, const char* text, size_t n);
// Swaps the exponent word (bytes 10 and 11) of a stored obcd in place: the
// same step both ways.
void UtlSwapOBCD(unsigned char* value);
void ObcdToFile(const obcd& value, unsigned char* out);
void ObcdFromFile(const unsigned char* in, obcd& value);

} // namespace q2d
