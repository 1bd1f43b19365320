// Calculator names on the storage drive: the escaped export names and the
// readable transliteration must give the same file name every time, never
// split a character, and never write past the buffer they are given.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/StorageErrors.h"
#include "apps/storage/StorageNameChecks.h"
#include "apps/storage/StorageNameConversion.h"

namespace storage_name_conversion_test {

std::string Escaped(const std::string& name) {
    std::vector<char> out(kStorageNameBuffer, 'x');
    Convert2ByteCode(name.c_str(), out.data());
    EXPECT_EQ(out[kStorageNameBuffer - 1], 0);
    return out.data();
}

TEST(Convert2ByteCode, EscapesWhatAFileNameCannotHold) {
    const struct {
        std::string name;
        std::string escaped;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a:b", "a3Ab"},
        {" ab", "20ab"},
        {"a b ", "a b "},                         // only a leading blank
        {"\"*/:<>?\\|", "222A2F3A3C3E3F5C7C"},
        {"\xE6\x41", "E641"},                     // two bytes, four digits
        {"x\xEE\x04y", "xEE04y"},
        {"\x7F\x41", "7F41"},
        {"ab\xEE", "abEE"},                       // the closing NUL is no trail byte
        {"\t", "09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Escaped(c.name), c.escaped) << c.name;
}

// A long name is cut before the first character that does not fit whole.
TEST(Convert2ByteCode, CutsAtAWholeCharacter) {
    std::string name = "a";
    for (int i = 0; i < 100; ++i)
        name += "\xEE\x04";
    const std::string out = Escaped(name);
    EXPECT_EQ(out.size(), 1u + 65 * 4);
    EXPECT_EQ(out.substr(out.size() - 4), "EE04");
    EXPECT_EQ(Escaped(std::string(300, 'q')), std::string(kStorageNameBuffer - 1, 'q'));
}

TEST(Convert2Char, TransliteratesAndShortens) {
    const std::string letters30(30, 'L'), letters20(20, 'L');
    const struct {
        std::string name;
        std::string converted;
    } cases[] = {
        {"\xEC\x01", "A"},
        {"\xEC\x1F", "ss"},
        {"\xED\x07", "ae"},
        {"\xEE\x04", "pi"},
        {"\xEC\x11", "EC11"},                      // no letter: its digits
        {"\xED\xE0", "EDE0"},
        {"a*b:c", "a_b_c"},
        {"fold\\a", "fold\\a"},                    // a path keeps its separators
        {letters30 + ".EZE", letters20 + ".EZE"},
        {letters30 + ".abcde", letters20},         // a long extension is dropped
        {"fold\\" + letters30 + ".EZE", "fold\\" + letters20 + ".EZE"},
        {letters20 + ".EZE", letters20 + ".EZE"},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(kStorageNameBuffer, 0);
        std::memcpy(buffer.data(), c.name.data(), c.name.size());
        EXPECT_EQ(std::string(Convert2Char(buffer.data())), c.converted) << c.name;
    }
}

// Hex digits make the result longer than the name: an exactly sized buffer
// takes what fits and stays terminated.
TEST(Convert2Char, NeverWritesPastItsBuffer) {
    const std::string name = "\xEC\x11\xEC\x11\xEC\x11";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back(0);
    EXPECT_EQ(std::string(Convert2Char(buffer.data(), buffer.size())), "EC11EC");
}

TEST(StorageNameChecks, NotAvailableCharactersAndTwoByteText) {
    const struct {
        const char* name;
        int allowBackslash;
        int available;
    } cases[] = {
        {"abc.txt", 0, 1},  {"a|b", 0, 0},    {"a\"b", 1, 0},   {"a*b", 1, 0}, {"a/b", 1, 0},
        {"a:b", 1, 0},      {"a<b", 1, 0},    {"a>b", 1, 0},    {"a?b", 1, 0}, {"a\\b", 0, 0},
        {"a\\b", 1, 1},
        {"\xE6|", 0, 1},    // the trail byte 0x7C is not a vertical bar
        {"\xE6", 0, 1},     // a lead byte at the end
        {"\xE6\x41|", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckNotAvailableString(c.name, c.allowBackslash), c.available) << c.name;
    EXPECT_EQ(isCheck2ByteCodeInStrings("abc"), 0);
    EXPECT_EQ(isCheck2ByteCodeInStrings("a\xEE\x04"), 1);
}

TEST(StorageErrors, ErrorNumbersAndAddinFiles) {
    const int numbers[][3] = {{0, 0, 0},      {-48, 0, 146}, {-14, 0, 47}, {-13, 0, 24}, {-12, 0, 114},
                              {-4, 0, 4},     {-4, 1, 143},  {-3, 1, 38},  {-1, 0, 21},  {-2, 0, 32},
                              {-5, 1, 32},    {7, 0, 32}};
    for (const auto& n : numbers)
        EXPECT_EQ(ErrorConv(n[0], n[1]), n[2]) << n[0] << " " << n[1];

    const struct {
        std::u16string name;
        int addin;
    } files[] = {
        {u"Add.q2e", 1}, {u"ADD.Q2E", 1}, {u"lang.LnG", 1}, {u".lng", 1},
        {u"Add.qze", 0}, {u"Addq2e", 0},  {u"q2e", 0},      {u"a.q2e.txt", 0}, {u"", 0},
    };
    for (const auto& f : files) {
        std::vector<unsigned short> units(f.name.begin(), f.name.end());
        units.push_back(0);
        EXPECT_EQ(CheckIsAddinData(units.data()), f.addin) << std::string(f.name.begin(), f.name.end());
    }
}

}  // namespace storage_name_conversion_test
