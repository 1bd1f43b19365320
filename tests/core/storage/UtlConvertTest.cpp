/*
 * Checks the conversion of stored variables between the host's byte order and the device's
 * big-endian order, from single words up to the whole memory block. Direction 0 goes to device
 * order and 1 comes back, so most tests build native bytes, convert them, look at chosen
 * positions, then convert back and compare. Item calls answer 1 when a rule was applied, 0 when
 * there is none and -1 when the item is malformed; the block and folder calls answer 0, with 255
 * for a damaged block. Refused data must stay byte for byte the same, so bounds have to be checked
 * before the first swap. The expected bytes assume a little-endian host.
 */
#include "McsFixture.h"

#include "runtime/SystemState.h"

#include "core/storage/ClibList.h"
#include "core/storage/ClibSystemFolder.h"
#include "core/storage/UtlConvert.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies the value in the host's own order. Going through memcpy also permits odd offsets, such as
// 289 in the graph memory test.
void put16(Bytes& b, size_t at, uint16_t v) { std::memcpy(b.data() + at, &v, 2); }
void put32(Bytes& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// A real takes 12 bytes with its exponent word at 10, the one part that is swapped. The first byte
// gives the tests something to see staying in place.
Bytes realBytes(uint16_t exponent, unsigned char first = 0x12) {
    Bytes r(12, 0);
    r[0] = first;
    put16(r, 10, exponent);
    return r;
}

// The vector's length is passed as the item's size, so a test makes an item too short simply by
// building a shorter vector.
int convert(Bytes& b, int type, int direction) {
    return UtlConvertData(b.data(), type, direction, static_cast<uint32_t>(b.size()));
}

// The integer 300 as a flat tree in native order.
Bytes tree300() { return {0x10, 0x00, 0x01, 0x02, 0x00, 0x00, 0x02, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0}; }

} // namespace

TEST(ByteSwaps, Primitives) {
    EXPECT_EQ(__UtlSwapWord(0x1234), 0x3412);
    EXPECT_EQ(__UtlSwapDword(0x12345678u), 0x78563412u);
    EXPECT_EQ(__UtlSwapDword2Plus(0x0102030405060708ull), 0x0807060504030201ull);
    EXPECT_EQ(__McsSwapWord(0xABCD), 0xCDAB);
    EXPECT_EQ(__McsSwapDword32(0x01020304u), 0x04030201u);
    unsigned char b[4] = {1, 2, 3, 4};
    // Works in place on two bytes, giving 2 1 3 4. The four-byte swap that follows reverses that
    // to 4 3 1 2.
    __UtlSwapWord2(b);
    EXPECT_EQ(b[0], 2);
    __UtlSwapDword2(b);
    EXPECT_EQ(b[0], 4);
    uint16_t w = 0;
    unsigned char two[2] = {0x01, 0x10};
    // The word handed out is the native value in both directions. Going out, 01 10 is read as
    // 0x1001 and then swapped in the buffer; coming back, the buffer is swapped first and read
    // afterwards.
    UtlConvertWord(two, &w, 0);
    EXPECT_EQ(w, 0x1001);
    EXPECT_EQ(two[0], 0x10);
    UtlConvertWord(two, &w, 1);
    EXPECT_EQ(w, 0x1001);
    // An element descriptor is one dword with the kind in its top byte and the offset in the lower
    // 24 bits: 0x0200000C is kind 2 at offset 12.
    unsigned char desc[4] = {0x0C, 0x00, 0x00, 0x02};
    unsigned char kind = 0;
    uint32_t offset = 0;
    UtlConvertElementInfo(desc, &kind, &offset, 0);
    EXPECT_EQ(kind, 0x02);
    EXPECT_EQ(offset, 12u);
    EXPECT_EQ(desc[0], 0x02);
}

TEST(ByteOrder, TypedItems) {
    Bytes real = realBytes(0x1001);
    ASSERT_EQ(convert(real, MCS_TYPE_REAL, 0), 1);
    EXPECT_EQ(real[10], 0x10);
    EXPECT_EQ(real[11], 0x01);
    EXPECT_EQ(real[0], 0x12);
    ASSERT_EQ(convert(real, MCS_TYPE_REAL, 1), 1);
    EXPECT_EQ(real, realBytes(0x1001));

    // A complex value is two reals end to end, so the exponent words stand at 10 and 12 + 10 = 22.
    Bytes complex = realBytes(0x1002);
    const Bytes im = realBytes(0x5003);
    complex.insert(complex.end(), im.begin(), im.end());
    ASSERT_EQ(convert(complex, MCS_TYPE_COMPLEX, 0), 1);
    EXPECT_EQ((Bytes{complex[10], complex[11], complex[22], complex[23]}), (Bytes{0x10, 0x02, 0x50, 0x03}));

    // The dwords at 0 and 8 are reversed; the program's text from 12 on is not touched.
    Bytes program(16, 0);
    put32(program, 0, 0x01020304);
    put32(program, 8, 0x0A0B0C0D);
    program[12] = 'x';
    ASSERT_EQ(convert(program, MCS_TYPE_PROGRAM, 0), 1);
    EXPECT_EQ((Bytes(program.begin(), program.begin() + 13)),
              (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 0x0A, 0x0B, 0x0C, 0x0D, 'x'}));

    // The word at 0 keeps its native order, while the words at 2 and 4 and the dword at 6, which
    // is not on a four-byte boundary, are swapped.
    Bytes picture(12, 0);
    put16(picture, 0, 0x0102);
    put16(picture, 2, 0x0304);
    put16(picture, 4, 0x0506);
    put32(picture, 6, 0x0708090A);
    ASSERT_EQ(convert(picture, MCS_TYPE_PICTURE, 0), 1);
    EXPECT_EQ(picture, (Bytes{0x02, 0x01, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0, 0}));

    Bytes view(132, 0);
    put16(view, 10, 0x1001);
    const Bytes viewBefore = view;
    EXPECT_EQ(convert(view, MCS_TYPE_VIEW_WINDOW, 0), 0); // no row: left alone
    EXPECT_EQ(view, viewBefore);
    Bytes text = {'a', 'b', 'c', 0};
    // A string does have a rule, one that moves no byte, so the answer is 1 and not the 0 of an
    // unknown type.
    EXPECT_EQ(convert(text, MCS_TYPE_STRING, 0), 1);
    EXPECT_EQ(text, (Bytes{'a', 'b', 'c', 0}));
    // Eight bytes end before the exponent word at 10, so the swap would run past the item.
    Bytes shortReal(8, 0);
    EXPECT_EQ(convert(shortReal, MCS_TYPE_REAL, 0), -1);
}

TEST(ByteOrder, FunctionItemsByKind) {
    // The kind is the dword at 8 and decides which words follow suit: kind 2 swaps neither, kind 3
    // the word at 12, kind 4 also the word at 16.
    for (uint32_t kind : {2u, 3u, 4u}) {
        Bytes f(20, 0);
        put32(f, 8, kind);
        put16(f, 12, 0x0102);
        put16(f, 16, 0x0304);
        ASSERT_EQ(convert(f, MCS_TYPE_FUNCTION, 0), 1);
        EXPECT_EQ(f[11], kind);
        EXPECT_EQ(f[12], kind >= 3 ? 0x01 : 0x02) << kind;
        EXPECT_EQ(f[16], kind == 4 ? 0x03 : 0x04) << kind;
        // In device order kind 3 would read as 0x03000000 and select no word, leaving the one at
        // 12 swapped.
        ASSERT_EQ(convert(f, MCS_TYPE_FUNCTION, 1), 1); // the kind is read after the swap
        EXPECT_EQ(f[12], 0x02);
        EXPECT_EQ(f[16], 0x04);
    }
}

TEST(ByteOrder, ListsSwapCountsDescriptorsAndElements) {
    // Three reals: count 3, the word at 2 stays, descriptors 0, 12, 24.
    Bytes list(52, 0);
    // Descriptors start at 4 and take 4 bytes each, so the data of three elements starts at 16.
    // Offsets count from there, which puts the exponent of element k at 16 + 12k + 10.
    put16(list, 0, 3);
    put16(list, 2, 0x0102);
    for (uint32_t k = 0; k < 3; ++k) {
        put32(list, 4 + 4 * k, 0x01000000 | (12 * k));
        put16(list, 16 + 12 * k + 10, static_cast<uint16_t>(0x1000 + k));
    }
    const Bytes host = list;
    ASSERT_EQ(convert(list, MCS_TYPE_LIST, 0), 1);
    // The word at 2 is left as 02 01 here, while a matrix, which keeps its second dimension there,
    // has it swapped.
    EXPECT_EQ((Bytes(list.begin(), list.begin() + 16)),
              (Bytes{0, 3, 0x02, 0x01, 1, 0, 0, 0, 1, 0, 0, 0x0C, 1, 0, 0, 0x18}));
    for (uint32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(list[16 + 12 * k + 10], 0x10);
        EXPECT_EQ(list[16 + 12 * k + 11], k);
    }
    ASSERT_EQ(convert(list, MCS_TYPE_LIST, 1), 1);
    EXPECT_EQ(list, host);

    // A string element: only the count and the descriptor change.
    Bytes strings(16, 0);
    put16(strings, 0, 1);
    put32(strings, 4, 0x04000000);
    std::memcpy(strings.data() + 8, "abcdefgh", 8);
    ASSERT_EQ(convert(strings, MCS_TYPE_LIST, 0), 1);
    EXPECT_EQ(strings, (Bytes{0, 1, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}));

    // A matrix of 1 x 2 complex values.
    Bytes matrix(4 + 8 + 48, 0);
    // Both dimensions are swapped. Two descriptors end at 12, the second value starts 24 bytes
    // later, and its imaginary exponent lies 22 further on, at 58.
    put16(matrix, 0, 1);
    put16(matrix, 2, 2);
    put32(matrix, 4, 0x02000000);
    put32(matrix, 8, 0x02000018);
    put16(matrix, 12 + 24 + 22, 0x1234);
    ASSERT_EQ(convert(matrix, MCS_TYPE_MATRIX, 0), 1);
    EXPECT_EQ((Bytes{matrix[0], matrix[1], matrix[2], matrix[3]}), (Bytes{0, 1, 0, 2}));
    EXPECT_EQ(matrix[12 + 24 + 22], 0x12);
}

TEST(ByteOrder, MalformedItemsAreRefusedUnchanged) {
    Bytes list(24, 0);
    put16(list, 0, 2);
    put32(list, 4, 0x01000000);
    // The first element is valid, so a converter that swapped while it checked would already have
    // changed the count and the first descriptor by the time it met this one.
    put32(list, 8, 0x01FFFFF0); // second element far outside
    Bytes before = list;
    EXPECT_EQ(convert(list, MCS_TYPE_LIST, 0), -1);
    EXPECT_EQ(list, before);
    // 4000 descriptors alone would need 16000 bytes, and the list has 24.
    put16(list, 0, 4000); // count beyond the variable
    before = list;
    EXPECT_EQ(convert(list, MCS_TYPE_LIST, 0), -1);
    EXPECT_EQ(list, before);

    Bytes container(28, 0);
    // The entry count stands behind the body, 8 bytes before the end. Nine entries of 20 bytes
    // need 180.
    put32(container, 20, 9); // nine entries in 20 bytes
    before = container;
    EXPECT_EQ(UtlConvertContainer(container.data(), 28, 0), -1);
    EXPECT_EQ(container, before);

    Bytes stat(64, 0);
    // Two records need 4 + 2 * 60 = 124 bytes, and the item has 64.
    put16(stat, 0, 2); // two 60-byte records do not fit
    before = stat;
    EXPECT_EQ(UtlConvertMem("STATSYS", stat.data(), 0, 64), -1);
    EXPECT_EQ(stat, before);

    Bytes tree = tree300();
    // The tree states its own size in the first word. 0x40 claims 64 bytes of an item of 16.
    tree[0] = 0x40; // size word beyond the item
    before = tree;
    EXPECT_EQ(convert(tree, MCS_TYPE_TREE, 0), -1);
    EXPECT_EQ(tree, before);
}

// A packed folder image whose item lies over its directory or over another
// item: swapping it would change the directory or undo the other item.
TEST(ByteOrder, ContainerItemsMustNotOverlap) {
    // The body is the directory plus the item data, and the entry count is written right behind
    // it. Offsets count from the start of the container, so two entries of 20 bytes put the first
    // free place at 40.
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, uint32_t>> items; // offset, size of real items
        uint32_t body;
    } cases[] = {
        {"item inside the directory", {{4, 12}}, 32},
        {"two items at one place", {{40, 12}, {40, 12}}, 52},
    };
    for (const Case& c : cases) {
        Bytes container(c.body + 8, 0);
        for (size_t k = 0; k < c.items.size(); ++k) {
            // An entry holds its name at 0, the item's offset at 8, its size at 12 and its type at
            // 16.
            container[20 * k] = static_cast<unsigned char>('a' + k);
            put32(container, 20 * k + 8, c.items[k].first);
            put32(container, 20 * k + 12, c.items[k].second);
            container[20 * k + 16] = MCS_TYPE_REAL;
        }
        put32(container, c.body, static_cast<uint32_t>(c.items.size()));
        const Bytes before = container;
        // Swapping the exponent at 40 + 10 twice would restore it, so the second case would look
        // converted without being so.
        EXPECT_EQ(UtlConvertContainer(container.data(), static_cast<uint32_t>(container.size()), 0), -1) << c.what;
        EXPECT_EQ(container, before) << c.what;
    }
}

TEST(ByteOrder, NamedMemItems) {
    Bytes stat(4 + 120, 0);
    put16(stat, 0, 2);
    put16(stat, 2, 0x0A0B);
    // Records of 60 bytes follow a 4-byte header. In each one the dwords at 0, 4 and 56 are
    // swapped, and the marker at 8 shows that its neighbours are left alone.
    for (uint32_t r = 0; r < 2; ++r) {
        put32(stat, 4 + 60 * r, 0x01020304);
        put32(stat, 4 + 60 * r + 4, 0x05060708);
        put32(stat, 4 + 60 * r + 8, 0x11223344); // not a swapped field
        put32(stat, 4 + 60 * r + 56, 0x090A0B0C);
    }
    ASSERT_EQ(UtlConvertMem("STATSYS", stat.data(), 0, static_cast<uint32_t>(stat.size())), 1);
    EXPECT_EQ((Bytes(stat.begin(), stat.begin() + 4)), (Bytes{0, 2, 0x0A, 0x0B}));
    for (uint32_t r = 0; r < 2; ++r) {
        const size_t at = 4 + 60 * r;
        EXPECT_EQ((Bytes(stat.begin() + at, stat.begin() + at + 12)),
                  (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 0x44, 0x33, 0x22, 0x11}));
        EXPECT_EQ(stat[at + 56], 0x09);
    }
    // This item is swapped dword by dword from its first byte.
    Bytes calc(8, 0);
    put32(calc, 0, 1);
    put32(calc, 4, 2);
    ASSERT_EQ(UtlConvertMem("STATCALC", calc.data(), 0, 8), 1);
    EXPECT_EQ(calc, (Bytes{0, 0, 0, 1, 0, 0, 0, 2}));
    // For these items the name picks the rule, so the same bytes under an unlisted name answer 0
    // and stay.
    Bytes other = calc;
    EXPECT_EQ(UtlConvertMem("OTHER", other.data(), 0, 8), 0);
    EXPECT_EQ(other, calc);
}

TEST(ByteOrder, FlatTrees) {
    Bytes tree = tree300();
    // After the size word comes a kind byte and a word, both words being swapped. The digits of
    // 300 (0x012C) stand as 2C 01 in either order.
    ASSERT_EQ(convert(tree, MCS_TYPE_TREE, 0), 1);
    EXPECT_EQ(tree, (Bytes{0x00, 0x10, 0x01, 0x00, 0x02, 0x00, 0x02, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(convert(tree, MCS_TYPE_TREE, 1), 1);
    EXPECT_EQ(tree, tree300());

    // A negative integer: the sign moves from bit 0 to bit 7 and back.
    Bytes negative = tree300();
    // Byte 5 holds the sign in bit 0 and a small field in bits 1 to 3. On the device the field
    // sits in bits 4 to 6 below the sign, so 0x07 becomes 0xB0.
    negative[5] = 0x01 | (0x3 << 1);
    ASSERT_EQ(convert(negative, MCS_TYPE_TREE, 0), 1);
    EXPECT_EQ(negative[5], 0x80 | (0x3 << 4));
    ASSERT_EQ(convert(negative, MCS_TYPE_TREE, 1), 1);
    EXPECT_EQ(negative[5], 0x07);

    // sum(x, 2.5, "s"): an operator, a symbol, a real and a string.
    Bytes sum = {0, 0, 13, 3, 0, 3, 0, 0, 'x', 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    // The real's 12 bytes begin at 19, directly behind its three-byte node head, so its exponent
    // word lies at the odd offset 29.
    const Bytes real = realBytes(0x1000, 0x25);
    sum.insert(sum.end(), real.begin(), real.end());
    const Bytes text = {4, 0, 0, 's', 0};
    sum.insert(sum.end(), text.begin(), text.end());
    while ((sum.size()) % 4)
        sum.push_back(0);
    // The size word can be filled in only once the length is final, 36 bytes here.
    put16(sum, 0, static_cast<uint16_t>(sum.size()));
    const Bytes native = sum;
    ASSERT_EQ(convert(sum, MCS_TYPE_TREE, 0), 1);
    EXPECT_EQ(sum[3], 0x00); // count 3 in device order
    EXPECT_EQ(sum[4], 0x03);
    EXPECT_EQ(sum[19 + 10], 0x10);
    ASSERT_EQ(convert(sum, MCS_TYPE_TREE, 1), 1);
    EXPECT_EQ(sum, native);
}

TEST(ByteOrder, GraphMemory) {
    // The items follow the fixed part of 1188 bytes in the order of their records, with no gaps:
    // 20 bytes at 1188, then 24 bytes at 1208.
    Bytes g(1188 + 20 + 24, 0);
    put16(g, 0, 0x0102); // header bytes stay
    put16(g, 90, 0x1001);
    put16(g, 210, 0x1002);
    put16(g, 270, 0x1003);
    put32(g, 284, 0x01020304);
    g[288] = 7;
    // Records stand 9 bytes apart from 288: one byte, then the sizes of two slots as dwords at odd
    // places. Locating an item means adding up the native sizes before it, on the way back too.
    put32(g, 289, 20); // record 0: one function item of 20 bytes
    put32(g, 288 + 9 * 5 + 5, 24); // record 5: a second-slot item of 24 bytes
    put32(g, 1188 + 8, 4);
    put16(g, 1188 + 16, 0x0A0B);
    put32(g, 1208 + 8, 2);
    put16(g, 1208 + 12, 0x0C0D);
    const Bytes host = g;
    ASSERT_EQ(convert(g, MCS_TYPE_GMEM, 0), 1);
    EXPECT_EQ((Bytes{g[0], g[1], g[90], g[210], g[270], g[284], g[288], g[289], g[292]}),
              (Bytes{0x02, 0x01, 0x10, 0x10, 0x10, 0x01, 7, 0, 20}));
    EXPECT_EQ(g[1188 + 16], 0x0A);
    EXPECT_EQ(g[1208 + 12], 0x0D); // kind 2: no word at 12
    ASSERT_EQ(convert(g, MCS_TYPE_GMEM, 1), 1);
    EXPECT_EQ(g, host);
}

TEST_F(McsTest, VariablesFoldersAndTheWholeBlock) {
    // "summary" in "system" stays; anywhere else it is converted by its type.
    Bytes summary = realBytes(0x1001);
    // Both calls answer 1, so only the exponent byte tells whether the data was converted.
    EXPECT_EQ(UtlConvertVariable("system", "summary", summary.data(), MCS_TYPE_REAL, 12, 0), 1);
    EXPECT_EQ(summary, realBytes(0x1001));
    EXPECT_EQ(UtlConvertVariable("main", "summary", summary.data(), MCS_TYPE_REAL, 12, 0), 1);
    EXPECT_EQ(summary[10], 0x10);

    // The folders are filled with differently shaped items: a plain real, a list with a string
    // element, a named memory item, a tree and a type that has no rule.
    ASSERT_EQ(BMCSCreateVariable("main", "r", MCS_TYPE_REAL, 12, realBytes(0x1005).data()), 0);
    char folder[9] = "main", name[9] = "L";
    ASSERT_EQ(ClibCreateList(folder, name, 12, 2, MCS_TYPE_REAL), 0);
    ASSERT_EQ(ClibSetListData("main", "L", 8, 1, MCS_TYPE_STRING, "string!!"), 0);
    Bytes stat(64, 0);
    put16(stat, 0, 1);
    ASSERT_EQ(BMCSCreateVariable("main", "STATSYS", MCS_TYPE_MEM, 64, stat.data()), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "t", MCS_TYPE_TREE, 16, tree300().data()), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "v", MCS_TYPE_VIEW_WINDOW, 132, nullptr), 0);
    ASSERT_EQ(BMCSCreateVariable("system", "StupFLG1", MCS_TYPE_STRING, 40, nullptr), 0);
    ASSERT_EQ(BMCSCreateVariable("system", "x", MCS_TYPE_REAL, 12, realBytes(0x1009).data()), 0);
    ASSERT_EQ(ClibPackSystemFolder("@APLWORK", "snap"), 0);
    ASSERT_EQ(BMCSCreateVariable("library", "summary", MCS_TYPE_REAL, 12, realBytes(0x100A).data()), 0);

    // Looked up while the block is still in native order. Conversion works in place, so the
    // pointer remains good for reading the swapped count.
    MCSFolderRecord* mainRec = nullptr;
    ASSERT_EQ(BMCSSearchFolder("main", &mainRec, nullptr), 0);
    const Bytes host = snapshot();
    ASSERT_EQ(UtlConvertMCS(blk(), 0), 0);
    EXPECT_EQ(mainRec->count, 0x0500); // five variables, in device order
    EXPECT_NE(snapshot(), host);
    ASSERT_EQ(UtlConvertMCS(blk(), 1), 0);
    EXPECT_TRUE(snapshot() == host);

    // One folder alone.
    ASSERT_EQ(UtlConvertMCSFolder(mainRec, 0), 0);
    EXPECT_EQ(mainRec->count, 0x0500);
    ASSERT_EQ(UtlConvertMCSFolder(mainRec, 1), 0);
    EXPECT_TRUE(snapshot() == host);
    MCSDirEntry* e = nullptr;
    unsigned char* data = nullptr;
    // The search has to come before the conversion of the entry, as it reads the directory in
    // native order. L and STATSYS sort ahead of r, which makes r entry 2.
    ASSERT_EQ(BMCSSearchVariable("main", "r", nullptr, &e, &data, nullptr), 0);
    ASSERT_EQ(UtlConvertMCSFolder2(mainRec, 2, 3, data, 0), 0); // entry 2 is "r"
    EXPECT_EQ(data[10], 0x10);
    ASSERT_EQ(UtlConvertMCSFolder2(mainRec, 2, 3, data, 1), 0);
    EXPECT_TRUE(snapshot() == host);
    int folderNo = 0;
    // Confirms that the round trips left a block the memory manager itself still accepts.
    EXPECT_EQ(BMCSMemoryCheck(&folderNo), 0);
}

// A block from a file: damaged counts, offsets and sizes are refused before
// anything is swapped.
TEST_F(McsTest, DamagedBlockIsNotConverted) {
    ASSERT_EQ(BMCSCreateVariable("main", "a", MCS_TYPE_REAL, 12, realBytes(0x1001).data()), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "b", MCS_TYPE_REAL, 12, realBytes(0x1002).data()), 0);
    MCSFolderRecord* mainRec = nullptr;
    BMCSSearchFolder("main", &mainRec, nullptr);
    // The folder's area offset must be turned into a pointer now; after the conversion below the
    // field holds swapped bytes.
    auto* dir = reinterpret_cast<MCSDirEntry*>(QtMCSAddAddress(mainRec->area));
    struct Damage { const char* what; void (*apply)(MCSFolderRecord*, MCSDirEntry*); };
    // The count, offset and size are written in device order, so they read as the intended bad
    // values once swapped back. The lambdas capture nothing and therefore fit a plain function
    // pointer.
    const Damage damages[] = {
        {"count", [](MCSFolderRecord* r, MCSDirEntry*) { r->count = __UtlSwapWord(500); }},
        {"offset", [](MCSFolderRecord*, MCSDirEntry* d) { d[1].offset = __UtlSwapDword(0x7FFF0); }},
        {"size", [](MCSFolderRecord*, MCSDirEntry* d) { d[0].size = __UtlSwapDword(0xFFFFFFF0u); }},
        {"area", [](MCSFolderRecord* r, MCSDirEntry*) { r->area = 0x12345678; }},
    };
    ASSERT_EQ(UtlConvertMCS(blk(), 0), 0); // device order, as a file holds it
    for (const Damage& d : damages) {
        const Bytes good = snapshot();
        d.apply(mainRec, dir);
        const Bytes damaged = snapshot();
        // Comparing with the damaged image, not the good one, shows that not one byte was swapped
        // before the refusal.
        EXPECT_EQ(UtlConvertMCS(blk(), 1), 255) << d.what;
        EXPECT_TRUE(snapshot() == damaged) << d.what;
        // Puts the undamaged device-order block back, so that the next case suffers from its own
        // damage alone.
        std::memcpy(blk(), good.data(), MCS_TOTAL_SIZE);
    }
    ASSERT_EQ(UtlConvertMCS(blk(), 1), 0);
    int folderNo = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folderNo), 0);
}

namespace {

// -1 means that the row's function has not run outside a dry pass.
int breakFlagSeen = -1;
void recordBreakFlag(UtlConvertContext& c) {
    // A call with c.dry set is left out, so the recorded flag belongs to the pass that does the
    // converting.
    if (!c.dry)
        breakFlagSeen = BreakCheckDisableGet();
}
// The row with 0xFFFFFFFF and no function ends the table.
const MCSConvertRow kRecordingTable[] = {{1, recordBreakFlag}, {0xFFFFFFFFu, nullptr}};

} // namespace

// The break key cannot stop a conversion half-way; the caller's setting
// comes back afterwards.
TEST(ByteOrder, ConversionRunsWithTheBreakCheckOff) {
    // Two starting values are needed: a conversion that reset the flag to a fixed 0 would pass
    // with the first and fail with 2.
    for (int before : {0, 2}) {
        BreakCheckDisableSet(before);
        breakFlagSeen = -1;
        Bytes real = realBytes(0x1001);
        // This overload takes the table to use, so the test's function runs in place of the usual
        // rule for type 1.
        EXPECT_EQ(UtlConvertData(kRecordingTable, real.data(), 1, 0, 12), 1);
        EXPECT_EQ(breakFlagSeen, 1);
        EXPECT_EQ(BreakCheckDisableGet(), before);
    }
    // The flag is shared by the whole program, so later tests get it back as 0.
    BreakCheckDisableSet(0);
}
