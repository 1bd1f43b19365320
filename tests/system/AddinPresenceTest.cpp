#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/storage/StorageTestSupport.h"
#include "system/AddinPresence.h"

namespace addin_presence_tests {

// An add-in file of n bytes whose header states its size and a byte sum
// that the check accepts.
std::string addinFile(size_t n, unsigned char fill) {
    std::string f(n, static_cast<char>(fill));
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            f[at + k] = static_cast<char>(v >> (24 - 8 * k));
    };
    put32(92, static_cast<uint32_t>(n));
    put32(32, 0);
    uint32_t rest = 0;
    for (unsigned char c : f)
        rest += c;
    // The check subtracts the sum field's own bytes: find S with
    // rest - bytes(S) == S.
    for (uint32_t s = rest > 1020 ? rest - 1020 : 0; s <= rest; ++s) {
        const uint32_t bytes = (s >> 24) + ((s >> 16) & 0xFF) + ((s >> 8) & 0xFF) + (s & 0xFF);
        if (rest - bytes == s) {
            put32(32, s);
            return f;
        }
    }
    ADD_FAILURE() << "no sum fits";
    return f;
}

uint32_t storedSum(const std::string& f) {
    uint32_t s = 0;
    for (int k = 0; k < 4; ++k)
        s = s << 8 | static_cast<unsigned char>(f[32 + k]);
    return s;
}

class AddinPresence : public storagetest::Drive {
protected:
    void TearDown() override {
        SetAddinExpectation(AddinVexo2, {});
        SetAddinExpectation(AddinQuarkel, {});
        storagetest::Drive::TearDown();
    }
    void expect(AddinKind kind, const std::string& f) {
        SetAddinExpectation(kind, {static_cast<uint32_t>(f.size()), storedSum(f)});
    }
};

// Only a whole file with the expected size and sum counts; a missing file
// counts as absent without a word.
TEST_F(AddinPresence, OnlyTheExpectedWholeFileCounts) {
    EXPECT_EQ(CheckExistVexo2(), 0);
    const std::string vexo = addinFile(10000, 0x5A);
    PutHost(Host("vexo2.Q2E"), vexo);
    EXPECT_EQ(CheckExistVexo2(), 0);  // nothing expected yet
    expect(AddinVexo2, vexo);
    EXPECT_EQ(CheckExistVexo2(), 1);
    EXPECT_EQ(QDP_CheckExistVexo2(), 1);
    EXPECT_EQ(CheckExistQuarkel(), 0);

    SetAddinExpectation(AddinVexo2, {10000, storedSum(vexo) + 1});
    EXPECT_EQ(CheckExistVexo2(), 0);  // whole, but not the expected one

    const std::string quarkel = addinFile(5000, 3);
    PutHost(Host("quarkel.Q2E"), quarkel);
    expect(AddinQuarkel, quarkel);
    EXPECT_EQ(CheckExistQuarkel(), 1);
    std::string changed = quarkel;
    changed[4999] = 4;
    PutHost(Host("quarkel.Q2E"), changed);
    EXPECT_EQ(CheckExistQuarkel(), 0);
}

// The header's size must be the real size, and the sum runs over whole
// 4096-byte blocks with a short last block counted as zeros.
TEST_F(AddinPresence, SizesAndBlocks) {
    StorageAPI api;
    const auto path = storagetest::D("a.Q2E");
    auto whole = [&](const std::string& f) {
        PutHost(Host("a.Q2E"), f);
        const int h = api.Dfile_OpenFile(path.data(), 1);
        uint32_t size = 0, sum = 0;
        const bool ok = AddinFileIsWhole(api, path.data(), h, &size, &sum);
        api.Dfile_CloseFile(h);
        return ok;
    };
    for (size_t n : {size_t(96), size_t(4096), size_t(8192), size_t(8193)})
        EXPECT_TRUE(whole(addinFile(n, 0xC3))) << n;
    std::string longer = addinFile(8192, 1);
    longer += '\0';  // one byte more than stated, even a zero
    EXPECT_FALSE(whole(longer));
    std::string shortHeader = addinFile(96, 1);
    EXPECT_FALSE(whole(shortHeader.substr(0, 95)));
    EXPECT_FALSE(whole(""));
}

// The program's own add-in files: written when missing, accepted by the
// check whatever the payload's length, and never written over.
TEST_F(AddinPresence, ProvidedFilesAreWholeAndExpected) {
    const char* path = "\\\\fls0\\quarkel.Q2E";
    for (size_t n : {size_t(0), size_t(1), size_t(4000), size_t(4001), size_t(9000)}) {
        std::remove(Host("quarkel.Q2E").c_str());
        const std::vector<unsigned char> f = MakeAddinFile("QUARKEL", std::string(n, static_cast<char>(n % 251)));
        ASSERT_EQ(ProvideAddinFile(AddinQuarkel, path, f), 0) << n;
        EXPECT_EQ(ReadHost(Host("quarkel.Q2E")), std::string(f.begin(), f.end())) << n;
        EXPECT_EQ(CheckExistQuarkel(), 1) << n;
        EXPECT_EQ(CheckExistVexo2(), 0) << n;
    }

    // A file already there stays as it is, and a different one is not the
    // expected add-in.
    const std::string foreign = addinFile(500, 9);
    PutHost(Host("quarkel.Q2E"), foreign);
    EXPECT_EQ(ProvideAddinFile(AddinQuarkel, path, MakeAddinFile("QUARKEL")), 0);
    EXPECT_EQ(ReadHost(Host("quarkel.Q2E")), foreign);
    EXPECT_EQ(CheckExistQuarkel(), 0);

    // The same service serves the other add-in under its own name.
    ASSERT_EQ(ProvideAddinFile(AddinVexo2, "\\\\fls0\\vexo2.Q2E", MakeAddinFile("VEXO2")), 0);
    EXPECT_EQ(CheckExistVexo2(), 1);
    EXPECT_EQ(ProvideAddinFile(AddinVexo2, "\\\\fls0\\vexo2.Q2E", {1, 2, 3}), DFILE_ERR_ARGUMENT);
}

} // namespace addin_presence_tests
