// The verify application's pictures (16-bit): the equals sign at the left
// of each row after the first (15 x 22), the smiling faces of a good row
// (64 x 64; the second for the complex domain), the sad face of a bad one
// (74 x 74), and the drop-down items of the domain and the rows to check
// (29 x 24).
#pragma once

#include "apps/shared/FileToolbarArt.h"
#include "toolkit/kit/KitScreen.h"

// Their pixels are painted by PaintVerifyArt, which whoever shows them
// calls first.
extern KitBitmap gbequalBitmap, gbnikoBitmap, gbniko2Bitmap, gbsadBitmap;
extern KitBitmap gbcomplexBitmap, gbrealBitmap, gbreal0Bitmap, gbAllBmpBitmap, gbCurrentBmpBitmap;
void PaintVerifyArt();

// The faces' fill colours, which a drawn face shows in its middle.
constexpr unsigned short kVerifyFaceColour = 0xFFE0, kVerifyFaceColour2 = 0x07E0, kVerifySadColour = 0x841F;
