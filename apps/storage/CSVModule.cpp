/*
 * Moves CSV text between drive files and the calculator's own data, and keeps the two format
 * characters in a small stored record. On import, GetCSVFileSize loads the picked file into the
 * object, ReadCSVFile copies it out, ConvertToInternalCodeData cuts it into cells, and
 * ReadCSVNumber parses a cell. On export, CSVNumberText formats a number with a point,
 * ConvertToCSVCell puts in the chosen decimal mark and host bytes, and WriteCSVFile stores the
 * finished text. Cells inside the calculator carry a period as the decimal mark whatever the file
 * uses.
 */
#include "apps/storage/CSVModule.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "apps/shared/DriveFiles.h"
#include "apps/storage/CheckFileNameIsSetExtention.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/StorageFreeSize.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "numbers/DoubleBackend.h"
#include "runtime/ErrWin.h"

namespace {

constexpr char kCsvFolder[] = "system";
constexpr char kCsvRecord[] = "CSV_FMAT";
constexpr unsigned char kCsvRecordType = 78;
constexpr int kCsvOpenAction = 19;
constexpr int kCsvSaveAction = 20;
constexpr int kCsvStorageType = 11;
constexpr int kCsvOpenTitle = 2818;
constexpr int kCsvSaveTitle = 2819;

// The comma passes both this test and the next, so callers must also check that the two characters
// differ.
bool csvSeparatorOffered(char c) { return c == ',' || c == ';'; }
bool csvMarkOffered(char c) { return c == '.' || c == ','; }

bool csvBlank(char c) { return c == ' ' || c == '\t'; }
bool csvDigit(char c) { return c >= '0' && c <= '9'; }

// The calculator's exponent character.
constexpr char kCsvExponent[] = "\xEE\x03";

// Host bytes 0x80-0xFF (Windows-1252) as calculator characters: lead byte
// and trail byte, 0 where the calculator has none.
constexpr std::array<uint16_t, 128> kCsvFromHost = [] {
    std::array<uint16_t, 128> t{};
    const auto at = [&t](int host, uint16_t code) { t[static_cast<size_t>(host - 0x80)] = code; };
    at(0x8A, 0xEC50);
    at(0x8C, 0xEC49);
    at(0x8E, 0xEC5E);
    at(0x95, 0xEE92);
    at(0x9A, 0xED50);
    at(0x9C, 0xED49);
    at(0x9E, 0xED5E);
    at(0x9F, 0xEC20);
    at(0xBF, 0xEE57);
    // Host bytes D7 and F7, the multiplication and division signs, sit among the letters and are
    // set apart. The calculator codes have no such gap: D6 gives EC17 and D8 gives EC18, which is
    // why each alphabet takes two loops with different bases.
    for (int b = 0xC0; b <= 0xD6; ++b)
        at(b, static_cast<uint16_t>(0xEC01 + b - 0xC0));
    at(0xD7, 0xEE10);
    for (int b = 0xD8; b <= 0xDF; ++b)
        at(b, static_cast<uint16_t>(0xEC18 + b - 0xD8));
    for (int b = 0xE0; b <= 0xF6; ++b)
        at(b, static_cast<uint16_t>(0xED01 + b - 0xE0));
    at(0xF7, 0xEE15);
    for (int b = 0xF8; b <= 0xFE; ++b)
        at(b, static_cast<uint16_t>(0xED18 + b - 0xF8));
    at(0xFF, 0xED20);
    return t;
}();

// A calculator character of lead EC, ED or EE as one host byte; a blank
// where the host has none.
unsigned char csvHostByte(unsigned char lead, unsigned char trail) {
    if (lead == 0xEC && trail == 0xEA)
        return '+';
    if (lead == 0xEC && trail == 0xEB)
        return '-';
    if (lead == 0xEE && trail == 0x92)
        return 0x95;
    if (lead == 0xEE) {
        switch (trail) {
        case 0x01: return 'i';
        case 0x03: return 'E';
        case 0x10: return 0xD7;
        case 0x15: return 0xF7;
        case 0x57: return 0xBF;
        default: return ' ';
        }
    }
    // The sign codes EA and EB lie above this limit, so they have to be matched before it.
    if (trail > 0x5F)
        return ' ';
    // EC holds the capitals (host C0-DF), ED the small letters (E0-FF).
    const unsigned char base = lead == 0xEC ? 0xC0 : 0xE0;
    if (trail >= 0x01 && trail <= 0x17)
        return static_cast<unsigned char>(base + trail - 0x01);
    // Trail 1F exists for capitals only: EC 1F gives DF, while ED 1F would give FF, a byte that
    // belongs to trail 20.
    if (trail >= 0x18 && trail <= 0x1F && (lead == 0xEC || trail <= 0x1E))
        return static_cast<unsigned char>(base + 0x18 + trail - 0x18);
    switch (trail) {
    case 0x20: return lead == 0xEC ? 0x9F : 0xFF;
    case 0x49: return lead == 0xEC ? 0x8C : 0x9C;
    case 0x50: return lead == 0xEC ? 0x8A : 0x9A;
    case 0x5E: return lead == 0xEC ? 0x8E : 0x9E;
    default: return ' ';
    }
}

// The file dialog of the action run: true when it ended with the button
// (open or save) and a name.
bool csvChooseFile(int action, int title, unsigned short button, QDString& name, QDString& folder) {
    // The dialog fills name and folder through these pointers while it runs, so both are
    // meaningful only after Execute.
    auto* dialog = new FlashFileDialog(&name, &folder, action, title, kCsvStorageType, nullptr);
    const unsigned short answer = dialog->Execute();
    delete dialog;
    return answer == button && !name.IsEmpty();
}

// A real number at *p: [sign] digits [. digits] [E [sign] digits], at least
// one digit in the mantissa. Significant digits go to digits, the value is
// 0.digits × 10^decpt.
struct CsvReal {
    bool negative = false;
    std::string digits;
    long long decpt = 0;
};

// Reads as far as the number goes and leaves *p behind it; the caller decides whether trailing
// text is an error. On failure neither *p nor *out is changed. For 12.5E3 the digits are 125, two
// places stand before the point, and decpt is 2 + 3 = 5, that is 0.125 × 10^5.
bool csvReadReal(const std::string& s, size_t* p, CsvReal* out, bool signAllowed) {
    size_t i = *p;
    CsvReal r;
    if (signAllowed && i < s.size() && (s[i] == '+' || s[i] == '-')) {
        r.negative = s[i] == '-';
        ++i;
    }
    bool any = false, point = false;
    long long places = 0; // digits before the point, counted once significant
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!csvDigit(c))
            break;
        any = true;
        // Leading zeros are not stored, but those after the point still shift the value: 0.00123
        // leaves the digits 123 with places at -2, that is 0.123 × 10^-2. A zero mantissa leaves
        // digits empty, which csvToObcd takes as zero.
        if (r.digits.empty() && c == '0') {
            if (point)
                --places;
            continue;
        }
        r.digits.push_back(c);
        if (!point)
            ++places;
    }
    if (!any)
        return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negative = s[j++] == '-';
        // An E without digits behind it rejects the whole number instead of ending it before the
        // E.
        if (j >= s.size() || !csvDigit(s[j]))
            return false;
        // The exponent stops growing once it reaches 100000, though its digits are still consumed,
        // so a long run of them cannot overflow.
        for (; j < s.size() && csvDigit(s[j]); ++j)
            if (exponent < 100000)
                exponent = exponent * 10 + (s[j] - '0');
        exponent = negative ? -exponent : exponent;
        i = j;
    }
    r.decpt = places + exponent;
    *p = i;
    *out = r;
    return true;
}

// 15 significant digits, the 16th rounding half up; false when the value
// lies outside the calculator's range.
bool csvToObcd(CsvReal r, obcd* value) {
    if (r.digits.empty()) {
        Cal_setn_OBC(0, value);
        return true;
    }
    if (r.digits.size() > 15) {
        const bool up = r.digits[15] >= '5';
        r.digits.resize(15);
        // The carry runs left through the nines. If all 15 digits were nines they are now zeros,
        // so a 1 goes in front and decpt rises by one: 9999999999999996 becomes 1 followed by
        // zeros, with decpt going from 16 to 17.
        for (int k = 14; up && k >= 0; --k) {
            if (r.digits[static_cast<size_t>(k)] != '9') {
                ++r.digits[static_cast<size_t>(k)];
                break;
            }
            r.digits[static_cast<size_t>(k)] = '0';
            if (k == 0) {
                r.digits.insert(r.digits.begin(), '1');
                r.digits.resize(15);
                ++r.decpt;
            }
        }
    }
    // decpt - 1 is the exponent in scientific notation. The test comes after rounding because a
    // carry can lift a value from exponent 999 to 1000.
    if (r.decpt - 1 > 999 || r.decpt - 1 < -999)
        return false;
    std::string digits = r.digits;
    Cal_asciito_OBC(digits.data(), static_cast<int>(r.decpt), r.negative ? 1 : 0, value);
    return true;
}

// The size of the drive file at path; 0 when there is none.
uint64_t csvFileSize(const StorageChar* path) {
    // WriteCSVFile adds this size to the free space, so a missing file must count as 0.
    tagFindEntry entry;
    return StorageAPI().Dfile_GetFileInfo(path, &entry) == 0 ? entry.fileSize : 0;
}

} // namespace

// Expects four bytes, with the separator first and the decimal mark second. Any storage failure
// comes back as 4.
int MCSSetCSVFormat(const unsigned char* format) {
    if (BMCSSearchVariable(kCsvFolder, kCsvRecord, nullptr, nullptr, nullptr, nullptr) == 0)
        return BMCSOverWriteData(kCsvFolder, kCsvRecord, 0, 4, format) == 0 ? 0 : 4;
    return BMCSCreateVariable(kCsvFolder, kCsvRecord, kCsvRecordType, 4, format) == 0 ? 0 : 4;
}

int MCSGetCSVFormat(unsigned char* format) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // A record shorter than four bytes is refused, since the copy below reads exactly four. On
    // failure the caller's buffer stays untouched.
    if (BMCSSearchVariable(kCsvFolder, kCsvRecord, nullptr, nullptr, &data, &size) != 0 || !data || size < 4)
        return 4;
    std::memcpy(format, data, 4);
    return 0;
}

int MCSSearchStatList(const char* folder, const char* name) {
    return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0 ? 0 : 4;
}

int MCSSetStatList(const char* name, const void* data, int length) {
    if (MCSSearchStatList(kCsvFolder, name) != 0)
        return BMCSCreateVariable(kCsvFolder, name, kCsvRecordType, 8, data) == 0 ? 0 : 4;
    // The cast below would turn a negative length into a huge byte count.
    if (length < 0)
        return 4;
    return BMCSOverWriteData(kCsvFolder, name, 0, static_cast<uint32_t>(length), data) == 0 ? 0 : 4;
}

std::string MCSGetStatList(const char* folder, const char* name) {
    const char* text = MCSDataToDispCode(folder, name);
    // A std::string must not be built from a null pointer, so a null result becomes an empty text.
    return text ? text : "";
}

CSVModule::CSVModule() {
    unsigned char format[4] = {};
    // The stored bytes are checked as strictly as in SetFormat. A record that is missing, too
    // short, holds other characters or repeats one of them is replaced by the comma and period
    // pair.
    if (MCSGetCSVFormat(format) == 0 && csvSeparatorOffered(static_cast<char>(format[0])) &&
        csvMarkOffered(static_cast<char>(format[1])) && format[0] != format[1]) {
        separator = static_cast<char>(format[0]);
        decimal = static_cast<char>(format[1]);
        return;
    }
    SetFormat(',', '.');
}

// Writes the record only. The parameter named separator hides the field, and a CSVModule that
// already exists keeps the characters it was built with; the next one constructed reads the new
// pair.
bool CSVModule::SetFormat(char separator, char decimalMark) {
    if (!csvSeparatorOffered(separator) || !csvMarkOffered(decimalMark) || separator == decimalMark)
        return false;
    const unsigned char bytes[4] = {static_cast<unsigned char>(separator), static_cast<unsigned char>(decimalMark), 0,
                                    0};
    return MCSSetCSVFormat(bytes) == 0;
}

int CSVModule::GetCSVFileSize() {
    // Emptied before the dialog opens, so a cancelled choice cannot leave the previous file's
    // bytes for ReadCSVFile. Cancelling, a failed read and an empty file all return 0; the last
    // two have shown their error by then.
    chosen.clear();
    QDString name, folder;
    if (!csvChooseFile(kCsvOpenAction, kCsvOpenTitle, StorageManager::IdOpen, name, folder))
        return 0;
    StorageChar path[StorageAPI::kPathUnits] = {};
    if (!GetSelectedFilepath(folder.Text(), name.Text(), path) || !ReadDriveFile(path, chosen, kMaxFileSize)) {
        chosen.clear();
        ErrWin(146, 0);
        return 0;
    }
    if (chosen.empty()) {
        ErrWin(155, 0);
        return 0;
    }
    return static_cast<int>(chosen.size());
}

void CSVModule::ReadCSVFile(char* buffer, int size) const {
    // Copies no more than the smaller of the buffer and the loaded file, treats a negative size as
    // 0, and adds no terminating NUL.
    const size_t n = std::min(chosen.size(), static_cast<size_t>(size > 0 ? size : 0));
    if (n)
        std::memcpy(buffer, chosen.data(), n);
}

// Writes one or two bytes and returns how many, so out needs room for two. A host byte without a
// counterpart becomes one blank.
int CSVModule::ConvertToInternalCode(unsigned char c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    const uint16_t code = kCsvFromHost[c - 0x80];
    if (!code) {
        out[0] = ' ';
        return 1;
    }
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    return 2;
}

// Reads one cell from *position and reports where it stopped. Columns count from 1: a separator
// raises *column, while a line break raises *row and sets *column back to 1. *atEnd stays 1 unless
// one of these two ended the cell, so a last cell without a line break is still returned with its
// text.
std::string CSVModule::ConvertToInternalCodeData(const char* text, int length, int* position, int* row, int* column,
                                                 int* exponentSeen, int* atEnd) const {
    std::string cell;
    *atEnd = 1;
    *exponentSeen = 0;
    const int start = *position;
    bool quoted = false;
    for (int i = start; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!c) {
            // A NUL ends the text: the reader goes no further.
            *position = length - 1;
            return cell;
        }
        // The byte that ended the cell, or the last one read.
        *position = i;
        // Quotes stay in the cell text. A doubled quote flips the state twice and so leaves it as
        // it was.
        if (c == '"') {
            quoted = !quoted;
            cell.push_back('"');
            continue;
        }
        // This comes before the quoted test because characters need converting inside quotes too.
        // Separators, line breaks and decimal marks are below 0x80 and are copied unchanged there.
        if (c >= 0x80) {
            char code[2];
            cell.append(code, static_cast<size_t>(ConvertToInternalCode(c, code)));
            continue;
        }
        if (quoted) {
            cell.push_back(static_cast<char>(c));
            continue;
        }
        if (c == static_cast<unsigned char>(separator)) {
            *atEnd = 0;
            ++*column;
            return cell;
        }
        // CR LF counts as one line break: *position moves on to the LF, so that continuing at the
        // next byte does not yield an extra empty row.
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < length && text[i + 1] == '\n')
                *position = i + 1;
            *atEnd = 0;
            ++*row;
            *column = 1;
            return cell;
        }
        // With a comma as the mark, 3,14 is stored as 3.14. An E becomes the exponent character
        // only between a digit and a sign, as in 2E+5; in 2E5 it stays a letter, and ReadCSVNumber
        // accepts both forms.
        if (c == static_cast<unsigned char>(decimal)) {
            cell.push_back('.');
        } else if (c == '\t') {
            // dropped
        } else if (c == 'E' && i > start && csvDigit(text[i - 1]) && i + 1 < length &&
                   (text[i + 1] == '+' || text[i + 1] == '-')) {
            cell += kCsvExponent;
            *exponentSeen = 1;
        } else {
            cell.push_back(static_cast<char>(c));
        }
    }
    return cell;
}

// Replaces whatever out held. A separator or line break inside the text becomes a blank, as it
// would otherwise split the cell when the file is read back.
void CSVModule::ConvertToCSVCell(const char* text, int length, std::string& out) const {
    out.clear();
    for (int i = 0; i < length && text[i]; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xEC || c == 0xED || c == 0xEE) {
            // A lead byte and its trail are one character.
            const unsigned char trail = i + 1 < length ? static_cast<unsigned char>(text[i + 1]) : 0;
            ++i;
            // A lead byte at the very end gets a trail of 0, which csvHostByte turns into a blank.
            // The loop then stops, so it never steps over a terminating NUL.
            out.push_back(static_cast<char>(csvHostByte(c, trail)));
            if (!trail)
                break;
            continue;
        }
        if (c == static_cast<unsigned char>(separator) || c == '\r' || c == '\n')
            out.push_back(' ');
        else if (c == '.')
            out.push_back(decimal);
        else
            out.push_back(static_cast<char>(c));
    }
}

int CSVModule::SearchStatList(const char* folder, const char* name) { return MCSSearchStatList(folder, name); }

int CSVModule::SetStatList(const char* name, const void* data, int length) {
    return MCSSetStatList(name, data, length);
}

std::string CSVModule::GetStatList(const char* folder, const char* name) { return MCSGetStatList(folder, name); }

// Counts elements from 1: for {10,20,30} and n = 2 it skips past the first comma and copies 20.
// Asking for n = 4 meets the closing brace and returns -1, as does an empty element. An element
// too long for out is cut to outSize - 1 characters and still returns 0.
int CSVModule::GetStatRowData(int n, const char* text, char* out, size_t outSize) {
    if (outSize)
        out[0] = 0;
    if (!text || !*text || n < 1 || outSize == 0)
        return -1;
    // Elements end at "," or "}"; the first begins after the "{".
    const char* p = text + 1;
    for (int k = 1; k < n; ++k) {
        p += std::strcspn(p, ",}");
        if (*p != ',')
            return -1;
        ++p;
    }
    const size_t length = std::strcspn(p, ",}");
    if (length == 0)
        return -1;
    const size_t kept = std::min(length, outSize - 1);
    std::memcpy(out, p, kept);
    out[kept] = 0;
    return 0;
}

// Looks at single characters, not at the form of a number: a sign, blank or exponent gives false,
// and a length of 0 gives true.
bool CSVModule::CheckNumeric(const char* text, int length) {
    for (int i = 0; i < length; ++i)
        if (!csvDigit(text[i]) && text[i] != '.')
            return false;
    return true;
}

// Returns 0 both after a successful write and when the dialog is cancelled; any other value is the
// error already shown.
int CSVModule::WriteCSVFile(const char* text, int length) {
    QDString name, folder;
    if (!csvChooseFile(kCsvSaveAction, kCsvSaveTitle, StorageManager::IdSave, name, folder))
        return 0;
    char file[256] = {};
    // The extension check gets this array instead of the dialog's string. The last byte is never
    // written and stays 0, so a longer name is cut but still terminated.
    std::strncpy(file, name.Text(), sizeof file - 1);
    StorageChar path[StorageAPI::kPathUnits] = {};
    int e = 0;
    // The order of this chain matters, because path is filled here and the size test and the write
    // both use it. The old file's size counts as available space: 1000 bytes need free space plus
    // old size above 5096.
    if (!CheckFileNameIsSetExtention(file, ".csv") || !GetSelectedFilepath(folder.Text(), file, path))
        e = 146;
    else if (static_cast<uint64_t>(length) + 4096 >= static_cast<uint64_t>(GetStorageFreeSize()) + csvFileSize(path))
        e = 143;
    else if (const int w = WriteDriveFile(path, std::vector<unsigned char>(text, text + length)))
        e = w == -7 ? 143 : w;
    if (e)
        ErrWin(e, 0);
    return e;
}

// Accepts a real number, an imaginary one or a sum such as 2-3i, with blanks and tabs around it.
// The outputs are set only when the whole cell parses and both parts are in range.
bool CSVModule::ReadCSVNumber(const std::string& given, cbcd* value, bool* complex) {
    // The reader's exponent character stands for "E".
    std::string cell = given;
    for (size_t k = cell.find(kCsvExponent); k != std::string::npos; k = cell.find(kCsvExponent, k))
        cell.replace(k, 2, 1, 'E');
    size_t a = 0, b = cell.size();
    while (a < b && csvBlank(cell[a]))
        ++a;
    while (b > a && csvBlank(cell[b - 1]))
        --b;
    const std::string s = cell.substr(a, b - a);
    if (s.empty())
        return false;
    CsvReal re, im;
    bool hasRe = false, hasIm = false;
    // Demands that the number fill its text, so 12abc is refused and not read as 12.
    auto whole = [](const std::string& text, CsvReal* r) {
        size_t p = 0;
        return csvReadReal(text, &p, r, true) && p == text.size();
    };
    if (s.back() == 'i') {
        // The imaginary part starts at the last sign that does not follow
        // an exponent mark; before it stands the real part, if any.
        const std::string body = s.substr(0, s.size() - 1);
        size_t split = 0;
        // Starts at 1 because a sign in front belongs to the first number. In 2-3i the split is 1,
        // giving 2 and -3; in 1E-5i the minus follows the E, so split stays 0 and the whole body
        // is the imaginary part.
        for (size_t k = 1; k < body.size(); ++k)
            if ((body[k] == '+' || body[k] == '-') && body[k - 1] != 'E' && body[k - 1] != 'e')
                split = k;
        if (split) {
            if (!whole(body.substr(0, split), &re))
                return false;
            hasRe = true;
        }
        const std::string part = body.substr(split);
        // A bare i, +i or -i has no digits to read and stands for one; digits 1 with decpt 1 is
        // 0.1 × 10^1.
        if (part.empty() || part == "+" || part == "-") {
            im.negative = part == "-";
            im.digits = "1";
            im.decpt = 1;
        } else if (!whole(part, &im)) {
            return false;
        }
        hasIm = true;
    } else {
        if (!whole(s, &re))
            return false;
        hasRe = true;
    }
    cbcd v{};
    if (hasRe && !csvToObcd(re, &v.re))
        return false;
    if (!hasRe)
        Cal_setn_OBC(0, &v.re);
    if (hasIm && !csvToObcd(im, &v.im))
        return false;
    if (!hasIm)
        Cal_setn_OBC(0, &v.im);
    *value = v;
    *complex = hasIm;
    return true;
}

// Returns an empty text for anything that is not a plain number. The mark is always a period;
// ConvertToCSVCell swaps it for the chosen one.
std::string CSVModule::CSVNumberText(const obcd& value) {
    obcd v = value;
    if (Cal_jdata_OBC(&v) != CNUM)
        return "";
    char text[40] = {};
    Cal_toascii_OBC(&v, text);
    std::string t = text;
    if (t == "0")
        return t;
    const bool negative = t[0] == '-';
    if (negative)
        t.erase(0, 1);
    int exponent = 0;
    if (const size_t e = t.find('E'); e != std::string::npos) {
        exponent = std::atoi(t.c_str() + e + 1);
        t.resize(e);
    }
    // From here the value is the digits with a point after the first, times ten to the exponent,
    // so the mantissa text must have exactly one digit before its point.
    std::string digits;
    for (char c : t)
        if (csvDigit(c))
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    const int n = static_cast<int>(digits.size());
    // For the digits 125, exponent 3 gives 1250, exponent 1 gives 12.5, exponent -3 gives 0.00125
    // and exponent 20 gives 1.25E20. Plain notation is kept for exponents from -5 to 14; the
    // latter fills 15 digits, the precision csvToObcd keeps.
    if (exponent >= 0 && exponent < 15) {
        if (n <= exponent + 1) {
            out += digits + std::string(static_cast<size_t>(exponent + 1 - n), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                   digits.substr(static_cast<size_t>(exponent + 1));
        }
    } else if (exponent < 0 && exponent >= -5) {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (n > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return out;
}
