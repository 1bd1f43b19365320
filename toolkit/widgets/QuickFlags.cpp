#include "toolkit/widgets/QuickFlags.h"

#include <cstring>

QuickFlags::QuickFlags() { std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved); }

QuickFlags::~QuickFlags() { std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved); }

void QuickFlags::SetFlag(int n, int value) {
    if (n >= 0 && n < GSETUP_FLAG_COPY_SIZE)
        GetGSETUP_FLAG_BUFFER()[n] = static_cast<unsigned char>(value);
}
