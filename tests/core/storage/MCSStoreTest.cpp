#include "McsFixture.h"

#include <cstdlib>

namespace {

std::string recordName(int n) {
    MCSFolderRecord* r = nullptr;
    EXPECT_EQ(GetFolderManagementAdr(n, &r), 0);
    return std::string(reinterpret_cast<const char*>(r->name), strnlen(reinterpret_cast<const char*>(r->name), 8));
}

} // namespace

TEST_F(McsTest, FreshBlockHeaderAndFolders) {
    EXPECT_EQ(word(MCS_HDR_FREE_TOP), 0x8CF80960u);
    EXPECT_EQ(word(MCS_HDR_CURRENT_FOLDER), 0x8CF80940u); // record 2
    EXPECT_EQ(word(MCS_HDR_FREE_END), 0x8D000000u);
    EXPECT_EQ(word(MCS_HDR_ALLOC_BOTTOM), 0x8D000000u);
    EXPECT_EQ(word(MCS_HDR_PC_SLOT), 0u);
    for (uint32_t off = 20; off < 256; ++off)
        EXPECT_EQ(blk()[off], 0) << off; // level, redraw flags, local-only flag

    EXPECT_EQ(recordName(1), "@APLWORK");
    EXPECT_EQ(recordName(2), "main");
    for (int n = 3; n <= 89; ++n)
        EXPECT_EQ(recordName(n), "") << n;
    EXPECT_EQ(recordName(90), "@LOCAL1");
    EXPECT_EQ(recordName(129), "@LOCAL40");
    EXPECT_EQ(recordName(130), "@REV1");
    EXPECT_EQ(recordName(131), "@REV2");
    EXPECT_EQ(recordName(132), "@REV3");
    EXPECT_EQ(recordName(133), "library");
    EXPECT_EQ(recordName(134), "system");

    MCSFolderRecord* r = nullptr;
    GetFolderManagementAdr(134, &r);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(r) - blk(), 256);
    MCSGetAPLWORKManagementAddress(&r);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(r) - blk(), 2384);
    for (int n = 1; n <= 134; ++n) {
        GetFolderManagementAdr(n, &r);
        EXPECT_EQ(r->area, 0x8CF80960u);
        EXPECT_EQ(r->count, 0);
        EXPECT_EQ(r->attr, 0);
    }
    EXPECT_EQ(GetFolderManagementAdr(0, &r), 68);
    EXPECT_EQ(GetFolderManagementAdr(135, &r), 68);

    unsigned char name[9] = {};
    unsigned char number = 0;
    EXPECT_EQ(BMCSGetCurrentFolder(name, nullptr, &number), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "main");
    EXPECT_EQ(number, 2);

    uint32_t total, used, free;
    EXPECT_EQ(BMCSGetCapacity(&total, &used, &free), 0);
    EXPECT_EQ(total, 524288u);
    EXPECT_EQ(free, 521888u);
    EXPECT_EQ(used, 2400u);
    int folder = -1;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
    for (int flag = 0; flag < 128; ++flag)
        EXPECT_EQ(BMCSChkReDrawFlag(flag), 0u) << flag;
}

TEST_F(McsTest, AddressMapping) {
    EXPECT_EQ(QtMCSAddAddress(MCS_TOP_ADDRESS), blk());
    EXPECT_EQ(QtMCSAddAddress(MCS_TOP_ADDRESS + 0x80000), blk() + 0x80000);
    EXPECT_EQ(QtMCSAddAddress(MCS_TOP_ADDRESS + 0x80001), nullptr);
    EXPECT_EQ(QtMCSAddAddress(MCS_TOP_ADDRESS - 1), nullptr);
    EXPECT_EQ(QtMCSAddAddressCk(MCS_TOP_ADDRESS + 8, nullptr, 1), blk() + 8);
    int local = 0;
    EXPECT_EQ(QtMCSAddAddressCk(MCS_TOP_ADDRESS + 8, &local, 0), &local);

    unsigned char* slot = blk() + MCS_HDR_PC_SLOT;
    EXPECT_EQ(QtIsPCexePointer(slot), 1);
    EXPECT_EQ(QtIsPCexePointer(blk()), 0);
    setWord(MCS_HDR_PC_SLOT, MCS_TOP_ADDRESS + 3000);
    EXPECT_EQ(QtMCSAddAddressEx(slot), blk() + 3000);
    setWord(MCS_HDR_PC_SLOT, 0x12345678); // from a damaged file
    EXPECT_EQ(QtMCSAddAddressEx(slot), nullptr);
    unsigned char* held = blk() + 77;
    EXPECT_EQ(QtMCSAddAddressEx(&held), blk() + 77);

    unsigned char* freeTop = nullptr;
    EXPECT_EQ(MCSGetFreeTopAddress(&freeTop), 521888u);
    EXPECT_EQ(freeTop, blk() + 2400);
    EXPECT_EQ(MCSGetMCSTotalSize(), 0x80000u);
    uint32_t current = 0;
    EXPECT_EQ(MCSGetCurrentForderManAddress(&current), 0x8CF80940u);
    EXPECT_EQ(current, 0x8CF80940u);
}

TEST_F(McsTest, NamesArePaddedCutAndSortedByBytes) {
    ASSERT_EQ(create("main", "abcdefghXYZ", 4, 1), 0);
    EXPECT_EQ(read("main", "abcdefgh"), std::vector<unsigned char>(4, 1));
    EXPECT_EQ(names("main"), std::vector<std::string>{"abcdefgh"});
    ASSERT_EQ(BMCSDeleteVariable("main", "abcdefgh"), 0);

    const char e6name[] = {'\xE6', '\x01', 0};
    for (const char* n : {"abd", e6name, "abcd", "a", "abc", "B"})
        ASSERT_EQ(create("main", n, 4), 0) << n;
    EXPECT_EQ(names("main"), (std::vector<std::string>{"B", "a", "abc", "abcd", "abd", e6name}));

    EXPECT_EQ(create("main", "", 4), 240);
    EXPECT_EQ(create("", "x", 4), 240);
    EXPECT_EQ(create("nofolder", "x", 4), 64);
}

TEST_F(McsTest, SecondBlockFunctionsReadAGivenBlock) {
    MCSFolderRecord* r = nullptr;
    unsigned char number = 0;
    EXPECT_EQ(BMCSSearchFolder2(blk(), "library", &r, &number), 0);
    EXPECT_EQ(number, 133);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(r) - blk(), 2400 - 16 * 133);
    EXPECT_EQ(BMCSSearchFolder2(blk(), "nothing", &r, &number), 64);
    EXPECT_EQ(BMCSSearchFolder2(blk(), "", &r, &number), 240);
    EXPECT_EQ(MCSGetAPLWORKManagementAddress2(blk(), &r), 0);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(r) - blk(), 2384);
    EXPECT_EQ(GetFolderManagementAdr2(blk(), 134, &r), 0);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(r) - blk(), 256);
}

TEST(McsBlock, InitialBuildsANewActiveBlock) {
    ASSERT_EQ(BMCSInitial(), 0);
    unsigned char* first = MCSGetMCSTopAddress();
    first[5000] = 0xAA;
    unsigned char* keep = first; // a previous block is the caller's to release
    ASSERT_EQ(BMCSInitial(), 0);
    EXPECT_NE(MCSGetMCSTopAddress(), keep);
    EXPECT_EQ(keep[5000], 0xAA);
    EXPECT_EQ(MCSGetMCSTopAddress()[5000], 0);
    BMCSFreeBlock();
    std::free(keep);
    EXPECT_EQ(MCSGetMCSTopAddress(), nullptr);
}
