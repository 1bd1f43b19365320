/*
 * Drives the list and matrix calls of the variable store and checks the bytes they leave as well
 * as their return codes, where 0 is success. A variable starts with a four-byte head holding the
 * count, followed by one four-byte descriptor per element and then the element data. A descriptor
 * has the type in its top byte and the offset from the start of the data below it, so every change
 * of size must also move later offsets. The tests change variables through the calls, then inspect
 * them through the fixture's read and the local helpers descriptors and element.
 */
#include "McsFixture.h"

#include <algorithm>
#include <iterator>

#include "core/storage/ClibAnswers.h"
#include "core/storage/ClibList.h"

namespace {

// A writable 9-byte folder or name buffer.
struct Name9 {
    char b[9] = {};
    // Copies at most eight characters into a zeroed array of nine, so the text stays terminated
    // even when a longer name is cut.
    explicit Name9(const char* s) { std::strncpy(b, s, 8); }
    operator char*() { return b; }
};

int makeList(const char* folder, const char* name, uint32_t size, uint32_t count, int type) {
    // The creation calls take writable buffers, so literals are copied first; both copies live
    // until the call returns.
    Name9 f(folder), n(name);
    return ClibCreateList(f, n, size, count, type);
}

int makeMatrix(const char* name, uint32_t size, uint32_t rows, uint32_t columns, int type) {
    Name9 f("main"), n(name);
    return ClibCreateMatrix(f, n, size, rows, columns, type);
}

// Skips the four-byte head and copies the table out. The count is not checked against the
// variable, so callers must not ask for more descriptors than it holds.
std::vector<uint32_t> descriptors(const char* name, uint32_t count) {
    const auto bytes = McsTest::read("main", name);
    std::vector<uint32_t> d(count);
    std::memcpy(d.data(), bytes.data() + 4, 4 * count);
    return d;
}

std::vector<unsigned char> element(const char* name, uint32_t index) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    if (ClibGetListElementInfo("main", name, index, &size, &data, nullptr))
        return {};
    // Returns a copy, because the pointer leads into the variable itself and later inserts or
    // resizes may move the data. A failed look-up gives an empty vector.
    return {data, data + size};
}

} // namespace

TEST_F(McsTest, ListLayoutBytes) {
    ASSERT_EQ(makeList("main", "L1", 12, 3, MCS_TYPE_REAL), 0);
    const unsigned char head[] = {3, 0, 0, 0, 0x00, 0, 0, 1, 0x0C, 0, 0, 1, 0x18, 0, 0, 1};
    // 4 bytes of head, 3 * 4 of descriptors and 3 * 12 of zeroed data make 52.
    std::vector<unsigned char> expected(52, 0);
    std::copy(std::begin(head), std::end(head), expected.begin());
    EXPECT_EQ(read("main", "L1"), expected);
    uint32_t size = 0, count = 0;
    EXPECT_EQ(ClibGetListInfo("main", "L1", &size, nullptr, nullptr, &count), 0);
    EXPECT_EQ(size, 52u);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(SetListMatDataType(MCS_TYPE_TREE), 0x10000000u);
    // Only the type bits count here: the offset 0x10 in the low part is ignored, and a type bit
    // without a list type converts to 0.
    EXPECT_EQ(ConvertListMatType2Norm(0x08000010), MCS_TYPE_EXPRESSION);
    EXPECT_EQ(ConvertListMatType2Norm(0x20000010), 0);

    // A complex value in element 1 grows the list by 12 bytes.
    unsigned char complex[24];
    std::memset(complex, 0x22, 24);
    ASSERT_EQ(ClibSetListData("main", "L1", 24, 1, MCS_TYPE_COMPLEX, complex), 0);
    EXPECT_EQ(read("main", "L1").size(), 64u);
    // Element 1 grew from 12 to 24 bytes, so only the offset after it moves, from 0x18 to 0x24.
    EXPECT_EQ(descriptors("L1", 3), (std::vector<uint32_t>{0x01000000, 0x0200000C, 0x01000024}));
    int type = 0;
    unsigned char back[24] = {};
    EXPECT_EQ(ClibGetListData("main", "L1", 24, 1, &type, back), 0);
    EXPECT_EQ(type, MCS_TYPE_COMPLEX);
    EXPECT_EQ(std::memcmp(back, complex, 24), 0);
    // The size asked for must fit the element: 16 bytes from a 12-byte element is refused.
    EXPECT_EQ(ClibGetListData("main", "L1", 16, 0, &type, back), 25);

    // The last element runs to the variable's end.
    ASSERT_EQ(ClibSetListData("main", "L1", 8, 2, MCS_TYPE_STRING, "abcdefgh"), 0);
    // No length is stored. An element ends where the next one starts, and the last one at the end
    // of the variable, so shrinking it must shorten the variable too.
    EXPECT_EQ(element("L1", 2), (std::vector<unsigned char>{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}));
    unsigned char state = 0;
    ASSERT_EQ(ClibChkListState("main", "L1", &state), 0);
    // The state gathers the type bits in use: real 1, complex 2 and string 4 give 7. Once element
    // 1 is real again, the complex bit must go, leaving 5.
    EXPECT_EQ(state, 0x07);
    ASSERT_EQ(ClibSetListData("main", "L1", 12, 1, MCS_TYPE_REAL, complex), 0);
    ASSERT_EQ(ClibChkListState("main", "L1", &state), 0);
    EXPECT_EQ(state, 0x05);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

TEST_F(McsTest, ListArgumentsAreChecked) {
    // Sizes 6 and 0 are refused, while the multiples of four used elsewhere pass.
    EXPECT_EQ(makeList("main", "L", 6, 3, MCS_TYPE_REAL), 97);
    EXPECT_EQ(makeList("main", "L", 0, 3, MCS_TYPE_REAL), 97);
    EXPECT_EQ(makeList("main", "L", 4, 10000, MCS_TYPE_REAL), 99);
    EXPECT_EQ(makeList("main", "L", 4, 3, MCS_TYPE_INTEGER), 96);
    ASSERT_EQ(makeList("main", "L", 12, 2, MCS_TYPE_REAL), 0);
    EXPECT_EQ(ClibGetListElementInfo("main", "L", 2, nullptr, nullptr, nullptr), 99);
    // Inserting accepts an index equal to the count, which appends, but 3 is one beyond that for a
    // list of two.
    EXPECT_EQ(ClibInsListData("main", "L", 12, 3, MCS_TYPE_REAL), 99);
    EXPECT_EQ(ClibInsListData("main", "L", 12, 0, 77), 96);
    EXPECT_EQ(ClibSetListData("main", "L", 6, 0, MCS_TYPE_REAL, "xxxxxx"), 97);
    EXPECT_EQ(ClibReSizeListElement("main", "L", 4, 0, MCS_TYPE_INTEGER), 96);
    ASSERT_EQ(create("main", "s", 4), 0);
    // An existing variable that is not a list gives 98, a missing one gives 48.
    EXPECT_EQ(ClibGetListInfo("main", "s", nullptr, nullptr, nullptr, nullptr), 98);
    EXPECT_EQ(ClibDelListData("main", "s", 0), 98);
    EXPECT_EQ(ClibGetListInfo("main", "none", nullptr, nullptr, nullptr, nullptr), 48);
    // A locked variable refuses both a change of the same size and an insertion.
    ASSERT_EQ(BMCSVariableLockOn("main", "L"), 0);
    EXPECT_EQ(ClibSetListData("main", "L", 12, 0, MCS_TYPE_REAL, "123456789012"), 50);
    EXPECT_EQ(ClibInsListData("main", "L", 12, 0, MCS_TYPE_REAL), 50);

    // 9999 elements is the most a list may hold, so creating it works and inserting one more
    // fails.
    ASSERT_EQ(makeList("main", "big", 4, 9999, MCS_TYPE_REAL), 0);
    EXPECT_EQ(ClibInsListData("main", "big", 4, 0, MCS_TYPE_REAL), 99);
    // A list may be created with no elements, but then index 0 does not exist and cannot be
    // deleted.
    ASSERT_EQ(makeList("main", "empty", 4, 0, MCS_TYPE_REAL), 0);
    EXPECT_EQ(ClibDelListData("main", "empty", 0), 99);
}

TEST_F(McsTest, InsertingAndDeletingListElements) {
    ASSERT_EQ(makeList("main", "L", 4, 2, MCS_TYPE_REAL), 0);
    ASSERT_EQ(ClibSetListData("main", "L", 4, 0, MCS_TYPE_REAL, "AAAA"), 0);
    ASSERT_EQ(ClibSetListData("main", "L", 4, 1, MCS_TYPE_REAL, "BBBB"), 0);
    ASSERT_EQ(ClibInsListData("main", "L", 8, 1, MCS_TYPE_STRING), 0);
    ASSERT_EQ(ClibInsListData("main", "L", 4, 3, MCS_TYPE_EXPRESSION), 0); // at the end
    // After the insertion A is at 0, the new 8 bytes at 4, B at 4 + 8 = 0x0C and the appended
    // element at 0x10. Offsets count from the start of the data, so a longer descriptor table does
    // not change them.
    EXPECT_EQ(descriptors("L", 4), (std::vector<uint32_t>{0x01000000, 0x04000004, 0x0100000C, 0x08000010}));
    EXPECT_EQ(element("L", 0), (std::vector<unsigned char>{'A', 'A', 'A', 'A'}));
    // New elements must read as zeros, not as bytes left by what was moved away.
    EXPECT_EQ(element("L", 1), std::vector<unsigned char>(8, 0));
    EXPECT_EQ(element("L", 2), (std::vector<unsigned char>{'B', 'B', 'B', 'B'}));
    EXPECT_EQ(element("L", 3), std::vector<unsigned char>(4, 0));
    ASSERT_EQ(ClibDelListData("main", "L", 1), 0);
    EXPECT_EQ(descriptors("L", 3), (std::vector<uint32_t>{0x01000000, 0x01000004, 0x08000008}));
    EXPECT_EQ(element("L", 1), (std::vector<unsigned char>{'B', 'B', 'B', 'B'}));
    ASSERT_EQ(ClibReSizeListElement("main", "L", 12, 0, MCS_TYPE_EXPRESSION), 0);
    // Growing element 0 from 4 to 12 bytes adds 8 to each later offset and changes its type as
    // well. The old bytes stay in front and the added ones are zero; shrinking keeps the front.
    EXPECT_EQ(descriptors("L", 3), (std::vector<uint32_t>{0x08000000, 0x0100000C, 0x08000010}));
    EXPECT_EQ(element("L", 0), (std::vector<unsigned char>{'A', 'A', 'A', 'A', 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(ClibReSizeListElement("main", "L", 4, 0, MCS_TYPE_REAL), 0);
    EXPECT_EQ(element("L", 0), (std::vector<unsigned char>{'A', 'A', 'A', 'A'}));
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

TEST_F(McsTest, FullMemoryLeavesListsAsTheyWere) {
    ASSERT_EQ(makeList("main", "L", 4, 2, MCS_TYPE_REAL), 0);
    ASSERT_EQ(makeMatrix("M", 4, 2, 2, MCS_TYPE_REAL), 0);
    // Leaves 8 bytes free. Inserting an 8-byte element needs 12 with its descriptor, growing an
    // element from 4 to 16 needs 12, and the matrix row needs 2 * (4 + 4) = 16, so each must fail.
    fillMemory(8);
    BMCSSetReDrawOff();
    const auto before = snapshot();
    EXPECT_EQ(ClibInsListData("main", "L", 8, 1, MCS_TYPE_REAL), 81);
    EXPECT_EQ(ClibSetListData("main", "L", 16, 0, MCS_TYPE_REAL, "0123456789abcdef"), 81);
    EXPECT_EQ(ClibInsMatRow("main", "M", 4, 1, MCS_TYPE_REAL), 81);
    EXPECT_EQ(makeList("main", "L2", 4, 1, MCS_TYPE_REAL), 80);
    // A refused call must not have moved or written anything, so the room has to be checked before
    // the first change.
    EXPECT_TRUE(snapshot() == before);
    // 4 bytes of data and 4 of descriptor use up the 8 bytes.
    EXPECT_EQ(ClibInsListData("main", "L", 4, 1, MCS_TYPE_REAL), 0); // exactly the room left
}

TEST_F(McsTest, MatrixRows) {
    // Strings are allowed in lists but not in matrices, and a matrix needs at least one row.
    EXPECT_EQ(makeMatrix("S", 8, 2, 2, MCS_TYPE_STRING), 96);
    EXPECT_EQ(makeMatrix("Z", 12, 0, 2, MCS_TYPE_REAL), 99);
    ASSERT_EQ(makeMatrix("M", 4, 2, 3, MCS_TYPE_REAL), 0);
    uint32_t rows = 0, columns = 0;
    ASSERT_EQ(ClibGetMatInfo("main", "M", nullptr, nullptr, nullptr, &rows, &columns), 0);
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(columns, 3u);
    // The third byte of the head holds the number of columns; cells are stored row by row.
    EXPECT_EQ(read("main", "M")[2], 3);
    EXPECT_EQ(descriptors("M", 6), (std::vector<uint32_t>{0x01000000, 0x01000004, 0x01000008, 0x0100000C,
                                                         0x01000010, 0x01000014}));
    for (uint32_t r = 0; r < 2; ++r)
        for (uint32_t c = 0; c < 3; ++c) {
            // Each cell names its own place, so "b1" is row 1, column 1, and can be recognised
            // after rows have moved.
            const char cellText[4] = {static_cast<char>('a' + r), static_cast<char>('0' + c), 0, 0};
            ASSERT_EQ(ClibSetMatData("main", "M", 4, r, c, MCS_TYPE_REAL, cellText), 0);
        }
    EXPECT_EQ(ClibGetMatElementInfo("main", "M", 2, 0, nullptr, nullptr, nullptr), 99);
    // Column 3 of row 0 would be the first cell of row 1 if only the flat index were checked, so
    // the column needs its own test.
    EXPECT_EQ(ClibGetMatElementInfo("main", "M", 0, 3, nullptr, nullptr, nullptr), 99);
    EXPECT_EQ(ClibSetMatData("main", "M", 8, 0, 0, MCS_TYPE_STRING, "abcdefgh"), 96);

    ASSERT_EQ(ClibInsMatRow("main", "M", 8, 1, MCS_TYPE_COMPLEX), 0);
    ASSERT_EQ(ClibGetMatInfo("main", "M", nullptr, nullptr, nullptr, &rows, &columns), 0);
    EXPECT_EQ(rows, 3u);
    // The new row takes 3 * 8 = 24 bytes starting at 0x0C, which pushes the old row 1 from 0x0C to
    // 0x24.
    EXPECT_EQ(descriptors("M", 9), (std::vector<uint32_t>{0x01000000, 0x01000004, 0x01000008, 0x0200000C,
                                                         0x02000014, 0x0200001C, 0x01000024, 0x01000028,
                                                         0x0100002C}));
    char cellData[4] = {};
    int type = 0;
    ASSERT_EQ(ClibGetMatData("main", "M", 4, 2, 1, &type, cellData), 0);
    EXPECT_EQ(std::string(cellData, 2), "b1");
    EXPECT_EQ(type, MCS_TYPE_REAL);
    unsigned char state = 0;
    ASSERT_EQ(ClibChkMatState("main", "M", &state), 0);
    EXPECT_EQ(state, 0x03);

    // The first deletion takes the "a" row, the second the complex row that moved up into its
    // place, leaving the "b" row at offset 0.
    ASSERT_EQ(ClibDelMatRow("main", "M", 0), 0);
    ASSERT_EQ(ClibDelMatRow("main", "M", 0), 0);
    EXPECT_EQ(descriptors("M", 3), (std::vector<uint32_t>{0x01000000, 0x01000004, 0x01000008}));
    ASSERT_EQ(ClibGetMatData("main", "M", 4, 0, 2, &type, cellData), 0);
    EXPECT_EQ(std::string(cellData, 2), "b2");
    EXPECT_EQ(ClibDelMatRow("main", "M", 0), 99); // a single row stays
    EXPECT_EQ(ClibInsMatRow("main", "M", 4, 2, MCS_TYPE_REAL), 99);
    int folder = 0;
    EXPECT_EQ(BMCSMemoryCheck(&folder), 0);
}

TEST_F(McsTest, AnswersRingWraps) {
    EXPECT_EQ(ClibGetAnsSize(0, nullptr), 0u); // no ring yet
    for (uint32_t k = 1; k <= 99; ++k) {
        // Each answer carries its own number, so a value read back tells which write it came from.
        const uint32_t value[2] = {k, k};
        ASSERT_EQ(ClibWriteAns(value, 8, 0x40), 0) << k;
    }
    uint32_t count = 0;
    ASSERT_EQ(ClibGetListInfo("@APLWORK", "Answer", nullptr, nullptr, nullptr, &count), 0);
    // 99 answers plus element 0, which holds the counter.
    EXPECT_EQ(count, 100u);
    int type = 0;
    EXPECT_EQ(ClibGetAnsSize(0, &type), 8u);
    uint32_t got[3] = {};
    ASSERT_EQ(ClibReadAns(0, 8, got, &type), 0);
    // Position 0 asks for the latest answer and not for element 0.
    EXPECT_EQ(got[0], 99u);
    // Data starts after the head and 100 descriptors, at byte 404. Only the lowest byte of the
    // counter is read, which is enough for 100.
    const uint32_t counter100 = read("@APLWORK", "Answer")[4 + 4 * 100];
    EXPECT_EQ(counter100, 100u);

    const uint32_t next[3] = {7, 7, 7};
    // The hundredth write finds the 99 slots used and goes back to slot 1, so the count stays at
    // 100. The slot also changes from 8 to 12 bytes.
    ASSERT_EQ(ClibWriteAns(next, 12, 0), 0);
    ASSERT_EQ(ClibReadAns(1, 12, got, &type), 0);
    EXPECT_EQ(got[0], 7u);
    EXPECT_EQ(ClibGetAnsSize(0, nullptr), 12u);
    ASSERT_EQ(ClibGetListInfo("@APLWORK", "Answer", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_EQ(count, 100u);
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int kind = 0;
    ASSERT_EQ(ClibGetListElementInfo("@APLWORK", "Answer", 2, &size, &data, &kind), 0);
    EXPECT_EQ(kind, 0); // kind bits 0x08 | 0x40 name no element type
    EXPECT_EQ(ClibReadAns(100, 4, got, &type), 99);
}

// Counts and descriptors come from the variable: damaged ones are refused.
TEST_F(McsTest, DamagedListsAreRefused) {
    ASSERT_EQ(makeList("main", "L", 4, 2, MCS_TYPE_REAL), 0);
    unsigned char* data = nullptr;
    // The pointer leads into the stored variable, so the writes below damage it directly, past the
    // checks of the list calls.
    ASSERT_EQ(BMCSSearchVariable("main", "L", nullptr, nullptr, &data, nullptr), 0);
    unsigned char buf[8];
    int type;
    // 5000 descriptors would need 20000 bytes, while the whole variable has 4 + 2 * 4 + 2 * 4 =
    // 20.
    const uint16_t hugeCount = 5000;
    std::memcpy(data, &hugeCount, 2);
    EXPECT_EQ(ClibGetListData("main", "L", 4, 1, &type, buf), 255);
    EXPECT_EQ(ClibInsListData("main", "L", 4, 0, MCS_TYPE_REAL), 255);
    // The right count is put back so that the offset alone can cause the next refusals.
    const uint16_t two = 2;
    std::memcpy(data, &two, 2);
    // Keeps the type byte for a real and sets an offset of nearly 16 MB, far beyond the variable's
    // end.
    const uint32_t farOffset = 0x01FFFFF0;
    std::memcpy(data + 4, &farOffset, 4);
    EXPECT_EQ(ClibGetListData("main", "L", 4, 0, &type, buf), 255);
    EXPECT_EQ(ClibSetListData("main", "L", 8, 0, MCS_TYPE_REAL, buf), 255);
    EXPECT_EQ(ClibDelListData("main", "L", 0), 255);
}

// Elements read in place from one look-up give what the reads by name give,
// for cells of mixed sizes, cells out of range and a damaged table.
TEST_F(McsTest, ElementsReadInPlaceMatchReadsByName) {
    ASSERT_EQ(makeMatrix("M", 4, 2, 3, MCS_TYPE_REAL), 0);
    ASSERT_EQ(ClibInsMatRow("main", "M", 8, 1, MCS_TYPE_COMPLEX), 0);
    ASSERT_EQ(makeList("main", "L", 4, 3, MCS_TYPE_REAL), 0);
    ASSERT_EQ(ClibReSizeListElement("main", "L", 12, 1, MCS_TYPE_COMPLEX), 0);
    struct Read {
        int rc;
        uint32_t size;
        unsigned char* data;
        int type;
        // Compares the data pointers too, so both ways must find the same address and not just
        // equal bytes.
        bool operator==(const Read&) const = default;
    };
    const auto inPlace = [](bool matrix, const char* name, uint32_t r, uint32_t c) {
        MCSDirEntry* entry = nullptr;
        unsigned char* base = nullptr;
        // Zeroed in both lambdas, so outputs that a failing call leaves alone still compare equal.
        Read x{};
        const int found = matrix ? ClibGetMatInfo("main", name, nullptr, &base, &entry, nullptr, nullptr)
                                 : ClibGetListInfo("main", name, nullptr, &base, &entry, nullptr);
        EXPECT_EQ(found, 0);
        // Works from the entry and base found above without searching by name again. For a list, r
        // is the index and c is ignored.
        x.rc = matrix ? ClibGetMatElementInfoIn(entry, base, r, c, &x.size, &x.data, &x.type)
                      : ClibGetListElementInfoIn(entry, base, r, &x.size, &x.data, &x.type);
        return x;
    };
    const auto byName = [](bool matrix, const char* name, uint32_t r, uint32_t c) {
        Read x{};
        x.rc = matrix ? ClibGetMatElementInfo("main", name, r, c, &x.size, &x.data, &x.type)
                      : ClibGetListElementInfo("main", name, r, &x.size, &x.data, &x.type);
        return x;
    };
    // Runs one past the last row and column, so refusals are compared as well as hits.
    for (uint32_t r = 0; r <= 3; ++r)
        for (uint32_t c = 0; c <= 3; ++c) {
            SCOPED_TRACE(testing::Message() << "matrix cell " << r << "," << c);
            EXPECT_EQ(inPlace(true, "M", r, c), byName(true, "M", r, c));
        }
    EXPECT_EQ(inPlace(true, "M", 1, 2).size, 8u);
    EXPECT_EQ(inPlace(true, "M", 1, 2).type, MCS_TYPE_COMPLEX);
    EXPECT_EQ(inPlace(true, "M", 3, 0).rc, 99);
    for (uint32_t k = 0; k <= 3; ++k) {
        SCOPED_TRACE(testing::Message() << "list element " << k);
        EXPECT_EQ(inPlace(false, "L", k, 0), byName(false, "L", k, 0));
    }
    EXPECT_EQ(inPlace(false, "L", 1, 0).size, 12u);

    // A list is not read as a matrix, and a far offset is refused.
    MCSDirEntry* entry = nullptr;
    unsigned char* base = nullptr;
    ASSERT_EQ(ClibGetListInfo("main", "L", nullptr, &base, &entry, nullptr), 0);
    EXPECT_EQ(ClibGetMatElementInfoIn(entry, base, 0, 0, nullptr, nullptr, nullptr), 98);
    // Null pointers are answered with the same code as a damaged variable.
    EXPECT_EQ(ClibGetListElementInfoIn(nullptr, nullptr, 0, nullptr, nullptr, nullptr), 255);
    const uint32_t farOffset = 0x01FFFFF0;
    std::memcpy(base + 4, &farOffset, 4);
    // Preset to a value other than zero to show that a refused read clears the size and does not
    // leave it stale.
    uint32_t size = 7;
    EXPECT_EQ(ClibGetListElementInfoIn(entry, base, 0, &size, nullptr, nullptr), 255);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(ClibGetListElementInfo("main", "L", 0, nullptr, nullptr, nullptr), 255);
}
