// The worksheet tests' fixture: a fresh main memory holding the set-up
// flags' record, the flags' global copy put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

namespace ezettel_test {

class FreshMemory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        const unsigned char zero[40] = {};
        ASSERT_EQ(BMCSCreateVariable("system", "StupFLG1", MCS_TYPE_STRING, sizeof zero, zero), 0);
        Initial_GSYSTEM_FLAG();
        std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved);
    }
    void TearDown() override {
        std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved);
        BMCSFreeBlock();
    }
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
};

} // namespace ezettel_test
