#include "toolkit/widgets/QuickFlags.h"

QuickFlags::QuickFlags() {
    for (int n = 0; n < GSETUP_FLAG_COUNT; ++n) saved[n] = static_cast<unsigned char>(GetGSETUP_FLAG(n));
}

QuickFlags::~QuickFlags() {
    for (int n = 0; n < GSETUP_FLAG_COUNT; ++n) SetGSETUP_FLAG(n, saved[n]);
}

void QuickFlags::SetFlag(int n, int value) { SetGSETUP_FLAG(n, value); }
