// A fresh main-memory block for each test, released afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/storage/MCSCheck.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

class McsTest : public ::testing::Test {
public:
    void SetUp() override { ASSERT_EQ(BMCSInitial(), 0); }
    void TearDown() override { BMCSFreeBlock(); }

    static unsigned char* blk() { return MCSGetMCSTopAddress(); }
    static uint32_t word(uint32_t offset) {
        uint32_t v;
        std::memcpy(&v, blk() + offset, 4);
        return v;
    }
    static void setWord(uint32_t offset, uint32_t v) { std::memcpy(blk() + offset, &v, 4); }
    static std::vector<unsigned char> snapshot() { return {blk(), blk() + MCS_TOTAL_SIZE}; }
    static uint32_t freeBytes() {
        uint32_t total, used, free;
        BMCSGetCapacity(&total, &used, &free);
        return free;
    }
    // Names of a folder's variables in directory order.
    static std::vector<std::string> names(const char* folder) {
        MCSFolderRecord* r = nullptr;
        std::vector<std::string> out;
        if (BMCSSearchFolder(folder, &r, nullptr))
            return out;
        const auto* dir = reinterpret_cast<const MCSDirEntry*>(QtMCSAddAddress(r->area));
        for (int k = 0; k < r->count; ++k)
            out.emplace_back(reinterpret_cast<const char*>(dir[k].name), strnlen(reinterpret_cast<const char*>(dir[k].name), 8));
        return out;
    }
    static int create(const char* folder, const char* name, uint32_t size, unsigned char fill = 0,
                      int type = MCS_TYPE_STRING) {
        std::vector<unsigned char> data(size, fill);
        return BMCSCreateVariable(folder, name, type, size, data.data());
    }
    static std::vector<unsigned char> read(const char* folder, const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size))
            return {};
        return {data, data + size};
    }
    // Fills the free space with one variable so that only `left` bytes stay free.
    static void fillMemory(uint32_t left) {
        const uint32_t size = freeBytes() - left - MCS_ENTRY_SIZE;
        ASSERT_EQ(BMCSCreateVariable("@APLWORK", "filler", MCS_TYPE_STRING, size, nullptr), 0);
        ASSERT_EQ(freeBytes(), left);
    }
};
