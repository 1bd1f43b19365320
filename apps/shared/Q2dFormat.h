// The native picture files (".q2d" one picture, ".q2k" a sequence): the
// byte layout of their headers and blocks, the reversible protection of the
// common header, and the reading of a whole file image within its bounds
// into a 16-bit picture, cropped, reduced and faded. Every length, size and
// count read from a file is checked against the file and the buffers before
// use; a bad file gives its error number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numbers/obcd.h"
#include "toolkit/kit/KitRect.h"

struct KitBitmap;

namespace q2d {

constexpr size_t kCommonHeader = 32;
constexpr size_t kBodyHeader = 152;
constexpr size_t kPictureHeader = 32;
constexpr size_t kViewWindow = 148;
constexpr size_t kPictureStart = kCommonHeader + kBodyHeader + kPictureHeader;  // 216
constexpr int kMaxSide = 528;

// Recall results (error numbers of the error window).
enum : int { kOk = 0, kCannotOpen = 146, kBadType = 32, kDataError = 95 };

} // namespace q2d

// The view window stored with a picture.
struct viewwindowdata {
    obcd values[11];  // xmin, xmax, xscale, xdot, ymin, ymax, yscale, ydot, tθmin, tθmax, tθstep
    int present = 0;
    int xlog = 0;
    int ylog = 0;
};

// The byte transform of the header protection and its inverse.
void AngouSyori(unsigned char* bytes, size_t count, size_t firstOffset, bool reverse);
// Adds the check bytes (offsets 20 and 29) and protects the 32 bytes.
void AngoukaHederProtect(unsigned char* header);
// Undoes the protection; checks[0] and checks[1] get 0 when the check byte
// at 20 (29) matches, 1 when not. A check byte never refuses a file.
void ReverseAngoukaHederProtect(unsigned char* header, int checks[2]);

// The RGB565 blend of a and b with b weighted by percent.
uint16_t MakeSemiTransColor(uint16_t a, uint16_t b, int percent);
// Reduces (scale s >= 1, block averages) and fades (percent towards white)
// a picture of big-endian pixels in place; the output, in host order, has
// width / s columns a row.
void ChangeScale(int width, int height, int scale, int fade, unsigned char* pixels);

// Host-order pixels to the file's byte order (most significant byte
// first): count pixels into 2 * count bytes.
void PictuireDataConvert(const uint16_t* pixels, size_t count, unsigned char* bytes);

// Builds a whole one-picture file: the picture (width x height host-order
// pixels) compressed, its header fields, and the view window when given.
struct Q2dCapture {
    int width = 0, height = 0;
    const uint16_t* pixels = nullptr;
    KitRect screen;
    int sideways = 0;
    int appByte = 0;
    const viewwindowdata* viewWindow = nullptr;
};
// The file's bytes; false when zlib failed (outOfMemory set when it ran out
// of memory).
bool BuildQ2dFile(const Q2dCapture& capture, std::vector<unsigned char>& out, bool* outOfMemory = nullptr);

// Reads a picture from a whole file image: index -1 the one picture (kind
// letters "q2" and flag bit 0), else picture index of a sequence ("q2k").
// On 0 the bitmap holds a 16-bit picture in new[]-allocated bytes that the
// caller releases as bytes (KitScreen::DestroyBitmap); on an error nothing is
// allocated.
int RecallPictureFileMain(const unsigned char* file, size_t size, int index, int scale, const KitRect& window,
                          int fade, KitBitmap* bitmap, viewwindowdata* viewWindow);
// The picture count (2..30, else 0) and the data and settings lengths.
int PictureNumFromImage(const unsigned char* file, size_t size, int& dataLength, int& settingsLength);

// The blocks of a picture-plot file as that application keeps them: its
// body flags, the picture header and data area in their stored form, the
// 3D view-window block, a sequence's time values and the settings bytes.
struct Q2dPlotBlocks {
    static constexpr size_t k3DBlock = 232;
    uint16_t flags = 0;
    unsigned char pictureHeader[32] = {};
    std::vector<unsigned char> data;
    unsigned char block3D[k3DBlock] = {};
    obcd times[2];
    int timeCount = 0;
    std::vector<unsigned char> settings;
    // The 8 bytes before the settings as read ("0100" and the length); the
    // builder writes its own.
    unsigned char settingsHead[8] = {};
};
// A picture-plot file: a sequence (".q2k", with the time table) when the
// picture header counts 2..30 pictures, else one picture; the view window
// is stored with its logarithmic settings off. False for a data area or
// settings too large for the file's 32-bit lengths.
bool BuildPicturePlotFile(const Q2dPlotBlocks& blocks, const viewwindowdata& viewWindow,
                          std::vector<unsigned char>& out);
// Reads a picture-plot file's blocks without decoding the picture: index
// -1 a one-picture file, else a sequence. 0 (also when the 3D block is
// missing: the later blocks are then not read), 32 (headers), 95 (picture
// size outside 1..528) or -2 (the data area, the time values or the
// settings are not all in the file).
int RecallPictureFileDataFromImage(const unsigned char* file, size_t size, int index, Q2dPlotBlocks& out);
