/*
 * Supplies a bitmap font of two glyphs; each of its nine pixel rows is two bytes, one per glyph.
 */
#include "toolkit/kit/KitFontData.h"

namespace {
const unsigned short noEncodeOffsets[] = {0, 8, 16};
// Glyph 0: an 8-pixel box; glyph 1: blank.
const unsigned char noEncodeGlyphs[] = {
    0x00, 0x00, 0xFE, 0x00, 0x82, 0x00, 0x82, 0x00, 0x82,
    0x00, 0x82, 0x00, 0x82, 0x00, 0xFE, 0x00, 0x00, 0x00,
};
}

KitFont NoEncode = {1, 9, 0, 9, 2, 0x00, 0x01, noEncodeOffsets, nullptr, noEncodeGlyphs};
