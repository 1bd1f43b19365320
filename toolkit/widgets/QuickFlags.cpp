#include "toolkit/widgets/QuickFlags.h"

#include <cstring>

#include "core/SystemHooks.h"

QuickFlags::QuickFlags() { std::memcpy(saved, systemHooks().GetGSETUP_FLAG_BUFFER(), sizeof saved); }

QuickFlags::~QuickFlags() { std::memcpy(systemHooks().GetGSETUP_FLAG_BUFFER(), saved, sizeof saved); }

void QuickFlags::SetFlag(int n, int value) {
    if (n >= 0 && n < GSETUP_FLAG_COPY_SIZE)
        systemHooks().GetGSETUP_FLAG_BUFFER()[n] = static_cast<unsigned char>(value);
}
