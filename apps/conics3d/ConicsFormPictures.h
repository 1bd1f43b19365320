// The pictures of the conic forms that "Select Conics Form" offers: each
// form's template drawn as 2D math, one bit a pixel, made on first use and
// kept for the process.
#pragma once

struct KitBitmap;

// Form 0-9; null for another form or when it cannot be drawn.
KitBitmap* ConicsFormPicture(int form);
