/*
 * Moves one start count in g_cas, by direct calls or over a CASInit object's lifetime.
 */
#include "cas/kernel/CASInit.h"

#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasState.h"

int CAS_init_system() {
    if (g_cas.env.casInitCount++ == 0) QD_init_system();
    return g_cas.env.casInitCount;
}

int CAS_destroy_system() {
    int& count = g_cas.env.casInitCount;
    // An extra stop must not reach -1, or the next start would skip QD_init_system.
    if (count == 0) return 0;
    if (--count == 0) QD_destroy_system();
    return count;
}

CASInit::CASInit() : started_(true) { CAS_init_system(); }

CASInit::CASInit(int started) : started_(started != 0) {
    if (started_) CAS_init_system();
}

CASInit::~CASInit() {
    if (started_) CAS_destroy_system();
}
