// The statistics records in main memory: exact bytes of what is written,
// refusal of columns, rows and variables out of reach, and the lock rules
// that keep list1-list6 and the result variables safe.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StatListFixture.h"
#include "apps/graph/GraphBcd.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

using statlisttest::ListName;
using statlisttest::ToDouble;

// Copies a variable of folder "system" out of the store, so the result can still be compared after
// the variable has been deleted or replaced. A missing variable gives an empty vector, the same as
// one without bytes.
std::vector<unsigned char> Bytes(const char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable("system", name, nullptr, nullptr, &data, &size) != 0)
        return {};
    return std::vector<unsigned char>(data, data + size);
}

// Builds a name as the records store it: eight bytes, zero-filled, cut after the eighth. "system"
// gives six letters and two zeros, while "ABCDEFGH" fills the field and has no terminator.
std::vector<unsigned char> Name8(const std::string& s) {
    std::vector<unsigned char> out(8, 0);
    std::memcpy(out.data(), s.data(), s.size() > 8 ? 8 : s.size());
    return out;
}

// The range must lie inside `b`; nothing is checked here, so tests assert the record size where it
// is in question.
std::vector<unsigned char> Slice(const std::vector<unsigned char>& b, size_t at, size_t n) {
    return std::vector<unsigned char>(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

int Word(const std::vector<unsigned char>& b, size_t at) {
    // Copying the bytes avoids an unaligned access at any offset and reads the word in host order,
    // as the records are written. Four bytes must be available at `at`.
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The null outputs ask for presence alone, so a variable of any type counts.
bool Exists(const char* folder, const std::string& name) {
    return BMCSSearchVariable(folder, name.c_str(), nullptr, nullptr, nullptr, nullptr) == 0;
}

// Fixture for the records of the list editor and the calculations. Tests start from a fresh column
// record, a folder "data" for lists of their own, and list1 to list6 with one element each.
class StatRecords : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        ASSERT_TRUE(DispListData::ReMakeMCS());
        // The folder is created only when the search does not find it, so the set-up also works
        // with a store that already has it.
        if (BMCSSearchFolder("data", nullptr, nullptr) != 0) {
            ASSERT_EQ(BMCSCreateFolder("data", nullptr), 0);
        }
        for (int n = 1; n <= 6; ++n)
            MakeList(ListName(n), {"1"});
    }
    // A list of reals in folder data.
    static void MakeDataList(const char* name, std::vector<const char*> values) {
        for (size_t i = 0; i < values.size(); ++i) {
            const obcd v = graphbcd::Text(values[i]);
            // Rows count from 1, and storing row 1 creates the list when it is missing. An empty
            // `values` therefore creates nothing. A failed ASSERT leaves the helper, not the test.
            ASSERT_TRUE(DispListData::SetListDataOBCD("data", name, static_cast<int>(i + 1), &v));
        }
    }
};

// ---- "LISTSYS": the columns of the list editor ----

TEST_F(StatRecords, ANewColumnRecordNamesList1ToList6AndNothingElse) {
    // The 1588 bytes are a 4-byte count and 99 columns of 16 bytes, 8 for the folder and 8 for the
    // name. Column c starts at 16 * c - 12, so column 1 has its folder at byte 4 and its name at
    // byte 12.
    const auto b = Bytes("LISTSYS");
    ASSERT_EQ(b.size(), 1588u);
    EXPECT_EQ(Word(b, 0), 6);
    EXPECT_EQ((Slice(b, 0, 4)), (std::vector<unsigned char>{6, 0, 0, 0})) << "host order, little-endian";
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(Slice(b, 16 * c - 12, 8), Name8("system")) << c;
        EXPECT_EQ(Slice(b, 16 * c - 4, 8), Name8(ListName(c))) << c;
    }
    for (size_t i = 4 + 16 * 6; i < b.size(); ++i)
        ASSERT_EQ(b[i], 0) << "byte " << i;

    // A record of the wrong size is replaced with the defaults.
    const std::vector<unsigned char> small(20, 0xFF);
    ASSERT_EQ(BMCSDeleteVariable("system", "LISTSYS"), 0);
    ASSERT_EQ(BMCSCreateVariable("system", "LISTSYS", MCS_TYPE_MEM, 20, small.data()), 0);
    EXPECT_TRUE(DispListData::MakeMCS());
    EXPECT_EQ(Bytes("LISTSYS"), b);
}

TEST_F(StatRecords, ColumnNamesRoundTripAndColumnsOutOfRangeAreRefused) {
    MakeDataList("ABCDEFGH", {"1"});
    EXPECT_TRUE(DispListData::SetListName(9, "data", "ABCDEFGH"));
    // The count is the highest column in use, not the number of lists: columns 7 and 8 are empty
    // here and it is still 9.
    EXPECT_EQ(DispListData::NowMaxList(), 9);
    EXPECT_EQ(Slice(Bytes("LISTSYS"), 16 * 9 - 4, 8), Name8("ABCDEFGH")) << "eight bytes, no terminator";
    char folder[9] = "x", name[9] = "y";
    // Preset to true, so that the check below proves the call writes the lock state.
    bool locked = true;
    ASSERT_TRUE(DispListData::GetListName(9, folder, name, &locked));
    EXPECT_STREQ(folder, "data");
    EXPECT_STREQ(name, "ABCDEFGH");
    EXPECT_FALSE(locked);
    EXPECT_TRUE(DispListData::SearchName(9));
    EXPECT_EQ(DispListData::GetListLine(9), 1);

    // A lower column does not lower the count.
    EXPECT_TRUE(DispListData::SetListName(8, "data", "ABCDEFGH"));
    EXPECT_EQ(DispListData::NowMaxList(), 9);

    for (int column : {0, 100, -1}) {
        // The buffers are filled again before each refused call to show that it empties them. A
        // caller that ignores the result then sees empty names instead of those of another column.
        std::strcpy(folder, "x");
        std::strcpy(name, "y");
        EXPECT_FALSE(DispListData::GetListName(column, folder, name)) << column;
        EXPECT_EQ(folder[0], 0);
        EXPECT_EQ(name[0], 0);
        EXPECT_FALSE(DispListData::SetListName(column, "data", "L")) << column;
    }
    // An empty column, and a column whose folder is gone.
    EXPECT_FALSE(DispListData::GetListName(20, folder, name));
    // Storing a column name does not check that the folder exists; the look-up does. Success here
    // is therefore no proof that the column can be read.
    EXPECT_TRUE(DispListData::SetListName(21, "nofolder", "L"));
    EXPECT_FALSE(DispListData::GetListName(21, folder, name));
    EXPECT_EQ(DispListData::GetListLine(20), 0);
}

TEST_F(StatRecords, AMissingColumnRecordIsMadeOnFirstLookUp) {
    ASSERT_EQ(BMCSDeleteVariable("system", "LISTSYS"), 0);
    EXPECT_EQ(DispListData::NowMaxList(), 0);
    // This has to come before the look-up, because GetListName creates the missing record and the
    // refusal could then no longer be seen.
    EXPECT_FALSE(DispListData::SetListName(7, "data", "L")) << "writers create nothing";
    char folder[9], name[9];
    ASSERT_TRUE(DispListData::GetListName(2, folder, name));
    EXPECT_STREQ(folder, "system");
    EXPECT_EQ(std::string(name), ListName(2));
    EXPECT_EQ(Bytes("LISTSYS").size(), 1588u);
}

TEST_F(StatRecords, ClearingTheHighestColumnDropsTheCountToTheNextListedColumn) {
    MakeDataList("A", {"1"});
    MakeDataList("B", {"2"});
    // Columns 7, 9 and 10 stay empty, so the count has to skip gaps when it falls: from 11 to 8,
    // and later from 8 to 6.
    ASSERT_TRUE(DispListData::SetListName(8, "data", "A"));
    ASSERT_TRUE(DispListData::SetListName(11, "data", "B"));
    ASSERT_EQ(DispListData::NowMaxList(), 11);

    // B deleted elsewhere: Check clears its column, and the count falls to 8.
    ASSERT_EQ(BMCSDeleteVariable("data", "B"), 0);
    EXPECT_TRUE(DispListData::Check());
    EXPECT_EQ(DispListData::NowMaxList(), 8);
    // Both names of column 11, bytes 164 to 179, are cleared. The result of Check tells whether it
    // cleared anything, so the second call returns false.
    EXPECT_EQ(Slice(Bytes("LISTSYS"), 16 * 11 - 12, 16), std::vector<unsigned char>(16, 0));
    EXPECT_FALSE(DispListData::Check()) << "nothing left to clear";

    // A variable that is no list counts as gone too.
    ASSERT_EQ(BMCSDeleteVariable("data", "A"), 0);
    const obcd one = graphbcd::Text("1");
    // The name exists again but as a real, which shows that Check looks at the type and not just
    // at presence.
    ASSERT_EQ(BMCSCreateVariable("data", "A", MCS_TYPE_REAL, 12, one.b), 0);
    EXPECT_TRUE(DispListData::Check());
    EXPECT_EQ(DispListData::NowMaxList(), 6);

    // Clearing a middle column keeps the count.
    DispListData::DelListMCS(3);
    EXPECT_EQ(DispListData::NowMaxList(), 6);
    DispListData::DelListMCS(6);
    EXPECT_EQ(DispListData::NowMaxList(), 5);
}

TEST_F(StatRecords, LockRulesKeepSystemVariablesAndLockedListsFromChange) {
    MakeDataList("free", {"1"});
    MakeDataList("held", {"1"});
    ASSERT_EQ(BMCSVariableLockOn("data", "held"), 0);
    const std::string list3 = ListName(3);
    const std::string residual = {'\xE4', '\x63'};
    struct Case {
        const char* folder;
        std::string name;
        bool locked;
    };
    // In "system" the name decides: list1 to list6 may change, while the residual list and
    // "STATSYS" may not. Elsewhere the lock set on the variable decides, and a name that does not
    // exist counts as unlocked, so a new list can be made there.
    const Case cases[] = {
        {"system", list3, false},  {"system", residual, true}, {"system", "STATSYS", true},
        {"data", "free", false},   {"data", "held", true},     {"data", "absent", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DispListData::LockCheck(c.folder, c.name.c_str()), c.locked) << c.folder << "\\" << c.name;

    ASSERT_TRUE(DispListData::SetListName(7, "data", "held"));
    EXPECT_TRUE(DispListData::LockCheck(7));
    bool locked = false;
    char folder[9], name[9];
    ASSERT_TRUE(DispListData::GetListName(7, folder, name, &locked));
    EXPECT_TRUE(locked);
    EXPECT_FALSE(DispListData::LockCheck(3));
    EXPECT_FALSE(DispListData::LockCheck(40)) << "a column without a list";

    // Deleting: "system" refuses even list1-list6; a locked list refuses.
    MakeList(ListName(1), {"1"});
    // Deleting is stricter than LockCheck, which calls these lists unlocked: their elements may
    // change, but the lists themselves must stay.
    EXPECT_EQ(DispListData::DeleteList("system", ListName(1).c_str()), 47);
    EXPECT_EQ(DispListData::DeleteList(1), 47);
    EXPECT_TRUE(Exists("system", ListName(1)));
    EXPECT_EQ(DispListData::DeleteList(7), 47);
    EXPECT_EQ(DispListData::EmptyList(7), 47);
    // The element is still there, so the refused delete and empty left the list untouched. A
    // column without a list gives 4, which keeps it apart from the lock refusal 47.
    EXPECT_EQ(DispListData::GetListLine("data", "held"), 1);
    EXPECT_EQ(DispListData::DeleteList(40), 4);
    EXPECT_EQ(DispListData::EmptyList(40), 4);

    ASSERT_TRUE(DispListData::SetListName(8, "data", "free"));
    EXPECT_EQ(DispListData::DeleteList(8), 0);
    EXPECT_FALSE(Exists("data", "free"));
    EXPECT_EQ(DispListData::NowMaxList(), 7) << "the column is cleared with its list";
}

// ---- list elements ----

TEST_F(StatRecords, WritingPastTheEndLengthensWithUndefinedReals) {
    MakeDataList("L", {"1", "2"});
    const obcd five = graphbcd::Text("5");
    // Storing at row 5 of a two-element list first has to fill rows 3 and 4.
    ASSERT_TRUE(DispListData::SetListDataOBCD("data", "L", 5, &five));
    ASSERT_EQ(DispListData::GetListLine("data", "L"), 5);
    obcd v{};
    for (int row : {3, 4}) {
        ASSERT_EQ(DispListData::GetListDataOBCD("data", "L", row, &v), 0) << row;
        // Reading an undefined element succeeds with 0, so the return code alone does not promise
        // a number; the value has to be tested as well.
        EXPECT_EQ(Cal_jdata_OBC(&v), CUNDEF) << row;
    }
    ASSERT_EQ(DispListData::GetListDataOBCD("data", "L", 5, &v), 0);
    EXPECT_EQ(ToDouble(v), 5);
    ASSERT_EQ(DispListData::GetListDataOBCD("data", "L", 2, &v), 0);
    EXPECT_EQ(ToDouble(v), 2);

    // Insert and delete move the later elements.
    const obcd nine = graphbcd::Text("9");
    // The list 1, 2, -, -, 5 becomes 1, 9, 2, -, -, 5, so the old row 2 is found at row 3.
    // Deleting row 1 then brings 9 to the front.
    ASSERT_TRUE(DispListData::InsListDataOBCD("data", "L", 2, &nine));
    ASSERT_EQ(DispListData::GetListDataOBCD("data", "L", 3, &v), 0);
    EXPECT_EQ(ToDouble(v), 2);
    ASSERT_TRUE(DispListData::DelListData("data", "L", 1));
    ASSERT_EQ(DispListData::GetListDataOBCD("data", "L", 1, &v), 0);
    EXPECT_EQ(ToDouble(v), 9);
    EXPECT_FALSE(DispListData::DelListData("data", "L", 9));
    EXPECT_FALSE(DispListData::SetListDataOBCD("data", "L", 0, &nine));

    // A missing list is made by a first store, and by an insert at row 1.
    ASSERT_TRUE(DispListData::InsListDataOBCD("data", "new", 1, &nine));
    EXPECT_EQ(DispListData::GetListLine("data", "new"), 1);
    // An insert does not fill gaps as a store does: row 2 of a missing list is refused, and no
    // empty list is left behind.
    EXPECT_FALSE(DispListData::InsListDataOBCD("data", "other", 2, &nine));
    EXPECT_FALSE(Exists("data", "other"));

    // A variable of another type is never overwritten as a list.
    ASSERT_EQ(BMCSCreateVariable("data", "real", MCS_TYPE_REAL, 12, five.b), 0);
    EXPECT_FALSE(DispListData::SetListDataOBCD("data", "real", 1, &nine));
    // -1 marks a variable that is no list, while 0 means an empty list or a column without one.
    EXPECT_EQ(DispListData::GetListLine("data", "real"), -1);
}

TEST_F(StatRecords, ReadingAnElementReportsItsKind) {
    char folder[9] = "data", c[9] = "C", s[9] = "S";
    ASSERT_EQ(ClibCreateList(folder, c, 24, 1, MCS_TYPE_COMPLEX), 0);
    ASSERT_EQ(ClibCreateList(folder, s, 4, 1, MCS_TYPE_STRING), 0);
    MakeDataList("R", {"2.5"});
    struct Case {
        const char* name;
        int row;
        int error;
    };
    // An element of the wrong kind gives its own code, 17 for complex and 32 for a string. Rows
    // outside the list and a missing list share 33, so that code does not tell the two apart.
    const Case cases[] = {{"R", 1, 0}, {"C", 1, 17}, {"S", 1, 32}, {"R", 2, 33}, {"R", 0, 33}, {"absent", 1, 33}};
    for (const Case& k : cases) {
        obcd v{};
        EXPECT_EQ(DispListData::GetListDataOBCD("data", k.name, k.row, &v), k.error) << k.name << " row " << k.row;
    }
}

TEST_F(StatRecords, EmptyingAndMakingLists) {
    MakeDataList("L", {"1", "2", "3"});
    EXPECT_EQ(DispListData::EmptyList("data", "L"), 0);
    EXPECT_EQ(DispListData::GetListLine("data", "L"), 0);
    ASSERT_TRUE(DispListData::SetListName(7, "data", "L"));
    // Emptying keeps the variable and its column, and emptying a list that has no elements left
    // succeeds too.
    EXPECT_EQ(DispListData::EmptyList(7), 0);

    EXPECT_TRUE(DispListData::MakeMCSList("data", "fresh"));
    EXPECT_EQ(DispListData::GetListLine("data", "fresh"), 0);
    // Refused for the folder alone, as the same name was accepted in "data" just before.
    EXPECT_FALSE(DispListData::MakeMCSList("system", "fresh"));
    MakeDataList("kept", {"4"});
    EXPECT_FALSE(DispListData::MakeMCSList("data", "kept")) << "an existing variable is not replaced";
    EXPECT_EQ(DispListData::GetListLine("data", "kept"), 1);
}

// ---- "LISTCAL": column formulas ----

TEST_F(StatRecords, ColumnFormulasAreStringsPaddedToFourBytes) {
    EXPECT_EQ(ListCalData::GetString(1), nullptr);
    // Storing column 3 first makes elements for columns 1 and 2. These read as empty text, whereas
    // a column past the last element reads as null, so callers must handle both forms of "no
    // formula".
    ASSERT_TRUE(ListCalData::SetString(3, "{1,2,3}"));
    EXPECT_EQ(DispListData::GetListLine("system", "LISTCAL"), 3);
    ASSERT_NE(ListCalData::GetString(3), nullptr);
    EXPECT_STREQ(ListCalData::GetString(3), "{1,2,3}");
    for (int column : {1, 2}) {
        ASSERT_NE(ListCalData::GetString(column), nullptr);
        EXPECT_STREQ(ListCalData::GetString(column), "");
    }
    uint32_t size = 0;
    // Element indices count from 0 while columns count from 1, so index 2 is column 3. An empty
    // formula is one terminator padded to 4 bytes.
    ASSERT_EQ(ClibGetListElementInfo("system", "LISTCAL", 2, &size, nullptr, nullptr), 0);
    EXPECT_EQ(size, 8u) << "seven bytes and a terminator";
    ASSERT_EQ(ClibGetListElementInfo("system", "LISTCAL", 0, &size, nullptr, nullptr), 0);
    EXPECT_EQ(size, 4u);

    // Replaced, cleared with null, and refused outside 1-99.
    ASSERT_TRUE(ListCalData::SetString(3, "list1*2"));
    EXPECT_STREQ(ListCalData::GetString(3), "list1*2");
    // Null empties the text but keeps the element, so the list is not shortened and column 3 still
    // reads as "".
    ASSERT_TRUE(ListCalData::SetString(3, nullptr));
    EXPECT_STREQ(ListCalData::GetString(3), "");
    EXPECT_EQ(ListCalData::GetString(4), nullptr);
    for (int column : {0, 100}) {
        EXPECT_FALSE(ListCalData::SetString(column, "1")) << column;
        EXPECT_EQ(ListCalData::GetString(column), nullptr) << column;
    }
    // In spite of its name, this call leaves no "LISTCAL" behind.
    ListCalData::MakeMCS();
    EXPECT_FALSE(Exists("system", "LISTCAL"));
}

// ---- "STATCALC", "STATANS" and the result variables ----

TEST_F(StatRecords, TheLastCalculationIsTwoHostOrderWords) {
    // The result is not checked, because the record need not exist yet. Without it both words read
    // as 0.
    BMCSDeleteVariable("system", "STATCALC");
    EXPECT_EQ(StatCalcData::GetCalcType(), 0);
    EXPECT_EQ(StatCalcData::GetCalcFlag(), 0);
    ASSERT_TRUE(StatCalcData::SetCalcType(104, 0x201));
    // The type is the first word and the flag the second; 0x201 is stored low byte first as 01 02
    // 00 00.
    EXPECT_EQ(Bytes("STATCALC"), (std::vector<unsigned char>{104, 0, 0, 0, 0x01, 0x02, 0, 0}));
    EXPECT_EQ(StatCalcData::GetCalcType(), 104);
    EXPECT_EQ(StatCalcData::GetCalcFlag(), 0x201);
    ASSERT_TRUE(StatCalcData::NoCalc());
    EXPECT_EQ(Bytes("STATCALC"), std::vector<unsigned char>(8, 0));

    // A damaged record (too short) reads only what it holds and is replaced.
    const unsigned char four[4] = {5, 0, 0, 0};
    ASSERT_EQ(BMCSDeleteVariable("system", "STATCALC"), 0);
    ASSERT_EQ(BMCSCreateVariable("system", "STATCALC", MCS_TYPE_MEM, 4, four), 0);
    // Four bytes hold the type but not the flag, which then reads as 0 instead of whatever follows
    // the record. The next store writes a full 8-byte record.
    EXPECT_EQ(StatCalcData::GetCalcType(), 5);
    EXPECT_EQ(StatCalcData::GetCalcFlag(), 0);
    ASSERT_TRUE(StatCalcData::SetCalcType(2, 0));
    EXPECT_EQ(Bytes("STATCALC").size(), 8u);

    const obcd mu = graphbcd::Text("3.25");
    obcd back{};
    SystemStatOBCDdata::DelFile();
    EXPECT_FALSE(SystemStatOBCDdata::GetData(&back));
    ASSERT_TRUE(SystemStatOBCDdata::SetData(&mu));
    ASSERT_TRUE(SystemStatOBCDdata::GetData(&back));
    // The bytes are compared rather than converted numbers, so a change hidden by rounding to
    // double would be noticed.
    EXPECT_EQ(std::memcmp(back.b, mu.b, 12), 0);
    EXPECT_EQ(Bytes("STATANS").size(), 12u);
}

TEST_F(StatRecords, ResultVariablesAreRealsNamedByTheirCodes) {
    char name[3];
    // The high byte of a code comes first in the name. When it is zero it is left out, because it
    // would end the string at once: 0x0041 gives "A".
    SystemVars::GetQDChar(0xE48E, name);
    EXPECT_EQ(std::string(name), std::string("\xE4\x8E"));
    SystemVars::GetQDChar(0x0041, name);
    EXPECT_STREQ(name, "A");

    const obcd x = graphbcd::Text("2.5");
    EXPECT_EQ(SetSystemVariableStatAns(0xE477, &x), 0);
    EXPECT_EQ(Bytes("\xE4\x77").size(), 12u);
    obcd v{};
    ASSERT_TRUE(SystemVars::GetOBCD(0xE477, &v));
    EXPECT_EQ(ToDouble(v), 2.5);
    int type = 0;
    ASSERT_TRUE(SystemVars::GetDataType(0xE477, &type));
    EXPECT_EQ(type, MCS_TYPE_REAL);

    // An error value is never stored: the old result goes too.
    obcd failed{};
    Cal_seterr_OBC(CALERR_RANGE, &failed);
    EXPECT_EQ(SetSystemVariableStatAns(0xE477, &failed), CALERR_RANGE);
    EXPECT_FALSE(Exists("system", "\xE4\x77"));
    EXPECT_FALSE(SystemVars::GetOBCD(0xE477, &v));
    // A failed read still writes its output: `v` now carries an error, 14 for a missing variable
    // and 32 for one of another type.
    EXPECT_EQ(Cal_werror_OBC(&v), 14);

    // The residual list is no real: read as 32, never overwritten as one.
    const obcd r = graphbcd::Text("-0.5");
    ASSERT_TRUE(SystemVars::SetListDataOBCD(0xE463, 2, &r));
    EXPECT_EQ(SystemVars::GetLineListOBCD(0xE463), 2);
    ASSERT_TRUE(SystemVars::GetListDataOBCD(0xE463, 2, &v));
    EXPECT_EQ(ToDouble(v), -0.5);
    EXPECT_FALSE(SystemVars::GetOBCD(0xE463, &v));
    EXPECT_EQ(Cal_werror_OBC(&v), 32);
    EXPECT_FALSE(SystemVars::SetOBCD(0xE463, &x));
    // What DelData does depends on the type. This list keeps its two elements and needs
    // EmptyListData to lose them, while the real 0xE47A below stays in the store and reads as
    // undefined.
    SystemVars::DelData(0xE463);
    EXPECT_EQ(SystemVars::GetLineListOBCD(0xE463), 2) << "a list keeps its head";
    EXPECT_EQ(SystemVars::EmptyListData(0xE463), 0);
    EXPECT_EQ(SystemVars::GetLineListOBCD(0xE463), 0);
    ASSERT_TRUE(SystemVars::SetOBCD(0xE478, &x));
    EXPECT_FALSE(SystemVars::SetListDataOBCD(0xE478, 1, &r)) << "a real is not turned into a list";
    // The refused list store must also leave the real readable.
    ASSERT_TRUE(SystemVars::GetOBCD(0xE478, &v));

    ASSERT_TRUE(SystemVars::SetOBCD(0xE47A, &x));
    SystemVars::DelData(0xE47A);
    ASSERT_TRUE(SystemVars::GetOBCD(0xE47A, &v));
    EXPECT_EQ(Cal_jdata_OBC(&v), CUNDEF);
}

TEST_F(StatRecords, InitialisingClearsTheStatisticsResultsButNotTheTestResults) {
    const obcd x = graphbcd::Text("1");
    const unsigned short cleared[] = {0xE476, 0xE48E, 0xE493, 0xE4E0, 0xE4E1, 0xE4E2, 0xE4E3};
    const unsigned short kept[] = {0xE463, 0xE496, 0xE49C, 0xE4E4, 0xE4DC};
    for (unsigned short code : cleared)
        ASSERT_TRUE(SystemVars::SetOBCD(code, &x));
    // These are stored as plain reals, even 0xE463, which is a list elsewhere. That works only
    // while no such list exists, since SetOBCD refuses to overwrite one.
    for (unsigned short code : kept)
        ASSERT_TRUE(SystemVars::SetOBCD(code, &x));
    StatCalcInitialize();
    int type = 0;
    for (unsigned short code : cleared)
        EXPECT_FALSE(SystemVars::GetDataType(code, &type)) << std::hex << code;
    for (unsigned short code : kept)
        EXPECT_TRUE(SystemVars::GetDataType(code, &type)) << std::hex << code;
}

} // namespace
