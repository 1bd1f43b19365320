// The fonts of the math objects by toolkit font role: 18 the default math
// font (every measurement, and every text drawn without a format), 25 the
// regular and 26 the bold text font of text leaves. The one place where the
// math objects ask for a font.
#pragma once

struct KitFont;

enum : unsigned char { MathFontRole = 18, RegularTextFontRole = 25, BoldTextFontRole = 26 };

// Never null.
KitFont* MathFontOfRole(unsigned char role);
