#include "apps/system/PersonalSettings.h"
#include "mathedit/windows/MathWindowHooks.h"

MathWindowHooks& mathWindowHooks() {
    static MathWindowHooks hooks{GetEchoAns};
    return hooks;
}
