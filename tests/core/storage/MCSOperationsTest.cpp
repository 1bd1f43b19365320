/*
 * Exercises the BMCS store itself: how folders and variables lie in one block of memory and how
 * the calls rearrange it. A folder's area is a directory of 20-byte entries sorted by name,
 * followed by the data in the same order, so creating, growing, renaming or deleting moves what
 * lies behind. The tests check offsets, bytes and BMCSMemoryCheck after such moves. Refusals are
 * judged by their code and, where a half-done change would do harm, by comparing snapshots of the
 * whole block.
 */
#include "McsFixture.h"

namespace {

// Returns the first directory entry of a folder. The search result is not checked, so the folder
// must exist. The pointer goes stale once a change in a lower folder moves the area.
const MCSDirEntry* dirOf(const char* folder) {
    MCSFolderRecord* r = nullptr;
    BMCSSearchFolder(folder, &r, nullptr);
    // area is an address in the calculator's own memory range, based at MCS_TOP_ADDRESS, and has
    // to be translated before it can be used as a pointer.
    return reinterpret_cast<const MCSDirEntry*>(QtMCSAddAddress(r->area));
}

unsigned char attrOf(const char* folder, const char* name) {
    // Starts at 0xEE so that a lookup that writes nothing is not mistaken for a variable without
    // attributes.
    unsigned char a = 0xEE;
    BMCSGetVariableAttribute(folder, name, &a);
    return a;
}

} // namespace

// C is made before B, so B's entry and data have to be slipped in between. The offsets then prove
// that directory and data share one order, and the folder records show how the neighbours moved.
TEST_F(McsTest, CreationKeepsDirectoryAndDataInNameOrder) {
    ASSERT_EQ(create("main", "A", 12, 0xA1, MCS_TYPE_REAL), 0);
    ASSERT_EQ(create("main", "C", 12, 0xC1, MCS_TYPE_REAL), 0);
    ASSERT_EQ(create("main", "B", 12, 0xB1, MCS_TYPE_REAL), 0);
    EXPECT_EQ(names("main"), (std::vector<std::string>{"A", "B", "C"}));

    // main's area starts at offset 2400: three entries, then the data of A, B, C.
    const unsigned char* area = blk() + 2400;
    const MCSDirEntry* dir = dirOf("main");
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(dir), area);
    // Offsets count from the start of the folder's area. Three entries of 20 bytes put the first
    // data at 60, and each Real adds 12: 72, then 84.
    const uint32_t offsets[] = {60, 72, 84};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dir[k].offset, offsets[k]);
        EXPECT_EQ(dir[k].size, 12u);
        EXPECT_EQ(dir[k].type, 1);
        EXPECT_EQ(dir[k].attr, 0);
        EXPECT_EQ(dir[k].zero, 0);
        EXPECT_EQ(dir[k].folder, 2);
    }
    EXPECT_EQ(area[60], 0xA1);
    EXPECT_EQ(area[72], 0xB1);
    EXPECT_EQ(area[84], 0xC1);
    MCSFolderRecord* r = nullptr;
    GetFolderManagementAdr(1, &r);
    // main has grown by 3 x (20 + 12) = 96 bytes, so the next area starts at 2400 + 96 = 2496.
    // Folder 3 lies below main and keeps its address, as checked further down.
    EXPECT_EQ(r->area, MCS_TOP_ADDRESS + 2496); // @APLWORK follows main
    EXPECT_EQ(word(MCS_HDR_FREE_TOP), MCS_TOP_ADDRESS + 2496);
    GetFolderManagementAdr(3, &r);
    EXPECT_EQ(r->area, MCS_TOP_ADDRESS + 2400);
    EXPECT_EQ(freeBytes(), 521888u - 96);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);

    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(BMCSSearchVariable("main", "B", &type, &entry, &data, &size), 0);
    EXPECT_EQ(entry, dir + 1);
    EXPECT_EQ(data, area + 72);
    EXPECT_EQ(BMCSSearchVariable("main", "D", &type, &entry, &data, &size), 48);
    // A failed search also clears the pointer, which held B's entry from the call before.
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(BMCSSearchVariable("library", "B", &type, &entry, &data, &size), 48);
    unsigned char* top = nullptr;
    EXPECT_EQ(GetFolderDataTopAdr(2, &top), 0);
    EXPECT_EQ(top, area + 60);
    EXPECT_EQ(GetFolderDataTopAdr(133, &top), 48);
}

// Creating over an existing variable replaces type, size and data but keeps the attribute byte.
// The second half collects the states that forbid it: 53 for a program, 50 for a lock and 52 for a
// used mark.
TEST_F(McsTest, ReplacingKeepsAttributesAndRefusesKeptTypes) {
    ASSERT_EQ(create("main", "x", 12, 1, MCS_TYPE_REAL), 0);
    ASSERT_EQ(create("main", "y", 8, 2), 0);
    ASSERT_EQ(BMCSSetVariableAttribute("main", "x", MCS_ATTR_SELECTED), 0);
    ASSERT_EQ(create("main", "x", 16, 3, MCS_TYPE_STRING), 0);
    unsigned char type = 0;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable("main", "x", &type, nullptr, nullptr, &size), 0);
    EXPECT_EQ(type, MCS_TYPE_STRING);
    EXPECT_EQ(size, 16u);
    EXPECT_EQ(attrOf("main", "x"), MCS_ATTR_SELECTED);
    EXPECT_EQ(read("main", "x"), std::vector<unsigned char>(16, 3));
    EXPECT_EQ(read("main", "y"), std::vector<unsigned char>(8, 2));
    // Shrinking from 16 to 4 bytes goes through the same call as growing; y's mark and the final
    // memory check below depend on the data behind x having closed up.
    ASSERT_EQ(create("main", "x", 4, 4, MCS_TYPE_REAL), 0);
    EXPECT_EQ(read("main", "x"), std::vector<unsigned char>(4, 4));

    ASSERT_EQ(create("main", "prog", 16, 0, MCS_TYPE_PROGRAM), 0);
    EXPECT_EQ(create("main", "prog", 16, 0, MCS_TYPE_PROGRAM), 53);
    ASSERT_EQ(BMCSVariableLockOn("main", "y"), 0);
    EXPECT_EQ(create("main", "y", 8), 50);
    ASSERT_EQ(BMCSVariableLockOff("main", "y"), 0);
    ASSERT_EQ(BMCSVariableUsedOn("main", "y"), 0);
    EXPECT_EQ(create("main", "y", 8), 52);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

TEST_F(McsTest, SizesAndRangesAreChecked) {
    ASSERT_EQ(create("main", "v", 12, 7), 0);
    unsigned char buf[16] = {};
    // A plain function pointer lets one table drive four operations. The lambdas capture nothing,
    // which is what allows the conversion, and v is named inside them.
    struct Case { int (*op)(uint32_t, uint32_t, unsigned char*); uint32_t offset, length; int result; };
    auto ins = [](uint32_t o, uint32_t l, unsigned char* b) { return BMCSInsertData("main", "v", o, l, b); };
    auto del = [](uint32_t o, uint32_t l, unsigned char*) { return BMCSDeleteData("main", "v", o, l); };
    auto rd = [](uint32_t o, uint32_t l, unsigned char* b) { return BMCSReadData("main", "v", o, l, b); };
    auto wr = [](uint32_t o, uint32_t l, unsigned char* b) { return BMCSOverWriteData("main", "v", o, l, b); };
    // v has 12 bytes. A length of 6 is no multiple of 4, offset 16 lies outside, and 8 + 8 = 16
    // runs past the end; each operation has its own codes for these. Reading 4 bytes at 8 ends
    // exactly at 12 and is allowed, and a length of 0 does nothing and succeeds. No row changes
    // the size, so the rows do not depend on one another.
    const Case cases[] = {
        {ins, 0, 6, 16}, {ins, 16, 4, 18}, {ins, 4, 0, 0},
        {del, 0, 6, 22}, {del, 16, 4, 24}, {del, 8, 8, 23}, {del, 0, 0, 0},
        {rd, 8, 4, 0},   {rd, 12, 4, 27},  {rd, 8, 8, 26},  {rd, 0, 16, 25},
        {wr, 8, 4, 0},   {wr, 12, 4, 21},  {wr, 8, 8, 20},  {wr, 0, 16, 19},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.op(c.offset, c.length, buf), c.result) << c.offset << "/" << c.length;
    EXPECT_EQ(create("main", "w", 6), 16);
    EXPECT_EQ(create("main", "w", 0), 16);
    EXPECT_EQ(read("main", "v").size(), 12u);

    EXPECT_EQ(BMCSDeleteData("main", "v", 0, 12), 0); // all of it: the variable goes
    EXPECT_EQ(BMCSSearchVariable("main", "v", nullptr, nullptr, nullptr, nullptr), 48);
}

// Surrounds the changed variable with others to see who moves: b and @APLWORK lie behind a and are
// shifted, while system lies in front and stays. Their contents must come through either way.
TEST_F(McsTest, InsertAndDeleteMoveTheFollowingData) {
    ASSERT_EQ(create("main", "a", 8, 1), 0);
    ASSERT_EQ(create("main", "b", 8, 2), 0);
    ASSERT_EQ(create("@APLWORK", "w", 4, 9), 0);
    ASSERT_EQ(create("system", "s", 4, 5), 0);
    const unsigned char four[4] = {0x10, 0x11, 0x12, 0x13};
    ASSERT_EQ(BMCSInsertData("main", "a", 4, 4, four), 0);
    EXPECT_EQ(read("main", "a"), (std::vector<unsigned char>{1, 1, 1, 1, 0x10, 0x11, 0x12, 0x13, 1, 1, 1, 1}));
    // Offset 12 equals the size at this point, so the area is appended. The end is a valid place
    // to insert, though not to read or overwrite.
    ASSERT_EQ(BMCSInsertArea("main", "a", 12, 4, 0xEE), 0);
    EXPECT_EQ(read("main", "a").back(), 0xEE);
    EXPECT_EQ(read("main", "b"), std::vector<unsigned char>(8, 2));
    EXPECT_EQ(read("@APLWORK", "w"), std::vector<unsigned char>(4, 9));
    EXPECT_EQ(read("system", "s"), std::vector<unsigned char>(4, 5));
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
    // Removes the first four 1s and the four inserted bytes. The last four 1s and the four 0xEE
    // bytes move to the front.
    ASSERT_EQ(BMCSDeleteData("main", "a", 0, 8), 0);
    EXPECT_EQ(read("main", "a"), (std::vector<unsigned char>{1, 1, 1, 1, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(read("@APLWORK", "w"), std::vector<unsigned char>(4, 9));
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);

    // A source inside main memory behind the insertion point moves with the gap.
    unsigned char* wData = nullptr;
    ASSERT_EQ(BMCSSearchVariable("@APLWORK", "w", nullptr, nullptr, &wData, nullptr), 0);
    // Opening the gap in b pushes w up by 4 bytes, so wData no longer points at the 9s when the
    // copy is made. The insertion has to take the shift into account, or b would start with other
    // bytes.
    ASSERT_EQ(BMCSInsertData("main", "b", 0, 4, wData), 0);
    EXPECT_EQ(read("main", "b"), (std::vector<unsigned char>{9, 9, 9, 9, 2, 2, 2, 2, 2, 2, 2, 2}));
}

// Compares the three marks. Used allows reading and refuses changes, in use refuses reading as
// well, and a lock refuses changes but permits reading and copying.
TEST_F(McsTest, InUseAndUsedMarks) {
    ASSERT_EQ(create("main", "v", 8, 3), 0);
    unsigned char buf[8];
    ASSERT_EQ(BMCSVariableUsedOn("main", "v"), 0);
    EXPECT_EQ(BMCSReadData("main", "v", 0, 8, buf), 0);
    EXPECT_EQ(BMCSOverWriteData("main", "v", 0, 8, buf), 52);
    EXPECT_EQ(BMCSInsertArea("main", "v", 0, 4, 0), 52);
    EXPECT_EQ(BMCSDeleteData("main", "v", 0, 4), 52);
    EXPECT_EQ(BMCSDeleteVariable("main", "v"), 52);
    EXPECT_EQ(BMCSVariableLockOn("main", "v"), 52);
    EXPECT_EQ(BMCSRenameVariable("main", "v", "w"), 52);
    // Clears the used mark, which gave the refusals above, so that the in-use mark can be tried
    // alone.
    BMCSValUsedFlagAllClear();
    EXPECT_EQ(attrOf("main", "v"), 0);
    ASSERT_EQ(BMCSVariableUsingOn("main", "v"), 0);
    EXPECT_EQ(BMCSReadData("main", "v", 0, 8, buf), 52);
    EXPECT_EQ(BMCSOverWriteData("main", "v", 0, 8, buf), 52);
    ASSERT_EQ(BMCSVariableUsingOff("main", "v"), 0);
    ASSERT_EQ(BMCSVariableLockOn("main", "v"), 0);
    EXPECT_EQ(BMCSDeleteVariable("main", "v"), 50);
    EXPECT_EQ(BMCSOverWriteData("main", "v", 0, 8, buf), 50);
    EXPECT_EQ(BMCSReadData("main", "v", 0, 8, buf), 0);
    // A move would have to delete its source, so the lock forbids it although the copy below is
    // allowed. The copy starts without attributes and does not inherit the lock.
    EXPECT_EQ(BMCSMoveVariable("main", "v", "library", "v"), 50);
    EXPECT_EQ(BMCSCopyVariable("main", "v", "library", "v"), 0); // a locked source may be copied
    EXPECT_EQ(attrOf("library", "v"), 0);
}

// Goes through the reasons for refusing a folder operation one at a time, removing each cause
// before the next: 70 for a built-in folder, 69 for one with contents, 72 for the current one, 71
// for a locked one and 64 for one that does not exist.
TEST_F(McsTest, FolderRules) {
    for (const char* f : {"main", "@APLWORK", "@LOCAL3", "system", "library", "@REV1"})
        EXPECT_EQ(BMCSDeleteFolder(f), 70) << f;
    unsigned char number = 0;
    ASSERT_EQ(BMCSCreateFolder("user", &number), 0);
    // User folders are numbered from 3. The number is free again after the deletion below, which
    // is why f0 gets 3 as well.
    EXPECT_EQ(number, 3);
    EXPECT_EQ(BMCSCreateFolder("user", &number), 66);
    EXPECT_EQ(BMCSCreateFolder("", &number), 240);
    ASSERT_EQ(create("user", "v", 4), 0);
    EXPECT_EQ(BMCSDeleteFolder("user"), 69);
    ASSERT_EQ(BMCSDeleteVariable("user", "v"), 0);
    ASSERT_EQ(BMCSSetCurrentFolder("user", nullptr, &number), 0);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(BMCSDeleteFolder("user"), 72);
    ASSERT_EQ(BMCSSetCurrentFolder("main", nullptr, nullptr), 0);
    ASSERT_EQ(BMCSFolderLockOn("user"), 0);
    EXPECT_EQ(BMCSDeleteFolder("user"), 71);
    EXPECT_EQ(BMCSRenameFolder("user", "other"), 71);
    ASSERT_EQ(BMCSFolderLockOff("user"), 0);
    EXPECT_EQ(BMCSDeleteFolder("user"), 0);
    EXPECT_EQ(BMCSDeleteFolder("user"), 64);

    EXPECT_EQ(BMCSSetCurrentFolder("@APLWORK", nullptr, nullptr), 70);
    EXPECT_EQ(BMCSSetCurrentFolder("@LOCAL1", nullptr, nullptr), 70);
    EXPECT_EQ(BMCSSetCurrentFolder("system", nullptr, nullptr), 70);
    EXPECT_EQ(BMCSSetCurrentFolder("none", nullptr, nullptr), 64);
    EXPECT_EQ(BMCSSetCurrentFolder("", nullptr, nullptr), 240);

    // 87 folders take the numbers 3 to 89. The next call finds no number left and gives 67.
    for (int k = 0; k < 87; ++k) {
        const std::string name = "f" + std::to_string(k);
        ASSERT_EQ(BMCSCreateFolder(name.c_str(), &number), 0) << k;
        EXPECT_EQ(number, 3 + k);
    }
    EXPECT_EQ(BMCSCreateFolder("f88", &number), 67);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

TEST_F(McsTest, RenamingFolders) {
    unsigned char number = 0;
    ASSERT_EQ(BMCSCreateFolder("one", &number), 0);
    ASSERT_EQ(BMCSCreateFolder("two", &number), 0);
    ASSERT_EQ(create("one", "v", 4), 0);
    EXPECT_EQ(BMCSRenameFolder("one", "two"), 66);
    // A built-in name is taken like any other, so this is 66; trying to rename main itself is a
    // different refusal, 70.
    EXPECT_EQ(BMCSRenameFolder("one", "main"), 66);
    EXPECT_EQ(BMCSRenameFolder("main", "x"), 70);
    EXPECT_EQ(BMCSRenameFolder("one", ""), 240);
    ASSERT_EQ(BMCSVariableUsingOn("one", "v"), 0);
    // One variable in use inside the folder is enough to block the renaming, with a code of its
    // own, 73.
    EXPECT_EQ(BMCSRenameFolder("one", "three"), 73);
    ASSERT_EQ(BMCSVariableUsingOff("one", "v"), 0);
    // The flags still stand from the create above. Cleared here, they show that the renaming
    // itself signals a redraw.
    BMCSSetReDrawOff();
    EXPECT_EQ(BMCSRenameFolder("one", "three"), 0);
    EXPECT_EQ(BMCSChkReDrawFlag(0), 1u);
    EXPECT_EQ(read("three", "v").size(), 4u);
    EXPECT_EQ(BMCSSearchFolder("one", nullptr, nullptr), 64);
}

// Locking a folder also locks the variables in it, except those in use, and still returns 0. b
// keeps its in-use mark alone.
TEST_F(McsTest, FolderLocksSpareVariablesInUse) {
    ASSERT_EQ(create("main", "a", 4), 0);
    ASSERT_EQ(create("main", "b", 4), 0);
    ASSERT_EQ(BMCSVariableUsingOn("main", "b"), 0);
    ASSERT_EQ(BMCSFolderLockOn("main"), 0);
    unsigned char attr = 0;
    ASSERT_EQ(BMCSGetFolderAttribute("main", &attr), 0);
    EXPECT_EQ(attr, MCS_ATTR_LOCKED);
    EXPECT_EQ(attrOf("main", "a"), MCS_ATTR_LOCKED);
    EXPECT_EQ(attrOf("main", "b"), MCS_ATTR_IN_USE);
    ASSERT_EQ(BMCSFolderLockOff("main"), 0);
    EXPECT_EQ(attrOf("main", "a"), 0);
    EXPECT_EQ(BMCSFolderLockOn("none"), 64);
    // Sets the whole attribute byte: 0x80 is read back exactly.
    ASSERT_EQ(BMCSSetFolderAttribute("main", 0x80), 0);
    ASSERT_EQ(BMCSGetFolderAttribute("main", &attr), 0);
    EXPECT_EQ(attr, 0x80);
}

// The flags are four 32-bit words, one bit for each number from 0 to 127. Asking for a flag also
// clears it, so the order of the questions below matters.
TEST_F(McsTest, RedrawFlags) {
    ASSERT_EQ(create("main", "v", 4), 0);
    EXPECT_EQ(BMCSChkReDrawFlag(60), 1u);
    EXPECT_EQ(BMCSChkReDrawFlag(60), 0u);
    EXPECT_EQ(BMCSChkReDrawFlag(200), 0xFFFFFFFFu);
    // 60 + 256 = 316 is cut to 60, whose flag the earlier question has cleared. Unlike 200 it is
    // therefore answered with 0 and not with the out-of-range value.
    EXPECT_EQ(BMCSChkReDrawFlag(60 + 256), 0u); // taken as a byte

    BMCSSetReDrawOff();
    // Bit 31 of the third word is flag 2 x 32 + 31 = 95, and bit 0 of the first is flag 0. Asking
    // for 95 below clears it, so now[2] reads 0 while now[0] still holds its bit.
    const uint32_t saved[4] = {0x1, 0, 0x80000000u, 0};
    BMCSWriteReDrawFlag(saved);
    EXPECT_EQ(word(MCS_HDR_REDRAW), 1u);
    EXPECT_EQ(BMCSChkReDrawFlag(95), 1u);
    uint32_t now[4];
    BMCSReadReDrawFlag(now);
    EXPECT_EQ(now[0], 1u);
    EXPECT_EQ(now[2], 0u);

    // Reads, attributes and folder creation leave the flags alone.
    BMCSSetReDrawOff();
    unsigned char buf[4];
    BMCSReadData("main", "v", 0, 4, buf);
    BMCSVariableLockOn("main", "v");
    BMCSVariableLockOff("main", "v");
    BMCSCreateFolder("f", nullptr);
    EXPECT_EQ(BMCSChkReDrawFlag(0), 0u);
    BMCSOverWriteData("main", "v", 0, 4, buf);
    EXPECT_EQ(BMCSChkReDrawFlag(0), 1u);
    BMCSSetCurrentFolder("main", nullptr, nullptr);
    EXPECT_EQ(BMCSChkReDrawFlag(127), 1u);
}

// The header keeps the address of a byte inside a program. When main memory moves, the slot must
// move with that byte, or execution would go on at the wrong place. Each step compares the slot
// with the first address plus the total shift so far.
TEST_F(McsTest, ProgramCounterFollowsItsByte) {
    ASSERT_EQ(create("main", "p", 16, 0, MCS_TYPE_PROGRAM), 0);
    ASSERT_EQ(create("main", "q", 8), 0);
    unsigned char* data = nullptr;
    ASSERT_EQ(BMCSSearchVariable("main", "p", nullptr, nullptr, &data, nullptr), 0);
    // Points at byte 8 of p, turned from a pointer into an address in the calculator's memory
    // range.
    const uint32_t pc = MCS_TOP_ADDRESS + static_cast<uint32_t>(data + 8 - blk());
    setWord(MCS_HDR_PC_SLOT, pc);
    ASSERT_EQ(BMCSInsertArea("main", "q", 0, 4, 0), 0); // after the byte
    EXPECT_EQ(word(MCS_HDR_PC_SLOT), pc);
    // a sorts before p, so its 20-byte entry and its 12 bytes of data both come in front: 32. The
    // next insertion adds 4, and the 24 bytes of z in the lower folder bring the shift to 60.
    ASSERT_EQ(create("main", "a", 12), 0); // entry and data before the byte
    EXPECT_EQ(word(MCS_HDR_PC_SLOT), pc + 32);
    ASSERT_EQ(BMCSInsertArea("main", "a", 0, 4, 0), 0);
    EXPECT_EQ(word(MCS_HDR_PC_SLOT), pc + 36);
    ASSERT_EQ(create("library", "z", 4), 0); // lower folder: everything above moves
    EXPECT_EQ(word(MCS_HDR_PC_SLOT), pc + 60);
    // By now a has 16 bytes of data, so 20 + 16 = 36 are given back and 24 remain.
    ASSERT_EQ(BMCSDeleteVariable("main", "a"), 0);
    EXPECT_EQ(word(MCS_HDR_PC_SLOT), pc + 24);
    // The number of entries stays the same, so only data shifts p: q has grown to 8 + 4 = 12
    // bytes, and these now lie in front of it.
    ASSERT_EQ(BMCSRenameVariable("main", "q", "0"), 0); // q moves before p
    EXPECT_EQ(word(MCS_HDR_PC_SLOT), pc + 24 + 12);
    EXPECT_EQ(QtMCSAddAddressEx(blk() + MCS_HDR_PC_SLOT), data + 8 + 24 + 12);
}

// With no free byte left, a renaming cannot make a second copy of the variable; it has to turn
// entries and data around within the folder's own area.
TEST_F(McsTest, RenameMovesEntryAndDataWithoutFreeSpace) {
    // The size depends on the letter, so each name has its own: b 8, d 16, f 24 and h 32 bytes.
    // The fill is the first letter, which tells afterwards whose data moved where.
    for (const char* n : {"b", "d", "f", "h"})
        ASSERT_EQ(create("main", n, 4 + 4 * (n[0] - 'a'), static_cast<unsigned char>(n[0])), 0);
    ASSERT_EQ(create("@APLWORK", "keep", 4, 0x77), 0);
    fillMemory(0);
    ASSERT_EQ(BMCSSetVariableAttribute("main", "b", MCS_ATTR_SELECTED | MCS_ATTR_CURSOR), 0);
    // b moves behind d and f, and the renaming of h below goes the other way, to the front. The
    // selected and cursor marks do not survive: g starts with attribute 0.
    ASSERT_EQ(BMCSRenameVariable("main", "b", "g"), 0);
    EXPECT_EQ(names("main"), (std::vector<std::string>{"d", "f", "g", "h"}));
    EXPECT_EQ(read("main", "g"), std::vector<unsigned char>(8, 'b'));
    EXPECT_EQ(attrOf("main", "g"), 0);
    ASSERT_EQ(BMCSRenameVariable("main", "h", "a"), 0);
    EXPECT_EQ(names("main"), (std::vector<std::string>{"a", "d", "f", "g"}));
    EXPECT_EQ(read("main", "a"), std::vector<unsigned char>(32, 'h'));
    EXPECT_EQ(read("main", "d"), std::vector<unsigned char>(16, 'd'));
    EXPECT_EQ(read("main", "f"), std::vector<unsigned char>(24, 'f'));
    // e falls between a and f just as d did, so the order does not change and the name alone is
    // replaced.
    ASSERT_EQ(BMCSRenameVariable("main", "d", "e"), 0); // same place
    EXPECT_EQ(names("main"), (std::vector<std::string>{"a", "e", "f", "g"}));
    EXPECT_EQ(read("@APLWORK", "keep"), std::vector<unsigned char>(4, 0x77));
    EXPECT_EQ(BMCSSearchVariable("@APLWORK", "val_ren", nullptr, nullptr, nullptr, nullptr), 48);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

// Each refusal must leave the block byte for byte as it was, hence one comparison after five
// calls. The new name being the old one counts as taken, 49.
TEST_F(McsTest, RenameRefusalsChangeNothing) {
    ASSERT_EQ(create("main", "x", 4, 1), 0);
    ASSERT_EQ(create("main", "y", 4, 2), 0);
    // A variable of this name in @APLWORK belongs to its owner: a successful renaming below must
    // not use it up or overwrite it.
    ASSERT_EQ(create("@APLWORK", "val_ren", 4, 3), 0);
    const auto before = snapshot();
    EXPECT_EQ(BMCSRenameVariable("main", "x", "y"), 49);
    EXPECT_EQ(BMCSRenameVariable("main", "x", "x"), 49);
    EXPECT_EQ(BMCSRenameVariable("main", "z", "w"), 48);
    EXPECT_EQ(BMCSRenameVariable("none", "x", "w"), 64);
    EXPECT_EQ(BMCSRenameVariable("main", "x", ""), 240);
    EXPECT_TRUE(snapshot() == before);
    ASSERT_EQ(BMCSRenameVariable("main", "x", "w"), 0);
    EXPECT_EQ(read("@APLWORK", "val_ren"), std::vector<unsigned char>(4, 3));
}

TEST_F(McsTest, CopyAndMove) {
    ASSERT_EQ(create("main", "src", 8, 5), 0);
    ASSERT_EQ(create("library", "old", 4, 6), 0);
    // The target existed with 4 bytes and is replaced by the 8 of the source.
    EXPECT_EQ(BMCSCopyVariable("main", "src", "library", "old"), 0); // replaces
    EXPECT_EQ(read("library", "old"), std::vector<unsigned char>(8, 5));
    EXPECT_EQ(BMCSCopyVariable("main", "src", "", "x"), 240);
    EXPECT_EQ(BMCSCopyVariable("main", "nope", "main", "x"), 48);
    EXPECT_EQ(BMCSCopyVariable("main", "src", "nofolder", "x"), 64);

    // A move is a copy whose source disappears, so src must no longer be found afterwards.
    ASSERT_EQ(BMCSMoveVariable("main", "src", "system", "moved"), 0);
    EXPECT_EQ(read("system", "moved"), std::vector<unsigned char>(8, 5));
    EXPECT_EQ(BMCSSearchVariable("main", "src", nullptr, nullptr, nullptr, nullptr), 48);
    EXPECT_EQ(BMCSMoveVariable("system", "moved", "", "x"), 240);
    EXPECT_EQ(BMCSMoveVariable("system", "moved", "nofolder", "x"), 64);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

// Source and target are the same variable here. Replacing the target first, or deleting the source
// afterwards, would destroy the data, so the calls must notice this and succeed without touching
// the block.
TEST_F(McsTest, CopyOrMoveOntoItselfKeepsTheOnlyCopy) {
    ASSERT_EQ(create("main", "variable", 8, 9), 0);
    ASSERT_EQ(BMCSVariableLockOn("main", "variable"), 0);
    BMCSSetReDrawOff();
    const auto before = snapshot();
    EXPECT_EQ(BMCSCopyVariable("main", "variable", "main", "variable"), 0);
    ASSERT_EQ(BMCSVariableLockOff("main", "variable"), 0);
    EXPECT_EQ(BMCSMoveVariable("main", "variable", "main", "variable"), 0);
    // Names are compared in their stored length: cut to 8 characters, variable_longer is variable
    // again.
    EXPECT_EQ(BMCSMoveVariable("main", "variable", "main", "variable_longer"), 0); // same 8 bytes
    // The snapshot was taken with the lock set, so it is put back before comparing.
    ASSERT_EQ(BMCSVariableLockOn("main", "variable"), 0);
    EXPECT_TRUE(snapshot() == before);
}

// Leaves 24 bytes free and asks for slightly more in several ways. The refusals differ in code but
// must all leave the block unchanged.
TEST_F(McsTest, FullMemoryRefusesAndChangesNothing) {
    ASSERT_EQ(create("main", "v", 8, 1), 0);
    fillMemory(24);
    BMCSSetReDrawOff();
    auto before = snapshot();
    // The 16 redraw bytes are zero in the reference, and the flags are cleared again before
    // comparing, since a refused creation may already have set them.
    std::memset(before.data() + MCS_HDR_REDRAW, 0, 16);
    // 8 bytes need 20 + 8 = 28 with the entry, and 24 are free. The move below needs the same 28,
    // because its target is made before the source is given up.
    EXPECT_EQ(create("main", "w", 8), 80);
    EXPECT_EQ(BMCSMoveVariable("main", "v", "library", "v"), 95);
    EXPECT_EQ(BMCSInsertArea("main", "v", 0, 28, 0), 17);
    // v has 8 bytes already and keeps its entry, so this asks for 40 - 8 = 32 more.
    EXPECT_EQ(create("main", "v", 40), 17); // growing in place needs the room too
    BMCSSetReDrawOff(); // creation signals before it checks the room
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(create("main", "w", 4), 0); // exactly the 24 bytes left
    EXPECT_EQ(freeBytes(), 0u);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

// Positions count entries in sorted order: alpha 0, beta 1, bravo 2, charlie 3. For a missing name
// the position still matters, as it is the place where the name would be inserted.
TEST_F(McsTest, DirectorySearches) {
    for (const char* n : {"alpha", "beta", "bravo", "charlie"})
        ASSERT_EQ(create("main", n, 4), 0);
    MCSFolderRecord* r = nullptr;
    BMCSSearchFolder("main", &r, nullptr);
    uint32_t pos = 99;
    EXPECT_EQ(GetVariableEntryPosition("bravo", r, &pos), 0);
    EXPECT_EQ(pos, 2u);
    // b is a prefix of beta and bravo but not a name of its own, so it is not found; it would go
    // in front of beta, at 1.
    EXPECT_NE(GetVariableEntryPosition("b", r, &pos), 0);
    EXPECT_EQ(pos, 1u);
    EXPECT_NE(GetVariableEntryPosition("zulu", r, &pos), 0);
    EXPECT_EQ(pos, 4u);
    BMCSSearchFolder("library", &r, nullptr);
    // An empty directory gives exactly 1 with position 0, while the misses above are only required
    // to be nonzero.
    EXPECT_EQ(GetVariableEntryPosition("x", r, &pos), 1);
    EXPECT_EQ(pos, 0u);

    unsigned char name[9] = {};
    // The last argument limits the comparison to that many characters, so br finds a name that
    // starts with it.
    EXPECT_EQ(BMCSSearchVal2("main", "br", name, 2), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name)).substr(0, 2), "br");
    EXPECT_NE(BMCSSearchVal2("main", "d", name, 1), 0);
    EXPECT_EQ(BMCSSearchVal2("library", "d", name, 1), 48);
    MCSDirEntry* e = nullptr;
    EXPECT_EQ(BMCSSearchVal3("main", "b", &e, 1), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(e->name), 4), "beta");
    // No name starts with x. The pointer then stands behind the last of the four entries and must
    // not be read as an entry.
    EXPECT_EQ(BMCSSearchVal3("main", "x", &e, 1), 48);
    EXPECT_EQ(e, dirOf("main") + 4);
}

// Damages one field at a time and expects the finding that belongs to it, together with the number
// of the folder concerned.
TEST_F(McsTest, IntegrityFindings) {
    ASSERT_EQ(create("main", "a", 8), 0);
    ASSERT_EQ(create("main", "b", 8), 0);
    auto* dir = const_cast<MCSDirEntry*>(dirOf("main"));
    uint32_t count = 0, bytes = 0;
    EXPECT_EQ(MCSGetFolderCapaAndChk(2, &count, &bytes), 0);
    EXPECT_EQ(count, 2u);
    // Two entries of 20 bytes and two times 8 bytes of data: 40 + 16 = 56.
    EXPECT_EQ(bytes, 56u);
    EXPECT_EQ(MCSGetFolderCapaAndChk(0, &count, &bytes), 68);

    struct Case { uint32_t MCSDirEntry::*field; int entry; uint32_t value; int finding; };
    // a's data lie at 40 and b's at 48. Moving b to 52 leaves a gap, 0 and 6 are no valid sizes,
    // and 12 lets b end at 60 although the area has 56 bytes.
    const Case cases[] = {
        {&MCSDirEntry::offset, 1, 52, 209}, {&MCSDirEntry::size, 0, 0, 198},
        {&MCSDirEntry::size, 1, 6, 199},    {&MCSDirEntry::size, 1, 12, 192},
    };
    for (const Case& c : cases) {
        const uint32_t saved = dir[c.entry].*c.field;
        dir[c.entry].*c.field = c.value;
        int folder = 0;
        EXPECT_EQ(BMCSMemoryCheck(&folder), c.finding);
        EXPECT_EQ(folder, 2);
        // Undone at once, so the next row meets a single fault and not the sum of several.
        dir[c.entry].*c.field = saved;
    }
    int folder = 0;
    MCSFolderRecord* r = nullptr;
    GetFolderManagementAdr(1, &r);
    // Pulls the folder behind main 4 bytes into main's area, so the areas no longer meet. Putting
    // the value back must satisfy the check again.
    r->area -= 4;
    EXPECT_NE(BMCSMemoryCheck(&folder), 0);
    r->area += 4;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

// A block loaded from a file is outside input: damaged addresses, counts,
// offsets and sizes are refused instead of followed.
TEST_F(McsTest, DamagedBlockIsRefusedNotFollowed) {
    ASSERT_EQ(create("main", "a", 8, 1), 0);
    MCSFolderRecord* r = nullptr;
    GetFolderManagementAdr(2, &r);
    auto* dir = const_cast<MCSDirEntry*>(dirOf("main"));
    unsigned char buf[8];
    struct Damage { const char* what; void (*apply)(MCSFolderRecord*, MCSDirEntry*); };
    // Each value fails in its own way. 0xFFFF entries would need 65535 x 20 = 1310700 bytes, more
    // than the whole block. The size 0xFFFFFFFC is a multiple of 4, and added to a's offset of 20
    // in 32 bits it wraps round to 16, which looks harmless, so a check on the sum alone would let
    // it pass.
    const Damage damages[] = {
        {"area far away", [](MCSFolderRecord* f, MCSDirEntry*) { f->area = 0x10000000; }},
        {"area past the end", [](MCSFolderRecord* f, MCSDirEntry*) { f->area = MCS_TOP_ADDRESS + 0x7FFF0; }},
        {"huge count", [](MCSFolderRecord* f, MCSDirEntry*) { f->count = 0xFFFF; }},
        {"offset outside", [](MCSFolderRecord*, MCSDirEntry* e) { e->offset = 0x7FFFFFF0; }},
        {"size outside", [](MCSFolderRecord*, MCSDirEntry* e) { e->size = 0xFFFFFFFC; }},
        {"free top outside", [](MCSFolderRecord*, MCSDirEntry*) {
             uint32_t v = 0x20000000;
             std::memcpy(MCSGetMCSTopAddress(), &v, 4);
         }},
    };
    for (const Damage& d : damages) {
        // The copy is written back over the same block at the end of the round. r and dir point
        // into that block and stay usable, since it does not move.
        const auto good = snapshot();
        d.apply(r, dir);
        // The calls only have to fail; which code they give depends on the damage and is left
        // open.
        EXPECT_NE(BMCSReadData("main", "a", 0, 8, buf), 0) << d.what;
        EXPECT_NE(BMCSOverWriteData("main", "a", 0, 8, buf), 0) << d.what;
        EXPECT_NE(BMCSInsertArea("main", "a", 0, 4, 0), 0) << d.what;
        EXPECT_NE(BMCSDeleteVariable("main", "a"), 0) << d.what;
        EXPECT_NE(BMCSRenameVariable("main", "a", "b"), 0) << d.what;
        int folder = 0;
        EXPECT_NE(BMCSMemoryCheck(&folder), 0) << d.what;
        std::memcpy(blk(), good.data(), MCS_TOTAL_SIZE);
    }
    // The header keeps the current folder as an address too. One outside the block must be
    // answered with 255 and not followed.
    setWord(MCS_HDR_CURRENT_FOLDER, 0xDEADBEEF);
    unsigned char name[9] = {};
    EXPECT_EQ(BMCSGetCurrentFolder(name, nullptr, nullptr), 255);
}
