// Names, flag blocks, lookups and deletions of the stored graph functions,
// and the sheet and view flags beside them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/program/GraphComEntry.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"

namespace {

using graphtest::U;

// The form's name without its relation. The longest name tried here, r100, takes five of the
// sixteen bytes with its terminator.
std::string Name(int code, int n) {
    unsigned char name[16];
    SetFunctionString(name, code, n);
    return reinterpret_cast<char*>(name);
}

// The name with its relation. AddFunctionString appends to what is already in the buffer, so
// SetFunctionString has to write the name first.
std::string Label(int code, int n) {
    unsigned char name[16];
    SetFunctionString(name, code, n);
    AddFunctionString(name, code);
    return reinterpret_cast<char*>(name);
}

class GraphRecords : public graphtest::GraphAppTest {};

TEST_F(GraphRecords, NamesAndRelationsOfEveryForm) {
    struct Case {
        int code, n;
        const char* name;
        const char* label;
    };
    // The relation follows from the code and the digits from the number. Number 0 leaves the
    // digits out, so 3123 gives y and y=. The code 3232 has a name but adds no relation, and 3000,
    // which is no form, gives empty text for both instead of leaving the buffer unset.
    const Case cases[] = {
        {3123, 1, "y1", "y1="},
        {3124, 7, "xt7", "xt7="},
        {3125, 100, "r100", "r100="},
        {3126, 12, "x12", "x12="},
        {3127, 2, "y2", "y2>"},
        {3130, 3, "x3", "x3<"},
        {3131, 4, "y4", "y4\xEE\x13"},
        {3134, 5, "x5", "x5\xEE\x12"},
        {3199, 6, "\xED\xB9" "6", "\xED\xB9" "6\xEE\x83"},
        {3232, 8, "py8", "py8"},
        {3123, 0, "y", "y="},
        {3000, 1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Name(c.code, c.n), c.name) << c.code;
        EXPECT_EQ(Label(c.code, c.n), c.label) << c.code;
    }
}

TEST_F(GraphRecords, DefaultsOfColourLineStyleAndTypeButton) {
    // The default colours repeat after five numbers: 6 has the colour of 1, and 10 that of 5. Zero
    // and negative numbers must give 0x0000 too, not an entry from outside the cycle.
    const std::pair<int, uint16_t> colours[] = {{1, 0x633F}, {2, 0xF986}, {3, 0x0660}, {4, 0xF99B},
                                                {5, 0x0000}, {6, 0x633F}, {10, 0x0000}, {0, 0x0000}, {-3, 0x0000}};
    for (const auto& [n, colour] : colours)
        EXPECT_EQ(SetDefaultGraphColor(n), colour) << n;
    // The type flags 4 to 7 draw dotted lines. The loop runs past both ends of that range, so 3
    // and 8 are checked as normal.
    for (int flag = 0; flag <= 12; ++flag) {
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, flag);
        EXPECT_EQ(GetSetupLineType(), flag >= 4 && flag <= 7 ? LINE_DOTTED : LINE_NORMAL) << flag;
    }
    // Place i holds the button for type index i: index 4 belongs to button 1 and index 1 to button
    // 3. Indices outside the table, here -1 and 13, fall back to button 0.
    const int buttons[] = {0, 3, 6, 9, 1, 2, 4, 5, 7, 8, 10, 11, 12, 0};
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(TypeButtonIndex(i), buttons[i]) << i;
    EXPECT_EQ(TypeButtonIndex(-1), 0);
}

TEST_F(GraphRecords, LookupsFindTheFirstFormAndTheParametricHalves) {
    // The pointers and the type start with values that a lookup without a result has to overwrite.
    // The null pointers and zero flags below then show that GetMCSGraph resets its outputs even
    // when it returns 0.
    const unsigned char* a = U("junk");
    const unsigned char* b = U("junk");
    _GRAPHTYPE flags;
    flags.type = 99;
    EXPECT_EQ(GetMCSGraph(6, &a, &b, &flags), 0);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(flags.type, 0);
    EXPECT_EQ(flags.checked, 0);
    // With no record for function 6 the colour is still filled in, with the default of that
    // number.
    EXPECT_EQ(flags.color, 0x633F);

    // y n wins over x n.
    ASSERT_EQ(Store("x3", "y+1", 3126, 0, 0x0660), 0);
    ASSERT_EQ(Store("y3", "sin(x)", 3123, 1, 0xF986, LINE_THICK), 0);
    ASSERT_EQ(GetMCSGraph(3, &a, &b, &flags), 1);
    EXPECT_EQ(std::string(ConvertToAscii(a).Text()), "sin(x)");
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(flags.type, 3123);
    EXPECT_EQ(flags.lineType, LINE_THICK);
    EXPECT_EQ(flags.checked, 1);
    EXPECT_EQ(flags.color, 0xF986);
    unsigned char name[12] = "none";
    // The name buffer is written only when a form is found: the call for function 4 returns 0 and
    // leaves y3 in it.
    EXPECT_EQ(GetGraphExpType(name, 3), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "y3");
    EXPECT_EQ(GetGraphExpType(name, 4), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "y3");

    // A pair found by either half; the flags are those of yt n.
    ASSERT_EQ(Store("yt9", "t+2", 3124, 1, 0xF99B), 0);
    ASSERT_EQ(GetMCSGraph(9, &a, &b, &flags), 1);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(std::string(ConvertToAscii(b).Text()), "t+2");
    EXPECT_EQ(flags.color, 0xF99B);
    ASSERT_EQ(Store("xt9", "t", 3124, 0, 0x0660), 0);
    ASSERT_EQ(GetMCSGraph(9, &a, &b, &flags), 1);
    EXPECT_EQ(std::string(ConvertToAscii(a).Text()), "t");
    EXPECT_EQ(std::string(ConvertToAscii(b).Text()), "t+2");
    // xt9 was stored unchecked, so a 1 here can only come from the yt9 record.
    EXPECT_EQ(flags.checked, 1);

    EXPECT_TRUE(GetChecked(3123, 3));
    EXPECT_FALSE(GetChecked(3126, 3));
    EXPECT_FALSE(GetChecked(3123, 4));
    EXPECT_EQ(GetGraphFunctionColor(3126, 3), 0x0660);
    // Function 4 has no record, so the answer is the default colour of 4.
    EXPECT_EQ(GetGraphFunctionColor(3123, 4), 0xF99B);
}

TEST_F(GraphRecords, OlderRecordsTakeTheDefaultColour) {
    // 0x1234 is not among the default colours. If the stored colour were still used, the checks
    // below would see it instead of 0xF986, the default of function 2.
    ASSERT_EQ(Store("y2", "x", 3123, 1, 0x1234), 0);
    // An older record: another macro type, argument text where the colour is.
    const uint32_t older = 3;
    ASSERT_EQ(BMCSOverWriteData("system", "y2", 8, 4, &older), 0);
    _GRAPHTYPE flags;
    // The expression pointers may be null when only the flags are wanted.
    ASSERT_EQ(GetMCSGraph(2, nullptr, nullptr, &flags), 1);
    EXPECT_EQ(flags.color, 0xF986);
    EXPECT_EQ(GetGraphFunctionColor(3123, 2), 0xF986);
}

TEST_F(GraphRecords, DeletionsClearTheirForms) {
    // Storing one form deletes the others: copy the record under every name.
    ASSERT_EQ(Store("y5", "1", 3123), 0);
    // BMCSCopyVariable writes the record under the new name directly, so all seven forms of number
    // 5 can exist side by side.
    for (const char* name : {"x5", "r5", "\xED\xB9" "5", "xt5", "yt5", "py5"})
        ASSERT_EQ(BMCSCopyVariable("system", "y5", "system", name), 0) << name;
    // This deletion takes the xt half and the single forms, but must leave the yt half and the py
    // record alone.
    DeleteMCSGraphXt(5);
    for (const char* name : {"y5", "x5", "r5", "\xED\xB9" "5", "xt5"})
        EXPECT_FALSE(Exists(name)) << name;
    EXPECT_TRUE(Exists("yt5"));
    EXPECT_TRUE(Exists("py5"));
    // DeleteMCSGraph takes the yt half as well. The py record still survives and needs a deletion
    // of its own.
    DeleteMCSGraph(5);
    EXPECT_FALSE(Exists("yt5"));
    EXPECT_TRUE(Exists("py5"));
    DeleteMCSGraphPy(5);
    EXPECT_FALSE(Exists("py5"));
    EXPECT_EQ(GetMCSGraph(5, nullptr, nullptr, nullptr), 0);
}

// The Graph group's reset (and a fresh memory's set-up) deletes every
// stored 2D and 3D graph function, 1 to 100, through the registry's entries;
// other records of the system folder stay. A form stored alone is found
// too.
TEST_F(GraphRecords, TheGroupsResetDeletesEveryStoredFunction) {
    // The names cover the forms and both ends of the range, such as y1 and r100. Their
    // counterparts in the kept list of the first set, such as xt0, y101 and Yst101, lie just
    // outside it.
    const std::vector<const char*> all = {"y1", "x17", "r100", "\xED\xB9" "50", "xt2", "yt99", "z3", "Xst100", "Zst1"};
    struct Set {
        std::vector<const char*> gone, kept;
    };
    // After the full set each remaining one stores a single form beside py5, so a reset that looks
    // for one form only before it starts deleting would miss the others. The last set has nothing
    // to delete.
    const Set sets[] = {
        {all, {"py5", "y101", "xt0", "z101", "Yst101"}},
        {{"x17"}, {"py5"}},
        {{"\xED\xB9" "50"}, {"py5"}},
        {{"yt99"}, {"py5"}},
        {{"Xst100"}, {"py5"}},
        {{"Zst1"}, {"py5"}},
        {{}, {"py5"}},
    };
    for (const Set& set : sets) {
        // py5 comes first because the other records are copies of it. That is also why the loop
        // below skips it.
        ASSERT_EQ(Store("py5", "1", 3232), 0);
        for (const auto* names : {&set.gone, &set.kept})
            for (const char* name : *names) {
                if (std::strcmp(name, "py5") != 0) {
                    ASSERT_EQ(BMCSCopyVariable("system", "py5", "system", name), 0) << name;
                }
            }
        // The two entries share the work: f1-f100 stands for the 2D functions and z1-z100 for the
        // 3D ones.
        Regist_GraphInitTokubetuCode(U("system"), U("f1-f100"));
        Regist_GraphInitTokubetuCode(U("system"), U("z1-z100"));
        for (const char* name : set.gone)
            EXPECT_FALSE(Exists(name)) << name;
        for (const char* name : set.kept) {
            EXPECT_TRUE(Exists(name)) << name;
            // The kept records are removed here so that the next set starts without them.
            BMCSDeleteVariable("system", name);
        }
    }
}

TEST_F(GraphRecords, StoringAFormReplacesTheOtherForms) {
    ASSERT_EQ(Store("y3", "x", 3123), 0);
    ASSERT_EQ(Store("r3", "\xED\x6E", 3125), 0);
    // Storing yt3 removes the r form. Storing xt3 afterwards must not remove yt3, since the two
    // halves make up one function.
    ASSERT_EQ(Store("yt3", "t", 3124), 0);
    ASSERT_EQ(Store("xt3", "t", 3124), 0);
    EXPECT_FALSE(Exists("y3"));
    EXPECT_FALSE(Exists("r3"));
    EXPECT_TRUE(Exists("yt3"));
    EXPECT_TRUE(Exists("xt3"));

    // A definition from a program takes the stored settings, checked, and
    // its type from the editor's current type.
    ASSERT_EQ(Store("y44", "x", 3123, 0, 0x0660, LINE_THICK), 0);
    // Type flag 6 makes the entry below 3123 + 6 = 3129. The record of y44 has type 3123 and is
    // unchecked, so both the type and the check mark must come from the new definition.
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, 6);
    _GRAPHTYPE flags;
    unsigned char record[8] = {};
    ASSERT_EQ(GraphCom_GraphExpEntly(record, 44, 1, 0), 0);
    // The record is plain bytes. Copying them into the structure reads the flags whatever the
    // alignment of the buffer.
    std::memcpy(&flags, record, 8);
    EXPECT_EQ(flags.type, 3129);
    EXPECT_EQ(flags.checked, 1);
    EXPECT_EQ(flags.color, 0x0660);
    EXPECT_EQ(flags.lineType, LINE_THICK);
    // A sheet holds twenty functions and counts from 0, so 44 lies on sheet 2, which has 41 to 60.
    EXPECT_EQ(Sheet(), 2);
    // Function 45 has no record to take settings from. Its colour is the default of 45, and its
    // line is dotted because the type flag is still 6.
    ASSERT_EQ(GraphCom_GraphExpEntly(record, 45, 0, 0), 0);
    std::memcpy(&flags, record, 8);
    EXPECT_EQ(flags.type, 3126);
    EXPECT_EQ(flags.color, 0x0000);
    EXPECT_EQ(flags.lineType, LINE_DOTTED);
}

TEST_F(GraphRecords, ColourOverrideOfTheCurrentSheet) {
    uint16_t colours[20];
    // 0xABCD marks the places that McsGraphColorSave does not write. With no function stored, all
    // twenty must keep it.
    std::fill(std::begin(colours), std::end(colours), 0xABCD);
    McsGraphColorSave(colours, 0x0000);
    for (uint16_t c : colours)
        EXPECT_EQ(c, 0xABCD);

    ASSERT_EQ(Store("y2", "x", 3123, 1, 0xF986), 0); // another sheet
    ASSERT_EQ(Store("y22", "x", 3123, 1, 0xF986), 0);
    ASSERT_EQ(Store("xt23", "t", 3124, 1, 0x0660), 0);
    ASSERT_EQ(Store("yt23", "t", 3124, 1, 0x0660), 0);
    EXPECT_EQ(Sheet(), 1); // storing a function shows its sheet
    McsGraphColorSave(colours, 0x001F);
    // The place in the array is the position on the sheet: sheet 1 starts at function 21, so 22
    // goes to place 1 and 23 to place 2. Place 0 keeps its mark because there is no function 21.
    EXPECT_EQ(colours[1], 0xF986);
    EXPECT_EQ(colours[2], 0x0660);
    EXPECT_EQ(colours[0], 0xABCD);
    EXPECT_EQ(GetGraphFunctionColor(3123, 22), 0x001F);
    EXPECT_EQ(GetGraphFunctionColor(3124, 23), 0x001F);
    // y2 is on sheet 0, so the override of sheet 1 does not reach it.
    EXPECT_EQ(GetGraphFunctionColor(3123, 2), 0xF986);
    McsGraphColorLoad(colours);
    EXPECT_EQ(GetGraphFunctionColor(3123, 22), 0xF986);
    EXPECT_EQ(GetGraphFunctionColor(3124, 23), 0x0660);
}

TEST_F(GraphRecords, SheetFlags) {
    struct Flag {
        int (*get)();
        int (*set)(int);
    };
    const Flag flags[] = {{&IsModifyAuto, &SetModifyAuto}};
    for (const Flag& f : flags) {
        EXPECT_EQ(f.get(), 0);
        // The setters return an error code, with 0 for success, not the earlier value.
        EXPECT_EQ(f.set(1), 0);
        EXPECT_EQ(f.get(), 1);
    }
    EXPECT_EQ(Sheet(), 0);
    EXPECT_EQ(Sheet(4), 0);
    EXPECT_EQ(Sheet(), 4);
    EXPECT_EQ(IsModifyAuto(), 1); // its neighbour in the list is untouched
    EXPECT_EQ(Sheet3(2), 0);
    EXPECT_EQ(Sheet3(), 2);
    // Both values are written before either is read, so a setter that wrote into its neighbour's
    // element would show up.
    EXPECT_EQ(SheetR(3), 0);
    EXPECT_EQ(Table(1), 0);
    EXPECT_EQ(SheetR(), 3);
    EXPECT_EQ(Table(), 1);
    // Without the list, the getters give 0 and the setters its error.
    ASSERT_EQ(BMCSDeleteVariable("system", "Graph2D"), 0);
    EXPECT_EQ(Sheet(), 0);
    EXPECT_NE(Sheet(1), 0);
}

TEST_F(GraphRecords, SheetNamesFollowTheLanguageAndFitTheirElement) {
    const std::string word = GetLang(774);
    char name[kSheetNameSize];
    // An empty element gives the default name, the word for a sheet followed by the index plus
    // one.
    GetSheetNameElement("Sheet", 0, name);
    EXPECT_EQ(std::string(name), word + "1");

    ASSERT_EQ(SetSheetNameElement("Sheet", 0, "Old1"), 0);
    ASSERT_EQ(SetSheetNameElement("Sheet", 1, "Old2x"), 0);
    ASSERT_EQ(SetSheetNameElement("Sheet", 2, "MySheet"), 0);
    ASSERT_EQ(SetSheetNameElement("Sheet3D", 3, "Old4"), 0);
    // Only a name made of the old word and the sheet's own number counts as a default. Old1 at
    // index 0 and Old4 at index 3 are replaced; Old2x and MySheet are names of the user's and
    // stay.
    SheetNameConvert("Old");
    const char* expected[] = {nullptr, "Old2x", "MySheet"};
    GetSheetNameElement("Sheet", 0, name);
    EXPECT_EQ(std::string(name), word + "1");
    for (int k = 1; k <= 2; ++k) {
        GetSheetNameElement("Sheet", k, name);
        EXPECT_STREQ(name, expected[k]);
    }
    GetSheetNameElement("Sheet3D", 3, name);
    EXPECT_EQ(std::string(name), word + "4");

    // Eight two-byte characters and a terminator do not fit 16 bytes: the
    // last whole character that fits ends the name.
    const std::string eight = "\xE6\x41\xE6\x42\xE6\x43\xE6\x44\xE6\x45\xE6\x46\xE6\x47\xE6\x48";
    ASSERT_EQ(SetSheetNameElement("Sheet", 4, eight.c_str()), 0);
    GetSheetNameElement("Sheet", 4, name);
    // Fourteen bytes are seven whole characters. Filling the fifteenth would leave half of the
    // eighth before the terminator.
    EXPECT_EQ(std::string(name), eight.substr(0, 14));
}

} // namespace
