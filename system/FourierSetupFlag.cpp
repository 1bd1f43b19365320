#include "system/FourierSetupFlag.h"

#include "system/SetupFlags.h"

int GetFourierSETUP_FLAG(int which) {
    const int flag = GetGSETUP_FLAG(GSETUP_FOURIER);
    if (which == 0)
        return flag & 0x7F;
    if (which == 1)
        return (flag >> 7) & 1;
    return -1;
}

int SetFourierSETUP_FLAG(int which, int v) {
    const int flag = GetGSETUP_FLAG(GSETUP_FOURIER);
    if (which == 1)
        return SetGSETUP_FLAG(GSETUP_FOURIER, ((v << 7) & 0xFF) | (flag & 0x7F));
    if (which == 0)
        return SetGSETUP_FLAG(GSETUP_FOURIER, (v & 0x0F) | (flag & 0x80));
    return 0;
}
