// A CAS heap, main memory and a started CAS system in exact radian mode,
// real and without the assistant, as the CAS benchmarks measure it; the
// set-up flags it changes are put back when it goes.
#pragma once

#include <cstdlib>

#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

class BenchCalculator {
public:
    BenchCalculator() {
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        malloc_init();
        do_free_all();
        BMCSInitial();
        QD_init_system();
        for (int f = 2; f <= 5; ++f) saved_[f - 2] = GetGSETUP_FLAG(f);
        SetGSETUP_FLAG(GSETUP_ANGLE, 1);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
    }
    ~BenchCalculator() {
        for (int f = 2; f <= 5; ++f) SetGSETUP_FLAG(f, saved_[f - 2]);
        QD_destroy_system();
        BMCSFreeBlock();
        malloc_destroy();
    }
    BenchCalculator(const BenchCalculator&) = delete;
    BenchCalculator& operator=(const BenchCalculator&) = delete;

private:
    int saved_[4] = {};
};
