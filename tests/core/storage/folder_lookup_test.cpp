// Folders are found by name through a small index beside the active block.
// Whatever happens to the folders (created, deleted, renamed, the block
// replaced, written over in place or cleared), a lookup must answer what a
// plain search of the block's records answers.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "McsFixture.h"
#include "core/storage/FlashFileSystem.h"

namespace {

// More names than the index has slots, so that names share slots.
std::vector<std::string> pool() {
    std::vector<std::string> names;
    for (int i = 0; i < 90; ++i) {
        char n[9];
        std::snprintf(n, sizeof n, "f%02d", i);
        names.emplace_back(n);
    }
    names.emplace_back("main");
    names.emplace_back("library");
    names.emplace_back("@LOCAL1");
    return names;
}

class FolderLookup : public McsTest {
protected:
    // Every name of the pool found (or not) where the records say, and a
    // variable in each folder found in it.
    static void ExpectAgreement(const char* when) {
        for (const std::string& n : pool()) {
            MCSFolderRecord* plain = nullptr;
            unsigned char plainNumber = 0;
            const int expected = BMCSSearchFolder2(blk(), n.c_str(), &plain, &plainNumber);
            MCSFolderRecord* r = nullptr;
            unsigned char number = 0;
            EXPECT_EQ(BMCSSearchFolder(n.c_str(), &r, &number), expected) << when << ": " << n;
            EXPECT_EQ(number, plainNumber) << when << ": " << n;
            EXPECT_EQ(r, plain) << when << ": " << n;
            if (expected == 0 && n[0] == 'f') {
                EXPECT_EQ(read(n.c_str(), "v"), std::vector<unsigned char>(4, number)) << when << ": " << n;
            }
        }
    }
    static int make(const std::string& n) {
        unsigned char number = 0;
        const int e = BMCSCreateFolder(n.c_str(), &number);
        if (e == 0) { EXPECT_EQ(create(n.c_str(), "v", 4, number), 0); }
        return e;
    }
};

TEST_F(FolderLookup, CreateDeleteAndRenameKeepLookupsRight) {
    const std::vector<std::string> names = pool();
    for (int i = 0; i < 60; ++i) ASSERT_EQ(make(names[i]), 0) << names[i];
    ExpectAgreement("created");
    // Delete every third folder (after its variable) and look them all up
    // again: the freed records must not answer for their old names.
    for (int i = 0; i < 60; i += 3) {
        ASSERT_EQ(BMCSDeleteVariable(names[i].c_str(), "v"), 0);
        ASSERT_EQ(BMCSDeleteFolder(names[i].c_str()), 0) << names[i];
    }
    ExpectAgreement("deleted");
    // New folders take the freed records under other names.
    for (int i = 60; i < 80; ++i) ASSERT_EQ(make(names[i]), 0) << names[i];
    ExpectAgreement("recreated");
    // Renames into names just freed: the old name is gone, the new one is
    // the same record.
    for (int i = 1; i < 30; i += 3) ASSERT_EQ(BMCSRenameFolder(names[i].c_str(), names[i - 1].c_str()), 0);
    ExpectAgreement("renamed");
    for (int i = 1; i < 30; i += 3) ASSERT_EQ(make(names[i]), 0) << names[i];
    ExpectAgreement("made again");
}

TEST_F(FolderLookup, AnotherBlockOrOneWrittenOverIsReadAfresh) {
    const std::vector<std::string> names = pool();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(make(names[i]), 0);
    ExpectAgreement("first block");
    const std::vector<unsigned char> saved = snapshot();
    // The same names in another order in a second block.
    unsigned char* first = blk();
    auto* second = static_cast<unsigned char*>(std::malloc(MCS_TOTAL_SIZE));
    std::memcpy(second, first, MCS_TOTAL_SIZE);
    SetMCSTopAddress(second);
    for (int i = 0; i < 20; i += 2) {
        ASSERT_EQ(BMCSDeleteVariable(names[i].c_str(), "v"), 0);
        ASSERT_EQ(BMCSDeleteFolder(names[i].c_str()), 0);
    }
    for (int i = 18; i >= 0; i -= 2) ASSERT_EQ(make(names[i]), 0);
    ExpectAgreement("second block");
    SetMCSTopAddress(first);
    ExpectAgreement("first block again");
    // The second block's bytes copied over the active one, as a restore
    // does, and then the first block's bytes back.
    std::memcpy(first, second, MCS_TOTAL_SIZE);
    ExpectAgreement("written over");
    std::memcpy(first, saved.data(), MCS_TOTAL_SIZE);
    ExpectAgreement("restored");
    std::free(second);
    // A fresh block knows none of them.
    BMCSFreeBlock();
    ASSERT_EQ(BMCSInitial(), 0);
    ExpectAgreement("fresh");
}

} // namespace
