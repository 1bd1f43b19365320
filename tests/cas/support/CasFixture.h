// A CAS heap of its own for each test: a fresh 1 MiB block, bound and reset
// as the calculator does at start-up, given back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/ErrorFrames.h"

class CasTest : public ::testing::Test {
protected:
    void SetUp() override {
        error_set_clear();
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        malloc_init();
        do_free_all();
    }
    void TearDown() override {
        IseZetFlagOff();
        error_set_clear();
        malloc_destroy();
    }
};
