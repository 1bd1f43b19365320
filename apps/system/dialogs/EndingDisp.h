// A full-screen window that shows one ending picture as a single bitmap
// button; and the address of the built-in ending picture.
#pragma once

#include "toolkit/kit/KitWindow.h"

struct KitBitmap;

class EndingDisp : public KitWindow {
public:
    explicit EndingDisp(KitBitmap* picture);
};

// The built-in ending picture: 173 x 32 pixels of 16 bits.
const KitBitmap* QD_Bdisp_GraphicGetPointer();
