/*
 * Packs key codes into messages and splits signal types into widget id and signal number.
 */
#include "toolkit/kit/KitMessage.h"

void KitMessage::SetKeyMessage(unsigned short key) {
    data = key;
    number = (int32_t)((uint32_t)key << 16);
}

void KitMessage::SetKeyMessage(unsigned short shift, unsigned short key) {
    data = key;
    number = (int32_t)((uint32_t)shift | ((uint32_t)key << 16));
}

// Type 221 gives id 5 and n 13; below 128 both outputs stay untouched.
int SeparateSignal(short type, unsigned short& id, unsigned short& n) {
    if (type < 128) return 0;
    n = (unsigned short)(type & 15);
    id = (unsigned short)((type - 128) >> 4);
    return 1;
}

bool IsExtendedKey(unsigned short key) { return key >= 600 && key <= 661; }
