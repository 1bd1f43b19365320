/*
 * Makes and reads the parts of a picture file as plain memory blocks, without touching the drive
 * or keeping state of its own. The header functions share one set of byte offsets, so a fade or
 * kind written by one is found by the others, with 16-bit values high byte first. The view window
 * function works on a copy of the caller's window and changes only its y limits.
 */
#include "apps/pictureplot/PicturePlotFileBlocks.h"

#include <cstring>

#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"

namespace {

// Offsets in the 32-byte picture header.
constexpr int kKindAt = 8, kWidthAt = 10, kHeightAt = 12, kDepthAt = 14, kCompressionAt = 25, kFadeAt = 26,
              kCountAt = 27;

void PutBe16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

obcd Rounded(obcd v) {
    Cal_round_OBC(&v);
    return v;
}

} // namespace

Q2dPlotBlocks BlankPictureBlocks(int fade) {
    Q2dPlotBlocks b;
    b.flags = 0x0009;
    // 310 * 401 * 2 is 248620, or 0x0003CB2C, so header bytes 4 to 7 become 00 03 CB 2C.
    const unsigned bytes = kBlankPictureWidth * kBlankPictureHeight * 2;
    unsigned char* h = b.pictureHeader;
    std::memcpy(h, "0100", 4);
    h[4] = static_cast<unsigned char>(bytes >> 24);
    h[5] = static_cast<unsigned char>(bytes >> 16);
    h[6] = static_cast<unsigned char>(bytes >> 8);
    h[7] = static_cast<unsigned char>(bytes);
    PutBe16(h + kKindAt, kBlankPictureKind);
    PutBe16(h + kWidthAt, kBlankPictureWidth);
    PutBe16(h + kHeightAt, kBlankPictureHeight);
    PutBe16(h + kDepthAt, 16);
    h[kCompressionAt] = 0;
    h[kFadeAt] = static_cast<unsigned char>(fade);
    h[kCountAt] = 0xFF;
    std::memset(h + 28, 0xFF, 4);
    b.data.assign(bytes, 0xFF);
    return b;
}

unsigned short PictureKindOf(const Q2dPlotBlocks& b) {
    return static_cast<unsigned short>(b.pictureHeader[kKindAt] << 8 | b.pictureHeader[kKindAt + 1]);
}

int PictureFadeOf(const Q2dPlotBlocks& b) { return b.pictureHeader[kFadeAt]; }

void SetPictureFade(Q2dPlotBlocks& b, int fade) { b.pictureHeader[kFadeAt] = static_cast<unsigned char>(fade); }

int EmbeddedDocumentLength(const Q2dPlotBlocks& b) {
    if (b.settings.empty() || std::memcmp(b.settingsHead, "0100", 4) != 0) return 0;
    uint32_t stored = 0;
    std::memcpy(&stored, b.settingsHead + 4, 4);
    return stored == b.settings.size() ? static_cast<int>(stored) : 0;
}

int PictureHalfSteps(int H) {
    // For 528: 421 / 2 is 210, less 25 is 185, made even 184, and half of that is 92.
    const int m = ((H - 107) / 2 - 25) & ~1;
    const int o = H & 1;
    return (m - o) / 2;
}

viewwindowdata PictureFileView(const _ViewWindow& view, int H) {
    _ViewWindow v = view;
    obcd mid = v.ymax, two, k;
    Cal_add_OBC(&mid, &v.ymin);
    Cal_longto_OBC(2, &two);
    Cal_div_OBC(&mid, &two);
    mid = Rounded(mid);
    Cal_longto_OBC(PictureHalfSteps(H), &k);
    // With y from -2 to 4, ydot 0.1 and a height of 528, the middle is 1 and the reach 9.2, so y
    // is stored as -8.2 to 10.2.
    obcd reach = v.ydot;
    Cal_mul_OBC(&reach, &k);
    obcd low = mid, high = mid;
    Cal_sub_OBC(&low, &reach);
    Cal_add_OBC(&high, &reach);
    v.ymin = Rounded(low);
    v.ymax = Rounded(high);
    viewwindowdata out;
    for (int i = 0; i < 11; ++i) out.values[i] = ViewWindowField(v, i);
    out.present = 1;
    return out;
}
