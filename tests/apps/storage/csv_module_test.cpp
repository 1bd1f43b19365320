// The CSV module: cells read only as numbers (never evaluated), the
// numbers written back with 15 significant digits, the cells and lines of
// a file split by the chosen separator and decimal mark, and the format
// record made when it is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/storage/CSVModule.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"
#include "numbers/DoubleBackend.h"

namespace {

class CsvModule : public castest::NumericTest {};

std::string Text(const obcd& v) {
    char out[40] = {};
    Cal_toascii_OBC(&v, out);
    return out;
}

TEST_F(CsvModule, CellsAreReadAsNumbersOnly) {
    struct Case {
        const char* cell;
        bool ok;
        const char* re; // as Cal_toascii_OBC writes it
        const char* im; // null: a real
    };
    const Case cases[] = {
        {"1.5E-3", true, "1.50000000000000E-3", nullptr},
        {" -2 ", true, "-2.00000000000000", nullptr},
        {"+.5", true, "5.00000000000000E-1", nullptr},
        {"1e5", true, "1.00000000000000E5", nullptr},
        {"007", true, "7.00000000000000", nullptr},
        {"0", true, "0", nullptr},
        {"0.000", true, "0", nullptr},
        // The 16th digit rounds, also across every digit.
        {"1.2345678901234567", true, "1.23456789012346", nullptr},
        {"9999999999999999", true, "1.00000000000000E16", nullptr},
        {"1+2i", true, "1.00000000000000", "2.00000000000000"},
        {"1E2-2.5e-1i", true, "1.00000000000000E2", "-2.50000000000000E-1"},
        {"-i", true, "0", "-1.00000000000000"},
        {"3i", true, "0", "3.00000000000000"},
        {"", false, nullptr, nullptr},
        {"  ", false, nullptr, nullptr},
        {"abc", false, nullptr, nullptr},
        {"1.2.3", false, nullptr, nullptr},
        {"1E", false, nullptr, nullptr},
        {"\"7\"", false, nullptr, nullptr},
        {"list1", false, nullptr, nullptr},
        {"2*3", false, nullptr, nullptr},
        {"1E1000", false, nullptr, nullptr},
        {"1+", false, nullptr, nullptr},
        {"i+1", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        cbcd v{};
        bool complex = false;
        ASSERT_EQ(CSVModule::ReadCSVNumber(c.cell, &v, &complex), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(Text(v.re), c.re);
        EXPECT_EQ(complex, c.im != nullptr);
        if (c.im)
            EXPECT_EQ(Text(v.im), c.im);
    }
}

TEST_F(CsvModule, NumbersAreWrittenWithFifteenDigits) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"0.0015", "0.0015"},   {"-2.5", "-2.5"},       {"123456789012345", "123456789012345"},
        {"1E15", "1E15"},       {"1.23456789012345E-20", "1.23456789012345E-20"},
        {"100", "100"},         {"0", "0"},             {"0.1234567890123456", "0.123456789012346"},
        {"0.00001", "0.00001"}, {"0.000001", "1E-6"},
    };
    for (const Case& c : cases) {
        cbcd v{};
        bool complex = false;
        ASSERT_TRUE(CSVModule::ReadCSVNumber(c.in, &v, &complex)) << c.in;
        const std::string text = CSVModule::CSVNumberText(v.re);
        EXPECT_EQ(text, c.out) << c.in;
        // What is written reads back as the same number.
        cbcd back{};
        ASSERT_TRUE(CSVModule::ReadCSVNumber(text, &back, &complex)) << text;
        EXPECT_EQ(Text(back.re), Text(v.re)) << text;
    }
    obcd undefined{};
    Cal_setundef_OBC(&undefined);
    EXPECT_EQ(CSVModule::CSVNumberText(undefined), "");
}

TEST_F(CsvModule, CellsAndLinesFollowTheFormat) {
    struct Case {
        char separator, mark;
        std::string file;
        std::vector<std::string> cells; // each as "line:column:text"
    };
    const std::vector<Case> cases = {
        {',', '.', "1,2\r\n3,4\r\n", {"1:1:1", "1:2:2", "2:1:3", "2:2:4"}},
        {',', '.', "1,2\n3\r4", {"1:1:1", "1:2:2", "2:1:3", "3:1:4"}},
        {';', ',', "1,5;2\r\n", {"1:1:1.5", "1:2:2"}},
        {',', '.', "\"a,b\",5\r\n", {"1:1:\"a,b\"", "1:2:5"}},
        {',', '.', "1,,3\r\n", {"1:1:1", "1:2:", "1:3:3"}},
        {',', '.', "1\t,2", {"1:1:1", "1:2:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(CSVModule::SetFormat(c.separator, c.mark));
        const CSVModule csv;
        ASSERT_EQ(csv.Separator(), c.separator);
        int position = 0, line = 1, column = 1;
        std::vector<std::string> cells;
        while (position < static_cast<int>(c.file.size())) {
            const int l = line, col = column;
            bool continues = false;
            const std::string cell =
                csv.ConvertToInternalCodeData(c.file.data(), static_cast<int>(c.file.size()), &position, &line,
                                              &column, &continues);
            cells.push_back(std::to_string(l) + ":" + std::to_string(col) + ":" + cell);
        }
        EXPECT_EQ(cells, c.cells);
    }
    CSVModule::SetFormat(',', '.');
}

TEST_F(CsvModule, TheFormatRecordIsMadeAndChecked) {
    BMCSDeleteVariable("system", "CSV_FMAT");
    const CSVModule fresh;
    EXPECT_EQ(fresh.Separator(), ',');
    EXPECT_EQ(fresh.DecimalMark(), '.');
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable("system", "CSV_FMAT", &type, nullptr, &data, &size), 0);
    EXPECT_EQ(type, 78);
    EXPECT_EQ(size, 4u);
    // A mark the same as the separator, or one not offered, is refused.
    EXPECT_FALSE(CSVModule::SetFormat(',', ','));
    EXPECT_FALSE(CSVModule::SetFormat('x', '.'));
    EXPECT_FALSE(CSVModule::SetFormat('\t', '.'));
    EXPECT_TRUE(CSVModule::SetFormat(';', ','));
    EXPECT_EQ(CSVModule().DecimalMark(), ',');
    // A damaged record is replaced by the defaults.
    const unsigned char bad[4] = {'.', '.', 0, 0};
    BMCSDeleteVariable("system", "CSV_FMAT");
    ASSERT_EQ(BMCSCreateVariable("system", "CSV_FMAT", 78, sizeof bad, bad), 0);
    EXPECT_EQ(CSVModule().Separator(), ',');
    // Cells are written with the mark and never split by the separator.
    CSVModule::SetFormat(';', ',');
    std::string out;
    CSVModule().ConvertToCSVCell("1.5;x", 5, out);
    EXPECT_EQ(out, "1,5 x");
    CSVModule::SetFormat(',', '.');
}

} // namespace
