#include "mathedit/MathFonts.h"

#include "toolkit/kit/KitFontData.h"

// The roles resolve as at the default font setting: the toolkit's role table
// takes over here once it exists, so that the user's font setting reaches
// the math objects.
KitFont* MathFontOfRole(unsigned char role) {
    return role == BoldTextFontRole ? &extra_bold : &basic_font;
}
