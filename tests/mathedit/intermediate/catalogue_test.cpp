/*
 * Checks the catalogue from its tables up to the finished pages. Most tests go through page(),
 * which asks GetCatalogue for one screen of entries and turns the fixed-size slots into strings,
 * while the caller's start index goes in and comes back changed by a letter search. User functions
 * reach it as lists of zero-padded records, either built by names() or collected from stored
 * variables by CatalogueFirstProcess. The comparison and sorting helpers are also tested directly,
 * since paging and merging rest on a fixed order.
 */
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/McsFixture.h"
#include "mathedit/intermediate/Catalogue.h"

namespace {

// With letter 0, start is the index of the first entry shown; with a letter it receives the index
// found, or -1. The 0x55 fill makes a slot that GetCatalogue leaves unwritten differ from an empty
// one.
std::vector<std::string> page(int category, int letter, int* start, const char* library = nullptr,
                              const char* allFolders = nullptr, int* count = nullptr) {
    char p[CATALOGUE_PAGE_SIZE];
    std::memset(p, 0x55, sizeof p);
    const int n = GetCatalogue(p, library, allFolders, category, letter, start);
    if (count)
        *count = n;
    std::vector<std::string> slots;
    for (int i = 0; i < CATALOGUE_SLOTS; ++i)
        slots.emplace_back(p + CATALOGUE_SLOT_SIZE * i);
    return slots;
}

using Slots = std::vector<std::string>;

// A user-function list as CatalogueFirstProcess makes it.
std::string names(std::initializer_list<const char*> list, int size = CATALOGUE_NAME_SIZE) {
    std::string out;
    for (const char* n : list) {
        std::string s(n);
        // Pads to the record size. A name of that size or longer would lose its ending zero byte,
        // so names here must stay shorter.
        s.resize(static_cast<size_t>(size), 0);
        out += s;
    }
    // The extra all-zero record is the empty name that ends the list.
    return out + std::string(static_cast<size_t>(size), 0);
}

} // namespace

class CatalogueTest : public McsTest {
public:
    static void function(const char* folder, const char* name) {
        std::vector<unsigned char> d(24, 0);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(BMCSCreateVariable(folder, name, MCS_TYPE_FUNCTION, 24, d.data()), 0);
    }
};

TEST(Catalogue, ListsAndCounts) {
    int start = 0, count = 0;
    page(CAT_FUNCTION, 0, &start, nullptr, nullptr, &count);
    EXPECT_EQ(count, 215);
    page(CAT_COMMAND, 0, &start, nullptr, nullptr, &count);
    EXPECT_EQ(count, 307);
    page(CAT_ALL, 0, &start, nullptr, nullptr, &count);
    // 215 functions, 307 commands and the 180 system variables counted in the next test make 702.
    EXPECT_EQ(count, 702);
    // The categories keep the catalogue order.
    EXPECT_STREQ(CatalogFunc[0]->name, "abs");
    EXPECT_STREQ(CatalogSys[0]->name, "a\xEC\xF0");
    EXPECT_STREQ(CatalogCom[0]->name, "abExpR");
    EXPECT_STREQ(CatalogAll[CATALOGUE_ALL_COUNT - 1].name, "\xEE\x78list");
}

TEST(Catalogue, PagesShowTheirDisplayForms) {
    int start = -1;
    EXPECT_EQ(page(CAT_FUNCTION, 'S', &start),
              (Slots{"seq(", "sequence(", "shift(", "signum(", "simpFV(", "simpInt(", "simplify("}));
    // The table holds the bare name "seq"; the bracket belongs to the display form only.
    EXPECT_EQ(CatalogFunc[static_cast<size_t>(start)]->name, std::string("seq"));

    start = 0;
    EXPECT_EQ(page(CAT_COMMAND, 0, &start),
              (Slots{"abExpR", "abExpReg ", " and ", "BinomialCD ", "BinomialPD ", "Break", "Broken"}));
    start = -1;
    const Slots c = page(CAT_COMMAND, 'C', &start);
    EXPECT_EQ(c[0], "CallUndef");
    EXPECT_EQ(c[1], "Case ");

    int count = 0;
    // Slot 4 shows index 175 + 4 = 179, the last of 180 entries, so slots 5 and 6 must be empty.
    start = 175;
    const Slots tail = page(CAT_SYSVAR, 0, &start, nullptr, nullptr, &count);
    EXPECT_EQ(count, 180);
    EXPECT_EQ(tail[4], "\xEE\x0E\xEC\xF2");
    EXPECT_EQ(tail[5], "");
    EXPECT_EQ(tail[6], "");

    // "*" starts at the first entry that does not begin with an ASCII letter
    // ({EE03}, {EE02}^ and {EE01} count as letters).
    start = 0;
    const Slots symbols = page(CAT_ALL, '*', &start);
    EXPECT_STREQ(CatalogAll[static_cast<size_t>(start)].name, "+");
    EXPECT_EQ(symbols[2], "\xEE\x10");
    EXPECT_EQ(page(CAT_ALL, 'E', &start)[0], "\xEE\x03");
    EXPECT_EQ(page(CAT_ALL, 'I', &start)[0], "\xEE\x01");

    // No entry at or after the letter: -1 and an empty page.
    start = 3;
    // The literal is split because "c" is a hex digit and would otherwise join the \x6E escape.
    EXPECT_EQ(page(CAT_SYSVAR, '*', &start)[0], "\xED\x6E" "c");
    const std::string user = names({"abc"});
    start = 3;
    const Slots none = page(CAT_USER, 'Z', &start, user.c_str());
    EXPECT_EQ(start, -1);
    EXPECT_EQ(none, Slots(7, ""));
}

TEST(Catalogue, UserFunctions) {
    const std::string library = names({"Alpha", "abc", "zeta"});
    // The two lists use different record sizes, so each must be built with the one its parameter
    // expects.
    const std::string folders = names({"inMain", "longname"}, CATALOGUE_RECORD_SIZE);
    int start = 0, count = 0;
    // The library names come first and the folder names follow unmerged: "inMain(" stands after
    // "zeta(".
    EXPECT_EQ(page(CAT_USER, 0, &start, library.c_str(), folders.c_str(), &count),
              (Slots{"Alpha(", "abc(", "zeta(", "inMain(", "longname(", "", ""}));
    EXPECT_EQ(count, 5);
    const std::string empty = names({});
    EXPECT_EQ(page(CAT_USER, 0, &start, empty.c_str(), folders.c_str(), &count)[0], "inMain(");
    EXPECT_EQ(count, 2);

    // Merged into "all" in catalogue order (a capital first where only the
    // case differs).
    const Slots first = page(CAT_ALL, 0, &start, library.c_str(), nullptr, &count);
    // The 702 built-in entries plus the three library names.
    EXPECT_EQ(count, 705);
    EXPECT_EQ(first[0], "Alpha(");
    EXPECT_EQ(first[1], "abc(");
    EXPECT_EQ(first[2], "a\xEC\xF0");
    start = -1;
    const Slots z = page(CAT_ALL, 'Z', &start, library.c_str());
    EXPECT_EQ(z, (Slots{"ZAuto", "zc", "ZFactor ", "zeta(", "zLower", "zUpper", "Zvalue"}));
}

TEST(Catalogue, Order) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // For two-byte characters the second byte counts first: ED 41 sorts before EC 42 because 41 <
    // 42. Only when it is equal does the first byte decide, so ED 41 sorts after EC 41.
    const Case cases[] = {
        {"a", "b", -1},           {"B", "a", 1},           {"A", "a", -1},          {"ab", "abc", -1},
        {"a", "1", -1},           {"a", "\xED\x41", -1},   {"\xED\x41", "\xEC\x42", -1},
        {"\xED\x41", "\xEC\x41", 1}, {"1", "\xEE\x10", -1}, {"1", "2", -1},         {"abc", "abc", 0},
        {"a\xEC\xF0", "abExpR", 1}, {"\xEE\x28", "\xED\x41", -1},
    };
    for (const Case& c : cases) {
        const int r = CatalogueInCmp(c.a, c.b);
        // Reduces the result to -1, 0 or 1, because only its sign matters here: -7 gives 0 - 1 =
        // -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
    }
    struct Letter {
        const char* name;
        int letter;
        int result;
    };
    // The result is 0 when the name belongs to the letter's group, -100 when it sorts before the
    // group and 100 when after. These values are compared exactly, not just by sign.
    const Letter letters[] = {
        {"sin", 'S', 0},     {"Sin", 'S', 0},   {"abs", 'S', -100}, {"tan", 'S', 100},    {"\xEE\x03", 'E', 0},
        {"\xEE\x02^", 'E', 0}, {"\xEE\x01", 'I', 0}, {"+", 'A', 100},  {"+", '*', 0},       {"abs", '*', -100},
        {"\xEE\x03", '*', -100}, {"", 0, 0},     {"a", 0, -100},     {"a", '1', -100},    {"\xED\x41", 'A', 100},
    };
    for (const Letter& l : letters)
        EXPECT_EQ(CatalogueOneCharCmp(l.name, l.letter), l.result) << l.name << " " << static_cast<char>(l.letter);

    // Merge groups: {EE03} between D and E names, symbols after letters.
    EXPECT_LT(CatalogueSpecialCmp("\xEE\x03", "Ea"), 0);
    EXPECT_GT(CatalogueSpecialCmp("\xEE\x03", "dz"), 0);
    EXPECT_GT(CatalogueSpecialCmp("+", "zz"), 0);
    EXPECT_LT(CatalogueSpecialCmp("dSolve", "eab"), 0);
    // Case is ignored: C comes after a, although the raw byte of "C" is the smaller one.
    EXPECT_GT(CatalogueSpecialCmp("eCoef", "eab"), 0);

    std::string list = names({"zeta", "Beta", "alpha", "beta"});
    // The count leaves out the empty end record, which must stay last; the comparison below covers
    // it and the padding too.
    CatalogueInSort(list.data(), 4);
    EXPECT_EQ(list, names({"alpha", "Beta", "beta", "zeta"}));
}

// The "library" list holds every user function of the folder, more than 300
// too, sorted, and ends with an empty name.
TEST_F(CatalogueTest, FirstProcessListsEveryLibraryFunction) {
    // Without any library function the result is still a list, holding just the empty name, and
    // still goes back to CatalogueLastProcess.
    char* empty = CatalogueFirstProcess();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], 0);
    CatalogueLastProcess(empty);

    for (int i = 0; i < 320; ++i) {
        // Names are created downwards, f999 to f680, so the ascending list below must come from
        // sorting. All have three digits, so text order equals number order.
        const std::string name = "f" + std::to_string(999 - i);
        function("library", name.c_str());
    }
    std::vector<unsigned char> text(8, 0);
    // A string in "library" and a function in "main" must both be left out, keeping the count at
    // 320.
    ASSERT_EQ(BMCSCreateVariable("library", "notfunc", MCS_TYPE_STRING, 8, text.data()), 0);
    function("main", "elsewhere");

    char* list = CatalogueFirstProcess();
    ASSERT_NE(list, nullptr);
    int n = 0;
    while (list[CATALOGUE_NAME_SIZE * n])
        ++n;
    EXPECT_EQ(n, 320);
    EXPECT_STREQ(list, "f680");
    EXPECT_STREQ(list + CATALOGUE_NAME_SIZE * 319, "f999");
    // Slot 1 is record 318 + 1 = 319, the last one.
    int start = 318, count = 0;
    EXPECT_EQ(page(CAT_USER, 0, &start, list, nullptr, &count)[1], "f999(");
    EXPECT_EQ(count, 320);
    CatalogueLastProcess(list);
}
