// The fonts of the math objects by toolkit font role: 18 the default math
// font (every measurement, and every text drawn without a format), 25 the
// regular and 26 the bold text font of text leaves. Roles follow the user's
// font setting, so the objects ask on every use.
#pragma once

#include "toolkit/kit/KitTextThing.h"

enum : unsigned char { MathFontRole = 18, RegularTextFontRole = 25, BoldTextFontRole = 26 };

inline KitFont* MathFontOfRole(unsigned char role) { return KitTextThing::GetDefaultFont(role); }
