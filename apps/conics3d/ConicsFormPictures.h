// The pictures of the conic forms that "Select Conics Form" offers: each a
// small sketch of the form's curve on a pair of dotted axes, beside the
// form's template drawn as 2D math; one bit a pixel, made on first use and
// kept for the process.
#pragma once

struct KitBitmap;

// The sketch's square side and the gap before the template, in pixels.
constexpr int kConicsSketchSide = 30;
constexpr int kConicsSketchGap = 6;

// Form 0-9; null for another form or when it cannot be drawn.
KitBitmap* ConicsFormPicture(int form);
