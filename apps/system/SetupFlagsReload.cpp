#include "apps/system/SetupFlagsReload.h"

#include "core/storage/MCSData.h"
#include "system/OsHooks.h"
#include "system/SetupFlags.h"

int GSETUP_MCS2GLB_FLAG() {
    unsigned char* copy = GetGSETUP_FLAG_BUFFER();
    const int first = BMCSReadData("system", "StupFLG1", 0, 40, copy);
    const int second = BMCSReadData("@REV3", "StupFLG2", 0, 12, copy + 40);
    QD_Clib_RimonInfoRenewAll();
    return first | second;
}
