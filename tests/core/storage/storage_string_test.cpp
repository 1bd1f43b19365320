#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageString.h"

using storagetest::N;
using storagetest::W;
using S = StorageString;

namespace {

// Guards against conversions that lose bytes or pad with the wrong
// terminator, which later reads would run past.
TEST(StorageString, ConversionsKeepEveryByteAndPadWithTheTerminator) {
    const StorageChar ffff[] = {0xFFFF, 'a', 0};
    EXPECT_EQ(S::flib_wcslen(ffff), 0);
    StorageChar units[5];
    S::flib_scstowcs(units, "AB", 5);
    EXPECT_EQ(std::vector<StorageChar>(units, units + 5), (std::vector<StorageChar>{0x41, 0x42, 0, 0, 0}));
    S::flib_scstowcs(units, "AB\xFF", 5);
    EXPECT_EQ(std::vector<StorageChar>(units, units + 5), (std::vector<StorageChar>{0x41, 0x42, 0xFFFF, 0xFFFF, 0xFFFF}));
    const StorageChar twoByte[] = {0x00E5, 0x0041, 0xFFFF};
    char bytes[4];
    S::flib_wcstoscs(bytes, twoByte, 4);
    EXPECT_EQ(std::string(bytes, 4), std::string("\xE5\x41\xFF\xFF", 4));

    StorageChar dst[6] = {9, 9, 9, 9, 9, 9};
    const StorageChar src[] = {'x', 0xFFFF};
    S::flib_wcsncpy(dst, src, 4);
    EXPECT_EQ(std::vector<StorageChar>(dst, dst + 6), (std::vector<StorageChar>{'x', 0xFFFF, 0xFFFF, 0xFFFF, 9, 9}));
    S::flib_wcsncpy(dst, W("abcdef").data(), 3);  // no room: no terminator
    EXPECT_EQ(std::vector<StorageChar>(dst, dst + 4), (std::vector<StorageChar>{'a', 'b', 'c', 0xFFFF}));
    S::flib_wcscpy(dst, src);
    EXPECT_EQ(dst[1], 0xFFFF);

    StorageChar term[5] = {'a', 0, 'q', 'q', 'q'};
    EXPECT_EQ(S::flib_wcsterm(term, 0xFFFF, 4), 1);
    EXPECT_EQ(std::vector<StorageChar>(term, term + 5), (std::vector<StorageChar>{'a', 0xFFFF, 0xFFFF, 0xFFFF, 'q'}));
    StorageChar full[3] = {'a', 'b', 'c'};
    EXPECT_EQ(S::flib_wcsterm(full, 0, 3), 3);
}

// Guards against searches and joins that pass the terminator or return
// null where callers do not expect it.
TEST(StorageString, SearchesJoinsAndComparisons) {
    const auto path = W("a\\b\\c");
    EXPECT_EQ(S::flib_wcsrchr(path.data(), '\\'), path.data() + 3);
    EXPECT_EQ(S::flib_wcsrchr(path.data(), 'z'), nullptr);
    EXPECT_EQ(S::flib_wcschr(path.data(), '\\'), path.data() + 1);
    EXPECT_EQ(S::flib_wcschr(path.data(), 0), path.data() + 5);
    EXPECT_EQ(S::flib_wcschr(path.data(), 'z'), path.data() + 6);  // past the terminator, never null

    StorageChar joined[16] = {'a', 'b', 0};
    S::flib_wcscat(joined, W("cd").data());
    EXPECT_EQ(N(joined), "abcd");
    S::flib_wcscat(joined, nullptr);
    EXPECT_EQ(N(joined), "");
    EXPECT_EQ(S::flib_wcscat(nullptr, W("x").data()), nullptr);

    StorageChar ended[] = {'a', 'b', 0xFFFF};
    EXPECT_EQ(S::flib_wcscmp(W("ab").data(), ended), 1);
    EXPECT_EQ(S::flib_wcscmp(W("ab").data(), W("abc").data()), 0);
    StorageChar mixed[] = {'a', 'Z', '1', 0};
    S::flib_wcsconv(mixed, 1);
    EXPECT_EQ(N(mixed), "AZ1");
    S::flib_wcsconv(mixed, 2);
    EXPECT_EQ(N(mixed), "az1");
    EXPECT_EQ(flib_upper('q'), 'Q');
    EXPECT_EQ(wtolower('Q'), 'q');
    EXPECT_EQ(flib_tolower(0xE5), 0xE5);

    const uint32_t a[3] = {1, 2, 3}, b[3] = {1, 3, 0};
    EXPECT_EQ(S::flib_strvcmp(a, b), -1);
    EXPECT_EQ(S::flib_strvcmp(b, a), 1);
    EXPECT_EQ(S::flib_strvcmp(a, a), 0);
    EXPECT_EQ(S::flib_memcmp("abc", "abd", 2), 1);
    EXPECT_EQ(S::flib_memcmp("abc", "abd", 3), 0);
    const char* text = "a.b.c";
    EXPECT_EQ(CcodeRChr(text, '.'), text + 3);
    EXPECT_EQ(CcodeRChr(text, 0x12E), nullptr);
    EXPECT_EQ(CcodeRChr(text, 'z'), nullptr);
}

struct MatchCase {
    const char* pattern;
    const char* name;
    int folded;    // flib_strmatch
    int sensitive; // wstrmatch
};

// Guards against wildcard rules that hide files from the file lists or show
// the wrong ones.
TEST(StorageString, WildcardMatching) {
    const MatchCase cases[] = {
        {"*.*", "nodot", 1, 1},      {"*.TXT", "a.txt", 1, 0},  {"?", "", 0, 0},          {"*", "", 1, 1},
        {"*.*", "", 0, 0},           {"a?c", "abc", 1, 1},      {"a?c", "ABC", 1, 0},     {"a*b*c", "aXbYbZc", 1, 1},
        {"a*b*c", "aXbYbZ", 0, 0},   {"*x*.*", "ax", 0, 0},     {"*x*.*", "axb", 1, 1},     {"main", "main2", 0, 0},  {"*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaa", 0, 0},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(S::flib_strmatch(W(c.pattern).data(), W(c.name).data()), c.folded) << c.pattern << " " << c.name;
        EXPECT_EQ(StorageAPI::wstrmatch(W(c.pattern).data(), W(c.name).data()), c.sensitive) << c.pattern << " " << c.name;
    }
}

// Guards against file lists sorted in an order users do not expect:
// punctuation, digits, capitals, small letters; two-byte characters by
// their bytes.
TEST(StorageString, FileListOrderAndPackedKeys) {
    EXPECT_LT(S::flib_cdcmp_sort("B", "a"), 0);
    EXPECT_GT(S::flib_cdcmp_sort("a", "B"), 0);
    EXPECT_EQ(S::flib_cdcmp_sort("ab", "a"), 1);
    EXPECT_EQ(S::flib_cdcmp_sort("a", "ab"), -1);
    EXPECT_EQ(S::flib_cdcmp_sort("\xE5\x41x", "\xE5\x41x"), 0);
    EXPECT_LT(S::flib_cdcmp_sort("z", "\xE5\x41"), 0);
    std::vector<std::string> names = {"b", "\xE6\x01", "B", "_x", "1", "a", "-", "\xE5\x02", "A"};
    std::sort(names.begin(), names.end(),
              [](const std::string& x, const std::string& y) { return S::flib_cdcmp_sort(x.c_str(), y.c_str()) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"-", "_x", "1", "A", "B", "a", "b", "\xE5\x02", "\xE6\x01"}));

    EXPECT_EQ(S::flib_cdcmp("abc", "ABC"), 0);            // letters in either case share an order value
    EXPECT_EQ(S::flib_cdcmp("A", "0"), 1);                // digits before letters
    EXPECT_EQ(S::flib_cdcmp("abcdefghijklX", "abcdefghijklY"), 0);  // 12 bytes count
    EXPECT_EQ(S::flib_cdcmp("a", "a "), 0);               // short names are padded with spaces
    EXPECT_EQ(S::flib_cdcmp("+", "-"), -1);
}

} // namespace
