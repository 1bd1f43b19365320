// The captions of the soft keys that show a picture of their template or
// function (fraction, root, integral...), by glyph code 0x21-0x47: this
// project's own one-bit drawings, in the key's text colour.
#pragma once

struct KitBitmap;

// Null for a code without a picture.
KitBitmap* SoftkeyGlyph(unsigned char code);
