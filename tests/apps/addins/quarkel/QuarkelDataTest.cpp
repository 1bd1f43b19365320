/*
 * Checks the periodic table add-in's fixed data: elements, grid positions, sort orders, physical
 * constants, message texts and compressed pictures. The data is reached through lookup functions,
 * and the expected rows, counts and totals are written out here. Elements are counted from 1 to
 * 118, constants and pictures from 0, and names are message numbers that are looked up in a
 * language table. The chosen language is shared state, so the test that goes through the languages
 * sets number 1 again before it ends.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/addins/quarkel/QuarkelData.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"

namespace quarkel_data_tests {

std::string text(const char* s) { return s ? s : "<null>"; }

// The rows the element table is known by.
TEST(QuarkelData, TellingRows) {
    // A null configuration means that the row leaves it unchecked, not that the element has none;
    // technetium's is checked for presence after the loop.
    struct Row {
        int n;
        const char* symbol;
        const char* name;
        int category, series;
        const char* configuration;
        const char* mass;
        int isotope;
    };
    const Row rows[] = {
        {1, "H", "Hydrogen", 3091, -1, "1s\xED\xF1", "1.008", 0},
        {2, "He", "Helium", 3091, 3089, "1s\xED\xF2", "4.002602", 0},
        {3, "Li", "Lithium", 3092, 3087, "[He]2s\xED\xF1", "6.94", 0},
        {43, "Tc", "Technetium", 3085, -1, nullptr, "97", 1},
        {105, "Db", "Dubnium", 3092, -1, nullptr, "270", 1},
        {118, "Uuo", "Ununoctium", 3092, -1, nullptr, "294", 1},
    };
    for (const Row& r : rows) {
        const QuarkelElement& e = QuarkelElementOf(r.n);
        EXPECT_STREQ(e.symbol, r.symbol) << r.n;
        // Names and descriptions follow the atomic number in two blocks of 118: hydrogen has 2849
        // and 2967, element 118 has 2966 and 3084, so the blocks meet without overlapping.
        EXPECT_EQ(e.name, 2848 + r.n);
        EXPECT_EQ(e.description, 2966 + r.n);
        EXPECT_STREQ(EnglishMessageData[e.name], r.name);
        EXPECT_EQ(e.category, r.category) << r.n;
        EXPECT_EQ(e.series, r.series) << r.n;
        if (r.configuration) {
            EXPECT_STREQ(e.configuration, r.configuration) << r.n;
        }
        EXPECT_STREQ(e.mass, r.mass) << r.n;
        EXPECT_EQ(e.isotope, r.isotope) << r.n;
    }
    EXPECT_NE(QuarkelElementOf(43).configuration, nullptr);
    EXPECT_STREQ(EnglishMessageData[2967], "The most common element in the universe.");
    for (int n : {113, 115, 117})
        EXPECT_EQ(std::string(QuarkelElementOf(n).symbol).substr(0, 2), "Uu") << n;
}

TEST(QuarkelData, CountsOverTheTable) {
    std::map<int, int> categories, series;
    std::set<int> isotopes;
    std::set<std::string> symbols;
    for (int n = 1; n <= kQuarkelElementCount; ++n) {
        const QuarkelElement& e = QuarkelElementOf(n);
        ++categories[e.category];
        ++series[e.series];
        if (e.isotope)
            isotopes.insert(n);
        symbols.insert(e.symbol);
        // The comparison works both ways: elements up to 102 must have a configuration and those
        // from 103 on must have null.
        EXPECT_EQ(e.configuration == nullptr, n >= 103) << n;
        EXPECT_EQ(e.reserved1 | e.reserved2, 0);
    }
    // Both maps add up to the 118 elements: 68 + 22 + 28, and 78 without a series (-1) plus 5 + 6
    // + 6 + 6 + 17.
    EXPECT_EQ(categories, (std::map<int, int>{{3085, 68}, {3091, 22}, {3092, 28}}));
    EXPECT_EQ(series, (std::map<int, int>{{-1, 78}, {3086, 5}, {3087, 6}, {3088, 6}, {3089, 6}, {3090, 17}}));
    // Thorium, protactinium and uranium (90 to 92) are left out of the flagged numbers, so 2 + 6 +
    // 26 = 34 elements are marked.
    std::set<int> flagged = {43, 61};
    for (int n = 84; n <= 89; ++n) flagged.insert(n);
    for (int n = 93; n <= 118; ++n) flagged.insert(n);
    EXPECT_EQ(isotopes, flagged);
    EXPECT_EQ(symbols.size(), 118u);
}

// The calculator text of a configuration with its raised digits (0xED
// 0xF0-0xF9) as superscripts; any other character outside ASCII shows as '?'.
std::string Readable(const char* configuration) {
    static const char* const kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (const char* p = configuration; p && *p; ++p) {
        // The bytes are compared as unsigned, since a plain char may be signed and 0xED would then
        // be negative. Looking at p[1] stays inside the text: at worst it is the terminator.
        const auto c = static_cast<unsigned char>(*p);
        if (c == 0xED && static_cast<unsigned char>(p[1]) >= 0xF0 && static_cast<unsigned char>(p[1]) <= 0xF9) {
            // The pre-increment takes the second byte and the loop steps past it, so 's', 0xED,
            // 0xF2 comes out as "s²".
            out += kRaised[static_cast<unsigned char>(*++p) - 0xF0];
        } else {
            out += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return out;
}

// Guards the electron configurations against the ground states that
// chemistry tables give: only the electron counts are raised, the principal
// number of each subshell after the first is written on the line (boron
// reads [He]2s²2p¹, not [He]2s²²p¹).
TEST(QuarkelData, ElectronConfigurationsOfTheGroundStates) {
    struct Row {
        const char* symbol;
        const char* configuration;
    };
    const Row rows[] = {
        {"H", "1s¹"}, {"He", "1s²"}, {"Li", "[He]2s¹"}, {"Be", "[He]2s²"}, {"B", "[He]2s²2p¹"}, {"C", "[He]2s²2p²"},
        {"N", "[He]2s²2p³"}, {"O", "[He]2s²2p⁴"}, {"F", "[He]2s²2p⁵"}, {"Ne", "[He]2s²2p⁶"}, {"Na", "[Ne]3s¹"},
        {"Mg", "[Ne]3s²"}, {"Al", "[Ne]3s²3p¹"}, {"Si", "[Ne]3s²3p²"}, {"P", "[Ne]3s²3p³"}, {"S", "[Ne]3s²3p⁴"},
        {"Cl", "[Ne]3s²3p⁵"}, {"Ar", "[Ne]3s²3p⁶"}, {"K", "[Ar]4s¹"}, {"Ca", "[Ar]4s²"}, {"Sc", "[Ar]3d¹4s²"},
        {"Ti", "[Ar]3d²4s²"}, {"V", "[Ar]3d³4s²"}, {"Cr", "[Ar]3d⁵4s¹"}, {"Mn", "[Ar]3d⁵4s²"}, {"Fe", "[Ar]3d⁶4s²"},
        {"Co", "[Ar]3d⁷4s²"}, {"Ni", "[Ar]3d⁸4s²"}, {"Cu", "[Ar]3d¹⁰4s¹"}, {"Zn", "[Ar]3d¹⁰4s²"},
        {"Ga", "[Ar]3d¹⁰4s²4p¹"}, {"Ge", "[Ar]3d¹⁰4s²4p²"}, {"As", "[Ar]3d¹⁰4s²4p³"}, {"Se", "[Ar]3d¹⁰4s²4p⁴"},
        {"Br", "[Ar]3d¹⁰4s²4p⁵"}, {"Kr", "[Ar]3d¹⁰4s²4p⁶"}, {"Rb", "[Kr]5s¹"}, {"Sr", "[Kr]5s²"},
        {"Y", "[Kr]4d¹5s²"}, {"Zr", "[Kr]4d²5s²"}, {"Nb", "[Kr]4d⁴5s¹"}, {"Mo", "[Kr]4d⁵5s¹"}, {"Tc", "[Kr]4d⁵5s²"},
        {"Ru", "[Kr]4d⁷5s¹"}, {"Rh", "[Kr]4d⁸5s¹"}, {"Pd", "[Kr]4d¹⁰"}, {"Ag", "[Kr]4d¹⁰5s¹"}, {"Cd", "[Kr]4d¹⁰5s²"},
        {"In", "[Kr]4d¹⁰5s²5p¹"}, {"Sn", "[Kr]4d¹⁰5s²5p²"}, {"Sb", "[Kr]4d¹⁰5s²5p³"}, {"Te", "[Kr]4d¹⁰5s²5p⁴"},
        {"I", "[Kr]4d¹⁰5s²5p⁵"}, {"Xe", "[Kr]4d¹⁰5s²5p⁶"}, {"Cs", "[Xe]6s¹"}, {"Ba", "[Xe]6s²"},
        {"La", "[Xe]5d¹6s²"}, {"Ce", "[Xe]4f¹5d¹6s²"}, {"Pr", "[Xe]4f³6s²"}, {"Nd", "[Xe]4f⁴6s²"},
        {"Pm", "[Xe]4f⁵6s²"}, {"Sm", "[Xe]4f⁶6s²"}, {"Eu", "[Xe]4f⁷6s²"}, {"Gd", "[Xe]4f⁷5d¹6s²"},
        {"Tb", "[Xe]4f⁹6s²"}, {"Dy", "[Xe]4f¹⁰6s²"}, {"Ho", "[Xe]4f¹¹6s²"}, {"Er", "[Xe]4f¹²6s²"},
        {"Tm", "[Xe]4f¹³6s²"}, {"Yb", "[Xe]4f¹⁴6s²"}, {"Lu", "[Xe]4f¹⁴5d¹6s²"}, {"Hf", "[Xe]4f¹⁴5d²6s²"},
        {"Ta", "[Xe]4f¹⁴5d³6s²"}, {"W", "[Xe]4f¹⁴5d⁴6s²"}, {"Re", "[Xe]4f¹⁴5d⁵6s²"}, {"Os", "[Xe]4f¹⁴5d⁶6s²"},
        {"Ir", "[Xe]4f¹⁴5d⁷6s²"}, {"Pt", "[Xe]4f¹⁴5d⁹6s¹"}, {"Au", "[Xe]4f¹⁴5d¹⁰6s¹"}, {"Hg", "[Xe]4f¹⁴5d¹⁰6s²"},
        {"Tl", "[Xe]4f¹⁴5d¹⁰6s²6p¹"}, {"Pb", "[Xe]4f¹⁴5d¹⁰6s²6p²"}, {"Bi", "[Xe]4f¹⁴5d¹⁰6s²6p³"},
        {"Po", "[Xe]4f¹⁴5d¹⁰6s²6p⁴"}, {"At", "[Xe]4f¹⁴5d¹⁰6s²6p⁵"}, {"Rn", "[Xe]4f¹⁴5d¹⁰6s²6p⁶"}, {"Fr", "[Rn]7s¹"},
        {"Ra", "[Rn]7s²"}, {"Ac", "[Rn]6d¹7s²"}, {"Th", "[Rn]6d²7s²"}, {"Pa", "[Rn]5f²6d¹7s²"},
        {"U", "[Rn]5f³6d¹7s²"}, {"Np", "[Rn]5f⁴6d¹7s²"}, {"Pu", "[Rn]5f⁶7s²"}, {"Am", "[Rn]5f⁷7s²"},
        {"Cm", "[Rn]5f⁷6d¹7s²"}, {"Bk", "[Rn]5f⁹7s²"}, {"Cf", "[Rn]5f¹⁰7s²"}, {"Es", "[Rn]5f¹¹7s²"},
        {"Fm", "[Rn]5f¹²7s²"}, {"Md", "[Rn]5f¹³7s²"}, {"No", "[Rn]5f¹⁴7s²"},
    };
    int n = 0;
    for (const Row& r : rows) {
        // The rows carry no number; their order is the atomic number. A row missing or out of
        // place stops the test at the symbol instead of giving a run of wrong configurations.
        const QuarkelElement& e = QuarkelElementOf(++n);
        ASSERT_STREQ(e.symbol, r.symbol) << n;
        EXPECT_EQ(Readable(e.configuration), r.configuration) << r.symbol;
    }
    EXPECT_EQ(QuarkelElementOf(n + 1).configuration, nullptr) << "the table ends with nobelium";
}

// Every text of the add-in reads in each of the five languages. The English
// table holds them all; a language whose text is the English one (Helium in
// German) reads it from there rather than holding a copy.
TEST(QuarkelData, TextsInEveryLanguage) {
    std::vector<int> numbers;
    // This range holds 118 names, 118 descriptions and the 8 category and series texts, 3085 to
    // 3092.
    for (int n = 2849; n <= 3092; ++n) numbers.push_back(n);
    for (int i = 0; i < kQuarkelConstantCount; ++i) numbers.push_back(QuarkelConstantOf(i).name);
    for (int n : {3153, 3154, 3155, 3156, 3158, 3160, 3161, 3162, 3166, 3167, 3168, 3169, 3170, 3183})
        numbers.push_back(n);
    for (int n : numbers)
        EXPECT_TRUE(EnglishMessageData[n] && *EnglishMessageData[n]) << n;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (int n : numbers) {
            const char* t = QuarkelGetLang(n);
            EXPECT_TRUE(t && *t) << language << " " << n;
        }
    }
    Qd_SetLangNo(0);  // German
    EXPECT_STREQ(QuarkelGetLang(2849), "Wasserstoff");
    EXPECT_STREQ(QuarkelGetLang(2850), "Helium");
    EXPECT_EQ(GermanMessageData[2850], nullptr);
    // The language stays set after the test, so it goes back to 1, English. A negative message
    // number gives an empty text, not null.
    Qd_SetLangNo(1);
    EXPECT_STREQ(QuarkelGetLang(-1), "");
}

TEST(QuarkelData, NumbersWrap) {
    // Numbers run round in 1 to 118, below as well as above: 0 is one before 1 and gives 118, -1
    // gives 117, and 237 - 2 * 118 gives 1.
    const std::pair<int, int> cases[] = {{0, 118}, {119, 1}, {1, 1}, {118, 118}, {-1, 117}, {237, 1}};
    for (auto [in, out] : cases)
        EXPECT_EQ(QuarkelWrapElement(in), out) << in;
    EXPECT_STREQ(QuarkelElementOf(119).symbol, "H");
    EXPECT_STREQ(QuarkelElementOf(0).symbol, "Uuo");
}

TEST(QuarkelData, GridPositionsAndNeighbours) {
    // Rows and columns count from 0. An empty cell and a place outside the grid both give -1.
    EXPECT_EQ(QuarkelGridCell(0, 0), 1);
    EXPECT_EQ(QuarkelGridCell(0, 1), -1);
    EXPECT_EQ(QuarkelGridCell(0, 17), 2);
    EXPECT_EQ(QuarkelGridCell(5, 2), 57);  // La in both its cells
    EXPECT_EQ(QuarkelGridCell(7, 3), 57);
    EXPECT_EQ(QuarkelGridCell(6, 2), 89);
    EXPECT_EQ(QuarkelGridCell(8, 17), 103);
    EXPECT_EQ(QuarkelGridCell(9, 0), -1);
    EXPECT_EQ(QuarkelGridCell(0, -1), -1);
    int cells = 0;
    for (int r = 0; r < kQuarkelGridRows; ++r)
        for (int c = 0; c < kQuarkelGridColumns; ++c)
            cells += QuarkelGridCell(r, c) > 0;
    // These are the 118 elements and two more cells, since 57 and 89 stand both in the main block
    // and in the rows below it. For such an element the position is the lower one, row 7 or 8.
    EXPECT_EQ(cells, 120);
    EXPECT_EQ(QuarkelPosition(57).row, 7);
    EXPECT_EQ(QuarkelPosition(89).row, 8);
    EXPECT_EQ(QuarkelPosition(26).column, 7);

    // Up and down walk a column of the positions round.
    struct Walk { int from; std::vector<int> down; };
    // Lanthanum and actinium are walked where their positions lie, in column 3 of the lower rows.
    // So the walk from 22 passes 57 and 89 after 104, while the column of 21 holds just 21 and 39.
    const Walk walks[] = {
        {1, {3, 11, 19, 37, 55, 87, 1}},
        {21, {39, 21}},
        {22, {40, 72, 104, 57, 89, 22}},
        {2, {10, 18, 36, 54, 86, 118, 71, 103, 2}},
    };
    for (const Walk& w : walks) {
        int n = w.from;
        // Each step is checked in both directions, and since each list ends with its start, the
        // wrap from bottom to top is covered too.
        for (int next : w.down) {
            EXPECT_EQ(QuarkelLowerNeighbour(n), next) << n;
            EXPECT_EQ(QuarkelUpperNeighbour(next), n) << next;
            n = next;
        }
    }
    EXPECT_EQ(QuarkelUpperNeighbour(1), 87);
}

std::vector<short> order(QuarkelSortKey key, int language = 1) {
    const short* o = QuarkelSortOrder(key, language);
    return std::vector<short>(o, o + kQuarkelElementCount);
}

size_t place(const std::vector<short>& o, int n) { return std::find(o.begin(), o.end(), n) - o.begin(); }

TEST(QuarkelData, SortOrders) {
    // Languages -1 and 5 lie outside the five known ones and must still give an order. Sorted,
    // each order has to be 1 to 118, which shows that no element is missing or doubled.
    for (QuarkelSortKey key : {QuarkelByNumber, QuarkelBySymbol, QuarkelByWeight, QuarkelByName})
        for (int language = -1; language <= 5; ++language) {
            std::vector<short> o = order(key, language);
            std::sort(o.begin(), o.end());
            EXPECT_EQ(o, order(QuarkelByNumber)) << key << " " << language;
        }
    EXPECT_EQ(order(QuarkelByNumber)[117], 118);
    const std::vector<short> symbols = order(QuarkelBySymbol);
    EXPECT_EQ(std::vector<short>(symbols.begin(), symbols.begin() + 4), (std::vector<short>{89, 47, 13, 95}));
    const std::vector<short> weight = order(QuarkelByWeight);
    // In the first three pairs the weight runs against the atomic number, so an order by number
    // alone would fail here.
    EXPECT_LT(place(weight, 19), place(weight, 18));   // K before Ar
    EXPECT_LT(place(weight, 28), place(weight, 27));   // Ni before Co
    EXPECT_LT(place(weight, 53), place(weight, 52));   // I before Te
    EXPECT_LT(place(weight, 107), place(weight, 108)); // both 270: by number
    EXPECT_EQ(weight[0], 1);

    EXPECT_EQ(order(QuarkelByName, 1)[0], 89);  // Actinium
    // French: "Étain" sorts among the e's, after "Erbium", before "Europium".
    const std::vector<short> french = order(QuarkelByName, 3);
    EXPECT_LT(place(french, 68), place(french, 50));
    EXPECT_LT(place(french, 50), place(french, 63));
    // German puts Wasserstoff near the end, English Hydrogen in the h's.
    EXPECT_GT(place(order(QuarkelByName, 0), 1), 100u);
    EXPECT_LT(place(order(QuarkelByName, 1), 1), 50u);
    // An unknown language number sorts as English does.
    EXPECT_EQ(order(QuarkelByName, 7), order(QuarkelByName, 1));
}

double value(const char* text) {
    obcd v{};
    // QuarkelNumberText first turns the table's text into what the calculator's number reader
    // takes; a return of 1 counts as success. The result becomes a double so that it can be
    // compared with an ordinary literal.
    EXPECT_EQ(QD_codech_OBC(QuarkelNumberText(text).c_str(), &v), 1) << text;
    return NormalOBCDToDouble(&v);
}

TEST(QuarkelData, Constants) {
    struct Case { int index; const char* value; double read; };
    // The case with index 21 has a minus before the number and another in its exponent, so both
    // places of the sign are read.
    const Case cases[] = {
        {0, "299792458", 299792458},
        {29, "6.022140857\xEE\x03\xEC\xEA" "23", 6.022140857e23},
        {21, "\xEC\xEB" "928.4764620\xEE\x03\xEC\xEB" "26", -928.4764620e-26},
        {38, "9.80665", 9.80665},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(QuarkelConstantOf(c.index).value, c.value);
        EXPECT_DOUBLE_EQ(value(c.value), c.read) << c.index;
    }
    for (int i = 0; i < kQuarkelConstantCount; ++i) {
        // The names follow the index from 3093 on, so index 1 has 3094, the magnetic constant
        // looked at below.
        EXPECT_EQ(QuarkelConstantOf(i).name, 3093 + i);
        EXPECT_NE(value(QuarkelConstantOf(i).value), 0) << i;
    }
    EXPECT_STREQ(QuarkelConstantOf(17).unit, "");
    // The magnetic constant's name carries its definition on a second line.
    const std::string name = EnglishMessageData[3094];
    EXPECT_EQ(name.substr(0, name.find('\r')), "magnetic constant");
    EXPECT_GT(name.size(), name.find('\r') + 3);

    // Each row is a page with its first and last constant. The pages follow without gaps and hold
    // 10 + 7 + 12 + 7 + 3 = 39 constants; testing both ends of a page catches a border moved by
    // one.
    const int pages[][3] = {{1, 0, 9}, {2, 10, 16}, {3, 17, 28}, {4, 29, 35}, {5, 36, 38}};
    for (const auto& p : pages) {
        EXPECT_EQ(QuarkelPageFirst(p[0]), p[1]);
        EXPECT_EQ(QuarkelPageLast(p[0]), p[2]);
        EXPECT_EQ(QuarkelPageOfConstant(p[1]), p[0]);
        EXPECT_EQ(QuarkelPageOfConstant(p[2]), p[0]);
        EXPECT_EQ(QuarkelPageMessage(p[0]), 3161 + p[0]);
    }
}

TEST(QuarkelData, PhotographsInflateWhole) {
    std::set<std::string> distinct;
    for (int i = 0; i < kQuarkelPictureCount; ++i) {
        const QuarkelPicture& p = QuarkelPictureAt(i);
        EXPECT_EQ(p.width, 200);
        EXPECT_EQ(p.height, 126);
        EXPECT_EQ(p.bitsPerPixel, 16);
        ASSERT_GT(p.compressedSize, 0u);
        // The 16 spare bytes let a picture that is slightly too long inflate, so that its size
        // gives it away; 200 * 126 pixels of 2 bytes make the expected 50400.
        std::vector<unsigned char> pixels(kQuarkelPictureBytes + 16);
        uLongf size = pixels.size();
        ASSERT_EQ(uncompress(pixels.data(), &size, p.data, p.compressedSize), Z_OK) << i;
        EXPECT_EQ(size, 50400u) << i;
        pixels.resize(size);
        distinct.insert(std::string(pixels.begin(), pixels.end()));
    }
    EXPECT_EQ(distinct.size(), 79u);
    int shared = 0;
    std::set<int> used;
    for (int n = 1; n <= kQuarkelElementCount; ++n) {
        // Addresses are compared, not contents: 35 elements refer to the very same entry as
        // element 118, which counts itself among them. Radon, checked last, must refer to another
        // one.
        shared += &QuarkelPictureOf(n) == &QuarkelPictureOf(118);
        used.insert(QuarkelElementOf(n).picture);
    }
    EXPECT_EQ(shared, 35);
    EXPECT_EQ(used.size(), 79u);
    EXPECT_NE(&QuarkelPictureOf(86), &QuarkelPictureOf(118));
}

} // namespace quarkel_data_tests
