#include "core/SystemHooks.h"

alignas(4) unsigned char QDSYSGLOBAL[QDSYSGLOBAL_SIZE];

SystemHooks& systemHooks() {
    static SystemHooks hooks;
    return hooks;
}
