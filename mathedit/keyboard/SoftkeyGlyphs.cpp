#include "mathedit/keyboard/SoftkeyGlyphs.h"

KitBitmap* SoftkeyGlyph(unsigned char) { return nullptr; }
