// Pins the number mode to the default decimal back end (mode 1) for a scope:
// code that must compute with the exact BCD routines whatever mode is set
// puts one on the stack. The saved mode comes back when the scope ends by
// any path, exceptions included. The mode belongs to the calling thread.
#pragma once

#include "numbers/Primitives.h"

class LocalOBCDEmulation {
public:
    LocalOBCDEmulation() : m_savedMode(alg_get_obcd_mode()) { alg_set_obcd_mode(1); }
    ~LocalOBCDEmulation() { alg_set_obcd_mode(m_savedMode); }

    LocalOBCDEmulation(const LocalOBCDEmulation&) = delete;
    LocalOBCDEmulation& operator=(const LocalOBCDEmulation&) = delete;

private:
    int m_savedMode;
};
