// The captions of the soft keys that show their template or function
// (fraction, root, integral, inverse sine...), by glyph code 0x21-0x47:
// this project's own one-bit drawings in the key's text colour, or a short
// text where letters say it best.
#pragma once

struct KitBitmap;

// Null for a code without a picture.
KitBitmap* SoftkeyGlyph(unsigned char code);
// The text shown for a code without a picture; null for a code with one.
const char* SoftkeyGlyphText(unsigned char code);
