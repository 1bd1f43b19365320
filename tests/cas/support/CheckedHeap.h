// The CAS heap in its checked mode for the span of a scope: every block
// comes from the host allocator and goes back to it when freed, so that the
// address sanitizer reports a read of a freed node. The heap's own cells
// keep their bytes until they are given out again, so there such a read
// goes unnoticed until the cell holds another node, and then it gives a
// wrong answer only where the heap happened to reuse the cell.
//
// QD_CHECKED_HEAP=1 in the environment keeps the mode on for every test of
// a CAS test program (switched on before each test's set-up, off after its
// tear-down), so that a sanitizer run sweeps them all; a scope below then
// leaves it on. Tests of the heap's own cells switch it off for themselves.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "cas/kernel/CasHeap.h"

inline bool checked_heap_for_run() {
    static const bool on = [] {
        const char* value = std::getenv("QD_CHECKED_HEAP");
        return value && *value && std::strcmp(value, "0") != 0;
    }();
    return on;
}

class CheckedHeapScope {
public:
    CheckedHeapScope() {
        do_free_all();
        heap_set_checked(true);
    }
    ~CheckedHeapScope() {
        heap_set_checked(checked_heap_for_run());
        do_free_all();
    }
    CheckedHeapScope(const CheckedHeapScope&) = delete;
    CheckedHeapScope& operator=(const CheckedHeapScope&) = delete;
};

namespace checked_heap_run {

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { heap_set_checked(true); }
    void OnTestEnd(const ::testing::TestInfo&) override { heap_set_checked(false); }
};

// Registered once per program, by whichever of its sources includes this
// first (every CAS test program has fixtures that do).
inline const bool registered = [] {
    if (checked_heap_for_run()) ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
    return true;
}();

} // namespace checked_heap_run
