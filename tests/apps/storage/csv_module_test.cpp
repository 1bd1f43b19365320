// The CSV module: cells read only as numbers (never evaluated), the
// numbers written back with 15 significant digits, the cells and lines of
// a file split by the chosen separator and decimal mark, and the format
// record made when it is missing.
#include <gtest/gtest.h>

#include <cstdio>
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
        // The reader's exponent character.
        {"1\xEE\x03-3", true, "1.00000000000000E-3", nullptr},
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
        if (c.im) {
            EXPECT_EQ(Text(v.im), c.im);
        }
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

// Every cell of the file as "row:column:text", its text with the
// exponent character shown as "^" and other calculator codes as <hex>,
// and "e" after a cell that set the exponent flag. The file is read from
// a buffer of exactly its size, so a read past its end is caught.
std::vector<std::string> Cells(const CSVModule& csv, const std::string& file) {
    const std::vector<char> bytes(file.begin(), file.end());
    const int size = static_cast<int>(bytes.size());
    int position = 0, row = 1, column = 1;
    std::vector<std::string> cells;
    while (position < size) {
        const int r = row, c = column;
        int exponent = -1, atEnd = -1;
        const std::string cell = csv.ConvertToInternalCodeData(bytes.data(), size, &position, &row, &column,
                                                               &exponent, &atEnd);
        std::string shown;
        for (size_t k = 0; k < cell.size(); ++k) {
            const auto b = static_cast<unsigned char>(cell[k]);
            if (b == 0xEE && k + 1 < cell.size() && cell[k + 1] == '\x03') {
                shown += "^";
                ++k;
            } else if (b >= 0x80 || b < 0x20) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "<%02X>", b);
                shown += hex;
            } else {
                shown.push_back(static_cast<char>(b));
            }
        }
        // A cell that ends its row or the file says so.
        cells.push_back(std::to_string(r) + ":" + std::to_string(c) + ":" + shown + (exponent == 1 ? " e" : "") +
                        (atEnd == 1 ? " end" : row != r ? " row" : ""));
        ++position;
    }
    return cells;
}

TEST_F(CsvModule, CellsAndLinesFollowTheFormat) {
    struct Case {
        char separator, mark;
        std::string file;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {',', '.', "1,2\r\n3,4\r\n", {"1:1:1", "1:2:2 row", "2:1:3", "2:2:4 row"}},
        {',', '.', "1,2\n3\r4", {"1:1:1", "1:2:2 row", "2:1:3 row", "3:1:4 end"}},
        {';', ',', "1,5;2\r\n", {"1:1:1.5", "1:2:2 row"}},
        // Quotes stay and keep the separator, the mark and "E" as they are.
        {';', ',', "\"a;1,5E-3\";5\r\n", {"1:1:\"a;1,5E-3\"", "1:2:5 row"}},
        {',', '.', "x\"y,z\r\n", {"1:1:x\"y,z<0D><0A> end"}},
        {',', '.', "1,,3", {"1:1:1", "1:2:", "1:3:3 end"}},
        {',', '.', "1\t,2", {"1:1:1", "1:2:2 end"}},
        // "E" between a digit and a sign is the exponent, nowhere else.
        {',', '.', "1E-3,E-3,2E,aE+1,3E+", {"1:1:1^-3 e", "1:2:E-3", "1:3:2E", "1:4:aE+1", "1:5:3^+ e end"}},
        {',', '.', "2E", {"1:1:2E end"}},
        // Host characters: é is a calculator letter, © has none.
        {',', '.', "\xE9,\xA9,\xC0\xFF", {"1:1:<ED><0A>", "1:2: ", "1:3:<EC><01><ED>  end"}},
        // A NUL ends the text.
        {',', '.', std::string("1,2\0,3", 6), {"1:1:1", "1:2:2 end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(CSVModule::SetFormat(c.separator, c.mark));
        const CSVModule csv;
        ASSERT_EQ(csv.Separator(), c.separator);
        EXPECT_EQ(Cells(csv, c.file), c.cells);
    }
    CSVModule::SetFormat(',', '.');
}

// Every host byte from 0x80 read into the calculator and written back is
// itself, or a blank where the calculator has no such character.
TEST_F(CsvModule, HostCharactersGoBothWays) {
    const CSVModule csv;
    const std::string blanks = "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8B\x8D\x8F\x90\x91\x92\x93\x94\x96\x97\x98"
                               "\x99\x9B\x9D\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xB0\xB1"
                               "\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE";
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string one(1, static_cast<char>(b));
        int position = 0, row = 1, column = 1, exponent = 0, atEnd = 0;
        const std::string codes = csv.ConvertToInternalCodeData(one.data(), 1, &position, &row, &column, &exponent,
                                                                &atEnd);
        std::string back;
        csv.ConvertToCSVCell(codes.data(), static_cast<int>(codes.size()), back);
        const bool blank = blanks.find(static_cast<char>(b)) != std::string::npos;
        EXPECT_EQ(back, blank ? std::string(" ") : one) << std::hex << b;
        EXPECT_EQ(codes.size(), blank ? 1u : 2u) << std::hex << b;
    }
}

TEST_F(CsvModule, CellsAreWrittenInTheFormat) {
    struct Case {
        char separator, mark;
        std::string cell, csv;
    };
    const Case cases[] = {
        {';', ',', "1.5;x", "1,5 x"},
        {',', '.', "a,b;c", "a b;c"},
        {',', '.', "1\xEE\x03-3", "1E-3"},
        {',', '.', "\xEC\xEA\xEC\xEB\xEE\x01\xEE\x92", "+-i\x95"},
        {',', '.', "\xED\x0A\xEE\x10\xEC\x60\xEE\x99", "\xE9\xD7  "},
        {',', '.', "line\r\nend", "line  end"},
        // A lead byte at the end has no trail to take.
        {',', '.', std::string("x\xED", 2), "x "},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CSVModule::SetFormat(c.separator, c.mark));
        std::string out;
        const std::vector<char> bytes(c.cell.begin(), c.cell.end());
        CSVModule().ConvertToCSVCell(bytes.data(), static_cast<int>(bytes.size()), out);
        EXPECT_EQ(out, c.csv) << c.cell;
        EXPECT_LE(out.size(), c.cell.size());
    }
    CSVModule::SetFormat(',', '.');
}

TEST_F(CsvModule, StatListHelpers) {
    struct Case {
        int n;
        const char* text;
        size_t room;
        int result;
        const char* out;
    };
    const Case cases[] = {
        {1, "{1,2,3}", 16, 0, "1"},    {3, "{1,2,3}", 16, 0, "3"},     {4, "{1,2,3}", 16, -1, ""},
        {2, "{1,,3}", 16, -1, ""},     {1, "{}", 16, -1, ""},          {0, "{1}", 16, -1, ""},
        {1, "{12345,6}", 4, 0, "123"}, {2, "{1,-2.5E3}", 16, 0, "-2.5E3"},
    };
    for (const Case& c : cases) {
        std::vector<char> out(c.room, 'x');
        EXPECT_EQ(CSVModule::GetStatRowData(c.n, c.text, out.data(), out.size()), c.result) << c.text << " " << c.n;
        EXPECT_STREQ(out.data(), c.out) << c.text << " " << c.n;
    }
    EXPECT_TRUE(CSVModule::CheckNumeric("12.5", 4));
    EXPECT_FALSE(CSVModule::CheckNumeric("-1", 2));
    EXPECT_FALSE(CSVModule::CheckNumeric("1E3", 3));

    BMCSDeleteVariable("system", "statlst");
    EXPECT_EQ(CSVModule::SearchStatList("system", "statlst"), 4);
    const char first[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    ASSERT_EQ(CSVModule::SetStatList("statlst", first, 8), 0);
    ASSERT_EQ(CSVModule::SetStatList("statlst", "XY", 2), 0);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable("system", "statlst", &type, nullptr, &data, &size), 0);
    EXPECT_EQ(type, 78);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "XYcdefgh");
    EXPECT_EQ(CSVModule::GetStatList("system", "nosuch"), "");
    BMCSDeleteVariable("system", "statlst");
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
